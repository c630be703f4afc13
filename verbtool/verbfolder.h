// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"
#include "verbs/verbspertest.h"
#include "verbtool/filetext.h"
#include "verbtool/glosscheck.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum VerbFileIndex { kRegularTxt, kIrregularTxt, kRegularDat, kIrregularDat };

struct VerbFile {
    std::string name;  // "regular.txt"
    std::string shown; // the path as messages show it
    bool read = false;
    std::string error; // why it could not be read
    std::string bytes;
};

// The files the program shows beside the verbs: help.txt (each time Help
// is opened) and the pictures (after every answer).
inline constexpr std::string_view kCompanionFiles[] = {"help.txt", "correct.jpg", "false.jpg"};

struct CompanionFile {
    std::string name;
    std::string shown;
    std::string error; // why the program could not show it; empty when it can or was not looked at
    bool missing = false;
};

// A non-empty line of a verb file with its 1-based number.
struct NumberedLine {
    NumberedLine(int lineNumber, std::string_view text)
        : number(lineNumber), m_size(static_cast<std::uint32_t>(text.size())), m_data(text.data())
    {
    }

    // Into VerbFile::bytes, which is at most kMaxVerbFileBytes long.
    std::string_view Text() const { return {m_data, m_size}; }

    int number = 0;

private:
    // 16 bytes a line, where a number beside a view took 24: a large set
    // has many lines.
    std::uint32_t m_size = 0;
    const char *m_data = nullptr;
};

// Where a verb comes from: its line and the .dat line that reaches it.
struct VerbOrigin {
    VerbFileIndex txt = kRegularTxt;
    int txtLine = 0;
    std::string_view txtText; // into VerbFile::bytes
    int datLine = 0;          // 0: no .dat line reaches this verb
    VerbFileIndex dat = kRegularDat;
    std::string_view datText;
};

// A verb as the program loads it, with the lines it came from.
struct LoadedVerb : VerbOrigin {
    const TVerb &verb; // in VerbFolder::table
};

// The four files as the program's loader reads them, with where each verb
// and .dat line comes from. Move-only: the lines and verbs view the bytes
// of files, which stay in place when the folder moves.
struct VerbFolder {
    VerbFolder() = default;
    VerbFolder(VerbFolder &&) = default;
    VerbFolder &operator=(VerbFolder &&) = default;

    std::vector<VerbFile> files; // the four, in the order of kVerbFiles
    // Per file, the non-empty lines; empty for a file that could not be read
    // or is not 8-bit text.
    std::array<std::vector<NumberedLine>, 4> lines;
    TVerbs table;                  // as the program's loader fills it; empty when not held
    std::vector<LoadedVerb> verbs; // empty when the table is not held
    // false: each verb is made again from its lines when it is needed
    // (VerbOriginOf, VerbFromLines).
    bool tableHeld = true;
    std::size_t datLinesRead = 0; // across both .dat files
    std::vector<CompanionFile> companions;
    std::vector<GlossFile> glosses; // glosses/*.txt
    // spoken.txt when the folder has one; unread (error set) if it cannot be read.
    std::optional<VerbFile> spoken;
    std::vector<std::string> cutShortImports; // the shown paths of swaps an import left behind
};

// Reads the four files of folder through the program's loader, with its
// regular-file check and size limit; a file that cannot be read is
// recorded, not thrown, and the others are still read.
VerbFolder ReadVerbFolder(const std::filesystem::path &folder);

// Whether a folder read holds its verb table (a TVerb is some 400 bytes),
// or only its lines, which give each verb again.
enum class VerbTable { Held, NotHeld };

// The same from bytes in memory, as if read from folder; its companion
// files are not looked at.
VerbFolder VerbFolderFromBytes(std::array<std::string, 4> bytes, const std::filesystem::path &folder,
                               VerbTable table = VerbTable::Held);

// Where the verb at that index comes from, as the loader reads the lines:
// each non-empty line of regular.txt, then of irregular.txt, is a verb, and
// the n-th non-empty line of both .dat files belongs to the n-th verb.
VerbOrigin VerbOriginOf(const VerbFolder &folder, std::size_t verb);

// The verb as the program's loader makes it from the lines it came from.
TVerb VerbFromLines(const VerbOrigin &origin);

// How many verbs the folder's files give.
std::size_t VerbCount(const VerbFolder &folder);

// The verb's infinitive as a view into the line it came from.
std::string_view InfinitiveIn(const VerbOrigin &origin, const TVerb &verb);

// How many verbs each test can ask, as the program counts them.
VerbsPerTest CountVerbsPerTest(const VerbFolder &folder);
