// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/problem.h"

#include <algorithm>

namespace {

const char *SeverityText(Severity severity)
{
    switch (severity) {
    case Severity::Note:
        return "note: ";
    case Severity::Warning:
        return "warning: ";
    case Severity::Error:
        break;
    }
    return "error: ";
}

} // namespace

std::string FormatProblem(const Problem &problem)
{
    return problem.file + ':' + std::to_string(problem.line) + ':' + std::to_string(problem.column) + ": " +
           SeverityText(problem.severity) + problem.message;
}

int CountErrors(const Problems &problems)
{
    return static_cast<int>(
        std::ranges::count_if(problems, [](const Problem &p) { return p.severity == Severity::Error; }));
}

void WarningsAsErrors(Problems &problems)
{
    for (auto &problem : problems)
        if (problem.severity == Severity::Warning)
            problem.severity = Severity::Error;
}

void SortProblems(Problems &problems, const std::vector<std::string> &fileOrder)
{
    const auto rank = [&](const std::string &file) { return std::ranges::find(fileOrder, file) - fileOrder.begin(); };
    std::ranges::stable_sort(problems, [&](const Problem &a, const Problem &b) {
        const auto ra = rank(a.file), rb = rank(b.file);
        if (ra != rb)
            return ra < rb;
        if (a.line != b.line)
            return a.line < b.line;
        return a.column < b.column;
    });
}

std::string Plural(std::size_t n, const std::string &word)
{
    return std::to_string(n) + ' ' + word + (n == 1 ? "" : "s");
}
