// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/fsrs.h"
#include "verbs/testkind.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>

// The highest review box: right answers in the review raise a verb to it,
// and it stays there; it leaves the review no more (its schedule says when
// it is asked again). Older records took a verb out after this box.
inline constexpr int kTopBox = 3;

// The most any count of the record holds: far more answers than a learner
// gives, and the sums over all kinds stay within range.
inline constexpr std::int32_t kMaxCount = 100'000'000;
static_assert(kMaxCount * static_cast<std::int64_t>(kTestKinds) < INT32_MAX);

// When a verb is asked again: its memory (no stability yet: never missed)
// and the whole days from its last answer to its next review. The due
// time is kept as a distance from the last answer, so the two cannot
// disagree.
struct Schedule {
    fsrs::Memory memory;
    int interval = 0;

    bool operator==(const Schedule &) const = default;
};

// lastAsked read as a time, kept beside the text it was read from: the
// record reads it once, as it reads or notes the answer, not every time a
// due time is asked for. A lastAsked set to another text is read anew.
struct ReadTimeCache {
    QString text;
    QDateTime time;

    // Only a copy of what lastAsked says: records equal without it.
    bool operator==(const ReadTimeCache &) const { return true; }
};

// What the record knows of one verb. box 0: never missed (or, in an older
// record, taken out of the review); 1 to 3: missed, then raised by each
// right answer in the review.
struct VerbStats {
    std::array<std::int32_t, kTestKinds> asked{};
    std::array<std::int32_t, kTestKinds> missed{};
    int box = 0;
    QString lastAsked; // ISO 8601, UTC
    Schedule schedule;
    QJsonObject other; // keys this program does not know, kept as read
    // lastAsked as read, for LastAnswerTime
    mutable ReadTimeCache lastRead;

    bool operator==(const VerbStats &) const = default;
};

// lastAsked as a time (ReadTime), read only when it changed since it was
// last read.
const QDateTime &LastAnswerTime(const VerbStats &stats);

// Sets lastAsked, and reads it as a time.
void SetLastAsked(VerbStats &stats, const QString &when);

// Counts one judged answer of a test kind of kTestKindList: a miss anywhere puts the
// verb into the first box; a right answer in the review moves it up one
// box, up to the top one. The answer is also a grade of the verb's
// schedule (GradeAnswer).
void NoteAnswer(VerbStats &stats, std::int32_t test, bool right, const QString &when);

// A right answer is "Good", a miss "Again". A verb's schedule starts at
// its first miss; from then on every answer, in any test, moves it: a
// miss makes the verb due at once, a right answer sets it further off.
// An answer time that cannot be read is taken as now. Sets lastAsked.
void GradeAnswer(VerbStats &stats, bool right, const QString &when);

// The schedule a record without one gives a verb (version 1, or version 2
// before schedules): box 1 was missed at lastAsked; a higher box was
// missed, then answered right in the review, one answer a day, the last
// at lastAsked; a verb out of review after misses, as after the last box.
Schedule ScheduleFromBox(const VerbStats &stats);

// Missed at least once: a verb stays in review from its first miss on,
// asked again when its schedule says.
bool InReview(const VerbStats &stats);

bool HasSchedule(const VerbStats &stats);

// When the verb is next due: its last answer and the interval; an
// invalid time for a time that cannot be read.
QDateTime DueTime(const VerbStats &stats);

// A due time reached at now; one that cannot be read counts as reached.
bool DueBy(const QDateTime &due, const QDateTime &now);

// In review, and due at now or before (DueBy).
bool IsDue(const VerbStats &stats, const QDateTime &now);

// A time of the record, or an invalid one.
QDateTime ReadTime(const QString &when);

std::int32_t TotalMissed(const VerbStats &stats);
std::int32_t TotalAsked(const VerbStats &stats);
