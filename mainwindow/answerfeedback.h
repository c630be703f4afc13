// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/answerboxes.h"
#include "toolkit/colors.h"
#include "verbs/answercheck.h"
#include "verbs/verb.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class Announcer;
class QLabel;
class QLineEdit;
class QWidget;

// What the main window tells the learner beyond the marks: the accepted
// forms in a display box beside the infinitive after a wrong answer, under
// a caption, with the near misses (capitals, blanks) in view, the reason on
// every marked box, and the misses of the test for its end.
class AnswerFeedback {
public:
    // The box is made on client, beside the infinitive, when first needed.
    AnswerFeedback(QWidget *client, const AnswerBoxes &boxes);

    // Shows the accepted forms of verb, column by column, in the box
    // edAccepted under its caption; HideAccepted hides them again.
    void ShowAccepted(const TVerb &verb);
    void HideAccepted();
    // The box, or null before it was first shown.
    QLineEdit *AcceptedBox() const { return m_accepted; }

    // A typed answer of the conjugation or the alternate-forms test was
    // judged; the verdict says which boxes were marked and how.
    void AnswerJudged(const TVerb &verb, const Verdict &verdict);
    void AnswerJudged(const TVerb &verb, const AlternatesVerdict &verdict);
    // A yes/no verdict (claim: "Correct") was judged.
    void VerdictJudged(const TVerb &verb, bool claim, const Verdict &verdict);

    // A new question is on show: the box and the reasons go.
    void QuestionAsked();
    // A test was chosen: the misses go too. In the alternate-forms test the
    // second answer boxes take the place of the near misses beside the
    // answers, which then go above the box.
    void TestChosen(bool alternates);

    // The words of the last verdict for a screen reader, empty once a new
    // question is asked; TellVerdict says them wherever the focus is.
    const QString &VerdictWords() const { return m_verdict; }
    void TellVerdict();
    Announcer *VerdictAnnouncer() const { return m_announcer; }

    // One line per missed question of the test in progress.
    const QStringList &Misses() const { return m_misses; }

private:
    // A box given a reason: its mark's description, and the description
    // with the reason, until the reasons are cleared.
    struct Reason {
        QLineEdit *box;
        QString mark;
        QString described;
    };

    void ExplainMarks(const TVerb &verb, bool alternates, const AlternatesVerdict &marks, TColor wrongColor);
    void ClearReasons();
    void Clear();
    QString Typed(AnswerBoxIndex box) const;
    QStringList SpokenReasons(const TVerb &verb, const AlternatesVerdict &marks) const;
    void MakeLabels();
    void PlaceHints();
    void ShowHints(const TVerb &verb, const AlternatesVerdict &marks);

    QWidget *m_client;
    AnswerBoxes m_boxes;
    // The accepted forms under their caption, and the near misses.
    QLineEdit *m_accepted = nullptr;
    QLabel *m_acceptedCaption = nullptr;
    QLabel *m_hint = nullptr;
    bool m_alternates = false;
    Announcer *m_announcer;
    QString m_verdict;
    QStringList m_misses;
    std::vector<Reason> m_reasons;
};
