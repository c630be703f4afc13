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

RecordFile::RecordFile(const QString &path) : path_(path) {}

QString RecordFile::DefaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath("record.json");
}

LearnerRecord RecordFile::Read(RecordOutcome &outcome)
{
    outcome = {};
    if (!QFileInfo::exists(path_))
        return {};
    QLockFile lock(path_ + ".lock");
    if (!Lock(lock)) {
        outcome.ok = false;
        outcome.error = "another program keeps the record locked (" + Native(lock.fileName()) + ")";
        return {};
    }
    if (!Load(outcome))
        return {};
    return cached_;
}

RecordOutcome RecordFile::Update(const std::function<void(LearnerRecord &)> &change)
{
    RecordOutcome outcome;
    if (path_.isEmpty() || !QDir().mkpath(QFileInfo(path_).absolutePath())) {
        outcome.ok = false;
        outcome.error = path_.isEmpty() ? "this system names no folder for it"
                                        : "its folder " + Native(QFileInfo(path_).absolutePath()) + " cannot be made";
        return outcome;
    }
    QLockFile lock(path_ + ".lock");
    if (!Lock(lock)) {
        outcome.ok = false;
        outcome.error = lock.error() == QLockFile::LockFailedError
                            ? "another program keeps the record locked (" + Native(lock.fileName()) + ")"
                            : "the lock file " + Native(lock.fileName()) + " cannot be made";
        return outcome;
    }
    if (!Load(outcome))
        return outcome;
    change(cached_);
    Write(cached_, outcome);
    return outcome;
}

// Reads the file into the cache unless it still holds what the cache has.
bool RecordFile::Load(RecordOutcome &outcome)
{
    QFile file(path_);
    if (!file.exists()) {
        bytes_.clear();
        cached_ = {};
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.ok = false;
        outcome.error = Native(path_) + " cannot be read: " + file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    file.close();
    if (!bytes_.isEmpty() && bytes == bytes_)
        return true;
    ParsedRecord parsed = FromJson(bytes);
    if (parsed.failure) {
        bytes_.clear();
        cached_ = {};
        return MoveAside(*parsed.failure, outcome);
    }
    bytes_ = std::move(bytes);
    cached_ = std::move(parsed.record);
    return true;
}

// An unreadable record may still be worth something to the learner (or to
// a newer Vokaro), so it is kept under another name.
bool RecordFile::MoveAside(ReadFailure why, RecordOutcome &outcome)
{
    const QString aside = AsideName(path_, why);
    outcome.why = why;
    if (!QFile::rename(path_, aside)) {
        outcome.ok = false;
        outcome.error = Native(path_) + " cannot be read, nor moved aside to " + Native(aside);
        return false;
    }
    outcome.movedAside = aside;
    return true;
}

bool RecordFile::Write(const LearnerRecord &record, RecordOutcome &outcome)
{
    QByteArray bytes = ToJson(record);
    QSaveFile file(path_);
    // A write cut short (a full disk) fails only the flush: commit() alone
    // would put the cut file in place of the record.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit()) {
        bytes_ = std::move(bytes);
        return true;
    }
    outcome.ok = false;
    outcome.error = Native(path_) + " cannot be written: " + file.errorString();
    file.cancelWriting();
    // The change stays in memory only; read the file anew next time.
    bytes_.clear();
    return false;
}
