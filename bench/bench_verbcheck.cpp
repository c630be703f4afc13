// SPDX-License-Identifier: GPL-3.0-or-later
// Times check on a generated table of 100,000 verbs, read from disk as the
// command does.
#include "verbtool/folderwriter.h"
#include "verbtool/verbcheck.h"
#include "verbtool/verbimport.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

constexpr int kVerbs = 100000;

// Made-up infinitives, all different: regular ones of each spelling class
// and irregular ones with alternatives and wrong pairs.
std::string Name(int n)
{
    std::string name;
    for (int k = 0; k < 4; ++k, n /= 20)
        name += "bcdfghjklmnprstvwzqx"[n % 20];
    return name + "a";
}

std::string GeneratedTable()
{
    std::string table = "infinitive,simple past,past participle,wrong simple past,wrong past participle,doubling\n";
    for (int i = 0; i < kVerbs; ++i) {
        const std::string inf = Name(i);
        switch (i % 4) {
        case 0:
            table += inf + "," + inf + "ed," + inf + "ed,,,\n";
            break;
        case 1:
            table += inf + "t," + inf + "tted," + inf + "tted,,,Y\n";
            break;
        case 2:
            table += inf + "nk," + inf + "nk/" + inf + "nked," + inf + "nk/" + inf + "nked,,,\n";
            break;
        default:
            table += inf + "w," + inf + "wo," + inf + "wn,\"" + inf + "wed\"," + inf + "wed,N\n";
        }
    }
    return table;
}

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
    state.counters["verbs"] = kVerbs;
}

} // namespace

BENCHMARK(BM_CheckFolder)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
