// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on the screen they find: run on a desktop screen, on a small
// one (1024 x 600) and on a large one scaled by 150 % and by 200 %.
#include "app/startup.h"
#include "guitest.h"
#include "help/tfhelp.h"
#include "mainwindow/tfvokaro.h"
#include "progress/successchart.h"
#include "progress/tfprogress.h"
#include "record/learnerrecord.h"
#include "record/recordfile.h"
#include "record/verbstats.h"
#include "toolkit/button.h"
#include "toolkit/shape.h"
#include "vlist/tflist.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace guitest;

namespace {

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString Describe(const QRect &r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect OnScreen(QWidget *control)
{
    return {control->mapToGlobal(QPoint(0, 0)), control->size()};
}

// Whether the window's rectangle shows all of a control.
bool Shown(QWidget *window, QWidget *control)
{
    return window->rect().contains(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
}

// How many of the picture's pixels along a line are black.
double BlackShare(const QImage &picture, QPoint from, QPoint step, int count)
{
    int black = 0;
    for (int i = 0; i < count; ++i, from += step)
        black += picture.rect().contains(from) && qGray(picture.pixel(from)) < 64;
    return double(black) / count;
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Windows> m_windows;
    TfVokaro *m_w = nullptr;

    void duringListTest(const std::function<void()> &step);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowOnScreen();
    void listWindow();
    void listControlsReachable();
    void helpWindow();
    void helpResizes_data();
    void helpResizes();
    void frameOutlineWhole();
    void progressWindow_data();
    void progressWindow();
};

void TestScreens::initTestCase()
{
    const QDir data(qEnvironmentVariable("VOKARO_DATA_DIR"));
    for (const char *name : {"correct.jpg", "false.jpg", "help.txt"})
        QVERIFY(QFile::copy(data.filePath(name), m_dir.filePath(name)));
    WriteVerbFiles(m_dir.path(),
                   {RegularLines({"walk", "play", "talk"}),
                    Lines({Cols({"go", "went", "gone"}), Cols({"see", "saw", "seen"})}), PlainDat(3), PlainDat(2)});
    if (QTest::currentTestFailed())
        return;
    qInfo("available area %s at scale %g", qPrintable(Describe(Available())),
          QGuiApplication::primaryScreen()->devicePixelRatio());
}

void TestScreens::init()
{
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    m_w->findChild<QAction *>("mSettingsLItems5")->trigger();
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TestScreens::cleanup()
{
    m_windows.reset();
    m_w = nullptr;
}

void TestScreens::duringListTest(const std::function<void()> &step)
{
    bool ran = false;
    Modals modals({{"*", [&](QWidget *modal) {
                        QCOMPARE(modal, static_cast<QWidget *>(fList));
                        QVERIFY(QTest::qWaitForWindowExposed(fList));
                        ran = true;
                        step();
                        fList->btClose->click();
                    }}});
    m_w->findChild<QAction *>("mTestRegIrreg")->trigger();
    QVERIFY(ran);
}

void TestScreens::mainWindowOnScreen()
{
    QVERIFY2(Available().contains(m_w->frameGeometry()), qPrintable(Describe(m_w->frameGeometry())));
}

// The list window opens on the screen, beside the evaluation frame; at its
// laid-out size where the screen holds it, else as high as the screen, with
// a scroll bar.
void TestScreens::listWindow()
{
    QRect frame, evaluation;
    QSize size;
    bool scrolls = false;
    duringListTest([&] {
        frame = fList->frameGeometry();
        evaluation = OnScreen(m_w->Shape1);
        size = fList->size();
        scrolls = fList->findChild<QScrollBar *>("sbContent")->isVisible();
    });
    QVERIFY2(Available().contains(frame), qPrintable(Describe(frame)));
    QVERIFY2(!frame.intersects(evaluation), qPrintable(Describe(frame) + " over " + Describe(evaluation)));
    const bool roomy = Available().height() >= 670 + (frame.height() - size.height());
    QCOMPARE(scrolls, !roomy);
    if (roomy)
        QCOMPARE(size, QSize(524, 670));
    else
        QVERIFY(size.width() > 524);
}

// Every control of the list window can be reached: Tab brings each one into
// view, and the scroll bar shows the lowest.
void TestScreens::listControlsReachable()
{
    QStringList hidden;
    duringListTest([&] {
        QTest::keyClick(fList->btQuestion, Qt::Key_Return);
        fList->btQuestion->setFocus();
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            if (!Shown(fList, focused))
                hidden << focused->objectName();
        }
        auto *bar = fList->findChild<QScrollBar *>("sbContent");
        if (bar->isVisible()) {
            bar->setValue(bar->maximum());
            if (!Shown(fList, fList->btClose))
                hidden << "btClose at the end";
            bar->setValue(0);
            if (!Shown(fList, fList->stTitle))
                hidden << "stTitle at the top";
        }
    });
    QCOMPARE(hidden, QStringList());
}

// The help window opens on the screen, at its laid-out size where it fits.
void TestScreens::helpWindow()
{
    QTest::keyClick(m_w, Qt::Key_F1);
    TfHelp *help = m_windows->help.get();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QRect frame = help->frameGeometry();
    QVERIFY2(Available().contains(frame), qPrintable(Describe(frame)));
    const QSize outer = QSize(1044, 595) + (frame.size() - help->size());
    if (Available().width() >= outer.width() && Available().height() >= outer.height())
        QCOMPARE(help->size(), QSize(1044, 595));
    QVERIFY(Shown(help, help->btClose));
}

void TestScreens::helpResizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("laid out") << QSize(1044, 595);
    QTest::newRow("smaller") << QSize(700, 400);
    QTest::newRow("larger") << QSize(1200, 700);
}

// The learner may resize the help window: the text fills it and Close keeps
// its corner, with the laid-out margins.
void TestScreens::helpResizes()
{
    QFETCH(QSize, size);
    TfHelp *help = m_windows->help.get();
    QVERIFY(help->minimumSize() != help->maximumSize());
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    help->resize(size);
    QTRY_COMPARE(help->size(), size);
    QCOMPARE(help->memoHelp->geometry(), QRect(11, 10, size.width() - 22, size.height() - 53));
    QCOMPARE(help->btClose->geometry(), QRect(size.width() - 105, size.height() - 35, 94, 31));
}

// The white frame of the evaluation keeps all four sides of its outline
// whatever the scale factor.
void TestScreens::frameOutlineWhole()
{
    const QImage picture = m_w->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    const QRect logical(m_w->Shape1->mapTo(m_w, QPoint(0, 0)), m_w->Shape1->size());
    const QRectF device(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale);
    const int left = qRound(device.left()), top = qRound(device.top());
    const int right = qRound(device.right()) - 1, bottom = qRound(device.bottom()) - 1;
    const int width = right - left - 3, height = bottom - top - 3;
    const auto side = [&](QPoint from, QPoint step, QPoint across, int count) {
        double best = 0;
        for (int d = -1; d <= 1; ++d)
            best = std::max(best, BlackShare(picture, from + d * across, step, count));
        return best;
    };
    QVERIFY2(side({left + 2, top}, {1, 0}, {0, 1}, width) > 0.9, "top");
    QVERIFY2(side({left + 2, bottom}, {1, 0}, {0, 1}, width) > 0.9, "bottom");
    QVERIFY2(side({left, top + 2}, {0, 1}, {1, 0}, height) > 0.9, "left");
    QVERIFY2(side({right, top + 2}, {0, 1}, {1, 0}, height) > 0.9, "right");
}

void TestScreens::progressWindow_data()
{
    QTest::addColumn<int>("tests");

    QTest::newRow("empty record") << 0;
    QTest::newRow("40 tests, 10 verbs missed") << 40;
}

// The Progress window opens on the screen with both its buttons, at its
// laid-out size where the screen holds it; on a smaller one its tables
// shrink, each still showing a row, and scroll.
void TestScreens::progressWindow()
{
    QFETCH(int, tests);
    LearnerRecord record;
    if (tests > 0) {
        for (const char *verb : {"walk", "play", "talk", "go", "see", "be", "do", "get", "make", "take"})
            NoteAnswer(record.verbs[verb], 3, false, "2026-12-01T10:00:00Z");
    }
    for (int i = 0; i < tests; ++i)
        NoteTest(record, 3, 10, i % 11, m_dir.path(), "2026-12-01T10:00:00Z");
    QVERIFY(RecordFile(RecordFile::DefaultPath()).Update([&](LearnerRecord &r) { r = record; }).ok);

    QRect frame, close, clear;
    QSize size;
    QStringList hidden;
    bool opened = false;
    Modals modals({{"fProgress", [&](QWidget *modal) {
                        auto *progress = qobject_cast<TfProgress *>(modal);
                        QVERIFY(progress && QTest::qWaitForWindowExposed(progress));
                        opened = true;
                        frame = progress->frameGeometry();
                        size = progress->size();
                        close = OnScreen(progress->btClose);
                        clear = OnScreen(progress->btClear);
                        for (QWidget *control : std::initializer_list<QWidget *>{
                                 progress->tbHistory, progress->chSuccess, progress->tbMissed, progress->laReview,
                                 progress->btClear, progress->btClose}) {
                            if (!Shown(progress, control))
                                hidden << control->objectName();
                        }
                        for (QTableWidget *table : {progress->tbHistory, progress->tbMissed}) {
                            if (table->rowCount() > 0 && table->viewport()->height() < table->rowHeight(0))
                                hidden << table->objectName() + " has no room for a row";
                        }
                        progress->btClose->click();
                    }}});
    m_w->findChild<QAction *>("mTestProgress")->trigger();
    QVERIFY(opened);

    QVERIFY2(Available().contains(frame), qPrintable(Describe(frame)));
    QVERIFY2(Available().contains(close), qPrintable("Close at " + Describe(close)));
    QVERIFY2(Available().contains(clear), qPrintable("Clear progress at " + Describe(clear)));
    QCOMPARE(hidden, QStringList());
    const QSize outer = QSize(780, 640) + (frame.size() - size);
    if (Available().width() >= outer.width() && Available().height() >= outer.height())
        QCOMPARE(size, QSize(780, 640));
    else
        QVERIFY(size.height() < 640);
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
