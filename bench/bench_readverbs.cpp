// SPDX-License-Identifier: GPL-3.0-or-later
// The loader on generated verb files: the time of a whole load, and its peak
// heap use beside the finished table and the largest file.
#include "verbs/readverbs.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <new>
#include <string>

namespace {

std::atomic<std::size_t> gLive{0};
std::atomic<std::size_t> gPeak{0};

void *Allocate(std::size_t size)
{
    void *p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    const std::size_t live = gLive += malloc_usable_size(p);
    std::size_t peak = gPeak.load();
    while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void Release(void *p)
{
    if (!p)
        return;
    gLive -= malloc_usable_size(p);
    std::free(p);
}

std::string Word(std::size_t i, const char *suffix)
{
    std::string word;
    for (std::size_t n = i + 1; n; n /= 26)
        word += char('a' + n % 26);
    return word + suffix;
}

std::string Column(std::string text)
{
    text.resize(std::max<std::size_t>(text.size(), 25), ' ');
    return text;
}

// Half the verbs regular, half irregular (a third of these with two forms),
// each with its .dat line.
std::filesystem::path WriteFiles(std::size_t verbs)
{
    const auto folder = std::filesystem::temp_directory_path() / ("vokaro-bench-" + std::to_string(verbs));
    std::filesystem::create_directories(folder);
    std::ofstream regular(folder / "regular.txt"), irregular(folder / "irregular.txt");
    std::ofstream regularDat(folder / "regular.dat"), irregularDat(folder / "irregular.dat");
    for (std::size_t i = 0; i < verbs; ++i) {
        const std::string inf = Word(i, "");
        const std::string dat = (i % 7 ? "N " : "Y ") + Column(inf + "ed") + inf + "ed\n";
        if (i % 2 == 0) {
            regular << Column(inf) << inf << "ed\n";
            regularDat << dat;
        } else {
            const bool two = i % 3 == 0;
            irregular << Column(inf + (two ? "*" : "")) << Column(two ? inf + "ed," + inf + "t" : inf + "o")
                      << (two ? inf + "ed," + inf + "t" : inf + "en") << '\n';
            irregularDat << dat;
        }
    }
    return folder;
}

std::size_t LargestFile(const std::filesystem::path &folder)
{
    std::size_t largest = 0;
    for (const auto name : kVerbFiles)
        largest = std::max<std::size_t>(largest, std::filesystem::file_size(folder / std::string(name)));
    return largest;
}

void ReadVerbsBenchmark(benchmark::State &state)
{
    const auto folder = WriteFiles(std::size_t(state.range(0)));

    // One load on its own for the memory figures.
    const std::size_t before = gLive;
    gPeak = before;
    std::size_t table = 0;
    {
        TVerbs verbs;
        ReadVerbs(verbs, folder);
        table = gLive - before;
    }
    const std::size_t peak = gPeak - before;
    const std::size_t file = LargestFile(folder);

    // A fresh table each time, as at start-up, pays for the first touch of
    // its pages; a reused one measures the reading and parsing alone.
    const bool fresh = state.range(1) != 0;
    TVerbs reused;
    for (auto _ : state) {
        TVerbs verbs;
        TVerbs &table = fresh ? verbs : reused;
        ReadVerbs(table, folder);
        benchmark::DoNotOptimize(table.data());
    }
    state.counters["table_MB"] = double(table) / 1e6;
    state.counters["file_MB"] = double(file) / 1e6;
    state.counters["peak_MB"] = double(peak) / 1e6;
    state.counters["peak_over"] = double(peak) / double(table + file);
    std::filesystem::remove_all(folder);
}

} // namespace

void *operator new(std::size_t size)
{
    return Allocate(size);
}
void *operator new[](std::size_t size)
{
    return Allocate(size);
}
void operator delete(void *p) noexcept
{
    Release(p);
}
void operator delete[](void *p) noexcept
{
    Release(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    Release(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    Release(p);
}

BENCHMARK(ReadVerbsBenchmark)
    ->ArgNames({"verbs", "fresh"})
    ->ArgsProduct({{10'000, 100'000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
