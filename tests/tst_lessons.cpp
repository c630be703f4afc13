// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons: Settings, "Verbs" limits the tests to a group of verbs, and the
// end-of-test box practises the test's mistakes at once; driven through the
// real menu items and buttons.
#include "app/startup.h"
#include "guitest.h"
#include "mainwindow/tfvokaro.h"
#include "mainwindow/verbsmenu.h"
#include "record/recordkeeper.h"
#include "toolkit/button.h"
#include "verbs/testkind.h"
#include "vlist/tflist.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <set>

using namespace guitest;

namespace {

const QStringList kNoChange{"cut", "put", "hit", "let", "set"};
const QStringList kPastParticiple{"keep", "teach", "buy", "make", "sell"};
const QStringList kVowelChange{"sing", "drink", "swim", "ring", "begin"};
const QStringList kParticipleN{"break", "see", "take", "write", "go"};

// Five verbs of each pattern and twelve regular ones.
Files LessonVerbs()
{
    const QByteArray irregular = Lines(
        {Cols({"cut", "cut", "cut"}),         Cols({"put", "put", "put"}),       Cols({"hit", "hit", "hit"}),
         Cols({"let", "let", "let"}),         Cols({"set", "set", "set"}),       Cols({"keep", "kept", "kept"}),
         Cols({"teach", "taught", "taught"}), Cols({"buy", "bought", "bought"}), Cols({"make", "made", "made"}),
         Cols({"sell", "sold", "sold"}),      Cols({"sing", "sang", "sung"}),    Cols({"drink", "drank", "drunk"}),
         Cols({"swim", "swam", "swum"}),      Cols({"ring", "rang", "rung"}),    Cols({"begin", "began", "begun"}),
         Cols({"break", "broke", "broken"}),  Cols({"see", "saw", "seen"}),      Cols({"take", "took", "taken"}),
         Cols({"write", "wrote", "written"}), Cols({"go", "went", "gone"})});
    return {RegularLines(
                {"walk", "play", "want", "look", "open", "visit", "stay", "call", "help", "jump", "clean", "cook"}),
            irregular, PlainDat(12), PlainDat(20)};
}

QSet<QString> SetOf(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

} // namespace

class TestLessons : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Windows> m_windows;
    TfVokaro *m_w = nullptr;

    QAction *item(const char *name) const;
    QStringList play(int questions, const std::function<bool(int)> &right, const Modals::Step &endOfTest);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void verbsMenu();
    void groupLimitsTheTest_data();
    void groupLimitsTheTest();
    void groupReachesTheNextTest();
    void groupTooSmallIsRefused();
    void reviewGroup();
    void practiseMistakes();
    void okKeepsItsMeaning_data();
    void okKeepsItsMeaning();
    void noMissNoPractice();
    void practiseAfterListTest();
};

void TestLessons::initTestCase()
{
    WriteVerbFiles(m_dir.path(), LessonVerbs());
    CopyPictures(m_dir.path());
}

void TestLessons::init()
{
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    m_w->rRandom.Seed(20261216);
    m_w->pRecord->Clear();
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TestLessons::cleanup()
{
    m_windows.reset();
    m_w = nullptr;
}

QAction *TestLessons::item(const char *name) const
{
    auto *action = m_w->findChild<QAction *>(name);
    if (!action)
        qFatal("no menu item %s", name);
    return action;
}

// Runs the conjugation test that is ready: answers question q rightly when
// right(q) says so, and hands the end box to endOfTest. Returns the
// infinitives asked.
QStringList TestLessons::play(int questions, const std::function<bool(int)> &right, const Modals::Step &endOfTest)
{
    QStringList asked;
    Modals modals({{"endOfTest", endOfTest}});
    for (int q = 1; q <= questions; ++q) {
        Click(m_w->btQuestion);
        asked << m_w->edInf->text();
        const TVerb &verb = m_w->aVerbs[static_cast<std::size_t>(m_w->iVerb)];
        QTest::keyClicks(m_w->edPast, right(q) ? QString::fromStdString(verb.Tenses[1].Past) : "xx");
        QTest::keyClicks(m_w->edParticiple, QString::fromStdString(verb.Tenses[1].Participle));
        Click(m_w->btQuestion);
    }
    // The callers check what the box did.
    if (!QTest::qWaitFor([&] { return !modals.log.isEmpty(); }))
        qWarning("no end-of-test box");
    return asked;
}

// Settings, "Verbs": all verbs at start-up, one group at a time, each with
// a letter of its own.
void TestLessons::verbsMenu()
{
    QCOMPARE(m_w->mSettingsVerbs->menuAction()->text(), "&Verbs");
    QVERIFY(m_w->mSettings->actions().contains(m_w->mSettingsVerbs->menuAction()));
    const char *names[] = {"mVerbsAll",         "mVerbsNoChange",    "mVerbsPastParticiple",
                           "mVerbsVowelChange", "mVerbsParticipleN", "mVerbsReview"};
    QCOMPARE(m_w->mSettingsVerbs->Chosen(), VerbGroup::All);
    QSet<QChar> keys;
    for (const char *name : names) {
        QAction *verbs = item(name);
        QVERIFY(verbs->isCheckable());
        QCOMPARE(verbs->isChecked(), name == names[0]);
        const QString caption = verbs->text();
        QCOMPARE(caption.count('&'), 1);
        keys << caption.at(caption.indexOf('&') + 1).toLower();
    }
    QCOMPARE(keys.size(), int(std::size(names)));

    item("mVerbsVowelChange")->trigger();
    QCOMPARE(m_w->mSettingsVerbs->Chosen(), VerbGroup::VowelChange);
    item("mVerbsNoChange")->trigger();
    QCOMPARE(m_w->mSettingsVerbs->Chosen(), VerbGroup::NoChange);
    int checked = 0;
    for (const char *name : names)
        checked += item(name)->isChecked() ? 1 : 0;
    QCOMPARE(checked, 1);
}

void TestLessons::groupLimitsTheTest_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("test");
    QTest::addColumn<QStringList>("verbs");

    QTest::newRow("no change, conjugation") << "mVerbsNoChange" << int(kConjugationTest) << kNoChange;
    QTest::newRow("past = participle, conjugation")
        << "mVerbsPastParticiple" << int(kConjugationTest) << kPastParticiple;
    QTest::newRow("vowel change, yes/no") << "mVerbsVowelChange" << int(kYesNoTest) << kVowelChange;
    QTest::newRow("participle in -n, yes/no") << "mVerbsParticipleN" << int(kYesNoTest) << kParticipleN;
}

// A test of five questions over a group of five asks each of them once.
void TestLessons::groupLimitsTheTest()
{
    QFETCH(QString, group);
    QFETCH(int, test);
    QFETCH(QStringList, verbs);

    m_w->iSetQuestions = 5;
    item(group.toLatin1())->trigger();
    (test == kYesNoTest ? m_w->mTestYesNo : m_w->mTestConj)->trigger();
    QStringList asked;
    Modals modals({{"endOfTest", Dismiss}});
    for (int q = 1; q <= 5; ++q) {
        Click(m_w->btQuestion);
        asked << m_w->edInf->text();
        Click(test == kYesNoTest ? static_cast<QAbstractButton *>(m_w->btCorrect)
                                 : static_cast<QAbstractButton *>(m_w->btQuestion));
    }
    QTRY_COMPARE(modals.log, QStringList{"endOfTest"});
    QCOMPARE(asked.size(), 5);
    QCOMPARE(SetOf(asked), SetOf(verbs));
}

// As the number of questions, a group reaches the next test chosen, not the
// one that is ready.
void TestLessons::groupReachesTheNextTest()
{
    m_w->iSetQuestions = 5;
    m_w->mTestConj->trigger();
    item("mVerbsVowelChange")->trigger();
    QStringList asked = play(
        5, [](int) { return false; }, Dismiss);
    QVERIFY(!SetOf(kVowelChange).contains(SetOf(asked)));
    QCOMPARE(m_w->verbGroup, VerbGroup::All);

    m_w->mTestConj->trigger();
    QCOMPARE(m_w->verbGroup, VerbGroup::VowelChange);
    asked = play(
        5, [](int) { return true; }, Dismiss);
    QCOMPARE(SetOf(asked), SetOf(kVowelChange));
}

// A group smaller than the test is refused before a question is asked,
// with the too-few message that names the group.
void TestLessons::groupTooSmallIsRefused()
{
    item("mVerbsVowelChange")->trigger();
    m_w->mTestConj->trigger();
    QString text;
    Modals modals({{"tooFewVerbs", [&](QWidget *box) {
                        text = BoxText(box);
                        Dismiss(box);
                    }}});
    Click(m_w->btQuestion);
    QTRY_COMPARE(modals.log, QStringList{"tooFewVerbs"});
    QVERIFY2(text.startsWith("Only 5 verbs of the group \"Vowel change i, a, u: sing, sang, sung\" fit the tenses "
                             "conjugation test, but it has 20 questions."),
             qPrintable(text));
    QCOMPARE(m_w->btQuestion->text(), "Start");
    QCOMPARE(m_w->iQuestion, 0);
}

// "My review" is read from the record when the test starts: the verbs
// missed since are in it.
void TestLessons::reviewGroup()
{
    for (const char *verb : {"walk", "cut", "sing", "go", "keep", "nosuchverb"})
        m_w->pRecord->NoteAnswer(verb, kYesNoTest, false);
    m_w->iSetQuestions = 5;
    item("mVerbsReview")->trigger();
    m_w->mTestConj->trigger();
    const QStringList asked = play(
        5, [](int) { return true; }, Dismiss);
    QCOMPARE(SetOf(asked), SetOf({"walk", "cut", "sing", "go", "keep"}));
}

// Three misses of five: the box offers to practise them; the practice asks
// exactly those three, once each, in the conjugation test's form, and what
// is answered in it is kept as conjugation answers.
void TestLessons::practiseMistakes()
{
    m_w->iSetQuestions = 5;
    m_w->mTestYesNo->trigger();
    QStringList asked;
    QStringList missed;
    QString buttons;
    {
        // Its step would take the practice's end box too.
        Modals modals({{"endOfTest", [&](QWidget *modal) {
                            auto *box = qobject_cast<QMessageBox *>(modal);
                            for (QAbstractButton *button : box->buttons())
                                buttons += button->objectName() + '|' + button->text() + ';';
                            QTest::mouseClick(box->findChild<QPushButton *>("btPractise"), Qt::LeftButton);
                        }}});
        for (int q = 1; q <= 5; ++q) {
            Click(m_w->btQuestion);
            asked << m_w->edInf->text();
            // Judged "False" three times: a regular verb's pair built by the
            // rule is right, so the misses are found from the verdict.
            Click(q % 2 ? m_w->btFalse : m_w->btCorrect);
            if (m_w->edFalse->text().toInt() > missed.size())
                missed << asked.last();
        }
        QTRY_COMPARE(m_w->stTitle->text(), "Practise mistakes");
        QCOMPARE(modals.log, QStringList{"endOfTest"});
        QVERIFY2(buttons.contains("btPractise|&Practise mistakes;"), qPrintable(buttons));
        QVERIFY(!missed.isEmpty());
    }

    // Started at once: the first question waits for its answer.
    QCOMPARE(m_w->iTest, int(kConjugationTest));
    QCOMPARE(m_w->laQuestion->text(), QString("Question 1/%1").arg(missed.size()));
    QCOMPARE(m_w->btQuestion->text(), "Answer");
    QTRY_COMPARE(QApplication::focusWidget(), m_w->edPast);
    QVERIFY(!m_w->cbIrreg->isEnabled());
    QStringList practised{m_w->edInf->text()};
    Modals end({{"endOfTest", Dismiss}});
    for (qsizetype q = 2; q <= missed.size(); ++q) {
        Click(m_w->btQuestion); // judged
        Click(m_w->btQuestion); // the next question
        practised << m_w->edInf->text();
    }
    Click(m_w->btQuestion);
    QTRY_COMPARE(end.log, QStringList{"endOfTest"});
    QCOMPARE(practised.size(), missed.size());
    QCOMPARE(SetOf(practised), SetOf(missed));
}

void TestLessons::okKeepsItsMeaning_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter: OK is the default") << int(Qt::Key_Return);
    QTest::newRow("Escape: OK") << int(Qt::Key_Escape);
}

// OK ends the test as it did; the practice starts only from its button.
void TestLessons::okKeepsItsMeaning()
{
    QFETCH(int, key);
    m_w->iSetQuestions = 5;
    m_w->mTestConj->trigger();
    QStringList buttons;
    play(
        5, [](int q) { return q > 1; },
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
            QVERIFY(box->findChild<QPushButton *>("btPractise"));
            QTest::keyClick(box, Qt::Key(key));
        });
    QTest::qWait(50);
    QCOMPARE(m_w->stTitle->text(), "Tenses Conjugation test");
    QCOMPARE(m_w->btQuestion->text(), "Start");
    QVERIFY(!m_w->btQuestion->isEnabled());
    QCOMPARE(m_w->edFalse->text(), "1");
}

// A test without a miss has nothing to practise: the box is as it was.
void TestLessons::noMissNoPractice()
{
    m_w->iSetQuestions = 5;
    m_w->mTestConj->trigger();
    QList<QMessageBox::StandardButton> buttons;
    bool practiseButton = true;
    play(
        5, [](int) { return true; },
        [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            practiseButton = box->findChild<QPushButton *>("btPractise") != nullptr;
            Press(box, QMessageBox::Ok);
        });
    QVERIFY(!practiseButton);
}

// After a list test the verbs sorted wrongly are practised: here the
// irregular ones left in the lists, as nothing is moved.
void TestLessons::practiseAfterListTest()
{
    m_w->mSettingsLItems5->trigger();
    m_w->iSetQuestions = 3;
    QSet<QString> marked;
    const auto play = [&](QWidget *) {
        for (int q = 1; q <= 3; ++q) {
            QTest::mouseClick(fList->btQuestion, Qt::LeftButton);
            QTest::mouseClick(fList->btQuestion, Qt::LeftButton);
            for (int i = 0; i < fList->lbVerbs->count(); ++i) {
                const QString entry = fList->lbVerbs->item(i)->text();
                if (entry != entry.toLower())
                    marked << entry.toLower();
            }
        }
    };
    Modals modals({{"fList", play}, {"endOfTest", [](QWidget *modal) {
                                         QTest::mouseClick(modal->findChild<QPushButton *>("btPractise"),
                                                           Qt::LeftButton);
                                     }}});
    m_w->mTestRegIrreg->trigger();
    QTRY_COMPARE(m_w->stTitle->text(), "Practise mistakes");
    QCOMPARE(modals.log, (QStringList{"fList", "endOfTest"}));
    QVERIFY(!fList->isVisible());
    QVERIFY(!marked.isEmpty());
    QCOMPARE(m_w->iQuestions, marked.size());
    QStringList practised{m_w->edInf->text()};
    for (int q = 2; q <= m_w->iQuestions; ++q) {
        Click(m_w->btQuestion);
        Click(m_w->btQuestion);
        practised << m_w->edInf->text();
    }
    QCOMPARE(SetOf(practised), marked);
    QCOMPARE(practised.size(), marked.size());
}

QTEST_MAIN(TestLessons)
#include "tst_lessons.moc"
