// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/listreason.h"

#include "feedback/acceptedforms.h"
#include "text/bytes.h"
#include "verbs/listtest.h"

namespace {

QString Kind(const TVerb &verb)
{
    if (!verb.Irregular)
        return "Regular verb";
    return verb.Regular ? "Regular and irregular verb" : "Irregular verb";
}

} // namespace

QString ListReason(const TVerb &verb, bool findRegular, bool include, bool moved)
{
    const bool expected = IsExpected(verb, findRegular, include);
    const QString list = findRegular ? "the regular verb list" : "the irregular verb list";
    QString reason = Kind(verb) + ": " + AcceptedPairs(verb) + ". ";
    if (verb.Irregular && verb.Regular) {
        reason += QString("\"Include verbs with both\u2026\" is %1, so it %2 %3")
                      .arg(QString(include ? "ticked" : "not ticked"),
                           QString(expected ? "belongs in" : "does not belong in"), list);
    } else {
        reason += QString("It %1 %2").arg(QString(expected ? "belongs in" : "does not belong in"), list);
    }
    if (expected == moved)
        return reason + '.';
    return reason + (moved ? "; it was moved there." : "; it was left out.");
}

QString ListMissLine(std::int32_t question, const TVerb &verb, bool findRegular, bool include, bool moved)
{
    return QString("Question %1, %2: %3")
        .arg(question)
        .arg(FromBytes(verb.Tenses[1].Inf), ListReason(verb, findRegular, include, moved));
}
