// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads a whole 32-bit signed integer: leading blanks and tabs, an optional
// "+" or "-", then decimal digits or a base prefix and its digits ("$",
// "x", "X", "0x", "0X" hex; "%" binary; "&" octal). Nothing may follow the
// digits. A value out of range does not convert; it is never cut down.
std::optional<std::int32_t> StrToInt(std::string_view text);

// The most characters of an entry a message quotes.
constexpr std::size_t kQuotedCharacters = 40;

// The UTF-8 text whole when it has at most kQuotedCharacters characters,
// else its head followed by "\u2026", never cutting a character in two.
std::string QuotedHead(std::string_view text);

// The message shown when text does not convert; a long entry is quoted by
// its head, so the report stays a readable size.
std::string InvalidIntegerMessage(std::string_view text);
