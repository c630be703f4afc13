// SPDX-License-Identifier: GPL-3.0-or-later
// The integer conversion against a plain reference for decimal text, and
// the invalid-number message's quoting on any bytes.
#include "verbs/strtoint.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Blanks and tabs, an optional sign, then decimal digits only.
bool PlainDecimal(std::string_view text, std::int64_t &value, bool &fits)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    std::int64_t magnitude = 0;
    fits = text.size() <= 10 && std::from_chars(text.data(), text.data() + text.size(), magnitude).ec == std::errc{};
    value = negative ? -magnitude : magnitude;
    fits =
        fits && value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto result = StrToInt(text);

    std::int64_t value = 0;
    bool fits = false;
    if (PlainDecimal(text, value, fits)) {
        Require(result.has_value() == fits);
        if (fits)
            Require(*result == value);
    }

    const std::string head = QuotedHead(text);
    if (head.size() != text.size()) {
        Require(head.ends_with("\u2026"));
        const std::string_view kept = std::string_view(head).substr(0, head.size() - 3);
        Require(text.starts_with(kept));
        // Never cut inside a UTF-8 sequence.
        const auto continuation = [&](std::size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
        const std::size_t cut = kept.size();
        Require(!continuation(cut) ||
                (cut >= 3 && continuation(cut - 1) && continuation(cut - 2) && continuation(cut - 3)));
    }
    Require(InvalidIntegerMessage(text).size() <= 4 * kQuotedCharacters + 64);
    return 0;
}
