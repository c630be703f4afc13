// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/random.h"
#include "verbs/verb.h"

#include <string>

// The forms the yes/no test shows, and which of its eight ways chose them.
struct YesNoForms {
    int choice = 0;
    std::string past;
    std::string participle;

    bool operator==(const YesNoForms &) const = default;
};

// Picks the forms to show for verb: 0-1 both regular, 2 a correct
// participle with the regular past, 3 a correct past with the regular
// participle, 4-5 a correct past and participle, each from any triple, 6-7
// the proposal forms (only when the verb has them). Draws from random in
// that order: the choice, then the triple(s). verb.NTenses must be >= 1.
YesNoForms ChooseYesNoForms(const TVerb &verb, Random &random);
