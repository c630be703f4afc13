// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/evaluation.h"

#include <QTest>

// Checks how a count of right answers becomes a whole percentage and how that percentage becomes a
// grade. The score test chains both steps, passing the computed percentage on to GradeOf, while
// the boundary test feeds GradeOf directly. This function gives QCOMPARE readable grade names for
// its failure messages.
char *toString(Grade grade)
{
    switch (grade) {
    case Grade::Red:
        // Qt Test frees the returned text with delete[], so it must be a copy made by qstrdup and
        // not the literal itself.
        return qstrdup("Red");
    case Grade::Yellow:
        return qstrdup("Yellow");
    case Grade::Lime:
        return qstrdup("Lime");
    }
    return qstrdup("?");
}

class TestEvaluation : public QObject {
    Q_OBJECT

private slots:
    void score_data();
    void score();
    void gradeBoundaries_data();
    void gradeBoundaries();
};

void TestEvaluation::score_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("percent");
    QTest::addColumn<Grade>("grade");

    // Exact halves go to the even neighbour.
    QTest::newRow("1/8") << 8 << 1 << 12 << Grade::Red;
    QTest::newRow("3/8") << 8 << 3 << 38 << Grade::Red;
    QTest::newRow("5/8") << 8 << 5 << 62 << Grade::Lime;
    QTest::newRow("7/8") << 8 << 7 << 88 << Grade::Lime;
    QTest::newRow("1/200") << 200 << 1 << 0 << Grade::Red;
    QTest::newRow("3/200") << 200 << 3 << 2 << Grade::Red;
    // The grade follows the rounded figure: 59.5 becomes 60 and so Lime, though 59.5 itself lies
    // below the limit. In the same way 49.5 becomes 50 and Yellow in the next row.
    QTest::newRow("119/200") << 200 << 119 << 60 << Grade::Lime;
    QTest::newRow("99/200") << 200 << 99 << 50 << Grade::Yellow;

    // Everything else to the nearest.
    QTest::newRow("1/2") << 2 << 1 << 50 << Grade::Yellow;
    QTest::newRow("11/19") << 19 << 11 << 58 << Grade::Yellow;
    QTest::newRow("1/3") << 3 << 1 << 33 << Grade::Red;
    QTest::newRow("2/3") << 3 << 2 << 67 << Grade::Lime;
    QTest::newRow("1/6") << 6 << 1 << 17 << Grade::Red;
    QTest::newRow("0/1") << 1 << 0 << 0 << Grade::Red;
    QTest::newRow("1/1") << 1 << 1 << 100 << Grade::Lime;
    QTest::newRow("20/20") << 20 << 20 << 100 << Grade::Lime;
    QTest::newRow("199/200") << 200 << 199 << 100 << Grade::Lime;
    // 99.9994 rounds to 100, so a full percentage does not prove that every answer was right.
    QTest::newRow("many questions") << 1000000 << 999994 << 100 << Grade::Lime;
}

void TestEvaluation::score()
{
    QFETCH(int, questions);
    QFETCH(int, correct);
    QFETCH(int, percent);
    QFETCH(Grade, grade);

    const int got = SuccessPercent(questions, correct);
    // The percentage is compared first, so that a rounding error is reported as such and not as a
    // wrong grade.
    QCOMPARE(got, percent);
    QCOMPARE(GradeOf(got), grade);
}

void TestEvaluation::gradeBoundaries_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<Grade>("grade");

    QTest::newRow("0") << 0 << Grade::Red;
    // The pairs 49 and 50, 59 and 60 pin each limit from both sides: a limit belongs to the better
    // grade.
    QTest::newRow("49") << 49 << Grade::Red;
    QTest::newRow("50") << 50 << Grade::Yellow;
    QTest::newRow("59") << 59 << Grade::Yellow;
    QTest::newRow("60") << 60 << Grade::Lime;
    QTest::newRow("100") << 100 << Grade::Lime;
}

void TestEvaluation::gradeBoundaries()
{
    QFETCH(int, percent);
    QFETCH(Grade, grade);

    QCOMPARE(GradeOf(percent), grade);
}

// No application object is created, as the tests do nothing but arithmetic and comparisons.
QTEST_APPLESS_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
