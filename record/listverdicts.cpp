// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/listverdicts.h"

#include "verbs/listtest.h"

#include <algorithm>

std::vector<std::pair<std::string, bool>> ListVerdicts(std::span<const std::string> expected,
                                                       std::span<const std::string> given,
                                                       std::span<const std::string> leftBehind)
{
    std::vector<std::pair<std::string, bool>> verdicts;
    for (const std::string &verb : expected)
        verdicts.emplace_back(verb, IsAnswer(given, verb));
    for (const std::string &verb : given) {
        if (!IsAnswer(expected, verb))
            verdicts.emplace_back(verb, false);
    }
    const auto isExpected = [&](const std::string &entry) {
        return std::any_of(expected.begin(), expected.end(),
                           [&](const std::string &verb) { return verb == entry || UpperCaseAscii(verb) == entry; });
    };
    for (const std::string &entry : leftBehind) {
        if (!isExpected(entry))
            verdicts.emplace_back(entry, true);
    }
    return verdicts;
}
