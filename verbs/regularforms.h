// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"

#include <string>

// Builds the regular simple past and/or past participle of verb: an empty
// string is filled with the stem + "ed"; when both forms then end in "ed"
// they are brought into agreement. Reads only Tenses[1].Inf and Double.
void RegularForms(const TVerb &verb, std::string &past, std::string &participle);
