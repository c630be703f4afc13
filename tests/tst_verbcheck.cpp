// SPDX-License-Identifier: GPL-3.0-or-later
#include "oddfiles.h"
#include "verbfixture.h"
#include "verbs/listtest.h"
#include "verbs/questiondraw.h"
#include "verbs/readverbs.h"
#include "verbtool/setsummary.h"
#include "verbtool/verbcheck.h"
#include "verbtool/verbfolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <string>
#include <tuple>

namespace {

// The problems of a folder as the command prints them, with the folder left
// out of the file names. Unless counts is set, the warnings about too few
// verbs for the default tests are left out: every small fixture has them.
QStringList Check(const QString &folder, bool counts)
{
    // The lines keep the order in which CheckVerbFolder gives the problems. The tests compare
    // whole lists, so a change of that order fails them even when each message is still right.
    QStringList lines;
    // encodeName turns the Qt path into the bytes the file system uses, because ReadVerbFolder
    // takes a plain path and not a QString.
    for (const Problem &problem : CheckVerbFolder(ReadVerbFolder(QFile::encodeName(folder).toStdString()))) {
        // The temporary folder has another name in each run, so a fixed expected text can match
        // only once the folder is cut away: "/tmp/x/regular.txt:1:1: ..." becomes
        // "regular.txt:1:1: ...".
        const QString line = QString::fromStdString(FormatProblem(problem)).remove(folder + '/');
        // The filter goes by the wording of the message. If the text after "warning:" no longer
        // begins with "only", these warnings turn up in nearly every row of the tests that pass
        // false.
        if (counts || !line.contains(": warning: only "))
            lines << line;
    }
    return lines;
}

// Cols pads each column but the last to 25 characters, so the infinitive is in columns 1 to 25,
// the simple past in 26 to 50 and the participle from 51 on. The empty third column is what pads
// this line to exactly 50, the length asked of regular.txt.
const std::string kWalk = Cols({"walk", "walked", ""}); // padded to 50
const std::string kTalk = Cols({"talk", "talked", ""});
// The last column is not padded, so this line ends with "gone", at column 54. Lines of
// irregular.txt may end anywhere after column 50.
const std::string kGo = Cols({"go", "went", "gone"});

} // namespace

// Qt Test finds the tests as private slots and pairs them by name: X_data() builds a table, then
// X() runs once for each row and takes its values with QFETCH. A slot whose name does not match
// its _data partner gets no rows.
class TestVerbCheck : public QObject {
    Q_OBJECT

private slots:
    void planted_data();
    void planted();
    void unreadable_data();
    void unreadable();
    void loadsAsTheProgram_data();
    void loadsAsTheProgram();
    void glosses_data();
    void glosses();
    void spokenHints_data();
    void spokenHints();
    void verbsPerTest_data();
    void verbsPerTest();
    void sameWithoutTheTable_data();
    void sameWithoutTheTable();
};

// Each row is a whole verb folder and the exact problems it must give. The same rows also feed
// sameWithoutTheTable, so a row added here is tested with both ways of holding a folder.
void TestVerbCheck::planted_data()
{
    // clang-format off
    QTest::addColumn<Files>("files");
    // Passed on to Check: true keeps the warnings about too few verbs. The values of a row must
    // follow the order and the types of these columns, or Qt Test stops at the row.
    QTest::addColumn<bool>("counts");
    QTest::addColumn<QStringList>("problems");

    // Files takes the contents in the order regular.txt, irregular.txt, regular.dat,
    // irregular.dat. A line of a .dat file is a doubling flag, Y or N, with or without a proposal
    // after it, so the bare "N" is no fault.
    QTest::newRow("clean") << Files{Lines({kWalk}), Lines({kGo}), "N\n", Lines({Dat("N", "goed", "gone")})} << false
                           << QStringList{};

    // The problem points at the first alternative too many: the simple past begins at column 26
    // and "bid,bade,bid," takes 13 characters, so "bidden" is at column 39.
    QTest::newRow("more than three alternatives")
        << Files{"", Lines({Cols({"bid", "bid,bade,bid,bidden", "bid"})}), "", "N\n"} << false
        << QStringList{"irregular.txt:1:39: error: more than three alternatives of the simple past (4)"};

    // The line for "talk" is left out, so "stoped" stands where the proposal for "talk" should be.
    // That misfit is what tells where the shift begins; the counts alone, 3 and 4, would not.
    const Files shifted{Lines({kWalk, kTalk, Cols({"stop", "stopped", ""}), Cols({"plan", "planned", ""})}), "",
                        Lines({Dat("Y", "walkt", "walkt"), Dat("Y", "stoped", "stoped"), Dat("Y", "planed", "planed")}),
                        ""};
    // Flags before the shift are judged; those after it are not.
    QTest::newRow("dat lines: one missing, shift named")
        << shifted << false
        << QStringList{"regular.dat:1:1: error: doubling flag Y builds \"walkked\" for \"walk\"; N builds \"walked\" "
                       "as the verb has it",
                       "regular.dat:2:1: error: 3 lines for the 4 verbs of regular.txt: a line is missing; flags and "
                       "proposals are shifted from \"talk\" (regular.txt:2) on; later flags and proposals are checked "
                       "once the count is right"};
    QTest::newRow("dat lines: one too many, shift named")
        << Files{Lines({kWalk, kTalk, Cols({"stop", "stopped", ""})}), "",
                 Lines({Dat("N", "walkt", "walkt"), "N", Dat("N", "talkt", "talkt"), Dat("Y", "stoped", "stoped")}), ""}
        << false
        << QStringList{"regular.dat:2:1: error: 4 lines for the 3 verbs of regular.txt: a line too many; flags and "
                       "proposals are shifted from \"talk\" (regular.txt:2) on; later flags and proposals are checked "
                       "once the count is right"};
    // "beg" put in between, its line added at the end: one error, not one per line.
    QTest::newRow("dat lines: in step no more from a verb put in between")
        << Files{Lines({kWalk, Cols({"beg", "begged", ""}), Cols({"jump", "jumped", ""}), Cols({"kick", "kicked", ""}),
                        Cols({"look", "looked", ""})}),
                 "",
                 Lines({Dat("N", "walkt", "walkt"), Dat("N", "jumpt", "jumpt"), Dat("N", "kickt", "kickt"),
                        Dat("N", "lookt", "lookt"), Dat("Y", "beged", "beged")}),
                 ""}
        << false
        << QStringList{"regular.dat:2:1: error: the lines are out of step with the verbs from \"beg\" (regular.txt:2) "
                       "on: this line fits \"jump\", the next verb, and the line of \"beg\" is missing here (was it "
                       "added at the end?); each verb's line must be at its verb's place; later flags and proposals are "
                       "checked once the lines are in order"};
    // Each .dat file has one line that is not blank. The loader reads the two files as one run of
    // lines, so "walk" gets the first, "talk" takes the one meant for "go", and "go" is left with
    // none. The bare flags fit no verb better than another, so no start of a shift is named.
    QTest::newRow("dat lines: one too few, empty lines not counted")
        << Files{Lines({kWalk, kTalk}), Lines({kGo}), "N\n\n", "\nN\n"} << false
        << QStringList{"regular.dat:2:1: error: 1 line for the 2 verbs of regular.txt; the count runs on into "
                       "irregular.dat, so its verbs are shifted too; later flags and proposals are checked once the "
                       "count is right"};
    QTest::newRow("dat lines: one too many")
        << Files{Lines({kWalk}), Lines({kGo}), "N\n", "N\n\nN\n"} << false
        << QStringList{"irregular.dat:3:1: error: 2 lines for the 1 verb of irregular.txt; later flags and proposals "
                       "are checked once the count is right"};

    // Both lines are still 50 characters long (5 + 20 + 6 + 19), so the odd byte at column 5 is
    // the only fault. The length 5 given to std::string keeps the NUL, at which a plain literal
    // would end.
    QTest::newRow("tab and NUL") << Files{Lines({"walk\t" + std::string(20, ' ') + "walked" + std::string(19, ' '),
                                                 std::string("talk\0", 5) + std::string(20, ' ') + "talked" +
                                                     std::string(19, ' ')}),
                                          "", "N\nN\n", ""}
                                 << false
                                 << QStringList{"regular.txt:1:5: error: tab: columns are padded with blanks",
                                                "regular.txt:2:5: error: NUL byte"};
    // A fault of the whole file is reported once, without what follows from it.
    QTest::newRow("byte-order mark")
        << Files{"\xef\xbb\xbf" + Lines({kWalk}), "", "N\n", ""} << false
        << QStringList{
               "regular.txt:1:1: error: byte-order mark: it becomes part of the first line; save the file without it"};
    // The size is given because the text is full of NUL bytes: 2 for the byte-order mark and 2 for
    // each of 8 characters, 18 in all.
    QTest::newRow("UTF-16") << Files{Lines({kWalk}), QByteArray("\xff\xfeg\0o\0 \0w\0e\0n\0t\0\n\0", 18), "N\n", "N\n"}
                            << false
                            << QStringList{"irregular.txt:1:1: error: the file is UTF-16; save it as plain 8-bit text"};
    // Without it, irregular.dat's lines would go to the verbs of regular.txt.
    QTest::newRow("UTF-16 regular.dat")
        << Files{Lines({kWalk, Cols({"stop", "stopped", ""})}), Lines({Cols({"swim", "swam", "swum"}), kGo}),
                 QByteArray("\xff\xfeY\0\n\0", 6), Lines({Dat("Y", "swimmed", "swimmed"), Dat("N", "goed", "gone")})}
        << false << QStringList{"regular.dat:1:1: error: the file is UTF-16; save it as plain 8-bit text"};
    // The literals are split after \xa9 because the "b" of "but" is a hex digit and would be read
    // as part of the escape. Nothing in the file speaks for Latin-1, so one error for the whole
    // file is due instead of a warning at each letter; compare the row "outside ASCII", which has
    // both encodings.
    QTest::newRow("UTF-8 file")
        << Files{Lines({kWalk, Cols({"d\xc3\xa9"
                                     "but",
                                     "d\xc3\xa9"
                                     "buted",
                                     ""})}),
                 "", "N\nN\n", ""}
        << false
        << QStringList{"regular.txt:2:2: error: the file is UTF-8 (\"é\"); the program reads Latin-1 and shows \"Ã©\", "
                       "which a learner cannot type: save the file as Latin-1 (ISO 8859-1)"};
    // The program reads Latin-1, so such a file is right as it is.
    QTest::newRow("Latin-1 file") << Files{Lines({Cols({"\xe9lope", "\xe9loped", ""})}), "", "N\n", ""} << false
                                  << QStringList{};

    // The 27 characters from column 26 on reach column 52. The simple past is therefore cut to
    // "misspelled,misspelt,spell" and "ed" falls into the participle, so no pair of forms is
    // regular and the "*" is reported as well.
    QTest::newRow("columns: past runs into the participle")
        << Files{"", Lines({Cols({"misspell*", ""}) + "misspelled,misspelt,spelled"}), "", "N\n"} << false
        << QStringList{"irregular.txt:1:9: warning: \"misspell\" is marked \"*\" but none of its forms is regular",
                       "irregular.txt:1:26: error: \"misspelled,misspelt,spelled\" runs past column 50"};
    // Two blanks follow the flag instead of one, which puts the first form at column 4 instead of
    // 3. The 17 blanks after it bring the second form to its right column, 28 (3 + 7 + 17 + 1), so
    // only the first is reported.
    QTest::newRow("columns: proposal out of place")
        << Files{Lines({kWalk}), Lines({Cols({"teach", "taught", "taught"})}), Lines({Dat("N", "walkt", "walkt")}),
                 Lines({"N  teached" + std::string(17, ' ') + "teached"})}
        << false
        << QStringList{"irregular.dat:1:4: error: \"teached\" starts at column 4, off its column (columns start at 1, "
                       "3 and 28)"};

    // The simple past comes from the end of the line, so a wrong length does harm only at times.
    // Of the 31 characters of "telephone", the last 25 begin with "one"; with "look" they begin
    // after the short infinitive and still give "looked". The first is an error, the second only a
    // warning.
    QTest::newRow("regular.txt: lines not 50 long")
        << Files{Lines({kWalk, Cols({"telephone", "phoned"}), kTalk + "      ", "open", Cols({"look", "looked"})}), "",
                 "N\nN\nN\nN\nN\n", ""}
        << false
        << QStringList{"regular.txt:2:1: error: line is 31 characters long, not 50: the simple past is read from its "
                       "last 25 characters as \"one                phoned\"",
                       "regular.txt:3:1: error: line is 56 characters long, not 50: the simple past is read from its "
                       "last 25 characters as \"\"",
                       "regular.txt:4:1: error: line is 4 characters long, not 50: the simple past is read from its "
                       "last 25 characters as \"open\"",
                       "regular.txt:5:1: warning: line is 31 characters long, not 50 (the simple past is read from the "
                       "last 25 characters; pad the line with blanks)"};

    // The column is that of the separator and not of the form: 26 + 6 = 32 in the simple past, 51
    // + 6 = 57 in the participle. Each column of forms gives one error, however many slashes it
    // has.
    QTest::newRow("slash between alternatives")
        << Files{"", Lines({Cols({"chide", "chided/chid", "chided/chid/chidden"})}), "", "N\n"} << false
        << QStringList{"irregular.txt:1:32: error: \"/\" between alternatives of the simple past \"chided/chid\": the "
                       "program would take it as one form; separate them with commas and no blank: \"chided,chid\"",
                       "irregular.txt:1:57: error: \"/\" between alternatives of the past participle "
                       "\"chided/chid/chidden\": the program would take it as one form; separate them with commas and "
                       "no blank: \"chided,chid,chidden\""};
    // The separator and the blank after it are one fault: the error is at the semicolon, column
    // 31, and the proposed text has neither.
    QTest::newRow("semicolon between alternatives")
        << Files{"", Lines({Cols({"dive", "dived; dove", "dived"})}), "", "N\n"} << false
        << QStringList{"irregular.txt:1:31: error: \";\" between alternatives of the simple past \"dived; dove\": the "
                       "program would take it as one form; separate them with commas and no blank: \"dived,dove\""};
    // With no comma at all the blank itself is taken as the separator: "got" fills columns 51 to
    // 53, so the error is at column 54.
    QTest::newRow("blank between alternatives")
        << Files{"", Lines({Cols({"get", "got", "got gotten"})}), "", "N\n"} << false
        << QStringList{"irregular.txt:1:54: error: a blank between alternatives of the past participle \"got gotten\": "
                       "the program would take it as one form; separate them with commas and no blank: "
                       "\"got,gotten\""};

    // Where there is a comma, a blank beside it is an error of its own, with another text than a
    // missing comma. The column is that of the blank: 55 after "got," and 57 after "forgot".
    QTest::newRow("blanks beside commas")
        << Files{"", Lines({Cols({"get", "got", "got, gotten"}), Cols({"forget", "forgot", "forgot ,forgotten"})}), "",
                 "N\nN\n"}
        << false
        << QStringList{"irregular.txt:1:55: error: blank after a comma: it becomes part of the past participle",
                       "irregular.txt:2:57: error: blank before a comma: it becomes part of the past participle"};

    // A line of blanks still counts as a verb and so needs its .dat line. In regular.dat the
    // blanks of "N   " reach column 3 and make a proposal with two empty forms, while the bare "N"
    // below it has no proposal and is right. The doubled comma gives an empty form at column 55,
    // after "got,".
    QTest::newRow("empty infinitive and forms")
        << Files{Lines({kWalk, std::string(50, ' ')}),
                 Lines({Cols({"burn*", ",burnt", "burned,burnt"}), Cols({"get", "got", "got,,gotten"})}), "N   \nN\n",
                 "N\nN\n"}
        << false
        << QStringList{"regular.txt:2:1: error: empty infinitive",
                       "regular.txt:2:26: error: empty simple past",
                       "irregular.txt:1:5: warning: \"burn\" is marked \"*\" but none of its forms is regular",
                       "irregular.txt:1:26: error: empty simple past",
                       "irregular.txt:2:55: error: empty past participle",
                       "regular.dat:1:3: error: empty proposal simple past",
                       "regular.dat:1:28: error: empty proposal past participle"};

    // Infinitives are compared without the "*", so "dream" repeats "dream*". The same verb in both
    // files is right only if irregular.txt marks it: "hang" with "hang*" gives no problem, "walk"
    // without the mark does.
    QTest::newRow("duplicates")
        << Files{Lines({kWalk, kTalk, kWalk, Cols({"hang", "hanged", ""})}),
                 Lines({Cols({"dream*", "dreamed,dreamt", "dreamed,dreamt"}), Cols({"walk", "walked", "walked"}),
                        Cols({"dream", "dreamt", "dreamt"}), Cols({"hang*", "hung", "hung"})}),
                 "N\nN\nN\nN\n", "N\nN\nN\nN\n"}
        << false
        << QStringList{
               "regular.txt:3:1: error: \"walk\" is also at line 1",
               "irregular.txt:2:1: warning: \"walk\" has only the regular forms \"walked\"; it belongs in regular.txt",
               "irregular.txt:2:1: warning: \"walk\" is also in regular.txt:1; mark it \"*\" if it has both conjugations",
               "irregular.txt:3:1: error: \"dream\" is also at line 1"};

    // A flag is judged by the regular past it builds: N makes "stoped" and Y makes "visitted",
    // which the verbs do not have. For "study" N builds "studied", as it should. A verb of
    // irregular.txt is judged by its regular alternative, here "fitted" of "fit*".
    QTest::newRow("doubling flag and \"*\"")
        << Files{Lines({Cols({"stop", "stopped", ""}), Cols({"visit", "visited", ""}), Cols({"study", "studied", ""})}),
                 Lines({Cols({"burn", "burned,burnt", "burned,burnt"}), Cols({"go*", "went", "gone"}),
                        Cols({"fit*", "fitted,fit", "fitted,fit"})}),
                 "N\nY\nN\n", "N\nN\nN\n"}
        << false
        << QStringList{"irregular.txt:1:1: warning: \"burn\" has regular forms but no \"*\" after the infinitive",
                       "irregular.txt:2:3: warning: \"go\" is marked \"*\" but none of its forms is regular",
                       "regular.dat:1:1: error: doubling flag N builds \"stoped\" for \"stop\"; Y builds \"stopped\" "
                       "as the verb has it",
                       "regular.dat:2:1: error: doubling flag Y builds \"visitted\" for \"visit\"; N builds "
                       "\"visited\" as the verb has it",
                       "irregular.dat:3:1: error: doubling flag N builds \"fited\" for \"fit\"; Y builds \"fitted\" as "
                       "the verb has it"};

    // A proposal is meant as a wrong answer, so it must not be made up of right forms. "learnt
    // learned" is refused although its halves come from different alternatives; "goed gone" passes
    // because one wrong form is enough.
    QTest::newRow("proposals right as a pair")
        << Files{"",
                 Lines({Cols({"learn*", "learned,learnt", "learned,learnt"}), Cols({"be", "was,were", "been"}), kGo}),
                 "", Lines({Dat("N", "learnt", "learned"), Dat("N", "were", "been"), Dat("N", "goed", "gone")})}
        << false
        << QStringList{"irregular.dat:1:3: error: proposal \"learnt learned\" is right for \"learn\": the yes/no test "
                       "then has no wrong pair for it",
                       "irregular.dat:2:3: error: proposal \"were been\" is right for \"be\": the yes/no test then has "
                       "no wrong pair for it"};

    // The lone \xe9 of the first verb is Latin-1, so the file as a whole is not UTF-8, and each
    // "é" of two bytes is warned of at its own place: column 2 of the infinitive and 26 + 1 = 27
    // of the simple past.
    QTest::newRow("outside ASCII")
        << Files{Lines({Cols({"\xe9lope", "\xe9loped", ""}),
                        Cols({"d\xc3\xa9"
                              "but",
                              "d\xc3\xa9"
                              "buted",
                              ""})}),
                 "", "N\nN\n", ""}
        << false
        << QStringList{"regular.txt:2:2: warning: \"é\" is UTF-8; the program shows its bytes as Latin-1 \"Ã©\"",
                       "regular.txt:2:27: warning: \"é\" is UTF-8; the program shows its bytes as Latin-1 \"Ã©\""};

    // Called UTF-8, they would be copied into the message as they are, which is no UTF-8.
    QTest::newRow("surrogate and overlong bytes are not UTF-8")
        << Files{Lines({Cols({"x\xed\xa0\x80", "x\xed\xa0\x80"
                                               "ed",
                              ""}),
                        Cols({"y\xe0\x81\xa1", "y\xe0\x81\xa1"
                                               "ed",
                              ""})}),
                 "", "N\nN\n", ""}
        << false << QStringList{};

    // The verb after Ctrl-Z is not read, so two flags are the right number for this file. The
    // small "y" counts as N, which suits "walk", and so gives only the warning about its spelling.
    QTest::newRow("odd flag, Ctrl-Z, irregular in regular.txt")
        << Files{Lines({kWalk, Cols({"go", "went", ""})}) + "\x1a" + Lines({kTalk}), "", "y\nN\n", ""} << false
        << QStringList{"regular.txt:2:26: warning: \"went\" is not a regular simple past of \"go\"; irregular verbs "
                       "belong in irregular.txt",
                       "regular.txt:3:1: warning: nothing after the Ctrl-Z character (code 26) is read",
                       "regular.dat:1:1: warning: flag \"y\" is read as N; write Y or N"};

    // The one row that keeps the warnings about counts. "walk" and "go" make 2 verbs and 2
    // infinitives, 1 of them irregular and none with two pairs of forms. The first two warnings
    // are placed at regular.txt, the others at irregular.txt.
    QTest::newRow("too few verbs")
        << Files{Lines({kWalk}), Lines({kGo}), "N\n", "N\n"} << true
        << QStringList{"regular.txt:1:1: warning: only 2 verbs in all: a test of 20 questions asks 20 different verbs",
                       "regular.txt:1:1: warning: only 2 different infinitives: a list of the list test holds 10",
                       "irregular.txt:1:1: warning: only 1 irregular verb: the conjugation test on irregular verbs "
                       "only asks 20 questions",
                       "irregular.txt:1:1: warning: only 0 verbs with exactly two pairs of forms: the alternate-forms "
                       "test asks 20 questions"};
    // clang-format on
}

// Each planted fault is reported once, at its file, line and column.
void TestVerbCheck::planted()
{
    QFETCH(Files, files);
    QFETCH(bool, counts);
    QFETCH(QStringList, problems);

    // Each row gets a new folder, deleted when the function returns, so no file of one row is left
    // for the next.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteVerbFiles(dir.path(), files);
    CopyCompanions(dir.path());
    const QStringList found = Check(dir.path(), counts);
    // For lists QCOMPARE names only the first difference. The whole list is printed before it,
    // with quotes and line breaks as they are, since a failed QCOMPARE leaves the function.
    if (found != problems)
        qInfo().noquote() << "found:\n" + found.join('\n');
    QCOMPARE(found, problems);
}

// Each row puts something unreadable, or nothing, in the place of one file. That file must not be
// irregular.txt, because the test expects its duplicate "go" to be reported in every row.
void TestVerbCheck::unreadable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind"); // as oddfiles::Make takes it; "folder", or "" for none
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("missing") << "irregular.dat"
                             << "" << QStringList{"irregular.dat:1:1: error: file not found"};
    QTest::newRow("a folder") << "regular.txt"
                              << "folder" << QStringList{"regular.txt:1:1: error: cannot read: Is a directory"};
    // These hung the read or grew it without end.
    QTest::newRow("a FIFO") << "regular.txt"
                            << "fifo"
                            << QStringList{"regular.txt:1:1: error: cannot read: Is a FIFO (named pipe), not a file"};
    // The device never comes to an end of file, so its kind has to be seen before the bytes are
    // read.
    QTest::newRow("/dev/zero") << "irregular.dat"
                               << "device"
                               << QStringList{"irregular.dat:1:1: error: cannot read: Is a device, not a file"};
    // One byte over the limit: 64 * 1024 * 1024 + 1 = 67108865. A sparse file has this size
    // without taking up the space on the disk.
    QTest::newRow("over the program's limit")
        << "regular.dat"
        << "sparse:67108865"
        << QStringList{"regular.dat:1:1: error: larger than 64 MiB, the most the program reads from a verb file"};
    // spoken.txt is optional: only one that is there but unreadable is wrong.
    QTest::newRow("spoken.txt missing") << "spoken.txt"
                                        << "" << QStringList{};
    QTest::newRow("spoken.txt a folder") << "spoken.txt"
                                         << "folder"
                                         << QStringList{"spoken.txt:1:1: error: cannot read: Is a directory"};
    // spoken.txt has a smaller limit of its own: 1024 * 1024 + 1 = 1048577 bytes is the first size
    // refused.
    QTest::newRow("spoken.txt over the program's limit")
        << "spoken.txt"
        << "sparse:1048577"
        << QStringList{"spoken.txt:1:1: error: larger than 1 MiB, the most the program reads of it"};
}

// A file that cannot be read is one problem; the others are still checked.
// Without help.txt or a picture the program runs, with an error box.
void TestVerbCheck::unreadable()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QStringList, problems);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The two "go" lines are a planted fault that has nothing to do with the file of the row. It
    // shows that the check goes on after the unreadable file.
    WriteVerbFiles(dir.path(), Files{Lines({kWalk}), Lines({kGo, kGo}), "N\n", "N\nN\n"});
    CopyCompanions(dir.path());
    // The old file has to go first: mkdir fails where the name is taken. The row "missing" needs
    // no more than this.
    if (QFile::exists(dir.filePath(file)))
        QVERIFY(QFile::remove(dir.filePath(file)));
    if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir(file));
    else if (!kind.isEmpty())
        QVERIFY(oddfiles::Make(dir.filePath(file), kind));
    // Besides this one, no other problem may turn up. With regular.txt unreadable, for example,
    // regular.dat still has a line for "walk", and no error about the number of lines may follow
    // from that.
    problems << "irregular.txt:2:1: error: \"go\" is also at line 1";
    // Both lists are sorted because the duplicate is simply added at the end here, while the check
    // may report it before or after the unreadable file.
    problems.sort();
    QStringList found = Check(dir.path(), false);
    found.sort();
    QCOMPARE(found, problems);
}

// A line of spoken.txt has the written form in columns 1 to 25, the spoken form in 26 to 50 and
// the roles from column 51 on, separated by commas. Without a role the hint holds for all of them.
void TestVerbCheck::spokenHints_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("hints");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("hints for forms the verbs have")
        << Lines({Cols({"read", "red", "past,participle"}), Cols({"walk", "wok"}), Cols({"went", "wennt", "past"})})
        << QStringList{};
    // Only the faulty lines are reported: the one without a spoken form at column 26, where it
    // should start, and the one with the unknown role at column 51. The hint for "go" is right.
    QTest::newRow("lines the program skips")
        << Lines({Cols({"read", "", "past"}), Cols({"read", "red", "simple past"}), Cols({"go", "goh"})})
        << QStringList{"spoken.txt:1:26: error: no spoken form in columns 26-50 for \"read\"",
                       "spoken.txt:2:51: error: unknown role \"simple past\" (roles are infinitive, past and "
                       "participle)"};
    // A form must occur in the role given: "gone" is a participle of the fixture but no simple
    // past, so its hint is never used. "run" gives no role and is no form of any verb there.
    // "walked" serves in both of its roles.
    QTest::newRow("hints never used")
        << Lines({Cols({"read", "reed", "infinitive"}), Cols({"gone", "gon", "past"}), Cols({"run", "ran"}),
                  Cols({"walked", "wokt", "past,participle"})})
        << QStringList{"spoken.txt:2:1: warning: no verb has the form \"gone\" in the roles given: the hint is "
                       "never used",
                       "spoken.txt:3:1: warning: no verb has the form \"run\" in the roles given: the hint is "
                       "never used"};
    // clang-format on
}

// The hints are checked against the verbs of the folder, in their roles.
void TestVerbCheck::spokenHints()
{
    QFETCH(QByteArray, hints);
    QFETCH(QStringList, problems);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // These are the verbs the rows count on: walk, walked; read, read, read; go, went, gone. A
    // change here changes which hints are used.
    WriteVerbFiles(dir.path(), Files{Lines({kWalk}), Lines({Cols({"read", "read", "read"}), kGo}), "N\n", "N\nN\n"});
    CopyCompanions(dir.path());
    // Written last, so that the hints of the row are the ones checked, whatever the calls before
    // it put in the folder.
    WriteFile(dir.filePath("spoken.txt"), hints);
    QCOMPARE(Check(dir.path(), false), problems);
}

// The rows ask only that the tool and the program agree. What an odd line ought to mean is not
// stated here; the program's loader decides it.
void TestVerbCheck::loadsAsTheProgram_data()
{
    QTest::addColumn<QString>("folder"); // empty: the files below
    QTest::addColumn<Files>("files");

    // The environment variable must name the folder with the verb files, and en-GB must be a
    // folder in it. An empty folder name is kept for rows that bring their own files.
    const QString data = qEnvironmentVariable("VOKARO_DATA_DIR");
    QTest::newRow("American set") << data << Files{};
    QTest::newRow("British set") << data + "/en-GB" << Files{};
    // Gathers what the two readers could take differently: blank lines, \r at the start and before
    // a line, short and long lines, a verb of blanks only, empty forms, a blank before the "*",
    // text after Ctrl-Z, and more .dat lines than irregular.txt has verbs.
    QTest::newRow("odd lines") << QString()
                               << Files{"\r\n" + Lines({kWalk, "open", kTalk + "    x"}) + "\r" +
                                            Lines({std::string(50, ' ')}),
                                        Lines({Cols({"get", "got", "got, gotten"}), Cols({" dream *", "dreamt,", ",,"}),
                                               Cols({"be", "was,were", "been"})}) +
                                            "\x1a" + Lines({kGo}),
                                        "Y\n\nN  \n" + Lines({Dat("Y", "x", "")}),
                                        Lines({Dat("N", "goed", "gone"), "N", "Y", "N", "N"})};
}

// The tool sees each verb as the program's loader builds it.
void TestVerbCheck::loadsAsTheProgram()
{
    QFETCH(QString, folder);
    QFETCH(Files, files);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (folder.isEmpty()) {
        WriteVerbFiles(dir.path(), files);
        folder = dir.path();
    }
    const std::filesystem::path path = QFile::encodeName(folder).toStdString();
    TVerbs program;
    ReadVerbs(program, path);
    const VerbFolder tool = ReadVerbFolder(path);
    // Compared before the loop, and a failed QCOMPARE leaves the function, so the index i is valid
    // in both lists.
    QCOMPARE(tool.verbs.size(), program.size());
    // The whole verb is compared with its own ==, and the infinitive is given as the message
    // because an index alone would not say which verb differs.
    for (std::size_t i = 0; i < program.size(); ++i)
        QVERIFY2(tool.verbs[i].verb == program[i], program[i].Tenses[1].Inf.c_str());
}

// A gloss line has an infinitive in columns 1 to 25 and its meaning from column 26 on, in UTF-8.
// The contents are given as QByteArray and not as bare literals, which Qt Test would store as
// QString and refuse for this column.
void TestVerbCheck::glosses_data()
{
    QTest::addColumn<QString>("name"); // in glosses/
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("problems");

    // leftJustified counts bytes and does not cut, so the meaning starts at column 26 as long as
    // the infinitive is ASCII and at most 25 letters.
    const auto line = [](const char *infinitive, const char *meaning) {
        return QByteArray(infinitive).leftJustified(25, ' ') + meaning;
    };
    const QString de = "glosses/de.txt:";
    // clang-format off
    QTest::newRow("clean") << "de.txt" << "\xef\xbb\xbf" + line("go", "gehen") + "\r\n" + line("walk", "зайти") + "\r\n"
                           << QStringList{};
    QTest::newRow("verb of no file") << "de.txt" << line("go", "gehen") + "\n" + line("run", "laufen")
        << QStringList{de + "2:1: warning: \"run\" is no infinitive of the verb files; the program never shows its meaning"};
    // With one blank between them both words lie within the first 25 columns, so the infinitive is
    // read as "go gehen" and no meaning is left. Hence the hint about column 26.
    QTest::newRow("meaning in the infinitive's column") << "de.txt" << QByteArray("go gehen")
        << QStringList{de + "1:1: warning: \"go gehen\" is no infinitive of the verb files; the program never shows "
                            "its meaning (the meaning starts at column 26)"};
    // Of the 30 letters the first 25 are taken as the infinitive; the other five run on into the
    // meaning. The message therefore shows 25 of them.
    QTest::newRow("infinitive past its column") << "de.txt" << QByteArray(30, 'x') + " y"
        << QStringList{de + "1:1: warning: \"xxxxxxxxxxxxxxxxxxxxxxxxx\" is no infinitive of the verb files; the "
                            "program never shows its meaning (it runs past column 25)"};
    QTest::newRow("no meaning") << "de.txt" << QByteArray("go\n")
        << QStringList{de + "1:1: warning: no meaning of \"go\" (it starts at column 26); the program shows none"};
    QTest::newRow("no infinitive") << "de.txt" << line("", "gehen")
        << QStringList{de + "1:26: error: a meaning without an infinitive in columns 1 to 25"};
    QTest::newRow("second meaning") << "de.txt" << line("go", "gehen") + "\n\n" + line("go", "fahren")
        << QStringList{de + "3:1: warning: a second meaning of \"go\" (the first is on line 1); the program shows the first"};
    // Columns count characters, as an editor shows them.
    QTest::newRow("tab after a letter of two bytes") << "de.txt" << line("go", "über\tetw. gehen")
        << QStringList{de + "1:30: error: tab: columns are padded with blanks"};
    // The byte \xdf comes after the five characters of "zu Fu", at column 31. Only this line is
    // skipped: "go" on the next one is still read and gives no problem.
    QTest::newRow("Latin-1") << "de.txt" << line("walk", "zu Fu\xdf gehen") + "\n" + line("go", "gehen")
        << QStringList{de + "1:31: error: not UTF-8; the program skips this line (save the file as UTF-8)"};
    QTest::newRow("UTF-16") << "de.txt" << QByteArray("\xff\xfeg\0o\0", 6)
        << QStringList{de + "1:1: error: the file is UTF-16; save it as UTF-8"};
    QTest::newRow("name the program never reads") << "German.txt" << line("go", "gehen")
        << QStringList{"glosses/German.txt:1:1: warning: the program never reads this file: it reads "
                       "glosses/LANGUAGE.txt for an interface language code of two or three small letters "
                       "(\"de.txt\" for German)"};
    QTest::newRow("a folder") << "de.txt" << QByteArray()
        << QStringList{de + "1:1: error: cannot read: Is a directory; the program shows no meanings of this file"};
    // The border from both sides: 301 characters are warned of, at column 26 where the meaning
    // starts, and the next row shows that exactly 300 are not.
    QTest::newRow("meaning too long") << "de.txt" << line("go", QByteArray(301, 'x').constData())
        << QStringList{de + "1:26: warning: the meaning of \"go\" is longer than 300 characters; the program shows "
                            "the first 300"};
    QTest::newRow("meaning just short enough") << "de.txt" << line("go", QByteArray(300, 'x').constData())
        << QStringList{};
    // Neither the name nor the tab in it is reported, unlike German.txt above, whose ending makes
    // it look like a gloss file.
    QTest::newRow("other files left alone") << "README" << QByteArray("anything\tat all") << QStringList{};
    // clang-format on
}

// Each fault of a gloss file is reported where the teacher finds it; an
// empty bytes column makes the file a folder.
void TestVerbCheck::glosses()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, problems);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only "walk" and "go" are infinitives here, and the set has no fault of its own, so whatever
    // is reported comes from the gloss file.
    WriteVerbFiles(dir.path(), Files{Lines({kWalk}), Lines({kGo}), "N\n", Lines({Dat("N", "goed", "gone")})});
    CopyCompanions(dir.path());
    // mkpath also succeeds where the folder is there already, so it does not matter whether
    // CopyCompanions has made one.
    QVERIFY(QDir(dir.path()).mkpath("glosses"));
    if (bytes.isEmpty())
        QVERIFY(QDir(dir.path()).mkpath("glosses/" + name));
    else
        WriteFile(dir.filePath("glosses/" + name), bytes);
    const QStringList found = Check(dir.path(), false);
    if (found != problems)
        qInfo().noquote() << "found:\n" + found.join('\n');
    QCOMPARE(found, problems);
}

void TestVerbCheck::verbsPerTest_data()
{
    // clang-format off
    QTest::addColumn<Files>("files");
    // Verbs for yes/no and conjugation, irregular ones only, alternate
    // forms, different infinitives for a list, and with a regular conjugation.
    QTest::addColumn<QList<int>>("counts");

    QTest::newRow("one verb in each file")
        << Files{Lines({kWalk}), Lines({kGo}), "N\n", "N\n"} << QList<int>{2, 1, 0, 2, 1};
    // "dream" and "dream*" are two verbs with one infinitive: 2 for the yes/no test but 1 for a
    // list. Both have a regular conjugation, the second because of its "*", although "dreamt" is
    // its only form.
    QTest::newRow("an infinitive in both files is one for a list")
        << Files{Lines({Cols({"dream", "dreamed", ""})}), Lines({Cols({"dream*", "dreamt", "dreamt"})}), "N\n", "N\n"}
        << QList<int>{2, 1, 0, 1, 2};
    // Only "dream" has exactly two pairs of forms; "bid" has three and "go" one, which makes 1.
    // The last count is 0 although "dreamed" is regular, because without the "*" the verb is not
    // taken as having a regular conjugation.
    QTest::newRow("two triples are alternate forms, three are not")
        << Files{"", Lines({Cols({"dream", "dreamt,dreamed", "dreamt,dreamed"}), Cols({"bid", "bid,bade,bid", "bid,bidden,bid"}), kGo}),
                 "", PlainDat(3)}
        << QList<int>{3, 3, 1, 3, 0};
    QTest::newRow("case differs: two infinitives")
        << Files{Lines({kWalk, Cols({"Walk", "Walked", ""})}), "", PlainDat(2), ""} << QList<int>{2, 0, 0, 2, 2};
    // clang-format on
}

// The program before a test, check's warnings and the summary of import
// and pick count the same verbs for each test.
void TestVerbCheck::verbsPerTest()
{
    QFETCH(Files, files);
    QFETCH(QList<int>, counts);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteVerbFiles(dir.path(), files);
    const std::filesystem::path folder = QFile::encodeName(dir.path()).toStdString();

    TVerbs verbs;
    ReadVerbs(verbs, folder);
    // The order is that of the counts column. The last count is cast to int because count_if gives
    // a wider type, which the braces of a QList<int> do not accept.
    const QList<int> program{CountFitting(verbs, kYesNoTest, false), CountFitting(verbs, kConjugationTest, true),
                             CountFitting(verbs, kAlternatesTest, false), CountDistinctInfinitives(verbs),
                             int(std::ranges::count_if(verbs, &TVerb::Regular))};
    QCOMPARE(program, counts);

    // Every fixture is short of verbs: check names each count, in the order
    // all, list, irregular, alternate forms.
    const QRegularExpression only(": warning: only (\\d+) ");
    QList<int> warned;
    // This folder may have other problems too, so only the lines that match count, and the number
    // is taken from each.
    for (const QString &line : Check(dir.path(), true))
        if (const auto match = only.match(line); match.hasMatch())
            warned << match.captured(1).toInt();
    // counts is put into the order of the warnings. For the first row 2, 1, 0, 2, 1 becomes 2, 2,
    // 1, 0. The fifth count, of regular conjugations, has no warning.
    QCOMPARE(warned, (QList<int>{counts[0], counts[3], counts[1], counts[2]}));

    // The summary takes the contents of the four files in the order regular.txt, irregular.txt,
    // regular.dat, irregular.dat, and not the files on the disk.
    const SetSummary summary = SummarizeSet({files.regularTxt.toStdString(), files.irregularTxt.toStdString(),
                                             files.regularDat.toStdString(), files.irregularDat.toStdString()},
                                            folder, "set", "table", {});
    // front() of an empty list is undefined, so this has to be checked first.
    QVERIFY(!summary.err.empty());
    const QString said = QString::fromStdString(summary.err.front());
    // %1 stands twice because the yes/no and the conjugation test take the same verbs; one arg()
    // fills both places. The first row gives "yes/no 2, conjugation 2 (1 irregular), alternate
    // forms 0, list 2 (1 regular); ". Only the start is compared, as more text may follow.
    const QString expected =
        QString("set: warning: verbs per test: yes/no %1, conjugation %1 (%2 irregular), alternate "
                "forms %3, list %4 (%5 regular); ")
            .arg(counts[0])
            .arg(counts[1])
            .arg(counts[2])
            .arg(counts[3])
            .arg(counts[4]);
    QVERIFY2(said.startsWith(expected), qPrintable(said));
}

void TestVerbCheck::sameWithoutTheTable_data()
{
    // The columns counts and problems come along but are not used: this test compares two results
    // with each other, not with an expected list.
    planted_data();
}

// A set checked from its lines, as import's summary checks a large one,
// gives each verb as the loader made it and every problem the same.
void TestVerbCheck::sameWithoutTheTable()
{
    QFETCH(Files, files);

    // The order is that of the Files fields. toStdString keeps NUL bytes, which the rows with a
    // NUL and with UTF-16 depend on.
    const std::array<std::string, 4> bytes{files.regularTxt.toStdString(), files.irregularTxt.toStdString(),
                                           files.regularDat.toStdString(), files.irregularDat.toStdString()};
    const VerbFolder held = VerbFolderFromBytes(bytes, "set");
    const VerbFolder lines = VerbFolderFromBytes(bytes, "set", VerbTable::NotHeld);
    // Makes sure that this folder really holds no table; otherwise the comparisons below would set
    // the table against itself.
    QVERIFY(lines.table.empty());
    // Without a table the verbs have to be counted from the lines. The loop below uses the indexes
    // of held.verbs for both folders, so the numbers must be equal first.
    QCOMPARE(VerbCount(lines), held.verbs.size());
    QCOMPARE(lines.datLinesRead, held.datLinesRead);
    for (std::size_t i = 0; i < held.verbs.size(); ++i) {
        const LoadedVerb &verb = held.verbs[i];
        const VerbOrigin origin = VerbOriginOf(lines, i);
        // The text and the line number are compared for both files, since a verb built rightly
        // from the wrong line would still send the teacher to the wrong place.
        QCOMPARE(std::tuple(origin.txt, origin.txtLine, origin.datLine, origin.dat),
                 std::tuple(verb.txt, verb.txtLine, verb.datLine, verb.dat));
        // Here the verb is built anew from its lines alone and must equal the one the loader put
        // in the table.
        QVERIFY2(VerbFromLines(origin) == verb.verb, verb.verb.Tenses[1].Inf.c_str());
    }
    QCOMPARE(CountVerbsPerTest(lines), CountVerbsPerTest(held.table));
    // Problems are compared as printed text, so file, line, column, wording and order all count,
    // and a failure shows readable messages. The list named lines in here is not the folder of
    // that name outside.
    const auto formatted = [](const Problems &problems) {
        QStringList lines;
        for (const Problem &problem : problems)
            lines << QString::fromStdString(FormatProblem(problem));
        return lines;
    };
    QCOMPARE(formatted(CheckVerbFolder(lines)), formatted(CheckVerbFolder(held)));
}

// The tests need no application object, only files and strings. The .moc file has to be included
// after the class because the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_APPLESS_MAIN(TestVerbCheck)
#include "tst_verbcheck.moc"
