// SPDX-License-Identifier: GPL-3.0-or-later
#include "guitest.h"
#include "oddfiles.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/errorreport.h"
#include "toolkit/image.h"

#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <stdexcept>

using namespace guitest;

// Exercises the small widget layer with real widgets: edit colours, the error report and the guard
// that raises it, keys on a focused button, and loading pictures. The tests share no state; each
// makes its own widgets and temporary folder. Failures take one of two paths: Image throws
// std::runtime_error, which the tests catch themselves, while RunGuarded catches what a handler
// throws, shows a message box and returns false. As that box waits for an answer inside the call,
// a Modals object must be set up beforehand to press a button.
class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    void colors_data();
    void colors();
    void reportText_data();
    void reportText();
    void guardReportsAndSkipsTheRest_data();
    void guardReportsAndSkipsTheRest();
    void buttonKeys_data();
    void buttonKeys();
    void image();
    void pictureRefused_data();
    void pictureRefused();
};

// The first two colours follow the desktop's palette, so their values are read from a plain edit
// at run time; the others are fixed.
void TestToolkit::colors_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QColor>("value");

    const QLineEdit edit;
    QTest::newRow("clDefault") << int(clDefault) << QApplication::palette(&edit).color(QPalette::Base);
    QTest::newRow("clForm") << int(clForm) << QApplication::palette(&edit).color(QPalette::Window);
    QTest::newRow("clCream") << int(clCream) << QColor(255, 251, 240);
    QTest::newRow("clRed") << int(clRed) << QColor(255, 0, 0);
    QTest::newRow("clYellow") << int(clYellow) << QColor(255, 255, 0);
    QTest::newRow("clLime") << int(clLime) << QColor(0, 255, 0);
    QTest::newRow("clFuchsia") << int(clFuchsia) << QColor(255, 0, 255);
}

// A colour set on an edit paints its background and reads back by name,
// also after another colour was set before it.
void TestToolkit::colors()
{
    QFETCH(int, color);
    QFETCH(QColor, value);

    QLineEdit edit;
    QCOMPARE(GetColor(&edit), clDefault);
    // The first colour has to differ from the one under test, so the clRed row starts from clLime.
    SetColor(&edit, color == clRed ? clLime : clRed);
    SetColor(&edit, TColor(color));
    QCOMPARE(GetColor(&edit), TColor(color));
    QCOMPARE(edit.palette().color(QPalette::Base), value);
    // The background must not change when the window loses focus, so the inactive colour group is
    // checked besides the current one.
    QCOMPARE(edit.palette().color(QPalette::Inactive, QPalette::Base), value);
}

void TestToolkit::reportText_data()
{
    // clang-format off
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("full stop added") << "File not found" << "File not found.";
    QTest::newRow("full stop kept") << "\"abc\" is an invalid integer." << "\"abc\" is an invalid integer.";
    // The full stop is added even to an empty message, which leaves it alone on the first line.
    QTest::newRow("empty message") << "" << ".";
    // clang-format on
}

void TestToolkit::reportText()
{
    QFETCH(QString, message);
    QFETCH(QString, firstLine);
    QCOMPARE(ErrorReportText(message),
             firstLine + "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");
}

// The expected messages carry the full stop that the report adds. What is not a std::exception has
// no text to show and gets a fixed one.
void TestToolkit::guardReportsAndSkipsTheRest_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("message");
    QTest::newRow("std::exception") << true << "Cannot read \"x\".";
    QTest::newRow("anything else") << false << "Unknown error.";
}

// OK returns to the caller with the rest of the failed handler skipped and
// what it changed before the failure left changed.
void TestToolkit::guardReportsAndSkipsTheRest()
{
    QFETCH(bool, standard);
    QFETCH(QString, message);

    QString title, text;
    QStringList buttons;
    // Reads all it needs before pressing OK, as the box need not outlive the press. The & of
    // keyboard shortcuts is taken out because whether it is present depends on the platform.
    const auto look = [&](QWidget *box) {
        title = box->windowTitle();
        text = BoxText(box);
        for (QAbstractButton *b : qobject_cast<QMessageBox *>(box)->buttons())
            buttons << b->text().remove('&');
        Press(box, QMessageBox::Ok);
    };
    Modals modals({{"errorReport", look}});
    int steps = 0;
    // The throw leaves the lambda before the second increment, so steps stays at 1: the first
    // change is kept, the rest skipped.
    const bool finished = RunGuarded([&] {
        ++steps;
        if (standard)
            throw std::runtime_error("Cannot read \"x\"");
        throw 42;
        ++steps;
    });
    QVERIFY(!finished);
    QCOMPARE(steps, 1);
    QCOMPARE(title, "tst_toolkit");
    QVERIFY(text.startsWith(message + "\n\n"));
    // Sorted so that the order in which the box lists its buttons does not matter.
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Abort", "OK"}));
    // A handler that throws nothing gives true.
    QVERIFY(RunGuarded([] {}));
}

void TestToolkit::buttonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("a letter") << int(Qt::Key_A) << 0;
}

// A focused button is pressed by Space, Enter and Return.
void TestToolkit::buttonKeys()
{
    QFETCH(int, key);
    QFETCH(int, clicks);

    // The window owns both buttons and deletes them when it goes out of scope.
    QWidget window;
    auto *button = new Button("Start", &window);
    auto *other = new Button("Other", &window);
    other->move(0, 40);
    window.show();
    // Without an active window there is no focus widget, and the key below would have no receiver.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    // Shows that Return and Enter work through the focus and not because the button is the
    // window's default.
    QVERIFY(!button->isDefault());
    QSignalSpy spy(button, &QPushButton::clicked);
    QSignalSpy otherSpy(other, &QPushButton::clicked);
    QCOMPARE(QApplication::focusWidget(), button);
    // Sent to whatever holds the focus, as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(spy.count(), clicks);
    QCOMPARE(otherSpy.count(), 0);
}

void TestToolkit::image()
{
    QTemporaryDir dir;
    // The sides differ, so swapped width and height would be noticed.
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(dir.filePath("p.jpg"), "JPG"));
    WriteFile(dir.filePath("bad.jpg"), "not a picture");

    Image im;
    // Larger than the picture: the pixmap must stay 7 by 5, centred and not stretched to 31 by 31.
    im.resize(31, 31);
    im.LoadFromFile(dir.filePath("p.jpg"));
    QVERIFY(!im.IsEmpty());
    QCOMPARE(im.pixmap().size(), QSize(7, 5));
    QVERIFY(im.alignment() & Qt::AlignCenter);
    QVERIFY(!im.hasScaledContents());
    im.clear();
    QVERIFY(im.IsEmpty());

    // A picture that cannot be shown is an error that names the file and why.
    const struct {
        // Every text ends with the empty string, so for bad.jpg only the file name in the message
        // is checked.
        const char *name, *cause;
    } failures[] = {{"missing.jpg", "File not found"}, {"bad.jpg", ""}};
    for (const auto &failure : failures) {
        try {
            im.LoadFromFile(dir.filePath(failure.name));
            // QFAIL ends the test function, so a load that wrongly succeeds is not passed over.
            QFAIL("no error");
        } catch (const std::runtime_error &e) {
            QVERIFY2(QString(e.what()).contains(failure.name), e.what());
            QVERIFY2(QString(e.what()).endsWith(failure.cause), e.what());
        }
    }
}

// A make value such as "8001x1" is a size that pictureRefused draws itself, "folder" is a
// directory it creates, and the others are handed to oddfiles::Make.
void TestToolkit::pictureRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("cause");

    // A FIFO froze the window at the first answer.
    QTest::newRow("FIFO") << "fifo" << "Is a FIFO (named pipe), not a file";
    QTest::newRow("link to /dev/zero") << "device" << "Is a device, not a file";
    QTest::newRow("folder") << "folder" << "Is a directory";
    QTest::newRow("link loop") << "loop" << "Is a loop of symbolic links";
    // 16 MiB is 16777216 bytes; this file is one byte longer, the smallest size refused.
    QTest::newRow("over the size limit") << "sparse:" + QString::number(16 * 1024 * 1024 + 1)
                                         << "Is larger than 16 MiB, the most this program reads";
    // The limit holds for each side, not for the area: 8001 by 1 is few pixels but one too wide.
    QTest::newRow("too wide") << "8001x1" << "Is 8001 by 1 pixels, more than the 8000 by 8000 this program shows";
    QTest::newRow("too high") << "1x8001" << "Is 1 by 8001 pixels, more than the 8000 by 8000 this program shows";
    // clang-format on
}

void TestToolkit::pictureRefused()
{
    QFETCH(QString, make);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    // The name ends in .jpg in every row, so the refusal has to come from what lies at the path,
    // not from its ending.
    const QString path = dir.filePath("false.jpg");
    if (make == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("false.jpg"));
    } else if (make.contains('x') && !make.startsWith("sparse")) {
        const QStringList sides = make.split('x');
        QImage picture(sides[0].toInt(), sides[1].toInt(), QImage::Format_Grayscale8);
        picture.fill(0);
        QVERIFY(picture.save(path, "JPG"));
    } else {
        QVERIFY(oddfiles::Make(path, make));
    }

    Image im;
    try {
        im.LoadFromFile(path);
        QFAIL("no error");
    } catch (const std::runtime_error &e) {
        // The whole message is compared, path included, so a change of wording must be made in the
        // table too.
        QCOMPARE(QString::fromUtf8(e.what()), QString("Cannot show the picture \"%1\": %2").arg(path, cause));
    }
    // A refused file leaves the widget without a picture.
    QVERIFY(im.IsEmpty());
}

// Creates the QApplication that widgets, focus and message boxes need.
QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
