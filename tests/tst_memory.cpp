// SPDX-License-Identifier: GPL-3.0-or-later
// The learner record seen from the windows: missed verbs come back in
// "Review mistakes" after a restart, the review asks the verbs when due and
// moves them through its boxes, nothing starts without verbs due, and the
// progress window shows a known record and clears it only when asked twice.
#include "app/startup.h"
#include "guitest.h"
#include "mainwindow/tfvokaro.h"
#include "progress/successchart.h"
#include "progress/tfprogress.h"
#include "record/recordfile.h"
#include "record/recordkeeper.h"
#include "text/bytes.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "verbs/evaluation.h"
#include "vlist/tflist.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>
#include <set>

using namespace guitest;

namespace {

// Reads the file on disk through a RecordFile of its own, so the tests see what was really saved
// and not what a window holds in memory. A failed read is only logged here; the comparisons that
// follow in the caller are what fail the test.
LearnerRecord ReadRecord()
{
    RecordOutcome outcome;
    const LearnerRecord record = RecordFile(RecordFile::DefaultPath()).Read(outcome);
    if (!outcome.ok)
        qWarning("%s", qPrintable(outcome.error));
    return record;
}

// Puts a whole record in place of whatever the file held, since the update function assigns over
// it. QVERIFY returns from this helper only, so the calling test runs on after a failed write. The
// windows are already open when the tests call this, so what they show must come from the file.
void WriteRecord(const LearnerRecord &record)
{
    QVERIFY(RecordFile(RecordFile::DefaultPath()).Update([&](LearnerRecord &r) { r = record; }).ok);
}

// Builds a record in which each verb has one wrong answer in test 3, the conjugation test, at a
// fixed time. That single miss is enough to put a verb in review. The history stays empty, because
// only NoteTest is used to add finished tests.
LearnerRecord Missed(const QStringList &verbs)
{
    LearnerRecord record;
    for (const QString &verb : verbs)
        NoteAnswer(record.verbs[verb], 3, false, "2026-12-01T10:00:00Z");
    return record;
}

} // namespace

// Each test drives real windows by clicks and keys, then checks both the widgets and the record
// file. The windows are made anew for every test function and every data row, while the folder of
// verb files is shared by all of them.
class TestMemory : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Owns all the windows; resetting it is how a test quits the program.
    std::unique_ptr<Windows> m_windows;
    // Borrowed from m_windows, so it holds only between start and cleanup. A test that restarts
    // midway must not keep an older copy of it.
    TfVokaro *m_w = nullptr;

    void start();
    // The question on screen tells which verb was drawn, so tests read it here instead of relying
    // on the order of the random draw. Read it after the click that draws a question and before
    // the one that leads on.
    QString infinitive() const { return m_w->edInf->text(); }
    void answer(bool right, bool last);
    QStringList runConjugation(const QList<bool> &answers);

private slots:
    // Qt Test runs these slots in the order declared: initTestCase once, init and cleanup around
    // each test and each data row. A slot ending in _data fills the table for the test of the same
    // name and is not a test itself.
    void initTestCase();
    void init();
    void cleanup();

    void menuItems();
    void missedVerbsComeBackAfterRestart();
    void reviewQuestions_data();
    void reviewQuestions();
    void reviewMovesBoxes();
    void nothingToReview_data();
    void nothingToReview();
    void progressShowsKnownRecord();
    void progressListsWereForBe();
    void clearProgressAsksFirst();
    void unwritableRecordToldOnce();
    void damagedRecordMovedAside();
    void listTestVerbsCount_data();
    void listTestVerbsCount();
    void dueVerbsDaysLater();
    void progressShowsSchedule();
    void progressBoundsLargeRecord();
    void progressOpensOnManyTests();
    void clearOfferedForAnyRecord();
};

void TestMemory::initTestCase()
{
    // Must come before anything asks for the record's path: from here on QStandardPaths hands out
    // test locations in place of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Six regular and six irregular verbs. The tests lean on these words: "swim" and "fly" are
    // left out on purpose, to be verbs in the record that the files do not hold, and "get" has two
    // participles to show how alternatives are listed.
    WriteVerbFiles(m_dir.path(), {RegularLines({"walk", "play", "want", "look", "open", "visit"}),
                                  Lines({Cols({"go", "went", "gone"}), Cols({"see", "saw", "seen"}),
                                         Cols({"take", "took", "taken"}), Cols({"get", "got", "got,gotten"}),
                                         Cols({"make", "made", "made"}), Cols({"write", "wrote", "written"})}),
                                  PlainDat(6), PlainDat(6)});
    CopyPictures(m_dir.path());
}

void TestMemory::init()
{
    // The result is ignored because there is often no file to remove. This comes before start, so
    // that no answers of the test before are in the record when the windows open.
    QFile::remove(RecordFile::DefaultPath());
    // The verb files lie in this folder, and the history is expected to name the current folder as
    // the one a test was taken from.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    start();
}

// Called by init for every test, and once more in the middle of a test that imitates quitting and
// starting again; there the record file is left alone, which is the point of that test.
void TestMemory::start()
{
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    // A fixed seed makes the draws the same in each run, so a failure can be repeated.
    m_w->rRandom.Seed(4711);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TestMemory::cleanup()
{
    // Timers parented straight to the application would outlive the windows and could still fire
    // after them, so they go first.
    qDeleteAll(qApp->findChildren<QTimer *>(Qt::FindDirectChildrenOnly));
    m_windows.reset();
    m_w = nullptr;
}

// Fills in both forms of the verb now asked and clicks to have them checked. With last set, it
// also closes the box that ends the test and waits for the end. With last false no box is handled
// here, so a caller that passes false for the final question must have its own Modals waiting.
void TestMemory::answer(bool right, bool last)
{
    // iVerb is the index of the verb being asked, so the right forms are taken from the same table
    // the window draws from.
    const TVerb &verb = m_w->aVerbs[static_cast<std::size_t>(m_w->iVerb)];
    QTest::keyClicks(m_w->edPast, right ? FromBytes(verb.Tenses[1].Past) : "xx");
    m_w->edParticiple->setFocus();
    QTest::keyClicks(m_w->edParticiple, right ? FromBytes(verb.Tenses[1].Participle) : "yy");
    if (!last) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        return;
    }
    // The handler has to be in place before the click, because a modal box runs its own event loop
    // and would hold the test up until something closes it.
    Modals modals({{"*", [](QWidget *modal) { Press(modal, QMessageBox::Ok); }}});
    QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
    // The end of the test arrives through later events, so this polls. A disabled button is the
    // sign that the test is over.
    QTRY_VERIFY(!m_w->btQuestion->isEnabled());
}

// Runs the prepared test to its end with these answers; gives the verbs asked.
QStringList TestMemory::runConjugation(const QList<bool> &answers)
{
    QStringList asked;
    // Each question takes two clicks on the same button: one here to draw it, one in answer to
    // check it. The number of answers must equal the questions of the prepared test; with fewer,
    // the last call of answer would wait for an end that does not come.
    for (qsizetype q = 0; q < answers.size(); ++q) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        asked << infinitive();
        answer(answers[q], q + 1 == answers.size());
    }
    return asked;
}

void TestMemory::menuItems()
{
    QStringList names;
    // Joins object name and caption, without separators and the & that marks the access key, so
    // one comparison checks the names, the captions and their order.
    for (const QAction *item : m_w->mTest->actions()) {
        if (!item->isSeparator())
            names << item->objectName() + '|' + QString(item->text()).remove('&');
    }
    QCOMPARE(names, (QStringList{"mTestRegIrreg|Regular/Irregular test", "mTestYesNo|Tenses yes/no test",
                                 "mTestConj|Tenses conjugation test", "mTestAlt|Tenses alternate forms test",
                                 "mTestSpeak|Speak", "mTestReview|Review mistakes", "mTestProgress|Progress",
                                 "mTestExit|Exit"}));
    QVERIFY(m_w->mTestReview->shortcut().isEmpty() && m_w->mTestProgress->shortcut().isEmpty());
}

void TestMemory::missedVerbsComeBackAfterRestart()
{
    // Set before the test is chosen, because choosing it is what takes the number of questions
    // over.
    m_w->iSetQuestions = 5;
    m_w->mTestConj->trigger();
    const QStringList asked = runConjugation({false, true, false, true, false});
    // The places of the three false answers in the list above.
    const QStringList missed{asked[0], asked[2], asked[4]};

    cleanup(); // quit, and start again
    start();
    m_w->mTestReview->trigger();
    QCOMPARE(m_w->stTitle->text(), QString("Review mistakes"));
    // Three, although the restarted windows are set to 20 questions: the review asks no more than
    // the verbs it has.
    QCOMPARE(m_w->iQuestions, 3);
    QVERIFY(!m_w->cbIrreg->isEnabled());
    const QStringList reviewed = runConjugation({true, true, true});
    // Compared as sets, because the review is free to ask the verbs in another order than they
    // were missed.
    QCOMPARE(std::set(reviewed.begin(), reviewed.end()), std::set(missed.begin(), missed.end()));

    const LearnerRecord record = ReadRecord();
    QCOMPARE(record.history.size(), 2);
    QCOMPARE(record.history[0].test, 3);
    QCOMPARE(record.history[0].questions, 5);
    QCOMPARE(record.history[0].correct, 2);
    // 2 right of 5 is 40 percent.
    QCOMPARE(record.history[0].percent, 40);
    QCOMPARE(record.history[0].folder, QDir::currentPath());
    QCOMPARE(record.history[1].test, kReviewTest);
    QCOMPARE(record.history[1].percent, 100);
    // A miss puts a verb in box 1 and one right answer in the review moves it up to box 2.
    for (const QString &verb : missed)
        QCOMPARE(record.verbs.at(verb).box, 2);
    // Answered right without a miss, this verb is in no box, yet its answer is counted. The
    // counters start at 0 while the tests are numbered from 1, so test 3 is counted at index 2.
    QCOMPARE(record.verbs.at(asked[1]).box, 0);
    QCOMPARE(record.verbs.at(asked[1]).asked[2], 1);

    // Choosing another test ends the review: the draw is the test's own again.
    m_w->mTestConj->trigger();
    QCOMPARE(m_w->stTitle->text(), QString("Tenses Conjugation test"));
    QVERIFY(m_w->cbIrreg->isEnabled());
    // The 5 was set in the windows before the restart; these new ones still have their 20.
    QCOMPARE(m_w->iQuestions, 20);
}

void TestMemory::reviewQuestions_data()
{
    QTest::addColumn<int>("inReview");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("questions");

    // The expected number is the smaller of the two: 3 of 20, 5 of 9, and 6 when both agree.
    QTest::newRow("fewer in review than the setting") << 3 << 20 << 3;
    QTest::newRow("more in review than the setting") << 9 << 5 << 5;
    QTest::newRow("as many as the setting") << 6 << 6 << 6;
}

void TestMemory::reviewQuestions()
{
    QFETCH(int, inReview);
    QFETCH(int, setting);
    QFETCH(int, questions);

    // All of these are in the verb files, so none is dropped for being unknown. A row can put at
    // most these nine in review.
    const QStringList verbs{"go", "see", "take", "get", "make", "write", "walk", "play", "want"};
    WriteRecord(Missed(verbs.mid(0, inReview)));
    m_w->iSetQuestions = setting;
    m_w->mTestReview->trigger();
    QCOMPARE(m_w->iQuestions, questions);
    QList<bool> answers(questions, true);
    const QStringList asked = runConjugation(answers);
    QCOMPARE(m_w->laQuestion->text(), QString("Question %1/%1").arg(questions));
    // As many different verbs as questions, so no verb was asked twice.
    QCOMPARE(std::set(asked.begin(), asked.end()).size(), std::size_t(questions));
    for (const QString &verb : asked)
        QVERIFY(verbs.mid(0, inReview).contains(verb));
}

// Each round is held when the verbs are due. "go" is always right and is
// put off further each time; "see" is missed in the second round, comes
// back at once and is asked alone; neither leaves the review.
void TestMemory::reviewMovesBoxes()
{
    WriteRecord(Missed({"go", "see"}));
    // Nine days after the misses noted by Missed, so both verbs are due in the first round.
    QDateTime now = QDateTime::fromString("2026-12-10T09:00:00Z", Qt::ISODate);
    // The clock captures now by reference, so each assignment to it below moves the time the
    // windows see.
    m_w->pRecord->SetClock([&] { return now; });
    // Reads the file anew on each call, so it gives the due time as last saved.
    const auto dueOf = [](const char *verb) { return DueTime(ReadRecord().verbs.at(verb)); };
    int goInterval = 0;
    // Round 1 asks both verbs and both are right. Round 2 asks both again and "see" is missed.
    // Round 3 is held at the same time as round 2 and asks "see" alone. "go" thus climbs from box
    // 1 to 2 to 3, while "see" goes 1, 2, 1, 2.
    for (int round = 1; round <= 3; ++round) {
        m_w->mTestReview->trigger();
        const int questions = round == 3 ? 1 : 2;
        QCOMPARE(m_w->iQuestions, questions);
        for (int q = 0; q < questions; ++q) {
            QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
            QVERIFY(round < 3 || infinitive() == "see");
            const bool right = !(round == 2 && infinitive() == "see");
            answer(right, q == questions - 1);
            // A miss shows the accepted forms, as in the conjugation test.
            const auto *accepted = m_w->findChild<QLineEdit *>("edAccepted");
            // The field must be hidden after a right answer as well as shown after a wrong one.
            // Only "see" is ever missed here, hence the forms looked for below.
            QCOMPARE(accepted && accepted->isVisible(), !right);
            if (!right)
                QVERIFY2(accepted->text().contains("saw") && accepted->text().contains("seen"),
                         qPrintable(accepted->text()));
        }
        const LearnerRecord record = ReadRecord();
        // "go" is not asked in round 3, so its interval is compared for the first two rounds only.
        if (round < 3) {
            QVERIFY(record.verbs.at("go").schedule.interval > goInterval);
            goInterval = record.verbs.at("go").schedule.interval;
        }
        // The later of the two due times, so that both verbs are due in round 2. The clock then
        // stands still: after round 2 the miss makes "see" due at once, while "go" has been put
        // off.
        if (round == 1)
            now = std::max(dueOf("go"), dueOf("see"));
    }
    const LearnerRecord record = ReadRecord();
    QCOMPARE(record.verbs.at("go").box, 3);
    // Index 4 counts the answers given in the review, test 5: "go" was asked there in rounds 1 and
    // 2.
    QCOMPARE(record.verbs.at("go").asked[4], 2);
    QCOMPARE(record.verbs.at("see").box, 2);
    QCOMPARE(record.verbs.at("see").missed[4], 1);
    QCOMPARE(VerbsInReview(record).size(), 2);

    // Nothing is due until "see" is again, the sooner of the two.
    QVERIFY(dueOf("see") < dueOf("go"));
    QString told;
    {
        Modals modals({{"noReview", [&](QWidget *modal) {
                            told = BoxText(modal);
                            Press(modal, QMessageBox::Ok);
                        }}});
        m_w->mTestReview->trigger();
    }
    QVERIFY2(told.startsWith("No verb is due for review now: the next one, see, is due on " +
                             dueOf("see").toLocalTime().toString("yyyy-MM-dd")),
             qPrintable(told));
    // Exactly the due time, not a moment later: a verb counts as due from that instant on. The
    // handler above is gone by now, as this review should start without a box.
    now = dueOf("see");
    m_w->mTestReview->trigger();
    QCOMPARE(m_w->iQuestions, 1);
}

void TestMemory::nothingToReview_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("missed");
    QTest::addColumn<QString>("text");

    // Each text is only the start of the message; the box may go on after it, for instance with
    // the date.
    QTest::newRow("empty record") << QStringList() << "No verb is waiting for review: you have not missed any";
    QTest::newRow("none due yet") << QStringList{"-go"} << "No verb is due for review now: the next one, go, is due on";
    QTest::newRow("verbs not in the files") << QStringList{"swim", "fly"}
                                            << "The 2 verbs waiting for review are not in the verb files";
    // clang-format on
}

void TestMemory::nothingToReview()
{
    QFETCH(QStringList, missed);
    QFETCH(QString, text);

    // "-go": missed, then answered right three times in the review, just now.
    LearnerRecord record = Missed(missed.filter(QRegularExpression("^[^-]")));
    // The mark is cut off with mid(1) before the name goes into the record. The first of the four
    // answers is the miss that brings the verb into review; the three right ones after it put its
    // due time in the future.
    for (const QString &verb : missed.filter(QRegularExpression("^-"))) {
        for (const bool right : {false, true, true, true})
            NoteAnswer(record.verbs[verb.mid(1)], right ? kReviewTest : 3, right,
                       RecordTime(QDateTime::currentDateTimeUtc()));
    }
    WriteRecord(record);
    m_w->iSetQuestions = 5;
    // Another test is chosen first, so that there is a state the refused review could spoil.
    m_w->mTestYesNo->trigger();
    QString seen;
    Modals modals({{"*", [&](QWidget *modal) {
                        seen = modal->objectName() + '|' + modal->windowTitle() + '|' + BoxText(modal);
                        Press(modal, QMessageBox::Ok);
                    }}});
    m_w->mTestReview->trigger();
    QVERIFY2(seen.startsWith("noReview|Review mistakes|" + text), qPrintable(seen));
    // Nothing started, and the yes/no test is as it was.
    QCOMPARE(m_w->stTitle->text(), QString("Tenses yes/no test"));
    QVERIFY(!m_w->bReview);
    QCOMPARE(m_w->btQuestion->text(), QString("Start"));
    // Verbs the files do not hold stay in the record, and so do those not due.
    QCOMPARE(VerbsInReview(ReadRecord()).size(), missed.size());
}

void TestMemory::progressShowsKnownRecord()
{
    LearnerRecord record = Missed({"go", "see", "swim"});
    // With the miss above, "go" now has 5, the most of all four verbs.
    for (int i = 0; i < 4; ++i)
        NoteAnswer(record.verbs["go"], 2, false, "t");
    NoteAnswer(record.verbs["get"], 2, false, "t");
    NoteAnswer(record.verbs["get"], 5, true, "t");
    NoteAnswer(record.verbs["get"], 5, true, "t");
    NoteAnswer(record.verbs["get"], 5, true, "t"); // the top box, still in review
    // The test number runs 1 to 5 and the right answers 0 to 10, so each row can be told apart.
    // The last, i = 34, is test 5 with 34 % 11 = 1 right, or 10 percent. The days start over after
    // 28, so the last entries carry earlier dates than some before them: the order checked below
    // is that of the record, not of the dates.
    for (int i = 0; i < 35; ++i)
        NoteTest(record, 1 + i % 5, 10, i % 11, "/tmp/verbs",
                 QString("2026-12-%1T10:00:00Z").arg(1 + i % 28, 2, 10, QChar('0')));
    WriteRecord(record);

    // Runs while the Progress window is open, inside the trigger call below. That call returns
    // only once the window is closed, which the Escape key at the end does.
    const auto check = [&](QWidget *modal) {
        auto *progress = qobject_cast<TfProgress *>(modal);
        QVERIFY(progress);
        QCOMPARE(progress->windowTitle(), QString("Progress"));
        QVERIFY(QTest::qWaitForWindowExposed(progress));

        // Newest first.
        QCOMPARE(progress->tbHistory->rowCount(), 35);
        QCOMPARE(progress->tbHistory->item(0, 1)->text(), QString("Review mistakes")); // the 35th
        QCOMPARE(progress->tbHistory->item(0, 3)->text(), QString("1"));
        QCOMPARE(progress->tbHistory->item(0, 4)->text(), QString("10%"));
        QCOMPARE(progress->tbHistory->item(1, 1)->text(), QString("Tenses alternate forms test"));
        QCOMPARE(progress->tbHistory->item(34, 1)->text(), QString("Regular/Irregular test"));
        QCOMPARE(progress->tbHistory->item(30, 1)->text(), QString("Review mistakes"));
        QCOMPARE(progress->tbHistory->item(0, 5)->text(), QDir::toNativeSeparators("/tmp/verbs"));

        // The last 30, oldest on the left, in the success box's colours.
        SuccessChart *chart = progress->chSuccess;
        QCOMPARE(chart->Percents().size(), 30);
        QCOMPARE(chart->Percents().first(), 50); // i = 5: 5 of 10
        QCOMPARE(chart->Percents().last(), 10);
        const QImage painted = chart->grab().toImage();
        for (int i = 0; i < 30; ++i) {
            const QRect bar = chart->BarRect(i);
            if (bar.height() < 4)
                continue; // all outline
            const TColor expected = SuccessChart::BarColor(chart->Percents()[i]);
            // BarRect is in widget coordinates while the grabbed image is in device pixels, so the
            // point is scaled; otherwise the wrong pixel would be read on a high-density screen.
            QCOMPARE(painted.pixelColor(bar.center() * painted.devicePixelRatio()), ColorValue(chart, expected));
        }
        // 59 and 60 lie on either side of an edge between two colours.
        QCOMPARE(SuccessChart::BarColor(59), clYellow);
        QCOMPARE(SuccessChart::BarColor(60), clLime);
        QCOMPARE(SuccessChart::BarColor(49), clRed);

        // Most missed first, with the forms of the verb files.
        QTableWidget *missed = progress->tbMissed;
        QCOMPARE(missed->rowCount(), 4);
        QCOMPARE(missed->item(0, 0)->text(), QString("go"));
        QCOMPARE(missed->item(0, 1)->text(), QString("5"));
        QCOMPARE(missed->item(0, 3)->text(), QString("went"));
        QCOMPARE(missed->item(0, 4)->text(), QString("gone"));
        // "get", "see" and "swim" have one miss each and follow in alphabetical order. "get" was
        // asked 4 times: the miss and the three right answers.
        QCOMPARE(missed->item(1, 0)->text(), QString("get"));
        QCOMPARE(missed->item(1, 2)->text(), QString("4"));
        QCOMPARE(missed->item(1, 4)->text(), QString("got, gotten"));
        QCOMPARE(missed->item(2, 0)->text(), QString("see"));
        QCOMPARE(missed->item(3, 0)->text(), QString("swim"));
        QCOMPARE(missed->item(3, 3)->text(), QString("(not in the verb files)"));
        QCOMPARE(progress->laReview->text(), QString("Verbs in review: 4"));

        // Keyboard-complete, every stop named for assistive tools.
        QCOMPARE(QApplication::focusWidget(), progress->tbHistory);
        // Five steps for four stops, so the chain is seen to come back to where it began.
        QCOMPARE(TabChain(5), (QStringList{"tbHistory", "tbMissed", "btClear", "btClose", "tbHistory"}));
        for (QWidget *control : std::initializer_list<QWidget *>{progress->tbHistory, progress->tbMissed, chart,
                                                                 progress->btClear, progress->btClose})
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        QVERIFY(chart->accessibleDescription().endsWith("10%"));
        QTest::keyClick(progress, Qt::Key_Escape);
    };
    Modals modals({{"*", check}});
    m_w->mTestProgress->trigger();
    QVERIFY(!QApplication::activeModalWidget());
}

// The forms shown are the ones the check takes, as after a wrong answer.
void TestMemory::progressListsWereForBe()
{
    // The list gives only "was" as the past, so "were" in the table must have been added by the
    // code that works out the accepted forms.
    const TVerbs verbs{MakeVerb({{"be", "was", "been"}})};
    TfProgress progress(verbs, [] { return LearnerRecord(); });
    progress.Fill(Missed({"be"}));
    QCOMPARE(progress.tbMissed->item(0, 3)->text(), QString("was, were"));
    QCOMPARE(progress.tbMissed->item(0, 4)->text(), QString("been"));
}

void TestMemory::clearProgressAsksFirst()
{
    LearnerRecord record = Missed({"go"});
    NoteTest(record, 3, 10, 7, "/tmp/verbs", "2026-12-01T10:00:00Z");
    WriteRecord(record);

    QStringList asked;
    // No first: nothing is forgotten; then Yes.
    const auto answer = [&](QWidget *box) {
        asked << box->objectName() + '|' + BoxText(box);
        // The box is noted before the button is chosen, so the size is 1 for the first box, which
        // gets No, and 2 for the second, which gets Yes.
        Press(box, asked.size() == 1 ? QMessageBox::No : QMessageBox::Yes);
    };
    // Works inside the open Progress window, and its key presses open a second box on top, closed
    // by answer. Space and Return are each tried once, so both keys are shown to work the button.
    const auto clear = [&](QWidget *modal) {
        auto *progress = qobject_cast<TfProgress *>(modal);
        QVERIFY(progress);
        progress->btClear->setFocus();
        QTest::keyClick(progress->btClear, Qt::Key_Space);
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(progress->tbHistory->rowCount(), 1);
        // After No, the file must be untouched too, not just the table.
        QCOMPARE(ReadRecord().history.size(), 1);

        QTest::keyClick(progress->btClear, Qt::Key_Return);
        QTRY_COMPARE(asked.size(), 2);
        QCOMPARE(progress->tbHistory->rowCount(), 0);
        QCOMPARE(progress->tbMissed->rowCount(), 0);
        QCOMPARE(progress->laReview->text(), QString("Verbs in review: 0"));
        QVERIFY(progress->chSuccess->Percents().isEmpty());
        // With nothing left to forget, the button is switched off.
        QVERIFY(!progress->btClear->isEnabled());
        progress->btClose->click();
    };
    Modals modals({{"*", clear}, {"clearProgress", answer}});
    m_w->mTestProgress->trigger();
    // value(0) gives an empty string if no box came up, so the check fails cleanly instead of
    // reading past the end of the list.
    QVERIFY(asked.value(0).startsWith("clearProgress|Forget every finished test"));
    const LearnerRecord cleared = ReadRecord();
    QVERIFY(cleared.history.isEmpty());
    QVERIFY(cleared.verbs.empty());
}

// A record whose folder cannot be made is told of once; the test goes on.
void TestMemory::unwritableRecordToldOnce()
{
    const QString folder = QFileInfo(RecordFile::DefaultPath()).absolutePath();
    // A plain file takes the folder's name, so the folder cannot be created and saving must fail.
    // Its parent has to exist first, or that file could not be written either.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
    WriteFile(folder, "a file where the folder should be");
    QStringList boxes;
    // A repeating timer also ticks inside the event loop of a modal box, so it closes each box as
    // it comes up and notes its text, whatever their number and order.
    QTimer okay;
    okay.setInterval(5);
    connect(&okay, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->objectName() + '|' + box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    okay.start();
    m_w->iSetQuestions = 5;
    m_w->mTestConj->trigger();
    for (int q = 0; q < 5; ++q) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        QTest::keyClicks(m_w->edPast, q % 2 ? "xx" : "yy");
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
    }
    QTRY_VERIFY(!m_w->btQuestion->isEnabled());
    okay.stop();
    // The file has to go again, or the tests after this one could not save their records.
    QVERIFY(QFile::remove(folder));

    // One report for the whole test although five answers were given, then the usual end box.
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes[0].startsWith("recordReport|Your answers cannot be kept in your learning record"),
             qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(QDir::toNativeSeparators(folder)), qPrintable(boxes[0]));
    QVERIFY2(boxes[1].startsWith("endOfTest|"), qPrintable(boxes[1]));
    QCOMPARE(m_w->edQuestions->text(), QString("5"));
}

void TestMemory::damagedRecordMovedAside()
{
    const QString path = RecordFile::DefaultPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // The test location outlasts a run and init removes only the record itself, so copies set
    // aside by earlier runs would upset the count of one below.
    for (const QString &old : QDir(QFileInfo(path).absolutePath()).entryList({"record-damaged-*"}))
        QVERIFY(QFile::remove(QFileInfo(path).dir().filePath(old)));
    // JSON cut off in the middle of an object. It is written after the windows opened, so the
    // damage has to be noticed when the review is chosen.
    WriteFile(path, "{\"version\":1,\"verbs\":{\"go\":");
    QStringList boxes;
    const auto okay = [&](QWidget *modal) {
        boxes << modal->objectName() + '|' + BoxText(modal);
        Press(modal, QMessageBox::Ok);
    };
    Modals modals({{"*", okay}});
    m_w->mTestReview->trigger();
    // First the report about the damaged file, then the notice that nothing waits for review, as
    // the record is now empty.
    QTRY_COMPARE(boxes.size(), 2);

    const QStringList aside = QFileInfo(path).dir().entryList({"record-damaged-*.json"});
    QCOMPARE(aside.size(), 1);
    QVERIFY2(boxes[0].startsWith("recordReport|Your learning record could not be read: it is damaged."),
             qPrintable(boxes[0]));
    // The report must name both the copy set aside and the usual path of the record.
    QVERIFY2(boxes[0].contains(QDir::toNativeSeparators(QFileInfo(path).dir().filePath(aside[0]))),
             qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(QDir::toNativeSeparators(path)), qPrintable(boxes[0]));
    QVERIFY(boxes[1].startsWith("noReview|"));
}

void TestMemory::listTestVerbsCount_data()
{
    QTest::addColumn<bool>("nextBeforeTick");

    QTest::newRow("each list taken at the tick") << false;
    // The learner judges a list and asks for the next before the 10 ms
    // timer ticks: the judged list is still counted.
    QTest::newRow("next list drawn before the tick") << true;
}

// Nothing moved: in each list the irregular verbs are missed, the others right.
void TestMemory::listTestVerbsCount()
{
    QFETCH(bool, nextBeforeTick);
    m_w->iSetQuestions = 5;
    m_w->mSettingsLItems5->trigger();
    QStringList drawn;
    // Clicks for a new list and notes its verbs, repeats included, to be compared later with what
    // the record counted. The next click on the same button judges the list.
    const auto draw = [&] {
        QTest::mouseClick(fList->btQuestion, Qt::LeftButton);
        for (int i = 0; i < fList->lbVerbs->count(); ++i)
            drawn << fList->lbVerbs->item(i)->text();
    };
    const auto play = [&](QWidget *list) {
        QCOMPARE(list, static_cast<QWidget *>(fList));
        for (int q = 1; q <= 5; ++q) {
            // When lists are drawn ahead of the tick, the turn before has already drawn this one;
            // only the first is drawn here.
            if (q == 1 || !nextBeforeTick)
                draw();
            QTest::mouseClick(fList->btQuestion, Qt::LeftButton);
            if (q < 5 && nextBeforeTick) {
                draw();
                // Still set, so the judgement has not been taken yet although the next list is
                // showing. The wait after it lasts until the tick takes it.
                QVERIFY(fList->bEvalChanged); // no tick came between
                QTRY_VERIFY(!fList->bEvalChanged);
            } else if (q < 5) {
                // The count of questions moves on only at the tick, so reaching q shows that this
                // list was taken. After the fifth there is nothing to wait for here, as the window
                // closes itself.
                QTRY_COMPARE(m_w->edQuestions->text(), QString::number(q));
            }
        }
    };
    Modals modals({{"fList", play}, {"*", [](QWidget *box) { Press(box, QMessageBox::Ok); }}});
    m_w->mTestRegIrreg->trigger();
    QTRY_VERIFY(!fList->isVisible());
    QCOMPARE(modals.log, (QStringList{"fList", "endOfTest"})); // the list closed itself

    const QStringList irregular{"go", "see", "take", "get", "make", "write"};
    const LearnerRecord record = ReadRecord();
    int asked = 0, missed = 0, irregularDrawn = 0;
    for (const auto &[verb, stats] : record.verbs) {
        asked += stats.asked[0];
        missed += stats.missed[0];
        // Irregular verbs are missed every time they are asked and the others not once, because
        // nothing was moved.
        QCOMPARE(stats.missed[0], irregular.contains(verb) ? stats.asked[0] : 0);
    }
    for (const QString &verb : drawn)
        irregularDrawn += irregular.contains(verb.toLower());
    // 5 lists of 5 verbs. A verb drawn in two lists counts twice here, as it does in drawn.
    QCOMPARE(asked, 25);
    QCOMPARE(missed, irregularDrawn);
    QCOMPARE(record.history.size(), 1);
    QCOMPARE(record.history[0].test, 1);
    QCOMPARE(record.history[0].questions, 5);
}

// A learner misses three verbs of five and practises them at once from the
// end box; days later (the clock set) the Test menu counts them due and the
// review asks exactly them, and not a verb in review that is known well;
// its end box says what is learnt for now and what is still due.
void TestMemory::dueVerbsDaysLater()
{
    QDateTime now = QDateTime::fromString("2026-12-10T09:00:00Z", Qt::ISODate);
    m_w->pRecord->SetClock([&] { return now; });
    m_w->iSetQuestions = 5;
    m_w->mTestConj->trigger();
    QStringList asked;
    {
        Modals practise({{"endOfTest", [](QWidget *box) {
                              QTest::mouseClick(box->findChild<QPushButton *>("btPractise"), Qt::LeftButton);
                          }}});
        for (int q = 0; q < 5; ++q) {
            QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
            asked << infinitive();
            // Questions 0, 2 and 4 are answered wrong. The last flag stays false even for the
            // fifth, since the end box belongs to practise, which must press another button than
            // OK.
            answer(q % 2 == 1, false);
        }
        QTRY_COMPARE(m_w->stTitle->text(), QString("Practise mistakes"));
    }
    const QStringList missed{asked[0], asked[2], asked[4]};
    QStringList practised;
    // The first practice question is already on screen when the practice opens, so the click to
    // draw one is left out for it.
    for (int q = 0; q < 3; ++q) {
        if (q > 0)
            QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        practised << infinitive();
        answer(true, q == 2);
    }
    QCOMPARE(std::set(practised.begin(), practised.end()), std::set(missed.begin(), missed.end()));

    // A verb not asked today, missed two months ago and right since, each
    // time when due or today: due again in weeks. Right in the yes/no test,
    // it stays in review.
    QString known;
    // There are six irregular verbs and five were asked, so at least one is left over; the last
    // such verb is kept.
    for (const char *verb : {"go", "see", "take", "get", "make", "write"}) {
        if (!asked.contains(verb))
            known = verb;
    }
    QVERIFY(RecordFile(RecordFile::DefaultPath())
                .Update([&](LearnerRecord &record) {
                    VerbStats &stats = record.verbs[known];
                    NoteAnswer(stats, kConjugationTest, false, RecordTime(now.addDays(-60)));
                    // Each right answer is dated when the verb fell due, but not later than now,
                    // and the loop goes on until the next due time is at least 15 days ahead.
                    while (DueTime(stats) < now.addDays(15))
                        NoteAnswer(stats, kYesNoTest, true, RecordTime(std::min(DueTime(stats), now)));
                })
                .ok);

    // Right the same day as the miss: due the next day.
    const auto reviewItem = [&] {
        emit m_w->mTest->aboutToShow();
        return m_w->mTestReview->text();
    };
    QCOMPARE(reviewItem(), QString("Review &mistakes"));
    now = now.addDays(3);
    // Only the three missed verbs: the fourth in review, known, is due much later and is not
    // counted.
    QCOMPARE(reviewItem(), QString("Review &mistakes (3 due)"));
    QVERIFY(DueTime(ReadRecord().verbs.at(known)) > now.addDays(14));

    m_w->iSetQuestions = 3;
    m_w->mTestReview->trigger();
    QCOMPARE(m_w->iQuestions, 3);
    QString note;
    Modals end({{"endOfTest", [&](QWidget *box) {
                     note = qobject_cast<QMessageBox *>(box)->informativeText();
                     Press(box, QMessageBox::Ok);
                 }}});
    QStringList reviewed;
    for (int q = 0; q < 3; ++q) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        reviewed << infinitive();
        // The end box is end's: answer's own Modals would race it for the box.
        answer(q != 1, false);
    }
    QCOMPARE(std::set(reviewed.begin(), reviewed.end()), std::set(missed.begin(), missed.end()));
    QVERIFY(!reviewed.contains(known));
    QTRY_VERIFY2(note.endsWith("Learnt for now: 2 verbs. Still due: 1 verb."), qPrintable(note));
    QCOMPARE(reviewItem(), QString("Review &mistakes (1 due)"));

    // With places to spare, only the one still due is asked.
    m_w->iSetQuestions = 20;
    m_w->mTestReview->trigger();
    QCOMPARE(m_w->iQuestions, 1);
    // aReview holds indexes into aVerbs; its single entry must be the verb just missed.
    QCOMPARE(FromBytes(m_w->aVerbs[std::size_t(m_w->aReview[0])].Tenses[1].Inf), reviewed[1]);
}

// Each verb in review with its next due time, the due ones "now"; how many
// are due by the end of today and of the week.
void TestMemory::progressShowsSchedule()
{
    // The text has no zone, so it is read as local noon and then turned into UTC. The table shows
    // local times, so 12:00 is expected wherever the test runs.
    const QDateTime now = QDateTime::fromString("2026-12-10T12:00:00", Qt::ISODate).toUTC();
    const auto daysAgo = [&](double days) { return RecordTime(now.addSecs(-qint64(days * 24 * 3600))); };
    LearnerRecord record = Missed({"go", "see"}); // due since 2026-12-01
    // A tenth of a day is 2 hours 24 minutes. A miss is due at once, so "make" is shown as "now",
    // after the two older misses.
    NoteAnswer(record.verbs["make"], 3, false, daysAgo(0.1));
    // Right a day after the miss: two days on, tomorrow.
    NoteAnswer(record.verbs["take"], 3, false, daysAgo(2));
    NoteAnswer(record.verbs["take"], 2, true, daysAgo(1));
    // Then right a week later: S = 11.15, eleven days on.
    NoteAnswer(record.verbs["get"], 3, false, daysAgo(10));
    NoteAnswer(record.verbs["get"], 2, true, daysAgo(9));
    NoteAnswer(record.verbs["get"], 2, true, daysAgo(2));
    NoteAnswer(record.verbs["walk"], 3, true, daysAgo(0)); // never missed
    const TVerbs verbs{MakeVerb({{"go", "went", "gone"}})};
    TfProgress progress(verbs, [] { return LearnerRecord(); });
    progress.Fill(record, now);
    QStringList rows;
    for (int row = 0; row < progress.tbSchedule->rowCount(); ++row)
        rows << progress.tbSchedule->item(row, 0)->text() + ' ' + progress.tbSchedule->item(row, 1)->text();
    // "take" was right on the 9th and comes two days later, on the 11th; "get" was right on the
    // 8th and comes eleven days later, on the 19th. "walk" has no miss and so no row.
    QCOMPARE(rows, (QStringList{"go now", "see now", "make now", "take 2026-12-11 12:00", "get 2026-12-19 12:00"}));
    QCOMPARE(progress.laReview->text(), QString("Verbs in review: 5"));
    // "go", "see" and "make" are due today; "take" tomorrow makes four for the week, and "get" on
    // the 19th lies beyond it.
    QCOMPARE(progress.laDue->text(), QString("Due today: 3, this week: 4"));
    QCOMPARE(progress.laSchedule->buddy(), progress.tbSchedule);
}

// A record larger than the tables: they show the newest tests and the
// verbs due soonest, the chart the last tests, the counts every verb.
void TestMemory::progressBoundsLargeRecord()
{
    const QDateTime now = QDateTime::fromString("2026-12-10T12:00:00Z", Qt::ISODate);
    // Twenty more than a table can show, so both tables have to leave some out.
    const int many = TfProgress::kTableRows + 20;
    LearnerRecord record;
    // Missed, the oldest miss due first; verb000 then right three times, not
    // due this week.
    for (int i = 0; i < many; ++i) {
        const QString verb = QString("verb%1").arg(i, 3, 10, QChar('0'));
        NoteAnswer(record.verbs[verb], 3, false, RecordTime(i > 0 ? now.addSecs(-i) : now.addDays(-30)));
        NoteTest(record, 1, 10, i % 11, "/tmp/verbs", RecordTime(now.addSecs(i - many)));
    }
    // Counted from the miss 30 days ago, so the answers fall 28, 22 and 9 days before now. The
    // growing gaps are what push the next due time past this week.
    for (int day : {2, 8, 21})
        NoteAnswer(record.verbs["verb000"], 2, true, RecordTime(now.addDays(day - 30)));
    const TVerbs verbs;
    TfProgress progress(verbs, [] { return LearnerRecord(); });
    progress.Fill(record, now);

    QCOMPARE(progress.tbHistory->rowCount(), TfProgress::kTableRows);
    QCOMPARE(progress.tbHistory->item(0, 3)->text(), QString::number((many - 1) % 11));
    QCOMPARE(progress.chSuccess->Percents().size(), SuccessChart::kBars);
    QCOMPARE(progress.chSuccess->Percents().back(), record.history.back().percent);
    QCOMPARE(progress.tbSchedule->rowCount(), TfProgress::kTableRows);
    // The oldest miss among the verbs due. The number is not padded here, so this matches the name
    // made above only while many - 1 has three digits.
    QCOMPARE(progress.tbSchedule->item(0, 0)->text(), QString("verb%1").arg(many - 1));
    QCOMPARE(progress.tbSchedule->item(0, 1)->text(), QString("now"));
    QCOMPARE(progress.laReview->text(), QString("Verbs in review: %1").arg(many));
    // The counts take in the verbs the table has no room for; only verb000 is not due.
    QCOMPARE(progress.laDue->text(), QString("Due today: %1, this week: %1").arg(many - 1));
}

// Years of tests, folded but for the newest: Progress opens and shows
// them as it would have shown them all.
void TestMemory::progressOpensOnManyTests()
{
    constexpr int kTests = 200'000;
    const QDateTime start = QDateTime::fromString("2020-01-01T08:00:00Z", Qt::ISODate);
    LearnerRecord record;
    // One test every 1100 seconds, which spreads 200,000 of them over just under seven years.
    for (int i = 0; i < kTests; ++i)
        NoteTest(record, 1 + i % 5, 20, i % 21, "/tmp/verbs", RecordTime(start.addSecs(i * 1100LL)));
    WriteRecord(record);
    QList<int> last;
    // The percentages the chart should show, worked out from the same formula as the tests noted
    // above, oldest first.
    for (int i = kTests - SuccessChart::kBars; i < kTests; ++i)
        last << SuccessPercent(20, i % 21);

    const auto check = [&](QWidget *modal) {
        auto *progress = qobject_cast<TfProgress *>(modal);
        QVERIFY(progress);
        QCOMPARE(progress->tbHistory->rowCount(), TfProgress::kTableRows);
        // The newest test is i = 199,999, which gives 16 right answers.
        QCOMPARE(progress->tbHistory->item(0, 3)->text(), QString::number((kTests - 1) % 21));
        QCOMPARE(progress->tbHistory->item(TfProgress::kTableRows - 1, 3)->text(),
                 QString::number((kTests - TfProgress::kTableRows) % 21));
        QCOMPARE(progress->chSuccess->Percents(), last);
        QVERIFY(progress->btClear->isEnabled());
        progress->btClose->click();
    };
    Modals modals({{"*", check}});
    m_w->mTestProgress->trigger();
    QVERIFY(!QApplication::activeModalWidget());
}

// Clear progress is offered for a record of summaries only, and for one
// that could not be read.
void TestMemory::clearOfferedForAnyRecord()
{
    const TVerbs verbs;
    TfProgress progress(verbs, [] { return LearnerRecord(); });
    progress.Fill(LearnerRecord());
    QVERIFY(!progress.btClear->isEnabled());
    // The same empty record, but the last argument says it could not be read, so clearing must
    // still be possible.
    progress.Fill(LearnerRecord(), QDateTime::currentDateTimeUtc(), true);
    QVERIFY(progress.btClear->isEnabled());
    LearnerRecord folded;
    // A summary alone, with no history and no verbs, is already something to forget.
    folded.summaries.append({"2026-12", 1, 3, 30, 20, {}});
    progress.Fill(folded);
    QVERIFY(progress.btClear->isEnabled());
}

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
