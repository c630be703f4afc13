// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/verb.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class Button;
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

    // Entries 1 .. 15 are used; entry 0 stays empty.
    std::int32_t iAnswers = 0;
    std::int32_t iUserAnswers = 0;
    std::array<std::string, 16> aAnswers;
    std::array<std::string, 16> aUserAnswers;
    std::int32_t iVerbs = 0;
    std::int32_t iQuestions = 0;
    std::int32_t iListItems = 0;
    std::int32_t iQuestion = 0;
    std::int32_t iCorrect = 0;
    bool bEvalChanged = false;
    bool bClose = false;
    bool bTestDone = false;
    // The main window's table and random generator, shared, set at the hand-over.
    const TVerbs *aVerbs = nullptr;
    Random *pRandom = nullptr;

    // Ends the modal showing; only the main window's timer calls it. Any
    // other close (Escape, the window system) just asks for it via bClose.
    void CloseShowing();

protected:
    void closeEvent(QCloseEvent *event) override;

public slots:
    void reject() override;

private:
    void CreateControls();
    void SetTabOrder();
    void Draw();
    void Judge();
    void MarkMistakes();

    void btQuestionClick();
    void btVerbAddClick();
    void btVerbRemoveClick();
    void btCloseClick();
    void rbRegChange();
    void rbIrregChange();

    bool bClosing = false;
    // Different infinitives of the table, counted at each test's start.
    std::int32_t iDistinct = 0;
};

// The one list window; valid from its creation until the program ends.
extern TfList *fList;
