// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/verbspertest.h"

#include "verbs/questiondraw.h"
#include "verbs/testkind.h"

#include <algorithm>

VerbsPerTest CountVerbsPerTest(const TVerbs &verbs)
{
    VerbsPerTestCounter counter(verbs.size());
    for (const TVerb &verb : verbs)
        counter.Add(verb, verb.Tenses[1].Inf);
    return counter.Counts();
}

// As CountFitting and CountDistinctInfinitives count a table.
void VerbsPerTestCounter::Add(const TVerb &verb, std::string_view infinitive)
{
    m_counts.all += FitsTest(verb, kYesNoTest, false) ? 1 : 0;
    m_counts.irregular += FitsTest(verb, kConjugationTest, true) ? 1 : 0;
    m_counts.alternates += FitsTest(verb, kAlternatesTest, false) ? 1 : 0;
    m_counts.regular += verb.Regular ? 1 : 0;
    m_infinitives.push_back(infinitive);
}

VerbsPerTest VerbsPerTestCounter::Counts()
{
    std::sort(m_infinitives.begin(), m_infinitives.end());
    m_infinitives.erase(std::unique(m_infinitives.begin(), m_infinitives.end()), m_infinitives.end());
    VerbsPerTest counts = m_counts;
    counts.infinitives = static_cast<std::int32_t>(m_infinitives.size());
    return counts;
}
