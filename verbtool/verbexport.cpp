// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbtool/verbexport.h"

#include "verbs/readverbs.h"
#include "verbtool/verbcheck.h"
#include "verbtool/verbimport.h"
#include "verbtool/verbtable.h"

namespace {

using namespace verbfile;

std::string Alternatives(std::string_view line, ColumnSpan span)
{
    std::string joined;
    for (const auto &a : SplitAlternatives(Trim(Field(line, span))))
        joined += (joined.empty() ? "" : "/") + a;
    return joined;
}

} // namespace

std::string ExportTable(const VerbFolder &folder)
{
    std::string csv = "infinitive,simple past,past participle,wrong simple past,wrong past participle,doubling\n";
    for (const LoadedVerb &loaded : folder.verbs) {
        const TVerb &verb = loaded.verb;
        std::string past = verb.Tenses[1].Past, participle = verb.Tenses[1].Participle;
        if (loaded.txt == kIrregularTxt) {
            past = Alternatives(loaded.txtText, kPastColumn);
            participle = Alternatives(loaded.txtText, kParticipleColumn);
        }
        const bool wrongPair = !verb.Tenses[0].Inf.empty();
        const std::string cells[] = {
            verb.Tenses[1].Inf,
            past,
            participle,
            wrongPair ? verb.Tenses[0].Past : std::string(kNoWrongPair),
            wrongPair ? verb.Tenses[0].Participle : "",
            verb.Double ? "Y" : "N",
        };
        std::string row;
        for (const auto &cell : cells) {
            if (!row.empty())
                row += ',';
            row += CsvCell(Latin1ToUtf8(cell));
        }
        csv += row + '\n';
    }
    return csv;
}
