// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbtool/verbimport.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// What import and pick say after writing a set: the verbs each test can
// draw and whether that is enough for 20 questions, the wrong pairs made
// up, and what check warns of. Lines for standard output (out) and, when
// they need the teacher's eye, for the error output (err).
struct SetSummary {
    std::vector<std::string> out, err;
    int errors = 0; // of check's, among err
};

// The errors check would find in the four files once written into folder
// (its gloss files among them): import writes nothing while there are any.
Problems SetErrors(std::array<std::string, 4> files, const std::filesystem::path &folder);

// madeUp: the first of madeUpCount wrong pairs made up, which it names.
SetSummary SummarizeSet(std::array<std::string, 4> files, const std::filesystem::path &folder,
                        const std::string &shownFolder, const std::string &table, const std::vector<MadeUpPair> &madeUp,
                        std::size_t madeUpCount);
// The same with every pair made up.
SetSummary SummarizeSet(std::array<std::string, 4> files, const std::filesystem::path &folder,
                        const std::string &shownFolder, const std::string &table,
                        const std::vector<MadeUpPair> &madeUp);
