// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbtool/commandruns.h"

#include <QStringList>

#include <span>
#include <string>
#include <string_view>

// A command of vokaro-verbs: the help, the usage line and the dispatch
// are all made from the table of these, so a new command is one row and
// the function that runs it.
struct Command {
    std::string_view name;
    std::string_view synopsis; // after the name: "TABLE [--to FOLDER]"
    std::string_view summary;  // what --help says it does
    qsizetype leastArgs = 0;   // arguments after the name
    qsizetype mostArgs = 0;
    int (*run)(const QStringList &args, const CommandOptions &options) = nullptr;
};

// Every command, in the order the help lists them.
std::span<const Command> Commands();

// The command of that name taking that many arguments, or none.
const Command *FindCommand(std::string_view name, qsizetype args);

// The commands' names: "check, import, export, pick or merge".
std::string CommandNames();

// The commands whose synopsis shows the option ("to"): "import, pick, merge".
std::string CommandsTaking(std::string_view option);

// Each command's synopsis and summary, a block for --help.
std::string CommandsHelp();

// "usage: vokaro-verbs check [FOLDER] | import TABLE ... (--help tells more)"
std::string UsageLine();
