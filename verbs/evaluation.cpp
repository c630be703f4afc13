// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/evaluation.h"

#include <cassert>
#include <cmath>

namespace {

// Done by hand so that the result does not hang on the FPU rounding mode.
double RoundHalfEven(double x)
{
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

} // namespace

int SuccessPercent(int questions, int correct)
{
    assert(questions >= 1);
    return static_cast<int>(RoundHalfEven(100.0 * correct / questions));
}

Grade GradeOf(int percent)
{
    if (percent >= 60)
        return Grade::Lime;
    if (percent >= 50)
        return Grade::Yellow;
    return Grade::Red;
}
