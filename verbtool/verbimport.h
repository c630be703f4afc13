// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbtool/problem.h"

#include <array>
#include <string>
#include <string_view>

// The four verb files made from a table, in the order of kVerbFiles, or the
// problems that keep the table from being written.
struct ImportResult {
    std::array<std::string, 4> files;
    Problems problems;
    std::size_t verbs = 0;
};

// Columns: infinitive, simple past, past participle, then optional wrong
// simple past, wrong participle and doubling flag Y/N. Alternatives are
// separated by "/" or ","; "(none)" as the wrong simple past gives the verb
// no wrong pair. Anything the files cannot hold is a problem, with the
// table's line and column.
ImportResult ImportTable(std::string_view bytes, const std::string &shown);

// The text written for "no wrong pair".
inline constexpr std::string_view kNoWrongPair = "(none)";
