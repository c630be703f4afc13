// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows.
#include "app/startup.h"
#include "guitest.h"
#include "help/tfhelp.h"
#include "mainwindow/answerfeedback.h"
#include "mainwindow/tfvokaro.h"
#include "text/bytes.h"
#include "toolkit/announcer.h"
#include "toolkit/button.h"
#include "toolkit/image.h"
#include "toolkit/marks.h"
#include "vlist/tflist.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace guitest;

namespace {

bool IsResult(const QObject *object)
{
    return qobject_cast<const Image *>(object) != nullptr;
}

// Every focusable or result control of the window, and below, that shows
// and has no name: "objectName (role)".
void Unnamed(QAccessibleInterface *iface, QStringList &found, int depth = 0)
{
    if (!iface || depth > 12)
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible || state.offscreen)
        return;
    const bool needsName = state.focusable || iface->role() == QAccessible::Graphic || IsResult(iface->object());
    if (needsName && iface->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject *object = iface->object();
        found << QString("%1 (role %2)").arg(object ? object->objectName() : "?").arg(int(iface->role()));
    }
    for (int i = 0; i < iface->childCount(); ++i)
        Unnamed(iface->child(i), found, depth + 1);
}

QStringList UnnamedInVisibleWindows()
{
    QStringList found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !qobject_cast<QMenu *>(window))
            Unnamed(QAccessible::queryAccessibleInterface(window), found);
    }
    return found;
}

QString Name(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString Description(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Windows> m_windows;
    TfVokaro *m_w = nullptr;

    void choose(const QString &test);
    // Runs a list test of 5 verbs; during it, when the list window shows,
    // step runs; then the window is closed.
    void duringListTest(const std::function<void()> &step);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noUnnamedControl_data();
    void noUnnamedControl();
    void names_data();
    void names();
    void answerListNameFollowsCaption();
    void verdictAnnounced_data();
    void verdictAnnounced();
    void listVerdictAndMarks();
    void markDescriptions_data();
    void markDescriptions();
    void boxMarksDescribed_data();
    void boxMarksDescribed();
    void questionWhereFocusLands_data();
    void questionWhereFocusLands();
    void verdictToldAfterFocus_data();
    void verdictToldAfterFocus();
    void listQuestionAndVerdictTold();
    void lastVerdictInEndOfTestBox();
    void windowRoles();
    void helpOpensOnText();
};

void TestAccessibility::initTestCase()
{
    const QDir data(qEnvironmentVariable("VOKARO_DATA_DIR"));
    for (const char *name : {"correct.jpg", "false.jpg", "help.txt"})
        QVERIFY(QFile::copy(data.filePath(name), m_dir.filePath(name)));
    WriteVerbFiles(
        m_dir.path(),
        {RegularLines({"walk", "play", "talk"}),
         Lines({Cols({"go", "went", "gone"}), Cols({"see", "saw", "seen"}),
                Cols({"learn*", "learned,learnt", "learned,learnt"}),
                Cols({"dream*", "dreamed,dreamt", "dreamed,dreamt"}), Cols({"burn*", "burned,burnt", "burned,burnt"}),
                Cols({"spell*", "spelled,spelt", "spelled,spelt"}),
                Cols({"smell*", "smelled,smelt", "smelled,smelt"})}),
         PlainDat(3), Lines({Dat("N", "goed", "goed"), Dat("N", "seed", "seed")}) + PlainDat(5)});
}

void TestAccessibility::init()
{
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    QVERIFY(m_w->mTestConj->isEnabled());
    m_w->iSetQuestions = 5;
    m_w->findChild<QAction *>("mSettingsLItems5")->trigger();
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TestAccessibility::cleanup()
{
    m_windows.reset();
    m_w = nullptr;
}

void TestAccessibility::choose(const QString &test)
{
    m_w->findChild<QAction *>(test)->trigger();
}

void TestAccessibility::duringListTest(const std::function<void()> &step)
{
    bool ran = false;
    Modals modals({{"*", [&](QWidget *modal) {
                        QCOMPARE(modal, static_cast<QWidget *>(fList));
                        ran = true;
                        step();
                        QTest::mouseClick(fList->btClose, Qt::LeftButton);
                    }}});
    choose("mTestRegIrreg");
    QVERIFY(ran);
    QVERIFY(!fList->isVisible());
}

void TestAccessibility::noUnnamedControl_data()
{
    QTest::addColumn<QString>("situation");
    for (const char *situation : {"start", "yes/no question", "conjugation answered", "alternate forms question",
                                  "help shown", "list question", "list judged"})
        QTest::newRow(situation) << situation;
}

// A walk over every visible window finds a name on every control that
// takes input or shows a result.
void TestAccessibility::noUnnamedControl()
{
    QFETCH(QString, situation);
    QStringList unnamed;
    if (situation == "yes/no question") {
        choose("mTestYesNo");
        QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
    } else if (situation == "conjugation answered") {
        choose("mTestConj");
        QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
        QTest::keyClick(m_w->edParticiple, Qt::Key_Return);
        QCOMPARE(m_w->btQuestion->text(), "Question");
    } else if (situation == "alternate forms question") {
        choose("mTestAlt");
        QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
    } else if (situation == "help shown") {
        QTest::keyClick(m_w, Qt::Key_F1);
        QVERIFY(m_windows->help->isVisible());
    } else if (situation.startsWith("list")) {
        duringListTest([&] {
            QTest::keyClick(fList->btQuestion, Qt::Key_Return);
            if (situation == "list judged")
                QTest::keyClick(fList->btQuestion, Qt::Key_Return);
            unnamed = UnnamedInVisibleWindows();
        });
        QCOMPARE(unnamed, QStringList());
        return;
    }
    QCOMPARE(UnnamedInVisibleWindows(), QStringList());
}

void TestAccessibility::names_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const struct {
        const char *window, *control, *name;
    } rows[] = {
        {"main", "edInf", "Infinitive"},
        {"main", "edPast", "Simple past"},
        {"main", "edParticiple", "Past participle"},
        {"main", "edPast2", "Second simple past"},
        {"main", "edParticiple2", "Second past participle"},
        {"main", "edQuestions", "Questions"},
        {"main", "edCorrect", "Correct"},
        {"main", "edFalse", "False"},
        {"main", "edSuccess", "Success"},
        {"main", "memoDetails", "Test description"},
        {"main", "imEval", "No verdict yet"},
        {"list", "lbVerbs", "All verbs list:"},
        {"list", "lbAnswers", "Irregular verb list:"},
        {"list", "btVerbAdd", "Move to the answer list"},
        {"list", "btVerbRemove", "Move back"},
        {"list", "imEval", "No verdict yet"},
        {"help", "memoHelp", "Help text"},
        {"help", "btClose", "Close"},
    };
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.window, row.control) << row.window << row.control << row.name;
}

void TestAccessibility::names()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget *const windowOf = window == "main"   ? static_cast<QWidget *>(m_w)
                              : window == "list" ? static_cast<QWidget *>(fList)
                                                 : static_cast<QWidget *>(fHelp);
    QWidget *found = windowOf->findChild<QWidget *>(control);
    QVERIFY(found);
    QCOMPARE(Name(found), name);
}

// The answer list is named after its caption, which the kind of list sets.
void TestAccessibility::answerListNameFollowsCaption()
{
    QCOMPARE(Name(fList->lbAnswers), "Irregular verb list:");
    fList->rbReg->setChecked(true);
    QCOMPARE(Name(fList->lbAnswers), "Regular verb list:");
    fList->rbIrreg->setChecked(true);
    QCOMPARE(Name(fList->lbAnswers), "Irregular verb list:");
}

void TestAccessibility::verdictAnnounced_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("name");

    QTest::newRow("conjugation, right") << "mTestConj" << true << "Correct";
    QTest::newRow("conjugation, wrong") << "mTestConj" << false << "Wrong";
    QTest::newRow("yes/no") << "mTestYesNo" << true << "";
}

// After each verdict the picture is named after it and screen readers are
// told (the event itself only reaches a listening screen reader; the
// picture's signal goes with it); the next question takes the name back.
void TestAccessibility::verdictAnnounced()
{
    QFETCH(QString, test);
    QFETCH(bool, right);
    QFETCH(QString, name);
    choose(test);
    for (int q = 0; q < 2; ++q) {
        QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
        QCOMPARE(Name(m_w->imEval), "No verdict yet");
        QSignalSpy announced(m_w->imEval, &Image::Announced);
        QString expected = name;
        if (test == "mTestYesNo") {
            // The verdict is whatever the count says it was.
            const int before = m_w->edCorrect->text().toInt();
            QTest::keyClick(m_w->btCorrect, Qt::Key_Return);
            expected = m_w->edCorrect->text().toInt() > before ? "Correct" : "Wrong";
        } else {
            const TVerb &verb = m_w->aVerbs[std::size_t(m_w->iVerb)];
            QTest::keyClicks(m_w->edPast, right ? FromBytes(verb.Tenses[1].Past) : "xx");
            QTest::keyClicks(m_w->edParticiple, FromBytes(verb.Tenses[1].Participle));
            QTest::keyClick(m_w->edParticiple, Qt::Key_Return);
        }
        QCOMPARE(Name(m_w->imEval), expected);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first().first().toString(), expected);
    }
}

// The list window's picture says its verdict too; upper-cased entries say
// what their mark means.
void TestAccessibility::listVerdictAndMarks()
{
    QString picture;
    bool announced = false;
    QStringList described;
    duringListTest([&] {
        QTest::keyClick(fList->btQuestion, Qt::Key_Return);
        // Every verb moved: the regular ones are marked in the answer list,
        // unless the list drew none.
        fList->btVerbAdd->setFocus();
        for (int i = 0; i < 20 && fList->lbVerbs->count() > 0; ++i) {
            QTest::keyClick(fList->btVerbAdd, Qt::Key_Down);
            QTest::keyClick(fList->btVerbAdd, Qt::Key_Return);
        }
        QSignalSpy spy(fList->imEval, &Image::Announced);
        QTest::keyClick(fList->btQuestion, Qt::Key_Return);
        picture = Name(fList->imEval);
        announced = spy.count() == 1;
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(fList->lbAnswers);
        for (int i = 0; i < fList->lbAnswers->count(); ++i) {
            const QString text = fList->lbAnswers->item(i)->text();
            if (text == text.toUpper())
                described << list->child(i)->text(QAccessible::Description);
            else
                QCOMPARE(list->child(i)->text(QAccessible::Description), QString());
        }
    });
    QCOMPARE(picture, described.isEmpty() ? "Correct" : "Wrong");
    QVERIFY(announced);
    for (const QString &description : described)
        QVERIFY2(description.startsWith(ListMarkDescription(false)), qPrintable(description));
}

void TestAccessibility::markDescriptions_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("description");

    QTest::newRow("red") << int(clRed) << "Marked red: wrong";
    QTest::newRow("yellow") << int(clYellow) << "Marked yellow: this form is wrong";
    QTest::newRow("fuchsia") << int(clFuchsia) << "Marked fuchsia: the same form given twice";
    QTest::newRow("default: none") << int(clDefault) << "";
    QTest::newRow("form: none") << int(clForm) << "";
}

// A box marked and then cleared says so, and a screen reader reads it.
void TestAccessibility::markDescriptions()
{
    QFETCH(int, color);
    QFETCH(QString, description);
    QLineEdit box;
    SetMark(&box, clRed);
    SetMark(&box, TColor(color));
    QCOMPARE(GetColor(&box), TColor(color));
    QCOMPARE(Description(&box), description);
}

void TestAccessibility::boxMarksDescribed_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("descriptions");

    const QString red = MarkDescription(clRed), fuchsia = MarkDescription(clFuchsia);
    QTest::newRow("conjugation, past wrong") << "mTestConj" << QStringList{"xx", ""} << QStringList{red, ""};
    QTest::newRow("conjugation, both wrong") << "mTestConj" << QStringList{"xx", "yy"} << QStringList{red, red};
    QTest::newRow("alternate forms, simple past twice")
        << "mTestAlt" << QStringList{"past", "past", "participle", "participle2"} << QStringList{"", fuchsia, "", ""};
}

// Typed answers marked wrong are described; the next question clears it.
void TestAccessibility::boxMarksDescribed()
{
    QFETCH(QString, test);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, descriptions);
    choose(test);
    QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
    const TVerb &verb = m_w->aVerbs[std::size_t(m_w->iVerb)];
    const QMap<QString, QString> forms{{"past", FromBytes(verb.Tenses[1].Past)},
                                       {"participle", FromBytes(verb.Tenses[1].Participle)},
                                       {"participle2", FromBytes(verb.Tenses[2].Participle)}};
    const QList<QLineEdit *> boxes =
        test == "mTestAlt" ? QList<QLineEdit *>{m_w->edPast, m_w->edPast2, m_w->edParticiple, m_w->edParticiple2}
                           : QList<QLineEdit *>{m_w->edPast, m_w->edParticiple};
    for (int i = 0; i < boxes.size(); ++i) {
        QTest::keyClicks(boxes[i], forms.value(typed[i], typed[i].isEmpty() ? forms["participle"] : typed[i]));
        QTest::keyClick(boxes[i], Qt::Key_Return);
    }
    QCOMPARE(m_w->btQuestion->text(), "Question");
    // The reason the feedback gives follows the mark's description.
    for (int i = 0; i < boxes.size(); ++i) {
        if (descriptions[i].isEmpty())
            QCOMPARE(Description(boxes[i]), QString());
        else
            QVERIFY2(Description(boxes[i]).startsWith(descriptions[i]), qPrintable(Description(boxes[i])));
    }

    QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
    for (QLineEdit *box : boxes)
        QCOMPARE(Description(box), QString());
}

void TestAccessibility::questionWhereFocusLands_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<int>("question");

    for (const char *test : {"mTestConj", "mTestAlt", "mTestYesNo"}) {
        QTest::addRow("%s, first question", test) << test << 1;
        QTest::addRow("%s, next question", test) << test << 2;
    }
}

// A new question is said by the control the focus lands on: the answer
// boxes (and their labels, which readers prefer) are named after the
// infinitive, the verdict buttons describe the forms to judge. A test chosen
// afterwards gives the plain names back.
void TestAccessibility::questionWhereFocusLands()
{
    QFETCH(QString, test);
    QFETCH(int, question);
    choose(test);
    for (int q = 1; q <= question; ++q) {
        if (q > 1) {
            QTest::keyClick(test == "mTestYesNo" ? m_w->btCorrect : m_w->btQuestion, Qt::Key_Return); // judge
            QCOMPARE(QApplication::focusWidget(), m_w->btQuestion);
        }
        QTest::keyClick(m_w->btQuestion, Qt::Key_Return); // ask
    }
    const QString inf = m_w->edInf->text();
    QVERIFY(!inf.isEmpty());
    if (test == "mTestYesNo") {
        QCOMPARE(QApplication::focusWidget(), m_w->btCorrect);
        const QString question =
            inf + " \u2013 " + m_w->edPast->text() + " \u2013 " + m_w->edParticiple->text() + ": right or wrong?";
        QCOMPARE(Description(m_w->btCorrect), question);
        QCOMPARE(Description(m_w->btFalse), question);
    } else {
        QCOMPARE(QApplication::focusWidget(), m_w->edPast);
        QCOMPARE(Name(m_w->edPast), "Simple past of " + inf);
        QCOMPARE(Name(m_w->laPast), "Simple past of " + inf);
        QCOMPARE(Name(m_w->edParticiple), "Past participle of " + inf);
        QCOMPARE(Name(m_w->laParticiple), "Past participle of " + inf);
        if (test == "mTestAlt")
            QCOMPARE(Name(m_w->edPast2), "Second simple past of " + inf);
        // The old answers are gone, cleared after the focus landed.
        QCOMPARE(m_w->edPast->text(), QString());
    }

    choose("mTestConj");
    QCOMPARE(Name(m_w->edPast), "Simple past");
    QCOMPARE(Name(m_w->laPast), "Simple past");
    QCOMPARE(Name(m_w->edParticiple2), "Second past participle");
    QCOMPARE(Description(m_w->btCorrect), QString());
}

void TestAccessibility::verdictToldAfterFocus_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("key");

    QTest::newRow("conjugation, right, Enter in the last box") << "mTestConj"
                                                               << "right" << int(Qt::Key_Return);
    QTest::newRow("conjugation, wrong, Space on the button") << "mTestConj"
                                                             << "wrong" << int(Qt::Key_Space);
    QTest::newRow("conjugation, capital letters") << "mTestConj"
                                                  << "capitals" << int(Qt::Key_Return);
    QTest::newRow("alternate forms, repeated") << "mTestAlt"
                                               << "repeated" << int(Qt::Key_Return);
    QTest::newRow("yes/no, Correct") << "mTestYesNo"
                                     << "Correct" << int(Qt::Key_Space);
    QTest::newRow("yes/no, False") << "mTestYesNo"
                                   << "False" << int(Qt::Key_Return);
}

// The verdict is told once per answer, as a notification that appears, after
// the focus has landed on the main button (a focus that lands later would cut
// it short): "Right." or "Wrong." with the accepted forms and the reasons.
void TestAccessibility::verdictToldAfterFocus()
{
    QFETCH(QString, test);
    QFETCH(QString, answer);
    QFETCH(int, key);
    choose(test);
    QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
    const TVerb &verb = m_w->aVerbs[std::size_t(m_w->iVerb)];
    const QString past = FromBytes(verb.Tenses[1].Past), participle = FromBytes(verb.Tenses[1].Participle);

    Announcer *announcer = m_w->feedback->VerdictAnnouncer();
    QStringList told;
    QWidget *focusWhenTold = nullptr;
    connect(announcer, &Announcer::Announced, this, [&](const QString &words) {
        told << words;
        focusWhenTold = QApplication::focusWidget();
    });
    if (test == "mTestYesNo") {
        QTest::keyClick(answer == "Correct" ? m_w->btCorrect : m_w->btFalse, Qt::Key(key));
    } else {
        QTest::keyClicks(m_w->edPast, answer == "wrong" ? "xx" : answer == "capitals" ? past.toUpper() : past);
        if (test == "mTestAlt") {
            QTest::keyClicks(m_w->edPast2, past);
            QTest::keyClicks(m_w->edParticiple2, FromBytes(verb.Tenses[2].Participle));
        }
        QTest::keyClicks(m_w->edParticiple, participle);
        if (key == Qt::Key_Space)
            m_w->btQuestion->setFocus();
        QWidget *lastBox = test == "mTestAlt" ? m_w->edParticiple2 : m_w->edParticiple;
        QTest::keyClick(key == Qt::Key_Space ? static_cast<QWidget *>(m_w->btQuestion) : lastBox, Qt::Key(key));
    }
    QCOMPARE(m_w->btQuestion->text(), "Question");
    QCOMPARE(told.size(), 1);
    QCOMPARE(focusWhenTold, m_w->btQuestion);
    QCOMPARE(Name(announcer), told.first());
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);

    const bool right = Name(m_w->imEval) == "Correct";
    if (right) {
        QCOMPARE(told.first(), "Right.");
        return;
    }
    QVERIFY2(told.first().startsWith("Wrong. Simple past: "), qPrintable(told.first()));
    QVERIFY2(told.first().contains(past), qPrintable(told.first()));
    if (answer == "capitals")
        QVERIFY2(told.first().endsWith("Simple past: your entry differs only by capital letters."),
                 qPrintable(told.first()));
    if (answer == "repeated")
        QVERIFY2(told.first().endsWith("Second simple past: the same form given twice."), qPrintable(told.first()));

    // The next question takes the verdict back.
    QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
    QCOMPARE(m_w->feedback->VerdictWords(), QString());
}

// The list window tells its question and its verdict where the focus stays,
// on its main button; the button that moves verbs describes the question.
void TestAccessibility::listQuestionAndVerdictTold()
{
    QStringList told;
    QString described;
    duringListTest([&] {
        connect(fList->VerdictAnnouncer(), &Announcer::Announced, this, [&](const QString &w) { told << w; });
        QTest::keyClick(fList->btQuestion, Qt::Key_Return);
        described = Description(fList->btVerbAdd);
        QStringList verbs;
        for (int i = 0; i < fList->lbVerbs->count(); ++i)
            verbs << fList->lbVerbs->item(i)->text();
        QCOMPARE(told, QStringList{"Question 1 of 5. Find all irregular verbs among: " + verbs.join(", ") + '.'});
        // Nothing moved: wrong exactly when an irregular verb was drawn.
        QTest::keyClick(fList->btQuestion, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), fList->btQuestion);
    });
    QCOMPARE(told.size(), 2);
    QCOMPARE(described, told.first());
    QVERIFY2(told.last() == "Right." || told.last().startsWith("Wrong. Should have been moved: "),
             qPrintable(told.last()));
}

// The last verdict is not told by itself, as the end-of-test box that
// opens at once would cut it short: the box says it.
void TestAccessibility::lastVerdictInEndOfTestBox()
{
    choose("mTestConj");
    int told = 0;
    connect(m_w->feedback->VerdictAnnouncer(), &Announcer::Announced, this, [&] { ++told; });
    QString informative;
    Modals modals({{"endOfTest", [&](QWidget *box) {
                        informative = qobject_cast<QMessageBox *>(box)->informativeText();
                        Press(box, QMessageBox::Ok);
                    }}});
    for (int q = 0; q < 5; ++q) {
        QTest::keyClick(m_w->btQuestion, Qt::Key_Return);
        QTest::keyClick(m_w->edParticiple, Qt::Key_Return);
    }
    QCOMPARE(modals.log, QStringList{"endOfTest"});
    QCOMPARE(told, 4);
    QVERIFY2(informative.startsWith("Last answer: Wrong. Simple past: "), qPrintable(informative));
}

// Each window says what it is: the help window is a window, not a filler.
void TestAccessibility::windowRoles()
{
    QCOMPARE(QAccessible::queryAccessibleInterface(m_w)->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(fHelp)->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(fList)->role(), QAccessible::Dialog);
}

// Help opens on its text, so a screen reader starts reading there.
void TestAccessibility::helpOpensOnText()
{
    QTest::keyClick(m_w, Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowActive(fHelp));
    QTRY_COMPARE(QApplication::focusWidget(), fHelp->memoHelp);
    QVERIFY(fHelp->memoHelp->toPlainText().startsWith("VOKARO - HELP"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
