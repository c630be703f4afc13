// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/setsummary.h"

#include "verbs/testsettings.h"
#include "verbs/verbspertest.h"
#include "verbtool/verbcheck.h"
#include "verbtool/verbfolder.h"

#include <algorithm>
#include <utility>

Problems SetErrors(std::array<std::string, 4> files, const std::filesystem::path &folder)
{
    Problems errors;
    for (Problem &problem : CheckVerbFolder(VerbFolderFromBytes(std::move(files), folder, VerbTable::NotHeld)))
        if (problem.severity == Severity::Error)
            errors.push_back(std::move(problem));
    return errors;
}

SetSummary SummarizeSet(std::array<std::string, 4> files, const std::filesystem::path &folder,
                        const std::string &shownFolder, const std::string &table, const std::vector<MadeUpPair> &madeUp,
                        std::size_t madeUpCount)
{
    SetSummary summary;
    // Checked from its lines: a table of a large set would be ten times its files.
    const VerbFolder verbs = VerbFolderFromBytes(std::move(files), folder, VerbTable::NotHeld);
    const VerbsPerTest n = CountVerbsPerTest(verbs);
    std::vector<std::string> shortTests;
    if (n.all < kDefaultQuestions)
        shortTests.insert(shortTests.end(), {"yes/no", "conjugation"});
    if (n.irregular < kDefaultQuestions)
        shortTests.emplace_back("conjugation of irregular verbs only");
    if (n.alternates < kDefaultQuestions)
        shortTests.emplace_back("alternate forms");
    if (n.infinitives < kDefaultListItems)
        shortTests.emplace_back("list");
    std::string counts = "verbs per test: yes/no " + std::to_string(n.all) + ", conjugation " + std::to_string(n.all) +
                         " (" + std::to_string(n.irregular) + " irregular), alternate forms " +
                         std::to_string(n.alternates) + ", list " + std::to_string(n.infinitives) + " (" +
                         std::to_string(n.regular) + " regular)";
    if (shortTests.empty()) {
        summary.out.push_back(shownFolder + ": " + counts + "; enough for " + std::to_string(kDefaultQuestions) +
                              " questions in each");
    } else {
        std::string names;
        for (const auto &name : shortTests)
            names += (names.empty() ? "" : ", ") + name;
        summary.err.push_back(shownFolder + ": warning: " + counts + "; too few for " +
                              std::to_string(kDefaultQuestions) + " questions: " + names);
    }

    if (!madeUp.empty()) {
        std::string list;
        for (std::size_t i = 0; i < madeUp.size() && i < kMadeUpKept; ++i)
            list += std::string(i == 0 ? "" : ", ") + madeUp[i].inf + " \"" + madeUp[i].past + ' ' +
                    madeUp[i].participle + '"';
        if (madeUpCount > kMadeUpKept)
            list += " and " + std::to_string(madeUpCount - kMadeUpKept) + " more";
        summary.err.push_back(table + ':' + std::to_string(madeUp.front().line) + ":1: note: made up the wrong pair " +
                              "the yes/no test shows for " + Plural(madeUpCount, "verb") + ": " + list +
                              " (a row may give its own as wrong simple past and wrong past participle, or (none))");
    }

    // The counts above say what check's "only ..." warnings would.
    for (const Problem &problem : CheckVerbFolder(verbs)) {
        summary.errors += problem.severity == Severity::Error;
        if (problem.severity == Severity::Error || !problem.message.starts_with("only "))
            summary.err.push_back(FormatProblem(problem));
    }
    return summary;
}

SetSummary SummarizeSet(std::array<std::string, 4> files, const std::filesystem::path &folder,
                        const std::string &shownFolder, const std::string &table, const std::vector<MadeUpPair> &madeUp)
{
    return SummarizeSet(std::move(files), folder, shownFolder, table, madeUp, madeUp.size());
}
