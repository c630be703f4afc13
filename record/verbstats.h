// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/testkind.h"

#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>

// Right answers in a row in the review that take a verb out of it.
inline constexpr int kBoxesToLeave = 3;

// The most any count of the record holds: far more answers than a learner
// gives, and the sums over all kinds stay within range.
inline constexpr std::int32_t kMaxCount = 100'000'000;
static_assert(kMaxCount * static_cast<std::int64_t>(kTestKinds) < INT32_MAX);

// What the record knows of one verb. box 0: not in review; 1 to 3: in
// review, raised by each right answer in the review.
struct VerbStats {
    std::array<std::int32_t, kTestKinds> asked{};
    std::array<std::int32_t, kTestKinds> missed{};
    int box = 0;
    QString lastAsked; // ISO 8601, UTC
    QJsonObject other; // keys this program does not know, kept as read

    bool operator==(const VerbStats &) const = default;
};

// Counts one judged answer of a test kind of kTestKindList: a miss anywhere puts the
// verb into the first box; a right answer in the review moves it up one
// box, and out of the review after the last.
void NoteAnswer(VerbStats &stats, std::int32_t test, bool right, const QString &when);

bool InReview(const VerbStats &stats);

std::int32_t TotalMissed(const VerbStats &stats);
std::int32_t TotalAsked(const VerbStats &stats);
