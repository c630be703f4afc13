// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/learnerrecord.h"
#include "verbs/verb.h"

#include <QDialog>

#include <functional>

class Button;
class QLabel;
class QTableWidget;
class SuccessChart;

// The learner's progress: the finished tests, newest first, a chart of the
// last ones, the verbs missed most and how many wait in review.
class TfProgress : public QDialog {
    Q_OBJECT
public:
    // clear empties the record and gives back what it then holds.
    TfProgress(const TVerbs &verbs, std::function<LearnerRecord()> clear, QWidget *parent = nullptr);

    void Fill(const LearnerRecord &record);

    QLabel *laHistory;
    QTableWidget *tbHistory;
    QLabel *laChart;
    SuccessChart *chSuccess;
    QLabel *laMissed;
    QTableWidget *tbMissed;
    QLabel *laReview;
    Button *btClear;
    Button *btClose;

    // How many verbs the list of the most missed shows.
    static constexpr int kMostMissed = 10;

private:
    void FitToScreen(const QWidget *parent);
    void FillHistory(const LearnerRecord &record);
    void FillMissed(const LearnerRecord &record);
    void btClearClick();

    const TVerbs &m_verbs;
    std::function<LearnerRecord()> m_clear;
};

// The name of a test kind in the history, the review included.
QString TestName(std::int32_t test);
