// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbtool/verbtable.h"

#include <cstdint>
#include <string>
#include <string_view>

// The most of a table file that import reads.
inline constexpr std::uint64_t kMaxTableBytes = 32 * 1024 * 1024;

// A table file as teachers save it: an .xlsx or .ods spreadsheet (its first
// sheet; known by its bytes, not its name), or a CSV or tab-separated text
// in UTF-8, UTF-16 with a byte order mark or Windows-1252 (with a note). A
// spreadsheet's positions are its rows and columns (A is 1).
Table ReadTableBytes(std::string_view bytes, const std::string &shown, TableUse use = TableUse::Verbs);

// The same, giving each row to sink as ParseTable does; a text table is
// never held whole.
void ReadTableBytes(std::string_view bytes, const std::string &shown, TableUse use, Table &table, const RowSink &sink);
