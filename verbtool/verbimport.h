// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"
#include "verbtool/problem.h"
#include "verbtool/verbtable.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A wrong pair the import made up for a verb whose row gives none (UTF-8).
struct MadeUpPair {
    int line = 0;
    std::string inf, past, participle;
};

// How many made-up pairs are kept to be named; the rest are only counted.
inline constexpr std::size_t kMadeUpKept = 8;

// The four verb files made from a table, in the order of kVerbFiles, or the
// problems that keep the table from being written.
struct ImportResult {
    std::array<std::string, 4> files;
    Problems problems;
    std::size_t verbs = 0;
    std::vector<MadeUpPair> madeUp; // the first kMadeUpKept, in the table's order
    std::size_t madeUpCount = 0;
};

// The forms of the bundled sets by infinitive (Latin-1), that a table's
// rows are compared with.
struct KnownForms {
    std::set<std::string, std::less<>> past, participle;
};
using KnownVerbs = std::map<std::string, KnownForms, std::less<>>;
void AddKnownVerbs(KnownVerbs &known, const TVerbs &verbs);

// Columns: infinitive, simple past, past participle, then optional wrong
// simple past, wrong participle and doubling flag Y/N. Alternatives are
// separated by "/" or ","; "(none)" as the wrong simple past gives the verb
// no wrong pair. Anything the files cannot hold is a problem, with the
// table's line and column. An empty table is refused. With known verbs, a
// row whose forms look swapped or unknown against them is a warning, as is
// a form with capitals.
ImportResult ImportRows(const Table &table, const std::string &shown, const KnownVerbs *known = nullptr);
// The same, letting each row go once it is read: a large table is not held
// beside what is made of it. The table keeps its problems, header and
// encoding.
ImportResult ImportRows(Table &&table, const std::string &shown, const KnownVerbs *known = nullptr);

// The same from a table file's bytes (ReadTableBytes), each row read as the
// table is parsed: a large table is never held whole. The bytes are let go
// before the files are made.
ImportResult ImportTableFile(std::string bytes, const std::string &shown, const KnownVerbs *known = nullptr);

// The same from a UTF-8 text table (ParseTable).
ImportResult ImportTable(std::string_view bytes, const std::string &shown);

// The text written for "no wrong pair".
inline constexpr std::string_view kNoWrongPair = "(none)";
