// SPDX-License-Identifier: GPL-3.0-or-later
#include "verbfixture.h"
#include "verbtool/folderwriter.h"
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
    QTest::newRow("quote not closed") << QByteArray("go,went,\"gone\n")
                                      << QStringList{"table.csv:1:9: error: a quoted cell is not closed"};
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

QTEST_APPLESS_MAIN(TestVerbImport)
#include "tst_verbimport.moc"
