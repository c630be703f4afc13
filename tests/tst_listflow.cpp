// SPDX-License-Identifier: GPL-3.0-or-later
// The list test chosen from the main window's menu: the hand-over, the list
// window shown modally, and the timer that carries its verdicts back.
#include "app/startup.h"
#include "guitest.h"
#include "mainwindow/tfvokaro.h"
#include "mainwindow/vokaro.h"
#include "toolkit/button.h"
#include "toolkit/image.h"
#include "verbs/testkind.h"
#include "vlist/tflist.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

using namespace guitest;

namespace {

// The irregular verbs of the fixtures that have no regular conjugation: what
// a list of irregular verbs asks for, "learn" and "dream" left out.
const QStringList kIrregularOnly{"go", "see", "take", "get"};
// A list of regular verbs with both kinds included.
const QStringList kRegularAndBoth{"walk", "play", "want", "look", "open", "stay", "learn", "dream"};
// The verbs marked with an asterisk in TwelveVerbs() stand in this list and in kRegularAndBoth
// alike, so each of them is a right answer for either kind once both kinds are included.
const QStringList kIrregularAndBoth{"go", "see", "take", "get", "learn", "dream"};

// Twelve infinitives, each in one record.
Files TwelveVerbs()
{
    // Six regular and six irregular records. The counts given to PlainDat match the records of
    // each list, so a verb added here needs its count raised too. Twelve verbs against a list of
    // ten leave only two out, so every draw holds expected and unexpected verbs for each of the
    // three lists above.
    return {RegularLines({"walk", "play", "want", "look", "open", "stay"}),
            Lines({Cols({"go", "went", "gone"}), Cols({"see", "saw", "seen"}), Cols({"take", "took", "taken"}),
                   Cols({"get", "got", "got,gotten"}), Cols({"learn*", "learned,learnt", "learned,learnt"}),
                   Cols({"dream*", "dreamed,dreamt", "dreamed,dreamt"})}),
            PlainDat(6), PlainDat(6)};
}

// Ten records but nine infinitives: "learn" is in both files.
Files NineVerbs()
{
    // "take" is left out here although kIrregularOnly names it. That does no harm, because
    // answer() walks through the drawn verbs and only looks them up among the expected ones.
    return {RegularLines({"walk", "play", "want", "look", "learn"}),
            Lines({Cols({"go", "went", "gone"}), Cols({"see", "saw", "seen"}), Cols({"get", "got", "got,gotten"}),
                   Cols({"learn*", "learned,learnt", "learned,learnt"}),
                   Cols({"dream*", "dreamed,dreamt", "dreamed,dreamt"})}),
            PlainDat(5), PlainDat(5)};
}

} // namespace

// Each test follows one pattern: startWindows(), the number of questions, a Modals script with a
// step for each expected window, then the menu action. trigger() returns only after the modal
// windows are gone, so the steps run inside that call and the checks below it see the state left
// behind. What a step finds out about a box is kept in a local variable and compared afterwards.
class TestListFlow : public QObject {
    Q_OBJECT

private:
    // Holds one folder for each fixture, and the folders are shared by all tests. A test that
    // changes a file in them must have it put back in cleanup().
    QTemporaryDir m_root;
    std::unique_ptr<Windows> m_windows;
    // Points into m_windows and owns nothing, so it is valid only between startWindows() and
    // cleanup().
    TfVokaro *m_w = nullptr;

    void startWindows(const QString &fixture);
    QString evaluation() const;
    void move(const QString &verb);
    void answer(const QStringList &expected, bool right);
    bool countsInRange() const;

private slots:
    void initTestCase();
    void cleanup();

    void wholeTest_data();
    void wholeTest();
    void testChosenBehindTheEndBox();
    void closedEarly_data();
    void closedEarly();
    void secondTest_data();
    void secondTest();
    void tooFewVerbs_data();
    void tooFewVerbs();
    void missingPicture_data();
    void missingPicture();
};

void TestListFlow::initTestCase()
{
    const QDir folder(m_root.path());
    for (const char *fixture : {"twelve", "nine", "empty"}) {
        QVERIFY(folder.mkdir(fixture));
        CopyPictures(folder.filePath(fixture));
    }
    WriteVerbFiles(folder.filePath("twelve"), TwelveVerbs());
    WriteVerbFiles(folder.filePath("nine"), NineVerbs());
    // A Files value with nothing in it gives the table without verbs that the "empty table" row
    // needs.
    WriteVerbFiles(folder.filePath("empty"), Files{});
}

// Qt Test calls this after every data row, also after a failed one, so each row starts without
// windows from the row before.
void TestListFlow::cleanup()
{
    m_windows.reset();
    m_w = nullptr;
    // missingPicture() deletes a picture from this folder, and later rows need it again. The other
    // two folders are never changed after initTestCase().
    CopyPictures(m_root.filePath("twelve"));
}

void TestListFlow::startWindows(const QString &fixture)
{
    // The current folder is what selects the fixture, so it has to be set before the windows are
    // created. Relative file names in the tests, such as the picture removed in missingPicture(),
    // depend on it as well.
    QVERIFY(QDir::setCurrent(m_root.filePath(fixture)));
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    // Holds for every fixture, the empty one included: a table with too few verbs is refused when
    // the command is chosen, not by a disabled menu entry.
    QVERIFY(m_w->mTestRegIrreg->isEnabled());
    // A fixed seed keeps the draws the same from run to run, so a failure can be repeated.
    m_w->rRandom.Seed(20260301);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

// The main window's four evaluation boxes: questions|correct|false|success.
QString TestListFlow::evaluation() const
{
    // Four empty boxes give "|||", which the tests use for "no verdict has arrived yet".
    return QStringList{m_w->edQuestions->text(), m_w->edCorrect->text(), m_w->edFalse->text(), m_w->edSuccess->text()}
        .join('|');
}

bool TestListFlow::countsInRange() const
{
    // Empty boxes count as 0 because toInt() returns 0 for them, so the check also holds before
    // the first verdict. It fails if the correct answers are ever shown ahead of the questions.
    return m_w->edCorrect->text().toInt() <= m_w->edQuestions->text().toInt();
}

void TestListFlow::move(const QString &verb)
{
    QListWidget *list = fList->lbVerbs;
    const QList<QListWidgetItem *> found = list->findItems(verb, Qt::MatchExactly);
    // Exactly one hit is required, so a verb drawn twice or already moved away fails here and not
    // at some later comparison.
    QCOMPARE(found.size(), 1);
    // The rectangle of an item is in viewport coordinates, so the click has to go to the viewport
    // and not to the list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    // The add button works on the selection. Any other selected verb would be moved along and
    // change the verdict.
    QCOMPARE(list->selectedItems(), found);
    Click(fList->btVerbAdd);
}

// Moves the expected verbs of the drawn list, and for a wrong answer one
// verb that is not expected as well, then asks for the verdict.
void TestListFlow::answer(const QStringList &expected, bool right)
{
    // A copy taken before the first move, because move() changes the list box while the loop runs.
    const QStringList drawn = Entries(fList->lbVerbs);
    for (const QString &verb : drawn) {
        if (expected.contains(verb))
            move(verb);
    }
    if (!right) {
        // The loop above has moved expected verbs only, so the one found here is still in the list
        // box. One extra verb is enough to turn an otherwise complete answer into a wrong one.
        const auto wrong =
            std::find_if(drawn.begin(), drawn.end(), [&](const QString &verb) { return !expected.contains(verb); });
        QVERIFY2(wrong != drawn.end(), "every drawn verb is expected");
        move(*wrong);
    }
    // The same button asks a question and judges it. Callers click it once to draw a list, and
    // this second click ends the question.
    Click(fList->btQuestion);
}

void TestListFlow::wholeTest_data()
{
    QTest::addColumn<bool>("findRegular");
    QTest::addColumn<bool>("include");
    QTest::addColumn<QStringList>("expected");
    // One letter for each question, R for an answer given right and W for one given wrong.
    QTest::addColumn<QString>("verdicts");
    // The evaluation after each verdict, counted from the start of the test. For "RWRRW" the third
    // entry is 2 right of 3, shown rounded as 67%, and the last is 3 of 5, which is 60%.
    QTest::addColumn<QStringList>("evaluations");

    QTest::newRow("irregular verbs, right and wrong")
        << false << false << kIrregularOnly << "RWRRW"
        << QStringList{"1|1|0|100%", "2|1|1|50%", "3|2|1|67%", "4|3|1|75%", "5|3|2|60%"};
    QTest::newRow("regular verbs and both kinds, all right")
        << true << true << kRegularAndBoth << "RRRRR"
        << QStringList{"1|1|0|100%", "2|2|0|100%", "3|3|0|100%", "4|4|0|100%", "5|5|0|100%"};
    QTest::newRow("irregular verbs and both kinds, all wrong")
        << false << true << kIrregularAndBoth << "WWWWW"
        << QStringList{"1|0|1|0%", "2|0|2|0%", "3|0|3|0%", "4|0|4|0%", "5|0|5|0%"};
}

// Five questions from the menu to the end: every verdict reaches the main
// window, the last one before the end-of-test box, which is shown over the
// list window and closes it.
void TestListFlow::wholeTest()
{
    QFETCH(bool, findRegular);
    QFETCH(bool, include);
    QFETCH(QStringList, expected);
    QFETCH(QString, verdicts);
    QFETCH(QStringList, evaluations);
    startWindows("twelve");
    // Must equal the length of the verdict and evaluation columns, which are indexed by question
    // number below.
    m_w->iSetQuestions = 5;

    const auto play = [&](QWidget *) {
        // The timer already runs when the list window opens, while the main window's own button is
        // locked for the whole showing.
        QVERIFY(m_w->tiList->isActive());
        QCOMPARE(m_w->btQuestion->text(), "Start");
        QVERIFY(!m_w->btQuestion->isEnabled());
        QCOMPARE(evaluation(), "|||");
        if (findRegular)
            Click(fList->rbReg);
        if (include)
            Click(fList->cbInclude);
        for (int q = 1; q <= 5; ++q) {
            Click(fList->btQuestion);
            QCOMPARE(fList->laQuestion->text(), QString("Question %1/5").arg(q));
            // Ten is the list length in force as long as no test picks another one from the
            // settings menu.
            QCOMPARE(fList->lbVerbs->count(), 10);
            // The boxes show the questions judged, not the one asked.
            QCOMPARE(evaluation(), q == 1 ? "|||" : evaluations[q - 2]);
            answer(expected, verdicts[q - 1] == 'R');
            // The verdict reaches the main window on a later timer tick, so the comparison has to
            // wait for it. The fifth one is not awaited here but read from inside the end-of-test
            // box.
            if (q < 5)
                QTRY_COMPARE(evaluation(), evaluations[q - 1]);
        }
    };
    QString atEnd;
    const auto endOfTest = [&](QWidget *box) {
        // Recorded while the box is open, since the list window is hidden by the time trigger()
        // returns.
        atEnd = box->windowTitle() + '|' + (fList->isVisible() ? "list shown" : "list hidden") + '|' + evaluation();
        Press(box, QMessageBox::Ok);
    };
    Modals modals({{"fList", play}, {"endOfTest", endOfTest}});
    m_w->mTestRegIrreg->trigger();

    QCOMPARE(modals.log, QStringList({"fList", "endOfTest"}));
    QCOMPARE(atEnd, "End of test|list shown|" + evaluations.last());
    QVERIFY(!fList->isVisible());
    QVERIFY(!m_w->tiList->isActive());
    QCOMPARE(evaluation(), evaluations.last());
    QCOMPARE(m_w->btQuestion->text(), "Start");
    QVERIFY(!m_w->btQuestion->isEnabled());
    // The counter stands at 1 after a list test, whether it ran to its end or was closed early. A
    // refused test leaves it at 0, as tooFewVerbs() checks.
    QCOMPARE(m_w->iQuestion, 1);
    QVERIFY(!QApplication::activeModalWidget());
}

// A menu command that runs inside the end-of-test box's loop prepares the
// new test, and the list window's closing leaves that test's "Start" enabled.
void TestListFlow::testChosenBehindTheEndBox()
{
    startWindows("twelve");
    m_w->iSetQuestions = 5;
    const auto play = [&](QWidget *) {
        for (int q = 1; q <= 5; ++q) {
            Click(fList->btQuestion);
            answer(kIrregularOnly, true);
        }
    };
    const auto endOfTest = [&](QWidget *box) {
        // Queued, so that the command runs from the box's own event loop and not inside this step.
        QMetaObject::invokeMethod(m_w->mTestConj, &QAction::trigger, Qt::QueuedConnection);
        // The delay lets the queued command run before OK is pressed. With the box as context
        // object, the call is dropped if the box is destroyed first.
        QTimer::singleShot(50, box, [box] { Press(box, QMessageBox::Ok); });
    };
    Modals modals({{"fList", play}, {"endOfTest", endOfTest}});
    m_w->mTestRegIrreg->trigger();
    // Delivers what is still queued, so that the checks below see the final state.
    QCoreApplication::processEvents();

    QCOMPARE(modals.log, QStringList({"fList", "endOfTest"}));
    QVERIFY(!fList->isVisible());
    QVERIFY(!m_w->tiList->isActive());
    QCOMPARE(m_w->iTest, kConjugationTest);
    QCOMPARE(m_w->stTitle->text(), TestTitle(kConjugationTest));
    QCOMPARE(m_w->btQuestion->text(), "Start");
    // The other tests find this button disabled after a list test. Here it belongs to the newly
    // chosen test, and the click below proves that it starts one.
    QVERIFY(m_w->btQuestion->isEnabled());
    Click(m_w->btQuestion);
    QCOMPARE(m_w->laQuestion->text(), QString("Question 1/5"));
}

void TestListFlow::closedEarly_data()
{
    // clang-format off
    QTest::addColumn<QString>("when");
    // "Close" and "Escape" are tested by name in closedEarly(), and any other text ends in a plain
    // close() call.
    QTest::addColumn<QString>("how");
    // The evaluation expected after closing, which stays blank unless a verdict was given.
    QTest::addColumn<QString>("shown");

    QTest::newRow("Close before Start") << "ready" << "Close" << "|||";
    QTest::newRow("Close before any verdict") << "asked" << "Close" << "|||";
    QTest::newRow("Escape before any verdict") << "asked" << "Escape" << "|||";
    QTest::newRow("window system before any verdict") << "asked" << "window system" << "|||";
    // Asked for in the same tick as the verdict, which still gets through.
    QTest::newRow("Close right after a verdict") << "judged" << "Close" << "1|1|0|100%";
    QTest::newRow("window system right after a verdict") << "judged" << "window system" << "1|1|0|100%";
    // clang-format on
}

// Any close of the list window ends the showing through the timer, which
// stops; no end-of-test box, the main button stays disabled.
void TestListFlow::closedEarly()
{
    QFETCH(QString, when);
    QFETCH(QString, how);
    QFETCH(QString, shown);
    startWindows("twelve");
    m_w->iSetQuestions = 5;

    const auto closeEarly = [&](QWidget *) {
        // The stages build on each other: "ready" does nothing, "asked" draws a list, and "judged"
        // draws one and answers it as well.
        if (when != "ready")
            Click(fList->btQuestion);
        if (when == "judged")
            answer(kIrregularOnly, true);
        if (how == "Close") {
            Click(fList->btClose);
        } else if (how == "Escape") {
            QWidget *focus = QApplication::focusWidget();
            // Sent to the focused widget, as a real key press would be, so Escape has to work from
            // there. If the focus is outside the list window, the window itself gets the key.
            QTest::keyClick(focus && focus->window() == fList ? focus : fList, Qt::Key_Escape);
        } else {
            fList->close();
        }
    };
    Modals modals({{"fList", closeEarly}});
    m_w->mTestRegIrreg->trigger();

    QCOMPARE(modals.log, QStringList{"fList"});
    QVERIFY(!fList->isVisible());
    QVERIFY(!m_w->tiList->isActive());
    QCOMPARE(evaluation(), shown);
    QCOMPARE(m_w->btQuestion->text(), "Start");
    QVERIFY(!m_w->btQuestion->isEnabled());
    QCOMPARE(m_w->iQuestion, 1);
}

void TestListFlow::secondTest_data()
{
    QTest::addColumn<int>("firstQuestions");
    // Fewer answers than questions means that the first test is closed early: 2 of 5 ends with the
    // Close button, 3 of 3 with the end-of-test box.
    QTest::addColumn<int>("answered");
    QTest::addColumn<QStringList>("firstLog");

    QTest::newRow("after a test closed early") << 5 << 2 << QStringList{"fList"};
    QTest::newRow("after a test run to its end") << 3 << 3 << QStringList{"fList", "endOfTest"};
}

// The next list test starts as the last one left the choices and the
// question caption, with new counts; the kept choice still decides the draw.
void TestListFlow::secondTest()
{
    QFETCH(int, firstQuestions);
    QFETCH(int, answered);
    QFETCH(QStringList, firstLog);
    startWindows("twelve");

    const auto playFirst = [&](QWidget *) {
        Click(fList->rbReg);
        Click(fList->cbInclude);
        for (int q = 1; q <= answered; ++q) {
            Click(fList->btQuestion);
            answer(kRegularAndBoth, true);
        }
        // After the last question the end-of-test box closes the window, so only an unfinished
        // test needs the button.
        if (answered < firstQuestions)
            Click(fList->btClose);
    };
    const auto endOfTest = [](QWidget *box) { Press(box, QMessageBox::Ok); };
    m_w->iSetQuestions = firstQuestions;
    {
        // The inner block ends the first script before the second one is set up further down.
        Modals first({{"fList", playFirst}, {"endOfTest", endOfTest}});
        m_w->mTestRegIrreg->trigger();
        QCOMPARE(first.log, firstLog);
    }
    // "Question 2/5" or "Question 3/3", depending on the row.
    const QString lastCaption = QString("Question %1/%2").arg(answered).arg(firstQuestions);
    QCOMPARE(fList->laQuestion->text(), lastCaption);

    const auto playSecond = [&](QWidget *) {
        QVERIFY(fList->rbReg->isChecked() && !fList->rbIrreg->isChecked());
        QVERIFY(fList->cbInclude->isChecked());
        // The explicit element type is needed because radio buttons and check box share only a
        // base class, from which the list type could not be deduced.
        for (QWidget *choice : std::initializer_list<QWidget *>{fList->rbReg, fList->rbIrreg, fList->cbInclude})
            QVERIFY2(choice->isEnabled(), qPrintable(choice->objectName()));
        QCOMPARE(fList->laAnswers->text(), "Regular verb list:");
        QCOMPARE(fList->laQuestion->text(), lastCaption);
        QCOMPARE(fList->btQuestion->text(), "Start");
        QCOMPARE(fList->lbVerbs->count() + fList->lbAnswers->count(), 0);
        QVERIFY(!fList->btVerbAdd->isEnabled() && !fList->btVerbRemove->isEnabled());
        QVERIFY(fList->imEval->IsEmpty());
        QCOMPARE(evaluation(), "|||");

        Click(fList->btQuestion);
        // Six differs from the question counts of both rows, so this caption can only come from
        // the new setting.
        QCOMPARE(fList->laQuestion->text(), "Question 1/6");
        QVERIFY(!fList->rbReg->isEnabled() && !fList->cbInclude->isEnabled());
        // This step clicks neither the kind nor the check box, so a right verdict for this list
        // shows that the choices kept from the first test decide the answer.
        answer(kRegularAndBoth, true);
        QTRY_COMPARE(evaluation(), "1|1|0|100%");
        Click(fList->btClose);
    };
    m_w->iSetQuestions = 6;
    Modals second({{"fList", playSecond}});
    m_w->mTestRegIrreg->trigger();

    QCOMPARE(second.log, QStringList{"fList"});
    QCOMPARE(evaluation(), "1|1|0|100%");
    QVERIFY(!m_w->tiList->isActive());
}

void TestListFlow::tooFewVerbs_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("verbs");
    // The windows expected when the same table is tried again with lists of five. Nine or twelve
    // verbs are enough for that, none is not.
    QTest::addColumn<QStringList>("withFiveItems");

    // What counts is distinct infinitives: ten records would seem to fill a list of ten, but
    // "learn" appears twice.
    QTest::newRow("ten records, nine infinitives") << "nine" << 10 << 9 << QStringList{"fList"};
    QTest::newRow("fifteen items from twelve verbs") << "twelve" << 15 << 12 << QStringList{"fList"};
    QTest::newRow("empty table") << "empty" << 10 << 0 << QStringList{"tooFewVerbs"};
}

// A table that cannot fill a list is refused before the list window shows,
// saying what a list needs and what the table has; shorter lists from the
// same table run.
void TestListFlow::tooFewVerbs()
{
    QFETCH(QString, fixture);
    QFETCH(int, items);
    QFETCH(int, verbs);
    QFETCH(QStringList, withFiveItems);
    startWindows(fixture);
    m_w->iSetQuestions = 5;
    // The other two rows keep the default list length of ten.
    if (items == 15)
        m_w->mSettingsLItems15->trigger();

    QString text;
    const auto tellsNumbers = [&](int needed) {
        // Matches whole numbers only. In the "empty table" row, the 0 verbs must not be found
        // inside the 10 that are needed.
        const auto word = [&](int n) { return QRegularExpression(QString("\\b%1\\b").arg(n)); };
        QVERIFY2(text.startsWith("Too few verbs|"), qPrintable(text));
        QVERIFY2(text.contains(word(needed)) && text.contains(word(verbs)), qPrintable(text));
    };
    const Modals::Step tooFew = [&](QWidget *box) {
        text = box->windowTitle() + '|' + BoxText(box);
        Press(box, QMessageBox::Ok);
    };
    {
        Modals refused({{"tooFewVerbs", tooFew}});
        m_w->mTestRegIrreg->trigger();
        QCOMPARE(refused.log, QStringList{"tooFewVerbs"});
    }
    tellsNumbers(items);
    QVERIFY(!fList->isVisible());
    QVERIFY(!m_w->tiList->isActive());
    QCOMPARE(m_w->iQuestion, 0);
    QCOMPARE(m_w->btQuestion->text(), "Start");

    const auto playOne = [&](QWidget *) {
        Click(fList->btQuestion);
        const QStringList drawn = Entries(fList->lbVerbs);
        // A set drops repeated entries, so five left over means that no verb was drawn twice, even
        // from the table with "learn" in both files.
        QCOMPARE(QSet<QString>(drawn.begin(), drawn.end()).size(), 5);
        QCOMPARE(fList->laQuestion->text(), "Question 1/5");
        answer(kIrregularOnly, true);
        QTRY_COMPARE(evaluation(), "1|1|0|100%");
        Click(fList->btClose);
    };
    m_w->mSettingsLItems5->trigger();
    // Cleared so that the numbers checked below come from a new box and not from the first
    // refusal.
    text.clear();
    // Both steps are offered because the row decides which window opens, and the log then shows
    // which one did.
    Modals shorter({{"tooFewVerbs", tooFew}, {"fList", playOne}});
    m_w->mTestRegIrreg->trigger();
    QCOMPARE(shorter.log, withFiveItems);
    if (withFiveItems.contains("tooFewVerbs"))
        tellsNumbers(5);
    QVERIFY(!fList->isVisible());
}

void TestListFlow::missingPicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("right");

    QTest::newRow("correct.jpg for right answers") << "correct.jpg" << true;
    QTest::newRow("false.jpg for wrong answers") << "false.jpg" << false;
}

// Each verdict reports the picture, then runs to its end: the marks, the
// move buttons, the caption and the evaluation, so the whole test goes on.
void TestListFlow::missingPicture()
{
    QFETCH(QString, picture);
    QFETCH(bool, right);
    startWindows("twelve");
    // Removed only after the windows exist. The relative name works because startWindows() has
    // made the fixture the current folder.
    QVERIFY(QFile::remove(picture));
    m_w->iSetQuestions = 5;
    // For question 3 this gives "3|3|0|100%" when all answers are right and "3|0|3|0%" when all
    // are wrong, as arg() fills in both places marked %1.
    const auto judged = [&](int q) { return right ? QString("%1|%1|0|100%").arg(q) : QString("%1|0|%1|0%").arg(q); };

    QStringList reports;
    const auto play = [&](QWidget *) {
        for (int q = 1; q <= 5; ++q) {
            Click(fList->btQuestion);
            answer(kIrregularOnly, right);
            // Compared without waiting: the report opens and is dismissed within the click that
            // asks for the verdict.
            QCOMPARE(reports.size(), q);
            QVERIFY(fList->imEval->IsEmpty());
            QVERIFY(!fList->btVerbAdd->isEnabled() && !fList->btVerbRemove->isEnabled());
            if (!right) {
                // answer() moves the wrong verb last, so it is the last entry here. Being all in
                // capitals is the mark that must appear in spite of the missing picture.
                const QString moved = Entries(fList->lbAnswers).last();
                QCOMPARE(moved, moved.toUpper());
            }
            if (q == 5)
                break;
            QCOMPARE(fList->btQuestion->text(), "Question");
            QTRY_COMPARE(evaluation(), judged(q));
        }
    };
    // The timer keeps ticking while the report waits for OK.
    bool inRange = true;
    const auto errorReport = [&](QWidget *box) {
        // Only the first line of the message is kept for the comparison.
        reports << box->windowTitle() + '|' + BoxText(box).section('\n', 0, 0);
        // Once false it stays false, so one bad moment in any of the reports fails the test at the
        // end.
        inRange = inRange && countsInRange();
        Press(box, QMessageBox::Ok);
    };
    QString atEnd;
    const auto endOfTest = [&](QWidget *box) {
        atEnd = evaluation();
        Press(box, QMessageBox::Ok);
    };
    Modals modals({{"fList", play}, {"errorReport", errorReport}, {"endOfTest", endOfTest}});
    m_w->mTestRegIrreg->trigger();

    QStringList log{"fList"};
    // One report for each question, all of them before the end-of-test box.
    for (int q = 1; q <= 5; ++q)
        log << "errorReport";
    QCOMPARE(modals.log, log << "endOfTest");
    QCOMPARE(reports,
             QStringList(5, QString("tst_listflow|Cannot show the picture \"%1\": File not found.").arg(picture)));
    QVERIFY(inRange);
    QCOMPARE(atEnd, judged(5));
    QVERIFY(!fList->isVisible());
    QVERIFY(!m_w->tiList->isActive());
}

// Provides main() with a QApplication, which the widgets need. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestListFlow)
#include "tst_listflow.moc"
