// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appicon.h"
#include "app/startup.h"
#include "guitest.h"
#include "help/tfhelp.h"
#include "i18n/language.h"
#include "mainwindow/tfvokaro.h"
#include "mainwindow/vokaro.h"
#include "oddfiles.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "vlist/tflist.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace guitest;

namespace {

// Drives the real main window and start-up code against a small set of verb files written to a
// temporary directory. Tests in this process build the windows afresh through startWindows, act on
// controls or menu actions, and compare the visible state; cleanup then destroys the windows.
// Start-up finds the verb files through the current directory, so init sets that before each test.
// Where the process itself must end, the test starts this same executable with "--child" and a
// mode; main hands that to RunChild, and the parent judges exit status and output. The two regular
// and three irregular verbs here are the five that startState expects.
Files MainVerbs()
{
    return {RegularLines({"walk", "play"}),
            Lines({Cols({"go", "went", "gone"}), Cols({"get", "got", "got,gotten"}),
                   Cols({"learn*", "learned,learnt", "learned,learnt"})}),
            PlainDat(2), Lines({Dat("N", "goed", "goed"), "Y", "N"})};
}

// Asks about visibility relative to the window, so the answer depends on whether the widget or a
// parent inside the window was hidden, not on whether the window itself is on screen.
QString VisibleState(QWidget *w)
{
    return w->isVisibleTo(w->window()) ? "shown" : "hidden";
}

} // namespace

// Qt Test finds the private slots by name: initTestCase runs once, init and cleanup run around
// every test function and every data row, and a slot ending in _data supplies the rows for the
// slot it is named after. Helpers such as startWindows therefore stay outside the slots section,
// or they would run as tests.
class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // Holds the intact verb files for the whole run. Tests that need a damaged set write their own
    // temporary directory and leave this one unchanged.
    QTemporaryDir m_dir;
    // Owns the windows of the current test. It is filled by startWindows and emptied by cleanup,
    // so no window state passes from one data row to the next.
    std::unique_ptr<Windows> m_windows;
    // Borrowed from m_windows and valid only between startWindows and cleanup, which sets it back
    // to null together with the owner.
    TfVokaro *m_w = nullptr;

    void startWindows();
    QWidget *control(const char *name);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void menu_data();
    void menu();
    void menuGroups_data();
    void menuGroups();
    void startState();
    void newTest_data();
    void newTest();
    void tabOrder_data();
    void tabOrder();
    void focusAfterTestChosen();
    void startupFailureOk_data();
    void startupFailureOk();
    void startupFailureAbort();
    void exitStatus_data();
    void exitStatus();
    void windowIconSizes();
    void windowIcon_data();
    void windowIcon();
    void windowIconOtherSizes_data();
    void windowIconOtherSizes();
};

void TestMainWindow::initTestCase()
{
    WriteVerbFiles(m_dir.path(), MainVerbs());
}

void TestMainWindow::init()
{
    // Repeated before every test because startupFailureOk moves the process into a directory that
    // is deleted when that test returns. Without this, the next start would look for its verb
    // files in a place that is gone.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestMainWindow::cleanup()
{
    // The windows go before the next startWindows call, so two sets never exist side by side while
    // the program keeps its windows in globals such as fVokaro.
    m_windows.reset();
    m_w = nullptr;
}

// Tests call this themselves rather than having init do it, because startupFailureOk must change
// the directory and install its dialog handlers before the windows are created.
void TestMainWindow::startWindows()
{
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    // The program's global and the test's pointer must name the same window: newTest calls NewTest
    // without passing a window and then reads the effect through m_w.
    QCOMPARE(fVokaro, m_w);
    m_w->show();
    // Qt reports a focus widget only while one of the program's windows is active, so the focus
    // and Tab tests depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

// Searches all descendants by object name, the same names the data rows use. The result is null
// when nothing matches, with the name logged, so callers check it before use.
QWidget *TestMainWindow::control(const char *name)
{
    auto *found = m_w->findChild<QWidget *>(name);
    if (!found)
        qWarning("no control %s", name);
    return found;
}

void TestMainWindow::layout_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("name");
    // Position and size in pixels, relative to the central widget, not to the window with its
    // frame and menu bar.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("autoSized");

    // Labels sit centred beside their boxes: edInf is 31 high at top 240 and laInf is 23 high, so
    // its top is 240 + (31 - 23) / 2 = 244. Moving a box means moving its label by the same
    // amount.
    const struct {
        const char *name;
        int left, top, width, height;
        // Becomes the autoSized column. It is true only for the captions that may grow with their
        // text; stTitle is false and so must keep its full 600 x 38.
        bool label;
    } rows[] = {
        {"Shape1", 640, 8, 161, 209, false},    {"stTitle", 8, 8, 600, 38, false},
        {"memoDetails", 8, 56, 600, 57, false}, {"laQuestion", 8, 194, 69, 23, true},
        {"laInf", 8, 244, 65, 23, true},        {"edInf", 128, 240, 230, 31, false},
        {"laPast", 8, 292, 88, 23, true},       {"edPast", 128, 288, 230, 31, false},
        {"laParticiple", 8, 340, 106, 23, true}, {"edParticiple", 128, 336, 230, 31, false},
        {"cbIrreg", 8, 144, 176, 27, false},    {"Label1", 648, 16, 88, 23, true},
        {"Label2", 648, 60, 76, 23, true},      {"edQuestions", 735, 56, 57, 31, false},
        {"Label3", 648, 100, 56, 23, true},     {"edCorrect", 735, 96, 57, 31, false},
        {"Label4", 648, 140, 36, 23, true},     {"edFalse", 735, 136, 57, 31, false},
        {"Label5", 648, 180, 58, 23, true},     {"edSuccess", 735, 176, 57, 31, false},
        {"btQuestion", 707, 336, 94, 31, false}, {"edPast2", 378, 288, 230, 31, false},
        {"edParticiple2", 378, 336, 230, 31, false}, {"btCorrect", 707, 240, 94, 31, false},
        {"btFalse", 707, 288, 94, 31, false},   {"imEval", 664, 336, 31, 31, false},
        {"btSpeak", 664, 288, 31, 31, false},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QByteArray(r.name) << QRect(r.left, r.top, r.width, r.height) << r.label;
    // clang-format on
}

// Every control at its place in the 810 x 375 client area; labels may only
// grow to the right, to fit their caption.
void TestMainWindow::layout()
{
    QFETCH(QByteArray, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, autoSized);
    startWindows();

    QWidget *c = control(name.constData());
    QVERIFY(c);
    // The expected rectangles are parent coordinates, so they mean something only if the control
    // is a direct child of the central widget.
    QCOMPARE(c->parentWidget(), m_w->centralWidget());
    QCOMPARE(m_w->centralWidget()->size(), QSize(810, 375));
    CheckPlaced(c, geometry, autoSized);
}

void TestMainWindow::menu_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("caption");
    // Object name of the menu that must hold the item. "mMenu" stands for the menu bar itself,
    // which menu() handles separately.
    QTest::addColumn<QString>("parent");

    QTest::newRow("mTest") << QByteArray("mTest") << "Test" << "mMenu";
    QTest::newRow("mTestRegIrreg") << QByteArray("mTestRegIrreg") << "Regular/Irregular test" << "mTest";
    QTest::newRow("mTestYesNo") << QByteArray("mTestYesNo") << "Tenses yes/no test" << "mTest";
    QTest::newRow("mTestConj") << QByteArray("mTestConj") << "Tenses conjugation test" << "mTest";
    QTest::newRow("mTestAlt") << QByteArray("mTestAlt") << "Tenses alternate forms test" << "mTest";
    QTest::newRow("mTestExit") << QByteArray("mTestExit") << "Exit" << "mTest";
    QTest::newRow("mSettings") << QByteArray("mSettings") << "Settings" << "mMenu";
    QTest::newRow("mSettingsQuestions") << QByteArray("mSettingsQuestions") << "Number of questions ..."
                                        << "mSettings";
    QTest::newRow("mSettingsLItems") << QByteArray("mSettingsLItems") << "Number of list items" << "mSettings";
    QTest::newRow("mSettingsLItems5") << QByteArray("mSettingsLItems5") << "5" << "mSettingsLItems";
    QTest::newRow("mSettingsLItems10") << QByteArray("mSettingsLItems10") << "10" << "mSettingsLItems";
    QTest::newRow("mSettingsLItems15") << QByteArray("mSettingsLItems15") << "15" << "mSettingsLItems";
    QTest::newRow("mHelp") << QByteArray("mHelp") << "Help" << "mMenu";
    QTest::newRow("mHelpHelp") << QByteArray("mHelpHelp") << "Help" << "mHelp";
    QTest::newRow("mHelpAbout") << QByteArray("mHelpAbout") << "About" << "mHelp";
    // clang-format on
}

void TestMainWindow::menu()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, caption);
    QFETCH(QString, parent);
    startWindows();

    // A submenu's action and its QMenu share one object name, as with mSettingsLItems, which is
    // both an item here and the parent of "5", "10" and "15". The type given to findChild decides
    // which of the two is returned.
    auto *item = m_w->findChild<QAction *>(name);
    QVERIFY(item);
    // The ampersand marks the keyboard mnemonic in a caption, so it is dropped before comparing
    // and the rows list only the words the user sees.
    QCOMPARE(QString(item->text()).remove('&'), caption);
    // Help is the one row expected to have a shortcut, F1; every other row must have an empty one,
    // so a shortcut added to a listed item fails here.
    QCOMPARE(item->shortcut(), name == "mHelpHelp" ? QKeySequence(Qt::Key_F1) : QKeySequence());
    // The cast gives both branches of the conditional the common type QWidget *, since QMenuBar
    // and QMenu are unrelated below that.
    QWidget *container = parent == "mMenu" ? static_cast<QWidget *>(m_w->menuBar()) : m_w->findChild<QMenu *>(parent);
    QVERIFY(container);
    QCOMPARE(container->objectName(), parent);
    QVERIFY(container->actions().contains(item));
    // Only "10" carries a check mark at start-up.
    QCOMPARE(item->isChecked(), name == "mSettingsLItems10");
}

void TestMainWindow::menuGroups_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("menu");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("Test") << QByteArray("mTest")
                          << QStringList{"mTestRegIrreg", "mTestYesNo", "mTestConj", "mTestAlt", "-",
                                         "mTestSpeak", "-",
                                         "mTestReview", "mTestProgress", "-",
                                         "mTestExit"};
    QTest::newRow("Settings") << QByteArray("mSettings")
                              << QStringList{"mSettingsQuestions", "mSettingsLItems", "mSettingsVerbs",
                                             "mSettingsLanguage"};
    // English comes first and is added by hand; the others follow in the order OfferedLanguages
    // returns them. A newly offered language thus extends the expected menu without an edit here.
    QStringList languages{"mLanguage_en"};
    for (const QString &language : OfferedLanguages())
        languages << "mLanguage_" + language;
    QTest::newRow("Language") << QByteArray("mSettingsLanguage") << languages;
    QTest::newRow("Number of list items") << QByteArray("mSettingsLItems")
                                          << QStringList{"mSettingsLItems5", "mSettingsLItems10", "mSettingsLItems15"};
    QTest::newRow("Verbs") << QByteArray("mSettingsVerbs")
                           << QStringList{"mVerbsAll", "-",
                                          "mVerbsNoChange", "mVerbsPastParticiple", "mVerbsVowelChange",
                                          "mVerbsParticipleN", "-",
                                          "mVerbsReview"};
    QTest::newRow("Help") << QByteArray("mHelp") << QStringList{"mHelpHelp", "mHelpAbout"};
    // clang-format on
}

// The items in their order, "-" for a separator: in the Test menu one ends
// the four tests and one the two items of the record, before Exit.
void TestMainWindow::menuGroups()
{
    QFETCH(QByteArray, menu);
    QFETCH(QStringList, items);
    startWindows();

    auto *shown = m_w->findChild<QMenu *>(menu);
    QVERIFY(shown);
    QStringList found;
    // Goes through the actions in menu order and compares the whole list at once, so an extra,
    // missing or moved item fails, which the per-item check in menu() would not notice.
    for (const QAction *item : shown->actions())
        found << (item->isSeparator() ? "-" : item->objectName());
    QCOMPARE(found, items);
}

void TestMainWindow::startState()
{
    startWindows();

    QCOMPARE(m_w->objectName(), "fVokaro");
    QCOMPARE(m_w->windowTitle(), "Orvelle: English verbs");
    QVERIFY(m_w->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The main window can be minimized but must not offer a maximize button, in keeping with a
    // layout of fixed positions.
    QVERIFY(!(m_w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_w->stTitle->text(), "Tenses Conjugation test");
    QCOMPARE(m_w->memoDetails->toPlainText(),
             "Enter the conjugated form of the simple past and the past participle of randomly selected verbs.");
    QVERIFY(m_w->memoDetails->isReadOnly());
    // Checks both the named colour kept for the control and the RGB value that reaches its
    // palette, so a wrong translation from one to the other shows up.
    QCOMPARE(GetColor(m_w->memoDetails), clCream);
    QCOMPARE(m_w->memoDetails->palette().color(QPalette::Base), QColor(255, 251, 240));

    QVERIFY(m_w->cbIrreg->isVisible());
    QVERIFY(!m_w->cbIrreg->isChecked());
    QVERIFY(m_w->cbIrreg->isEnabled());
    QCOMPARE(m_w->cbIrreg->text(), " Irregular verbs only");
    // The casts give the braced list one element type; without them the differing control classes
    // leave the loop's list type undeducible.
    for (QWidget *hidden : {static_cast<QWidget *>(m_w->btCorrect), static_cast<QWidget *>(m_w->btFalse),
                            static_cast<QWidget *>(m_w->edPast2), static_cast<QWidget *>(m_w->edParticiple2)})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    for (QLineEdit *box : {m_w->edQuestions, m_w->edCorrect, m_w->edFalse, m_w->edSuccess}) {
        QVERIFY(box->text().isEmpty());
        QVERIFY(box->isReadOnly());
        QVERIFY(box->alignment() & Qt::AlignRight);
        QCOMPARE(GetColor(box), clForm);
    }
    QVERIFY(m_w->imEval->IsEmpty());
    QCOMPARE(m_w->btQuestion->text(), "Start");
    QVERIFY(m_w->btQuestion->isEnabled());
    QVERIFY(!m_w->btQuestion->isDefault());
    QVERIFY(m_w->edInf->isReadOnly());
    QCOMPARE(GetColor(m_w->edInf), clForm);
    QCOMPARE(GetColor(m_w->edPast), clDefault);

    // Kind 3 is the conjugation test, which matches the title and description checked above.
    QCOMPARE(m_w->iTest, 3);
    // The iSet... fields hold the chosen settings and iQuestions and iListItems the values in use.
    // They agree at the start; newTest shows the settings being taken over when a test is chosen.
    QCOMPARE(m_w->iSetQuestions, 20);
    QCOMPARE(m_w->iQuestions, 20);
    QCOMPARE(m_w->iSetListItems, 10);
    QCOMPARE(m_w->iListItems, 10);
    QCOMPARE(m_w->iQuestion, 0);
    QCOMPARE(m_w->iCorrect, 0);
    QCOMPARE(m_w->iVerbs, 5);
    // One flag per verb, all false: the vector must be as long as iVerbs.
    QCOMPARE(m_w->aVerbsDone, TVerbsDone(5, false));
    QVERIFY(!m_w->bCreating);

    auto *timer = m_w->findChild<QTimer *>("tiList");
    QVERIFY(timer);
    // The timer exists from the start but must stay idle until something needs it; its interval is
    // in milliseconds.
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 10);

    QCOMPARE(m_w->stTitle->font().pixelSize(), 20);
    QVERIFY(m_w->stTitle->font().bold());
    QVERIFY(m_w->laQuestion->font().underline());
    QVERIFY(m_w->Label1->font().bold());
    QCOMPARE(m_w->edPast->font().pixelSize(), 17);

    // The list and help windows are created along with the main one and only hidden, so both the
    // pointer and the visibility are checked.
    QVERIFY(fList && !fList->isVisible());
    QVERIFY(fHelp && !fHelp->isVisible());
}

// The state a test kind leaves, after any kind before it, and with the
// boxes of an earlier test still filled.
void TestMainWindow::newTest_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QString>("expected");

    // cbIrreg shown/checked/enabled; btCorrect shown/enabled; edPast2 shown;
    // edPast read-only/colour/tab stop; question controls shown.
    QTest::newRow("list") << QList<int>{1} << "cb hidden unchecked enabled|bt hidden|alt hidden|past typed|q hidden";
    QTest::newRow("yes/no") << QList<int>{2} << "cb shown unchecked disabled|bt shown disabled|alt hidden|past shown|q shown";
    QTest::newRow("conjugation") << QList<int>{3} << "cb shown unchecked enabled|bt hidden|alt hidden|past typed|q shown";
    QTest::newRow("alternates") << QList<int>{4} << "cb shown checked disabled|bt hidden|alt shown|past typed|q shown";
    // The conjugation test enables cbIrreg but does not touch its check mark, so the mark set by
    // kind 4 survives into kind 3.
    QTest::newRow("alternates, conjugation") << QList<int>{4, 3}
                                             << "cb shown checked enabled|bt hidden|alt hidden|past typed|q shown";
    // Starts with kind 4 so that the box is checked first: the unchecked result proves that the
    // yes/no test clears the mark.
    QTest::newRow("yes/no, conjugation") << QList<int>{4, 2, 3}
                                         << "cb shown unchecked enabled|bt hidden|alt hidden|past typed|q shown";
    // The list test hides controls without resetting them, so cbIrreg stays disabled and edPast
    // read-only from the yes/no test. Compare the "list" row, where both are still as the start
    // left them.
    QTest::newRow("yes/no, list") << QList<int>{2, 1}
                                  << "cb hidden unchecked disabled|bt hidden|alt hidden|past shown|q hidden";
    QTest::newRow("list, yes/no") << QList<int>{1, 2}
                                  << "cb shown unchecked disabled|bt shown disabled|alt hidden|past shown|q shown";
    QTest::newRow("alternates, list, conjugation")
        << QList<int>{4, 1, 3} << "cb shown checked enabled|bt hidden|alt hidden|past typed|q shown";
    QTest::newRow("yes/no, alternates") << QList<int>{2, 4}
                                        << "cb shown checked disabled|bt hidden|alt shown|past typed|q shown";
    // clang-format on
}

void TestMainWindow::newTest()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QString, expected);
    startWindows();

    // The leftovers are put back before every kind, not just the first, so the cleared values
    // checked below must come from the last NewTest call.
    for (int kind : kinds) {
        // Leftovers of a test in progress, which every choice of a test clears.
        m_w->edInf->setText("inf");
        m_w->edPast->setText("past");
        m_w->edParticiple->setText("part");
        m_w->edPast2->setText("past2");
        m_w->edParticiple2->setText("part2");
        SetColor(m_w->edPast2, clRed);
        for (QLineEdit *box : {m_w->edQuestions, m_w->edCorrect, m_w->edFalse, m_w->edSuccess})
            box->setText("9");
        SetColor(m_w->edSuccess, clLime);
        m_w->btQuestion->setText("Question");
        m_w->btQuestion->setEnabled(false);
        m_w->iQuestion = 4;
        m_w->iCorrect = 2;
        // Values other than the start's 20 and 10, so that finding 7 and 15 in iQuestions and
        // iListItems afterwards shows that the settings were taken over.
        m_w->iSetQuestions = 7;
        m_w->iSetListItems = 15;
        // The last four arguments are the window's own counters, which the checks below expect to
        // be changed by the call: 7 and 15 taken from the settings, and iQuestion and iCorrect
        // back from 4 and 2 to 0.
        NewTest(kind, m_w->iSetQuestions, m_w->iSetListItems, false, m_w->iQuestions, m_w->iListItems, m_w->iQuestion,
                m_w->iCorrect);
    }
    const int kind = kinds.last();

    // Folds the state into one string so that a failure shows all of it at once. The enabled part
    // for btCorrect is added only when the button is shown, which is why hidden rows read just "bt
    // hidden".
    const QString state =
        QString("cb %1 %2 %3|bt %4|alt %5|past %6|q %7")
            .arg(VisibleState(m_w->cbIrreg), m_w->cbIrreg->isChecked() ? "checked" : "unchecked",
                 m_w->cbIrreg->isEnabled() ? "enabled" : "disabled",
                 VisibleState(m_w->btCorrect) +
                     (m_w->btCorrect->isVisibleTo(m_w) ? (m_w->btCorrect->isEnabled() ? " enabled" : " disabled") : ""),
                 VisibleState(m_w->edPast2), m_w->edPast->isReadOnly() ? "shown" : "typed", VisibleState(m_w->edInf));
    QCOMPARE(state, expected);

    QCOMPARE(m_w->stTitle->text(), TestTitle(kind));
    QCOMPARE(m_w->memoDetails->toPlainText(), TestDescription(kind));
    // The description must be a single paragraph; a stray line break or an appended second text
    // would raise the block count.
    QCOMPARE(m_w->memoDetails->document()->blockCount(), 1);
    // The state string names one control of each group. These comparisons tie the others to it:
    // btFalse to btCorrect, edParticiple2 to edPast2, and the question controls to edInf.
    QCOMPARE(VisibleState(m_w->btFalse), VisibleState(m_w->btCorrect));
    QCOMPARE(m_w->btFalse->isEnabled(), m_w->btCorrect->isEnabled());
    QCOMPARE(VisibleState(m_w->edParticiple2), VisibleState(m_w->edPast2));
    for (QWidget *q : {static_cast<QWidget *>(m_w->laQuestion), static_cast<QWidget *>(m_w->laInf),
                       static_cast<QWidget *>(m_w->laPast), static_cast<QWidget *>(m_w->edPast),
                       static_cast<QWidget *>(m_w->laParticiple), static_cast<QWidget *>(m_w->edParticiple)})
        QCOMPARE(VisibleState(q), VisibleState(m_w->edInf));

    if (kind != kListTest) {
        QCOMPARE(m_w->laQuestion->text(), "Question");
        QCOMPARE(m_w->edInf->text(), "");
        QCOMPARE(m_w->edPast->text(), "");
        QCOMPARE(m_w->edParticiple->text(), "");
        const bool typed = kind != kYesNoTest;
        for (QLineEdit *edit : {m_w->edPast, m_w->edParticiple}) {
            QCOMPARE(edit->isReadOnly(), !typed);
            QCOMPARE(GetColor(edit), typed ? clDefault : clForm);
            // A box that only displays must also drop out of the Tab order, so the focus policy
            // has to change together with read-only and colour.
            QCOMPARE(bool(edit->focusPolicy() & Qt::TabFocus), typed);
        }
    } else {
        // The list test hides the question controls and leaves their text alone, so the leftover
        // is still there.
        QCOMPARE(m_w->edInf->text(), "inf");
    }
    // The second answer boxes keep their text until the first question.
    QCOMPARE(m_w->edPast2->text(), "past2");
    QCOMPARE(m_w->edParticiple2->text(), "part2");
    // Only the alternates test shows these boxes, so only there must the red set above be gone.
    if (kind == kAlternatesTest)
        QCOMPARE(GetColor(m_w->edPast2), clDefault);

    QCOMPARE(GetColor(m_w->edInf), clForm);
    QVERIFY(m_w->edInf->isReadOnly());
    for (QLineEdit *box : {m_w->edQuestions, m_w->edCorrect, m_w->edFalse, m_w->edSuccess})
        QCOMPARE(box->text(), "");
    QCOMPARE(GetColor(m_w->edSuccess), clForm);
    QVERIFY(m_w->imEval->IsEmpty());
    QCOMPARE(m_w->btQuestion->text(), "Start");
    QVERIFY(m_w->btQuestion->isEnabled());
    QCOMPARE(m_w->iQuestions, 7);
    QCOMPARE(m_w->iListItems, 15);
    QCOMPARE(m_w->iQuestion, 0);
    QCOMPARE(m_w->iCorrect, 0);
}

void TestMainWindow::tabOrder_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("menuItem");
    // Object names in the order Tab reaches them, with the starting button repeated at the end to
    // prove that the walk closes. Two equal names, as for yes/no, mean that one Tab leads straight
    // back.
    QTest::addColumn<QStringList>("chain");

    QTest::newRow("yes/no: forms are skipped") << QByteArray("mTestYesNo") << QStringList{"btQuestion", "btQuestion"};
    QTest::newRow("conjugation") << QByteArray("mTestConj")
                                 << QStringList{"btQuestion", "edPast", "edParticiple", "btQuestion"};
    // Both first forms come before both second forms, so the order goes down the left column and
    // then the right one, not row by row.
    QTest::newRow("alternates") << QByteArray("mTestAlt")
                                << QStringList{"btQuestion", "edPast", "edParticiple", "edPast2", "edParticiple2",
                                               "btQuestion"};
    // clang-format on
}

// Tab walks the answer boxes after the main button and skips every box
// that only shows something.
void TestMainWindow::tabOrder()
{
    QFETCH(QByteArray, menuItem);
    QFETCH(QStringList, chain);
    startWindows();

    // Goes through the menu action rather than calling NewTest, so whatever the action does about
    // focus is part of the test.
    m_w->findChild<QAction *>(menuItem)->trigger();
    QCOMPARE(TabChain(chain.size()), chain);
}

void TestMainWindow::focusAfterTestChosen()
{
    startWindows();
    // Moves the focus away from the button first, so that finding it there afterwards can only be
    // the result of choosing the test.
    m_w->edPast->setFocus();
    m_w->mTestConj->trigger();
    QCOMPARE(QApplication::focusWidget(), m_w->btQuestion);
}

void TestMainWindow::startupFailureOk_data()
{
    // clang-format off
    QTest::addColumn<QString>("broken");
    // What takes the place of the removed file: empty for nothing, "folder" for a directory, any
    // other word is passed on to oddfiles::Make.
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("problem");

    QTest::newRow("regular.txt missing") << "regular.txt" << "" << "File not found." << "regular.txt: missing";
    QTest::newRow("irregular.dat missing") << "irregular.dat" << "" << "File not found." << "irregular.dat: missing";
    QTest::newRow("irregular.txt is a folder") << "irregular.txt" << "folder"
                                               << "Cannot read \"irregular.txt\": Is a directory."
                                               << "irregular.txt: a folder, not a file";
    // Hung the start for ever in open().
    QTest::newRow("regular.txt is a FIFO") << "regular.txt" << "fifo"
                                           << "Cannot read \"regular.txt\": Is a FIFO (named pipe), not a file."
                                           << "regular.txt: is a FIFO (named pipe), not a file";
    // clang-format on
}

// OK in the report shows the window as laid out, but no test can start on
// a table read only in part, and the learner is told what is missing where.
void TestMainWindow::startupFailureOk()
{
    QFETCH(QString, broken);
    QFETCH(QString, make);
    QFETCH(QString, report);
    QFETCH(QString, problem);

    QTemporaryDir brokenDir;
    WriteVerbFiles(brokenDir.path(), MainVerbs());
    // The good file has to go first in every case, since a directory or FIFO cannot be created
    // under a name that is taken.
    QVERIFY(QFile::remove(brokenDir.filePath(broken)));
    if (make == "folder")
        QVERIFY(QDir(brokenDir.path()).mkdir(broken));
    else if (!make.isEmpty())
        QVERIFY(oddfiles::Make(brokenDir.filePath(broken), make));
    QVERIFY(QDir::setCurrent(brokenDir.path()));

    QString reportTitle, reportText, verbFilesText;
    // Starts as true so that the check below also fails if the report handler never ran.
    bool shownDuringReport = true;
    const auto errorReport = [&](QWidget *box) {
        reportTitle = box->windowTitle();
        reportText = BoxText(box);
        // The global may still be null while start-up is reporting a problem, so it is tested
        // before use; null counts as not shown.
        shownDuringReport = fVokaro && fVokaro->isVisible();
        Press(box, QMessageBox::Ok);
    };
    const auto verbFiles = [&](QWidget *box) {
        verbFilesText = BoxText(box);
        Press(box, QMessageBox::Ok);
    };
    // The handlers must be in place before startWindows, because the dialogs open during that call
    // and would otherwise wait for a user. The lambdas write to the locals above by reference.
    Modals modals({{"errorReport", errorReport}, {"verbFilesReport", verbFiles}});
    startWindows();
    // Fixes both the number and the order of the dialogs: first the error that was met, then the
    // summary of the verb files.
    QCOMPARE(modals.log, QStringList({"errorReport", "verbFilesReport"}));

    // The report is titled with this test program's name, not with the caption of the main window.
    QCOMPARE(reportTitle, "tst_mainwindow");
    QCOMPARE(reportText, report + "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");
    QVERIFY(!shownDuringReport);
    QVERIFY2(verbFilesText.contains(problem), qPrintable(verbFilesText));
    QVERIFY2(verbFilesText.contains(QDir::toNativeSeparators(QDir::currentPath())), qPrintable(verbFilesText));

    // Differs from the "Tenses Conjugation test" of a normal start, so it shows that no test was
    // set up and the title is still as laid out.
    QCOMPARE(m_w->stTitle->text(), "Tenses conjugation test.");
    // Even the controls that a normal start hides, such as btCorrect and edPast2, are visible
    // here, since no test kind has been applied. Only direct children count, which leaves out the
    // inner widgets of the text area.
    for (QWidget *c : m_w->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(c->isVisible(), qPrintable(c->objectName()));
    // No verbs count as loaded even though only one file is broken, so iVerbs and aVerbsDone stay
    // consistent with each other.
    QCOMPARE(m_w->iVerbs, 0);
    QCOMPARE(m_w->iTest, 0);
    QVERIFY(m_w->aVerbsDone.empty());
    QVERIFY(fList && fHelp);

    // Nothing can start a test.
    QVERIFY(!m_w->btQuestion->isEnabled());
    QVERIFY(!m_w->btCorrect->isEnabled());
    QVERIFY(!m_w->btFalse->isEnabled());
    for (QAction *test : {m_w->mTestRegIrreg, m_w->mTestYesNo, m_w->mTestConj, m_w->mTestAlt})
        QVERIFY(!test->isEnabled());
    // Leaving the program and reading the help must still work when no test can run.
    QVERIFY(m_w->mTestExit->isEnabled());
    QVERIFY(m_w->mHelpHelp->isEnabled());
}

// Abort ends the program at once, before any window is shown.
void TestMainWindow::startupFailureAbort()
{
    // Abort would end the test run itself, so the start happens in a child process with its own
    // damaged set of files.
    QTemporaryDir brokenDir;
    WriteVerbFiles(brokenDir.path(), MainVerbs());
    QVERIFY(QFile::remove(brokenDir.filePath("regular.txt")));

    QProcess child;
    child.setWorkingDirectory(brokenDir.path());
    // Starts this very executable; with these two arguments argc is 3, which sends main to
    // RunChild instead of the tests.
    child.start(QCoreApplication::applicationFilePath(), {"--child", "abort"});
    // Limits the wait to 30 seconds, so a child stuck in a dialog fails the test rather than
    // blocking the run.
    QVERIFY(child.waitForFinished(30000));
    // Abort must be an orderly exit with a non-zero code, not a crash; QProcess reports the two
    // separately.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY(child.exitCode() != 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("report shown, window hidden"));
}

void TestMainWindow::exitStatus_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit in the menu") << "exit";
    QTest::newRow("window closed") << "close";
}

// Closing the main window ends the program with status 0, also while the
// hidden list and help windows exist.
void TestMainWindow::exitStatus()
{
    QFETCH(QString, how);
    QProcess child;
    // The child does not run init, so it gets the intact verb files through its working directory
    // and starts without an error report.
    child.setWorkingDirectory(m_dir.path());
    child.start(QCoreApplication::applicationFilePath(), {"--child", how});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

// The program's start-up, run in a child process so that its exit can be
// watched.
static int RunChild(QApplication &app, const QString &mode)
{
    if (mode == "abort") {
        const auto abort = [](QWidget *report) {
            printf("report shown, window %s\n", fVokaro && fVokaro->isVisible() ? "shown" : "hidden");
            // Written out before Abort is pressed, because the process may then end without
            // flushing its buffers, and output to a pipe is not flushed at each line.
            fflush(stdout);
            Press(report, QMessageBox::Abort);
        };
        // Must stay alive throughout RunVokaro, which is where the report appears.
        Modals modals({{"errorReport", abort}});
        return RunVokaro(app);
    }
    // Set before RunVokaro, as that call returns only once the program is over. The timer fires
    // from the event loop 100 ms later and then ends the program by the menu or by closing; any
    // mode other than "abort" and "exit" closes the window.
    QTimer::singleShot(100, [mode] {
        if (mode == "exit")
            fVokaro->mTestExit->trigger();
        else
            fVokaro->close();
    });
    return RunVokaro(app);
}

// The window icon offers every size a panel or task switcher may ask for.
void TestMainWindow::windowIconSizes()
{
    const QList<QSize> sides{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    // Compares the list as a whole, so the sizes must come in ascending order with none added or
    // missing.
    QCOMPARE(AppIcon().availableSizes(), sides);
}

void TestMainWindow::windowIcon_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(side))) << side;
}

// Each size holds the picture drawn at that size: the tile's rounded corner
// left clear, its centre covered.
void TestMainWindow::windowIcon()
{
    QFETCH(int, side);
    const QImage image = AppIcon().pixmap(side).toImage();
    // An exact size shows that the icon holds this picture, since Qt does not scale a smaller one
    // up.
    QCOMPARE(image.size(), QSize(side, side));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
}

void TestMainWindow::windowIconOtherSizes_data()
{
    // The side requested and the side expected back differ only above the largest picture: 300
    // gives 256, while 20 is made from the 22 picture and 8 from the 16 one.
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("side");
    QTest::addColumn<QIcon::Mode>("mode");

    QTest::newRow("between two: the larger, scaled down") << 20 << 20 << QIcon::Normal;
    QTest::newRow("below the smallest") << 8 << 8 << QIcon::Normal;
    QTest::newRow("above the largest: not scaled up") << 300 << 256 << QIcon::Normal;
    QTest::newRow("disabled") << 32 << 32 << QIcon::Disabled;
}

// A size the icon does not hold comes from the nearest larger one.
void TestMainWindow::windowIconOtherSizes()
{
    QFETCH(int, asked);
    QFETCH(int, side);
    QFETCH(QIcon::Mode, mode);
    const QIcon icon = AppIcon();
    // The size the icon promises and the size of the pixmap it delivers are checked separately,
    // because they come from different calls and have to agree.
    QCOMPARE(icon.actualSize(QSize(asked, asked), mode), QSize(side, side));
    const QImage image = icon.pixmap(asked, mode).toImage();
    QCOMPARE(image.size(), QSize(side, side));
    QVERIFY(qAlpha(image.pixel(0, 0)) < 16); // the corner, smoothed by the scaling
    QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Checked before the test object is made and before QTest::qExec, which would try to read
    // "--child" as one of its own options.
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return RunChild(app, argv[2]);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
