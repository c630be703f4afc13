// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/listtest.h"
#include "verbs/verb.h"
#include "vlist/listfeedback.h"

#include <QDialog>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Announcer;
class Button;
class ContentScroller;
class Image;
class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;
class Random;

// The window of the regular/irregular list test, shown modally by the main
// window for each list test. It never calls the main window: it reports
// through bEvalChanged, bTestDone and bClose, which the main window's timer
// polls.
class TfList : public QDialog {
    Q_OBJECT
public:
    TfList();
    ~TfList() override;

    QLabel *stTitle;
    QRadioButton *rbReg;
    QRadioButton *rbIrreg;
    QCheckBox *cbInclude;
    QLabel *laQuestion;
    QLabel *Label1;
    QLabel *laAnswers;
    QListWidget *lbVerbs;
    QListWidget *lbAnswers;
    Button *btVerbAdd;
    Button *btVerbRemove;
    Image *imEval;
    Button *btQuestion;
    Button *btClose;

    std::int32_t iAnswers = 0;
    std::int32_t iUserAnswers = 0;
    std::vector<std::string> aAnswers;
    std::vector<std::string> aUserAnswers;
    std::int32_t iQuestions = 0;
    std::int32_t iListItems = 0;
    std::int32_t iQuestion = 0;
    std::int32_t iCorrect = 0;
    bool bEvalChanged = false;
    bool bClose = false;
    bool bTestDone = false;
    // The main window's table, shared, not copied.
    const TVerbs *aVerbs = nullptr;
    // Why each entry was marked, and the marks of the test for its end.
    ListFeedback feedback;

    // The hand-over: makes the window ready for a new list test of questions
    // lists of listItems verbs drawn from verbs with random, both of which
    // must outlive the test. The choices of list kind and the last question's
    // caption stay as the previous test left them.
    void Prepare(const TVerbs &verbs, Random &random, std::int32_t questions, std::int32_t listItems);

    // Ends the modal showing; only the main window's timer calls it. Any
    // other close (Escape, the window system) just asks for it via bClose.
    void CloseShowing();

    // Opens where all of it is on the screen, beside the rectangle given in
    // screen coordinates; on a screen too low its controls scroll.
    void PlaceOnScreen(const QRect &avoid);

    // The verdicts on the lists judged since they were last taken, which
    // bEvalChanged announces. They wait here, so a list judged and followed
    // by the next one before the main window's timer ticks is not lost.
    std::vector<ListVerdict> TakeVerdicts() { return std::exchange(m_judged, {}); }

    // The words of the last verdict for a screen reader; empty while a
    // question waits for its answer.
    const QString &LastVerdict() const { return m_verdict; }
    Announcer *VerdictAnnouncer() const { return m_announcer; }

protected:
    void closeEvent(QCloseEvent *event) override;

public slots:
    void reject() override;

private:
    void CreateControls();
    void ChainTabOrder();
    void NameControls();
    void Draw();
    void Judge();
    void MarkMistakes(QStringList &leftBehind, QStringList &movedWrongly);

    void btQuestionClick();
    void btVerbAddClick();
    void btVerbRemoveClick();
    void btCloseClick();
    void rbRegChange();
    void rbIrregChange();

    Random *m_random = nullptr;
    // The infinitives of the list on show, as drawn.
    std::vector<std::string> m_drawn;
    std::vector<ListVerdict> m_judged;
    bool m_closing = false;
    ContentScroller *m_scroller;
    Announcer *m_announcer;
    QString m_verdict;
    // Different infinitives of the table, counted when a test is prepared.
    std::int32_t m_distinct = 0;
};

// The one list window; valid from its creation until the program ends.
extern TfList *fList;
