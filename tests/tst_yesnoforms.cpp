// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbfixture.h"
#include "verbs/regularforms.h"
#include "verbs/yesnoforms.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>

QString Describe(const YesNoForms &forms)
{
    return QString("%1: %2 / %3")
        .arg(forms.choice)
        .arg(QString::fromStdString(forms.past), QString::fromStdString(forms.participle));
}

namespace {

using Pair = std::pair<std::string, std::string>;

// Every source gives a pair that no other source gives, so a wrong source
// shows up, except where a verb's regular forms are its correct ones.
TVerb Fixture(const QString &name)
{
    if (name == "go")
        return MakeVerb({{"go", "went", "gone"}}, {"go", "wented", "goned"});
    if (name == "learn")
        return MakeVerb({{"learn", "learned", "learned"}, {"learn", "learnt", "learnt"}}, {"learn", "lernt", "lerned"});
    if (name == "get")
        return MakeVerb({{"get", "got", "got"}, {"get", "got", "gotten"}}, {}, {.doubled = true});
    if (name == "carry")
        return MakeVerb({{"carry", "carried", "carried"}}, {"carry", "carryed", "carryed"});
    if (name == "stop")
        return MakeVerb({{"stop", "stopped", "stopped"}}, {}, {.doubled = true});
    if (name == "three triples")
        return MakeVerb({{"x", "p1", "q1"}, {"x", "p2", "q2"}, {"x", "p3", "q3"}}, {"x", "p0", "q0"});
    qFatal("unknown fixture");
}

Pair Regular(const TVerb &verb, std::string past, std::string participle)
{
    RegularForms(verb, past, participle);
    return {past, participle};
}

// Whether shown is what the source named by choice can give.
bool FromItsSource(const TVerb &verb, int choice, const Pair &shown)
{
    const auto anyTriple = [&](auto predicate) {
        for (int k = 1; k <= verb.NTenses; ++k) {
            if (predicate(verb.Tenses[k]))
                return true;
        }
        return false;
    };
    switch (choice) {
    case 0:
    case 1:
        return shown == Regular(verb, "", "");
    case 2:
        return anyTriple([&](const TTenses &t) { return shown == Regular(verb, "", t.Participle); });
    case 3:
        return anyTriple([&](const TTenses &t) { return shown == Regular(verb, t.Past, ""); });
    case 4:
    case 5:
        return anyTriple([&](const TTenses &t) { return shown.first == t.Past; }) &&
               anyTriple([&](const TTenses &t) { return shown.second == t.Participle; });
    case 6:
    case 7:
        return !verb.Tenses[0].Inf.empty() && shown == Pair{verb.Tenses[0].Past, verb.Tenses[0].Participle};
    }
    return false;
}

} // namespace

class TestYesNoForms : public QObject {
    Q_OBJECT

private slots:
    void choiceFrequencies_data();
    void choiceFrequencies();
    void formsComeFromTheirSource_data();
    void formsComeFromTheirSource();
    void singleTripleShowsIt();
    void alternativesMix();
    void drawOrder_data();
    void drawOrder();
};

void TestYesNoForms::choiceFrequencies_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("ways");

    QTest::newRow("with proposal forms") << "go" << 8;
    QTest::newRow("without proposal forms") << "stop" << 6;
}

void TestYesNoForms::choiceFrequencies()
{
    QFETCH(QString, verb);
    QFETCH(int, ways);

    const TVerb v = Fixture(verb);
    Random random(31337);
    constexpr int kDraws = 80000;
    std::array<int, 8> count{};
    for (int i = 0; i < kDraws; ++i) {
        const int choice = ChooseYesNoForms(v, random).choice;
        QVERIFY2(choice >= 0 && choice < ways, qPrintable(QString::number(choice)));
        ++count[choice];
    }
    for (int choice = 0; choice < ways; ++choice) {
        const double share = double(count[choice]) / kDraws;
        QVERIFY2(std::abs(share - 1.0 / ways) < 0.01, qPrintable(QString("choice %1: %2").arg(choice).arg(share)));
    }
}

void TestYesNoForms::formsComeFromTheirSource_data()
{
    QTest::addColumn<QString>("verb");

    QTest::newRow("go") << "go";
    QTest::newRow("learn") << "learn";
    QTest::newRow("get, doubled, no proposal") << "get";
    QTest::newRow("carry, adjusted") << "carry";
    QTest::newRow("stop, regular") << "stop";
    QTest::newRow("three triples") << "three triples";
}

void TestYesNoForms::formsComeFromTheirSource()
{
    QFETCH(QString, verb);

    const TVerb v = Fixture(verb);
    const TVerb before = v;
    Random random(99);
    std::array<std::set<Pair>, 8> seen;
    for (int i = 0; i < 20000; ++i) {
        const YesNoForms forms = ChooseYesNoForms(v, random);
        const Pair shown{forms.past, forms.participle};
        QVERIFY2(FromItsSource(v, forms.choice, shown), qPrintable(Describe(forms)));
        seen[forms.choice].insert(shown);
    }
    QVERIFY(v == before);

    // Every triple gets its turn where one is drawn.
    const auto allUsed = [&](int choice, auto formOf) {
        for (int k = 1; k <= v.NTenses; ++k) {
            const bool used = std::any_of(seen[choice].begin(), seen[choice].end(),
                                          [&](const Pair &p) { return p == formOf(v.Tenses[k]); });
            if (!used)
                return false;
        }
        return true;
    };
    QVERIFY(allUsed(2, [&](const TTenses &t) { return Regular(v, "", t.Participle); }));
    QVERIFY(allUsed(3, [&](const TTenses &t) { return Regular(v, t.Past, ""); }));
    QVERIFY(allUsed(4, [](const TTenses &t) { return Pair{t.Past, t.Participle}; }));
    QVERIFY(allUsed(5, [](const TTenses &t) { return Pair{t.Past, t.Participle}; }));
}

void TestYesNoForms::singleTripleShowsIt()
{
    const TVerb v = Fixture("go");
    Random random(7);
    int shown = 0;
    for (int i = 0; i < 5000; ++i) {
        const YesNoForms forms = ChooseYesNoForms(v, random);
        if (forms.choice == 4 || forms.choice == 5) {
            QCOMPARE(forms.past, std::string("went"));
            QCOMPARE(forms.participle, std::string("gone"));
            ++shown;
        }
    }
    QVERIFY(shown > 0);
}

void TestYesNoForms::alternativesMix()
{
    const TVerb v = Fixture("learn");
    Random random(2);
    std::set<Pair> shown;
    for (int i = 0; i < 5000; ++i) {
        const YesNoForms forms = ChooseYesNoForms(v, random);
        if (forms.choice == 4 || forms.choice == 5)
            shown.insert({forms.past, forms.participle});
    }
    const std::set<Pair> all{
        {"learned", "learned"}, {"learned", "learnt"}, {"learnt", "learned"}, {"learnt", "learnt"}};
    QCOMPARE(shown, all);
}

void TestYesNoForms::drawOrder_data()
{
    // clang-format off
    QTest::addColumn<QString>("verb");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QStringList>("shown");

    // Worked by hand from the seeds' first MT19937 outputs x: the choice is
    // (x * ways) >> 32, a triple 1 + (x * NTenses) >> 32.
    // 3499211612, 581869302, 3890346734: choices 6, 1, 7.
    QTest::newRow("three triples, seed 5489") << "three triples" << quint32(5489)
                                              << QStringList{"6: p0 / q0", "1: xed / xed", "7: p0 / q0"};
    // 1791095845, 4282876139: choice 3, triple 3; 3093770124, 4005303368,
    // 491263: choice 5, past of triple 3, participle of triple 1;
    // 550290313: choice 1; 1298508491, 4290846341: choice 2, triple 3.
    QTest::newRow("three triples, seed 1") << "three triples" << quint32(1)
                                           << QStringList{"3: p3 / xed", "5: p3 / q1", "1: xed / xed", "2: xed / q3"};
    // No proposal forms, six ways: 2207369835, 3959502168: choice 3, triple 2;
    // 3320718604, 2830748054, 3738458439: choice 4, triples 2 and 2;
    // 1573170937, 34561382: choice 2, triple 1; 639972074: choice 0.
    QTest::newRow("get, seed 14") << "get" << quint32(14)
                                  << QStringList{"3: got / getted", "4: got / gotten", "2: getted / got",
                                                 "0: getted / getted"};
    // clang-format on
}

// The choice is drawn first, then the triple(s), the past's before the
// participle's.
void TestYesNoForms::drawOrder()
{
    QFETCH(QString, verb);
    QFETCH(quint32, seed);
    QFETCH(QStringList, shown);

    const TVerb v = Fixture(verb);
    Random random(seed);
    QStringList drawn;
    for (qsizetype i = 0; i < shown.size(); ++i)
        drawn << Describe(ChooseYesNoForms(v, random));
    QCOMPARE(drawn, shown);
}

QTEST_APPLESS_MAIN(TestYesNoForms)
#include "tst_yesnoforms.moc"
