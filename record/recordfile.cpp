// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/recordfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A copy stopped while it made the lock file leaves it empty, and such a
// lock counts as left over only when it is this old; a live copy's update
// takes far less. The wait outlasts it.
constexpr int kStaleLockMs = 5000;
constexpr int kLockWaitMs = 6000;

bool Lock(QLockFile &lock)
{
    lock.setStaleLockTime(kStaleLockMs);
    return lock.tryLock(kLockWaitMs);
}

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// record.json -> record-damaged-20261216-020105.json, made unique.
QString AsideName(const QString &path, ReadFailure why)
{
    const QFileInfo info(path);
    const QString stem =
        info.dir().filePath(info.completeBaseName() + (why == ReadFailure::Newer ? "-newer-" : "-damaged-") +
                            QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    QString name = stem + suffix;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + '-' + QString::number(n) + suffix;
    return name;
}

} // namespace

RecordFile::RecordFile(const QString &path) : m_path(path) {}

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
    QLockFile lock(m_path + ".lock");
    if (!Lock(lock)) {
        outcome.ok = false;
        outcome.error = "another program keeps the record locked (" + Native(lock.fileName()) + ")";
        return {};
    }
    if (!Load(outcome))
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
    QLockFile lock(m_path + ".lock");
    if (!Lock(lock)) {
        outcome.ok = false;
        outcome.error = lock.error() == QLockFile::LockFailedError
                            ? "another program keeps the record locked (" + Native(lock.fileName()) + ")"
                            : "the lock file " + Native(lock.fileName()) + " cannot be made";
        return outcome;
    }
    if (!Load(outcome))
        return outcome;
    change(m_cached);
    Write(m_cached, outcome);
    return outcome;
}

// Reads the file into the cache unless it still holds what the cache has.
bool RecordFile::Load(RecordOutcome &outcome)
{
    QFile file(m_path);
    if (!file.exists()) {
        m_bytes.clear();
        m_cached = {};
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.ok = false;
        outcome.error = Native(m_path) + " cannot be read: " + file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    file.close();
    if (!m_bytes.isEmpty() && bytes == m_bytes)
        return true;
    ParsedRecord parsed = FromJson(bytes);
    if (parsed.failure) {
        m_bytes.clear();
        m_cached = {};
        return MoveAside(*parsed.failure, outcome);
    }
    m_bytes = std::move(bytes);
    m_cached = std::move(parsed.record);
    return true;
}

// An unreadable record may still be worth something to the learner (or to
// a newer Vokaro), so it is kept under another name.
bool RecordFile::MoveAside(ReadFailure why, RecordOutcome &outcome)
{
    const QString aside = AsideName(m_path, why);
    outcome.why = why;
    if (!QFile::rename(m_path, aside)) {
        outcome.ok = false;
        outcome.error = Native(m_path) + " cannot be read, nor moved aside to " + Native(aside);
        return false;
    }
    outcome.movedAside = aside;
    return true;
}

bool RecordFile::Write(const LearnerRecord &record, RecordOutcome &outcome)
{
    QByteArray bytes = ToJson(record);
    QSaveFile file(m_path);
    // A write cut short (a full disk) fails only the flush: commit() alone
    // would put the cut file in place of the record.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit()) {
        m_bytes = std::move(bytes);
        return true;
    }
    outcome.ok = false;
    outcome.error = Native(m_path) + " cannot be written: " + file.errorString();
    file.cancelWriting();
    // The change stays in memory only; read the file anew next time.
    m_bytes.clear();
    return false;
}
