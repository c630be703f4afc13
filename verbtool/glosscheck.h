// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbtool/problem.h"

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

// A file of glosses/ in a verb folder: the meanings of the verbs in one
// language, which the program shows when that is the interface language.
struct GlossFile {
    std::string name;  // "de.txt"
    std::string shown; // the path as messages show it
    bool read = false;
    std::string error; // why it could not be read
    std::string bytes;
};

// Every .txt file of folder/glosses, read as the program reads the one of
// its language, in the order of their names; none without the folder.
std::vector<GlossFile> ReadGlossFiles(const std::filesystem::path &folder);

// The problems of a gloss file; infinitives are those of the verb files,
// as UTF-8.
Problems CheckGlossFile(const GlossFile &file, const std::unordered_set<std::string> &infinitives);
