// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbs/answercheck.h"
#include "verbs/readverbs.h"
#include "verbs/regularforms.h"
#include "verbs/verbfileerror.h"
#include "verbfilelines.h"
#include "verbfixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Looks in the program's verb data files for faults and proves on small fixtures that each kind of
// fault is found. Load reads a folder through the program's own reader and then again as raw
// lines, and ties the two together by position into a DataSet. The functions in kChecks turn a
// DataSet into fault messages, so an empty list means a pass. initTestCase must fill the shared
// set before the bundled rows run over it, while caught builds a temporary folder for each row and
// expects exact messages.
QString Latin1(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// A non-empty line of a data file; place names its file, line number and verb.
struct Line {
    // Kept untrimmed, since the column checks depend on the exact position of every character.
    std::string text;
    QString place;
};

// A data folder as the program loads it, with the raw lines beside it.
struct DataSet {
    TVerbs verbs;
    // The keys are views and own no characters, so the file names they point to must outlive the
    // set. Lookups compare the text, so a literal such as "regular.txt" finds its entry.
    std::map<std::string_view, std::vector<Line>> lines; // by file name
    std::vector<QString> txtPlace;                       // per verb: its .txt line
    std::vector<QString> datPlace;                       // per verb: its .dat line
};

// Throws VerbFileError when the program itself cannot load the folder.
DataSet Load(const QString &folder)
{
    DataSet data;
    // The verbs must be read first: their number sizes the two place lists, and their infinitives
    // go into the places built below.
    ReadVerbs(data.verbs, QFile::encodeName(folder).toStdString());
    // The placeholder stays for a verb that no line reaches, so a message about it still has
    // something to print.
    data.txtPlace.assign(data.verbs.size(), "no line");
    data.datPlace.assign(data.verbs.size(), "no .dat line");
    // "irregular.txt" without its first two letters is "regular.txt". The regular file must
    // therefore come earlier in kVerbFiles; otherwise its count would be 0 here and the irregular
    // lines would be tied to the wrong verbs.
    for (const std::string_view file : kVerbFiles) {
        // The lines of irregular.* continue the verb count of regular.*.
        const std::size_t first = file.starts_with("ir") ? data.lines[file.substr(2)].size() : 0;
        // This makes an entry even for a file without lines, which is what lets the checks look
        // files up with at() without an exception.
        auto &lines = data.lines[file];
        auto &places = file.ends_with(".txt") ? data.txtPlace : data.datPlace;
        QFile f(QDir(folder).filePath(Latin1(file)));
        if (!f.open(QIODevice::ReadOnly))
            throw VerbFileError(std::string(file), "cannot reopen");
        int number = 0;
        for (auto &text : verbfile::SplitLines(f.readAll().toStdString())) {
            ++number;
            if (text.empty())
                continue;
            // Taken before the line is added, so lines.size() is the number of non-empty lines
            // before this one. After two regular verbs, the first irregular line gives 2 + 0 = 2.
            const std::size_t verb = first + lines.size();
            // A file may have more lines than there are verbs. Such a line is still kept, with "no
            // verb" in its place, but must not index the verb or place lists.
            const bool known = verb < data.verbs.size();
            const QString place = QString("%1:%2: %3")
                                      .arg(Latin1(file))
                                      .arg(number)
                                      .arg(known ? Latin1(data.verbs[verb].Tenses[1].Inf) : "no verb");
            if (known)
                places[verb] = place;
            // The text is moved out, so nothing may use it after this point in the loop.
            lines.push_back({std::move(text), place});
        }
    }
    return data;
}

// An empty form leaves its slashes side by side: "walk//" is an infinitive with neither past nor
// participle.
QString Forms(const TTenses &t)
{
    return Latin1(t.Inf + "/" + t.Past + "/" + t.Participle);
}

// Every field starts at the first position of its column and ends inside it;
// alternatives have no blank after their comma, so a blank always ends a field.
QStringList ColumnFaults(const DataSet &data)
{
    // Both ends are inclusive, unlike the 0-based string offsets they are compared with below.
    struct Column {
        std::size_t start, end; // 1-based
    };
    // Serves both as the end of a column without a limit and as the "not found" result of the
    // string searches.
    constexpr auto open = std::string::npos;
    // The map sorts its keys, so faults come out by file name, irregular.dat first, and not in
    // loading order.
    const std::map<std::string_view, std::vector<Column>> layouts = {
        {"regular.txt", {{1, 25}, {26, 50}}},
        {"irregular.txt", {{1, 25}, {26, 50}, {51, open}}},
        {"regular.dat", {{1, 1}, {3, 27}, {28, 52}}},
        {"irregular.dat", {{1, 1}, {3, 27}, {28, 52}}},
    };
    QStringList faults;
    for (const auto &[file, columns] : layouts) {
        for (const auto &line : data.lines.at(file)) {
            const std::string_view s = line.text;
            // Goes from field to field, skipping any run of blanks. A line of blanks alone has no
            // field and gives no fault.
            for (auto b = s.find_first_not_of(' '); b != open;) {
                // The last field has no blank after it, so find returns npos, and min cuts that
                // back to the line's length.
                const auto e = std::min(s.find(' ', b), s.size());
                const QString field = Latin1(s.substr(b, e - b));
                // In "got, gotten" the participle column starts at 51, the comma is at 54 and the
                // blank at 55, so "gotten" begins at 56 and matches no column start.
                const auto column = std::find_if(columns.begin(), columns.end(),
                                                 [&](const Column &c) { return c.start == b + 1; });
                // The offset e is just past the field, which equals its last 1-based position. The
                // 27 characters of "misspelled,misspelt,spelled" from position 26 give e = 52,
                // past 50.
                if (column == columns.end())
                    faults << QString("%1: \"%2\" starts at position %3, not at a column start")
                                  .arg(line.place, field)
                                  .arg(b + 1);
                else if (e > column->end)
                    faults << QString("%1: \"%2\" runs past position %3").arg(line.place, field).arg(column->end);
                b = s.find_first_not_of(' ', e);
            }
        }
    }
    return faults;
}

// The loader takes the simple past from the last 25 characters of the line.
QStringList RegularPastFaults(const DataSet &data)
{
    QStringList faults;
    const auto &lines = data.lines.at("regular.txt");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // What the author of the line put in the second column, whatever the line's length. For
        // "telephone" with "phoned" the line has only 31 characters, so its last 25 start at
        // position 7 and the loader gets "one", 16 blanks and "phoned".
        const std::string written = verbfile::Trim(verbfile::CharsFrom(lines[i].text, 26, std::string::npos));
        // The same index serves both lists because the regular verbs come first in the verb list.
        const std::string &read = data.verbs[i].Tenses[1].Past;
        if (read != written)
            faults << QString("%1: simple past \"%2\" is read as \"%3\" (the line must be 50 characters long)")
                          .arg(lines[i].place, Latin1(written), Latin1(read));
    }
    return faults;
}

// The .dat lines are matched to verbs by count alone: one line too few or
// too many shifts every verb after it.
QStringList DatCountFaults(const DataSet &data)
{
    QStringList faults;
    for (const auto &[txt, dat] : {std::pair<std::string_view, std::string_view>{"regular.txt", "regular.dat"},
                                   {"irregular.txt", "irregular.dat"}}) {
        const auto &verbs = data.lines.at(txt);
        const auto &lines = data.lines.at(dat);
        if (verbs.size() == lines.size())
            continue;
        // The sizes differ here, so the shorter one is a valid index into the longer list. With
        // one flag for two verbs it names verb 1, the first without a flag; with a surplus it
        // names the first extra .dat line.
        const QString unmatched = lines.size() > verbs.size() ? lines[verbs.size()].place : verbs[lines.size()].place;
        faults << QString("%1: %2 lines for %3 verbs (first unmatched: %4)")
                      .arg(Latin1(dat))
                      .arg(lines.size())
                      .arg(verbs.size())
                      .arg(unmatched);
    }
    return faults;
}

// The yes/no test shows the proposal pair together; it must be wrong as a
// pair. One right form beside a wrong one is a fair question.
QStringList ProposalFaults(const DataSet &data)
{
    QStringList faults;
    for (std::size_t i = 0; i < data.verbs.size(); ++i) {
        const TVerb &verb = data.verbs[i];
        const TTenses &proposal = verb.Tenses[0];
        // Slot 0 holds the proposal, and an empty infinitive there means there is none. "learnt"
        // with "learned" is a fault because the judge accepts the mixed pair; "goed" with "gone"
        // is not, since one wrong form makes the pair wrong.
        if (!proposal.Inf.empty() && JudgeConjugation(verb, proposal.Past, proposal.Participle).correct)
            faults << QString("%1: proposal %2 is accepted as correct").arg(data.datPlace[i], Forms(proposal));
    }
    return faults;
}

QStringList EmptyFormFaults(const DataSet &data)
{
    QStringList faults;
    const auto empty = [](const TTenses &t) { return t.Inf.empty() || t.Past.empty() || t.Participle.empty(); };
    for (std::size_t i = 0; i < data.verbs.size(); ++i) {
        const TVerb &verb = data.verbs[i];
        // The accepted triples start at index 1. Slot 0 is tested apart below, because a proposal
        // may be absent altogether but must not be half filled.
        for (std::int32_t k = 1; k <= verb.NTenses; ++k) {
            if (empty(verb.Tenses[k]))
                faults << QString("%1: triple %2 %3 has an empty form")
                              .arg(data.txtPlace[i])
                              .arg(k)
                              .arg(Forms(verb.Tenses[k]));
        }
        if (!verb.Tenses[0].Inf.empty() && empty(verb.Tenses[0]))
            faults << QString("%1: proposal %2 has an empty form").arg(data.datPlace[i], Forms(verb.Tenses[0]));
    }
    return faults;
}

QStringList DuplicateFaults(const DataSet &data)
{
    QStringList faults;
    // The flag in the key lets a verb stand once in each list, as "walk" may be both regular and
    // irregular. try_emplace keeps the first place, so a third copy also points to the first.
    std::map<std::pair<bool, std::string>, QString> seen; // (irregular, infinitive) -> first place
    for (std::size_t i = 0; i < data.verbs.size(); ++i) {
        const TVerb &verb = data.verbs[i];
        const auto [first, added] = seen.try_emplace({verb.Irregular, verb.Tenses[1].Inf}, data.txtPlace[i]);
        if (!added)
            faults << QString("%1: also at %2").arg(data.txtPlace[i], first->second);
    }
    return faults;
}

// Whether the regular forms the yes/no test builds, with the given doubling
// flag, are right for verb.
bool RegularAccepted(TVerb verb, bool doubled)
{
    // The verb is a copy, so trying the other flag leaves the data set untouched.
    verb.Double = doubled;
    std::string past, participle;
    RegularForms(verb, past, participle);
    return JudgeConjugation(verb, past, participle).correct;
}

// The "Y" flag must build the verb's own regular forms where the rule can,
// and "*" must mark exactly the irregular verbs that have them.
QStringList RegularRuleFaults(const DataSet &data)
{
    QStringList faults;
    for (std::size_t i = 0; i < data.verbs.size(); ++i) {
        const TVerb &verb = data.verbs[i];
        const bool asFlagged = RegularAccepted(verb, verb.Double);
        const bool flipped = RegularAccepted(verb, !verb.Double);
        // Reported only if the other flag would mend it. When both spellings fail, as for "go",
        // the verb has no regular forms and the flag is not at fault.
        if (!asFlagged && flipped)
            faults << QString("%1: the doubling flag should be %2").arg(data.datPlace[i], verb.Double ? "N" : "Y");
        // Either spelling counts as a regular conjugation, so a wrong doubling flag is not
        // reported a second time as a wrong "*": "fit*" flagged N gives the flag fault alone.
        if (verb.Irregular && verb.Regular != (asFlagged || flipped))
            faults << QString("%1: %2").arg(data.txtPlace[i], verb.Regular
                                                                   ? "marked \"*\" without a regular conjugation"
                                                                   : "has a regular conjugation but no \"*\"");
    }
    return faults;
}

using Check = QStringList (*)(const DataSet &);

// A check added here runs on the bundled data by itself, but its fixture in caught_data has to be
// written by hand. Both look it up by this name, and at() throws on an unknown one.
const std::map<QString, Check> kChecks = {
    {"columns", ColumnFaults},      {"regular past", RegularPastFaults}, {"dat lines", DatCountFaults},
    {"proposals", ProposalFaults},  {"empty forms", EmptyFormFaults},    {"duplicates", DuplicateFaults},
    {"regular rule", RegularRuleFaults},
};

using verbfilelines::Cols;
using verbfilelines::Dat;

QByteArray Lines(std::initializer_list<std::string> lines)
{
    QByteArray bytes;
    for (const auto &line : lines)
        bytes += QByteArray::fromStdString(line) + '\n';
    return bytes;
}

} // namespace

class TestBundledData : public QObject {
    Q_OBJECT

private:
    // Filled once and only read afterwards, so the order of the tests does not matter.
    DataSet shipped; // the bundled data folder

private slots:
    void initTestCase();
    void bundled_data();
    void bundled();
    void enoughVerbs();
    void caught_data();
    void caught();
};

void TestBundledData::initTestCase()
{
    const QString folder = qEnvironmentVariable("VOKARO_DATA_DIR");
    // A missing folder setting fails the run here instead of letting the tests go on with no data.
    QVERIFY2(!folder.isEmpty(), "VOKARO_DATA_DIR is not set");
    try {
        shipped = Load(folder);
    } catch (const VerbFileError &e) {
        QFAIL(qPrintable(QString("%1: %2").arg(Latin1(e.file()), e.what())));
    }
    // With no verbs, the checks that loop over them would find no fault and pass without having
    // tested anything.
    QVERIFY(!shipped.verbs.empty());
}

void TestBundledData::bundled_data()
{
    QTest::addColumn<QString>("check");
    // One row for each check, so a fault in one does not keep the others from reporting.
    for (const auto &[name, check] : kChecks)
        QTest::newRow(qPrintable(name)) << name;
}

void TestBundledData::bundled()
{
    QFETCH(QString, check);
    const QStringList faults = kChecks.at(check)(shipped);
    QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
}

// A default test of 20 questions asks each verb once: the alternate-forms
// test draws verbs with two triples, and an irregular-only drill needs
// irregular verbs without a regular conjugation.
void TestBundledData::enoughVerbs()
{
    const auto &verbs = shipped.verbs;
    // Exactly two: a verb with three or more triples does not count towards the 20.
    const auto twoTriples = std::ranges::count_if(verbs, [](const TVerb &v) { return v.NTenses == 2; });
    const auto irregularOnly = std::ranges::count_if(verbs, [](const TVerb &v) { return v.Irregular && !v.Regular; });
    QVERIFY2(twoTriples >= 20, qPrintable(QString("only %1 verbs with exactly two triples").arg(twoTriples)));
    QVERIFY2(irregularOnly >= 20, qPrintable(QString("only %1 irregular verbs without \"*\"").arg(irregularOnly)));
}

void TestBundledData::caught_data()
{
    QTest::addColumn<QString>("check");
    // The four entries are the contents of regular.txt, irregular.txt, regular.dat and
    // irregular.dat, in that order.
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("faults");

    const std::string walk = Cols({"walk", "walked", ""}); // padded to 50
    const std::string talk = Cols({"talk", "talked", ""});

    QTest::newRow("columns: blank after a comma")
        << "columns" << Files{"", Lines({Cols({"go", "went", "gone"}), Cols({"get", "got", "got, gotten"})}), "", ""}
        << QStringList{"irregular.txt:2: get: \"gotten\" starts at position 56, not at a column start"};
    QTest::newRow("columns: past runs into the participle")
        << "columns"
        << Files{"", Lines({Cols({"misspell*", ""}) + "misspelled,misspelt,spelled"}), "", ""}
        << QStringList{"irregular.txt:1: misspell: \"misspelled,misspelt,spelled\" runs past position 50"};
    // "walkt" at position 3 is in its column and gives no fault; one more blank puts "teached" at
    // 4.
    QTest::newRow("columns: proposal out of place")
        << "columns"
        << Files{Lines({walk}), Lines({Cols({"teach", "taught", "taught"})}), Lines({"N walkt"}),
                 Lines({"N  teached"})}
        << QStringList{"irregular.dat:1: teach: \"teached\" starts at position 4, not at a column start"};

    // The third line has six blanks beyond its 50 characters, so its last 25 begin at position 32,
    // just after "talked", and read as empty. "open" is shorter than 25, so the whole line is read
    // as the past.
    QTest::newRow("regular past: short, long and missing")
        << "regular past"
        << Files{Lines({walk, Cols({"telephone", "phoned"}), talk + "      ", "open"}), "", "", ""}
        << QStringList{"regular.txt:2: telephone: simple past \"phoned\" is read as \"one                phoned\""
                       " (the line must be 50 characters long)",
                       "regular.txt:3: talk: simple past \"talked\" is read as \"\""
                       " (the line must be 50 characters long)",
                       "regular.txt:4: open: simple past \"\" is read as \"open\""
                       " (the line must be 50 characters long)"};

    // The empty lines before and after a flag must not make up for the missing one, nor count as a
    // surplus for "go".
    QTest::newRow("dat lines: one too few, empty lines not counted")
        << "dat lines" << Files{Lines({walk, talk}), Lines({Cols({"go", "went", "gone"})}), "N\n\n", "\nN\n"}
        << QStringList{"regular.dat: 1 lines for 2 verbs (first unmatched: regular.txt:2: talk)"};
    QTest::newRow("dat lines: one too many")
        << "dat lines" << Files{Lines({walk}), Lines({Cols({"go", "went", "gone"})}), "N\n", "N\n\nN\n"}
        << QStringList{"irregular.dat: 2 lines for 1 verbs (first unmatched: irregular.dat:3: no verb)"};

    QTest::newRow("proposals: right as a pair")
        << "proposals"
        << Files{"",
                 Lines({Cols({"learn*", "learned,learnt", "learned,learnt"}), Cols({"be", "was", "been"}),
                        Cols({"go", "went", "gone"})}),
                 "", Lines({Dat("N", "learnt", "learned"), Dat("N", "were", "been"), Dat("N", "goed", "gone")})}
        << QStringList{"irregular.dat:1: learn: proposal learn/learnt/learned is accepted as correct",
                       "irregular.dat:2: be: proposal be/were/been is accepted as correct"};

    // The leading comma makes the first alternative of the past empty, so triple 1 is at fault
    // while triple 2, with "burnt" twice, is not.
    QTest::newRow("empty forms")
        << "empty forms"
        << Files{Lines({walk}), Lines({Cols({"burn*", ",burnt", "burned,burnt"})}), Lines({"N   "}), ""}
        << QStringList{"regular.dat:1: walk: proposal walk// has an empty form",
                       "irregular.txt:1: burn: triple 1 burn//burned has an empty form"};

    // "walk" in the irregular list gives no fault beside the regular one, and "dream" matches
    // "dream*" because the mark is not part of the infinitive compared.
    QTest::newRow("duplicates within a file")
        << "duplicates"
        << Files{Lines({walk, talk, walk}),
                 Lines({Cols({"dream*", "dreamed,dreamt", "dreamed,dreamt"}), Cols({"walk", "walked", "walked"}),
                        Cols({"dream", "dreamt", "dreamt"})}),
                 "", ""}
        << QStringList{"regular.txt:3: walk: also at regular.txt:1: walk",
                       "irregular.txt:3: dream: also at irregular.txt:1: dream"};

    // "study" is the row's sound entry: its flag N already gives the accepted "studied", so no
    // message may name it.
    QTest::newRow("regular rule: doubling flag and \"*\"")
        << "regular rule"
        << Files{Lines({Cols({"stop", "stopped", ""}), Cols({"visit", "visited", ""}), Cols({"study", "studied", ""})}),
                 Lines({Cols({"burn", "burned,burnt", "burned,burnt"}), Cols({"go*", "went", "gone"}),
                        Cols({"fit*", "fitted,fit", "fitted,fit"})}),
                 "N\nY\nN\n", "N\nN\nN\n"}
        << QStringList{"regular.dat:1: stop: the doubling flag should be Y",
                       "regular.dat:2: visit: the doubling flag should be N",
                       "irregular.txt:1: burn: has a regular conjugation but no \"*\"",
                       "irregular.txt:2: go: marked \"*\" without a regular conjugation",
                       "irregular.dat:3: fit: the doubling flag should be Y"};
}

// Each check reports a bad line of a small fixture by file, line and verb.
void TestBundledData::caught()
{
    QFETCH(QString, check);
    QFETCH(Files, files);
    QFETCH(QStringList, faults);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteVerbFiles(dir.path(), files);
    // Compares the whole list, so a missing, extra or reordered message fails the row. Only the
    // named check runs, so a fixture may break other rules, such as having no .dat lines.
    QCOMPARE(kChecks.at(check)(Load(dir.path())), faults);
}

// Creates no application object, which is enough for file and string work. A test that needs an
// event loop or widgets would need another main macro.
QTEST_APPLESS_MAIN(TestBundledData)
#include "tst_bundleddata.moc"
