// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/answercheck.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace {

using Field = std::string TTenses::*;

// The check takes "were" for "was" with this one verb.
bool WereCountsAsWas(const TVerb &verb)
{
    return verb.Tenses[1].Inf == "be";
}

// Whether form is the given field of one of the correct triples.
bool Accepted(const TVerb &verb, Field field, std::string_view form)
{
    assert(verb.NTenses >= 0 && verb.NTenses < static_cast<std::int32_t>(verb.Tenses.size()));
    for (std::int32_t i = 1; i <= verb.NTenses; ++i) {
        if (verb.Tenses[i].*field == form)
            return true;
    }
    return false;
}

struct PairMarks {
    bool right = false;
    Mark first = Mark::None;
    Mark second = Mark::None;
};

// One column of the alternates test: the two entries must be the two stored
// forms, in either order.
PairMarks JudgePair(const TVerb &verb, Field field, std::string_view first, std::string_view second)
{
    const std::string &a = verb.Tenses[1].*field;
    const std::string &b = verb.Tenses[2].*field;
    PairMarks marks;
    marks.right = (first == a && second == b) || (first == b && second == a);
    if (marks.right)
        return marks;
    if (first != a && first != b)
        marks.first = Mark::Wrong;
    if (second != a && second != b)
        marks.second = Mark::Wrong;
    // Both entries are known forms, so the same one was typed twice.
    if (marks.first == Mark::None && marks.second == Mark::None && first == second)
        marks.second = Mark::Repeated;
    return marks;
}

} // namespace

Verdict JudgeConjugation(const TVerb &verb, std::string_view past, std::string_view participle)
{
    if (participle.empty())
        participle = "-";
    if (WereCountsAsWas(verb) && past == "were")
        past = "was";

    const bool pastRight = Accepted(verb, &TTenses::Past, past);
    const bool participleRight = Accepted(verb, &TTenses::Participle, participle);
    return {pastRight && participleRight, pastRight ? Mark::None : Mark::Wrong,
            participleRight ? Mark::None : Mark::Wrong};
}

Verdict JudgeYesNo(const TVerb &verb, std::string_view shownPast, std::string_view shownParticiple, bool claimRight)
{
    Verdict verdict = JudgeConjugation(verb, shownPast, shownParticiple);
    verdict.correct = verdict.correct == claimRight;
    return verdict;
}

AlternatesVerdict JudgeAlternates(const TVerb &verb, std::string_view past1, std::string_view participle1,
                                  std::string_view past2, std::string_view participle2)
{
    if (participle2.empty())
        participle2 = participle1;
    if (past2.empty())
        past2 = past1;

    const PairMarks pasts = JudgePair(verb, &TTenses::Past, past1, past2);
    const PairMarks participles = JudgePair(verb, &TTenses::Participle, participle1, participle2);
    return {pasts.right && participles.right, pasts.first, participles.first, pasts.second, participles.second};
}

std::vector<std::string> AcceptedForms(const TVerb &verb, Field tense)
{
    std::vector<std::string> forms;
    for (std::int32_t i = 1; i <= verb.NTenses && i < static_cast<std::int32_t>(verb.Tenses.size()); ++i) {
        const std::string &form = verb.Tenses[static_cast<std::size_t>(i)].*tense;
        if (std::ranges::find(forms, form) == forms.end())
            forms.push_back(form);
    }
    const auto known = [&](std::string_view form) { return std::ranges::find(forms, form) != forms.end(); };
    if (tense == &TTenses::Past && WereCountsAsWas(verb) && known("was") && !known("were"))
        forms.emplace_back("were");
    return forms;
}
