// SPDX-License-Identifier: GPL-3.0-or-later
// Times check on a generated table of 100,000 verbs, read from disk as the
// command does.
#include "bench/generatedtable.h"
#include "verbtool/folderwriter.h"
#include "verbtool/verbcheck.h"
#include "verbtool/verbimport.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

std::filesystem::path Folder()
{
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / "vokaro-bench-verbcheck";
        std::filesystem::remove_all(path);
        const ImportResult imported = ImportTable(GeneratedTable(), "generated.csv");
        if (!imported.problems.empty())
            throw std::runtime_error(FormatProblem(imported.problems.front()));
        const std::string error = WriteVerbFilesAtomically(path, imported.files, true);
        if (!error.empty())
            throw std::runtime_error(error);
        // Check only looks whether they are there.
        AddMissingFiles(path, {{"help.txt", ""}, {"correct.jpg", ""}, {"false.jpg", ""}});
        return path;
    }();
    return folder;
}

void BM_CheckFolder(benchmark::State &state)
{
    const auto folder = Folder();
    std::size_t problems = 0;
    for (auto _ : state) {
        const VerbFolder verbs = ReadVerbFolder(folder);
        problems = CheckVerbFolder(verbs).size();
        benchmark::DoNotOptimize(problems);
    }
    state.counters["problems"] = static_cast<double>(problems);
    state.counters["verbs"] = kGeneratedVerbs;
}

} // namespace

BENCHMARK(BM_CheckFolder)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
