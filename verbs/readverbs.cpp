// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/readverbs.h"

#include "verbs/readlimits.h"
#include "verbs/safefile.h"
#include "verbs/verbfileerror.h"

#include <algorithm>
#include <array>
#include <new>

namespace verbfile {

namespace {

std::string_view TrimView(std::string_view s)
{
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string_view CharsViewFrom(std::string_view s, std::size_t start, std::size_t count)
{
    if (start < 1 || start > s.size())
        return {};
    return s.substr(start - 1, count);
}

} // namespace

std::vector<std::string> SplitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    ForEachLine(bytes, [&](std::string_view line, std::size_t) { lines.emplace_back(line); });
    return lines;
}

std::size_t CountNonEmptyLines(std::string_view bytes)
{
    std::size_t count = 0;
    ForEachLine(bytes, [&](std::string_view line, std::size_t) { count += !line.empty(); });
    return count;
}

std::string Trim(std::string_view s)
{
    return std::string(TrimView(s));
}

std::string CharsFrom(std::string_view s, std::size_t start, std::size_t count)
{
    return std::string(CharsViewFrom(s, start, count));
}

std::string_view Field(std::string_view line, ColumnSpan span)
{
    return CharsViewFrom(line, span.start, span.width);
}

std::vector<std::string> SplitAlternatives(std::string_view column)
{
    std::vector<std::string> alternatives;
    for (auto comma = column.find(','); comma != std::string_view::npos; comma = column.find(',')) {
        alternatives.emplace_back(column.substr(0, comma));
        column.remove_prefix(comma + 1);
    }
    alternatives.emplace_back(column);
    return alternatives;
}

namespace {

// The first three alternatives of a column that has more.
AtMostThree FirstThree(std::string_view column)
{
    AtMostThree split;
    while (split.count < split.items.size()) {
        const auto comma = column.find(',');
        split.items[split.count++] = column.substr(0, comma);
        if (comma == std::string_view::npos)
            break;
        column.remove_prefix(comma + 1);
    }
    return split;
}

} // namespace

std::optional<AtMostThree> SplitAtMostThree(std::string_view column)
{
    AtMostThree split;
    for (;;) {
        const auto comma = column.find(',');
        if (comma == std::string_view::npos) {
            split.items[split.count++] = column;
            return split;
        }
        // A comma after the third alternative: stop before splitting the rest.
        if (split.count + 1 == split.items.size())
            return std::nullopt;
        split.items[split.count++] = column.substr(0, comma);
        column.remove_prefix(comma + 1);
    }
}

void AddRegular(TVerbs &verbs, std::string_view bytes, LoadObserver *observer)
{
    ForEachLine(bytes, [&](std::string_view line, std::size_t lineNo) {
        if (line.empty())
            return;
        TVerb &verb = verbs.emplace_back();
        verb.Irregular = false;
        verb.NTenses = 1;
        // The simple past is the last 25 characters of the line.
        const std::string_view past =
            TrimView(line.size() > kColumnWidth ? line.substr(line.size() - kColumnWidth) : line);
        verb.Tenses[1].Inf = TrimView(Field(line, kInfinitiveColumn));
        verb.Tenses[1].Past = past;
        verb.Tenses[1].Participle = past;
        verb.Regular = true;
        if (observer)
            observer->VerbRead(verbs.size() - 1, 0, lineNo, line);
    });
}

void AddIrregular(TVerbs &verbs, std::string_view bytes, std::string_view file, LoadObserver *observer)
{
    ForEachLine(bytes, [&](std::string_view line, std::size_t lineNo) {
        if (line.empty())
            return;
        std::string_view inf = TrimView(Field(line, kInfinitiveColumn));
        const std::string_view pastColumn = TrimView(Field(line, kPastColumn));
        const std::string_view participleColumn = TrimView(Field(line, kParticipleColumn));
        auto past = SplitAtMostThree(pastColumn);
        auto participle = SplitAtMostThree(participleColumn);
        if (!past || !participle) {
            if (!observer || !observer->KeepPastThird(lineNo))
                throw VerbFileError(std::string(file), std::string(file) + ", line " + std::to_string(lineNo) +
                                                           ": more than three alternatives");
            past = FirstThree(pastColumn);
            participle = FirstThree(participleColumn);
        }

        TVerb &verb = verbs.emplace_back();
        verb.Irregular = true;
        verb.NTenses = static_cast<std::int32_t>(std::max(past->count, participle->count));
        verb.Regular = !inf.empty() && inf.back() == '*';
        if (verb.Regular)
            inf.remove_suffix(1);
        for (std::size_t k = 1; k <= std::size_t(verb.NTenses); ++k) {
            const std::string_view p = past->items[k - 1], q = participle->items[k - 1];
            verb.Tenses[k].Inf = inf;
            verb.Tenses[k].Past = p.empty() ? past->items[0] : p;
            verb.Tenses[k].Participle = q.empty() ? participle->items[0] : q;
        }
        if (observer)
            observer->VerbRead(verbs.size() - 1, 1, lineNo, line);
    });
}

// One running count of non-empty lines across both .dat files; lines
// beyond the last verb have no record and are ignored.
void ApplyDat(TVerbs &verbs, std::string_view bytes, std::size_t &n, std::size_t file, LoadObserver *observer)
{
    ForEachLine(bytes, [&](std::string_view line, std::size_t lineNo) {
        if (line.empty())
            return;
        ++n;
        if (observer)
            observer->DatRead(n, file, lineNo, line);
        if (n > verbs.size())
            return;
        TVerb &verb = verbs[n - 1];
        verb.Double = line[0] == 'Y';
        if (line.size() > kFlagOnlyLength) {
            verb.Tenses[0].Inf = verb.Tenses[1].Inf;
            verb.Tenses[0].Past = TrimView(Field(line, kProposalPastColumn));
            verb.Tenses[0].Participle = TrimView(Field(line, kProposalParticipleColumn));
        }
    });
}

namespace {

// read(i) gives the bytes of kVerbFiles[i], as a string or a view.
template <typename Read>
void Parse(TVerbs &verbs, const Read &read, std::size_t expected, LoadObserver *observer)
{
    verbs.clear();
    try {
        verbs.reserve(expected);
    } catch (const std::bad_alloc &) {
        // Only a hint: the table then grows as it is read, and a real
        // shortage is reported with the file that caused it.
    }
    std::size_t file = 0;
    try {
        AddRegular(verbs, read(file), observer);
        AddIrregular(verbs, read(++file), kVerbFiles[1], observer);
        for (auto &verb : verbs)
            verb.Tenses[0] = {};
        std::size_t n = 0;
        for (++file; file < std::size(kVerbFiles); ++file)
            ApplyDat(verbs, read(file), n, file, observer);
    } catch (const std::bad_alloc &) {
        const std::string name(kVerbFiles[file]);
        throw VerbFileError(name, "Not enough memory to read the verbs of \"" + name + "\"");
    }
}

} // namespace

void ParseVerbs(TVerbs &verbs, const std::function<std::string(std::size_t)> &read, std::size_t expected)
{
    Parse(verbs, read, expected, nullptr);
}

void ParseVerbs(TVerbs &verbs, const std::array<std::string_view, 4> &files, LoadObserver &observer)
{
    std::size_t expected = 0;
    for (const std::size_t txt : {0, 1})
        expected += CountNonEmptyLines(files[txt]);
    Parse(
        verbs, [&](std::size_t i) { return files[i]; }, expected, &observer);
}

std::string ReadVerbFileBytes(const std::filesystem::path &folder, std::size_t file)
{
    return ReadRegularFile(folder / std::string(kVerbFiles[file]), kMaxVerbFileBytes);
}

} // namespace verbfile

namespace {

std::string ReadVerbFile(const std::filesystem::path &folder, std::size_t index)
{
    const std::string file(kVerbFiles[index]);
    try {
        return verbfile::ReadVerbFileBytes(folder, index);
    } catch (const FileReadError &e) {
        if (e.FailureKind() == FileReadError::Kind::Missing)
            throw VerbFileError(file, e.Cause());
        throw VerbFileError(file, "Cannot read \"" + file + "\": " + e.Cause());
    }
}

// The number of verbs the two lists will give, so the table is allocated
// once; each file is read alone and let go. A file that cannot be read
// counts 0 here and is reported when it is read in turn.
std::size_t ExpectedVerbs(const std::filesystem::path &folder)
{
    std::size_t expected = 0;
    for (const std::size_t file : {0, 1}) {
        try {
            expected += verbfile::CountNonEmptyLines(verbfile::ReadVerbFileBytes(folder, file));
        } catch (const FileReadError &) {
        }
    }
    return expected;
}

} // namespace

void ReadVerbs(TVerbs &verbs, const std::filesystem::path &folder)
{
    verbfile::ParseVerbs(
        verbs, [&](std::size_t i) { return ReadVerbFile(folder, i); }, ExpectedVerbs(folder));
}
