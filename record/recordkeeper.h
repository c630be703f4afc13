// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/recordfile.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

// Keeps the learner record up to date for one run of the program and says
// what went wrong in words for the learner: a record moved aside each time
// it happens, a record that cannot be written once until answers are kept
// again, since the tests go on without it.
class RecordKeeper {
public:
    using Tell = std::function<void(const QString &title, const QString &text)>;
    using Clock = std::function<QDateTime()>;

    RecordKeeper(const QString &path, Tell tell);
    ~RecordKeeper();
    RecordKeeper(const RecordKeeper &) = delete;
    RecordKeeper &operator=(const RecordKeeper &) = delete;

    void NoteAnswer(const QString &infinitive, std::int32_t test, bool right);
    // Several answers of one test, in one update.
    void NoteAnswers(const QList<std::pair<QString, bool>> &answers, std::int32_t test);
    void NoteTest(std::int32_t test, std::int32_t questions, std::int32_t correct, const QString &folder);
    LearnerRecord Read();
    // Whether the last Read found a record it could not read, which Clear
    // still moves aside.
    bool Unread() const { return m_unread; }
    void Clear();

    const QString &Path() const { return m_file.Path(); }

    // The time answers are noted at and reviews fall due by: the system's
    // clock, or the one a test sets.
    QDateTime Now() const { return m_clock(); }
    void SetClock(Clock clock) { m_clock = std::move(clock); }

private:
    void Report(const RecordOutcome &outcome);
    void ReportKept(const RecordOutcome &outcome);

    RecordFile m_file;
    Tell m_tell;
    Clock m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    bool m_failureTold = false;
    bool m_unread = false;
    bool m_toldBefore = false;
};
