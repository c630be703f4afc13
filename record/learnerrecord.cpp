// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/learnerrecord.h"

#include "verbs/evaluation.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <utility>

namespace {

// Written by hand: building a QJsonDocument of a large record costs more
// than the rest of an update together.
void AppendString(QByteArray &out, const QString &text)
{
    out += '"';
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u00";
            out += "0123456789abcdef"[(c >> 4) & 0xf];
            out += "0123456789abcdef"[c & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendCounts(QByteArray &out, const std::array<std::int32_t, kTestKinds> &counts)
{
    out += '[';
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0)
            out += ',';
        out += QByteArray::number(counts[i]);
    }
    out += ']';
}

void AppendVerb(QByteArray &out, const QString &infinitive, const VerbStats &stats)
{
    AppendString(out, infinitive);
    out += ":{\"asked\":";
    AppendCounts(out, stats.asked);
    out += ",\"missed\":";
    AppendCounts(out, stats.missed);
    out += ",\"box\":" + QByteArray::number(stats.box) + ",\"last\":";
    AppendString(out, stats.lastAsked);
    out += '}';
}

void AppendTest(QByteArray &out, const TestEntry &entry)
{
    out += "{\"when\":";
    AppendString(out, entry.when);
    out += ",\"test\":" + QByteArray::number(entry.test) + ",\"questions\":" + QByteArray::number(entry.questions) +
           ",\"correct\":" + QByteArray::number(entry.correct) + ",\"percent\":" + QByteArray::number(entry.percent) +
           ",\"folder\":";
    AppendString(out, entry.folder);
    out += '}';
}

std::array<std::int32_t, kTestKinds> CountsFrom(const QJsonValue &value)
{
    std::array<std::int32_t, kTestKinds> counts{};
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size() && i < kTestKinds; ++i)
        counts[static_cast<std::size_t>(i)] = std::max(0, array[i].toInt());
    return counts;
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

TestEntry TestFromJson(const QJsonObject &object)
{
    return {object["when"].toString(), object["test"].toInt(),    object["questions"].toInt(),
            object["correct"].toInt(), object["percent"].toInt(), object["folder"].toString()};
}

} // namespace

QByteArray ToJson(const LearnerRecord &record)
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(record.verbs.size()) * 110 + record.history.size() * 130 + 64);
    out += "{\"version\":" + QByteArray::number(kRecordVersion) + ",\"verbs\":{";
    bool first = true;
    for (const auto &[infinitive, stats] : record.verbs) {
        if (!std::exchange(first, false))
            out += ',';
        AppendVerb(out, infinitive, stats);
    }
    out += "},\"history\":[";
    for (qsizetype i = 0; i < record.history.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendTest(out, record.history[i]);
    }
    out += "]}";
    return out;
}

ParsedRecord FromJson(const QByteArray &json)
{
    ParsedRecord parsed;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    const QJsonObject root = document.object();
    const QJsonValue version = root["version"];
    if (error.error != QJsonParseError::NoError || !document.isObject() || !version.isDouble() || version.toInt() < 1 ||
        !root["verbs"].isObject() || !root["history"].isArray()) {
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
    const auto first = [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    };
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
