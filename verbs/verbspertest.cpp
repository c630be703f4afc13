// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/verbspertest.h"

#include "verbs/listtest.h"
#include "verbs/questiondraw.h"
#include "verbs/testkind.h"

#include <algorithm>

VerbsPerTest CountVerbsPerTest(const TVerbs &verbs)
{
    VerbsPerTest counts;
    counts.all = CountFitting(verbs, kYesNoTest, false);
    counts.irregular = CountFitting(verbs, kConjugationTest, true);
    counts.alternates = CountFitting(verbs, kAlternatesTest, false);
    counts.infinitives = CountDistinctInfinitives(verbs);
    counts.regular = static_cast<std::int32_t>(std::ranges::count_if(verbs, &TVerb::Regular));
    return counts;
}
