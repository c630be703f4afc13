// SPDX-License-Identifier: GPL-3.0-or-later
// The groups of Settings, "Verbs", found from each verb's forms, so a
// teacher's own set is grouped as the bundled one is.
#include "verbfixture.h"
#include "verbs/readverbs.h"
#include "verbs/verbgroups.h"

#include <QTest>

namespace {

constexpr VerbFlags kBoth{.irregular = true, .regular = true};
constexpr VerbFlags kRegular{.irregular = false, .regular = true};

const std::pair<VerbGroup, const char *> kPatterns[] = {{VerbGroup::NoChange, "no change"},
                                                        {VerbGroup::PastIsParticiple, "past = participle"},
                                                        {VerbGroup::VowelChange, "i-a-u"},
                                                        {VerbGroup::ParticipleN, "-n"}};

// The pattern groups a verb is in, by name.
QStringList PatternsOf(const TVerb &verb)
{
    QStringList groups;
    for (const auto &[group, name] : kPatterns) {
        if (FollowsPattern(verb, group))
            groups << name;
    }
    return groups;
}

QStringList Infinitives(const TVerbs &verbs, const std::vector<bool> &members)
{
    QStringList infinitives;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i])
            infinitives << QString::fromStdString(verbs[i].Tenses[1].Inf);
    }
    return infinitives;
}

} // namespace

Q_DECLARE_METATYPE(TVerb)

class TestVerbGroups : public QObject {
    Q_OBJECT

private slots:
    void patterns_data();
    void patterns();
    void allAndReview();
    void bundledSet_data();
    void bundledSet();
};

void TestVerbGroups::patterns_data()
{
    QTest::addColumn<TVerb>("verb");
    QTest::addColumn<QStringList>("groups");

    // clang-format off
    QTest::newRow("cut") << MakeVerb({{"cut", "cut", "cut"}}) << QStringList{"no change"};
    QTest::newRow("read: same spelling") << MakeVerb({{"read", "read", "read"}}) << QStringList{"no change"};
    QTest::newRow("keep") << MakeVerb({{"keep", "kept", "kept"}}) << QStringList{"past = participle"};
    QTest::newRow("teach") << MakeVerb({{"teach", "taught", "taught"}}) << QStringList{"past = participle"};
    QTest::newRow("win: past ends in n too") << MakeVerb({{"win", "won", "won"}}) << QStringList{"past = participle"};
    QTest::newRow("sing") << MakeVerb({{"sing", "sang", "sung"}}) << QStringList{"i-a-u"};
    QTest::newRow("drink") << MakeVerb({{"drink", "drank", "drunk"}}) << QStringList{"i-a-u"};
    QTest::newRow("begin: i-a-u, not -n") << MakeVerb({{"begin", "began", "begun"}}) << QStringList{"i-a-u"};
    QTest::newRow("two letters change") << MakeVerb({{"sinig", "sanag", "sunug"}}) << QStringList{};
    QTest::newRow("i-a-o") << MakeVerb({{"swim", "swam", "swom"}}) << QStringList{};
    QTest::newRow("a-i-u") << MakeVerb({{"sang", "sing", "sung"}}) << QStringList{};
    QTest::newRow("i-u-u: cling") << MakeVerb({{"cling", "clung", "clung"}}) << QStringList{"past = participle"};
    QTest::newRow("break") << MakeVerb({{"break", "broke", "broken"}}) << QStringList{"-n"};
    QTest::newRow("see") << MakeVerb({{"see", "saw", "seen"}}) << QStringList{"-n"};
    QTest::newRow("go: -ne") << MakeVerb({{"go", "went", "gone"}}) << QStringList{"-n"};
    QTest::newRow("lie: -n after a vowel") << MakeVerb({{"lie", "lay", "lain"}}) << QStringList{"-n"};
    QTest::newRow("run: no pattern") << MakeVerb({{"run", "ran", "run"}}) << QStringList{};
    QTest::newRow("come: no pattern") << MakeVerb({{"come", "came", "come"}}) << QStringList{};
    QTest::newRow("shine: -ne in both") << MakeVerb({{"shine", "shone", "shone"}}) << QStringList{"past = participle"};
    QTest::newRow("be: two pasts") << MakeVerb({{"be", "was", "been"}, {"be", "were", "been"}}) << QStringList{"-n"};
    QTest::newRow("beat: alternatives in two groups")
        << MakeVerb({{"beat", "beat", "beaten"}, {"beat", "beat", "beat"}}) << QStringList{"no change", "-n"};
    QTest::newRow("get: got, gotten")
        << MakeVerb({{"get", "got", "got"}, {"get", "got", "gotten"}}) << QStringList{"past = participle", "-n"};
    QTest::newRow("shrink: shrank, shrunk")
        << MakeVerb({{"shrink", "shrank", "shrunk"}, {"shrink", "shrunk", "shrunk"}})
        << QStringList{"past = participle", "i-a-u"};
    QTest::newRow("bid: third triple")
        << MakeVerb({{"bid", "bade", "bidden"}, {"bid", "bade", "bade"}, {"bid", "bid", "bid"}})
        << QStringList{"no change", "past = participle", "-n"};
    // The regular conjugation of a verb with both is no lesson.
    QTest::newRow("learn*: learnt, not learned")
        << MakeVerb({{"learn", "learned", "learned"}, {"learn", "learnt", "learnt"}}, {}, kBoth)
        << QStringList{"past = participle"};
    QTest::newRow("burn*: only its regular forms") << MakeVerb({{"burn", "burned", "burned"}}, {}, kBoth)
                                                   << QStringList{};
    QTest::newRow("wed*: doubled regular forms")
        << MakeVerb({{"wed", "wedded", "wedded"}, {"wed", "wed", "wed"}}, {}, {true, true, true})
        << QStringList{"no change"};
    QTest::newRow("hew*: hewed, hewn") << MakeVerb({{"hew", "hewed", "hewn"}, {"hew", "hewed", "hewed"}}, {}, kBoth)
                                      << QStringList{"-n"};
    QTest::newRow("flee: fled ends in ed but is not regular") << MakeVerb({{"flee", "fled", "fled"}})
                                                              << QStringList{"past = participle"};
    // Only irregular verbs are grouped, whatever a regular line holds.
    QTest::newRow("walk") << MakeVerb({{"walk", "walked", "walked"}}, {}, kRegular) << QStringList{};
    QTest::newRow("cut in regular.txt") << MakeVerb({{"cut", "cut", "cut"}}, {}, kRegular) << QStringList{};
    QTest::newRow("empty record") << TVerb{} << QStringList{};
    // clang-format on
}

void TestVerbGroups::patterns()
{
    QFETCH(TVerb, verb);
    QFETCH(QStringList, groups);
    QCOMPARE(PatternsOf(verb), groups);
    QVERIFY(FollowsPattern(verb, VerbGroup::All));
    QVERIFY(!FollowsPattern(verb, VerbGroup::Review));
}

// All flags nothing, so a draw over it is the draw without groups; the
// review is found by infinitive, every record of one included.
void TestVerbGroups::allAndReview()
{
    const TVerbs verbs = NineRecordsSixInfinitives();
    QVERIFY(GroupMembers(verbs, VerbGroup::All, {"go"}).empty());
    QCOMPARE(Infinitives(verbs, GroupMembers(verbs, VerbGroup::Review, {"go", "play", "fly"})),
             (QStringList{"go", "go", "play", "go"}));
    QCOMPARE(GroupMembers(verbs, VerbGroup::Review, {}), std::vector<bool>(verbs.size(), false));
    QCOMPARE(GroupMembers(verbs, VerbGroup::NoChange).size(), verbs.size());
}

void TestVerbGroups::bundledSet_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("some");
    QTest::addColumn<bool>("exactly");

    // clang-format off
    QTest::newRow("no change") << int(VerbGroup::NoChange)
                               << QStringList{"cut", "put", "hit", "let", "set", "read", "fit", "wet"} << false;
    QTest::newRow("past = participle") << int(VerbGroup::PastIsParticiple)
                                       << QStringList{"keep", "teach", "buy", "have", "make", "learn", "win"} << false;
    QTest::newRow("i-a-u") << int(VerbGroup::VowelChange)
                           << QStringList{"begin", "drink", "ring", "shrink", "sing", "sink", "spring", "stink", "swim"}
                           << true;
    QTest::newRow("-n") << int(VerbGroup::ParticipleN)
                        << QStringList{"break", "see", "take", "be", "go", "do", "show", "sew", "get"} << false;
    // clang-format on
}

// The bundled American set, as a learner meets it: the verbs named are in
// the group (exactly those, for the small one), and every group has enough
// verbs for the shortest test.
void TestVerbGroups::bundledSet()
{
    QFETCH(int, group);
    QFETCH(QStringList, some);
    QFETCH(bool, exactly);

    TVerbs verbs;
    ReadVerbs(verbs, qEnvironmentVariable("VOKARO_DATA_DIR").toStdString());
    const QStringList members = Infinitives(verbs, GroupMembers(verbs, VerbGroup(group)));
    if (exactly)
        QCOMPARE(members, some);
    for (const QString &verb : some)
        QVERIFY2(members.contains(verb), qPrintable(verb));
    QVERIFY(members.size() >= 5);
}

QTEST_APPLESS_MAIN(TestVerbGroups)
#include "tst_verbgroups.moc"
