// SPDX-License-Identifier: GPL-3.0-or-later
// A second copy of the program's record access, for the tests that run two
// at once or stop one in the middle of a write: recordhelper PATH VERB COUNT
// notes COUNT wrong conjugation answers of "shared" and of VERB, one update
// each, and prints "saved N" once the N-th is on disk.
#include "record/recordfile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: recordhelper PATH VERB COUNT\n");
        return 2;
    }
    RecordFile file(args[1]);
    const int count = args[3].toInt();
    for (int n = 1; n <= count; ++n) {
        const RecordOutcome outcome = file.Update([&](LearnerRecord &record) {
            NoteAnswer(record.verbs["shared"], 3, false, RecordTime());
            NoteAnswer(record.verbs[args[2]], 3, false, RecordTime());
        });
        if (!outcome.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(outcome.error));
            return 1;
        }
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
    return 0;
}
