// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/acceptedforms.h"

#include "text/bytes.h"
#include "verbs/answercheck.h"

#include <QCoreApplication>

namespace {

// The translator's context of this file's texts.
class AcceptedFormsText {
    // Gives the class a static tr() whose context is AcceptedForms. Translation files look texts
    // up by that name, so renaming it here leaves these texts untranslated.
    Q_DECLARE_TR_FUNCTIONS(AcceptedForms)
};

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

// Reads entries 1 and 2 of the table row directly instead of through AcceptedForms, so a form that
// both triples share is written in both pairs.
QString AcceptedTriples(const TVerb &verb)
{
    return Pair(verb.Tenses[1]) + "; " + Pair(verb.Tenses[2]);
}

QString AcceptedColumns(const TVerb &verb, bool shortNames)
{
    const QString pasts = AcceptedPasts(verb).join(", ");
    const QString participles = AcceptedParticiples(verb).join(", ");
    // Both values go into one arg() call, which fills the places in a single pass; a percent sign
    // inside a form is then never taken for a place.
    return shortNames ? AcceptedFormsText::tr("past: %1 \u00b7 participle: %2").arg(pasts, participles)
                      : AcceptedFormsText::tr("simple past: %1 \u00b7 past participle: %2").arg(pasts, participles);
}

QStringList AcceptedFormsTexts(const TVerb &verb)
{
    return {AcceptedColumns(verb), AcceptedColumns(verb, true), AcceptedPairs(verb)};
}
