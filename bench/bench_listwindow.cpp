// SPDX-License-Identifier: GPL-3.0-or-later
// The list window's clicks with lists of 15 verbs: a verb moved to the
// answers and back, and a list judged and the next one drawn.
// Run from a build folder: bench/bench_listwindow (VOKARO_DATA_DIR names
// the folder of the verdicts' pictures, the source's data/ by default).
#include "toolkit/button.h"
#include "verbs/random.h"
#include "vlist/tflist.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int kListItems = 15;

TVerbs ManyVerbs()
{
    TVerbs verbs(200);
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        TVerb &verb = verbs[i];
        verb.NTenses = 1;
        verb.Irregular = i % 3 == 0;
        verb.Regular = !verb.Irregular;
        const std::string inf = "verb" + std::to_string(i);
        verb.Tenses[1] = {inf, verb.Irregular ? "wrote" : inf + "ed", verb.Irregular ? "written" : inf + "ed"};
    }
    return verbs;
}

struct ListWindow {
    TVerbs verbs = ManyVerbs();
    Random random{20240611};
    TfList window;

    ListWindow()
    {
        window.Prepare(verbs, random, 1'000'000, kListItems);
        window.show();
        QCoreApplication::processEvents();
        window.btQuestion->click(); // Start: the first list
        QCoreApplication::processEvents();
    }
};

void Select(QListWidget *list)
{
    list->setCurrentRow(0);
    list->item(0)->setSelected(true);
}

// One click on each arrow, each painted.
void BM_ListMove(benchmark::State &state)
{
    ListWindow list;
    for (auto _ : state) {
        Select(list.window.lbVerbs);
        list.window.btVerbAdd->click();
        QCoreApplication::processEvents();
        Select(list.window.lbAnswers);
        list.window.btVerbRemove->click();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ListMove)->Unit(benchmark::kMillisecond);

// Answer (the judgement, its marks) and Question (the next list), each
// painted.
void BM_ListJudgeAndDraw(benchmark::State &state)
{
    ListWindow list;
    for (auto _ : state) {
        Select(list.window.lbVerbs);
        list.window.btVerbAdd->click();
        list.window.btQuestion->click();
        QCoreApplication::processEvents();
        list.window.btQuestion->click();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ListJudgeAndDraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!QDir::setCurrent(qEnvironmentVariable("VOKARO_DATA_DIR", VOKARO_SOURCE_DATA)))
        qFatal("VOKARO_DATA_DIR names no folder");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
