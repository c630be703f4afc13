// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// spoken.txt, optional beside the four verb files, tells a voice how to say
// a written form it would say wrongly: the past of "read" as "red". A line
// holds the written form (columns 1-25), what the voice is given instead
// (columns 26-50) and, from column 51, the roles it applies to as a comma
// list of "infinitive", "past" and "participle"; no roles means all three.
//
//     read                     red                      past,participle
//     wind                     wined                    infinitive
inline constexpr std::string_view kSpokenHintsFile = "spoken.txt";
// Hints are few; a larger file is not read.
inline constexpr std::uint64_t kMaxSpokenHintsBytes = 1024 * 1024;

// The roles a form has in a verb, as bits.
enum class FormRole : std::uint8_t { Infinitive = 1, Past = 2, Participle = 4 };
inline constexpr std::uint8_t kAllRoles = 7;

struct SpokenHint {
    std::string written;
    std::string spoken;
    std::uint8_t roles = kAllRoles;
    std::size_t line = 0; // in the file, from 1

    bool operator==(const SpokenHint &) const = default;
};

// A line the reader skipped, and why; column from 1.
struct SpokenHintProblem {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;

    bool operator==(const SpokenHintProblem &) const = default;
};

struct SpokenHints {
    std::vector<SpokenHint> hints;
    std::vector<SpokenHintProblem> problems;
};

// Reads the bytes of spoken.txt, line by line as the verb files are read.
// A line with a problem is skipped and the rest still read: a mistake in an
// optional file must never keep a test from running.
SpokenHints ParseSpokenHints(std::string_view bytes);

// What a voice is given for the form written in role: the first hint that
// fits, else the form itself.
std::string SpokenAs(const std::vector<SpokenHint> &hints, std::string_view written, FormRole role);

// The hints of spoken.txt in folder; none when it is missing, not a regular
// file, too large or unreadable, since the program speaks well enough
// without it (vokaro-verbs check reports such a file).
std::vector<SpokenHint> ReadSpokenHints(const std::filesystem::path &folder);
