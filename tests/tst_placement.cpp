// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/placement.h"

#include <QTest>

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void fitInto_data();
    void fitInto();
    void placeBeside_data();
    void placeBeside();
};

void TestPlacement::fitInto_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");

    const QRect screen(0, 0, 1024, 600);
    QTest::newRow("fits: stays") << QRect(34, 19, 810, 430) << screen << QRect(34, 19, 810, 430);
    QTest::newRow("off the right: moved left") << QRect(952, 96, 526, 300) << screen << QRect(498, 96, 526, 300);
    QTest::newRow("off the bottom: moved up") << QRect(10, 500, 200, 300) << screen << QRect(10, 300, 200, 300);
    QTest::newRow("off the top left: moved in") << QRect(-20, -5, 100, 100) << screen << QRect(0, 0, 100, 100);
    QTest::newRow("too high: cut") << QRect(952, 96, 526, 700) << screen << QRect(498, 0, 526, 600);
    QTest::newRow("larger both ways: the area") << QRect(249, 143, 1050, 630) << screen << QRect(0, 0, 1024, 600);
    QTest::newRow("exactly the area") << QRect(0, 0, 1024, 600) << screen << QRect(0, 0, 1024, 600);
    QTest::newRow("area with a panel on top")
        << QRect(34, 19, 810, 430) << QRect(0, 32, 1024, 568) << QRect(34, 32, 810, 430);
    QTest::newRow("second screen to the right")
        << QRect(1000, 96, 526, 300) << QRect(1024, 0, 1280, 720) << QRect(1024, 96, 526, 300);
}

void TestPlacement::fitInto()
{
    QFETCH(QRect, window);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(FitInto(window, available), placed);
    QVERIFY(available.contains(FitInto(window, available)));
}

void TestPlacement::placeBeside_data()
{
    // clang-format off
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("avoid");
    QTest::addColumn<QRect>("placed");

    const QRect frame(674, 50, 161, 209);
    QTest::newRow("already beside: stays")
        << QRect(952, 96, 526, 700) << QRect(0, 0, 1920, 1080) << frame << QRect(952, 96, 526, 700);
    QTest::newRow("fitted over it: to its left")
        << QRect(952, 96, 526, 700) << QRect(0, 0, 1280, 720) << frame << QRect(148, 20, 526, 700);
    QTest::newRow("small screen, cut: to its left")
        << QRect(952, 96, 540, 700) << QRect(0, 0, 1024, 600) << frame << QRect(134, 0, 540, 600);
    QTest::newRow("right of it where the left is short")
        << QRect(700, 96, 300, 400) << QRect(600, 0, 700, 600) << frame << QRect(835, 96, 300, 400);
    QTest::newRow("no room beside: fitted over it")
        << QRect(952, 96, 900, 400) << QRect(0, 0, 1024, 600) << frame << QRect(124, 96, 900, 400);
    QTest::newRow("below it when neither side is free")
        << QRect(600, 40, 400, 200) << QRect(500, 0, 500, 600) << QRect(500, 0, 500, 100)
        << QRect(600, 100, 400, 200);
    QTest::newRow("nothing to avoid") << QRect(952, 96, 526, 300) << QRect(0, 0, 1024, 600) << QRect()
                                      << QRect(498, 96, 526, 300);
    // clang-format on
}

void TestPlacement::placeBeside()
{
    QFETCH(QRect, window);
    QFETCH(QRect, available);
    QFETCH(QRect, avoid);
    QFETCH(QRect, placed);
    const QRect result = PlaceBeside(window, available, avoid);
    QCOMPARE(result, placed);
    QVERIFY(available.contains(result));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
