// SPDX-License-Identifier: GPL-3.0-or-later
#include "vlist/tflist.h"

#include "feedback/spokenwords.h"
#include "text/bytes.h"
#include "toolkit/announcer.h"
#include "toolkit/button.h"
#include "toolkit/contentscroller.h"
#include "toolkit/errorreport.h"
#include "toolkit/fonts.h"
#include "toolkit/image.h"
#include "toolkit/layout.h"
#include "toolkit/marks.h"
#include "toolkit/screenfit.h"
#include "toolkit/stepcaptions.h"
#include "verbs/listtest.h"
#include "verbs/random.h"
#include "vlist/listkeyboard.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include <algorithm>
#include <memory>

TfList *fList = nullptr;

namespace {

constexpr int kClientWidth = 524;
constexpr int kClientHeight = 670;
constexpr int kFontHeight = 17;

// Entries stay in the order they were added; Tab skips the list.
QListWidget *ListBox(QListWidget *list)
{
    list->setSortingEnabled(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFocusPolicy(Qt::ClickFocus);
    return list;
}

void MoveSelected(QListWidget *from, QListWidget *to)
{
    const QList<QListWidgetItem *> selected = from->selectedItems();
    if (selected.isEmpty())
        return;
    const std::unique_ptr<QListWidgetItem> item(from->takeItem(from->row(selected.first())));
    to->addItem(item->text());
    from->clearSelection();
}

void UpperCaseEntry(QListWidgetItem *entry)
{
    entry->setText(FromBytes(UpperCaseAscii(ToBytes(entry->text()))));
}

} // namespace

TfList::TfList()
{
    fList = this;
    setObjectName("fList");
    setWindowTitle(tr("Orvelle: English verbs"));
    // A title bar without any buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(WindowFont(kFontHeight));
    setFixedSize(kClientWidth, kClientHeight);
    move(952, 96);

    CreateControls();
    ChainTabOrder();

    ConnectGuarded(btQuestion, &QPushButton::clicked, this, &TfList::btQuestionClick);
    ConnectGuarded(btVerbAdd, &QPushButton::clicked, this, &TfList::btVerbAddClick);
    ConnectGuarded(btVerbRemove, &QPushButton::clicked, this, &TfList::btVerbRemoveClick);
    ConnectGuarded(btClose, &QPushButton::clicked, this, &TfList::btCloseClick);
    ConnectGuarded(rbReg, &QRadioButton::toggled, this, &TfList::rbRegChange);
    ConnectGuarded(rbIrreg, &QRadioButton::toggled, this, &TfList::rbIrregChange);
    NameControls();
    m_announcer = new Announcer(this);
    m_scroller = new ContentScroller(this, QSize(kClientWidth, kClientHeight));
    new ListKeyboard(lbVerbs, btVerbAdd);
    new ListKeyboard(lbAnswers, btVerbRemove);
}

TfList::~TfList()
{
    if (fList == this)
        fList = nullptr;
}

void TfList::CreateControls()
{
    stTitle = Place(new QLabel(tr("Regular/irregular verbs test"), this), "stTitle", 41, 8, 442, 38);
    stTitle->setFont(WindowFont(20, true));
    stTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Both radio buttons share this parent, so Qt keeps exactly one checked.
    //: Keep the leading blank; about 22 letters fit.
    rbReg = Place(new QRadioButton(tr(" Find all regular verbs"), this), "rbReg", 10, 56, 187, 27);
    //: Keep the leading blank; about 22 letters fit.
    rbIrreg = Place(new QRadioButton(tr(" Find all irregular verbs"), this), "rbIrreg", 317, 56, 197, 27);
    rbIrreg->setChecked(true);
    //: Keep the leading blank; about 60 letters fit.
    cbInclude = Place(new QCheckBox(tr(" Include verbs with both a regular and an irregular conjugation"), this),
                      "cbInclude", 10, 88, 504, 27);
    //: The label above the list before the first one is drawn.
    laQuestion = Place(new QLabel(tr("Question"), this), "laQuestion", 10, 136, 69, 23);
    laQuestion->setFont(WindowFont(kFontHeight, false, true));
    Label1 = Place(new QLabel(tr("All verbs list:"), this), "Label1", 10, 176, 94, 23);
    laAnswers = Place(new QLabel(tr("Irregular verb list:"), this), "laAnswers", 317, 184, 133, 23);
    lbVerbs = ListBox(Place(new QListWidget(this), "lbVerbs", 10, 216, 197, 360));
    lbAnswers = ListBox(Place(new QListWidget(this), "lbAnswers", 317, 216, 197, 360));
    btVerbAdd = Place(new Button("-->", this), "btVerbAdd", 240, 312, 50, 31);
    btVerbAdd->setFont(WindowFont(18, true));
    btVerbRemove = Place(new Button("<--", this), "btVerbRemove", 240, 360, 50, 31);
    btVerbRemove->setFont(WindowFont(18, true));
    imEval = Place(new Image(this), "imEval", 376, 592, 31, 31);
    btQuestion = Place(new Button(StartCaption(), this), "btQuestion", 420, 592, 94, 31);
    btClose = Place(new Button(tr("Close"), this), "btClose", 420, 632, 94, 31);
    for (QLabel *label : {laQuestion, Label1, laAnswers})
        AutoSize(label);
}

// Tab reaches the checked radio button (Qt leaves the other one out, as an
// exclusive group does), the check box and the buttons; the lists are in the
// chain at their places but take focus only from a click. The main button
// comes before Close, as they are read.
void TfList::ChainTabOrder()
{
    QWidget *const order[] = {rbIrreg,   rbReg,        cbInclude,  lbAnswers, lbVerbs,
                              btVerbAdd, btVerbRemove, btQuestion, btClose};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TfList::Prepare(const TVerbs &verbs, Random &random, std::int32_t questions, std::int32_t listItems)
{
    aVerbs = &verbs;
    m_random = &random;
    iQuestions = questions;
    iListItems = listItems;
    // Counted once per test: the table does not change while a test runs.
    m_distinct = CountDistinctInfinitives(verbs);
    for (QWidget *choice :
         {static_cast<QWidget *>(rbReg), static_cast<QWidget *>(rbIrreg), static_cast<QWidget *>(cbInclude)})
        choice->setEnabled(true);
    // Each test opens on the choice of list, as the first one does, not
    // where the last one was left: on Close, Enter would end it at once.
    (rbReg->isChecked() ? rbReg : rbIrreg)->setFocus();
    lbVerbs->clear();
    lbAnswers->clear();
    btVerbAdd->setEnabled(false);
    btVerbRemove->setEnabled(false);
    imEval->ClearVerdict();
    bEvalChanged = false;
    bClose = false;
    bTestDone = false;
    m_judged.clear();
    btQuestion->setText(StartCaption());
}

// Screen readers read the arrows as punctuation, and a list has no label of
// its own; the answer list is named after its caption, which follows the
// kind of list.
void TfList::NameControls()
{
    //: What a screen reader says for the button "-->".
    btVerbAdd->setAccessibleName(tr("Move to the answer list"));
    //: What a screen reader says for the button "<--".
    btVerbRemove->setAccessibleName(tr("Move back"));
    lbVerbs->setAccessibleName(Label1->text());
    Label1->setBuddy(lbVerbs);
    laAnswers->setBuddy(lbAnswers);
    const auto nameAnswers = [this] { lbAnswers->setAccessibleName(laAnswers->text()); };
    nameAnswers();
    // Both: the button unchecked signals before the caption changes.
    connect(rbReg, &QRadioButton::toggled, this, nameAnswers);
    connect(rbIrreg, &QRadioButton::toggled, this, nameAnswers);
}

void TfList::PlaceOnScreen(const QRect &avoid)
{
    const QRect placed = FitOnScreen(this, QRect(952, 96, kClientWidth, kClientHeight), avoid, m_scroller->BarWidth());
    move(placed.topLeft());
    setFixedSize(placed.size());
}

void TfList::CloseShowing()
{
    m_closing = true;
    done(0);
    hide();
    m_closing = false;
}

// Only the main window's timer ends a showing, so it can refresh the
// evaluation and disable itself; any other close is a request like btClose.
void TfList::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        QDialog::closeEvent(event);
        return;
    }
    bClose = true;
    event->ignore();
}

void TfList::reject()
{
    if (m_closing)
        QDialog::reject();
    else
        bClose = true;
}

void TfList::btQuestionClick()
{
    const QString step = btQuestion->text();
    if (step == StartCaption() || step == QuestionCaption())
        Draw();
    else if (!bTestDone) // the last verdict is given once, even if clicked again before the window closes
        Judge();
}

void TfList::Draw()
{
    // Drawn first: a table too small for a list then leaves the test as it was.
    const std::vector<std::int32_t> drawn = DrawList(*aVerbs, iListItems, m_distinct, *m_random);

    if (btQuestion->text() == StartCaption()) {
        iQuestion = 0;
        iCorrect = 0;
        rbReg->setEnabled(false);
        rbIrreg->setEnabled(false);
        cbInclude->setEnabled(false);
        feedback.TestStarted();
    }
    ++iQuestion;
    //: The list's number, then how many the test has.
    laQuestion->setText(tr("Question %1/%2").arg(iQuestion).arg(iQuestions));
    AutoSize(laQuestion);
    aAnswers.clear();
    m_drawn.clear();
    lbVerbs->clear();
    lbAnswers->clear();
    imEval->ClearVerdict();
    for (const std::int32_t r : drawn) {
        const TVerb &verb = (*aVerbs)[static_cast<std::size_t>(r)];
        lbVerbs->addItem(FromBytes(verb.Tenses[1].Inf));
        m_drawn.push_back(verb.Tenses[1].Inf);
        if (IsExpected(verb, rbReg->isChecked(), cbInclude->isChecked()))
            aAnswers.push_back(verb.Tenses[1].Inf);
    }
    iAnswers = static_cast<std::int32_t>(aAnswers.size());
    feedback.ListDrawn(*aVerbs, drawn, iQuestion, rbReg->isChecked(), cbInclude->isChecked());
    btVerbAdd->setEnabled(true);
    btVerbRemove->setEnabled(true);
    btQuestion->setText(AnswerCaption());

    // The focus stays on the main button; the question is told there, and
    // the button that moves the verbs keeps it to be heard again.
    QStringList verbs;
    for (int i = 0; i < lbVerbs->count(); ++i)
        verbs << lbVerbs->item(i)->text();
    const QString question = ListQuestionWords(iQuestion, iQuestions, rbReg->isChecked(), verbs);
    btVerbAdd->setAccessibleDescription(question);
    m_verdict.clear();
    m_announcer->Announce(question);
}

void TfList::Judge()
{
    // Off while judging: a click queued behind a picture error box must not
    // judge the same list again.
    btQuestion->setEnabled(false);
    aUserAnswers.clear();
    for (int k = 0; k < lbAnswers->count(); ++k)
        aUserAnswers.push_back(ToBytes(lbAnswers->item(k)->text()));
    iUserAnswers = static_cast<std::int32_t>(aUserAnswers.size());
    const bool correct = ListAnswerCorrect(aAnswers, aUserAnswers);
    const std::vector<ListVerdict> verdicts = ListVerdicts(m_drawn, aAnswers, aUserAnswers);
    m_judged.insert(m_judged.end(), verdicts.begin(), verdicts.end());

    // A picture that cannot be read is reported; the verdict goes on.
    QStringList leftBehind, movedWrongly;
    if (correct) {
        ++iCorrect;
        ShowPicture(imEval, "correct.jpg");
    } else {
        ShowPicture(imEval, "false.jpg");
        MarkMistakes(leftBehind, movedWrongly);
    }
    m_verdict = ListVerdictWords(correct, leftBehind, movedWrongly);
    AnnounceVerdict(imEval, correct);
    btVerbAdd->setEnabled(false);
    btVerbRemove->setEnabled(false);
    bEvalChanged = true;
    if (iQuestion == iQuestions) {
        bTestDone = true;
        bClose = true;
    } else {
        btQuestion->setText(QuestionCaption());
    }
    btQuestion->setEnabled(true);
    // Disabling passed the focus on to Close, where the Enter that brings
    // the next question would end the test.
    btQuestion->setFocus();
    // The last one is told by the end-of-test box, which would cut it short.
    if (!bTestDone)
        m_announcer->Announce(m_verdict);
}

// Upper-cases the expected verbs left behind and the verbs moved wrongly.
void TfList::MarkMistakes(QStringList &leftBehind, QStringList &movedWrongly)
{
    for (int i = 0; i < lbVerbs->count(); ++i) {
        if (IsAnswer(aAnswers, ToBytes(lbVerbs->item(i)->text()))) {
            leftBehind << lbVerbs->item(i)->text();
            feedback.Explain(lbVerbs->item(i), false);
            DescribeListMark(lbVerbs->item(i), true);
            UpperCaseEntry(lbVerbs->item(i));
        }
    }
    for (int i = 0; i < lbAnswers->count(); ++i) {
        if (!IsAnswer(aAnswers, ToBytes(lbAnswers->item(i)->text()))) {
            movedWrongly << lbAnswers->item(i)->text();
            feedback.Explain(lbAnswers->item(i), true);
            DescribeListMark(lbAnswers->item(i), false);
            UpperCaseEntry(lbAnswers->item(i));
        }
    }
}

void TfList::btVerbAddClick()
{
    MoveSelected(lbVerbs, lbAnswers);
}

void TfList::btVerbRemoveClick()
{
    MoveSelected(lbAnswers, lbVerbs);
}

void TfList::btCloseClick()
{
    bClose = true;
}

void TfList::rbRegChange()
{
    if (rbReg->isChecked())
        laAnswers->setText(tr("Regular verb list:"));
}

void TfList::rbIrregChange()
{
    if (rbIrreg->isChecked())
        laAnswers->setText(tr("Irregular verb list:"));
}
