// SPDX-License-Identifier: GPL-3.0-or-later
#include "vokaro.h"

#include "button.h"
#include "colors.h"
#include "image.h"
#include "tfvokaro.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

TfVokaro *fVokaro = nullptr;

namespace {

struct TestText {
    const char *title;
    const char *description;
};

constexpr TestText kTests[] = {
    {"Regular/irregular verbs test",
     "In a list of randomly selected verbs, find those that have a regular/irregular simple past and/or past "
     "participle."},
    {"Tenses yes/no test",
     "Select if the conjugated form of the simple past and the past participle of the verbs displayed are correct or "
     "not."},
    {"Tenses Conjugation test",
     "Enter the conjugated form of the simple past and the past participle of randomly selected verbs."},
    {"Tenses alternate forms test",
     "Enter all possibilities of the simple past and past participle of verbs, that have several conjugations for "
     "these tenses."},
};

const TestText &Text(std::int32_t test)
{
    Q_ASSERT(test >= kListTest && test <= kAlternatesTest);
    return kTests[test - 1];
}

void ShowQuestionControls(TfVokaro *w, bool shown)
{
    for (QWidget *control : {static_cast<QWidget *>(w->cbIrreg), static_cast<QWidget *>(w->laQuestion),
                             static_cast<QWidget *>(w->laInf), static_cast<QWidget *>(w->edInf),
                             static_cast<QWidget *>(w->laPast), static_cast<QWidget *>(w->edPast),
                             static_cast<QWidget *>(w->laParticiple), static_cast<QWidget *>(w->edParticiple)})
        control->setVisible(shown);
}

// Typed into in the conjugation tests; only shown in the yes/no test.
void SetAnswerBoxesTyped(TfVokaro *w, bool typed)
{
    for (QLineEdit *edit : {w->edPast, w->edParticiple}) {
        edit->setFocusPolicy(typed ? Qt::StrongFocus : Qt::ClickFocus);
        edit->setReadOnly(!typed);
        SetColor(edit, typed ? clDefault : clForm);
    }
}

} // namespace

QString TestTitle(std::int32_t test)
{
    return Text(test).title;
}

QString TestDescription(std::int32_t test)
{
    return Text(test).description;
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
        w->laQuestion->setText("Question");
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
            SetColor(w->edPast2, clDefault);
            SetColor(w->edParticiple2, clDefault);
        }
    }

    for (QLineEdit *box : {w->edQuestions, w->edCorrect, w->edFalse, w->edSuccess})
        box->clear();
    SetColor(w->edSuccess, clForm);
    w->imEval->Clear();

    w->btQuestion->setText("Start");
    w->btQuestion->setEnabled(true);
    if (!creating)
        w->btQuestion->setFocus();

    questions = setQuestions;
    listItems = setListItems;
    question = 0;
    correct = 0;
}
