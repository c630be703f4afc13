// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The four tests, as the main window's iTest holds them.
enum : std::int32_t { kListTest = 1, kYesNoTest = 2, kConjugationTest = 3, kAlternatesTest = 4 };
