// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/acceptedforms.h"

#include "text/bytes.h"

namespace {

using Field = std::string TTenses::*;

QStringList Distinct(const TVerb &verb, Field field)
{
    QStringList forms;
    for (std::int32_t i = 1; i <= verb.NTenses && i < static_cast<std::int32_t>(verb.Tenses.size()); ++i) {
        const QString form = FromBytes(verb.Tenses[static_cast<std::size_t>(i)].*field);
        if (!forms.contains(form))
            forms << form;
    }
    return forms;
}

QString Pair(const TTenses &triple)
{
    return FromBytes(triple.Past) + kFormsDash + FromBytes(triple.Participle);
}

} // namespace

QStringList AcceptedPasts(const TVerb &verb)
{
    QStringList pasts = Distinct(verb, &TTenses::Past);
    // The check takes "were" for "was" with this one verb.
    if (verb.Tenses[1].Inf == "be" && pasts.contains("was") && !pasts.contains("were"))
        pasts << "were";
    return pasts;
}

QStringList AcceptedParticiples(const TVerb &verb)
{
    return Distinct(verb, &TTenses::Participle);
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
