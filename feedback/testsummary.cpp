// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/testsummary.h"

#include "feedback/acceptedforms.h"
#include "text/bytes.h"
#include "verbs/evaluation.h"

#include <QCoreApplication>

namespace {

// The translator's context of this file's texts.
class TestSummaryText {
    Q_DECLARE_TR_FUNCTIONS(TestSummary)
};

// An empty box would vanish between the quotes.
QString Entry(const QString &typed)
{
    //: An answer box left empty, in the list of missed questions.
    return typed.isEmpty() ? TestSummaryText::tr("(empty)") : typed;
}

QString Line(const TVerb &verb, const QString &what, const QString &accepted)
{
    //: A missed question: the verb, what the learner did, the accepted forms.
    return TestSummaryText::tr("%1: %2; accepted: %3").arg(FromBytes(verb.Tenses[1].Inf), what, accepted);
}

} // namespace

QString ConjugationMissLine(const TVerb &verb, const QString &past, const QString &participle)
{
    return Line(verb, TestSummaryText::tr("you answered \"%1\"").arg(Entry(past) + kFormsDash + Entry(participle)),
                AcceptedPairs(verb));
}

QString AlternatesMissLine(const TVerb &verb, const QString &past1, const QString &participle1, const QString &past2,
                           const QString &participle2)
{
    return Line(verb,
                TestSummaryText::tr("you answered \"%1\"")
                    .arg(Entry(past1) + kFormsDash + Entry(participle1) + "; " + Entry(past2) + kFormsDash +
                         Entry(participle2)),
                AcceptedTriples(verb));
}

QString YesNoMissLine(const TVerb &verb, const QString &shownPast, const QString &shownParticiple, bool claim)
{
    const QString shown = Entry(shownPast) + kFormsDash + Entry(shownParticiple);
    return Line(verb,
                claim ? TestSummaryText::tr("you judged \"%1\" correct").arg(shown)
                      : TestSummaryText::tr("you judged \"%1\" false").arg(shown),
                AcceptedPairs(verb));
}

QString EndOfTestText(std::int32_t answered, std::int32_t questions, std::int32_t correct)
{
    QString text =
        answered < questions
            ? TestSummaryText::tr("The test ended after %1 of %n questions: no verb left that fits", nullptr, questions)
                  .arg(answered)
            : TestSummaryText::tr("All questions of the test have been done");
    text += "\r\n" + TestSummaryText::tr("Please, use the \"Test\" menu items to start a new one...");
    if (answered > 0)
        //: Right answers, answers given, the share right in per cent.
        text += "\r\n\r\n" + TestSummaryText::tr("%1 of %2 right, %3 %")
                                 .arg(correct)
                                 .arg(answered)
                                 .arg(SuccessPercent(answered, correct));
    return text;
}

QString MissesDetails(const QString &heading, const QStringList &lines)
{
    return lines.isEmpty() ? QString() : heading + '\n' + lines.join('\n');
}

QString ReviewEndText(qsizetype learnt, qsizetype stillDue)
{
    const int l = int(learnt);
    const int d = int(stillDue);
    // The English forms written out, so that no "(s)" shows without a translation.
    //: The end of a review: how many of its verbs are not due again yet.
    const QString learntText = l == 1 ? TestSummaryText::tr("Learnt for now: %n verb.", nullptr, l)
                                      : TestSummaryText::tr("Learnt for now: %n verbs.", nullptr, l);
    const QString dueText = d == 0   ? TestSummaryText::tr("No verb is still due.")
                            : d == 1 ? TestSummaryText::tr("Still due: %n verb.", nullptr, d)
                                     : TestSummaryText::tr("Still due: %n verbs.", nullptr, d);
    return learntText + ' ' + dueText;
}
