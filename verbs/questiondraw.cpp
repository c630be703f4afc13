// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/questiondraw.h"

#include <cassert>

namespace {

bool InGroup(const std::vector<bool> &inGroup, std::size_t i)
{
    return inGroup.empty() || inGroup[i];
}

bool Available(const TVerbs &verbs, const TVerbsDone &done, std::size_t i, std::int32_t test, bool irregularOnly,
               const std::vector<bool> &inGroup)
{
    return !done[i] && InGroup(inGroup, i) && FitsTest(verbs[i], test, irregularOnly);
}

} // namespace

// A new kind says here which verbs it asks; until then it asks none, so
// its test is refused as having too few verbs rather than asking every one.
static_assert(kTestKinds == 5, "a new kind of test: say in FitsTest which verbs it asks");

bool FitsTest(const TVerb &verb, std::int32_t test, bool irregularOnly)
{
    switch (test) {
    case kListTest:
    case kYesNoTest:
    case kReviewTest: // asks the verbs it is given
        return true;
    case kConjugationTest:
        return !irregularOnly || verb.Irregular;
    case kAlternatesTest:
        return verb.NTenses == 2;
    default:
        return false;
    }
}

std::int32_t CountFitting(const TVerbs &verbs, std::int32_t test, bool irregularOnly, const std::vector<bool> &inGroup)
{
    assert(inGroup.empty() || inGroup.size() == verbs.size());
    std::int32_t count = 0;
    for (std::size_t i = 0; i < verbs.size(); ++i)
        count += InGroup(inGroup, i) && FitsTest(verbs[i], test, irregularOnly) ? 1 : 0;
    return count;
}

std::optional<std::int32_t> DrawVerb(const TVerbs &verbs, const TVerbsDone &done, std::int32_t test, bool irregularOnly,
                                     Random &random, const std::vector<bool> &inGroup)
{
    assert(done.size() == verbs.size());
    assert(inGroup.empty() || inGroup.size() == verbs.size());
    bool anyLeft = false;
    for (std::size_t i = 0; i < verbs.size() && !anyLeft; ++i)
        anyLeft = Available(verbs, done, i, test, irregularOnly, inGroup);
    if (!anyLeft)
        return std::nullopt;

    const auto n = static_cast<std::int32_t>(verbs.size());
    for (;;) {
        const std::int32_t i = random.Draw(n);
        if (Available(verbs, done, static_cast<std::size_t>(i), test, irregularOnly, inGroup))
            return i;
    }
}
