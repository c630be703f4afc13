// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/answerfeedback.h"

#include "feedback/acceptedforms.h"
#include "feedback/boxreason.h"
#include "feedback/spokenwords.h"
#include "feedback/testsummary.h"
#include "mainwindow/mistakepractice.h"
#include "text/bytes.h"
#include "toolkit/announcer.h"
#include "toolkit/colors.h"
#include "toolkit/layout.h"
#include "toolkit/marks.h"
#include "verbs/testkind.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextEdit>

namespace {

// The translator's context of this file's texts.
class AnswerFeedbackText {
    Q_DECLARE_TR_FUNCTIONS(AnswerFeedback)
};

// The smallest face the box shrinks to for a long list of forms.
constexpr int kSmallestFont = 10;

void SetReason(QLineEdit *box, const QString &reason)
{
    box->setToolTip(reason);
    box->setAccessibleDescription(WithReason(MarkDescription(GetColor(box)), reason));
}

// The box keeps its laid-out width, so a long text gets a smaller face.
void FitText(QLineEdit *box, const QString &text)
{
    QFont font = box->parentWidget()->font();
    const int room = box->width() - 16; // frame and the edit's own margins
    while (font.pixelSize() > kSmallestFont && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    box->setFont(font);
    box->setText(text);
    box->setCursorPosition(0);
}

bool Marked(const QLineEdit *box)
{
    const TColor color = GetColor(box);
    return color == clRed || color == clYellow || color == clFuchsia;
}

// The other form of a pair, when the first box holds one of them.
QString OtherForm(const QString &a, const QString &b, const QString &first)
{
    return first == a ? b : a;
}

} // namespace

AnswerFeedback::AnswerFeedback(QWidget *client, QLineEdit *edPast, QLineEdit *edParticiple, QLineEdit *edPast2,
                               QLineEdit *edParticiple2)
    : m_client(client), edPast(edPast), edParticiple(edParticiple), edPast2(edPast2), edParticiple2(edParticiple2),
      // On the window, not among the controls of the client area, which are
      // all shown even when the verb table could not be read.
      m_announcer(new Announcer(client->window()))
{
}

void AnswerFeedback::ShowAccepted(const TVerb &verb, bool bothTriples)
{
    // Made at first use: a window whose verb table could not be read never
    // has a box it could not fill.
    if (!edAccepted) {
        edAccepted = Place(new QLineEdit(m_client), "edAccepted", 378, 240, 230, 31);
        edAccepted->setReadOnly(true);
        // Read after the answers: Tab reaches it last, so Shift+Tab from the
        // main button, where a verdict leaves the focus, reads it.
        edAccepted->setFocusPolicy(Qt::StrongFocus);
        QWidget::setTabOrder(edParticiple2, edAccepted);
        edAccepted->setAccessibleName(AnswerFeedbackText::tr("Accepted forms"));
        SetColor(edAccepted, clForm);
    }
    const QString text = AcceptedFormsText(verb, bothTriples);
    FitText(edAccepted, text);
    edAccepted->setToolTip(text);
    edAccepted->show();
}

void AnswerFeedback::HideAccepted()
{
    if (edAccepted)
        edAccepted->hide();
}

void AnswerFeedback::AnswerJudged(const TVerb &verb, std::int32_t test, bool right)
{
    const bool alternates = test == kAlternatesTest;
    ExplainMarks(verb, alternates);
    m_verdict = ::VerdictWords(right, AcceptedPasts(verb), AcceptedParticiples(verb), SpokenReasons(verb, alternates));
    if (right)
        return;
    ShowAccepted(verb, alternates);
    m_misses << (alternates ? AlternatesMissLine(verb, edPast->text(), edParticiple->text(), edPast2->text(),
                                                 edParticiple2->text())
                            : ConjugationMissLine(verb, edPast->text(), edParticiple->text()));
}

void AnswerFeedback::VerdictJudged(const TVerb &verb, bool claim, bool right)
{
    ExplainMarks(verb, false);
    m_verdict = ::VerdictWords(right, AcceptedPasts(verb), AcceptedParticiples(verb));
    if (right)
        return;
    ShowAccepted(verb, false);
    m_misses << YesNoMissLine(verb, edPast->text(), edParticiple->text(), claim);
}

void AnswerFeedback::TellVerdict()
{
    m_announcer->Announce(m_verdict);
}

void AnswerFeedback::QuestionAsked()
{
    m_verdict.clear();
    HideAccepted();
    ClearReasons();
}

void AnswerFeedback::TestChosen()
{
    QuestionAsked();
    m_misses.clear();
}

// The checks only colour the boxes; a box with a mark colour was marked by
// the check just made, as every question starts with plain boxes.
void AnswerFeedback::ExplainMarks(const TVerb &verb, bool alternates)
{
    const QStringList pasts = AcceptedPasts(verb);
    const QStringList participles = AcceptedParticiples(verb);
    if (!alternates) {
        if (Marked(edPast))
            SetReason(edPast, BoxReason(pasts, edPast->text()));
        if (Marked(edParticiple))
            SetReason(edParticiple, BoxReason(participles, edParticiple->text()));
        return;
    }
    struct Column {
        QLineEdit *first, *second;
        QString a, b;
    };
    const Column columns[] = {
        {edPast, edPast2, FromBytes(verb.Tenses[1].Past), FromBytes(verb.Tenses[2].Past)},
        {edParticiple, edParticiple2, FromBytes(verb.Tenses[1].Participle), FromBytes(verb.Tenses[2].Participle)}};
    for (const Column &c : columns) {
        const QStringList pair = c.a == c.b ? QStringList{c.a} : QStringList{c.a, c.b};
        if (Marked(c.first))
            SetReason(c.first, BoxReason(pair, c.first->text()));
        if (GetColor(c.second) == clFuchsia)
            SetReason(c.second, RepeatReason(OtherForm(c.a, c.b, c.first->text()), c.second->text().isEmpty()));
        else if (Marked(c.second))
            SetReason(c.second, BoxReason(pair, c.second->text()));
    }
}

// Near misses and repeats, which the accepted forms alone do not explain.
QStringList AnswerFeedback::SpokenReasons(const TVerb &verb, bool alternates) const
{
    const struct {
        QLineEdit *box;
        QString name;
        QStringList accepted;
    } boxes[] = {{edPast, AnswerFeedbackText::tr("Simple past"), AcceptedPasts(verb)},
                 {edPast2, AnswerFeedbackText::tr("Second simple past"), AcceptedPasts(verb)},
                 {edParticiple, AnswerFeedbackText::tr("Past participle"), AcceptedParticiples(verb)},
                 {edParticiple2, AnswerFeedbackText::tr("Second past participle"), AcceptedParticiples(verb)}};
    QStringList reasons;
    for (const auto &b : boxes) {
        if (!alternates && (b.box == edPast2 || b.box == edParticiple2))
            continue;
        if (GetColor(b.box) == clFuchsia)
            reasons << BoxReasonWords(b.name, AnswerFeedbackText::tr("the same form given twice"));
        else if (const QString hint = NearMissHint(b.accepted, b.box->text()); Marked(b.box) && !hint.isEmpty())
            reasons << BoxReasonWords(b.name, AnswerFeedbackText::tr("your entry differs only by %1").arg(hint));
    }
    return reasons;
}

void AnswerFeedback::ClearReasons()
{
    for (QLineEdit *box : {edPast, edParticiple, edPast2, edParticiple2})
        SetReason(box, QString());
}

bool ShowEndOfTest(std::int32_t answered, std::int32_t questions, std::int32_t correct, const QString &details,
                   const QString &lastVerdict, bool offerPractice, QWidget *parent)
{
    QMessageBox box(QMessageBox::Information, AnswerFeedbackText::tr("End of test"),
                    EndOfTestText(answered, questions, correct), QMessageBox::Ok, parent);

    box.setObjectName("endOfTest");
    // The box takes the focus at once and would cut the last verdict short.
    if (!lastVerdict.isEmpty())
        box.setInformativeText(AnswerFeedbackText::tr("Last answer: %1").arg(lastVerdict));
    box.setDetailedText(details);
    // Tab reaches the details once they are shown, so they can be read.
    if (auto *detailsText = box.findChild<QTextEdit *>())
        detailsText->setFocusPolicy(Qt::StrongFocus);
    const QAbstractButton *practise = offerPractice ? MistakePractice::AddButton(box) : nullptr;
    box.exec();
    return practise && box.clickedButton() == practise;
}
