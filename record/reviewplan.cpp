// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/reviewplan.h"

#include "text/bytes.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <unordered_map>

std::optional<std::int32_t> FindVerb(const TVerbs &verbs, const QString &infinitive)
{
    const std::string wanted = ToBytes(infinitive);
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        if (verbs[i].Tenses[1].Inf == wanted)
            return static_cast<std::int32_t>(i);
    }
    return std::nullopt;
}

namespace {

// Sorts before every valid time, as a verb of unknown due time is due.
qint64 DueKey(const QDateTime &due)
{
    return due.isValid() ? due.toSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

std::vector<std::int32_t> PlanReview(const LearnerRecord &record, const TVerbs &verbs, std::int32_t questions,
                                     const QDateTime &now, Random &random)
{
    // The first entry of an infinitive is the one asked, as a lookup finds it.
    std::unordered_map<std::string, std::int32_t> index;
    for (std::size_t i = 0; i < verbs.size(); ++i)
        index.emplace(verbs[i].Tenses[1].Inf, static_cast<std::int32_t>(i));

    std::vector<std::pair<qint64, std::int32_t>> plan;
    for (const auto &[infinitive, due] : ReviewSchedule(record)) {
        if (!DueBy(due, now))
            break; // the schedule is in order of due time
        if (const auto it = index.find(ToBytes(infinitive)); it != index.end())
            plan.emplace_back(DueKey(due), it->second);
    }
    // Shuffled with the program's generator, so a seed replays a review too,
    // then put in order of due time, which keeps ties in the drawn order.
    for (std::size_t i = plan.size(); i > 1; --i)
        std::swap(plan[i - 1], plan[static_cast<std::size_t>(random.Draw(static_cast<std::int32_t>(i)))]);
    std::stable_sort(plan.begin(), plan.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    plan.resize(std::min(plan.size(), static_cast<std::size_t>(std::max(questions, 0))));
    std::vector<std::int32_t> asked;
    for (const auto &[due, verb] : plan)
        asked.push_back(verb);
    return asked;
}

qsizetype DueCount(const LearnerRecord &record, const QDateTime &by)
{
    // In UTC, as the record's times are: a local time is converted anew at
    // each comparison.
    const QDateTime utc = by.toUTC();
    qsizetype due = 0;
    for (const auto &[infinitive, stats] : record.verbs)
        due += IsDue(stats, utc);
    return due;
}

qsizetype LearntCount(const LearnerRecord &record, const QStringList &infinitives, const QDateTime &now)
{
    qsizetype learnt = 0;
    for (const QString &infinitive : infinitives) {
        const auto it = record.verbs.find(infinitive);
        learnt += it != record.verbs.end() && !IsDue(it->second, now);
    }
    return learnt;
}

QList<std::pair<QString, QDateTime>> ReviewSchedule(const LearnerRecord &record)
{
    // Each verb's key is taken once, not at every comparison of the sort.
    std::vector<std::pair<qint64, std::pair<QString, QDateTime>>> keyed;
    for (const auto &[infinitive, stats] : record.verbs) {
        if (InReview(stats)) {
            const QDateTime due = DueTime(stats);
            keyed.push_back({DueKey(due), {infinitive, due}});
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<std::pair<QString, QDateTime>> schedule;
    schedule.reserve(qsizetype(keyed.size()));
    for (auto &[key, verb] : keyed)
        schedule.append(std::move(verb));
    return schedule;
}

std::optional<std::pair<QString, QDateTime>> NextDue(const LearnerRecord &record, const TVerbs &verbs)
{
    for (const auto &entry : ReviewSchedule(record)) {
        if (FindVerb(verbs, entry.first))
            return entry;
    }
    return std::nullopt;
}

QString NoReviewText(const LearnerRecord &record, const TVerbs &verbs)
{
    const qsizetype waiting = VerbsInReview(record).size();
    if (waiting == 0)
        return QCoreApplication::translate("ReviewPlan",
                                           "No verb is waiting for review: you have not missed any verb yet.");
    const auto next = NextDue(record, verbs);
    if (!next)
        return QCoreApplication::translate("ReviewPlan",
                                           "The %n verbs waiting for review are not in the verb files of this folder. "
                                           "They stay in your record.",
                                           nullptr, int(waiting));
    const QDateTime due = next->second.toLocalTime();
    //: %1 is a verb, %2 a date (2026-12-24), %3 a time of day (14:30). The last
    //: sentence names the menu items Settings, Verbs and My review as they read.
    return QCoreApplication::translate("ReviewPlan",
                                       "No verb is due for review now: the next one, %1, is due on %2 at %3. To "
                                       "practise the verbs in review before then, choose Settings, Verbs, My review "
                                       "and then a test.")
        .arg(next->first, due.toString("yyyy-MM-dd"), due.toString("HH:mm"));
}
