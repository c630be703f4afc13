// SPDX-License-Identifier: GPL-3.0-or-later
// After a judged answer: the accepted forms beside the infinitive, the
// reasons on the marked boxes and list entries, and the end-of-test box,
// played through the real windows.
#include "app/startup.h"
#include "guitest.h"
#include "mainwindow/answerfeedback.h"
#include "mainwindow/tfvokaro.h"
#include "text/bytes.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/marks.h"
#include "vlist/tflist.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

using namespace guitest;

namespace {

struct Shown {
    QString pairs, box;
};

// The accepted pairs of each verb of the fixture, and what the box must
// show: the columns named where they fit, else the pairs, the names then in
// the caption. The alternate-forms test shows the same columns.
const std::map<QString, Shown> kShown = {
    {"walk", {"walked \u2013 walked", "past: walked \u00b7 participle: walked"}},
    {"play", {"played \u2013 played", "past: played \u00b7 participle: played"}},
    {"want", {"wanted \u2013 wanted", "past: wanted \u00b7 participle: wanted"}},
    {"look", {"looked \u2013 looked", "past: looked \u00b7 participle: looked"}},
    {"open", {"opened \u2013 opened", "past: opened \u00b7 participle: opened"}},
    {"stay", {"stayed \u2013 stayed", "past: stayed \u00b7 participle: stayed"}},
    {"go", {"went \u2013 gone", "past: went \u00b7 participle: gone"}},
    {"see", {"saw \u2013 seen", "past: saw \u00b7 participle: seen"}},
    {"take", {"took \u2013 taken", "past: took \u00b7 participle: taken"}},
    {"get", {"got \u2013 got, gotten", "past: got \u00b7 participle: got, gotten"}},
    {"learn", {"learned, learnt \u2013 learned, learnt", "learned, learnt \u2013 learned, learnt"}},
    {"dream", {"dreamed, dreamt \u2013 dreamed, dreamt", "dreamed, dreamt \u2013 dreamed, dreamt"}},
    {"burn", {"burned, burnt \u2013 burned, burnt", "burned, burnt \u2013 burned, burnt"}},
    {"spell", {"spelled, spelt \u2013 spelled, spelt", "spelled, spelt \u2013 spelled, spelt"}},
};

QString Capitalised(QString form)
{
    form[0] = form[0].toUpper();
    return form;
}

// Every laid-out control of a window by name, with its place and size.
std::map<QString, QRect> Geometries(QWidget *parent)
{
    std::map<QString, QRect> geometries;
    for (QWidget *c : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (c->objectName() != "edAccepted")
            geometries[c->objectName()] = c->geometry();
    }
    return geometries;
}

} // namespace

class TestAnswerFeedback : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Windows> m_windows;
    TfVokaro *m_w = nullptr;

    void chooseTest(QAction *test, int questions);
    const TVerb &asked() const;
    QString askedInf() const { return m_w->edInf->text(); }
    QLineEdit *box() const { return m_w->findChild<QLineEdit *>("edAccepted"); }
    bool boxShown() const { return box() && box()->isVisible(); }
    void type(QLineEdit *edit, const QString &text);
    QString form(const QString &mode, bool past, int triple = 1) const;
    void checkReason(QLineEdit *edit, const QString &says);
    void checkNextQuestionClears();
    void checkShownBox(const QString &text);
    void checkHints(const QStringList &marked, bool alternates);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void conjugationBox_data();
    void conjugationBox();
    void alternatesBox_data();
    void alternatesBox();
    void yesNoBox_data();
    void yesNoBox();
    void hiddenWhenTestChosen();
    void boxInTabChain_data();
    void boxInTabChain();
    void shownForAnyVerb_data();
    void shownForAnyVerb();
    void endOfTestListsMisses();
    void endsEarlyWhenNoVerbFits();
    void listEndOfTestListsMarks();
    void layoutUnchanged();
};

// Six regular verbs; eight irregular ones, five of them with two triples.
void TestAnswerFeedback::initTestCase()
{
    WriteVerbFiles(
        m_dir.path(),
        {RegularLines({"walk", "play", "want", "look", "open", "stay"}),
         Lines({Cols({"go", "went", "gone"}), Cols({"see", "saw", "seen"}), Cols({"take", "took", "taken"}),
                Cols({"get", "got", "got,gotten"}), Cols({"learn*", "learned,learnt", "learned,learnt"}),
                Cols({"dream*", "dreamed,dreamt", "dreamed,dreamt"}), Cols({"burn*", "burned,burnt", "burned,burnt"}),
                Cols({"spell*", "spelled,spelt", "spelled,spelt"})}),
         PlainDat(6), Lines({Dat("N", "goed", "goed")}) + PlainDat(7)});
    CopyPictures(m_dir.path());
}

void TestAnswerFeedback::init()
{
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    m_w->rRandom.Seed(20261216);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TestAnswerFeedback::cleanup()
{
    m_windows.reset();
    m_w = nullptr;
}

void TestAnswerFeedback::chooseTest(QAction *test, int questions)
{
    m_w->iSetQuestions = questions;
    test->trigger();
}

const TVerb &TestAnswerFeedback::asked() const
{
    return m_w->aVerbs[static_cast<std::size_t>(m_w->iVerb)];
}

void TestAnswerFeedback::type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

// A typed form of the asked verb: "right", "blank" (right with a blank at
// the end), "capital", "wrong" or "empty".
QString TestAnswerFeedback::form(const QString &mode, bool past, int triple) const
{
    const TTenses &t = asked().Tenses[static_cast<std::size_t>(triple)];
    const QString right = FromBytes(past ? t.Past : t.Participle);
    if (mode == "blank")
        return right + ' ';
    if (mode == "capital")
        return Capitalised(right);
    if (mode == "wrong")
        return "xx";
    if (mode == "empty")
        return {};
    return right;
}

// A marked box says why in its tooltip and to assistive tools; a box
// without a mark says nothing.
void TestAnswerFeedback::checkReason(QLineEdit *edit, const QString &says)
{
    QCOMPARE(edit->accessibleDescription(), WithReason(MarkDescription(GetColor(edit)), edit->toolTip()));
    if (says.isEmpty()) {
        QVERIFY2(edit->toolTip().isEmpty(), qPrintable(edit->objectName() + ": " + edit->toolTip()));
        return;
    }
    QVERIFY2(edit->toolTip().startsWith("Accepted: "), qPrintable(edit->toolTip()));
    QVERIFY2(edit->toolTip().contains(says), qPrintable(edit->toolTip()));
}

void TestAnswerFeedback::checkShownBox(const QString &text)
{
    QVERIFY(boxShown());
    QCOMPARE(box()->text(), text);
    QCOMPARE(box()->geometry(), QRect(378, 240, 230, 31));
    QVERIFY(box()->isReadOnly());
    QCOMPARE(box()->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(GetColor(box()), clForm);
    // The whole text fits, however long the list of forms.
    QVERIFY2(box()->fontMetrics().horizontalAdvance(text) < box()->width(), qPrintable(text));
    // Readable at a normal face where the columns are named.
    if (text.contains(':'))
        QVERIFY(box()->font().pixelSize() >= 13);
    // The caption above it says what it is, and the column order when the
    // box cannot; the box itself names them in full for a screen reader.
    const auto *caption = m_w->findChild<QLabel *>("laAccepted");
    QVERIFY(caption && caption->isVisible());
    QCOMPARE(caption->text(), text.contains(':') ? "Right answer:" : "Right answer (past \u2013 participle):");
    QCOMPARE(caption->buddy(), box());
    QVERIFY(QRect(378, 194, 230, 42).contains(caption->geometry()));
    QVERIFY(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width());
    QVERIFY2(box()->toolTip().startsWith("simple past: "), qPrintable(box()->toolTip()));
    QVERIFY(box()->toolTip().contains(" \u00b7 past participle: "));
    QVERIFY2(box()->accessibleDescription().startsWith("Simple past: "), qPrintable(box()->accessibleDescription()));
    QVERIFY(box()->accessibleDescription().contains(". Past participle: "));
}

// A question on show has neither the box nor any reason of the last answer.
void TestAnswerFeedback::checkNextQuestionClears()
{
    QVERIFY(!boxShown());
    for (const char *label : {"laAccepted", "laHint"})
        QVERIFY(!m_w->findChild<QLabel *>(label)->isVisible());
    for (QLineEdit *edit : {m_w->edPast, m_w->edParticiple, m_w->edPast2, m_w->edParticiple2})
        checkReason(edit, {});
}

// The near misses are in view, each entry with what differs marked: beside
// the answers, or above the box where the second answer boxes are.
void TestAnswerFeedback::checkHints(const QStringList &marked, bool alternates)
{
    const auto *hint = m_w->findChild<QLabel *>("laHint");
    QVERIFY(hint);
    QCOMPARE(hint->isVisible(), !marked.isEmpty());
    if (marked.isEmpty())
        return;
    for (const QString &entry : marked)
        QVERIFY2(hint->text().contains(entry), qPrintable(hint->text() + " / " + entry));
    QVERIFY(hint->toolTip().contains("differs only by"));
    QVERIFY(box()->accessibleDescription().contains("differs only by"));
    QVERIFY(QRect(378, alternates ? 194 : 288, 230, alternates ? 21 : 80).contains(hint->geometry()));
    if (alternates) // one line, all of it
        QVERIFY(hint->fontMetrics().horizontalAdvance(hint->toolTip()) <= hint->width());
    QVERIFY(!hint->geometry().intersects(box()->geometry()));
}

void TestAnswerFeedback::conjugationBox_data()
{
    // clang-format off
    QTest::addColumn<QString>("past");
    QTest::addColumn<QString>("participle");
    QTest::addColumn<QString>("pastReason");
    QTest::addColumn<QString>("participleReason");

    QTest::newRow("right") << "right" << "right" << "" << "";
    QTest::newRow("wrong past") << "wrong" << "right" << "Accepted" << "";
    QTest::newRow("wrong participle") << "right" << "wrong" << "" << "Accepted";
    QTest::newRow("both empty") << "empty" << "empty" << "Accepted" << "Accepted";
    QTest::newRow("blank at the end") << "blank" << "right" << "differs only by a blank at the end" << "";
    QTest::newRow("capital letters") << "capital" << "capital" << "differs only by capital letters"
                                     << "differs only by capital letters";
    QTest::newRow("capital participle") << "right" << "capital" << "" << "differs only by capital letters";
    // clang-format on
}

// Over three questions the box shows the accepted forms exactly when the
// answer was wrong, and goes with the next question.
void TestAnswerFeedback::conjugationBox()
{
    QFETCH(QString, past);
    QFETCH(QString, participle);
    QFETCH(QString, pastReason);
    QFETCH(QString, participleReason);
    const bool wrong = past != "right" || participle != "right";

    chooseTest(m_w->mTestConj, 5);
    for (int q = 1; q <= 3; ++q) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        checkNextQuestionClears();
        type(m_w->edPast, form(past, true));
        type(m_w->edParticiple, form(participle, false));
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        QCOMPARE(m_w->edFalse->text(), QString::number(wrong ? q : 0));
        if (wrong)
            checkShownBox(kShown.at(askedInf()).box);
        else
            QVERIFY(!boxShown());
        checkReason(m_w->edPast, pastReason);
        checkReason(m_w->edParticiple, participleReason);
        QStringList marked;
        for (const bool isPast : {true, false}) {
            const QString name = isPast ? "Simple past: " : "Past participle: ";
            const QString right = form("right", isPast);
            const QString how = isPast ? past : participle;
            if (how == "capital")
                marked << name + "<b><u>" + right.left(1).toUpper() + "</u></b>" + right.mid(1);
            else if (how == "blank")
                marked << name + right.toHtmlEscaped() + "<b><u>\u2423</u></b>";
        }
        checkHints(marked, false);
        // A participle's line alone stands in its own row, not the past's.
        if (!marked.isEmpty()) {
            const auto *hint = m_w->findChild<QLabel *>("laHint");
            QCOMPARE(bool(hint->alignment() & Qt::AlignBottom), past == "right");
        }
    }
}

void TestAnswerFeedback::alternatesBox_data()
{
    // clang-format off
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("pastReason");
    QTest::addColumn<QString>("past2Reason");

    QTest::newRow("in order") << "12" << "" << "";
    QTest::newRow("reversed") << "21" << "" << "";
    QTest::newRow("second left empty") << "1-" << "" << "left empty, this box counts as the first form again";
    QTest::newRow("same twice") << "11" << "" << "this box repeats the first form";
    QTest::newRow("unknown second") << "1x" << "" << "Accepted";
    QTest::newRow("capital first") << "C2" << "differs only by capital letters" << "";
    // clang-format on
}

// Both triples are shown after a wrong answer; a repeat says which form is
// missing.
void TestAnswerFeedback::alternatesBox()
{
    QFETCH(QString, how);
    QFETCH(QString, pastReason);
    QFETCH(QString, past2Reason);

    chooseTest(m_w->mTestAlt, 5);
    for (int q = 1; q <= 5; ++q) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        checkNextQuestionClears();
        const auto typed = [&](QChar which) {
            return which == '-'   ? QString()
                   : which == 'x' ? QString("xx")
                   : which == 'C' ? Capitalised(form("right", true, 1))
                                  : form("right", true, which == '1' ? 1 : 2);
        };
        QTest::keyClicks(m_w->edPast, typed(how[0]));
        type(m_w->edPast2, typed(how[1]));
        type(m_w->edParticiple, form("right", false, 1));
        type(m_w->edParticiple2, form("right", false, 2));
        // "get" has one simple past: once or twice is right.
        const bool onePast = asked().Tenses[1].Past == asked().Tenses[2].Past;
        const bool wrong = how == "1x" || how == "C2" || (!onePast && (how == "1-" || how == "11"));
        if (q < 5) {
            QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        } else {
            Modals modals({{"*", [](QWidget *modal) { Press(modal, QMessageBox::Ok); }}});
            QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        }
        if (wrong)
            checkShownBox(kShown.at(askedInf()).box);
        else
            QVERIFY(!boxShown());
        checkReason(m_w->edPast, pastReason);
        checkReason(m_w->edParticiple, {});
        checkReason(m_w->edParticiple2, {});
        const QString first = form("right", true, 1);
        checkHints(how == "C2" ? QStringList{"<b><u>" + first.left(1).toUpper() + "</u></b>" + first.mid(1)}
                               : QStringList(),
                   true);
        if (!wrong) {
            checkReason(m_w->edPast2, {});
        } else if (how == "1x") {
            checkReason(m_w->edPast2, past2Reason);
        } else if (!past2Reason.isEmpty()) {
            // The missing form is the second one.
            QCOMPARE(m_w->edPast2->toolTip(), "Accepted: " + form("right", true, 2) + "; " + past2Reason);
            QCOMPARE(m_w->edPast2->accessibleDescription(),
                     WithReason(MarkDescription(GetColor(m_w->edPast2)), m_w->edPast2->toolTip()));
        }
    }
}

void TestAnswerFeedback::yesNoBox_data()
{
    QTest::addColumn<bool>("claimCorrect");

    QTest::newRow("always Correct") << true;
    QTest::newRow("always False") << false;
}

// The box follows the verdict, not the shown forms: "Correct" is wrong when a
// shown form turned yellow, "False" when none did. A yellow form says what
// is accepted.
void TestAnswerFeedback::yesNoBox()
{
    QFETCH(bool, claimCorrect);
    chooseTest(m_w->mTestYesNo, 8);
    for (int q = 1; q <= 7; ++q) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        QVERIFY(!boxShown());
        QTest::mouseClick(claimCorrect ? m_w->btCorrect : m_w->btFalse, Qt::LeftButton);
        const bool yellow = GetColor(m_w->edPast) == clYellow || GetColor(m_w->edParticiple) == clYellow;
        const bool wrong = claimCorrect == yellow;
        QCOMPARE(m_w->edCorrect->text().toInt() + m_w->edFalse->text().toInt(), q);
        if (wrong)
            checkShownBox(kShown.at(askedInf()).box);
        else
            QVERIFY(!boxShown());
        checkReason(m_w->edPast, GetColor(m_w->edPast) == clYellow ? "Accepted" : "");
        checkReason(m_w->edParticiple, GetColor(m_w->edParticiple) == clYellow ? "Accepted" : "");
    }
}

// Choosing a test, also the one on show, takes the box and the reasons away.
void TestAnswerFeedback::hiddenWhenTestChosen()
{
    for (QAction *test : {m_w->mTestConj, m_w->mTestYesNo, m_w->mTestAlt}) {
        chooseTest(m_w->mTestConj, 5);
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        QVERIFY(boxShown());
        QVERIFY(!m_w->edPast->toolTip().isEmpty());
        test->trigger();
        QVERIFY(!boxShown());
        // The reason goes; the description is that of the mark the box has now.
        for (QLineEdit *box : {m_w->edPast, m_w->edParticiple}) {
            QVERIFY(box->toolTip().isEmpty());
            QCOMPARE(box->accessibleDescription(), MarkDescription(GetColor(box)));
        }
    }
}

void TestAnswerFeedback::boxInTabChain_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("test");
    QTest::addColumn<QStringList>("chain");

    QTest::newRow("conjugation") << QByteArray("mTestConj")
                                 << QStringList{"btQuestion", "edPast", "edParticiple", "edAccepted", "btQuestion"};
    QTest::newRow("alternates") << QByteArray("mTestAlt")
                                << QStringList{"btQuestion", "edPast", "edParticiple", "edPast2", "edParticiple2",
                                               "edAccepted", "btQuestion"};
    QTest::newRow("yes/no") << QByteArray("mTestYesNo") << QStringList{"btQuestion", "edAccepted", "btQuestion"};
    // clang-format on
}

// While the accepted forms are shown, Tab reaches them, named, after the
// answers; the verdict leaves the focus on the main button, one Shift+Tab
// from them. The next question takes them out of the chain.
void TestAnswerFeedback::boxInTabChain()
{
    QFETCH(QByteArray, test);
    QFETCH(QStringList, chain);
    const bool yesNo = test == "mTestYesNo";
    chooseTest(m_w->findChild<QAction *>(test), yesNo ? 8 : 5);
    // Empty answers are wrong; "False" is wrong for most verbs of the fixture,
    // which have no wrong forms to show.
    for (int q = 1; q <= (yesNo ? 7 : 1) && !boxShown(); ++q) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        QTest::mouseClick(yesNo ? m_w->btFalse : m_w->btQuestion, Qt::LeftButton);
    }
    QVERIFY(boxShown());
    QCOMPARE(m_w->btQuestion->text(), "Question");
    QCOMPARE(QApplication::focusWidget(), m_w->btQuestion);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box());
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), "Accepted forms");

    QTest::keyClick(m_w->btQuestion, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), box());
    QTest::keyClick(box(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_w->btQuestion);
    QCOMPARE(TabChain(chain.size()), chain);

    QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
    QCOMPARE(m_w->btQuestion->text(), yesNo ? "Question" : "Answer");
    QVERIFY(!boxShown());
    QVERIFY(!TabChain(chain.size()).contains("edAccepted"));
}

void TestAnswerFeedback::shownForAnyVerb_data()
{
    QTest::addColumn<QString>("inf");

    QTest::newRow("one triple") << "go";
    QTest::newRow("pairs") << "learn";
    QTest::newRow("triples") << "spell";
}

// Other windows' code shows the forms of any verb in the same box and hides
// it again, without a test running.
void TestAnswerFeedback::shownForAnyVerb()
{
    QFETCH(QString, inf);
    const auto verb = std::find_if(m_w->aVerbs.begin(), m_w->aVerbs.end(),
                                   [&](const TVerb &v) { return FromBytes(v.Tenses[1].Inf).remove('*') == inf; });
    QVERIFY(verb != m_w->aVerbs.end());
    m_w->feedback->ShowAccepted(*verb);
    checkShownBox(kShown.at(inf).box);
    QCOMPARE(m_w->feedback->AcceptedBox(), box());
    m_w->feedback->HideAccepted();
    QVERIFY(!boxShown());
}

// A short test with two misses: the box names the Test menu and the score,
// and its details list the two misses with the accepted forms.
void TestAnswerFeedback::endOfTestListsMisses()
{
    chooseTest(m_w->mTestConj, 5);
    QStringList expectedMisses;
    for (int q = 1; q <= 5; ++q) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        const bool wrong = q == 2 || q == 4;
        const QString past = form(wrong && q == 2 ? "wrong" : "right", true);
        const QString participle = form(wrong && q == 4 ? "blank" : "right", false);
        type(m_w->edPast, past);
        type(m_w->edParticiple, participle);
        if (wrong)
            expectedMisses << askedInf() + ": you answered \"" + past + " \u2013 " + participle +
                                  "\"; accepted: " + kShown.at(askedInf()).pairs;
        if (q < 5)
            QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
    }
    QString text, details, name;
    {
        Modals modals({{"*", [&](QWidget *modal) {
                            auto *box = qobject_cast<QMessageBox *>(modal);
                            QVERIFY(box);
                            name = box->objectName() + '|' + box->windowTitle();
                            text = box->text();
                            details = box->detailedText();
                            Press(modal, QMessageBox::Ok);
                        }}});
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
    }
    QCOMPARE(name, "endOfTest|End of test");
    QCOMPARE(text, "All questions of the test have been done\r\nPlease, use the \"Test\" menu items to start a new "
                   "one...\r\n\r\n3 of 5 right, 60 %");
    QCOMPARE(details, "Missed questions:\n" + expectedMisses.join('\n'));

    // A test without a miss has no details; the misses of the last test are gone.
    chooseTest(m_w->mTestConj, 5);
    for (int q = 1; q <= 5; ++q) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        type(m_w->edPast, form("right", true));
        type(m_w->edParticiple, form("right", false));
        Modals modals({{"*", [&](QWidget *modal) {
                            details = qobject_cast<QMessageBox *>(modal)->detailedText();
                            text = BoxText(modal);
                            Press(modal, QMessageBox::Ok);
                        }}});
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
    }
    QVERIFY(text.endsWith("5 of 5 right, 100 %"));
    QCOMPARE(details, QString());
}

// "Irregular verbs only" ticked in mid-test leaves too few verbs: the box
// says after how many questions the test ended, and the question label
// never counts a question that was not asked.
void TestAnswerFeedback::endsEarlyWhenNoVerbFits()
{
    chooseTest(m_w->mTestConj, 14);
    int count = 0;
    int irregularAsked = 0;
    int missed = 0;
    // Regular verbs first, so some irregular ones are left for later.
    while (true) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        ++count;
        irregularAsked += asked().Irregular ? 1 : 0;
        type(m_w->edPast, form("right", true));
        type(m_w->edParticiple, form("right", false));
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        if (!asked().Irregular)
            break;
    }
    QTest::mouseClick(m_w->cbIrreg, Qt::LeftButton);
    while (irregularAsked < 8) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        ++count;
        ++irregularAsked;
        QCOMPARE(m_w->laQuestion->text(), QString("Question %1/14").arg(count));
        type(m_w->edPast, missed == 0 ? "xx" : form("right", true));
        missed = 1;
        type(m_w->edParticiple, form("right", false));
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
    }
    QVERIFY(count < 14);
    QString text, label;
    Modals modals({{"*", [&](QWidget *modal) {
                        text = BoxText(modal);
                        label = m_w->laQuestion->text();
                        Press(modal, QMessageBox::Ok);
                    }}});
    QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
    QVERIFY(missed == 1);
    const int right = count - 1;
    QCOMPARE(text, QString("The test ended after %1 of 14 questions: no verb left that fits\r\nPlease, use the "
                           "\"Test\" menu items to start a new one...\r\n\r\n%2 of %1 right, %3 %")
                       .arg(count)
                       .arg(right)
                       .arg(qRound(100.0 * right / count)));
    QCOMPARE(label, QString("Question %1/14").arg(count));
    QCOMPARE(m_w->laQuestion->text(), label);
    QCOMPARE(m_w->edQuestions->text(), QString::number(count));
}

// A list test with nothing ever moved: the marked entries are red, say why,
// and the end-of-test details list them.
void TestAnswerFeedback::listEndOfTestListsMarks()
{
    m_w->mSettingsLItems5->trigger();
    m_w->iSetQuestions = 5;
    QStringList marked;
    bool reasonsChecked = false;
    const auto play = [&](QWidget *) {
        for (int q = 1; q <= 5; ++q) {
            QTest::mouseClick(fList->btQuestion, Qt::LeftButton);
            QTest::mouseClick(fList->btQuestion, Qt::LeftButton);
            for (int i = 0; i < fList->lbVerbs->count(); ++i) {
                QListWidgetItem *entry = fList->lbVerbs->item(i);
                const bool isMarked = entry->text() != entry->text().toLower();
                QCOMPARE(entry->data(Qt::AccessibleDescriptionRole).toString(),
                         isMarked ? WithReason(ListMarkDescription(true), entry->toolTip()) : QString());
                if (!isMarked) {
                    QVERIFY(entry->toolTip().isEmpty());
                    continue;
                }
                // Irregular verbs are looked for, so the marked ones are irregular.
                QCOMPARE(entry->foreground().color(), QColor(Qt::red));
                QVERIFY2(entry->toolTip().startsWith("Irregular verb: "), qPrintable(entry->toolTip()));
                QVERIFY2(entry->toolTip().endsWith("It belongs in the irregular verb list; it was left out."),
                         qPrintable(entry->toolTip()));
                marked << QString("Question %1, %2: %3").arg(q).arg(entry->text().toLower(), entry->toolTip());
                reasonsChecked = true;
            }
        }
    };
    QString text, details;
    Modals modals({{"fList", play}, {"endOfTest", [&](QWidget *box) {
                                         text = BoxText(box);
                                         details = qobject_cast<QMessageBox *>(box)->detailedText();
                                         Press(box, QMessageBox::Ok);
                                     }}});
    m_w->mTestRegIrreg->trigger();
    QVERIFY(reasonsChecked);
    QCOMPARE(modals.log, (QStringList{"fList", "endOfTest"})); // the list closed itself
    const int right = m_w->edCorrect->text().toInt();
    QVERIFY(text.endsWith(QString("\r\n\r\n%1 of 5 right, %2 %").arg(right).arg(right * 20)));
    QCOMPARE(details, "Verbs marked in the lists:\n" + marked.join('\n'));
}

// The box takes free space only: no laid-out control of either window moves
// or resizes when an answer is judged wrong, and the box covers none.
void TestAnswerFeedback::layoutUnchanged()
{
    QWidget *client = m_w->centralWidget();
    for (QAction *test : {m_w->mTestConj, m_w->mTestAlt, m_w->mTestYesNo}) {
        chooseTest(test, 5);
        // Empty answers are wrong; "Correct" is, sooner or later.
        for (int q = 1; q <= 4 && !boxShown(); ++q) {
            QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
            const auto before = Geometries(client);
            QTest::mouseClick(test == m_w->mTestYesNo ? m_w->btCorrect : m_w->btQuestion, Qt::LeftButton);
            QCOMPARE(Geometries(client), before);
        }
        QVERIFY(boxShown());
        for (QWidget *c : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (c != box() && c->isVisible())
                QVERIFY2(!c->geometry().intersects(box()->geometry()), qPrintable(c->objectName()));
        }
    }

    std::map<QString, QRect> listBefore, listAfter;
    Modals modals({{"*", [&](QWidget *) {
                        listBefore = Geometries(fList);
                        QTest::mouseClick(fList->btQuestion, Qt::LeftButton);
                        QTest::mouseClick(fList->lbVerbs->viewport(), Qt::LeftButton, {},
                                          fList->lbVerbs->visualItemRect(fList->lbVerbs->item(0)).center());
                        QTest::mouseClick(fList->btVerbAdd, Qt::LeftButton);
                        QTest::mouseClick(fList->btQuestion, Qt::LeftButton);
                        listAfter = Geometries(fList);
                        fList->btClose->click();
                    }}});
    m_w->mTestRegIrreg->trigger();
    QCOMPARE(listAfter.size(), listBefore.size());
    for (const auto &[name, geometry] : listBefore) {
        if (name != "laQuestion") // widens to its new caption, as it always has
            QCOMPARE(listAfter.at(name), geometry);
    }
}

QTEST_MAIN(TestAnswerFeedback)
#include "tst_answerfeedback.moc"
