// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/listtest.h"
#include "verbs/random.h"
#include "verbs/verb.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QWidget;
class RecordKeeper;

// What the main window keeps in the learner record and asks of it: the
// answers and tests it notes, the review of mistakes it plans, the words
// of the review's menu item and end, the verbs in review for a group, and
// the Progress window.
class LearnerMemory {
    Q_DECLARE_TR_FUNCTIONS(TfVokaro)
public:
    // The record of this user, reporting its troubles in message boxes
    // over parent.
    static std::unique_ptr<RecordKeeper> MakeRecordKeeper(QWidget *parent);

    LearnerMemory(RecordKeeper &record, const TVerbs &verbs);

    // kind: the kind of test the record counts it for.
    void NoteAnswer(const TVerb &verb, bool right, std::int32_t kind);
    void NoteTest(std::int32_t kind, std::int32_t questions, std::int32_t correct);
    // Each verb of a judged list counts as one answer of the list test.
    void NoteListVerdicts(const std::vector<ListVerdict> &verdicts);

    // The due verbs a review of at most questions asks, in order; empty when
    // none is due, and then NoReviewText says why.
    std::vector<std::int32_t> PlanReview(std::int32_t questions, Random &random);
    QString NoReviewText();
    // The review's menu item, with the number of verbs due.
    QString ReviewItemText();
    // What the end of a review says of the verbs it asked and of those
    // still due.
    QString ReviewEndNote(const std::vector<std::int32_t> &asked);

    // The infinitives in review, as the verb files spell them.
    std::set<std::string> VerbsInReview();

    // Shows the Progress window over parent until it is closed.
    void ShowProgress(QWidget *parent);

private:
    RecordKeeper &m_record;
    const TVerbs &m_verbs;
};
