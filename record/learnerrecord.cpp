// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/learnerrecord.h"

#include "verbs/evaluation.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Written by hand: building a QJsonDocument of a large record costs more
// than the rest of an update together.
void AppendEscape(QByteArray &out, char16_t unit)
{
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += "0123456789abcdef"[(unit >> shift) & 0xf];
}

void AppendString(QByteArray &out, const QString &text)
{
    out += '"';
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = text[i];
        // A lone surrogate has no UTF-8 form; escaped, it reads back as it was.
        if (c.isHighSurrogate() && i + 1 < length && text[i + 1].isLowSurrogate()) {
            out += QString(text.constData() + i, 2).toUtf8();
            ++i;
        } else if (c.isSurrogate() || c.unicode() < 0x20) {
            AppendEscape(out, c.unicode());
        } else if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c.unicode());
        } else if (c.unicode() < 0x80) {
            out += char(c.unicode());
        } else {
            out += QString(c).toUtf8();
        }
    }
    out += '"';
}

void AppendValue(QByteArray &out, const QJsonValue &value);

// The keys a reader did not know, after the ones it wrote itself.
void AppendOther(QByteArray &out, const QJsonObject &other)
{
    for (auto it = other.begin(); it != other.end(); ++it) {
        out += ',';
        AppendString(out, it.key());
        out += ':';
        AppendValue(out, it.value());
    }
}

void AppendValue(QByteArray &out, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double: {
        const QVariant number = value.toVariant();
        out += number.typeId() == QMetaType::LongLong ? QByteArray::number(number.toLongLong())
                                                      : QByteArray::number(value.toDouble(), 'g', 17);
        break;
    }
    case QJsonValue::String:
        AppendString(out, value.toString());
        break;
    case QJsonValue::Array: {
        out += '[';
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                out += ',';
            AppendValue(out, array[i]);
        }
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        out += '{';
        QByteArray inner;
        AppendOther(inner, object);
        out += inner.mid(1);
        out += '}';
        break;
    }
    default:
        out += "null";
    }
}

QByteArray Key(const TestKind &kind)
{
    return QByteArray(kind.key.data(), qsizetype(kind.key.size()));
}

// {"conjugation":2,"review":1}: the kinds that counted, and the kinds of a
// later program kept as they were read.
void AppendCounts(QByteArray &out, const std::array<std::int32_t, kTestKinds> &counts, const QJsonValue &later)
{
    QByteArray inner;
    for (const TestKind &kind : kTestKindList) {
        if (const std::int32_t n = counts[static_cast<std::size_t>(kind.id - 1)]; n > 0)
            inner += ",\"" + Key(kind) + "\":" + QByteArray::number(n);
    }
    AppendOther(inner, later.toObject());
    out += '{' + inner.mid(1) + '}';
}

// The shortest digits that read back as the same number.
void AppendNumber(QByteArray &out, double number)
{
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, result.ptr - digits);
}

void AppendSchedule(QByteArray &out, const Schedule &schedule)
{
    out += ",\"stability\":";
    AppendNumber(out, schedule.memory.stability);
    out += ",\"difficulty\":";
    AppendNumber(out, schedule.memory.difficulty);
    out += ",\"interval\":" + QByteArray::number(schedule.interval);
}

void AppendVerb(QByteArray &out, const QString &infinitive, const VerbStats &stats)
{
    AppendString(out, infinitive);
    out += ":{\"asked\":";
    AppendCounts(out, stats.asked, stats.other["asked"]);
    out += ",\"missed\":";
    AppendCounts(out, stats.missed, stats.other["missed"]);
    out += ",\"box\":" + QByteArray::number(stats.box) + ",\"last\":";
    AppendString(out, stats.lastAsked);
    if (HasSchedule(stats))
        AppendSchedule(out, stats.schedule);
    QJsonObject other = stats.other;
    other.remove("asked"_L1);
    other.remove("missed"_L1);
    AppendOther(out, other);
    out += '}';
}

// A test kind as AppendTest writes it: by key, or as it was read.
void AppendKind(QByteArray &out, std::int32_t test, QJsonObject &other)
{
    if (const TestKind *kind = FindTestKind(test)) {
        out += ",\"test\":\"" + Key(*kind) + '"';
        other.remove("test"_L1);
    } else if (test != 0 && !other.contains("test"_L1)) {
        out += ",\"test\":" + QByteArray::number(test);
    }
}

void AppendSummary(QByteArray &out, const TestSummary &summary)
{
    out += "{\"month\":";
    AppendString(out, summary.month);
    QJsonObject other = summary.other;
    AppendKind(out, summary.test, other);
    out += ",\"tests\":" + QByteArray::number(summary.tests) +
           ",\"questions\":" + QByteArray::number(summary.questions) +
           ",\"correct\":" + QByteArray::number(summary.correct);
    AppendOther(out, other);
    out += '}';
}

void AppendTest(QByteArray &out, const TestEntry &entry)
{
    out += "{\"when\":";
    AppendString(out, entry.when);
    // A kind this program does not know is in other, as it was read.
    QJsonObject other = entry.other;
    AppendKind(out, entry.test, other);
    out += ",\"questions\":" + QByteArray::number(entry.questions) +
           ",\"correct\":" + QByteArray::number(entry.correct) + ",\"percent\":" + QByteArray::number(entry.percent) +
           ",\"folder\":";
    AppendString(out, entry.folder);
    AppendOther(out, other);
    out += '}';
}

// A count as the program can have written it: a whole number from 0 to high.
std::int32_t Bounded(const QJsonValue &value, std::int32_t high)
{
    const double number = value.toDouble();
    if (!(number > 0)) // also NaN
        return 0;
    return number >= high ? high : static_cast<std::int32_t>(number);
}

QJsonObject OtherKeys(const QJsonObject &object, std::initializer_list<QLatin1StringView> known)
{
    QJsonObject other = object;
    for (const QLatin1StringView key : known)
        other.remove(key);
    return other;
}

const TestKind *KindOf(const QString &key)
{
    return FindTestKind(std::string_view(key.toStdString()));
}

// Version 1 counted by position, the kinds in the order of their numbers;
// version 2 by key, where a key this program does not know goes to later.
std::array<std::int32_t, kTestKinds> CountsFrom(const QJsonValue &value, int version, QJsonObject &later)
{
    std::array<std::int32_t, kTestKinds> counts{};
    if (version == 1) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size() && i < kTestKinds; ++i)
            counts[static_cast<std::size_t>(i)] = Bounded(array[i], kMaxCount);
        return counts;
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (const TestKind *kind = KindOf(it.key()))
            counts[static_cast<std::size_t>(kind->id - 1)] = Bounded(it.value(), kMaxCount);
        else
            later.insert(it.key(), it.value());
    }
    return counts;
}

// A number of the record within low and high, or nothing for one that is
// missing or no number.
std::optional<double> Within(const QJsonValue &value, double low, double high)
{
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || std::isnan(number))
        return std::nullopt;
    return std::clamp(number, low, high);
}

// As written, within the model's bounds; a verb without one (an older
// record) gets the schedule its box stands for.
Schedule ScheduleFromJson(const QJsonObject &object, const VerbStats &stats)
{
    const auto stability = Within(object["stability"], fsrs::kMinStability, fsrs::kMaxStability);
    const auto difficulty = Within(object["difficulty"], fsrs::kMinDifficulty, fsrs::kMaxDifficulty);
    const auto interval = Within(object["interval"], 0, fsrs::kMaxIntervalDays);
    if (!stability || !difficulty || !interval)
        return ScheduleFromBox(stats);
    return {{*stability, *difficulty}, int(*interval)};
}

VerbStats VerbFromJson(const QJsonObject &object, int version)
{
    VerbStats stats;
    QJsonObject laterAsked, laterMissed;
    stats.asked = CountsFrom(object["asked"], version, laterAsked);
    stats.missed = CountsFrom(object["missed"], version, laterMissed);
    for (std::size_t i = 0; i < stats.missed.size(); ++i)
        stats.missed[i] = std::min(stats.missed[i], stats.asked[i]);
    stats.box = Bounded(object["box"], kTopBox);
    SetLastAsked(stats, object["last"].toString());
    stats.schedule = ScheduleFromJson(object, stats);
    stats.other = OtherKeys(
        object, {"asked"_L1, "missed"_L1, "box"_L1, "last"_L1, "stability"_L1, "difficulty"_L1, "interval"_L1});
    if (!laterAsked.isEmpty())
        stats.other.insert("asked"_L1, laterAsked);
    if (!laterMissed.isEmpty())
        stats.other.insert("missed"_L1, laterMissed);
    return stats;
}

// Version 1 wrote the number; a key reads in any version, so that a
// record read once reads the same after it was written as version 2.
const TestKind *TestKindOf(const QJsonValue &test, int version)
{
    return test.isString()                   ? KindOf(test.toString())
           : version == 1 && test.isDouble() ? FindTestKind(test.toInt())
                                             : nullptr;
}

TestSummary SummaryFromJson(const QJsonObject &object)
{
    TestSummary summary;
    summary.month = object["month"].toString();
    const QJsonValue test = object["test"];
    const TestKind *kind = TestKindOf(test, kRecordVersion);
    summary.test = kind ? kind->id : 0;
    summary.tests = Bounded(object["tests"], kMaxCount);
    summary.questions = Bounded(object["questions"], kMaxCount);
    summary.correct = std::min(Bounded(object["correct"], kMaxCount), summary.questions);
    summary.other = OtherKeys(object, {"month"_L1, "tests"_L1, "questions"_L1, "correct"_L1});
    if (kind || test.isUndefined())
        summary.other.remove("test"_L1);
    return summary;
}

TestEntry TestFromJson(const QJsonObject &object, int version)
{
    TestEntry entry;
    entry.when = object["when"].toString();
    const QJsonValue test = object["test"];
    const TestKind *kind = TestKindOf(test, version);
    entry.test = kind ? kind->id : 0;
    entry.questions = Bounded(object["questions"], kMaxCount);
    entry.correct = std::min(Bounded(object["correct"], kMaxCount), entry.questions);
    entry.percent = Bounded(object["percent"], 100);
    entry.folder = object["folder"].toString();
    entry.other = OtherKeys(object, {"when"_L1, "questions"_L1, "correct"_L1, "percent"_L1, "folder"_L1});
    if (kind || test.isUndefined())
        entry.other.remove("test"_L1);
    return entry;
}

// The version, checked before anything else: a number this program reads,
// or any other above the first, which a newer program wrote.
int CheckVersion(const QJsonValue &value)
{
    double number = value.toDouble(-1);
    if (value.isString()) {
        bool ok = false;
        number = value.toString().toDouble(&ok);
        if (!ok)
            return 0;
    } else if (!value.isDouble()) {
        return 0;
    }
    if (number == 1 || number == kRecordVersion)
        return int(number);
    return number > 1 ? kRecordVersion + 1 : 0;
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
    out += ']';
    // Only when there are any, so that an older program's record reads and
    // writes as it did.
    if (!record.summaries.isEmpty()) {
        out += ",\"summaries\":[";
        for (qsizetype i = 0; i < record.summaries.size(); ++i) {
            if (i > 0)
                out += ',';
            AppendSummary(out, record.summaries[i]);
        }
        out += ']';
    }
    AppendOther(out, record.other);
    out += '}';
    return out;
}

ParsedRecord FromJson(const QByteArray &json)
{
    ParsedRecord parsed;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    const QJsonObject root = document.object();
    const int version =
        error.error == QJsonParseError::NoError && document.isObject() ? CheckVersion(root["version"]) : 0;
    if (version > kRecordVersion) {
        parsed.failure = ReadFailure::Newer;
        return parsed;
    }
    if (version == 0 || !root["verbs"].isObject() || !root["history"].isArray()) {
        parsed.failure = ReadFailure::Damaged;
        return parsed;
    }
    parsed.version = version;
    const QJsonObject verbs = root["verbs"].toObject();
    for (auto it = verbs.begin(); it != verbs.end(); ++it)
        parsed.record.verbs.emplace_hint(parsed.record.verbs.end(), it.key(),
                                         VerbFromJson(it.value().toObject(), version));
    const QJsonArray history = root["history"].toArray();
    parsed.record.history.reserve(history.size());
    for (const QJsonValue &entry : history)
        parsed.record.history.append(TestFromJson(entry.toObject(), version));
    parsed.record.other = OtherKeys(root, {"version"_L1, "verbs"_L1, "history"_L1});
    // Anything else under the name is a later program's, kept as it is.
    if (const QJsonValue summaries = root["summaries"]; summaries.isArray()) {
        for (const QJsonValue &summary : summaries.toArray())
            parsed.record.summaries.append(SummaryFromJson(summary.toObject()));
        parsed.record.other.remove("summaries"_L1);
    }
    // A record an older program kept growing.
    FoldHistory(parsed.record);
    return parsed;
}

ParsedRecord FromFile(const QByteArray &bytes, qsizetype &recordEnd, qsizetype &consumed)
{
    consumed = bytes.size();
    recordEnd = -1;
    const qsizetype newline = bytes.indexOf('\n');
    if (newline >= 0) {
        ParsedRecord parsed = FromJson(bytes.left(newline));
        if (!parsed.failure) {
            recordEnd = newline + 1;
            consumed = recordEnd + ApplyEvents(parsed.record, QByteArrayView(bytes).sliced(recordEnd));
            return parsed;
        }
    }
    return FromJson(bytes); // one document over several lines, or damaged
}

namespace {

void ApplyAnswers(LearnerRecord &record, const QJsonObject &event)
{
    const QString key = event["test"].toString();
    const TestKind *kind = KindOf(key);
    const QString when = event["when"].toString();
    for (const QJsonValue &answer : event["answers"].toArray()) {
        const QString infinitive = answer[0].toString();
        const bool right = answer[1].toBool();
        if (!answer[0].isString() || !answer[1].isBool())
            continue;
        VerbStats &stats = record.verbs[infinitive];
        if (kind) {
            NoteAnswer(stats, kind->id, right, when);
            continue;
        }
        // A kind of a later program: counted under its key, as read.
        GradeAnswer(stats, right, when);
        const auto add = [&](QLatin1StringView counts) {
            QJsonObject later = stats.other[counts].toObject();
            later.insert(key, std::min(Bounded(later[key], kMaxCount) + 1, kMaxCount));
            stats.other.insert(counts, later);
        };
        add("asked"_L1);
        if (!right) {
            add("missed"_L1);
            stats.box = 1;
        }
    }
}

} // namespace

qsizetype ApplyEvents(LearnerRecord &record, QByteArrayView bytes)
{
    qsizetype done = 0;
    for (qsizetype end = bytes.indexOf('\n'); end >= 0; end = bytes.indexOf('\n', done)) {
        const QJsonObject event = QJsonDocument::fromJson(bytes.sliced(done, end - done).toByteArray()).object();
        if (event["answers"].isArray())
            ApplyAnswers(record, event);
        else if (event["finished"].isObject()) {
            record.history.append(TestFromJson(event["finished"].toObject(), kRecordVersion));
            FoldHistory(record);
        }
        done = end + 1;
    }
    return done;
}

QByteArray AnswersLine(const QList<std::pair<QString, bool>> &answers, std::int32_t test, const QString &when)
{
    QByteArray out = "{\"answers\":[";
    for (qsizetype i = 0; i < answers.size(); ++i) {
        out += i > 0 ? ",[" : "[";
        AppendString(out, answers[i].first);
        out += answers[i].second ? ",true]" : ",false]";
    }
    const TestKind *kind = FindTestKind(test);
    out += "],\"test\":\"" + (kind ? Key(*kind) : QByteArray::number(test)) + "\",\"when\":";
    AppendString(out, when);
    out += "}\n";
    return out;
}

QByteArray TestLine(const TestEntry &entry)
{
    QByteArray out = "{\"finished\":";
    AppendTest(out, entry);
    out += "}\n";
    return out;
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

namespace {

// yyyy-MM of a time as the record writes it, or empty for one that is none.
QString MonthOf(const QString &when)
{
    static const QRegularExpression kMonth("^[0-9]{4}-[0-9]{2}");
    const QRegularExpressionMatch match = kMonth.match(when);
    return match.hasMatch() ? match.captured() : QString();
}

// The summary of the entry's month and kind; the month is most often the
// last one's.
TestSummary &SummaryFor(QList<TestSummary> &summaries, const TestEntry &entry)
{
    const QString month = MonthOf(entry.when);
    const QJsonValue later = entry.test == 0 ? entry.other.value("test"_L1) : QJsonValue(QJsonValue::Undefined);
    for (qsizetype i = summaries.size() - 1; i >= 0; --i) {
        TestSummary &summary = summaries[i];
        if (summary.month == month && summary.test == entry.test && summary.other.value("test"_L1) == later)
            return summary;
    }
    TestSummary &summary = summaries.emplace_back();
    summary.month = month;
    summary.test = entry.test;
    if (!later.isUndefined())
        summary.other.insert("test"_L1, later);
    return summary;
}

std::int32_t Sum(std::int32_t a, std::int32_t b)
{
    return std::min(a + b, kMaxCount); // both at most kMaxCount
}

} // namespace

void FoldHistory(LearnerRecord &record)
{
    const qsizetype folded = record.history.size() - kKeptTests;
    if (folded <= 0)
        return;
    for (qsizetype i = 0; i < folded; ++i) {
        const TestEntry &entry = record.history[i];
        TestSummary &summary = SummaryFor(record.summaries, entry);
        summary.tests = Sum(summary.tests, 1);
        summary.questions = Sum(summary.questions, entry.questions);
        summary.correct = std::min(Sum(summary.correct, entry.correct), summary.questions);
    }
    record.history.remove(0, folded);
}

void NoteTest(LearnerRecord &record, std::int32_t test, std::int32_t questions, std::int32_t correct,
              const QString &folder, const QString &when)
{
    const std::int32_t percent = questions > 0 ? SuccessPercent(questions, correct) : 0;
    record.history.append({when, test, questions, correct, percent, folder, {}});
    FoldHistory(record);
}

QString RecordTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}
