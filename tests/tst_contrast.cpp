// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/colors.h"
#include "toolkit/contrast.h"

#include <QColor>
#include <QTest>

// Checks the contrast ratio of two colours and the choice of black or white text for a background.
// Qt Test calls the method ending in _data first, then runs its partner once for every row, so
// column names and types must match the QFETCH lines. The second test relies on both functions: it
// compares the chosen colour, then measures it with the ratio the first test covers.
class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void readableText_data();
    void readableText();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");

    // Figures from the WCAG formula, to two decimals.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // Equal colours give the lower end of the scale: both luminances match, so the quotient is
    // exactly 1.
    QTest::newRow("same colour") << QColor(120, 40, 200) << QColor(120, 40, 200) << 1.0;
    QTest::newRow("black on red") << QColor(Qt::black) << QColor(255, 0, 0) << 5.25;
    // Red has luminance 0.2126, so white on it gives 1.05 / 0.2626, about 4.0. That is below 4.5,
    // which is why the red row further down expects black, at 5.25.
    QTest::newRow("white on red") << QColor(Qt::white) << QColor(255, 0, 0) << 4.0;
    QTest::newRow("black on yellow") << QColor(Qt::black) << QColor(255, 255, 0) << 19.56;
    QTest::newRow("black on lime") << QColor(Qt::black) << QColor(0, 255, 0) << 15.3;
    QTest::newRow("black on fuchsia") << QColor(Qt::black) << QColor(255, 0, 255) << 6.7;
    QTest::newRow("grey 119 on white") << QColor(119, 119, 119) << QColor(Qt::white) << 4.48;
    // 10 / 255 is about 0.039, low enough for the straight part of the sRGB curve: divided by
    // 12.92 it gives 0.00304, and 0.05304 / 0.05 is 1.06.
    QTest::newRow("dark channel, linear part") << QColor(10, 10, 10) << QColor(Qt::black) << 1.06;
}

void TestContrast::ratio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The figures are rounded to two decimals, hence the tolerance; the second call puts the
    // computed ratio into the failure message.
    QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
}

void TestContrast::readableText_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");

    // Every fixed background of the program takes black text.
    QTest::newRow("cream") << QColor(255, 251, 240) << QColor(Qt::black);
    QTest::newRow("red") << QColor(255, 0, 0) << QColor(Qt::black);
    QTest::newRow("yellow") << QColor(255, 255, 0) << QColor(Qt::black);
    QTest::newRow("lime") << QColor(0, 255, 0) << QColor(Qt::black);
    QTest::newRow("fuchsia") << QColor(255, 0, 255) << QColor(Qt::black);
    QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark grey") << QColor(53, 53, 53) << QColor(Qt::white);
    QTest::newRow("navy") << QColor(0, 0, 128) << QColor(Qt::white);
}

void TestContrast::readableText()
{
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QCOMPARE(ReadableText(background), text);
    QVERIFY(ContrastRatio(ReadableText(background), background) >= 4.5);
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
