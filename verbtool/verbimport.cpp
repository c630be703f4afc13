// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/verbimport.h"

#include "verbs/answercheck.h"
#include "verbs/readverbs.h"
#include "verbtool/regularity.h"
#include "verbtool/tablefile.h"
#include "verbtool/verbcheck.h"
#include "verbtool/verbtable.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <unordered_map>

using verbfile::kColumnWidth;
using verbfile::kInfinitiveColumn;
using verbfile::kMaxAlternatives;
using verbfile::kPastColumn;
using verbfile::kProposalPastColumn;

namespace {

const char *const kColumnNames[] = {"infinitive",        "simple past",           "past participle",
                                    "wrong simple past", "wrong past participle", "doubling flag"};

// Where a cell starts in the table.
struct Place {
    int line = 1;
    int column = 1;
};

Place PlaceOf(const TableCell &cell)
{
    return {cell.line, cell.column};
}

// The cells of a row that an entry keeps the place of.
enum EntryCell { kInfinitiveCell, kPastCell, kWrongPastCell, kFlagCell };

// A row read, until its lines are written: only the forms and where the
// cells that later decisions blame are, and the verb is made anew where it
// is needed, so that a large table is not held several times over. The
// forms (Latin-1) lie in the importer's texts, one after another, as no
// form is longer than 255 characters.
struct Entry {
    int line = 0;
    // The columns of the cells later decisions blame (EntryCell), on the
    // entry's line unless spread: their places are then the importer's.
    std::array<std::int32_t, 4> columns{};
    bool spread = false;
    // Infinitive, simple past and participle, the alternatives joined with
    // ",", which no form holds.
    std::uint32_t forms = 0;
    std::uint8_t infSize = 0, pastSize = 0, participleSize = 0;
    // The wrong simple past and participle.
    std::uint32_t wrong = 0;
    std::uint8_t wrongPastSize = 0, wrongParticipleSize = 0;
    std::optional<bool> flag;
    bool noWrongPair = false;
    bool regularOnly = false;
    bool regular = false; // decided: has a regular conjugation
    bool doubled = false; // decided: the doubling flag written
};

std::vector<std::string> Split(std::string_view joined)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = joined.find(',', start);
        parts.emplace_back(joined.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// The record the program would load, before the flags are decided.
TVerb VerbOf(const std::string &inf, const std::vector<std::string> &past, const std::vector<std::string> &participle)
{
    TVerb verb;
    verb.Irregular = true;
    verb.NTenses = static_cast<std::int32_t>(std::max(past.size(), participle.size()));
    for (std::int32_t k = 1; k <= verb.NTenses; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        verb.Tenses[k] = {inf, i < past.size() ? past[i] : past[0],
                          i < participle.size() ? participle[i] : participle[0]};
    }
    return verb;
}

std::string Pad(std::string s, std::size_t width)
{
    if (s.size() < width)
        s.resize(width, ' ');
    return s;
}

std::string Join(const std::vector<std::string> &parts, char separator)
{
    std::string out;
    for (const auto &p : parts)
        out += (out.empty() ? "" : std::string(1, separator)) + p;
    return out;
}

// Takes a table's rows one at a time, and once all are read decides and
// writes the files.
class Importer {
public:
    // table: its problems, header and kind; its rows are given to ReadRow
    // (the problems may still grow until Finish).
    Importer(const Table &table, std::string shown, const KnownVerbs *known)
        : m_table(table), m_shown(std::move(shown)), m_known(known)
    {
    }

    void ReadRow(const TableRow &row)
    {
        if (row.cells.size() > 6) {
            Error(row.cells[6], 0, "more than six columns");
            return;
        }
        ReadCells(row);
    }

    ImportResult Finish()
    {
        // The table's own problems come before those of its rows.
        m_result.problems.insert(m_result.problems.begin(), m_table.problems.begin(), m_table.problems.end());
        if (m_entries.empty() && CountErrors(m_result.problems) == 0)
            m_result.problems.push_back({m_shown, 1, 1, Severity::Error,
                                         m_table.header ? "a header and no verbs: nothing to write"
                                                        : "no verbs in the table: nothing to write"});
        Decide();
        m_wrong.shrink_to_fit();
        if (CountErrors(m_result.problems) == 0 && !m_entries.empty()) {
            m_result.verbs = m_entries.size();
            CheckWidths();
            if (CountErrors(m_result.problems) == 0)
                Write();
        }
        SortProblems(m_result.problems, {m_shown});
        return std::move(m_result);
    }

private:
    const Table &m_table;
    std::string m_shown;
    const KnownVerbs *m_known;
    ImportResult m_result;
    // In blocks, so that entries grow while rows are let go without a
    // reallocation holding them twice; they stay in place once read.
    std::deque<Entry> m_entries;
    std::string m_forms, m_wrong; // the entries' forms; views into m_forms last while wrong pairs are set
    // The places of an entry whose cells are not all on its line (a cell
    // of many lines before them).
    std::unordered_map<const Entry *, std::array<Place, 4>> m_spread;

    Place At(const Entry &e, EntryCell cell) const
    {
        return e.spread ? m_spread.at(&e)[cell] : Place{e.line, e.columns[cell]};
    }

    std::string_view Inf(const Entry &e) const { return std::string_view(m_forms).substr(e.forms, e.infSize); }
    std::string_view Past(const Entry &e) const
    {
        return std::string_view(m_forms).substr(e.forms + e.infSize, e.pastSize);
    }
    std::string_view Participle(const Entry &e) const
    {
        return std::string_view(m_forms).substr(e.forms + e.infSize + e.pastSize, e.participleSize);
    }
    std::string_view WrongPast(const Entry &e) const
    {
        return std::string_view(m_wrong).substr(e.wrong, e.wrongPastSize);
    }
    std::string_view WrongParticiple(const Entry &e) const
    {
        return std::string_view(m_wrong).substr(e.wrong + e.wrongPastSize, e.wrongParticipleSize);
    }

    void SetForms(Entry &e, const std::string &inf, const std::string &past, const std::string &participle)
    {
        e.forms = static_cast<std::uint32_t>(m_forms.size());
        e.infSize = static_cast<std::uint8_t>(inf.size());
        e.pastSize = static_cast<std::uint8_t>(past.size());
        e.participleSize = static_cast<std::uint8_t>(participle.size());
        m_forms += inf + past + participle;
    }

    void SetWrong(Entry &e, const std::string &past, const std::string &participle)
    {
        e.wrong = static_cast<std::uint32_t>(m_wrong.size());
        e.wrongPastSize = static_cast<std::uint8_t>(past.size());
        e.wrongParticipleSize = static_cast<std::uint8_t>(participle.size());
        m_wrong += past + participle;
    }

    // Messages quote Latin-1 forms; utf8 says the message is UTF-8 already.
    // A spreadsheet's position is its cell's, without a character offset.
    void Error(const TableCell &cell, int offset, const std::string &message, bool utf8 = false,
               Severity severity = Severity::Error)
    {
        m_result.problems.push_back({m_shown, cell.line, cell.column + (m_table.cellColumns ? 0 : offset), severity,
                                     utf8 ? message : Latin1ToUtf8(message)});
    }

    // A decision made after the rows are read blames the cell's start.
    void Error(Place at, const std::string &message)
    {
        m_result.problems.push_back({m_shown, at.line, at.column, Severity::Error, Latin1ToUtf8(message)});
    }

    void Warning(const TableCell &cell, const std::string &message)
    {
        Error(cell, 0, message, false, Severity::Warning);
    }

    // The cell in Latin-1, outer blanks removed; nullopt after a problem.
    std::optional<std::string> Latin1(const TableCell &cell, const char *what)
    {
        const std::string &s = cell.text;
        std::size_t b = s.find_first_not_of(' ');
        if (b == std::string::npos)
            return std::string();
        const std::size_t e = s.find_last_not_of(' ') + 1;
        std::string out;
        int offset = 0;
        for (std::size_t i = 0; i < b; ++i)
            ++offset;
        for (std::size_t i = b; i < e; ++offset) {
            const auto c = static_cast<unsigned char>(s[i]);
            unsigned code = c;
            std::size_t n = 1;
            if (c >= 0xf0) {
                code = c & 0x07;
                n = 4;
            } else if (c >= 0xe0) {
                code = c & 0x0f;
                n = 3;
            } else if (c >= 0xc0) {
                code = c & 0x1f;
                n = 2;
            }
            for (std::size_t k = 1; k < n; ++k)
                code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
            if (code > 0xff) {
                Error(cell, offset,
                      '"' + s.substr(i, n) + "\" in the " + what +
                          " is outside Latin-1, which the verb files cannot hold",
                      true);
                return std::nullopt;
            }
            if (code < 32 || code == 127 || (code >= 0x80 && code < 0xa0)) {
                Error(cell, offset, std::string("control character in the ") + what);
                return std::nullopt;
            }
            out += static_cast<char>(code);
            i += n;
        }
        return out;
    }

    // Where a missing cell would start: just after the last one.
    int EndColumn(const TableCell &cell) const
    {
        if (m_table.cellColumns)
            return cell.column + 1;
        const auto characters = std::ranges::count_if(cell.text, [](char c) { return (c & 0xc0) != 0x80; });
        return cell.column + static_cast<int>(characters);
    }

    // One word of at most width characters.
    bool CheckForm(const TableCell &cell, const std::string &form, const char *what, std::size_t width)
    {
        if (form.find(' ') != std::string::npos) {
            Error(cell, 0, std::string("the ") + what + " \"" + form + "\" holds a blank; a form is one word");
            return false;
        }
        if (form.size() > width) {
            Error(cell, 0,
                  std::string("the ") + what + " \"" + form + "\" is " + std::to_string(form.size()) +
                      " characters long; at most " + std::to_string(width) + " fit");
            return false;
        }
        return true;
    }

    std::optional<std::vector<std::string>> Alternatives(const TableCell &cell, const char *what)
    {
        const auto text = Latin1(cell, what);
        if (!text)
            return std::nullopt;
        if (text->empty()) {
            Error(cell, 0, std::string("empty ") + what);
            return std::nullopt;
        }
        std::vector<std::string> alternatives;
        std::size_t start = 0;
        while (true) {
            const auto end = text->find_first_of("/,", start);
            std::string a = text->substr(start, end == std::string::npos ? std::string::npos : end - start);
            const auto b = a.find_first_not_of(' ');
            a = b == std::string::npos ? "" : a.substr(b, a.find_last_not_of(' ') - b + 1);
            if (a.empty()) {
                Error(cell, 0, std::string("empty alternative in the ") + what);
                return std::nullopt;
            }
            // The program would ask for "learned;learnt" as one form.
            if (a.find(';') != std::string::npos) {
                std::string parted = a;
                std::ranges::replace(parted, ';', '/');
                Error(cell, 0,
                      std::string("the ") + what + " \"" + a + "\" holds a \";\"; part alternatives with \"/\": \"" +
                          parted + '"');
                return std::nullopt;
            }
            if (!CheckForm(cell, a, what, kColumnWidth))
                return std::nullopt;
            alternatives.push_back(a);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        if (alternatives.size() > kMaxAlternatives) {
            Error(cell, 0,
                  "more than three alternatives in the " + std::string(what) + " (" +
                      std::to_string(alternatives.size()) + ")");
            return std::nullopt;
        }
        return alternatives;
    }

    // A cell of the row in field order; one the row ends before is empty,
    // just after its last.
    TableCell Cell(const TableRow &row, std::size_t k) const
    {
        return k < row.cells.size() ? row.cells[k] : TableCell{"", row.line, EndColumn(row.cells.back()), false};
    }

    void ReadCells(const TableRow &row)
    {
        std::array<TableCell, 6> cells;
        for (std::size_t k = 0; k < 6; ++k)
            cells[k] = Cell(row, k);
        for (std::size_t k = 0; k < 3; ++k) {
            if (!cells[k].present) {
                Error(cells[k], 0, std::string("no ") + kColumnNames[k]);
                return;
            }
        }
        const auto inf = Latin1(cells[0], kColumnNames[0]);
        const auto past = Alternatives(cells[1], kColumnNames[1]);
        const auto participle = Alternatives(cells[2], kColumnNames[2]);
        const auto wrongPast = Latin1(cells[3], kColumnNames[3]);
        const auto wrongParticiple = Latin1(cells[4], kColumnNames[4]);
        const auto flag = Latin1(cells[5], kColumnNames[5]);
        if (!inf || !past || !participle || !wrongPast || !wrongParticiple || !flag)
            return;
        if (inf->empty()) {
            Error(cells[0], 0, "empty infinitive");
            return;
        }
        if (inf->back() == '*' || inf->find_first_of("/,") != std::string::npos) {
            Error(cells[0], 0, "the infinitive is one word without \"*\", \"/\" or \",\"");
            return;
        }
        if (!CheckForm(cells[0], *inf, "infinitive", kColumnWidth - 1))
            return;
        // Written as a wrong simple past, "(none)" would read back as no wrong pair.
        for (std::size_t k = 0; k < 3; ++k) {
            const auto &forms = k == 0 ? std::vector{*inf} : k == 1 ? *past : *participle;
            if (std::ranges::find(forms, kNoWrongPair) != forms.end()) {
                Error(cells[k], 0,
                      std::string("\"(none)\" as the ") + kColumnNames[k] +
                          ": it only means \"no wrong pair\", as the wrong simple past");
                return;
            }
        }
        Entry entry;
        entry.line = row.line;
        const std::array<Place, 4> places{PlaceOf(cells[0]), PlaceOf(cells[1]), PlaceOf(cells[3]), PlaceOf(cells[5])};
        for (std::size_t k = 0; k < places.size(); ++k) {
            entry.columns[k] = places[k].column;
            entry.spread = entry.spread || places[k].line != row.line;
        }
        SetForms(entry, *inf, Join(*past, ','), Join(*participle, ','));
        if (*wrongPast == kNoWrongPair) {
            entry.noWrongPair = true;
            if (!wrongParticiple->empty() && *wrongParticiple != kNoWrongPair) {
                Error(cells[4], 0, "a wrong past participle beside \"(none)\"");
                return;
            }
        } else {
            if (!wrongPast->empty() && !CheckForm(cells[3], *wrongPast, kColumnNames[3], kColumnWidth - 1))
                return;
            if (!wrongParticiple->empty() && !CheckForm(cells[4], *wrongParticiple, kColumnNames[4], kColumnWidth))
                return;
            SetWrong(entry, *wrongPast, *wrongParticiple);
        }
        if (*flag == "Y" || *flag == "y")
            entry.flag = true;
        else if (*flag == "N" || *flag == "n")
            entry.flag = false;
        else if (!flag->empty()) {
            Error(cells[5], 0, "the doubling flag is Y, N or empty");
            return;
        }
        entry.regularOnly = IsRegularOnly(VerbOf(*inf, *past, *participle));
        WarnCapitals(cells, *inf, *past, *participle);
        if (m_known)
            CompareWithKnown(cells, *inf, *past, *participle);
        const Entry &added = m_entries.emplace_back(std::move(entry));
        if (added.spread)
            m_spread.emplace(&added, places);
    }

    // Learners must type a form exactly as written, capitals and all.
    void WarnCapitals(const std::array<TableCell, 6> &cells, const std::string &inf,
                      const std::vector<std::string> &past, const std::vector<std::string> &participle)
    {
        const auto capitals = [](const std::string &form) {
            return std::ranges::any_of(form, [](char ch) {
                const auto c = static_cast<unsigned char>(ch);
                return (c >= 'A' && c <= 'Z') || (c >= 0xc0 && c <= 0xde && c != 0xd7);
            });
        };
        const std::vector<std::pair<const std::vector<std::string> *, std::size_t>> lists = {{&past, 1},
                                                                                             {&participle, 2}};
        std::size_t at = capitals(inf) ? 0 : 3;
        std::string form = inf;
        for (const auto &[list, k] : lists)
            for (const auto &f : *list)
                if (at == 3 && capitals(f)) {
                    at = k;
                    form = f;
                }
        if (at < 3)
            Warning(cells[at], "the " + std::string(kColumnNames[at]) + " \"" + form +
                                   "\" has capitals, which learners must type as written");
    }

    // A row whose forms the bundled sets know the other way round, or not
    // at all, is likelier a slip than a choice.
    void CompareWithKnown(const std::array<TableCell, 6> &cells, const std::string &inf,
                          const std::vector<std::string> &past, const std::vector<std::string> &participle)
    {
        const auto found = m_known->find(inf);
        if (found == m_known->end())
            return;
        const KnownForms &k = found->second;
        const auto only = [](const std::vector<std::string> &forms, const std::set<std::string, std::less<>> &absent,
                             const std::set<std::string, std::less<>> &but) {
            return std::ranges::any_of(forms,
                                       [&](const std::string &f) { return !absent.contains(f) && but.contains(f); });
        };
        const auto joined = [](const std::set<std::string, std::less<>> &forms) {
            return Join(std::vector<std::string>(forms.begin(), forms.end()), '/');
        };
        const std::string bundled = inf + ", " + joined(k.past) + ", " + joined(k.participle);
        if (only(past, k.past, k.participle) || only(participle, k.participle, k.past)) {
            Warning(cells[1],
                    Join(past, '/') + ' ' + Join(participle, '/') + " looks swapped: the bundled set has " + bundled);
            return;
        }
        const std::vector<std::pair<const std::vector<std::string> *, std::size_t>> lists = {{&past, 1},
                                                                                             {&participle, 2}};
        for (const auto &[list, column] : lists) {
            for (const auto &f : *list) {
                if (!k.past.contains(f) && !k.participle.contains(f)) {
                    Warning(cells[column],
                            "\"" + f + "\" is no form of \"" + inf + "\" in the bundled set, which has " + bundled);
                    return;
                }
            }
        }
    }

    // The infinitives of the entries, or of those of regular.txt, sorted.
    std::vector<std::string_view> Infinitives(bool regularOnly) const
    {
        std::vector<std::string_view> infinitives;
        for (const Entry &e : m_entries)
            if (!regularOnly || e.regularOnly)
                infinitives.push_back(Inf(e));
        std::ranges::sort(infinitives);
        return infinitives;
    }

    // Per entry, the first entry of its file with the same infinitive.
    std::vector<std::size_t> FirstOfSame() const
    {
        const auto key = [&](std::size_t i) { return std::pair(m_entries[i].regularOnly, Inf(m_entries[i])); };
        std::vector<std::size_t> order(m_entries.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
        std::vector<std::size_t> first(m_entries.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            first[order[i]] = i > 0 && key(order[i]) == key(order[i - 1]) ? first[order[i - 1]] : order[i];
        return first;
    }

    void FindDuplicates()
    {
        const std::vector<std::size_t> first = FirstOfSame();
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (first[i] != i)
                Error(At(m_entries[i], kInfinitiveCell), '"' + std::string(Inf(m_entries[i])) + "\" is also at line " +
                                                             std::to_string(m_entries[first[i]].line));
    }

    void Decide()
    {
        // The texts stop growing but for the wrong pairs made up.
        m_forms.shrink_to_fit();
        FindDuplicates();
        const std::vector<std::string_view> infinitives = Infinitives(false), regular = Infinitives(true);
        for (Entry &e : m_entries) {
            TVerb verb = VerbOf(std::string(Inf(e)), Split(Past(e)), Split(Participle(e)));
            if (e.regularOnly) {
                verb.Irregular = false;
                verb.Regular = true;
            } else {
                verb.Regular = HasRegularConjugation(verb) || std::ranges::binary_search(regular, Inf(e));
            }
            verb.Double = DecideFlag(e, verb, infinitives);
            e.regular = verb.Regular;
            e.doubled = verb.Double;
            DecideWrongPair(e, verb);
        }
    }

    bool DecideFlag(const Entry &e, const TVerb &verb, std::span<const std::string_view> infinitives)
    {
        const bool plain = RuleAccepted(verb, false), doubled = RuleAccepted(verb, true);
        if (e.flag) {
            if (!RuleAccepted(verb, *e.flag) && RuleAccepted(verb, !*e.flag))
                Error(At(e, kFlagCell), std::string("doubling flag ") + (*e.flag ? "Y" : "N") + " builds \"" +
                                            RuleForms(verb, *e.flag).first + "\"; " + (*e.flag ? "N" : "Y") +
                                            " builds \"" + RuleForms(verb, !*e.flag).first + "\" as the verb has it");
            return *e.flag;
        }
        if (plain || doubled)
            return !plain;
        return GuessDoubling(Inf(e), infinitives);
    }

    bool Right(const TVerb &verb, const std::string &past, const std::string &participle) const
    {
        return JudgeConjugation(verb, past, participle).correct;
    }

    void DecideWrongPair(Entry &e, const TVerb &verb)
    {
        if (e.noWrongPair)
            return;
        const std::string inf(Inf(e));
        if (e.wrongPastSize > 0 || e.wrongParticipleSize > 0) {
            std::string wrongPast(WrongPast(e)), wrongParticiple(WrongParticiple(e));
            if (wrongPast.empty() || wrongParticiple.empty()) {
                if (wrongPast.empty())
                    wrongPast = verb.Tenses[1].Past;
                if (wrongParticiple.empty())
                    wrongParticiple = verb.Tenses[1].Participle;
                SetWrong(e, wrongPast, wrongParticiple);
            }
            if (Right(verb, wrongPast, wrongParticiple))
                Error(At(e, kWrongPastCell), "the wrong pair \"" + wrongPast + ' ' + wrongParticiple +
                                                 "\" is right for \"" + inf +
                                                 "\": the yes/no test would have no wrong pair for it");
            return;
        }
        for (const auto &[past, participle] : Candidates(verb, e.regularOnly)) {
            if (!past.empty() && !participle.empty() && past.size() < kColumnWidth &&
                participle.size() <= kColumnWidth && !Right(verb, past, participle) && !Known(inf, past) &&
                !Known(inf, participle)) {
                SetWrong(e, past, participle);
                if (++m_result.madeUpCount <= kMadeUpKept)
                    m_result.madeUp.push_back(
                        {e.line, Latin1ToUtf8(inf), Latin1ToUtf8(past), Latin1ToUtf8(participle)});
                return;
            }
        }
        e.noWrongPair = true;
    }

    // Whether the bundled sets accept form for inf: a British "travelled"
    // must not get the American "traveled" as its wrong pair.
    bool Known(const std::string &inf, const std::string &form) const
    {
        if (!m_known)
            return false;
        const auto found = m_known->find(inf);
        return found != m_known->end() &&
               (found->second.past.contains(form) || found->second.participle.contains(form));
    }

    // Plausible mistakes, the likeliest first.
    static std::vector<std::pair<std::string, std::string>> Candidates(const TVerb &verb, bool regularOnly)
    {
        const std::string &inf = verb.Tenses[1].Inf;
        const auto same = [](std::string s) { return std::pair{s, s}; };
        std::vector<std::pair<std::string, std::string>> list;
        if (regularOnly) {
            const bool consonantY = inf.size() > 1 && inf.back() == 'y' &&
                                    std::string_view("aeiou").find(inf[inf.size() - 2]) == std::string_view::npos;
            if (inf.ends_with('e') || consonantY)
                list.push_back(same(inf + "ed"));
            if (verb.Double || EndsConsonantVowelConsonant(inf))
                list.push_back(RuleForms(verb, !verb.Double));
            // As in learnt, spelt, leapt.
            if (!inf.empty() && std::string_view("lmnp").find(inf.back()) != std::string_view::npos)
                list.push_back(same(inf + "t"));
            return list;
        }
        list.push_back(RuleForms(verb, verb.Double));
        list.push_back({verb.Tenses[1].Participle, verb.Tenses[1].Past});
        list.push_back(RuleForms(verb, !verb.Double));
        list.push_back(same(inf + "ed"));
        return list;
    }

    // An entry's line of regular.txt or irregular.txt.
    std::string TxtLine(const Entry &e) const
    {
        const std::string inf(Inf(e)), past = Pad(std::string(Past(e)), kPastColumn.width);
        if (e.regularOnly)
            return Pad(inf, kInfinitiveColumn.width) + past + '\n';
        return Pad(inf + (e.regular ? "*" : ""), kInfinitiveColumn.width) + past + std::string(Participle(e)) + '\n';
    }

    std::string DatLine(const Entry &e) const
    {
        std::string dat(1, e.doubled ? 'Y' : 'N');
        if (!e.noWrongPair)
            dat += ' ' + Pad(std::string(WrongPast(e)), kProposalPastColumn.width) + std::string(WrongParticiple(e));
        return dat + '\n';
    }

    // The .txt files first, then their forms are let go; the .dat files
    // next, each entry let go once written. Each file is made at its size.
    void Write()
    {
        const auto write = [&](std::size_t regularFile, auto line, bool release) {
            std::size_t sizes[2] = {0, 0};
            for (const Entry &e : m_entries)
                sizes[e.regularOnly ? 0 : 1] += line(e).size();
            m_result.files[regularFile].reserve(sizes[0]);
            m_result.files[regularFile + 1].reserve(sizes[1]);
            for (auto e = m_entries.begin(); e != m_entries.end(); e = release ? m_entries.erase(e) : e + 1)
                m_result.files[regularFile + (e->regularOnly ? 0 : 1)] += line(*e);
        };
        write(
            0, [&](const Entry &e) { return TxtLine(e); }, false);
        std::string().swap(m_forms);
        write(
            2, [&](const Entry &e) { return DatLine(e); }, true);
    }

    // The infinitive with its "*" and the joined simple pasts must leave a
    // blank before the next column.
    void CheckWidths()
    {
        // The first infinitive of a file must not begin with the bytes of a
        // byte order mark, or the file reads as UTF-16 or UTF-8 text.
        bool firstOf[2] = {true, true};
        for (const Entry &e : m_entries) {
            bool &first = firstOf[e.regularOnly ? 0 : 1];
            if (first && (Inf(e).starts_with("\xfe\xff") || Inf(e).starts_with("\xff\xfe") ||
                          Inf(e).starts_with("\xef\xbb\xbf")))
                Error(At(e, kInfinitiveCell), "the infinitive \"" + std::string(Inf(e)) + "\" would begin " +
                                                  (e.regularOnly ? "regular.txt" : "irregular.txt") +
                                                  " with the bytes of a byte order mark");
            first = false;
        }
        for (const Entry &e : m_entries) {
            if (e.regularOnly)
                continue;
            const std::string inf = std::string(Inf(e)) + (e.regular ? "*" : "");
            if (inf.size() >= kColumnWidth)
                Error(At(e, kInfinitiveCell), "the infinitive \"" + inf + "\" is " + std::to_string(inf.size()) +
                                                  " characters long; at most " + std::to_string(kColumnWidth - 1) +
                                                  " fit");
            const std::string past(Past(e));
            if (past.size() >= kColumnWidth)
                Error(At(e, kPastCell), "the simple pasts \"" + past + "\" are " + std::to_string(past.size()) +
                                            " characters long together; at most " + std::to_string(kColumnWidth - 1) +
                                            " fit");
        }
    }
};

} // namespace

void AddKnownVerbs(KnownVerbs &known, const TVerbs &verbs)
{
    for (const TVerb &verb : verbs) {
        KnownForms &forms = known[verb.Tenses[1].Inf];
        for (std::int32_t k = 1; k <= verb.NTenses; ++k) {
            forms.past.insert(verb.Tenses[static_cast<std::size_t>(k)].Past);
            forms.participle.insert(verb.Tenses[static_cast<std::size_t>(k)].Participle);
        }
    }
}

ImportResult ImportRows(const Table &table, const std::string &shown, const KnownVerbs *known)
{
    Importer importer(table, shown, known);
    for (const TableRow &row : table.rows)
        importer.ReadRow(row);
    return importer.Finish();
}

ImportResult ImportRows(Table &&table, const std::string &shown, const KnownVerbs *known)
{
    Importer importer(table, shown, known);
    for (TableRow &row : table.rows) {
        importer.ReadRow(row);
        row = TableRow{};
    }
    std::vector<TableRow>().swap(table.rows);
    return importer.Finish();
}

ImportResult ImportTableFile(std::string bytes, const std::string &shown, const KnownVerbs *known)
{
    Table table;
    Importer importer(table, shown, known);
    ReadTableBytes(bytes, shown, TableUse::Verbs, table, [&](TableRow &&row) { importer.ReadRow(row); });
    std::string().swap(bytes);
    return importer.Finish();
}

ImportResult ImportTable(std::string_view bytes, const std::string &shown)
{
    const Table table = ParseTable(bytes, shown);
    return ImportRows(table, shown);
}
