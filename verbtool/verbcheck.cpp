// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/verbcheck.h"

#include "verbs/answercheck.h"
#include "verbs/readverbs.h"
#include "verbs/spokenhints.h"
#include "verbs/testsettings.h"
#include "verbs/utf8.h"
#include "verbs/verbspertest.h"
#include "verbtool/filetext.h"
#include "verbtool/regularity.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <unordered_set>

namespace {

using namespace verbfile;

constexpr std::size_t kOpen = ColumnSpan::kToEnd;

const std::array<std::vector<ColumnSpan>, 4> kLayouts = {{
    {kInfinitiveColumn, kPastColumn},
    {kInfinitiveColumn, kPastColumn, kParticipleColumn},
    {kFlagColumn, kProposalPastColumn, kProposalParticipleColumn},
    {kFlagColumn, kProposalPastColumn, kProposalParticipleColumn},
}};

bool Blank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

std::string Quoted(std::string_view bytes)
{
    return '"' + Latin1ToUtf8(bytes) + '"';
}

// The spelling rules of regular forms know only ASCII letters.
bool Ascii(std::string_view s)
{
    return std::ranges::all_of(s, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

enum class Fit { No, Yes, Unknown };

// Whether word looks like a form of verb: a shared start of three letters.
bool LooksLike(std::string_view word, const TVerb &verb)
{
    const auto similar = [&](std::string_view form) {
        const auto n = std::min(word.size(), form.size());
        std::size_t common = 0;
        while (common < n && word[common] == form[common])
            ++common;
        return n > 0 && common >= std::min<std::size_t>(3, n);
    };
    for (std::int32_t k = 1; k <= verb.NTenses; ++k)
        if (similar(verb.Tenses[k].Inf) || similar(verb.Tenses[k].Past) || similar(verb.Tenses[k].Participle))
            return true;
    return false;
}

// Whether a .dat line belongs to verb: its flag must build the verb's
// regular forms where the flag matters, and its proposal must look like
// the verb.
Fit LineFits(std::string_view text, const TVerb &verb)
{
    Fit fit = Fit::Unknown;
    const bool flag = text[0] == 'Y';
    const bool asFlagged = RuleAccepted(verb, flag);
    if (asFlagged != RuleAccepted(verb, !flag))
        fit = asFlagged ? Fit::Yes : Fit::No;
    const bool proposal = text.size() > kFlagOnlyLength;
    const std::string past = proposal ? Trim(Field(text, kProposalPastColumn)) : "";
    const std::string participle = proposal ? Trim(Field(text, kProposalParticipleColumn)) : "";
    if (fit != Fit::No && (!past.empty() || !participle.empty()))
        fit = LooksLike(past, verb) || LooksLike(participle, verb) ? Fit::Yes : Fit::No;
    return fit;
}

class Checker {
public:
    explicit Checker(const VerbFolder &folder) : m_f(folder) {}

    Problems Run()
    {
        SortInfinitives();
        for (std::size_t file = 0; file < 4; ++file)
            CheckFile(static_cast<VerbFileIndex>(file));
        // A file the loader got nothing from moves every .dat line after it
        // to another verb.
        if (!Usable(kRegularTxt) || !Usable(kRegularDat))
            m_datShifted.emplace_back(0, SIZE_MAX);
        CheckDatCount(kRegularTxt, kRegularDat);
        CheckDatCount(kIrregularTxt, kIrregularDat);
        for (std::size_t i = 0; i < m_count; ++i)
            CheckVerb(Loaded(i), std::ranges::none_of(m_datShifted, [&](const auto &range) {
                          return i >= range.first && i < range.second;
                      }));
        CheckDuplicates();
        // Only the checks above look infinitives up.
        m_seen = {};
        CheckEnough();
        CheckCompanions();
        CheckGlosses();
        CheckSpokenHints();
        std::vector<std::string> order;
        for (const auto &file : m_f.files)
            order.push_back(file.shown);
        for (const auto &file : m_f.companions)
            order.push_back(file.shown);
        for (const auto &file : m_f.glosses)
            order.push_back(file.shown);
        if (m_f.spoken)
            order.push_back(m_f.spoken->shown);
        SortProblems(m_out, order);
        return std::move(m_out);
    }

private:
    const VerbFolder &m_f;
    const std::size_t m_count = VerbCount(m_f);
    Problems m_out;
    // Where a verb's infinitive lies in its .txt file, 12 bytes a verb.
    struct Seen {
        std::uint32_t at = 0;
        std::uint8_t size = 0;
        std::uint32_t verb = 0;
    };
    // Per .txt file, its verbs' infinitives sorted, in load order among
    // equal ones: the first of these is where the infinitive is first.
    std::array<std::vector<Seen>, 2> m_seen;
    // Without the table, the last verbs made again from their lines; a
    // reference to one lasts while a few others are asked for.
    std::deque<std::pair<std::size_t, TVerb>> m_made;
    // Verbs [first, last) whose .dat lines are shifted onto them.
    std::vector<std::pair<std::size_t, std::size_t>> m_datShifted;
    std::array<bool, 4> m_fileFault{}; // a fault of the whole file was reported

    VerbOrigin Origin(std::size_t i) const { return VerbOriginOf(m_f, i); }

    const TVerb &Verb(std::size_t i)
    {
        constexpr std::size_t kMade = 8;
        if (m_f.tableHeld)
            return m_f.verbs[i].verb;
        const auto made = std::ranges::find(m_made, i, &std::pair<std::size_t, TVerb>::first);
        if (made != m_made.end())
            return made->second;
        if (m_made.size() == kMade)
            m_made.pop_front();
        return m_made.emplace_back(i, VerbFromLines(Origin(i))).second;
    }

    LoadedVerb Loaded(std::size_t i) { return {Origin(i), Verb(i)}; }

    // A view into its line, which outlives the verb made again.
    std::string_view Infinitive(std::size_t i) { return InfinitiveIn(Origin(i), Verb(i)); }

    std::string_view InfinitiveOf(VerbFileIndex txt, const Seen &seen) const
    {
        return std::string_view(m_f.files[txt].bytes).substr(seen.at, seen.size);
    }

    void SortInfinitives()
    {
        for (const VerbFileIndex txt : {kRegularTxt, kIrregularTxt})
            m_seen[txt].reserve(m_f.lines[txt].size());
        for (std::size_t i = 0; i < m_count; ++i) {
            const VerbFileIndex txt = Origin(i).txt;
            const std::string_view inf = Infinitive(i);
            const std::size_t at = inf.empty() ? 0 : static_cast<std::size_t>(inf.data() - m_f.files[txt].bytes.data());
            m_seen[txt].push_back(
                {static_cast<std::uint32_t>(at), static_cast<std::uint8_t>(inf.size()), static_cast<std::uint32_t>(i)});
        }
        for (const VerbFileIndex txt : {kRegularTxt, kIrregularTxt})
            std::ranges::sort(m_seen[txt], [&](const Seen &a, const Seen &b) {
                return std::pair(InfinitiveOf(txt, a), a.verb) < std::pair(InfinitiveOf(txt, b), b.verb);
            });
    }

    // The first verb of the .txt file with the infinitive, if there is one.
    std::optional<std::size_t> FirstWith(VerbFileIndex txt, std::string_view inf) const
    {
        const auto at =
            std::ranges::lower_bound(m_seen[txt], inf, {}, [&](const Seen &seen) { return InfinitiveOf(txt, seen); });
        if (at == m_seen[txt].end() || InfinitiveOf(txt, *at) != inf)
            return std::nullopt;
        return at->verb;
    }

    void Add(VerbFileIndex file, int line, std::size_t column, Severity severity, std::string message)
    {
        m_out.push_back({m_f.files[file].shown, line, static_cast<int>(column), severity, std::move(message)});
    }
    void Error(VerbFileIndex file, int line, std::size_t column, std::string message)
    {
        Add(file, line, column, Severity::Error, std::move(message));
    }
    void Warning(VerbFileIndex file, int line, std::size_t column, std::string message)
    {
        Add(file, line, column, Severity::Warning, std::move(message));
    }

    bool Usable(VerbFileIndex file) const { return m_f.files[file].read && !LooksLikeUtf16(m_f.files[file].bytes); }

    // After a fault of the whole file (unreadable, UTF-16, a byte-order
    // mark, UTF-8) its lines are not judged one by one: every line would
    // only repeat it.
    void CheckFile(VerbFileIndex file)
    {
        const VerbFile &vf = m_f.files[file];
        m_fileFault[file] = true;
        if (!vf.read) {
            Error(file, 1, 1, vf.error);
            return;
        }
        if (LooksLikeUtf16(vf.bytes)) {
            Error(file, 1, 1, "the file is UTF-16; save it as plain 8-bit text");
            return;
        }
        if (vf.bytes.starts_with("\xef\xbb\xbf")) {
            Error(file, 1, 1, "byte-order mark: it becomes part of the first line; save the file without it");
            return;
        }
        if (Utf8File(file))
            return;
        m_fileFault[file] = false;
        CheckCtrlZ(file);
        for (const NumberedLine &line : m_f.lines[file]) {
            CheckBytes(file, line);
            CheckColumns(file, line);
        }
    }

    // A file whose every letter outside ASCII is UTF-8 was saved as UTF-8;
    // the program reads Latin-1, and a learner could never type its forms.
    bool Utf8File(VerbFileIndex file)
    {
        const NumberedLine *firstLine = nullptr;
        std::size_t firstAt = 0, firstEnd = 0;
        for (const NumberedLine &line : m_f.lines[file]) {
            const std::string_view s = line.Text();
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (static_cast<unsigned char>(s[i]) < 0x80)
                    continue;
                std::size_t end = i;
                while (end < s.size() && static_cast<unsigned char>(s[end]) >= 0x80)
                    ++end;
                if (!ValidUtf8(s.substr(i, end - i)))
                    return false;
                if (!firstLine) {
                    firstLine = &line;
                    firstAt = i;
                    firstEnd = end;
                }
                i = end - 1;
            }
        }
        if (!firstLine)
            return false;
        const std::string_view s = firstLine->Text();
        const std::string_view run = s.substr(firstAt, firstEnd - firstAt);
        Error(file, firstLine->number, firstAt + 1,
              "the file is UTF-8 (\"" + std::string(run) + "\"); the program reads Latin-1 and shows " + Quoted(run) +
                  ", which a learner cannot type: save the file as Latin-1 (ISO 8859-1)");
        return true;
    }

    void CheckCtrlZ(VerbFileIndex file)
    {
        const std::string &bytes = m_f.files[file].bytes;
        const auto at = bytes.find('\x1a');
        if (at == std::string::npos || std::all_of(bytes.begin() + at + 1, bytes.end(), Blank))
            return;
        const auto before = SplitLines(std::string_view(bytes).substr(0, at));
        const auto count = static_cast<int>(before.size());
        const bool newLine = at > 0 && (bytes[at - 1] == '\n' || bytes[at - 1] == '\r');
        const int line = newLine || count == 0 ? count + 1 : count;
        const std::size_t column = newLine || count == 0 ? 1 : before.back().size() + 1;
        Warning(file, line, column, "nothing after the Ctrl-Z character (code 26) is read");
    }

    void CheckBytes(VerbFileIndex file, const NumberedLine &line)
    {
        const std::string_view s = line.Text();
        // A byte-order mark is reported once, as such.
        const std::size_t first = line.number == 1 && s.starts_with("\xef\xbb\xbf") ? 3 : 0;
        for (std::size_t i = first; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c == '\t') {
                Error(file, line.number, i + 1, "tab: columns are padded with blanks");
            } else if (c == 0) {
                Error(file, line.number, i + 1, "NUL byte");
            } else if (c >= 0x80) {
                // Latin-1 is what the program reads; a run that is UTF-8 in
                // a Latin-1 file shows as other letters.
                std::size_t end = i;
                while (end < s.size() && static_cast<unsigned char>(s[end]) >= 0x80)
                    ++end;
                const std::string_view run = s.substr(i, end - i);
                if (ValidUtf8(run))
                    Warning(file, line.number, i + 1,
                            '"' + std::string(run) + "\" is UTF-8; the program shows its bytes as Latin-1 " +
                                Quoted(run));
                i = end - 1;
            }
        }
    }

    // A field starts at its column's first position and ends inside the
    // column; a blank always ends a field.
    void CheckColumns(VerbFileIndex file, const NumberedLine &line)
    {
        const std::string_view s = line.Text();
        const auto &columns = kLayouts[file];
        std::size_t b = 0;
        std::optional<std::size_t> previousSpan;
        while (true) {
            while (b < s.size() && Blank(s[b]))
                ++b;
            if (b >= s.size())
                break;
            std::size_t e = b;
            while (e < s.size() && !Blank(s[e]))
                ++e;
            const std::string word(s.substr(b, e - b));
            const auto column = std::ranges::find_if(columns, [&](const ColumnSpan &c) { return c.start == b + 1; });
            const std::size_t span = SpanAt(columns, b + 1);
            const bool sameSpan = previousSpan == span;
            previousSpan = span;
            if (file == kIrregularTxt && span > 0 && sameSpan) {
                // A second word in a form column: CheckAlternatives reports the blank.
            } else if (column != columns.end()) {
                // The simple past of regular.txt is its last characters, wherever the line ends.
                if (column->End() != kOpen && e > column->End() &&
                    !(file == kRegularTxt && column->End() == kRegularLineLength))
                    Error(file, line.number, b + 1,
                          Quoted(word) + " runs past column " + std::to_string(column->End()));
            } else if (!NextToComma(file, s, b)) {
                std::string starts;
                for (const auto &c : columns)
                    starts += (starts.empty()                    ? ""
                               : c.start == columns.back().start ? " and "
                                                                 : ", ") +
                              std::to_string(c.start);
                Error(file, line.number, b + 1,
                      Quoted(word) + " starts at column " + std::to_string(b + 1) +
                          ", off its column (columns start at " + starts + ")");
            }
            b = e;
        }
    }

    // The index of the span that holds position (from 1).
    static std::size_t SpanAt(const std::vector<ColumnSpan> &columns, std::size_t position)
    {
        std::size_t span = 0;
        while (span + 1 < columns.size() && columns[span + 1].start <= position)
            ++span;
        return span;
    }

    // A blank beside a comma is reported as such, not as a misplaced word.
    static bool NextToComma(VerbFileIndex file, std::string_view s, std::size_t b)
    {
        if (file != kIrregularTxt || b + 1 < kPastColumn.start)
            return false;
        if (s[b] == ',')
            return true;
        std::size_t p = b;
        while (p > 0 && Blank(s[p - 1]))
            --p;
        return p > 0 && s[p - 1] == ',';
    }

    void CheckVerb(const LoadedVerb &loaded, bool datMatched)
    {
        if (m_fileFault[loaded.txt])
            ;
        else if (loaded.txt == kRegularTxt)
            CheckRegularLine(loaded);
        else
            CheckIrregularLine(loaded);
        if (loaded.datLine > 0 && !m_fileFault[loaded.dat])
            CheckDatLine(loaded, datMatched);
    }

    void CheckRegularLine(const LoadedVerb &loaded)
    {
        const std::string_view s = loaded.txtText;
        const TTenses &t = loaded.verb.Tenses[1];
        if (t.Inf.empty())
            Error(kRegularTxt, loaded.txtLine, 1, "empty infinitive");
        const std::string written = Trim(CharsFrom(s, kPastColumn.start, kOpen));
        if (s.size() != kRegularLineLength) {
            const std::string length =
                "line is " + std::to_string(s.size()) + " characters long, not " + std::to_string(kRegularLineLength);
            if (written != t.Past)
                Error(kRegularTxt, loaded.txtLine, 1,
                      length + ": the simple past is read from its last 25 characters as " + Quoted(t.Past));
            else
                Warning(kRegularTxt, loaded.txtLine, 1,
                        length + " (the simple past is read from the last 25 characters; pad the line with blanks)");
        }
        if (written.empty() && s.size() > kColumnWidth)
            Error(kRegularTxt, loaded.txtLine, kPastColumn.start, "empty simple past");
        else if (written == t.Past && Ascii(t.Inf) && !t.Inf.empty() && !IsRegularForm(t.Inf, t.Past))
            Warning(kRegularTxt, loaded.txtLine, kPastColumn.start,
                    Quoted(t.Past) + " is not a regular simple past of " + Quoted(t.Inf) +
                        "; irregular verbs belong in irregular.txt");
    }

    void CheckIrregularLine(const LoadedVerb &loaded)
    {
        const std::string_view s = loaded.txtText;
        const TVerb &verb = loaded.verb;
        const int line = loaded.txtLine;
        if (verb.Tenses[1].Inf.empty())
            Error(kIrregularTxt, line, 1, "empty infinitive");
        CheckAlternatives(line, s, kPastColumn, "simple past");
        CheckAlternatives(line, s, kParticipleColumn, "past participle");

        const std::string &inf = verb.Tenses[1].Inf;
        const bool twin = FirstWith(kRegularTxt, inf).has_value();
        if (verb.Regular && !twin && !HasRegularConjugation(verb))
            Warning(kIrregularTxt, line, Field(s, kInfinitiveColumn).rfind('*') + 1,
                    Quoted(inf) + " is marked \"*\" but none of its forms is regular");
        else if (!verb.Regular && HasRegularConjugation(verb) && !IsRegularOnly(verb))
            Warning(kIrregularTxt, line, 1, Quoted(inf) + " has regular forms but no \"*\" after the infinitive");
        if (IsRegularOnly(verb))
            Warning(kIrregularTxt, line, 1,
                    Quoted(inf) + " has only the regular forms " + Quoted(verb.Tenses[1].Past) +
                        "; it belongs in regular.txt");
    }

    void CheckAlternatives(int line, std::string_view s, ColumnSpan span, const std::string &what)
    {
        const std::size_t start = span.start;
        const std::string_view raw = Field(s, span);
        std::size_t lead = 0;
        while (lead < raw.size() && Blank(raw[lead]))
            ++lead;
        const std::string column = Trim(raw);
        if (CheckSeparators(line, column, start + lead, what))
            return;
        const auto alternatives = SplitAlternatives(column);
        std::size_t position = start + lead;
        for (std::size_t k = 0; k < alternatives.size(); ++k) {
            const std::string &a = alternatives[k];
            if (k == kMaxAlternatives) {
                Error(kIrregularTxt, line, position,
                      "more than three alternatives of the " + what + " (" + std::to_string(alternatives.size()) + ")");
                return;
            }
            if (a.empty())
                Error(kIrregularTxt, line, position, "empty " + what);
            else if (Blank(a.front()))
                Error(kIrregularTxt, line, position, "blank after a comma: it becomes part of the " + what);
            if (!a.empty() && Blank(a.back())) {
                std::size_t p = a.size();
                while (p > 0 && Blank(a[p - 1]))
                    --p;
                Error(kIrregularTxt, line, position + p, "blank before a comma: it becomes part of the " + what);
            }
            position += a.size() + 1;
        }
    }

    // "/", ";" or a blank between two words, as teachers write
    // alternatives elsewhere: the program would ask for "chided/chid" as
    // one form. One error for the column, showing it with commas.
    bool CheckSeparators(int line, const std::string &column, std::size_t position, const std::string &what)
    {
        std::string commas;
        std::optional<std::size_t> first;
        std::string shown;
        const auto separating = [](char c) { return Blank(c) || c == '/' || c == ';'; };
        for (std::size_t i = 0; i < column.size();) {
            if (!separating(column[i])) {
                commas += column[i++];
                continue;
            }
            std::size_t end = i;
            while (end < column.size() && separating(column[end]))
                ++end;
            const std::string_view run = std::string_view(column).substr(i, end - i);
            const auto mark = run.find_first_of("/;");
            const bool besideComma = (i > 0 && column[i - 1] == ',') || (end < column.size() && column[end] == ',');
            if (mark != std::string_view::npos || !besideComma) {
                if (!first) {
                    first = i + (mark == std::string_view::npos ? 0 : mark);
                    shown = mark == std::string_view::npos ? "a blank" : "\"" + std::string(1, run[mark]) + "\"";
                }
                commas += ',';
            }
            i = end;
        }
        if (!first)
            return false;
        Error(kIrregularTxt, line, position + *first,
              shown + " between alternatives of the " + what + " " + Quoted(column) +
                  ": the program would take it as one form; separate them with commas and no blank: " + Quoted(commas));
        return true;
    }

    // Past a shift of the .dat lines, flag and proposal belong to another
    // verb: judging them against this one would only repeat the shift.
    void CheckDatLine(const LoadedVerb &loaded, bool matched)
    {
        const TVerb &verb = loaded.verb;
        const VerbFileIndex dat = loaded.dat;
        const int line = loaded.datLine;
        const char flag = loaded.datText[0];
        if (flag != 'Y' && flag != 'N')
            Warning(dat, line, 1, "flag " + Quoted(std::string(1, flag)) + " is read as N; write Y or N");
        const TTenses &proposal = verb.Tenses[0];
        if (!proposal.Inf.empty()) {
            if (proposal.Past.empty())
                Error(dat, line, kProposalPastColumn.start, "empty proposal simple past");
            if (proposal.Participle.empty())
                Error(dat, line, kProposalParticipleColumn.start, "empty proposal past participle");
            if (matched && !proposal.Past.empty() && !proposal.Participle.empty() &&
                JudgeConjugation(verb, proposal.Past, proposal.Participle).correct)
                Error(dat, line, kProposalPastColumn.start,
                      "proposal " + Quoted(proposal.Past + ' ' + proposal.Participle) + " is right for " +
                          Quoted(verb.Tenses[1].Inf) + ": the yes/no test then has no wrong pair for it");
        }
        if (matched && !RuleAccepted(verb, verb.Double) && RuleAccepted(verb, !verb.Double)) {
            const auto wrong = RuleForms(verb, verb.Double).first;
            const auto right = RuleForms(verb, !verb.Double).first;
            Error(dat, line, 1,
                  std::string("doubling flag ") + (verb.Double ? "Y" : "N") + " builds " + Quoted(wrong) + " for " +
                      Quoted(verb.Tenses[1].Inf) + "; " + (verb.Double ? "N" : "Y") + " builds " + Quoted(right) +
                      " as the verb has it");
        }
    }

    // The same infinitive twice is one verb asked twice; across the files
    // it is a verb with both conjugations, which its "*" says (without it
    // the list test counts it as irregular only).
    void CheckDuplicates()
    {
        for (std::size_t i = 0; i < m_count; ++i) {
            const LoadedVerb loaded = Loaded(i);
            const std::string_view inf = Infinitive(i);
            if (inf.empty())
                continue;
            if (const std::size_t first = *FirstWith(loaded.txt, inf); first != i)
                Error(loaded.txt, loaded.txtLine, 1,
                      Quoted(inf) + " is also at line " + std::to_string(Origin(first).txtLine));
            if (loaded.txt == kIrregularTxt && !loaded.verb.Regular)
                if (const auto other = FirstWith(kRegularTxt, inf))
                    Warning(kIrregularTxt, loaded.txtLine, 1,
                            Quoted(inf) + " is also in " + m_f.files[kRegularTxt].shown + ':' +
                                std::to_string(Origin(*other).txtLine) + "; mark it \"*\" if it has both conjugations");
        }
    }

    // The indices of the verbs of a .txt file.
    std::vector<std::size_t> VerbsOf(VerbFileIndex txt) const
    {
        std::vector<std::size_t> verbs;
        for (std::size_t i = 0; i < m_count; ++i)
            if (Origin(i).txt == txt)
                verbs.push_back(i);
        return verbs;
    }

    // The .dat lines go to the verbs by count alone: a line missing or too
    // many gives every later verb the flag and proposal of its neighbour.
    void CheckDatCount(VerbFileIndex txt, VerbFileIndex dat)
    {
        if (!Usable(txt) || !Usable(dat))
            return;
        const auto verbs = VerbsOf(txt);
        const auto &lines = m_f.lines[dat];
        const std::size_t n = verbs.size(), m = lines.size();
        if (n == m) {
            CheckDatOrder(txt, dat, verbs, lines);
            return;
        }
        std::optional<std::size_t> shift; // index of the first line on a wrong verb
        for (std::size_t i = 0; i < std::min(n, m) && !shift; ++i) {
            if (LineFits(lines[i].Text(), Verb(verbs[i])) != Fit::No)
                continue;
            const std::size_t neighbour = m < n ? i + 1 : i - 1;
            if ((m < n || i > 0) && neighbour < n && LineFits(lines[i].Text(), Verb(verbs[neighbour])) == Fit::Yes)
                shift = i;
        }
        std::string message = Plural(m, "line") + " for the " + Plural(n, "verb") + " of " + m_f.files[txt].name;
        const std::size_t firstOfFile = FirstOf(txt);
        std::size_t from = firstOfFile;
        int at = 1;
        if (shift) {
            // Past a line too many, the line before the first misfit may be
            // the stray one.
            const std::size_t index = m < n ? *shift : *shift - 1;
            const LoadedVerb first = Loaded(verbs[index]);
            message += m < n ? ": a line is missing" : ": a line too many";
            message += "; flags and proposals are shifted from " + Quoted(first.verb.Tenses[1].Inf) + " (" +
                       m_f.files[txt].name + ':' + std::to_string(first.txtLine) + ") on";
            at = lines[index].number;
            from = firstOfFile + index;
        } else {
            at = m > n ? lines[n].number : (m > 0 ? lines.back().number + 1 : 1);
        }
        if (txt == kRegularTxt && !VerbsOf(kIrregularTxt).empty())
            message += "; the count runs on into irregular.dat, so its verbs are shifted too";
        m_datShifted.emplace_back(from, SIZE_MAX);
        Error(dat, at, 1, message + "; later flags and proposals are checked once the count is right");
    }

    std::size_t FirstOf(VerbFileIndex txt) const { return txt == kRegularTxt ? 0 : VerbsOf(kRegularTxt).size(); }

    // With as many lines as verbs, a line added at the end for a verb put
    // in between leaves every line from that verb on at its neighbour: a
    // run of lines that fit the next (or previous) verb, not their own, is
    // one error where it starts.
    void CheckDatOrder(VerbFileIndex txt, VerbFileIndex dat, const std::vector<std::size_t> &verbs,
                       const std::vector<NumberedLine> &lines)
    {
        constexpr std::size_t kConfirm = 8; // lines looked at to tell a shift from a wrong line or two
        const std::size_t n = verbs.size();
        const auto fits = [&](std::size_t line, std::size_t verb) {
            return LineFits(lines[line].Text(), Verb(verbs[verb]));
        };
        for (std::size_t i = 0; i < n; ++i) {
            if (fits(i, i) != Fit::No)
                continue;
            for (const bool next : {true, false}) {
                if (next ? i + 1 >= n : i == 0)
                    continue;
                if (fits(i, next ? i + 1 : i - 1) != Fit::Yes)
                    continue;
                // Only lines that fit one verb and not the other tell; a
                // plain "N" fits most.
                int shifted = 0, own = 0;
                for (std::size_t k = i; k < std::min(n, i + kConfirm) && (!next || k + 1 < n); ++k) {
                    const Fit atOwn = fits(k, k), atNeighbour = fits(k, next ? k + 1 : k - 1);
                    shifted += atNeighbour == Fit::Yes && atOwn == Fit::No;
                    own += atOwn == Fit::Yes && atNeighbour == Fit::No;
                }
                if (shifted < 2 || own > 0)
                    continue;
                // The run may start earlier, among lines that fit either
                // verb; a line added at the end for the verb put in
                // between names it.
                std::size_t start = i;
                while (
                    start > 0 && fits(start - 1, next ? start : start - 1) != Fit::No &&
                    !(fits(start - 1, start - 1) == Fit::Yes &&
                      (next ? fits(start - 1, start) : (start >= 2 ? fits(start - 1, start - 2) : Fit::No)) == Fit::No))
                    --start;
                std::size_t index = next ? i : i - 1;
                if (next && fits(n - 1, n - 1) == Fit::No) {
                    for (std::size_t v = start; v <= i; ++v) {
                        if (fits(n - 1, v) == Fit::Yes) {
                            index = v;
                            break;
                        }
                    }
                } else if (!next) {
                    index = start > 0 ? start - 1 : 0;
                }
                const std::string inf = Verb(verbs[index]).Tenses[1].Inf;
                const std::string where =
                    " (" + m_f.files[txt].name + ':' + std::to_string(Origin(verbs[index]).txtLine) + ")";
                std::string message = "the lines are out of step with the verbs from " + Quoted(inf) + where + " on: ";
                if (next)
                    message += "this line fits " + Quoted(Verb(verbs[index + 1]).Tenses[1].Inf) +
                               ", the next verb, and the line of " + Quoted(inf) +
                               " is missing here (was it added at the end?)";
                else
                    message += "the next line fits " + Quoted(inf) +
                               ", so this line belongs to no verb here (was its verb moved or removed?)";
                m_datShifted.emplace_back(FirstOf(txt) + index, FirstOf(txt) + n);
                Error(dat, lines[index].number, 1,
                      message + "; each verb's line must be at its verb's place; later flags and proposals are "
                                "checked once the lines are in order");
                return;
            }
        }
    }

    // The program runs without them, but shows an error box each time it
    // needs one.
    void CheckCompanions()
    {
        for (const std::string &swap : m_f.cutShortImports)
            m_out.push_back({swap, 1, 1, Severity::Warning,
                             "an import into this folder was cut short; the next \"vokaro-verbs import\" into it "
                             "finishes it, or drops it if its new files were not complete"});
        for (const CompanionFile &file : m_f.companions) {
            if (file.error.empty())
                continue;
            const std::string when = file.name == "help.txt" ? "each time Help is opened" : "after every answer";
            std::string message = file.missing ? "missing" : "the program cannot use it: " + file.error;
            message += "; the program shows an error box for it " + when + " (\"vokaro-verbs import\" writes it";
            message += file.missing ? ", or copy it from the program's data folder)" : ")";
            m_out.push_back({file.shown, 1, 1, Severity::Warning, message});
        }
    }

    // The gloss files name verbs by their infinitives, in UTF-8.
    void CheckGlosses()
    {
        if (m_f.glosses.empty())
            return;
        std::unordered_set<std::string> infinitives;
        for (std::size_t i = 0; i < m_count; ++i)
            infinitives.insert(Latin1ToUtf8(Verb(i).Tenses[1].Inf));
        for (const GlossFile &file : m_f.glosses)
            std::ranges::move(CheckGlossFile(file, infinitives), std::back_inserter(m_out));
    }

    // A line the program skips is an error; a hint for a form no verb has
    // in that role is never used.
    void CheckSpokenHints()
    {
        if (!m_f.spoken)
            return;
        const VerbFile &file = *m_f.spoken;
        if (!file.read) {
            m_out.push_back({file.shown, 1, 1, Severity::Error, file.error});
            return;
        }
        const SpokenHints parsed = ParseSpokenHints(file.bytes);
        for (const SpokenHintProblem &p : parsed.problems)
            m_out.push_back({file.shown, static_cast<int>(p.line), static_cast<int>(p.column), Severity::Error,
                             Latin1ToUtf8(p.message)});
        const auto has = [&](const std::string &written, std::uint8_t roles) {
            for (std::size_t i = 0; i < m_count; ++i) {
                const TVerb &verb = Verb(i);
                for (std::int32_t k = 1; k <= verb.NTenses; ++k) {
                    const TTenses &t = verb.Tenses[k];
                    if (((roles & static_cast<std::uint8_t>(FormRole::Infinitive)) && t.Inf == written) ||
                        ((roles & static_cast<std::uint8_t>(FormRole::Past)) && t.Past == written) ||
                        ((roles & static_cast<std::uint8_t>(FormRole::Participle)) && t.Participle == written))
                        return true;
                }
            }
            return false;
        };
        for (const SpokenHint &h : parsed.hints)
            if (!has(h.written, h.roles))
                m_out.push_back({file.shown, static_cast<int>(h.line), 1, Severity::Warning,
                                 "no verb has the form " + Quoted(h.written) +
                                     " in the roles given: the hint is "
                                     "never used"});
    }

    // The default settings ask 20 different verbs of a test and list 10.
    void CheckEnough()
    {
        if (!Usable(kRegularTxt) || !Usable(kIrregularTxt))
            return;
        const VerbsPerTest n = CountVerbsPerTest(m_f);
        const std::string test = " of " + std::to_string(kDefaultQuestions) + " questions";
        if (n.all < kDefaultQuestions)
            Warning(kRegularTxt, 1, 1,
                    "only " + Plural(n.all, "verb") + " in all: a test" + test + " asks " +
                        std::to_string(kDefaultQuestions) + " different verbs");
        if (n.infinitives < kDefaultListItems)
            Warning(kRegularTxt, 1, 1,
                    "only " + Plural(n.infinitives, "different infinitive") + ": a list of the list test holds " +
                        std::to_string(kDefaultListItems));
        if (n.irregular < kDefaultQuestions)
            Warning(kIrregularTxt, 1, 1,
                    "only " + Plural(n.irregular, "irregular verb") +
                        ": the conjugation test on irregular verbs only asks" + test.substr(3));
        if (n.alternates < kDefaultQuestions)
            Warning(kIrregularTxt, 1, 1,
                    "only " + Plural(n.alternates, "verb") +
                        " with exactly two pairs of forms: the alternate-forms test asks" + test.substr(3));
    }
};

} // namespace

std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string out;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

Problems CheckVerbFolder(const VerbFolder &folder)
{
    return Checker(folder).Run();
}

std::string CheckSummary(const VerbFolder &folder, const Problems &problems)
{
    const auto errors = static_cast<std::size_t>(CountErrors(problems));
    return Plural(VerbCount(folder), "verb") + ", " + Plural(errors, "error") + ", " +
           Plural(problems.size() - errors, "warning");
}
