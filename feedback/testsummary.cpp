// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/testsummary.h"

#include "feedback/acceptedforms.h"
#include "text/bytes.h"
#include "verbs/evaluation.h"

#include <QCoreApplication>

namespace {

// An empty box would vanish between the quotes.
QString Entry(const QString &typed)
{
    return typed.isEmpty() ? "(empty)" : typed;
}

QString Line(const TVerb &verb, const QString &what, const QString &accepted)
{
    return FromBytes(verb.Tenses[1].Inf) + ": " + what + "; accepted: " + accepted;
}

} // namespace

QString ConjugationMissLine(const TVerb &verb, const QString &past, const QString &participle)
{
    return Line(verb, "you answered \"" + Entry(past) + kFormsDash + Entry(participle) + '"', AcceptedPairs(verb));
}

QString AlternatesMissLine(const TVerb &verb, const QString &past1, const QString &participle1, const QString &past2,
                           const QString &participle2)
{
    return Line(verb,
                "you answered \"" + Entry(past1) + kFormsDash + Entry(participle1) + "; " + Entry(past2) + kFormsDash +
                    Entry(participle2) + '"',
                AcceptedTriples(verb));
}

QString YesNoMissLine(const TVerb &verb, const QString &shownPast, const QString &shownParticiple, bool claim)
{
    return Line(verb,
                "you judged \"" + Entry(shownPast) + kFormsDash + Entry(shownParticiple) + "\" " +
                    (claim ? "correct" : "false"),
                AcceptedPairs(verb));
}

QString EndOfTestText(std::int32_t answered, std::int32_t questions, std::int32_t correct)
{
    QString text =
        answered < questions
            ? QString("The test ended after %1 of %2 questions: no verb left that fits").arg(answered).arg(questions)
            : QString("All questions of the test have been done");
    text += "\r\nPlease, use the \"Test\" menu items to start a new one...";
    if (answered > 0)
        text +=
            QString("\r\n\r\n%1 of %2 right, %3 %").arg(correct).arg(answered).arg(SuccessPercent(answered, correct));
    return text;
}

QString MissesDetails(const QString &heading, const QStringList &lines)
{
    return lines.isEmpty() ? QString() : heading + '\n' + lines.join('\n');
}

QString ReviewEndText(qsizetype learnt, qsizetype stillDue)
{
    const auto tr = [](const char *text, qsizetype n) {
        return QCoreApplication::translate("TestSummary", text, nullptr, int(n));
    };
    // The English forms written out, so that no "(s)" shows without a translation.
    const QString learntText =
        learnt == 1 ? tr("Learnt for now: %n verb.", learnt) : tr("Learnt for now: %n verbs.", learnt);
    const QString dueText = stillDue == 0   ? tr("No verb is still due.", 0)
                            : stillDue == 1 ? tr("Still due: %n verb.", stillDue)
                                            : tr("Still due: %n verbs.", stillDue);
    return learntText + ' ' + dueText;
}
