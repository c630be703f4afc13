// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/learnerrecord.h"
#include "verbs/random.h"
#include "verbs/verb.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The index in the table of the verb with this infinitive, if it holds one.
std::optional<std::int32_t> FindVerb(const TVerbs &verbs, const QString &infinitive);

// The table's verbs that are in review, in a random order, as many as the
// test has questions or as there are of them, whichever is fewer. Verbs of
// the record that the table does not hold are left out.
std::vector<std::int32_t> PlanReview(const LearnerRecord &record, const TVerbs &verbs, std::int32_t questions,
                                     Random &random);

// Why PlanReview found nothing to ask: no miss yet, every miss since put
// right, or verbs in review that this table does not hold.
QString NoReviewText(const LearnerRecord &record);
