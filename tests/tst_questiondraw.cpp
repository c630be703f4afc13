// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbfixture.h"
#include "verbs/practiseorder.h"
#include "verbs/questiondraw.h"
#include "verbs/questionverbs.h"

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
    void groupLimitsTheDraw_data();
    void groupLimitsTheDraw();
    void groupOfEveryVerbDrawsAsNone();
    void practiseOrder_data();
    void practiseOrder();
    void givenOrDrawn_data();
    void givenOrDrawn();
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
    // A kind nobody said the verbs of is refused, not given every verb.
    QTest::newRow("a kind without its rule: none") << int(kTestKinds + 1) << false << 0;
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

void TestQuestionDraw::groupLimitsTheDraw_data()
{
    QTest::addColumn<int>("test");
    QTest::addColumn<bool>("irregularOnly");
    QTest::addColumn<QList<int>>("group"); // 1: in the group
    QTest::addColumn<QList<int>>("drawable");

    // Table(): walk, play, go, learn, get, bid.
    QTest::newRow("yes/no") << int(kYesNoTest) << false << QList<int>{0, 0, 1, 0, 1, 0} << QList<int>{2, 4};
    QTest::newRow("conjugation, irregular only")
        << int(kConjugationTest) << true << QList<int>{1, 0, 1, 0, 0, 0} << QList<int>{2};
    QTest::newRow("alternate forms: two triples in the group")
        << int(kAlternatesTest) << false << QList<int>{0, 0, 1, 1, 1, 1} << QList<int>{3, 4};
    QTest::newRow("no verb of the group fits")
        << int(kAlternatesTest) << false << QList<int>{1, 1, 1, 0, 0, 1} << QList<int>{};
    QTest::newRow("empty group") << int(kYesNoTest) << false << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{};
}

// Drawing until nothing is left gives exactly the group's fitting verbs;
// with none, nothing is drawn at all.
void TestQuestionDraw::groupLimitsTheDraw()
{
    QFETCH(int, test);
    QFETCH(bool, irregularOnly);
    QFETCH(QList<int>, group);
    QFETCH(QList<int>, drawable);

    const TVerbs verbs = Table();
    std::vector<bool> inGroup;
    for (const int flag : group)
        inGroup.push_back(flag == 1);
    QCOMPARE(CountFitting(verbs, test, irregularOnly, inGroup), drawable.size());
    Random random(11);
    for (int run = 0; run < 20; ++run) {
        TVerbsDone done(verbs.size(), false);
        std::set<int> drawn;
        while (const auto i = DrawVerb(verbs, done, test, irregularOnly, random, inGroup)) {
            done[static_cast<std::size_t>(*i)] = true;
            drawn.insert(*i);
        }
        QCOMPARE(QList<int>(drawn.begin(), drawn.end()), drawable);
    }
    if (drawable.isEmpty()) {
        Random untouched(11);
        QCOMPARE(random.Draw(1000), untouched.Draw(1000));
    }
}

// A group that holds every verb refuses nothing, so it draws the very
// verbs a test without a group draws from the same seed.
void TestQuestionDraw::groupOfEveryVerbDrawsAsNone()
{
    const TVerbs verbs = Table();
    for (const int test : {int(kYesNoTest), int(kConjugationTest), int(kAlternatesTest)}) {
        Random plain(2024);
        Random grouped(2024);
        TVerbsDone donePlain(verbs.size(), false);
        TVerbsDone doneGrouped(verbs.size(), false);
        const std::vector<bool> everyVerb(verbs.size(), true);
        for (;;) {
            const auto a = DrawVerb(verbs, donePlain, test, true, plain);
            const auto b = DrawVerb(verbs, doneGrouped, test, true, grouped, everyVerb);
            QCOMPARE(a, b);
            if (!a)
                break;
            donePlain[static_cast<std::size_t>(*a)] = doneGrouped[static_cast<std::size_t>(*b)] = true;
        }
    }
}

void TestQuestionDraw::practiseOrder_data()
{
    QTest::addColumn<QList<int>>("missed");
    QTest::addColumn<QList<int>>("order");

    QTest::newRow("none") << QList<int>{} << QList<int>{};
    QTest::newRow("one verb, missed twice") << QList<int>{7, 7} << QList<int>{7};
    // Seed 5489 gives 3499211612 and 581869302: (x * 3) >> 32 = 2 keeps
    // 30 last, (x * 2) >> 32 = 0 swaps the first two.
    QTest::newRow("three verbs, by hand") << QList<int>{10, 20, 30} << QList<int>{20, 10, 30};
    QTest::newRow("each verb once, first misses first") << QList<int>{30, 10, 30, 20, 10} << QList<int>{10, 30, 20};
}

// Each missed verb is asked once; the order takes one draw per place but
// the first, and nothing more from the generator.
void TestQuestionDraw::practiseOrder()
{
    QFETCH(QList<int>, missed);
    QFETCH(QList<int>, order);

    Random random;
    const std::vector<std::int32_t> given(missed.begin(), missed.end());
    const std::vector<std::int32_t> practised = PractiseOrder(given, random);
    QCOMPARE(QList<int>(practised.begin(), practised.end()), order);

    Random replay;
    for (qsizetype i = 1; i < order.size(); ++i)
        replay.Draw(2);
    QCOMPARE(random.Draw(1000), replay.Draw(1000));
}

void TestQuestionDraw::givenOrDrawn_data()
{
    // given: the verbs a review or a practice gives, or null for a test
    // that draws; verb: -1 for none, which ends the test.
    QTest::addColumn<std::optional<QList<int>>>("given");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("verb");
    QTest::addColumn<bool>("drew");

    // clang-format off
    QTest::newRow("drawn: the draw's verb")  << std::optional<QList<int>>() << 3 << 42 << true;
    QTest::newRow("given: the first")        << std::optional(QList<int>{7, 3, 5}) << 1 << 7 << false;
    QTest::newRow("given: the last")         << std::optional(QList<int>{7, 3, 5}) << 3 << 5 << false;
    QTest::newRow("given: none past the last") << std::optional(QList<int>{7, 3, 5}) << 4 << -1 << false;
    QTest::newRow("given none: never drawn") << std::optional(QList<int>{}) << 1 << -1 << false;
    // clang-format on
}

// A test given its verbs asks them in order and never draws, whatever the
// table holds; one that draws takes what the draw gives.
void TestQuestionDraw::givenOrDrawn()
{
    QFETCH(std::optional<QList<int>>, given);
    QFETCH(int, question);
    QFETCH(int, verb);
    QFETCH(bool, drew);

    QuestionVerbs verbs;
    // A test drawn before, or given before, leaves nothing behind.
    verbs.Give({1, 2});
    verbs.DrawThem();
    if (given)
        verbs.Give({given->begin(), given->end()});
    bool drawn = false;
    const std::optional<std::int32_t> asked = verbs.Verb(question, [&] {
        drawn = true;
        return std::optional<std::int32_t>(42);
    });
    QCOMPARE(asked.value_or(-1), verb);
    QCOMPARE(drawn, drew);
    QCOMPARE(verbs.Given(), given.has_value());
}

QTEST_APPLESS_MAIN(TestQuestionDraw)
#include "tst_questiondraw.moc"
