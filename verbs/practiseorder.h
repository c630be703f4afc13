// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/random.h"

#include <cstdint>
#include <span>
#include <vector>

// The questions of "Practise mistakes": each verb missed in a test once,
// however often it was missed, in an order drawn with the program's
// generator. It draws only when the test is over, so the test's own draws
// are those of a run without the practice.
std::vector<std::int32_t> PractiseOrder(std::span<const std::int32_t> missed, Random &random);
