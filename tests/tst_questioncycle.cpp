// SPDX-License-Identifier: GPL-3.0-or-later
// The yes/no, conjugation and alternate-forms tests, played through the
// main window's buttons and boxes.
#include "app/startup.h"
#include "guitest.h"
#include "mainwindow/tfvokaro.h"
#include "mainwindow/vokaro.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "verbs/answercheck.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>

using namespace guitest;

namespace {

// Eight regular verbs; the irregular ones have one, two or three triples.
Files CycleVerbs()
{
    return {
        RegularLines({"walk", "play", "want", "look", "open", "visit", "stay", "call"}),
        Lines({Cols({"go", "went", "gone"}), Cols({"see", "saw", "seen"}), Cols({"take", "took", "taken"}),
               Cols({"learn*", "learned,learnt", "learned,learnt"}),
               Cols({"dream*", "dreamed,dreamt", "dreamed,dreamt"}), Cols({"burn*", "burned,burnt", "burned,burnt"}),
               Cols({"get", "got", "got,gotten"}), Cols({"be", "was,were", "been"}),
               Cols({"spell*", "spelled,spelt", "spelled,spelt"}), Cols({"bid", "bid,bade,bid", "bid,bidden,bid"})}),
        PlainDat(8), Lines({Dat("N", "goed", "goed")}) + PlainDat(9)};
}

// The learner's OK on a box.
void PressOk(QWidget *box)
{
    Press(box, QMessageBox::Ok);
}

// A click, a mouse press and release and a Space key, all queued at the
// button: what a quick learner or a busy event queue leaves behind a box.
void PostClicks(QAbstractButton *button)
{
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    const QPointF centre = QRectF(button->rect()).center();
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
    QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " "));
}

struct Evaluation {
    QString questions, correct, wrong, success;
    TColor color;
};

} // namespace

Q_DECLARE_METATYPE(TColor)

class TestQuestionCycle : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Windows> m_windows;
    TfVokaro *m_w = nullptr;

    QAction *testAction(const QString &which) const;
    void chooseTest(QAction *test, int questions);
    const TVerb &asked() const;
    void type(QLineEdit *edit, const QString &text);
    void typeRightForms(const QString &which);
    void checkEvaluation(const Evaluation &expected);
    QString answerAndEnd(QWidget *button);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void conjugationTest();
    void yesNoTest();
    void keyboardOnly_data();
    void keyboardOnly();
    void alternatesTest_data();
    void alternatesTest();
    void noVerbTwice_data();
    void noVerbTwice();
    void irregularOnly();
    void tooFewVerbs_data();
    void tooFewVerbs();
    void poolRunsDryMidTest();
    void missingPicture();
    void clicksQueuedBehindABox_data();
    void clicksQueuedBehindABox();
    void testChosenBehindTheEndBox_data();
    void testChosenBehindTheEndBox();
};

void TestQuestionCycle::initTestCase()
{
    WriteVerbFiles(m_dir.path(), CycleVerbs());
    CopyPictures(m_dir.path());
}

void TestQuestionCycle::init()
{
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    m_w->rRandom.Seed(20261215);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TestQuestionCycle::cleanup()
{
    m_windows.reset();
    m_w = nullptr;
    CopyPictures(m_dir.path());
}

QAction *TestQuestionCycle::testAction(const QString &which) const
{
    return which == "yesno" ? m_w->mTestYesNo : which == "alt" ? m_w->mTestAlt : m_w->mTestConj;
}

void TestQuestionCycle::chooseTest(QAction *test, int questions)
{
    m_w->iSetQuestions = questions;
    test->trigger();
    QCOMPARE(m_w->iQuestions, questions);
}

const TVerb &TestQuestionCycle::asked() const
{
    return m_w->aVerbs[static_cast<std::size_t>(m_w->iVerb)];
}

void TestQuestionCycle::type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

// The asked verb's first forms, and in the alternate-forms test its second
// ones too; the yes/no test has nothing to type.
void TestQuestionCycle::typeRightForms(const QString &which)
{
    if (which == "yesno")
        return;
    type(m_w->edPast, FromBytes(asked().Tenses[1].Past));
    type(m_w->edParticiple, FromBytes(asked().Tenses[1].Participle));
    if (which == "alt") {
        type(m_w->edPast2, FromBytes(asked().Tenses[2].Past));
        type(m_w->edParticiple2, FromBytes(asked().Tenses[2].Participle));
    }
}

void TestQuestionCycle::checkEvaluation(const Evaluation &expected)
{
    QCOMPARE(m_w->edQuestions->text(), expected.questions);
    QCOMPARE(m_w->edCorrect->text(), expected.correct);
    QCOMPARE(m_w->edFalse->text(), expected.wrong);
    QCOMPARE(m_w->edSuccess->text(), expected.success);
    QCOMPARE(GetColor(m_w->edSuccess), expected.color);
}

// Gives the last answer and returns what the end-of-test box said, with the
// main button's state while it was on show.
QString TestQuestionCycle::answerAndEnd(QWidget *button)
{
    QString seen;
    const auto look = [&](QWidget *modal) {
        seen = modal->windowTitle() + '|' + BoxText(modal) + '|' + m_w->btQuestion->text() + '|' +
               (m_w->btCorrect->isVisible() && (m_w->btCorrect->isEnabled() || m_w->btFalse->isEnabled())
                    ? "verdict open"
                    : "verdict closed");
        Press(modal, QMessageBox::Ok);
    };
    Modals modals({{"*", look}});
    QTest::mouseClick(button, Qt::LeftButton);
    return seen;
}

void TestQuestionCycle::conjugationTest()
{
    chooseTest(m_w->mTestConj, 5);
    // Right, wrong past, right, both wrong, right.
    const Evaluation after[] = {{"1", "1", "0", "100%", clLime},
                                {"2", "1", "1", "50%", clYellow},
                                {"3", "2", "1", "67%", clLime},
                                {"4", "2", "2", "50%", clYellow},
                                {"5", "3", "2", "60%", clLime}};
    for (int q = 1; q <= 5; ++q) {
        Click(m_w->btQuestion);
        QCOMPARE(m_w->laQuestion->text(), QString("Question %1/5").arg(q));
        QVERIFY(m_w->laQuestion->width() >= m_w->laQuestion->sizeHint().width());
        QCOMPARE(m_w->edInf->text(), FromBytes(asked().Tenses[1].Inf));
        for (QLineEdit *box : {m_w->edPast, m_w->edParticiple}) {
            QVERIFY(box->text().isEmpty());
            QCOMPARE(GetColor(box), clDefault);
        }
        QVERIFY(m_w->imEval->IsEmpty());
        QCOMPARE(m_w->btQuestion->text(), QString("Answer"));
        QCOMPARE(QApplication::focusWidget(), m_w->edPast);

        const bool pastRight = q % 2 == 1;
        const bool participleRight = q != 4;
        QTest::keyClicks(m_w->edPast, pastRight ? FromBytes(asked().Tenses[1].Past) : "xx");
        type(m_w->edParticiple, participleRight ? FromBytes(asked().Tenses[1].Participle) : "yy");
        if (q < 5) {
            Click(m_w->btQuestion);
            QCOMPARE(m_w->btQuestion->text(), QString("Question"));
            QVERIFY(m_w->btQuestion->isEnabled());
        } else {
            QCOMPARE(answerAndEnd(m_w->btQuestion),
                     "End of test|All questions of the test have been done\r\nPlease, use the \"Test\" menu items to "
                     "start a new one...\r\n\r\n3 of 5 right, 60 %|Question|verdict closed");
        }
        QCOMPARE(GetColor(m_w->edPast), pastRight ? clDefault : clRed);
        QCOMPARE(GetColor(m_w->edParticiple), participleRight ? clDefault : clRed);
        QVERIFY(!m_w->imEval->IsEmpty());
        checkEvaluation(after[q - 1]);
    }
    QCOMPARE(m_w->btQuestion->text(), QString("Start"));
    QVERIFY(!m_w->btQuestion->isEnabled());
    QCOMPARE(m_w->edPast->text(), FromBytes(asked().Tenses[1].Past));
}

void TestQuestionCycle::yesNoTest()
{
    chooseTest(m_w->mTestYesNo, 5);
    int correct = 0;
    for (int q = 1; q <= 5; ++q) {
        Click(m_w->btQuestion);
        QCOMPARE(m_w->laQuestion->text(), QString("Question %1/5").arg(q));
        QCOMPARE(m_w->btQuestion->text(), q == 1 ? QString("Start") : QString("Question"));
        QVERIFY(!m_w->btQuestion->isEnabled());
        QVERIFY(m_w->btCorrect->isEnabled() && m_w->btFalse->isEnabled());
        QCOMPARE(QApplication::focusWidget(), m_w->btCorrect);
        QVERIFY(m_w->imEval->IsEmpty());
        QCOMPARE(GetColor(m_w->edPast), clForm);
        QCOMPARE(GetColor(m_w->edParticiple), clForm);
        QVERIFY(m_w->edPast->isReadOnly());

        const Verdict truth =
            JudgeConjugation(asked(), ToBytes(m_w->edPast->text()), ToBytes(m_w->edParticiple->text()));
        // Right verdicts on odd questions, wrong ones on even questions.
        const bool claim = q % 2 == 1 ? truth.correct : !truth.correct;
        correct += q % 2;
        QAbstractButton *verdict = claim ? m_w->btCorrect : m_w->btFalse;
        if (q < 5) {
            if (claim) {
                QTest::keyClick(m_w->btCorrect, Qt::Key_Space);
            } else {
                Click(verdict);
            }
            QVERIFY(!m_w->btCorrect->isEnabled() && !m_w->btFalse->isEnabled());
            QCOMPARE(m_w->btQuestion->text(), QString("Question"));
            QVERIFY(m_w->btQuestion->isEnabled());
        } else {
            QVERIFY(answerAndEnd(verdict).endsWith("|Question|verdict closed"));
        }
        QCOMPARE(GetColor(m_w->edPast), truth.past == Mark::None ? clForm : clYellow);
        QCOMPARE(GetColor(m_w->edParticiple), truth.participle == Mark::None ? clForm : clYellow);
        QVERIFY(!m_w->imEval->IsEmpty());
        QCOMPARE(m_w->edQuestions->text(), QString::number(q));
        QCOMPARE(m_w->edCorrect->text(), QString::number(correct));
    }
    QCOMPARE(m_w->btQuestion->text(), QString("Start"));
    QVERIFY(!m_w->btQuestion->isEnabled());
}

void TestQuestionCycle::keyboardOnly_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("conjugation") << "conj";
    QTest::newRow("alternate forms") << "alt";
}

// Typing and Enter alone run a test: Enter moves to the next box in reading
// order (both simple pasts first), answers in the last one and asks the
// next question after the answer.
void TestQuestionCycle::keyboardOnly()
{
    QFETCH(QString, which);
    chooseTest(testAction(which), 5);
    QCOMPARE(QApplication::focusWidget(), m_w->btQuestion);
    QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
    const bool alt = which == "alt";
    const QList<QLineEdit *> boxes =
        alt ? QList<QLineEdit *>{m_w->edPast, m_w->edPast2, m_w->edParticiple, m_w->edParticiple2}
            : QList<QLineEdit *>{m_w->edPast, m_w->edParticiple};
    for (int q = 1; q <= 5; ++q) {
        QCOMPARE(m_w->laQuestion->text(), QString("Question %1/5").arg(q));
        for (int i = 0; i < boxes.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), boxes[i]);
            const TTenses &triple = asked().Tenses[alt && i % 2 == 1 ? 2 : 1];
            const bool past = alt ? i < 2 : i == 0;
            QTest::keyClicks(boxes[i], FromBytes(past ? triple.Past : triple.Participle));
            if (i + 1 < boxes.size() || q < 5)
                QTest::keyClick(boxes[i], Qt::Key_Return);
        }
        if (q < 5) {
            QCOMPARE(m_w->btQuestion->text(), QString("Question"));
            QTest::keyClick(boxes.last(), Qt::Key_Return);
        }
    }
    {
        Modals modals({{"*", PressOk}});
        QTest::keyClick(boxes.last(), Qt::Key_Return);
    }
    checkEvaluation({"5", "5", "0", "100%", clLime});
    QVERIFY(!m_w->btQuestion->isEnabled());
    // Enter after the end does nothing.
    QTest::keyClick(boxes.last(), Qt::Key_Return);
    QCOMPARE(m_w->edQuestions->text(), QString("5"));
}

void TestQuestionCycle::alternatesTest_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("right");
    QTest::addColumn<TColor>("past2Color");

    QTest::newRow("in order") << "12" << true << clDefault;
    QTest::newRow("reversed") << "21" << true << clDefault;
    QTest::newRow("second left empty") << "1-" << false << clFuchsia;
    QTest::newRow("same twice") << "11" << false << clFuchsia;
    QTest::newRow("unknown second") << "1x" << false << clRed;
}

// One answer shape, over a whole five-question test.
void TestQuestionCycle::alternatesTest()
{
    QFETCH(QString, how);
    QFETCH(bool, right);
    QFETCH(TColor, past2Color);

    chooseTest(m_w->mTestAlt, 5);
    QVERIFY(m_w->cbIrreg->isChecked());
    int correct = 0;
    for (int q = 1; q <= 5; ++q) {
        Click(m_w->btQuestion);
        QCOMPARE(asked().NTenses, 2);
        const auto form = [&](QChar which, bool past) {
            if (which == '-')
                return QString();
            if (which == 'x')
                return QString("xx");
            const TTenses &triple = asked().Tenses[which == '1' ? 1 : 2];
            return FromBytes(past ? triple.Past : triple.Participle);
        };
        QTest::keyClicks(m_w->edPast, form(how[0], true));
        type(m_w->edPast2, form(how[1], true));
        type(m_w->edParticiple, form('1', false));
        type(m_w->edParticiple2, form('2', false));
        // "get" has one past for its two triples: one past or two are both right.
        const bool onePast = asked().Tenses[1].Past == asked().Tenses[2].Past;
        const bool expectRight = right || (onePast && how != "1x");
        if (q < 5)
            Click(m_w->btQuestion);
        else
            QVERIFY(!answerAndEnd(m_w->btQuestion).isEmpty());
        correct += expectRight ? 1 : 0;
        QCOMPARE(m_w->edCorrect->text(), QString::number(correct));
        QCOMPARE(GetColor(m_w->edPast), clDefault);
        QCOMPARE(GetColor(m_w->edPast2), expectRight ? clDefault : past2Color);
        QCOMPARE(GetColor(m_w->edParticiple), clDefault);
        QCOMPARE(GetColor(m_w->edParticiple2), clDefault);
        QCOMPARE(m_w->edQuestions->text(), QString::number(q));
    }
}

void TestQuestionCycle::noVerbTwice_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("fitting");
    QTest::addColumn<bool>("irregularOnly");

    QTest::newRow("yes/no") << "yesno" << 18 << false;
    QTest::newRow("conjugation") << "conj" << 18 << false;
    QTest::newRow("conjugation, irregular only") << "conj" << 10 << true;
    QTest::newRow("alternate forms") << "alt" << 6 << true;
}

// As many questions as fitting verbs: every one of them is asked once.
void TestQuestionCycle::noVerbTwice()
{
    QFETCH(QString, which);
    QFETCH(int, fitting);
    QFETCH(bool, irregularOnly);
    QAction *test = testAction(which);

    for (int run = 0; run < 20; ++run) {
        chooseTest(test, fitting);
        if (test == m_w->mTestConj && m_w->cbIrreg->isChecked() != irregularOnly)
            QTest::mouseClick(m_w->cbIrreg, Qt::LeftButton);
        QSet<QString> seen;
        for (int q = 1; q <= fitting; ++q) {
            Click(m_w->btQuestion);
            QVERIFY2(!seen.contains(m_w->edInf->text()), qPrintable(m_w->edInf->text()));
            seen.insert(m_w->edInf->text());
            if (irregularOnly)
                QVERIFY(asked().Irregular);
            Modals modals({{"*", PressOk}}); // the last answer ends the test
            if (test == m_w->mTestYesNo)
                QTest::mouseClick(m_w->btCorrect, Qt::LeftButton);
            else
                QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        }
        QCOMPARE(seen.size(), fitting);
        QVERIFY(!m_w->btQuestion->isEnabled());
    }
}

// Ticked or cleared during a test, the box counts from the next draw on.
void TestQuestionCycle::irregularOnly()
{
    chooseTest(m_w->mTestConj, 18);
    QVERIFY(!m_w->cbIrreg->isChecked());
    Click(m_w->btQuestion);
    Click(m_w->btQuestion);
    QTest::mouseClick(m_w->cbIrreg, Qt::LeftButton);
    QVERIFY(m_w->cbIrreg->isChecked());
    for (int q = 2; q <= 6; ++q) {
        Click(m_w->btQuestion);
        QVERIFY(asked().Irregular);
        Click(m_w->btQuestion);
    }
    QTest::mouseClick(m_w->cbIrreg, Qt::LeftButton);
    bool regularAsked = false;
    for (int q = 7; q <= 14; ++q) {
        Click(m_w->btQuestion);
        regularAsked = regularAsked || !asked().Irregular;
        Click(m_w->btQuestion);
    }
    QVERIFY(regularAsked);
}

void TestQuestionCycle::tooFewVerbs_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("irregularOnly");
    QTest::addColumn<QString>("says");

    QTest::newRow("yes/no") << "yesno" << 19 << false << "Only 18 verbs of the table fit the tenses yes/no test";
    QTest::newRow("conjugation") << "conj" << 20 << false << "Set the number of questions to 18 or less";
    QTest::newRow("irregular only") << "conj" << 11 << true << "or clear \"Irregular verbs only\"";
    QTest::newRow("alternate forms") << "alt" << 7 << true << "Only 6 verbs of the table fit";
}

// A test that cannot ask all its questions is refused at "Start".
void TestQuestionCycle::tooFewVerbs()
{
    QFETCH(QString, which);
    QFETCH(int, questions);
    QFETCH(bool, irregularOnly);
    QFETCH(QString, says);

    chooseTest(testAction(which), questions);
    if (irregularOnly && !m_w->cbIrreg->isChecked())
        QTest::mouseClick(m_w->cbIrreg, Qt::LeftButton);
    QString text;
    Modals modals({{"*", [&](QWidget *modal) {
                        text = modal->windowTitle() + '|' + BoxText(modal);
                        PressOk(modal);
                    }}});
    QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
    QVERIFY2(text.startsWith("Too few verbs|"), qPrintable(text));
    QVERIFY2(text.contains(says), qPrintable(text));
    QCOMPARE(m_w->iQuestion, 0);
    QCOMPARE(m_w->btQuestion->text(), QString("Start"));
    QVERIFY(m_w->btQuestion->isEnabled());
    QVERIFY(m_w->edInf->text().isEmpty());
}

// "Irregular verbs only" ticked late can leave nothing to ask: the test
// ends with what was answered.
void TestQuestionCycle::poolRunsDryMidTest()
{
    chooseTest(m_w->mTestConj, 18);
    Click(m_w->btQuestion);
    Click(m_w->btQuestion);
    int irregularAsked = asked().Irregular ? 1 : 0;
    int q = 1;
    QTest::mouseClick(m_w->cbIrreg, Qt::LeftButton);
    while (irregularAsked < 10) {
        Click(m_w->btQuestion);
        QVERIFY(asked().Irregular);
        ++irregularAsked;
        ++q;
        Click(m_w->btQuestion);
    }
    QVERIFY(q < 18);
    QString title;
    Modals modals({{"*", [&](QWidget *modal) {
                        title = modal->windowTitle();
                        PressOk(modal);
                    }}});
    QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
    QCOMPARE(title, QString("End of test"));
    QCOMPARE(m_w->iQuestion, q);
    QCOMPARE(m_w->edQuestions->text(), QString::number(q));
    QCOMPARE(m_w->btQuestion->text(), QString("Start"));
    QVERIFY(!m_w->btQuestion->isEnabled());
}

// Without its picture a right answer is still counted once, and the test
// goes on.
void TestQuestionCycle::missingPicture()
{
    QVERIFY(QFile::remove(m_dir.path() + "/correct.jpg"));
    chooseTest(m_w->mTestConj, 5);
    Click(m_w->btQuestion);
    typeRightForms("conj");
    QString text;
    Modals modals({{"*", [&](QWidget *modal) {
                        text = modal->windowTitle() + '|' + BoxText(modal);
                        PressOk(modal);
                    }}});
    QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
    QVERIFY2(text.startsWith("tst_questioncycle|Cannot show the picture \"correct.jpg\": File not found."),
             qPrintable(text));
    QCOMPARE(m_w->iCorrect, 1);
    checkEvaluation({"1", "1", "0", "100%", clLime});
    QCOMPARE(m_w->btQuestion->text(), QString("Question"));
    QVERIFY(m_w->btQuestion->isEnabled());
}

void TestQuestionCycle::clicksQueuedBehindABox_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("lastQuestion");
    QTest::addColumn<bool>("picturesMissing");

    QTest::newRow("conjugation, end-of-test box") << "conj" << true << false;
    QTest::newRow("yes/no, end-of-test box") << "yesno" << true << false;
    // A missing picture opens its error box while the answer is judged.
    QTest::newRow("conjugation, picture error") << "conj" << false << true;
    QTest::newRow("yes/no, picture error") << "yesno" << false << true;
    QTest::newRow("alternate forms, picture error at the end") << "alt" << true << true;
}

// Clicks queued at the buttons while a box is open neither judge the answer
// again nor ask past the last question: once counted "Correct 10" for one
// answer, or showed "Question 6/5".
void TestQuestionCycle::clicksQueuedBehindABox()
{
    QFETCH(QString, which);
    QFETCH(bool, lastQuestion);
    QFETCH(bool, picturesMissing);
    if (picturesMissing) {
        QVERIFY(QFile::remove("correct.jpg"));
        QVERIFY(QFile::remove("false.jpg"));
    }
    const bool yesNo = which == "yesno";
    chooseTest(testAction(which), 5);
    const int questions = lastQuestion ? 5 : 1;
    QList<QAbstractButton *> targets{m_w->btQuestion};
    if (yesNo)
        targets << m_w->btCorrect << m_w->btFalse;

    // Every box is answered OK; those of the last answer are counted, and
    // behind the first of them the clicks are queued.
    bool last = false;
    int boxes = 0;
    QPointer<QWidget> seen;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == seen)
            return;
        seen = modal;
        if (last && ++boxes == 1) {
            for (QAbstractButton *target : targets)
                PostClicks(target);
        }
        // The queued events are handled in the box's own loop first.
        QTimer::singleShot(50, modal, [modal] { Press(modal, QMessageBox::Ok); });
    });

    watch.start();
    for (int q = 1; q <= questions; ++q) {
        Click(m_w->btQuestion);
        typeRightForms(which);
        last = q == questions;
        if (yesNo)
            QTest::mouseClick(m_w->btCorrect, Qt::LeftButton);
        else
            QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
    }
    watch.stop();
    QCoreApplication::processEvents();

    QCOMPARE(boxes, picturesMissing && lastQuestion ? 2 : 1);
    QCOMPARE(m_w->iQuestion, questions);
    QCOMPARE(m_w->laQuestion->text(), QString("Question %1/5").arg(questions));
    QCOMPARE(m_w->edQuestions->text(), QString::number(questions));
    QVERIFY(m_w->iCorrect >= 0 && m_w->iCorrect <= questions);
    QCOMPARE(m_w->edCorrect->text(), QString::number(m_w->iCorrect));
    if (!yesNo)
        QCOMPARE(m_w->iCorrect, questions);
    QCOMPARE(m_w->btQuestion->isEnabled(), !lastQuestion);
    QCOMPARE(m_w->btQuestion->text(), lastQuestion ? QString("Start") : QString("Question"));
    if (yesNo)
        QVERIFY(!m_w->btCorrect->isEnabled() && !m_w->btFalse->isEnabled());
}

void TestQuestionCycle::testChosenBehindTheEndBox_data()
{
    // clang-format off
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("kind");

    QTest::newRow("conjugation ends, yes/no chosen") << "conj" << "yesno" << int(kYesNoTest);
    QTest::newRow("yes/no ends, alternate forms chosen") << "yesno" << "alt" << int(kAlternatesTest);
    QTest::newRow("alternate forms end, conjugation chosen") << "alt" << "conj" << int(kConjugationTest);
    // clang-format on
}

// A menu command that runs inside the end-of-test box's loop (queued, or a
// screen reader's action) prepares the new test, and closing the box leaves
// that test's "Start" enabled; it was once disabled with the old test's end.
void TestQuestionCycle::testChosenBehindTheEndBox()
{
    QFETCH(QString, ending);
    QFETCH(QString, chosen);
    QFETCH(int, kind);
    chooseTest(testAction(ending), 5);
    const bool yesNo = ending == "yesno";
    for (int q = 1; q <= 5; ++q) {
        Click(m_w->btQuestion);
        typeRightForms(ending);
        if (q < 5) {
            QTest::mouseClick(yesNo ? m_w->btCorrect : m_w->btQuestion, Qt::LeftButton);
            continue;
        }
        QAction *next = testAction(chosen);
        Modals modals({{"*", [next](QWidget *box) {
                            QMetaObject::invokeMethod(next, &QAction::trigger, Qt::QueuedConnection);
                            QTimer::singleShot(50, box, [box] { Press(box, QMessageBox::Ok); });
                        }}});
        QTest::mouseClick(yesNo ? m_w->btCorrect : m_w->btQuestion, Qt::LeftButton);
        QCOMPARE(modals.log, QStringList{"endOfTest"});
    }
    QCoreApplication::processEvents();

    QCOMPARE(m_w->iTest, kind);
    QCOMPARE(m_w->stTitle->text(), TestTitle(kind));
    QCOMPARE(m_w->btQuestion->text(), QString("Start"));
    QVERIFY(m_w->btQuestion->isEnabled());
    Click(m_w->btQuestion);
    QCOMPARE(m_w->laQuestion->text(), QString("Question 1/5"));
}

QTEST_MAIN(TestQuestionCycle)
#include "tst_questioncycle.moc"
