// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/answerfeedback.h"

#include "feedback/acceptedforms.h"
#include "feedback/boxreason.h"
#include "feedback/spokenwords.h"
#include "feedback/testsummary.h"
#include "text/bytes.h"
#include "toolkit/announcer.h"
#include "toolkit/colors.h"
#include "toolkit/layout.h"
#include "toolkit/marks.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>

namespace {

// The translator's context of this file's texts.
class AnswerFeedbackText {
    Q_DECLARE_TR_FUNCTIONS(AnswerFeedback)
};

// The smallest face the box shrinks to for a long list of forms.
constexpr int kSmallestFont = 10;
// A wording that names the columns gives way to a shorter one below this.
constexpr int kNamedFont = 13;
// The caption's and the near misses' face, below the window's: a near miss
// may take two lines.
constexpr int kHintFont = 13;

// Shrinks font until text fits width, down to smallest; says whether it fits.
bool ShrinkToFit(QFont &font, const QString &text, int width, int smallest)
{
    while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

// The box keeps its laid-out width: the first wording that fits at a
// readable face, else the last one in a smaller face. Says whether that
// was the last.
bool FitText(QLineEdit *box, const QStringList &wordings)
{
    const int room = box->width() - 16; // frame and the edit's own margins
    QFont font;
    QString text;
    for (const QString &wording : wordings) {
        font = box->parentWidget()->font();
        text = wording;
        if (ShrinkToFit(font, text, room, wording == wordings.last() ? kSmallestFont : kNamedFont))
            break;
    }
    box->setFont(font);
    box->setText(text);
    box->setCursorPosition(0);
    return text == wordings.last();
}

// The other form of a pair, when the first box holds one of them.
QString OtherForm(const QString &a, const QString &b, const QString &first)
{
    return first == a ? b : a;
}

} // namespace

AnswerFeedback::AnswerFeedback(QWidget *client, const AnswerBoxes &boxes)
    : m_client(client), m_boxes(boxes),
      // On the window, not among the controls of the client area, which are
      // all shown even when the verb table could not be read.
      m_announcer(new Announcer(client->window()))
{
}

void AnswerFeedback::MakeLabels()
{
    if (m_acceptedCaption)
        return;
    QFont font = m_client->font();
    font.setPixelSize(kHintFont);
    // At the foot of the row above the box, right over it.
    m_acceptedCaption =
        Place(new QLabel(AnswerFeedbackText::tr("Right answer:"), m_client), "laAccepted", 378, 214, 230, 21);
    m_acceptedCaption->setFont(font);
    m_acceptedCaption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_acceptedCaption->hide();
    m_hint = new QLabel(m_client);
    m_hint->setObjectName("laHint");
    m_hint->setFont(font);
    m_hint->setTextFormat(Qt::RichText);
    m_hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_hint->hide();
    PlaceHints();
}

// Beside the answers where the second boxes are hidden, one line a box;
// in the alternate-forms test, in one line at the head of the caption row.
void AnswerFeedback::PlaceHints()
{
    if (m_alternates)
        m_hint->setGeometry(378, 194, 230, 20);
    else
        m_hint->setGeometry(378, 288, 230, 79);
    m_hint->setWordWrap(!m_alternates);
}

void AnswerFeedback::ShowAccepted(const TVerb &verb)
{
    MakeLabels();
    // Made at first use: a window whose verb table could not be read never
    // has a box it could not fill.
    if (!m_accepted) {
        m_accepted = Place(new QLineEdit(m_client), "edAccepted", 378, 240, 230, 31);
        m_accepted->setReadOnly(true);
        // Read after the answers: Tab reaches it last, so Shift+Tab from the
        // main button, where a verdict leaves the focus, reads it.
        m_accepted->setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(m_boxes[kParticiple2Box].box, m_accepted);
        m_accepted->setAccessibleName(AnswerFeedbackText::tr("Accepted forms"));
        SetColor(m_accepted, clForm);
        m_acceptedCaption->setBuddy(m_accepted);
    }
    // Forms too long to name their columns in the box are named in the caption.
    const bool unnamed = FitText(m_accepted, AcceptedFormsTexts(verb));
    m_acceptedCaption->setText(unnamed ? AnswerFeedbackText::tr("Right answer (past \u2013 participle):")
                                       : AnswerFeedbackText::tr("Right answer:"));
    // The columns named in full, whatever wording fitted; in sentences for
    // a screen reader.
    m_accepted->setToolTip(AcceptedColumns(verb));
    m_accepted->setAccessibleDescription(AcceptedFormsWords(AcceptedPasts(verb), AcceptedParticiples(verb)));
    m_accepted->show();
    m_acceptedCaption->show();
}

void AnswerFeedback::HideAccepted()
{
    if (!m_accepted)
        return;
    m_accepted->hide();
    m_acceptedCaption->hide();
}

// The near misses of the marked boxes in view, with what differs marked;
// the box's description and the verdict words say them too.
void AnswerFeedback::ShowHints(const TVerb &verb, const AlternatesVerdict &marks)
{
    QStringList lines;
    QList<std::pair<QStringList, QString>> answers;
    for (const AnswerBox &b : m_boxes) {
        if (marks.*b.mark == Mark::Wrong) {
            lines << NearMissLine(b.Name(), b.Accepted(verb), b.box->text());
            answers.append({b.Accepted(verb), b.box->text()});
        }
    }
    const bool pastNearMiss =
        marks.past == Mark::Wrong && !NearMissHint(AcceptedPasts(verb), Typed(kPastBox)).isEmpty();
    lines.removeAll(QString());
    if (lines.isEmpty())
        return;
    MakeLabels();
    // Above the box there is room for one short line only. Beside the
    // answers, a participle's line alone stands in the participle's row.
    const QString text = m_alternates ? NearMissesInLine(answers) : lines.join("<br>");
    m_hint->setAlignment(Qt::AlignLeft | (m_alternates || pastNearMiss ? Qt::AlignTop : Qt::AlignBottom));
    QFont font = m_client->font();
    font.setPixelSize(kHintFont);
    if (m_alternates) {
        // The bold marks are measured wide enough.
        font.setBold(true);
        ShrinkToFit(font, QTextDocumentFragment::fromHtml(text).toPlainText(), m_hint->width(), kSmallestFont);
        font.setBold(false);
    }
    m_hint->setFont(font);
    m_hint->setText(text);
    m_hint->setToolTip(QTextDocumentFragment::fromHtml(text).toPlainText());
    m_hint->show();
    if (m_accepted && !m_accepted->isHidden())
        m_accepted->setAccessibleDescription(
            AcceptedFormsWords(AcceptedPasts(verb), AcceptedParticiples(verb), SpokenReasons(verb, marks)));
}

void AnswerFeedback::AnswerJudged(const TVerb &verb, const Verdict &verdict)
{
    const AlternatesVerdict marks{verdict.correct, verdict.past, verdict.participle};
    ExplainMarks(verb, false, marks, clRed);
    m_verdict =
        ::VerdictWords(verdict.correct, AcceptedPasts(verb), AcceptedParticiples(verb), SpokenReasons(verb, marks));
    if (verdict.correct)
        return;
    ShowAccepted(verb);
    ShowHints(verb, marks);
    m_misses << ConjugationMissLine(verb, Typed(kPastBox), Typed(kParticipleBox));
}

void AnswerFeedback::AnswerJudged(const TVerb &verb, const AlternatesVerdict &verdict)
{
    ExplainMarks(verb, true, verdict, clRed);
    m_verdict =
        ::VerdictWords(verdict.correct, AcceptedPasts(verb), AcceptedParticiples(verb), SpokenReasons(verb, verdict));
    if (verdict.correct)
        return;
    ShowAccepted(verb);
    ShowHints(verb, verdict);
    m_misses << AlternatesMissLine(verb, Typed(kPastBox), Typed(kParticipleBox), Typed(kPast2Box),
                                   Typed(kParticiple2Box));
}

void AnswerFeedback::VerdictJudged(const TVerb &verb, bool claim, const Verdict &verdict)
{
    const AlternatesVerdict marks{verdict.correct, verdict.past, verdict.participle};
    ExplainMarks(verb, false, marks, clYellow);
    m_verdict = ::VerdictWords(verdict.correct, AcceptedPasts(verb), AcceptedParticiples(verb));
    if (verdict.correct)
        return;
    ShowAccepted(verb);
    ShowHints(verb, marks);
    m_misses << YesNoMissLine(verb, Typed(kPastBox), Typed(kParticipleBox), claim);
}

void AnswerFeedback::TellVerdict()
{
    m_announcer->Announce(m_verdict);
}

void AnswerFeedback::QuestionAsked()
{
    // Made before the first verdict, so that a verdict adds nothing to the
    // window's layout.
    MakeLabels();
    Clear();
}

void AnswerFeedback::TestChosen(bool alternates)
{
    m_alternates = alternates;
    if (m_hint)
        PlaceHints();
    Clear();
    m_misses.clear();
}

void AnswerFeedback::Clear()
{
    m_verdict.clear();
    HideAccepted();
    if (m_hint) {
        m_hint->hide();
        m_hint->clear();
    }
    ClearReasons();
}

void AnswerFeedback::ExplainMarks(const TVerb &verb, bool alternates, const AlternatesVerdict &marks, TColor wrongColor)
{
    const auto explain = [this, wrongColor](QLineEdit *box, Mark mark, const QString &reason) {
        const QString marked = MarkDescription(MarkColor(mark, wrongColor));
        box->setToolTip(reason);
        box->setAccessibleDescription(WithReason(marked, reason));
        m_reasons.push_back({box, marked, box->accessibleDescription()});
    };
    if (!alternates) {
        for (const AnswerBox &b : m_boxes) {
            if (IsFirstBox(b) && marks.*b.mark != Mark::None)
                explain(b.box, marks.*b.mark, BoxReason(b.Accepted(verb), b.box->text()));
        }
        return;
    }
    struct Column {
        QLineEdit *first, *second;
        Mark firstMark, secondMark;
        QString a, b;
    };
    const Column columns[] = {{m_boxes[kPastBox].box, m_boxes[kPast2Box].box, marks.past, marks.past2,
                               FromBytes(verb.Tenses[1].Past), FromBytes(verb.Tenses[2].Past)},
                              {m_boxes[kParticipleBox].box, m_boxes[kParticiple2Box].box, marks.participle,
                               marks.participle2, FromBytes(verb.Tenses[1].Participle),
                               FromBytes(verb.Tenses[2].Participle)}};
    for (const Column &c : columns) {
        const QStringList pair = c.a == c.b ? QStringList{c.a} : QStringList{c.a, c.b};
        if (c.firstMark != Mark::None)
            explain(c.first, c.firstMark, BoxReason(pair, c.first->text()));
        if (c.secondMark == Mark::Repeated)
            explain(c.second, c.secondMark,
                    RepeatReason(OtherForm(c.a, c.b, c.first->text()), c.second->text().isEmpty()));
        else if (c.secondMark != Mark::None)
            explain(c.second, c.secondMark, BoxReason(pair, c.second->text()));
    }
}

QString AnswerFeedback::Typed(AnswerBoxIndex box) const
{
    return m_boxes[box].box->text();
}

// Near misses and repeats, which the accepted forms alone do not explain.
QStringList AnswerFeedback::SpokenReasons(const TVerb &verb, const AlternatesVerdict &marks) const
{
    QStringList reasons;
    for (const AnswerBox &b : m_boxes) {
        const Mark mark = marks.*b.mark;
        if (mark == Mark::Repeated)
            reasons << BoxReasonWords(b.Name(), AnswerFeedbackText::tr("the same form given twice"));
        else if (const QString hint = NearMissHint(b.Accepted(verb), b.box->text());
                 mark != Mark::None && !hint.isEmpty())
            reasons << BoxReasonWords(b.Name(), AnswerFeedbackText::tr("your entry differs only by %1").arg(hint));
    }
    return reasons;
}

void AnswerFeedback::ClearReasons()
{
    // A box may keep its mark until the next question clears it; one marked
    // anew since has its own description already.
    for (const Reason &given : m_reasons) {
        given.box->setToolTip(QString());
        if (given.box->accessibleDescription() == given.described)
            given.box->setAccessibleDescription(given.mark);
    }
    m_reasons.clear();
}
