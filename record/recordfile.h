// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/learnerrecord.h"
#include "record/recordlock.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>

// What became of one access to the record file.
struct RecordOutcome {
    bool ok = true;                 // read, and for an update written
    QString error;                  // why not, for the learner
    QString movedAside;             // where an unreadable record was moved, if one was
    std::optional<ReadFailure> why; // why it was moved, or why it was left alone
    QString cannotKeep;             // read, but why no answer can be written
    QString upgradedFrom;           // where an older version's record was kept
};

// The learner record on disk: the record on the file's first line, then the
// events noted since, one a line (see FromFile). An answer only adds its
// line at the end, so its cost does not grow with the record; a whole
// rewrite (Update, Compact, at the start and end of a run) goes to a copy
// that then takes the file's name, so a kill leaves the old or the new file,
// and at worst a last line cut short, which is skipped. A symbolic link at
// the name is followed once a run and kept: its file is what is written. A lock file beside
// it keeps two running copies from losing each other's updates. A damaged
// record is moved aside, never overwritten; a newer version's record is
// left where it is, and nothing is written to it; an older version's is
// read once and written in this version's form, its file kept under another
// name.
class RecordFile {
public:
    explicit RecordFile(const QString &path);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // record.json in the program's data folder of this user: under
    // XDG_DATA_HOME when that is an absolute path, else under
    // ~/.local/share; none without an absolute HOME.
    static QString DefaultPath();

    const QString &Path() const { return m_path; }

    // The record as it is on disk now; read without the lock when the lock
    // cannot be made (a read-only folder), which outcome.cannotKeep tells.
    LearnerRecord Read(RecordOutcome &outcome);

    // Adds an event line (AnswersLine, TestLine) while holding the lock.
    RecordOutcome Append(const QByteArray &line);

    // Reads, changes and writes back whole while holding the lock. On
    // failure the file keeps what it held.
    RecordOutcome Update(const std::function<void(LearnerRecord &)> &change);

    // Moves the record aside (record-cleared-….json), read or not, for a
    // new and empty one, so that a record too large or damaged to be read
    // is cleared too.
    RecordOutcome Clear();

    // Writes the file anew as the record alone, if events were added to it.
    RecordOutcome Compact();

private:
    bool Resolve(RecordOutcome &outcome);
    RecordLock::Result Take(RecordLock &lock);
    bool Lock(RecordLock &lock, RecordOutcome &outcome);
    bool CatchUp(RecordOutcome &outcome, bool locked);
    bool LoadWhole(RecordOutcome &outcome, bool locked);
    bool MoveAside(ReadFailure why, RecordOutcome &outcome);
    bool Write(const LearnerRecord &record, RecordOutcome &outcome);
    void Forget();
    void RemoveStaleCopies();

    QString m_path;
    // The file the record is written to: m_path, or where a link there led
    // at the run's first access.
    QString m_target;
    // The record as the file held it when last read or written, the file
    // kept open so that its inode cannot be reused for another, and where
    // in it the record's own line (-1: not a line of its own) and the last
    // whole event line end.
    LearnerRecord m_cached;
    int m_fd = -1;
    bool m_loaded = false;
    qsizetype m_recordEnd = 0;
    qsizetype m_consumed = 0;
    // Waited for a lock another copy holds: long at first, briefly once a
    // wait was in vain, and not at all while the hold that outlasted the
    // last wait goes on, so the GUI thread never waits at every answer.
    int m_lockWaitMs;
    std::optional<RecordLock::Hold> m_stuckHold;
    bool m_swept = false;
    bool m_compactedOnce = false;
};
