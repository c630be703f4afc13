// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/spokenhints.h"

#include "verbs/filereaderror.h"
#include "verbs/readlimits.h"
#include "verbs/readverbs.h"
#include "verbs/safefile.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using verbfile::ColumnSpan;

constexpr ColumnSpan kWrittenColumn{1, verbfile::kColumnWidth};
constexpr ColumnSpan kSpokenColumn{verbfile::kColumnWidth + 1, verbfile::kColumnWidth};
constexpr ColumnSpan kRolesColumn{2 * verbfile::kColumnWidth + 1, ColumnSpan::kToEnd};

constexpr std::array<std::pair<std::string_view, FormRole>, 3> kRoleNames{{
    {"infinitive", FormRole::Infinitive},
    {"past", FormRole::Past},
    {"participle", FormRole::Participle},
}};

bool HasBlank(std::string_view s)
{
    return std::any_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

} // namespace

SpokenHints ParseSpokenHints(std::string_view bytes)
{
    SpokenHints result;
    verbfile::ForEachLine(bytes, [&](std::string_view line, std::size_t number) {
        if (verbfile::Trim(line).empty())
            return;
        const auto problem = [&](std::size_t column, std::string message) {
            result.problems.push_back({number, column, std::move(message)});
        };
        SpokenHint hint;
        hint.line = number;
        hint.written = verbfile::Trim(verbfile::Field(line, kWrittenColumn));
        hint.spoken = verbfile::Trim(verbfile::Field(line, kSpokenColumn));
        if (hint.written.empty()) {
            problem(kWrittenColumn.start, "no written form in columns 1-25");
            return;
        }
        // A blank inside would mean the form overran its column.
        if (HasBlank(hint.written)) {
            problem(kWrittenColumn.start, "the written form \"" + hint.written + "\" has a blank");
            return;
        }
        if (hint.spoken.empty()) {
            problem(kSpokenColumn.start, "no spoken form in columns 26-50 for \"" + hint.written + "\"");
            return;
        }
        const std::string roles = verbfile::Trim(verbfile::Field(line, kRolesColumn));
        if (!roles.empty()) {
            hint.roles = 0;
            for (const std::string &name : verbfile::SplitAlternatives(roles)) {
                const std::string trimmed = verbfile::Trim(name);
                const auto known = std::find_if(kRoleNames.begin(), kRoleNames.end(),
                                                [&](const auto &role) { return role.first == trimmed; });
                if (known == kRoleNames.end()) {
                    problem(kRolesColumn.start,
                            "unknown role \"" + trimmed + "\" (roles are infinitive, past and participle)");
                    return;
                }
                hint.roles |= static_cast<std::uint8_t>(known->second);
            }
        }
        const bool twice = std::any_of(result.hints.begin(), result.hints.end(), [&](const SpokenHint &earlier) {
            return earlier.written == hint.written && (earlier.roles & hint.roles) != 0;
        });
        if (twice) {
            problem(kWrittenColumn.start, "a second hint for \"" + hint.written + "\" in the same role");
            return;
        }
        result.hints.push_back(std::move(hint));
    });
    return result;
}

std::string SpokenAs(const std::vector<SpokenHint> &hints, std::string_view written, FormRole role)
{
    for (const SpokenHint &hint : hints) {
        if (hint.written == written && (hint.roles & static_cast<std::uint8_t>(role)) != 0)
            return hint.spoken;
    }
    return std::string(written);
}

std::vector<SpokenHint> ReadSpokenHints(const std::filesystem::path &folder)
{
    try {
        return ParseSpokenHints(ReadRegularFile(folder / kSpokenHintsFile, kMaxSpokenHintsBytes)).hints;
    } catch (const FileReadError &) {
        return {};
    }
}
