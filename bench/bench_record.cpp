// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of keeping the learner record: one judged answer against a large
// record, and the start-up of the windows with and without a record.
// Run from a build folder: bench/bench_record (set VOKARO_DATA_DIR to the
// data folder for the start-up figures).
#include "app/startup.h"
#include "record/recordfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

LearnerRecord LargeRecord(int verbs, int tests)
{
    LearnerRecord record;
    for (int i = 0; i < verbs; ++i) {
        VerbStats &stats = record.verbs[QString("verb%1").arg(i, 5, 10, QChar('0'))];
        NoteAnswer(stats, 1 + i % 4, i % 3 != 0, "2026-12-01T10:00:00Z");
        NoteAnswer(stats, 3, i % 5 != 0, "2026-12-02T10:00:00Z");
    }
    for (int i = 0; i < tests; ++i)
        NoteTest(record, 1 + i % 5, 20, i % 21, "/home/learner/vokaro/verbs", "2026-12-01T10:00:00Z");
    return record;
}

void WriteRecord(const QString &path, const LearnerRecord &record)
{
    if (!RecordFile(path).Update([&](LearnerRecord &r) { r = record; }).ok)
        qFatal("cannot write %s", qPrintable(path));
}

// The update after one answer, as the program makes it: the record was
// read before, so only the lines another copy added are read, and the
// answer's line is added at the end.
void BM_UpdateAfterOneAnswer(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("record.json");
    WriteRecord(path, LargeRecord(int(state.range(0)), int(state.range(1))));
    RecordFile file(path);
    int n = 0;
    for (auto _ : state) {
        const bool right = ++n % 2;
        if (!file.Append(AnswersLine({{"verb05000", right}}, kConjugationTest, RecordTime())).ok)
            state.SkipWithError("update failed");
    }
    state.counters["bytes"] = double(QFile(path).size());
}
// 10,000 verbs, and 100 to 10,000 finished tests: the cost must not grow.
BENCHMARK(BM_UpdateAfterOneAnswer)
    ->Args({10000, 100})
    ->Args({10000, 1000})
    ->Args({10000, 10000})
    ->Args({750, 1000})
    ->Unit(benchmark::kMillisecond);

// The first answer of a copy that has not read the record yet: the whole
// record is parsed.
void BM_UpdateAfterAnotherCopy(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("record.json");
    WriteRecord(path, LargeRecord(int(state.range(0)), int(state.range(1))));
    int n = 0;
    for (auto _ : state) {
        const bool right = ++n % 2;
        RecordFile fresh(path);
        if (!fresh.Append(AnswersLine({{"verb05000", right}}, kConjugationTest, RecordTime())).ok)
            state.SkipWithError("update failed");
    }
}
BENCHMARK(BM_UpdateAfterAnotherCopy)->Args({10000, 1000})->Args({750, 1000})->Unit(benchmark::kMillisecond);

// Creating the three windows, which reads the verb files; range(0) is the
// number of finished tests in the record (0: no record at all).
void BM_StartUp(benchmark::State &state)
{
    const QString data = qEnvironmentVariable("VOKARO_DATA_DIR");
    if (data.isEmpty() || !QDir::setCurrent(data)) {
        state.SkipWithError("VOKARO_DATA_DIR names no verb folder");
        return;
    }
    const QString path = RecordFile::DefaultPath();
    QFile::remove(path);
    if (state.range(0) > 0)
        WriteRecord(path, LargeRecord(750, int(state.range(0))));
    for (auto _ : state) {
        auto windows = CreateWindows();
        benchmark::DoNotOptimize(windows.get());
    }
    QFile::remove(path);
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true); // never the learner's own record
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
