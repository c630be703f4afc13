// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordlock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The translator's context of this file's texts.
class RecordLockText {
    Q_DECLARE_TR_FUNCTIONS(RecordLock)
};

//: What a file is, as in "the lock file X is a folder, not a plain file".
QString TypeText(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFDIR:
        return RecordLockText::tr("a folder");
    case S_IFIFO:
        return RecordLockText::tr("a FIFO (named pipe)");
    case S_IFCHR:
    case S_IFBLK:
        return RecordLockText::tr("a device");
    case S_IFSOCK:
        return RecordLockText::tr("a socket");
    default:
        return RecordLockText::tr("not a plain file");
    }
}

} // namespace

RecordLock::RecordLock(const QString &path) : m_path(path) {}

RecordLock::~RecordLock()
{
    Release();
}

RecordLock::Result RecordLock::Take(int waitMs, const std::optional<Hold> &notWaitedFor)
{
    Release();
    m_why.clear();
    m_busyHold.reset();
    m_readOnly = false;
    const QByteArray name = QFile::encodeName(m_path);
    const QString shown = QDir::toNativeSeparators(m_path);
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        // O_NONBLOCK and O_NOFOLLOW: a FIFO opens at once and a link is
        // refused, so neither can hold the program up.
        const int fd =
            ::open(name.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int error = errno;
            m_readOnly = error == EACCES || error == EROFS || error == EPERM;
            if (error == ELOOP)
                m_why = RecordLockText::tr("the lock file %1 is a link, not a plain file").arg(shown);
            else if (error == EISDIR)
                m_why = RecordLockText::tr("the lock file %1 is a folder, not a plain file").arg(shown);
            else
                m_why = RecordLockText::tr("the lock file %1 cannot be made: %2")
                            .arg(shown, QString::fromLocal8Bit(std::strerror(error)));
            return Result::Unusable;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            m_why = RecordLockText::tr("the lock file %1 is %2, not a plain file").arg(shown, TypeText(info.st_mode));
            ::close(fd);
            return Result::Unusable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            if (errno != EWOULDBLOCK && errno != EINTR) {
                m_why = RecordLockText::tr("the lock file %1 cannot be locked: %2")
                            .arg(shown, QString::fromLocal8Bit(std::strerror(errno)));
                return Result::Unusable;
            }
            const Hold hold{info.st_dev, info.st_ino, info.st_ctim};
            if (deadline.hasExpired() || hold == notWaitedFor) {
                m_busyHold = hold;
                m_why = RecordLockText::tr("another program keeps the record locked (%1)").arg(shown);
                return Result::Busy;
            }
            QThread::msleep(2);
            continue;
        }
        // The holder before us removed the file as it let go: the lock is
        // ours only if the name still leads to the file we locked.
        struct stat now {};
        if (::stat(name.constData(), &now) == 0 && now.st_dev == info.st_dev && now.st_ino == info.st_ino) {
            m_fd = fd;
            return Result::Taken;
        }
        ::close(fd);
    }
}

void RecordLock::Release()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so no copy can lock the old file after us.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}
