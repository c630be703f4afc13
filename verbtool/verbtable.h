// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbtool/problem.h"

#include <string>
#include <string_view>
#include <vector>

// A cell of a table as written (UTF-8), where it starts in the table.
struct TableCell {
    std::string text;
    int line = 1;
    int column = 1; // in characters
};

struct TableRow {
    int line = 1;
    std::vector<TableCell> cells;
};

struct Table {
    std::vector<TableRow> rows; // without the header and empty rows
    Problems problems;
};

// Reads a CSV (",", or ";" as some spreadsheets write it) or tab-separated
// table in UTF-8, with "" quoting; the separator is the first of tab, ";"
// and "," found in the first line. A first row whose first cell is
// "infinitive" is a header.
Table ParseTable(std::string_view bytes, const std::string &shown);

// A CSV cell, quoted when it holds a comma, a quote, a line break or an
// outer blank.
std::string CsvCell(std::string_view utf8);
