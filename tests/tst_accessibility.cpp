// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows.
#include "app/startup.h"
#include "guitest.h"
#include "help/tfhelp.h"
#include "mainwindow/tfvokaro.h"
#include "text/bytes.h"
#include "toolkit/button.h"
#include "toolkit/image.h"
#include "toolkit/marks.h"
#include "vlist/tflist.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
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

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
