// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/spokenwords.h"

#include "feedback/acceptedforms.h"

#include <QCoreApplication>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("SpokenWords", text);
}

// A sentence ends with one full stop, also after a reason that has one.
QString Sentence(const QString &text)
{
    return text.endsWith('.') || text.endsWith('?') ? text : text + '.';
}

} // namespace

QString AnswerBoxName(const QString &box, const QString &infinitive)
{
    return Tr("%1 of %2").arg(box, infinitive);
}

QString YesNoQuestionWords(const QString &infinitive, const QString &past, const QString &participle)
{
    return Tr("%1: right or wrong?").arg(infinitive + kFormsDash + past + kFormsDash + participle);
}

QString VerdictWords(bool right, const QStringList &pasts, const QStringList &participles, const QStringList &reasons)
{
    if (right)
        return Tr("Right.");
    return Tr("Wrong.") + ' ' + AcceptedFormsWords(pasts, participles, reasons);
}

QString AcceptedFormsWords(const QStringList &pasts, const QStringList &participles, const QStringList &reasons)
{
    QStringList words{Tr("Simple past: %1.").arg(pasts.join(", ")),
                      Tr("Past participle: %1.").arg(participles.join(", "))};
    for (const QString &reason : reasons)
        words << Sentence(reason);
    return words.join(' ');
}

QString BoxReasonWords(const QString &box, const QString &reason)
{
    return Sentence(Tr("%1: %2").arg(box, reason));
}

QString ListQuestionWords(std::int32_t question, std::int32_t questions, bool findRegular, const QStringList &verbs)
{
    const QString find =
        findRegular ? Tr("Find all regular verbs among: %1.") : Tr("Find all irregular verbs among: %1.");
    return Tr("Question %1 of %2.").arg(question).arg(questions) + ' ' + find.arg(verbs.join(", "));
}

QString ListVerdictWords(bool right, const QStringList &leftBehind, const QStringList &movedWrongly)
{
    if (right)
        return Tr("Right.");
    QStringList words{Tr("Wrong.")};
    if (!leftBehind.isEmpty())
        words << Tr("Should have been moved: %1.").arg(leftBehind.join(", "));
    if (!movedWrongly.isEmpty())
        words << Tr("Moved by mistake: %1.").arg(movedWrongly.join(", "));
    return words.join(' ');
}
