// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/fsrs.h"

#include <algorithm>
#include <cmath>

namespace fsrs {

namespace {

const auto &w = kDefaultWeights;

double Decay()
{
    return -w[20];
}

// Chosen so that the chance of recall is 90% after stability days.
double Factor()
{
    return std::pow(0.9, 1 / Decay()) - 1;
}

int Index(Grade grade)
{
    return static_cast<int>(grade);
}

double ClampDifficulty(double difficulty)
{
    return std::clamp(difficulty, kMinDifficulty, kMaxDifficulty);
}

double ClampStability(double stability)
{
    return std::clamp(stability, kMinStability, kMaxStability);
}

double InitialDifficulty(Grade grade)
{
    return w[4] - std::exp(w[5] * (Index(grade) - 1)) + 1;
}

// Linear damping: the nearer to 10, the less a miss adds; then a slight
// pull towards the difficulty of a first answer "Easy" (unclamped).
double NextDifficulty(double difficulty, Grade grade)
{
    const double delta = -w[6] * (Index(grade) - 3);
    const double damped = difficulty + delta * (10 - difficulty) / 9;
    return ClampDifficulty(w[7] * InitialDifficulty(Grade::Easy) + (1 - w[7]) * damped);
}

double RecallStability(const Memory &m, double recall, Grade grade)
{
    const double hardPenalty = grade == Grade::Hard ? w[15] : 1;
    const double easyBonus = grade == Grade::Easy ? w[16] : 1;
    return m.stability * (1 + std::exp(w[8]) * (11 - m.difficulty) * std::pow(m.stability, -w[9]) *
                                  (std::exp(w[10] * (1 - recall)) - 1) * hardPenalty * easyBonus);
}

double ForgetStability(const Memory &m, double recall)
{
    const double forgot = w[11] * std::pow(m.difficulty, -w[12]) * (std::pow(m.stability + 1, w[13]) - 1) *
                          std::exp(w[14] * (1 - recall));
    // Never above what a same-day miss would leave.
    return std::min(forgot, m.stability / std::exp(w[17] * w[18]));
}

double ShortTermStability(double stability, Grade grade)
{
    double increase = std::exp(w[17] * (Index(grade) - 3 + w[18])) * std::pow(stability, -w[19]);
    if (grade >= Grade::Good)
        increase = std::max(increase, 1.0);
    return stability * increase;
}

} // namespace

double Retrievability(double elapsedDays, double stability)
{
    return std::pow(1 + Factor() * elapsedDays / stability, Decay());
}

Memory FirstReview(Grade grade)
{
    return {ClampStability(w[Index(grade) - 1]), ClampDifficulty(InitialDifficulty(grade))};
}

Memory NextReview(const Memory &memory, int elapsedDays, Grade grade)
{
    double stability = 0;
    if (elapsedDays < 1) {
        stability = ShortTermStability(memory.stability, grade);
    } else {
        const double recall = Retrievability(elapsedDays, memory.stability);
        stability = grade == Grade::Again ? ForgetStability(memory, recall) : RecallStability(memory, recall, grade);
    }
    // The stability is worked out from the difficulty before this answer.
    return {ClampStability(stability), NextDifficulty(memory.difficulty, grade)};
}

int IntervalDays(double stability)
{
    const double days = stability / Factor() * (std::pow(kDesiredRetention, 1 / Decay()) - 1);
    return static_cast<int>(std::clamp(std::round(days), 1.0, double(kMaxIntervalDays)));
}

} // namespace fsrs
