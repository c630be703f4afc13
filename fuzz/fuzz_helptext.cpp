// SPDX-License-Identifier: GPL-3.0-or-later
// The help text's decoding keeps valid UTF-8 as it is, reads anything else
// as Latin-1 (one character per byte), and the memo text holds only LF.
#include "help/helptext.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Decodes every sequence and checks it by value, a second opinion to the
// decoder's table of lead bytes.
bool IsUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + length > s.size())
            return false;
        std::uint32_t code = length == 1 ? b : b & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (c & 0x3F);
        }
        constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const QString text = DecodeHelpText(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (IsUtf8(bytes))
        Require(text.toUtf8() == QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    else
        Require(text.size() == qsizetype(bytes.size()));

    const QString memo = WithLineFeeds(text);
    Require(!memo.contains(u'\r') && !memo.endsWith(u'\n'));
    Require(memo.size() <= text.size());
    Require(LongestWord(memo) <= memo.size());
    return 0;
}
