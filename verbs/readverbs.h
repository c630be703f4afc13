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

// Where a field lies in a line: its first position (from 1) and at most
// width characters; kToEnd runs to the end of the line.
struct ColumnSpan {
    std::size_t start;
    std::size_t width;
    // The last position, or kToEnd.
    constexpr std::size_t End() const { return width == kToEnd ? kToEnd : start + width - 1; }
    static constexpr std::size_t kToEnd = std::string_view::npos;
};

// regular.txt and irregular.txt. A regular.txt line has no fixed simple past
// column: its simple past is the last kColumnWidth characters, which are
// kPastColumn in a line of kRegularLineLength.
inline constexpr ColumnSpan kInfinitiveColumn{1, kColumnWidth};
inline constexpr ColumnSpan kPastColumn{kColumnWidth + 1, kColumnWidth};
inline constexpr ColumnSpan kParticipleColumn{2 * kColumnWidth + 1, ColumnSpan::kToEnd};
inline constexpr std::size_t kRegularLineLength = 2 * kColumnWidth;
// regular.dat and irregular.dat; position 2 is a separator.
inline constexpr ColumnSpan kFlagColumn{1, 1};
inline constexpr ColumnSpan kProposalPastColumn{3, kColumnWidth};
inline constexpr ColumnSpan kProposalParticipleColumn{kColumnWidth + 3, kColumnWidth};
// A .dat line of at most this many characters carries only the flag.
inline constexpr std::size_t kFlagOnlyLength = 3;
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
// The characters of span in line, untrimmed; a view into line.
std::string_view Field(std::string_view line, ColumnSpan span);

// Splits a column at every ",": "a,,b" gives three alternatives, "" gives one.
std::vector<std::string> SplitAlternatives(std::string_view column);

// The alternatives of a column as SplitAlternatives gives them, or nothing
// when there are more than three; the split stops at the third comma.
struct AtMostThree {
    std::array<std::string_view, kMaxAlternatives> items{};
    std::size_t count = 0;
};
std::optional<AtMostThree> SplitAtMostThree(std::string_view column);

// Told by the loader where each verb and each .dat line comes from, for
// the teachers' tool, whose messages name the file and line. The program
// loads without one.
class LoadObserver {
public:
    virtual ~LoadObserver() = default;
    // The verb just appended at index verb, from line number of kVerbFiles[file].
    virtual void VerbRead(std::size_t verb, std::size_t file, std::size_t number, std::string_view line) = 0;
    // The n-th non-empty line of both .dat files; it belongs to the verb at
    // index n - 1 if there is one.
    virtual void DatRead(std::size_t n, std::size_t file, std::size_t number, std::string_view line) = 0;
    // An irregular.txt line with more than three alternatives: false ends
    // the load with a VerbFileError, as the program does; true keeps the
    // verb with its first three, so that a check can go on to the rest.
    virtual bool KeepPastThird(std::size_t number) = 0;
};

// The loader's steps on bytes already read: regular.txt and irregular.txt
// append verbs, each .dat file sets flags and proposal forms through the
// running count n.
void AddRegular(TVerbs &verbs, std::string_view bytes, LoadObserver *observer = nullptr);
void AddIrregular(TVerbs &verbs, std::string_view bytes, std::string_view file, LoadObserver *observer = nullptr);
void ApplyDat(TVerbs &verbs, std::string_view bytes, std::size_t &n, std::size_t file = 2,
              LoadObserver *observer = nullptr);

// The whole load, with read(i) giving the bytes of kVerbFiles[i] when its
// turn comes; expected sizes the table up front. Allocation failures become
// a VerbFileError naming the file being read.
void ParseVerbs(TVerbs &verbs, const std::function<std::string(std::size_t)> &read, std::size_t expected);

// The same load on the four files' bytes in memory, telling observer where
// each verb comes from; the views it is given point into files.
void ParseVerbs(TVerbs &verbs, const std::array<std::string_view, 4> &files, LoadObserver &observer);

// Reads kVerbFiles[file] from folder as the program does: a regular file
// of at most kMaxVerbFileBytes. Throws FileReadError.
std::string ReadVerbFileBytes(const std::filesystem::path &folder, std::size_t file);

} // namespace verbfile
