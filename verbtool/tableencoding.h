// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbtool/problem.h"

#include <string>
#include <string_view>

// A text table brought to UTF-8, and the encoding it was read in. Lines and
// characters stay where they were, so positions in the text are positions
// in the file.
struct TableText {
    std::string utf8;     // empty when asIs
    bool asIs = false;    // the bytes are UTF-8 already (after a byte order mark), read as they are
    std::string encoding; // "UTF-8", "UTF-16LE", "UTF-16BE", "Windows-1252"
    Problems problems;    // an error when the bytes are none of those
};

// UTF-8 with or without a byte order mark, UTF-16 with one (little or big
// endian), and Windows-1252, taken when the bytes are not UTF-8 and none of
// its five unused bytes occurs. UTF-16 without a byte order mark is refused
// (it would read as text full of NUL bytes).
TableText DecodeTableText(std::string_view bytes, const std::string &shown);
