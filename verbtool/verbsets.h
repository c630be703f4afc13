// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbtool/verbfolder.h"
#include "verbtool/verbtable.h"

#include <string>

// The verbs a list names, taken from a bundled set with their forms,
// doubling flags and wrong pairs, as a table that ImportRows makes into
// the four files; a verb the set lacks is an error naming the nearest one
// it has. list comes from ReadTableBytes with TableUse::Infinitives.
Table PickVerbs(const Table &list, const std::string &shown, const VerbFolder &bundled,
                const std::string &bundledShown);

// Every verb of a and b as such a table: a verb in both (the same
// infinitive, from the same file) is taken from a, with a warning when b
// has it otherwise.
Table MergeSets(const VerbFolder &a, const std::string &aShown, const VerbFolder &b, const std::string &bShown);
