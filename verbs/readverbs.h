// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The four verb data files, in the order they are read.
inline constexpr std::string_view kVerbFiles[] = {"regular.txt", "irregular.txt", "regular.dat", "irregular.dat"};

// Empties verbs and fills it from the four data files in folder (the current
// directory by default). Throws VerbFileError on the first file that is
// missing, not a regular file, too large or unreadable ("File not found" for
// a missing one), or on an irregular.txt column with more than three
// alternatives; the verbs read before the failure stay in the table.
void ReadVerbs(TVerbs &verbs, const std::filesystem::path &folder = ".");

// The pieces of the file format, shared with the tests and the teachers' tool.
namespace verbfile {

// Width of a column of the fixed-column files.
inline constexpr std::size_t kColumnWidth = 25;
// A form column holds at most this many alternatives; a verb has one
// correct triple per alternative.
inline constexpr std::size_t kMaxAlternatives = 3;

// Calls line(text, number) for every line of raw file bytes, empty ones
// included, numbered from 1: LF, CR LF or CR end a line, code 26 ends the
// file. The text points into bytes; nothing is copied.
template <typename LineFunction>
void ForEachLine(std::string_view bytes, LineFunction line)
{
    const auto ctrlZ = bytes.find('\x1a');
    if (ctrlZ != std::string_view::npos)
        bytes = bytes.substr(0, ctrlZ);
    std::size_t number = 0;
    while (!bytes.empty()) {
        // A plain scan: find_first_of looks each byte up in the set.
        std::size_t end = 0;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        if (end == bytes.size()) {
            line(bytes, ++number);
            return;
        }
        line(bytes.substr(0, end), ++number);
        const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        bytes.remove_prefix(end + (crlf ? 2 : 1));
    }
}

// The lines of raw file bytes, as ForEachLine gives them.
std::vector<std::string> SplitLines(std::string_view bytes);
std::size_t CountNonEmptyLines(std::string_view bytes);

// Removes the codes 0 to 32 from both ends.
std::string Trim(std::string_view s);

// Up to count characters from the 1-based position start; fewer or none
// past the end of s.
std::string CharsFrom(std::string_view s, std::size_t start, std::size_t count);

// Splits a column at every ",": "a,,b" gives three alternatives, "" gives one.
std::vector<std::string> SplitAlternatives(std::string_view column);

// The alternatives of a column as SplitAlternatives gives them, or nothing
// when there are more than three; the split stops at the third comma.
struct AtMostThree {
    std::array<std::string_view, kMaxAlternatives> items{};
    std::size_t count = 0;
};
std::optional<AtMostThree> SplitAtMostThree(std::string_view column);

// The loader's steps on bytes already read: regular.txt and irregular.txt
// append verbs, each .dat file sets flags and proposal forms through the
// running count n.
void AddRegular(TVerbs &verbs, std::string_view bytes);
void AddIrregular(TVerbs &verbs, std::string_view bytes, std::string_view file);
void ApplyDat(TVerbs &verbs, std::string_view bytes, std::size_t &n);

// The whole load, with read(i) giving the bytes of kVerbFiles[i] when its
// turn comes; expected sizes the table up front. Allocation failures become
// a VerbFileError naming the file being read.
void ParseVerbs(TVerbs &verbs, const std::function<std::string(std::size_t)> &read, std::size_t expected);

} // namespace verbfile
