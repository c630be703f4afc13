// SPDX-License-Identifier: GPL-3.0-or-later
// import on any table file: it writes nothing that check would find an
// error in (its rows refused, or the set refused before writing, as the
// command refuses it); what it writes checks the same from its lines as
// from its table, and exports to a table that imports again into the same
// four files.
#include "verbtool/setsummary.h"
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
    const bool refused = !SetErrors(first.files, ".").empty();
    for (const Problem &p : problems)
        if (p.severity == Severity::Error && !refused) {
            std::fprintf(stderr, "%s\n", FormatProblem(p).c_str());
            Require(false, "import would write a set that check finds an error in");
        }
    if (refused)
        return 0;
    Require(CheckVerbFolder(VerbFolderFromBytes(first.files, ".", VerbTable::NotHeld)) == problems,
            "the check from the lines, as the summary runs it, finds other problems");
    const std::string exported = ExportTable(folder);
    const ImportResult second = ImportTable(exported, "exported");
    Require(CountErrors(second.problems) == 0, "the exported table does not import");
    Require(second.files == first.files, "export and import again changed the files");
    return 0;
}
