// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"

#include <QStringList>

#include <cstdint>

// Lines of the end-of-test details, one per missed question: the
// infinitive, what the learner answered or judged, and the accepted forms.
QString ConjugationMissLine(const TVerb &verb, const QString &past, const QString &participle);
QString AlternatesMissLine(const TVerb &verb, const QString &past1, const QString &participle1, const QString &past2,
                           const QString &participle2);
QString YesNoMissLine(const TVerb &verb, const QString &shownPast, const QString &shownParticiple, bool claim);

// The end-of-test message: that the test is over (or, when fewer questions
// were answered than it had, that it ended early for want of a fitting
// verb), where to start a new one, and the score of the answered questions.
QString EndOfTestText(std::int32_t answered, std::int32_t questions, std::int32_t correct);

// The details of the end-of-test box: a heading and the lines of the misses,
// or nothing when there were none.
QString MissesDetails(const QString &heading, const QStringList &lines);

// What the end of a review says of the schedule: how many of its verbs are
// learnt for now (not due again yet) and how many verbs are still due.
QString ReviewEndText(qsizetype learnt, qsizetype stillDue);
