// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <cstdint>

// What a screen reader says of a question and of a verdict, where a
// sighted learner reads boxes, colours and pictures.

// The name of an answer box while a question is asked: "Simple past of make".
QString AnswerBoxName(const QString &box, const QString &infinitive);

// The yes/no question on the verdict buttons: "tear – tore – teared: right or wrong?"
QString YesNoQuestionWords(const QString &infinitive, const QString &past, const QString &participle);

// "Right." or, for a wrong answer, "Wrong. Simple past: trusted. Past
// participle: trusted." and then each reason, one sentence each.
QString VerdictWords(bool right, const QStringList &pasts, const QStringList &participles,
                     const QStringList &reasons = {});

// The accepted forms, column by column, and then each reason: "Simple past:
// trusted. Past participle: trusted."
QString AcceptedFormsWords(const QStringList &pasts, const QStringList &participles, const QStringList &reasons = {});

// A reason for the verdict words: "Simple past: your entry differs only by
// capital letters."
QString BoxReasonWords(const QString &box, const QString &reason);

// The list test's question: "Question 2 of 5. Find all irregular verbs
// among: go, walk, see."
QString ListQuestionWords(std::int32_t question, std::int32_t questions, bool findRegular, const QStringList &verbs);

// "Right." or "Wrong. Should have been moved: go, see. Moved by mistake: walk."
QString ListVerdictWords(bool right, const QStringList &leftBehind, const QStringList &movedWrongly);
