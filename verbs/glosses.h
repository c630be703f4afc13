// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/readverbs.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

// The meaning of each verb in one language, from the optional file
// glosses/<language>.txt of a verb folder: the infinitive in the verb files'
// first column, the meaning from the next column to the end of the line, in
// UTF-8 (the meanings are in any script; the verb files are Latin-1). The
// columns count characters, as an editor shows them, not bytes.
namespace glossfile {

inline constexpr std::string_view kFolder = "glosses";
inline constexpr verbfile::ColumnSpan kInfinitiveColumn = verbfile::kInfinitiveColumn;
inline constexpr verbfile::ColumnSpan kMeaningColumn{verbfile::kColumnWidth + 1, verbfile::ColumnSpan::kToEnd};
// The most of a meaning that is kept, in characters: far more than a label
// or a tooltip shows, and a huge one can no longer stall its question.
inline constexpr std::size_t kMaxMeaningCharacters = 300;

// Whether a language code can name a gloss file: two or three ASCII
// lowercase letters ("de", "pt", "fil"), so no code reaches outside the folder.
bool ValidLanguage(std::string_view language);

// The byte offset of the character at position (from 1) of a UTF-8 line;
// the line's size when it is shorter.
std::size_t CharacterOffset(std::string_view line, std::size_t position);

// folder/glosses/<language>.txt
std::filesystem::path FilePath(const std::filesystem::path &folder, std::string_view language);

} // namespace glossfile

// Infinitive to meaning, both UTF-8.
using Glosses = std::unordered_map<std::string, std::string>;

// The glosses of a file's bytes. A leading UTF-8 byte-order mark is dropped;
// a meaning is cut to its first kMaxMeaningCharacters characters.
// A line without an infinitive or a meaning, or not UTF-8, gives none; of
// two lines for one infinitive the first counts.
Glosses ParseGlosses(std::string_view bytes);

// The gloss file of language in folder, read as the verb files are (a
// regular file, no larger than they may be); none when there is no such
// file or the language is no valid code. Throws FileReadError for a file
// that is there but cannot be read.
Glosses ReadGlosses(const std::filesystem::path &folder, std::string_view language);
