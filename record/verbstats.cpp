// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/verbstats.h"

#include <algorithm>
#include <numeric>

void NoteAnswer(VerbStats &stats, std::int32_t test, bool right, const QString &when)
{
    Q_ASSERT(test >= 1 && test <= kTestKinds);
    const auto kind = static_cast<std::size_t>(test - 1);
    stats.asked[kind] = std::min(stats.asked[kind] + 1, kMaxCount);
    stats.lastAsked = when;
    if (!right) {
        stats.missed[kind] = std::min(stats.missed[kind] + 1, kMaxCount);
        stats.box = 1;
    } else if (test == kReviewTest && stats.box > 0) {
        stats.box = stats.box >= kBoxesToLeave ? 0 : stats.box + 1;
    }
}

bool InReview(const VerbStats &stats)
{
    return stats.box > 0;
}

std::int32_t TotalMissed(const VerbStats &stats)
{
    return std::accumulate(stats.missed.begin(), stats.missed.end(), 0);
}

std::int32_t TotalAsked(const VerbStats &stats)
{
    return std::accumulate(stats.asked.begin(), stats.asked.end(), 0);
}
