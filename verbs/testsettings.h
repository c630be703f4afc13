// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The test lengths of Settings: what a test asks until the learner chooses
// otherwise, and what may be chosen. A verb set should hold enough verbs
// for the defaults.
inline constexpr std::int32_t kDefaultQuestions = 20;
// Fewer questions than this are raised to it.
inline constexpr std::int32_t kLeastQuestions = 5;
inline constexpr std::int32_t kDefaultListItems = 10;
// The items of Settings, "Number of list items".
inline constexpr std::array<std::int32_t, 3> kListItemChoices{5, 10, 15};

static_assert(kLeastQuestions <= kDefaultQuestions);
static_assert(kListItemChoices[0] <= kDefaultListItems && kDefaultListItems <= kListItemChoices.back());
