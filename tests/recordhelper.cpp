// SPDX-License-Identifier: GPL-3.0-or-later
// A second copy of the program's record access, for the tests that run two
// at once, stop one in the middle of a write or run one where the test
// itself cannot (a full or read-only disk, a file that may hang a read).
//
// recordhelper PATH VERB COUNT notes COUNT wrong conjugation answers of
// "shared" and of VERB, one line each as the program adds it, and prints
// "saved N" once the N-th is on disk.
//
// recordhelper keep PATH does what a run of the program does: reads the
// record, notes two answers and a test, and reads it again; it prints
// "read N" (the verbs read) and "told TEXT" for each report to the learner.
//
// recordhelper contend PATH VERB COUNT notes one answer of VERB, prints
// "first", waits for a line on its input, then notes COUNT more as fast as
// it can; it prints "told TEXT" for each report.
#include "record/recordfile.h"
#include "record/recordkeeper.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

int Keep(const QString &path)
{
    RecordKeeper keeper(path, [](const QString &, const QString &text) {
        std::printf("told %s\n", qPrintable(QString(text).replace('\n', ' ')));
        std::fflush(stdout);
    });
    std::printf("read %zu\n", keeper.Read().verbs.size());
    keeper.NoteAnswer("go", 3, false);
    keeper.NoteAnswer("see", 3, false);
    keeper.NoteTest(3, 2, 0, "f");
    std::printf("read %zu\n", keeper.Read().verbs.size());
    return 0;
}

int Contend(const QString &path, const QString &verb, int count)
{
    RecordKeeper keeper(path, [](const QString &, const QString &text) {
        std::printf("told %s\n", qPrintable(QString(text).replace('\n', ' ')));
        std::fflush(stdout);
    });
    keeper.NoteAnswer(verb, 3, false);
    std::printf("first\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    for (int n = 0; n < count; ++n)
        keeper.NoteAnswer(verb, 3, false);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == "keep")
        return Keep(args[2]);
    if (args.size() == 5 && args[1] == "contend")
        return Contend(args[2], args[3], args[4].toInt());
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: recordhelper PATH VERB COUNT | recordhelper keep PATH\n");
        return 2;
    }
    RecordFile file(args[1]);
    const int count = args[3].toInt();
    for (int n = 1; n <= count; ++n) {
        const RecordOutcome outcome = file.Append(AnswersLine({{"shared", false}, {args[2], false}}, 3, RecordTime()));
        if (!outcome.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(outcome.error));
            return 1;
        }
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
    return 0;
}
