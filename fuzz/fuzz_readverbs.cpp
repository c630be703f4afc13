// SPDX-License-Identifier: GPL-3.0-or-later
// The loader on four files cut from one input at the byte 0xFF; every table
// it builds, whole or cut short by an error, keeps the table's invariants.
#include "verbs/readverbs.h"
#include "verbs/verbfileerror.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckTable(const TVerbs &verbs)
{
    for (const TVerb &verb : verbs) {
        Require(verb.NTenses >= 1 && verb.NTenses <= 3);
        for (std::size_t k = std::size_t(verb.NTenses) + 1; k < verb.Tenses.size(); ++k)
            Require(verb.Tenses[k] == TTenses{});
        Require(verb.Tenses[0].Inf.empty() || verb.Tenses[0].Inf == verb.Tenses[1].Inf);
        for (std::size_t k = 2; k <= std::size_t(verb.NTenses); ++k)
            Require(verb.Tenses[k].Inf == verb.Tenses[1].Inf);
    }
}

// The bounded split agrees with the full one wherever it gives an answer.
void CheckSplit(std::string_view column)
{
    const auto all = verbfile::SplitAlternatives(column);
    const auto some = verbfile::SplitAtMostThree(column);
    Require(some.has_value() == (all.size() <= 3));
    if (!some)
        return;
    Require(some->count == all.size());
    for (std::size_t i = 0; i < some->count; ++i)
        Require(some->items[i] == all[i]);
}

struct Lines : verbfile::LoadObserver {
    std::size_t verbs = 0;
    void VerbRead(std::size_t verb, std::size_t, std::size_t number, std::string_view) override
    {
        Require(verb == verbs++ && number >= 1);
    }
    void DatRead(std::size_t, std::size_t file, std::size_t number, std::string_view line) override
    {
        Require((file == 2 || file == 3) && number >= 1 && !line.empty());
    }
    bool KeepPastThird(std::size_t) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char *>(data), size);
    std::array<std::string_view, 4> files{};
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto cut = i + 1 < files.size() ? input.find('\xff') : std::string_view::npos;
        files[i] = input.substr(0, cut);
        input.remove_prefix(cut == std::string_view::npos ? input.size() : cut + 1);
    }
    CheckSplit(files[1].substr(0, 200));

    TVerbs verbs;
    bool loaded = true;
    try {
        verbfile::ParseVerbs(
            verbs, [&](std::size_t i) { return std::string(files[i]); }, 0);
    } catch (const VerbFileError &) {
        loaded = false;
    }
    CheckTable(verbs);

    // The teachers' tool reads through the observer: a folder the program
    // loads, it sees the same, and every verb has its line.
    TVerbs seen;
    Lines lines;
    verbfile::ParseVerbs(seen, files, lines);
    CheckTable(seen);
    Require(lines.verbs == seen.size());
    if (loaded)
        Require(seen == verbs);
    return 0;
}
