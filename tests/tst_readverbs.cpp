// SPDX-License-Identifier: GPL-3.0-or-later
#include "oddfiles.h"
#include "verbfixture.h"
#include "verbs/readverbs.h"
#include "verbs/verbfileerror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace {

// Puts a whole record on one line, so that a failed comparison shows all of it. The letters are
// the three flags, or a dash where one is off. All four slots are printed whatever NTenses says,
// so a stray string in an unused slot fails a test too. Slot 0 holds the forms from the .dat line,
// slots 1 to 3 the alternatives.
QString Describe(const TVerb &v)
{
    QString s =
        QString("%1%2%3 n=%4").arg(v.Irregular ? "I" : "-", v.Regular ? "R" : "-", v.Double ? "D" : "-").arg(v.NTenses);
    // Latin-1 turns each byte into one character, so bytes that are not valid UTF-8 still compare
    // exactly.
    for (int k = 0; k < 4; ++k)
        s += QString(" %1:%2/%3/%4")
                 .arg(k)
                 .arg(QString::fromLatin1(v.Tenses[k].Inf), QString::fromLatin1(v.Tenses[k].Past),
                      QString::fromLatin1(v.Tenses[k].Participle));
    return s;
}

QStringList Describe(const TVerbs &verbs)
{
    QStringList list;
    for (const auto &v : verbs)
        list << Describe(v);
    return list;
}

// What stopped a read; empty when nothing did.
struct ReadFailure {
    QString message;
    QString file;
};

} // namespace

class TestReadVerbs : public QObject {
    Q_OBJECT

private:
    // One folder serves all tests; init() empties it before each of them, and it is deleted with
    // this object.
    QTemporaryDir m_dir;
    void write(const char *name, const QByteArray &bytes);
    void write(const Files &files);
    ReadFailure readFailing(TVerbs &verbs);

private slots:
    void init();
    void load_data();
    void load();
    void splitLines_data();
    void splitLines();
    void tooManyAlternatives_data();
    void tooManyAlternatives();
    void missingFile_data();
    void missingFile();
    void unreadableFile_data();
    void unreadableFile();
    void notAFile_data();
    void notAFile();
    void manyCommas();
    void emptiesTableFirst();
};

void TestReadVerbs::write(const char *name, const QByteArray &bytes)
{
    WriteFile(m_dir.filePath(name), bytes);
}

// The four parts are regular.txt, irregular.txt, regular.dat and irregular.dat, in that order,
// which is also the order they are read in.
void TestReadVerbs::write(const Files &files)
{
    WriteVerbFiles(m_dir.path(), files);
}

// Turns a VerbFileError into its text and file name. The table is the caller's, so records read
// before the throw can still be counted afterwards. Any other exception passes through and fails
// the test.
ReadFailure TestReadVerbs::readFailing(TVerbs &verbs)
{
    try {
        ReadVerbs(verbs, m_dir.path().toStdString());
    } catch (const VerbFileError &e) {
        return {e.what(), QString::fromStdString(e.File())};
    }
    return {};
}

// Qt Test calls this before each test function and each data row, so files left by one row cannot
// reach the next.
void TestReadVerbs::init()
{
    // QDir::System is needed to list the FIFOs, sockets and broken links that notAFile() makes.
    for (const auto &name : QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        QFileInfo info(m_dir.filePath(name));
        // isDir() follows links, so without the second check a link to a folder would have its
        // target emptied instead of being removed itself.
        if (info.isDir() && !info.isSymLink())
            QVERIFY(QDir(info.filePath()).removeRecursively());
        else
            QVERIFY(QFile::remove(info.filePath()));
    }
}

static QByteArray B(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

// Each row gives the four files and the records expected from them in the form of Describe(). Cols
// sets its words in columns 25 characters wide and leaves the last one unpadded, which the rows on
// line length depend on.
void TestReadVerbs::load_data()
{
    // clang-format off
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("expected");

    const auto walk = B(Cols({"walk", "walked"}) + "\n");
    const QString walkRecord = "-R- n=1 0:// 1:walk/walked/walked 2:// 3://";

    QTest::newRow("regular verb") << Files{walk, "", "", ""} << QStringList{walkRecord};

    QTest::newRow("irregular, missing past falls back")
        << Files{"", B(Cols({"get", "got", "got,gotten"})), "", ""}
        << QStringList{"I-- n=2 0:// 1:get/got/got 2:get/got/gotten 3://"};

    // The asterisk sets the Regular flag and is taken off the infinitive.
    QTest::newRow("irregular with regular marker")
        << Files{"", B(Cols({"dream*", "dreamed,dreamt", "dreamed,dreamt"})), "", ""}
        << QStringList{"IR- n=2 0:// 1:dream/dreamed/dreamed 2:dream/dreamt/dreamt 3://"};

    // The larger count, 3 against 2, decides how many slots are filled. A gap takes the first
    // alternative, not the one before it: the empty second past becomes a, and the missing third
    // participle becomes p, not q.
    QTest::newRow("three alternatives, fall-backs on both sides")
        << Files{"", B(Cols({"x", "a,,c", "p,q"})), "", ""}
        << QStringList{"I-- n=3 0:// 1:x/a/p 2:x/a/q 3:x/c/p"};

    // The comma alone makes two alternatives. The second is empty and falls back to a, so both
    // slots end up equal.
    QTest::newRow("comma at the end gives an empty alternative")
        << Files{"", B(Cols({"x", "a,", "p"})), "", ""}
        << QStringList{"I-- n=2 0:// 1:x/a/p 2:x/a/p 3://"};

    QTest::newRow("blank after a comma belongs to the alternative")
        << Files{"", B(Cols({"get", "got", "got, gotten"})), "", ""}
        << QStringList{"I-- n=2 0:// 1:get/got/got 2:get/got/ gotten 3://"};

    // The participle column sets the count of 2. There is no first past to fall back to, so the
    // past stays empty in both slots.
    QTest::newRow("empty past column")
        << Files{"", B(Cols({"x", "", "p,q"})), "", ""}
        << QStringList{"I-- n=2 0:// 1:x//p 2:x//q 3://"};

    QTest::newRow("empty participle column")
        << Files{"", B(Cols({"x", "a"})), "", ""}
        << QStringList{"I-- n=1 0:// 1:x/a/ 2:// 3://"};

    QTest::newRow("asterisk after a blank keeps the blank")
        << Files{"", B(Cols({"be *", "was", "been"})), "", ""}
        << QStringList{"IR- n=1 0:// 1:be /was/been 2:// 3://"};

    // A line this short has no separate past column, so the whole line, trimmed, serves as
    // infinitive and past.
    QTest::newRow("regular line of 25 characters or fewer")
        << Files{"  walk \n", "", "", ""} << QStringList{"-R- n=1 0:// 1:walk/walk/walk 2:// 3://"};

    // Three blanks are not an empty line, so they make a record with empty forms. A line of no
    // characters makes none, as a later row shows.
    QTest::newRow("regular line of blanks is a verb")
        << Files{"   \n", "", "", ""} << QStringList{"-R- n=1 0:// 1:// 2:// 3://"};

    // The line is 75 characters long: 50 from Cols, 19 blanks and the six of "walked". The past is
    // its last 25 characters, so the middle column is passed over.
    QTest::newRow("regular line over 50 takes the last 25")
        << Files{B(Cols({"walk", "ignored", ""}) + std::string(19, ' ') + "walked\n"), "", "", ""}
        << QStringList{"-R- n=1 0:// 1:walk/walked/walked 2:// 3://"};

    // The line has 26 characters, so its last 25 begin at the b: nine letters, 15 blanks and the
    // x. Trimming takes nothing from inside, and the blanks stay in the form.
    QTest::newRow("regular short past reads the end of the infinitive")
        << Files{B(Cols({"abcdefghij", "x"}) + "\n"), "", "", ""}
        << QStringList{"-R- n=1 0:// 1:abcdefghij/bcdefghij               x/bcdefghij               x 2:// 3://"};

    QTest::newRow("trimming removes codes 0 to 32 only")
        << Files{QByteArray("\t\x01walk\x1f", 7) + QByteArray(19, ' ') + "walked\x7f\n", "", "", ""}
        << QStringList{"-R- n=1 0:// 1:walk/walked\x7f/walked\x7f 2:// 3://"};

    QTest::newRow("8-bit bytes are kept")
        << Files{"caf\xe9\n", "", "", ""} << QStringList{QString::fromLatin1("-R- n=1 0:// 1:caf\xe9/caf\xe9/caf\xe9 2:// 3://")};

    QTest::newRow("CR LF, CR and LF line ends")
        << Files{"a\r\nb\rc\nd", "", "", ""}
        << QStringList{"-R- n=1 0:// 1:a/a/a 2:// 3://", "-R- n=1 0:// 1:b/b/b 2:// 3://",
                       "-R- n=1 0:// 1:c/c/c 2:// 3://", "-R- n=1 0:// 1:d/d/d 2:// 3://"};

    // In regular.txt the b before the Ctrl-Z still counts and c is lost. In regular.dat only the
    // first Y is read, so the second verb is not doubled.
    QTest::newRow("Ctrl-Z ends the file")
        << Files{"a\nb\x1a\nc\n", "", "Y\n\x1aY\n", ""}
        << QStringList{"-RD n=1 0:// 1:a/a/a 2:// 3://", "-R- n=1 0:// 1:b/b/b 2:// 3://"};

    // Empty .dat lines are skipped and not counted, so Y still goes to a and N to b.
    QTest::newRow("empty lines create nothing and shift nothing")
        << Files{"\n\na\r\n\r\nb\n\n", "\n\r\n", "\nY\n\n\rN  \n\n", "\n"}
        << QStringList{"-RD n=1 0:// 1:a/a/a 2:// 3://", "-R- n=1 0:// 1:b/b/b 2:// 3://"};

    QTest::newRow("dat: flag and proposal forms")
        << Files{B(Cols({"stop", "stopped"})), "", B(Dat("Y", "stoped", "stoped")), ""}
        << QStringList{"-RD n=1 0:stop/stoped/stoped 1:stop/stopped/stopped 2:// 3://"};

    QTest::newRow("dat: one character is the flag alone")
        << Files{"stop", "", "Y", ""} << QStringList{"-RD n=1 0:// 1:stop/stop/stop 2:// 3://"};

    QTest::newRow("dat: three characters are the flag alone")
        << Files{"stop", "", "Y  ", ""} << QStringList{"-RD n=1 0:// 1:stop/stop/stop 2:// 3://"};

    // The fourth character makes the difference: the infinitive is now copied into slot 0, though
    // both forms are blank. With three or fewer, slot 0 stays empty.
    QTest::newRow("dat: four blanks-only characters set the proposal infinitive")
        << Files{"stop", "", "N   ", ""} << QStringList{"-R- n=1 0:stop// 1:stop/stop/stop 2:// 3://"};

    QTest::newRow("dat: lower-case y does not double")
        << Files{"stop", "", "y", ""} << QStringList{"-R- n=1 0:// 1:stop/stop/stop 2:// 3://"};

    QTest::newRow("dat: characters after 52 are ignored")
        << Files{"go", "", B(Dat("N", "goed", "goned") + std::string(30, ' ') + "junk"), ""}
        << QStringList{"-R- n=1 0:go/goed/goned 1:go/go/go 2:// 3://"};

    // The count of .dat lines does not start again for the second file. The third line of
    // regular.dat therefore goes to the irregular verb c, and the line in irregular.dat comes
    // fourth, with only three verbs to take it, and is dropped.
    QTest::newRow("dat: one running count across both files")
        << Files{"a\nb\n", B(Cols({"c", "c1", "c2"})), B(Dat("Y", "a1", "a2") + "\n" + Dat("N", "b1", "b2") + "\n" +
                                                          Dat("Y", "c3", "c4") + "\n"),
                 B(Dat("Y", "lost", "lost") + "\n")}
        << QStringList{"-RD n=1 0:a/a1/a2 1:a/a/a 2:// 3://", "-R- n=1 0:b/b1/b2 1:b/b/b 2:// 3://",
                       "I-D n=1 0:c/c3/c4 1:c/c1/c2 2:// 3://"};

    QTest::newRow("dat: fewer lines than verbs")
        << Files{"a\nb\n", "", "Y\n", ""}
        << QStringList{"-RD n=1 0:// 1:a/a/a 2:// 3://", "-R- n=1 0:// 1:b/b/b 2:// 3://"};

    QTest::newRow("order: regular verbs, then irregular verbs")
        << Files{walk, B(Cols({"go", "went", "gone"}) + "\n"), "N\n", "Y\n"}
        << QStringList{walkRecord, "I-D n=1 0:// 1:go/went/gone 2:// 3://"};

    QTest::newRow("no verbs at all") << Files{"", "", "", ""} << QStringList{};
    // clang-format on
}

void TestReadVerbs::load()
{
    QFETCH(Files, files);
    QFETCH(QStringList, expected);
    write(files);

    TVerbs verbs;
    ReadVerbs(verbs, m_dir.path().toStdString());
    QCOMPARE(Describe(verbs), expected);
}

void TestReadVerbs::splitLines_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("no final line end") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("final line end adds no line") << QByteArray("a\n") << QStringList{"a"};
    QTest::newRow("CR LF is one end") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    // The literal is split because a hex escape takes all hex digits that follow, and the a would
    // be read as one of them.
    QTest::newRow("Ctrl-Z first") << QByteArray("\x1a" "a") << QStringList{};
    QTest::newRow("Ctrl-Z mid-line") << QByteArray("ab\x1a" "cd\n") << QStringList{"ab"};
    // The length is given because the NUL would otherwise end the string after the a.
    QTest::newRow("NUL is data") << QByteArray("a\0b", 3) << QStringList{QString::fromLatin1("a\0b", 3)};
    // clang-format on
}

void TestReadVerbs::splitLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QStringList got;
    for (const auto &line : verbfile::SplitLines(bytes.toStdString()))
        got << QString::fromLatin1(line.data(), qsizetype(line.size()));
    QCOMPARE(got, lines);
}

void TestReadVerbs::tooManyAlternatives_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("irregular");
    QTest::addColumn<QString>("message");

    const std::string ok = Cols({"go", "went", "gone"});
    QTest::newRow("simple past, line 3 after an empty line")
        << B(ok + "\n\n" + Cols({"x", "a,b,c,d", "p"}) + "\n")
        << "irregular.txt, line 3: more than three alternatives";
    QTest::newRow("participle, CR LF lines")
        << B(ok + "\r\n" + Cols({"x", "a", "p,q,r,"}) + "\r\n")
        << "irregular.txt, line 2: more than three alternatives";
    // clang-format on
}

// The two records read before the bad line, walk and go, stay in the table, and the bad line adds
// none.
void TestReadVerbs::tooManyAlternatives()
{
    QFETCH(QByteArray, irregular);
    QFETCH(QString, message);
    write(Files{"walk\n", irregular, "", ""});

    TVerbs verbs;
    const ReadFailure failure = readFailing(verbs);
    QCOMPARE(failure.message, message);
    QCOMPARE(failure.file, "irregular.txt");
    QCOMPARE(verbs.size(), size_t(2));
    QCOMPARE(verbs[1].Tenses[1].Inf, "go");
}

// The counts follow the reading order: no verb before regular.txt, a and b before irregular.txt,
// and all three before either .dat file. The first verb is doubled only once regular.dat has been
// read.
void TestReadVerbs::missingFile_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<int>("verbsKept");
    QTest::addColumn<bool>("firstDoubled");

    QTest::newRow("regular.txt") << "regular.txt" << 0 << false;
    QTest::newRow("irregular.txt") << "irregular.txt" << 2 << false;
    QTest::newRow("regular.dat") << "regular.dat" << 3 << false;
    QTest::newRow("irregular.dat") << "irregular.dat" << 3 << true;
}

// A failure keeps every record read before it.
void TestReadVerbs::missingFile()
{
    QFETCH(QString, missing);
    QFETCH(int, verbsKept);
    QFETCH(bool, firstDoubled);
    write(Files{"a\nb\n", "c\n", "Y\n", "Y\n"});
    QVERIFY(QFile::remove(m_dir.filePath(missing)));

    TVerbs verbs;
    const ReadFailure failure = readFailing(verbs);
    QCOMPARE(failure.message, "File not found");
    QCOMPARE(failure.file, missing);
    QCOMPARE(int(verbs.size()), verbsKept);
    if (verbsKept)
        QCOMPARE(verbs[0].Double, firstDoubled);
}

void TestReadVerbs::unreadableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("cause");

    QTest::newRow("a folder of that name") << "irregular.txt" << true << "Is a directory";
    // /proc/self/mem opens but cannot be read at offset 0: a true read error.
    QTest::newRow("a read error") << "irregular.txt" << false << "Input/output error";
}

// The files before the odd one are sound, so the one regular verb must be in the table when the
// error comes.
void TestReadVerbs::unreadableFile()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(QString, cause);
    write(Files{"a\n", "", "", ""});
    QVERIFY(QFile::remove(m_dir.filePath(name)));
    if (folder)
        QVERIFY(QDir(m_dir.path()).mkdir(name));
    else
        QVERIFY(QFile::link("/proc/self/mem", m_dir.filePath(name)));

    TVerbs verbs;
    QCOMPARE(readFailing(verbs).message, QString("Cannot read \"%1\": %2").arg(name, cause));
    QCOMPARE(verbs.size(), size_t(1));
}

// The make column is handed to oddfiles::Make. The last row is one byte over 64 MiB, and a sparse
// file of that size takes hardly any disk space. Each name comes at a different stage of the
// reading, which sets verbsKept as in missingFile_data().
void TestReadVerbs::notAFile_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("make");
    QTest::addColumn<int>("verbsKept");
    QTest::addColumn<QString>("message");

    // A FIFO hung the start for ever, /dev/zero ate memory until killed.
    QTest::newRow("FIFO") << "regular.txt" << "fifo" << 0
                          << "Cannot read \"regular.txt\": Is a FIFO (named pipe), not a file";
    QTest::newRow("link to /dev/zero") << "irregular.txt" << "device" << 2
                                       << "Cannot read \"irregular.txt\": Is a device, not a file";
    QTest::newRow("socket") << "regular.dat" << "socket" << 3 << "Cannot read \"regular.dat\": Is a socket, not a file";
    QTest::newRow("link loop") << "irregular.dat" << "loop" << 3
                               << "Cannot read \"irregular.dat\": Is a loop of symbolic links";
    QTest::newRow("over the size limit") << "regular.txt" << "sparse:" + QString::number(64 * 1024 * 1024 + 1) << 0
                                         << "Cannot read \"regular.txt\": Is larger than 64 MiB, the most this "
                                            "program reads";
    // clang-format on
}

void TestReadVerbs::notAFile()
{
    QFETCH(QString, name);
    QFETCH(QString, make);
    QFETCH(int, verbsKept);
    QFETCH(QString, message);
    write(Files{"a\nb\n", "c\n", "Y\n", "Y\n"});
    QVERIFY(QFile::remove(m_dir.filePath(name)));
    QVERIFY(oddfiles::Make(m_dir.filePath(name), make));

    TVerbs verbs;
    const ReadFailure failure = readFailing(verbs);
    QCOMPARE(failure.message, message);
    QCOMPARE(failure.file, name);
    QCOMPARE(int(verbs.size()), verbsKept);
}

// Ten million commas are refused at the fourth alternative, not split into
// ten million strings first.
void TestReadVerbs::manyCommas()
{
    write(Files{"", B(Cols({"x", "a", std::string(10'000'000, ',')}) + "\n"), "", ""});
    TVerbs verbs;
    QCOMPARE(readFailing(verbs).message, "irregular.txt, line 1: more than three alternatives");
}

void TestReadVerbs::emptiesTableFirst()
{
    write(Files{"a\n", "", "", ""});
    // Starts with five records. One at the end, not six, shows that the table is emptied and not
    // added to.
    TVerbs verbs(5);
    ReadVerbs(verbs, m_dir.path().toStdString());
    QCOMPARE(verbs.size(), size_t(1));
}

QTEST_APPLESS_MAIN(TestReadVerbs)
#include "tst_readverbs.moc"
