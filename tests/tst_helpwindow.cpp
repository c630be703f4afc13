// SPDX-License-Identifier: GPL-3.0-or-later
#include "guitest.h"
#include "help/tfhelp.h"
#include "oddfiles.h"
#include "toolkit/button.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

#include <memory>
#include <stdexcept>

using namespace guitest;

namespace {

QStringList MemoLines(const QPlainTextEdit *memo)
{
    QStringList lines;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

// The message LoadHelp throws, or "" when it does not throw.
QString LoadError(TfHelp *window, const QString &fileName)
{
    try {
        window->LoadHelp(fileName);
    } catch (const std::runtime_error &e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

QByteArray ManyLines(int count)
{
    QByteArray text;
    for (int i = 1; i <= count; ++i)
        text += "line " + QByteArray::number(i) + '\n';
    return text;
}

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_startDir;
    std::unique_ptr<TfHelp> m_window;

    void showWindow();

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void memoState();
    void memoFont();
    void tabReachesMemo();
    void caretShown();
    void memoIsReadOnly();
    void loads_data();
    void loads();
    void loadReplacesText();
    void loadFailure_data();
    void loadFailure();
    void notAFile_data();
    void notAFile();
    void longLine_data();
    void longLine();
    void scrollBars_data();
    void scrollBars();
    void bundledHelpFitsTheWidth();
    void closeHides_data();
    void closeHides();
};

void TestHelpWindow::initTestCase()
{
    m_startDir = QDir::currentPath();
}

// Each test starts in a fresh, empty current folder.
void TestHelpWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_window = std::make_unique<TfHelp>();
    QCOMPARE(fHelp, m_window.get());
}

void TestHelpWindow::cleanup()
{
    m_window.reset();
    QCOMPARE(fHelp, nullptr);
    QDir::setCurrent(m_startDir);
    m_dir.reset();
}

void TestHelpWindow::showWindow()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestHelpWindow::layout_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("memoHelp") << QByteArray("memoHelp") << QRect(11, 10, 1022, 542);
    QTest::newRow("btClose") << QByteArray("btClose") << QRect(939, 560, 94, 31);
}

void TestHelpWindow::layout()
{
    QFETCH(QByteArray, name);
    QFETCH(QRect, geometry);

    auto *control = m_window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), m_window.get());
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(m_window->rect().contains(control->geometry()));
    QCOMPARE(m_window->findChild<QPlainTextEdit *>("memoHelp"), m_window->memoHelp);
    QCOMPARE(m_window->findChild<Button *>("btClose"), m_window->btClose);
    QCOMPARE(m_window->btClose->text(), "Close");
}

void TestHelpWindow::memoState()
{
    QPlainTextEdit *memo = m_window->memoHelp;
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->toPlainText().isEmpty());
    QCOMPARE(memo->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(memo->textInteractionFlags(), Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Consolas or, where it is missing, a face whose letters all have one
// width, so the help text's columns line up. (Some monospace faces do not
// declare themselves fixed-pitch, so the widths are measured.)
void TestHelpWindow::memoFont()
{
    const QFont font = m_window->memoHelp->font();
    QCOMPARE(font.pixelSize(), 15);
    const QFontInfo info(font);
    QCOMPARE(info.pixelSize(), 15);
    const QFontMetricsF metrics(font);
    for (const char c : {'i', 'W', 'm', '.', ' '})
        QVERIFY2(metrics.horizontalAdvance(QChar(c)) == metrics.horizontalAdvance('x'),
                 qPrintable(info.family() + ": " + c));
}

// Tab and Shift+Tab go between the text and Close; shown on its own the
// window starts on Close.
void TestHelpWindow::tabReachesMemo()
{
    showWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), m_window->btClose);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(QApplication::focusWidget(), m_window->memoHelp);
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(QApplication::focusWidget(), m_window->btClose);
        }
    }
}

// The caret is drawn where it stands while the text has the focus, and
// only then.
void TestHelpWindow::caretShown()
{
    WriteFile("help.txt", "\nsecond line\n");
    m_window->LoadHelp("help.txt");
    showWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QPlainTextEdit *memo = m_window->memoHelp;
    const auto caretDrawn = [memo] {
        // The first line is empty: only a caret draws in it.
        const QImage image = memo->viewport()->grab().toImage();
        const QRect caret = memo->cursorRect().adjusted(-1, 0, 1, 0) & image.rect();
        const QRgb background = image.pixel(caret.right() + 20, caret.center().y());
        for (int y = caret.top(); y <= caret.bottom(); ++y) {
            for (int x = caret.left(); x <= caret.right(); ++x) {
                if (image.pixel(x, y) != background)
                    return true;
            }
        }
        return false;
    };
    QCOMPARE(memo->textCursor().position(), 0);
    QTRY_COMPARE(QApplication::focusWidget(), m_window->btClose);
    QVERIFY(!caretDrawn());
    QTest::keyClick(m_window->btClose, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), memo);
    QVERIFY(caretDrawn());
}

// The text can be clicked into and selected, not edited.
void TestHelpWindow::memoIsReadOnly()
{
    WriteFile("help.txt", "Read me.\n");
    m_window->LoadHelp("help.txt");
    showWindow();
    QPlainTextEdit *memo = m_window->memoHelp;
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), memo);
    QTest::keyClicks(memo, "typed");
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), "Read me.");
    QCOMPARE(memo->textCursor().selectedText(), "Read me.");
}

void TestHelpWindow::loads_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QStringList help{"Vokaro help", "", "  Start  begins."};
    QTest::newRow("LF") << QByteArray("Vokaro help\n\n  Start  begins.\n") << help;
    QTest::newRow("CR LF") << QByteArray("Vokaro help\r\n\r\n  Start  begins.\r\n") << help;
    QTest::newRow("CR") << QByteArray("Vokaro help\r\r  Start  begins.") << help;
    QTest::newRow("empty file") << QByteArray() << QStringList{""};
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\nna\xC3\xAFve\n") << QStringList{"café", "naïve"};
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9\r\n") << QStringList{"café"};
    QTest::newRow("Latin-1") << QByteArray("caf\xE9\r\nna\xEFve\r\n") << QStringList{"café", "naïve"};
    // clang-format on
}

void TestHelpWindow::loads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);

    WriteFile("help.txt", bytes);
    m_window->LoadHelp("help.txt");
    QCOMPARE(MemoLines(m_window->memoHelp), lines);
    QVERIFY(!m_window->memoHelp->toPlainText().contains('\r'));
    QVERIFY(!m_window->isVisible());
}

// Every load reads the file anew and replaces what the memo held.
void TestHelpWindow::loadReplacesText()
{
    WriteFile("help.txt", "first\nversion\nof three lines\n");
    m_window->LoadHelp("help.txt");
    QCOMPARE(MemoLines(m_window->memoHelp), QStringList({"first", "version", "of three lines"}));

    WriteFile("help.txt", "second\n");
    m_window->LoadHelp("help.txt");
    QCOMPARE(MemoLines(m_window->memoHelp), QStringList{"second"});

    WriteFile("other.txt", "other file\n");
    m_window->LoadHelp("other.txt");
    QCOMPARE(MemoLines(m_window->memoHelp), QStringList{"other file"});
}

void TestHelpWindow::loadFailure_data()
{
    QTest::addColumn<bool>("folder");

    QTest::newRow("missing") << false;
    QTest::newRow("a folder") << true;
}

// The memo is emptied before the read, so a failed load leaves it empty.
void TestHelpWindow::loadFailure()
{
    QFETCH(bool, folder);

    WriteFile("old.txt", "old text\n");
    m_window->LoadHelp("old.txt");
    if (folder)
        QVERIFY(QDir().mkdir("help.txt"));

    QCOMPARE(LoadError(m_window.get(), "help.txt"), "Unable to open file \"help.txt\"");
    QCOMPARE(m_window->memoHelp->toPlainText(), "");
    QVERIFY(!m_window->isVisible());
}

void TestHelpWindow::notAFile_data()
{
    // clang-format off
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("cause");

    // A FIFO froze the window, /dev/zero ate memory until killed.
    QTest::newRow("FIFO") << "fifo" << "Is a FIFO (named pipe), not a file";
    QTest::newRow("link to /dev/zero") << "device" << "Is a device, not a file";
    QTest::newRow("link loop") << "loop" << "Is a loop of symbolic links";
    QTest::newRow("over the size limit") << "sparse:" + QString::number(1024 * 1024 + 1)
                                         << "Is larger than 1 MiB, the most this program reads";
    // clang-format on
}

void TestHelpWindow::notAFile()
{
    QFETCH(QString, make);
    QFETCH(QString, cause);

    WriteFile("old.txt", "old text\n");
    m_window->LoadHelp("old.txt");
    QVERIFY(oddfiles::Make("help.txt", make));
    QCOMPARE(LoadError(m_window.get(), "help.txt"), "Unable to open file \"help.txt\": " + cause);
    QCOMPARE(m_window->memoHelp->toPlainText(), "");
}

void TestHelpWindow::longLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("anywhere");

    QTest::newRow("1 MB word") << QByteArray(1'000'000, 'x') + "\nend\n" << true;
    QTest::newRow("long line of short words") << QByteArray("word ").repeated(20'000) + '\n' << false;
}

// A huge word breaks where the box ends, in time that grows with its
// length: broken at words it froze the window (18 s for 1 MB, 108 s for
// 2 MB). Text of ordinary words still breaks at blanks. The time bound only
// catches a freeze; it leaves room for a slow, sanitized, busy build.
void TestHelpWindow::longLine()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, anywhere);

    WriteFile("help.txt", text);
    QElapsedTimer timer;
    timer.start();
    m_window->LoadHelp("help.txt");
    showWindow();
    QPlainTextEdit *memo = m_window->memoHelp;
    const QTextBlock block = memo->document()->begin();
    memo->document()->documentLayout()->blockBoundingRect(block);
    QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed()) + " ms"));
    QCOMPARE(memo->wordWrapMode(), anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    QCOMPARE(block.length() - 1, text.indexOf('\n'));
    QVERIFY(block.layout()->lineCount() > 1);
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
}

void TestHelpWindow::scrollBars_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("vertical");

    QTest::newRow("short") << ManyLines(5) << false;
    QTest::newRow("longer than the box") << ManyLines(200) << true;
    QTest::newRow("one very long line") << QByteArray(400, 'x') + '\n' << false;
}

// A vertical bar only when the text is taller than the box; never a
// horizontal one, and nothing hidden to the right.
void TestHelpWindow::scrollBars()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, vertical);

    WriteFile("help.txt", text);
    m_window->LoadHelp("help.txt");
    showWindow();
    QPlainTextEdit *memo = m_window->memoHelp;
    QTRY_COMPARE(memo->verticalScrollBar()->isVisible(), vertical);
    QCOMPARE(memo->verticalScrollBar()->maximum() > 0, vertical);
    QVERIFY(!memo->horizontalScrollBar()->isVisible());
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);

    if (vertical) {
        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
        QCOMPARE(memo->cursorForPosition(QPoint(5, memo->viewport()->height() - 5)).block().text(), "line 200");
    }
}

// Every line of the help text that ships with the program shows whole on one
// line of the box, beside the vertical scroll bar.
void TestHelpWindow::bundledHelpFitsTheWidth()
{
    const QString file = qEnvironmentVariable("VOKARO_DATA_DIR") + "/help.txt";
    QVERIFY2(QFile::exists(file), qPrintable(file));
    m_window->LoadHelp(file);
    showWindow();
    QPlainTextEdit *memo = m_window->memoHelp;
    QTRY_VERIFY(memo->verticalScrollBar()->isVisible());
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        // Blocks out of sight are laid out on demand.
        memo->document()->documentLayout()->blockBoundingRect(block);
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    }
}

void TestHelpWindow::closeHides_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("btClose") << "btClose";
    QTest::newRow("Return on btClose") << "Return";
    QTest::newRow("title bar") << "title bar";
}

// Closing only hides the window: it lives on with its text, and shows again.
void TestHelpWindow::closeHides()
{
    QFETCH(QString, how);

    WriteFile("help.txt", "kept\n");
    m_window->LoadHelp("help.txt");
    showWindow();
    QPointer<TfHelp> alive(m_window.get());

    if (how == "btClose") {
        QTest::mouseClick(m_window->btClose, Qt::LeftButton);
    } else if (how == "Return") {
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), m_window->btClose);
        QTest::keyClick(m_window->btClose, Qt::Key_Return);
    } else {
        m_window->windowHandle()->close();
    }
    QTRY_VERIFY(!m_window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(alive);
    QCOMPARE(MemoLines(m_window->memoHelp), QStringList{"kept"});

    showWindow();
    QVERIFY(m_window->isVisible());
    QCOMPARE(MemoLines(m_window->memoHelp), QStringList{"kept"});
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
