// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The options of the command line, as every command is given them.
struct CommandOptions {
    QString to = ".";
    QString from; // empty: the installed set
    bool werror = false;
    bool force = false;
    bool verbsOnly = false;
};

// The commands of vokaro-verbs, each given the arguments after its name
// (as many as its row in the command table allows); each returns the exit
// status.
int RunCheck(const QStringList &args, const CommandOptions &options);
int RunImport(const QStringList &args, const CommandOptions &options);
int RunExport(const QStringList &args, const CommandOptions &options);
int RunPick(const QStringList &args, const CommandOptions &options);
int RunMerge(const QStringList &args, const CommandOptions &options);
