// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// What the tool tells of any file it reads: the verb files, the gloss files
// and spoken.txt alike.

// Whether the bytes look like UTF-16 rather than 8-bit text.
bool LooksLikeUtf16(std::string_view bytes);

// The path of a file in folder as messages show it: the bare name in ".".
std::string ShownPath(const std::filesystem::path &folder, std::string_view name);
