// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QApplication;
class TfHelp;
class TfList;
class TfVokaro;

// The program's three windows, destroyed in the reverse order of creation.
struct Windows {
    std::unique_ptr<TfVokaro> main;
    std::unique_ptr<TfList> list;
    std::unique_ptr<TfHelp> help;
    Windows();
    ~Windows();
};

// Creates the main window (which reads the verb table), then the hidden
// list and help windows.
std::unique_ptr<Windows> CreateWindows();

// Creates the windows, shows the main one and runs the event loop until it
// is closed; returns the program's exit status.
int RunVokaro(QApplication &app);

// The program from its arguments to its end: reads the command line and
// finds the verb files before a display is needed, tells a mistake on the
// error output (and in a box, when a launcher's user would not see that),
// then runs the windows. Returns the program's exit status.
int StartVokaro(int &argc, char *argv[]);
