// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbtool/problem.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A cell of a table as written (UTF-8), where it starts in the table.
struct TableCell {
    std::string text;
    int line = 1;
    int column = 1;      // in characters; in a spreadsheet, the cell's column (A is 1)
    bool present = true; // false: the row ends before this cell
};

struct TableRow {
    int line = 1;
    std::vector<TableCell> cells;
};

// What the columns hold, in the order of a table without a header.
enum TableField { kInfinitiveField, kPastField, kParticipleField, kWrongPastField, kWrongParticipleField, kFlagField };
inline constexpr int kTableFields = 6;

struct Table {
    // The verbs' rows, their cells in field order: without the header, the
    // rows above it and empty rows.
    std::vector<TableRow> rows;
    Problems problems;        // errors, and notes of what was skipped or ignored
    bool header = false;      // the columns were found by their names
    bool cellColumns = false; // a spreadsheet: columns count cells
    std::string encoding = "UTF-8";
};

// The most cells a table may have, empty ones included: far more than any
// verb list, and little enough memory.
inline constexpr std::size_t kMaxTableCells = 1000000;

// A table of verbs, or a list of infinitives (pick): one column, or a
// column named as the infinitive among others; cells are trimmed.
enum class TableUse { Verbs, Infinitives };

// The field a header cell names ("Past simple", "base form"; case and
// blanks ignored), or -1.
int FieldNamed(std::string_view name);

// Reads a CSV (",", or ";" as some spreadsheets write it) or tab-separated
// table in UTF-8, with "" quoting; the separator is the first of tab, ";"
// and "," found in the first line; more than kMaxTableCells is refused. See
// ArrangeRows for the header.
Table ParseTable(std::string_view bytes, const std::string &shown, TableUse use = TableUse::Verbs);

// Takes each row of a table as it is read.
using RowSink = std::function<void(TableRow &&row)>;

// The same, giving each row to sink as it is arranged, so that no table is
// held whole; table gets the rest (its problems, header), set before the
// first row. A text that cannot be cut into rows gives none.
void ParseTable(std::string_view bytes, const std::string &shown, TableUse use, Table &table, const RowSink &sink);

// Finds the header among the first rows: a row with two or more known
// names, or whose first cell is "infinitive"; the rows above it are
// skipped with a note, columns of other names ignored with a note. Without
// one the columns are in field order. Rows are given as read, empty ones
// included. typedSeparator: a "," or ";" table, where a blank at the edge
// of a cell or a cell past the header's last may be a separator typed
// inside a cell, and is refused.
Table ArrangeRows(std::vector<TableRow> rows, const std::string &shown, char typedSeparator, bool cellColumns,
                  TableUse use = TableUse::Verbs);

// A CSV cell, quoted when it holds a comma, a quote, a line break or an
// outer blank.
std::string CsvCell(std::string_view utf8);
