// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/bytes.h"
#include "toolkit/colors.h"
#include "verbs/answercheck.h"
#include "verbs/testkind.h"
#include "verbs/verb.h"

#include <QString>

#include <cstdint>

class TfVokaro;

// The one main window; set while it is being created, valid until it goes.
extern TfVokaro *fVokaro;

QString TestTitle(std::int32_t test);
QString TestDescription(std::int32_t test);

// Prepares the main window for a test kind and hands back the test's number
// of questions and list items and its zeroed question and correct counts.
// While creating, the focus is left alone.
void NewTest(std::int32_t test, std::int32_t setQuestions, std::int32_t setListItems, bool creating,
             std::int32_t &questions, std::int32_t &listItems, std::int32_t &question, std::int32_t &correct);

// Fills the four evaluation boxes from a question count (at least 1) and a
// correct count, the success box graded red, yellow or lime.
void ShowEvaluation(std::int32_t questions, std::int32_t correct);

// Counts a right answer, shows the right or false picture and refreshes the
// evaluation. A picture that cannot be read is reported and the rest still
// happens, so the test goes on.
void ShowResult(bool isCorrect, std::int32_t questions, std::int32_t &correct);

// Says that the test is over, then leaves "Start" disabled.
void EndOfTest();

// The answer checks, applied to the main window: each judges the texts,
// colours the boxes of the wrong entries (mark: clRed when typed, clYellow
// when shown in the yes/no test) and hands the judge's verdict on.
Verdict CheckConjugation(const TVerb &verb, const QString &past, const QString &participle, TColor mark);
Verdict CheckYesNo(const TVerb &verb, const QString &past, const QString &participle, bool claim);
AlternatesVerdict CheckAlternates(const TVerb &verb, const QString &past1, const QString &participle1,
                                  const QString &past2, const QString &participle2);
