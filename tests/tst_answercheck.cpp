// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbfixture.h"
#include "verbs/answercheck.h"

#include <QTest>

#include <string>

// Names a mark in failure messages.
char *toString(Mark mark)
{
    // The result is made with qstrdup because Qt Test releases the string that toString returns
    // with delete[]. Returning a bare literal would have it free memory that was never allocated.
    switch (mark) {
    case Mark::None:
        return qstrdup("None");
    case Mark::Wrong:
        return qstrdup("Wrong");
    case Mark::Repeated:
        return qstrdup("Repeated");
    }
    // Reached only for a value outside the cases above. The switch has no default label, so a
    // compiler with switch warnings on can point out an enumerator added to Mark later.
    return qstrdup("?");
}

namespace {

// The verbs the tables refer to by name. Slots past NTenses and the proposal
// slot hold forms that must never be accepted.
TVerb Fixture(const QString &name)
{
    // The table holds no "were", so the rows that accept it depend on the check adding it to "was"
    // by itself. "wased" and "beened" are the proposal forms and must be judged wrong.
    if (name == "be")
        return MakeVerb({{"be", "was", "been"}}, {"be", "wased", "beened"});
    // Here "were" stands in the table as a second triple, to show that a form both listed and
    // added comes out once.
    if (name == "be, was and were")
        return MakeVerb({{"be", "was", "been"}, {"be", "were", "been"}});
    // Has the past "was" under another present form, so "was" alone must not bring in "were".
    if (name == "was, not be")
        return MakeVerb({{"wis", "was", "wist"}});
    // The "-" says that the verb has no participle. It is an ordinary string in the table, and an
    // answer has to match it.
    if (name == "can")
        return MakeVerb({{"can", "could", "-"}});
    // An empty past in the table is matched by an empty answer, while a typed "-" is a different
    // string and counts as wrong.
    if (name == "no past")
        return MakeVerb({{"must", "", "-"}});
    // There is one triple, in slot 1, so slot 2 lies past the count and its forms are bait. "goed"
    // sits both in the proposal as a past and in slot 2 as a participle, so a check that read
    // either slot would accept it.
    if (name == "go") {
        TVerb verb = MakeVerb({{"go", "went", "gone"}}, {"go", "goed", "wented"});
        verb.Tenses[2] = {"go", "yode", "goed"};
        return verb;
    }
    // Two triples that differ in both past and participle fill slots 1 and 2. Slot 3 lies past
    // them, and its "larnt" must not be accepted.
    if (name == "learn") {
        TVerb verb = MakeVerb({{"learn", "learned", "learned"}, {"learn", "learnt", "learnt"}});
        verb.Tenses[3] = {"learn", "larnt", "larnt"};
        return verb;
    }
    // Both triples share the past "got" and differ only in the participle. This is the case where
    // giving the same past twice is right.
    if (name == "get")
        return MakeVerb({{"get", "got", "got"}, {"get", "got", "gotten"}});
    if (name == "two dashes")
        return MakeVerb({{"x", "a", "-"}, {"x", "b", "-"}});
    // qFatal ends the process, so a misspelt name in a row stops the run instead of being judged
    // against an empty verb. That is also why no return follows.
    qFatal("unknown fixture");
}

// The functions under test take std::string, while the table columns hold QString. The conversion
// is to UTF-8 and keeps case, blanks and emptiness, which many rows depend on.
std::string Std(const QString &s)
{
    return s.toStdString();
}

} // namespace

// Qt Test runs the private slots. For each test it first calls the slot of the same name ending in
// _data, then the test itself once per row. Renaming one of a pair without the other leaves the
// test without its rows.
class TestAnswerCheck : public QObject {
    Q_OBJECT

private slots:
    void conjugation_data();
    void conjugation();
    void yesNo_data();
    void yesNo();
    void alternates_data();
    void alternates();
    void acceptedForms_data();
    void acceptedForms();
};

void TestAnswerCheck::conjugation_data()
{
    // clang-format off
    QTest::addColumn<QString>("verb");
    // The column names must match the names fetched in the test, and each row must stream its
    // values in this order and with these types.
    QTest::addColumn<QString>("past");
    QTest::addColumn<QString>("participle");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<Mark>("pastMark");
    QTest::addColumn<Mark>("participleMark");

    const Mark none = Mark::None, wrong = Mark::Wrong;

    QTest::newRow("be: was") << "be" << "was" << "been" << true << none << none;
    QTest::newRow("be: were counts as was") << "be" << "were" << "been" << true << none << none;
    // Matching is exact: a capital letter, or the blank in the next row, makes a known form wrong.
    QTest::newRow("be: Were is not were") << "be" << "Were" << "been" << false << wrong << none;
    QTest::newRow("be: were with a blank") << "be" << "were " << "been" << false << wrong << none;
    // "were" widens the past only. As a participle it is compared with "been" and fails.
    QTest::newRow("be: were only as past") << "be" << "was" << "were" << false << none << wrong;
    QTest::newRow("be: swapped") << "be" << "been" << "was" << false << wrong << wrong;
    // An empty participle is read as "-". For this verb that is compared with "been", so the mark
    // is wrong; for "can" the same empty answer is right.
    QTest::newRow("be: empty participle is -") << "be" << "was" << "" << false << none << wrong;
    QTest::newRow("be: proposal forms") << "be" << "wased" << "beened" << false << wrong << wrong;

    QTest::newRow("can: empty participle") << "can" << "could" << "" << true << none << none;
    QTest::newRow("can: dash") << "can" << "could" << "-" << true << none << none;
    // The past gets no such reading: empty is compared with "could" as it stands and fails, while
    // the empty participle beside it still passes as "-".
    QTest::newRow("can: empty past") << "can" << "" << "" << false << wrong << none;
    QTest::newRow("can: empty past, dash") << "can" << "" << "-" << false << wrong << none;
    QTest::newRow("can: past as participle") << "can" << "could" << "could" << false << none << wrong;
    // A single blank is not empty, so it does not turn into "-".
    QTest::newRow("can: blank participle") << "can" << "could" << " " << false << none << wrong;
    QTest::newRow("no past: empty past") << "no past" << "" << "" << true << none << none;
    QTest::newRow("no past: dash past") << "no past" << "-" << "-" << false << wrong << none;

    // Past and participle are judged apart, each against all the triples. "learned" comes from the
    // first and "learnt" from the second, yet the pair is right.
    QTest::newRow("learn: learned learnt") << "learn" << "learned" << "learnt" << true << none << none;
    QTest::newRow("learn: learnt learned") << "learn" << "learnt" << "learned" << true << none << none;
    QTest::newRow("learn: learned learned") << "learn" << "learned" << "learned" << true << none << none;
    QTest::newRow("learn: learnt learnt") << "learn" << "learnt" << "learnt" << true << none << none;
    QTest::newRow("learn: trailing blank") << "learn" << "learned " << "learned" << false << wrong << none;
    QTest::newRow("learn: leading blank") << "learn" << "learned" << " learnt" << false << none << wrong;
    QTest::newRow("learn: capital") << "learn" << "Learned" << "learnt" << false << wrong << none;
    QTest::newRow("learn: slot past NTenses") << "learn" << "larnt" << "larnt" << false << wrong << wrong;

    QTest::newRow("go: right") << "go" << "went" << "gone" << true << none << none;
    QTest::newRow("go: Went") << "go" << "Went" << "gone" << false << wrong << none;
    QTest::newRow("go: went with a blank") << "go" << "went " << "gone" << false << wrong << none;
    QTest::newRow("go: proposal forms") << "go" << "goed" << "wented" << false << wrong << wrong;
    QTest::newRow("go: slot past NTenses") << "go" << "yode" << "goed" << false << wrong << wrong;
    // The past here is in the proposal slot and the participle in slot 2, so this row fails if
    // either slot is read.
    QTest::newRow("go: regular-looking forms") << "go" << "goed" << "goed" << false << wrong << wrong;
    QTest::newRow("go: were is no past of go") << "go" << "were" << "gone" << false << wrong << none;

    QTest::newRow("get: got gotten") << "get" << "got" << "gotten" << true << none << none;
    QTest::newRow("get: gotten as past") << "get" << "gotten" << "got" << false << wrong << none;
    // clang-format on
}

void TestAnswerCheck::conjugation()
{
    QFETCH(QString, verb);
    QFETCH(QString, past);
    QFETCH(QString, participle);
    QFETCH(bool, correct);
    QFETCH(Mark, pastMark);
    QFETCH(Mark, participleMark);

    // A failed QCOMPARE returns from the function, so a wrong overall result hides any difference
    // in the marks.
    const Verdict verdict = JudgeConjugation(Fixture(verb), Std(past), Std(participle));
    QCOMPARE(verdict.correct, correct);
    QCOMPARE(verdict.past, pastMark);
    QCOMPARE(verdict.participle, participleMark);
}

void TestAnswerCheck::yesNo_data()
{
    // clang-format off
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("past");
    QTest::addColumn<QString>("participle");
    QTest::addColumn<bool>("claim");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<Mark>("pastMark");
    QTest::addColumn<Mark>("participleMark");

    const Mark none = Mark::None, wrong = Mark::Wrong;

    // The answer is correct when the claim agrees with the forms, while the marks describe the
    // forms alone. For "went" and "goed", claiming false gives correct == true with the participle
    // still marked wrong; claiming true flips only the first.
    QTest::newRow("right forms, claimed right") << "go" << "went" << "gone" << true << true << none << none;
    QTest::newRow("right forms, claimed wrong") << "go" << "went" << "gone" << false << false << none << none;
    QTest::newRow("wrong participle, claimed wrong") << "go" << "went" << "goed" << false << true << none << wrong;
    QTest::newRow("wrong participle, claimed right") << "go" << "went" << "goed" << true << false << none << wrong;
    QTest::newRow("wrong past, claimed wrong") << "go" << "goed" << "gone" << false << true << wrong << none;
    QTest::newRow("wrong past, claimed right") << "go" << "goed" << "gone" << true << false << wrong << none;
    QTest::newRow("both wrong, claimed wrong") << "go" << "goed" << "wented" << false << true << wrong << wrong;
    QTest::newRow("both wrong, claimed right") << "go" << "goed" << "wented" << true << false << wrong << wrong;
    // The claim is measured by the same rules as a typed answer, so "were" is a right form and
    // calling it wrong is the mistake.
    QTest::newRow("be: were, claimed right") << "be" << "were" << "been" << true << true << none << none;
    QTest::newRow("be: were, claimed wrong") << "be" << "were" << "been" << false << false << none << none;
    QTest::newRow("be: Were, claimed wrong") << "be" << "Were" << "been" << false << true << wrong << none;
    QTest::newRow("can: dash, claimed right") << "can" << "could" << "-" << true << true << none << none;
    QTest::newRow("learn: mixed, claimed right") << "learn" << "learnt" << "learned" << true << true << none << none;
    // clang-format on
}

void TestAnswerCheck::yesNo()
{
    QFETCH(QString, verb);
    QFETCH(QString, past);
    QFETCH(QString, participle);
    QFETCH(bool, claim);
    QFETCH(bool, correct);
    QFETCH(Mark, pastMark);
    QFETCH(Mark, participleMark);

    const Verdict verdict = JudgeYesNo(Fixture(verb), Std(past), Std(participle), claim);
    QCOMPARE(verdict.correct, correct);
    QCOMPARE(verdict.past, pastMark);
    QCOMPARE(verdict.participle, participleMark);
}

void TestAnswerCheck::alternates_data()
{
    // clang-format off
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("past1");
    QTest::addColumn<QString>("participle1");
    QTest::addColumn<QString>("past2");
    QTest::addColumn<QString>("participle2");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<Mark>("past1Mark");
    QTest::addColumn<Mark>("participle1Mark");
    QTest::addColumn<Mark>("past2Mark");
    QTest::addColumn<Mark>("participle2Mark");

    const Mark none = Mark::None, wrong = Mark::Wrong, repeated = Mark::Repeated;

    // Either order, pasts and participles each on their own.
    QTest::newRow("in order") << "learn" << "learned" << "learned" << "learnt" << "learnt" << true << none << none
                              << none << none;
    QTest::newRow("reversed") << "learn" << "learnt" << "learnt" << "learned" << "learned" << true << none << none
                              << none << none;
    // The pairs need not follow the triples: the pasts are learned, learnt and the participles
    // learnt, learned, and each column covers both of its forms.
    QTest::newRow("participles crossed") << "learn" << "learned" << "learnt" << "learnt" << "learned" << true << none
                                         << none << none << none;
    QTest::newRow("pasts crossed") << "learn" << "learnt" << "learned" << "learned" << "learnt" << true << none
                                   << none << none << none;

    // The same known form twice.
    QTest::newRow("learned + empty") << "learn" << "learned" << "learned" << "" << "learnt" << false << none << none
                                     << repeated << none;
    // The second entry of a column carries the repeated mark, and the first keeps none.
    QTest::newRow("learnt + learnt") << "learn" << "learnt" << "learned" << "learnt" << "learnt" << false << none
                                     << none << repeated << none;
    QTest::newRow("participle twice") << "learn" << "learned" << "learnt" << "learnt" << "learnt" << false << none
                                      << none << none << repeated;
    // An empty second entry stands for the first one. Here it becomes "learned" again while
    // "learnt" is still missing, hence repeated and not wrong.
    QTest::newRow("empty participle repeats") << "learn" << "learned" << "learned" << "learnt" << "" << false
                                              << none << none << none << repeated;
    QTest::newRow("both second entries empty") << "learn" << "learned" << "learnt" << "" << "" << false << none
                                               << none << repeated << repeated;

    // Unknown forms.
    QTest::newRow("lerned + learnt") << "learn" << "lerned" << "learned" << "learnt" << "learnt" << false << wrong
                                     << none << none << none;
    // The empty past stands for "lerned", which is unknown, so both pasts are wrong and neither is
    // repeated.
    QTest::newRow("lerned + empty") << "learn" << "lerned" << "learned" << "" << "learnt" << false << wrong << none
                                    << wrong << none;
    // Only the second entry can borrow from the first. An empty first past is wrong even though
    // the second is known.
    QTest::newRow("empty + learnt") << "learn" << "" << "learned" << "learnt" << "learnt" << false << wrong << none
                                    << none << none;
    QTest::newRow("all empty") << "learn" << "" << "" << "" << "" << false << wrong << wrong << wrong << wrong;
    QTest::newRow("empty first participle") << "learn" << "learned" << "" << "learnt" << "learnt" << false << none
                                            << wrong << none << none;
    QTest::newRow("wrong participle only") << "learn" << "learned" << "lernt" << "learnt" << "learned" << false
                                           << none << wrong << none << none;
    QTest::newRow("capital") << "learn" << "Learned" << "learned" << "learnt" << "learnt" << false << wrong << none
                             << none << none;
    QTest::newRow("trailing blank") << "learn" << "learned" << "learned" << "learnt " << "learnt" << false << none
                                    << none << wrong << none;
    QTest::newRow("slot past the two") << "learn" << "learned" << "learned" << "larnt" << "learnt" << false << none
                                       << none << wrong << none;

    // Two triples sharing one simple past.
    QTest::newRow("get: got + empty") << "get" << "got" << "got" << "" << "gotten" << true << none << none << none
                                      << none;
    // The table holds "got" as past in both triples, so it may be given twice. The participles
    // "gotten" and "got" cover both forms in reverse order.
    QTest::newRow("get: got + got") << "get" << "got" << "gotten" << "got" << "got" << true << none << none << none
                                    << none;
    // The shared past is fine, but the empty participle stands for "got" again and "gotten" is
    // never given, so only that field is marked.
    QTest::newRow("get: got participle twice") << "get" << "got" << "got" << "got" << "" << false << none << none
                                               << none << repeated;
    QTest::newRow("get: gotten as past") << "get" << "gotten" << "got" << "got" << "gotten" << false << wrong << none
                                         << none << none;

    // No empty-means-dash here.
    QTest::newRow("dashes typed") << "two dashes" << "a" << "-" << "b" << "-" << true << none << none << none << none;
    // The first empty participle is not read as "-" and is wrong. The second borrows that same
    // empty string and is wrong too.
    QTest::newRow("dashes left empty") << "two dashes" << "a" << "" << "b" << "" << false << none << wrong << none
                                       << wrong;
    // clang-format on
}

void TestAnswerCheck::alternates()
{
    QFETCH(QString, verb);
    QFETCH(QString, past1);
    QFETCH(QString, participle1);
    QFETCH(QString, past2);
    QFETCH(QString, participle2);
    QFETCH(bool, correct);
    QFETCH(Mark, past1Mark);
    QFETCH(Mark, participle1Mark);
    QFETCH(Mark, past2Mark);
    QFETCH(Mark, participle2Mark);

    // The arguments go pair by pair, past before participle, as in the columns. All four are
    // strings, so a swap would compile unnoticed.
    const AlternatesVerdict verdict =
        JudgeAlternates(Fixture(verb), Std(past1), Std(participle1), Std(past2), Std(participle2));
    QCOMPARE(verdict.correct, correct);
    QCOMPARE(verdict.past, past1Mark);
    QCOMPARE(verdict.participle, participle1Mark);
    QCOMPARE(verdict.past2, past2Mark);
    QCOMPARE(verdict.participle2, participle2Mark);
}

void TestAnswerCheck::acceptedForms_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<bool>("past"); // else the participles
    // The lists are compared in order, so the rows fix the sequence of the forms as well as their
    // set.
    QTest::addColumn<QStringList>("forms");

    QTest::newRow("be: were after was") << "be" << true << QStringList{"was", "were"};
    QTest::newRow("be: participle") << "be" << false << QStringList{"been"};
    QTest::newRow("be: were in the table, once") << "be, was and were" << true << QStringList{"was", "were"};
    QTest::newRow("was without be: no were") << "was, not be" << true << QStringList{"was"};
    // "yode" in slot 2 and "goed" in the proposal must stay out of the list.
    QTest::newRow("one triple, later slots unused") << "go" << true << QStringList{"went"};
    QTest::newRow("two triples, in table order") << "learn" << true << QStringList{"learned", "learnt"};
    QTest::newRow("a form in both triples, once") << "get" << true << QStringList{"got"};
    QTest::newRow("different participles") << "get" << false << QStringList{"got", "gotten"};
    QTest::newRow("no participle is -") << "can" << false << QStringList{"-"};
    QTest::newRow("- in both triples, once") << "two dashes" << false << QStringList{"-"};
}

void TestAnswerCheck::acceptedForms()
{
    QFETCH(QString, verb);
    QFETCH(bool, past);
    QFETCH(QStringList, forms);

    const TVerb v = Fixture(verb);
    QStringList got;
    // A pointer to member picks the column, so one function serves both pasts and participles.
    for (const std::string &form : AcceptedForms(v, past ? &TTenses::Past : &TTenses::Participle))
        got << QString::fromStdString(form);
    QCOMPARE(got, forms);
    // Every form listed is one the check takes.
    for (const QString &form : forms) {
        // The field not under test gets the form from slot 1, the first triple. Only the mark of
        // the field under test is compared.
        const Verdict verdict = past ? JudgeConjugation(v, Std(form), v.Tenses[1].Participle)
                                     : JudgeConjugation(v, v.Tenses[1].Past, Std(form));
        QCOMPARE(past ? verdict.past : verdict.participle, Mark::None);
    }
}

// The APPLESS main creates no application object, which is enough for tests that run no event
// loop. The moc file must be included below because the Q_OBJECT class is defined in this source
// file.
QTEST_APPLESS_MAIN(TestAnswerCheck)
#include "tst_answercheck.moc"
