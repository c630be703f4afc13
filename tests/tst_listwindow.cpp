// SPDX-License-Identifier: GPL-3.0-or-later
#include "guitest.h"
#include "toolkit/button.h"
#include "toolkit/fonts.h"
#include "toolkit/image.h"
#include "verbs/random.h"
#include "vlist/tflist.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using namespace guitest;

namespace {

// Five infinitives, so every list of five holds all of them, in drawn order;
// "go" has a second record that the draw must refuse. A verb spelt with an
// e acute (Latin-1 0xE9) shows that bytes outside ASCII survive the round trip
// through the list boxes and the upper-case marks.
TVerbs FiveVerbs()
{
    return {MakeVerb("walk", false, true),   MakeVerb("go", true, false),   MakeVerb("play", false, true),
            MakeVerb("s\351e", true, false), MakeVerb("dream", true, true), MakeVerb("go", true, false)};
}

// Only irregular verbs without a regular form: a regular list expects none.
TVerbs IrregularOnly()
{
    return {MakeVerb("go", true, false), MakeVerb("get", true, false), MakeVerb("see", true, false),
            MakeVerb("be", true, false), MakeVerb("do", true, false)};
}

QString Latin1(const char *bytes)
{
    return QString::fromLatin1(bytes);
}

} // namespace

class TestListWindow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir pictures;
    QTemporaryDir noPictures;
    std::unique_ptr<TfList> w;
    TVerbs verbs;
    Random random{20240611};

    void showWindow();
    void handOver(TVerbs table, std::int32_t questions, std::int32_t listItems = 5);
    void select(QListWidget *list, const QString &entry);
    void move(const QString &entry, QListWidget *from);
    void moveAll(const QStringList &entries);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void window();
    void layout_data();
    void layout();
    void initialState();
    void tabOrder_data();
    void tabOrder();
    void radioCaption();
    void startDrawsQuestionOne();
    void listsHoldDifferentInfinitives();
    void moveWithNothingSelected();
    void moveSelected();
    void correctAnswer_data();
    void correctAnswer();
    void nothingExpected();
    void falseAnswerMarks();
    void lastQuestion();
    void closeButton();
    void closeRequests_data();
    void closeRequests();
    void closeShowingEndsModalShowing();
    void missingPicture_data();
    void missingPicture();
    void tooSmallTable();
};

void TestListWindow::initTestCase()
{
    CopyPictures(pictures.path());
}

void TestListWindow::init()
{
    QVERIFY(QDir::setCurrent(pictures.path()));
    w = std::make_unique<TfList>();
    random.Seed(20240611);
}

void TestListWindow::cleanup()
{
    w.reset();
}

void TestListWindow::showWindow()
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

// What the main window does before it shows the list window.
void TestListWindow::handOver(TVerbs table, std::int32_t questions, std::int32_t listItems)
{
    verbs = std::move(table);
    w->Prepare(verbs, random, questions, listItems);
    showWindow();
}

void TestListWindow::select(QListWidget *list, const QString &entry)
{
    const QList<QListWidgetItem *> found = list->findItems(entry, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    QCOMPARE(list->selectedItems(), found);
}

void TestListWindow::move(const QString &entry, QListWidget *from)
{
    select(from, entry);
    Click(from == w->lbVerbs ? w->btVerbAdd : w->btVerbRemove);
}

void TestListWindow::moveAll(const QStringList &entries)
{
    for (const QString &entry : entries)
        move(entry, w->lbVerbs);
}

void TestListWindow::window()
{
    showWindow();
    QCOMPARE(w->windowTitle(), "Orvelle: English verbs");
    QCOMPARE(w->size(), QSize(524, 670));
    QCOMPARE(w->minimumSize(), QSize(524, 670));
    QCOMPARE(w->maximumSize(), QSize(524, 670));
    QCOMPARE(w->pos(), QPoint(952, 96));
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    for (const Qt::WindowType button :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY(!(flags & button));
}

void TestListWindow::layout_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("autoSized");

    // fontHeight 17 stands for the window's default font as well.
    const struct {
        const char *name, *kind;
        int left, top, width, height;
        const char *caption;
        int fontHeight;
        bool bold, underline, autoSized;
    } rows[] = {
        {"stTitle", "QLabel", 41, 8, 442, 38, "Regular/irregular verbs test", 20, true, false, false},
        {"rbReg", "QRadioButton", 10, 56, 187, 27, " Find all regular verbs", 17, false, false, false},
        {"rbIrreg", "QRadioButton", 317, 56, 197, 27, " Find all irregular verbs", 17, false, false, false},
        {"cbInclude", "QCheckBox", 10, 88, 504, 27,
         " Include verbs with both a regular and an irregular conjugation", 17, false, false, false},
        {"laQuestion", "QLabel", 10, 136, 69, 23, "Question", 17, false, true, true},
        {"Label1", "QLabel", 10, 176, 94, 23, "All verbs list:", 17, false, false, true},
        {"laAnswers", "QLabel", 317, 184, 133, 23, "Irregular verb list:", 17, false, false, true},
        {"lbVerbs", "QListWidget", 10, 216, 197, 360, nullptr, 17, false, false, false},
        {"lbAnswers", "QListWidget", 317, 216, 197, 360, nullptr, 17, false, false, false},
        {"btVerbAdd", "Button", 240, 312, 50, 31, "-->", 18, true, false, false},
        {"btVerbRemove", "Button", 240, 360, 50, 31, "<--", 18, true, false, false},
        {"imEval", "Image", 376, 592, 31, 31, nullptr, 0, false, false, false},
        {"btQuestion", "Button", 420, 592, 94, 31, "Start", 17, false, false, false},
        {"btClose", "Button", 420, 632, 94, 31, "Close", 17, false, false, false},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QByteArray(r.name) << QByteArray(r.kind)
                              << QRect(r.left, r.top, r.width, r.height) << QString(r.caption) << r.fontHeight
                              << r.bold << r.underline << r.autoSized;
    // clang-format on
}

// Every control at its place in the 524 x 670 client area, in its font;
// labels may only grow to the right, to fit their caption.
void TestListWindow::layout()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(int, fontHeight);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(bool, autoSized);
    showWindow();

    auto *c = w->findChild<QWidget *>(name);
    QVERIFY(c);
    QCOMPARE(c->parentWidget(), w.get());
    QCOMPARE(QByteArray(c->metaObject()->className()), kind);
    QVERIFY(c->isVisible());
    CheckPlaced(c, geometry, autoSized);
    if (QTest::currentTestFailed())
        return;
    if (auto *label = qobject_cast<QLabel *>(c); label && kind != "Image")
        QCOMPARE(label->text(), caption);
    if (auto *button = qobject_cast<QAbstractButton *>(c))
        QCOMPARE(button->text(), caption);
    if (fontHeight) {
        QCOMPARE(c->font().family(), WindowFont(fontHeight).family());
        QCOMPARE(c->font().pixelSize(), fontHeight);
        QCOMPARE(c->font().bold(), bold);
        QCOMPARE(c->font().underline(), underline);
    }
}

// As created: all enabled, irregular verbs asked for, lists empty and
// unsorted with one selected entry at most.
void TestListWindow::initialState()
{
    showWindow();
    QCOMPARE(w->font().pixelSize(), 17);
    for (QWidget *c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
    QVERIFY(w->rbIrreg->isChecked());
    QVERIFY(!w->rbReg->isChecked());
    QVERIFY(!w->cbInclude->isChecked());
    QVERIFY(w->imEval->IsEmpty());
    for (QListWidget *list : {w->lbVerbs, w->lbAnswers}) {
        QCOMPARE(list->count(), 0);
        QVERIFY(!list->isSortingEnabled());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    }
    for (Button *button : {w->btVerbAdd, w->btVerbRemove, w->btQuestion, w->btClose})
        QVERIFY(!button->autoDefault() && !button->isDefault());
}

void TestListWindow::tabOrder_data()
{
    // clang-format off
    QTest::addColumn<bool>("regularChecked");
    QTest::addColumn<QStringList>("chain");

    // Tab reaches only the checked radio button of the two.
    QTest::newRow("irregular checked") << false
                                       << QStringList{"rbIrreg", "cbInclude", "btVerbAdd", "btVerbRemove",
                                                      "btClose", "btQuestion", "rbIrreg"};
    QTest::newRow("regular checked") << true
                                     << QStringList{"rbReg", "cbInclude", "btVerbAdd", "btVerbRemove", "btClose",
                                                    "btQuestion", "rbReg"};
    // clang-format on
}

// The lists are in the chain (rbIrreg, rbReg, cbInclude, lbAnswers,
// lbVerbs, buttons) but Tab skips them.
void TestListWindow::tabOrder()
{
    QFETCH(bool, regularChecked);
    QFETCH(QStringList, chain);
    showWindow();

    QStringList focusChain;
    for (QWidget *c = w->nextInFocusChain(); c != w.get(); c = c->nextInFocusChain()) {
        if (c->parentWidget() == w.get() && c->focusPolicy() != Qt::NoFocus)
            focusChain << c->objectName();
    }
    QCOMPARE(focusChain, QStringList({"rbIrreg", "rbReg", "cbInclude", "lbAnswers", "lbVerbs", "btVerbAdd",
                                      "btVerbRemove", "btClose", "btQuestion"}));
    QCOMPARE(w->lbAnswers->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(w->lbVerbs->focusPolicy(), Qt::ClickFocus);

    if (regularChecked)
        Click(w->rbReg);
    w->btQuestion->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(TabChain(chain.size()), chain);
}

// Each radio button names the answer list only when it becomes checked; the
// two stay one group.
void TestListWindow::radioCaption()
{
    showWindow();
    Click(w->rbReg);
    QVERIFY(w->rbReg->isChecked() && !w->rbIrreg->isChecked());
    QCOMPARE(w->laAnswers->text(), "Regular verb list:");
    Click(w->cbInclude);
    QCOMPARE(w->laAnswers->text(), "Regular verb list:");
    Click(w->rbIrreg);
    QVERIFY(!w->rbReg->isChecked() && w->rbIrreg->isChecked());
    QCOMPARE(w->laAnswers->text(), "Irregular verb list:");
    QVERIFY2(w->laAnswers->width() >= w->laAnswers->sizeHint().width(), "caption cut");
}

void TestListWindow::startDrawsQuestionOne()
{
    handOver(FiveVerbs(), 5);
    w->iQuestion = 4;
    w->iCorrect = 3;
    Click(w->btQuestion);

    QCOMPARE(w->laQuestion->text(), "Question 1/5");
    QVERIFY2(w->laQuestion->width() >= w->laQuestion->sizeHint().width(), "caption cut");
    QCOMPARE(w->iQuestion, 1);
    QCOMPARE(w->iCorrect, 0);
    QCOMPARE(w->btQuestion->text(), "Answer");
    for (QWidget *c : std::initializer_list<QWidget *>{w->rbReg, w->rbIrreg, w->cbInclude})
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    QVERIFY(w->btVerbAdd->isEnabled() && w->btVerbRemove->isEnabled());
    const QString see = Latin1("s\351e");
    QStringList drawn = Entries(w->lbVerbs);
    drawn.sort();
    QCOMPARE(drawn, QStringList({"dream", "go", "play", see, "walk"}));
    QCOMPARE(w->lbAnswers->count(), 0);
    QVERIFY(!w->bEvalChanged);
    // Irregular verbs without a regular form, in drawn order.
    QStringList inDrawnOrder;
    for (const QString &entry : Entries(w->lbVerbs)) {
        if (entry == "go" || entry == see)
            inDrawnOrder << entry;
    }
    QCOMPARE(w->iAnswers, 2);
    QCOMPARE(w->aAnswers.size(), 2u);
    QCOMPARE(QStringList({Latin1(w->aAnswers[0].c_str()), Latin1(w->aAnswers[1].c_str())}), inDrawnOrder);
}

// Many lists from a table with repeated infinitives: each list holds five
// different ones, and every infinitive of the table comes up.
void TestListWindow::listsHoldDifferentInfinitives()
{
    handOver(NineRecordsSixInfinitives(), 40);
    QSet<QString> seen;
    QStringList previous;
    bool repeated = false;
    for (int question = 1; question <= 40; ++question) {
        Click(w->btQuestion);
        QCOMPARE(w->laQuestion->text(), QString("Question %1/40").arg(question));
        const QStringList entries = Entries(w->lbVerbs);
        QCOMPARE(entries.size(), 5);
        QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), 5);
        QCOMPARE(w->lbAnswers->count(), 0);
        for (const QString &entry : entries)
            repeated = repeated || previous.contains(entry);
        previous = entries;
        seen.unite(QSet<QString>(entries.begin(), entries.end()));
        Click(w->btQuestion);
    }
    QVERIFY(repeated);
    QCOMPARE(seen, QSet<QString>({"go", "walk", "learn", "play", "Go", "get"}));
    QVERIFY(w->bTestDone);
}

void TestListWindow::moveWithNothingSelected()
{
    handOver(FiveVerbs(), 5);
    Click(w->btQuestion);
    move("walk", w->lbVerbs);
    const QStringList verbsBefore = Entries(w->lbVerbs);
    QCOMPARE(Entries(w->lbAnswers), QStringList{"walk"});

    Click(w->btVerbAdd);
    Click(w->btVerbRemove);
    QCOMPARE(Entries(w->lbVerbs), verbsBefore);
    QCOMPARE(Entries(w->lbAnswers), QStringList{"walk"});
}

// A moved entry goes to the end of the other list, also on its way back,
// and nothing is left selected.
void TestListWindow::moveSelected()
{
    handOver(FiveVerbs(), 5);
    Click(w->btQuestion);
    QStringList left = Entries(w->lbVerbs);
    const QString first = left.at(0), third = left.at(2);

    move(third, w->lbVerbs);
    move(first, w->lbVerbs);
    left.removeAll(third);
    left.removeAll(first);
    QCOMPARE(Entries(w->lbVerbs), left);
    QCOMPARE(Entries(w->lbAnswers), QStringList({third, first}));
    QVERIFY(w->lbVerbs->selectedItems().isEmpty());

    move(third, w->lbAnswers);
    QCOMPARE(Entries(w->lbVerbs), left << third);
    QCOMPARE(Entries(w->lbAnswers), QStringList{first});
    QVERIFY(w->lbVerbs->selectedItems().isEmpty());
    QVERIFY(w->lbAnswers->selectedItems().isEmpty());
}

void TestListWindow::correctAnswer_data()
{
    QTest::addColumn<bool>("findRegular");
    QTest::addColumn<bool>("include");
    QTest::addColumn<QStringList>("expected");

    const QString see = Latin1("s\351e");
    QTest::newRow("irregular") << false << false << QStringList{"go", see};
    QTest::newRow("irregular, both kinds included") << false << true << QStringList{"dream", "go", see};
    QTest::newRow("regular") << true << false << QStringList{"walk", "play"};
    QTest::newRow("regular, both kinds included") << true << true << QStringList{"play", "dream", "walk"};
}

// The choice of radio button and check box decides which verbs are to be
// moved; moving exactly those, in any order, is correct and marks nothing.
void TestListWindow::correctAnswer()
{
    QFETCH(bool, findRegular);
    QFETCH(bool, include);
    QFETCH(QStringList, expected);
    handOver(FiveVerbs(), 3);

    Click(findRegular ? w->rbReg : w->rbIrreg);
    if (include)
        Click(w->cbInclude);
    Click(w->btQuestion);
    Click(w->btQuestion);
    Click(w->btQuestion);
    QCOMPARE(w->iQuestion, 2);
    QCOMPARE(w->iCorrect, 0);
    w->bEvalChanged = false;

    moveAll(expected);
    const QStringList left = Entries(w->lbVerbs);
    Click(w->btQuestion);

    QCOMPARE(w->iCorrect, 1);
    QCOMPARE(w->iUserAnswers, expected.size());
    QCOMPARE(Entries(w->lbAnswers), expected);
    QCOMPARE(Entries(w->lbVerbs), left);
    QVERIFY(!w->imEval->IsEmpty());
    QVERIFY(w->bEvalChanged);
    QVERIFY(!w->bClose && !w->bTestDone);
    QCOMPARE(w->btQuestion->text(), "Question");
    QVERIFY(!w->btVerbAdd->isEnabled() && !w->btVerbRemove->isEnabled());

    // The next question starts clean.
    Click(w->btQuestion);
    QVERIFY(w->imEval->IsEmpty());
    QCOMPARE(w->lbAnswers->count(), 0);
    QCOMPARE(w->laQuestion->text(), "Question 3/3");
}

// A regular list drawn only from irregular verbs expects nothing: leaving
// the answer list empty is right, moving any verb is wrong.
void TestListWindow::nothingExpected()
{
    handOver(IrregularOnly(), 2);
    Click(w->rbReg);
    Click(w->btQuestion);
    QCOMPARE(w->iAnswers, 0);
    Click(w->btQuestion);
    QCOMPARE(w->iCorrect, 1);

    Click(w->btQuestion);
    move("get", w->lbVerbs);
    Click(w->btQuestion);
    QCOMPARE(w->iCorrect, 1);
    QCOMPARE(Entries(w->lbAnswers), QStringList{"GET"});
    QVERIFY(!Entries(w->lbVerbs).join(' ').contains(QRegularExpression("[A-Z]")));
}

// Marks are the upper-case form, in place: expected verbs left behind and
// verbs moved wrongly; only a to z change.
void TestListWindow::falseAnswerMarks()
{
    handOver(FiveVerbs(), 5);
    Click(w->btQuestion);
    move("go", w->lbVerbs);
    move("walk", w->lbVerbs);
    move("dream", w->lbVerbs);
    QStringList left = Entries(w->lbVerbs);
    Click(w->btQuestion);

    QCOMPARE(w->iCorrect, 0);
    QCOMPARE(w->iUserAnswers, 3);
    QCOMPARE(w->aUserAnswers, std::vector<std::string>({"go", "walk", "dream"}));
    QCOMPARE(Entries(w->lbAnswers), QStringList({"go", "WALK", "DREAM"}));
    left.replace(left.indexOf(Latin1("s\351e")), Latin1("S\351E"));
    QCOMPARE(Entries(w->lbVerbs), left);
    QVERIFY(!w->imEval->IsEmpty());
    QVERIFY(w->bEvalChanged);
    QCOMPARE(w->btQuestion->text(), "Question");
    QVERIFY(!w->btVerbAdd->isEnabled() && !w->btVerbRemove->isEnabled());
}

// The verdict on the last question ends the test and asks for the close;
// "Start" of the next test counts from 1 again, with the choices kept.
void TestListWindow::lastQuestion()
{
    handOver(FiveVerbs(), 2);
    Click(w->rbReg);
    Click(w->btQuestion);
    moveAll({"walk", "play"});
    Click(w->btQuestion);
    Click(w->btQuestion);
    QVERIFY(!w->bTestDone && !w->bClose);
    moveAll({"walk", "play"});
    Click(w->btQuestion);

    QCOMPARE(w->iQuestion, 2);
    QCOMPARE(w->iCorrect, 2);
    QVERIFY(w->bTestDone);
    QVERIFY(w->bClose);
    QVERIFY(w->bEvalChanged);
    QCOMPARE(w->btQuestion->text(), "Answer");
    QVERIFY(!w->btVerbAdd->isEnabled());
    QVERIFY(w->isVisible());

    w->CloseShowing();
    handOver(FiveVerbs(), 3);
    QCOMPARE(w->laQuestion->text(), "Question 2/2");
    QVERIFY(w->rbReg->isChecked());
    Click(w->btQuestion);
    QCOMPARE(w->laQuestion->text(), "Question 1/3");
    QCOMPARE(w->iQuestion, 1);
    QCOMPARE(w->iCorrect, 0);
    QCOMPARE(w->iAnswers, 2);
}

void TestListWindow::closeButton()
{
    handOver(FiveVerbs(), 5);
    Click(w->btQuestion);
    move("go", w->lbVerbs);
    const QStringList left = Entries(w->lbVerbs);
    Click(w->btClose);

    QVERIFY(w->bClose);
    QVERIFY(!w->bTestDone && !w->bEvalChanged);
    QVERIFY(w->isVisible());
    QCOMPARE(w->btQuestion->text(), "Answer");
    QCOMPARE(Entries(w->lbVerbs), left);
    QCOMPARE(Entries(w->lbAnswers), QStringList{"go"});
    QCOMPARE(w->iQuestion, 1);
}

void TestListWindow::closeRequests_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("window system close") << false;
}

// Escape or a close from outside only asks the main window to close the
// list window; it stays on the screen until then.
void TestListWindow::closeRequests()
{
    QFETCH(bool, escape);
    handOver(FiveVerbs(), 5);
    Click(w->btQuestion);

    if (escape)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        QVERIFY(!w->close());
    QVERIFY(w->bClose);
    QVERIFY(!w->bTestDone);
    QVERIFY(w->isVisible());
    QCOMPARE(w->btQuestion->text(), "Answer");

    w->CloseShowing();
    QVERIFY(!w->isVisible());
    QVERIFY(w->bClose);
}

// Shown modally, as the main window does: Escape does not end the showing,
// CloseShowing does, and the window can be shown again.
void TestListWindow::closeShowingEndsModalShowing()
{
    handOver(FiveVerbs(), 5);
    w->hide();
    for (int showing = 1; showing <= 2; ++showing) {
        bool escapeIgnored = false;
        Modals modals({{"fList", [&](QWidget *) {
                            if (QTest::qWaitForWindowActive(w.get())) {
                                QTest::keyClick(w.get(), Qt::Key_Escape);
                                escapeIgnored = w->isVisible() && w->bClose;
                            }
                            w->CloseShowing();
                        }}});
        w->bClose = false;
        w->exec();
        QCOMPARE(modals.log, QStringList{"fList"});
        QVERIFY(escapeIgnored);
        QVERIFY(!w->isVisible());
    }
}

void TestListWindow::missingPicture_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("picture");
    QTest::newRow("correct answer") << true << "correct.jpg";
    QTest::newRow("false answer") << false << "false.jpg";
}

// A picture that cannot be read is reported; after OK the verdict runs to
// its end, and the count of correct answers stays within the questions.
void TestListWindow::missingPicture()
{
    QFETCH(bool, right);
    QFETCH(QString, picture);
    handOver(FiveVerbs(), 2);
    QVERIFY(QDir::setCurrent(noPictures.path()));

    Click(w->btQuestion);
    move(right ? "go" : "walk", w->lbVerbs);
    if (right)
        move(Latin1("s\351e"), w->lbVerbs);
    QString report;
    Modals modals({{"*", [&](QWidget *box) {
                        report = box->objectName() + ": " + BoxText(box);
                        Press(box, QMessageBox::Ok);
                    }}});
    Click(w->btQuestion);

    QVERIFY2(report.startsWith("errorReport: "), qPrintable(report));
    QVERIFY2(report.contains(picture), qPrintable(report));
    QCOMPARE(w->iCorrect, right ? 1 : 0);
    QVERIFY(w->iCorrect <= w->iQuestion);
    QVERIFY(w->imEval->IsEmpty());
    QVERIFY(w->bEvalChanged);
    QCOMPARE(w->btQuestion->text(), "Question");
    QVERIFY(!w->btVerbAdd->isEnabled() && !w->btVerbRemove->isEnabled());
    if (!right)
        QCOMPARE(Entries(w->lbAnswers), QStringList{"WALK"});
}

// Fewer different infinitives than a list needs: the report says so and the
// test stays where it was, instead of drawing forever.
void TestListWindow::tooSmallTable()
{
    handOver(IrregularOnly(), 5, 10);
    w->iQuestion = 7;
    QString report;
    Modals modals({{"*", [&](QWidget *box) {
                        report = BoxText(box);
                        Press(box, QMessageBox::Ok);
                    }}});
    Click(w->btQuestion);

    QVERIFY2(report.startsWith("The verb table holds only 5 different verbs; a list needs 10."), qPrintable(report));
    QCOMPARE(w->btQuestion->text(), "Start");
    QCOMPARE(w->iQuestion, 7);
    QCOMPARE(w->lbVerbs->count(), 0);
    QVERIFY(w->rbIrreg->isEnabled() && w->cbInclude->isEnabled());
    QVERIFY(!w->btVerbAdd->isEnabled());
}

QTEST_MAIN(TestListWindow)
#include "tst_listwindow.moc"
