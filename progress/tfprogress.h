// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/learnerrecord.h"
#include "verbs/verb.h"

#include <QDateTime>
#include <QDialog>

#include <functional>
#include <utility>

class Button;
class QLabel;
class QTableWidget;
class SuccessChart;

// The learner's progress: the finished tests, newest first, a chart of the
// last ones, the verbs missed most, the verbs in review with their next
// due time, and how many wait in review and are due today and this week.
class TfProgress : public QDialog {
    Q_OBJECT
public:
    // clear empties the record and gives back what it then holds.
    TfProgress(const TVerbs &verbs, std::function<LearnerRecord()> clear, QWidget *parent = nullptr);

    // now: what is due is due by then; unread: a record lies there that
    // could not be read, which Clear progress still clears.
    void Fill(const LearnerRecord &record, const QDateTime &now = QDateTime::currentDateTimeUtc(), bool unread = false);

    QLabel *laHistory;
    QTableWidget *tbHistory;
    QLabel *laChart;
    SuccessChart *chSuccess;
    QLabel *laMissed;
    QTableWidget *tbMissed;
    QLabel *laSchedule;
    QTableWidget *tbSchedule;
    QLabel *laReview;
    QLabel *laDue;
    Button *btClear;
    Button *btClose;

    // How many verbs the list of the most missed shows.
    static constexpr int kMostMissed = 10;
    // How many of the newest tests and of the verbs due soonest the tables
    // show: a row takes its time to fill and to measure, and a large record
    // has thousands. The counts below them cover every verb.
    static constexpr int kTableRows = 100;

private:
    void FitToScreen(const QWidget *parent);
    void FillHistory(const LearnerRecord &record);
    void FillMissed(const LearnerRecord &record);
    void FillSchedule(const QList<std::pair<QString, QDateTime>> &schedule);
    void ClearProgress();

    const TVerbs &m_verbs;
    std::function<LearnerRecord()> m_clear;
    QDateTime m_now;
};

// The name of a test kind in the history, the review included.
QString TestName(std::int32_t test);
