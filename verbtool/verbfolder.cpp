// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/verbfolder.h"

#include "verbs/filereaderror.h"
#include "verbs/readlimits.h"
#include "verbs/readverbs.h"
#include "verbs/safefile.h"
#include "verbs/spokenhints.h"
#include "verbs/verbfileerror.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace {

using namespace verbfile;

std::string ReadError(const FileReadError &e)
{
    switch (e.FailureKind()) {
    case FileReadError::Kind::Missing:
        return "file not found";
    case FileReadError::Kind::TooLarge:
        return "larger than " + SizeText(kMaxVerbFileBytes) + ", the most the program reads from a verb file";
    default:
        return "cannot read: " + e.Cause();
    }
}

// Notes each verb's lines as the loader reads them.
class Origins : public LoadObserver {
public:
    explicit Origins(std::size_t expected) { m_origins.reserve(expected); }

    void VerbRead(std::size_t verb, std::size_t file, std::size_t number, std::string_view line) override
    {
        if (m_origins.size() <= verb)
            m_origins.resize(verb + 1);
        VerbOrigin &origin = m_origins[verb];
        origin.txt = static_cast<VerbFileIndex>(file);
        origin.txtLine = static_cast<int>(number);
        origin.txtText = line;
    }

    void DatRead(std::size_t n, std::size_t file, std::size_t number, std::string_view line) override
    {
        m_datLines = n;
        if (n > m_origins.size())
            return;
        VerbOrigin &origin = m_origins[n - 1];
        origin.dat = static_cast<VerbFileIndex>(file);
        origin.datLine = static_cast<int>(number);
        origin.datText = line;
    }

    // Check reports the fourth alternative and goes on with the first three.
    bool KeepPastThird(std::size_t) override { return true; }

    const std::vector<VerbOrigin> &Found() const { return m_origins; }
    std::size_t DatLines() const { return m_datLines; }

private:
    std::vector<VerbOrigin> m_origins;
    std::size_t m_datLines = 0;
};

// A file that is not 8-bit text gives the loader nothing.
bool Readable(const VerbFile &file)
{
    return file.read && !LooksLikeUtf16(file.bytes);
}

// Keeps every alternative past the third, as Origins does.
class KeepAll : public LoadObserver {
public:
    void VerbRead(std::size_t, std::size_t, std::size_t, std::string_view) override {}
    void DatRead(std::size_t, std::size_t, std::size_t, std::string_view) override {}
    bool KeepPastThird(std::size_t) override { return true; }
};

void Load(VerbFolder &folder, VerbTable table)
{
    std::array<std::string_view, 4> bytes{};
    for (std::size_t f = 0; f < folder.files.size(); ++f) {
        if (!Readable(folder.files[f]))
            continue;
        bytes[f] = folder.files[f].bytes;
        folder.lines[f].reserve(CountNonEmptyLines(bytes[f]));
        ForEachLine(bytes[f], [&](std::string_view text, std::size_t number) {
            if (!text.empty())
                folder.lines[f].push_back({static_cast<int>(number), text});
        });
    }
    if (table == VerbTable::NotHeld) {
        folder.tableHeld = false;
        folder.datLinesRead = folder.lines[kRegularDat].size() + folder.lines[kIrregularDat].size();
        return;
    }
    Origins origins(folder.lines[kRegularTxt].size() + folder.lines[kIrregularTxt].size());
    try {
        ParseVerbs(folder.table, bytes, origins);
    } catch (const VerbFileError &e) {
        // Out of memory: the verbs read so far are checked.
        for (VerbFile &file : folder.files)
            if (file.name == e.File())
                file.error = e.what(), file.read = false;
    }
    folder.datLinesRead = origins.DatLines();
    folder.verbs.reserve(folder.table.size());
    for (std::size_t i = 0; i < folder.table.size(); ++i)
        folder.verbs.push_back({origins.Found()[i], folder.table[i]});
}

// With the program's own limits: a picture or help text it would refuse
// is as bad as none.
void LookAtCompanions(VerbFolder &verbs, const std::filesystem::path &folder)
{
    for (const std::string_view name : kCompanionFiles) {
        CompanionFile &file = verbs.companions.emplace_back();
        file.name = name;
        file.shown = ShownPath(folder, name);
        const std::uint64_t limit = name == "help.txt" ? kMaxHelpFileBytes : kMaxPictureBytes;
        try {
            CheckRegularFile(folder / file.name, limit);
        } catch (const FileReadError &e) {
            file.missing = e.FailureKind() == FileReadError::Kind::Missing;
            file.error = e.FailureKind() == FileReadError::Kind::TooLarge
                             ? "larger than " + SizeText(limit) + ", the most the program reads of it"
                             : e.Cause();
            if (!file.error.empty())
                file.error[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(file.error[0])));
        }
    }
}

// spoken.txt is optional: only one that is there is read.
void ReadSpokenHintsFile(VerbFolder &verbs, const std::filesystem::path &folder)
{
    VerbFile file;
    file.name = kSpokenHintsFile;
    file.shown = ShownPath(folder, kSpokenHintsFile);
    try {
        file.bytes = ReadRegularFile(folder / file.name, kMaxSpokenHintsBytes);
        file.read = true;
    } catch (const FileReadError &e) {
        if (e.FailureKind() == FileReadError::Kind::Missing)
            return;
        file.error = e.FailureKind() == FileReadError::Kind::TooLarge
                         ? "larger than " + SizeText(kMaxSpokenHintsBytes) + ", the most the program reads of it"
                         : "cannot read: " + e.Cause();
    }
    verbs.spoken = std::move(file);
}

VerbFolder Named(const std::filesystem::path &folder)
{
    VerbFolder result;
    result.files.resize(std::size(kVerbFiles));
    for (std::size_t f = 0; f < result.files.size(); ++f) {
        result.files[f].name = kVerbFiles[f];
        result.files[f].shown = ShownPath(folder, kVerbFiles[f]);
    }
    return result;
}

} // namespace

VerbFolder ReadVerbFolder(const std::filesystem::path &folder)
{
    VerbFolder result = Named(folder);
    for (std::size_t f = 0; f < result.files.size(); ++f) {
        VerbFile &file = result.files[f];
        try {
            file.bytes = ReadVerbFileBytes(folder, f);
            file.read = true;
        } catch (const FileReadError &e) {
            file.error = ReadError(e);
        }
    }
    Load(result, VerbTable::Held);
    LookAtCompanions(result, folder);
    result.glosses = ReadGlossFiles(folder);
    ReadSpokenHintsFile(result, folder);
    std::error_code ec;
    for (const auto &entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().filename().string().starts_with(".vokaro-verbs-") && entry.is_directory(ec))
            result.cutShortImports.push_back(ShownPath(folder, entry.path().filename().string()));
    return result;
}

VerbFolder VerbFolderFromBytes(std::array<std::string, 4> bytes, const std::filesystem::path &folder, VerbTable table)
{
    VerbFolder result = Named(folder);
    for (std::size_t f = 0; f < result.files.size(); ++f) {
        result.files[f].read = true;
        result.files[f].bytes = std::move(bytes[f]);
    }
    Load(result, table);
    return result;
}

TVerb VerbFromLines(const VerbOrigin &origin)
{
    // The loader's steps are line by line, so one line gives the same verb.
    TVerbs one;
    KeepAll keep;
    if (origin.txt == kRegularTxt)
        AddRegular(one, origin.txtText, &keep);
    else
        AddIrregular(one, origin.txtText, kVerbFiles[kIrregularTxt], &keep);
    if (origin.datLine > 0) {
        std::size_t n = 0;
        ApplyDat(one, origin.datText, n);
    }
    return std::move(one.front());
}

VerbOrigin VerbOriginOf(const VerbFolder &folder, std::size_t verb)
{
    if (folder.tableHeld)
        return folder.verbs[verb];
    VerbOrigin origin;
    const auto &regular = folder.lines[kRegularTxt];
    const bool isRegular = verb < regular.size();
    const NumberedLine &txt = isRegular ? regular[verb] : folder.lines[kIrregularTxt][verb - regular.size()];
    origin.txt = isRegular ? kRegularTxt : kIrregularTxt;
    origin.txtLine = txt.number;
    origin.txtText = txt.Text();
    const auto &regularDat = folder.lines[kRegularDat], &irregularDat = folder.lines[kIrregularDat];
    const NumberedLine *dat = verb < regularDat.size()                         ? &regularDat[verb]
                              : verb - regularDat.size() < irregularDat.size() ? &irregularDat[verb - regularDat.size()]
                                                                               : nullptr;
    if (dat != nullptr) {
        origin.dat = verb < regularDat.size() ? kRegularDat : kIrregularDat;
        origin.datLine = dat->number;
        origin.datText = dat->Text();
    }
    return origin;
}

std::size_t VerbCount(const VerbFolder &folder)
{
    return folder.tableHeld ? folder.verbs.size()
                            : folder.lines[kRegularTxt].size() + folder.lines[kIrregularTxt].size();
}

std::string_view InfinitiveIn(const VerbOrigin &origin, const TVerb &verb)
{
    // Only blanks come before it, so its first match is where it is.
    const std::string &inf = verb.Tenses[1].Inf;
    return inf.empty() ? std::string_view() : origin.txtText.substr(origin.txtText.find(inf), inf.size());
}

VerbsPerTest CountVerbsPerTest(const VerbFolder &folder)
{
    if (folder.tableHeld)
        return CountVerbsPerTest(folder.table);
    VerbsPerTestCounter counter(VerbCount(folder));
    for (std::size_t i = 0; i < VerbCount(folder); ++i) {
        const VerbOrigin origin = VerbOriginOf(folder, i);
        const TVerb verb = VerbFromLines(origin);
        counter.Add(verb, InfinitiveIn(origin, verb));
    }
    return counter.Counts();
}
