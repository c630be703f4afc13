// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/commands.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// clang-format off
constexpr std::array kCommands{
    Command{"check", "[FOLDER] [--werror]",
            "report every problem of the four verb files", 0, 1, &RunCheck},
    Command{"import", "TABLE [--to FOLDER] [--force] [--verbs-only] [--from FOLDER]",
            "make the four files from a spreadsheet or a CSV or tab-separated table, and help.txt and the "
            "pictures where they are missing", 1, 1, &RunImport},
    Command{"export", "[FOLDER]",
            "write the verbs as a CSV table to standard output", 0, 1, &RunExport},
    Command{"pick", "LIST [--to FOLDER] [--force] [--verbs-only] [--from FOLDER]",
            "make a set of the listed verbs of the bundled set", 1, 1, &RunPick},
    Command{"merge", "A B [--to FOLDER] [--force] [--verbs-only]",
            "make a set of the verbs of two sets", 2, 2, &RunMerge},
};
// clang-format on

// Where the summaries start, and how wide they may be.
constexpr std::size_t kSummaryColumn = 38;
constexpr std::size_t kSummaryWidth = 52;

// text cut at blanks into lines of at most width characters.
std::vector<std::string> Wrap(std::string_view text, std::size_t width)
{
    std::vector<std::string> lines;
    std::string line;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty())
            line += ' ';
        line += word;
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

std::span<const Command> Commands()
{
    return kCommands;
}

const Command *FindCommand(std::string_view name, qsizetype args)
{
    const auto found = std::ranges::find(kCommands, name, &Command::name);
    if (found == kCommands.end() || args < found->leastArgs || args > found->mostArgs)
        return nullptr;
    return &*found;
}

std::string CommandNames()
{
    std::string names;
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == kCommands.size() ? " or " : ", ") + std::string(kCommands[i].name);
    return names;
}

std::string CommandsHelp()
{
    std::string help;
    for (const Command &command : kCommands) {
        std::string line = "  " + std::string(command.name) + ' ' + std::string(command.synopsis);
        for (const std::string &part : Wrap(command.summary, kSummaryWidth)) {
            if (line.size() + 1 > kSummaryColumn) {
                help += line + '\n';
                line.clear();
            }
            line.resize(kSummaryColumn, ' ');
            help += line + part + '\n';
            line.clear();
        }
    }
    return help;
}

std::string CommandsTaking(std::string_view option)
{
    const std::string shown = "[--" + std::string(option);
    std::string names;
    for (const Command &command : kCommands) {
        const std::size_t at = command.synopsis.find(shown);
        const std::size_t after = at + shown.size();
        if (at != std::string_view::npos && after < command.synopsis.size() &&
            (command.synopsis[after] == ' ' || command.synopsis[after] == ']'))
            names += (names.empty() ? "" : ", ") + std::string(command.name);
    }
    return names;
}

std::string UsageLine()
{
    std::string usage = "usage: vokaro-verbs ";
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        usage += std::string(i == 0 ? "" : " | ") + std::string(kCommands[i].name) + ' ' +
                 std::string(kCommands[i].synopsis);
    return usage + " (--help tells more)";
}
