// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/learnerrecord.h"
#include "verbs/random.h"
#include "verbs/verb.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The index in the table of the verb with this infinitive, if it holds one.
std::optional<std::int32_t> FindVerb(const TVerbs &verbs, const QString &infinitive);

// The table's verbs in review that are due at now, as many as the test has
// questions or as there are of them, whichever is fewer: the longest
// overdue first, verbs due at the same time in a random order. A verb not
// due yet is not asked: its schedule says it is still known. Verbs of the
// record that the table does not hold are left out.
std::vector<std::int32_t> PlanReview(const LearnerRecord &record, const TVerbs &verbs, std::int32_t questions,
                                     const QDateTime &now, Random &random);

// How many verbs in review are due at or before the time given.
qsizetype DueCount(const LearnerRecord &record, const QDateTime &by);

// How many of these verbs are learnt for now: in review and not due again
// at now.
qsizetype LearntCount(const LearnerRecord &record, const QStringList &infinitives, const QDateTime &now);

// The verbs in review with their next due time (invalid when unknown,
// which counts as due), the soonest first, ties by name.
QList<std::pair<QString, QDateTime>> ReviewSchedule(const LearnerRecord &record);

// The verb of the table in review that is due next, and when; nothing
// when the table holds none of the verbs in review.
std::optional<std::pair<QString, QDateTime>> NextDue(const LearnerRecord &record, const TVerbs &verbs);

// Why PlanReview found nothing to ask at now: no miss yet, verbs in review
// that this table does not hold, or none due yet (then which is next, and
// when, in local time).
QString NoReviewText(const LearnerRecord &record, const TVerbs &verbs);
