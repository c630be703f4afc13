// SPDX-License-Identifier: GPL-3.0-or-later
// The vokaro-verbs program as a teacher runs it.
#include "manualpage.h"
#include "oddfiles.h"
#include "verbfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <utility>
#include <zlib.h>

namespace {

struct Run {
    int status = -1;
    QString out, err;
};

Run VokaroVerbs(const QStringList &arguments, const QString &folder = QDir::currentPath())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(qEnvironmentVariable("VOKARO_VERBS"), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The entries of a zip archive, each name with its bytes.
using ZipEntries = QList<std::pair<QString, QByteArray>>;

// With a password, each entry is encrypted as spreadsheet programs do it.
bool WriteZip(const QString &path, const ZipEntries &entries, const char *password = nullptr)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &[name, bytes] : entries) {
        QuaZipFile file(&zip);
        const auto crc = quint32(::crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), password, crc) || file.write(bytes) != bytes.size())
            return false;
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

const char *const kFiles[] = {"regular.txt", "irregular.txt", "regular.dat", "irregular.dat"};

// Twenty regular and twenty irregular verbs with two pairs each: enough
// for every test at the default settings.
Files EnoughVerbs()
{
    Files files;
    for (int i = 0; i < 20; ++i) {
        const std::string stem = std::string("walk") + char('a' + i);
        files.regularTxt += QByteArray::fromStdString(Cols({stem, stem + "ed", ""}) + '\n');
        files.irregularTxt += QByteArray::fromStdString(Cols({"g" + stem, "went", "gone,went"}) + '\n');
        files.regularDat += "N\n";
        files.irregularDat += "N\n";
    }
    return files;
}

} // namespace

Q_DECLARE_METATYPE(ZipEntries)

class TestVerbTool : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void checkStatus_data();
    void checkStatus();
    void roundTrip_data();
    void roundTrip();
    void britishTable();
    void importRefusesToOverwrite();
    void importRefusesBadTable();
    void importWritesCompanions_data();
    void importWritesCompanions();
    void fullOutput_data();
    void fullOutput();
    void oddFiles_data();
    void oddFiles();
    void importRefusesTableFile_data();
    void importRefusesTableFile();
    void importSummary();
    void importRefusesWhatCheckRejects_data();
    void importRefusesWhatCheckRejects();
    void importRefusesSpreadsheetBomb_data();
    void importRefusesSpreadsheetBomb();
    void importSaysPasswordProtected();
    void importCountsMadeUpPairs();
    void pick_data();
    void pick();
    void merge();
    void mergeWarnsOnce_data();
    void mergeWarnsOnce();
    void commands_data();
    void commands();
    void optionsNameTheirCommands();
    void manualPageShowsEachSynopsis();
};

void TestVerbTool::initTestCase()
{
    QVERIFY2(QFile::exists(qEnvironmentVariable("VOKARO_VERBS")), "VOKARO_VERBS names no program");
}

void TestVerbTool::checkStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("regularDat");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");

    QTest::newRow("clean") << QStringList{"check", "set"} << EnoughVerbs().regularDat << 0
                           << "set: 40 verbs, 0 errors, 0 warnings\n";
    QTest::newRow("a warning") << QStringList{"check", "set"} << "y\n" + EnoughVerbs().regularDat.mid(2) << 0
                               << "set/regular.dat:1:1: warning: flag \"y\" is read as N; write Y or N\n"
                                  "set: 40 verbs, 0 errors, 1 warning\n";
    QTest::newRow("a warning with --werror")
        << QStringList{"check", "--werror", "set"} << "y\n" + EnoughVerbs().regularDat.mid(2) << 1
        << "set/regular.dat:1:1: error: flag \"y\" is read as N; write Y or N\n"
           "set: 40 verbs, 1 error, 0 warnings\n";
    QTest::newRow("an error") << QStringList{"check", "set"} << "Y\n" + EnoughVerbs().regularDat.mid(2) << 1
                              << "set/regular.dat:1:1: error: doubling flag Y builds \"walkaaed\" for \"walka\"; N "
                                 "builds \"walkaed\" as the verb has it\n"
                                 "set: 40 verbs, 1 error, 0 warnings\n";
    QTest::newRow("no such folder") << QStringList{"check", "nowhere"} << QByteArray() << 2 << "";
    QTest::newRow("no such command") << QStringList{"verify", "set"} << QByteArray() << 2 << "";
    QTest::newRow("unknown option") << QStringList{"check", "--strict", "set"} << QByteArray() << 2 << "";
}

// 0 when clean, 1 on an error, 2 when the command cannot run; the summary
// comes last.
void TestVerbTool::checkStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, regularDat);
    QFETCH(int, status);
    QFETCH(QString, out);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("set"));
    Files files = EnoughVerbs();
    files.regularDat = regularDat;
    WriteVerbFiles(dir.filePath("set"), files);
    CopyCompanions(dir.filePath("set"));
    const Run run = VokaroVerbs(arguments, dir.path());
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err.isEmpty(), status != 2);
}

void TestVerbTool::roundTrip_data()
{
    QTest::addColumn<QString>("folder");
    const QString data = qEnvironmentVariable("VOKARO_DATA_DIR");
    QTest::newRow("American") << data;
    QTest::newRow("British") << data + "/en-GB";
}

// Export, then import gives the same four files byte for byte, and they
// check clean.
void TestVerbTool::roundTrip()
{
    QFETCH(QString, folder);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run exported = VokaroVerbs({"export", folder});
    QCOMPARE(exported.err, QString());
    QCOMPARE(exported.status, 0);
    QFile table(dir.filePath("verbs.csv"));
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write(exported.out.toUtf8());
    table.close();

    const Run imported = VokaroVerbs({"import", table.fileName(), "--to", dir.filePath("copy")});
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.status, 0);
    for (const char *name : kFiles)
        QVERIFY2(Read(dir.filePath("copy/") + name) == Read(folder + '/' + name), name);
    QCOMPARE(VokaroVerbs({"check", "--werror", dir.filePath("copy")}).status, 0);
}

// The British set is what its table makes.
void TestVerbTool::britishTable()
{
    const QString folder = qEnvironmentVariable("VOKARO_DATA_DIR") + "/en-GB";
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run imported = VokaroVerbs({"import", folder + "/verbs.csv", "--to", dir.path()});
    QCOMPARE(imported.err, QString());
    for (const char *name : kFiles)
        QVERIFY2(Read(dir.filePath(name)) == Read(folder + '/' + name), name);
}

void TestVerbTool::importRefusesToOverwrite()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile table(dir.filePath("verbs.csv"));
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write("go,went,gone\n");
    table.close();
    WriteVerbFiles(dir.path(), Files{"old\n", "old\n", "old\n", "old\n"});

    const Run refused = VokaroVerbs({"import", "verbs.csv"}, dir.path());
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.err, "vokaro-verbs: regular.txt exists; --force replaces it; nothing written\n");
    for (const char *name : kFiles)
        QCOMPARE(Read(dir.filePath(name)), QByteArray("old\n"));

    const Run forced = VokaroVerbs({"import", "verbs.csv", "--force"}, dir.path());
    QCOMPARE(forced.status, 0);
    QCOMPARE(forced.out, "wrote 1 verb to .\n");
    QCOMPARE(Read(dir.filePath("irregular.txt")), QByteArray::fromStdString(Cols({"go", "went", "gone"}) + '\n'));
}

void TestVerbTool::importRefusesBadTable()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile table(dir.filePath("verbs.csv"));
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write("go,went,gone\nbid,bid/bade/bid/bidden,bid\n");
    table.close();

    const Run refused = VokaroVerbs({"import", "verbs.csv", "--to", "set"}, dir.path());
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.err, "verbs.csv:2:5: error: more than three alternatives in the simple past (4)\n"
                          "verbs.csv: 1 problem; nothing written\n");
    QVERIFY(!QDir(dir.filePath("set")).exists());
}

void TestVerbTool::importWritesCompanions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("ownHelp"); // a help.txt already there, or none
    QTest::addColumn<QStringList>("written");

    const QStringList all{"correct.jpg",   "false.jpg",   "help.txt",    "irregular.dat",
                          "irregular.txt", "regular.dat", "regular.txt", "year7.csv"};
    QTest::newRow("complete folder") << QStringList{} << QByteArray() << all;
    QTest::newRow("--verbs-only") << QStringList{"--verbs-only"} << QByteArray()
                                  << QStringList{"irregular.dat", "irregular.txt", "regular.dat", "regular.txt",
                                                 "year7.csv"};
    QTest::newRow("a teacher's own help.txt stays") << QStringList{"--force"} << QByteArray("Our help\n") << all;
}

// help.txt and the pictures come with the verbs, as the program needs
// them; what a teacher put there already is left alone.
void TestVerbTool::importWritesCompanions()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, ownHelp);
    QFETCH(QStringList, written);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFile(dir.filePath("year7.csv"), "go,went,gone\n");
    if (!ownHelp.isEmpty())
        WriteFile(dir.filePath("help.txt"), ownHelp);
    const Run run = VokaroVerbs(QStringList{"import", "year7.csv"} + options, dir.path());
    // The summary warns that one verb is too few; of the companions it says nothing.
    QVERIFY2(!run.err.contains("help.txt") && !run.err.contains(".jpg"), qPrintable(run.err));
    QCOMPARE(run.status, 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), written);
    const QString data = qEnvironmentVariable("VOKARO_DATA_DIR");
    if (written.contains("help.txt"))
        QCOMPARE(Read(dir.filePath("help.txt")), ownHelp.isEmpty() ? Read(data + "/help.txt") : ownHelp);
    if (written.contains("false.jpg"))
        QCOMPARE(Read(dir.filePath("false.jpg")), Read(data + "/false.jpg"));
}

void TestVerbTool::fullOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QString data = qEnvironmentVariable("VOKARO_DATA_DIR");
    QTest::newRow("export") << QStringList{"export", data};
    QTest::newRow("check") << QStringList{"check", data};
}

// A full disk once gave a table cut short, and exit status 0.
void TestVerbTool::fullOutput()
{
    QFETCH(QStringList, arguments);

    QProcess process;
    process.setStandardOutputFile("/dev/full");
    process.start(qEnvironmentVariable("VOKARO_VERBS"), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             "vokaro-verbs: cannot write to standard output: No space left on device\n");
}

void TestVerbTool::oddFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("kind"); // as oddfiles::Make takes it
    QTest::addColumn<QString>("err");

    QTest::newRow("check, FIFO") << "check"
                                 << "fifo"
                                 << "";
    QTest::newRow("check, /dev/zero") << "check"
                                      << "device"
                                      << "";
    QTest::newRow("export, FIFO") << "export"
                                  << "fifo"
                                  << "set/regular.txt: cannot read: Is a FIFO (named pipe), not a file\n";
    QTest::newRow("export, /dev/zero") << "export"
                                       << "device"
                                       << "set/regular.txt: cannot read: Is a device, not a file\n";
}

// A pipe or device named regular.txt hung check and export, or grew their
// memory without end; it is refused as the program refuses it.
void TestVerbTool::oddFiles()
{
    QFETCH(QString, command);
    QFETCH(QString, kind);
    QFETCH(QString, err);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("set"));
    WriteVerbFiles(dir.filePath("set"), EnoughVerbs());
    CopyCompanions(dir.filePath("set"));
    QVERIFY(QFile::remove(dir.filePath("set/regular.txt")));
    QVERIFY(oddfiles::Make(dir.filePath("set/regular.txt"), kind));
    const Run run = VokaroVerbs({command, "set"}, dir.path());
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, err);
    if (command == "check")
        QVERIFY2(run.out.startsWith("set/regular.txt:1:1: error: cannot read: Is a "), qPrintable(run.out));
}

void TestVerbTool::importRefusesTableFile_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");

    QTest::newRow("empty") << "verbs.csv" << QByteArray("") << 1
                           << "verbs.csv:1:1: error: no verbs in the table: nothing to write\n"
                              "verbs.csv: 1 problem; nothing written\n";
    QTest::newRow("a header only") << "verbs.csv" << QByteArray("Verb;Past;Participle\r\n") << 1
                                   << "verbs.csv:1:1: error: a header and no verbs: nothing to write\n"
                                      "verbs.csv: 1 problem; nothing written\n";
    QTest::newRow("endless") << "/dev/zero" << QByteArray() << 2
                             << "vokaro-verbs: cannot read /dev/zero: Is a device, not a file\n";
    QTest::newRow("a FIFO") << "fifo" << QByteArray() << 2
                            << "vokaro-verbs: cannot read fifo: Is a FIFO (named pipe), not a file\n";
}

void TestVerbTool::importRefusesWhatCheckRejects_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("err");

    // Both found by fuzzing: import wrote them, said "wrote", and exited 0.
    QTest::newRow("\";\" inside a form")
        << QByteArray("go,went,gone\nlearn,learned;learnt,learned\nsee,saw,seen\n")
        << "verbs.csv:2:7: error: the simple past \"learned;learnt\" holds a \";\"; part alternatives with \"/\": "
           "\"learned/learnt\"\nverbs.csv: 1 problem; nothing written\n";
    QTest::newRow("wrong pairs that fit the next verb")
        << QByteArray("swim,swam,swum,drinked,drinked\ndrink,drank,drunk,ringed,ringed\n"
                      "ring,rang,rung,swimmed,swimmed\nsee,saw,seen\n")
        << "set/irregular.dat:1:1: error: the lines are out of step with the verbs from \"swim\" (irregular.txt:1) "
           "on: this line fits \"drink\", the next verb, and the line of \"swim\" is missing here (was it added at "
           "the end?); each verb's line must be at its verb's place; later flags and proposals are checked once the "
           "lines are in order\nset: 1 error that check would find in the set; nothing written\n";
}

// A set that check would reject never replaces one, and import says so
// with a status that is not 0.
void TestVerbTool::importRefusesWhatCheckRejects()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, err);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteFile(dir.filePath("verbs.csv"), table);
    QVERIFY(QDir(dir.path()).mkdir("set"));
    WriteVerbFiles(dir.filePath("set"), Files{"old\n", "old\n", "old\n", "old\n"});

    const Run refused = VokaroVerbs({"import", "verbs.csv", "--to", "set", "--force"}, dir.path());
    QCOMPARE(refused.err, err);
    QCOMPARE(refused.out, QString());
    QCOMPARE(refused.status, 1);
    for (const char *name : kFiles)
        QCOMPARE(Read(dir.filePath(QString("set/") + name)), QByteArray("old\n"));
}

void TestVerbTool::importRefusesSpreadsheetBomb_data()
{
    QTest::addColumn<ZipEntries>("entries");
    QTest::addColumn<QString>("err");

    const QByteArray ods = "<?xml version=\"1.0\"?><office:document-content "
                           "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                           "<office:spreadsheet><table:table table:name=\"S\">";
    QTest::newRow("a row of 1000 cells of 1000 spaces, repeated 1000000 times")
        << ZipEntries{{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                      {"content.xml", ods + "<table:table-row table:number-rows-repeated=\"1000000\">"
                                            "<table:table-cell table:number-columns-repeated=\"1000\"><text:p>"
                                            "<text:s text:c=\"1000\"/></text:p></table:table-cell></table:table-row>"
                                            "</table:table></office:spreadsheet></office:body>"
                                            "</office:document-content>"}}
        << "verbs.xlsx:1:1: error: more than 16 MiB of text in the cells: is this a verb table?\n";
    const QByteArray sheet = "<worksheet><sheetData>";
    const QByteArray sheetEnd = "</sheetData></worksheet>";
    QTest::newRow("a shared string of 8 MiB in 300000 cells")
        << ZipEntries{{"xl/workbook.xml", "<workbook/>"},
                      {"xl/sharedStrings.xml", "<sst><si><t>" + QByteArray(8 << 20, 'a') + "</t></si></sst>"},
                      {"xl/worksheets/sheet1.xml",
                       sheet + QByteArray("<row><c t=\"s\"><v>0</v></c></row>").repeated(300000) + sheetEnd}}
        << "verbs.xlsx:1:1: error: a cell of more than 1 MiB of text: is this a verb table?\n";
    QTest::newRow("a shared string of 512 KiB in 300000 cells")
        << ZipEntries{{"xl/workbook.xml", "<workbook/>"},
                      {"xl/sharedStrings.xml", "<sst><si><t>" + QByteArray(512 << 10, 'a') + "</t></si></sst>"},
                      {"xl/worksheets/sheet1.xml",
                       sheet + QByteArray("<row><c t=\"s\"><v>0</v></c></row>").repeated(300000) + sheetEnd}}
        << "verbs.xlsx:1:1: error: more than 16 MiB of text in the cells: is this a verb table?\n";
    QTest::newRow("an entity of 4000 bytes used 200000 times")
        << ZipEntries{{"xl/workbook.xml", "<workbook/>"},
                      {"xl/worksheets/sheet1.xml", "<!DOCTYPE worksheet [<!ENTITY e \"" + QByteArray(4000, 'a') +
                                                       "\">]>" + sheet + "<row><c t=\"inlineStr\"><is><t>" +
                                                       QByteArray("&e;").repeated(200000) + "</t></is></c></row>" +
                                                       sheetEnd}}
        << "verbs.xlsx:1:1: error: the spreadsheet's sheet declares a document type (<!DOCTYPE>), which no "
           "spreadsheet program writes\n";
}

// A small spreadsheet that unpacks to gigabytes of text is refused at
// once, within a fixed memory, and writes nothing.
void TestVerbTool::importRefusesSpreadsheetBomb()
{
    QFETCH(ZipEntries, entries);
    QFETCH(QString, err);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteZip(dir.filePath("verbs.xlsx"), entries));
    QProcess process;
    process.setWorkingDirectory(dir.path());
    const QStringList arguments{"import", "verbs.xlsx", "--to", "set"};
#ifdef VOKARO_SANITIZED
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":hard_rss_limit_mb=512");
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("VOKARO_VERBS"), arguments);
    const qint64 limit = 5000; // ASan's slower allocations
#else
    process.start("prlimit", QStringList{"--as=536870912", qEnvironmentVariable("VOKARO_VERBS")} + arguments);
    const qint64 limit = 1000;
#endif
    QElapsedTimer clock;
    clock.start();
    QVERIFY(process.waitForFinished(60000));
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), err + "verbs.xlsx: 1 problem; nothing written\n");
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(elapsed < limit, qPrintable(QString::number(elapsed) + " ms"));
    QVERIFY(!QDir(dir.filePath("set")).exists());
}

// A spreadsheet saved with a password is called so, not damaged.
void TestVerbTool::importSaysPasswordProtected()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ZipEntries entries{{"xl/workbook.xml", "<workbook/>"},
                             {"xl/worksheets/sheet1.xml", "<worksheet><sheetData/></worksheet>"}};
    QVERIFY(WriteZip(dir.filePath("verbs.xlsx"), entries, "secret"));
    const Run run = VokaroVerbs({"import", dir.filePath("verbs.xlsx"), "--to", dir.filePath("set")});
    QVERIFY2(run.err.contains("it is protected by a password; save the spreadsheet without one"), qPrintable(run.err));
    QVERIFY2(!run.err.contains("damaged"), qPrintable(run.err));
    QCOMPARE(run.status, 1);
    QVERIFY(!QDir(dir.filePath("set")).exists());
}

// A table with no verbs never replaces a set, not even with --force, and a
// table that never ends is not read.
void TestVerbTool::importRefusesTableFile()
{
    QFETCH(QString, table);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, err);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (table == "fifo") {
        QVERIFY(QProcess::execute("mkfifo", {dir.filePath(table)}) == 0);
    } else if (!table.startsWith('/')) {
        QFile file(dir.filePath(table));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    WriteVerbFiles(dir.path(), Files{"old\n", "old\n", "old\n", "old\n"});

    const Run refused = VokaroVerbs({"import", table, "--force"}, dir.path());
    QCOMPARE(refused.err, err);
    QCOMPARE(refused.status, status);
    for (const char *name : kFiles)
        QCOMPARE(Read(dir.filePath(name)), QByteArray("old\n"));
}

// After writing, import says what each test can draw.
void TestVerbTool::importSummary()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = qEnvironmentVariable("VOKARO_DATA_DIR");
    const Run imported =
        VokaroVerbs({"import", folder + "/en-GB/verbs.csv", "--to", "set", "--from", folder}, dir.path());
    QCOMPARE(imported.err, QString());
    QCOMPARE(imported.out, "wrote 772 verbs to set\n"
                           "set: verbs per test: yes/no 772, conjugation 772 (221 irregular), alternate forms 54, "
                           "list 772 (598 regular); enough for 20 questions in each\n");
}

// The note names the first eight pairs made up and counts every one.
void TestVerbTool::importCountsMadeUpPairs()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile table(dir.filePath("verbs.csv"));
    QVERIFY(table.open(QIODevice::WriteOnly));
    for (const char *inf : {"bake", "care", "dare", "fake", "gaze", "hate", "joke", "like", "love", "wipe"})
        table.write(QByteArray(inf) + ',' + inf + "d," + inf + "d\n");
    table.close();
    const Run imported = VokaroVerbs({"import", "verbs.csv", "--to", "set", "--verbs-only"}, dir.path());
    QCOMPARE(imported.status, 0);
    QVERIFY2(imported.err.contains("verbs.csv:1:1: note: made up the wrong pair the yes/no test shows for 10 verbs: "
                                   "bake \"bakeed bakeed\", care \"careed careed\""),
             qPrintable(imported.err));
    QVERIFY2(imported.err.contains("like \"likeed likeed\" and 2 more (a row may give"), qPrintable(imported.err));
}

// The lines of a bundled file that name the infinitives, in list order.
QByteArray LinesOf(const QString &path, const QStringList &infinitives)
{
    QByteArray out;
    const QList<QByteArray> lines = Read(path).split('\n');
    for (const QString &inf : infinitives)
        for (const QByteArray &line : lines)
            if (line.left(25).trimmed() == inf.toLatin1())
                out += line + '\n';
    return out;
}

void TestVerbTool::pick_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");

    QTest::newRow("one a line, a heading") << QByteArray("Verbs\nswim\n\ngo\n") << 0 << "";
    QTest::newRow("a column of a table") << QByteArray("Deutsch;Verb\nschwimmen;swim\ngehen;go\n") << 0
                                         << "list.csv:1:1: note: column 1 \"Deutsch\" is not a column the tool "
                                            "knows; ignored\n";
    QTest::newRow("an unknown verb") << QByteArray("swim\nbringe\n") << 1
                                     << "list.csv:2:1: error: \"bringe\" is not a verb of the bundled set DATA; the "
                                        "nearest is \"bring\"\nlist.csv: 1 problem; nothing written\n";
}

// A set of the listed verbs with the bundled set's forms, flags and wrong
// pairs, line for line.
void TestVerbTool::pick()
{
    QFETCH(QByteArray, list);
    QFETCH(int, status);
    QFETCH(QString, err);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("list.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(list);
    file.close();
    const QString data = qEnvironmentVariable("VOKARO_DATA_DIR");
    const Run picked = VokaroVerbs({"pick", "list.csv", "--to", "set", "--from", data}, dir.path());
    QCOMPARE(picked.status, status);
    if (status != 0) {
        QCOMPARE(picked.err, QString(err).replace("DATA", data));
        return;
    }
    QVERIFY2(picked.err.startsWith(err + "set: warning: verbs per test: yes/no 2,"), qPrintable(picked.err));
    QCOMPARE(Read(dir.filePath("set/irregular.txt")), LinesOf(data + "/irregular.txt", {"swim", "go"}));
    const QByteArray dat = Read(data + "/irregular.dat");
    const QList<QByteArray> txt = Read(data + "/irregular.txt").split('\n');
    QByteArray expected;
    for (const char *inf : {"swim", "go"})
        for (qsizetype i = 0; i < txt.size(); ++i)
            if (txt[i].left(25).trimmed() == inf)
                expected += dat.split('\n')[i] + '\n';
    QCOMPARE(Read(dir.filePath("set/irregular.dat")), expected);
}

// Two sets become one; a verb both have differently is taken from the
// first, with a warning naming both lines.
void TestVerbTool::merge()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("a") && QDir(dir.path()).mkpath("b"));
    const QByteArray get = QByteArray::fromStdString(Cols({"get", "got", "got,gotten"}) + '\n');
    const QByteArray swim = QByteArray::fromStdString(Cols({"swim", "swam", "swum"}) + '\n');
    WriteVerbFiles(dir.filePath("a"), Files{"", get, "", "N\n"});
    WriteVerbFiles(dir.filePath("b"),
                   Files{"", QByteArray::fromStdString(Cols({"get", "got", "got"}) + '\n') + swim, "", "N\nY\n"});

    const Run merged = VokaroVerbs({"merge", "a", "b", "--to", "ab"}, dir.path());
    QCOMPARE(merged.status, 0);
    QVERIFY2(merged.err.startsWith("b/irregular.txt:1:1: warning: \"get\" differs from a/irregular.txt:1 (b: got, got, "
                                   "(none), , N; a: got, got/gotten, (none), , N); kept the one of a\n"),
             qPrintable(merged.err));
    QCOMPARE(Read(dir.filePath("ab/irregular.txt")), get + swim);
    QCOMPARE(Read(dir.filePath("ab/irregular.dat")), QByteArray("N\nY\n"));
}

void TestVerbTool::mergeWarnsOnce_data()
{
    QTest::addColumn<Files>("a");
    QTest::addColumn<Files>("b");
    QTest::addColumn<QStringList>("warnings"); // the lines of "differs", in order

    const auto line = [](const std::string &inf, const std::string &past, const std::string &participle) {
        return QByteArray::fromStdString(Cols({inf, past, participle}) + '\n');
    };
    const QByteArray gotGotten = line("get", "got", "got,gotten"), gotGot = line("get", "got", "got");
    const QString get = "b/irregular.txt:1:1: warning: \"get\" differs from a/irregular.txt:1 (b: got, got, (none), , "
                        "N; a: got, got/gotten, (none), , N); kept the one of a";
    QTest::newRow("an irregular verb") << Files{"", gotGotten, "", "N\n"} << Files{"", gotGot, "", "N\n"}
                                       << QStringList{get};
    QTest::newRow("a regular verb, then an irregular one")
        << Files{line("walk", "walkd", ""), gotGotten, "N\n", "N\n"}
        << Files{line("walk", "walked", ""), gotGot, "N\n", "N\n"}
        << QStringList{"b/regular.txt:1:1: warning: \"walk\" differs from a/regular.txt:1 (b: walked, walked, (none), "
                       ", N; a: walkd, walkd, (none), , N); kept the one of a",
                       get};
}

// Each verb the two sets have differently is told once.
void TestVerbTool::mergeWarnsOnce()
{
    QFETCH(Files, a);
    QFETCH(Files, b);
    QFETCH(QStringList, warnings);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("a") && QDir(dir.path()).mkpath("b"));
    WriteVerbFiles(dir.filePath("a"), a);
    WriteVerbFiles(dir.filePath("b"), b);
    const Run merged = VokaroVerbs({"merge", "a", "b", "--to", "ab", "--verbs-only"}, dir.path());
    QCOMPARE(merged.status, 0);
    QCOMPARE(merged.err.split('\n').filter(" differs from "), warnings);
}

void TestVerbTool::commands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("synopsis");    // its start, as the help and the usage line show it
    QTest::addColumn<QStringList>("refused"); // a wrong count of arguments

    QTest::newRow("check") << "check"
                           << "check [FOLDER] [--werror]" << QStringList{"check", "a", "b"};
    QTest::newRow("import") << "import"
                            << "import TABLE [--to FOLDER]" << QStringList{"import"};
    QTest::newRow("export") << "export"
                            << "export [FOLDER]" << QStringList{"export", "a", "b"};
    QTest::newRow("pick") << "pick"
                          << "pick LIST [--to FOLDER]" << QStringList{"pick", "a", "b"};
    QTest::newRow("merge") << "merge"
                           << "merge A B [--to FOLDER]" << QStringList{"merge", "a"};
}

// --help names every command, with its synopsis; a wrong count of
// arguments is refused with the usage line, which shows it too.
void TestVerbTool::commands()
{
    QFETCH(QString, name);
    QFETCH(QString, synopsis);
    QFETCH(QStringList, refused);

    const Run help = VokaroVerbs({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.contains("\n  " + synopsis), qPrintable(help.out));
    const auto commands = QRegularExpression("\n  command +([^\n]*)\n").match(help.out);
    QVERIFY2(commands.hasMatch() && commands.captured(1).contains(name), qPrintable(help.out));

    const Run run = VokaroVerbs(refused);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, "");
    QVERIFY2(run.err.startsWith("vokaro-verbs: usage: vokaro-verbs ") && run.err.contains(synopsis),
             qPrintable(run.err));
}

// An option's description in --help names the commands whose synopsis
// shows it, and no other.
void TestVerbTool::optionsNameTheirCommands()
{
    const Run help = VokaroVerbs({"--help"});
    QCOMPARE(help.status, 0);
    const QStringList lines = help.out.split('\n');
    QStringList synopses;
    for (const QString &line : lines)
        if (QRegularExpression("^  [a-z]+ ").match(line).hasMatch())
            synopses << line.trimmed();
    QVERIFY2(synopses.size() >= 5, qPrintable(help.out));
    const QRegularExpression option("^  --([a-z-]+)( <[A-Z]+>)? +([a-z, ]+): ");
    int described = 0;
    for (const QString &line : lines) {
        const auto match = option.match(line);
        if (!match.hasMatch())
            continue;
        QStringList taking;
        for (const QString &synopsis : synopses)
            if (synopsis.contains("[--" + match.captured(1) + ' ') ||
                synopsis.contains("[--" + match.captured(1) + ']'))
                taking << synopsis.section(' ', 0, 0);
        QCOMPARE(match.captured(3), taking.join(", "));
        ++described;
    }
    QCOMPARE(described, 5);
}

// The manual page's synopsis of each command shows every option that
// --help's does.
void TestVerbTool::manualPageShowsEachSynopsis()
{
    const RenderedPage man = RenderManualPage(VOKARO_VERBS_MANUAL_PAGE);
    QVERIFY2(man.error.isEmpty(), qPrintable(man.error));
    const QString &page = man.text;
    const QString synopsis = page.section("SYNOPSIS", 1).section("DESCRIPTION", 0, 0);

    const Run help = VokaroVerbs({"--help"});
    const QRegularExpression command("\n  ([a-z]+) ([^\n]*)");
    int commands = 0;
    for (const auto &match : command.globalMatch(help.out.section("\nOptions:", 0, 0))) {
        const QString name = match.captured(1);
        const auto line = QRegularExpression("vokaro-verbs " + name + " ([^\n]*)").match(synopsis);
        QVERIFY2(line.hasMatch(), qPrintable(name));
        for (const auto &option : QRegularExpression("--[a-z-]+").globalMatch(match.captured(2)))
            QVERIFY2(line.captured(1).contains(option.captured(0)), qPrintable(name + ' ' + option.captured(0)));
        ++commands;
    }
    QCOMPARE(commands, 5);
}

QTEST_APPLESS_MAIN(TestVerbTool)
#include "tst_verbtool.moc"
