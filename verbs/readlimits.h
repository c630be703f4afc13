// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The most the program reads from any one file; beyond these a file is
// refused rather than read until memory runs out.
inline constexpr std::uint64_t kMiB = 1024 * 1024;
inline constexpr std::uint64_t kMaxVerbFileBytes = 64 * kMiB;
// The help window lays out a line in time that grows with its length, about
// half a second for 1 MiB: a larger help text would freeze it.
inline constexpr std::uint64_t kMaxHelpFileBytes = 1 * kMiB;
inline constexpr std::uint64_t kMaxPictureBytes = 16 * kMiB;
inline constexpr int kMaxPictureSide = 8000;
// A learner record of 10,000 verbs and 10,000 tests takes under 3 MiB.
inline constexpr std::uint64_t kMaxRecordBytes = 16 * kMiB;
// The settings file holds one short line.
inline constexpr std::uint64_t kMaxSettingsBytes = 64 * 1024;
