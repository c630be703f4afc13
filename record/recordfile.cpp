// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordfile.h"

#include "record/recordlock.h"
#include "verbs/readlimits.h"
#include "verbs/safefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The translator's context of this file's texts.
class RecordFileText {
    Q_DECLARE_TR_FUNCTIONS(RecordFile)
};

// A live copy holds the lock for the few milliseconds of an update; one
// that kept it past the first wait may be stuck, and the GUI thread then
// waits only as long as ordinary contention lasts.
constexpr int kLockWaitMs = 3000;
constexpr int kBriefLockWaitMs = 200;
// Events beyond this are folded into the record at once, which keeps the
// file far below the most that is read.
constexpr qsizetype kMaxEventBytes = 1024 * 1024;

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// record.json -> record-damaged-20261216-020105.json (or -v1-), made unique.
QString AsideName(const QString &path, const QString &mark)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + '-' + mark + '-' +
                                             QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    QString name = stem + suffix;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + '-' + QString::number(n) + suffix;
    return name;
}

// Why a write failed, in the learner's words where the system's are vague.
QString WriteErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return RecordFileText::tr("the disk is full");
    case EDQUOT:
        return RecordFileText::tr("your disk quota is used up");
    case EFBIG:
        return RecordFileText::tr("the file would be larger than this system lets a program write");
    case EROFS:
        return RecordFileText::tr("the disk is read-only");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// The file the record's name stands for: the name itself, or the file a
// symbolic link there leads to, so that the rewrites keep the link (a
// learner may keep the record in a synced folder). Empty, with errno set,
// when a link leads nowhere.
QString ResolvedPath(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char *real = ::realpath(name.constData(), nullptr);
    if (real == nullptr)
        return {};
    const QString target = QFile::decodeName(real);
    std::free(real);
    return target;
}

// The temporary copy of a whole write, beside the record: a name no learner
// types, so that removing a killed write's copy removes nothing of theirs.
QString CopyPattern(const QString &record)
{
    const QFileInfo info(record);
    return info.dir().filePath('.' + info.fileName() + ".tmp-XXXXXX");
}

bool WriteAllBytes(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

RecordFile::RecordFile(const QString &path) : m_path(path), m_lockWaitMs(kLockWaitMs) {}

RecordFile::~RecordFile()
{
    Forget();
}

QString RecordFile::DefaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Qt takes a relative XDG_DATA_HOME as it is, which the XDG rules call
    // invalid and ignore, and "/" for a missing home; its test mode aside.
    if (!QStandardPaths::isTestModeEnabled() && !QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME"))) {
        const QString home = qEnvironmentVariable("HOME");
        folder = QDir::isAbsolutePath(home) ? QDir(home).filePath(".local/share/" + QCoreApplication::applicationName())
                                            : QString();
    }
    return folder.isEmpty() ? QString() : QDir(folder).filePath("record.json");
}

LearnerRecord RecordFile::Read(RecordOutcome &outcome)
{
    outcome = {};
    if (!Resolve(outcome))
        return {};
    if (!QFileInfo::exists(m_target))
        return {};
    RecordLock lock(m_path + ".lock");
    const RecordLock::Result taken = Take(lock);
    switch (taken) {
    case RecordLock::Result::Taken:
        break;
    case RecordLock::Result::Busy:
        // A rewrite replaces the file at once and an event line is cut off
        // where it ends, so it reads whole without the lock too; the
        // answers wait for the lock to be given back.
        break;
    case RecordLock::Result::Unusable:
        // As above; only nothing can be written.
        outcome.cannotKeep =
            lock.FolderReadOnly()
                ? RecordFileText::tr("%1 cannot be written: its folder is read-only").arg(Native(m_path))
                : lock.Why();
        break;
    }
    const bool locked = taken == RecordLock::Result::Taken;
    if (locked)
        RemoveStaleCopies();
    if (!CatchUp(outcome, locked))
        return {};
    return m_cached;
}

RecordLock::Result RecordFile::Take(RecordLock &lock)
{
    const RecordLock::Result taken = lock.Take(m_lockWaitMs, m_stuckHold);
    if (taken == RecordLock::Result::Busy) {
        m_lockWaitMs = kBriefLockWaitMs;
        m_stuckHold = lock.BusyHold();
    }
    return taken;
}

bool RecordFile::Lock(RecordLock &lock, RecordOutcome &outcome)
{
    if (m_path.isEmpty() || !QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        outcome.ok = false;
        outcome.error =
            m_path.isEmpty()
                ? RecordFileText::tr("this system names no folder for it")
                : RecordFileText::tr("its folder %1 cannot be made").arg(Native(QFileInfo(m_path).absolutePath()));
        return false;
    }
    if (!Resolve(outcome))
        return false;
    if (Take(lock) != RecordLock::Result::Taken) {
        outcome.ok = false;
        outcome.error = lock.FolderReadOnly()
                            ? RecordFileText::tr("%1 cannot be written: its folder is read-only").arg(Native(m_path))
                            : lock.Why();
        return false;
    }
    RemoveStaleCopies();
    return true;
}

RecordOutcome RecordFile::Append(const QByteArray &line)
{
    RecordOutcome outcome;
    RecordLock lock(m_path + ".lock");
    if (!Lock(lock, outcome) || !CatchUp(outcome, true))
        return outcome;
    // The record's own line comes first.
    if ((m_fd < 0 || m_recordEnd < 0) && !Write(m_cached, outcome))
        return outcome;
    const int fd = ::open(QFile::encodeName(m_target).constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    struct stat mine {
    }, now{};
    if (fd >= 0) {
        // Past the last whole line lies only what a killed copy cut short.
        if (::fstat(m_fd, &mine) != 0 || ::fstat(fd, &now) != 0 || now.st_ino != mine.st_ino ||
            now.st_dev != mine.st_dev)
            error = EAGAIN;
        else if (now.st_size > m_consumed && ::ftruncate(fd, m_consumed) != 0)
            error = errno;
        // Not synced: a kill cannot lose a written line, and a power cut can
        // lose only the last seconds' lines, never the record, whose rewrite
        // is synced before it takes the name. A sync cost ten times the rest.
        else if (!WriteAllBytes(fd, line))
            error = errno;
        if (::close(fd) != 0 && error == 0)
            error = errno;
    }
    if (error != 0) {
        outcome.ok = false;
        outcome.error = RecordFileText::tr("%1 cannot be written: %2").arg(Native(m_path), WriteErrorText(error));
        Forget(); // read anew next time
        return outcome;
    }
    m_consumed += ApplyEvents(m_cached, line);
    // Folding the events in may fail without loss: they stay where they are.
    if (m_consumed - m_recordEnd > kMaxEventBytes) {
        RecordOutcome folded;
        Write(m_cached, folded);
    }
    return outcome;
}

RecordOutcome RecordFile::Update(const std::function<void(LearnerRecord &)> &change)
{
    RecordOutcome outcome;
    RecordLock lock(m_path + ".lock");
    if (!Lock(lock, outcome) || !CatchUp(outcome, true))
        return outcome;
    change(m_cached);
    // On failure the change stays in memory only; read the file anew next time.
    if (!Write(m_cached, outcome))
        Forget();
    return outcome;
}

RecordOutcome RecordFile::Clear()
{
    RecordOutcome outcome;
    RecordLock lock(m_path + ".lock");
    if (!Lock(lock, outcome))
        return outcome;
    Forget();
    // The file a link leads to is moved, beside itself; the link stays.
    struct stat info {};
    const QByteArray name = QFile::encodeName(m_target);
    if (::lstat(name.constData(), &info) == 0 &&
        ::rename(name.constData(), QFile::encodeName(AsideName(m_target, "cleared")).constData()) != 0) {
        outcome.ok = false;
        outcome.error = RecordFileText::tr("%1 cannot be written: %2").arg(Native(m_path), WriteErrorText(errno));
        return outcome;
    }
    Write({}, outcome);
    return outcome;
}

RecordOutcome RecordFile::Compact()
{
    RecordOutcome outcome;
    if (!Resolve(outcome) || !QFileInfo::exists(m_target))
        return outcome;
    RecordLock lock(m_path + ".lock");
    if (Lock(lock, outcome) && CatchUp(outcome, true) && m_consumed > m_recordEnd)
        Write(m_cached, outcome);
    return outcome;
}

// Brings the cache up to the file: the lines another copy added, or the
// whole file when it is another one now.
bool RecordFile::CatchUp(RecordOutcome &outcome, bool locked)
{
    struct stat now {
    }, mine{};
    if (m_fd >= 0 && ::stat(QFile::encodeName(m_target).constData(), &now) == 0 && ::fstat(m_fd, &mine) == 0 &&
        now.st_dev == mine.st_dev && now.st_ino == mine.st_ino && now.st_size >= m_consumed &&
        std::uint64_t(now.st_size) <= kMaxRecordBytes) {
        const qsizetype added = qsizetype(now.st_size) - m_consumed;
        if (added == 0)
            return true;
        QByteArray tail(added, Qt::Uninitialized);
        const ssize_t n = ::pread(m_fd, tail.data(), std::size_t(added), m_consumed);
        if (n == added) {
            m_consumed += ApplyEvents(m_cached, tail);
            return true;
        }
    }
    if (!LoadWhole(outcome, locked))
        return false;
    // A run killed before it ended left its events after the record.
    if (locked && m_consumed > m_recordEnd && !std::exchange(m_compactedOnce, true)) {
        RecordOutcome folded;
        Write(m_cached, folded);
    }
    return true;
}

void RecordFile::Forget()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_loaded = false;
    m_cached = {};
    m_recordEnd = m_consumed = 0;
}

// Reads the whole file into the cache; with the lock held, an older
// version's record is written anew in this version's form, its file kept
// as record-v1-….json.
bool RecordFile::LoadWhole(RecordOutcome &outcome, bool locked)
{
    Forget();
    const QByteArray name = QFile::encodeName(m_target);
    QByteArray bytes;
    try {
        CheckRegularFile(name.toStdString(), kMaxRecordBytes);
        // Opened as the verb files are: should the name be a FIFO by now,
        // the open returns at once and the check below refuses it.
        m_fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat info {};
        if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
            throw FileReadError(errno == ENOENT ? FileReadError::Kind::Missing : FileReadError::Kind::Failed,
                                std::strerror(errno));
        if (!S_ISREG(info.st_mode) || std::uint64_t(info.st_size) > kMaxRecordBytes)
            throw FileReadError(FileReadError::Kind::NotAFile,
                                RecordFileText::tr("Is not a regular file").toStdString());
        bytes.resize(qsizetype(info.st_size));
        if (::pread(m_fd, bytes.data(), bytes.size(), 0) != bytes.size())
            throw FileReadError(FileReadError::Kind::Failed,
                                RecordFileText::tr("It changed while it was read").toStdString());
    } catch (const FileReadError &error) {
        Forget();
        if (error.FailureKind() == FileReadError::Kind::Missing) {
            m_loaded = true;
            return true;
        }
        // Not a file, or too large to be one this program wrote: left as it is.
        outcome.ok = false;
        outcome.error =
            RecordFileText::tr("%1 cannot be read: %2").arg(Native(m_path), QString::fromStdString(error.Cause()));
        return false;
    }
    qsizetype recordEnd = 0, consumed = 0;
    ParsedRecord parsed = FromFile(bytes, recordEnd, consumed);
    if (parsed.failure) {
        Forget();
        if (*parsed.failure == ReadFailure::Newer) {
            // That version still needs it: left in place, and not written.
            outcome.ok = false;
            outcome.why = ReadFailure::Newer;
            outcome.error =
                RecordFileText::tr("%1 was written by a newer version of Vokaro, and is left as it is for it")
                    .arg(Native(m_path));
            return false;
        }
        if (!locked) {
            outcome.ok = false;
            outcome.error = RecordFileText::tr("%1 cannot be read: it is damaged").arg(Native(m_path));
            return false;
        }
        m_loaded = true;
        return MoveAside(*parsed.failure, outcome);
    }
    m_loaded = true;
    m_cached = std::move(parsed.record);
    m_recordEnd = recordEnd;
    m_consumed = consumed;
    if (parsed.version < kRecordVersion && locked) {
        const QString aside = AsideName(m_target, QString("v%1").arg(parsed.version));
        if (QFile::copy(m_target, aside) && Write(m_cached, outcome))
            outcome.upgradedFrom = aside;
    }
    return true;
}

// A damaged record may still be worth something to the learner, so it is
// kept under another name.
bool RecordFile::MoveAside(ReadFailure why, RecordOutcome &outcome)
{
    const QString aside = AsideName(m_target, "damaged");
    outcome.why = why;
    if (!QFile::rename(m_target, aside)) {
        outcome.ok = false;
        outcome.error =
            RecordFileText::tr("%1 cannot be read, nor moved aside to %2").arg(Native(m_path), Native(aside));
        return false;
    }
    outcome.movedAside = aside;
    return true;
}

// Written to a copy beside the record that then takes its name, so the
// record is the old or the new one whatever stops the program.
bool RecordFile::Write(const LearnerRecord &record, RecordOutcome &outcome)
{
    const QByteArray bytes = ToJson(record) + '\n';
    QByteArray copy = QFile::encodeName(CopyPattern(m_target));
    const int fd = ::mkostemp(copy.data(), O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // The copy is made private; a record the learner shared stays shared.
        struct stat old {};
        if (::stat(QFile::encodeName(m_target).constData(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
            error = errno;
        if (error == 0 && (!WriteAllBytes(fd, bytes) || ::fdatasync(fd) != 0))
            error = errno;
        if (error == 0 && ::rename(copy.constData(), QFile::encodeName(m_target).constData()) != 0)
            error = errno;
        if (error != 0) {
            ::close(fd);
            ::unlink(copy.constData());
        }
    }
    if (error != 0) {
        outcome.ok = false;
        outcome.error = RecordFileText::tr("%1 cannot be written: %2").arg(Native(m_path), WriteErrorText(error));
        return false;
    }
    // Kept open as the file the cache stands for.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    m_loaded = true;
    if (&record != &m_cached)
        m_cached = record;
    m_recordEnd = m_consumed = bytes.size();
    return true;
}

// A copy killed in the middle of a write leaves its .record.json.tmp-XXXXXX;
// under the lock no live copy is writing one. Only that name is removed: a
// learner never types it, and record.json.<anything> may be the learner's
// own backup, so an earlier version's record.json.XXXXXX stays too.
void RecordFile::RemoveStaleCopies()
{
    if (std::exchange(m_swept, true))
        return;
    const QFileInfo record(m_target);
    QDir folder = record.dir();
    const QString pattern = QFileInfo(CopyPattern(m_target)).fileName().replace("XXXXXX", "??????");
    for (const QString &name : folder.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QFileInfo copy(folder.filePath(name));
        if (!copy.isSymLink() && copy.isFile())
            QFile::remove(copy.filePath());
    }
}

// The name of the record's link, if it is one, is followed once a run:
// everything after goes to the file it led to. A link that leads nowhere is
// left as it is, and nothing is kept (the synced folder it leads to may be
// missing for now).
bool RecordFile::Resolve(RecordOutcome &outcome)
{
    if (!m_target.isEmpty())
        return true;
    m_target = ResolvedPath(m_path);
    if (!m_target.isEmpty() || m_path.isEmpty())
        return true;
    const int error = errno;
    outcome.ok = false;
    outcome.error = RecordFileText::tr("%1 cannot be read: %2")
                        .arg(Native(QFileInfo(m_path).symLinkTarget()), QString::fromLocal8Bit(std::strerror(error)));
    return false;
}
