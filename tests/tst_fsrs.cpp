// SPDX-License-Identifier: GPL-3.0-or-later
// The memory model against values worked by hand from its published
// formulas and default weights (w0 ... w20). Shared by the rows:
//   DECAY = -w20 = -0.1542, FACTOR = 0.9^(1/DECAY) - 1 = 0.98035
//   R(t, S) = (1 + FACTOR t / S)^DECAY
//   D0(G) = w4 - e^(w5 (G - 1)) + 1; D0(Easy) = 6.4133 - e^2.5002 + 1 = -4.7717
//   D' = w7 D0(Easy) + (1 - w7) (D - w6 (G - 3) (10 - D) / 9), within 1 ... 10
#include "verbs/fsrs.h"

#include <QTest>

Q_DECLARE_METATYPE(fsrs::Grade)

namespace {

constexpr fsrs::Grade kAgain = fsrs::Grade::Again;
constexpr fsrs::Grade kGood = fsrs::Grade::Good;

// Four figures are what the hand-worked values hold.
bool Near(double actual, double expected)
{
    return std::abs(actual - expected) < 5e-4 * std::max(1.0, std::abs(expected));
}

} // namespace

class TestFsrs : public QObject {
    Q_OBJECT

private slots:
    void firstReview_data();
    void firstReview();
    void nextReview_data();
    void nextReview();
    void interval_data();
    void interval();
    void retrievability_data();
    void retrievability();
    void rightAnswersGoFurther();
};

void TestFsrs::firstReview_data()
{
    QTest::addColumn<fsrs::Grade>("grade");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");

    // S0(G) = w(G-1).
    // Again: D0(1) = w4 - e^0 + 1 = 6.4133.
    QTest::newRow("a first miss") << kAgain << 0.212 << 6.4133;
    // Good: D0(3) = 6.4133 - e^(2 * 0.8334) + 1 = 6.4133 - 5.2952 + 1 = 2.1181.
    QTest::newRow("a first right answer") << kGood << 2.3065 << 2.1181;
}

void TestFsrs::firstReview()
{
    QFETCH(fsrs::Grade, grade);
    QFETCH(double, stability);
    QFETCH(double, difficulty);

    const fsrs::Memory memory = fsrs::FirstReview(grade);
    QVERIFY2(Near(memory.stability, stability), qPrintable(QString::number(memory.stability)));
    QVERIFY2(Near(memory.difficulty, difficulty), qPrintable(QString::number(memory.difficulty)));
}

void TestFsrs::nextReview_data()
{
    // clang-format off
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<int>("days");
    QTest::addColumn<fsrs::Grade>("grade");
    QTest::addColumn<double>("nextStability");
    QTest::addColumn<double>("nextDifficulty");

    // Right 3 days after a first right answer: R = (1 + 0.98035 * 3 / 2.3065)^-0.1542 = 0.8809;
    // S' = S (1 + e^w8 (11 - D) S^-w9 (e^(w10 (1 - R)) - 1))
    //    = 2.3065 (1 + 6.5024 * 8.8819 * 0.8700 * 0.0993) = 2.3065 * 5.995 = 13.83;
    // D' = 0.001 * -4.7717 + 0.999 * 2.1181 = 2.1112 (a right answer only pulls back).
    QTest::newRow("right after some days") << 2.3065 << 2.1181 << 3 << kGood << 13.827 << 2.1112;
    // A miss 10 days later: R = (1 + 0.98035 * 10 / 13.827)^-0.1542 = 0.9207;
    // S' = w11 D^-w12 ((S + 1)^w13 - 1) e^(w14 (1 - R))
    //    = 1.4835 * 0.9552 * 1.0311 * 1.1396 = 1.6651, below S / e^(w17 w18) = 13.16;
    // D' = 0.999 (2.1112 + 6.0388 * 7.8888 / 9) - 0.0048 = 7.3922.
    QTest::newRow("a lapse") << 13.827 << 2.1112 << 10 << kAgain << 1.6661 << 7.3922;
    // One day after a first miss: R = (1 + 0.98035 / 0.212)^-0.1542 = 0.7662;
    // S' = 0.212 (1 + 6.5024 * 4.5867 * 1.2949 * 0.2045) = 0.212 * 8.90 = 1.8868.
    QTest::newRow("right the day after a miss") << 0.212 << 6.4133 << 1 << kGood << 1.8868 << 6.4021;
    // The same day: S' = S e^(w17 (G - 3 + w18)) S^-w19, at least S when right.
    // Again: 0.212 * e^(0.5425 * -1.9088) * 0.212^-0.0658 = 0.212 * 0.3550 * 1.1073 = 0.0834;
    // D' = 0.999 (6.4133 + 6.0388 * 3.5867 / 9) - 0.0048 = 8.8063.
    QTest::newRow("missed again the same day") << 0.212 << 6.4133 << 0 << kAgain << 0.0834 << 8.8063;
    // Good: e^(0.5425 * 0.0912) * 1.1073 = 1.1635, so 0.212 * 1.1635 = 0.2467.
    QTest::newRow("right the same day") << 0.212 << 6.4133 << 0 << kGood << 0.2467 << 6.4021;
    // clang-format on
}

void TestFsrs::nextReview()
{
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(int, days);
    QFETCH(fsrs::Grade, grade);
    QFETCH(double, nextStability);
    QFETCH(double, nextDifficulty);

    const fsrs::Memory next = fsrs::NextReview({stability, difficulty}, days, grade);
    QVERIFY2(Near(next.stability, nextStability), qPrintable(QString::number(next.stability, 'g', 8)));
    QVERIFY2(Near(next.difficulty, nextDifficulty), qPrintable(QString::number(next.difficulty, 'g', 8)));
}

void TestFsrs::interval_data()
{
    QTest::addColumn<double>("stability");
    QTest::addColumn<int>("days");

    // At a desired retention of 90% the interval is the stability, rounded.
    QTest::newRow("first right answer") << 2.3065 << 2;
    QTest::newRow("after some days") << 13.827 << 14;
    QTest::newRow("half a day: one at least") << 0.2467 << 1;
    QTest::newRow("the longest") << 1e9 << fsrs::kMaxIntervalDays;
}

void TestFsrs::interval()
{
    QFETCH(double, stability);
    QFETCH(int, days);

    QCOMPARE(fsrs::IntervalDays(stability), days);
}

void TestFsrs::retrievability_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("recall");

    QTest::newRow("at once") << 0.0 << 2.3065 << 1.0;
    QTest::newRow("after the stability: 90%") << 13.827 << 13.827 << 0.9;
    QTest::newRow("some days") << 3.0 << 2.3065 << 0.8809;
}

void TestFsrs::retrievability()
{
    QFETCH(double, days);
    QFETCH(double, stability);
    QFETCH(double, recall);

    QVERIFY(Near(fsrs::Retrievability(days, stability), recall));
}

// Each right answer on its due day sets the next one further off; the
// difficulty stays within its bounds through a run of misses.
void TestFsrs::rightAnswersGoFurther()
{
    fsrs::Memory memory = fsrs::FirstReview(kGood);
    int interval = fsrs::IntervalDays(memory.stability);
    for (int review = 0; review < 8; ++review) {
        memory = fsrs::NextReview(memory, interval, kGood);
        const int next = fsrs::IntervalDays(memory.stability);
        QVERIFY2(next > interval, qPrintable(QString("%1 after %2").arg(next).arg(interval)));
        interval = next;
    }
    for (int miss = 0; miss < 20; ++miss) {
        memory = fsrs::NextReview(memory, miss % 2, kAgain);
        QVERIFY(memory.difficulty <= fsrs::kMaxDifficulty && memory.stability >= fsrs::kMinStability);
    }
}

QTEST_APPLESS_MAIN(TestFsrs)
#include "tst_fsrs.moc"
