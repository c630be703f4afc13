// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/random.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <random>

class TestRandom : public QObject {
    Q_OBJECT

private slots:
    void firstDraws();
    void tenThousandthOutput();
    void matchesMt19937_data();
    void matchesMt19937();
    void reseed();
    void drawOneIsZero();
    void staysInRange_data();
    void staysInRange();
};

// Worked by hand from the first MT19937 outputs for seed 5489:
// 3499211612, 581869302, 3890346734, 3586334585, 545404204.
void TestRandom::firstDraws()
{
    Random random;
    QCOMPARE(random.Draw(10), 8);           // 34992116120 >> 32
    QCOMPARE(random.Draw(100), 13);         // 58186930200 >> 32
    QCOMPARE(random.Draw(6), 5);            // 23342080404 >> 32
    QCOMPARE(random.Draw(1000), 835);       // 3586334585000 >> 32
    QCOMPARE(random.Draw(std::numeric_limits<std::int32_t>::max()), 272702101);
}

// The 10000th output of a default-seeded MT19937 is 4123659995.
void TestRandom::tenThousandthOutput()
{
    Random random(5489);
    for (int i = 1; i < 10000; ++i)
        random.Draw(2);
    QCOMPARE(random.Draw(1000), 960);  // 4123659995000 >> 32
}

void TestRandom::matchesMt19937_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<qint32>("n");

    QTest::newRow("seed 0, n 8") << quint32(0) << qint32(8);
    QTest::newRow("seed 1, n 6") << quint32(1) << qint32(6);
    QTest::newRow("seed 12345, n 3") << quint32(12345) << qint32(3);
    QTest::newRow("max seed, n 1000") << quint32(0xFFFFFFFF) << qint32(1000);
    QTest::newRow("seed 42, max n") << quint32(42) << std::numeric_limits<qint32>::max();
}

void TestRandom::matchesMt19937()
{
    QFETCH(quint32, seed);
    QFETCH(qint32, n);

    Random random(seed);
    std::mt19937 reference(seed);
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t x = static_cast<std::uint32_t>(reference());
        const auto expected = static_cast<std::int32_t>((x * static_cast<std::uint64_t>(n)) >> 32);
        QCOMPARE(random.Draw(n), expected);
    }
}

void TestRandom::reseed()
{
    Random random(7);
    QList<int> first;
    for (int i = 0; i < 20; ++i)
        first << random.Draw(1000);

    random.Seed(7);
    QList<int> again;
    for (int i = 0; i < 20; ++i)
        again << random.Draw(1000);
    QCOMPARE(again, first);

    Random fresh;
    random.Seed(5489);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(random.Draw(1000), fresh.Draw(1000));
}

// Draw(1) still consumes an output, so the next draw is the second one.
void TestRandom::drawOneIsZero()
{
    Random random;
    for (int i = 0; i < 1000; ++i)
        QCOMPARE(random.Draw(1), 0);

    Random one, reference;
    one.Draw(1);
    reference.Draw(10);
    QCOMPARE(one.Draw(100), reference.Draw(100));
}

void TestRandom::staysInRange_data()
{
    QTest::addColumn<qint32>("n");

    QTest::newRow("2") << qint32(2);
    QTest::newRow("6") << qint32(6);
    QTest::newRow("8") << qint32(8);
    QTest::newRow("97") << qint32(97);
    QTest::newRow("max") << std::numeric_limits<qint32>::max();
}

void TestRandom::staysInRange()
{
    QFETCH(qint32, n);

    Random random(2024);
    qint32 low = n, high = -1;
    for (int i = 0; i < 100000; ++i) {
        const qint32 value = random.Draw(n);
        QVERIFY2(value >= 0 && value < n, qPrintable(QString::number(value)));
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Small ranges are covered end to end.
    if (n <= 97) {
        QCOMPARE(low, 0);
        QCOMPARE(high, n - 1);
    }
}

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
