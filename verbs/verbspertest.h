// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// How many verbs of a set each test can ask, as the program counts them
// before a test starts (CountFitting, CountDistinctInfinitives): a test
// asks a verb at most once, a list holds different infinitives.
struct VerbsPerTest {
    std::int32_t all = 0;         // the yes/no and the conjugation test
    std::int32_t irregular = 0;   // the conjugation test on irregular verbs only
    std::int32_t alternates = 0;  // the alternate-forms test
    std::int32_t infinitives = 0; // the list test
    std::int32_t regular = 0;     // verbs with a regular conjugation

    bool operator==(const VerbsPerTest &) const = default;
};

VerbsPerTest CountVerbsPerTest(const TVerbs &verbs);

// The same counted as verbs come one at a time, for a set not held as a
// table; each infinitive it is given must stay in place until Counts.
class VerbsPerTestCounter {
public:
    explicit VerbsPerTestCounter(std::size_t expected = 0) { m_infinitives.reserve(expected); }

    void Add(const TVerb &verb, std::string_view infinitive);
    VerbsPerTest Counts();

private:
    VerbsPerTest m_counts;
    std::vector<std::string_view> m_infinitives; // sorted and made unique by Counts
};
