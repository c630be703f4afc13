// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/verbgroups.h"

#include "verbs/regularforms.h"

#include <string_view>

namespace {

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool NoChange(const TTenses &t)
{
    return t.Past == t.Inf && t.Participle == t.Inf;
}

bool PastIsParticiple(const TTenses &t)
{
    return t.Past == t.Participle && !NoChange(t);
}

// The three forms differ in one letter only: i, a, u.
bool VowelChange(const TTenses &t)
{
    if (t.Past.size() != t.Inf.size() || t.Participle.size() != t.Inf.size())
        return false;
    int changed = 0;
    for (std::size_t i = 0; i < t.Inf.size(); ++i) {
        if (t.Inf[i] == t.Past[i] && t.Inf[i] == t.Participle[i])
            continue;
        if (t.Inf[i] != 'i' || t.Past[i] != 'a' || t.Participle[i] != 'u')
            return false;
        ++changed;
    }
    return changed == 1;
}

// An ending the simple past lacks: taken, seen, gone, done; not run - ran -
// run or win - won - won, whose past ends alike.
bool ParticipleN(const TTenses &t)
{
    const auto nEnding = [](std::string_view form) { return EndsWith(form, "n") || EndsWith(form, "ne"); };
    return nEnding(t.Participle) && !nEnding(t.Past);
}

bool Follows(const TTenses &t, VerbGroup group)
{
    switch (group) {
    case VerbGroup::NoChange:
        return NoChange(t);
    case VerbGroup::PastIsParticiple:
        return PastIsParticiple(t);
    case VerbGroup::VowelChange:
        return VowelChange(t);
    case VerbGroup::ParticipleN:
        return ParticipleN(t);
    default:
        return false;
    }
}

} // namespace

bool FollowsPattern(const TVerb &verb, VerbGroup group)
{
    if (group == VerbGroup::All)
        return true;
    if (!verb.Irregular)
        return false;
    // learn - learned - learned is no lesson in past = participle.
    std::string regularPast;
    std::string regularParticiple;
    RegularForms(verb, regularPast, regularParticiple);
    for (std::int32_t k = 1; k <= verb.NTenses && k < static_cast<std::int32_t>(verb.Tenses.size()); ++k) {
        const TTenses &t = verb.Tenses[static_cast<std::size_t>(k)];
        const bool regular = t.Past == regularPast && t.Participle == regularParticiple;
        if (!regular && Follows(t, group))
            return true;
    }
    return false;
}

std::vector<bool> GroupMembers(const TVerbs &verbs, VerbGroup group, const std::set<std::string> &inReview)
{
    if (group == VerbGroup::All)
        return {};
    std::vector<bool> members(verbs.size(), false);
    for (std::size_t i = 0; i < verbs.size(); ++i)
        members[i] =
            group == VerbGroup::Review ? inReview.contains(verbs[i].Tenses[1].Inf) : FollowsPattern(verbs[i], group);
    return members;
}
