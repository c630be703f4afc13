// SPDX-License-Identifier: GPL-3.0-or-later
// What Speak says, without a window: the hints of spoken.txt, the words for
// a question and after its answer, and the English voice chosen.
#include "feedback/spokenforms.h"
#include "speech/englishvoice.h"
#include "verbs/spokenhints.h"

#include <QTest>

#include <string>
#include <vector>

// Tests speech from the bottom up: hint text parsed into SpokenHint records, one form looked up
// among hints, then the sentences said for a whole verb; a separate test picks the English voice
// from the locales offered. Every test is a pair of slots, a _data slot that fills a table and one
// that Qt Test runs once per row, fetching columns by name. Parser input is built by Line, while
// lookup and sentences share kHints and so do not depend on the parser. Column types must be
// declared as metatypes because rows are stored as QVariant.
Q_DECLARE_METATYPE(std::vector<SpokenHint>)
Q_DECLARE_METATYPE(TVerb)

namespace {

// Roles are combined as bits in one byte, so kPast | kPart gives a hint that holds for both; the
// cast turns a FormRole into that byte.
constexpr std::uint8_t kInf = static_cast<std::uint8_t>(FormRole::Infinitive);
constexpr std::uint8_t kPast = static_cast<std::uint8_t>(FormRole::Past);
constexpr std::uint8_t kPart = static_cast<std::uint8_t>(FormRole::Participle);

// A line of spoken.txt: each field but the last padded to 25 characters.
QByteArray Line(const std::string &written, const std::string &spoken, const std::string &roles = "")
{
    std::string line = written;
    // resize pads a short form and cuts a long one, so the spoken form starts in column 26 either
    // way: "read" gets 21 blanks.
    line.resize(25, ' ');
    line += spoken;
    // Without roles the line ends right after the spoken form, unpadded; with them the third field
    // starts in column 51.
    if (!roles.empty()) {
        line.resize(50, ' ');
        line += roles;
    }
    return QByteArray::fromStdString(line);
}

// Tenses is filled from index 1 and entry 0 stays as constructed: two triples land in Tenses[1]
// and Tenses[2], with NTenses 2.
TVerb Verb(std::vector<TTenses> triples)
{
    TVerb verb;
    verb.NTenses = static_cast<std::int32_t>(triples.size());
    for (std::size_t k = 0; k < triples.size(); ++k)
        verb.Tenses[k + 1] = triples[k];
    return verb;
}

// "read" has no infinitive hint and "wind" no past one, so the tests can tell a role without a
// hint from a form without any.
const std::vector<SpokenHint> kHints{
    {"read", "red", kPast | kPart, 1},
    {"wind", "wined", kInf, 2},
    {"wound", "wownd", kPast | kPart, 3},
};

} // namespace

class TestSpokenForms : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void spokenAs_data();
    void spokenAs();
    void speech_data();
    void speech();
    void englishLocale_data();
    void englishLocale();
};

// Problems are told as line:column, both counted from 1, so the three fields start at 1, 26 and
// 51. In the row of faults "past," fails because the text after the comma is an empty role, and
// the overlong form is quoted as its first 25 columns without the trailing blank.
void TestSpokenForms::parse_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::vector<SpokenHint>>("hints");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("roles given, all by default")
        << Line("read", "red", "past,participle") + "\n" + Line("tear", "tare")
        << std::vector<SpokenHint>{{"read", "red", kPast | kPart, 1}, {"tear", "tare", kAllRoles, 2}}
        << QStringList{};
    QTest::newRow("CR LF, blank lines, blanks around roles, Ctrl-Z ends it")
        << "\r\n" + Line("wind", "wined", " infinitive , past") + "\r\n   \r\n\x1a" + Line("x", "y")
        << std::vector<SpokenHint>{{"wind", "wined", kInf | kPast, 2}} << QStringList{};
    QTest::newRow("a spoken form of several words fills its column")
        << Line("lead", "leed then", "infinitive")
        << std::vector<SpokenHint>{{"lead", "leed then", kInf, 1}} << QStringList{};
    // The bad lines are skipped, the good ones around them kept.
    QTest::newRow("each fault on its line")
        << Line("", "red") + "\n" + Line("read", "") + "\n" + Line("read", "red", "preterite") + "\n" +
               Line("read", "red", "past,") + "\n" + "a form that overruns its column  red\n" +
               Line("use", "uze", "infinitive")
        << std::vector<SpokenHint>{{"use", "uze", kInf, 6}}
        << QStringList{"1:1: no written form in columns 1-25",
                       "2:26: no spoken form in columns 26-50 for \"read\"",
                       "3:51: unknown role \"preterite\" (roles are infinitive, past and participle)",
                       "4:51: unknown role \"\" (roles are infinitive, past and participle)",
                       "5:1: the written form \"a form that overruns its\" has a blank"};
    QTest::newRow("a second hint for a role: the first holds")
        << Line("read", "red", "past") + "\n" + Line("read", "reed", "participle,past") + "\n" +
               Line("read", "rid", "participle")
        << std::vector<SpokenHint>{{"read", "red", kPast, 1}, {"read", "rid", kPart, 3}}
        << QStringList{"2:1: a second hint for \"read\" in the same role"};
    // clang-format on
}

void TestSpokenForms::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(std::vector<SpokenHint>, hints);
    QFETCH(QStringList, problems);

    const SpokenHints parsed = ParseSpokenHints(bytes.toStdString());
    QStringList found;
    for (const SpokenHintProblem &p : parsed.problems)
        found << QString("%1:%2: %3").arg(p.line).arg(p.column).arg(QString::fromStdString(p.message));
    // Problems come first: if a line was wrongly refused, the failure shows the parser's reason
    // and not just a differing count.
    QCOMPARE(found, problems);
    // QCOMPARE leaves the function on failure, so the loop below cannot index past the end of
    // parsed.hints.
    QCOMPARE(parsed.hints.size(), hints.size());
    for (std::size_t i = 0; i < hints.size(); ++i) {
        QCOMPARE(parsed.hints[i].written, hints[i].written);
        QCOMPARE(parsed.hints[i].spoken, hints[i].spoken);
        QCOMPARE(parsed.hints[i].roles, hints[i].roles);
        QCOMPARE(parsed.hints[i].line, hints[i].line);
    }
}

// A form without a hint for the asked role comes back unchanged. The role travels as int, since
// FormRole is not declared as a metatype here, and spokenAs casts it back.
void TestSpokenForms::spokenAs_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("past of read") << "read" << int(FormRole::Past) << "red";
    QTest::newRow("participle of read") << "read" << int(FormRole::Participle) << "red";
    QTest::newRow("infinitive read, no hint for it") << "read" << int(FormRole::Infinitive) << "read";
    QTest::newRow("infinitive wind") << "wind" << int(FormRole::Infinitive) << "wined";
    QTest::newRow("a whole form only, not a prefix") << "rea" << int(FormRole::Past) << "rea";
    QTest::newRow("case kept as written") << "Read" << int(FormRole::Past) << "Read";
}

void TestSpokenForms::spokenAs()
{
    QFETCH(QString, written);
    QFETCH(int, role);
    QFETCH(QString, spoken);

    QCOMPARE(QString::fromStdString(SpokenAs(kHints, written.toStdString(), static_cast<FormRole>(role))), spoken);
}

// FormsSpeech says infinitive, pasts and participles as three groups, each closed by a full stop,
// with alternatives inside a group parted by commas.
void TestSpokenForms::speech_data()
{
    // clang-format off
    QTest::addColumn<TVerb>("verb");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("forms");

    QTest::newRow("read: the pasts as hinted, the infinitive not")
        << Verb({{"read", "read", "read"}}) << "read" << "read. red. red.";
    QTest::newRow("wind: the infinitive and the forms hinted")
        << Verb({{"wind", "wound", "wound"}}) << "wined" << "wined. wownd. wownd.";
    // Both triples share "get" and "got", so each is said once per group; "got" still comes twice,
    // as past and as participle.
    QTest::newRow("alternatives, each once")
        << Verb({{"get", "got", "got"}, {"get", "got", "gotten"}}) << "get" << "get. got. got, gotten.";
    // "were" is not in the triple: it is added to the past of "be".
    QTest::newRow("be: were counts too")
        << Verb({{"be", "was", "been"}}) << "be" << "be. was, were. been.";
    // Both "-" here and the empty participle of the Latin-1 row drop the whole group, full stop
    // included.
    QTest::newRow("no participle: nothing said for it")
        << Verb({{"must", "had to", "-"}}) << "must" << "must. had to.";
    // Verb forms are Latin-1 bytes, the speech is Unicode. The escape \xef ends at the "v"; a
    // following letter from a to f would be read as part of it.
    QTest::newRow("Latin-1 letters")
        << Verb({{"na\xefve", "na\xefved", ""}}) << QString::fromUtf8("na\u00efve")
        << QString::fromUtf8("na\u00efve. na\u00efved.");
    // clang-format on
}

void TestSpokenForms::speech()
{
    QFETCH(TVerb, verb);
    QFETCH(QString, question);
    QFETCH(QString, forms);

    QCOMPARE(QuestionSpeech(verb, kHints), question);
    QCOMPARE(FormsSpeech(verb, kHints), forms);
}

// The british setting only ranks en_GB against en_US. If the preferred one is missing the other is
// taken, then another English, and a list without English gives no locale.
void TestSpokenForms::englishLocale_data()
{
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<bool>("british");
    QTest::addColumn<QString>("chosen");

    const QStringList both{"de_DE", "en_GB", "en_IN", "en_US", "fr_FR"};
    QTest::newRow("American set, both offered") << both << false << "en_US";
    QTest::newRow("British set, both offered") << both << true << "en_GB";
    QTest::newRow("British set, American only") << QStringList{"de_DE", "en_US"} << true << "en_US";
    QTest::newRow("American set, British only") << QStringList{"en_GB", "de_DE"} << false << "en_GB";
    QTest::newRow("other English only") << QStringList{"de_DE", "en_AU"} << false << "en_AU";
    QTest::newRow("no English: none") << QStringList{"de_DE", "fr_FR"} << false << "";
    QTest::newRow("nothing offered") << QStringList{} << true << "";
}

void TestSpokenForms::englishLocale()
{
    QFETCH(QStringList, available);
    QFETCH(bool, british);
    QFETCH(QString, chosen);

    QList<QLocale> locales;
    for (const QString &name : available)
        locales << QLocale(name);
    const auto locale = ChooseEnglishLocale(locales, british);
    // The null QString of "no locale" compares equal to the empty text in the table.
    QCOMPARE(locale ? locale->name() : QString(), chosen);
}

// Creates no application object, which is enough as long as no test here needs widgets or an event
// loop.
QTEST_APPLESS_MAIN(TestSpokenForms)
#include "tst_spokenforms.moc"
