// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/questiondraw.h"

#include <algorithm>
#include <cassert>

namespace {

bool Available(const TVerbs &verbs, const TVerbsDone &done, std::size_t i, std::int32_t test, bool irregularOnly)
{
    return !done[i] && FitsTest(verbs[i], test, irregularOnly);
}

} // namespace

bool FitsTest(const TVerb &verb, std::int32_t test, bool irregularOnly)
{
    switch (test) {
    case kConjugationTest:
        return !irregularOnly || verb.Irregular;
    case kAlternatesTest:
        return verb.NTenses == 2;
    default:
        return true;
    }
}

std::int32_t CountFitting(const TVerbs &verbs, std::int32_t test, bool irregularOnly)
{
    return static_cast<std::int32_t>(std::count_if(
        verbs.begin(), verbs.end(), [&](const TVerb &verb) { return FitsTest(verb, test, irregularOnly); }));
}

std::optional<std::int32_t> DrawVerb(const TVerbs &verbs, const TVerbsDone &done, std::int32_t test, bool irregularOnly,
                                     Random &random)
{
    assert(done.size() == verbs.size());
    bool anyLeft = false;
    for (std::size_t i = 0; i < verbs.size() && !anyLeft; ++i)
        anyLeft = Available(verbs, done, i, test, irregularOnly);
    if (!anyLeft)
        return std::nullopt;

    const auto n = static_cast<std::int32_t>(verbs.size());
    for (;;) {
        const std::int32_t i = random.Draw(n);
        if (Available(verbs, done, static_cast<std::size_t>(i), test, irregularOnly))
            return i;
    }
}
