// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/filereaderror.h"

#include <cstdint>
#include <filesystem>
#include <string>

// Reads a whole regular file of at most limit bytes. A folder, FIFO, device
// or socket is refused before it is opened, and the open itself never waits
// (a file swapped for a FIFO in between cannot hang it). Throws
// FileReadError.
std::string ReadRegularFile(const std::filesystem::path &path, std::uint64_t limit);

// Checks that path names a regular file of at most limit bytes, without
// opening it; throws FileReadError as ReadRegularFile does.
void CheckRegularFile(const std::filesystem::path &path, std::uint64_t limit);

// "64 MiB", "16 MiB", "100 bytes": a limit as the learner reads it.
std::string SizeText(std::uint64_t bytes);
