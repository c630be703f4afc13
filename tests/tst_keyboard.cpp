// SPDX-License-Identifier: GPL-3.0-or-later
// The main and help windows worked from the keyboard alone.
#include "app/startup.h"
#include "guitest.h"
#include "help/tfhelp.h"
#include "i18n/language.h"
#include "mainwindow/tfvokaro.h"
#include "toolkit/button.h"
#include "vlist/tflist.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <memory>
#include <vector>

using namespace guitest;

namespace {

QWidget *Focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

// Whole lines of the help text in view: a page key scrolls by them, and the
// caret kept in view has them above it, while the scroll bar's page step
// also keeps the margin clear. They differ by a line where the view is a
// whole number of lines high, so they are counted from what it shows.
struct LinesInView {
    int atTop;       // below the margin, with the text at its top
    int all;         // the view's height, anywhere else
    int underMargin; // lines the margin's height spans
};

LinesInView CountLinesInView(const QPlainTextEdit *memo)
{
    const QTextDocument *text = memo->document();
    const qreal line = text->documentLayout()->blockBoundingRect(text->firstBlock()).height();
    const qreal height = memo->viewport()->height();
    const int top = memo->cursorRect(QTextCursor(text->firstBlock())).top();
    return {int(std::floor((height - top) / line)), int(std::floor(height / line)), int(std::ceil(top / line))};
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Windows> m_windows;
    TfVokaro *m_w = nullptr;

    void choose(QAction *test);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void helpScrolls_data();
    void helpScrolls();
    void helpCaret_data();
    void helpCaret();
    void helpCloses_data();
    void helpCloses();
    void f1TogglesHelp();
    void f10OpensMenu();
    void menuShortcuts();
    void menuMnemonics();
    void altOpensMenu_data();
    void altOpensMenu();
    void itemMnemonic_data();
    void itemMnemonic();
    void irregularOnlyKey_data();
    void irregularOnlyKey();
    void alternatesEnterOrder();
    void focusAfterAnswer_data();
    void focusAfterAnswer();
    void listTestByKeys_data();
    void listTestByKeys();
    void listTestStartsAtChoice_data();
    void listTestStartsAtChoice();
    void focusAfterListWindow_data();
    void focusAfterListWindow();
};

void TestKeyboard::initTestCase()
{
    CopyPictures(m_dir.path());
    WriteVerbFiles(
        m_dir.path(),
        {RegularLines({"walk", "play"}),
         Lines({Cols({"get", "got", "got,gotten"}), Cols({"learn*", "learned,learnt", "learned,learnt"}),
                Cols({"dream*", "dreamed,dreamt", "dreamed,dreamt"}), Cols({"burn*", "burned,burnt", "burned,burnt"}),
                Cols({"spell*", "spelled,spelt", "spelled,spelt"}), Cols({"go", "went", "gone"})}),
         PlainDat(2), PlainDat(6)});
    if (QTest::currentTestFailed())
        return;
    QByteArray help;
    for (int i = 1; i <= 300; ++i)
        help += "help line " + QByteArray::number(i) + '\n';
    WriteFile(m_dir.filePath("help.txt"), help);
}

void TestKeyboard::init()
{
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    QVERIFY(m_w->mTestConj->isEnabled());
    m_w->iSetQuestions = 5;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TestKeyboard::cleanup()
{
    m_windows.reset();
    m_w = nullptr;
}

void TestKeyboard::choose(QAction *test)
{
    test->trigger();
    QCOMPARE(Focused(), m_w->btQuestion);
}

void TestKeyboard::helpScrolls_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("where");

    const char *focus = "Close focused: ";
    QTest::addRow("%sDown", focus) << QList<int>{Qt::Key_Down} << "one step";
    QTest::addRow("%sPageDown", focus) << QList<int>{Qt::Key_PageDown} << "one page";
    QTest::addRow("%sEnd", focus) << QList<int>{Qt::Key_End} << "end";
    QTest::addRow("%sEnd Home", focus) << QList<int>{Qt::Key_End, Qt::Key_Home} << "top";
    QTest::addRow("%sEnd Up", focus) << QList<int>{Qt::Key_End, Qt::Key_Up} << "end less a step";
    QTest::addRow("%sEnd PageUp", focus) << QList<int>{Qt::Key_End, Qt::Key_PageUp} << "end less a page";
}

// With Close focused, the scroll keys scroll the help text.
void TestKeyboard::helpScrolls()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, where);

    QTest::keyClick(m_w, Qt::Key_F1);
    TfHelp *help = m_windows->help.get();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Tab);
    QCOMPARE(Focused(), help->btClose);
    QScrollBar *bar = help->memoHelp->verticalScrollBar();
    QVERIFY(bar->maximum() > bar->pageStep());
    QCOMPARE(bar->value(), 0);
    const LinesInView page = CountLinesInView(help->memoHelp);
    for (const int key : keys)
        QTest::keyClick(Focused(), Qt::Key(key));

    const QMap<QString, int> expected{{"one step", bar->singleStep()},
                                      {"one page", page.atTop},
                                      {"end", bar->maximum()},
                                      {"top", 0},
                                      {"end less a step", bar->maximum() - bar->singleStep()},
                                      {"end less a page", bar->maximum() - page.all}};
    QCOMPARE(bar->value(), expected[where]);
    QCOMPARE(Focused(), help->btClose);
}

void TestKeyboard::helpCaret_data()
{
    // clang-format off
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("where");

    // The caret ends on "line", moved by a page (the lines in view) for each
    // of "pages".
    QTest::newRow("Down") << QKeySequence("Down") << 1 << 2 << 0 << "top";
    QTest::newRow("Down Down Up") << QKeySequence("Down, Down, Up") << 1 << 2 << 0 << "top";
    QTest::newRow("End stays on the line") << QKeySequence("End") << 1 << 1 << 0 << "top";
    QTest::newRow("Down past the view") << QKeySequence("Down") << 40 << 41 << 0 << "caret at the foot";
    QTest::newRow("PageDown") << QKeySequence("PgDown") << 1 << 1 << 1 << "one page";
    QTest::newRow("Ctrl+End") << QKeySequence("Ctrl+End") << 1 << 300 << 0 << "end";
    QTest::newRow("Ctrl+End Up") << QKeySequence("Ctrl+End, Up") << 1 << 299 << 0 << "end";
    QTest::newRow("Ctrl+End PageUp") << QKeySequence("Ctrl+End, PgUp") << 1 << 300 << -1 << "end less a page";
    QTest::newRow("Ctrl+End Ctrl+Home") << QKeySequence("Ctrl+End, Ctrl+Home") << 1 << 1 << 0 << "top";
    // clang-format on
}

// The help opens on its text with the caret on its first line; the arrow
// keys move the caret line by line, so a screen reader reads each line, and
// the text scrolls to keep the caret in view.
void TestKeyboard::helpCaret()
{
    QFETCH(QKeySequence, keys);
    QFETCH(int, times);
    QFETCH(int, line);
    QFETCH(int, pages);
    QFETCH(QString, where);

    QTest::keyClick(m_w, Qt::Key_F1);
    TfHelp *help = m_windows->help.get();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QPlainTextEdit *memo = help->memoHelp;
    QTRY_COMPARE(Focused(), memo);
    QCOMPARE(memo->textCursor().blockNumber(), 0);
    QScrollBar *bar = memo->verticalScrollBar();
    QVERIFY(bar->maximum() > bar->pageStep());
    const LinesInView page = CountLinesInView(memo);
    for (int i = 0; i < times; ++i)
        QTest::keySequence(memo, keys);

    // A page key keeps the caret at its height in the view. Down from the
    // top the text scrolls by the lines below the margin, so the caret, no
    // higher than it stood under the margin, goes on by the lines that spans.
    const int expectedLine = line + pages * (pages > 0 ? page.atTop + page.underMargin : page.all);
    const int caretLine = memo->textCursor().blockNumber() + 1;
    QCOMPARE(caretLine, expectedLine);
    QCOMPARE(memo->textCursor().block().text(), "help line " + QString::number(caretLine));
    QVERIFY(!memo->textCursor().hasSelection());
    QVERIFY(memo->viewport()->rect().contains(memo->cursorRect()));
    // The caret kept in view sits on the view's last whole line.
    const int endTop = memo->document()->blockCount() - page.all;
    const QMap<QString, int> expected{{"top", 0},
                                      {"caret at the foot", caretLine - page.all},
                                      {"one page", page.atTop},
                                      {"end", endTop},
                                      {"end less a page", endTop - page.all}};
    QCOMPARE(bar->value(), expected[where]);
    QCOMPARE(Focused(), memo);
}

void TestKeyboard::helpCloses_data()
{
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<int>("key");

    QTest::newRow("Escape, Close focused") << true << int(Qt::Key_Escape);
    QTest::newRow("Escape, text focused") << false << int(Qt::Key_Escape);
    QTest::newRow("F1, Close focused") << true << int(Qt::Key_F1);
    QTest::newRow("F1, text focused") << false << int(Qt::Key_F1);
}

// Escape closes the help window as Close does; F1, which opened it, too.
void TestKeyboard::helpCloses()
{
    QFETCH(bool, onButton);
    QFETCH(int, key);

    QTest::keyClick(m_w, Qt::Key_F1);
    TfHelp *help = m_windows->help.get();
    QVERIFY(QTest::qWaitForWindowActive(help));
    if (onButton)
        QTest::keyClick(help, Qt::Key_Tab);
    else
        QTest::mouseClick(help->memoHelp->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(Focused(), Qt::Key(key));
    QVERIFY(!help->isVisible());
    QVERIFY(m_w->isVisible());
}

// F1 on the main window toggles the help window, as the Help menu item
// does, and reads the file anew each time it opens.
void TestKeyboard::f1TogglesHelp()
{
    TfHelp *help = m_windows->help.get();
    QTest::keyClick(Focused(), Qt::Key_F1);
    QVERIFY(help->isVisible());
    QCOMPARE(help->memoHelp->document()->firstBlock().text(), "help line 1");

    QVERIFY(QTest::qWaitForWindowActive(help));
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    QTest::keyClick(Focused(), Qt::Key_F1);
    QVERIFY(!help->isVisible());

    WriteFile(m_dir.filePath("help.txt"), "changed\n");
    QTest::keyClick(Focused(), Qt::Key_F1);
    QVERIFY(help->isVisible());
    QCOMPARE(help->memoHelp->toPlainText(), "changed");
}

// F10 opens the first menu of the menu bar, which the keys then work.
void TestKeyboard::f10OpensMenu()
{
    QTest::keyClick(Focused(), Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(m_w->mTest));
    QCOMPARE(m_w->menuBar()->activeAction(), m_w->mTest->menuAction());

    QTest::keyClick(m_w->mTest, Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(m_w->mSettings));
    QTest::keyClick(m_w->mSettings, Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(m_w->mHelp));
    // Help, Help: the first item, active as the menu opens; Enter chooses it.
    QTRY_COMPARE(m_w->mHelp->activeAction(), m_w->mHelpHelp);
    QTest::keyClick(m_w->mHelp, Qt::Key_Return);
    QTRY_VERIFY(m_windows->help->isVisible());
}

// Help shows F1, the key that chooses it, beside its caption; no other item
// has a key of its own to show.
void TestKeyboard::menuShortcuts()
{
    for (QAction *item : m_w->findChildren<QAction *>()) {
        const QKeySequence key = item == m_w->mHelpHelp ? QKeySequence(Qt::Key_F1) : QKeySequence();
        QVERIFY2(item->shortcut() == key, qPrintable(item->objectName()));
        QVERIFY2(!item->text().contains('\t'), qPrintable(item->objectName()));
    }
    QCOMPARE(m_w->mHelpHelp->shortcut().toString(QKeySequence::NativeText), "F1");
}

// Every menu and item has one underlined letter, none twice in a menu (the
// menu bar counts as one). The menus are those the bar leads to, not the
// bar's overflow menu.
void TestKeyboard::menuMnemonics()
{
    QList<QWidget *> menus{m_w->menuBar()};
    int items = 0;
    for (qsizetype m = 0; m < menus.size(); ++m) {
        const QWidget *menu = menus[m];
        QStringList keys;
        for (const QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            ++items;
            if (item->menu())
                menus << item->menu();
            const QString where = menu->objectName() + ": " + item->text();
            QVERIFY2(item->text().count('&') == 1, qPrintable(where));
            const QString key = QKeySequence::mnemonic(item->text()).toString();
            QVERIFY2(!key.isEmpty(), qPrintable(where));
            QVERIFY2(!keys.contains(key), qPrintable(where + " repeats " + key));
            keys << key;
        }
    }
    // The bar's 3, Test's 8, Settings' 4, the list items' 3, the verb
    // groups' 6, the languages (English and those offered), Help's 2.
    QCOMPARE(menus.size(), 7);
    QCOMPARE(items, 26 + 1 + int(OfferedLanguages().size()));
}

void TestKeyboard::altOpensMenu_data()
{
    QTest::addColumn<bool>("typing");
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("menu");

    for (const bool typing : {false, true}) {
        const char *focus = typing ? "answer box focused" : "Start focused";
        QTest::addRow("Alt+T, %s", focus) << typing << int(Qt::Key_T) << QByteArray("mTest");
        QTest::addRow("Alt+S, %s", focus) << typing << int(Qt::Key_S) << QByteArray("mSettings");
        QTest::addRow("Alt+H, %s", focus) << typing << int(Qt::Key_H) << QByteArray("mHelp");
    }
}

// Alt and a menu's letter open that menu, also while an answer is typed.
void TestKeyboard::altOpensMenu()
{
    QFETCH(bool, typing);
    QFETCH(int, key);
    QFETCH(QByteArray, menu);

    choose(m_w->mTestConj);
    if (typing) {
        QTest::keyClick(Focused(), Qt::Key_Return);
        QCOMPARE(Focused(), m_w->edPast);
    }
    QTest::keyClick(Focused(), Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), m_w->findChild<QMenu *>(menu));
    QCOMPARE(m_w->menuBar()->activeAction(), m_w->findChild<QMenu *>(menu)->menuAction());
    QVERIFY(m_w->edPast->text().isEmpty());
}

void TestKeyboard::itemMnemonic_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QByteArray>("item");

    // Exit is left out: it would end the program under test.
    QTest::newRow("Regular/Irregular test") << "tr" << QByteArray("mTestRegIrreg");
    QTest::newRow("Tenses yes/no test") << "ty" << QByteArray("mTestYesNo");
    QTest::newRow("Tenses conjugation test") << "tc" << QByteArray("mTestConj");
    QTest::newRow("Tenses alternate forms test") << "ta" << QByteArray("mTestAlt");
    QTest::newRow("Speak") << "ts" << QByteArray("mTestSpeak");
    QTest::newRow("Review mistakes") << "tm" << QByteArray("mTestReview");
    QTest::newRow("Progress") << "tp" << QByteArray("mTestProgress");
    QTest::newRow("Number of questions") << "sq" << QByteArray("mSettingsQuestions");
    QTest::newRow("5 list items") << "sl5" << QByteArray("mSettingsLItems5");
    QTest::newRow("10 list items") << "sl0" << QByteArray("mSettingsLItems10");
    QTest::newRow("15 list items") << "sl1" << QByteArray("mSettingsLItems15");
    QTest::newRow("Help") << "hh" << QByteArray("mHelpHelp");
    QTest::newRow("About") << "ha" << QByteArray("mHelpAbout");
}

// Alt and the menu's letter, then the item's letters (through a submenu),
// choose that item and no other; the menus close.
void TestKeyboard::itemMnemonic()
{
    QFETCH(QString, letters);
    QFETCH(QByteArray, item);

    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QSignalSpy *chosen = nullptr;
    for (QAction *action : m_w->findChildren<QAction *>()) {
        spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
        if (action->objectName() == item)
            chosen = spies.back().get();
    }
    QVERIFY(chosen);

    Modals modals({{"*", Dismiss}});
    QTest::keyClick(Focused(), letters[0].toLatin1(), Qt::AltModifier);
    for (const QChar letter : letters.mid(1)) {
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), letter.toLatin1());
    }
    QTRY_COMPARE(chosen->count(), 1);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    qsizetype triggered = 0;
    for (const auto &spy : spies)
        triggered += spy->count();
    QCOMPARE(triggered, 1);
}

void TestKeyboard::irregularOnlyKey_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<bool>("toggles");

    QTest::newRow("conjugation") << "mTestConj" << true;
    QTest::newRow("yes/no: fixed") << "mTestYesNo" << false;
    QTest::newRow("alternate forms: fixed") << "mTestAlt" << false;
}

// Ctrl+I toggles "Irregular verbs only" from wherever the focus is, where
// the learner may change it; its tooltip says so.
void TestKeyboard::irregularOnlyKey()
{
    QFETCH(QString, test);
    QFETCH(bool, toggles);
    choose(m_w->findChild<QAction *>(test));
    QVERIFY2(m_w->cbIrreg->toolTip().contains("Ctrl+I"), qPrintable(m_w->cbIrreg->toolTip()));

    const bool before = m_w->cbIrreg->isChecked();
    QTest::keyClick(Focused(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(m_w->cbIrreg->isChecked(), toggles ? !before : before);
    QCOMPARE(Focused(), m_w->btQuestion);
    if (!toggles)
        return;
    // Also while an answer is being typed.
    QTest::keyClick(Focused(), Qt::Key_Return);
    QCOMPARE(Focused(), m_w->edPast);
    QTest::keyClick(Focused(), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(m_w->cbIrreg->isChecked(), before);
    QCOMPARE(Focused(), m_w->edPast);
    QVERIFY(m_w->edPast->text().isEmpty());
}

// In the alternate-forms test Enter goes through the boxes in reading order,
// both simple pasts before the participles; Tab keeps the laid-out order.
void TestKeyboard::alternatesEnterOrder()
{
    choose(m_w->mTestAlt);
    QTest::keyClick(Focused(), Qt::Key_Return);
    QCOMPARE(Focused(), m_w->edPast);
    const QList<QLineEdit *> reading{m_w->edPast, m_w->edPast2, m_w->edParticiple, m_w->edParticiple2};
    for (int i = 1; i < reading.size(); ++i) {
        QTest::keyClicks(Focused(), "x");
        QTest::keyClick(Focused(), Qt::Key_Return);
        QCOMPARE(Focused(), reading[i]);
    }
    QCOMPARE(m_w->btQuestion->text(), "Answer");

    for (QLineEdit *box : {m_w->edPast2, m_w->edParticiple, m_w->edPast}) {
        QTest::keyClick(Focused(), Qt::Key_Backtab);
        QCOMPARE(Focused(), box);
    }
    for (QLineEdit *box : {m_w->edParticiple, m_w->edPast2, m_w->edParticiple2}) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), box);
    }
    // Enter in the last box answers.
    QTest::keyClick(Focused(), Qt::Key_Return);
    QCOMPARE(m_w->btQuestion->text(), "Question");
}

void TestKeyboard::focusAfterAnswer_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("how");

    for (const char *test : {"mTestConj", "mTestAlt"}) {
        QTest::addRow("%s, Space on the button", test) << test << "Space";
        QTest::addRow("%s, Enter on the button", test) << test << "Enter";
        QTest::addRow("%s, Enter in the last box", test) << test << "last box";
    }
}

// After the verdict the focus is on the main button, however the answer was
// given, so the key that answered brings the next question; Space never
// types a blank into an answer box.
void TestKeyboard::focusAfterAnswer()
{
    QFETCH(QString, test);
    QFETCH(QString, how);
    choose(m_w->findChild<QAction *>(test));
    const Qt::Key key = how == "Space" ? Qt::Key_Space : Qt::Key_Return;
    QTest::keyClick(Focused(), key);
    QCOMPARE(Focused(), m_w->edPast);
    QTest::keyClicks(Focused(), "x");
    if (how == "last box") {
        for (int i = 0; i < 4 && m_w->btQuestion->text() == "Answer"; ++i)
            QTest::keyClick(Focused(), Qt::Key_Return);
    } else {
        QTest::keyClick(Focused(), Qt::Key_Backtab);
        QCOMPARE(Focused(), m_w->btQuestion);
        QTest::keyClick(Focused(), key);
    }
    QCOMPARE(m_w->btQuestion->text(), "Question");
    QCOMPARE(m_w->edQuestions->text(), "1");
    QCOMPARE(Focused(), m_w->btQuestion);

    QTest::keyClick(Focused(), key);
    QCOMPARE(m_w->laQuestion->text(), "Question 2/5");
    QCOMPARE(Focused(), m_w->edPast);
    QCOMPARE(m_w->edPast->text(), "");
}

void TestKeyboard::listTestByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// From the list window's main button one key runs a whole list test, as in
// the main window; the test ends with its last verdict, not before.
void TestKeyboard::listTestByKeys()
{
    QFETCH(int, key);
    m_w->iSetListItems = 5;
    TfList *list = m_windows->list.get();
    QStringList focus;
    Modals modals({{"fList",
                    [&](QWidget *) {
                        for (int i = 0; i < 6 && Focused() != list->btQuestion; ++i)
                            QTest::keyClick(Focused(), Qt::Key_Tab);
                        for (int step = 0; step < 10 && !list->bClose; ++step) {
                            QTest::keyClick(Focused(), Qt::Key(key));
                            focus << Focused()->objectName();
                        }
                    }},
                   {"endOfTest", Dismiss}});
    m_w->mTestRegIrreg->trigger();
    QCOMPARE(focus, QStringList(10, "btQuestion"));
    QCOMPARE(modals.log, (QStringList{"fList", "endOfTest"}));
    QCOMPARE(m_w->edQuestions->text(), "5");
}

void TestKeyboard::listTestStartsAtChoice_data()
{
    // clang-format off
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("choice");
    QTest::newRow("first list test")                 << ""        << "rbIrreg";
    QTest::newRow("after one closed with Close")     << "Close"   << "rbIrreg";
    QTest::newRow("after one closed with Escape")    << "Escape"  << "rbIrreg";
    QTest::newRow("after one run to its end")        << "end"     << "rbIrreg";
    QTest::newRow("after regular verbs were chosen") << "regular" << "rbReg";
    // clang-format on
}

// Every list test opens on the choice of list, as the first one does, not
// where the last one was left: on Close, Enter would end it at once.
void TestKeyboard::listTestStartsAtChoice()
{
    QFETCH(QString, before);
    QFETCH(QString, choice);
    m_w->iSetListItems = 5;
    TfList *list = m_windows->list.get();
    const auto tabTo = [](QWidget *control) {
        for (int i = 0; i < 6 && Focused() != control; ++i)
            QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(Focused(), control);
    };
    if (!before.isEmpty()) {
        Modals first({{"fList",
                       [&](QWidget *) {
                           if (before == "regular") {
                               QTest::keyClick(Focused(), Qt::Key_Left);
                               QVERIFY(list->rbReg->isChecked());
                           }
                           tabTo(list->btQuestion);
                           QTest::keyClick(Focused(), Qt::Key_Return);
                           if (before == "Close")
                               tabTo(list->btClose);
                           const Qt::Key key = before == "Close" || before == "end" ? Qt::Key_Return : Qt::Key_Escape;
                           for (int i = 0; i < 10 && !list->bClose; ++i)
                               QTest::keyClick(Focused(), key);
                       }},
                      {"endOfTest", Dismiss}});
        m_w->mTestRegIrreg->trigger();
        QVERIFY(!list->isVisible());
    }
    QWidget *start = nullptr;
    bool closedByReturn = true;
    Modals second({{"fList", [&](QWidget *) {
                        start = Focused();
                        QTest::keyClick(Focused(), Qt::Key_Return);
                        closedByReturn = list->bClose;
                        QTest::keyClick(Focused(), Qt::Key_Escape);
                    }}});
    m_w->mTestRegIrreg->trigger();
    QVERIFY(start);
    QCOMPARE(start->objectName(), choice);
    QVERIFY(!closedByReturn);
}

void TestKeyboard::focusAfterListWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close before Start") << "Close";
    QTest::newRow("Escape after a verdict") << "Escape";
    QTest::newRow("run to its end") << "end";
}

// When the list window has closed, the focus is back in the main window:
// on its button if it can take it, else (the button is off until a test is
// chosen) on the test description, never nowhere.
void TestKeyboard::focusAfterListWindow()
{
    QFETCH(QString, how);
    m_w->iSetListItems = 5;
    TfList *list = m_windows->list.get();
    Modals modals({{"fList",
                    [&](QWidget *) {
                        if (how == "Close") {
                            list->btClose->click();
                            return;
                        }
                        list->btQuestion->setFocus();
                        for (int i = 0; i < 12 && !list->bClose; ++i) {
                            QTest::keyClick(Focused(), Qt::Key_Return);
                            if (how == "Escape" && list->btQuestion->text() == "Question")
                                QTest::keyClick(Focused(), Qt::Key_Escape);
                        }
                    }},
                   {"endOfTest", Dismiss}});
    m_w->mTestRegIrreg->trigger();
    QVERIFY(!list->isVisible());
    QVERIFY(!m_w->btQuestion->isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_w));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_w->memoDetails));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
