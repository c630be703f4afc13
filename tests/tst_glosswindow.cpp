// SPDX-License-Identifier: GPL-3.0-or-later
// The meaning of the verb asked, beside the question and in what a screen
// reader says with it, in the interface language.
#include "app/startup.h"
#include "guitest.h"
#include "mainwindow/tfvokaro.h"
#include "toolkit/button.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

#include <map>

using namespace guitest;

namespace {

// The German glosses of the folder; "talk", "spell" and "smell" have none,
// so every test of four questions asks verbs with a meaning, and the
// alternate-forms test (five verbs with two pairs of forms) one without.
const std::map<QString, QString> kGerman = {{"go", "gehen"},      {"see", "sehen"},    {"learn", "lernen"},
                                            {"dream", "träumen"}, {"burn", "brennen"}, {"walk", "zu Fuß gehen"},
                                            {"play", "spielen"}};

const QStringList kInfinitives = {"walk", "play", "talk", "go", "see", "learn", "dream", "burn", "spell", "smell"};

// The verb files and companions of the tests' folder.
void WriteSet(const QString &folder)
{
    CopyCompanions(folder);
    WriteVerbFiles(folder, {RegularLines({"walk", "play", "talk"}),
                            Lines({Cols({"go", "went", "gone"}), Cols({"see", "saw", "seen"}),
                                   Cols({"learn*", "learned,learnt", "learned,learnt"}),
                                   Cols({"dream*", "dreamed,dreamt", "dreamed,dreamt"}),
                                   Cols({"burn*", "burned,burnt", "burned,burnt"}),
                                   Cols({"spell*", "spelled,spelt", "spelled,spelt"}),
                                   Cols({"smell*", "smelled,smelt", "smelled,smelt"})}),
                            PlainDat(3), Lines({Dat("N", "goed", "goed"), Dat("N", "seed", "seed")}) + PlainDat(5)});
}

QString Description(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

} // namespace

class TestGlossWindow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QLocale m_locale;
    std::unique_ptr<Windows> m_windows;
    TfVokaro *m_w = nullptr;

private slots:
    void initTestCase();
    void cleanup();
    void meaningShown_data();
    void meaningShown();
    void longMeaningCut();
};

void TestGlossWindow::initTestCase()
{
    WriteSet(m_dir.path());
    QVERIFY(QDir(m_dir.path()).mkdir("glosses"));
    QString german;
    for (const auto &[infinitive, meaning] : kGerman)
        german += infinitive.leftJustified(25) + meaning + '\n';
    WriteFile(m_dir.filePath("glosses/de.txt"), german.toUtf8());
    // A file for another language than the interface's is not read.
    WriteFile(m_dir.filePath("glosses/fr.txt"), QString("go").leftJustified(25).toUtf8() + "aller\n");
    m_locale = QLocale();
}

void TestGlossWindow::cleanup()
{
    m_windows.reset();
    m_w = nullptr;
    QLocale::setDefault(m_locale);
}

void TestGlossWindow::meaningShown_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("test");
    QTest::addColumn<bool>("german");

    for (const char *test : {"mTestConj", "mTestYesNo", "mTestAlt"}) {
        QTest::addRow("German, %s", test) << "de_DE" << test << true;
        QTest::addRow("English, %s", test) << "en_US" << test << false;
    }
    QTest::newRow("C") << "C"
                       << "mTestConj" << false;
    QTest::newRow("Italian: no file") << "it_IT"
                                      << "mTestConj" << false;
}

// Every question shows its verb's meaning, or nothing where the gloss file
// has none; without a file for the interface language the window is as
// designed, with no label and the question's plain names.
void TestGlossWindow::meaningShown()
{
    QFETCH(QString, locale);
    QFETCH(QString, test);
    QFETCH(bool, german);

    QLocale::setDefault(QLocale(locale));
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    m_w->iSetQuestions = 5;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));

    // No box is expected: one would fail the test instead of hanging it.
    Modals modals({{"*", Dismiss}});
    m_w->findChild<QAction *>(test)->trigger();
    const bool yesNo = test == "mTestYesNo";
    int shown = 0;
    for (int question = 1; question <= 4; ++question) {
        QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
        const QString infinitive = m_w->edInf->text();
        const auto found = kGerman.find(infinitive);
        const QString meaning = german && found != kGerman.end() ? found->second : QString();
        const QString named = meaning.isEmpty() ? infinitive : infinitive + " (" + meaning + ")";
        if (german) {
            QVERIFY(m_w->laGloss || meaning.isEmpty());
            if (m_w->laGloss)
                QCOMPARE(m_w->laGloss->isVisible(), !meaning.isEmpty());
        } else {
            QVERIFY(!m_w->findChild<QLabel *>("laGloss"));
        }
        if (!meaning.isEmpty()) {
            ++shown;
            QCOMPARE(m_w->laGloss->text(), infinitive + " \u2014 " + meaning);
            QVERIFY(m_w->laGloss->toolTip().isEmpty());
            CheckPlaced(m_w->laGloss, QRect(128, 194, 230, 23), false);
        }
        if (yesNo) {
            QVERIFY2(Description(m_w->btCorrect).startsWith(named + " \u2013 "),
                     qPrintable(Description(m_w->btCorrect)));
            QTest::mouseClick(m_w->btCorrect, Qt::LeftButton);
        } else {
            QCOMPARE(m_w->edPast->accessibleName(), "Simple past of " + named);
            QCOMPARE(m_w->edParticiple->accessibleName(), "Past participle of " + named);
            QTest::mouseClick(m_w->btQuestion, Qt::LeftButton); // judged
        }
    }
    QCOMPARE(shown > 0, german);

    // A new test asks nothing yet: no meaning.
    m_w->findChild<QAction *>(test)->trigger();
    QVERIFY(!m_w->laGloss || !m_w->laGloss->isVisible());
    QCOMPARE(modals.log, QStringList());
}

// A meaning too long for its place shows its first sense; the tooltip and
// a screen reader have all of it.
void TestGlossWindow::longMeaningCut()
{
    const QString meaning = "sehen, erblicken, betrachten, wahrnehmen, bemerken, einsehen";
    QTemporaryDir dir;
    WriteSet(dir.path());
    QVERIFY(QDir(dir.path()).mkdir("glosses"));
    QString german;
    for (const QString &infinitive : kInfinitives)
        german += infinitive.leftJustified(25) + meaning + '\n';
    WriteFile(dir.filePath("glosses/de.txt"), german.toUtf8());

    QLocale::setDefault(QLocale("de_DE"));
    QVERIFY(QDir::setCurrent(dir.path()));
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    m_w->iSetQuestions = 5;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    Modals modals({{"*", Dismiss}});
    m_w->mTestConj->trigger();
    QTest::mouseClick(m_w->btQuestion, Qt::LeftButton);
    const QString infinitive = m_w->edInf->text();
    QVERIFY(kInfinitives.contains(infinitive));
    QCOMPARE(m_w->laGloss->text(), infinitive + " \u2014 sehen");
    QCOMPARE(m_w->laGloss->toolTip(), infinitive + " \u2014 " + meaning);
    QCOMPARE(m_w->edPast->accessibleName(), "Simple past of " + infinitive + " (" + meaning + ")");
    QCOMPARE(modals.log, QStringList());
    // Closed while its folder is there.
    m_windows.reset();
    m_w = nullptr;
}

QTEST_MAIN(TestGlossWindow)
#include "tst_glosswindow.moc"
