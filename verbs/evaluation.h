// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The share of right answers in whole percent, rounded to nearest with an
// exact half going to the even neighbour. questions must be at least 1.
int SuccessPercent(int questions, int correct);

// The colour band of a score.
enum class Grade { Red, Yellow, Lime };

// 60 and above Lime, 50 to 59 Yellow, below 50 Red.
Grade GradeOf(int percent);
