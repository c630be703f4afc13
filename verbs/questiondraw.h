// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/random.h"
#include "verbs/testkind.h"
#include "verbs/verb.h"

#include <cstdint>
#include <optional>
#include <vector>

// Whether a verb may be asked in a test of the given kind: the conjugation
// test may be limited to the irregular list; the alternate-forms test needs
// exactly two triples.
bool FitsTest(const TVerb &verb, std::int32_t test, bool irregularOnly);

// How many verbs of the table fit the test. inGroup, when not empty, holds
// one flag per verb and limits the test to the flagged ones (a group of
// Settings, "Verbs").
std::int32_t CountFitting(const TVerbs &verbs, std::int32_t test, bool irregularOnly,
                          const std::vector<bool> &inGroup = {});

// Draws a verb that fits the test, is in the group and is not marked done:
// one draw over the whole table, repeated while it is refused. Returns
// nothing, without drawing, when no such verb is left, so a draw can never
// loop forever. Without a group the draws are those of a table without groups.
std::optional<std::int32_t> DrawVerb(const TVerbs &verbs, const TVerbsDone &done, std::int32_t test, bool irregularOnly,
                                     Random &random, const std::vector<bool> &inGroup = {});
