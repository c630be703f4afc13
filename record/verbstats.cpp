// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/verbstats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

// Whole days from one answer to the next, as the model counts them.
int ElapsedDays(const QDateTime &from, const QDateTime &to)
{
    const qint64 seconds = from.secsTo(to);
    return seconds <= 0 ? 0 : int(std::min<qint64>(seconds / kSecondsPerDay, fsrs::kMaxIntervalDays));
}

QDateTime OrNow(const QDateTime &time)
{
    return time.isValid() ? time : QDateTime::currentDateTimeUtc();
}

Schedule Graded(const Schedule &schedule, const QDateTime &last, const QDateTime &when, bool right)
{
    const fsrs::Grade grade = right ? fsrs::Grade::Good : fsrs::Grade::Again;
    Schedule next;
    next.memory = schedule.memory.stability > 0
                      ? fsrs::NextReview(schedule.memory, ElapsedDays(OrNow(last), OrNow(when)), grade)
                      : fsrs::FirstReview(grade);
    next.interval = right ? fsrs::IntervalDays(next.memory.stability) : 0;
    return next;
}

} // namespace

QDateTime ReadTime(const QString &when)
{
    return QDateTime::fromString(when, Qt::ISODate);
}

const QDateTime &LastAnswerTime(const VerbStats &stats)
{
    ReadTimeCache &cache = stats.lastRead;
    if (!cache.text.isSharedWith(stats.lastAsked) && cache.text != stats.lastAsked)
        cache = {stats.lastAsked, ReadTime(stats.lastAsked)};
    return cache.time;
}

void SetLastAsked(VerbStats &stats, const QString &when)
{
    stats.lastAsked = when;
    stats.lastRead = {when, ReadTime(when)};
}

void GradeAnswer(VerbStats &stats, bool right, const QString &when)
{
    if (right && !HasSchedule(stats) && !InReview(stats)) {
        SetLastAsked(stats, when);
        return;
    }
    const Schedule schedule = HasSchedule(stats) ? stats.schedule : ScheduleFromBox(stats);
    const QDateTime last = LastAnswerTime(stats);
    SetLastAsked(stats, when);
    stats.schedule = Graded(schedule, last, LastAnswerTime(stats), right);
}

void NoteAnswer(VerbStats &stats, std::int32_t test, bool right, const QString &when)
{
    Q_ASSERT(test >= 1 && test <= kTestKinds);
    const auto kind = static_cast<std::size_t>(test - 1);
    GradeAnswer(stats, right, when);
    stats.asked[kind] = std::min(stats.asked[kind] + 1, kMaxCount);
    if (!right) {
        stats.missed[kind] = std::min(stats.missed[kind] + 1, kMaxCount);
        stats.box = 1;
    } else if (test == kReviewTest && stats.box > 0) {
        stats.box = std::min(stats.box + 1, kTopBox);
    }
}

Schedule ScheduleFromBox(const VerbStats &stats)
{
    const int rights = stats.box > 0 ? stats.box - 1 : TotalMissed(stats) > 0 ? kTopBox : -1;
    if (rights < 0)
        return {};
    const QDateTime &last = LastAnswerTime(stats);
    Schedule schedule = Graded({}, {}, {}, false);
    for (int day = rights - 1; day >= 0; --day)
        schedule = Graded(schedule, last.addDays(-day - 1), last.addDays(-day), true);
    return schedule;
}

bool InReview(const VerbStats &stats)
{
    return stats.box > 0 || TotalMissed(stats) > 0;
}

bool HasSchedule(const VerbStats &stats)
{
    return stats.schedule.memory.stability > 0;
}

QDateTime DueTime(const VerbStats &stats)
{
    const Schedule schedule = HasSchedule(stats) ? stats.schedule : ScheduleFromBox(stats);
    return LastAnswerTime(stats).addDays(schedule.interval);
}

bool DueBy(const QDateTime &due, const QDateTime &now)
{
    return !due.isValid() || due <= now;
}

bool IsDue(const VerbStats &stats, const QDateTime &now)
{
    return InReview(stats) && DueBy(DueTime(stats), now);
}

std::int32_t TotalMissed(const VerbStats &stats)
{
    return std::accumulate(stats.missed.begin(), stats.missed.end(), 0);
}

std::int32_t TotalAsked(const VerbStats &stats)
{
    return std::accumulate(stats.asked.begin(), stats.asked.end(), 0);
}
