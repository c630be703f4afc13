// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/spokenwords.h"

#include "feedback/acceptedforms.h"

#include <QCoreApplication>

namespace {

// The translator's context of this file's texts.
class SpokenWordsText {
    // The context under which translation files hold these texts; it has to match theirs.
    Q_DECLARE_TR_FUNCTIONS(SpokenWords)
};

// A sentence ends with one full stop, also after a reason that has one.
QString Sentence(const QString &text)
{
    // A question mark ends a sentence too. Running a finished sentence through again changes
    // nothing, so VerdictWords can take reasons that BoxReasonWords has already closed.
    return text.endsWith('.') || text.endsWith('?') ? text : text + '.';
}

} // namespace

QString AnswerBoxName(const QString &box, const QString &infinitive)
{
    //: A screen reader's name of an answer box: its caption, then the verb
    //: asked, as in "Simple past of make". Not a count.
    return SpokenWordsText::tr("%1 of %2").arg(box, infinitive);
}

QString YesNoQuestionWords(const QString &infinitive, const QString &past, const QString &participle)
{
    // The three forms are joined first and go in as one value, so a translation can move them only
    // as a whole and the dashes stay the same in every language.
    return SpokenWordsText::tr("%1: right or wrong?").arg(infinitive + kFormsDash + past + kFormsDash + participle);
}

QString VerdictWords(bool right, const QStringList &pasts, const QStringList &participles, const QStringList &reasons)
{
    // A right answer needs no forms, so the other arguments are ignored.
    if (right)
        return SpokenWordsText::tr("Right.");
    return SpokenWordsText::tr("Wrong.") + ' ' + AcceptedFormsWords(pasts, participles, reasons);
}

QString AcceptedFormsWords(const QStringList &pasts, const QStringList &participles, const QStringList &reasons)
{
    // The full stops are part of these two texts; only the reasons, which may or may not bring
    // their own, pass through Sentence.
    QStringList words{SpokenWordsText::tr("Simple past: %1.").arg(pasts.join(", ")),
                      SpokenWordsText::tr("Past participle: %1.").arg(participles.join(", "))};
    for (const QString &reason : reasons)
        words << Sentence(reason);
    return words.join(' ');
}

QString BoxReasonWords(const QString &box, const QString &reason)
{
    return Sentence(SpokenWordsText::tr("%1: %2").arg(box, reason));
}

QString ListQuestionWords(std::int32_t question, std::int32_t questions, bool findRegular, const QStringList &verbs)
{
    // Still holds its %1 after translation; the verbs are filled in below.
    const QString find = findRegular ? SpokenWordsText::tr("Find all regular verbs among: %1.")
                                     : SpokenWordsText::tr("Find all irregular verbs among: %1.");
    // The last arg() belongs to find alone, so the verbs cannot land in the places meant for the
    // numbers.
    return SpokenWordsText::tr("Question %1 of %2.").arg(question).arg(questions) + ' ' + find.arg(verbs.join(", "));
}

QString ListVerdictWords(bool right, const QStringList &leftBehind, const QStringList &movedWrongly)
{
    if (right)
        return SpokenWordsText::tr("Right.");
    // A list without entries adds no sentence: with go and see left behind and nothing moved
    // wrongly, the result is "Wrong. Should have been moved: go, see."
    QStringList words{SpokenWordsText::tr("Wrong.")};
    if (!leftBehind.isEmpty())
        words << SpokenWordsText::tr("Should have been moved: %1.").arg(leftBehind.join(", "));
    if (!movedWrongly.isEmpty())
        words << SpokenWordsText::tr("Moved by mistake: %1.").arg(movedWrongly.join(", "));
    return words.join(' ');
}
