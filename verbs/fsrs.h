// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The memory model that decides when a verb is asked again: FSRS-6 with its
// 21 published default weights, from the open-spaced-repetition project. A
// verb's memory is its stability (days until the chance of recall falls to
// 90%) and its difficulty (1 to 10); each answer is a grade.
namespace fsrs {

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct Memory {
    double stability = 0;
    double difficulty = 0;

    bool operator==(const Memory &) const = default;
};

inline constexpr std::array<double, 21> kDefaultWeights{
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};

// The chance of recall asked for when the next review is set.
inline constexpr double kDesiredRetention = 0.9;

// Bounds of the model's state; a record's values are kept within them.
inline constexpr double kMinStability = 0.001;
inline constexpr double kMaxStability = 36500;
inline constexpr double kMinDifficulty = 1;
inline constexpr double kMaxDifficulty = 10;
inline constexpr int kMaxIntervalDays = 36500;

// The chance of recall after elapsedDays at this stability.
double Retrievability(double elapsedDays, double stability);

// The memory after the first answer ever.
Memory FirstReview(Grade grade);

// The memory after an answer elapsedDays (whole days) after the one
// before; an answer on the same day (0) counts as a short-term review.
Memory NextReview(const Memory &memory, int elapsedDays, Grade grade);

// The days until the chance of recall falls to kDesiredRetention: at least
// one, at most kMaxIntervalDays.
int IntervalDays(double stability);

} // namespace fsrs
