// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/learnerrecord.h"
#include "verbs/random.h"
#include "verbs/verb.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The index in the table of the verb with this infinitive, if it holds one.
std::optional<std::int32_t> FindVerb(const TVerbs &verbs, const QString &infinitive);

// The table's verbs that are in review, as many as the test has questions
// or as there are of them, whichever is fewer: the due ones first, the
// longest overdue first, then places left to the others, the soonest due
// first; verbs due at the same time in a random order. Verbs of the record
// that the table does not hold are left out.
std::vector<std::int32_t> PlanReview(const LearnerRecord &record, const TVerbs &verbs, std::int32_t questions,
                                     Random &random);

// How many verbs in review are due at or before the time given.
qsizetype DueCount(const LearnerRecord &record, const QDateTime &by);

// The verbs in review with their next due time (invalid when unknown,
// which counts as due), the soonest first, ties by name.
QList<std::pair<QString, QDateTime>> ReviewSchedule(const LearnerRecord &record);

// Why PlanReview found nothing to ask: no miss yet, every miss since put
// right, or verbs in review that this table does not hold.
QString NoReviewText(const LearnerRecord &record);
