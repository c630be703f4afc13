// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbfixture.h"
#include "verbs/questiondraw.h"

#include <QTest>

#include <set>

namespace {

// Two regular verbs, then irregular ones with one, two, two and three triples.
TVerbs Table()
{
    const VerbFlags regular{.irregular = false, .regular = true};
    return {MakeVerb({{"walk", "walked", "walked"}}, {}, regular),
            MakeVerb({{"play", "played", "played"}}, {}, regular),
            MakeVerb({{"go", "went", "gone"}}),
            MakeVerb({{"learn", "learned", "learned"}, {"learn", "learnt", "learnt"}}),
            MakeVerb({{"get", "got", "got"}, {"get", "got", "gotten"}}),
            MakeVerb({{"bid", "bid", "bid"}, {"bid", "bade", "bidden"}, {"bid", "bid", "bid"}})};
}

} // namespace

Q_DECLARE_METATYPE(TVerbs)

class TestQuestionDraw : public QObject {
    Q_OBJECT

private slots:
    void fitting_data();
    void fitting();
    void drawsOnlyWhatIsLeft_data();
    void drawsOnlyWhatIsLeft();
    void nothingLeft_data();
    void nothingLeft();
};

void TestQuestionDraw::fitting_data()
{
    QTest::addColumn<int>("test");
    QTest::addColumn<bool>("irregularOnly");
    QTest::addColumn<int>("count");

    QTest::newRow("yes/no takes every verb") << int(kYesNoTest) << false << 6;
    QTest::newRow("yes/no ignores the irregular box") << int(kYesNoTest) << true << 6;
    QTest::newRow("conjugation") << int(kConjugationTest) << false << 6;
    QTest::newRow("conjugation, irregular only") << int(kConjugationTest) << true << 4;
    QTest::newRow("alternate forms: two triples exactly") << int(kAlternatesTest) << true << 2;
}

void TestQuestionDraw::fitting()
{
    QFETCH(int, test);
    QFETCH(bool, irregularOnly);
    QFETCH(int, count);
    QCOMPARE(CountFitting(Table(), test, irregularOnly), count);
}

void TestQuestionDraw::drawsOnlyWhatIsLeft_data()
{
    fitting_data();
}

// Drawing and marking until nothing is left gives every fitting verb once.
void TestQuestionDraw::drawsOnlyWhatIsLeft()
{
    QFETCH(int, test);
    QFETCH(bool, irregularOnly);
    QFETCH(int, count);

    const TVerbs verbs = Table();
    Random random(7);
    for (int run = 0; run < 50; ++run) {
        TVerbsDone done(verbs.size(), false);
        std::set<std::int32_t> drawn;
        while (const auto i = DrawVerb(verbs, done, test, irregularOnly, random)) {
            QVERIFY(!done[static_cast<std::size_t>(*i)]);
            QVERIFY(FitsTest(verbs[static_cast<std::size_t>(*i)], test, irregularOnly));
            done[static_cast<std::size_t>(*i)] = true;
            drawn.insert(*i);
        }
        QCOMPARE(int(drawn.size()), count);
    }
}

void TestQuestionDraw::nothingLeft_data()
{
    QTest::addColumn<TVerbs>("verbs");
    QTest::addColumn<int>("test");

    QTest::newRow("empty table") << TVerbs{} << int(kConjugationTest);
    QTest::newRow("no two-triple verb") << TVerbs{Table()[2], Table()[5]} << int(kAlternatesTest);
}

// No verb to draw is answered at once, never by drawing forever.
void TestQuestionDraw::nothingLeft()
{
    QFETCH(TVerbs, verbs);
    QFETCH(int, test);
    Random random;
    QVERIFY(!DrawVerb(verbs, TVerbsDone(verbs.size(), false), test, false, random));
}

QTEST_APPLESS_MAIN(TestQuestionDraw)
#include "tst_questiondraw.moc"
