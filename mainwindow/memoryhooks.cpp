// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part of the learner record: what it notes after each
// judged answer and finished test, the review of mistakes and the progress
// window.
#include "mainwindow/memoryhooks.h"

#include "feedback/testsummary.h"
#include "mainwindow/tfvokaro.h"
#include "progress/tfprogress.h"
#include "record/recordkeeper.h"
#include "record/reviewplan.h"
#include "text/bytes.h"
#include "toolkit/message.h"
#include "verbs/listtest.h"
#include "verbs/testkind.h"
#include "vlist/tflist.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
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
    QList<std::pair<QString, bool>> answers;
    for (const ListVerdict &verdict : fList->TakeVerdicts())
        answers.append({FromBytes(verdict.infinitive), verdict.right});
    if (!answers.isEmpty())
        pRecord->NoteAnswers(answers, kListTest);
}

// A conjugation test over the verbs in review that are due; with none,
// nothing starts, and the learner is told when the next one is.
void TfVokaro::mTestReviewClick()
{
    const LearnerRecord record = pRecord->Read();
    std::vector<std::int32_t> plan = PlanReview(record, aVerbs, iSetQuestions, pRecord->Now(), rRandom);
    if (plan.empty()) {
        ShowMessage(QMessageBox::Information, tr("Review mistakes"), NoReviewText(record, aVerbs), "noReview", this);
        return;
    }
    StartTest(kConjugationTest);
    bReview = true;
    aReview = std::move(plan);
    iQuestions = static_cast<std::int32_t>(aReview.size());
    stTitle->setText(tr("Review mistakes"));
    memoDetails->setPlainText(tr("Enter the simple past and the past participle of the verbs you missed that are due "
                                 "now. Each right answer puts a verb off for longer."));

    cbIrreg->setEnabled(false);
}

void TfVokaro::CountDueReviews()
{
    const qsizetype due = DueCount(pRecord->Read(), pRecord->Now());
    mTestReview->setText(due > 0 ? tr("Review &mistakes (%n due)", nullptr, int(due)) : tr("Review &mistakes"));
}

// Learnt for now: a verb of this review that is not due again yet.
QString TfVokaro::ReviewEndNote() const
{
    const LearnerRecord record = pRecord->Read();
    const QDateTime now = pRecord->Now();
    qsizetype learnt = 0;
    for (std::size_t q = 0; q < aReview.size() && q < std::size_t(std::max(iQuestion, 0)); ++q) {
        const auto it = record.verbs.find(FromBytes(aVerbs[static_cast<std::size_t>(aReview[q])].Tenses[1].Inf));
        learnt += it != record.verbs.end() && !IsDue(it->second, now);
    }
    return ReviewEndText(learnt, DueCount(record, now));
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
    progress.Fill(pRecord->Read(), pRecord->Now());
    progress.exec();
}
