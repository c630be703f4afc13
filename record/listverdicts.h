// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

// Which verbs of one judged list of the list test were placed right: an
// expected verb when the learner moved it, a moved verb only when it was
// expected, a verb left behind only when it was not. Left-behind entries are
// read after the marking, which upper-cases the expected ones.
std::vector<std::pair<std::string, bool>> ListVerdicts(std::span<const std::string> expected,
                                                       std::span<const std::string> given,
                                                       std::span<const std::string> leftBehind);
