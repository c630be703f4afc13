// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/verbfolder.h"

#include "verbs/readverbs.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using namespace verbfile;

bool ReadBytes(const std::filesystem::path &path, std::string &bytes, std::string &error)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) {
        error = errno == ENOENT ? "file not found" : std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec)
        bytes.reserve(size);
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0)
        bytes.append(buffer, n);
    if (std::ferror(f.get())) {
        error = std::string("cannot read: ") + std::strerror(errno);
        return false;
    }
    return true;
}

void CollectLines(VerbFolder &folder)
{
    for (std::size_t f = 0; f < folder.files.size(); ++f) {
        const VerbFile &file = folder.files[f];
        if (!file.read || LooksLikeUtf16(file.bytes))
            continue;
        int number = 0;
        for (auto &text : SplitLines(file.bytes)) {
            ++number;
            if (!text.empty())
                folder.lines[f].push_back({number, std::move(text)});
        }
    }
}

void LoadRegular(VerbFolder &folder)
{
    for (const auto &line : folder.lines[kRegularTxt]) {
        LoadedVerb &loaded = folder.verbs.emplace_back();
        loaded.txt = kRegularTxt;
        loaded.txtLine = line.number;
        loaded.txtText = line.text;
        const std::string_view s = line.text;
        TVerb &verb = loaded.verb;
        verb.NTenses = 1;
        verb.Tenses[1].Inf = Trim(CharsFrom(s, 1, kColumnWidth));
        verb.Tenses[1].Past = Trim(s.size() > kColumnWidth ? s.substr(s.size() - kColumnWidth) : s);
        verb.Tenses[1].Participle = verb.Tenses[1].Past;
        verb.Regular = true;
    }
}

// Alternatives past the third have no place in the table and are dropped.
void LoadIrregular(VerbFolder &folder)
{
    for (const auto &line : folder.lines[kIrregularTxt]) {
        LoadedVerb &loaded = folder.verbs.emplace_back();
        loaded.txt = kIrregularTxt;
        loaded.txtLine = line.number;
        loaded.txtText = line.text;
        std::string inf = Trim(CharsFrom(line.text, 1, kColumnWidth));
        auto past = SplitAlternatives(Trim(CharsFrom(line.text, kColumnWidth + 1, kColumnWidth)));
        auto participle = SplitAlternatives(Trim(CharsFrom(line.text, 2 * kColumnWidth + 1, std::string::npos)));
        TVerb &verb = loaded.verb;
        verb.Irregular = true;
        verb.NTenses = static_cast<std::int32_t>(std::min(std::max(past.size(), participle.size()), kMaxAlternatives));
        past.resize(kMaxAlternatives);
        participle.resize(kMaxAlternatives);
        verb.Regular = !inf.empty() && inf.back() == '*';
        if (verb.Regular)
            inf.pop_back();
        for (std::int32_t k = 1; k <= verb.NTenses; ++k) {
            verb.Tenses[k].Inf = inf;
            verb.Tenses[k].Past = past[k - 1].empty() ? past[0] : past[k - 1];
            verb.Tenses[k].Participle = participle[k - 1].empty() ? participle[0] : participle[k - 1];
        }
    }
}

// One running count across both .dat files, as the program matches them.
void LoadDat(VerbFolder &folder)
{
    for (const VerbFileIndex dat : {kRegularDat, kIrregularDat}) {
        for (const auto &line : folder.lines[dat]) {
            if (++folder.datLinesRead > folder.verbs.size())
                continue;
            LoadedVerb &loaded = folder.verbs[folder.datLinesRead - 1];
            loaded.dat = dat;
            loaded.datLine = line.number;
            loaded.datText = line.text;
            TVerb &verb = loaded.verb;
            verb.Double = line.text[0] == 'Y';
            if (line.text.size() > 3) {
                verb.Tenses[0].Inf = verb.Tenses[1].Inf;
                verb.Tenses[0].Past = Trim(CharsFrom(line.text, 3, kColumnWidth));
                verb.Tenses[0].Participle = Trim(CharsFrom(line.text, kColumnWidth + 3, kColumnWidth));
            }
        }
    }
}

void Load(VerbFolder &folder)
{
    CollectLines(folder);
    folder.verbs.reserve(folder.lines[kRegularTxt].size() + folder.lines[kIrregularTxt].size());
    LoadRegular(folder);
    LoadIrregular(folder);
    LoadDat(folder);
}

} // namespace

bool LooksLikeUtf16(std::string_view bytes)
{
    if (bytes.starts_with("\xff\xfe") || bytes.starts_with("\xfe\xff"))
        return true;
    // Without a byte-order mark: ASCII text in UTF-16 has every other byte 0.
    const auto head = bytes.substr(0, 256);
    return head.size() >= 4 && static_cast<std::size_t>(std::ranges::count(head, '\0')) * 3 >= head.size();
}

std::string ShownPath(const std::filesystem::path &folder, std::string_view name)
{
    if (folder.empty() || folder == ".")
        return std::string(name);
    std::string shown = folder.generic_string();
    if (!shown.ends_with('/'))
        shown += '/';
    return shown + std::string(name);
}

VerbFolder ReadVerbFolder(const std::filesystem::path &folder)
{
    VerbFolder result;
    for (std::size_t f = 0; f < result.files.size(); ++f) {
        VerbFile &file = result.files[f];
        file.name = kVerbFiles[f];
        file.shown = ShownPath(folder, file.name);
        file.read = ReadBytes(folder / file.name, file.bytes, file.error);
    }
    Load(result);
    return result;
}

VerbFolder VerbFolderFromBytes(const std::array<std::string, 4> &bytes, const std::filesystem::path &folder)
{
    VerbFolder result;
    for (std::size_t f = 0; f < result.files.size(); ++f) {
        VerbFile &file = result.files[f];
        file.name = kVerbFiles[f];
        file.shown = ShownPath(folder, file.name);
        file.read = true;
        file.bytes = bytes[f];
    }
    Load(result);
    return result;
}
