// SPDX-License-Identifier: GPL-3.0-or-later
// Times import of a generated table of 100,000 verbs and counts the most
// heap it holds at once, as a multiple of the table's size: the rows and
// the verb files alone, with the summary that checks the files made, and
// the summary alone beyond the files.
#include "bench/generatedtable.h"
#include "verbtool/problem.h"
#include "verbtool/setsummary.h"
#include "verbtool/tablefile.h"
#include "verbtool/verbimport.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Every operator new of the program counts here; malloc's own overhead
// and what Qt allocates with malloc do not.
std::size_t gLive = 0;
std::size_t gPeak = 0;
constexpr std::size_t kHeader = alignof(std::max_align_t);

// The most held at once while work runs, beyond what was held before it.
template <class Work>
std::size_t PeakOf(Work &&work)
{
    const std::size_t before = gLive;
    gPeak = gLive;
    std::forward<Work>(work)();
    return gPeak - before;
}

ImportResult Imported(const std::string &text)
{
    ImportResult imported = ImportTableFile(text, "generated.csv");
    if (CountErrors(imported.problems) > 0)
        throw std::runtime_error(FormatProblem(imported.problems.front()));
    return imported;
}

void Report(benchmark::State &state, std::size_t peak, std::size_t tableBytes)
{
    state.counters["table_MiB"] = static_cast<double>(tableBytes) / (1 << 20);
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["peak_per_table"] = static_cast<double>(peak) / static_cast<double>(tableBytes);
}

void BM_Import(benchmark::State &state)
{
    const std::string text = GeneratedTable();
    std::size_t peak = 0;
    for (auto _ : state)
        peak = std::max(peak, PeakOf([&] { benchmark::DoNotOptimize(Imported(text).verbs); }));
    Report(state, peak, text.size());
}

void BM_ImportAndSummary(benchmark::State &state)
{
    const std::string text = GeneratedTable();
    std::size_t peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, PeakOf([&] {
                            ImportResult imported = Imported(text);
                            const SetSummary summary =
                                SummarizeSet(std::move(imported.files), "set", "set", "generated.csv", imported.madeUp,
                                             imported.madeUpCount);
                            benchmark::DoNotOptimize(summary.out.size());
                        }));
    }
    Report(state, peak, text.size());
}

// The summary alone, beyond the files it is given.
void BM_Summary(benchmark::State &state)
{
    const std::string text = GeneratedTable();
    const ImportResult imported = Imported(text);
    std::size_t peak = 0;
    for (auto _ : state) {
        std::array<std::string, 4> files = imported.files;
        peak = std::max(peak, PeakOf([&] {
                            const SetSummary summary = SummarizeSet(std::move(files), "set", "set", "generated.csv",
                                                                    imported.madeUp, imported.madeUpCount);
                            benchmark::DoNotOptimize(summary.out.size());
                        }));
    }
    Report(state, peak, text.size());
}

} // namespace

void *operator new(std::size_t size)
{
    auto *block = static_cast<char *>(std::malloc(size + kHeader));
    if (block == nullptr)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t *>(block) = size;
    gLive += size;
    gPeak = std::max(gPeak, gLive);
    return block + kHeader;
}

void operator delete(void *pointer) noexcept
{
    if (pointer == nullptr)
        return;
    char *block = static_cast<char *>(pointer) - kHeader;
    gLive -= *reinterpret_cast<std::size_t *>(block);
    std::free(block);
}

void operator delete(void *pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportAndSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Summary)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
