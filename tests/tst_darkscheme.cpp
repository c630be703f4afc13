// SPDX-License-Identifier: GPL-3.0-or-later
// The windows under a dark colour scheme: text stays readable on the
// program's fixed backgrounds, and the system's colours are followed.
#include "app/startup.h"
#include "guitest.h"
#include "mainwindow/tfvokaro.h"
#include "text/bytes.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/contrast.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <map>

using namespace guitest;

namespace {

// A dark palette with different values for Window (45, 45, 48) and Base (30, 30, 30), so that a
// test can tell which of the two roles a box follows. No colour group is named, so each colour
// counts for active, inactive and disabled widgets alike.
QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return dark;
}

// The contrast of the text drawn inside a control's rectangle on the
// window's grabbed picture: the most frequent colour is taken as its
// background, the pixel furthest from it as its text.
double TextContrast(QWidget *window, QWidget *control, QString *detail)
{
    const QImage picture = window->grab().toImage();
    // A grabbed picture is measured in device pixels while widget geometry is in logical ones, so
    // the rectangle has to be scaled before pixels are read.
    const qreal scale = picture.devicePixelRatio();
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    // The margin of 4 pixels at the sides and 3 at top and bottom keeps the control's frame out of
    // the count. At a scale of 2, a control of 100 by 20 at (10, 10) is read from (28, 26) over
    // 184 by 28 pixels.
    const QRect inside(
        QRectF(area.adjusted(4, 3, -4, -3).topLeft() * scale, area.adjusted(4, 3, -4, -3).size() * scale).toRect());
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
    // 1.0 is the ratio of a colour with itself. If the area shows a single colour, as with a box
    // without text, this value is returned and a demand for 4.5 fails.
    double best = 1.0;
    QRgb text = background;
    for (const auto &[colour, count] : counts) {
        // Smoothed edges of letters are blends of text and background and score lower than the
        // full text colour, so the maximum finds the colour of the strokes.
        const double ratio = ContrastRatio(QColor(colour), QColor(background));
        if (ratio > best) {
            best = ratio;
            text = colour;
        }
    }
    *detail = QString("text %1 on %2").arg(QColor(text).name(), QColor(background).name());
    return best;
}

} // namespace

// Runs the real main window under a dark application palette. The light palette is saved once,
// before init() replaces it; init() then builds fresh windows for every data row and cleanup()
// destroys them, so no row sees boxes coloured by another. One test measures contrast on the
// painted picture, the other compares palettes while the scheme changes under open windows.
class TestDarkScheme : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Windows> m_windows;
    // Points into m_windows, which owns the window; valid between init() and cleanup().
    TfVokaro *m_w = nullptr;
    QPalette m_light;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fixedBackgroundsReadable_data();
    void fixedBackgroundsReadable();
    void systemColoursFollowed_data();
    void systemColoursFollowed();
};

void TestDarkScheme::initTestCase()
{
    // The pictures and verb files must be in place before init() makes this folder the current one
    // and creates the windows. The files hold five verbs, three regular and two irregular, which
    // matches the five questions set in init().
    CopyPictures(m_dir.path());
    WriteVerbFiles(m_dir.path(),
                   {RegularLines({"walk", "play", "talk"}),
                    Lines({Cols({"go", "went", "gone"}), Cols({"see", "saw", "seen"})}), PlainDat(3), PlainDat(2)});
    // A failed check inside a helper ends the helper but not its caller, so the failure has to be
    // asked for here.
    if (QTest::currentTestFailed())
        return;
    m_light = QApplication::palette();
}

void TestDarkScheme::init()
{
    // The palette and the current folder come before CreateWindows(), so that the windows are
    // built under the dark scheme.
    QApplication::setPalette(DarkPalette());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    // The number of questions is set before the menu action fires, and the action fires before the
    // first key is sent.
    m_w->iSetQuestions = 5;
    m_w->findChild<QAction *>("mTestConj")->trigger();
    m_w->show();
    // The rows send key clicks, so the window has to be active before a test method starts.
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TestDarkScheme::cleanup()
{
    // The windows go first, while the dark palette still applies; m_w would dangle after that and
    // is cleared. The next row then starts from the saved light palette.
    m_windows.reset();
    m_w = nullptr;
    QApplication::setPalette(m_light);
}

void TestDarkScheme::fixedBackgroundsReadable_data()
{
    // clang-format off
    QTest::addColumn<QString>("control");
    // Says how the box gets its state: empty leaves the window as init() made it, "wrong" and
    // "right" answer one question by keyboard, and a colour name paints the box directly.
    QTest::addColumn<QString>("how");

    QTest::newRow("description, cream") << "memoDetails" << "";
    for (const char *label : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        QTest::addRow("%s on the white frame", label) << label << "";
    QTest::newRow("wrong answer, red") << "edPast" << "wrong";
    QTest::newRow("success, red") << "edSuccess" << "wrong";
    QTest::newRow("success, lime") << "edSuccess" << "right";
    QTest::newRow("infinitive, window colour") << "edInf" << "right";
    // These colours are set by hand, so that each background is measured without playing through
    // the situation that would produce it.
    for (const char *colour : {"yellow", "fuchsia", "cream", "lime", "red"})
        QTest::addRow("answer box, %s", colour) << "edParticiple" << colour;
    // clang-format on
}

// Under a dark scheme every text on a fixed background keeps 4.5 : 1.
void TestDarkScheme::fixedBackgroundsReadable()
{
    QFETCH(QString, control);
    QFETCH(QString, how);
    if (how == "wrong" || how == "right") {
        QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
        // The window picks the verb, so its forms can be looked up only after the Return key above
        // has asked the question.
        const TVerb &verb = m_w->aVerbs[std::size_t(m_w->iVerb)];
        // Tenses counts from 1, so this is the verb's first set of forms. In the "wrong" case the
        // past alone is wrong; the participle typed next is right.
        QTest::keyClicks(m_w->edPast, how == "right" ? FromBytes(verb.Tenses[1].Past) : "wrong");
        QTest::keyClick(m_w->edPast, Qt::Key_Return);
        QTest::keyClicks(m_w->edParticiple, FromBytes(verb.Tenses[1].Participle));
        QTest::keyClick(m_w->edParticiple, Qt::Key_Return);
        // The button reads "Question" again once the answer has been judged. Without this check
        // the colours could be measured too early.
        QCOMPARE(m_w->btQuestion->text(), "Question");
        // Makes sure the box really is red; otherwise a readable but uncoloured box would let the
        // row pass.
        if (how == "wrong")
            QCOMPARE(m_w->edPast->palette().color(QPalette::Base), QColor(255, 0, 0));
    } else if (!how.isEmpty()) {
        const std::map<QString, TColor> colours{
            {"yellow", clYellow}, {"fuchsia", clFuchsia}, {"cream", clCream}, {"lime", clLime}, {"red", clRed}};
        QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
        // The box needs some text, since an empty one would offer nothing to measure against its
        // background.
        QTest::keyClicks(m_w->edParticiple, "walked");
        SetColor(m_w->edParticiple, colours.at(how));
        // Confirms that the colour reached the palette before its contrast is judged.
        QCOMPARE(m_w->edParticiple->palette().color(QPalette::Base), ColorValue(m_w->edParticiple, colours.at(how)));
    }
    QWidget *found = m_w->findChild<QWidget *>(control);
    QVERIFY(found);
    QString detail;
    const double ratio = TextContrast(m_w, found, &detail);
    QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2").arg(ratio).arg(detail)));
}

void TestDarkScheme::systemColoursFollowed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("color");
    // The palette role whose colour the box must show as its own Base. A box with clForm takes the
    // Window colour, in the dark scheme (45, 45, 48) instead of (30, 30, 30).
    QTest::addColumn<int>("role");

    QTest::newRow("display box, clForm") << "edInf" << int(clForm) << int(QPalette::Window);
    QTest::newRow("answer box, clDefault") << "edPast" << int(clDefault) << int(QPalette::Base);
    QTest::newRow("success box, cleared to clForm") << "edSuccess" << int(clForm) << int(QPalette::Window);
}

// clForm and clDefault are the system's colours of the moment: a change of
// scheme while the program runs reaches boxes already coloured, and their
// text keeps the scheme's own colour.
void TestDarkScheme::systemColoursFollowed()
{
    QFETCH(QString, control);
    QFETCH(int, color);
    QFETCH(int, role);
    auto *box = m_w->findChild<QLineEdit *>(control);
    // The box already carries this colour from init(); nothing is set here, so the starting state
    // of the window is tested too.
    QCOMPARE(GetColor(box), TColor(color));

    // init() left the dark palette active, so each of the three steps is a real change, and both
    // directions are covered.
    for (const QPalette &scheme : {m_light, DarkPalette(), m_light}) {
        QApplication::setPalette(scheme);
        // Lets pending events, such as those a palette change sets off, reach the box before it is
        // compared.
        QCoreApplication::processEvents();
        // Asked for a widget, QApplication::palette gives the default of its class and not the
        // colours set on the box itself, so it can serve as the expected value.
        const QColor expected = QApplication::palette(box).color(QPalette::ColorRole(role));
        QCOMPARE(box->palette().color(QPalette::Base), expected);
        QCOMPARE(box->palette().color(QPalette::Text), QApplication::palette(box).color(QPalette::Text));
        // The box must still report the symbolic colour. Had it been replaced by a fixed value,
        // the next scheme could not be followed.
        QCOMPARE(GetColor(box), TColor(color));
    }
}

QTEST_MAIN(TestDarkScheme)
#include "tst_darkscheme.moc"
