// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/readverbs.h"

#include "verbs/verbfileerror.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace verbfile {

std::vector<std::string> SplitLines(std::string_view bytes)
{
    const auto ctrlZ = bytes.find('\x1a');
    if (ctrlZ != std::string_view::npos)
        bytes = bytes.substr(0, ctrlZ);

    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        lines.emplace_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string Trim(std::string_view s)
{
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

std::string CharsFrom(std::string_view s, std::size_t start, std::size_t count)
{
    if (start < 1 || start > s.size())
        return {};
    return std::string(s.substr(start - 1, count));
}

} // namespace verbfile

namespace {

using namespace verbfile;

constexpr std::size_t kColumnWidth = 25;
constexpr std::size_t kMaxAlternatives = 3;

// Splits a column at every ",": "a,,b" gives three alternatives, "" gives one.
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

// Reads the whole file, checking every step; the cause goes into the error.
std::string ReadFile(const std::filesystem::path &folder, std::string_view name)
{
    const std::string file(name);
    const auto path = folder / file;
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) {
        if (errno == ENOENT)
            throw VerbFileError(file, "File not found");
        throw VerbFileError(file, "Cannot open \"" + file + "\": " + std::strerror(errno));
    }
    std::string bytes;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0)
        bytes.append(buffer, n);
    if (std::ferror(f.get()))
        throw VerbFileError(file, "Cannot read \"" + file + "\": " + std::strerror(errno));
    if (std::fclose(f.release()) != 0)
        throw VerbFileError(file, "Cannot close \"" + file + "\": " + std::strerror(errno));
    return bytes;
}

// The simple past of regular.txt is the last 25 characters of the line.
void ReadRegular(TVerbs &verbs, const std::vector<std::string> &lines)
{
    for (const auto &line : lines) {
        if (line.empty())
            continue;
        TVerb &verb = verbs.emplace_back();
        verb.Irregular = false;
        verb.NTenses = 1;
        verb.Tenses[1].Inf = Trim(CharsFrom(line, 1, kColumnWidth));
        verb.Tenses[1].Past = Trim(line.size() > kColumnWidth ? line.substr(line.size() - kColumnWidth) : line);
        verb.Tenses[1].Participle = verb.Tenses[1].Past;
        verb.Regular = true;
    }
}

std::vector<std::string> Alternatives(std::string_view column, std::string_view file, std::size_t lineNo)
{
    auto alternatives = SplitAlternatives(column);
    if (alternatives.size() > kMaxAlternatives)
        throw VerbFileError(std::string(file), std::string(file) + ", line " + std::to_string(lineNo) +
                                                   ": more than three alternatives");
    return alternatives;
}

// Alternative k (from 1) of a column; a missing or empty one repeats the first.
const std::string &Alternative(const std::vector<std::string> &alternatives, std::size_t k)
{
    return k <= alternatives.size() && !alternatives[k - 1].empty() ? alternatives[k - 1] : alternatives[0];
}

void ReadIrregular(TVerbs &verbs, const std::vector<std::string> &lines, std::string_view file)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto &line = lines[i];
        if (line.empty())
            continue;
        std::string inf = Trim(CharsFrom(line, 1, kColumnWidth));
        const std::string pastColumn = Trim(CharsFrom(line, kColumnWidth + 1, kColumnWidth));
        const std::string participleColumn = Trim(CharsFrom(line, 2 * kColumnWidth + 1, std::string::npos));
        const auto past = Alternatives(pastColumn, file, i + 1);
        const auto participle = Alternatives(participleColumn, file, i + 1);

        TVerb &verb = verbs.emplace_back();
        verb.Irregular = true;
        verb.NTenses = static_cast<std::int32_t>(std::max(past.size(), participle.size()));
        verb.Regular = !inf.empty() && inf.back() == '*';
        if (verb.Regular)
            inf.pop_back();
        for (std::int32_t k = 1; k <= verb.NTenses; ++k) {
            verb.Tenses[k].Inf = inf;
            verb.Tenses[k].Past = Alternative(past, std::size_t(k));
            verb.Tenses[k].Participle = Alternative(participle, std::size_t(k));
        }
    }
}

// One running count of non-empty lines across both .dat files; lines
// beyond the last verb have no record and are ignored.
void ReadDat(TVerbs &verbs, const std::vector<std::string> &lines, std::size_t &n)
{
    for (const auto &line : lines) {
        if (line.empty())
            continue;
        if (++n > verbs.size())
            continue;
        TVerb &verb = verbs[n - 1];
        verb.Double = line[0] == 'Y';
        if (line.size() > 3) {
            verb.Tenses[0].Inf = verb.Tenses[1].Inf;
            verb.Tenses[0].Past = Trim(CharsFrom(line, 3, kColumnWidth));
            verb.Tenses[0].Participle = Trim(CharsFrom(line, kColumnWidth + 3, kColumnWidth));
        }
    }
}

} // namespace

void ReadVerbs(TVerbs &verbs, const std::filesystem::path &folder)
{
    verbs.clear();
    ReadRegular(verbs, SplitLines(ReadFile(folder, kVerbFiles[0])));
    ReadIrregular(verbs, SplitLines(ReadFile(folder, kVerbFiles[1])), kVerbFiles[1]);
    for (auto &verb : verbs)
        verb.Tenses[0] = {};
    std::size_t n = 0;
    ReadDat(verbs, SplitLines(ReadFile(folder, kVerbFiles[2])), n);
    ReadDat(verbs, SplitLines(ReadFile(folder, kVerbFiles[3])), n);
}
