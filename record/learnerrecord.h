// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/verbstats.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

// The version this program writes; it reads version 1 too (counts by the
// kinds' positions, tests by their numbers). A record of any other is not
// read.
inline constexpr int kRecordVersion = 2;

// One finished test.
struct TestEntry {
    QString when;          // ISO 8601, UTC
    std::int32_t test = 0; // 0: a kind this program does not know, named in other
    std::int32_t questions = 0;
    std::int32_t correct = 0;
    std::int32_t percent = 0;
    QString folder;    // where the verb files were read
    QJsonObject other; // keys this program does not know, kept as read

    bool operator==(const TestEntry &) const = default;
};

// The finished tests of one month and kind, folded out of the history.
struct TestSummary {
    QString month;         // yyyy-MM of their times, or empty for a time that is none
    std::int32_t test = 0; // 0: a kind this program does not know, named in other
    std::int32_t tests = 0;
    std::int32_t questions = 0;
    std::int32_t correct = 0;
    QJsonObject other; // keys this program does not know, kept as read

    bool operator==(const TestSummary &) const = default;
};

// How many of the newest finished tests the history keeps one by one,
// far more than Progress shows; older ones are folded into summaries, so
// the record stays small whatever the number of tests.
inline constexpr qsizetype kKeptTests = 1000;

// Everything the program remembers of the learner: each verb by its
// infinitive, the newest finished tests, oldest first, and the older ones
// in summaries, oldest month first.
struct LearnerRecord {
    std::map<QString, VerbStats> verbs;
    QList<TestEntry> history;
    QList<TestSummary> summaries;
    QJsonObject other; // keys this program does not know, kept as read

    bool operator==(const LearnerRecord &) const = default;
};

QByteArray ToJson(const LearnerRecord &record);

// Why a record could not be read, or nothing when it was.
enum class ReadFailure { Damaged, Newer };

struct ParsedRecord {
    LearnerRecord record;
    std::optional<ReadFailure> failure;
    int version = 0; // of the record read
};

// Reads what ToJson wrote; counts that are missing read as 0, and counts
// beyond what the program can have written are cut to what it can. The
// version is checked first: a record of a version this program does not
// know is Newer, whatever its layout.
ParsedRecord FromJson(const QByteArray &json);

// The record file: the record as ToJson wrote it on its first line, then
// the events noted since, one a line (AnswersLine, TestLine). A file of one
// JSON document over several lines or without its newline (written by
// hand, or by version 1) reads too; recordEnd is then -1, as no event may
// follow it. Lines that are no event are skipped; consumed is where the
// last whole line ends, so a line cut short by a kill is left for the next
// writer to cut off.
ParsedRecord FromFile(const QByteArray &bytes, qsizetype &recordEnd, qsizetype &consumed);

// The events of the lines in bytes, applied in order; returns where the
// last whole line ends.
qsizetype ApplyEvents(LearnerRecord &record, QByteArrayView bytes);

// One event line, ending in a newline: answers of one test kind given at
// when, or a finished test.
QByteArray AnswersLine(const QList<std::pair<QString, bool>> &answers, std::int32_t test, const QString &when);
QByteArray TestLine(const TestEntry &entry);

// The verbs in review, by infinitive.
QList<QString> VerbsInReview(const LearnerRecord &record);

// Up to count verbs missed at least once, most missed first, ties by name.
QList<QString> MostMissed(const LearnerRecord &record, int count);

// Folds the oldest finished tests beyond kKeptTests into the summaries.
void FoldHistory(LearnerRecord &record);

// Adds a finished test with its success in whole percent.
void NoteTest(LearnerRecord &record, std::int32_t test, std::int32_t questions, std::int32_t correct,
              const QString &folder, const QString &when);

// Now, or the time given, as the record writes times.
QString RecordTime(const QDateTime &time = QDateTime::currentDateTimeUtc());
