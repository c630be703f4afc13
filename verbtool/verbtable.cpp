// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/verbtable.h"

#include "verbs/utf8.h"

#include <algorithm>
#include <cctype>

namespace {

bool Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// Line and character column of a byte position.
std::pair<int, int> Position(std::string_view s, std::size_t at)
{
    int line = 1, column = 1;
    for (std::size_t i = 0; i < at; ++i) {
        if (s[i] == '\n' || (s[i] == '\r' && (i + 1 >= s.size() || s[i + 1] != '\n'))) {
            ++line;
            column = 1;
        } else if (s[i] != '\r' && !Continuation(s[i])) {
            ++column;
        }
    }
    return {line, column};
}

char Separator(std::string_view s)
{
    bool quoted = false;
    char found = ',';
    for (const char c : s) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == '\t')
            return '\t';
        else if (!quoted && c == ';')
            found = ';';
    }
    return found;
}

bool BlankRow(const TableRow &row)
{
    return std::ranges::all_of(row.cells, [](const TableCell &cell) {
        return std::ranges::all_of(cell.text, [](char c) { return c == ' ' || c == '\t'; });
    });
}

std::string Lower(std::string s)
{
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Trimmed(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

} // namespace

Table ParseTable(std::string_view bytes, const std::string &shown)
{
    Table table;
    const auto bad = FirstInvalidUtf8(bytes);
    if (bad != std::string_view::npos) {
        const auto [line, column] = Position(bytes, bad);
        table.problems.push_back({shown, line, column, Severity::Error, "not UTF-8: save the table as UTF-8"});
        return table;
    }
    if (bytes.starts_with("\xef\xbb\xbf"))
        bytes.remove_prefix(3);
    const char separator = Separator(bytes);

    std::vector<TableRow> rows;
    int line = 1, column = 1;
    TableRow row{line, {{"", line, column}}};
    bool quoted = false;
    const auto endRow = [&] {
        rows.push_back(std::move(row));
        row = TableRow{line, {{"", line, column}}};
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        TableCell &cell = row.cells.back();
        const bool lineEnd = c == '\n' || c == '\r';
        if (quoted && c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
            cell.text += '"';
            ++i;
            column += 2;
            continue;
        }
        if (c == '"' && (quoted || Trimmed(cell.text).empty())) {
            if (!quoted)
                cell = {"", line, column + 1};
            quoted = !quoted;
        } else if (!quoted && c == separator) {
            row.cells.push_back({"", line, column + 1});
        } else if (!quoted && lineEnd) {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            ++line;
            column = 1;
            endRow();
            continue;
        } else {
            cell.text += c;
            if (lineEnd) {
                if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                    cell.text += bytes[++i];
                ++line;
                column = 1;
                continue;
            }
        }
        if (!Continuation(c))
            ++column;
    }
    // The rest of the table is in the open cell: nothing to read.
    if (quoted) {
        table.problems.push_back({shown, row.cells.back().line, row.cells.back().column - 1, Severity::Error,
                                  "a quoted cell is not closed"});
        return table;
    }
    rows.push_back(std::move(row));

    for (auto &r : rows)
        if (!BlankRow(r))
            table.rows.push_back(std::move(r));
    if (!table.rows.empty() && Lower(Trimmed(table.rows.front().cells.front().text)) == "infinitive")
        table.rows.erase(table.rows.begin());
    return table;
}

std::string CsvCell(std::string_view utf8)
{
    const bool quote = utf8.find_first_of(",;\"\n\r\t") != std::string_view::npos ||
                       (!utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' '));
    if (!quote)
        return std::string(utf8);
    std::string out = "\"";
    for (const char c : utf8) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}
