// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbfixture.h"
#include "verbs/listtest.h"

#include <QTest>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The proposal slot and a second triple hold infinitives that must not count.
TVerbs WithDuplicates()
{
    // The infinitives at indices 0 to 8 are go, walk, go, learn, learn, play, go, Go and get: six
    // different ones.
    TVerbs verbs = NineRecordsSixInfinitives();
    // Tenses[0] is the proposal slot and Tenses[1] the first triple, so record 1 still counts as
    // walk although slot 0 now says stroll.
    verbs[1].Tenses[0] = {"stroll", "strolled", "strolled"};
    // With two triples in use, gotten lies within the record's filled part. Counting it would give
    // seven infinitives instead of six.
    verbs[8].NTenses = 2;
    verbs[8].Tenses[2] = {"gotten", "got", "gotten"};
    return verbs;
}

std::vector<std::string> Strings(const QStringList &list)
{
    std::vector<std::string> strings;
    for (const QString &s : list)
        strings.push_back(s.toStdString());
    return strings;
}

} // namespace

// The list rules are tested as plain functions: which verbs belong in an answer, how an answer is
// judged and how a list is drawn. The class holds no state; each test builds its own table and
// Random, so the tests can run alone or in any order.
class TestListTest : public QObject {
    Q_OBJECT

private slots:
    void expected_data();
    void expected();
    void upperCase_data();
    void upperCase();
    void distinctInfinitives_data();
    void distinctInfinitives();
    void answerCorrect_data();
    void answerCorrect();
    void listVerdicts_data();
    void listVerdicts();
    void drawGivesDifferentInfinitives();
    void drawRefusesRepeats_data();
    void drawRefusesRepeats();
    void drawRefusesTooSmallTable_data();
    void drawRefusesTooSmallTable();
};

// A regular list wants the verbs that are not irregular, even without a regular flag, and with
// include on also those that are both. An irregular list wants the irregular verbs, but with
// include off only those without a regular form. A verb like dream, which is both, therefore
// belongs to both lists with include on and to neither with it off.
void TestListTest::expected_data()
{
    QTest::addColumn<bool>("findRegular");
    QTest::addColumn<bool>("include");
    QTest::addColumn<bool>("irregular");
    QTest::addColumn<bool>("regular");
    QTest::addColumn<bool>("expected");

    // Every combination; "either" in the rule table gives one row per value.
    const struct {
        const char *name;
        bool findRegular, include, irregular, regular, expected;
    } rows[] = {
        {"regular list, not irregular (include off, regular)", true, false, false, true, true},
        {"regular list, not irregular (include off, no regular flag)", true, false, false, false, true},
        {"regular list, not irregular (include on, regular)", true, true, false, true, true},
        {"regular list, not irregular (include on, no regular flag)", true, true, false, false, true},
        {"regular list, include on, irregular with regular form", true, true, true, true, true},
        {"regular list, include on, irregular only", true, true, true, false, false},
        {"regular list, include off, irregular with regular form", true, false, true, true, false},
        {"regular list, include off, irregular only", true, false, true, false, false},
        {"irregular list, not irregular (include off, regular)", false, false, false, true, false},
        {"irregular list, not irregular (include off, no regular flag)", false, false, false, false, false},
        {"irregular list, not irregular (include on, regular)", false, true, false, true, false},
        {"irregular list, not irregular (include on, no regular flag)", false, true, false, false, false},
        {"irregular list, include on, irregular with regular form", false, true, true, true, true},
        {"irregular list, include on, irregular only", false, true, true, false, true},
        {"irregular list, include off, irregular only", false, false, true, false, true},
        {"irregular list, include off, irregular with regular form", false, false, true, true, false},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.findRegular << r.include << r.irregular << r.regular << r.expected;
}

void TestListTest::expected()
{
    QFETCH(bool, findRegular);
    QFETCH(bool, include);
    QFETCH(bool, irregular);
    QFETCH(bool, regular);
    QFETCH(bool, expected);

    // findRegular and include are both bool, so a swap would compile; the rows where the two
    // differ would catch it.
    QCOMPARE(IsExpected(MakeVerb("dream", irregular, regular), findRegular, include), expected);
}

void TestListTest::upperCase_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("text");
    // QByteArray carries the bytes as they are, including NUL and bytes that are not valid UTF-8.
    QTest::addColumn<QByteArray>("upper");

    QTest::newRow("letters") << QByteArray("learn") << QByteArray("LEARN");
    QTest::newRow("already upper and mixed") << QByteArray("GeT") << QByteArray("GET");
    // In ASCII the backtick and { enclose a to z, and @ and [ enclose A to Z. A range one too wide
    // would turn the backtick (0x60) into @ (0x40) or { (0x7B) into [ (0x5B).
    QTest::newRow("a and z, neighbours unchanged") << QByteArray("`az{@AZ[") << QByteArray("`AZ{@AZ[");
    QTest::newRow("digits, blanks, punctuation") << QByteArray(" set-up 2*, ") << QByteArray(" SET-UP 2*, ");
    // 0xE9 and 0xE0 have capitals in Latin-1, at 0xC9 and 0xC0, but they must stay as they are:
    // only ASCII letters change.
    QTest::newRow("Latin-1 letters unchanged") << QByteArray("r\xe9sum\xe9 \xe0 \xff") << QByteArray("R\xe9SUM\xe9 \xe0 \xff");
    // The length 5 is needed: without it the constructor stops at the NUL and the row would test a
    // single letter.
    QTest::newRow("control bytes and NUL") << QByteArray("a\0b\tc", 5) << QByteArray("A\0B\tC", 5);
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    // clang-format on
}

void TestListTest::upperCase()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, upper);

    const std::string result = UpperCaseAscii(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(QByteArray(result.data(), qsizetype(result.size())), upper);
}

void TestListTest::distinctInfinitives_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("distinct");

    // The first n records of WithDuplicates().
    QTest::newRow("empty table") << 0 << 0;
    QTest::newRow("one verb") << 1 << 1;
    QTest::newRow("same infinitive twice") << 3 << 2;
    // Records 3 and 4 are both learn, so the five records hold go, walk and learn.
    QTest::newRow("irregular and regular record of one verb") << 5 << 3;
    // Records 5 to 7 are play, go and Go; only play and Go are new, which makes five.
    QTest::newRow("case differs: two verbs") << 8 << 5;
    // get is the sixth; stroll and gotten add nothing.
    QTest::newRow("only the first triple counts") << 9 << 6;
}

void TestListTest::distinctInfinitives()
{
    QFETCH(int, records);
    QFETCH(int, distinct);

    TVerbs verbs = WithDuplicates();
    // Keeps the first records. The number must not exceed nine, or resize() would append default
    // records.
    verbs.resize(std::size_t(records));
    QCOMPARE(CountDistinctInfinitives(verbs), distinct);
}

void TestListTest::answerCorrect_data()
{
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<bool>("correct");

    QTest::newRow("nothing expected, nothing moved") << QStringList{} << QStringList{} << true;
    QTest::newRow("nothing expected, one moved") << QStringList{} << QStringList{"walk"} << false;
    QTest::newRow("same order") << QStringList{"go", "get"} << QStringList{"go", "get"} << true;
    QTest::newRow("other order") << QStringList{"go", "get", "be"} << QStringList{"be", "go", "get"} << true;
    QTest::newRow("one missing") << QStringList{"go", "get"} << QStringList{"go"} << false;
    QTest::newRow("one too many") << QStringList{"go"} << QStringList{"go", "walk"} << false;
    QTest::newRow("nothing moved") << QStringList{"go"} << QStringList{} << false;
    // Equal lengths are not enough; the verbs themselves must match.
    QTest::newRow("same count, wrong verb") << QStringList{"go", "get"} << QStringList{"go", "walk"} << false;
    QTest::newRow("case differs") << QStringList{"go"} << QStringList{"Go"} << false;
    QTest::newRow("trailing blank differs") << QStringList{"go"} << QStringList{"go "} << false;
}

void TestListTest::answerCorrect()
{
    QFETCH(QStringList, expected);
    QFETCH(QStringList, given);
    QFETCH(bool, correct);

    QCOMPARE(ListAnswerCorrect(Strings(expected), Strings(given)), correct);
}

// Lists of as many verbs as the table has infinitives, over many seeds:
// always all different, and every record's infinitive turns up.
void TestListTest::listVerdicts_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("given");
    // One word per drawn verb, in drawn order: + if the verb ended up where it belongs, - if not.
    // An expected verb belongs among the given ones, any other does not.
    QTest::addColumn<QString>("verdicts");

    // walk and play are expected and given, go and see are neither, so all four get +.
    QTest::newRow("all right") << QStringList{"go", "walk", "see", "play"} << QStringList{"walk", "play"}
                               << QStringList{"play", "walk"} << "go+ walk+ see+ play+";
    QTest::newRow("expected verb left behind") << QStringList{"walk", "play", "go"} << QStringList{"walk", "play"}
                                               << QStringList{"walk"} << "walk+ play- go+";
    QTest::newRow("wrong verb moved") << QStringList{"walk", "go", "see"} << QStringList{"walk"}
                                      << QStringList{"walk", "go"} << "walk+ go- see+";
    QTest::newRow("nothing moved") << QStringList{"walk", "go"} << QStringList{"walk"} << QStringList()
                                   << "walk- go+";
    QTest::newRow("nothing expected") << QStringList{"go", "see"} << QStringList() << QStringList{"go"}
                                      << "go- see+";
    // Verbs are compared as drawn: an upper-case one is not any other verb.
    QTest::newRow("capitals are letters") << QStringList{"WALK", "walk"} << QStringList{"walk"}
                                          << QStringList{"WALK"} << "WALK- walk-";
    // clang-format on
}

void TestListTest::listVerdicts()
{
    QFETCH(QStringList, drawn);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, given);
    QFETCH(QString, verdicts);
    QStringList seen;
    for (const ListVerdict &verdict : ListVerdicts(Strings(drawn), Strings(expected), Strings(given)))
        seen << QString::fromStdString(verdict.infinitive) + (verdict.right ? '+' : '-');
    QCOMPARE(seen.join(' '), verdicts);
}

void TestListTest::drawGivesDifferentInfinitives()
{
    const TVerbs verbs = WithDuplicates();
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        Random random(seed);
        // Odd seeds ask for all six infinitives, the hardest case: the last one missing may sit in
        // a single record of nine, and the redraws must still reach it. Even seeds leave one
        // infinitive out.
        const std::int32_t count = seed % 2 ? 6 : 5;
        const std::vector<std::int32_t> drawn = DrawList(verbs, count, random);
        QCOMPARE(std::int32_t(drawn.size()), count);
        std::set<std::string> infinitives;
        for (const std::int32_t r : drawn) {
            QVERIFY(r >= 0 && r < std::int32_t(verbs.size()));
            // The set drops repeats, so its size falls below count as soon as two drawn records
            // share an infinitive.
            infinitives.insert(verbs[std::size_t(r)].Tenses[1].Inf);
        }
        QCOMPARE(std::int32_t(infinitives.size()), count);
        seen.insert(infinitives.begin(), infinitives.end());
    }
    // A list of six already holds all the infinitives, so this also checks that counting and
    // drawing agree on what a different verb is.
    QCOMPARE(std::int32_t(seen.size()), CountDistinctInfinitives(verbs));
}

void TestListTest::drawRefusesRepeats_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("drawn");
    // The value drawn after the list shows how many outputs the list used. Seed 5489 takes ten for
    // five verbs, five of them repeats, so the eleventh gives 418932835 * 1000 >> 32 = 97.
    QTest::addColumn<int>("next");

    // Worked by hand: record (x * 9) >> 32 for each MT19937 output x of the
    // seed, then the next output's Draw(1000).
    // 3499211612, 581869302, 3890346734: Go, walk, get; 3586334585,
    // 545404204, 4161255391, 3922919429, 949333985 repeat Go, walk, get, get,
    // walk; 2715962298, 1323567403: play, go (not "Go"); 418932835: 97.
    QTest::newRow("seed 5489, five") << quint32(5489) << 5 << QList<int>{7, 1, 8, 5, 2} << 97;
    // 2365658986, 303761048: learn, go; 3041471737 repeats go in another
    // record; 3607553667: Go; 1249426360: 290.
    QTest::newRow("seed 3, three") << quint32(3) << 3 << QList<int>{4, 0, 7} << 290;
}

// One Draw over the whole table per try; a repeated infinitive is drawn
// again, and the list takes no draw beyond its last verb.
void TestListTest::drawRefusesRepeats()
{
    QFETCH(quint32, seed);
    QFETCH(int, count);
    QFETCH(QList<int>, drawn);
    QFETCH(int, next);

    Random random(seed);
    // Traced for seed 3: 2365658986 * 9 >> 32 is 4 (learn), 303761048 gives 0 (go), 3041471737
    // gives 6, which is go again and refused, and 3607553667 gives 7 (Go).
    const std::vector<std::int32_t> list = DrawList(WithDuplicates(), count, random);
    QCOMPARE(QList<int>(list.begin(), list.end()), drawn);
    QCOMPARE(random.Draw(1000), next);
}

void TestListTest::drawRefusesTooSmallTable_data()
{
    // clang-format off
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty table") << 0 << 5 << "The verb table holds only 0 different verbs; a list needs 5";
    // Seven records would be enough by number, but go, walk, go, learn, learn, play and go hold
    // only four infinitives.
    QTest::newRow("duplicates do not count") << 7 << 5
                                             << "The verb table holds only 4 different verbs; a list needs 5";
    QTest::newRow("one short") << 9 << 7 << "The verb table holds only 6 different verbs; a list needs 7";
    // clang-format on
}

// A list that cannot be filled is an error, not an endless draw, and draws
// nothing.
void TestListTest::drawRefusesTooSmallTable()
{
    QFETCH(int, records);
    QFETCH(int, count);
    QFETCH(QString, message);

    TVerbs verbs = WithDuplicates();
    verbs.resize(std::size_t(records));
    Random random(7);
    // A second generator on the same seed, left untouched, shows where random must still stand
    // after the refusal.
    Random replay(7);
    try {
        DrawList(verbs, count, random);
        QFAIL("no error");
    } catch (const std::runtime_error &e) {
        // The list window's report is expected to open with this same wording, so a change to the
        // message also concerns tooSmallTable() in tst_listwindow.cpp.
        QCOMPARE(QString(e.what()), message);
    }
    QCOMPARE(random.Draw(1000), replay.Draw(1000));
}

// No application object is created, since nothing here needs an event loop or a widget.
QTEST_APPLESS_MAIN(TestListTest)
#include "tst_listtest.moc"
