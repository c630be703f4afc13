// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads a whole 32-bit signed integer: leading blanks and tabs, an optional
// "+" or "-", then decimal digits or a base prefix and its digits ("$",
// "x", "X", "0x", "0X" hex; "%" binary; "&" octal). Nothing may follow the
// digits. A value out of range does not convert; it is never cut down.
std::optional<std::int32_t> StrToInt(std::string_view text);

// The message shown when text does not convert.
std::string InvalidIntegerMessage(std::string_view text);
