// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/utf8.h"

namespace {

bool InRange(unsigned char c, unsigned char low, unsigned char high)
{
    return c >= low && c <= high;
}

} // namespace

std::size_t FirstInvalidUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte fixes the length and the range of the second byte,
        // which is what excludes overlong forms, surrogates and code points
        // past U+10FFFF; the bytes after it are any continuation byte.
        std::size_t n = 0;
        unsigned char low = 0x80, high = 0xbf;
        if (InRange(c, 0xc2, 0xdf)) {
            n = 2;
        } else if (InRange(c, 0xe0, 0xef)) {
            n = 3;
            if (c == 0xe0)
                low = 0xa0;
            else if (c == 0xed)
                high = 0x9f;
        } else if (InRange(c, 0xf0, 0xf4)) {
            n = 4;
            if (c == 0xf0)
                low = 0x90;
            else if (c == 0xf4)
                high = 0x8f;
        }
        if (n == 0 || i + n > s.size() || !InRange(static_cast<unsigned char>(s[i + 1]), low, high))
            return i;
        for (std::size_t k = 2; k < n; ++k)
            if (!InRange(static_cast<unsigned char>(s[i + k]), 0x80, 0xbf))
                return i;
        i += n;
    }
    return std::string_view::npos;
}
