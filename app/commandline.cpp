// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

// Usage mistakes exit with 2, as most command-line programs do.
constexpr int kUsageError = 2;

CommandLine Mistake(const QString &program, const QString &what)
{
    CommandLine line;
    line.program = program;
    line.outcome = CommandLine::Outcome::Exit;
    line.exitCode = kUsageError;
    line.errors = QString("%1: %2\nTry '%1 --help' for more information.\n").arg(program, what);
    return line;
}

CommandLine Answer(const QString &program, const QString &text)
{
    CommandLine line;
    line.program = program;
    line.outcome = CommandLine::Outcome::Exit;
    line.output = text;
    return line;
}

} // namespace

CommandLine ParseCommandLine(const QStringList &arguments)
{
    const QString program = arguments.isEmpty() ? QString("vokaro") : QFileInfo(arguments.first()).fileName();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Drills the simple past and past participle of English verbs.\n"
        "Reads regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,\n"
        "correct.jpg and false.jpg from the current folder, or from FOLDER.");
    // Qt's own help option would add --help-all, whose text parse() cannot give.
    const QCommandLineOption help({"h", "help"}, "Displays this help.");
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption data("data", "Read the verb files, help text and pictures from FOLDER.", "FOLDER");
    parser.addOption(data);

    if (!parser.parse(arguments))
        return Mistake(program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Mistake(program, QString("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(help))
        return Answer(program, parser.helpText());
    if (parser.isSet(version))
        return Answer(program, QString("vokaro %1\n").arg(VOKARO_VERSION));

    CommandLine line;
    line.program = program;
    if (parser.isSet(data)) {
        line.dataFolder = parser.value(data);
        if (line.dataFolder.isEmpty())
            return Mistake(program, "--data needs a folder.");
    }
    return line;
}

CommandLine EnterDataFolder(const CommandLine &line)
{
    if (line.outcome != CommandLine::Outcome::Run || line.dataFolder.isEmpty())
        return line;
    const QFileInfo folder(line.dataFolder);
    QString why;
    if (!folder.exists())
        why = "there is no such folder";
    else if (!folder.isDir())
        why = "it is a file, not a folder";
    else if (!QDir::setCurrent(line.dataFolder))
        why = "it cannot be entered";
    else
        return line;
    return Mistake(line.program, QString("cannot read the verb files from %1: %2.")
                                     .arg(QDir::toNativeSeparators(line.dataFolder), why));
}
