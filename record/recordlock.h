// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>
#include <time.h>

// An exclusive lock on a file beside the record, held while one running copy
// reads or changes it. The kernel drops it when its holder dies, so a killed
// copy leaves no lock behind. Only a plain file can be the lock: a folder,
// FIFO, device or link at its path is refused at once, never opened for
// reading or waited on.
class RecordLock {
public:
    enum class Result { Taken, Busy, Unusable };

    // One holder's hold: each holder locks a lock file of its own, which it
    // removes as it lets go, so the file's identity names the hold.
    struct Hold {
        dev_t device = 0;
        ino_t inode = 0;
        timespec changed{};

        bool operator==(const Hold &other) const
        {
            return device == other.device && inode == other.inode && changed.tv_sec == other.changed.tv_sec &&
                   changed.tv_nsec == other.changed.tv_nsec;
        }
    };

    explicit RecordLock(const QString &path);
    ~RecordLock();
    RecordLock(const RecordLock &) = delete;
    RecordLock &operator=(const RecordLock &) = delete;

    // Tries until waitMs have passed while another copy holds it, and not
    // at all while the hold is still notWaitedFor; Unusable when the lock
    // file cannot be made or is not a plain file (Why() says which).
    Result Take(int waitMs, const std::optional<Hold> &notWaitedFor = std::nullopt);
    // The hold that kept the last Take out, when it was Busy.
    const std::optional<Hold> &BusyHold() const { return m_busyHold; }
    void Release();
    const QString &Why() const { return m_why; }
    // The lock could not be made because the folder cannot be written.
    bool FolderReadOnly() const { return m_readOnly; }

private:
    QString m_path;
    QString m_why;
    std::optional<Hold> m_busyHold;
    int m_fd = -1;
    bool m_readOnly = false;
};
