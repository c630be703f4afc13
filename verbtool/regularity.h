// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

// Whether form is a regular simple past of inf by English spelling: + "ed",
// + "d" after "e", "y" to "ied" after a consonant, "c" to "cked", or the last
// consonant doubled.
bool IsRegularForm(std::string_view inf, std::string_view form);

// The simple past and participle the yes/no test builds for verb with the
// given doubling flag.
std::pair<std::string, std::string> RuleForms(const TVerb &verb, bool doubled);

// Whether those built forms are accepted as right for verb.
bool RuleAccepted(const TVerb &verb, bool doubled);

// Whether the verb's correct forms include a regular conjugation: the rule
// builds one with either flag, or a simple past and a participle are
// regular by spelling (the rule cannot build "carried").
bool HasRegularConjugation(const TVerb &verb);

// One pair, simple past equal to participle, and regular: a verb of regular.txt.
bool IsRegularOnly(const TVerb &verb);

// A final consonant (not w, x or y) after a single vowel: visit, stop.
bool EndsConsonantVowelConsonant(std::string_view s);

// Whether a learner would double the last letter before "ed": a final
// consonant after a single vowel, in a word of one syllable or one ending in
// such a verb of the table (babysit, forget), whose infinitives are given
// sorted.
bool GuessDoubling(std::string_view inf, std::span<const std::string_view> sortedInfinitives);
