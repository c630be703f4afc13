// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/listtest.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

bool IsExpected(const TVerb &verb, bool findRegular, bool include)
{
    if (findRegular)
        return !verb.Irregular || (include && verb.Regular);
    return verb.Irregular && (include || !verb.Regular);
}

std::string UpperCaseAscii(std::string_view text)
{
    std::string upper(text);
    for (char &c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::int32_t CountDistinctInfinitives(std::span<const TVerb> verbs)
{
    std::unordered_set<std::string_view> infinitives;
    for (const TVerb &verb : verbs)
        infinitives.insert(verb.Tenses[1].Inf);
    return static_cast<std::int32_t>(infinitives.size());
}

bool IsAnswer(std::span<const std::string> answers, std::string_view text)
{
    return std::find(answers.begin(), answers.end(), text) != answers.end();
}

bool ListAnswerCorrect(std::span<const std::string> expected, std::span<const std::string> given)
{
    return given.size() == expected.size() &&
           std::all_of(given.begin(), given.end(), [&](const std::string &entry) { return IsAnswer(expected, entry); });
}

std::vector<ListVerdict> ListVerdicts(std::span<const std::string> drawn, std::span<const std::string> expected,
                                      std::span<const std::string> given)
{
    std::vector<ListVerdict> verdicts;
    for (const std::string &verb : drawn)
        verdicts.push_back({verb, IsAnswer(expected, verb) == IsAnswer(given, verb)});
    return verdicts;
}

std::vector<std::int32_t> DrawList(std::span<const TVerb> verbs, std::int32_t count, Random &random)
{
    return DrawList(verbs, count, CountDistinctInfinitives(verbs), random);
}

std::vector<std::int32_t> DrawList(std::span<const TVerb> verbs, std::int32_t count, std::int32_t distinct,
                                   Random &random)
{
    if (distinct < count)
        throw std::runtime_error("The verb table holds only " + std::to_string(distinct) +
                                 " different verbs; a list needs " + std::to_string(count));

    std::vector<std::int32_t> drawn;
    std::vector<std::string_view> infinitives;
    const auto n = static_cast<std::int32_t>(verbs.size());
    while (static_cast<std::int32_t>(drawn.size()) < count) {
        const std::int32_t r = random.Draw(n);
        const std::string_view inf = verbs[static_cast<std::size_t>(r)].Tenses[1].Inf;
        if (std::find(infinitives.begin(), infinitives.end(), inf) != infinitives.end())
            continue;
        drawn.push_back(r);
        infinitives.push_back(inf);
    }
    return drawn;
}
