// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordkeeper.h"

#include <QDir>

RecordKeeper::RecordKeeper(const QString &path, Tell tell) : m_file(path), m_tell(std::move(tell)) {}

void RecordKeeper::NoteAnswer(const QString &infinitive, std::int32_t test, bool right)
{
    NoteAnswers({{infinitive, right}}, test);
}

void RecordKeeper::NoteAnswers(const QList<std::pair<QString, bool>> &answers, std::int32_t test)
{
    if (answers.isEmpty())
        return;
    const QString when = RecordTime();
    Report(m_file.Update([&](LearnerRecord &record) {
        for (const auto &[infinitive, right] : answers)
            ::NoteAnswer(record.verbs[infinitive], test, right, when);
    }));
}

void RecordKeeper::NoteTest(std::int32_t test, std::int32_t questions, std::int32_t correct, const QString &folder)
{
    const QString when = RecordTime();
    Report(m_file.Update([&](LearnerRecord &record) { ::NoteTest(record, test, questions, correct, folder, when); }));
}

LearnerRecord RecordKeeper::Read()
{
    RecordOutcome outcome;
    LearnerRecord record = m_file.Read(outcome);
    Report(outcome);
    return record;
}

void RecordKeeper::Clear()
{
    Report(m_file.Update([](LearnerRecord &record) { record = {}; }));
}

void RecordKeeper::Report(const RecordOutcome &outcome)
{
    if (!outcome.movedAside.isEmpty()) {
        const QString why =
            outcome.why == ReadFailure::Newer ? "it was written by a newer version of Vokaro" : "it is damaged";
        m_tell("Learning record",
               QString("Your learning record could not be read: %1.\n\nIt was kept as\n%2\n\nand a new record was "
                       "started as\n%3")
                   .arg(why, QDir::toNativeSeparators(outcome.movedAside), QDir::toNativeSeparators(Path())));
    }
    if (outcome.ok || m_failureTold)
        return;
    m_failureTold = true;
    m_tell("Learning record",
           "Your answers cannot be kept in your learning record: " + outcome.error +
               ".\n\nThe tests go on without it. Vokaro will not say this again until it is started anew.");
}
