// SPDX-License-Identifier: GPL-3.0-or-later
// import on any table file: whatever it writes checks without an error, the
// same from its lines as from its table, and exports to a table that
// imports again into the same four files.
#include "verbtool/tablefile.h"
#include "verbtool/verbcheck.h"
#include "verbtool/verbexport.h"
#include "verbtool/verbfolder.h"
#include "verbtool/verbimport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_import: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const Table table = ReadTableBytes(bytes, "table");
    const ImportResult first = ImportRows(table, "table");
    if (CountErrors(first.problems) > 0) {
        Require(first.files == decltype(first.files){}, "files written beside an error");
        return 0;
    }
    const VerbFolder folder = VerbFolderFromBytes(first.files, ".");
    const Problems problems = CheckVerbFolder(folder);
    for (const Problem &p : problems)
        if (p.severity == Severity::Error) {
            std::fprintf(stderr, "%s\n", FormatProblem(p).c_str());
            Require(false, "check finds an error in what import wrote");
        }
    Require(CheckVerbFolder(VerbFolderFromBytes(first.files, ".", VerbTable::NotHeld)) == problems,
            "the check from the lines, as the summary runs it, finds other problems");
    const std::string exported = ExportTable(folder);
    const ImportResult second = ImportTable(exported, "exported");
    Require(CountErrors(second.problems) == 0, "the exported table does not import");
    Require(second.files == first.files, "export and import again changed the files");
    return 0;
}
