// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/tfvokaro.h"

#include "feedback/spokenwords.h"
#include "feedback/toofewverbs.h"
#include "help/helpfile.h"
#include "help/tfhelp.h"
#include "i18n/language.h"
#include "mainwindow/about.h"
#include "mainwindow/answerfeedback.h"
#include "mainwindow/glosslabel.h"
#include "mainwindow/languagemenu.h"
#include "mainwindow/learnermemory.h"
#include "mainwindow/speakcontrol.h"
#include "mainwindow/verbfilereport.h"
#include "mainwindow/verbsmenu.h"
#include "mainwindow/vokaro.h"
#include "mainwindow/windowkeys.h"
#include "record/recordkeeper.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/errorreport.h"
#include "toolkit/fonts.h"
#include "toolkit/image.h"
#include "toolkit/layout.h"
#include "toolkit/marks.h"
#include "toolkit/message.h"
#include "toolkit/screenfit.h"
#include "toolkit/shape.h"
#include "toolkit/stepcaptions.h"
#include "verbs/listtest.h"
#include "verbs/practiseorder.h"
#include "verbs/questiondraw.h"
#include "verbs/readverbs.h"
#include "verbs/strtoint.h"
#include "verbs/testsettings.h"
#include "verbs/yesnoforms.h"
#include "vlist/tflist.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

namespace {

constexpr int kClientWidth = 810;
constexpr int kClientHeight = 375;
constexpr int kFontHeight = 17;

// A display-only edit: read-only, window-coloured, skipped by Tab.
QLineEdit *DisplayEdit(QLineEdit *edit, Qt::Alignment alignment = Qt::AlignLeft)
{
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setAlignment(alignment | Qt::AlignVCenter);
    SetColor(edit, clForm);
    return edit;
}

QAction *MenuItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QMenu *SubMenu(QWidget *parent, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// Milliseconds since the system started, as the random seed.
std::uint32_t TickCount()
{
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count());
}

void TellTooFewVerbs(QWidget *parent, const QString &text)
{
    ShowMessage(QMessageBox::Warning, TfVokaro::tr("Too few verbs"), text, "tooFewVerbs", parent);
}

} // namespace

TfVokaro::TfVokaro()
{
    fVokaro = this;
    setObjectName("fVokaro");
    setWindowTitle(tr("Orvelle: English verbs"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *client = new QWidget(this);
    client->setObjectName("client");
    client->setFont(WindowFont(kFontHeight));
    client->setMinimumSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    CreateControls(client);
    m_answerBoxes = MakeAnswerBoxes(edPast, edPast2, edParticiple, edParticiple2, laPast, laParticiple);
    feedback = std::make_unique<AnswerFeedback>(client, m_answerBoxes);
    CreateMenu();
    CreateSpeech(client);
    ChainTabOrder();
    NameControls();
    AddWindowKeys();

    tiList = new QTimer(this);
    tiList->setObjectName("tiList");
    tiList->setInterval(10);
    ConnectGuarded(tiList, &QTimer::timeout, this, &TfVokaro::tiListTimer);
    ConnectGuarded(btQuestion, &QPushButton::clicked, this, &TfVokaro::btQuestionClick);
    ConnectGuarded(btCorrect, &QPushButton::clicked, this, &TfVokaro::btCorrectClick);
    ConnectGuarded(btFalse, &QPushButton::clicked, this, &TfVokaro::btFalseClick);
    for (QLineEdit *box : {edPast, edParticiple, edPast2, edParticiple2})
        connect(box, &QLineEdit::returnPressed, this, [this, box] { AnswerBoxReturn(box); });

    pRecord = LearnerMemory::MakeRecordKeeper(this);
    m_memory = std::make_unique<LearnerMemory>(*pRecord, aVerbs);

    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(34, 19);
    MoveOnScreen(this, QRect(pos(), size()));

    if (!RunGuarded([this] { FormCreate(); }))
        RefuseTests();
}

TfVokaro::~TfVokaro()
{
    if (fVokaro == this)
        fVokaro = nullptr;
}

void TfVokaro::CreateControls(QWidget *client)
{
    Shape1 = Place(new Shape(client), "Shape1", 640, 8, 161, 209);
    stTitle = Place(new QLabel(tr("Tenses conjugation test."), client), "stTitle", 8, 8, 600, 38);
    stTitle->setFont(WindowFont(20, true));
    stTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    memoDetails = Place(new QPlainTextEdit(client), "memoDetails", 8, 56, 600, 57);
    memoDetails->setPlainText(tr("Find the conjugated form of the simple past (preterite) and the past participle of "
                                 "randomly selected verbs."));
    memoDetails->setReadOnly(true);
    memoDetails->setFocusPolicy(Qt::ClickFocus);
    memoDetails->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoDetails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColor(memoDetails, clCream);
    //: The label above the question before the first one is asked.
    laQuestion = Place(new QLabel(tr("Question"), client), "laQuestion", 8, 194, 69, 23);
    laQuestion->setFont(WindowFont(17, false, true));
    //: The label of the verb asked; about 12 letters fit.
    laInf = Place(new QLabel(tr("Infinitive"), client), "laInf", 8, 244, 65, 23);
    edInf = DisplayEdit(Place(new QLineEdit(client), "edInf", 128, 240, 230, 31));
    //: The tense (past simple, preterite), as schools name it; about 12 letters fit.
    laPast = Place(new QLabel(tr("Simple past"), client), "laPast", 8, 292, 88, 23);
    edPast = Place(new QLineEdit(client), "edPast", 128, 288, 230, 31);
    //: The past participle, as schools name it; about 12 letters fit.
    laParticiple = Place(new QLabel(tr("Past participle"), client), "laParticiple", 8, 340, 106, 23);
    edParticiple = Place(new QLineEdit(client), "edParticiple", 128, 336, 230, 31);
    //: Keep the leading blank; about 20 letters fit.
    cbIrreg = Place(new QCheckBox(tr(" Irregular verbs only"), client), "cbIrreg", 8, 144, 176, 27);
    cbIrreg->setFocusPolicy(Qt::ClickFocus);
    //: The heading of the score box; about 10 letters fit.
    Label1 = Place(new QLabel(tr("Evaluation:"), client), "Label1", 648, 16, 88, 23);
    Label1->setFont(WindowFont(17, true));
    //: Score box: questions asked so far; about 10 letters fit.
    Label2 = Place(new QLabel(tr("Questions"), client), "Label2", 648, 60, 76, 23);
    edQuestions = DisplayEdit(Place(new QLineEdit(client), "edQuestions", 735, 56, 57, 31), Qt::AlignRight);
    //: Score box: answers right so far; about 10 letters fit.
    Label3 = Place(new QLabel(tr("Correct", "score"), client), "Label3", 648, 100, 56, 23);
    edCorrect = DisplayEdit(Place(new QLineEdit(client), "edCorrect", 735, 96, 57, 31), Qt::AlignRight);
    //: Score box: answers wrong so far; about 10 letters fit.
    Label4 = Place(new QLabel(tr("False", "score"), client), "Label4", 648, 140, 36, 23);
    edFalse = DisplayEdit(Place(new QLineEdit(client), "edFalse", 735, 136, 57, 31), Qt::AlignRight);
    //: Score box: the share of right answers; about 10 letters fit.
    Label5 = Place(new QLabel(tr("Success"), client), "Label5", 648, 180, 58, 23);
    edSuccess = DisplayEdit(Place(new QLineEdit(client), "edSuccess", 735, 176, 57, 31), Qt::AlignRight);
    btQuestion = Place(new Button(StartCaption(), client), "btQuestion", 707, 336, 94, 31);
    edPast2 = Place(new QLineEdit(client), "edPast2", 378, 288, 230, 31);
    edParticiple2 = Place(new QLineEdit(client), "edParticiple2", 378, 336, 230, 31);
    //: Yes/no test: the learner's verdict that the forms shown are right; about 10 letters fit.
    btCorrect = Place(new Button(tr("Correct", "verdict"), client), "btCorrect", 707, 240, 94, 31);
    //: Yes/no test: the learner's verdict that the forms shown are wrong; about 10 letters fit.
    btFalse = Place(new Button(tr("False", "verdict"), client), "btFalse", 707, 288, 94, 31);
    imEval = Place(new Image(client), "imEval", 664, 336, 31, 31);
    for (QLabel *label : {laQuestion, laInf, laPast, laParticiple, Label1, Label2, Label3, Label4, Label5})
        AutoSize(label);
}

// Each caption's & marks its key, one letter per menu; the captions are
// read without it.
void TfVokaro::CreateMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName("mMenu");

    mTest = SubMenu(this, "mTest", tr("&Test"));
    mTestRegIrreg = MenuItem(mTest, "mTestRegIrreg", tr("&Regular/Irregular test"));
    mTestYesNo = MenuItem(mTest, "mTestYesNo", tr("Tenses &yes/no test"));
    mTestConj = MenuItem(mTest, "mTestConj", tr("Tenses &conjugation test"));
    mTestAlt = MenuItem(mTest, "mTestAlt", tr("Tenses &alternate forms test"));
    // What acts on the question on show.
    mTest->addSeparator();
    mTestSpeak = MenuItem(mTest, "mTestSpeak", tr("&Speak"));
    // The tests, what the record shows, leaving.
    mTest->addSeparator();
    mTestReview = MenuItem(mTest, "mTestReview", tr("Review &mistakes"));
    mTestProgress = MenuItem(mTest, "mTestProgress", tr("&Progress"));
    mTest->addSeparator();
    mTestExit = MenuItem(mTest, "mTestExit", tr("E&xit"));
    bar->addMenu(mTest);

    mSettings = SubMenu(this, "mSettings", tr("&Settings"));
    mSettingsQuestions = MenuItem(mSettings, "mSettingsQuestions", tr("Number of &questions ..."));
    mSettingsLItems = SubMenu(mSettings, "mSettingsLItems", tr("Number of &list items"));
    mSettings->addMenu(mSettingsLItems);
    // Three numbers, two of them starting with 1: each its own digit.
    mSettingsLItems5 = MenuItem(mSettingsLItems, "mSettingsLItems5", tr("&5"));
    mSettingsLItems10 = MenuItem(mSettingsLItems, "mSettingsLItems10", tr("1&0"));
    mSettingsLItems15 = MenuItem(mSettingsLItems, "mSettingsLItems15", tr("&15"));
    for (QAction *item : {mSettingsLItems5, mSettingsLItems10, mSettingsLItems15})
        item->setCheckable(true);
    SetListItems(kDefaultListItems);
    mSettingsVerbs = new VerbsMenu(mSettings);
    mSettings->addMenu(mSettingsVerbs);
    mSettingsLanguage = new LanguageMenu(OfferedLanguages(), InterfaceLanguage(), mSettings);
    mSettings->addMenu(mSettingsLanguage);
    bar->addMenu(mSettings);

    mHelp = SubMenu(this, "mHelp", tr("&Help"));
    mHelpHelp = MenuItem(mHelp, "mHelpHelp", tr("&Help"));
    mHelpAbout = MenuItem(mHelp, "mHelpAbout", tr("&About"));
    bar->addMenu(mHelp);

    ConnectGuarded(mTestRegIrreg, &QAction::triggered, this, &TfVokaro::mTestRegIrregClick);
    ConnectGuarded(mTestYesNo, &QAction::triggered, this, &TfVokaro::mTestYesNoClick);
    ConnectGuarded(mTestConj, &QAction::triggered, this, &TfVokaro::mTestConjClick);
    ConnectGuarded(mTestAlt, &QAction::triggered, this, &TfVokaro::mTestAltClick);
    ConnectGuarded(mTestExit, &QAction::triggered, this, &TfVokaro::mTestExitClick);
    ConnectGuarded(mTestReview, &QAction::triggered, this, &TfVokaro::StartReview);
    ConnectGuarded(mTestProgress, &QAction::triggered, this, &TfVokaro::OpenProgress);
    ConnectGuarded(mTest, &QMenu::aboutToShow, this, &TfVokaro::CountDueReviews);
    ConnectGuarded(mSettingsQuestions, &QAction::triggered, this, &TfVokaro::mSettingsQuestionsClick);
    ConnectGuarded(mSettingsLItems5, &QAction::triggered, this, &TfVokaro::mSettingsLItems5Click);
    ConnectGuarded(mSettingsLItems10, &QAction::triggered, this, &TfVokaro::mSettingsLItems10Click);
    ConnectGuarded(mSettingsLItems15, &QAction::triggered, this, &TfVokaro::mSettingsLItems15Click);
    ConnectGuarded(mHelpHelp, &QAction::triggered, this, &TfVokaro::mHelpHelpClick);
    ConnectGuarded(mHelpAbout, &QAction::triggered, this, &TfVokaro::mHelpAboutClick);
}

// Tab reaches the buttons and the answer boxes only.
void TfVokaro::ChainTabOrder()
{
    QWidget *const order[] = {btQuestion, btCorrect, btFalse, edPast, edParticiple, edPast2, edParticiple2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Gives screen readers a name for every control that takes input or shows
// a result, and keeps the labels on the white evaluation frame dark.
void TfVokaro::NameControls()
{
    const std::pair<QLabel *, QWidget *> buddies[] = {
        {laInf, edInf},      {laPast, edPast},  {laParticiple, edParticiple}, {Label2, edQuestions},
        {Label3, edCorrect}, {Label4, edFalse}, {Label5, edSuccess},
    };
    for (const auto &[label, control] : buddies)
        label->setBuddy(control);
    NameAnswerBoxes(m_answerBoxes, QString());
    memoDetails->setAccessibleName(tr("Test description"));

    // The frame is white in every colour scheme, so its text must stay dark.
    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5}) {
        QPalette palette;
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
}

// F1 toggles the help window, F10 opens the menu bar, Ctrl+I toggles
// "Irregular verbs only".
void TfVokaro::AddWindowKeys()
{
    auto *irregularOnly = new QShortcut(kIrregularOnlyKey, this);
    irregularOnly->setObjectName("scIrregularOnly");
    // A hidden or fixed box is not the learner's to change.
    connect(irregularOnly, &QShortcut::activated, this, [this] {
        if (cbIrreg->isVisible() && cbIrreg->isEnabled())
            cbIrreg->click();
    });
    //: The tooltip of the check box: its name, then its shortcut key.
    cbIrreg->setToolTip(tr("Irregular verbs only: %1").arg(kIrregularOnlyKey.toString(QKeySequence::NativeText)));

    // The Help item's own, so that the menu shows it beside the item.
    mHelpHelp->setShortcut(kHelpKey);

    auto *menu = new QShortcut(kMenuKey, this);
    menu->setObjectName("scMenu");
    connect(menu, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(mTest->menuAction()); });
}

// Speak: the Test menu's item, btSpeak beside the answers and F5.
void TfVokaro::CreateSpeech(QWidget *client)
{
    m_speak = std::make_unique<SpeakControl>(mTestSpeak, client, this);
    btSpeak = m_speak->Button();
    ConnectGuarded(mTestSpeak, &QAction::triggered, this, &TfVokaro::SpeakAsked);
}

// Says the infinitive on show and, once the question is answered, its
// accepted forms.
void TfVokaro::SpeakAsked()
{
    if (edInf->text().isEmpty() || iVerb < 0 || iVerb >= iVerbs)
        return;
    m_speak->Say(Asked(), bAnswered);
}

void TfVokaro::FormCreate()
{
    bCreating = true;
    aVerbs.clear();
    ReadVerbs(aVerbs);
    glossBook = GlossBook::ForLocale(QDir::currentPath(), QLocale());
    iVerbs = static_cast<std::int32_t>(aVerbs.size());
    m_speak->ReadHints(".");
    aVerbsDone.assign(aVerbs.size(), false);
    iTest = kConjugationTest;
    iSetQuestions = kDefaultQuestions;
    iSetListItems = kDefaultListItems;
    NewTest(iTest, iSetQuestions, iSetListItems, bCreating, iQuestions, iListItems, iQuestion, iCorrect);
    bCreating = false;
    rRandom.Seed(TickCount());
}

// Without a verb table the window stays as laid out, but nothing can start.
void TfVokaro::RefuseTests()
{
    btQuestion->setEnabled(false);
    btCorrect->setEnabled(false);
    btFalse->setEnabled(false);
    for (QAction *test : {mTestRegIrreg, mTestYesNo, mTestConj, mTestAlt, mTestReview})
        test->setEnabled(false);

    ShowMessage(QMessageBox::Warning, tr("Verb files"), VerbFileReport(), "verbFilesReport");
}

// Drops any test in progress without asking.
void TfVokaro::StartTest(std::int32_t test)
{
    ++m_testsChosen;
    iTest = test;
    bReview = false;
    m_questionVerbs.DrawThem();
    verbGroup = mSettingsVerbs->Chosen();
    practice.TestChosen();
    NewTest(iTest, iSetQuestions, iSetListItems, bCreating, iQuestions, iListItems, iQuestion, iCorrect);
    feedback->TestChosen(test == kAlternatesTest);
    bAnswered = false;
    NameAnswerBoxes(m_answerBoxes, QString());
    AskYesNo(QString(), QString(), QString());
    ShowMeaning(QString(), QString());
}

// A conjugation test over verbs given in order (a review, a practice of
// mistakes), its questions fitted to them.
void TfVokaro::StartGiven(std::vector<std::int32_t> verbs, const QString &title, const QString &description)
{
    StartTest(kConjugationTest);
    iQuestions = static_cast<std::int32_t>(verbs.size());
    m_questionVerbs.Give(std::move(verbs));
    stTitle->setText(title);
    memoDetails->setPlainText(description);
    cbIrreg->setEnabled(false);
}

// The list test starts at once: its "Start" is the main button's click.
void TfVokaro::mTestRegIrregClick()
{
    StartTest(kListTest);
    btQuestion->setEnabled(false);
    btQuestionClick();
}

void TfVokaro::mTestYesNoClick()
{
    StartTest(kYesNoTest);
}

void TfVokaro::mTestConjClick()
{
    StartTest(kConjugationTest);
}

void TfVokaro::mTestAltClick()
{
    StartTest(kAlternatesTest);
}

void TfVokaro::mTestExitClick()
{
    close();
}

// The setting reaches the next test chosen from the Test menu, not the
// one in progress.
void TfVokaro::mSettingsQuestionsClick()
{
    const QString preset = QString::number(iSetQuestions);
    QInputDialog dialog(this);
    dialog.setObjectName("questionsDialog");
    dialog.setWindowTitle(tr("English verbs test"));
    dialog.setLabelText(tr("Number of questions"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(preset);
    const QString text = dialog.exec() == QDialog::Accepted ? dialog.textValue() : preset;
    if (text.isEmpty())
        return;
    const std::optional<std::int32_t> number = StrToInt(ToBytes(text));
    if (!number)
        throw std::runtime_error(InvalidIntegerMessage(text.toStdString()));
    iSetQuestions = std::max(*number, kLeastQuestions);
}

void TfVokaro::mSettingsLItems5Click()
{
    SetListItems(kListItemChoices[0]);
}

void TfVokaro::mSettingsLItems10Click()
{
    SetListItems(kListItemChoices[1]);
}

void TfVokaro::mSettingsLItems15Click()
{
    SetListItems(kListItemChoices[2]);
}

// Exactly one of the three items carries the check mark.
void TfVokaro::SetListItems(std::int32_t items)
{
    mSettingsLItems5->setChecked(items == kListItemChoices[0]);
    mSettingsLItems10->setChecked(items == kListItemChoices[1]);
    mSettingsLItems15->setChecked(items == kListItemChoices[2]);
    iSetListItems = items;
}

// Shows the help text as the file holds it now, or hides it.
void TfVokaro::mHelpHelpClick()
{
    if (fHelp->isVisible()) {
        fHelp->hide();
        return;
    }
    fHelp->LoadHelp(HelpFileFor(InterfaceLanguage(), [](const QString &name) { return QFileInfo(name).isFile(); }));
    fHelp->show();
    fHelp->raise();
    fHelp->activateWindow();
    // Opened to be read: a screen reader starts on the text.
    fHelp->memoHelp->setFocus();
}

void TfVokaro::mHelpAboutClick()
{
    QMessageBox box(QMessageBox::Information, tr("About \"Vokaro\""),
                    tr("Orvelle: English verbs exercice generator.\r\nVersion %1").arg(VOKARO_VERSION), QMessageBox::Ok,
                    this);
    box.setObjectName("aboutBox");
    box.setDetailedText(AboutDetails());
    box.exec();
}

// "Start" and "Question" ask, "Answer" judges the typed forms.
void TfVokaro::btQuestionClick()
{
    const QString caption = btQuestion->text();
    if (caption != StartCaption() && caption != QuestionCaption()) {
        AnswerQuestion();
        return;
    }
    if (caption == StartCaption() && !CanStart())
        return;
    ++iQuestion;
    if (iTest == kListTest) {
        const std::uint32_t chosen = TestsChosen();
        HandOver();
        if (TestsChosen() == chosen)
            btQuestion->setEnabled(false);
        FocusAfterList();
        return;
    }
    AskQuestion(caption == StartCaption());
}

// Enter goes on to the next answer box in reading order (both simple pasts
// before the participles, as the help text says to type them); in the last
// one it presses the main button, so a whole test can be typed without
// leaving the keyboard.
void TfVokaro::AnswerBoxReturn(QLineEdit *box)
{
    QList<QLineEdit *> order;
    for (const AnswerBox &b : m_answerBoxes) {
        if (iTest == kAlternatesTest || IsFirstBox(b))
            order << b.box;
    }
    const qsizetype at = order.indexOf(box);
    if (at >= 0 && at + 1 < order.size())
        order[at + 1]->setFocus(Qt::TabFocusReason);
    else if (btQuestion->isEnabled())
        btQuestion->click();
}

// A test that cannot draw all its questions is refused before it begins,
// so a draw never waits for a verb that is not there.
bool TfVokaro::CanStart()
{
    if (m_questionVerbs.Given())
        return true; // its questions were fitted to the verbs it asks
    if (iTest == kListTest) {
        const std::int32_t verbs = CountDistinctInfinitives(aVerbs);
        if (verbs >= iListItems)
            return true;
        TellTooFewVerbs(this, TooFewListVerbsText(iListItems, verbs));
        return false;
    }

    const bool irregularOnly = cbIrreg->isChecked();
    aInGroup = GroupVerbs();
    const std::int32_t fitting = CountFitting(aVerbs, iTest, irregularOnly, aInGroup);
    if (fitting >= iQuestions)
        return true;
    TellTooFewVerbs(this, TooFewVerbsText(fitting, TestTitle(iTest), iQuestions,
                                          iTest == kConjugationTest && irregularOnly, GroupName()));
    return false;
}

void TfVokaro::AskQuestion(bool first)
{
    if (first)
        aVerbsDone.assign(aVerbs.size(), false);
    const auto drawn = m_questionVerbs.Verb(
        iQuestion, [this] { return DrawVerb(aVerbs, aVerbsDone, iTest, cbIrreg->isChecked(), rRandom, aInGroup); });
    if (!drawn) {
        // Only "Irregular verbs only" ticked in mid-test can get here: the
        // test ends with the questions answered so far.
        --iQuestion;
        NoteTest(iQuestion, iCorrect);
        EndOfTest();
        return;
    }
    // Numbered only once drawn, so an early end never shows a question it did not ask.
    //: The question's number, then how many the test has.
    laQuestion->setText(tr("Question %1/%2").arg(iQuestion).arg(iQuestions));
    AutoSize(laQuestion);
    feedback->QuestionAsked();
    bAnswered = false;
    iVerb = *drawn;
    aVerbsDone[static_cast<std::size_t>(iVerb)] = true;
    const TVerb &verb = Asked();
    const QString infinitive = FromBytes(verb.Tenses[1].Inf);
    const QString meaning = glossBook.Meaning(infinitive);
    // A screen reader says the meaning with the infinitive, where the question is named.
    const QString named = GlossedInfinitive(infinitive, meaning);

    // The question is put where the focus lands before it lands, and the
    // old answers are cleared after: a screen reader that sees a box change
    // just before it takes the focus counts it as focused already and then
    // says nothing of the focus.
    const bool yesNo = iTest == kYesNoTest;
    YesNoForms shown;
    if (yesNo) {
        shown = ChooseYesNoForms(verb, rRandom);
        AskYesNo(named, FromBytes(shown.past), FromBytes(shown.participle));
        btCorrect->setEnabled(true);
        btFalse->setEnabled(true);
        btQuestion->setEnabled(false);
        btCorrect->setFocus();
    } else {
        NameAnswerBoxes(m_answerBoxes, named);
        btQuestion->setText(AnswerCaption());

        edPast->setFocus();
    }
    edInf->setText(infinitive);
    ShowMeaning(infinitive, meaning);
    for (const AnswerBox &b : m_answerBoxes) {
        b.box->clear();
        SetMark(b.box, yesNo ? clForm : clDefault);
    }
    imEval->ClearVerdict();
    if (yesNo) {
        edPast->setText(FromBytes(shown.past));
        edParticiple->setText(FromBytes(shown.participle));
    }
}

// A new kind of test judges its answers here and tells FitsTest which verbs
// it asks.
static_assert(kTestKinds == 5, "a new kind of test: judge its answers in AnswerQuestion and fit its verbs in FitsTest");

void TfVokaro::AnswerQuestion()
{
    // Off while the answer is judged: a click queued behind a picture error
    // or the end-of-test box must not judge it again.
    btQuestion->setEnabled(false);
    const TVerb &verb = Asked();
    bool right = false;
    switch (iTest) {
    case kConjugationTest: {
        const Verdict verdict = CheckConjugation(verb, edPast->text(), edParticiple->text(), clRed);
        feedback->AnswerJudged(verb, verdict);
        right = verdict.correct;
        break;
    }
    case kAlternatesTest: {
        const AlternatesVerdict verdict =
            CheckAlternates(verb, edPast->text(), edParticiple->text(), edPast2->text(), edParticiple2->text());
        feedback->AnswerJudged(verb, verdict);
        right = verdict.correct;
        break;
    }
    default:
        throw std::logic_error("no typed answers in this kind of test");
    }
    AnswerJudged(right);
}

// What every judged answer ends with: it is counted, shown and noted, then
// the test ends or the next question is one key away.
void TfVokaro::AnswerJudged(bool right)
{
    bAnswered = true;
    if (!right)
        practice.Missed(iVerb);
    ShowResult(right, iQuestion, iCorrect);
    m_memory->NoteAnswer(Asked(), right, RecordKind());
    btQuestion->setText(QuestionCaption());
    if (iQuestion == iQuestions) {
        NoteTest(iQuestion, iCorrect);
        EndOfTest();
        return;
    }
    btQuestion->setEnabled(true);
    // Disabling passed the focus on to an answer box, where the next Space
    // would type a blank; the next question is one key away.
    btQuestion->setFocus();
    // Told once the focus has landed, which would cut it short.
    feedback->TellVerdict();
}

void TfVokaro::btCorrectClick()
{
    GiveVerdict(true);
}

void TfVokaro::btFalseClick()
{
    GiveVerdict(false);
}

// The learner's yes/no verdict, judged once per question.
void TfVokaro::GiveVerdict(bool claim)
{
    // Off before a picture error can open a box that queues clicks.
    btCorrect->setEnabled(false);
    btFalse->setEnabled(false);
    const TVerb &verb = Asked();
    const Verdict verdict = CheckYesNo(verb, edPast->text(), edParticiple->text(), claim);
    feedback->VerdictJudged(verb, claim, verdict);
    AnswerJudged(verdict.correct);
}

// Runs a whole list test in the list window; returns when it has closed.
void TfVokaro::HandOver()
{
    fList->Prepare(aVerbs, rRandom, iQuestions, iListItems);
    tiList->start();
    fList->PlaceOnScreen(QRect(Shape1->mapToGlobal(QPoint(0, 0)), Shape1->size()));
    fList->exec();
}

// Carries the list window's verdicts to the evaluation boxes and closes it
// when it asks to be closed.
void TfVokaro::tiListTimer()
{
    TfList *list = fList;
    if (list->bEvalChanged) {
        ShowEvaluation(list->iQuestion, list->iCorrect);
        m_memory->NoteListVerdicts(list->TakeVerdicts());
        list->bEvalChanged = false;
    }
    if (!list->bClose)
        return;
    tiList->stop();
    if (list->bTestDone) {
        NoteTest(list->iQuestion, list->iCorrect);
        EndOfTest();
    }
    list->CloseShowing();
}

// Where the focus goes when the list window has closed: the main button
// when it can take it, else the test description, never nowhere (a
// disabled button cannot hold the focus).
void TfVokaro::FocusAfterList()
{
    activateWindow();
    if (btQuestion->isEnabled())
        btQuestion->setFocus();
    else
        memoDetails->setFocus();
}

// Puts the yes/no question on both verdict buttons, where the focus lands;
// an empty infinitive takes it off.
void TfVokaro::AskYesNo(const QString &infinitive, const QString &past, const QString &participle)
{
    const QString question = infinitive.isEmpty() ? QString() : YesNoQuestionWords(infinitive, past, participle);
    btCorrect->setAccessibleDescription(question);
    btFalse->setAccessibleDescription(question);
}

void TfVokaro::ShowMeaning(const QString &infinitive, const QString &meaning)
{
    laGloss = ShowGloss(laGloss, centralWidget(), infinitive, meaning);
}

const TVerb &TfVokaro::Asked() const
{
    return aVerbs[static_cast<std::size_t>(iVerb)];
}

std::int32_t TfVokaro::RecordKind() const
{
    return bReview ? kReviewTest : iTest;
}

void TfVokaro::NoteTest(std::int32_t questions, std::int32_t correct)
{
    m_memory->NoteTest(RecordKind(), questions, correct);
}

// A conjugation test over the verbs in review that are due; with none,
// nothing starts, and the learner is told when the next one is.
void TfVokaro::StartReview()
{
    std::vector<std::int32_t> plan = m_memory->PlanReview(iSetQuestions, rRandom);
    if (plan.empty()) {
        ShowMessage(QMessageBox::Information, tr("Review mistakes"), m_memory->NoReviewText(), "noReview", this);
        return;
    }
    StartGiven(std::move(plan), tr("Review mistakes"),
               tr("Enter the simple past and the past participle of the verbs you missed that are due now. Each "
                  "right answer puts a verb off for longer."));
    bReview = true;
}

void TfVokaro::CountDueReviews()
{
    mTestReview->setText(m_memory->ReviewItemText());
}

// Learnt for now: a verb of this review, asked so far, that is not due
// again yet.
QString TfVokaro::ReviewEndNote() const
{
    const std::size_t asked = std::min(aReview.size(), static_cast<std::size_t>(std::max(iQuestion, 0)));
    return m_memory->ReviewEndNote({aReview.begin(), aReview.begin() + static_cast<std::ptrdiff_t>(asked)});
}

void TfVokaro::OpenProgress()
{
    m_memory->ShowProgress(this);
}

// The verbs of the test's group, flagged; "My review" as the record has it
// now, when the test starts.
std::vector<bool> TfVokaro::GroupVerbs()
{
    return GroupMembers(aVerbs, verbGroup,
                        verbGroup == VerbGroup::Review ? m_memory->VerbsInReview() : std::set<std::string>());
}

QString TfVokaro::GroupName() const
{
    return verbGroup == VerbGroup::All ? QString() : mSettingsVerbs->GroupName(verbGroup);
}

void TfVokaro::PractiseMistakesSoon(std::vector<std::int32_t> missed)
{
    const std::uint32_t chosen = TestsChosen();
    QMetaObject::invokeMethod(
        this,
        [this, chosen, missed = std::move(missed)] {
            if (TestsChosen() == chosen)
                RunGuarded([&] { PractiseMistakes(missed); });
        },
        Qt::QueuedConnection);
}

// A conjugation test over the missed verbs, each once, that starts at once.
void TfVokaro::PractiseMistakes(const std::vector<std::int32_t> &missed)
{
    StartGiven(PractiseOrder(missed, rRandom), MistakePractice::Title(), MistakePractice::Description());
    // Chosen in the end-of-test box: the keys go on here, to the first answer.
    activateWindow();
    btQuestionClick();
}
