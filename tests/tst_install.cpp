// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program: `cmake --install` into a temporary DESTDIR, the
// files in the standard layout, the launcher and metainfo as the desktop's
// validators see them, and the installed program started as its launcher
// starts it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString kPrefix = VOKARO_INSTALL_PREFIX;
const QString kAppId = VOKARO_APP_ID;

struct Run {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs a program to its end, or for at most a minute.
Run RunProgram(const QString &program, const QStringList &arguments, const QString &folder,
               const QProcessEnvironment &environment)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.errors = "did not end: " + process.errorString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The keys of a desktop file's [Desktop Entry] group.
QMap<QString, QString> DesktopEntry(const QString &path)
{
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('['))
            inEntry = line == "[Desktop Entry]";
        else if (inEntry && line.contains('='))
            keys.insert(line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed());
    }
    return keys;
}

// "key: value" lines, as the probe prints them.
QMap<QString, QString> Report(const QString &output)
{
    QMap<QString, QString> report;
    for (const QString &line : output.split('\n', Qt::SkipEmptyParts))
        report.insert(line.section(": ", 0, 0), line.section(": ", 1));
    return report;
}

// The infinitives of a verb file, as its first column holds them.
QStringList Infinitives(const QString &path)
{
    QStringList infinitives;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return infinitives;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString infinitive = QString::fromLatin1(line.left(25)).trimmed();
        if (!infinitive.isEmpty())
            infinitives << (infinitive.endsWith('*') ? infinitive.chopped(1) : infinitive);
    }
    return infinitives;
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_stage;
    QTemporaryDir m_elsewhere;
    QMap<QString, QString> m_launcher;

    // Where a file of the installed tree lies in the stage.
    QString staged(const QString &installed) const { return m_stage.path() + installed; }
    QString program() const { return staged(kPrefix + "/bin/vokaro"); }
    QProcessEnvironment offscreen(bool probe) const;

private slots:
    void initTestCase();
    void files_data();
    void files();
    void launcherFile();
    void metainfo();
    void startsWithTheBundledVerbs_data();
    void startsWithTheBundledVerbs();
    void printsWithoutADisplay_data();
    void printsWithoutADisplay();
    void mistakesWithoutADisplay_data();
    void mistakesWithoutADisplay();
    void mistakeSeenOnAScreen_data();
    void mistakeSeenOnAScreen();
    void refusesMistakes_data();
    void refusesMistakes();
};

QProcessEnvironment TestInstall::offscreen(bool probe) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (probe) {
        environment.insert("QT_PLUGIN_PATH", VOKARO_PROBE_DIR);
        environment.insert("QT_QPA_GENERIC_PLUGINS", "vokaroprobe");
    }
    return environment;
}

void TestInstall::initTestCase()
{
    QVERIFY(m_stage.isValid() && m_elsewhere.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DESTDIR", m_stage.path());
    const Run install = RunProgram(VOKARO_CMAKE, {"--install", VOKARO_BUILD_DIR}, VOKARO_BUILD_DIR, environment);
    QVERIFY2(install.exitCode == 0, qPrintable(install.output + install.errors));
    m_launcher = DesktopEntry(staged(kPrefix + "/share/applications/" + kAppId + ".desktop"));
}

void TestInstall::files_data()
{
    // clang-format off
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");

    QTest::newRow("program") << "bin/vokaro" << true;
    QTest::newRow("teachers' tool") << "bin/vokaro-verbs" << true;
    for (const char *data : {"regular.txt", "irregular.txt", "regular.dat", "irregular.dat", "help.txt",
                             "correct.jpg", "false.jpg", "glosses/de.txt", "glosses/LICENSES"})
        QTest::newRow(data) << QString("share/vokaro/") + data << false;
    QTest::newRow("launcher") << "share/applications/" + kAppId + ".desktop" << false;
    QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/" + kAppId + ".svg" << false;
    QTest::newRow("metainfo") << "share/metainfo/" + kAppId + ".metainfo.xml" << false;
    QTest::newRow("manual page") << "share/man/man1/vokaro.1.gz" << false;
    QTest::newRow("teachers' tool manual page") << "share/man/man1/vokaro-verbs.1.gz" << false;
    QTest::newRow("licence") << "share/doc/vokaro/LICENSE" << false;
    QTest::newRow("copyright") << "share/doc/vokaro/copyright" << false;
    QTest::newRow("changelog") << "share/doc/vokaro/changelog.gz" << false;
    QTest::newRow("teachers' manual") << "share/doc/vokaro/teachers.md.gz" << false;
    // clang-format on
}

void TestInstall::files()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(staged(kPrefix + "/" + path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QVERIFY(file.size() > 0);
    QCOMPARE(file.isExecutable(), executable);
}

// The launcher starts the installed program in the data folder, shows the
// installed icon and passes the validator.
void TestInstall::launcherFile()
{
    QCOMPARE(m_launcher.value("Path"), kPrefix + "/share/vokaro");
    QVERIFY(QFileInfo(staged(m_launcher.value("Path") + "/regular.txt")).isFile());
    QCOMPARE(m_launcher.value("Exec"), "vokaro");
    QCOMPARE(m_launcher.value("Icon"), kAppId);
    QVERIFY(QFileInfo(staged(kPrefix + "/share/icons/hicolor/scalable/apps/" + m_launcher.value("Icon") + ".svg"))
                .isFile());

    const Run validate =
        RunProgram("desktop-file-validate", {staged(kPrefix + "/share/applications/" + kAppId + ".desktop")},
                   m_stage.path(), QProcessEnvironment::systemEnvironment());
    QVERIFY2(validate.exitCode == 0 && validate.output.isEmpty(), qPrintable(validate.output + validate.errors));
}

// The metainfo passes the validator and names the launcher and this
// version, but no web address: Vokaro has no site of its own yet, and a
// made-up one would send learners to a stranger's. The screenshot for one
// is kept in the repository.
void TestInstall::metainfo()
{
    const QString path = staged(kPrefix + "/share/metainfo/" + kAppId + ".metainfo.xml");
    const Run validate = RunProgram("appstreamcli", {"validate", "--no-net", path}, m_stage.path(),
                                    QProcessEnvironment::systemEnvironment());
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.output + validate.errors));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString id, launchable, release, date;
    QStringList addresses;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("release") && release.isEmpty()) {
            release = xml.attributes().value("version").toString();
            date = xml.attributes().value("date").toString();
        } else if (name == QLatin1String("id")) {
            id = xml.readElementText();
        } else if (name == QLatin1String("launchable")) {
            launchable = xml.readElementText();
        } else if (name == QLatin1String("url") || name == QLatin1String("image")) {
            addresses << xml.readElementText();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, kAppId);
    QCOMPARE(launchable, kAppId + ".desktop");
    QCOMPARE(release, VOKARO_VERSION);
    QCOMPARE(date, VOKARO_RELEASE_DATE);
    QVERIFY2(addresses.isEmpty(), qPrintable(addresses.join(", ")));
    const QImage shot(QString(VOKARO_SOURCE_DIR) + "/dist/main-window.png");
    QVERIFY2(shot.width() >= 810 && shot.height() >= 375, "the main window's screenshot is missing");
}

void TestInstall::startsWithTheBundledVerbs_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("in the launcher's folder") << "launcher";
    QTest::newRow("--data from another folder") << "--data";
    QTest::newRow("as vokaro from a folder without verb files") << "terminal";
}

// Started as its launcher starts it, with --data, or from a terminal in a
// folder without verb files, the installed program reads the installed verb
// table: its first question is a bundled verb, and no box comes first.
void TestInstall::startsWithTheBundledVerbs()
{
    QFETCH(QString, how);
    const QString data = staged(m_launcher.value("Path"));
    QVERIFY(QDir(m_elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    const Run run = how == "launcher" ? RunProgram(program(), {}, data, offscreen(true))
                    : how == "--data" ? RunProgram(program(), {"--data", data}, m_elsewhere.path(), offscreen(true))
                                      : RunProgram(program(), {}, m_elsewhere.path(), offscreen(true));
    QVERIFY2(run.exitCode == 0, qPrintable(run.output + run.errors));

    const QMap<QString, QString> report = Report(run.output);
    QVERIFY2(!report.contains("modal"), qPrintable(report.value("modal")));
    QCOMPARE(report.value("window"), "Orvelle: English verbs");
    QCOMPARE(report.value("icon"), "set");
    QCOMPARE(report.value("desktop file"), kAppId);
    QCOMPARE(report.value("button"), "Start enabled");
    QCOMPARE(report.value("question"), "Question 1/20");
    const QStringList bundled = Infinitives(data + "/regular.txt") + Infinitives(data + "/irregular.txt");
    QVERIFY2(bundled.contains(report.value("infinitive")), qPrintable(report.value("infinitive")));
}

void TestInstall::printsWithoutADisplay_data()
{
    // clang-format off
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("start");
    QTest::newRow("--help") << "--help" << "Usage: ";
    QTest::newRow("--version") << "--version" << "vokaro " VOKARO_VERSION "\n";
    // clang-format on
}

// With no display to open a window on, --help and --version still print.
void TestInstall::printsWithoutADisplay()
{
    QFETCH(QString, option);
    QFETCH(QString, start);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    const Run run = RunProgram(program(), {option}, m_elsewhere.path(), environment);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QVERIFY2(run.output.startsWith(start), qPrintable(run.output));
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
}

void TestInstall::mistakesWithoutADisplay_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "vokaro: Unknown option 'bogus'.\n";
    QTest::newRow("unknown option among Qt's") << QStringList{"-style", "Fusion", "--bogus", "-reverse"}
                                               << "vokaro: Unknown option 'bogus'.\n";
    QTest::newRow("missing data folder") << QStringList{"--data", "no such folder"}
                                         << "vokaro: cannot read the verb files from no such folder: there is no "
                                            "such folder.\n";
    // clang-format on
}

// With no display at all (no platform asked for either), a mistake is
// still told and ends the program with status 2, not with Qt's abort for a
// missing platform.
void TestInstall::mistakesWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    const Run run = RunProgram(program(), arguments, m_elsewhere.path(), environment);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.startsWith(message), qPrintable(run.errors));
    QVERIFY(run.output.isEmpty());
}

void TestInstall::mistakeSeenOnAScreen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("box");
    QTest::newRow("missing data folder")
        << QStringList{"--data", "no such folder"}
        << "modal: startupMistake cannot read the verb files from no such folder: there is no such folder.";
    // Typed in a terminal, which tells it.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "";
}

// On a real X server, a launcher's wrong --data folder is also shown in a
// box, which the probe reports; a wrong option is told on the terminal only.
void TestInstall::mistakeSeenOnAScreen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, box);
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed");
    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
    QVERIFY(server.waitForReadyRead(30000));
    const QString display = ':' + QString::fromLatin1(server.readLine()).trimmed();

    QProcessEnvironment environment = offscreen(true);
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", display);
    const Run run = RunProgram(program(), arguments, m_elsewhere.path(), environment);
    server.terminate();
    server.waitForFinished();
    QCOMPARE(run.exitCode, box.isEmpty() ? 2 : 3);
    QCOMPARE(run.output.trimmed(), box);
    QVERIFY2(run.errors.startsWith("vokaro: "), qPrintable(run.errors));
}

void TestInstall::refusesMistakes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "vokaro: Unknown option 'bogus'.\n";
    QTest::newRow("a file name") << QStringList{"regular.txt"} << "vokaro: unexpected argument 'regular.txt'.\n";
    QTest::newRow("missing data folder") << QStringList{"--data", "no such folder"}
                                         << "vokaro: cannot read the verb files from no such folder: there is no "
                                            "such folder.\n";
}

// A mistake is told on the error output and ends the program with status
// 2; Qt's own options still pass.
void TestInstall::refusesMistakes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run =
        RunProgram(program(), QStringList{"-platform", "offscreen"} + arguments, m_elsewhere.path(), offscreen(false));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    QVERIFY(run.output.isEmpty());
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
