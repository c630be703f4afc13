// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part of the learner record: what it notes after each
// judged answer and finished test, the review of mistakes and the progress
// window.
#include "mainwindow/memoryhooks.h"

#include "mainwindow/tfvokaro.h"
#include "progress/tfprogress.h"
#include "record/listverdicts.h"
#include "record/recordkeeper.h"
#include "record/reviewplan.h"
#include "text/bytes.h"
#include "toolkit/button.h"
#include "toolkit/message.h"
#include "toolkit/stepcaptions.h"
#include "verbs/testkind.h"
#include "vlist/tflist.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

std::unique_ptr<RecordKeeper> MakeRecordKeeper(QWidget *parent)
{
    return std::make_unique<RecordKeeper>(RecordFile::DefaultPath(),
                                          [parent](const QString &title, const QString &text) {
                                              ShowMessage(QMessageBox::Warning, title, text, "recordReport", parent);
                                          });
}

void TfVokaro::RememberAnswer(bool right)
{
    const TVerb &verb = aVerbs[static_cast<std::size_t>(iVerb)];
    pRecord->NoteAnswers({{FromBytes(verb.Tenses[1].Inf), right}}, bReview ? kReviewTest : iTest);
}

void TfVokaro::RememberTest(std::int32_t questions, std::int32_t correct)
{
    if (questions > 0)
        pRecord->NoteTest(bReview ? kReviewTest : iTest, questions, correct, QDir::currentPath());
}

// Each verb of a judged list counts as one answer of the list test.
void TfVokaro::RememberListVerdicts()
{
    const TfList *list = fList;
    // "Answer" after a verdict that did not end the test: the next list was
    // drawn before this tick, and the judged one is gone.
    if (list->btQuestion->text() == AnswerCaption() && !list->bTestDone)
        return;
    std::vector<std::string> leftBehind;
    for (int i = 0; i < list->lbVerbs->count(); ++i)
        leftBehind.push_back(ToBytes(list->lbVerbs->item(i)->text()));
    const auto verdicts = ListVerdicts(list->aAnswers, list->aUserAnswers, leftBehind);
    QList<std::pair<QString, bool>> answers;
    for (const auto &[verb, right] : verdicts)
        answers.append({FromBytes(verb), right});
    pRecord->NoteAnswers(answers, kListTest);
}

// A conjugation test over the verbs in review; with none, nothing starts.
void TfVokaro::mTestReviewClick()
{
    const LearnerRecord record = pRecord->Read();
    std::vector<std::int32_t> plan = PlanReview(record, aVerbs, iSetQuestions, rRandom);
    if (plan.empty()) {
        ShowMessage(QMessageBox::Information, tr("Review mistakes"), NoReviewText(record), "noReview", this);
        return;
    }
    StartTest(kConjugationTest);
    bReview = true;
    aReview = std::move(plan);
    iQuestions = static_cast<std::int32_t>(aReview.size());
    stTitle->setText(tr("Review mistakes"));
    memoDetails->setPlainText(tr("Enter the simple past and the past participle of the verbs you missed. Three right "
                                 "answers in a row here take a verb out of the review."));

    cbIrreg->setEnabled(false);
}

void TfVokaro::mTestProgressClick()
{
    TfProgress progress(
        aVerbs,
        [this] {
            pRecord->Clear();
            return pRecord->Read();
        },
        this);
    progress.Fill(pRecord->Read());
    progress.exec();
}
