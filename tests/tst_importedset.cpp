// SPDX-License-Identifier: GPL-3.0-or-later
// A folder that vokaro-verbs import makes runs in the program without an
// error box: the verbs load, both pictures show, Help opens.
#include "app/startup.h"
#include "guitest.h"
#include "mainwindow/tfvokaro.h"
#include "toolkit/button.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace guitest;

class TestImportedSet : public QObject {
    Q_OBJECT

private slots:
    void runsWithoutErrorBox();
};

void TestImportedSet::runsWithoutErrorBox()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFile(dir.filePath("year7.csv"), "infinitive,simple past,past participle\n"
                                         "walk,walked,walked\ngo,went,gone\nswim,swam,swum\nget,got,got/gotten\n");
    QProcess tool;
    tool.setWorkingDirectory(dir.path());
    tool.start(qEnvironmentVariable("VOKARO_VERBS"), {"import", "year7.csv", "--to", "year7"});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);

    QVERIFY(QDir::setCurrent(dir.filePath("year7")));
    QStringList boxes;
    {
        Modals modals({{"*", [&](QWidget *modal) {
                            boxes << BoxText(modal);
                            Dismiss(modal);
                        }}});
        const std::unique_ptr<Windows> windows = CreateWindows();
        TfVokaro *w = windows->main.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->aVerbs.size(), std::size_t(4));
        w->iSetQuestions = 2;
        w->mTestConj->trigger();
        // One wrong answer and one right one: both pictures.
        for (const bool right : {false, true}) {
            Click(w->btQuestion);
            const TVerb &verb = w->aVerbs[static_cast<std::size_t>(w->iVerb)];
            w->edPast->setText(right ? QString::fromLatin1(verb.Tenses[1].Past) : "x");
            w->edParticiple->setText(right ? QString::fromLatin1(verb.Tenses[1].Participle) : "x");
            Click(w->btQuestion);
            QTest::qWait(50);
        }
        w->mHelpHelp->trigger();
        QTest::qWait(200);
    }
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    // The end-of-test box is the only one.
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(!boxes.first().contains("Cannot"), qPrintable(boxes.first()));
}

QTEST_MAIN(TestImportedSet)
#include "tst_importedset.moc"
