// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. --help and --version are answered
// without any window; a mistake is told on the error output.
struct CommandLine {
    enum class Outcome { Run, Exit };

    // The program's file name, for its messages.
    QString program;
    Outcome outcome = Outcome::Run;
    int exitCode = 0;
    // For the standard output, and for the error output.
    QString output;
    QString errors;
    // The folder to read the verb files, help text and pictures from; empty
    // for the current folder.
    QString dataFolder;
};

// Reads the program's arguments, the program name first. Any application
// object will do, so that --help works without a display.
CommandLine ParseCommandLine(const QStringList &arguments);

// Makes the data folder the command line names the current one; a folder
// that cannot be entered is a mistake like a wrong option.
CommandLine EnterDataFolder(const CommandLine &line);
