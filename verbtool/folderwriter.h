// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Writes the four verb files into folder (made when missing), all or none:
// they are written and synced in a temporary folder inside it, marked
// complete, and then renamed into place; a failed rename puts back what
// was there, and a swap cut short (the tool killed, the power gone) is
// finished by FinishInterruptedImports. Without force an existing file is
// left alone and nothing is written. A file larger than the program reads
// is refused. Returns an error message, empty on success.
std::string WriteVerbFilesAtomically(const std::filesystem::path &folder, const std::array<std::string, 4> &contents,
                                     bool force);

// Finishes a swap of WriteVerbFilesAtomically that was cut short in folder
// when its new files were complete, or drops it when they were not (the
// verb files were then not touched). Returns one note per swap, for the
// teacher.
std::vector<std::string> FinishInterruptedImports(const std::filesystem::path &folder);

// Writes each named file into folder where none of that name is there
// yet: a teacher's own help text or pictures stay. Returns the names
// written, or throws std::runtime_error with the message.
std::vector<std::string> AddMissingFiles(const std::filesystem::path &folder,
                                         const std::vector<std::pair<std::string, std::string>> &files);
