// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/commandruns.h"

#include "verbs/installedset.h"
#include "verbs/readverbs.h"
#include "verbs/safefile.h"
#include "verbs/verbfileerror.h"
#include "verbtool/folderwriter.h"
#include "verbtool/setsummary.h"
#include "verbtool/tablefile.h"
#include "verbtool/tooloutput.h"
#include "verbtool/verbcheck.h"
#include "verbtool/verbexport.h"
#include "verbtool/verbimport.h"
#include "verbtool/verbsets.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

std::filesystem::path Path(const QString &s)
{
    return QFile::encodeName(s).toStdString();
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

// The bundled set: the one named by --from, else the installed one (beside
// the program first, which follows --prefix and DESTDIR).
QString BundledFolder(const QString &from)
{
    if (!from.isEmpty())
        return from;
    const std::filesystem::path folder = InstalledSetFolder(Path(QCoreApplication::applicationDirPath()));
    return QFile::decodeName(QByteArray::fromStdString(folder.string()));
}

// The forms of the bundled set and of its British set beside it; empty
// when there is none (import then compares nothing).
KnownVerbs KnownForms(const QString &folder)
{
    KnownVerbs known;
    for (const QString &set : {folder, folder + "/en-GB"}) {
        TVerbs verbs;
        try {
            ReadVerbs(verbs, Path(set));
        } catch (const VerbFileError &) {
            continue;
        }
        AddKnownVerbs(known, verbs);
    }
    return known;
}

void PrintProblems(const Problems &problems)
{
    for (const auto &problem : problems)
        Err(FormatProblem(problem) + '\n');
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

// Writes the files, and help.txt and the pictures where they are missing
// unless verbsOnly, and says what the set holds.
int WriteSet(ImportResult imported, const QString &source, const QString &folderName, bool force, bool verbsOnly)
{
    if (IsFolder(Path(folderName)))
        for (const auto &note : FinishInterruptedImports(Path(folderName)))
            Err("vokaro-verbs: note: " + note + '\n');
    // Checked as written, so that no set check rejects replaces a working one.
    if (const Problems errors = SetErrors(imported.files, Path(folderName)); !errors.empty()) {
        PrintProblems(errors);
        Err(folderName.toStdString() + ": " + Plural(errors.size(), "error") +
            " that check would find in the set; nothing written\n");
        return kProblems;
    }
    const std::string error = WriteVerbFilesAtomically(Path(folderName), imported.files, force);
    if (!error.empty()) {
        Err("vokaro-verbs: " + error + "; nothing written\n");
        return kProblems;
    }
    Out("wrote " + Plural(imported.verbs, "verb") + " to " + folderName.toStdString() + '\n');
    std::fflush(stdout);
    if (!verbsOnly) {
        try {
            AddMissingFiles(Path(folderName), Companions());
        } catch (const std::runtime_error &e) {
            Err("vokaro-verbs: " + std::string(e.what()) + "; the program shows an error box where it needs it\n");
            return kProblems;
        }
    }
    const SetSummary summary = SummarizeSet(std::move(imported.files), Path(folderName), folderName.toStdString(),
                                            source.toStdString(), imported.madeUp, imported.madeUpCount);
    for (const auto &line : summary.out)
        Out(line + '\n');
    for (const auto &line : summary.err)
        Err(line + '\n');
    return summary.errors > 0 ? kProblems : kClean;
}

// Reads a table or list whole into bytes; says why not, or nothing.
QString ReadTableFile(const QString &name, std::string &bytes)
{
    try {
        bytes = ReadRegularFile(Path(name), kMaxTableBytes);
    } catch (const FileReadError &error) {
        return QString("cannot read %1: %2").arg(name, QString::fromUtf8(error.what()));
    }
    return {};
}

// The verb files made of a table's text, which is let go before they are
// made; its rows are never held whole.
ImportResult ImportText(std::string bytes, const std::string &shown, const QString &from)
{
    const KnownVerbs known = KnownForms(BundledFolder(from));
    return ImportTableFile(std::move(bytes), shown, known.empty() ? nullptr : &known);
}

int Import(const QString &tableName, const QString &folderName, bool force, bool verbsOnly, const QString &from)
{
    std::string bytes;
    if (const QString why = ReadTableFile(tableName, bytes); !why.isEmpty())
        return CannotRun(why);
    const std::string shown = tableName.toStdString();
    ImportResult imported = ImportText(std::move(bytes), shown, from);
    PrintProblems(imported.problems);
    if (const int errors = CountErrors(imported.problems); errors > 0) {
        Err(shown + ": " + Plural(static_cast<std::size_t>(errors), "problem") + "; nothing written\n");
        return kProblems;
    }
    return WriteSet(std::move(imported), tableName, folderName, force, verbsOnly);
}

// A set read whole, or why not.
std::optional<VerbFolder> ReadSet(const QString &folderName, QString &why)
{
    const auto folder = Path(folderName);
    if (!IsFolder(folder)) {
        why = QString("%1 is not a folder").arg(folderName);
        return std::nullopt;
    }
    VerbFolder verbs = ReadVerbFolder(folder);
    for (const auto &file : verbs.files) {
        if (!file.read) {
            why = QString("cannot read %1: %2")
                      .arg(QString::fromStdString(file.shown), QString::fromStdString(file.error));
            return std::nullopt;
        }
    }
    return verbs;
}

int Pick(const QString &listName, const QString &folderName, bool force, bool verbsOnly, const QString &from)
{
    std::string bytes;
    if (const QString why = ReadTableFile(listName, bytes); !why.isEmpty())
        return CannotRun(why);
    const QString bundledName = BundledFolder(from);
    QString why;
    const auto bundled = ReadSet(bundledName, why);
    if (!bundled)
        return CannotRun(why + " (the bundled set; --from names another)");
    const std::string shown = listName.toStdString();
    const Table list = ReadTableBytes(bytes, shown, TableUse::Infinitives);
    Table picked = PickVerbs(list, shown, *bundled, bundledName.toStdString());
    if (CountErrors(picked.problems) > 0 || picked.rows.empty()) {
        if (picked.rows.empty() && CountErrors(picked.problems) == 0)
            picked.problems.push_back({shown, 1, 1, Severity::Error, "no verbs in the list: nothing to write"});
        PrintProblems(picked.problems);
        Err(shown + ": " + Plural(static_cast<std::size_t>(CountErrors(picked.problems)), "problem") +
            "; nothing written\n");
        return kProblems;
    }
    ImportResult imported = ImportRows(std::move(picked), shown);
    PrintProblems(imported.problems);
    if (const int errors = CountErrors(imported.problems); errors > 0) {
        Err(shown + ": " + Plural(static_cast<std::size_t>(errors), "problem") + "; nothing written\n");
        return kProblems;
    }
    return WriteSet(std::move(imported), listName, folderName, force, verbsOnly);
}

int Merge(const QString &aName, const QString &bName, const QString &folderName, bool force, bool verbsOnly)
{
    QString why;
    const auto a = ReadSet(aName, why);
    if (!a)
        return CannotRun(why);
    const auto b = ReadSet(bName, why);
    if (!b)
        return CannotRun(why);
    Table merged = MergeSets(*a, aName.toStdString(), *b, bName.toStdString());
    ImportResult imported = ImportRows(std::move(merged), aName.toStdString());
    // The import carries the merge's warnings, which come first, in b's order.
    SortProblems(imported.problems, {b->files[kRegularTxt].shown, b->files[kIrregularTxt].shown, aName.toStdString()});
    PrintProblems(imported.problems);
    if (const int errors = CountErrors(imported.problems); errors > 0) {
        Err("vokaro-verbs: " + Plural(static_cast<std::size_t>(errors), "problem") + "; nothing written\n");
        return kProblems;
    }
    return WriteSet(std::move(imported), aName + " and " + bName, folderName, force, verbsOnly);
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

} // namespace

int RunCheck(const QStringList &args, const CommandOptions &options)
{
    return Check(args.value(0, "."), options.werror);
}

int RunImport(const QStringList &args, const CommandOptions &options)
{
    return Import(args[0], options.to, options.force, options.verbsOnly, options.from);
}

int RunExport(const QStringList &args, const CommandOptions &)
{
    return Export(args.value(0, "."));
}

int RunPick(const QStringList &args, const CommandOptions &options)
{
    return Pick(args[0], options.to, options.force, options.verbsOnly, options.from);
}

int RunMerge(const QStringList &args, const CommandOptions &options)
{
    return Merge(args[0], args[1], options.to, options.force, options.verbsOnly);
}
