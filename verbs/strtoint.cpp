// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/strtoint.h"

#include <limits>

namespace {

// The value of c as a digit of base, or -1.
int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Removes a base prefix from text and returns the base it names.
int TakeBase(std::string_view &text)
{
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        return 16;
    }
    if (text.empty())
        return 10;
    int base = 10;
    switch (text.front()) {
    case '$':
    case 'x':
    case 'X':
        base = 16;
        break;
    case '%':
        base = 2;
        break;
    case '&':
        base = 8;
        break;
    default:
        return 10;
    }
    text.remove_prefix(1);
    return base;
}

} // namespace

std::optional<std::int32_t> StrToInt(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    const int base = TakeBase(text);
    if (text.empty())
        return std::nullopt;

    // One past the largest magnitude, -2147483648; stop there so the sum
    // cannot overflow.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (char c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > kLimit)
            return std::nullopt;
    }
    if (!negative && magnitude == kLimit)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string QuotedHead(std::string_view text)
{
    std::size_t characters = 0;
    std::size_t continuations = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A UTF-8 character is a byte not of the form 10xxxxxx and up to
        // three that are; more of them (not UTF-8) count one each.
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        continuations = continuation ? continuations + 1 : 0;
        if (continuation && continuations <= 3)
            continue;
        if (characters++ == kQuotedCharacters)
            return std::string(text.substr(0, i)) + "\u2026";
    }
    return std::string(text);
}

std::string InvalidIntegerMessage(std::string_view text)
{
    std::string message = "\"";
    message += QuotedHead(text);
    message += "\" is an invalid integer";
    return message;
}
