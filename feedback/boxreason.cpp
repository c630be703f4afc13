// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/boxreason.h"

#include <algorithm>

namespace {

// Only the letters A to Z fold, as everywhere in the program.
QString LowerAscii(QString text)
{
    for (QChar &c : text) {
        if (c >= 'A' && c <= 'Z')
            c = QChar(c.unicode() - 'A' + 'a');
    }
    return text;
}

bool HasCapital(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= 'A' && c <= 'Z'; });
}

qsizetype LeadingBlanks(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text[n] == ' ')
        ++n;
    return n;
}

qsizetype TrailingBlanks(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == ' ')
        ++n;
    return n;
}

QString Blanks(qsizetype count, const char *where)
{
    return QString(count == 1 ? "a blank %1" : "blanks %1").arg(where);
}

QString Hint(const QString &accepted, const QString &typed)
{
    const qsizetype lead = LeadingBlanks(typed);
    if (lead == typed.size())
        return {};
    const qsizetype trail = TrailingBlanks(typed);
    const QString core = typed.mid(lead, typed.size() - lead - trail);
    QString squeezed = core;
    squeezed.remove(' ');
    QString wanted = accepted;
    wanted.remove(' ');
    if (LowerAscii(squeezed) != LowerAscii(wanted))
        return {};

    QStringList parts;
    if (squeezed != wanted)
        parts << (HasCapital(squeezed) ? "capital letters" : "small letters");
    if (lead > 0)
        parts << Blanks(lead, "at the start");
    if (core.count(' ') > accepted.count(' '))
        parts << Blanks(core.count(' ') - accepted.count(' '), "inside the word");
    if (trail > 0)
        parts << Blanks(trail, "at the end");
    return parts.join(" and ");
}

} // namespace

QString NearMissHint(const QStringList &accepted, const QString &typed)
{
    for (const QString &form : accepted) {
        if (const QString hint = Hint(form, typed); !hint.isEmpty())
            return hint;
    }
    return {};
}

QString BoxReason(const QStringList &accepted, const QString &typed)
{
    QString reason = "Accepted: " + accepted.join(", ");
    if (accepted.contains("-"))
        reason += " (an empty box is taken as \"-\")";
    if (const QString hint = NearMissHint(accepted, typed); !hint.isEmpty())
        reason += "; your entry differs only by " + hint;
    return reason;
}

QString RepeatReason(const QString &missing, bool leftEmpty)
{
    return "Accepted: " + missing +
           (leftEmpty ? "; left empty, this box counts as the first form again" : "; this box repeats the first form");
}
