// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordfile.h"

#include "record/recordlock.h"
#include "verbs/readlimits.h"
#include "verbs/safefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A live copy holds the lock for the few milliseconds of an update.
constexpr int kLockWaitMs = 3000;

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
        return "the disk is full";
    case EDQUOT:
        return "your disk quota is used up";
    case EFBIG:
        return "the file would be larger than this system lets a program write";
    case EROFS:
        return "the disk is read-only";
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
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

QString RecordFile::DefaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath("record.json");
}

LearnerRecord RecordFile::Read(RecordOutcome &outcome)
{
    outcome = {};
    if (!QFileInfo::exists(m_path))
        return {};
    RecordLock lock(m_path + ".lock");
    switch (lock.Take(m_lockWaitMs)) {
    case RecordLock::Result::Taken:
        RemoveStaleCopies();
        break;
    case RecordLock::Result::Busy:
        m_lockWaitMs = 0;
        outcome.ok = false;
        outcome.error = lock.Why();
        return {};
    case RecordLock::Result::Unusable:
        // Every write replaces the file at once, so it reads whole without
        // the lock too; only nothing can be written.
        outcome.cannotKeep = lock.FolderReadOnly()
                                 ? "its folder " + Native(QFileInfo(m_path).absolutePath()) + " cannot be written to"
                                 : lock.Why();
        break;
    }
    if (!Load(outcome, outcome.cannotKeep.isEmpty()))
        return {};
    return m_cached;
}

RecordOutcome RecordFile::Update(const std::function<void(LearnerRecord &)> &change)
{
    RecordOutcome outcome;
    if (m_path.isEmpty() || !QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        outcome.ok = false;
        outcome.error = m_path.isEmpty() ? "this system names no folder for it"
                                         : "its folder " + Native(QFileInfo(m_path).absolutePath()) + " cannot be made";
        return outcome;
    }
    RecordLock lock(m_path + ".lock");
    const RecordLock::Result taken = lock.Take(m_lockWaitMs);
    if (taken != RecordLock::Result::Taken) {
        if (taken == RecordLock::Result::Busy)
            m_lockWaitMs = 0;
        outcome.ok = false;
        outcome.error = lock.FolderReadOnly()
                            ? "its folder " + Native(QFileInfo(m_path).absolutePath()) + " cannot be written to"
                            : lock.Why();
        return outcome;
    }
    RemoveStaleCopies();
    if (!Load(outcome, true))
        return outcome;
    change(m_cached);
    Write(m_cached, outcome);
    return outcome;
}

// Reads the file into the cache unless it still holds what the cache has;
// with the lock held, an older version's record is written anew in this
// version's form, its file kept as record-v1-….json.
bool RecordFile::Load(RecordOutcome &outcome, bool locked)
{
    QByteArray bytes;
    try {
        const std::string read = ReadRegularFile(QFile::encodeName(m_path).toStdString(), kMaxRecordBytes);
        bytes = QByteArray(read.data(), qsizetype(read.size()));
    } catch (const FileReadError &error) {
        if (error.FailureKind() == FileReadError::Kind::Missing) {
            m_bytes.clear();
            m_cached = {};
            return true;
        }
        // Not a file, or too large to be one this program wrote: left as it is.
        m_bytes.clear();
        m_cached = {};
        outcome.ok = false;
        outcome.error = Native(m_path) + " cannot be read: " + QString::fromStdString(error.Cause());
        return false;
    }
    if (!m_bytes.isEmpty() && bytes == m_bytes)
        return true;
    ParsedRecord parsed = FromJson(bytes);
    if (parsed.failure) {
        m_bytes.clear();
        m_cached = {};
        if (*parsed.failure == ReadFailure::Newer) {
            // That version still needs it: left in place, and not written.
            outcome.ok = false;
            outcome.why = ReadFailure::Newer;
            outcome.error = Native(m_path) + " was written by a newer version of Vokaro, and is left as it is for it";
            return false;
        }
        return MoveAside(*parsed.failure, outcome);
    }
    m_bytes = std::move(bytes);
    m_cached = std::move(parsed.record);
    if (parsed.version < kRecordVersion && locked) {
        const QString aside = AsideName(m_path, QString("v%1").arg(parsed.version));
        if (QFile::copy(m_path, aside) && Write(m_cached, outcome))
            outcome.upgradedFrom = aside;
    }
    return true;
}

// A damaged record may still be worth something to the learner, so it is
// kept under another name.
bool RecordFile::MoveAside(ReadFailure why, RecordOutcome &outcome)
{
    const QString aside = AsideName(m_path, "damaged");
    outcome.why = why;
    if (!QFile::rename(m_path, aside)) {
        outcome.ok = false;
        outcome.error = Native(m_path) + " cannot be read, nor moved aside to " + Native(aside);
        return false;
    }
    outcome.movedAside = aside;
    return true;
}

// Written to a copy beside the record that then takes its name, so the
// record is the old or the new one whatever stops the program.
bool RecordFile::Write(const LearnerRecord &record, RecordOutcome &outcome)
{
    QByteArray bytes = ToJson(record);
    QByteArray copy = QFile::encodeName(m_path) + ".XXXXXX";
    const int fd = ::mkostemp(copy.data(), O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (!WriteAllBytes(fd, bytes) || ::fdatasync(fd) != 0)
            error = errno;
        if (::close(fd) != 0 && error == 0)
            error = errno;
        if (error == 0 && ::rename(copy.constData(), QFile::encodeName(m_path).constData()) != 0)
            error = errno;
        if (error != 0)
            ::unlink(copy.constData());
    }
    if (error == 0) {
        m_bytes = std::move(bytes);
        return true;
    }
    outcome.ok = false;
    outcome.error = Native(m_path) + " cannot be written: " + WriteErrorText(error);
    // The change stays in memory only; read the file anew next time.
    m_bytes.clear();
    return false;
}

// A copy killed in the middle of a write leaves its record.json.XXXXXX (six
// letters and digits drawn at random); under the lock no live copy is
// writing one. A name of small letters only ("backup") is more likely the
// learner's own and stays.
void RecordFile::RemoveStaleCopies()
{
    if (std::exchange(m_swept, true))
        return;
    static const QRegularExpression kCopy("^[A-Za-z0-9]{6}$");
    static const QRegularExpression kDrawn("[A-Z0-9]");
    const QFileInfo record(m_path);
    QDir folder = record.dir();
    const QString prefix = record.fileName() + '.';
    for (const QString &name : folder.entryList({prefix + "??????"}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString drawn = name.mid(prefix.size());
        const QFileInfo copy(folder.filePath(name));
        if (kCopy.match(drawn).hasMatch() && kDrawn.match(drawn).hasMatch() && !copy.isSymLink() && copy.isFile())
            QFile::remove(copy.filePath());
    }
}
