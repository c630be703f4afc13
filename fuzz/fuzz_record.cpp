// SPDX-License-Identifier: GPL-3.0-or-later
// The learner record's reader on any bytes, as a record file (the record,
// then event lines): a record it accepts is written back and read again to
// the same record and the same bytes, and further answers and tests on it
// run free of undefined behaviour and keep the schedule within its bounds
// and the history to the tests it keeps one by one.
#include "record/learnerrecord.h"
#include "record/reviewplan.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    qsizetype recordEnd = 0, consumed = 0;
    ParsedRecord parsed = FromFile(bytes, recordEnd, consumed);
    if (parsed.failure)
        return 0;
    Require(consumed >= 0 && consumed <= bytes.size() && recordEnd <= consumed);
    LearnerRecord &record = parsed.record;
    Require(record.history.size() <= kKeptTests);
    const QByteArray written = ToJson(record);
    const ParsedRecord again = FromJson(written);
    Require(!again.failure);
    Require(again.record == record);
    Require(ToJson(again.record) == written);
    // As the file holds it, with the events that follow.
    ParsedRecord file = FromFile(written + '\n' + bytes.mid(consumed), recordEnd, consumed);
    Require(!file.failure && recordEnd == written.size() + 1);
    Require(!FromJson(ToJson(file.record)).failure);

    int verbs = 0;
    for (auto &[infinitive, stats] : record.verbs) {
        if (++verbs > 64)
            break;
        for (std::int32_t kind = 1; kind <= kTestKinds; ++kind) {
            NoteAnswer(stats, kind, kind % 2 == 0, "2026-12-16T10:00:00Z");
            NoteAnswer(stats, kind, kind % 2 != 0, "2026-12-16T10:00:00Z");
        }
        Require(TotalMissed(stats) >= 0 && TotalAsked(stats) >= TotalMissed(stats));
        Require(stats.box >= 0 && stats.box <= kTopBox);
        const Schedule &schedule = stats.schedule;
        Require(!HasSchedule(stats) ||
                (schedule.memory.stability >= fsrs::kMinStability && schedule.memory.stability <= fsrs::kMaxStability &&
                 schedule.memory.difficulty >= fsrs::kMinDifficulty &&
                 schedule.memory.difficulty <= fsrs::kMaxDifficulty && schedule.interval >= 0 &&
                 schedule.interval <= fsrs::kMaxIntervalDays));
    }
    NoteTest(record, kReviewTest, 20, 7, "/verbs", "2026-12-16T10:00:00Z");
    Require(record.history.size() <= kKeptTests);
    for (const TestEntry &entry : record.history)
        Require(entry.percent >= 0 && entry.percent <= 100 && entry.correct <= entry.questions);
    MostMissed(record, 10);
    DueCount(record, QDateTime::fromString("2026-12-20T10:00:00Z", Qt::ISODate));
    ReviewSchedule(record);
    const TVerbs table(1);
    Random random(1);
    PlanReview(record, table, 20, QDateTime::fromString("2026-12-20T10:00:00Z", Qt::ISODate), random);
    NoReviewText(record, table);
    Require(!FromJson(ToJson(record)).failure);
    return 0;
}
