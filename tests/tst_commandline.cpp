// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what runs the program, what only prints, and the
// mistakes that end it with status 2 before any window opens.
#include "app/commandline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Outcome = CommandLine::Outcome;
Q_DECLARE_METATYPE(CommandLine::Outcome)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void helpNamesTheOptions();
    void enterDataFolder_data();
    void enterDataFolder();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QString>("dataFolder");

    const QString version = "vokaro " VOKARO_VERSION "\n";
    const QString tryHelp = "\nTry 'vokaro --help' for more information.\n";

    QTest::newRow("nothing") << QStringList{"vokaro"} << Outcome::Run << 0 << "" << "" << "";
    QTest::newRow("--version") << QStringList{"vokaro", "--version"} << Outcome::Exit << 0 << version << "" << "";
    QTest::newRow("-v") << QStringList{"vokaro", "-v"} << Outcome::Exit << 0 << version << "" << "";
    QTest::newRow("--data FOLDER") << QStringList{"vokaro", "--data", "/home/t/verbs"} << Outcome::Run << 0 << ""
                                   << "" << "/home/t/verbs";
    QTest::newRow("--data=FOLDER") << QStringList{"vokaro", "--data=my verbs"} << Outcome::Run << 0 << "" << ""
                                   << "my verbs";
    QTest::newRow("last --data wins") << QStringList{"vokaro", "--data", "a", "--data", "b"} << Outcome::Run << 0
                                      << "" << "" << "b";

    QTest::newRow("--data without a folder")
        << QStringList{"vokaro", "--data"} << Outcome::Exit << 2 << ""
        << "vokaro: Missing value after '--data'." + tryHelp << "";
    QTest::newRow("--data with an empty folder")
        << QStringList{"vokaro", "--data", ""} << Outcome::Exit << 2 << "" << "vokaro: --data needs a folder." + tryHelp
        << "";
    QTest::newRow("unknown option") << QStringList{"vokaro", "--bogus"} << Outcome::Exit << 2 << ""
                                    << "vokaro: Unknown option 'bogus'." + tryHelp << "";
    QTest::newRow("a file name") << QStringList{"vokaro", "regular.txt"} << Outcome::Exit << 2 << ""
                                 << "vokaro: unexpected argument 'regular.txt'." + tryHelp << "";
    QTest::newRow("help with a mistake") << QStringList{"vokaro", "--help", "--bogus"} << Outcome::Exit << 2 << ""
                                         << "vokaro: Unknown option 'bogus'." + tryHelp << "";
    QTest::newRow("--help-all") << QStringList{"vokaro", "--help-all"} << Outcome::Exit << 2 << ""
                                << "vokaro: Unknown option 'help-all'." + tryHelp << "";
    QTest::newRow("named by its path") << QStringList{"/usr/bin/vokaro", "-x"} << Outcome::Exit << 2 << ""
                                       << "vokaro: Unknown option 'x'." + tryHelp << "";
    // Qt's own options are unknown here; the program reads its command line
    // again once Qt has taken them out.
    QTest::newRow("Qt option") << QStringList{"vokaro", "-platform", "offscreen"} << Outcome::Exit << 2 << ""
                               << "vokaro: Unknown options: p, l, a, t, f, o, r, m." + tryHelp << "";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Outcome, outcome);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QFETCH(QString, dataFolder);

    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.outcome, outcome);
    QCOMPARE(line.exitCode, exitCode);
    QCOMPARE(line.output, output);
    QCOMPARE(line.errors, errors);
    QCOMPARE(line.dataFolder, dataFolder);
}

void TestCommandLine::helpNamesTheOptions()
{
    for (const char *option : {"--help", "-h"}) {
        const CommandLine line = ParseCommandLine({"vokaro", option});
        QCOMPARE(line.outcome, Outcome::Exit);
        QCOMPARE(line.exitCode, 0);
        QVERIFY(line.errors.isEmpty());
        QVERIFY2(line.output.startsWith("Usage: "), qPrintable(line.output));
        for (const char *text : {"--data <FOLDER>", "--version", "--help", "English verbs", "regular.txt"})
            QVERIFY2(line.output.contains(text), text);
    }
}

void TestCommandLine::enterDataFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("why");

    QTest::newRow("no --data") << "" << Outcome::Run << "";
    QTest::newRow("a folder") << "my verbs" << Outcome::Run << "";
    QTest::newRow("missing") << "nothing here" << Outcome::Exit << "there is no such folder";
    QTest::newRow("a file") << "verbs/regular.txt" << Outcome::Exit << "it is a file, not a folder";
}

// The folder becomes the current one; a folder that cannot be entered ends
// the program with a message naming it.
void TestCommandLine::enterDataFolder()
{
    QFETCH(QString, folder);
    QFETCH(Outcome, outcome);
    QFETCH(QString, why);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("verbs") && QDir(dir.path()).mkpath("my verbs"));
    QFile file(dir.filePath("verbs/regular.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString start = dir.filePath("verbs");
    QVERIFY(QDir::setCurrent(start));

    const QStringList arguments =
        folder.isEmpty() ? QStringList{"vokaro"} : QStringList{"vokaro", "--data", dir.filePath(folder)};
    const CommandLine line = EnterDataFolder(ParseCommandLine(arguments));
    QCOMPARE(line.outcome, outcome);
    if (outcome == Outcome::Run) {
        QCOMPARE(line.exitCode, 0);
        QVERIFY(line.errors.isEmpty());
        const QString now = folder.isEmpty() ? start : dir.filePath(folder);
        QCOMPARE(QDir::current().canonicalPath(), QDir(now).canonicalPath());
    } else {
        QCOMPARE(line.exitCode, 2);
        QCOMPARE(line.errors, QString("vokaro: cannot read the verb files from %1: %2.\n"
                                      "Try 'vokaro --help' for more information.\n")
                                  .arg(QDir::toNativeSeparators(dir.filePath(folder)), why));
        QCOMPARE(QDir::current().canonicalPath(), QDir(start).canonicalPath());
    }
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
