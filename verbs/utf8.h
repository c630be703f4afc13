// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// The position of the first byte that does not begin a well-formed UTF-8
// sequence, or npos. Overlong forms, surrogates (U+D800 to U+DFFF), code
// points above U+10FFFF and sequences cut short are not well-formed; a NUL
// byte is (U+0000).
std::size_t FirstInvalidUtf8(std::string_view s);

inline bool ValidUtf8(std::string_view s)
{
    return FirstInvalidUtf8(s) == std::string_view::npos;
}
