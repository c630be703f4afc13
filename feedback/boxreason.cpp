// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedback/boxreason.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The translator's context of this file's texts.
class BoxReasonText {
    // NearMissLine and NearMissesInLine name the same context by hand in their translate() calls,
    // so the two spellings must change together.
    Q_DECLARE_TR_FUNCTIONS(BoxReason)
};

// Where typed blanks lie that the accepted form does not have.
enum class BlankPlace { Start, Inside, End };

// Only the letters A to Z fold, as everywhere in the program.
QString LowerAscii(QString text)
{
    // The loop changes the function's own copy, so the caller's string keeps its case.
    for (QChar &c : text) {
        // A letter such as É is left alone, so É typed for é counts as another letter and not as a
        // difference of case.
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
    // Text made of blanks alone gives its full length here and in TrailingBlanks too, so the two
    // counts may only be subtracted together once that case is ruled out.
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

// Whether one blank or more, without their number.
QString Blanks(qsizetype count, BlankPlace where)
{
    switch (where) {
    case BlankPlace::Start:
        return count == 1 ? BoxReasonText::tr("a blank at the start") : BoxReasonText::tr("blanks at the start");
    case BlankPlace::Inside:
        return count == 1 ? BoxReasonText::tr("a blank inside the word") : BoxReasonText::tr("blanks inside the word");
    case BlankPlace::End:
        // The last case leaves the switch so that the function ends in a return on every path.
        break;
    }
    return count == 1 ? BoxReasonText::tr("a blank at the end") : BoxReasonText::tr("blanks at the end");
}

// Compares the two texts with all blanks removed, then names what the removal and the folding of
// case had hidden. The result is empty both for a different word and for an exact match, so
// callers can read an empty hint as no near miss.
QString Hint(const QString &accepted, const QString &typed)
{
    const qsizetype lead = LeadingBlanks(typed);
    // An empty or all-blank entry stops here. For two blanks, lead and trail would both be 2 and
    // the length of core would come out as -2.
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
    // The entry decides the wording: "Went" for "went" has a capital and gives "capital letters",
    // while "i" for "I" gives "small letters". With both kinds of slip, the capitals are named.
    if (squeezed != wanted)
        parts << (HasCapital(squeezed) ? BoxReasonText::tr("capital letters") : BoxReasonText::tr("small letters"));
    if (lead > 0)
        parts << Blanks(lead, BlankPlace::Start);
    // Only blanks beyond those of the accepted form count. Typed " we nt" for "went" has lead 1
    // and one blank in core against none, which gives "a blank at the start and a blank inside the
    // word".
    if (core.count(' ') > accepted.count(' '))
        parts << Blanks(core.count(' ') - accepted.count(' '), BlankPlace::Inside);
    if (trail > 0)
        parts << Blanks(trail, BlankPlace::End);
    //: Between the differences of a typed form, as in "capital letters and a blank at the end".
    return parts.join(BoxReasonText::tr(" and "));
}

QString Emphasised(const QString &text)
{
    return "<b><u>" + text + "</u></b>";
}

// Walks typed along the accepted form it nearly is; Hint has found that
// only case and blanks differ.
QString MarkAgainst(const QString &accepted, const QString &typed)
{
    QString marked;
    // Index of the next character of accepted to be matched. A surplus blank in typed leaves it
    // where it is, so the letters after it still line up.
    qsizetype j = 0;
    for (const QChar c : typed) {
        if (c == ' ') {
            // A blank that the form has as well is copied; any other is drawn as a visible sign,
            // since rich text would hardly show it.
            if (j < accepted.size() && accepted[j] == ' ')
                ++j, marked += ' ';
            else
                marked += Emphasised(QStringLiteral("\u2423"));
            continue;
        }
        while (j < accepted.size() && accepted[j] == ' ')
            ++j; // a blank the entry lacks shows as nothing
        // Escaped letter by letter, before the tags go round it; escaping the finished text would
        // turn the tags themselves into visible characters. "We nt" against "went" comes out with
        // W and the blank sign emphasised and e, n and t plain.
        const QString letter = QString(c).toHtmlEscaped();
        marked += j < accepted.size() && accepted[j] == c ? letter : Emphasised(letter);
        ++j;
    }
    return marked;
}

} // namespace

QString MarkedNearMiss(const QStringList &accepted, const QString &typed)
{
    // Takes the first form with a hint, in the same order as NearMissHint, so the marking and the
    // wording beside it speak of the same form.
    for (const QString &form : accepted) {
        if (!Hint(form, typed).isEmpty())
            return MarkAgainst(form, typed);
    }
    return {};
}

QString NearMissLine(const QString &box, const QStringList &accepted, const QString &typed)
{
    const QString hint = NearMissHint(accepted, typed);
    if (hint.isEmpty())
        return {};
    // The box name is plain text and has to be escaped here; the marked entry is already rich
    // text, and escaping it again would show its tags.
    return QCoreApplication::translate("BoxReason", "%1: %2 differs only by %3")
        .arg(box.toHtmlEscaped(), MarkedNearMiss(accepted, typed), hint);
}

QString NearMissesInLine(const QList<std::pair<QStringList, QString>> &answers)
{
    // The two lists run in step: entries[i] holds the marked entries whose hint is hints[i].
    // Groups keep the order in which their hints first turn up.
    QStringList hints;
    QList<QStringList> entries;
    for (const auto &[accepted, typed] : answers) {
        const QString hint = NearMissHint(accepted, typed);
        if (hint.isEmpty())
            continue;
        // A new hint must add to both lists at once, or the lookup below would reach past the end
        // of entries.
        if (!hints.contains(hint)) {
            hints << hint;
            entries << QStringList();
        }
        entries[hints.indexOf(hint)] << MarkedNearMiss(accepted, typed);
    }
    QStringList groups;
    for (qsizetype i = 0; i < hints.size(); ++i) {
        groups << (entries[i].size() == 1
                       ? QCoreApplication::translate("BoxReason", "%1 differs only by %2").arg(entries[i][0], hints[i])
                       : QCoreApplication::translate("BoxReason", "%1 differ only by %2")
                             .arg(entries[i].join(", "), hints[i]));
    }
    return groups.join("; ");
}

QString NearMissHint(const QStringList &accepted, const QString &typed)
{
    // The first form that gives a hint wins; later forms are not weighed against it.
    for (const QString &form : accepted) {
        if (const QString hint = Hint(form, typed); !hint.isEmpty())
            return hint;
    }
    return {};
}

QString BoxReason(const QStringList &accepted, const QString &typed)
{
    //: The forms an answer box accepts, as "went, gone".
    QString reason = BoxReasonText::tr("Accepted: %1").arg(accepted.join(", "));
    // Each addition wraps the reason built so far as %1, so the order stays: accepted forms, the
    // empty box, the near miss.
    if (accepted.contains("-"))
        reason = BoxReasonText::tr("%1 (an empty box is taken as \"-\")").arg(reason);
    if (const QString hint = NearMissHint(accepted, typed); !hint.isEmpty())
        //: %2 is as "capital letters and a blank at the end".
        reason = BoxReasonText::tr("%1; your entry differs only by %2").arg(reason, hint);
    return reason;
}

QString RepeatReason(const QString &missing, bool leftEmpty)
{
    return leftEmpty
               ? BoxReasonText::tr("Accepted: %1; left empty, this box counts as the first form again").arg(missing)
               : BoxReasonText::tr("Accepted: %1; this box repeats the first form").arg(missing);
}
