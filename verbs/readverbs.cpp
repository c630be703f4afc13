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

void AddRegular(TVerbs &verbs, std::string_view bytes)
{
    ForEachLine(bytes, [&](std::string_view line, std::size_t) {
        if (line.empty())
            return;
        TVerb &verb = verbs.emplace_back();
        verb.Irregular = false;
        verb.NTenses = 1;
        // The simple past is the last 25 characters of the line.
        const std::string_view past =
            TrimView(line.size() > kColumnWidth ? line.substr(line.size() - kColumnWidth) : line);
        verb.Tenses[1].Inf = TrimView(CharsViewFrom(line, 1, kColumnWidth));
        verb.Tenses[1].Past = past;
        verb.Tenses[1].Participle = past;
        verb.Regular = true;
    });
}

void AddIrregular(TVerbs &verbs, std::string_view bytes, std::string_view file)
{
    ForEachLine(bytes, [&](std::string_view line, std::size_t lineNo) {
        if (line.empty())
            return;
        std::string_view inf = TrimView(CharsViewFrom(line, 1, kColumnWidth));
        const auto past = SplitAtMostThree(TrimView(CharsViewFrom(line, kColumnWidth + 1, kColumnWidth)));
        const auto participle =
            SplitAtMostThree(TrimView(CharsViewFrom(line, 2 * kColumnWidth + 1, std::string_view::npos)));
        if (!past || !participle)
            throw VerbFileError(std::string(file), std::string(file) + ", line " + std::to_string(lineNo) +
                                                       ": more than three alternatives");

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
    });
}

// One running count of non-empty lines across both .dat files; lines
// beyond the last verb have no record and are ignored.
void ApplyDat(TVerbs &verbs, std::string_view bytes, std::size_t &n)
{
    ForEachLine(bytes, [&](std::string_view line, std::size_t) {
        if (line.empty() || ++n > verbs.size())
            return;
        TVerb &verb = verbs[n - 1];
        verb.Double = line[0] == 'Y';
        if (line.size() > 3) {
            verb.Tenses[0].Inf = verb.Tenses[1].Inf;
            verb.Tenses[0].Past = TrimView(CharsViewFrom(line, 3, kColumnWidth));
            verb.Tenses[0].Participle = TrimView(CharsViewFrom(line, kColumnWidth + 3, kColumnWidth));
        }
    });
}

void ParseVerbs(TVerbs &verbs, const std::function<std::string(std::size_t)> &read, std::size_t expected)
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
        AddRegular(verbs, read(file));
        AddIrregular(verbs, read(++file), kVerbFiles[1]);
        for (auto &verb : verbs)
            verb.Tenses[0] = {};
        std::size_t n = 0;
        ApplyDat(verbs, read(++file), n);
        ApplyDat(verbs, read(++file), n);
    } catch (const std::bad_alloc &) {
        const std::string name(kVerbFiles[file]);
        throw VerbFileError(name, "Not enough memory to read the verbs of \"" + name + "\"");
    }
}

} // namespace verbfile

namespace {

std::string ReadVerbFile(const std::filesystem::path &folder, std::string_view name)
{
    const std::string file(name);
    try {
        return ReadRegularFile(folder / file, kMaxVerbFileBytes);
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
    for (const std::string_view name : {kVerbFiles[0], kVerbFiles[1]}) {
        try {
            expected += verbfile::CountNonEmptyLines(ReadRegularFile(folder / std::string(name), kMaxVerbFileBytes));
        } catch (const FileReadError &) {
        }
    }
    return expected;
}

} // namespace

void ReadVerbs(TVerbs &verbs, const std::filesystem::path &folder)
{
    verbfile::ParseVerbs(
        verbs, [&](std::size_t i) { return ReadVerbFile(folder, kVerbFiles[i]); }, ExpectedVerbs(folder));
}
