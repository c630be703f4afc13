// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/random.h"
#include "verbs/verb.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whether the learner is to move a drawn verb into the answer list: when
// finding regular verbs, every verb that is not irregular, and with include
// also the irregular ones that have a regular conjugation too; when finding
// irregular verbs, the irregular ones without a regular conjugation, and
// with include all irregular ones.
bool IsExpected(const TVerb &verb, bool findRegular, bool include);

// Only the letters a to z change; every other byte stays as it is.
std::string UpperCaseAscii(std::string_view text);

// How many different infinitives (Tenses[1].Inf) the table holds: a list of
// more verbs than that cannot be drawn.
std::int32_t CountDistinctInfinitives(std::span<const TVerb> verbs);

// Whether text is one of the answers, compared exactly.
bool IsAnswer(std::span<const std::string> answers, std::string_view text);

// The learner moved exactly the expected verbs. Entries are all different on
// each side, so equal counts and every given entry expected is enough.
bool ListAnswerCorrect(std::span<const std::string> expected, std::span<const std::string> given);

// One verb of a judged list and whether the learner placed it right.
struct ListVerdict {
    std::string infinitive;
    bool right = false;

    bool operator==(const ListVerdict &) const = default;
};

// The verdicts on one judged list, in the order drawn: a drawn verb is
// placed right when it was moved exactly if it was expected.
std::vector<ListVerdict> ListVerdicts(std::span<const std::string> drawn, std::span<const std::string> expected,
                                      std::span<const std::string> given);

// Draws the indices of count verbs of the table with all different
// infinitives: each draw over the whole table, refused and repeated while
// its infinitive is already in the list. Throws std::runtime_error, without
// drawing, when the table holds fewer different infinitives than count, as
// the draw would then never end.
std::vector<std::int32_t> DrawList(std::span<const TVerb> verbs, std::int32_t count, Random &random);

// The same with the table's count of different infinitives given, counted
// once per test rather than at every list.
std::vector<std::int32_t> DrawList(std::span<const TVerb> verbs, std::int32_t count, std::int32_t distinct,
                                   Random &random);
