// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/acceptedforms.h"

#include "text/bytes.h"
#include "verbs/answercheck.h"

namespace {

QString Pair(const TTenses &triple)
{
    return FromBytes(triple.Past) + kFormsDash + FromBytes(triple.Participle);
}

} // namespace

QStringList AcceptedPasts(const TVerb &verb)
{
    return FromBytes(AcceptedForms(verb, &TTenses::Past));
}

QStringList AcceptedParticiples(const TVerb &verb)
{
    return FromBytes(AcceptedForms(verb, &TTenses::Participle));
}

QString AcceptedPairs(const TVerb &verb)
{
    return AcceptedPasts(verb).join(", ") + kFormsDash + AcceptedParticiples(verb).join(", ");
}

QString AcceptedTriples(const TVerb &verb)
{
    return Pair(verb.Tenses[1]) + "; " + Pair(verb.Tenses[2]);
}

QString AcceptedFormsText(const TVerb &verb, bool bothTriples)
{
    return bothTriples && verb.NTenses >= 2 ? AcceptedTriples(verb) : AcceptedPairs(verb);
}
