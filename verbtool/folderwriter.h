// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Writes the four verb files into folder (made when missing), all or none:
// they are written into a temporary folder inside it and then renamed into
// place, and a failed rename puts back what was there. Without force an
// existing file is left alone and nothing is written. Returns an error
// message, empty on success.
std::string WriteVerbFilesAtomically(const std::filesystem::path &folder, const std::array<std::string, 4> &contents,
                                     bool force);

// Writes each named file into folder where none of that name is there
// yet: a teacher's own help text or pictures stay. Returns the names
// written, or throws std::runtime_error with the message.
std::vector<std::string> AddMissingFiles(const std::filesystem::path &folder,
                                         const std::vector<std::pair<std::string, std::string>> &files);
