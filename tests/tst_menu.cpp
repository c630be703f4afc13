// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands: the two settings and the tests they reach, choosing a
// test in the middle of another, Help and About, driven through the menu's
// actions and the real dialogs.
#include "guitest.h"

#include "verbs/answercheck.h"
#include "toolkit/button.h"
#include "app/startup.h"
#include "help/tfhelp.h"
#include "vlist/tflist.h"
#include "mainwindow/tfvokaro.h"
#include "mainwindow/vokaro.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace guitest;

namespace {

const QString kReportTail = "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";

// Twelve regular and ten irregular verbs: enough for a conjugation test of
// 20 questions and for lists of 15 different verbs.
void WriteVerbFiles(const QString &folder)
{
    QByteArray regular;
    for (const char *verb :
         {"walk", "play", "want", "look", "open", "visit", "stay", "call", "help", "jump", "clean", "cook"})
        regular += VerbLine({verb, QByteArray(verb) + "ed"});
    WriteFile(folder + "/regular.txt", regular);
    WriteFile(folder + "/regular.dat", QByteArray("N\n").repeated(12));
    WriteFile(folder + "/irregular.txt",
              VerbLine({"go", "went", "gone"}) + VerbLine({"see", "saw", "seen"}) +
                  VerbLine({"take", "took", "taken"}) + VerbLine({"get", "got", "got,gotten"}) +
                  VerbLine({"be", "was,were", "been"}) + VerbLine({"learn*", "learned,learnt", "learned,learnt"}) +
                  VerbLine({"dream*", "dreamed,dreamt", "dreamed,dreamt"}) +
                  VerbLine({"burn*", "burned,burnt", "burned,burnt"}) + VerbLine({"make", "made", "made"}) +
                  VerbLine({"write", "wrote", "written"}));
    WriteFile(folder + "/irregular.dat", QByteArray("N\n").repeated(10));
}

void CopyPictures(const QString &folder)
{
    const QString data = qEnvironmentVariable("VOKARO_DATA_DIR");
    for (const char *name : {"correct.jpg", "false.jpg"}) {
        QFile::remove(folder + '/' + name);
        QVERIFY(QFile::copy(data + '/' + name, folder + '/' + name));
    }
}

QString Describe(QWidget *modal)
{
    return modal->objectName() + '|' + modal->windowTitle() + '|' + BoxText(modal);
}

// Closes a modal window so that the program goes on: OK for a box (never
// Abort, which would end the test run), reject for any other dialog.
void Dismiss(QWidget *modal)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (box && box->button(QMessageBox::Ok))
        box->button(QMessageBox::Ok)->click();
    else if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
}

// A waiter left over by a window that never came must not answer the
// windows of a later step.
void DropWaiters()
{
    qDeleteAll(qApp->findChildren<QTimer *>(Qt::FindDirectChildrenOnly));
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
    QTemporaryDir dir;
    std::unique_ptr<Windows> windows;
    TfVokaro *w = nullptr;

    void click(QWidget *button);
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
};

void TestMenu::initTestCase()
{
    WriteVerbFiles(dir.path());
    CopyPictures(dir.path());
}

void TestMenu::init()
{
    QVERIFY(QDir::setCurrent(dir.path()));
    QDir(dir.filePath("help.txt")).removeRecursively();
    WriteFile(dir.filePath("help.txt"), "First line\nSecond line\n");
    windows = CreateWindows();
    w = windows->main.get();
    w->rRandom.Seed(20250317);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void TestMenu::cleanup()
{
    DropWaiters();
    windows.reset();
    w = nullptr;
}

void TestMenu::click(QWidget *button)
{
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Opens the number-of-questions dialog from the menu, replaces its text with
// typed and leaves it by how ("ok", "cancel" or "escape"). Returns the
// modal window that followed the dialog, "" when none did.
QString TestMenu::askQuestions(const QString &typed, const QString &how, DialogSeen *seen)
{
    QString followed;
    DialogSeen opened;
    OnNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        QLineEdit *edit = TextBox(modal);
        opened = {modal->objectName(), modal->windowTitle(), dialog ? dialog->labelText() : QString(),
                  edit ? edit->text() : QString(), QDialogButtonBox::NoButton};
        if (auto *box = modal->findChild<QDialogButtonBox *>())
            opened.buttons = box->standardButtons();
        OnNextModal(
            [&](QWidget *next) {
                followed = Describe(next);
                Dismiss(next);
            },
            modal);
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
        QAbstractButton *button =
            DialogButton(modal, how == "ok" ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            Dismiss(modal);
    });
    w->mSettingsQuestions->trigger();
    DropWaiters();
    if (seen)
        *seen = opened;
    return followed;
}

// Chooses a menu item; returns the modal window it showed, "" for none.
QString TestMenu::trigger(QAction *item)
{
    QString shown;
    OnNextModal([&](QWidget *modal) {
        shown = Describe(modal);
        Dismiss(modal);
    });
    item->trigger();
    DropWaiters();
    return shown;
}

const TVerb &TestMenu::asked() const
{
    return w->aVerbs[static_cast<std::size_t>(w->iVerb)];
}

// Asks and answers (wrongly) up to limit questions of the running
// conjugation test, or until it ends; returns the question labels seen.
QStringList TestMenu::play(int limit, bool *ended)
{
    QStringList labels;
    bool over = false;
    for (int q = 0; q < limit && !over; ++q) {
        click(w->btQuestion);
        labels << w->laQuestion->text();
        QTest::keyClicks(w->edPast, "xx");
        QString box;
        OnNextModal([&](QWidget *modal) {
            box = modal->windowTitle();
            Dismiss(modal);
        });
        click(w->btQuestion);
        DropWaiters();
        over = box == "End of test";
    }
    if (ended)
        *ended = over;
    return labels;
}

QString TestMenu::itemMarks() const
{
    QString marks;
    for (const QAction *item : {w->mSettingsLItems5, w->mSettingsLItems10, w->mSettingsLItems15})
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
    QCOMPARE(w->iSetQuestions, 5);
}

void TestMenu::questionsEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("error");

    QTest::newRow("3") << "3" << "ok" << 5 << "";
    QTest::newRow("0") << "0" << "ok" << 5 << "";
    QTest::newRow("-7") << "-7" << "ok" << 5 << "";
    QTest::newRow("5") << "5" << "ok" << 5 << "";
    QTest::newRow("12") << "12" << "ok" << 12 << "";
    QTest::newRow("+8") << "+8" << "ok" << 8 << "";
    QTest::newRow("blank first") << " 12" << "ok" << 12 << "";
    QTest::newRow("$1F") << "$1F" << "ok" << 31 << "";
    QTest::newRow("no upper limit") << "2147483647" << "ok" << 2147483647 << "";
    QTest::newRow("smallest") << "-2147483648" << "ok" << 5 << "";

    QTest::newRow("blank after") << "12 " << "ok" << 20 << "\"12 \" is an invalid integer.";
    QTest::newRow("abc") << "abc" << "ok" << 20 << "\"abc\" is an invalid integer.";
    QTest::newRow("3.5") << "3.5" << "ok" << 20 << "\"3.5\" is an invalid integer.";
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
    QCOMPARE(w->iSetQuestions, setting);
    QCOMPARE(w->iQuestions, 20);
    QVERIFY(w->isVisible());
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
    QCOMPARE(w->iSetQuestions, 10);
    labels += play(100, &ended);
    QVERIFY(ended);
    QCOMPARE(labels.size(), 20);
    QCOMPARE(labels.first(), "Question 1/20");
    QCOMPARE(labels.last(), "Question 20/20");
    QCOMPARE(w->edQuestions->text(), "20");

    QCOMPARE(trigger(w->mTestConj), "");
    QCOMPARE(w->iQuestions, 10);
    click(w->btQuestion);
    QCOMPARE(w->laQuestion->text(), "Question 1/10");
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
        QAction *item = items == 5 ? w->mSettingsLItems5 : items == 10 ? w->mSettingsLItems10 : w->mSettingsLItems15;
        QCOMPARE(trigger(item), "");
    }
    QCOMPARE(itemMarks(), marks);
    QCOMPARE(w->iSetListItems, chosen.last());
    QCOMPARE(w->iListItems, 10);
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

    QAction *item = items == 5 ? w->mSettingsLItems5 : items == 10 ? w->mSettingsLItems10 : w->mSettingsLItems15;
    QCOMPARE(trigger(item), "");

    QWidget *shown = nullptr;
    int drawn = -1;
    QString label;
    int correct = -1;
    bool mainButtonEnabled = true;
    OnNextModal([&](QWidget *modal) {
        shown = modal;
        mainButtonEnabled = w->btQuestion->isEnabled();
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
    });
    w->mTestRegIrreg->trigger();
    DropWaiters();

    QCOMPARE(shown, static_cast<QWidget *>(fList));
    QCOMPARE(drawn, items);
    QCOMPARE(label, "Question 1/20");
    QVERIFY(!mainButtonEnabled);
    QVERIFY(!fList->isVisible());
    QCOMPARE(w->iTest, 1);
    QCOMPARE(w->iListItems, items);
    QCOMPARE(w->edQuestions->text(), "1");
    QCOMPARE(w->edCorrect->text(), QString::number(correct));
    QCOMPARE(w->btQuestion->text(), "Start");
    QVERIFY(!w->btQuestion->isEnabled());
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
        QCOMPARE(trigger(w->mTestYesNo), "");
    for (int q = 1; q <= 2; ++q) {
        click(w->btQuestion);
        if (yesNoRunning) {
            const bool truth =
                JudgeConjugation(asked(), ToBytes(w->edPast->text()), ToBytes(w->edParticiple->text()))
                    .correct;
            click(truth ? w->btCorrect : w->btFalse);
        } else {
            QTest::keyClicks(w->edPast, FromBytes(asked().Tenses[1].Past));
            w->edParticiple->setFocus();
            QTest::keyClicks(w->edParticiple, FromBytes(asked().Tenses[1].Participle));
            click(w->btQuestion);
        }
    }
    QCOMPARE(w->iQuestion, 2);
    QCOMPARE(w->iCorrect, 2);
    QCOMPARE(w->edCorrect->text(), "2");

    QCOMPARE(trigger(w->findChild<QAction *>(chosen)), "");
    QCOMPARE(w->iTest, kind);
    QCOMPARE(w->iQuestion, 0);
    QCOMPARE(w->iCorrect, 0);
    for (QLineEdit *box : {w->edQuestions, w->edCorrect, w->edFalse, w->edSuccess})
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QCOMPARE(w->laQuestion->text(), "Question");
    QCOMPARE(w->btQuestion->text(), "Start");
    QVERIFY(w->btQuestion->isEnabled());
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

    QCOMPARE(trigger(w->mHelpHelp), "");
    QVERIFY(fHelp->isVisible());
    QCOMPARE(fHelp->memoHelp->toPlainText(), "First line\nSecond line");
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(fHelp->windowModality(), Qt::NonModal);
    QTRY_VERIFY(fHelp->isActiveWindow());
    QVERIFY(w->isVisible());

    if (byCloseButton)
        click(fHelp->btClose);
    else
        QCOMPARE(trigger(w->mHelpHelp), "");
    QVERIFY(!fHelp->isVisible());

    WriteFile(dir.filePath("help.txt"), "Rewritten\n");
    QCOMPARE(trigger(w->mHelpHelp), "");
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

    QCOMPARE(trigger(w->mHelpHelp), "");
    QCOMPARE(trigger(w->mHelpHelp), "");
    QVERIFY(QFile::remove(dir.filePath("help.txt")));
    if (folder)
        QVERIFY(QDir(dir.path()).mkdir("help.txt"));

    QCOMPARE(trigger(w->mHelpHelp), "errorReport|tst_menu|Unable to open file \"help.txt\"." + kReportTail);
    QVERIFY(!fHelp->isVisible());
    QCOMPARE(fHelp->memoHelp->toPlainText(), "");

    QDir(dir.filePath("help.txt")).removeRecursively();
    WriteFile(dir.filePath("help.txt"), "Back again\n");
    QCOMPARE(trigger(w->mHelpHelp), "");
    QVERIFY(fHelp->isVisible());
    QCOMPARE(fHelp->memoHelp->toPlainText(), "Back again");
}

void TestMenu::about()
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount = 0;
    QString name;
    OnNextModal([&](QWidget *modal) {
        name = modal->objectName();
        title = modal->windowTitle();
        text = BoxText(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            icon = box->icon();
            buttons = box->standardButtons();
            buttonCount = box->buttons().size();
        }
        Dismiss(modal);
    });
    w->mHelpAbout->trigger();
    DropWaiters();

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
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
