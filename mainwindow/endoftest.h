// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The end-of-test box: the text and score, the verdict on the last answer
// (the box's appearing would cut its announcement short), the misses behind
// "Show Details", and with offerPractice the button "Practise mistakes";
// returns whether the learner chose it. A note follows the last verdict.
bool ShowEndOfTest(std::int32_t answered, std::int32_t questions, std::int32_t correct, const QString &details,
                   const QString &lastVerdict, bool offerPractice, QWidget *parent, const QString &note = {});
