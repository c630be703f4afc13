// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appicon.h"
#include "app/commandline.h"
#include "app/startup.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

namespace {

int Tell(const CommandLine &line)
{
    std::fputs(line.output.toLocal8Bit().constData(), stdout);
    std::fputs(line.errors.toLocal8Bit().constData(), stderr);
    return line.exitCode;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName("vokaro");
    QApplication::setApplicationVersion(VOKARO_VERSION);
    QApplication::setDesktopFileName(VOKARO_APP_ID);
    // --help and --version are answered before the GUI starts: they need
    // no display.
    {
        const QCoreApplication core(argc, argv);
        const CommandLine line = ParseCommandLine(core.arguments());
        if (line.outcome == CommandLine::Outcome::Exit && line.exitCode == 0)
            return Tell(line);
    }
    QApplication app(argc, argv);
    // Qt has taken its own options (-platform, -style, ...) out by now.
    const CommandLine line = EnterDataFolder(ParseCommandLine(app.arguments()));
    if (line.outcome == CommandLine::Outcome::Exit)
        return Tell(line);
    QApplication::setWindowIcon(AppIcon());
    return RunVokaro(app);
}
