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
    QTemporaryDir m_pictures;
    QTemporaryDir m_noPictures;
    std::unique_ptr<TfList> m_w;
    TVerbs m_verbs;
    Random m_random{20240611};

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
    CopyPictures(m_pictures.path());
}

void TestListWindow::init()
{
    QVERIFY(QDir::setCurrent(m_pictures.path()));
    m_w = std::make_unique<TfList>();
    m_random.Seed(20240611);
}

void TestListWindow::cleanup()
{
    m_w.reset();
}

void TestListWindow::showWindow()
{
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
}

// What the main window does before it shows the list window.
void TestListWindow::handOver(TVerbs table, std::int32_t questions, std::int32_t listItems)
{
    m_verbs = std::move(table);
    m_w->Prepare(m_verbs, m_random, questions, listItems);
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
    Click(from == m_w->lbVerbs ? m_w->btVerbAdd : m_w->btVerbRemove);
}

void TestListWindow::moveAll(const QStringList &entries)
{
    for (const QString &entry : entries)
        move(entry, m_w->lbVerbs);
}

void TestListWindow::window()
{
    showWindow();
    QCOMPARE(m_w->windowTitle(), "Orvelle: English verbs");
    QCOMPARE(m_w->size(), QSize(524, 670));
    QCOMPARE(m_w->minimumSize(), QSize(524, 670));
    QCOMPARE(m_w->maximumSize(), QSize(524, 670));
    QCOMPARE(m_w->pos(), QPoint(952, 96));
    const Qt::WindowFlags flags = m_w->windowFlags();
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

    auto *c = m_w->findChild<QWidget *>(name);
    QVERIFY(c);
    QCOMPARE(c->parentWidget(), m_w.get());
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
    QCOMPARE(m_w->font().pixelSize(), 17);
    for (QWidget *c : m_w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
    QVERIFY(m_w->rbIrreg->isChecked());
    QVERIFY(!m_w->rbReg->isChecked());
    QVERIFY(!m_w->cbInclude->isChecked());
    QVERIFY(m_w->imEval->IsEmpty());
    for (QListWidget *list : {m_w->lbVerbs, m_w->lbAnswers}) {
        QCOMPARE(list->count(), 0);
        QVERIFY(!list->isSortingEnabled());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    }
    for (Button *button : {m_w->btVerbAdd, m_w->btVerbRemove, m_w->btQuestion, m_w->btClose})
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
                                                      "btQuestion", "btClose", "rbIrreg"};
    QTest::newRow("regular checked") << true
                                     << QStringList{"rbReg", "cbInclude", "btVerbAdd", "btVerbRemove", "btQuestion",
                                                    "btClose", "rbReg"};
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
    for (QWidget *c = m_w->nextInFocusChain(); c != m_w.get(); c = c->nextInFocusChain()) {
        if (c->parentWidget() == m_w.get() && c->focusPolicy() != Qt::NoFocus)
            focusChain << c->objectName();
    }
    QCOMPARE(focusChain, QStringList({"rbIrreg", "rbReg", "cbInclude", "lbAnswers", "lbVerbs", "btVerbAdd",
                                      "btVerbRemove", "btQuestion", "btClose"}));
    QCOMPARE(m_w->lbAnswers->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(m_w->lbVerbs->focusPolicy(), Qt::ClickFocus);

    if (regularChecked)
        Click(m_w->rbReg);
    m_w->btClose->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(TabChain(chain.size()), chain);
}

// Each radio button names the answer list only when it becomes checked; the
// two stay one group.
void TestListWindow::radioCaption()
{
    showWindow();
    Click(m_w->rbReg);
    QVERIFY(m_w->rbReg->isChecked() && !m_w->rbIrreg->isChecked());
    QCOMPARE(m_w->laAnswers->text(), "Regular verb list:");
    Click(m_w->cbInclude);
    QCOMPARE(m_w->laAnswers->text(), "Regular verb list:");
    Click(m_w->rbIrreg);
    QVERIFY(!m_w->rbReg->isChecked() && m_w->rbIrreg->isChecked());
    QCOMPARE(m_w->laAnswers->text(), "Irregular verb list:");
    QVERIFY2(m_w->laAnswers->width() >= m_w->laAnswers->sizeHint().width(), "caption cut");
}

void TestListWindow::startDrawsQuestionOne()
{
    handOver(FiveVerbs(), 5);
    m_w->iQuestion = 4;
    m_w->iCorrect = 3;
    Click(m_w->btQuestion);

    QCOMPARE(m_w->laQuestion->text(), "Question 1/5");
    QVERIFY2(m_w->laQuestion->width() >= m_w->laQuestion->sizeHint().width(), "caption cut");
    QCOMPARE(m_w->iQuestion, 1);
    QCOMPARE(m_w->iCorrect, 0);
    QCOMPARE(m_w->btQuestion->text(), "Answer");
    for (QWidget *c : std::initializer_list<QWidget *>{m_w->rbReg, m_w->rbIrreg, m_w->cbInclude})
        QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
    QVERIFY(m_w->btVerbAdd->isEnabled() && m_w->btVerbRemove->isEnabled());
    const QString see = Latin1("s\351e");
    QStringList drawn = Entries(m_w->lbVerbs);
    drawn.sort();
    QCOMPARE(drawn, QStringList({"dream", "go", "play", see, "walk"}));
    QCOMPARE(m_w->lbAnswers->count(), 0);
    QVERIFY(!m_w->bEvalChanged);
    // Irregular verbs without a regular form, in drawn order.
    QStringList inDrawnOrder;
    for (const QString &entry : Entries(m_w->lbVerbs)) {
        if (entry == "go" || entry == see)
            inDrawnOrder << entry;
    }
    QCOMPARE(m_w->iAnswers, 2);
    QCOMPARE(m_w->aAnswers.size(), 2u);
    QCOMPARE(QStringList({Latin1(m_w->aAnswers[0].c_str()), Latin1(m_w->aAnswers[1].c_str())}), inDrawnOrder);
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
        Click(m_w->btQuestion);
        QCOMPARE(m_w->laQuestion->text(), QString("Question %1/40").arg(question));
        const QStringList entries = Entries(m_w->lbVerbs);
        QCOMPARE(entries.size(), 5);
        QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), 5);
        QCOMPARE(m_w->lbAnswers->count(), 0);
        for (const QString &entry : entries)
            repeated = repeated || previous.contains(entry);
        previous = entries;
        seen.unite(QSet<QString>(entries.begin(), entries.end()));
        Click(m_w->btQuestion);
    }
    QVERIFY(repeated);
    QCOMPARE(seen, QSet<QString>({"go", "walk", "learn", "play", "Go", "get"}));
    QVERIFY(m_w->bTestDone);
}

void TestListWindow::moveWithNothingSelected()
{
    handOver(FiveVerbs(), 5);
    Click(m_w->btQuestion);
    move("walk", m_w->lbVerbs);
    const QStringList verbsBefore = Entries(m_w->lbVerbs);
    QCOMPARE(Entries(m_w->lbAnswers), QStringList{"walk"});

    Click(m_w->btVerbAdd);
    Click(m_w->btVerbRemove);
    QCOMPARE(Entries(m_w->lbVerbs), verbsBefore);
    QCOMPARE(Entries(m_w->lbAnswers), QStringList{"walk"});
}

// A moved entry goes to the end of the other list, also on its way back,
// and nothing is left selected.
void TestListWindow::moveSelected()
{
    handOver(FiveVerbs(), 5);
    Click(m_w->btQuestion);
    QStringList left = Entries(m_w->lbVerbs);
    const QString first = left.at(0), third = left.at(2);

    move(third, m_w->lbVerbs);
    move(first, m_w->lbVerbs);
    left.removeAll(third);
    left.removeAll(first);
    QCOMPARE(Entries(m_w->lbVerbs), left);
    QCOMPARE(Entries(m_w->lbAnswers), QStringList({third, first}));
    QVERIFY(m_w->lbVerbs->selectedItems().isEmpty());

    move(third, m_w->lbAnswers);
    QCOMPARE(Entries(m_w->lbVerbs), left << third);
    QCOMPARE(Entries(m_w->lbAnswers), QStringList{first});
    QVERIFY(m_w->lbVerbs->selectedItems().isEmpty());
    QVERIFY(m_w->lbAnswers->selectedItems().isEmpty());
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

    Click(findRegular ? m_w->rbReg : m_w->rbIrreg);
    if (include)
        Click(m_w->cbInclude);
    Click(m_w->btQuestion);
    Click(m_w->btQuestion);
    Click(m_w->btQuestion);
    QCOMPARE(m_w->iQuestion, 2);
    QCOMPARE(m_w->iCorrect, 0);
    m_w->bEvalChanged = false;

    moveAll(expected);
    const QStringList left = Entries(m_w->lbVerbs);
    Click(m_w->btQuestion);

    QCOMPARE(m_w->iCorrect, 1);
    QCOMPARE(m_w->iUserAnswers, expected.size());
    QCOMPARE(Entries(m_w->lbAnswers), expected);
    QCOMPARE(Entries(m_w->lbVerbs), left);
    QVERIFY(!m_w->imEval->IsEmpty());
    QVERIFY(m_w->bEvalChanged);
    QVERIFY(!m_w->bClose && !m_w->bTestDone);
    QCOMPARE(m_w->btQuestion->text(), "Question");
    QVERIFY(!m_w->btVerbAdd->isEnabled() && !m_w->btVerbRemove->isEnabled());

    // The next question starts clean.
    Click(m_w->btQuestion);
    QVERIFY(m_w->imEval->IsEmpty());
    QCOMPARE(m_w->lbAnswers->count(), 0);
    QCOMPARE(m_w->laQuestion->text(), "Question 3/3");
}

// A regular list drawn only from irregular verbs expects nothing: leaving
// the answer list empty is right, moving any verb is wrong.
void TestListWindow::nothingExpected()
{
    handOver(IrregularOnly(), 2);
    Click(m_w->rbReg);
    Click(m_w->btQuestion);
    QCOMPARE(m_w->iAnswers, 0);
    Click(m_w->btQuestion);
    QCOMPARE(m_w->iCorrect, 1);

    Click(m_w->btQuestion);
    move("get", m_w->lbVerbs);
    Click(m_w->btQuestion);
    QCOMPARE(m_w->iCorrect, 1);
    QCOMPARE(Entries(m_w->lbAnswers), QStringList{"GET"});
    QVERIFY(!Entries(m_w->lbVerbs).join(' ').contains(QRegularExpression("[A-Z]")));
}

// Marks are the upper-case form, in place: expected verbs left behind and
// verbs moved wrongly; only a to z change.
void TestListWindow::falseAnswerMarks()
{
    handOver(FiveVerbs(), 5);
    Click(m_w->btQuestion);
    move("go", m_w->lbVerbs);
    move("walk", m_w->lbVerbs);
    move("dream", m_w->lbVerbs);
    QStringList left = Entries(m_w->lbVerbs);
    Click(m_w->btQuestion);

    QCOMPARE(m_w->iCorrect, 0);
    QCOMPARE(m_w->iUserAnswers, 3);
    QCOMPARE(m_w->aUserAnswers, std::vector<std::string>({"go", "walk", "dream"}));
    QCOMPARE(Entries(m_w->lbAnswers), QStringList({"go", "WALK", "DREAM"}));
    left.replace(left.indexOf(Latin1("s\351e")), Latin1("S\351E"));
    QCOMPARE(Entries(m_w->lbVerbs), left);
    QVERIFY(!m_w->imEval->IsEmpty());
    QVERIFY(m_w->bEvalChanged);
    QCOMPARE(m_w->btQuestion->text(), "Question");
    QVERIFY(!m_w->btVerbAdd->isEnabled() && !m_w->btVerbRemove->isEnabled());
}

// The verdict on the last question ends the test and asks for the close;
// "Start" of the next test counts from 1 again, with the choices kept.
void TestListWindow::lastQuestion()
{
    handOver(FiveVerbs(), 2);
    Click(m_w->rbReg);
    Click(m_w->btQuestion);
    moveAll({"walk", "play"});
    Click(m_w->btQuestion);
    Click(m_w->btQuestion);
    QVERIFY(!m_w->bTestDone && !m_w->bClose);
    moveAll({"walk", "play"});
    Click(m_w->btQuestion);

    QCOMPARE(m_w->iQuestion, 2);
    QCOMPARE(m_w->iCorrect, 2);
    QVERIFY(m_w->bTestDone);
    QVERIFY(m_w->bClose);
    QVERIFY(m_w->bEvalChanged);
    QCOMPARE(m_w->btQuestion->text(), "Answer");
    QVERIFY(!m_w->btVerbAdd->isEnabled());
    QVERIFY(m_w->isVisible());

    m_w->CloseShowing();
    handOver(FiveVerbs(), 3);
    QCOMPARE(m_w->laQuestion->text(), "Question 2/2");
    QVERIFY(m_w->rbReg->isChecked());
    Click(m_w->btQuestion);
    QCOMPARE(m_w->laQuestion->text(), "Question 1/3");
    QCOMPARE(m_w->iQuestion, 1);
    QCOMPARE(m_w->iCorrect, 0);
    QCOMPARE(m_w->iAnswers, 2);
}

void TestListWindow::closeButton()
{
    handOver(FiveVerbs(), 5);
    Click(m_w->btQuestion);
    move("go", m_w->lbVerbs);
    const QStringList left = Entries(m_w->lbVerbs);
    Click(m_w->btClose);

    QVERIFY(m_w->bClose);
    QVERIFY(!m_w->bTestDone && !m_w->bEvalChanged);
    QVERIFY(m_w->isVisible());
    QCOMPARE(m_w->btQuestion->text(), "Answer");
    QCOMPARE(Entries(m_w->lbVerbs), left);
    QCOMPARE(Entries(m_w->lbAnswers), QStringList{"go"});
    QCOMPARE(m_w->iQuestion, 1);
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
    Click(m_w->btQuestion);

    if (escape)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        QVERIFY(!m_w->close());
    QVERIFY(m_w->bClose);
    QVERIFY(!m_w->bTestDone);
    QVERIFY(m_w->isVisible());
    QCOMPARE(m_w->btQuestion->text(), "Answer");

    m_w->CloseShowing();
    QVERIFY(!m_w->isVisible());
    QVERIFY(m_w->bClose);
}

// Shown modally, as the main window does: Escape does not end the showing,
// CloseShowing does, and the window can be shown again.
void TestListWindow::closeShowingEndsModalShowing()
{
    handOver(FiveVerbs(), 5);
    m_w->hide();
    for (int showing = 1; showing <= 2; ++showing) {
        bool escapeIgnored = false;
        Modals modals({{"fList", [&](QWidget *) {
                            if (QTest::qWaitForWindowActive(m_w.get())) {
                                QTest::keyClick(m_w.get(), Qt::Key_Escape);
                                escapeIgnored = m_w->isVisible() && m_w->bClose;
                            }
                            m_w->CloseShowing();
                        }}});
        m_w->bClose = false;
        m_w->exec();
        QCOMPARE(modals.log, QStringList{"fList"});
        QVERIFY(escapeIgnored);
        QVERIFY(!m_w->isVisible());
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
    QVERIFY(QDir::setCurrent(m_noPictures.path()));

    Click(m_w->btQuestion);
    move(right ? "go" : "walk", m_w->lbVerbs);
    if (right)
        move(Latin1("s\351e"), m_w->lbVerbs);
    QString report;
    Modals modals({{"*", [&](QWidget *box) {
                        report = box->objectName() + ": " + BoxText(box);
                        Press(box, QMessageBox::Ok);
                    }}});
    Click(m_w->btQuestion);

    QVERIFY2(report.startsWith("errorReport: "), qPrintable(report));
    QVERIFY2(report.contains(picture), qPrintable(report));
    QCOMPARE(m_w->iCorrect, right ? 1 : 0);
    QVERIFY(m_w->iCorrect <= m_w->iQuestion);
    QVERIFY(m_w->imEval->IsEmpty());
    QVERIFY(m_w->bEvalChanged);
    QCOMPARE(m_w->btQuestion->text(), "Question");
    QVERIFY(!m_w->btVerbAdd->isEnabled() && !m_w->btVerbRemove->isEnabled());
    if (!right)
        QCOMPARE(Entries(m_w->lbAnswers), QStringList{"WALK"});
}

// Fewer different infinitives than a list needs: the report says so and the
// test stays where it was, instead of drawing forever.
void TestListWindow::tooSmallTable()
{
    handOver(IrregularOnly(), 5, 10);
    m_w->iQuestion = 7;
    QString report;
    Modals modals({{"*", [&](QWidget *box) {
                        report = BoxText(box);
                        Press(box, QMessageBox::Ok);
                    }}});
    Click(m_w->btQuestion);

    QVERIFY2(report.startsWith("The verb table holds only 5 different verbs; a list needs 10."), qPrintable(report));
    QCOMPARE(m_w->btQuestion->text(), "Start");
    QCOMPARE(m_w->iQuestion, 7);
    QCOMPARE(m_w->lbVerbs->count(), 0);
    QVERIFY(m_w->rbIrreg->isEnabled() && m_w->cbInclude->isEnabled());
    QVERIFY(!m_w->btVerbAdd->isEnabled());
}

QTEST_MAIN(TestListWindow)
#include "tst_listwindow.moc"
