// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbtool/problem.h"
#include "verbtool/verbfolder.h"

#include <string>
#include <string_view>

// Every problem of the four verb files, ordered by file, line and column.
Problems CheckVerbFolder(const VerbFolder &folder);

// "2 errors, 1 warning" and the like.
std::string CheckSummary(const VerbFolder &folder, const Problems &problems);

// Latin-1 bytes as UTF-8, for messages.
std::string Latin1ToUtf8(std::string_view bytes);
