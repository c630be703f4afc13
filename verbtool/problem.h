// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A note tells what was done (a row skipped, a column ignored); it is no fault.
enum class Severity { Note, Warning, Error };

// One fault found in a verb file or a table, at a 1-based line and column.
struct Problem {
    std::string file;
    int line = 1;
    int column = 1;
    Severity severity = Severity::Error;
    std::string message;

    bool operator==(const Problem &) const = default;
};

using Problems = std::vector<Problem>;

// "file:line:column: error: message", the form editors jump to.
std::string FormatProblem(const Problem &problem);

int CountErrors(const Problems &problems);

// A count and its noun for messages: "1 verb", "2 verbs".
std::string Plural(std::size_t n, const std::string &word);

// Turns every warning (not the notes) into an error.
void WarningsAsErrors(Problems &problems);

// Orders problems by file order given, then line and column; stable otherwise.
void SortProblems(Problems &problems, const std::vector<std::string> &fileOrder);
