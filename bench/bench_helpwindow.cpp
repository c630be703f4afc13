// SPDX-License-Identifier: GPL-3.0-or-later
// The help window shown with one long line without blanks: the load, and
// the layout of that line in the box.
#include "help/tfhelp.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(LongHelpLine)->Arg(1'000'000)->Arg(1024 * 1024 - 8)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
