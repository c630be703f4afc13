// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"
#include "guitest.h"
#include "mainwindow/tfvokaro.h"
#include "toolkit/errorreport.h"
#include "toolkit/message.h"

#include <QAction>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

using namespace guitest;

namespace {

QLabel *BoxLabel(QWidget *box)
{
    return box->findChild<QLabel *>("qt_msgbox_label");
}

} // namespace

class TestMessages : public QObject {
    Q_OBJECT

private slots:
    void reportGoesOn_data();
    void reportGoesOn();
    void abortEnds();
    void abortChild();
    void plainText_data();
    void plainText();
    void typedMarkupShownAsTyped();
};

void TestMessages::reportGoesOn_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close button") << "close";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("OK clicked") << "ok";
}

// Only Abort ends the program; every other way out of the report goes on.
// (Were it Abort, the test program itself would end here.)
void TestMessages::reportGoesOn()
{
    QFETCH(QString, how);
    bool seen = false;
    Modals modals({{"*", [&](QWidget *modal) {
                        seen = true;
                        auto *box = qobject_cast<QMessageBox *>(modal);
                        QVERIFY(box);
                        QCOMPARE(box->escapeButton(), box->button(QMessageBox::Ok));
                        if (how == "escape")
                            QTest::keyClick(box, Qt::Key_Escape);
                        else if (how == "close")
                            box->close();
                        else if (how == "enter")
                            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                                            Qt::Key_Return);
                        else
                            Press(box, QMessageBox::Ok);
                    }}});
    ShowErrorReport("File not found");
    QVERIFY(seen);
}

// Run in a child process: Abort, reached by its key, ends it with a failure.
void TestMessages::abortEnds()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VOKARO_ABORT_CHILD", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"abortChild"});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY(child.exitCode() != 0);
    QVERIFY2(!child.readAllStandardOutput().contains("after the report"), "the report returned");
}

void TestMessages::abortChild()
{
    if (qEnvironmentVariableIsEmpty("VOKARO_ABORT_CHILD"))
        QSKIP("runs only as the child of abortEnds");
    Modals modals({{"*", [](QWidget *modal) {
                        QAbstractButton *abort = qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Abort);
                        abort->setFocus();
                        QTest::keyClick(abort, Qt::Key_Space);
                    }}});
    ShowErrorReport("File not found");
    qInfo("after the report");
}

void TestMessages::plainText_data()
{
    QTest::addColumn<bool>("report");
    QTest::newRow("error report") << true;
    QTest::newRow("message box") << false;
}

// Markup in a message is text: "<b>" shows as typed, line breaks stay.
void TestMessages::plainText()
{
    QFETCH(bool, report);
    const QString message = "\"<b>12</b>\" is an invalid integer";
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    Modals modals({{"*", [&](QWidget *modal) {
                        format = BoxLabel(modal)->textFormat();
                        shown = BoxLabel(modal)->text();
                        Press(modal, QMessageBox::Ok);
                    }}});
    if (report)
        ShowErrorReport(message);
    else
        ShowMessage(QMessageBox::Information, "Title", message + "\nsecond line", "box");
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    QVERIFY(shown.contains('\n'));
}

// From the menu to the report: what the learner typed is shown as typed.
void TestMessages::typedMarkupShownAsTyped()
{
    QTemporaryDir dir;
    const QString start = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    WriteVerbFiles(dir.path(),
                   {RegularLines({"walk"}), Lines({Cols({"go", "went", "gone"})}), PlainDat(1), PlainDat(1)});
    if (QTest::currentTestFailed())
        return;
    const auto windows = CreateWindows();
    QDir::setCurrent(start);
    windows->main->show();
    QVERIFY(QTest::qWaitForWindowActive(windows->main.get()));

    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    Modals modals({{"questionsDialog",
                    [](QWidget *dialog) {
                        QLineEdit *edit = dialog->findChild<QLineEdit *>();
                        edit->selectAll();
                        QTest::keyClicks(edit, "<b>12</b>");
                        QTest::keyClick(edit, Qt::Key_Return);
                    }},
                   {"errorReport", [&](QWidget *box) {
                        format = BoxLabel(box)->textFormat();
                        shown = BoxLabel(box)->text();
                        QTest::keyClick(box, Qt::Key_Escape);
                    }}});
    windows->main->findChild<QAction *>("mSettingsQuestions")->trigger();
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(shown.startsWith("\"<b>12</b>\" is an invalid integer.\n\n"), qPrintable(shown));
    QVERIFY(windows->main->isVisible());
    QCOMPARE(windows->main->iSetQuestions, 20);
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
