// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "verbs/installedset.h"
#include "verbs/readverbs.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The translator's context of this file's texts.
class CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Usage mistakes exit with 2, as most command-line programs do.
constexpr int kUsageError = 2;

CommandLine Mistake(const QString &program, const QString &what)
{
    CommandLine line;
    line.program = program;
    line.outcome = CommandLine::Outcome::Exit;
    line.exitCode = kUsageError;
    //: The program's name, then the mistake.
    line.errors = CommandLineText::tr("%1: %2\nTry '%1 --help' for more information.\n").arg(program, what);
    return line;
}

// A mistake about the verb files' folder: a launcher's user sees it only in
// a box.
CommandLine FolderMistake(const QString &program, const QString &what)
{
    CommandLine line = Mistake(program, what);
    line.boxText = what;
    return line;
}

// Qt's own GUI options (QGuiApplication, QApplication, the xcb plugin),
// written with one dash or two; QApplication takes them out of argv.
constexpr const char *kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "geometry",
                                               "qwindowtitle",
                                               "title",
                                               "qwindowicon",
                                               "icon",
                                               "session",
                                               "style",
                                               "stylesheet",
                                               "display",
                                               "name",
                                               "visual"};
constexpr const char *kQtFlags[] = {"reverse", "testability", "widgetcount", "qdevel",
                                    "qdebug",  "nograb",      "dograb",      "sync"};
constexpr const char *kQtOptionsJoined[] = {"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N>
bool IsOneOf(const QByteArray &name, const char *const (&names)[N])
{
    return std::any_of(std::begin(names), std::end(names), [&](const char *n) { return name == n; });
}

// The bytes of the --data value that won: the last one given, found again
// among the arguments as they were decoded.
QByteArray RawData(const QByteArrayList &raw, const QStringList &decoded, const QString &value)
{
    const QString joined = "--data=" + value;
    for (qsizetype i = decoded.size() - 1; i > 0; --i) {
        if (decoded[i] == joined)
            return raw[i].mid(int(std::strlen("--data=")));
        if (decoded[i] == value && decoded[i - 1] == "--data")
            return raw[i];
    }
    return QFile::encodeName(value);
}

QString TooLong()
{
    return CommandLineText::tr("its path is longer than this system allows");
}

// Why the folder cannot become the current one, or nothing when it has.
// The system is asked with the name's bytes; a path too long for it exists
// all the same, so it is told apart from a missing one.
QString EnterFolder(const QByteArray &path)
{
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        if (errno == ENAMETOOLONG)
            return TooLong();
        if (errno == ENOENT || errno == ENOTDIR)
            return CommandLineText::tr("there is no such folder");
        return QString::fromLocal8Bit(std::strerror(errno)).toLower();
    }
    if (!S_ISDIR(info.st_mode))
        return CommandLineText::tr("it is a file, not a folder");
    const int back = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (::chdir(path.constData()) != 0) {
        const int error = errno;
        if (back >= 0)
            ::close(back);
        return error == ENAMETOOLONG ? TooLong() : CommandLineText::tr("it cannot be entered");
    }
    // Entered by a short relative name, the folder may still lie deeper
    // than a whole path can reach; Qt and the messages need that path.
    char here[PATH_MAX];
    const bool whole = ::getcwd(here, sizeof here) != nullptr;
    if (!whole && back >= 0 && ::fchdir(back) != 0)
        qWarning("cannot go back to the folder the program was started in");
    if (back >= 0)
        ::close(back);
    return whole ? QString() : TooLong();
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
    //: Lines of --help, up to 80 characters each; keep the file names and FOLDER as they are.
    parser.setApplicationDescription(
        CommandLineText::tr("Drills the simple past and past participle of English verbs.\n"
                            "Reads regular.txt, irregular.txt, regular.dat, irregular.dat, help.txt,\n"
                            "correct.jpg and false.jpg from the current folder, or from FOLDER."));
    // Qt's own help option would add --help-all, whose text parse() cannot give.
    const QCommandLineOption help({"h", "help"}, CommandLineText::tr("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    //: --help: keep FOLDER as it is.
    const QCommandLineOption data(
        "data", CommandLineText::tr("Read the verb files, help text and pictures from FOLDER."), "FOLDER");
    parser.addOption(data);

    if (!parser.parse(arguments))
        return Mistake(program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Mistake(program,
                       CommandLineText::tr("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(help))
        return Answer(program, parser.helpText());
    if (parser.isSet(version))
        return Answer(program, QString("vokaro %1\n").arg(VOKARO_VERSION));

    CommandLine line;
    line.program = program;
    if (parser.isSet(data)) {
        line.dataFolder = parser.value(data);
        if (line.dataFolder.isEmpty())
            return Mistake(program, CommandLineText::tr("--data needs a folder."));
    }
    return line;
}

CommandLine ParseArguments(const QByteArrayList &arguments)
{
    QByteArrayList ours;
    QByteArray platform;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray &argument = arguments[i];
        if (i == 0 || !argument.startsWith('-')) {
            ours << argument;
            continue;
        }
        const QByteArray name = argument.mid(argument.startsWith("--") ? 2 : 1);
        if (IsOneOf(name, kQtOptionsWithValue)) {
            if (++i < arguments.size() && name == "platform")
                platform = arguments[i];
        } else if (!IsOneOf(name, kQtFlags) &&
                   std::none_of(std::begin(kQtOptionsJoined), std::end(kQtOptionsJoined),
                                [&](const char *joined) { return name.startsWith(joined); })) {
            ours << argument;
        }
    }
    QStringList decoded;
    for (const QByteArray &argument : ours)
        decoded << QFile::decodeName(argument);
    CommandLine line = ParseCommandLine(decoded);
    line.platform = platform;
    if (!line.dataFolder.isEmpty())
        line.dataPath = RawData(ours, decoded, line.dataFolder);
    return line;
}

CommandLine EnterDataFolder(const CommandLine &line)
{
    if (line.outcome != CommandLine::Outcome::Run || line.dataFolder.isEmpty())
        return line;
    const QString why = EnterFolder(line.dataPath.isEmpty() ? QFile::encodeName(line.dataFolder) : line.dataPath);
    if (why.isEmpty())
        return line;
    return FolderMistake(line.program, CommandLineText::tr("cannot read the verb files from %1: %2.")
                                           .arg(QDir::toNativeSeparators(line.dataFolder), why));
}

DataChoice ChooseDataFolder(bool dataGiven, int verbFilesHere, bool installedExists)
{
    if (dataGiven || verbFilesHere > 0)
        return DataChoice::Here;
    return installedExists ? DataChoice::Installed : DataChoice::Nowhere;
}

QString InstalledDataFolder()
{
    const std::filesystem::path folder =
        InstalledSetFolder(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    return QFile::decodeName(QByteArray::fromStdString(folder.string()));
}

CommandLine FindDataFolder(const CommandLine &line, const QString &installed)
{
    if (line.outcome != CommandLine::Outcome::Run)
        return line;
    int here = 0;
    for (const std::string_view name : kVerbFiles) {
        std::error_code error;
        here += std::filesystem::exists(std::filesystem::symlink_status(name, error)) ? 1 : 0;
    }
    switch (ChooseDataFolder(!line.dataFolder.isEmpty(), here, QFileInfo(installed).isDir())) {
    case DataChoice::Here:
        return line;
    case DataChoice::Installed: {
        CommandLine found = line;
        found.dataFolder = installed;
        return EnterDataFolder(found);
    }
    case DataChoice::Nowhere:
        break;
    }
    return FolderMistake(
        line.program,
        CommandLineText::tr(
            "none of the verb files regular.txt, irregular.txt, regular.dat and irregular.dat is in this folder "
            "(%1), and there is no installed set of them in %2. Start Vokaro in the folder of your verb files, "
            "or name that folder with --data FOLDER.")
            .arg(QDir::toNativeSeparators(QDir::currentPath()), QDir::toNativeSeparators(installed)));
}

bool CanShowMessages(const QByteArray &platform, bool x11Display, bool waylandDisplay)
{
    if (platform.isEmpty())
        return x11Display || waylandDisplay;
    // Qt tries a list such as "wayland;xcb" in turn; options follow a colon.
    for (const QByteArray &entry : platform.split(';')) {
        const QByteArray name = entry.split(':').first().trimmed();
        if (name == "xcb") {
            if (x11Display)
                return true;
        } else if (name.startsWith("wayland")) {
            if (waylandDisplay)
                return true;
        } else if (name != "offscreen" && name != "minimal") {
            return true; // eglfs, linuxfb, vnc: a screen of their own
        }
    }
    return false;
}
