// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"

#include <string>
#include <string_view>
#include <vector>

// What is wrong with one answer box; the window picks its colour.
// Repeated: a known form given again in the second box of a pair.
enum class Mark { None, Wrong, Repeated };

struct Verdict {
    bool correct = false;
    Mark past = Mark::None;
    Mark participle = Mark::None;

    bool operator==(const Verdict &) const = default;
};

struct AlternatesVerdict {
    bool correct = false;
    Mark past = Mark::None;
    Mark participle = Mark::None;
    Mark past2 = Mark::None;
    Mark participle2 = Mark::None;

    bool operator==(const AlternatesVerdict &) const = default;
};

// Judges a typed simple past and participle against the correct triples
// Tenses[1] .. Tenses[NTenses]; each form may come from any triple. An empty
// participle stands for "-", and "were" counts as "was" for the verb "be".
// A form that is not accepted is marked Wrong.
Verdict JudgeConjugation(const TVerb &verb, std::string_view past, std::string_view participle);

// Judges the learner's claim that the shown forms are right (claimRight) or
// wrong. Every shown form that is not accepted is marked Wrong, whatever
// the claim.
Verdict JudgeYesNo(const TVerb &verb, std::string_view shownPast, std::string_view shownParticiple, bool claimRight);

// Judges both alternatives of a verb with exactly two triples, in either
// order; pasts and participles are judged apart. An empty second entry
// repeats the first. Unknown forms are marked Wrong; a known form typed
// twice has its second copy marked Repeated.
AlternatesVerdict JudgeAlternates(const TVerb &verb, std::string_view past1, std::string_view participle1,
                                  std::string_view past2, std::string_view participle2);

// The forms of one tense (&TTenses::Past or &TTenses::Participle) that
// JudgeConjugation accepts, each once, in table order, "-" for no
// participle included; for "be", "were" follows "was".
std::vector<std::string> AcceptedForms(const TVerb &verb, std::string TTenses::*tense);
