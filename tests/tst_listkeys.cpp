// SPDX-License-Identifier: GPL-3.0-or-later
// The list test worked from the keyboard alone.
#include "guitest.h"
#include "toolkit/button.h"
#include "verbs/random.h"
#include "vlist/tflist.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

using namespace guitest;

namespace {

// With no focus widget the result is a null QString, so a comparison with a control's name fails
// as an ordinary check.
QString Focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

// startList() brings the window to question 1 by keys alone, and the tests go on from there with
// tabTo() and key(). init() builds a new window and reseeds m_random before each test, so no test
// depends on what an earlier one drew or moved.
class TestListKeys : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_pictures;
    std::unique_ptr<TfList> m_w;
    TVerbs m_verbs;
    Random m_random;

    void startList();
    void tabTo(const char *name);
    void key(int key);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonSteersItsList_data();
    void buttonSteersItsList();
    void moveBackByKeys();
    void entryMoves_data();
    void entryMoves();
    void nothingMovesAfterVerdict_data();
    void nothingMovesAfterVerdict();
    void tabStopsKept();
    void focusAfterVerdict_data();
    void focusAfterVerdict();
};

void TestListKeys::initTestCase()
{
    // Must name the directory that holds both pictures; if a copy fails, QTest runs none of the
    // test functions.
    const QDir data(qEnvironmentVariable("VOKARO_DATA_DIR"));
    for (const char *name : {"correct.jpg", "false.jpg"})
        QVERIFY(QFile::copy(data.filePath(name), m_pictures.filePath(name)));
}

void TestListKeys::init()
{
    // The verdict pictures are looked up in the current directory; one that cannot be read brings
    // up a message box, which would hold up a keyboard test.
    QVERIFY(QDir::setCurrent(m_pictures.path()));
    m_w = std::make_unique<TfList>();
    m_random.Seed(20240611);
}

void TestListKeys::cleanup()
{
    m_w.reset();
}

// The main window's hand-over, then "Start" pressed from the keyboard: a
// list of five verbs is drawn.
void TestListKeys::startList()
{
    // MakeVerb takes the irregular flag before the regular one: go, see and get are irregular
    // only, walk and play regular only. With five verbs and lists of five, each question draws all
    // of them, and only their order varies.
    m_verbs = {MakeVerb("walk", false, true), MakeVerb("go", true, false), MakeVerb("play", false, true),
               MakeVerb("see", true, false), MakeVerb("get", true, false)};
    // Two questions, so that the first verdict leaves one to come and the second ends the test.
    m_w->Prepare(m_verbs, m_random, 2, 5);
    m_w->show();
    // Until the window is active there may be no focus widget, and key() needs one.
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    tabTo("btQuestion");
    key(Qt::Key_Return);
    QCOMPARE(m_w->lbVerbs->count(), 5);
    QCOMPARE(m_w->btQuestion->text(), "Answer");
}

void TestListKeys::tabTo(const char *name)
{
    // The focus is tested before each Tab, so nothing is sent if it is already there. Twelve Tabs
    // are two rounds of the six stops before the start; the limit ends the search for a name that
    // Tab never reaches.
    for (int i = 0; i < 12 && Focused() != name; ++i)
        key(Qt::Key_Tab);
    QCOMPARE(Focused(), QString(name));
}

void TestListKeys::key(int key)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
}

void TestListKeys::buttonSteersItsList_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("row");

    // The first key of a list without a current entry makes the first
    // entry current, as in any list.
    QTest::newRow("Down") << QList<int>{Qt::Key_Down} << 0;
    QTest::newRow("End, first key") << QList<int>{Qt::Key_End} << 0;
    QTest::newRow("Down Down") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 1;
    QTest::newRow("Down End") << QList<int>{Qt::Key_Down, Qt::Key_End} << 4;
    QTest::newRow("Down End Up") << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Up} << 3;
    QTest::newRow("Down End Home") << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Home} << 0;
    // All five entries fit on one page, so a page down from row 0 ends at row 4.
    QTest::newRow("Down PageDown") << QList<int>{Qt::Key_Down, Qt::Key_PageDown} << 4;
    QTest::newRow("Down End PageUp") << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_PageUp} << 0;
    // Up at row 0 stays there; it does not wrap round to row 4.
    QTest::newRow("Down Up at the top") << QList<int>{Qt::Key_Down, Qt::Key_Up} << 0;
}

// While "-->" has the focus, the keys move through the drawn verbs and
// Enter moves the current one; the focus stays on the button.
void TestListKeys::buttonSteersItsList()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, row);
    startList();
    const QStringList drawn = Entries(m_w->lbVerbs);
    tabTo("btVerbAdd");
    for (const int k : keys)
        key(k);
    QCOMPARE(Focused(), "btVerbAdd");
    QCOMPARE(m_w->lbVerbs->currentRow(), row);
    QCOMPARE(m_w->lbVerbs->selectedItems().size(), 1);
    QCOMPARE(m_w->lbAnswers->currentRow(), -1);

    key(Qt::Key_Return);
    QCOMPARE(Entries(m_w->lbAnswers), QStringList{drawn[row]});
    QVERIFY(!Entries(m_w->lbVerbs).contains(drawn[row]));
    QCOMPARE(Focused(), "btVerbAdd");
}

// "<--" steers the answer list, whatever "-->" did before.
void TestListKeys::moveBackByKeys()
{
    startList();
    const QStringList drawn = Entries(m_w->lbVerbs);
    tabTo("btVerbAdd");
    for (int i = 0; i < 3; ++i) {
        key(Qt::Key_Down);
        key(Qt::Key_Space);
    }
    QCOMPARE(m_w->lbAnswers->count(), 3);
    const QStringList answers = Entries(m_w->lbAnswers);
    tabTo("btVerbRemove");
    // Down makes row 0 current, End row 2 and Up row 1, so Return sends back answers[1] and leaves
    // answers[0] and answers[2].
    key(Qt::Key_Down);
    key(Qt::Key_End);
    QCOMPARE(m_w->lbAnswers->currentRow(), 2);
    key(Qt::Key_Up);
    key(Qt::Key_Return);
    QCOMPARE(Entries(m_w->lbAnswers), (QStringList{answers[0], answers[2]}));
    QCOMPARE(Entries(m_w->lbVerbs).last(), answers[1]);
    QCOMPARE(m_w->lbVerbs->count() + m_w->lbAnswers->count(), drawn.size());
}

void TestListKeys::entryMoves_data()
{
    QTest::addColumn<bool>("fromAnswers");
    QTest::addColumn<QString>("how");

    QTest::newRow("Enter, all verbs list") << false << "enter";
    QTest::newRow("Return, all verbs list") << false << "return";
    QTest::newRow("double-click, all verbs list") << false << "double-click";
    QTest::newRow("Enter, answer list") << true << "enter";
    QTest::newRow("double-click, answer list") << true << "double-click";
}

// Enter on an entry of a list, or a double-click on it, moves it to the
// other list.
void TestListKeys::entryMoves()
{
    QFETCH(bool, fromAnswers);
    QFETCH(QString, how);
    startList();
    // The answer list starts empty and the test acts on its item(1), so two verbs must be moved
    // there first.
    if (fromAnswers) {
        tabTo("btVerbAdd");
        for (int i = 0; i < 2; ++i) {
            key(Qt::Key_Down);
            key(Qt::Key_Return);
        }
    }
    QListWidget *from = fromAnswers ? m_w->lbAnswers : m_w->lbVerbs;
    QListWidget *to = fromAnswers ? m_w->lbVerbs : m_w->lbAnswers;
    // Also the row where the entry must land, since a move appends: 0 for the empty answer list, 3
    // when two of the five verbs have gone over.
    const int before = to->count();
    // The text is copied now, because after the move item(1) is another entry or null.
    const QString entry = from->item(1)->text();
    // visualItemRect() gives viewport coordinates, hence the clicks on viewport() and not on the
    // list itself.
    const QPoint at = from->visualItemRect(from->item(1)).center();
    if (how == "double-click") {
        QTest::mouseClick(from->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(from->viewport(), Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(from->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(QApplication::focusWidget(), from);
        QTest::keyClick(from, how == "enter" ? Qt::Key_Enter : Qt::Key_Return);
    }
    // Exactly one more: the clicks that make up a double-click must not move a second entry.
    QCOMPARE(to->count(), before + 1);
    QCOMPARE(to->item(before)->text(), entry);
    QVERIFY(from->findItems(entry, Qt::MatchExactly).isEmpty());
}

void TestListKeys::nothingMovesAfterVerdict_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter on the button") << "button";
    QTest::newRow("Enter on the list") << "list";
    QTest::newRow("double-click") << "double-click";
}

// After the verdict the lists stay as judged, whichever way is tried.
void TestListKeys::nothingMovesAfterVerdict()
{
    QFETCH(QString, how);
    startList();
    tabTo("btQuestion");
    key(Qt::Key_Return);
    QCOMPARE(m_w->btQuestion->text(), "Question");
    // Read after the verdict, which puts expected verbs left behind in upper case: GO, SEE and GET
    // here, with walk and play unchanged.
    const QStringList judged = Entries(m_w->lbVerbs);
    const QPoint at = m_w->lbVerbs->visualItemRect(m_w->lbVerbs->item(0)).center();
    if (how == "button") {
        m_w->btVerbAdd->setFocus();
        // Sent to the button directly, since key() would follow the focus and the button may not
        // have taken it.
        QTest::keyClick(m_w->btVerbAdd, Qt::Key_Down);
        QTest::keyClick(m_w->btVerbAdd, Qt::Key_Return);
    } else if (how == "list") {
        QTest::mouseClick(m_w->lbVerbs->viewport(), Qt::LeftButton, {}, at);
        QTest::keyClick(m_w->lbVerbs, Qt::Key_Return);
    } else {
        QTest::mouseDClick(m_w->lbVerbs->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(Entries(m_w->lbVerbs), judged);
    QCOMPARE(m_w->lbAnswers->count(), 0);
}

// The keys that steer the lists leave Tab where it was: the lists are still
// skipped, and the arrows on other buttons are theirs.
void TestListKeys::tabStopsKept()
{
    startList();
    tabTo("btVerbAdd");
    // Five names for a ring of four stops: the last repeats the first and shows that the ring is
    // closed. The radio buttons and the check box are disabled during a question and drop out.
    const QStringList chain = TabChain(5);
    QCOMPARE(chain, (QStringList{"btVerbAdd", "btVerbRemove", "btQuestion", "btClose", "btVerbAdd"}));
    QCOMPARE(m_w->lbVerbs->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(m_w->lbAnswers->focusPolicy(), Qt::ClickFocus);
}

void TestListKeys::focusAfterVerdict_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("last");

    for (const bool last : {false, true}) {
        const char *question = last ? "last question" : "question 1 of 2";
        QTest::addRow("Return, %s", question) << int(Qt::Key_Return) << last;
        QTest::addRow("keypad Enter, %s", question) << int(Qt::Key_Enter) << last;
        QTest::addRow("Space, %s", question) << int(Qt::Key_Space) << last;
    }
}

// The key that answered stays on the main button after the verdict: it
// brings the next question and never reaches Close, which would end the test.
void TestListKeys::focusAfterVerdict()
{
    // This local hides the member function key(), hence this->key(key) below.
    QFETCH(int, key);
    QFETCH(bool, last);
    startList();
    // The first key gives the verdict on question 1 and the second draws question 2, so the key
    // after this block judges the last question.
    if (last) {
        this->key(key);
        this->key(key);
        QCOMPARE(m_w->laQuestion->text(), "Question 2/2");
    }
    this->key(key);
    QCOMPARE(m_w->btQuestion->text(), last ? "Answer" : "Question");
    QCOMPARE(Focused(), "btQuestion");
    QCOMPARE(m_w->bTestDone, last);
    QCOMPARE(m_w->bClose, last);
    if (last)
        return;
    // Had the focus moved on to btClose, this key would ask for the close instead of drawing
    // question 2.
    this->key(key);
    QCOMPARE(m_w->laQuestion->text(), "Question 2/2");
    QCOMPARE(m_w->btQuestion->text(), "Answer");
    QVERIFY(!m_w->bClose);
}

QTEST_MAIN(TestListKeys)
#include "tst_listkeys.moc"
