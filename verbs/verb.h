// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Strings are 8-bit byte strings, compared byte by byte; an empty one is a
// missing form.
struct TTenses {
    std::string Inf;
    std::string Past;
    std::string Participle;

    bool operator==(const TTenses &) const = default;
};

struct TVerb {
    bool Irregular = false;   // read from irregular.txt
    std::int32_t NTenses = 0; // correct triples: Tenses[1] .. Tenses[NTenses]
    // Tenses[0] holds the yes/no proposal forms, empty when the verb has none.
    std::array<TTenses, 4> Tenses{};
    bool Regular = false; // has a regular conjugation
    bool Double = false;  // the regular rule doubles the stem's last letter

    bool operator==(const TVerb &) const = default;
};

using TVerbs = std::vector<TVerb>;
// One flag per verb: already asked in the running test.
using TVerbsDone = std::vector<bool>;
