// SPDX-License-Identifier: GPL-3.0-or-later
// vokaro-verbs: checks, imports and exports the verb files of Vokaro.
#include "verbtool/folderwriter.h"
#include "verbtool/verbcheck.h"
#include "verbtool/verbexport.h"
#include "verbtool/verbimport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kClean = 0;
constexpr int kProblems = 1;
constexpr int kCannotRun = 2;

std::filesystem::path Path(const QString &s)
{
    return QFile::encodeName(s).toStdString();
}

// The first failed write to standard output, as errno gave it.
int gOutError = 0;

void Out(const std::string &text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && gOutError == 0)
        gOutError = errno;
}

void Err(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}

int CannotRun(const QString &message)
{
    Err("vokaro-verbs: " + message.toStdString() + "\n");
    return kCannotRun;
}

// A full disk or a closed pipe must not pass for a whole table or a clean
// check.
int Finish(int status)
{
    if (std::fflush(stdout) != 0 && gOutError == 0)
        gOutError = errno;
    if (gOutError == 0 && !std::ferror(stdout))
        return status;
    Err(std::string("vokaro-verbs: cannot write to standard output: ") +
        (gOutError != 0 ? std::strerror(gOutError) : "write error") + '\n');
    return kCannotRun;
}

bool IsFolder(const std::filesystem::path &path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

int Check(const QString &folderName, bool werror)
{
    const auto folder = Path(folderName);
    if (!IsFolder(folder))
        return CannotRun(QString("%1 is not a folder").arg(folderName));
    const VerbFolder verbs = ReadVerbFolder(folder);
    Problems problems = CheckVerbFolder(verbs);
    if (werror)
        WarningsAsErrors(problems);
    for (const auto &problem : problems)
        Out(FormatProblem(problem) + '\n');
    Out(folderName.toStdString() + ": " + CheckSummary(verbs, problems) + '\n');
    return CountErrors(problems) > 0 ? kProblems : kClean;
}

// help.txt and the pictures, as built into the tool.
std::vector<std::pair<std::string, std::string>> Companions()
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const char *name : {"help.txt", "correct.jpg", "false.jpg"}) {
        QFile file(QString(":/companions/") + name);
        if (file.open(QIODevice::ReadOnly))
            files.emplace_back(name, file.readAll().toStdString());
    }
    return files;
}

int Import(const QString &tableName, const QString &folderName, bool force, bool verbsOnly)
{
    QFile file(tableName);
    if (!file.open(QIODevice::ReadOnly))
        return CannotRun(QString("cannot read %1: %2").arg(tableName, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return CannotRun(QString("cannot read %1: %2").arg(tableName, file.errorString()));

    const ImportResult imported = ImportTable(bytes.toStdString(), tableName.toStdString());
    for (const auto &problem : imported.problems)
        Err(FormatProblem(problem) + '\n');
    if (!imported.problems.empty()) {
        Err(tableName.toStdString() + ": " + Plural(imported.problems.size(), "problem") + "; nothing written\n");
        return kProblems;
    }
    if (IsFolder(Path(folderName)))
        for (const auto &note : FinishInterruptedImports(Path(folderName)))
            Err("vokaro-verbs: note: " + note + '\n');
    const std::string error = WriteVerbFilesAtomically(Path(folderName), imported.files, force);
    if (!error.empty()) {
        Err("vokaro-verbs: " + error + "; nothing written\n");
        return kProblems;
    }
    Out("wrote " + Plural(imported.verbs, "verb") + " to " + folderName.toStdString() + '\n');
    if (!verbsOnly) {
        try {
            AddMissingFiles(Path(folderName), Companions());
        } catch (const std::runtime_error &e) {
            Err("vokaro-verbs: " + std::string(e.what()) + "; the program shows an error box where it needs it\n");
            return kProblems;
        }
    }
    return kClean;
}

int Export(const QString &folderName)
{
    const auto folder = Path(folderName);
    if (!IsFolder(folder))
        return CannotRun(QString("%1 is not a folder").arg(folderName));
    const VerbFolder verbs = ReadVerbFolder(folder);
    const Problems problems = CheckVerbFolder(verbs);
    bool unreadable = false;
    for (const auto &file : verbs.files) {
        if (!file.read) {
            Err(file.shown + ": " + file.error + '\n');
            unreadable = true;
        }
    }
    if (unreadable)
        return kProblems;
    if (CountErrors(problems) > 0)
        Err("vokaro-verbs: note: " + folderName.toStdString() + " has " +
            Plural(static_cast<std::size_t>(CountErrors(problems)), "error") +
            ", which \"vokaro-verbs check\" lists\n");
    Out(ExportTable(verbs));
    return kClean;
}

int Run(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("vokaro-verbs");
    QCoreApplication::setApplicationVersion(VOKARO_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Checks, imports and exports the verb files of Vokaro.\n\n"
        "  check [FOLDER]                      report every problem of the four verb files\n"
        "  import TABLE [--to FOLDER] [--force] [--verbs-only]\n"
        "                                      make the four files from a CSV or tab-separated table,\n"
        "                                      and help.txt and the pictures where they are missing\n"
        "  export [FOLDER]                     write the verbs as a CSV table to standard output\n\n"
        "FOLDER is the current folder when not given.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("command", "check, import or export");
    const QCommandLineOption werror("werror", "check: treat warnings as errors");
    const QCommandLineOption to("to", "import: the folder to write the files to", "FOLDER", ".");
    const QCommandLineOption force("force", "import: replace existing verb files");
    const QCommandLineOption verbsOnly("verbs-only", "import: write the four verb files only, not help.txt and the "
                                                     "pictures");
    parser.addOptions({werror, to, force, verbsOnly});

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
    const QString command = args.value(0);
    if (command == "check" && args.size() <= 2)
        return Check(args.value(1, "."), parser.isSet(werror));
    if (command == "import" && args.size() == 2)
        return Import(args[1], parser.value(to), parser.isSet(force), parser.isSet(verbsOnly));
    if (command == "export" && args.size() <= 2)
        return Export(args.value(1, "."));
    return CannotRun(
        "usage: vokaro-verbs check [FOLDER] | import TABLE [--to FOLDER] [--force] [--verbs-only] | export [FOLDER]"
        " (--help tells more)");
}
} // namespace

int main(int argc, char *argv[])
{
    return Finish(Run(argc, argv));
}
