// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: opened with the bundled help text, as F1 opens it, and
// shown with one long line without blanks (the load, and the layout of
// that line in the box). Run from a build folder: bench/bench_helpwindow
// (VOKARO_DATA_DIR names the folder of help.txt, the source's data/ by
// default).
#include "help/tfhelp.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void LongHelpLine(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("help.txt");
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write help.txt");
        out.write(QByteArray(qsizetype(state.range(0)), 'x') + "\nend\n");
    }
    TfHelp help;
    help.show();
    for (auto _ : state) {
        help.LoadHelp(file);
        QTextDocument *document = help.memoHelp->document();
        document->documentLayout()->blockBoundingRect(document->begin());
        QCoreApplication::processEvents();
    }
    state.counters["lines"] = double(help.memoHelp->document()->begin().layout()->lineCount());
}

// F1: the text read anew, the window shown until its first paint, then
// hidden again as the next F1 does.
void BM_OpenHelp(benchmark::State &state)
{
    const QString file = QDir(qEnvironmentVariable("VOKARO_DATA_DIR", VOKARO_SOURCE_DATA)).filePath("help.txt");
    if (!QFile::exists(file)) {
        state.SkipWithError("no help.txt in VOKARO_DATA_DIR");
        return;
    }
    TfHelp help;
    for (auto _ : state) {
        help.LoadHelp(file);
        help.show();
        help.memoHelp->setFocus();
        QCoreApplication::processEvents();
        help.hide();
    }
    state.counters["lines"] = double(help.memoHelp->document()->blockCount());
}
BENCHMARK(BM_OpenHelp)->Unit(benchmark::kMillisecond);

// The first F1 of a run: the window, made at start-up, shown for the first
// time.
void BM_OpenHelpFirst(benchmark::State &state)
{
    const QString file = QDir(qEnvironmentVariable("VOKARO_DATA_DIR", VOKARO_SOURCE_DATA)).filePath("help.txt");
    for (auto _ : state) {
        state.PauseTiming();
        auto help = std::make_unique<TfHelp>();
        state.ResumeTiming();
        help->LoadHelp(file);
        help->show();
        help->memoHelp->setFocus();
        QCoreApplication::processEvents();
        state.PauseTiming();
        help.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenHelpFirst)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK(LongHelpLine)->Arg(1'000'000)->Arg(1024 * 1024 - 8)->Unit(benchmark::kMillisecond)->Iterations(3);
