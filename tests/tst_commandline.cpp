// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what runs the program, what only prints, and the
// mistakes that end it with status 2 before any window opens.
#include "app/commandline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

using Outcome = CommandLine::Outcome;
// Qt Test stores each column value through the meta-type system, so both enums are declared to it.
// The alias Outcome used in the tables is the same type and needs no declaration of its own.
Q_DECLARE_METATYPE(CommandLine::Outcome)
Q_DECLARE_METATYPE(DataChoice)

namespace {

// The current folder as the system names it, bytes and all.
QByteArray CurrentFolder()
{
    // getcwd fails when the path and its closing null do not fit in PATH_MAX bytes. The result is
    // then empty, which callers must take as "no usable folder" and not as a path.
    char here[PATH_MAX];
    return ::getcwd(here, sizeof here) ? QByteArray(here) : QByteArray();
}

// A chain of folders under base, each named with 200 "d": deep enough that
// the whole path of the last is longer than the system allows. Made and
// removed a step at a time, as a whole path cannot reach it; Qt's removal
// would stop there.
class DeepFolders {
public:
    // Each level adds a slash and 200 bytes, so 21 levels add 4221 bytes, past Linux's PATH_MAX of
    // 4096. At 20 levels the chain adds 4020, which still fits under a short base; the "child" row
    // needs exactly that difference.
    static constexpr int kDepth = 21;
    // 200 bytes stays under the usual limit of 255 for a single name, so every single step works
    // and only the whole path is too long.
    const QByteArray name = QByteArray(200, 'd');

    // Moves the whole process through the chain and back, so nothing else may rely on the current
    // folder meanwhile. The base must be an absolute path, since the destructor and enter() go to
    // it again from elsewhere.
    explicit DeepFolders(const QByteArray &folder) : m_base(folder)
    {
        const QByteArray start = CurrentFolder();
        made = ::chdir(m_base.constData()) == 0;
        // Makes a level, then enters it, so that the next mkdir needs only the short name. The
        // first failure clears made and ends the loop.
        for (int i = 0; made && i < kDepth; ++i)
            made = ::mkdir(name.constData(), 0700) == 0 && ::chdir(name.constData()) == 0;
        // The chdir stands before "&& made" so that the way back is tried even when the chain
        // could not be finished.
        made = ::chdir(start.constData()) == 0 && made;
    }
    // Goes down as far as the chain exists, then removes it from the bottom up. The current folder
    // should lie outside the chain by then, or the folder to go back to is gone after the removal.
    ~DeepFolders()
    {
        const QByteArray start = CurrentFolder();
        if (::chdir(m_base.constData()) != 0)
            return;
        int depth = 0;
        // Counts the levels really entered, so a chain that was only partly made is removed as
        // well.
        while (depth < kDepth && ::chdir(name.constData()) == 0)
            ++depth;
        // rmdir takes only an empty folder: step out of the deepest level, remove it, and the one
        // above becomes empty in turn.
        for (; depth > 0; --depth)
            if (::chdir("..") != 0 || ::rmdir(name.constData()) != 0)
                break;
        if (::chdir(start.constData()) != 0)
            qWarning("cannot go back to %s", start.constData());
    }
    // A copy would have a destructor of its own and remove the same folders a second time.
    DeepFolders(const DeepFolders &) = delete;
    DeepFolders &operator=(const DeepFolders &) = delete;

    // A constructor cannot return a failure, so the test must check this before it uses the chain.
    // True only if every level was made and the starting folder was entered again.
    bool made = false;

    // The path of the folder at depth, from base.
    QByteArray path(int depth) const
    {
        // Only builds the text: depth 0 gives the base itself, and at kDepth the result is too
        // long for a system call to accept.
        QByteArray path = m_base;
        for (int i = 0; i < depth; ++i)
            path += '/' + name;
        return path;
    }
    // Enters the folder at depth a step at a time.
    bool enter(int depth) const
    {
        // Depth 0 enters just the base. The caller's folder is not restored, and after a failure
        // the process stays at the level it had reached.
        if (::chdir(m_base.constData()) != 0)
            return false;
        for (int i = 0; i < depth; ++i)
            if (::chdir(name.constData()) != 0)
                return false;
        return true;
    }

private:
    QByteArray m_base;
};

} // namespace

// Qt Test pairs each slot with the one of the same name plus _data, and runs it once per row of
// that table; helpNamesTheOptions has no table and runs once. The tests share the process's
// current folder, so those that move into a temporary folder set their own start and leave it at
// the end.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void helpNamesTheOptions();
    void enterDataFolder_data();
    void enterDataFolder();
    void parseArguments_data();
    void parseArguments();
    void enterFolderByItsBytes_data();
    void enterFolderByItsBytes();
    void chooseDataFolder_data();
    void chooseDataFolder();
    void findDataFolder_data();
    void findDataFolder();
    void canShowMessages_data();
    void canShowMessages();
};

void TestCommandLine::parse_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    // Each row must stream its values in the order and with the types of these columns. A plain
    // literal such as "" arrives as a QString.
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QString>("dataFolder");

    // The macro is joined to its neighbours as adjacent literals, so VOKARO_VERSION must be
    // defined as a quoted string.
    const QString version = "vokaro " VOKARO_VERSION "\n";
    const QString tryHelp = "\nTry 'vokaro --help' for more information.\n";

    // An empty dataFolder is how the result says that no --data was given.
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
    // An empty value is refused, since it would otherwise look the same as no --data at all.
    QTest::newRow("--data with an empty folder")
        << QStringList{"vokaro", "--data", ""} << Outcome::Exit << 2 << "" << "vokaro: --data needs a folder." + tryHelp
        << "";
    QTest::newRow("unknown option") << QStringList{"vokaro", "--bogus"} << Outcome::Exit << 2 << ""
                                    << "vokaro: Unknown option 'bogus'." + tryHelp << "";
    QTest::newRow("a file name") << QStringList{"vokaro", "regular.txt"} << Outcome::Exit << 2 << ""
                                 << "vokaro: unexpected argument 'regular.txt'." + tryHelp << "";
    // A mistake wins over --help even when it comes later: status 2, the error text, and no help
    // in the output.
    QTest::newRow("help with a mistake") << QStringList{"vokaro", "--help", "--bogus"} << Outcome::Exit << 2 << ""
                                         << "vokaro: Unknown option 'bogus'." + tryHelp << "";
    QTest::newRow("--help-all") << QStringList{"vokaro", "--help-all"} << Outcome::Exit << 2 << ""
                                << "vokaro: Unknown option 'help-all'." + tryHelp << "";
    // Messages begin with the plain name "vokaro", whatever path the program was started by.
    QTest::newRow("named by its path") << QStringList{"/usr/bin/vokaro", "-x"} << Outcome::Exit << 2 << ""
                                       << "vokaro: Unknown option 'x'." + tryHelp << "";
    // Qt's own options are unknown here; the program reads its command line
    // again once Qt has taken them out.
    QTest::newRow("Qt option") << QStringList{"vokaro", "-platform", "offscreen"} << Outcome::Exit << 2 << ""
                               << "vokaro: Unknown options: p, l, a, t, f, o, r, m." + tryHelp << "";
    // clang-format on
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Outcome, outcome);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QFETCH(QString, dataFolder);

    // The parser returns its texts and exit code instead of printing and exiting, which lets them
    // be compared here to the letter.
    const CommandLine line = ParseCommandLine(arguments);
    QCOMPARE(line.outcome, outcome);
    QCOMPARE(line.exitCode, exitCode);
    QCOMPARE(line.output, output);
    QCOMPARE(line.errors, errors);
    QCOMPARE(line.dataFolder, dataFolder);
}

void TestCommandLine::helpNamesTheOptions()
{
    // Both spellings must give the full help with status 0 and nothing in the error text.
    for (const char *option : {"--help", "-h"}) {
        const CommandLine line = ParseCommandLine({"vokaro", option});
        QCOMPARE(line.outcome, Outcome::Exit);
        QCOMPARE(line.exitCode, 0);
        QVERIFY(line.errors.isEmpty());
        QVERIFY2(line.output.startsWith("Usage: "), qPrintable(line.output));
        // Looks for key words only, so the rest of the help can be reworded without touching this
        // test.
        for (const char *text : {"--data <FOLDER>", "--version", "--help", "English verbs", "regular.txt"})
            QVERIFY2(line.output.contains(text), text);
    }
}

void TestCommandLine::enterDataFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("why");

    // An empty folder here leaves --data out altogether; it does not pass an empty value.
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
    // Starts in "verbs", which is no row's target, so staying and moving can be told apart.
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
        // The temporary folder may be reached through a symbolic link, so both sides are resolved
        // before they are compared.
        QCOMPARE(QDir::current().canonicalPath(), QDir(now).canonicalPath());
    } else {
        QCOMPARE(line.exitCode, 2);
        // Giving both values to one arg() call fills %1 and %2 in a single pass, so a percent sign
        // in the path cannot be taken for a place marker.
        QCOMPARE(line.errors, QString("vokaro: cannot read the verb files from %1: %2.\n"
                                      "Try 'vokaro --help' for more information.\n")
                                  .arg(QDir::toNativeSeparators(dir.filePath(folder)), why));
        QCOMPARE(QDir::current().canonicalPath(), QDir(start).canonicalPath());
    }
    // Leaves the temporary folder before QTemporaryDir removes it, so that the process is not left
    // in a folder that no longer exists.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestCommandLine::parseArguments_data()
{
    // clang-format off
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<QByteArray>("dataPath");
    QTest::addColumn<QByteArray>("platform");

    const QString tryHelp = "\nTry 'vokaro --help' for more information.\n";
    // Qt's GUI options are QApplication's: they pass, with one dash or two.
    QTest::newRow("-platform") << QByteArrayList{"vokaro", "-platform", "offscreen"} << 0 << "" << QByteArray()
                               << QByteArray("offscreen");
    QTest::newRow("--platform and --data") << QByteArrayList{"vokaro", "--platform", "xcb", "--data", "v"} << 0 << ""
                                           << QByteArray("v") << QByteArray("xcb");
    // "Fusion" and "a.qss" belong to the options before them; were they not skipped, they would be
    // reported as unexpected arguments.
    QTest::newRow("style, stylesheet, reverse")
        << QByteArrayList{"vokaro", "-style", "Fusion", "-stylesheet", "a.qss", "-reverse", "--data", "v"} << 0 << ""
        << QByteArray("v") << QByteArray();
    QTest::newRow("joined values") << QByteArrayList{"vokaro", "-style=Fusion", "--stylesheet=a.qss", "-widgetcount"}
                                   << 0 << "" << QByteArray() << QByteArray();
    // Here "--data" is the window title, the value of -qwindowtitle, so dataPath stays empty and
    // no missing folder is reported.
    QTest::newRow("a Qt option's value is not ours")
        << QByteArrayList{"vokaro", "-qwindowtitle", "--data", "-platform", "offscreen"} << 0 << "" << QByteArray()
        << QByteArray("offscreen");
    // Our own mistakes are still found among them.
    QTest::newRow("unknown option") << QByteArrayList{"vokaro", "--bogus"} << 2
                                    << "vokaro: Unknown option 'bogus'." + tryHelp << QByteArray() << QByteArray();
    // The platform is still filled in after a mistake.
    QTest::newRow("unknown option among Qt's")
        << QByteArrayList{"vokaro", "-platform", "offscreen", "--bogus", "-reverse"} << 2
        << "vokaro: Unknown option 'bogus'." + tryHelp << QByteArray() << QByteArray("offscreen");
    // -reverse takes no value, so the word after it is a stray argument.
    QTest::newRow("a file name") << QByteArrayList{"vokaro", "-reverse", "regular.txt"} << 2
                                 << "vokaro: unexpected argument 'regular.txt'." + tryHelp << QByteArray()
                                 << QByteArray();
    // The folder keeps the bytes of a name that is not UTF-8.
    QTest::newRow("--data, Latin-1 name") << QByteArrayList{"vokaro", "--data", "/tmp/\xe9t\xe9"} << 0 << ""
                                          << QByteArray("/tmp/\xe9t\xe9") << QByteArray();
    QTest::newRow("--data=, Latin-1 name") << QByteArrayList{"vokaro", "--data=\xe9t\xe9"} << 0 << ""
                                           << QByteArray("\xe9t\xe9") << QByteArray();
    // Decoded as UTF-8, both names would turn into the same replacement character; only the bytes
    // show that the last one won.
    QTest::newRow("last --data wins, by its bytes")
        << QByteArrayList{"vokaro", "--data", "\xe9", "--data", "\xe8"} << 0 << "" << QByteArray("\xe8")
        << QByteArray();
    // clang-format on
}

// The early reading of main()'s arguments, before any platform is there.
void TestCommandLine::parseArguments()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, errors);
    QFETCH(QByteArray, dataPath);
    QFETCH(QByteArray, platform);

    const CommandLine line = ParseArguments(arguments);
    // Works because no row asks for --version or --help, which exit with status 0.
    QCOMPARE(line.outcome, exitCode == 0 ? Outcome::Run : Outcome::Exit);
    QCOMPARE(line.exitCode, exitCode);
    QCOMPARE(line.errors, errors);
    QCOMPARE(line.dataPath, dataPath);
    QCOMPARE(line.platform, platform);
    // A mistake in the options is for the terminal only.
    QVERIFY(line.boxText.isEmpty());
}

void TestCommandLine::enterFolderByItsBytes_data()
{
    QTest::addColumn<QByteArray>("folder");
    // How many levels down the deep chain to start. The test raises -1 to 0, so those rows start
    // in the base folder.
    QTest::addColumn<int>("startDepth");
    QTest::addColumn<QString>("why");

    const QString tooLong = "its path is longer than this system allows";
    // QCoreApplication::arguments() would have made the name U+FFFD.
    QTest::newRow("not UTF-8") << QByteArray("\xe9t\xe9") << -1 << "";
    // "deep" and "child" are not folder names but keys that the test turns into paths of the
    // chain.
    QTest::newRow("whole path too long") << QByteArray("deep") << 0 << tooLong;
    // From level 20 the 200-byte name is short enough to enter, but it leads to level 21, whose
    // whole path no longer fits.
    QTest::newRow("entered by a short name, its whole path too long") << QByteArray("child") << 20 << tooLong;
    QTest::newRow("missing") << QByteArray("nothing here") << -1 << "there is no such folder";
}

// The folder is entered by its bytes; one that is there but cannot be
// used is not called missing, and the current folder stays on a mistake.
void TestCommandLine::enterFolderByItsBytes()
{
    QFETCH(QByteArray, folder);
    QFETCH(int, startDepth);
    QFETCH(QString, why);

    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    // Declared after dir and so destroyed before it: the chain is taken down step by step before
    // QTemporaryDir removes the rest.
    const DeepFolders deep(base);
    QVERIFY(deep.made);
    const QByteArray latin1 = base + "/\xe9t\xe9";
    // Made with the system call, because a QString could not carry these bytes unchanged under a
    // UTF-8 locale.
    QCOMPARE(::mkdir(latin1.constData(), 0700), 0);

    QByteArray path = base + '/' + folder;
    if (folder == "deep")
        path = deep.path(DeepFolders::kDepth);
    else if (folder == "child")
        path = deep.name;
    QVERIFY(deep.enter(std::max(startDepth, 0)));
    const QByteArray start = CurrentFolder();
    // With a long temporary path, level 20 may itself exceed PATH_MAX; then the row has no
    // starting folder to compare with and fails here by name.
    QVERIFY2(!start.isEmpty(), "the folder to start in is itself too deep");

    // Parsing only records the bytes; the folder is entered, or refused, by EnterDataFolder.
    CommandLine line = ParseArguments({"vokaro", "--data", path});
    QCOMPARE(line.dataPath, path);
    line = EnterDataFolder(line);
    if (why.isEmpty()) {
        QCOMPARE(line.outcome, Outcome::Run);
        QCOMPARE(CurrentFolder(), path);
    } else {
        QCOMPARE(line.outcome, Outcome::Exit);
        QCOMPARE(line.exitCode, 2);
        // Checks only the end of the message, which leaves out how a very long or undecodable
        // folder name is shown.
        QVERIFY2(line.errors.endsWith(why + ".\nTry 'vokaro --help' for more information.\n"), qPrintable(line.errors));
        // A launcher's mistake: the box says it too.
        QVERIFY2(line.boxText.endsWith(why + '.'), qPrintable(line.boxText));
        QCOMPARE(CurrentFolder(), start);
    }
    // Must come before the end of the scope: the destructor of deep returns to whatever folder is
    // current when it starts.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    QCOMPARE(::rmdir(latin1.constData()), 0);
}

void TestCommandLine::chooseDataFolder_data()
{
    QTest::addColumn<bool>("dataGiven");
    // How many of the four verb files lie in the current folder, from 0 to 4.
    QTest::addColumn<int>("verbFilesHere");
    QTest::addColumn<bool>("installedExists");
    QTest::addColumn<DataChoice>("choice");

    // --data wins even with no verb file in the folder and an installed set at hand.
    QTest::newRow("--data, nothing here") << true << 0 << true << DataChoice::Here;
    QTest::newRow("all four here") << false << 4 << true << DataChoice::Here;
    // A teacher's folder with a file missing: the report names the file.
    QTest::newRow("one here, a set installed") << false << 1 << true << DataChoice::Here;
    QTest::newRow("three here, none installed") << false << 3 << false << DataChoice::Here;
    // Only a count of zero lets the installed set be used; a single file is enough to stay.
    QTest::newRow("none here, a set installed") << false << 0 << true << DataChoice::Installed;
    QTest::newRow("none here, none installed") << false << 0 << false << DataChoice::Nowhere;
}

void TestCommandLine::chooseDataFolder()
{
    QFETCH(bool, dataGiven);
    QFETCH(int, verbFilesHere);
    QFETCH(bool, installedExists);
    QFETCH(DataChoice, choice);
    // Takes plain values and touches no disk, so the rule is tested apart from the search in
    // findDataFolder().
    QCOMPARE(ChooseDataFolder(dataGiven, verbFilesHere, installedExists), choice);
}

void TestCommandLine::findDataFolder_data()
{
    // A name ending in a slash is made as a folder, any other as an empty file.
    QTest::addColumn<QStringList>("filesHere");
    QTest::addColumn<bool>("installed");
    // "here", "installed", or empty when the program is to end with a report.
    QTest::addColumn<QString>("endsIn");

    QTest::newRow("none here: the installed set") << QStringList{} << true << "installed";
    QTest::newRow("one here: this folder") << QStringList{"irregular.dat"} << true << "here";
    // The name alone counts: a folder called regular.txt also keeps the program here instead of
    // passing to the installed set.
    QTest::newRow("a folder named like one: this folder") << QStringList{"regular.txt/"} << true << "here";
    QTest::newRow("none here, none installed") << QStringList{} << false << "";
}

// Started where no verb file lies, the program enters the installed set, or
// ends with one report that names that folder and --data.
void TestCommandLine::findDataFolder()
{
    QFETCH(QStringList, filesHere);
    QFETCH(bool, installed);
    QFETCH(QString, endsIn);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("here") && QDir(dir.path()).mkpath("share/vokaro"));
    for (const QString &name : filesHere) {
        if (name.endsWith('/')) {
            QVERIFY(QDir(dir.filePath("here")).mkdir(name));
            continue;
        }
        QFile file(dir.filePath("here/" + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // "share/nothing" is never made, so it stands for a set that is not installed.
    const QString set = dir.filePath(installed ? "share/vokaro" : "share/nothing");
    QVERIFY(QDir::setCurrent(dir.filePath("here")));

    const CommandLine line = FindDataFolder(ParseCommandLine({"vokaro"}), set);
    if (endsIn.isEmpty()) {
        QCOMPARE(line.outcome, Outcome::Exit);
        QCOMPARE(line.exitCode, 2);
        for (const QString &named : {QString("--data"), set, QDir::toNativeSeparators(dir.filePath("here"))})
            QVERIFY2(line.boxText.contains(named), qPrintable(named + " in " + line.boxText));
        // The terminal gets the same report as the box, possibly with more around it.
        QVERIFY2(line.errors.contains(line.boxText), qPrintable(line.errors));
        QCOMPARE(QDir::current().canonicalPath(), QDir(dir.filePath("here")).canonicalPath());
    } else {
        QCOMPARE(line.outcome, Outcome::Run);
        QVERIFY(line.errors.isEmpty());
        const QString now = endsIn == "here" ? dir.filePath("here") : set;
        QCOMPARE(QDir::current().canonicalPath(), QDir(now).canonicalPath());
    }
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestCommandLine::canShowMessages_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("seen");

    QTest::newRow("no display") << QByteArray() << false << false << false;
    QTest::newRow("X11") << QByteArray() << true << false << true;
    QTest::newRow("Wayland") << QByteArray() << false << true << true;
    // A platform that was asked for decides alone: a running Wayland does not help when xcb has no
    // X11.
    QTest::newRow("xcb without X11") << QByteArray("xcb") << false << true << false;
    QTest::newRow("xcb") << QByteArray("xcb") << true << false << true;
    QTest::newRow("wayland-egl") << QByteArray("wayland-egl") << false << true << true;
    // A list separated by semicolons: one entry with a display to use is enough.
    QTest::newRow("wayland, else xcb") << QByteArray("wayland;xcb") << true << false << true;
    // Nobody looks at these; a box would wait for ever.
    QTest::newRow("offscreen") << QByteArray("offscreen") << true << true << false;
    // What follows the colon are options of the platform and must not hide its name.
    QTest::newRow("offscreen with options") << QByteArray("offscreen:configfile=a.json") << true << true << false;
    QTest::newRow("minimal") << QByteArray("minimal") << true << false << false;
    // linuxfb draws straight to the framebuffer, so it needs neither X11 nor Wayland.
    QTest::newRow("a screen of its own") << QByteArray("linuxfb") << false << false << true;
}

void TestCommandLine::canShowMessages()
{
    QFETCH(QByteArray, platform);
    QFETCH(bool, x11);
    QFETCH(bool, wayland);
    QFETCH(bool, seen);
    QCOMPARE(CanShowMessages(platform, x11, wayland), seen);
}

// Runs the tests under a QCoreApplication, so they need no display and load no platform plugin.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
