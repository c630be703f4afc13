// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/random.h"

#include <QTest>

#include <cstdint>
#include <limits>

// Checks that a draw below n takes the next 32-bit MT19937 output x and returns (x * n) >> 32, so
// the expected values can be worked out by hand. Qt Test runs the private slots and feeds the rows
// of a slot ending in _data to the slot of the same name without that ending. Each test builds its
// own generators, so no state passes from one test to the next. Within a test the order of draws
// matters, because a draw moves its generator on.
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
    QCOMPARE(random.Draw(10), 8);     // 34992116120 >> 32
    QCOMPARE(random.Draw(100), 13);   // 58186930200 >> 32
    QCOMPARE(random.Draw(6), 5);      // 23342080404 >> 32
    QCOMPARE(random.Draw(1000), 835); // 3586334585000 >> 32
    // 545404204 * 2147483647 / 2^32 is 272702102 less about 0.13, which rounds down to 272702101.
    QCOMPARE(random.Draw(std::numeric_limits<std::int32_t>::max()), 272702101);
}

// The 10000th output of a default-seeded MT19937 is 4123659995.
void TestRandom::tenThousandthOutput()
{
    Random random(5489);
    // Uses up 9999 outputs, so the draw after the loop gets the 10000th. The 2 has no bearing on
    // the position.
    for (int i = 1; i < 10000; ++i)
        random.Draw(2);
    QCOMPARE(random.Draw(1000), 960); // 4123659995000 >> 32
}

void TestRandom::matchesMt19937_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<qint32>("n");
    QTest::addColumn<QList<qint32>>("draws");

    // The first three MT19937 outputs x of each seed, and (x * n) >> 32 by hand.
    // 2357136044, 2546248239, 3071714933: x >> 29.
    QTest::newRow("seed 0, n 8") << quint32(0) << qint32(8) << QList<qint32>{4, 4, 5};
    // 10746575070, 25697256834, 18562620744 over 2^32.
    QTest::newRow("seed 1, n 6") << quint32(1) << qint32(6) << QList<qint32>{2, 5, 4};
    // 11978012070, 11469556143, 4076468055 over 2^32.
    QTest::newRow("seed 12345, n 3") << quint32(12345) << qint32(3) << QList<qint32>{2, 2, 0};
    // 419326371000, 479346978000, 3918654476000 over 2^32.
    QTest::newRow("max seed, n 1000") << quint32(0xFFFFFFFF) << qint32(1000) << QList<qint32>{97, 111, 912};
    // x / 2 - x / 2^32 for 1608637542, 3421126067, 4083286876, rounded down.
    QTest::newRow("seed 42, max n") << quint32(42) << std::numeric_limits<qint32>::max()
                                    << QList<qint32>{804318770, 1710563032, 2041643437};
}

void TestRandom::matchesMt19937()
{
    QFETCH(quint32, seed);
    QFETCH(qint32, n);
    QFETCH(QList<qint32>, draws);

    Random random(seed);
    QList<qint32> drawn;
    for (qsizetype i = 0; i < draws.size(); ++i)
        drawn << random.Draw(n);
    QCOMPARE(drawn, draws);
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

    // A generator built without a seed must equal one seeded with 5489, and seeding must drop the
    // draws already made.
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
    // A different n uses up one output just the same, so both next draws come from the second:
    // 58186930200 >> 32 is 13.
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
    // Both start outside the range, so the first draw sets both.
    qint32 low = n, high = -1;
    for (int i = 0; i < 100000; ++i) {
        const qint32 value = random.Draw(n);
        QVERIFY2(value >= 0 && value < n, qPrintable(QString::number(value)));
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Small ranges are covered end to end.
    if (n <= 97) {
        // With at most 97 values, 100000 draws give about 1030 or more of each, so both ends turn
        // up. The largest n is far too wide to expect that.
        QCOMPARE(low, 0);
        QCOMPARE(high, n - 1);
    }
}

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
