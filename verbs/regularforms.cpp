// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/regularforms.h"

namespace {

bool EndsInEd(const std::string &s)
{
    return s.size() >= 2 && s.compare(s.size() - 2, 2, "ed") == 0;
}

// The letter before "ed"; a form that is exactly "ed" has none.
char *LetterBeforeEd(std::string &s)
{
    return s.size() >= 3 ? &s[s.size() - 3] : nullptr;
}

} // namespace

void RegularForms(const TVerb &verb, std::string &past, std::string &participle)
{
    std::string stem = verb.Tenses[1].Inf;
    if (!stem.empty() && stem.back() == 'e')
        stem.pop_back();
    if (verb.Double && !stem.empty())
        stem.push_back(stem.back());

    if (past.empty())
        past = stem + "ed";
    if (participle.empty())
        participle = stem + "ed";

    if (!EndsInEd(past) || !EndsInEd(participle))
        return;

    if (past.size() > participle.size())
        past.erase(past.size() - 3, 1);
    else if (participle.size() > past.size())
        participle.erase(participle.size() - 3, 1);

    char *p = LetterBeforeEd(past);
    char *q = LetterBeforeEd(participle);
    if (!p || !q)
        return;
    if (*p == 'y' && *q == 'i')
        *q = 'y';
    else if (*p == 'i' && *q == 'y')
        *p = 'y';
}
