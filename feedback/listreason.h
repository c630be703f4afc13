// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"

#include <QString>

#include <cstdint>

// The reason on a list entry that the list test marked: what kind of verb it
// is with its forms, and whether it belongs in the answer list; for a verb
// with both conjugations, how the "Include verbs with both…" option decided.
// moved tells in which list the entry was left.
QString ListReason(const TVerb &verb, bool findRegular, bool include, bool moved);

// One line of the end-of-test details for a marked entry:
// "Question 3, go: " and its reason.
QString ListMissLine(std::int32_t question, const TVerb &verb, bool findRegular, bool include, bool moved);
