// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The four verb data files, in the order they are read.
inline constexpr std::string_view kVerbFiles[] = {"regular.txt", "irregular.txt", "regular.dat",
                                                   "irregular.dat"};

// Empties verbs and fills it from the four data files in folder (the current
// directory by default). Throws VerbFileError on the first file that is
// missing or unreadable ("File not found" for a missing one), or on an
// irregular.txt column with more than three alternatives; the verbs read
// before the failure stay in the table.
void ReadVerbs(TVerbs &verbs, const std::filesystem::path &folder = ".");

// The pieces of the file format, exposed for the tests.
namespace verbfile {

// Splits raw file bytes into lines (LF, CR LF or CR end a line; code 26
// ends the file). Empty lines are kept so that line numbers stay true.
std::vector<std::string> SplitLines(std::string_view bytes);

// Removes the codes 0 to 32 from both ends.
std::string Trim(std::string_view s);

// Up to count characters from the 1-based position start; fewer or none
// past the end of s.
std::string CharsFrom(std::string_view s, std::size_t start, std::size_t count);

} // namespace verbfile
