// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbfixture.h"
#include "verbs/regularforms.h"

#include <QTest>

class TestRegularForms : public QObject {
    Q_OBJECT

private slots:
    void build_data();
    void build();
};

void TestRegularForms::build_data()
{
    // clang-format off
    QTest::addColumn<QString>("inf");
    QTest::addColumn<bool>("doubled");
    QTest::addColumn<QString>("pastIn");
    QTest::addColumn<QString>("participleIn");
    QTest::addColumn<QString>("pastOut");
    QTest::addColumn<QString>("participleOut");

    // The worked examples.
    QTest::newRow("play") << "play" << false << "" << "" << "played" << "played";
    QTest::newRow("love") << "love" << false << "" << "" << "loved" << "loved";
    QTest::newRow("agree") << "agree" << false << "" << "" << "agreed" << "agreed";
    QTest::newRow("stop doubled") << "stop" << true << "" << "" << "stopped" << "stopped";
    QTest::newRow("stop plain") << "stop" << false << "" << "" << "stoped" << "stoped";
    QTest::newRow("carry") << "carry" << false << "" << "" << "carryed" << "carryed";
    QTest::newRow("hope doubled") << "hope" << true << "" << "" << "hopped" << "hopped";
    QTest::newRow("carry, participle given") << "carry" << false << "" << "carried" << "carryed" << "carryed";
    QTest::newRow("carry, past given") << "carry" << false << "carried" << "" << "carryed" << "carryed";
    QTest::newRow("stop, past given") << "stop" << false << "stopped" << "" << "stoped" << "stoped";
    QTest::newRow("travel") << "travel" << false << "" << "travelled" << "traveled" << "traveled";
    QTest::newRow("dream") << "dream" << false << "" << "dreamt" << "dreamed" << "dreamt";
    QTest::newRow("get") << "get" << true << "got" << "" << "got" << "getted";

    // Edges of the rule.
    QTest::newRow("empty infinitive") << "" << false << "" << "" << "ed" << "ed";
    QTest::newRow("empty infinitive doubled") << "" << true << "" << "" << "ed" << "ed";
    QTest::newRow("infinitive e") << "e" << false << "" << "" << "ed" << "ed";
    QTest::newRow("infinitive e doubled") << "e" << true << "" << "" << "ed" << "ed";
    QTest::newRow("capital E kept") << "LOVE" << false << "" << "" << "LOVEed" << "LOVEed";
    QTest::newRow("capital ED is no ending") << "x" << false << "walkED" << "" << "walkED" << "xed";
    QTest::newRow("e dropped then doubled") << "dine" << true << "" << "" << "dinned" << "dinned";
    QTest::newRow("both given, adjusted") << "x" << false << "stopped" << "stoped" << "stoped" << "stoped";
    QTest::newRow("both given, y over i") << "x" << false << "tryed" << "tried" << "tryed" << "tryed";
    QTest::newRow("both given, not both ed") << "x" << false << "went" << "goned" << "went" << "goned";
    QTest::newRow("ed alone is never shortened") << "x" << false << "ed" << "abed" << "ed" << "aed";
    QTest::newRow("ed alone skips y and i") << "x" << false << "ed" << "ed" << "ed" << "ed";
    // clang-format on
}

void TestRegularForms::build()
{
    QFETCH(QString, inf);
    QFETCH(bool, doubled);
    QFETCH(QString, pastIn);
    QFETCH(QString, participleIn);
    QFETCH(QString, pastOut);
    QFETCH(QString, participleOut);

    TVerb verb = MakeVerb({{inf.toStdString(), "p", "q"}}, {}, {.doubled = doubled});
    const TVerb before = verb;

    std::string past = pastIn.toStdString();
    std::string participle = participleIn.toStdString();
    RegularForms(verb, past, participle);

    QCOMPARE(QString::fromStdString(past), pastOut);
    QCOMPARE(QString::fromStdString(participle), participleOut);
    QVERIFY(verb == before);
}

QTEST_APPLESS_MAIN(TestRegularForms)
#include "tst_regularforms.moc"
