// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"

#include <set>
#include <string>
#include <vector>

// The groups a test can be limited to, as teachers group irregular verbs.
// A verb is in a pattern group when it is irregular and one of its correct
// triples that is not its regular conjugation follows the pattern; a verb
// with alternatives can be in two groups (get - got - got, get - got -
// gotten).
enum class VerbGroup {
    All,              // no limit
    NoChange,         // cut - cut - cut
    PastIsParticiple, // keep - kept - kept (not cut - cut - cut)
    VowelChange,      // sing - sang - sung: one letter i, a, u, the rest alike
    ParticipleN,      // break - broke - broken, see - saw - seen, go - went - gone
    Review,           // the verbs the learner record keeps in review
};

// Whether verb follows the group's pattern; always for All, never for
// Review, which only the record knows.
bool FollowsPattern(const TVerb &verb, VerbGroup group);

// One flag per verb of the table: in the group. Review takes the
// infinitives in review as the table spells them. All gives no flags at all,
// which the draws read as "every verb", so they stay as without groups.
std::vector<bool> GroupMembers(const TVerbs &verbs, VerbGroup group, const std::set<std::string> &inReview = {});
