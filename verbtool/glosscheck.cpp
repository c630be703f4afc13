// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/glosscheck.h"

#include "verbs/filereaderror.h"
#include "verbs/glosses.h"
#include "verbs/readlimits.h"
#include "verbs/readverbs.h"
#include "verbs/safefile.h"
#include "verbs/utf8.h"
#include "verbtool/filetext.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The 1-based column of a byte offset of a UTF-8 line, as an editor counts.
int CharacterColumn(std::string_view line, std::size_t offset)
{
    const auto characters = std::ranges::count_if(
        line.substr(0, offset), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
    return static_cast<int>(characters) + 1;
}

class GlossChecker {
public:
    GlossChecker(const GlossFile &file, const std::unordered_set<std::string> &infinitives)
        : m_file(file), m_infinitives(infinitives)
    {
    }

    Problems Run()
    {
        if (!m_file.read) {
            Add(1, 1, Severity::Error, m_file.error + "; the program shows no meanings of this file");
            return std::move(m_out);
        }
        const std::string language = m_file.name.substr(0, m_file.name.size() - 4);
        if (!glossfile::ValidLanguage(language))
            Add(1, 1, Severity::Warning,
                "the program never reads this file: it reads glosses/LANGUAGE.txt for an interface language code "
                "of two or three small letters (\"de.txt\" for German)");
        if (LooksLikeUtf16(m_file.bytes)) {
            Add(1, 1, Severity::Error, "the file is UTF-16; save it as UTF-8");
            return std::move(m_out);
        }
        std::string_view bytes = m_file.bytes;
        if (bytes.starts_with("\xef\xbb\xbf"))
            bytes.remove_prefix(3);
        verbfile::ForEachLine(bytes, [&](std::string_view line, std::size_t number) {
            if (!line.empty())
                CheckLine(line, static_cast<int>(number));
        });
        return std::move(m_out);
    }

private:
    const GlossFile &m_file;
    const std::unordered_set<std::string> &m_infinitives;
    std::unordered_map<std::string, int> m_firstLine; // infinitive -> line of its first meaning
    Problems m_out;

    void Add(int line, int column, Severity severity, std::string message)
    {
        m_out.push_back({m_file.shown, line, column, severity, std::move(message)});
    }

    void CheckLine(std::string_view line, int number)
    {
        const std::size_t invalid = FirstInvalidUtf8(line);
        if (invalid != std::string_view::npos) {
            Add(number, CharacterColumn(line, invalid), Severity::Error,
                "not UTF-8; the program skips this line (save the file as UTF-8)");
            return;
        }
        bool tab = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\t' || line[i] == '\0') {
                Add(number, CharacterColumn(line, i), Severity::Error,
                    line[i] == '\t' ? "tab: columns are padded with blanks" : "NUL byte");
                tab = true;
            }
        }
        if (tab)
            return;
        const std::size_t split = glossfile::CharacterOffset(line, glossfile::kMeaningColumn.start);
        const std::string infinitive = verbfile::Trim(line.substr(0, split));
        const std::string meaning = verbfile::Trim(line.substr(split));
        const int meaningColumn = static_cast<int>(glossfile::kMeaningColumn.start);
        if (infinitive.empty()) {
            Add(number, meaningColumn, Severity::Error, "a meaning without an infinitive in columns 1 to 25");
            return;
        }
        const std::string quoted = '"' + infinitive + '"';
        if (!m_infinitives.contains(infinitive)) {
            std::string message = quoted + " is no infinitive of the verb files; the program never shows its meaning";
            if (infinitive.find(' ') != std::string::npos)
                message += " (the meaning starts at column " + std::to_string(meaningColumn) + ")";
            else if (split < line.size() && line[split] != ' ' && line[split - 1] != ' ')
                message += " (it runs past column " + std::to_string(meaningColumn - 1) + ")";
            Add(number, 1, Severity::Warning, std::move(message));
            return;
        }
        if (meaning.empty()) {
            Add(number, 1, Severity::Warning,
                "no meaning of " + quoted + " (it starts at column " + std::to_string(meaningColumn) +
                    "); the program shows none");
            return;
        }
        if (const std::size_t characters = glossfile::CharacterOffset(meaning, glossfile::kMaxMeaningCharacters + 1);
            characters < meaning.size())
            Add(number, meaningColumn, Severity::Warning,
                "the meaning of " + quoted + " is longer than " + std::to_string(glossfile::kMaxMeaningCharacters) +
                    " characters; the program shows the first " + std::to_string(glossfile::kMaxMeaningCharacters));
        const auto [first, added] = m_firstLine.try_emplace(infinitive, number);
        if (!added)
            Add(number, 1, Severity::Warning,
                "a second meaning of " + quoted + " (the first is on line " + std::to_string(first->second) +
                    "); the program shows the first");
    }
};

} // namespace

std::vector<GlossFile> ReadGlossFiles(const std::filesystem::path &folder)
{
    std::vector<GlossFile> files;
    std::error_code ec;
    const std::filesystem::path glosses = folder / std::string(glossfile::kFolder);
    for (const auto &entry : std::filesystem::directory_iterator(glosses, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".txt") || name.starts_with('.'))
            continue;
        GlossFile &file = files.emplace_back();
        file.name = name;
        file.shown = ShownPath(folder, std::string(glossfile::kFolder) + '/' + name);
        try {
            file.bytes = ReadRegularFile(entry.path(), kMaxVerbFileBytes);
            file.read = true;
        } catch (const FileReadError &e) {
            file.error = e.FailureKind() == FileReadError::Kind::TooLarge
                             ? "larger than " + SizeText(kMaxVerbFileBytes) + ", the most the program reads of it"
                             : "cannot read: " + e.Cause();
        }
    }
    std::ranges::sort(files, {}, &GlossFile::name);
    return files;
}

Problems CheckGlossFile(const GlossFile &file, const std::unordered_set<std::string> &infinitives)
{
    return GlossChecker(file, infinitives).Run();
}
