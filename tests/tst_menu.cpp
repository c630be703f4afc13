// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands: the two settings and the tests they reach, choosing a
// test in the middle of another, Help and About, driven through the menu's
// actions and the real dialogs.
#include "app/startup.h"
#include "guitest.h"
#include "help/tfhelp.h"
#include "mainwindow/tfvokaro.h"
#include "mainwindow/verbsmenu.h"
#include "mainwindow/vokaro.h"
#include "manualpage.h"
#include "toolkit/button.h"
#include "verbs/answercheck.h"
#include "vlist/tflist.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace guitest;

namespace {

const QString kReportTail = "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";

// Twelve regular and ten irregular verbs: enough for a conjugation test of
// 20 questions and for lists of 15 different verbs.
Files MenuVerbs()
{
    return {
        RegularLines(
            {"walk", "play", "want", "look", "open", "visit", "stay", "call", "help", "jump", "clean", "cook"}),
        Lines({Cols({"go", "went", "gone"}), Cols({"see", "saw", "seen"}), Cols({"take", "took", "taken"}),
               Cols({"get", "got", "got,gotten"}), Cols({"be", "was,were", "been"}),
               Cols({"learn*", "learned,learnt", "learned,learnt"}),
               Cols({"dream*", "dreamed,dreamt", "dreamed,dreamt"}), Cols({"burn*", "burned,burnt", "burned,burnt"}),
               Cols({"make", "made", "made"}), Cols({"write", "wrote", "written"})}),
        PlainDat(12), PlainDat(10)};
}

// The manual page as man shows it, one line a paragraph, blanks made one.
QString ManualPage()
{
    QProcess man;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MANWIDTH", "1000");
    man.setProcessEnvironment(environment);
    man.start("man", {"-l", "--no-hyphenation", "--no-justification", VOKARO_MANUAL_PAGE});
    if (!man.waitForFinished(30000) || man.exitCode() != 0)
        return QString();
    return QString::fromUtf8(man.readAllStandardOutput()).simplified();
}

QString Describe(QWidget *modal)
{
    return modal->objectName() + '|' + modal->windowTitle() + '|' + BoxText(modal);
}

QLineEdit *TextBox(QWidget *dialog)
{
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

QAbstractButton *DialogButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    return buttons ? buttons->button(which) : nullptr;
}

// What the number-of-questions dialog showed when it opened.
struct DialogSeen {
    QString name, title, label, text;
    QDialogButtonBox::StandardButtons buttons;
};

} // namespace

class TestMenu : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Windows> m_windows;
    TfVokaro *m_w = nullptr;

    QString askQuestions(const QString &typed, const QString &how = "ok", DialogSeen *seen = nullptr);
    QString trigger(QAction *item);
    const TVerb &asked() const;
    QStringList play(int limit, bool *ended = nullptr);
    QString itemMarks() const;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void questionsDialog();
    void questionsEntry_data();
    void questionsEntry();
    void settingReachesNextTest_data();
    void settingReachesNextTest();
    void listItemMarks_data();
    void listItemMarks();
    void listItemsReachNextListTest_data();
    void listItemsReachNextListTest();
    void testChosenMidTest_data();
    void testChosenMidTest();
    void helpToggles_data();
    void helpToggles();
    void helpFileMissing_data();
    void helpFileMissing();
    void about();
    void manualNamesTheTestMenu();
    void manualNamesTheVerbsGroups();
};

void TestMenu::initTestCase()
{
    WriteVerbFiles(m_dir.path(), MenuVerbs());
    CopyPictures(m_dir.path());
}

void TestMenu::init()
{
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QDir(m_dir.filePath("help.txt")).removeRecursively();
    WriteFile(m_dir.filePath("help.txt"), "First line\nSecond line\n");
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    m_w->rRandom.Seed(20250317);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TestMenu::cleanup()
{
    m_windows.reset();
    m_w = nullptr;
}

// Opens the number-of-questions dialog from the menu, replaces its text with
// typed and leaves it by how ("ok", "cancel" or "escape"). Returns the
// modal window that followed the dialog, "" when none did.
QString TestMenu::askQuestions(const QString &typed, const QString &how, DialogSeen *seen)
{
    QString followed;
    DialogSeen opened;
    const auto answer = [&](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QLineEdit *edit = TextBox(modal);
        opened = {modal->objectName(), modal->windowTitle(), dialog ? dialog->labelText() : QString(),
                  edit ? edit->text() : QString(), QDialogButtonBox::NoButton};
        if (auto *box = modal->findChild<QDialogButtonBox *>())
            opened.buttons = box->standardButtons();
        if (!edit) {
            Dismiss(modal);
            return;
        }
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        if (how == "escape") {
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        QAbstractButton *button = DialogButton(modal, how == "ok" ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            Dismiss(modal);
    };
    const auto next = [&](QWidget *modal) {
        followed = Describe(modal);
        Dismiss(modal);
    };
    Modals modals({{"questionsDialog", answer}, {"*", next}});
    m_w->mSettingsQuestions->trigger();
    if (seen)
        *seen = opened;
    return followed;
}

// Chooses a menu item; returns the modal window it showed, "" for none.
QString TestMenu::trigger(QAction *item)
{
    QString shown;
    Modals modals({{"*", [&](QWidget *modal) {
                        shown = Describe(modal);
                        Dismiss(modal);
                    }}});
    item->trigger();
    return shown;
}

const TVerb &TestMenu::asked() const
{
    return m_w->aVerbs[static_cast<std::size_t>(m_w->iVerb)];
}

// Asks and answers (wrongly) up to limit questions of the running
// conjugation test, or until it ends; returns the question labels seen.
QStringList TestMenu::play(int limit, bool *ended)
{
    QStringList labels;
    bool over = false;
    for (int q = 0; q < limit && !over; ++q) {
        Click(m_w->btQuestion);
        labels << m_w->laQuestion->text();
        QTest::keyClicks(m_w->edPast, "xx");
        QString box;
        Modals modals({{"*", [&](QWidget *modal) {
                            box = modal->windowTitle();
                            Dismiss(modal);
                        }}});
        Click(m_w->btQuestion);
        over = box == "End of test";
    }
    if (ended)
        *ended = over;
    return labels;
}

QString TestMenu::itemMarks() const
{
    QString marks;
    for (const QAction *item : {m_w->mSettingsLItems5, m_w->mSettingsLItems10, m_w->mSettingsLItems15})
        marks += item->isChecked() ? '+' : '-';
    return marks;
}

void TestMenu::questionsDialog()
{
    DialogSeen seen;
    QCOMPARE(askQuestions("12", "ok", &seen), "");
    QCOMPARE(seen.name, "questionsDialog");
    QCOMPARE(seen.title, "English verbs test");
    QCOMPARE(seen.label, "Number of questions");
    QCOMPARE(seen.text, "20");
    QCOMPARE(seen.buttons, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // The box is pre-filled with the setting as it is now.
    QCOMPARE(askQuestions("abc", "ok", &seen), "errorReport|tst_menu|\"abc\" is an invalid integer." + kReportTail);
    QCOMPARE(seen.text, "12");
    QCOMPARE(askQuestions("3", "ok", &seen), "");
    QCOMPARE(seen.text, "12");
    QCOMPARE(askQuestions("", "cancel", &seen), "");
    QCOMPARE(seen.text, "5");
    QCOMPARE(m_w->iSetQuestions, 5);
}

void TestMenu::questionsEntry_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("error");

    QTest::newRow("3") << "3" << "ok" << 5 << "";
    QTest::newRow("0") << "0" << "ok" << 5 << "";
    QTest::newRow("-7") << "-7" << "ok" << 5 << "";
    QTest::newRow("5") << "5" << "ok" << 5 << "";
    QTest::newRow("12") << "12" << "ok" << 12 << "";
    // The program's own conversion, not Qt's; its other cases are its own test's.
    QTest::newRow("$1F") << "$1F" << "ok" << 31 << "";
    QTest::newRow("no upper limit") << "2147483647" << "ok" << 2147483647 << "";
    QTest::newRow("smallest") << "-2147483648" << "ok" << 5 << "";

    // The typed text is converted as it is, blanks included.
    QTest::newRow("blank after") << "12 " << "ok" << 20 << "\"12 \" is an invalid integer.";
    QTest::newRow("abc") << "abc" << "ok" << 20 << "\"abc\" is an invalid integer.";
    QTest::newRow("largest + 1") << "2147483648" << "ok" << 20 << "\"2147483648\" is an invalid integer.";
    QTest::newRow("2^32 + 5 is not 5") << "4294967301" << "ok" << 20 << "\"4294967301\" is an invalid integer.";
    QTest::newRow("$100000005 is not 5") << "$100000005" << "ok" << 20 << "\"$100000005\" is an invalid integer.";
    QTest::newRow("below 64 bits") << "-99999999999999999999" << "ok" << 20
                                   << "\"-99999999999999999999\" is an invalid integer.";
    // 30,000 characters made a box thousands of pixels high.
    QTest::newRow("long entry quoted by its head") << QString(200, '9') + 'x' << "ok" << 20
                                                   << "\"" + QString(40, '9') + QChar(0x2026) + "\" is an invalid integer.";

    QTest::newRow("OK, empty") << "" << "ok" << 20 << "";
    QTest::newRow("Cancel") << "7" << "cancel" << 20 << "";
    QTest::newRow("Cancel, empty") << "" << "cancel" << 20 << "";
    QTest::newRow("Cancel, abc") << "abc" << "cancel" << 20 << "";
    QTest::newRow("Escape") << "7" << "escape" << 20 << "";
    QTest::newRow("Escape, abc") << "abc" << "escape" << 20 << "";
    // clang-format on
}

// Whatever the entry, the test in progress keeps its number of questions.
void TestMenu::questionsEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(int, setting);
    QFETCH(QString, error);

    const QString followed = askQuestions(typed, how);
    QCOMPARE(followed, error.isEmpty() ? QString() : "errorReport|tst_menu|" + error + kReportTail);
    QCOMPARE(m_w->iSetQuestions, setting);
    QCOMPARE(m_w->iQuestions, 20);
    QVERIFY(m_w->isVisible());
}

void TestMenu::settingReachesNextTest_data()
{
    QTest::addColumn<int>("answeredFirst");

    QTest::newRow("right after start-up") << 0;
    QTest::newRow("in the middle of the test") << 3;
}

// Start-up prepares a conjugation test of 20; a new setting waits for the
// next test chosen from the menu.
void TestMenu::settingReachesNextTest()
{
    QFETCH(int, answeredFirst);

    bool ended = false;
    QStringList labels = play(answeredFirst);
    QCOMPARE(askQuestions("10"), "");
    QCOMPARE(m_w->iSetQuestions, 10);
    labels += play(100, &ended);
    QVERIFY(ended);
    QCOMPARE(labels.size(), 20);
    QCOMPARE(labels.first(), "Question 1/20");
    QCOMPARE(labels.last(), "Question 20/20");
    QCOMPARE(m_w->edQuestions->text(), "20");

    QCOMPARE(trigger(m_w->mTestConj), "");
    QCOMPARE(m_w->iQuestions, 10);
    Click(m_w->btQuestion);
    QCOMPARE(m_w->laQuestion->text(), "Question 1/10");
}

void TestMenu::listItemMarks_data()
{
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QString>("marks");

    QTest::newRow("5") << QList<int>{5} << "+--";
    QTest::newRow("10, already checked") << QList<int>{10} << "-+-";
    QTest::newRow("15") << QList<int>{15} << "--+";
    QTest::newRow("15, 10") << QList<int>{15, 10} << "-+-";
    QTest::newRow("5, 15") << QList<int>{5, 15} << "--+";
    QTest::newRow("15, 15") << QList<int>{15, 15} << "--+";
    QTest::newRow("5, 10, 5") << QList<int>{5, 10, 5} << "+--";
}

// One check mark, on the setting; the test in progress keeps its lists.
void TestMenu::listItemMarks()
{
    QFETCH(QList<int>, chosen);
    QFETCH(QString, marks);

    QCOMPARE(itemMarks(), "-+-");
    for (int items : chosen) {
        QAction *item = items == 5    ? m_w->mSettingsLItems5
                        : items == 10 ? m_w->mSettingsLItems10
                                      : m_w->mSettingsLItems15;
        QCOMPARE(trigger(item), "");
    }
    QCOMPARE(itemMarks(), marks);
    QCOMPARE(m_w->iSetListItems, chosen.last());
    QCOMPARE(m_w->iListItems, 10);
}

void TestMenu::listItemsReachNextListTest_data()
{
    QTest::addColumn<int>("items");

    QTest::newRow("5") << 5;
    QTest::newRow("10") << 10;
    QTest::newRow("15") << 15;
}

// The list window opens at once with the new setting; once closed, the main
// window shows its result and waits for a test to be chosen.
void TestMenu::listItemsReachNextListTest()
{
    QFETCH(int, items);

    QAction *item = items == 5 ? m_w->mSettingsLItems5 : items == 10 ? m_w->mSettingsLItems10 : m_w->mSettingsLItems15;
    QCOMPARE(trigger(item), "");

    QWidget *shown = nullptr;
    int drawn = -1;
    QString label;
    int correct = -1;
    bool mainButtonEnabled = true;
    const auto playOne = [&](QWidget *modal) {
        shown = modal;
        mainButtonEnabled = m_w->btQuestion->isEnabled();
        auto *start = modal->findChild<QAbstractButton *>("btQuestion");
        auto *verbs = modal->findChild<QListWidget *>("lbVerbs");
        auto *close = modal->findChild<QAbstractButton *>("btClose");
        if (!start || !verbs || !close) {
            Dismiss(modal);
            return;
        }
        QTest::mouseClick(start, Qt::LeftButton);
        drawn = verbs->count();
        label = modal->findChild<QLabel *>("laQuestion")->text();
        // The verdict on an untouched answer list, carried to the main window.
        QTest::mouseClick(start, Qt::LeftButton);
        correct = fList->iCorrect;
        QTest::mouseClick(close, Qt::LeftButton);
    };
    Modals modals({{"*", playOne}});
    m_w->mTestRegIrreg->trigger();

    QCOMPARE(shown, static_cast<QWidget *>(fList));
    QCOMPARE(drawn, items);
    QCOMPARE(label, "Question 1/20");
    QVERIFY(!mainButtonEnabled);
    QVERIFY(!fList->isVisible());
    QCOMPARE(m_w->iTest, 1);
    QCOMPARE(m_w->iListItems, items);
    QCOMPARE(m_w->edQuestions->text(), "1");
    QCOMPARE(m_w->edCorrect->text(), QString::number(correct));
    QCOMPARE(m_w->btQuestion->text(), "Start");
    QVERIFY(!m_w->btQuestion->isEnabled());
}

void TestMenu::testChosenMidTest_data()
{
    QTest::addColumn<bool>("yesNoRunning");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<int>("kind");

    QTest::newRow("conjugation, then yes/no") << false << QByteArray("mTestYesNo") << 2;
    QTest::newRow("conjugation, then conjugation") << false << QByteArray("mTestConj") << 3;
    QTest::newRow("conjugation, then alternate forms") << false << QByteArray("mTestAlt") << 4;
    QTest::newRow("yes/no, then yes/no") << true << QByteArray("mTestYesNo") << 2;
    QTest::newRow("yes/no, then conjugation") << true << QByteArray("mTestConj") << 3;
}

// Two right answers, then another test: the counts start again, unasked.
void TestMenu::testChosenMidTest()
{
    QFETCH(bool, yesNoRunning);
    QFETCH(QByteArray, chosen);
    QFETCH(int, kind);

    if (yesNoRunning)
        QCOMPARE(trigger(m_w->mTestYesNo), "");
    for (int q = 1; q <= 2; ++q) {
        Click(m_w->btQuestion);
        if (yesNoRunning) {
            const bool truth =
                JudgeConjugation(asked(), ToBytes(m_w->edPast->text()), ToBytes(m_w->edParticiple->text())).correct;
            Click(truth ? m_w->btCorrect : m_w->btFalse);
        } else {
            QTest::keyClicks(m_w->edPast, FromBytes(asked().Tenses[1].Past));
            m_w->edParticiple->setFocus();
            QTest::keyClicks(m_w->edParticiple, FromBytes(asked().Tenses[1].Participle));
            Click(m_w->btQuestion);
        }
    }
    QCOMPARE(m_w->iQuestion, 2);
    QCOMPARE(m_w->iCorrect, 2);
    QCOMPARE(m_w->edCorrect->text(), "2");

    QCOMPARE(trigger(m_w->findChild<QAction *>(chosen)), "");
    QCOMPARE(m_w->iTest, kind);
    QCOMPARE(m_w->iQuestion, 0);
    QCOMPARE(m_w->iCorrect, 0);
    for (QLineEdit *box : {m_w->edQuestions, m_w->edCorrect, m_w->edFalse, m_w->edSuccess})
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QCOMPARE(m_w->laQuestion->text(), "Question");
    QCOMPARE(m_w->btQuestion->text(), "Start");
    QVERIFY(m_w->btQuestion->isEnabled());
}

void TestMenu::helpToggles_data()
{
    QTest::addColumn<bool>("byCloseButton");

    QTest::newRow("hidden by the menu") << false;
    QTest::newRow("hidden by its Close button") << true;
}

// Shown beside the main window, not modally; each showing reads the file
// again.
void TestMenu::helpToggles()
{
    QFETCH(bool, byCloseButton);

    QCOMPARE(trigger(m_w->mHelpHelp), "");
    QVERIFY(fHelp->isVisible());
    QCOMPARE(fHelp->memoHelp->toPlainText(), "First line\nSecond line");
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(fHelp->windowModality(), Qt::NonModal);
    QTRY_VERIFY(fHelp->isActiveWindow());
    QVERIFY(m_w->isVisible());

    if (byCloseButton)
        Click(fHelp->btClose);
    else
        QCOMPARE(trigger(m_w->mHelpHelp), "");
    QVERIFY(!fHelp->isVisible());

    WriteFile(m_dir.filePath("help.txt"), "Rewritten\n");
    QCOMPARE(trigger(m_w->mHelpHelp), "");
    QVERIFY(fHelp->isVisible());
    QCOMPARE(fHelp->memoHelp->toPlainText(), "Rewritten");
}

void TestMenu::helpFileMissing_data()
{
    QTest::addColumn<bool>("folder");

    QTest::newRow("missing") << false;
    QTest::newRow("a folder") << true;
}

// The failed read is reported, the window stays hidden without the old
// text, and the next choice tries again.
void TestMenu::helpFileMissing()
{
    QFETCH(bool, folder);

    QCOMPARE(trigger(m_w->mHelpHelp), "");
    QCOMPARE(trigger(m_w->mHelpHelp), "");
    QVERIFY(QFile::remove(m_dir.filePath("help.txt")));
    if (folder)
        QVERIFY(QDir(m_dir.path()).mkdir("help.txt"));

    QCOMPARE(trigger(m_w->mHelpHelp), "errorReport|tst_menu|Unable to open file \"help.txt\"." + kReportTail);
    QVERIFY(!fHelp->isVisible());
    QCOMPARE(fHelp->memoHelp->toPlainText(), "");

    QDir(m_dir.filePath("help.txt")).removeRecursively();
    WriteFile(m_dir.filePath("help.txt"), "Back again\n");
    QCOMPARE(trigger(m_w->mHelpHelp), "");
    QVERIFY(fHelp->isVisible());
    QCOMPARE(fHelp->memoHelp->toPlainText(), "Back again");
}

void TestMenu::about()
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount = 0;
    QString name, details;
    const auto look = [&](QWidget *modal) {
        name = modal->objectName();
        title = modal->windowTitle();
        text = BoxText(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            icon = box->icon();
            buttons = box->standardButtons();
            // The details toggle is Qt's own, not a button of the box.
            for (QAbstractButton *button : box->buttons())
                buttonCount += box->buttonRole(button) != QMessageBox::ActionRole;
            details = box->detailedText();
        }
        Dismiss(modal);
    };
    Modals modals({{"*", look}});
    m_w->mHelpAbout->trigger();

    QCOMPARE(name, "aboutBox");
    QCOMPARE(title, "About \"Vokaro\"");
    const QStringList lines = text.split("\r\n");
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], "Orvelle: English verbs exercice generator.");
    QVERIFY2(lines[1].startsWith("Version 1.0"), qPrintable(lines[1]));
    QVERIFY2(!lines[1].contains('\n'), qPrintable(lines[1]));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(buttonCount, 1);
    for (const char *part : {"Vokaro " VOKARO_VERSION ",", "GPL-3.0-or-later",
                             "either version 3 of the License, or (at your option) any later version"})
        QVERIFY2(details.contains(part), part);
}

// Every item of the Test menu is named in the manual page, as the page
// shows it, so that a new item is not left out of it.
void TestMenu::manualNamesTheTestMenu()
{
    const RenderedPage man = RenderManualPage(VOKARO_MANUAL_PAGE);
    QVERIFY2(man.error.isEmpty(), qPrintable(man.error));
    const QString page = man.text.simplified();
    QVERIFY2(page.contains("Test menu"), qPrintable(page.left(200)));

    QStringList items;
    for (const QAction *item : m_w->mTest->actions()) {
        if (!item->isSeparator())
            items << item->text().remove('&');
    }
    QVERIFY(items.contains("Review mistakes") && items.contains("Progress"));
    for (const QString &item : items)
        QVERIFY2(page.contains(item), qPrintable(item));
}

// Every group of Settings, "Verbs", and the end box's second button.
void TestMenu::manualNamesTheVerbsGroups()
{
    const QString page = ManualPage();
    QVERIFY(page.contains("Practise mistakes"));
    QStringList items;
    for (const QAction *item : m_w->mSettingsVerbs->actions()) {
        if (!item->isSeparator())
            items << item->text().remove('&');
    }
    QCOMPARE(items.size(), 6);
    for (const QString &item : items)
        QVERIFY2(page.contains(item), qPrintable(item));
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
