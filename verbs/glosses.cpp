// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/glosses.h"

#include "verbs/readlimits.h"
#include "verbs/safefile.h"
#include "verbs/utf8.h"

#include <algorithm>

namespace glossfile {

bool ValidLanguage(std::string_view language)
{
    return language.size() >= 2 && language.size() <= 3 &&
           std::ranges::all_of(language, [](char c) { return c >= 'a' && c <= 'z'; });
}

std::filesystem::path FilePath(const std::filesystem::path &folder, std::string_view language)
{
    return folder / std::string(kFolder) / (std::string(language) + ".txt");
}

std::size_t CharacterOffset(std::string_view line, std::size_t position)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A UTF-8 continuation byte (10xxxxxx) is no character of its own.
        if ((static_cast<unsigned char>(line[i]) & 0xc0) != 0x80 && ++characters == position)
            return i;
    }
    return line.size();
}

} // namespace glossfile

namespace {

// Trimmed, and cut to its first characters before any copy is made.
std::string CappedMeaning(std::string_view meaning)
{
    while (!meaning.empty() && static_cast<unsigned char>(meaning.front()) <= 32)
        meaning.remove_prefix(1);
    const std::size_t kept = glossfile::CharacterOffset(meaning, glossfile::kMaxMeaningCharacters + 1);
    return verbfile::Trim(meaning.substr(0, kept));
}

} // namespace

Glosses ParseGlosses(std::string_view bytes)
{
    if (bytes.starts_with("\xef\xbb\xbf"))
        bytes.remove_prefix(3);
    Glosses glosses;
    verbfile::ForEachLine(bytes, [&](std::string_view line, std::size_t) {
        if (!ValidUtf8(line))
            return;
        const std::size_t split = glossfile::CharacterOffset(line, glossfile::kMeaningColumn.start);
        std::string infinitive = verbfile::Trim(line.substr(0, split));
        std::string meaning = CappedMeaning(line.substr(split));
        if (!infinitive.empty() && !meaning.empty())
            glosses.try_emplace(std::move(infinitive), std::move(meaning));
    });
    return glosses;
}

Glosses ReadGlosses(const std::filesystem::path &folder, std::string_view language)
{
    if (!glossfile::ValidLanguage(language))
        return {};
    try {
        return ParseGlosses(ReadRegularFile(glossfile::FilePath(folder, language), kMaxVerbFileBytes));
    } catch (const FileReadError &e) {
        if (e.FailureKind() == FileReadError::Kind::Missing)
            return {};
        throw;
    }
}
