// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The help file's bytes as UTF-8. A leading UTF-8 byte order mark is
// dropped; the rest passes unchanged when it is valid UTF-8, and is read
// as Latin-1 otherwise, so a file saved in either encoding shows its
// accented letters right.
std::string HelpTextToUtf8(std::string_view bytes);

// The lines of a text: LF, CR LF and CR each end a line, and a line end at
// the very end does not start another line ("" has no lines).
std::vector<std::string> HelpTextLines(std::string_view text);

// The length of the longest run of bytes without a blank, tab or line end:
// a word that long may not fit a line of the box.
std::size_t LongestWord(std::string_view text);
