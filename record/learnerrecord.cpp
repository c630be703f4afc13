// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/learnerrecord.h"

#include "verbs/evaluation.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

QJsonArray Counts(const std::array<std::int32_t, kTestKinds> &counts)
{
    QJsonArray array;
    for (const std::int32_t n : counts)
        array.append(n);
    return array;
}

std::array<std::int32_t, kTestKinds> CountsFrom(const QJsonValue &value)
{
    std::array<std::int32_t, kTestKinds> counts{};
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size() && i < kTestKinds; ++i)
        counts[static_cast<std::size_t>(i)] = std::max(0, array[i].toInt());
    return counts;
}

QJsonObject VerbToJson(const VerbStats &stats)
{
    return {{"asked", Counts(stats.asked)},
            {"missed", Counts(stats.missed)},
            {"box", stats.box},
            {"last", stats.lastAsked}};
}

VerbStats VerbFromJson(const QJsonObject &object)
{
    VerbStats stats;
    stats.asked = CountsFrom(object["asked"]);
    stats.missed = CountsFrom(object["missed"]);
    stats.box = std::clamp(object["box"].toInt(), 0, kBoxesToLeave);
    stats.lastAsked = object["last"].toString();
    return stats;
}

QJsonObject TestToJson(const TestEntry &entry)
{
    return {{"when", entry.when},       {"test", entry.test},       {"questions", entry.questions},
            {"correct", entry.correct}, {"percent", entry.percent}, {"folder", entry.folder}};
}

TestEntry TestFromJson(const QJsonObject &object)
{
    return {object["when"].toString(),     object["test"].toInt(),    object["questions"].toInt(),
            object["correct"].toInt(),     object["percent"].toInt(), object["folder"].toString()};
}

} // namespace

QByteArray ToJson(const LearnerRecord &record)
{
    // Inserted in key order, each insert appends: a large record stays quick.
    QJsonObject verbs;
    for (const auto &[infinitive, stats] : record.verbs)
        verbs.insert(infinitive, VerbToJson(stats));
    QJsonArray history;
    for (const TestEntry &entry : record.history)
        history.append(TestToJson(entry));
    const QJsonObject root{{"version", kRecordVersion}, {"verbs", verbs}, {"history", history}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

ParsedRecord FromJson(const QByteArray &json)
{
    ParsedRecord parsed;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    const QJsonObject root = document.object();
    const QJsonValue version = root["version"];
    if (error.error != QJsonParseError::NoError || !document.isObject() || !version.isDouble() ||
        version.toInt() < 1 || !root["verbs"].isObject() || !root["history"].isArray()) {
        parsed.failure = ReadFailure::Damaged;
        return parsed;
    }
    if (version.toInt() > kRecordVersion) {
        parsed.failure = ReadFailure::Newer;
        return parsed;
    }
    const QJsonObject verbs = root["verbs"].toObject();
    for (auto it = verbs.begin(); it != verbs.end(); ++it)
        parsed.record.verbs.emplace_hint(parsed.record.verbs.end(), it.key(), VerbFromJson(it.value().toObject()));
    const QJsonArray history = root["history"].toArray();
    parsed.record.history.reserve(history.size());
    for (const QJsonValue &entry : history)
        parsed.record.history.append(TestFromJson(entry.toObject()));
    return parsed;
}

QList<QString> VerbsInReview(const LearnerRecord &record)
{
    QList<QString> verbs;
    for (const auto &[infinitive, stats] : record.verbs) {
        if (InReview(stats))
            verbs.append(infinitive);
    }
    return verbs;
}

QList<QString> MostMissed(const LearnerRecord &record, int count)
{
    std::vector<std::pair<std::int32_t, QString>> missed;
    for (const auto &[infinitive, stats] : record.verbs) {
        if (const std::int32_t n = TotalMissed(stats); n > 0)
            missed.emplace_back(n, infinitive);
    }
    const auto first = [](const auto &a, const auto &b) { return a.first != b.first ? a.first > b.first : a.second < b.second; };
    const std::size_t kept = std::min(missed.size(), static_cast<std::size_t>(std::max(count, 0)));
    std::partial_sort(missed.begin(), missed.begin() + static_cast<std::ptrdiff_t>(kept), missed.end(), first);
    QList<QString> names;
    for (std::size_t i = 0; i < kept; ++i)
        names.append(missed[i].second);
    return names;
}

void NoteTest(LearnerRecord &record, std::int32_t test, std::int32_t questions, std::int32_t correct,
              const QString &folder, const QString &when)
{
    const std::int32_t percent = questions > 0 ? SuccessPercent(questions, correct) : 0;
    record.history.append({when, test, questions, correct, percent, folder});
}

QString RecordTime()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}
