// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbfixture.h"
#include "verbtool/folderwriter.h"
#include "verbtool/tablefile.h"
#include "verbtool/verbcheck.h"
#include "verbtool/verbimport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <string>

namespace {

using FourFiles = std::array<std::string, 4>;

std::string TextLines(std::initializer_list<std::string> lines)
{
    std::string bytes;
    for (const auto &line : lines)
        bytes += line + '\n';
    return bytes;
}

QStringList Formatted(const Problems &problems)
{
    QStringList lines;
    for (const auto &problem : problems)
        lines << QString::fromStdString(FormatProblem(problem));
    return lines;
}

QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// A table file read as import reads it, compared with a bundled set of
// three verbs.
ImportResult ImportFile(const QByteArray &bytes, const std::string &shown = "table.csv")
{
    const KnownVerbs known{
        {"drink", {{"drank"}, {"drunk"}}}, {"swim", {{"swam"}, {"swum"}}}, {"get", {{"got"}, {"got", "gotten"}}}};
    const Table table = ReadTableBytes(bytes.toStdString(), shown);
    return ImportRows(table, shown, &known);
}

QByteArray Utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? "\xfe\xff" : "\xff\xfe";
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8), low = static_cast<char>(c.unicode() & 0xff);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(FourFiles)

class TestVerbImport : public QObject {
    Q_OBJECT

private slots:
    void decides_data();
    void decides();
    void refuses_data();
    void refuses();
    void writesAllOrNone();
    void refusesWhatTheProgramWould();
    void finishesInterruptedSwap_data();
    void finishesInterruptedSwap();
    void readsTeachersTables_data();
    void readsTeachersTables();
    void refusesTableFile_data();
    void refusesTableFile();
    void readsSpreadsheets_data();
    void readsSpreadsheets();
    void madeUpPairIsWrongInBothSets();
};

void TestVerbImport::decides_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<FourFiles>("files");

    QTest::newRow("regular, irregular and both; flags and wrong pairs built")
        << QByteArray("infinitive,simple past,past participle\n"
                      "walk,walked,walked\nstop,stopped,stopped\nhope,hoped,hoped\nvisit,visited,visited\n"
                      "go,went,gone\nlearn,learned/learnt,learned/learnt\nswim,swam,swum\nput,put,put\n"
                      "babysit,babysat,babysat\nsit,sat,sat\n")
        << FourFiles{TextLines({Cols({"walk", "walked", ""}), Cols({"stop", "stopped", ""}), Cols({"hope", "hoped", ""}),
                            Cols({"visit", "visited", ""})}),
                     TextLines({Cols({"go", "went", "gone"}), Cols({"learn*", "learned,learnt", "learned,learnt"}),
                            Cols({"swim", "swam", "swum"}), Cols({"put", "put", "put"}),
                            Cols({"babysit", "babysat", "babysat"}), Cols({"sit", "sat", "sat"})}),
                     TextLines({"N", Dat("Y", "stoped", "stoped"), Dat("N", "hopeed", "hopeed"),
                            Dat("N", "visitted", "visitted")}),
                     TextLines({Dat("N", "goed", "goed"), Dat("N", "learnned", "learnned"), Dat("Y", "swimmed", "swimmed"),
                            Dat("Y", "putted", "putted"), Dat("Y", "babysitted", "babysitted"),
                            Dat("Y", "sitted", "sitted")})};

    QTest::newRow("given wrong pair, flag and (none) are kept; one wrong form takes a right one")
        << QByteArray("travel,traveled,traveled,travelled,travelled,N\n"
                      "teach,taught,taught,teached,,\n"
                      "get,got,got/gotten,(none),,Y\n")
        << FourFiles{TextLines({Cols({"travel", "traveled", ""})}),
                     TextLines({Cols({"teach", "taught", "taught"}), Cols({"get", "got", "got,gotten"})}),
                     TextLines({Dat("N", "travelled", "travelled")}), TextLines({Dat("N", "teached", "taught"), "Y"})};

    QTest::newRow("tab-separated, quoted, blanks and CR LF")
        << QByteArray("Infinitive\tSimple past\tPast participle\r\n"
                      " bear \t\"bore\"\t borne / born \r\n\r\n")
        << FourFiles{"", TextLines({Cols({"bear", "bore", "borne,born"})}), "", TextLines({Dat("N", "beared", "beared")})};

    QTest::newRow("semicolons, commas inside quotes, Latin-1 letters")
        << QByteArray("get;got;\"got,gotten\"\nr\xc3\xa9sum\xc3\xa9;r\xc3\xa9sum\xc3\xa9"
                      "d;r\xc3\xa9sum\xc3\xa9"
                      "d;;;\n")
        << FourFiles{"",
                     TextLines({Cols({"get", "got", "got,gotten"}),
                            Cols({"r\xe9sum\xe9",
                                  "r\xe9sum\xe9"
                                  "d",
                                  "r\xe9sum\xe9"
                                  "d"})}),
                     "",
                     TextLines({Dat("Y", "getted", "getted"),
                            Dat("N",
                                "r\xe9sum\xe9"
                                "ed",
                                "r\xe9sum\xe9"
                                "ed")})};

    QTest::newRow("a regular and an irregular verb of the same infinitive")
        << QByteArray("hang,hanged,hanged\nhang,hung,hung\n")
        << FourFiles{TextLines({Cols({"hang", "hanged", ""})}), TextLines({Cols({"hang*", "hung", "hung"})}), TextLines({"N"}),
                     TextLines({Dat("N", "hanged", "hanged")})};
    // clang-format on
}

// The files hold what the table says, in the exact format, and check clean
// but for the counts of a small set.
void TestVerbImport::decides()
{
    QFETCH(QByteArray, table);
    QFETCH(FourFiles, files);

    const ImportResult imported = ImportTable(table.toStdString(), "table.csv");
    QCOMPARE(Formatted(imported.problems), QStringList{});
    for (std::size_t i = 0; i < files.size(); ++i)
        QCOMPARE(QByteArray::fromStdString(imported.files[i]), QByteArray::fromStdString(files[i]));

    QStringList problems = Formatted(CheckVerbFolder(VerbFolderFromBytes(imported.files, ".")));
    problems.removeIf(
        [](const QString &line) { return line.contains(": warning: only ") || line.contains(" outside ASCII"); });
    QCOMPARE(problems, QStringList{});
}

void TestVerbImport::refuses_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("form longer than 25") << QByteArray("go,went,gone\nbe,was,beeeeeeeeeeeeeeeeeeeeeeeen\n")
                                         << QStringList{
                                                "table.csv:2:8: error: the past participle "
                                                "\"beeeeeeeeeeeeeeeeeeeeeeeen\" is 26 characters long; at most 25 fit"};
    QTest::newRow("simple pasts longer than their column")
        << QByteArray("misspell,misspelled/misspelt/mispelled,misspelled\n")
        << QStringList{"table.csv:1:10: error: the simple pasts \"misspelled,misspelt,mispelled\" are 29 characters "
                       "long together; at most 24 fit"};
    QTest::newRow("infinitive with its * longer than its column")
        << QByteArray("abcdefghijklmnopqrstuvwe,abcdefghijklmnopqrstuvwed,abcdefghijklmnopqrstuvwed\n"
                      "abcdefghijklmnopqrstuvwe,x,x\n")
        << QStringList{"table.csv:2:1: error: the infinitive \"abcdefghijklmnopqrstuvwe*\" is 25 characters long; at "
                       "most 24 fit"};
    QTest::newRow("more than three alternatives")
        << QByteArray("bid,bid/bade/bid/bidden,bid\n")
        << QStringList{"table.csv:1:5: error: more than three alternatives in the simple past (4)"};
    QTest::newRow("outside Latin-1")
        << QByteArray("go,went,gone\n\"\xc5\x91rizni\",\xc5\x91rizte,x\n")
        << QStringList{
               "table.csv:2:2: error: \"ő\" in the infinitive is outside Latin-1, which the verb files cannot hold",
               "table.csv:2:10: error: \"ő\" in the simple past is outside Latin-1, which the verb files cannot hold"};
    QTest::newRow("not UTF-8") << QByteArray("go,went,gone\nwalk,walk\xe9"
                                             "d,walked\n")
                               << QStringList{"table.csv:2:10: error: not UTF-8: save the table as UTF-8"};
    // An overlong comma must not become a comma that parts alternatives.
    QTest::newRow("overlong UTF-8") << QByteArray("go,went,gone\nbid,bid\xe0\x80\xac"
                                                  "bade,bid\n")
                                    << QStringList{"table.csv:2:8: error: not UTF-8: save the table as UTF-8"};
    QTest::newRow("surrogate in UTF-8") << QByteArray("go,went,gone\nwalk,walk\xed\xa0\x80"
                                                      "d,walked\n")
                                        << QStringList{"table.csv:2:10: error: not UTF-8: save the table as UTF-8"};
    QTest::newRow("empty and missing cells")
        << QByteArray(",went,gone\nget,got/,got\ngo,went\ngo\n")
        << QStringList{"table.csv:1:1: error: empty infinitive",
                       "table.csv:2:5: error: empty alternative in the simple past",
                       "table.csv:3:8: error: no past participle", "table.csv:4:3: error: no simple past"};
    QTest::newRow("more than six columns")
        << QByteArray("go,went,gone,goed,goed,N,x\n") << QStringList{"table.csv:1:26: error: more than six columns"};
    QTest::newRow("blank inside a form, * and / in the infinitive")
        << QByteArray("get up,got up,got up\nlearn*,learnt,learnt\nlie/lay,lay,lain\n")
        << QStringList{"table.csv:1:8: error: the simple past \"got up\" holds a blank; a form is one word",
                       "table.csv:1:15: error: the past participle \"got up\" holds a blank; a form is one word",
                       "table.csv:2:1: error: the infinitive is one word without \"*\", \"/\" or \",\"",
                       "table.csv:3:1: error: the infinitive is one word without \"*\", \"/\" or \",\""};
    // Found by fuzzing: the program would ask for "learned;learnt" as one form.
    QTest::newRow("\";\" inside a form")
        << QByteArray("go,went,gone\nlearn,learned;learnt,learned\n")
        << QStringList{"table.csv:2:7: error: the simple past \"learned;learnt\" holds a \";\"; part alternatives "
                       "with \"/\": \"learned/learnt\""};
    QTest::newRow("flag neither Y nor N, or against the forms")
        << QByteArray("go,went,gone,,,X\nstop,stopped,stopped,,,N\n")
        << QStringList{
               "table.csv:1:16: error: the doubling flag is Y, N or empty",
               "table.csv:2:24: error: doubling flag N builds \"stoped\"; Y builds \"stopped\" as the verb has it"};
    QTest::newRow("wrong pair that is right")
        << QByteArray("learn,learned/learnt,learned/learnt,learnt,learned\nbe,was/were,been,were,\n")
        << QStringList{"table.csv:1:37: error: the wrong pair \"learnt learned\" is right for \"learn\": the yes/no "
                       "test would have no wrong pair for it",
                       "table.csv:2:18: error: the wrong pair \"were been\" is right for \"be\": the yes/no test would "
                       "have no wrong pair for it"};
    QTest::newRow("(none) beside a wrong participle")
        << QByteArray("go,went,gone,(none),goed\n")
        << QStringList{"table.csv:1:21: error: a wrong past participle beside \"(none)\""};
    QTest::newRow("the same verb twice") << QByteArray("go,went,gone\nwalk,walked,walked\ngo,went,gone\n")
                                         << QStringList{"table.csv:3:1: error: \"go\" is also at line 1"};
    // Exported as the wrong simple past, it would come back as "no wrong pair".
    QTest::newRow("(none) as a form") << QByteArray("inf)nd,(none),an,,N\n")
                                      << QStringList{"table.csv:1:8: error: \"(none)\" as the simple past: it only "
                                                     "means \"no wrong pair\", as the wrong simple past"};
    // Latin-1 "\xfe\xff" at the start of a file is the byte order mark of UTF-16.
    QTest::newRow("a file would begin with a byte order mark")
        << QByteArray("\xc3\xbe\xc3\xbfyhang,hanged,hanged\n")
        << QStringList{
               "table.csv:1:1: error: the infinitive \"\xc3\xbe\xc3\xbfyhang\" would begin irregular.txt with the "
               "bytes of a byte order mark"};
    QTest::newRow("quote not closed") << QByteArray("go,went,\"gone\n")
                                      << QStringList{"table.csv:1:9: error: a quoted cell is not closed"};
    // A cell of several lines before the verb's puts its cells further down.
    QTest::newRow("a verb's cells below its row's start")
        << QByteArray("notes,infinitive,simple past,past participle,doubling\n\"a\nb\",go,went,gone,\n"
                      "\"c\nd\",go,went,gone,\n\"e\nf\",stop,stoped,stoped,Y\n")
        << QStringList{
               "table.csv:1:1: note: column 1 \"notes\" is not a column the tool knows; ignored",
               "table.csv:5:4: error: \"go\" is also at line 2",
               "table.csv:7:23: error: doubling flag Y builds \"stopped\"; N builds \"stoped\" as the verb has it"};
}

// Nothing is written, and each problem names the table's line and column.
void TestVerbImport::refuses()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, problems);

    const ImportResult imported = ImportTable(table.toStdString(), "table.csv");
    if (Formatted(imported.problems) != problems)
        qInfo().noquote() << "found:\n" + Formatted(imported.problems).join('\n');
    QCOMPARE(Formatted(imported.problems), problems);
    QCOMPARE(imported.files, FourFiles{});
}

// The folder is made when missing; existing files stay unless forced; no
// temporary folder is left behind.
void TestVerbImport::writesAllOrNone()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("new/en-GB");
    const auto write = [&](const FourFiles &files, bool force) {
        return QString::fromStdString(WriteVerbFilesAtomically(QFile::encodeName(folder).toStdString(), files, force));
    };
    const auto contents = [&] {
        QList<QByteArray> bytes;
        for (const char *name : {"regular.txt", "irregular.txt", "regular.dat", "irregular.dat"})
            bytes << Read(folder + '/' + name);
        return bytes;
    };
    const FourFiles first{"a\n", "b\n", "c\n", "d\n"}, second{"e\n", "f\n", "g\n", "h\n"};

    QCOMPARE(write(first, false), QString());
    QCOMPARE(contents(), (QList<QByteArray>{"a\n", "b\n", "c\n", "d\n"}));

    QVERIFY(QFile::remove(folder + "/irregular.dat"));
    QCOMPARE(write(second, false), folder + "/regular.txt exists; --force replaces it");
    QCOMPARE(contents(), (QList<QByteArray>{"a\n", "b\n", "c\n", "(missing)"}));

    QCOMPARE(write(second, true), QString());
    QCOMPARE(contents(), (QList<QByteArray>{"e\n", "f\n", "g\n", "h\n"}));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"irregular.dat", "irregular.txt", "regular.dat", "regular.txt"}));
}

// A table of millions of verbs made a regular.txt the program refuses.
void TestVerbImport::refusesWhatTheProgramWould()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const FourFiles files{std::string(64 * 1024 * 1024 + 1, ' '), "", "", ""};
    QCOMPARE(
        QString::fromStdString(WriteVerbFilesAtomically(QFile::encodeName(dir.path()).toStdString(), files, false)),
        QString("regular.txt would be larger than 64 MiB, the most the program reads of a verb file; make two "
                "sets of fewer verbs"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}

void TestVerbImport::finishesInterruptedSwap_data()
{
    QTest::addColumn<bool>("complete"); // the new files were whole when the swap was cut
    QTest::addColumn<int>("swapped");   // files renamed into place before the cut
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("note");

    QTest::newRow("cut while writing") << false << 0 << QByteArray("old\n") << "before its files were written";
    QTest::newRow("cut before the first rename") << true << 0 << QByteArray("new\n") << "it is finished now";
    QTest::newRow("cut between renames") << true << 2 << QByteArray("new\n") << "it is finished now";
}

// The swap left as a kill leaves it: the next import finishes it, or drops
// it when its new files were not whole, and says so. A mixed set stayed.
void TestVerbImport::finishesInterruptedSwap()
{
    QFETCH(bool, complete);
    QFETCH(int, swapped);
    QFETCH(QByteArray, expected);
    QFETCH(QString, note);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const char *const names[] = {"regular.txt", "irregular.txt", "regular.dat", "irregular.dat"};
    const QString swap = dir.filePath(".vokaro-verbs-0");
    QVERIFY(QDir(dir.path()).mkdir(".vokaro-verbs-0"));
    for (int i = 0; i < 4; ++i) {
        WriteFile(dir.filePath(names[i]), "old\n");
        WriteFile(swap + '/' + names[i], complete ? "new\n" : "ne");
        if (i < swapped) {
            QVERIFY(QFile::rename(dir.filePath(names[i]), swap + '/' + names[i] + ".old"));
            QVERIFY(QFile::rename(swap + '/' + names[i], dir.filePath(names[i])));
        }
    }
    if (complete)
        WriteFile(swap + "/complete", "");

    const auto notes = FinishInterruptedImports(QFile::encodeName(dir.path()).toStdString());
    QCOMPARE(notes.size(), std::size_t(1));
    QVERIFY2(QString::fromStdString(notes[0]).contains(note), notes[0].c_str());
    for (const char *name : names)
        QCOMPARE(Read(dir.filePath(name)), expected);
    QVERIFY(!QDir(swap).exists());
}

void TestVerbImport::readsTeachersTables_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<QByteArray>("irregularTxt");

    const QByteArray goSwim =
        QByteArray::fromStdString(TextLines({Cols({"go", "went", "gone"}), Cols({"swim", "swam", "swum"})}));
    // clang-format off
    QTest::newRow("UTF-8 with BOM, semicolons, CR LF")
        << QByteArray("\xef\xbb\xbfinfinitive;simple past;past participle\r\ngo;went;gone\r\nswim;swam;swum\r\n")
        << QStringList{} << goSwim;
    QTest::newRow("UTF-16LE with BOM")
        << Utf16("Infinitive\tSimple past\tPast participle\r\ngo\twent\tgone\r\nswim\tswam\tswum\r\n", false)
        << QStringList{} << goSwim;
    QTest::newRow("UTF-16BE with BOM")
        << Utf16("go,went,gone\nswim,swam,swum\n", true) << QStringList{} << goSwim;
    QTest::newRow("Windows-1252, as spreadsheets save CSV in Western Europe")
        << QByteArray("go;went;gone\ncaf\xe9;caf\xe9" "d;caf\xe9" "d\n")
        << QStringList{"table.csv:1:1: note: read as Windows-1252, as the bytes are not UTF-8 (save as UTF-8 to be sure)"}
        << QByteArray::fromStdString(TextLines({Cols({"go", "went", "gone"}),
                                                Cols({"caf\xe9", "caf\xe9" "d", "caf\xe9" "d"})}));
    QTest::newRow("British textbook header in its own order, a title and a translation")
        << QByteArray("Irregular verbs, year 7\n\nPast participle;Base form;Deutsch;Past simple\n"
                      "gone;go;gehen;went\nswum;swim;schwimmen;swam\n")
        << QStringList{"table.csv:1:1: note: skipped 1 row above the header at line 3 (a title?)",
                       "table.csv:3:27: note: column 3 \"Deutsch\" is not a column the tool knows; ignored"}
        << goSwim;
    QTest::newRow("short header names, case and blanks ignored")
        << QByteArray("VERB , Past,PARTICIPLE,Wrong past,wrong participle,Doubling\n"
                      "go,went,gone,goed,goed,N\nswim,swam,swum,swimmed,swimmed,Y\n")
        << QStringList{} << goSwim;
    QTest::newRow("a list in a cell of a semicolon table")
        << QByteArray("Verb;Past;Participle\nget;got;got, gotten\n")
        << QStringList{}
        << QByteArray::fromStdString(TextLines({Cols({"get", "got", "got,gotten"})}));
    QTest::newRow("warnings: capitals, swapped forms, a form the bundled set lacks")
        << QByteArray("Go,Went,Gone,(none)\ndrink,drunk,drank,(none)\nswim,swimmed,swum,(none)\n")
        << QStringList{"table.csv:1:1: warning: the infinitive \"Go\" has capitals, which learners must type as written",
                       "table.csv:2:7: warning: drunk drank looks swapped: the bundled set has drink, drank, drunk",
                       "table.csv:3:6: warning: \"swimmed\" is no form of \"swim\" in the bundled set, which has swim, "
                       "swam, swum"}
        << QByteArray::fromStdString(TextLines({Cols({"Go", "Went", "Gone"}), Cols({"drink", "drunk", "drank"}),
                                                Cols({"swim", "swimmed", "swum"})}));
    // clang-format on
}

// Tables as spreadsheets save them import, with a note for whatever was
// skipped or guessed and a warning for likely slips.
void TestVerbImport::readsTeachersTables()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, problems);
    QFETCH(QByteArray, irregularTxt);

    const ImportResult imported = ImportFile(table);
    const QStringList found = Formatted(imported.problems);
    if (found != problems)
        qInfo().noquote() << "found:\n" + found.join('\n');
    QCOMPARE(found, problems);
    QCOMPARE(QByteArray::fromStdString(imported.files[1]), irregularTxt);
}

void TestVerbImport::refusesTableFile_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("problems");

    // clang-format off
    QTest::newRow("an unquoted comma past the header")
        << QByteArray("infinitive,simple past,past participle\nbe,was, were,been\n")
        << QStringList{"table.csv:2:7: error: 4 cells where the header has 3: an unquoted \",\" inside a cell; quote "
                       "the cell: be,\"was, were\",been"};
    QTest::newRow("an unquoted comma, no header")
        << QByteArray("go,went,gone\nget,got,got, gotten\n")
        << QStringList{"table.csv:2:13: error: the cell \" gotten\" begins with a blank: an unquoted \",\" inside a "
                       "cell? Quote the cell: get,got,\"got, gotten\""};
    QTest::newRow("more cells than the header, no blank to tell which")
        << QByteArray("Verb;Past;Participle\nget;got;got;gotten\n")
        << QStringList{"table.csv:2:12: error: 4 cells where the header has 3: an unquoted \";\" inside a cell? "
                       "Quote a cell that holds one (\"got;gotten\") or part alternatives with \"/\""};
    QTest::newRow("blanks after every comma, a blank at a cell's end")
        << QByteArray("go, went, gone\nswim ,swam,swum\n")
        << QStringList{"table.csv:1:4: error: the cell \" went\" begins with a blank; remove the blanks after \",\"",
                       "table.csv:2:5: error: the cell \"swim \" ends with a blank; remove it"};
    QTest::newRow("empty") << QByteArray("") << QStringList{"table.csv:1:1: error: no verbs in the table: nothing to write"};
    QTest::newRow("blank lines only") << QByteArray("\n  \n\r\n,,\n")
        << QStringList{"table.csv:1:1: error: no verbs in the table: nothing to write"};
    QTest::newRow("a header only") << QByteArray("Verb;Past;Participle\n")
        << QStringList{"table.csv:1:1: error: a header and no verbs: nothing to write"};
    QTest::newRow("a header without participles, a column named twice")
        << QByteArray("Base form,Past,Simple past\ngo,went,went\n")
        << QStringList{"table.csv:1:1: error: the header has no past participle column (\"Past participle\" or "
                       "\"Participle\")",
                       "table.csv:1:16: error: a second simple past column (the first is column 2)"};
    QTest::newRow("UTF-16 without a byte order mark")
        << QByteArray("g\0o\0,\0w\0", 8)
        << QStringList{"table.csv:1:2: error: a NUL byte: UTF-16 without a byte order mark, or not a text table; save "
                       "the table as UTF-8 CSV"};
    QTest::newRow("UTF-8 but for one byte")
        << QByteArray("go,went,gone\ncaf\xc3\xa9,caf\xe9" "d,x\n")
        << QStringList{"table.csv:2:9: error: not UTF-8, though the rest of the table is: save the table as UTF-8"};
    QTest::newRow("a byte Windows-1252 lacks")
        << QByteArray("go,went,gone\nwalk,walk\x81" "d,x\n")
        << QStringList{"table.csv:2:10: error: neither UTF-8 nor Windows-1252 (a byte 129 that neither has): save the "
                       "table as UTF-8"};
    QTest::newRow("a zip archive that is no spreadsheet")
        << QByteArray("PK\x03\x04 not really a zip")
        << QStringList{"table.csv:1:1: error: a zip archive that cannot be opened: a damaged spreadsheet?"};
    QTest::newRow("an old .xls")
        << QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1 and more")
        << QStringList{"table.csv:1:1: error: an old Excel .xls (Office 97 to 2003) spreadsheet: save it as .xlsx, "
                       ".ods or CSV"};
    // clang-format on
}

// Nothing is written, and the table's line and column say where.
void TestVerbImport::refusesTableFile()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, problems);

    const ImportResult imported = ImportFile(table);
    if (Formatted(imported.problems) != problems)
        qInfo().noquote() << "found:\n" + Formatted(imported.problems).join('\n');
    QCOMPARE(Formatted(imported.problems), problems);
    QCOMPARE(imported.files, FourFiles{});
}

void TestVerbImport::readsSpreadsheets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("column");
    // Saved by LibreOffice Calc from class.csv.
    QTest::newRow("CSV") << "class.csv" << 39;
    QTest::newRow(".xlsx") << "class.xlsx" << 4;
    QTest::newRow(".ods") << "class.ods" << 4;
}

// A spreadsheet's first sheet gives what its CSV gives; positions are its
// rows and columns.
void TestVerbImport::readsSpreadsheets()
{
    QFETCH(QString, file);
    QFETCH(int, column);

    const QString path = QFINDTESTDATA("tables/" + file);
    const ImportResult imported = ImportFile(Read(path), file.toStdString());
    const QString column4 = column == 4 ? "column D" : "column 4";
    QCOMPARE(Formatted(imported.problems).mid(0, 2),
             (QStringList{file + ":1:1: note: skipped 1 row above the header at line 3 (a title?)",
                          file + ":3:" + QString::number(column) + ": note: " + column4 +
                              " \"Deutsch\" is not a column the tool knows; ignored"}));
    QCOMPARE(imported.problems.size(), std::size_t(2));
    QCOMPARE(QByteArray::fromStdString(imported.files[1]),
             QByteArray::fromStdString(
                 TextLines({Cols({"go", "went", "gone"}), Cols({"learn*", "learnt,learned", "learnt,learned"}),
                            Cols({"swim", "swam", "swum"}), Cols({"be", "was,were", "been"})})));
}

// A British "travelled" must not get the American "traveled" as the form
// the yes/no test shows as wrong.
void TestVerbImport::madeUpPairIsWrongInBothSets()
{
    const KnownVerbs known{{"travel", {{"traveled", "travelled"}, {"traveled", "travelled"}}}};
    const ImportResult imported = ImportRows(ParseTable("travel,travelled,travelled\n", "gb.csv"), "gb.csv", &known);
    QCOMPARE(imported.madeUp.size(), std::size_t(1));
    QCOMPARE(imported.madeUp[0].past + ' ' + imported.madeUp[0].participle, std::string("travelt travelt"));
    QCOMPARE(ImportTable("travel,travelled,travelled\n", "gb.csv").madeUp[0].past, std::string("traveled"));
}

QTEST_APPLESS_MAIN(TestVerbImport)
#include "tst_verbimport.moc"
