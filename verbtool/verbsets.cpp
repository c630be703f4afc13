// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/verbsets.h"

#include "verbtool/verbcheck.h"
#include "verbtool/verbexport.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// A set's verbs as export writes them, one row each in the order of its
// verbs, so that import makes the same lines of them again.
std::vector<TableRow> ExportedRows(const VerbFolder &folder)
{
    Table table = ParseTable(ExportTable(folder), "");
    return std::move(table.rows);
}

// Edits from one string to the other, for "the nearest is".
std::size_t Distance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string RowText(const TableRow &row)
{
    std::string text;
    for (std::size_t k = 1; k < row.cells.size(); ++k)
        text += (k == 1 ? "" : ", ") + row.cells[k].text;
    return text;
}

} // namespace

Table PickVerbs(const Table &list, const std::string &shown, const VerbFolder &bundled, const std::string &bundledShown)
{
    Table picked;
    picked.problems = list.problems;
    const std::vector<TableRow> rows = ExportedRows(bundled);
    std::multimap<std::string, std::size_t> byInfinitive;
    for (std::size_t i = 0; i < rows.size(); ++i)
        byInfinitive.emplace(rows[i].cells[0].text, i);
    std::map<std::string, int> listed;
    for (const TableRow &item : list.rows) {
        const TableCell &cell = item.cells.front();
        const auto [first, end] = byInfinitive.equal_range(cell.text);
        if (first == end) {
            std::string nearest;
            std::size_t best = std::string::npos;
            for (const auto &[inf, index] : byInfinitive) {
                const std::size_t d = Distance(cell.text, inf);
                if (d < best) {
                    best = d;
                    nearest = inf;
                }
            }
            picked.problems.push_back({shown, cell.line, cell.column, Severity::Error,
                                       "\"" + cell.text + "\" is not a verb of the bundled set " + bundledShown +
                                           (nearest.empty() ? "" : "; the nearest is \"" + nearest + "\"")});
            continue;
        }
        if (const auto [at, added] = listed.emplace(cell.text, cell.line); !added) {
            picked.problems.push_back(
                {shown, cell.line, cell.column, Severity::Note,
                 "\"" + cell.text + "\" is also at line " + std::to_string(at->second) + "; taken once"});
            continue;
        }
        for (auto it = first; it != end; ++it) {
            TableRow row = rows[it->second];
            // Problems of the row, should there be any, point at the list.
            for (TableCell &c : row.cells) {
                c.line = cell.line;
                c.column = cell.column;
            }
            row.line = cell.line;
            picked.rows.push_back(std::move(row));
        }
    }
    return picked;
}

Table MergeSets(const VerbFolder &a, const std::string &aShown, const VerbFolder &b, const std::string &bShown)
{
    Table merged;
    const std::vector<TableRow> aRows = ExportedRows(a), bRows = ExportedRows(b);
    // A verb is its infinitive and its file: "hang" may be regular and irregular.
    std::map<std::pair<std::string, int>, std::size_t> inA;
    for (std::size_t i = 0; i < aRows.size() && i < a.verbs.size(); ++i) {
        inA.emplace(std::pair{aRows[i].cells[0].text, static_cast<int>(a.verbs[i].txt)}, i);
        merged.rows.push_back(aRows[i]);
    }
    for (std::size_t i = 0; i < bRows.size() && i < b.verbs.size(); ++i) {
        const LoadedVerb &verb = b.verbs[i];
        const auto found = inA.find({bRows[i].cells[0].text, static_cast<int>(verb.txt)});
        if (found == inA.end()) {
            merged.rows.push_back(bRows[i]);
            continue;
        }
        const TableRow &kept = aRows[found->second];
        if (RowText(kept) != RowText(bRows[i])) {
            const LoadedVerb &aVerb = a.verbs[found->second];
            merged.problems.push_back({b.files[verb.txt].shown, verb.txtLine, 1, Severity::Warning,
                                       "\"" + bRows[i].cells[0].text + "\" differs from " + a.files[aVerb.txt].shown +
                                           ":" + std::to_string(aVerb.txtLine) + " (" + bShown + ": " +
                                           RowText(bRows[i]) + "; " + aShown + ": " + RowText(kept) +
                                           "); kept the one of " + aShown});
        }
    }
    return merged;
}
