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

std::string Trimmed(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

bool Blank(char c)
{
    return c == ' ' || c == '\t';
}

bool BlankText(std::string_view text)
{
    return std::ranges::all_of(text, Blank);
}

bool BlankRow(const TableRow &row)
{
    return std::ranges::all_of(row.cells, [](const TableCell &cell) { return BlankText(cell.text); });
}

int Characters(std::string_view s)
{
    return static_cast<int>(std::ranges::count_if(s, [](char c) { return !Continuation(c); }));
}

// A header name as compared: lower case, without blanks, "-" and "_".
std::string Key(std::string_view name)
{
    std::string key;
    for (const char c : name)
        if (!Blank(c) && c != '-' && c != '_')
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

struct FieldName {
    const char *key;
    int field;
};

const FieldName kFieldNames[] = {
    {"infinitive", kInfinitiveField},
    {"baseform", kInfinitiveField},
    {"base", kInfinitiveField},
    {"verb", kInfinitiveField},
    {"verbs", kInfinitiveField},
    {"infinitives", kInfinitiveField},
    {"simplepast", kPastField},
    {"pastsimple", kPastField},
    {"past", kPastField},
    {"pasttense", kPastField},
    {"preterite", kPastField},
    {"pastparticiple", kParticipleField},
    {"participle", kParticipleField},
    {"wrongsimplepast", kWrongPastField},
    {"wrongpast", kWrongPastField},
    {"wrongpastparticiple", kWrongParticipleField},
    {"wrongparticiple", kWrongParticipleField},
    {"doubling", kFlagField},
    {"doublingflag", kFlagField},
    {"double", kFlagField},
};

const char *const kFieldTitles[] = {"infinitive",        "simple past",           "past participle",
                                    "wrong simple past", "wrong past participle", "doubling flag"};

bool IsHeader(const TableRow &row, TableUse use)
{
    if (use == TableUse::Infinitives &&
        std::ranges::any_of(row.cells, [](const TableCell &c) { return FieldNamed(c.text) == kInfinitiveField; }))
        return true;
    const auto named = std::ranges::count_if(row.cells, [](const TableCell &c) { return FieldNamed(c.text) >= 0; });
    return named >= 2 || (!row.cells.empty() && Key(row.cells.front().text) == "infinitive");
}

// A column by its number in a text table, by its letters in a spreadsheet.
std::string ColumnName(std::size_t index, bool cellColumns)
{
    if (!cellColumns)
        return "column " + std::to_string(index + 1);
    std::string letters;
    for (auto n = static_cast<int>(index + 1); n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return "column " + letters;
}

// The row as it should have been written, cells k and k + 1 one quoted cell.
std::string JoinedRow(const TableRow &row, std::size_t k, char separator)
{
    std::string out;
    for (std::size_t j = 0; j < row.cells.size(); ++j) {
        if (j > 0)
            out += separator;
        if (j == k) {
            out += CsvCell(row.cells[j].text + separator + row.cells[j + 1].text);
            ++j;
        } else {
            out += CsvCell(row.cells[j].text);
        }
    }
    return out;
}

// Arranges rows as they are read and hands each on: only the first rows,
// among which the header is looked for, are held.
class Arranger {
public:
    Arranger(const std::string &shown, char separator, bool cellColumns, TableUse use, Table &table,
             const RowSink &sink)
        : m_shown(shown), m_separator(use == TableUse::Verbs ? separator : 0), m_cellColumns(cellColumns), m_use(use),
          m_table(table), m_sink(sink)
    {
        m_table.cellColumns = cellColumns;
    }

    // A row as read, empty ones included.
    void Take(TableRow &&row)
    {
        if (BlankRow(row))
            return;
        if (!m_decided) {
            m_first.push_back(std::move(row));
            if (m_first.size() == kHeaderSearch)
                Decide();
        } else if (m_headerRead) {
            AddRow(std::move(row));
        }
    }

    void End()
    {
        if (!m_decided)
            Decide();
    }

private:
    static constexpr std::size_t kHeaderSearch = 10; // the rows a header may be among

    const std::string &m_shown;
    char m_separator;
    bool m_cellColumns;
    TableUse m_use;
    Table &m_table;
    const RowSink &m_sink;
    std::vector<TableRow> m_first; // until the header is decided
    bool m_decided = false;
    bool m_headerRead = true;    // false: a header that cannot be read; no row is taken
    std::vector<int> m_columnOf; // per field, the header's cell, or -1
    std::vector<TableCell> m_headerCells;
    std::size_t m_width = 0; // up to the header's last named cell
    std::vector<bool> m_noted;

    void Decide()
    {
        m_decided = true;
        std::size_t first = 0;
        for (std::size_t i = 0; i < m_first.size(); ++i) {
            if (IsHeader(m_first[i], m_use)) {
                if (i > 0)
                    Note(m_first[0].line, 1,
                         "skipped " + std::string(i == 1 ? "1 row" : std::to_string(i) + " rows") +
                             " above the header at line " + std::to_string(m_first[i].line) + " (a title?)");
                m_headerRead = ReadHeader(m_first[i]);
                first = i + 1;
                break;
            }
        }
        for (std::size_t i = first; i < m_first.size() && m_headerRead; ++i)
            AddRow(std::move(m_first[i]));
        std::vector<TableRow>().swap(m_first);
    }

    void Add(int line, int column, Severity severity, std::string message)
    {
        m_table.problems.push_back({m_shown, line, column, severity, std::move(message)});
    }
    void Note(int line, int column, std::string message) { Add(line, column, Severity::Note, std::move(message)); }

    bool ReadHeader(const TableRow &header)
    {
        m_table.header = true;
        m_headerCells = header.cells;
        m_columnOf.assign(kTableFields, -1);
        bool ok = true;
        for (std::size_t j = 0; j < header.cells.size(); ++j) {
            const TableCell &cell = header.cells[j];
            if (BlankText(cell.text))
                continue;
            m_width = j + 1;
            const int field = FieldNamed(cell.text);
            if (field < 0) {
                Note(cell.line, cell.column,
                     ColumnName(j, m_cellColumns) + " \"" + Trimmed(cell.text) +
                         "\" is not a column the tool knows; ignored");
            } else if (m_columnOf[field] >= 0) {
                Add(cell.line, cell.column, Severity::Error,
                    "a second " + std::string(kFieldTitles[field]) + " column (the first is " +
                        ColumnName(static_cast<std::size_t>(m_columnOf[field]), m_cellColumns) + ")");
                ok = false;
            } else {
                m_columnOf[field] = static_cast<int>(j);
            }
        }
        for (int field : {kInfinitiveField, kPastField, kParticipleField}) {
            if (m_columnOf[field] < 0 && (field == kInfinitiveField || m_use == TableUse::Verbs)) {
                Add(header.line, header.cells.front().column, Severity::Error,
                    "the header has no " + std::string(kFieldTitles[field]) + " column" +
                        (field == kParticipleField ? " (\"Past participle\" or \"Participle\")"
                         : field == kPastField     ? " (\"Simple past\", \"Past simple\" or \"Past\")"
                                                   : " (\"Infinitive\", \"Base form\" or \"Verb\")"));
                ok = false;
            }
        }
        m_noted.assign(m_width, false);
        return ok;
    }

    // A blank at the edge of a cell of a "," or ";" table is an error.
    bool CheckBlanks(const TableRow &row)
    {
        const auto edged = [](const TableCell &c) {
            return !BlankText(c.text) && (Blank(c.text.front()) || Blank(c.text.back()));
        };
        const auto leading = [](const TableCell &c) { return !BlankText(c.text) && Blank(c.text.front()); };
        for (std::size_t j = 0; j < row.cells.size(); ++j) {
            const TableCell &cell = row.cells[j];
            if (!edged(cell))
                continue;
            const std::string sep(1, m_separator);
            if (!Blank(cell.text.front())) {
                Add(cell.line, cell.column + Characters(cell.text) - 1, Severity::Error,
                    "the cell \"" + cell.text + "\" ends with a blank; remove it");
                return false;
            }
            // Blanks after some separators but not all: a list typed into a
            // cell, its separator taken for the table's.
            const auto after = std::ranges::count_if(row.cells.begin() + 1, row.cells.end(), leading);
            if (j > 0 && after < static_cast<std::ptrdiff_t>(row.cells.size()) - 1)
                Add(cell.line, cell.column, Severity::Error,
                    "the cell \"" + cell.text + "\" begins with a blank: an unquoted \"" + sep +
                        "\" inside a cell? Quote the cell: " + JoinedRow(row, j - 1, m_separator));
            else
                Add(cell.line, cell.column, Severity::Error,
                    "the cell \"" + cell.text + "\" begins with a blank; remove the blanks after \"" + sep + "\"");
            return false;
        }
        return true;
    }

    // More cells than the header names: in a "," or ";" table a separator
    // typed inside a cell.
    bool CheckWidth(const TableRow &row)
    {
        std::size_t last = 0;
        for (std::size_t j = 0; j < row.cells.size(); ++j)
            if (!BlankText(row.cells[j].text))
                last = j + 1;
        if (last <= m_width)
            return true;
        if (m_separator == 0) {
            for (std::size_t j = m_width; j < last; ++j) {
                if (BlankText(row.cells[j].text) || (j < m_noted.size() && m_noted[j]))
                    continue;
                if (j >= m_noted.size())
                    m_noted.resize(j + 1, false);
                m_noted[j] = true;
                Note(row.cells[j].line, row.cells[j].column,
                     ColumnName(j, m_cellColumns) + " has no name in the header; ignored");
            }
            return true;
        }
        const std::string sep(1, m_separator);
        const std::string count = std::to_string(last) + " cells where the header has " + std::to_string(m_width);
        for (std::size_t j = 1; j < row.cells.size(); ++j) {
            const TableCell &cell = row.cells[j];
            if (!BlankText(cell.text) && Blank(cell.text.front())) {
                Add(cell.line, cell.column - 1, Severity::Error,
                    count + ": an unquoted \"" + sep +
                        "\" inside a cell; quote the cell: " + JoinedRow(row, j - 1, m_separator));
                return false;
            }
        }
        const TableCell &cell = row.cells[m_width];
        Add(cell.line, cell.column - 1, Severity::Error,
            count + ": an unquoted \"" + sep + "\" inside a cell? Quote a cell that holds one (\"got" + sep +
                "gotten\") or part alternatives with \"/\"");
        return false;
    }

    void AddRow(TableRow row)
    {
        if (m_use == TableUse::Infinitives) {
            const auto j = m_table.header ? static_cast<std::size_t>(m_columnOf[kInfinitiveField]) : 0;
            if (j < row.cells.size() && !BlankText(row.cells[j].text)) {
                TableCell cell = std::move(row.cells[j]);
                const auto lead = cell.text.find_first_not_of(" \t");
                cell.column += m_cellColumns ? 0 : Characters(cell.text.substr(0, lead));
                cell.text = Trimmed(cell.text);
                m_sink({row.line, {cell}});
            }
            return;
        }
        if (m_table.header && !CheckWidth(row))
            return;
        if (m_separator != 0 && !CheckBlanks(row))
            return;
        if (!m_table.header) {
            m_sink(std::move(row));
            return;
        }
        for (std::size_t j = 0; j < m_width && j < row.cells.size(); ++j) {
            if (j >= m_headerCells.size() || !BlankText(m_headerCells[j].text) || BlankText(row.cells[j].text) ||
                m_noted[j])
                continue;
            m_noted[j] = true;
            Note(row.cells[j].line, row.cells[j].column,
                 ColumnName(j, m_cellColumns) + " has no name in the header; ignored");
        }
        TableRow arranged{row.line, {}};
        const TableCell &last = row.cells.back();
        const int end = m_cellColumns ? last.column + 1 : last.column + Characters(last.text);
        int fields = kTableFields;
        while (fields > 0 && m_columnOf[fields - 1] < 0)
            --fields;
        arranged.cells.reserve(static_cast<std::size_t>(fields));
        // A header names each cell for one field at most, so each is moved once.
        for (int field = 0; field < fields; ++field) {
            const int j = m_columnOf[field];
            if (j >= 0 && static_cast<std::size_t>(j) < row.cells.size())
                arranged.cells.push_back(std::move(row.cells[static_cast<std::size_t>(j)]));
            else
                arranged.cells.push_back({"", row.line, end, j < 0});
        }
        m_sink(std::move(arranged));
    }
};

// Cuts the text into rows of cells at separator; false after an error.
bool SplitRows(std::string_view bytes, char separator, const std::string &shown, const RowSink &sink, Table &table)
{
    int line = 1, column = 1;
    TableRow row{line, {{"", line, column}}};
    bool quoted = false;
    std::size_t cells = 1;
    // A row is room for as many cells as the last one had: most rows are
    // as wide as their neighbours.
    const auto endRow = [&] {
        ++cells;
        const std::size_t width = row.cells.size();
        sink(std::move(row));
        row = TableRow{line, {}};
        row.cells.reserve(width);
        row.cells.push_back({"", line, column});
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
            if (++cells > kMaxTableCells)
                break;
            row.cells.push_back({"", line, column + 1});
        } else if (!quoted && lineEnd) {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            ++line;
            column = 1;
            endRow();
            if (cells > kMaxTableCells)
                break;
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
    if (cells > kMaxTableCells) {
        table.problems.push_back(
            {shown, line, column, Severity::Error,
             "more than " + std::to_string(kMaxTableCells) + " cells, empty ones included: is this a verb table?"});
        return false;
    }
    // The rest of the table is in the open cell: nothing to read.
    if (quoted) {
        table.problems.push_back({shown, row.cells.back().line, row.cells.back().column - 1, Severity::Error,
                                  "a quoted cell is not closed"});
        return false;
    }
    sink(std::move(row));
    return true;
}

// Whether a row among the first ones is a header when the text is cut at
// separator.
bool FindsHeader(std::string_view bytes, char separator)
{
    Table ignored;
    std::vector<TableRow> rows;
    SplitRows(
        bytes.substr(0, bytes.find_first_of("\n\r", std::min<std::size_t>(bytes.size(), 4096))), separator, "",
        [&](TableRow &&row) { rows.push_back(std::move(row)); }, ignored);
    std::erase_if(rows, BlankRow);
    for (std::size_t i = 0; i < rows.size() && i < 10; ++i)
        if (IsHeader(rows[i], TableUse::Verbs))
            return true;
    return false;
}

} // namespace

void ParseTable(std::string_view bytes, const std::string &shown, TableUse use, Table &table, const RowSink &sink)
{
    const auto bad = FirstInvalidUtf8(bytes);
    if (bad != std::string_view::npos) {
        const auto [line, column] = Position(bytes, bad);
        table.problems.push_back({shown, line, column, Severity::Error, "not UTF-8: save the table as UTF-8"});
        return;
    }
    if (bytes.starts_with("\xef\xbb\xbf"))
        bytes.remove_prefix(3);
    // The first line's separator, unless another finds a header below a
    // title such as "Verbs, year 7".
    char separator = Separator(bytes);
    if (!FindsHeader(bytes, separator))
        for (const char other : {'\t', ';', ','})
            if (other != separator && FindsHeader(bytes, other)) {
                separator = other;
                break;
            }
    // A text that cannot be cut into rows gives none: it is cut once to
    // know, one row at a time, and then for its rows.
    if (!SplitRows(
            bytes, separator, shown, [](TableRow &&) {}, table))
        return;
    Arranger arranger(shown, separator == '\t' ? 0 : separator, false, use, table, sink);
    SplitRows(
        bytes, separator, shown, [&](TableRow &&row) { arranger.Take(std::move(row)); }, table);
    arranger.End();
}

Table ParseTable(std::string_view bytes, const std::string &shown, TableUse use)
{
    Table table;
    ParseTable(bytes, shown, use, table, [&](TableRow &&row) { table.rows.push_back(std::move(row)); });
    return table;
}

Table ArrangeRows(std::vector<TableRow> rows, const std::string &shown, char typedSeparator, bool cellColumns,
                  TableUse use)
{
    Table table;
    const RowSink keep = [&](TableRow &&row) { table.rows.push_back(std::move(row)); };
    Arranger arranger(shown, typedSeparator, cellColumns, use, table, keep);
    // Each row is let go once arranged, so the table is not held twice.
    for (TableRow &row : rows)
        arranger.Take(std::move(row));
    arranger.End();
    return table;
}

int FieldNamed(std::string_view name)
{
    const std::string key = Key(name);
    for (const auto &[k, field] : kFieldNames)
        if (key == k)
            return field;
    return -1;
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
