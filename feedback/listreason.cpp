// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/listreason.h"

#include "feedback/acceptedforms.h"
#include "text/bytes.h"
#include "verbs/listtest.h"

#include <QCoreApplication>

namespace {

// The translator's context of this file's texts.
class ListReasonText {
    Q_DECLARE_TR_FUNCTIONS(ListReason)
};

QString Kind(const TVerb &verb)
{
    if (!verb.Irregular)
        return ListReasonText::tr("Regular verb");
    return verb.Regular ? ListReasonText::tr("Regular and irregular verb") : ListReasonText::tr("Irregular verb");
}

// Whether the verb belongs in the list the learner fills, in lower case.
QString Placement(bool expected, bool findRegular)
{
    if (findRegular)
        return expected ? ListReasonText::tr("it belongs in the regular verb list")
                        : ListReasonText::tr("it does not belong in the regular verb list");
    return expected ? ListReasonText::tr("it belongs in the irregular verb list")
                    : ListReasonText::tr("it does not belong in the irregular verb list");
}

} // namespace

QString ListReason(const TVerb &verb, bool findRegular, bool include, bool moved)
{
    const bool expected = IsExpected(verb, findRegular, include);
    //: The kind of verb, then its forms, as "Irregular verb: go, went, gone".
    QString reason = ListReasonText::tr("%1: %2.").arg(Kind(verb), AcceptedPairs(verb)) + ' ';
    QString placement = Placement(expected, findRegular);
    if (verb.Irregular && verb.Regular) {
        //: %1 tells whether the list window's check box is ticked, %2 where the verb belongs.
        reason += ListReasonText::tr("%1, so %2")
                      .arg(include ? ListReasonText::tr("\"Include verbs with both\u2026\" is ticked")
                                   : ListReasonText::tr("\"Include verbs with both\u2026\" is not ticked"),
                           placement);
    } else {
        placement[0] = placement[0].toUpper();
        reason += placement;
    }
    if (expected == moved)
        return reason + '.';
    return moved ? ListReasonText::tr("%1; it was moved there.").arg(reason)
                 : ListReasonText::tr("%1; it was left out.").arg(reason);
}

QString ListMissLine(std::int32_t question, const TVerb &verb, bool findRegular, bool include, bool moved)
{
    //: A line of the end-of-test details: the list's number, the verb, why it was marked.
    return ListReasonText::tr("Question %1, %2: %3")

        .arg(question)
        .arg(FromBytes(verb.Tenses[1].Inf), ListReason(verb, findRegular, include, moved));
}
