// SPDX-License-Identifier: GPL-3.0-or-later
// vokaro-verbs: checks, makes and exports the verb files of Vokaro.
#include "verbtool/commands.h"
#include "verbtool/tooloutput.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

int Run(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("vokaro-verbs");
    QCoreApplication::setApplicationVersion(VOKARO_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromStdString("Checks, makes and exports the verb files of Vokaro.\n\n" +
                                                            CommandsHelp() +
                                                            "\nFOLDER is the current folder when not given."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("command", QString::fromStdString(CommandNames()));
    // Each option's description names the commands whose synopsis shows it.
    const auto described = [](const char *name, const char *what) {
        return QString::fromStdString(CommandsTaking(name) + ": " + what);
    };
    const QCommandLineOption werror("werror", described("werror", "treat warnings as errors"));
    const QCommandLineOption to("to", described("to", "the folder to write the files to"), "FOLDER", ".");
    const QCommandLineOption force("force", described("force", "replace existing files"));
    const QCommandLineOption from("from", described("from", "the bundled set (the installed one by default)"),
                                  "FOLDER");
    const QCommandLineOption verbsOnly(
        "verbs-only", described("verbs-only", "write the four verb files only, not help.txt and the pictures"));
    parser.addOptions({werror, to, force, from, verbsOnly});

    if (!parser.parse(QCoreApplication::arguments()))
        return CannotRun(parser.errorText());
    if (parser.isSet("help")) {
        Out(parser.helpText().toStdString());
        return kClean;
    }
    if (parser.isSet("version")) {
        Out("vokaro-verbs " VOKARO_VERSION "\n");
        return kClean;
    }
    const QStringList args = parser.positionalArguments();
    const Command *command = FindCommand(args.value(0).toStdString(), args.size() - 1);
    if (command == nullptr)
        return CannotRun(QString::fromStdString(UsageLine()));
    const CommandOptions options{parser.value(to), parser.value(from), parser.isSet(werror), parser.isSet(force),
                                 parser.isSet(verbsOnly)};
    return command->run(args.mid(1), options);
}

} // namespace

int main(int argc, char *argv[])
{
    return Finish(Run(argc, argv));
}
