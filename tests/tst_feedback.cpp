// SPDX-License-Identifier: GPL-3.0-or-later
// What the learner is told after a judged answer and at the end of a test,
// checked without a window.
#include "feedback/acceptedforms.h"
#include "feedback/boxreason.h"
#include "feedback/glossbook.h"
#include "feedback/listreason.h"
#include "feedback/spokenwords.h"
#include "feedback/testsummary.h"
#include "feedback/toofewverbs.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <vector>

Q_DECLARE_METATYPE(TVerb)

namespace {

// An en dash between two blanks, the separator the program puts between past and participle. The
// tables below use a plain hyphen, which is easier to type and to read, and convert it before
// comparing.
const QString kDash = QStringLiteral(" \u2013 ");

// A verb with its correct triples; the flags as the loader sets them.
TVerb Verb(const std::string &inf, std::vector<std::pair<std::string, std::string>> pairs, bool irregular = true,
           bool regular = false)
{
    TVerb verb;
    verb.Irregular = irregular;
    verb.Regular = regular;
    // The number of forms must agree with the entries filled below, as the texts are built from
    // the first NTenses triples.
    verb.NTenses = static_cast<std::int32_t>(pairs.size());
    // Tenses counts from 1, so the pair at index 0 goes to entry 1 and entry 0 stays unused. The
    // infinitive is repeated in every triple.
    for (std::size_t i = 0; i < pairs.size(); ++i)
        verb.Tenses[i + 1] = {inf, pairs[i].first, pairs[i].second};
    return verb;
}

const TVerb kGo = Verb("go", {{"went", "gone"}});
// One past with two participles: the past repeats across the triples and must be listed once when
// the columns are merged.
const TVerb kGet = Verb("get", {{"got", "got"}, {"got", "gotten"}});
// Both flags are set, which makes this the verb whose place in a list depends on the "include"
// setting.
const TVerb kLearn = Verb("learn", {{"learned", "learned"}, {"learnt", "learnt"}}, true, true);
const TVerb kWalk = Verb("walk", {{"walked", "walked"}}, false, true);
// The third triple repeats the first, to show that a repeated triple is listed once.
const TVerb kBid = Verb("bid", {{"bid", "bid"}, {"bade", "bidden"}, {"bid", "bid"}});
// A hyphen stands for a participle that does not exist; it is a form like any other and appears in
// the texts.
const TVerb kCan = Verb("can", {{"could", "-"}});

QString Dashed(QString text)
{
    // Only a hyphen with a blank on both sides is replaced. In "could - -" the first one becomes
    // the dash and the second, the missing participle, stays a hyphen.
    return text.replace(" - ", kDash);
}

} // namespace

class TestFeedback : public QObject {
    Q_OBJECT

private slots:
    void acceptedForms_data();
    void acceptedForms();
    void acceptedColumns_data();
    void acceptedColumns();
    void nearMissHint_data();
    void nearMissHint();
    void markedNearMiss_data();
    void markedNearMiss();
    void nearMissesInLine_data();
    void nearMissesInLine();
    void boxReason_data();
    void boxReason();
    void listReason_data();
    void listReason();
    void missLines_data();
    void missLines();
    void endOfTestText_data();
    void endOfTestText();
    void tooFewVerbs_data();
    void tooFewVerbs();
    void spokenWords_data();
    void spokenWords();
    void glossBook_data();
    void glossBook();
};

void TestFeedback::acceptedForms_data()
{
    // clang-format off
    QTest::addColumn<TVerb>("verb");
    // Pairs merge each column on its own and drop repeats, so bid gives "bid, bade - bid, bidden".
    // Triples keep together what belongs together: "bid - bid; bade - bidden".
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QString>("triples");

    QTest::newRow("one triple") << kGo << "went - gone" << "went - gone";
    QTest::newRow("one past, two participles") << kGet << "got - got, gotten" << "got - got; got - gotten";
    QTest::newRow("two triples") << kLearn << "learned, learnt - learned, learnt" << "learned - learned; learnt - learnt";
    QTest::newRow("three triples, repeats once") << kBid << "bid, bade - bid, bidden" << "bid - bid; bade - bidden";
    // The verb holds "was" alone, and "were" is added to the text. In the next row the table
    // already has it, and it must not appear twice.
    QTest::newRow("be takes were") << Verb("be", {{"was", "been"}}) << "was, were - been" << "was, were - been";
    QTest::newRow("be with were in the table") << Verb("be", {{"was", "been"}, {"were", "been"}})
                                               << "was, were - been" << "was - been; were - been";
    QTest::newRow("no participle") << kCan << "could - -" << "could - -";
    // clang-format on
}

void TestFeedback::acceptedForms()
{
    QFETCH(TVerb, verb);
    QFETCH(QString, pairs);
    QFETCH(QString, triples);
    QCOMPARE(AcceptedPairs(verb), Dashed(pairs));
    // For a verb with a single triple the triples column of the row is not checked; it is filled
    // there just to complete the row.
    if (verb.NTenses >= 2)
        QCOMPARE(AcceptedTriples(verb), Dashed(triples));
    // The box's shortest wording is the pairs.
    QCOMPARE(AcceptedFormsTexts(verb).last(), Dashed(pairs));
}

void TestFeedback::acceptedColumns_data()
{
    // clang-format off
    QTest::addColumn<TVerb>("verb");
    QTest::addColumn<QString>("columns");
    // The same content under shorter captions, "past" and "participle", as the second choice of
    // wording.
    QTest::addColumn<QString>("shortNames");

    QTest::newRow("one triple") << kGo << "simple past: went * past participle: gone" << "past: went * participle: gone";
    QTest::newRow("one past, two participles") << kGet << "simple past: got * past participle: got, gotten"
                                               << "past: got * participle: got, gotten";
    // The alternate-forms test asks column by column; so do its forms.
    QTest::newRow("two triples") << kLearn << "simple past: learned, learnt * past participle: learned, learnt"
                                 << "past: learned, learnt * participle: learned, learnt";
    QTest::newRow("three triples, repeats once") << kBid << "simple past: bid, bade * past participle: bid, bidden"
                                                 << "past: bid, bade * participle: bid, bidden";
    QTest::newRow("be takes were") << Verb("be", {{"was", "been"}}) << "simple past: was, were * past participle: been"
                                   << "past: was, were * participle: been";
    QTest::newRow("no participle") << kCan << "simple past: could * past participle: -" << "past: could * participle: -";
    // clang-format on
}

void TestFeedback::acceptedColumns()
{
    QFETCH(TVerb, verb);
    QFETCH(QString, columns);
    QFETCH(QString, shortNames);
    // The rows write an asterisk where the program puts a middle dot, for the same reason as the
    // hyphen for the dash.
    const auto dotted = [](QString text) { return text.replace(" * ", QStringLiteral(" \u00b7 ")); };
    QCOMPARE(AcceptedColumns(verb), dotted(columns));
    QCOMPARE(AcceptedColumns(verb, true), dotted(shortNames));
    // The wordings come in a fixed order, from the longest to the shortest: full captions, short
    // captions, then bare pairs. The pairs are compared with the function's own result, since
    // acceptedForms() checks that against literal text.
    QCOMPARE(AcceptedFormsTexts(verb), (QStringList{dotted(columns), dotted(shortNames), AcceptedPairs(verb)}));
}

void TestFeedback::nearMissHint_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QString>("typed");
    // Empty means that the entry differs in more than letter case and blanks, or that nothing but
    // blanks was typed.
    QTest::addColumn<QString>("hint");

    const QStringList ruled{"ruled"};
    QTest::newRow("blank at the end") << ruled << "ruled " << "a blank at the end";
    QTest::newRow("two blanks at the end") << ruled << "ruled  " << "blanks at the end";
    QTest::newRow("blank at the start") << ruled << " ruled" << "a blank at the start";
    QTest::newRow("blank inside") << ruled << "ru led" << "a blank inside the word";
    QTest::newRow("capital") << ruled << "Ruled" << "capital letters";
    // Two kinds of difference are joined by "and", with the letter case named first.
    QTest::newRow("capitals and a blank") << ruled << "RULED " << "capital letters and a blank at the end";
    QTest::newRow("small letters") << QStringList{"Ruled"} << "ruled" << "small letters";
    QTest::newRow("misspelt") << ruled << "rulled" << "";
    // The extra blank alone would earn a hint, but the doubled letter makes the entry a real
    // mistake, and then no hint is given at all.
    QTest::newRow("misspelt with a blank") << ruled << "rulled " << "";
    QTest::newRow("empty") << ruled << "" << "";
    QTest::newRow("blanks only") << ruled << "   " << "";
    // The entry is held against each accepted form: "Learnt" does not fit "learned" but differs
    // from "learnt" by its capital, which is enough for a hint.
    QTest::newRow("second accepted form") << QStringList{"learned", "learnt"} << "Learnt" << "capital letters";
    // Only A to Z fold, as in every comparison of the program.
    QTest::newRow("accented capital") << QStringList{QString::fromLatin1("r\xe9sum\xe9")}
                                      << QString::fromLatin1("R\xc9SUM\xc9") << "";
    // clang-format on
}

void TestFeedback::nearMissHint()
{
    QFETCH(QStringList, accepted);
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    QCOMPARE(NearMissHint(accepted, typed), hint);
}

// Marked: [x]; a marked blank shows as "_".
void TestFeedback::markedNearMiss_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("marked");

    const QStringList ruled{"ruled"};
    // The marks fall on what was typed and not on the accepted form, so the learner sees the own
    // entry with the offending characters picked out.
    QTest::newRow("first capital") << ruled << "Ruled" << "[R]uled";
    QTest::newRow("capitals inside") << ruled << "ruLEd" << "ru[L][E]d";
    QTest::newRow("all capitals") << ruled << "RULED" << "[R][U][L][E][D]";
    QTest::newRow("small letter") << QStringList{"Ruled"} << "ruled" << "[r]uled";
    QTest::newRow("blank at the end") << ruled << "ruled " << "ruled[_]";
    QTest::newRow("blanks at the start") << ruled << "  ruled" << "[_][_]ruled";
    QTest::newRow("blank inside") << ruled << "ru led" << "ru[_]led";
    QTest::newRow("capital and blank") << ruled << "Ruled " << "[R]uled[_]";
    // A blank the form has is no mistake; one more is.
    QTest::newRow("form with a blank") << QStringList{"got up"} << "got  Up" << "got [_][U]p";
    // A blank that is missing leaves no character to mark, so the three capitals are all that is
    // shown.
    QTest::newRow("blank the entry lacks") << QStringList{"got up"} << "GOTup" << "[G][O][T]up";
    QTest::newRow("second accepted form") << QStringList{"learned", "learnt"} << "learnT" << "learn[T]";
    // The capital R is a difference too, but because of the doubled letter nothing is marked.
    QTest::newRow("misspelt") << ruled << "Rulled" << "";
    QTest::newRow("right") << ruled << "ruled" << "";
    // The result is rich text, so a "less than" sign in the entry has to come out escaped and not
    // open a tag.
    QTest::newRow("markup is text") << QStringList{"a<b"} << "A<b" << "[A]&lt;b";
    // clang-format on
}

void TestFeedback::markedNearMiss()
{
    QFETCH(QStringList, accepted);
    QFETCH(QString, typed);
    QFETCH(QString, marked);
    // The marked blank has to be converted first. The pattern after it takes any single character
    // in brackets and would otherwise turn the placeholder into an underlined underscore.
    const QString expected = QString(marked)
                                 .replace("[_]", QStringLiteral("<b><u>\u2423</u></b>"))
                                 .replace(QRegularExpression("\\[(.)\\]"), "<b><u>\\1</u></b>");
    QCOMPARE(MarkedNearMiss(accepted, typed), expected);
    // The line exists exactly when there is something to mark, for a right answer as little as for
    // a misspelt one.
    QCOMPARE(NearMissLine("Simple past", accepted, typed).isEmpty(), marked.isEmpty());
    // The expected line reuses the marked text and the hint, so this checks how the parts are put
    // together; the hints themselves are checked by nearMissHint().
    if (!marked.isEmpty())
        QCOMPARE(NearMissLine("Simple past", accepted, typed),
                 "Simple past: " + expected + " differs only by " + NearMissHint(accepted, typed));
}

void TestFeedback::nearMissesInLine_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("line");

    const QString markedL = "<b><u>L</u></b>", markedE = "<b><u>E</u></b>", blank = QStringLiteral("<b><u>\u2423</u></b>");
    // A right entry and a hopeless one both contribute nothing, so the line stays empty.
    QTest::newRow("none") << QStringList{"learned", "xx"} << "";
    QTest::newRow("one") << QStringList{"Learned", "xx"} << markedL + "earned differs only by capital letters";
    // Entries with the same hint share one clause, and the verb changes from "differs" to
    // "differ".
    QTest::newRow("two alike") << QStringList{"Learned", "lEarnt"}
                               << markedL + "earned, l" + markedE + "arnt differ only by capital letters";
    // Different hints cannot share a clause, so two clauses are joined by a semicolon, in the
    // order of the entries.
    QTest::newRow("two ways") << QStringList{"Learned", "learnt "}
                              << markedL + "earned differs only by capital letters; learnt" + blank
                                     + " differs only by a blank at the end";
    // clang-format on
}

void TestFeedback::nearMissesInLine()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, line);
    QList<std::pair<QStringList, QString>> answers;
    // Every entry is judged against the same two accepted forms, as happens when a verb has
    // alternates in both boxes.
    for (const QString &entry : typed)
        answers.append({{"learned", "learnt"}, entry});
    QCOMPARE(NearMissesInLine(answers), line);
}

void TestFeedback::boxReason_data()
{
    // clang-format off
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("expected");

    QTest::newRow("wrong") << BoxReason({"ruled"}, "rulled") << "Accepted: ruled";
    // An empty box is simply wrong and gets no remark about a near miss.
    QTest::newRow("empty") << BoxReason({"ruled"}, "") << "Accepted: ruled";
    QTest::newRow("several") << BoxReason({"got", "gotten"}, "getted") << "Accepted: got, gotten";
    QTest::newRow("trailing blank") << BoxReason({"ruled"}, "ruled ")
                                    << "Accepted: ruled; your entry differs only by a blank at the end";
    QTest::newRow("capital") << BoxReason({"went"}, "Went") << "Accepted: went; your entry differs only by capital letters";
    // With a hyphen as the accepted form the text also explains that leaving the box empty would
    // have been right. The hyphen stays plain here, as this test does not use Dashed().
    QTest::newRow("no participle") << BoxReason({"-"}, "could")
                                   << "Accepted: - (an empty box is taken as \"-\")";
    // The flag tells a form typed twice from a box left empty. Both count as a repeat of the first
    // form, but the learner is told which of the two happened.
    QTest::newRow("repeated") << RepeatReason("learnt", false) << "Accepted: learnt; this box repeats the first form";
    QTest::newRow("left empty") << RepeatReason("learnt", true)
                                << "Accepted: learnt; left empty, this box counts as the first form again";
    // clang-format on
}

void TestFeedback::boxReason()
{
    QFETCH(QString, reason);
    QFETCH(QString, expected);
    QCOMPARE(reason, expected);
}

void TestFeedback::listReason_data()
{
    QTest::addColumn<TVerb>("verb");
    // Says which list was asked for: true for regular verbs, false for irregular ones.
    QTest::addColumn<bool>("findRegular");
    // Matters just for a verb that is both regular and irregular; for the others it changes
    // neither the verdict nor the text.
    QTest::addColumn<bool>("include");
    // What the learner did with the verb. Each row is a mistake: a verb is moved where it does not
    // belong or left out where it does.
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("reason");

    QTest::newRow("regular verb moved into the irregular list")
        << kWalk << false << false << true
        << "Regular verb: walked - walked. It does not belong in the irregular verb list; it was moved there.";
    QTest::newRow("regular verb left out of the regular list")
        << kWalk << true << true << false
        << "Regular verb: walked - walked. It belongs in the regular verb list; it was left out.";
    QTest::newRow("irregular verb left out")
        << kGo << false << true << false
        << "Irregular verb: went - gone. It belongs in the irregular verb list; it was left out.";
    QTest::newRow("irregular verb moved into the regular list")
        << kGo << true << true << true
        << "Irregular verb: went - gone. It does not belong in the regular verb list; it was moved there.";
    // For a verb of both kinds the setting decides, so the text quotes it as the reason: ticked,
    // the verb belongs in the list asked for.
    QTest::newRow("both kinds, included, left out")
        << kLearn << false << true << false
        << "Regular and irregular verb: learned, learnt - learned, learnt. \"Include verbs with both\u2026\" is "
           "ticked, so it belongs in the irregular verb list; it was left out.";
    // Not ticked, the same verb belongs in neither list, so moving it is the mistake, even though
    // it has regular forms.
    QTest::newRow("both kinds, not included, moved")
        << kLearn << true << false << true
        << "Regular and irregular verb: learned, learnt - learned, learnt. \"Include verbs with both\u2026\" is not "
           "ticked, so it does not belong in the regular verb list; it was moved there.";
}

void TestFeedback::listReason()
{
    QFETCH(TVerb, verb);
    QFETCH(bool, findRegular);
    QFETCH(bool, include);
    QFETCH(bool, moved);
    QFETCH(QString, reason);
    QCOMPARE(ListReason(verb, findRegular, include, moved), Dashed(reason));
    // The summary line at the end of a test puts the question number and the infinitive before the
    // same reason, so both places give the same explanation.
    QCOMPARE(ListMissLine(7, verb, findRegular, include, moved),
             "Question 7, " + QString::fromStdString(verb.Tenses[1].Inf) + ": " + Dashed(reason));
}

void TestFeedback::missLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("conjugation") << ConjugationMissLine(kGo, "goed", "gone")
                                 << "go: you answered \"goed - gone\"; accepted: went - gone";
    // An empty box is shown as "(empty)", as two bare quotes would be easy to miss. The blank
    // after "got" is kept, since it may be the very reason why the answer was wrong.
    QTest::newRow("conjugation, empty box") << ConjugationMissLine(kGet, "", "got ")
                                            << "get: you answered \"(empty) - got \"; accepted: got - got, gotten";
    // This test asks for whole sets of forms, so the accepted ones are listed as triples and not
    // merged by column as in the conjugation lines.
    QTest::newRow("alternates") << AlternatesMissLine(kLearn, "learned", "learned", "learned", "")
                                << "learn: you answered \"learned - learned; learned - (empty)\"; accepted: learned - "
                                   "learned; learnt - learnt";
    QTest::newRow("yes/no, judged correct") << YesNoMissLine(kGo, "goed", "gone", true)
                                            << "go: you judged \"goed - gone\" correct; accepted: went - gone";
    // The forms shown were right and the judgement was the mistake, so both sides of the line read
    // the same.
    QTest::newRow("yes/no, judged false") << YesNoMissLine(kGo, "went", "gone", false)
                                          << "go: you judged \"went - gone\" false; accepted: went - gone";
    // clang-format on
}

void TestFeedback::missLines()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, Dashed(expected));
}

void TestFeedback::endOfTestText_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("text");

    // The texts for a finished test and for one that ended early share this sentence, with the
    // line break in front of it.
    const QString newOne = "\r\nPlease, use the \"Test\" menu items to start a new one...";
    QTest::newRow("all done") << 20 << 20 << 14
                              << "All questions of the test have been done" + newOne + "\r\n\r\n14 of 20 right, 70 %";
    // Rounded as the Success box rounds: half to even.
    QTest::newRow("half to even") << 8 << 8 << 1
                                  << "All questions of the test have been done" + newOne + "\r\n\r\n1 of 8 right, 12 %";
    // The percentage counts the questions answered, not those planned: 20 of 20 is 100, where 20
    // of 34 would be 59.
    QTest::newRow("ended early") << 20 << 34 << 20
                                 << "The test ended after 20 of 34 questions: no verb left that fits" + newOne +
                                        "\r\n\r\n20 of 20 right, 100 %";
    // With nothing answered there is no result to state, so the line with the percentage is left
    // out.
    QTest::newRow("nothing answered") << 0 << 5 << 0
                                      << "The test ended after 0 of 5 questions: no verb left that fits" + newOne;
}

void TestFeedback::endOfTestText()
{
    QFETCH(int, answered);
    QFETCH(int, questions);
    QFETCH(int, correct);
    QFETCH(QString, text);
    QCOMPARE(EndOfTestText(answered, questions, correct), text);
    // Without misses even the heading is dropped, so that no empty section is shown. These two
    // checks do not depend on the row.
    QCOMPARE(MissesDetails("Missed questions:", {}), QString());
    QCOMPARE(MissesDetails("Missed questions:", {"a", "b"}), "Missed questions:\na\nb");
}

void TestFeedback::tooFewVerbs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Closes the texts about the whole verb table. The rows with a group do without it and point
    // to another group instead.
    const QString restart = "Verbs added to the data files count from the next start of Vokaro: the verb files are "
                            "read when it starts.";
    // The name of the test is put into the sentence in small letters, and the number of verbs that
    // fit is also the highest number of questions suggested.
    QTest::newRow("fewer questions help")
        << TooFewVerbsText(18, "Tenses yes/no test", 20, false)
        << "Only 18 verbs of the table fit the tenses yes/no test, but it has 20 questions.\n\nSet the number of "
           "questions to 18 or less (Settings, \"Number of questions ...\"), then choose the test again.\n\n" +
               restart;
    // The last argument before the group says that only irregular verbs are used. Clearing that
    // setting is then a second way out, joined to the first by "or".
    QTest::newRow("fewer questions or all verbs")
        << TooFewVerbsText(10, "Tenses Conjugation test", 11, true)
        << "Only 10 verbs of the table fit the tenses conjugation test, but it has 11 questions.\n\nSet the number "
           "of questions to 10 or less (Settings, \"Number of questions ...\"), or clear \"Irregular verbs only\", "
           "then choose the test again.\n\n" +
               restart;
    // With 3 verbs no smaller number of questions is suggested, unlike with 10 above, so clearing
    // the setting is the single remedy left.
    QTest::newRow("only all verbs help")
        << TooFewVerbsText(3, "Tenses Conjugation test", 5, true)
        << "Only 3 verbs of the table fit the tenses conjugation test, but it has 5 questions.\n\nClear \"Irregular "
           "verbs only\", then choose the test again.\n\n" +
               restart;
    // Neither remedy applies here, so the text goes straight from the problem to the note about
    // adding verbs.
    QTest::newRow("only more verbs help")
        << TooFewVerbsText(2, "Tenses alternate forms test", 5, false)
        << "Only 2 verbs of the table fit the tenses alternate forms test, but it has 5 questions.\n\n" + restart;
    // A group name changes the first sentence and adds a third remedy; the remedies keep a fixed
    // order, with the group last.
    QTest::newRow("a group: fewer questions or another group")
        << TooFewVerbsText(9, "Tenses Conjugation test", 20, true, "Vowel change i, a, u: sing, sang, sung")
        << "Only 9 verbs of the group \"Vowel change i, a, u: sing, sang, sung\" fit the tenses conjugation test, but "
           "it has 20 questions.\n\nSet the number of questions to 9 or less (Settings, \"Number of questions ...\"), "
           "or clear \"Irregular verbs only\", or choose another group (Settings, \"Verbs\"), then choose the test "
           "again.";
    QTest::newRow("a group: only another group helps")
        << TooFewVerbsText(0, "Tenses yes/no test", 5, false, "My review")
        << "Only 0 verbs of the group \"My review\" fit the tenses yes/no test, but it has 5 questions.\n\nChoose "
           "another group (Settings, \"Verbs\"), then choose the test again.";
    // The first argument is the length of a list, the second the number of verbs there are: 10
    // wanted and 9 present, so a shorter list can help.
    QTest::newRow("shorter lists help")
        << TooFewListVerbsText(10, 9)
        << "Each list of the list test holds 10 different verbs, but the verb table has only 9.\n\nChoose fewer list "
           "items (Settings, \"Number of list items\"), then choose the test again.\n\n" +
               restart;
    // A list of 5 with no verbs at all: no shorter list is suggested, and just the note about the
    // data files remains.
    QTest::newRow("list, only more verbs help")
        << TooFewListVerbsText(5, 0)
        << "Each list of the list test holds 5 different verbs, but the verb table has only 0.\n\n" + restart;
}

void TestFeedback::tooFewVerbs()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestFeedback::spokenWords_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("answer box")           << AnswerBoxName("Simple past", "make") << "Simple past of make";
    QTest::newRow("answer box, meaning")  << AnswerBoxName("Simple past", GlossedInfinitive("make", "machen"))
                                          << "Simple past of make (machen)";
    // An empty meaning leaves no empty brackets behind the infinitive, which a screen reader might
    // read out.
    QTest::newRow("answer box, no meaning") << AnswerBoxName("Simple past", GlossedInfinitive("strew", ""))
                                          << "Simple past of strew";
    QTest::newRow("yes/no question")      << YesNoQuestionWords("tear", "tore", "teared")
                                          << Dashed("tear - tore - teared: right or wrong?");
    // After a right answer a single word is said; the forms and reasons passed along are dropped.
    QTest::newRow("right")                << VerdictWords(true, {"trusted"}, {"trusted"}, {"ignored"}) << "Right.";
    QTest::newRow("wrong")                << VerdictWords(false, {"trusted"}, {"trusted"})
                                          << "Wrong. Simple past: trusted. Past participle: trusted.";
    QTest::newRow("accepted forms")       << AcceptedFormsWords({"sewed"}, {"sewn", "sewed"})
                                          << "Simple past: sewed. Past participle: sewn, sewed.";
    // The reason arrives without a full stop and gets one, so that the speech pauses where the
    // sentence ends.
    QTest::newRow("accepted, with reason") << AcceptedFormsWords({"went"}, {"gone"}, {"Simple past: your entry differs only by capital letters"})
                                          << "Simple past: went. Past participle: gone. Simple past: your entry differs only by capital letters.";
    QTest::newRow("wrong, two forms")     << VerdictWords(false, {"was", "were"}, {"been"})
                                          << "Wrong. Simple past: was, were. Past participle: been.";
    // A reason ends with one full stop, whether it brought its own or not.
    QTest::newRow("wrong, with reasons")  << VerdictWords(false, {"went"}, {"gone"},
                                                          {BoxReasonWords("Simple past", "your entry differs only by capital letters"),
                                                           "Second simple past: the same form given twice."})
                                          << "Wrong. Simple past: went. Past participle: gone. Simple past: your entry "
                                             "differs only by capital letters. Second simple past: the same form given twice.";
    QTest::newRow("list question")        << ListQuestionWords(2, 5, false, {"go", "walk", "see"})
                                          << "Question 2 of 5. Find all irregular verbs among: go, walk, see.";
    QTest::newRow("list question, regular") << ListQuestionWords(1, 20, true, {"walk"})
                                          << "Question 1 of 20. Find all regular verbs among: walk.";
    QTest::newRow("list right")           << ListVerdictWords(true, {}, {}) << "Right.";
    // The first list holds verbs that should have been moved, the second those moved by mistake.
    // An empty list drops its sentence, and with both filled the verbs left behind come first.
    QTest::newRow("list, left behind")    << ListVerdictWords(false, {"go", "see"}, {})
                                          << "Wrong. Should have been moved: go, see.";
    QTest::newRow("list, moved wrongly")  << ListVerdictWords(false, {}, {"walk"}) << "Wrong. Moved by mistake: walk.";
    QTest::newRow("list, both")           << ListVerdictWords(false, {"go"}, {"walk", "play"})
                                          << "Wrong. Should have been moved: go. Moved by mistake: walk, play.";
    // clang-format on
}

// The words a screen reader says where a sighted learner reads the boxes.
void TestFeedback::spokenWords()
{
    QFETCH(QString, words);
    QFETCH(QString, expected);
    QCOMPARE(words, expected);
}

void TestFeedback::glossBook_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<QString>("shown"); // beside the question; empty: nothing

    // clang-format off
    QTest::newRow("German")                 << "de_DE" << "make" << QString("make \u2014 machen");
    // There is one file for each language, not for each country, so Austria reads the same de.txt
    // as Germany.
    QTest::newRow("German of Austria")      << "de_AT" << "make" << QString("make \u2014 machen");
    // The German file is found but has no line for this verb; to the learner this looks the same
    // as having no file.
    QTest::newRow("a verb without a gloss") << "de_DE" << "strew" << QString();
    // The table's Latin-1 infinitive finds the UTF-8 line.
    QTest::newRow("accented infinitive")    << "de_DE" << "s\u00e9ance" << QString("s\u00e9ance \u2014 Sitzung");
    QTest::newRow("Russian")                << "ru_RU" << "make" << QString("make \u2014 \u0434\u0435\u043b\u0430\u0442\u044c");
    // Only German and Russian files are written below, so French finds none, and that must give an
    // empty answer instead of a failure.
    QTest::newRow("no file for French")     << "fr_FR" << "make" << QString();
    QTest::newRow("English")                << "en_US" << "make" << QString();
    QTest::newRow("C")                      << "C" << "make" << QString();
    // clang-format on
}

// The meaning shown for the interface language, read from the verb folder.
void TestFeedback::glossBook()
{
    QFETCH(QString, locale);
    QFETCH(QString, infinitive);
    QFETCH(QString, shown);

    // Each row gets a folder of its own, removed again when the method ends.
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("glosses"));
    // The file object is destroyed when the lambda returns, which closes the file, so the text is
    // on disk before the book is read. A failed opening or an empty write gives false.
    const auto write = [&](const QString &name, const QString &text) {
        QFile file(folder.filePath("glosses/" + name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
    };
    QVERIFY(write("de.txt", "make                     machen\n"
                            "s\u00e9ance                   Sitzung\n"));
    // Both files are there for every row, so what a row shows depends on the locale alone.
    QVERIFY(write("ru.txt", "make                     \u0434\u0435\u043b\u0430\u0442\u044c\n"));

    const GlossBook book = GlossBook::ForLocale(folder.path(), QLocale(locale));
    const QString meaning = book.Meaning(infinitive);
    // A verb without a meaning is compared as an empty text, and GlossText is not called for it,
    // since it would be given nothing to put after the dash.
    QCOMPARE(meaning.isEmpty() ? QString() : GlossText(infinitive, meaning), shown);
}

QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"
