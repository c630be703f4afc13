// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// The exit statuses of vokaro-verbs.
inline constexpr int kClean = 0;
inline constexpr int kProblems = 1;
inline constexpr int kCannotRun = 2;

// To standard output; the first failed write is kept for Finish.
void Out(const std::string &text);

void Err(const std::string &text);

// "vokaro-verbs: message" on the error output; kCannotRun.
int CannotRun(const QString &message);

// status, unless standard output could not be written whole: a full disk
// or a closed pipe must not pass for a whole table or a clean check.
int Finish(int status);
