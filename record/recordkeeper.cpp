// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordkeeper.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The translator's context of this file's texts.
class RecordKeeperText {
    Q_DECLARE_TR_FUNCTIONS(RecordKeeper)
};

} // namespace

RecordKeeper::RecordKeeper(const QString &path, Tell tell) : m_file(path), m_tell(std::move(tell)) {}

// The run's answers are folded into the record, which the next run then
// reads in one piece; nobody is left to be told of a failure.
RecordKeeper::~RecordKeeper()
{
    m_file.Compact();
}

void RecordKeeper::NoteAnswer(const QString &infinitive, std::int32_t test, bool right)
{
    NoteAnswers({{infinitive, right}}, test);
}

void RecordKeeper::NoteAnswers(const QList<std::pair<QString, bool>> &answers, std::int32_t test)
{
    if (answers.isEmpty())
        return;
    ReportKept(m_file.Append(AnswersLine(answers, test, RecordTime(Now()))));
}

void RecordKeeper::NoteTest(std::int32_t test, std::int32_t questions, std::int32_t correct, const QString &folder)
{
    LearnerRecord finished;
    ::NoteTest(finished, test, questions, correct, folder, RecordTime(Now()));
    ReportKept(m_file.Append(TestLine(finished.history.front())));
}

LearnerRecord RecordKeeper::Read()
{
    RecordOutcome outcome;
    LearnerRecord record = m_file.Read(outcome);
    m_unread = !outcome.ok;
    Report(outcome);
    return record;
}

void RecordKeeper::Clear()
{
    Report(m_file.Clear());
}

// A failure after answers were kept again loses answers anew, which the
// learner, told that none are kept, must hear of too.
void RecordKeeper::ReportKept(const RecordOutcome &outcome)
{
    if (outcome.ok && m_failureTold) {
        m_failureTold = false;
        m_toldBefore = true;
    }
    Report(outcome);
}

void RecordKeeper::Report(const RecordOutcome &outcome)
{
    if (!outcome.movedAside.isEmpty()) {
        m_tell(RecordKeeperText::tr("Learning record"),
               RecordKeeperText::tr(
                   "Your learning record could not be read: it is damaged.\n\nIt was kept as\n%1\n\nand a new "
                   "record was started as\n%2")
                   .arg(QDir::toNativeSeparators(outcome.movedAside), QDir::toNativeSeparators(Path())));
    }
    if ((outcome.ok && outcome.cannotKeep.isEmpty()) || m_failureTold)
        return;
    m_failureTold = true;
    // Said again, it no longer promises silence.
    const QString again =
        m_toldBefore ? QString()
                     : RecordKeeperText::tr(
                           "The tests go on without it. Vokaro will not say this again until it is started anew.");
    if (outcome.ok) {
        m_tell(RecordKeeperText::tr("Learning record"),
               RecordKeeperText::tr("Your learning record can be read, but new answers cannot be kept in it: "
                                    "%1.\n\n%2")
                   .arg(outcome.cannotKeep, again));
        return;
    }
    m_tell(RecordKeeperText::tr("Learning record"),
           RecordKeeperText::tr("Your answers cannot be kept in your learning record: %1.\n\n%2")
               .arg(outcome.error, again)
               .trimmed());
}
