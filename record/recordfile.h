// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/learnerrecord.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// What became of one access to the record file.
struct RecordOutcome {
    bool ok = true;                 // read, and for an update written
    QString error;                  // why not, for the learner
    QString movedAside;             // where an unreadable record was moved, if one was
    std::optional<ReadFailure> why; // why it was moved, or why it was left alone
    QString cannotKeep;             // read, but why no answer can be written
    QString upgradedFrom;           // where an older version's record was kept
};

// The learner record on disk. Every write replaces the file whole and at
// once, so a crash leaves the old or the new record, never a broken one;
// a lock file beside it keeps two running copies from losing each other's
// updates. A damaged record is moved aside, never overwritten; a newer
// version's record is left where it is, and nothing is written to it; an
// older version's is read once and written in this version's form, its
// file kept under another name.
class RecordFile {
public:
    explicit RecordFile(const QString &path);

    // record.json in the program's data folder of this user.
    static QString DefaultPath();

    const QString &Path() const { return m_path; }

    // The record as it is on disk now; read without the lock when the lock
    // cannot be made (a read-only folder), which outcome.cannotKeep tells.
    LearnerRecord Read(RecordOutcome &outcome);

    // Reads, changes and writes back while holding the lock. On failure the
    // file keeps what it held.
    RecordOutcome Update(const std::function<void(LearnerRecord &)> &change);

private:
    bool Load(RecordOutcome &outcome, bool locked);
    bool MoveAside(ReadFailure why, RecordOutcome &outcome);
    bool Write(const LearnerRecord &record, RecordOutcome &outcome);
    void RemoveStaleCopies();

    QString m_path;
    // The file's bytes as last read or written, and what they hold: while
    // the file still holds them, it need not be parsed again.
    QByteArray m_bytes;
    LearnerRecord m_cached;
    // Waited for a lock another copy holds; after the first time it was not
    // given, the program no longer waits.
    int m_lockWaitMs;
    bool m_swept = false;
};
