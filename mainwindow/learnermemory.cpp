// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/learnermemory.h"

#include "feedback/testsummary.h"
#include "progress/tfprogress.h"
#include "record/recordkeeper.h"
#include "record/reviewplan.h"
#include "text/bytes.h"
#include "toolkit/message.h"

#include <QDir>

std::unique_ptr<RecordKeeper> LearnerMemory::MakeRecordKeeper(QWidget *parent)
{
    return std::make_unique<RecordKeeper>(RecordFile::DefaultPath(),
                                          [parent](const QString &title, const QString &text) {
                                              ShowMessage(QMessageBox::Warning, title, text, "recordReport", parent);
                                          });
}

LearnerMemory::LearnerMemory(RecordKeeper &record, const TVerbs &verbs) : m_record(record), m_verbs(verbs) {}

void LearnerMemory::NoteAnswer(const TVerb &verb, bool right, std::int32_t kind)
{
    m_record.NoteAnswers({{FromBytes(verb.Tenses[1].Inf), right}}, kind);
}

void LearnerMemory::NoteTest(std::int32_t kind, std::int32_t questions, std::int32_t correct)
{
    if (questions > 0)
        m_record.NoteTest(kind, questions, correct, QDir::currentPath());
}

void LearnerMemory::NoteListVerdicts(const std::vector<ListVerdict> &verdicts)
{
    QList<std::pair<QString, bool>> answers;
    for (const ListVerdict &verdict : verdicts)
        answers.append({FromBytes(verdict.infinitive), verdict.right});
    if (!answers.isEmpty())
        m_record.NoteAnswers(answers, kListTest);
}

std::vector<std::int32_t> LearnerMemory::PlanReview(std::int32_t questions, Random &random)
{
    return ::PlanReview(m_record.Read(), m_verbs, questions, m_record.Now(), random);
}

QString LearnerMemory::NoReviewText()
{
    return ::NoReviewText(m_record.Read(), m_verbs);
}

QString LearnerMemory::ReviewItemText()
{
    const qsizetype due = DueCount(m_record.Read(), m_record.Now());
    return due > 0 ? tr("Review &mistakes (%n due)", nullptr, int(due)) : tr("Review &mistakes");
}

QString LearnerMemory::ReviewEndNote(const std::vector<std::int32_t> &asked)
{
    const LearnerRecord record = m_record.Read();
    const QDateTime now = m_record.Now();
    QStringList infinitives;
    for (const std::int32_t verb : asked)
        infinitives << FromBytes(m_verbs[static_cast<std::size_t>(verb)].Tenses[1].Inf);
    return ReviewEndText(LearntCount(record, infinitives, now), DueCount(record, now));
}

std::set<std::string> LearnerMemory::VerbsInReview()
{
    std::set<std::string> inReview;
    for (const QString &infinitive : ::VerbsInReview(m_record.Read()))
        inReview.insert(ToBytes(infinitive));
    return inReview;
}

void LearnerMemory::ShowProgress(QWidget *parent)
{
    TfProgress progress(
        m_verbs,
        [this] {
            m_record.Clear();
            return m_record.Read();
        },
        parent);
    const LearnerRecord record = m_record.Read();
    progress.Fill(record, m_record.Now(), m_record.Unread());
    progress.exec();
}
