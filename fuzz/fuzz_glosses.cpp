// SPDX-License-Identifier: GPL-3.0-or-later
// The optional files beside the verb files, from any bytes: the meanings of
// glosses/<language>.txt and the hints of spoken.txt. Neither may keep a
// test from running, so each must give a sound table for anything: trimmed,
// non-empty, bounded fields, and a meaning table that reads back the same
// when written out again.
#include "verbs/glosses.h"
#include "verbs/readverbs.h"
#include "verbs/spokenhints.h"
#include "verbs/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

std::size_t Characters(std::string_view text)
{
    // UTF-8 continuation bytes (10xxxxxx) start no character.
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

bool Trimmed(std::string_view text)
{
    return !text.empty() && static_cast<unsigned char>(text.front()) > 32 &&
           static_cast<unsigned char>(text.back()) > 32;
}

void CheckGlosses(std::string_view bytes)
{
    const Glosses glosses = ParseGlosses(bytes);
    // A blank first line: an infinitive may begin with what would read as
    // a byte-order mark at the start of a file.
    std::string written = "\n";
    for (const auto &[infinitive, meaning] : glosses) {
        Require(Trimmed(infinitive) && Trimmed(meaning));
        Require(ValidUtf8(infinitive) && ValidUtf8(meaning));
        Require(Characters(infinitive) <= verbfile::kColumnWidth);
        Require(Characters(meaning) <= glossfile::kMaxMeaningCharacters);
        written += infinitive + std::string(verbfile::kColumnWidth - Characters(infinitive), ' ') + meaning + '\n';
    }
    // Written out as a teacher would, the table reads back as it was.
    Require(ParseGlosses(written) == glosses);
}

void CheckSpokenHints(std::string_view bytes)
{
    const SpokenHints read = ParseSpokenHints(bytes);
    const std::size_t lines = verbfile::SplitLines(bytes).size();
    std::set<std::size_t> seen;
    for (const SpokenHint &hint : read.hints) {
        Require(Trimmed(hint.written) && Trimmed(hint.spoken));
        Require(hint.roles != 0 && hint.roles <= kAllRoles);
        Require(hint.line >= 1 && hint.line <= lines && seen.insert(hint.line).second);
    }
    for (const SpokenHintProblem &problem : read.problems) {
        Require(problem.line >= 1 && problem.line <= lines && seen.insert(problem.line).second);
        Require(problem.column >= 1 && !problem.message.empty());
    }
    // The first hint of a written form and role is what the voice is given.
    for (const std::uint8_t role : {std::uint8_t(1), std::uint8_t(2), std::uint8_t(4)}) {
        std::set<std::string> given;
        for (const SpokenHint &hint : read.hints) {
            if ((hint.roles & role) != 0 && given.insert(hint.written).second)
                Require(SpokenAs(read.hints, hint.written, static_cast<FormRole>(role)) == hint.spoken);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    CheckGlosses(bytes);
    CheckSpokenHints(bytes);
    return 0;
}
