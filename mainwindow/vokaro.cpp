// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/vokaro.h"

#include "feedback/testsummary.h"
#include "mainwindow/answerfeedback.h"
#include "mainwindow/endoftest.h"
#include "mainwindow/tfvokaro.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "toolkit/marks.h"
#include "toolkit/message.h"
#include "toolkit/stepcaptions.h"
#include "verbs/answercheck.h"
#include "verbs/evaluation.h"
#include "vlist/tflist.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

TfVokaro *fVokaro = nullptr;

namespace {

struct TestText {
    std::int32_t kind;
    const char *title;
    const char *description;
};

// Translated where shown, in the main window's context.
constexpr TestText kTests[] = {
    {kListTest, QT_TRANSLATE_NOOP("TfVokaro", "Regular/irregular verbs test"),
     QT_TRANSLATE_NOOP("TfVokaro",
                       "In a list of randomly selected verbs, find those that have a regular/irregular simple past "
                       "and/or past participle.")},
    {kYesNoTest, QT_TRANSLATE_NOOP("TfVokaro", "Tenses yes/no test"),
     QT_TRANSLATE_NOOP("TfVokaro", "Select if the conjugated form of the simple past and the past participle of the "
                                   "verbs displayed are correct or not.")},
    {kConjugationTest, QT_TRANSLATE_NOOP("TfVokaro", "Tenses Conjugation test"),
     QT_TRANSLATE_NOOP("TfVokaro",
                       "Enter the conjugated form of the simple past and the past participle of randomly selected "
                       "verbs.")},
    {kAlternatesTest, QT_TRANSLATE_NOOP("TfVokaro", "Tenses alternate forms test"),
     QT_TRANSLATE_NOOP("TfVokaro", "Enter all possibilities of the simple past and past participle of verbs, that "
                                   "have several conjugations for these tenses.")},
};

constexpr const TestText *FindTexts(std::int32_t kind)
{
    for (const TestText &texts : kTests) {
        if (texts.kind == kind)
            return &texts;
    }
    return nullptr;
}

// Every kind has its title and description, but the review of mistakes,
// a conjugation test with texts of its own.
static_assert(
    [] {
        for (const TestKind &kind : kTestKindList) {
            if ((FindTexts(kind.id) != nullptr) == (kind.id == kReviewTest))
                return false;
        }
        return std::size(kTests) + 1 == kTestKindList.size();
    }(),
    "a kind of test without its title and description");

const TestText &TextsOf(std::int32_t test)
{
    const TestText *texts = FindTexts(test);
    Q_ASSERT(texts);
    return *texts;
}

void ShowQuestionControls(TfVokaro *w, bool shown)
{
    for (QWidget *control :
         {static_cast<QWidget *>(w->cbIrreg), static_cast<QWidget *>(w->laQuestion), static_cast<QWidget *>(w->laInf),
          static_cast<QWidget *>(w->edInf), static_cast<QWidget *>(w->laPast), static_cast<QWidget *>(w->edPast),
          static_cast<QWidget *>(w->laParticiple), static_cast<QWidget *>(w->edParticiple)})
        control->setVisible(shown);
}

// Typed into in the conjugation tests; only shown in the yes/no test.
void SetAnswerBoxesTyped(TfVokaro *w, bool typed)
{
    for (QLineEdit *edit : {w->edPast, w->edParticiple}) {
        edit->setFocusPolicy(typed ? Qt::StrongFocus : Qt::ClickFocus);
        edit->setReadOnly(!typed);
        SetMark(edit, typed ? clDefault : clForm);
    }
}

void ApplyMark(QLineEdit *edit, Mark mark, TColor wrongColor = clRed)
{
    if (mark != Mark::None)
        SetMark(edit, MarkColor(mark, wrongColor));
}

} // namespace

QString TestTitle(std::int32_t test)
{
    return TfVokaro::tr(TextsOf(test).title);
}

QString TestDescription(std::int32_t test)
{
    return TfVokaro::tr(TextsOf(test).description);
}

void NewTest(std::int32_t test, std::int32_t setQuestions, std::int32_t setListItems, bool creating,
             std::int32_t &questions, std::int32_t &listItems, std::int32_t &question, std::int32_t &correct)
{
    TfVokaro *w = fVokaro;
    w->stTitle->setText(TestTitle(test));
    w->memoDetails->setPlainText(TestDescription(test));

    if (test == kListTest) {
        ShowQuestionControls(w, false);
        w->edPast2->hide();
        w->edParticiple2->hide();
        // A yes/no verdict left pending must not be given after the list test.
        w->btCorrect->hide();
        w->btFalse->hide();
    } else {
        ShowQuestionControls(w, true);
        w->laQuestion->setText(TfVokaro::tr("Question"));
        w->edInf->clear();
        w->edPast->clear();
        w->edParticiple->clear();

        if (test == kYesNoTest) {
            w->cbIrreg->setChecked(false);
            w->cbIrreg->setEnabled(false);
        } else if (test == kConjugationTest) {
            w->cbIrreg->setEnabled(true);
        } else {
            w->cbIrreg->setChecked(true);
            w->cbIrreg->setEnabled(false);
        }

        SetAnswerBoxesTyped(w, test != kYesNoTest);
        if (test == kYesNoTest) {
            w->btCorrect->show();
            w->btFalse->show();
            w->btCorrect->setEnabled(false);
            w->btFalse->setEnabled(false);
        } else {
            w->btCorrect->hide();
            w->btFalse->hide();
        }

        // The alternate-forms boxes keep their text until the first question.
        const bool alternates = test == kAlternatesTest;
        w->edPast2->setVisible(alternates);
        w->edParticiple2->setVisible(alternates);
        if (alternates) {
            SetMark(w->edPast2, clDefault);
            SetMark(w->edParticiple2, clDefault);
        }
    }

    for (QLineEdit *box : {w->edQuestions, w->edCorrect, w->edFalse, w->edSuccess})
        box->clear();
    SetColor(w->edSuccess, clForm);
    w->imEval->ClearVerdict();

    w->btQuestion->setText(StartCaption());
    w->btQuestion->setEnabled(true);
    if (!creating)
        w->btQuestion->setFocus();

    questions = setQuestions;
    listItems = setListItems;
    question = 0;
    correct = 0;
}

void ShowEvaluation(std::int32_t questions, std::int32_t correct)
{
    TfVokaro *w = fVokaro;
    w->edQuestions->setText(QString::number(questions));
    w->edCorrect->setText(QString::number(correct));
    w->edFalse->setText(QString::number(questions - correct));
    const int percent = SuccessPercent(questions, correct);
    w->edSuccess->setText(QString::number(percent) + '%');
    SetColor(w->edSuccess, SuccessColor(percent));
}

void ShowResult(bool isCorrect, std::int32_t questions, std::int32_t &correct)
{
    if (isCorrect)
        ++correct;
    ShowPicture(fVokaro->imEval, isCorrect ? "correct.jpg" : "false.jpg");
    AnnounceVerdict(fVokaro->imEval, isCorrect);
    ShowEvaluation(questions, correct);
}

void EndOfTest()
{
    // Disabled before the box: a click queued while it is open would ask a
    // question past the last one.
    fVokaro->btQuestion->setEnabled(false);
    const TfVokaro *w = fVokaro;
    const std::uint32_t chosen = w->TestsChosen();
    const bool list = w->iTest == kListTest;
    // The list test's misses are the verbs sorted wrongly.
    std::vector<std::int32_t> missed = list ? fList->feedback.MissedVerbs() : w->practice.Misses();
    const bool practise =
        list ? ShowEndOfTest(fList->iQuestion, fList->iQuestions, fList->iCorrect,
                             MissesDetails(TfVokaro::tr("Verbs marked in the lists:"), fList->feedback.Misses()),
                             fList->LastVerdict(), !missed.empty(), fVokaro)
             : ShowEndOfTest(w->iQuestion, w->iQuestions, w->iCorrect,
                             MissesDetails(TfVokaro::tr("Missed questions:"), w->feedback->Misses()),
                             w->feedback->VerdictWords(), !missed.empty(), fVokaro,
                             w->bReview ? fVokaro->ReviewEndNote() : QString());
    // A test chosen while the box was open keeps its enabled "Start".
    if (w->TestsChosen() != chosen)
        return;
    fVokaro->btQuestion->setText(StartCaption());

    fVokaro->btQuestion->setEnabled(false);
    if (practise)
        fVokaro->PractiseMistakesSoon(std::move(missed));
}

Verdict CheckConjugation(const TVerb &verb, const QString &past, const QString &participle, TColor mark)
{
    const Verdict verdict = JudgeConjugation(verb, ToBytes(past), ToBytes(participle));
    ApplyMark(fVokaro->edPast, verdict.past, mark);
    ApplyMark(fVokaro->edParticiple, verdict.participle, mark);
    return verdict;
}

Verdict CheckYesNo(const TVerb &verb, const QString &past, const QString &participle, bool claim)
{
    const Verdict verdict = JudgeYesNo(verb, ToBytes(past), ToBytes(participle), claim);
    ApplyMark(fVokaro->edPast, verdict.past, clYellow);
    ApplyMark(fVokaro->edParticiple, verdict.participle, clYellow);
    return verdict;
}

AlternatesVerdict CheckAlternates(const TVerb &verb, const QString &past1, const QString &participle1,
                                  const QString &past2, const QString &participle2)
{
    const AlternatesVerdict verdict =
        JudgeAlternates(verb, ToBytes(past1), ToBytes(participle1), ToBytes(past2), ToBytes(participle2));
    TfVokaro *w = fVokaro;
    ApplyMark(w->edPast, verdict.past);
    ApplyMark(w->edParticiple, verdict.participle);
    ApplyMark(w->edPast2, verdict.past2);
    ApplyMark(w->edParticiple2, verdict.participle2);
    return verdict;
}
