// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbtool/verbfolder.h"

#include <string>

// The verbs as a CSV table (UTF-8, with a header) that the importer reads
// back into the same files: the alternatives as written, the wrong pair or
// "(none)", and the doubling flag.
std::string ExportTable(const VerbFolder &folder);
