// SPDX-License-Identifier: GPL-3.0-or-later
// The review's schedule in the learner record: when a verb is due after
// each answer, how a record without schedules (version 1, or version 2
// before them) is given one, what the file keeps, and the order in which a
// review asks.
#include "record/learnerrecord.h"
#include "record/reviewplan.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

const QDateTime kStart = QDateTime::fromString("2026-12-01T10:00:00Z", Qt::ISODate);

QString At(double days)
{
    return RecordTime(kStart.addSecs(qint64(days * 24 * 3600)));
}

// "3- 0, 5+ 1": a miss in the conjugation test at the start, right in the
// review a day later.
VerbStats Answered(const QString &answers)
{
    VerbStats stats;
    for (const QString &answer : answers.split(", ", Qt::SkipEmptyParts)) {
        const QStringList parts = answer.split(' ');
        NoteAnswer(stats, parts[0].left(1).toInt(), parts[0].endsWith('+'), At(parts[1].toDouble()));
    }
    return stats;
}

TVerb Verb(const std::string &infinitive)
{
    TVerb verb;
    verb.NTenses = 1;
    verb.Tenses[1] = {infinitive, infinitive + "ed", infinitive + "ed"};
    return verb;
}

} // namespace

class TestSchedule : public QObject {
    Q_OBJECT

private slots:
    void dueAfterAnswers_data();
    void dueAfterAnswers();
    void rightAnswersGoFurther();
    void dueFollowsChangedLastAnswer();
    void olderRecordGetsSchedules_data();
    void olderRecordGetsSchedules();
    void fileKeepsSchedule_data();
    void fileKeepsSchedule();
    void reviewAsksMostOverdueFirst_data();
    void reviewAsksMostOverdueFirst();
    void dueCounts_data();
    void dueCounts();
};

void TestSchedule::dueAfterAnswers_data()
{
    // clang-format off
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("interval"); // -1: no schedule
    QTest::addColumn<bool>("inReview");

    QTest::newRow("never missed: no schedule") << "2+ 0, 3+ 5" << -1 << false;
    // A first miss: S = w0, due at once.
    QTest::newRow("missed: due at once") << "3- 0" << 0 << true;
    // Right a day later: S = 1.8868, two days.
    QTest::newRow("right the day after") << "3- 0, 5+ 1" << 2 << true;
    // Right in another test counts too; the box stays.
    QTest::newRow("right in any test") << "3- 0, 2+ 1" << 2 << true;
    // The same day: S = 0.2467, one day at least.
    QTest::newRow("right the same day") << "3- 0, 5+ 0.1" << 1 << true;
    QTest::newRow("a miss after rights: at once") << "3- 0, 5+ 1, 5+ 3, 1- 20" << 0 << true;
    // Right three times in the review: it stays, due further off.
    // S: 0.212, 1.8868 (day 1), 6.2692 (2 days on), 18.663 (7 days on).
    QTest::newRow("three right in the review") << "3- 0, 5+ 1, 5+ 3, 5+ 10" << 19 << true;
    // clang-format on
}

void TestSchedule::dueAfterAnswers()
{
    QFETCH(QString, answers);
    QFETCH(int, interval);
    QFETCH(bool, inReview);

    const VerbStats stats = Answered(answers);
    QCOMPARE(HasSchedule(stats), interval >= 0);
    QCOMPARE(InReview(stats), inReview);
    if (interval < 0)
        return;
    QCOMPARE(stats.schedule.interval, interval);
    const QDateTime last = ReadTime(stats.lastAsked);
    QCOMPARE(DueTime(stats), last.addDays(interval));
    QVERIFY(!IsDue(stats, last.addDays(interval).addSecs(-1)));
    QCOMPARE(IsDue(stats, last.addDays(interval)), inReview);
}

// Each right answer on its due day sets the verb further off; a miss
// brings it back at once, and the next right answer starts short again.
void TestSchedule::rightAnswersGoFurther()
{
    VerbStats stats;
    NoteAnswer(stats, kConjugationTest, false, At(0));
    QDateTime when = kStart;
    int interval = 0;
    for (int answer = 0; answer < 6; ++answer) {
        when = DueTime(stats);
        NoteAnswer(stats, kYesNoTest, true, RecordTime(when));
        QVERIFY2(stats.schedule.interval > interval, qPrintable(QString::number(stats.schedule.interval)));
        interval = stats.schedule.interval;
    }
    NoteAnswer(stats, kYesNoTest, false, RecordTime(when.addDays(3)));
    QCOMPARE(DueTime(stats), when.addDays(3));
    NoteAnswer(stats, kReviewTest, true, RecordTime(when.addDays(4)));
    QVERIFY(stats.schedule.interval < interval);
}

// The last answer's time is read once and kept; a copy whose text of it
// is changed (as a hand-made record does) is due from the new time.
void TestSchedule::dueFollowsChangedLastAnswer()
{
    const VerbStats stats = Answered("3- 0, 5+ 1");
    const QDateTime due = DueTime(stats);
    VerbStats later = stats;
    later.lastAsked = At(3);
    QCOMPARE(DueTime(later), due.addDays(2));
    QCOMPARE(IsDue(later, due), false);
    QCOMPARE(DueTime(stats), due);
}

void TestSchedule::olderRecordGetsSchedules_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("answers"); // the same verb's answers that the box stands for

    // Box 1: missed at "last". Box 2 and 3: missed, then right once a day.
    QTest::newRow("box 1") << QByteArray(R"({"asked":[0,0,1,0,0],"missed":[0,0,1,0,0],"box":1,"last":"2026-12-03T10:00:00Z"})")
                           << "3- 2";
    QTest::newRow("box 2") << QByteArray(R"({"asked":[0,0,1,0,1],"missed":[0,0,1,0,0],"box":2,"last":"2026-12-03T10:00:00Z"})")
                           << "3- 1, 5+ 2";
    QTest::newRow("box 3") << QByteArray(R"({"asked":[0,0,1,0,2],"missed":[0,0,1,0,0],"box":3,"last":"2026-12-03T10:00:00Z"})")
                           << "3- 0, 5+ 1, 5+ 2";
    QTest::newRow("out after misses") << QByteArray(R"({"asked":[0,0,1,0,3],"missed":[0,0,1,0,0],"box":0,"last":"2026-12-03T10:00:00Z"})")
                                      << "3- -1, 5+ 0, 5+ 1, 5+ 2";
    QTest::newRow("never missed") << QByteArray(R"({"asked":[0,4,0,0,0],"missed":[0,0,0,0,0],"box":0,"last":"2026-12-03T10:00:00Z"})")
                                  << "2+ 2";
    // clang-format on
}

// Version 1, and version 2 before schedules, read with the schedule the box
// stands for; written, the record keeps it.
void TestSchedule::olderRecordGetsSchedules()
{
    QFETCH(QByteArray, verb);
    QFETCH(QString, answers);

    const VerbStats expected = Answered(answers);
    const ParsedRecord v1 = FromJson(R"({"version":1,"verbs":{"go":)" + verb + R"(},"history":[]})");
    QVERIFY(!v1.failure);
    QCOMPARE(v1.record.verbs.at("go").schedule, expected.schedule);
    // A verb an older program took out of the review is asked again when due.
    QCOMPARE(InReview(v1.record.verbs.at("go")), TotalMissed(expected) > 0);

    QJsonObject counts = QJsonDocument::fromJson(verb).object();
    counts["asked"] = QJsonObject{{"conjugation", counts["asked"][2]}, {"review", counts["asked"][4]}};
    counts["missed"] = QJsonObject{{"conjugation", counts["missed"][2]}};
    const ParsedRecord v2 =
        FromJson(R"({"version":2,"verbs":{"go":)" + QJsonDocument(counts).toJson() + R"(},"history":[]})");
    QVERIFY(!v2.failure);
    QCOMPARE(v2.record.verbs.at("go").schedule, expected.schedule);
    const QByteArray written = ToJson(v2.record);
    QCOMPARE(written.contains("\"stability\""), HasSchedule(expected));
    QCOMPARE(FromJson(written).record, v2.record);
}

void TestSchedule::fileKeepsSchedule_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<int>("interval");

    QTest::newRow("as written") << QByteArray(R"("stability":13.826903694354572,"difficulty":2.1112,"interval":14)")
                                << 13.826903694354572 << 2.1112 << 14;
    QTest::newRow("beyond the bounds") << QByteArray(R"("stability":1e300,"difficulty":-3,"interval":99999999)")
                                       << fsrs::kMaxStability << fsrs::kMinDifficulty << fsrs::kMaxIntervalDays;
    QTest::newRow("below the bounds") << QByteArray(R"("stability":0,"difficulty":11,"interval":-2)")
                                      << fsrs::kMinStability << fsrs::kMaxDifficulty << 0;
    // A field that is no number: the box's schedule instead (box 1: a first miss).
    QTest::newRow("no number") << QByteArray(R"("stability":"x","difficulty":2,"interval":1)")
                               << fsrs::FirstReview(fsrs::Grade::Again).stability
                               << fsrs::FirstReview(fsrs::Grade::Again).difficulty << 0;
    // clang-format on
}

// The schedule is read within the model's bounds and written back to the
// same numbers.
void TestSchedule::fileKeepsSchedule()
{
    QFETCH(QByteArray, fields);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(int, interval);

    const QByteArray json = R"({"version":2,"verbs":{"go":{"asked":{"conjugation":1},"missed":{"conjugation":1},)"
                            R"("box":1,"last":"2026-12-03T10:00:00Z",)" +
                            fields + R"(}},"history":[]})";
    const ParsedRecord parsed = FromJson(json);
    QVERIFY(!parsed.failure);
    const Schedule &schedule = parsed.record.verbs.at("go").schedule;
    QCOMPARE(schedule.memory.stability, stability);
    QCOMPARE(schedule.memory.difficulty, difficulty);
    QCOMPARE(schedule.interval, interval);
    QVERIFY(parsed.record.verbs.at("go").other.isEmpty());
    const QByteArray written = ToJson(parsed.record);
    QCOMPARE(FromJson(written).record, parsed.record);
    QCOMPARE(ToJson(FromJson(written).record), written);
}

// Only the due ones, the longest overdue first; a verb of the record the
// table lacks is left out. With none due, the next one is named.
void TestSchedule::reviewAsksMostOverdueFirst_data()
{
    // clang-format off
    QTest::addColumn<double>("day");
    QTest::addColumn<int>("questions");
    QTest::addColumn<std::vector<std::int32_t>>("plan");

    QTest::newRow("before the first is due") << 0.5 << 20 << std::vector<std::int32_t>{};
    QTest::newRow("two due") << 6.0 << 20 << std::vector<std::int32_t>{3, 2};
    QTest::newRow("three due") << 7.0 << 20 << std::vector<std::int32_t>{3, 2, 1};
    QTest::newRow("fewer places than due") << 7.0 << 2 << std::vector<std::int32_t>{3, 2};
    // clang-format on
}

void TestSchedule::reviewAsksMostOverdueFirst()
{
    QFETCH(double, day);
    QFETCH(int, questions);
    QFETCH(std::vector<std::int32_t>, plan);

    LearnerRecord record;
    NoteAnswer(record.verbs["late"], kConjugationTest, false, At(1));    // due since day 1
    NoteAnswer(record.verbs["later"], kConjugationTest, false, At(3));   // since day 3
    NoteAnswer(record.verbs["missing"], kConjugationTest, false, At(0)); // not in the table
    for (const auto &[verb, days] : {std::pair("soon", 4.0), std::pair("far", 0.0)}) {
        NoteAnswer(record.verbs[verb], kConjugationTest, false, At(days));
        NoteAnswer(record.verbs[verb], kReviewTest, true, At(days + 1)); // due two days on
    }
    for (int right = 0; right < 3; ++right) // each on its due day
        NoteAnswer(record.verbs["far"], kYesNoTest, true, RecordTime(DueTime(record.verbs["far"])));
    const TVerbs verbs{Verb("far"), Verb("soon"), Verb("later"), Verb("late")};
    Random random;
    random.Seed(1);
    const QDateTime now = kStart.addSecs(qint64(day * 24 * 3600));
    QCOMPARE(PlanReview(record, verbs, questions, now, random), plan);

    const auto schedule = ReviewSchedule(record);
    QCOMPARE(schedule.size(), 5);
    QCOMPARE(schedule.first().first, "missing");
    QCOMPARE(schedule.last().first, "far");
    // The next of the table is named, not the one it lacks.
    QCOMPARE(NextDue(record, verbs), std::optional(std::pair(QString("late"), kStart.addDays(1))));
    const QDateTime due = kStart.addDays(1).toLocalTime();
    QCOMPARE(NoReviewText(record, verbs),
             QString("No verb is due for review now: the next one, late, is due on %1 at %2. "
                     "To practise the verbs in review before then, choose Settings, Verbs, "
                     "My review and then a test.")
                 .arg(due.toString("yyyy-MM-dd"), due.toString("HH:mm")));
}

void TestSchedule::dueCounts_data()
{
    QTest::addColumn<double>("day");
    QTest::addColumn<int>("due");

    QTest::newRow("before any miss") << -1.0 << 0;
    QTest::newRow("the misses") << 0.5 << 2;
    QTest::newRow("the right one, two days on") << 3.0 << 3;
}

void TestSchedule::dueCounts()
{
    QFETCH(double, day);
    QFETCH(int, due);

    LearnerRecord record;
    NoteAnswer(record.verbs["go"], kConjugationTest, false, At(0));
    NoteAnswer(record.verbs["see"], kYesNoTest, false, At(0));
    NoteAnswer(record.verbs["take"], kYesNoTest, false, At(0));
    NoteAnswer(record.verbs["take"], kReviewTest, true, At(1));
    NoteAnswer(record.verbs["walk"], kYesNoTest, true, At(0)); // never missed
    QCOMPARE(DueCount(record, kStart.addSecs(qint64(day * 24 * 3600))), qsizetype(due));
}

QTEST_APPLESS_MAIN(TestSchedule)
#include "tst_schedule.moc"
