// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "feedback/glossbook.h"
#include "mainwindow/answerboxes.h"
#include "mainwindow/mistakepractice.h"
#include "verbs/questionverbs.h"
#include "verbs/random.h"
#include "verbs/verb.h"
#include "verbs/verbgroups.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <vector>

class AnswerFeedback;
class Button;
class Image;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QToolButton;
class RecordKeeper;
class Shape;
class LanguageMenu;
class LearnerMemory;
class SpeakControl;
class VerbsMenu;

// The main window: the yes/no, conjugation and alternate-forms tests, the
// evaluation boxes every test reports to, and the menu.
class TfVokaro : public QMainWindow {
    Q_OBJECT
    // Before the fields that view it.
    QuestionVerbs m_questionVerbs;

public:
    TfVokaro();
    ~TfVokaro() override;

    // Controls, in creation (and stacking) order.
    Shape *Shape1;
    QLabel *stTitle;
    QPlainTextEdit *memoDetails;
    QLabel *laQuestion;
    QLabel *laInf;
    QLineEdit *edInf;
    QLabel *laPast;
    QLineEdit *edPast;
    QLabel *laParticiple;
    QLineEdit *edParticiple;
    QCheckBox *cbIrreg;
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *edQuestions;
    QLabel *Label3;
    QLineEdit *edCorrect;
    QLabel *Label4;
    QLineEdit *edFalse;
    QLabel *Label5;
    QLineEdit *edSuccess;
    Button *btQuestion;
    QLineEdit *edPast2;
    QLineEdit *edParticiple2;
    Button *btCorrect;
    Button *btFalse;
    Image *imEval;
    // The meaning of the verb asked; made when the first one is shown.
    QLabel *laGloss = nullptr;
    // Says the infinitive, after the answer the accepted forms (mTestSpeak).
    QToolButton *btSpeak;

    QMenu *mTest;
    QAction *mTestRegIrreg;
    QAction *mTestYesNo;
    QAction *mTestConj;
    QAction *mTestAlt;
    QAction *mTestSpeak;
    QAction *mTestReview;
    QAction *mTestProgress;
    QAction *mTestExit;
    QMenu *mSettings;
    QAction *mSettingsQuestions;
    QMenu *mSettingsLItems;
    QAction *mSettingsLItems5;
    QAction *mSettingsLItems10;
    QAction *mSettingsLItems15;
    VerbsMenu *mSettingsVerbs;
    LanguageMenu *mSettingsLanguage;
    QMenu *mHelp;
    QAction *mHelpHelp;
    QAction *mHelpAbout;

    QTimer *tiList;

    // The state of the test in progress and the two settings.
    std::int32_t iTest = 0;
    std::int32_t iVerbs = 0;
    std::int32_t iVerb = 0;
    std::int32_t iSetQuestions = 0;
    std::int32_t iQuestions = 0;
    std::int32_t iSetListItems = 0;
    std::int32_t iListItems = 0;
    std::int32_t iQuestion = 0;
    std::int32_t iCorrect = 0;
    bool bCreating = false;
    TVerbs aVerbs;
    TVerbsDone aVerbsDone;
    // The program's one random generator; the list window draws from it too.
    Random rRandom;
    // The learner record, and whether the test in progress is the review of
    // mistakes, which the record counts as a kind of its own.
    std::unique_ptr<RecordKeeper> pRecord;
    bool bReview = false;
    // The verbs given to the test in progress, asked in this order (the
    // review's, a practice's); empty when it draws them.
    const std::vector<std::int32_t> &aReview = m_questionVerbs.GivenVerbs();
    // The group of verbs of the test in progress (Settings, "Verbs", as it
    // was when the test was chosen) and its verbs, flagged when it starts;
    // no flags for all verbs.
    VerbGroup verbGroup = VerbGroup::All;
    std::vector<bool> aInGroup;
    // The misses of the test in progress, for a practice of them.
    MistakePractice practice;
    // The meanings of the verbs in the interface language, read at start-up.
    GlossBook glossBook;
    // The accepted forms and reasons shown after an answer, and the misses.
    std::unique_ptr<AnswerFeedback> feedback;
    // Whether the question on show has been answered, so that Speak says
    // its accepted forms.
    bool bAnswered = false;

    // Counts the tests chosen from the menu. A box with its own event loop
    // compares it before and after, as a menu command can run inside that
    // loop (queued, or a screen reader's action) and prepare a new test.
    std::uint32_t TestsChosen() const { return m_testsChosen; }

    // Starts practising the missed verbs once the handler that ended the
    // test has returned (the list window is closed by then), unless a test
    // has been chosen meanwhile.
    void PractiseMistakesSoon(std::vector<std::int32_t> missed);

    // What the end of a review says of the verbs it asked and of those
    // still due.
    QString ReviewEndNote() const;

private:
    std::uint32_t m_testsChosen = 0;
    // The record's side of the window, Speak and the answer boxes' table.
    std::unique_ptr<LearnerMemory> m_memory;
    std::unique_ptr<SpeakControl> m_speak;
    AnswerBoxes m_answerBoxes{};

    void CreateControls(QWidget *client);
    void CreateMenu();
    void CreateSpeech(QWidget *client);
    void SpeakAsked();
    void ChainTabOrder();
    void NameControls();
    void AddWindowKeys();
    void FormCreate();
    void RefuseTests();

    void StartTest(std::int32_t test);
    void StartGiven(std::vector<std::int32_t> verbs, const QString &title, const QString &description);
    bool CanStart();
    void AskQuestion(bool first);
    void AskYesNo(const QString &infinitive, const QString &past, const QString &participle);
    void ShowMeaning(const QString &infinitive, const QString &meaning);
    void AnswerQuestion();
    void GiveVerdict(bool claim);
    void AnswerJudged(bool right);
    void HandOver();
    void FocusAfterList();
    // The verb of the question on show.
    const TVerb &Asked() const;
    // The kind the record counts the test in progress as.
    std::int32_t RecordKind() const;
    void NoteTest(std::int32_t questions, std::int32_t correct);

    void btQuestionClick();
    void AnswerBoxReturn(QLineEdit *box);
    void btCorrectClick();
    void btFalseClick();
    void tiListTimer();
    void mTestRegIrregClick();
    void mSettingsQuestionsClick();
    void mSettingsLItems5Click();
    void mSettingsLItems10Click();
    void mSettingsLItems15Click();
    void SetListItems(std::int32_t items);
    void mHelpHelpClick();
    void mHelpAboutClick();

    void mTestYesNoClick();
    void mTestConjClick();
    void mTestAltClick();
    void mTestExitClick();
    void StartReview();
    // The review's item says how many verbs are due, as the Test menu opens.
    void CountDueReviews();
    void OpenProgress();
    void PractiseMistakes(const std::vector<std::int32_t> &missed);
    std::vector<bool> GroupVerbs();
    QString GroupName() const;
};
