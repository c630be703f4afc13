// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/regularity.h"

#include "verbs/answercheck.h"
#include "verbs/regularforms.h"

#include <algorithm>

namespace {

bool IsVowel(char c)
{
    return std::string_view("aeiou").find(c) != std::string_view::npos;
}

// "u" after "q" is part of the consonant (quit, equip).
bool VowelAt(std::string_view s, std::size_t i)
{
    return IsVowel(s[i]) && !(s[i] == 'u' && i > 0 && s[i - 1] == 'q');
}

int VowelGroups(std::string_view s)
{
    int groups = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (VowelAt(s, i) && (i == 0 || !VowelAt(s, i - 1)))
            ++groups;
    return groups;
}

} // namespace

bool EndsConsonantVowelConsonant(std::string_view s)
{
    const auto n = s.size();
    if (n < 3 || std::string_view("wxy").find(s.back()) != std::string_view::npos)
        return false;
    return !VowelAt(s, n - 1) && VowelAt(s, n - 2) && !VowelAt(s, n - 3);
}

bool IsRegularForm(std::string_view inf, std::string_view form)
{
    if (inf.empty())
        return false;
    const std::string s(inf);
    const char last = s.back();
    if (form == s + "ed")
        return true;
    if (last == 'e' && form == s + "d")
        return true;
    if (last == 'y' && s.size() > 1 && !IsVowel(s[s.size() - 2]) && form == s.substr(0, s.size() - 1) + "ied")
        return true;
    if (last == 'c' && form == s + "ked")
        return true;
    return !IsVowel(last) && last != 'y' && form == s + last + "ed";
}

std::pair<std::string, std::string> RuleForms(const TVerb &verb, bool doubled)
{
    TVerb v = verb;
    v.Double = doubled;
    std::string past, participle;
    RegularForms(v, past, participle);
    return {past, participle};
}

bool RuleAccepted(const TVerb &verb, bool doubled)
{
    const auto [past, participle] = RuleForms(verb, doubled);
    return JudgeConjugation(verb, past, participle).correct;
}

bool HasRegularConjugation(const TVerb &verb)
{
    if (RuleAccepted(verb, false) || RuleAccepted(verb, true))
        return true;
    bool past = false, participle = false;
    for (std::int32_t k = 1; k <= verb.NTenses; ++k) {
        past = past || IsRegularForm(verb.Tenses[k].Inf, verb.Tenses[k].Past);
        participle = participle || IsRegularForm(verb.Tenses[k].Inf, verb.Tenses[k].Participle);
    }
    return past && participle;
}

bool IsRegularOnly(const TVerb &verb)
{
    const TTenses &t = verb.Tenses[1];
    return verb.NTenses == 1 && t.Past == t.Participle && IsRegularForm(t.Inf, t.Past);
}

bool GuessDoubling(std::string_view inf, std::span<const std::string_view> sortedInfinitives)
{
    if (!EndsConsonantVowelConsonant(inf))
        return false;
    if (VowelGroups(inf) == 1)
        return true;
    for (std::size_t start = 1; start + 3 <= inf.size(); ++start) {
        const auto tail = inf.substr(start);
        if (VowelGroups(tail) == 1 && std::ranges::binary_search(sortedInfinitives, tail))
            return true;
    }
    return false;
}
