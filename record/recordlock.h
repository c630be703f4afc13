// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// An exclusive lock on a file beside the record, held while one running copy
// reads or changes it. The kernel drops it when its holder dies, so a killed
// copy leaves no lock behind. Only a plain file can be the lock: a folder,
// FIFO, device or link at its path is refused at once, never opened for
// reading or waited on.
class RecordLock {
public:
    enum class Result { Taken, Busy, Unusable };

    explicit RecordLock(const QString &path);
    ~RecordLock();
    RecordLock(const RecordLock &) = delete;
    RecordLock &operator=(const RecordLock &) = delete;

    // Tries until waitMs have passed while another copy holds it; Unusable
    // when the lock file cannot be made or is not a plain file (Why() says
    // which).
    Result Take(int waitMs);
    void Release();
    const QString &Why() const { return m_why; }
    // The lock could not be made because the folder cannot be written.
    bool FolderReadOnly() const { return m_readOnly; }

private:
    QString m_path;
    QString m_why;
    int m_fd = -1;
    bool m_readOnly = false;
};
