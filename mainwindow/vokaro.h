// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

class TfVokaro;

// The one main window; set while it is being created, valid until it goes.
extern TfVokaro *fVokaro;

// Test kinds.
enum : std::int32_t { kListTest = 1, kYesNoTest = 2, kConjugationTest = 3, kAlternatesTest = 4 };

QString TestTitle(std::int32_t test);
QString TestDescription(std::int32_t test);

// Prepares the main window for a test kind and hands back the test's number
// of questions and list items and its zeroed question and correct counts.
// While creating, the focus is left alone.
void NewTest(std::int32_t test, std::int32_t setQuestions, std::int32_t setListItems, bool creating,
             std::int32_t &questions, std::int32_t &listItems, std::int32_t &question, std::int32_t &correct);
