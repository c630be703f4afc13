// SPDX-License-Identifier: GPL-3.0-or-later
// What the learner waits for with a large record: the Progress window made,
// filled and painted, and the count of due verbs the Test menu shows as it
// opens. Run from a build folder: bench/bench_progress.
#include "progress/tfprogress.h"
#include "record/recordkeeper.h"
#include "record/reviewplan.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QDateTime kNow = QDateTime::fromString("2026-12-20T10:00:00Z", Qt::ISODate);

// Every verb missed once, so every verb is in review, due over some days.
LearnerRecord ReviewRecord(int verbs, int tests)
{
    LearnerRecord record;
    for (int i = 0; i < verbs; ++i) {
        VerbStats &stats = record.verbs[QString("verb%1").arg(i, 5, 10, QChar('0'))];
        NoteAnswer(stats, 1 + i % 4, false, "2026-12-01T10:00:00Z");
        NoteAnswer(stats, 3, i % 5 != 0, RecordTime(kNow.addSecs(-(i % 7) * 3600 * 24 - i)));
    }
    for (int i = 0; i < tests; ++i)
        NoteTest(record, 1 + i % 5, 20, i % 21, "/home/learner/vokaro/verbs", "2026-12-01T10:00:00Z");
    return record;
}

TVerbs SomeVerbs()
{
    TVerbs verbs(50);
    for (std::size_t i = 0; i < verbs.size(); ++i)
        verbs[i].Tenses[1].Inf = "verb" + std::string(5 - std::to_string(i).size(), '0') + std::to_string(i);
    return verbs;
}

// The click on Progress: the window made, filled from the record read and
// shown until its first paint.
void BM_OpenProgress(benchmark::State &state)
{
    const LearnerRecord record = ReviewRecord(int(state.range(0)), int(state.range(1)));
    const TVerbs verbs = SomeVerbs();
    for (auto _ : state) {
        TfProgress progress(verbs, [] { return LearnerRecord(); });
        progress.Fill(record, kNow);
        progress.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenProgress)->Args({50, 10})->Args({750, 1000})->Args({10000, 1000})->Unit(benchmark::kMillisecond);

// Fill alone, on a window made and shown once: the record's share of the
// click.
void BM_FillProgress(benchmark::State &state)
{
    const LearnerRecord record = ReviewRecord(int(state.range(0)), int(state.range(1)));
    const TVerbs verbs = SomeVerbs();
    TfProgress progress(verbs, [] { return LearnerRecord(); });
    progress.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        progress.Fill(record, kNow);
}
BENCHMARK(BM_FillProgress)->Args({50, 10})->Args({750, 1000})->Args({10000, 1000})->Unit(benchmark::kMillisecond);

// The Test menu opening: the record read through the keeper, as the main
// window reads it, and its due verbs counted.
void BM_DueCount(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("record.json");
    const LearnerRecord record = ReviewRecord(int(state.range(0)), 10);
    if (!RecordFile(path).Update([&](LearnerRecord &r) { r = record; }).ok)
        state.SkipWithError("cannot write the record");
    RecordKeeper keeper(path, [](const QString &, const QString &) {});
    keeper.SetClock([] { return kNow; });
    qsizetype due = 0;
    for (auto _ : state)
        due = DueCount(keeper.Read(), keeper.Now());
    state.counters["due"] = double(due);
}
BENCHMARK(BM_DueCount)->Arg(750)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
