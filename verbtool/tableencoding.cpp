// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/tableencoding.h"

#include "verbs/utf8.h"

#include <array>
#include <utility>

namespace {

// The code points of Windows-1252's bytes 0x80 to 0x9F; 0 where it has none.
constexpr std::array<char32_t, 32> kCp1252High = {0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                                  0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017d, 0,
                                                  0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                                  0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};

void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

// Line and character column of a position, counting units of width bytes;
// in UTF-8 (utf8) continuation bytes add no column.
std::pair<int, int> Position(std::string_view s, std::size_t at, std::size_t width, bool bigEndian, bool utf8 = false)
{
    int line = 1, column = 1;
    char32_t previous = 0;
    for (std::size_t i = 0; i + width <= at; i += width) {
        char32_t c = static_cast<unsigned char>(s[i]);
        if (width == 2)
            c = bigEndian ? (c << 8) | static_cast<unsigned char>(s[i + 1])
                          : c | (static_cast<char32_t>(static_cast<unsigned char>(s[i + 1])) << 8);
        // A low surrogate finishes the character its high one began.
        const bool second = width == 2 && c >= 0xdc00 && c < 0xe000 && previous >= 0xd800 && previous < 0xdc00;
        if (c == '\n' || (c == '\r' && previous != '\r')) {
            if (!(c == '\n' && previous == '\r')) {
                ++line;
                column = 1;
            }
        } else if (c != '\r' && !second && !(utf8 && (c & 0xc0) == 0x80)) {
            ++column;
        }
        previous = c;
    }
    return {line, column};
}

TableText Refused(const std::string &shown, std::pair<int, int> at, std::string message)
{
    TableText text;
    text.problems.push_back({shown, at.first, at.second, Severity::Error, std::move(message)});
    return text;
}

TableText FromUtf16(std::string_view bytes, const std::string &shown, bool bigEndian)
{
    TableText text{"", false, bigEndian ? "UTF-16BE" : "UTF-16LE", {}};
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t(a) << 8) | b : (char32_t(b) << 8) | a;
    };
    if (bytes.size() % 2 != 0)
        return Refused(shown, Position(bytes, bytes.size() - 1, 2, bigEndian),
                       "the UTF-16 text ends in half a character");
    text.utf8.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xd800 && c < 0xdc00 && i + 3 < bytes.size() && unit(i + 2) >= 0xdc00 && unit(i + 2) < 0xe000) {
            c = 0x10000 + ((c - 0xd800) << 10) + (unit(i + 2) - 0xdc00);
            i += 2;
        } else if (c >= 0xd800 && c < 0xe000) {
            return Refused(shown, Position(bytes, i, 2, bigEndian), "a lone UTF-16 surrogate: the text is damaged");
        }
        AppendUtf8(text.utf8, c);
    }
    return text;
}

TableText FromCp1252(std::string_view bytes, const std::string &shown)
{
    TableText text{"", false, "Windows-1252", {}};
    text.utf8.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char32_t c = b;
        if (b >= 0x80 && b < 0xa0) {
            c = kCp1252High[b - 0x80];
            if (c == 0)
                return Refused(shown, Position(bytes, i, 1, false),
                               "neither UTF-8 nor Windows-1252 (a byte " + std::to_string(b) +
                                   " that neither has): save the table as UTF-8");
        }
        AppendUtf8(text.utf8, c);
    }
    return text;
}

// Whether a well-formed sequence of two or more bytes occurs: then the text
// is UTF-8 with a fault, not Windows-1252.
bool HasMultibyteUtf8(std::string_view s)
{
    while (!s.empty()) {
        const auto bad = FirstInvalidUtf8(s);
        for (const char c : s.substr(0, bad))
            if (static_cast<unsigned char>(c) >= 0x80)
                return true;
        if (bad == std::string_view::npos)
            return false;
        s.remove_prefix(bad + 1);
    }
    return false;
}

} // namespace

TableText DecodeTableText(std::string_view bytes, const std::string &shown)
{
    if (bytes.starts_with("\xff\xfe"))
        return FromUtf16(bytes.substr(2), shown, false);
    if (bytes.starts_with("\xfe\xff"))
        return FromUtf16(bytes.substr(2), shown, true);
    const bool bom = bytes.starts_with("\xef\xbb\xbf");
    if (bom)
        bytes.remove_prefix(3);
    const auto nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        return Refused(shown, Position(bytes, nul, 1, false),
                       "a NUL byte: UTF-16 without a byte order mark, or not a text table; save the table as UTF-8 "
                       "CSV");
    const auto bad = FirstInvalidUtf8(bytes);
    if (bad == std::string_view::npos)
        return {{}, true, "UTF-8", {}};
    if (bom || HasMultibyteUtf8(bytes))
        return Refused(shown, Position(bytes, bad, 1, false, true),
                       "not UTF-8, though the rest of the table is: save the table as UTF-8");
    return FromCp1252(bytes, shown);
}
