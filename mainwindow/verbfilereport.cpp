// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/verbfilereport.h"

#include "verbs/filereaderror.h"
#include "verbs/readlimits.h"
#include "verbs/readverbs.h"
#include "verbs/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <string>

namespace {

// The report is the main window's, for translators.
class VerbFileText {
    Q_DECLARE_TR_FUNCTIONS(TfVokaro)
};

// What is wrong with one verb file, or nothing.
QString VerbFileProblem(const std::string &name)
{
    try {
        CheckRegularFile(name, kMaxVerbFileBytes);
    } catch (const FileReadError &e) {
        if (e.FailureKind() == FileReadError::Kind::Missing)
            //: What is wrong with a verb file, after its name and a colon.
            return VerbFileText::tr("missing");
        if (e.FailureKind() == FileReadError::Kind::Folder)
            //: What is wrong with a verb file, after its name and a colon.
            return VerbFileText::tr("a folder, not a file");
        QString cause = QString::fromStdString(e.Cause());
        cause[0] = cause[0].toLower();
        return cause;
    }
    //: What is wrong with a verb file, after its name and a colon.
    return QFileInfo(QString::fromStdString(name)).isReadable() ? QString() : VerbFileText::tr("cannot be read");
}

// What is wrong with each verb file in the current folder, for the learner.
QStringList VerbFileProblems()
{
    QStringList problems;
    for (const auto name : kVerbFiles) {
        const QString problem = VerbFileProblem(std::string(name));
        if (!problem.isEmpty())
            //: A verb file's name, then what is wrong with it.
            problems << VerbFileText::tr("%1: %2").arg(QString::fromLatin1(name.data(), qsizetype(name.size())),
                                                       problem);
    }
    return problems;
}

} // namespace

QString VerbFileReport()
{
    QString text = VerbFileText::tr("No test can be started: the verb table could not be read.\n\n"
                                    "Vokaro reads regular.txt, irregular.txt, regular.dat and irregular.dat from this "
                                    "folder:\n"
                                    "%1")
                       .arg(QDir::toNativeSeparators(QDir::currentPath())) +
                   "\n\n";
    const QStringList problems = VerbFileProblems();
    if (!problems.isEmpty())
        text += problems.join('\n') + "\n\n";
    text += VerbFileText::tr("Put the four files there, or correct the one the error named, and start Vokaro again.");
    return text;
}
