// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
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
    // The mistake alone, for a message box; set where a launcher's user
    // would never see the error output (a wrong data folder, no verb files).
    QString boxText;
    // The folder to read the verb files, help text and pictures from; empty
    // for the current folder.
    QString dataFolder;
    // The same folder as the system names it: a name that is not UTF-8
    // keeps its bytes. Empty when only dataFolder is known.
    QByteArray dataPath;
    // The platform plugin asked for with -platform; empty when none.
    QByteArray platform;
};

// Reads the program's arguments, the program name first. Any application
// object will do, so that --help works without a display.
CommandLine ParseCommandLine(const QStringList &arguments);

// Reads the arguments as main() gets them, before any platform is needed:
// Qt's own GUI options (-platform, -style, -reverse, ...) are left for
// QApplication, and --data keeps the folder's bytes, which
// QCoreApplication::arguments() would lose for a name that is not UTF-8.
CommandLine ParseArguments(const QByteArrayList &arguments);

// Makes the data folder the command line names the current one; a folder
// that cannot be entered is a mistake like a wrong option.
CommandLine EnterDataFolder(const CommandLine &line);

// Where the verb files are read from when --data names no folder.
enum class DataChoice { Here, Installed, Nowhere };

// With none of the four verb files in the working folder, the installed
// set is read when it is there; one file or more means the working folder
// is the teacher's, and a missing one is reported by name.
DataChoice ChooseDataFolder(bool dataGiven, int verbFilesHere, bool installedExists);

// The data folder of the installation this program belongs to.
QString InstalledDataFolder();

// Carries out ChooseDataFolder in the working folder: enters the installed
// folder, or ends with a report that names it and --data.
CommandLine FindDataFolder(const CommandLine &line, const QString &installed);

// Whether a message box would be seen: platform is the plugin asked for
// (-platform, else QT_QPA_PLATFORM; empty for Qt's choice). Without one,
// QApplication cannot start, and offscreen draws where nobody looks.
bool CanShowMessages(const QByteArray &platform, bool x11Display, bool waylandDisplay);
