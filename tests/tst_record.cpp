// SPDX-License-Identifier: GPL-3.0-or-later
// The learner record without a window: the review rules, the file's round
// trip, unreadable and unwritable records, two copies writing at once, and a
// copy stopped in the middle of its writes.
#include "oddfiles.h"
#include "record/learnerrecord.h"
#include "record/recordfile.h"
#include "record/recordkeeper.h"
#include "record/recordlock.h"
#include "record/reviewplan.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file that cannot be opened and an empty one both give an empty array. A test that compares two
// results of this therefore has to know that the file was there, as failedWrite does by first
// checking that the bytes before are not empty.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from this helper alone: a write that fails marks the test as failed,
// but the calling test runs on to its own checks.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    // Truncate matters where a test writes over a longer record, as the tail of the old bytes
    // would otherwise stay behind the new ones.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The triple goes to index 1, and planReview reads the infinitive back from Tenses[1]. Index 0 is
// left as TVerb makes it, so code that counts triples from 0 would find nothing there.
TVerb Verb(const std::string &inf, const std::string &past, const std::string &participle)
{
    TVerb verb;
    verb.NTenses = 1;
    verb.Tenses[1] = {inf, past, participle};
    return verb;
}

// The record most tests start from. It has four verbs and three tests, and "go" ends in box 2: the
// miss in kind 3 puts it in box 1 and the right answer in kind 5 moves it up one. kVersion1Sample
// spells out the same record by hand, so a change here needs the same change there, and several
// tests count on the exact numbers of "go".
LearnerRecord Sample()
{
    LearnerRecord record;
    NoteAnswer(record.verbs["go"], 3, false, "2026-12-01T10:00:00Z");
    NoteAnswer(record.verbs["go"], 5, true, "2026-12-02T10:00:00Z");
    // The letter is written in octal (347 is 0xE7 in Latin-1) because a hexadecimal escape has no
    // fixed length and would take in the "a" that follows. This key also proves that a verb
    // outside ASCII survives as UTF-8 in the file.
    NoteAnswer(record.verbs[QString::fromLatin1("fa\347ade")], 2, true, "2026-12-02T10:00:01Z");
    NoteAnswer(record.verbs["learn"], 4, false, "2026-12-02T10:00:02Z");
    NoteTest(record, 3, 8, 7, "/home/learner/verbs", "2026-12-01T10:05:00Z");
    // Octal 251 is 0xA9, the second UTF-8 byte of the accented letter. As a hexadecimal escape it
    // would swallow the next "a" as a further digit.
    NoteTest(record, 1, 20, 9, QString::fromUtf8("/home/l\xc3\251a/verbs"), "2026-12-02T10:05:00Z");
    // What a JSON string must escape.
    NoteTest(record, 4, 5, 5, "C:\\Users\\\"x\"\t\x01/verbs", "2026-12-02T10:06:00Z");
    NoteAnswer(record.verbs["a\"b\\c"], 3, false, "2026-12-02T10:00:03Z");
    return record;
}

// Sample() as the program wrote it before the record's counts were keyed
// by name.
const QByteArray kVersion1Sample =
    R"({"version":1,"verbs":{)"
    R"("a\"b\\c":{"asked":[0,0,1,0,0],"missed":[0,0,1,0,0],"box":1,"last":"2026-12-02T10:00:03Z"},)"
    "\"fa\xc3\xa7"
    R"(ade":{"asked":[0,1,0,0,0],"missed":[0,0,0,0,0],"box":0,"last":"2026-12-02T10:00:01Z"},)"
    R"("go":{"asked":[0,0,1,0,1],"missed":[0,0,1,0,0],"box":2,"last":"2026-12-02T10:00:00Z"},)"
    R"("learn":{"asked":[0,0,0,1,0],"missed":[0,0,0,1,0],"box":1,"last":"2026-12-02T10:00:02Z"}},"history":[)"
    R"({"when":"2026-12-01T10:05:00Z","test":3,"questions":8,"correct":7,"percent":88,"folder":"/home/learner/verbs"},)"
    R"({"when":"2026-12-02T10:05:00Z","test":1,"questions":20,"correct":9,"percent":45,"folder":"/home/l)"
    "\xc3\xa9"
    R"(a/verbs"},)"
    R"({"when":"2026-12-02T10:06:00Z","test":4,"questions":5,"correct":5,"percent":100,)"
    R"("folder":"C:\\Users\\\"x\"\u0009\u0001/verbs"}]})";

// The user's folders as the environment names them (empty: unset), out of
// Qt's test mode, until the object goes.
class UserFolders {
public:
    // Both old values are saved in the initializer list, before set() changes anything. Test mode
    // goes off because with it on the default path lies under .qttest, as defaultPathInTestMode
    // checks, and the two variables under test would not decide it.
    UserFolders(const QString &dataHome, const QString &home)
        : m_dataHome(qgetenv("XDG_DATA_HOME")), m_home(qgetenv("HOME"))
    {
        QStandardPaths::setTestModeEnabled(false);
        set("XDG_DATA_HOME", dataHome.toUtf8());
        set("HOME", home.toUtf8());
    }
    // Being a destructor, this also runs when a failed QCOMPARE leaves the test early, so the
    // changed environment does not reach the tests that follow.
    ~UserFolders()
    {
        set("XDG_DATA_HOME", m_dataHome);
        set("HOME", m_home);
        // Back to what initTestCase set. Without it a later test that asks for the default path
        // would get the learner's own folder.
        QStandardPaths::setTestModeEnabled(true);
    }
    // A copy would put the environment back when it goes, while the first object is still meant to
    // hold it changed.
    UserFolders(const UserFolders &) = delete;
    UserFolders &operator=(const UserFolders &) = delete;

private:
    // An empty value stands for an unset variable in both directions: the rows of defaultPath_data
    // use it to unset one, and qgetenv gives it for a variable that was not set before.
    static void set(const char *name, const QByteArray &value)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    // The values from before the object, kept as raw bytes so that they go back exactly as they
    // were.
    QByteArray m_dataHome;
    QByteArray m_home;
};

// Lowers the largest file this process may write, as a full disk would.
class FileSizeLimit {
public:
    // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, and that error is what the test is after.
    // Only the soft limit is lowered: the hard one stays at its old value, since an ordinary
    // process could not raise it again in the destructor.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    // Filled by getrlimit before the limit is lowered. It supplies both the hard limit to keep and
    // the soft limit to return to.
    rlimit m_old{};
};

// What "recordhelper keep PATH" printed, run in a shell script given the
// folder as $1 and the helper as $2 (with unshare, its own mounts);
// nothing when it did not end within seconds.
struct KeepRun {
    // False for a helper that ran out of time and also for one that ended with an exit code other
    // than 0. The output is filled in either case, so a failing test can print it.
    bool finished = false;
    // Counted from just before the helper starts, so it includes the start of the process and,
    // with a script, the mounting.
    qint64 ms = 0;
    QString output;
};

// Runs the helper as a process of its own, so that one that hangs costs the test a timeout and not
// the whole run. Without a script the helper starts directly. With one, unshare gives the shell a
// user and mount namespace in which it counts as root, so it can mount, and its mounts vanish when
// it ends.
KeepRun RunKeep(const QString &folder, const QString &script = {}, int seconds = 20)
{
    QProcess helper;
    // Error output is merged into the same text, so whatever the helper complains about shows up
    // in the message of a failed check.
    helper.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    // The second "sh" becomes $0 of the script, which makes the folder $1 and the helper $2.
    // Leaving it out would shift both by one.
    if (script.isEmpty())
        helper.start(RECORD_HELPER, {"keep", QDir(folder).filePath("record.json")});
    else
        helper.start(QStandardPaths::findExecutable("unshare"),
                     {"-rm", "sh", "-c", script, "sh", folder, RECORD_HELPER});
    KeepRun run;
    // The exit code is looked at only once the process has ended; after a timeout it would mean
    // nothing.
    run.finished = helper.waitForFinished(seconds * 1000) && helper.exitCode() == 0;
    run.ms = clock.elapsed();
    if (!run.finished)
        helper.kill();
    // After a kill this waits for the process to be gone, so that the output is complete and no
    // running process is destroyed with the QProcess. For a helper that has already ended it
    // returns at once.
    helper.waitForFinished();
    run.output = QString::fromLocal8Bit(helper.readAll());
    return run;
}

// Whether this system lets a test mount a folder of its own.
bool CanMount(const QString &folder)
{
    // No unshare program means no private mount, and the tests that need one are skipped rather
    // than failed.
    if (QStandardPaths::findExecutable("unshare").isEmpty())
        return false;
    // A real mount is tried, because a system can have the unshare program and still forbid user
    // namespaces. The trial mount belongs to the namespace of that shell and goes with it, so the
    // folder itself is left as it was.
    return QProcess::execute(QStandardPaths::findExecutable("unshare"),
                             {"-rm", "sh", "-c", "mount -t tmpfs -o size=64k tmpfs \"$1\"", "sh", folder}) == 0;
}

// What a symbolic link says, as it was written.
QString LinkText(const QString &link)
{
    // QFile::symLinkTarget would give an absolute path, which hides whether a relative link stayed
    // relative. readlink gives the text itself but adds no ending null, so the buffer is cut to
    // the length it returns. For something that is no link the result is a null string.
    QByteArray text(4096, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), text.data(), std::size_t(text.size()));
    return n < 0 ? QString() : QFile::decodeName(text.left(n));
}

// Collects what a RecordKeeper tells the learner. Each message is one entry, "title|text", so the
// number of entries is the number of times the learner was disturbed, and a search in an entry
// covers both parts.
struct Told {
    QStringList texts;
    RecordKeeper::Tell tell()
    {
        // The callback holds a pointer to this object and no copy of the list. Tests that look at
        // the texts declare the Told before the keeper, so it is still there when the keeper's
        // destructor runs.
        return [this](const QString &title, const QString &text) { texts << title + '|' + text; };
    }
};

} // namespace

// Qt Test runs initTestCase once and init before every data row, and fills the rows of a test from
// the slot of the same name with _data. All tests share the one folder m_dir and the one path in
// it, so each depends on init to clear away what the row before left there.
class TestRecord : public QObject {
    Q_OBJECT

private:
    // Made once for the whole run and removed with its contents at the end. A test that needs a
    // second place, such as a synced folder, makes it inside this one.
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath("record.json"); }

private slots:
    void initTestCase();
    void init();
    void reviewRules_data();
    void reviewRules();
    void counts();
    void roundTrip();
    void defaultPathInTestMode();
    void defaultPath_data();
    void defaultPath();
    void noHomeToldOnce();
    void unreadable_data();
    void unreadable();
    void eventLines_data();
    void eventLines();
    void answersOnlyAddALine();
    void kindKeys_data();
    void kindKeys();
    void versionOneMigrated();
    void versionFirst_data();
    void versionFirst();
    void newerStaysInPlace();
    void countsBeyondARun_data();
    void countsBeyondARun();
    void unknownKeysKept();
    void oddFilesNeitherHangNorGrow_data();
    void oddFilesNeitherHangNorGrow();
    void busyLockWaitedForOnce();
    void busyLockWaitedBrieflyAfter();
    void lostAnswersToldAgain();
    void readOnlyFolderStillShown();
    void fullDiskSaysSo();
    void staleCopiesRemoved();
    void backupsSurviveAStart_data();
    void backupsSurviveAStart();
    void linkKeptAcrossARun_data();
    void linkKeptAcrossARun();
    void danglingLinkLeftAsItIs_data();
    void danglingLinkLeftAsItIs();
    void rewriteKeepsTheMode_data();
    void rewriteKeepsTheMode();
    void failedWrite_data();
    void failedWrite();
    void manyTestsStayReadable();
    void clearMovesAnyRecordAside_data();
    void clearMovesAnyRecordAside();
    void mostMissed();
    void planReview_data();
    void planReview();
    void twoCopiesLoseNothing();
    void stoppedMidWriteLosesNothing();
};

// Test mode has to be on before any test asks for a default path, so that the tests stay away from
// the record of whoever runs them. If the folder could not be made, the failed check here stops
// the tests from running at all.
void TestRecord::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

// Hidden is needed for the temporary copies, whose names begin with a dot, and System for FIFOs,
// sockets and links that lead nowhere, which a plain listing of files leaves out. Folders are not
// removed, so a test that makes one has to take it away itself.
void TestRecord::init()
{
    QDir folder(m_dir.path());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QVERIFY(folder.remove(name));
}

// Each answer is the test kind and + (right) or - (missed).
void TestRecord::reviewRules_data()
{
    // The boxes run from 0 (not in review) to 3. A miss in any kind sets box 1, a right answer in
    // kind 5 moves a verb that is already in a box up by one, and right answers in the other kinds
    // move nothing.
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("box");

    QTest::newRow("never missed") << "3+ 2+ 4+ 1+" << 0;
    QTest::newRow("a miss puts it in the first box") << "3-" << 1;
    QTest::newRow("a miss in any test") << "1-" << 1;
    QTest::newRow("right in review: up one box") << "3- 5+" << 2;
    QTest::newRow("two right in review") << "2- 5+ 5+" << 3;
    QTest::newRow("three right in a row: the top box") << "3- 5+ 5+ 5+" << 3;
    QTest::newRow("right in other tests: stays") << "3- 3+ 2+ 4+ 1+" << 1;
    QTest::newRow("miss in review: back to first") << "3- 5+ 5+ 5-" << 1;
    QTest::newRow("miss elsewhere: back to first") << "4- 5+ 5+ 2-" << 1;
    // Goes through the boxes 1, 2, 3, 1, 2, 3: the second miss throws away the climb before it.
    QTest::newRow("after a miss, three more needed") << "3- 5+ 5+ 3- 5+ 5+" << 3;
    QTest::newRow("top box, missed again: back to first") << "3- 5+ 5+ 5+ 2-" << 1;
    // Right answers in review do not bring in a verb that was never missed: it stays in box 0
    // instead of climbing to 2.
    QTest::newRow("right in review when not in it") << "5+ 5+" << 0;
    // The boxes are 1, 2, 3, 3, 3: the climb stops at the top, and the verb stays in review.
    QTest::newRow("the top box is the last") << "3- 5+ 5+ 5+ 5+" << 3;
}

// Each word is cut into the kind, its first character, and the result, its last: "5+" becomes
// NoteAnswer with kind 5 and right set to true. The time is a mere "t", as no rule checked here
// depends on it.
void TestRecord::reviewRules()
{
    QFETCH(QString, answers);
    QFETCH(int, box);

    VerbStats stats;
    for (const QString &answer : answers.split(' '))
        NoteAnswer(stats, answer.left(1).toInt(), answer.endsWith('+'), "t");
    QCOMPARE(stats.box, box);
    QCOMPARE(InReview(stats), box > 0);
}

// Counts sit at the kind's number less one. The answers of kinds 3, 3, 5 and 1 therefore give
// asked 1, 0, 2, 0, 1, and the misses of kinds 3 and 5 give missed 0, 0, 1, 0, 1.
void TestRecord::counts()
{
    VerbStats stats;
    NoteAnswer(stats, 3, false, "2026-12-01T10:00:00Z");
    NoteAnswer(stats, 3, true, "2026-12-01T10:00:01Z");
    NoteAnswer(stats, 5, false, "2026-12-01T10:00:02Z");
    NoteAnswer(stats, 1, true, "2026-12-01T10:00:03Z");
    QCOMPARE(stats.asked, (std::array<std::int32_t, 5>{1, 0, 2, 0, 1}));
    QCOMPARE(stats.missed, (std::array<std::int32_t, 5>{0, 0, 1, 0, 1}));
    QCOMPARE(TotalAsked(stats), 4);
    QCOMPARE(TotalMissed(stats), 2);
    QCOMPARE(stats.lastAsked, QString("2026-12-01T10:00:03Z"));

    LearnerRecord record;
    NoteTest(record, 3, 8, 7, "f", "w");
    NoteTest(record, 3, 8, 1, "f", "w");
    // Both shares end in a half: 7 of 8 is 87.5 and 1 of 8 is 12.5. They are kept as 88 and 12,
    // which is what rounding halves to the even number gives, so a formula that rounds halves up
    // would fail the second check.
    QCOMPARE(record.history[0].percent, 88);
    QCOMPARE(record.history[1].percent, 12);
}

// Tries the JSON form alone first and then the file, so that a failure tells which of the two lost
// something.
void TestRecord::roundTrip()
{
    const LearnerRecord sample = Sample();
    QCOMPARE(FromJson(ToJson(sample)).record, sample);

    // The writer is kept to the end on purpose: it has its own view of the file by the time
    // another RecordFile changes it, and the last Read must not answer from that old view.
    RecordFile writer(path());
    QVERIFY(writer.Update([&](LearnerRecord &record) { record = sample; }).ok);
    RecordOutcome outcome;
    // Read through a new RecordFile, which has nothing in memory yet, so the record must come from
    // the disk.
    QCOMPARE(RecordFile(path()).Read(outcome), sample);
    QVERIFY(outcome.ok);
    QVERIFY(outcome.movedAside.isEmpty());

    // Another copy's change reaches a reader that has the file cached.
    QVERIFY(RecordFile(path()).Update([](LearnerRecord &record) { record.verbs["see"].box = 2; }).ok);
    QCOMPARE(writer.Read(outcome).verbs.at("see").box, 2);
    // No lock file is left behind.
    QVERIFY(!QFile::exists(path() + ".lock"));
}

// A guard for the other tests: if test mode ever stopped moving the default path, a test that used
// it would touch a real record.
void TestRecord::defaultPathInTestMode()
{
    const QString path = RecordFile::DefaultPath();
    QVERIFY2(path.contains("/.qttest/"), qPrintable(path));
    QVERIFY(path.endsWith("/record.json"));
}

// An empty dataHome or home means the variable is unset, and an empty folder means that no path at
// all is expected. A relative value counts as no value: "share" with the home "/home/l" falls back
// to "/home/l/.local/share", and with no usable home there is nothing left to fall back to.
void TestRecord::defaultPath_data()
{
    // clang-format off
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("folder");

    QTest::newRow("XDG_DATA_HOME") << "/x/share" << "/home/l" << "/x/share";
    QTest::newRow("no XDG_DATA_HOME") << "" << "/home/l" << "/home/l/.local/share";
    QTest::newRow("relative XDG_DATA_HOME: ignored") << "share" << "/home/l" << "/home/l/.local/share";
    QTest::newRow("XDG_DATA_HOME a dot: ignored") << "." << "/home/l" << "/home/l/.local/share";
    QTest::newRow("no HOME: no record") << "" << "" << "";
    QTest::newRow("relative HOME: no record") << "" << "home" << "";
    QTest::newRow("relative XDG_DATA_HOME, no HOME") << "share" << "" << "";
    QTest::newRow("XDG_DATA_HOME, no HOME") << "/x/share" << "" << "/x/share";
    // clang-format on
}

// The XDG rules: a relative XDG_DATA_HOME is invalid and ignored, so the
// record never lands in the folder the program runs in.
void TestRecord::defaultPath()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, home);
    QFETCH(QString, folder);

    // Has to be a named object that lives until the comparison is done, because its destructor
    // puts the old environment back.
    const UserFolders folders(dataHome, home);
    const QString app = QCoreApplication::applicationName();
    // With no folder the whole path must be empty. Adding the rest anyway would give
    // "/name/record.json", a file at the root of the disk.
    QCOMPARE(RecordFile::DefaultPath(), folder.isEmpty() ? QString() : folder + '/' + app + "/record.json");
}

// Without a home there is no record, which the first answer says, once.
void TestRecord::noHomeToldOnce()
{
    // With both variables unset DefaultPath() is empty, and the keeper is built on that empty
    // path. It has to take every call without failing, Clear included.
    const UserFolders folders({}, {});
    Told told;
    {
        RecordKeeper keeper(RecordFile::DefaultPath(), told.tell());
        QVERIFY(keeper.Read().verbs.empty());
        keeper.NoteAnswer("go", 3, false);
        keeper.NoteAnswer("see", 3, true);
        keeper.NoteTest(3, 2, 1, m_dir.path());
        keeper.Clear();
    }
    // Checked after the block, so the keeper's destructor has run as well: neither the later calls
    // nor the end of the run may add a second message.
    QCOMPARE(told.texts.size(), 1);
    QVERIFY2(told.texts[0].contains("cannot be kept in your learning record: this system names no folder for it"),
             qPrintable(told.texts[0]));
}

// The column contents is what lies in the file before the run. An empty file counts as damaged and
// not as a new record, so it too is moved aside and told.
void TestRecord::unreadable_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("asideMark");
    QTest::addColumn<QString>("reason");

    const QByteArray good = ToJson(Sample());
    // The length is given because the bytes begin with a null, at which a length taken from the
    // text would stop. The two control bytes and the seven letters make 9.
    QTest::newRow("not JSON") << QByteArray("\x00\x01garbage", 9) << "-damaged-" << "it is damaged";
    QTest::newRow("cut short") << good.left(good.size() / 2) << "-damaged-" << "it is damaged";
    QTest::newRow("empty file") << QByteArray() << "-damaged-" << "it is damaged";
    QTest::newRow("not an object") << QByteArray("[1,2]") << "-damaged-" << "it is damaged";
    QTest::newRow("no version") << QByteArray(R"({"verbs":{},"history":[]})") << "-damaged-" << "it is damaged";
    QTest::newRow("verbs not an object") << QByteArray(R"({"version":1,"verbs":[],"history":[]})") << "-damaged-"
                                         << "it is damaged";
    // clang-format on
}

// The first answer meets the unreadable file. The old bytes must then be found unchanged under a
// new name, and the one message must give the reason, the new name and the path of the record.
void TestRecord::unreadable()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, asideMark);
    QFETCH(QString, reason);

    WriteAll(path(), contents);
    Told told;
    RecordKeeper keeper(path(), told.tell());
    keeper.NoteAnswer("go", 3, false);

    const QStringList aside = QDir(m_dir.path()).entryList({"record" + asideMark + "*.json"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    const QString asidePath = m_dir.filePath(aside[0]);
    QCOMPARE(ReadAll(asidePath), contents);
    QCOMPARE(told.texts.size(), 1);
    QVERIFY2(told.texts[0].contains(reason), qPrintable(told.texts[0]));
    QVERIFY2(told.texts[0].contains(QDir::toNativeSeparators(asidePath)), qPrintable(told.texts[0]));
    QVERIFY2(told.texts[0].contains(QDir::toNativeSeparators(path())), qPrintable(told.texts[0]));

    // A fresh record holds the answer that came after.
    RecordOutcome outcome;
    const LearnerRecord fresh = RecordFile(path()).Read(outcome);
    QVERIFY(outcome.ok);
    QCOMPARE(fresh.verbs.size(), std::size_t(1));
    // Kind 3 is counted at index 2. The 1 shows that the answer which ran into the damage was
    // itself kept, in the fresh record.
    QCOMPARE(fresh.verbs.at("go").missed[2], 1);
}

// The record file: the record's line, then one event a line. rest is what
// the next writer cuts off.
void TestRecord::eventLines_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("read"); // go: asked missed box; tests; -1 or where the record's line ends
    QTest::addColumn<int>("rest");

    // The base of most rows: "go" was asked once and missed once and is in box 1. Each row's
    // expected text is this state with its event lines applied from top to bottom.
    const QByteArray record = R"({"version":2,"verbs":{"go":{"asked":{"conjugation":1},"missed":{"conjugation":1},"box":1,"last":"t"}},"history":[]})";
    const QByteArray miss = R"({"answers":[["go",false],["see",true]],"test":"conjugation","when":"w"})";
    const QByteArray right = R"({"answers":[["go",true]],"test":"review","when":"w"})";
    const QByteArray test = R"({"finished":{"when":"w","test":"review","questions":1,"correct":1,"percent":100,"folder":"f"}})";
    // One more than the length of the record, as its newline belongs to its line.
    const QString end = QString::number(record.size() + 1);
    QTest::newRow("record alone") << record + '\n' << "1 1 1; 0; " + end << 0;
    QTest::newRow("without its newline") << record << "1 1 1; 0; -1" << 0;
    // Starting from 1 1 1, the miss makes 2 2 1, the right answer in review makes 3 2 2 with the
    // box up by one, and the finished test adds the one entry of history.
    QTest::newRow("events") << record + '\n' + miss + '\n' + right + '\n' + test + '\n' << "3 2 2; 1; " + end << 0;
    // Only the first 20 bytes of the last event are there, with no newline. They are not counted,
    // so the result is the state after the miss, 2 2 1, and those 20 bytes are the rest to be cut
    // off.
    QTest::newRow("last line cut short") << record + '\n' + miss + '\n' + right.left(20) << "2 2 1; 0; " + end << 20;
    // Lines that hold no event are passed over but do not end the reading: the right answer after
    // them still counts and brings the box to 2. They are whole lines, so nothing is left to cut.
    QTest::newRow("a line that is no event") << record + '\n' + "{\"x\":1}\nnot JSON\n" + right + '\n' << "2 1 2; 0; " + end << 0;
    // A record spread over several lines has no single line of its own, so its end is -1. It must
    // still be read whole, and its inner lines must not be taken for events.
    QTest::newRow("by hand, over lines") << QByteArray("{\n \"version\": 2,\n \"verbs\": {},\n \"history\": []\n}\n")
                                         << "0 0 0; 0; -1" << 0;
    // clang-format on
}

void TestRecord::eventLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, read);
    QFETCH(int, rest);

    qsizetype recordEnd = 0, consumed = 0;
    const ParsedRecord parsed = FromFile(bytes, recordEnd, consumed);
    QVERIFY(!parsed.failure);
    // The row written by hand has no verbs, and at() throws for a missing key, so an empty
    // VerbStats stands in and gives the expected zeros.
    const VerbStats go = parsed.record.verbs.count("go") ? parsed.record.verbs.at("go") : VerbStats();
    QCOMPARE(QString("%1 %2 %3; %4; %5")
                 .arg(TotalAsked(go))
                 .arg(TotalMissed(go))
                 .arg(go.box)
                 .arg(parsed.record.history.size())
                 .arg(recordEnd),
             read);
    // The consumed bytes are those that were understood as whole lines. What lies beyond them is
    // the part an append may drop.
    QCOMPARE(bytes.size() - consumed, rest);

    // The next answer cuts off what was cut short and adds its own line.
    WriteAll(path(), bytes);
    // Runs on the same bytes as a real file. The line must come out whole and after a newline in
    // every row, including the one whose record has no newline at its end and the one that is cut
    // short.
    QVERIFY(RecordFile(path()).Append(AnswersLine({{"go", false}}, kConjugationTest, "w")).ok);
    const QByteArray after = ReadAll(path());
    QVERIFY2(after.endsWith("\n" + AnswersLine({{"go", false}}, kConjugationTest, "w")), after.constData());
    RecordOutcome outcome;
    QCOMPARE(TotalMissed(RecordFile(path()).Read(outcome).verbs.at("go")), TotalMissed(go) + 1);
}

// An answer adds its line to the file, which is not written anew, so its
// cost does not grow with the record; the end of the run folds the lines
// into the record.
void TestRecord::answersOnlyAddALine()
{
    // The newline at the end makes this the form to which a line can be added as it is, so any
    // rewriting seen later is not caused by the start.
    WriteAll(path(), ToJson(Sample()) + '\n');
    // A file that is appended to keeps its inode, while one replaced by a new copy gets another.
    // Comparing the number therefore shows that no answer caused a whole rewrite. A failed stat
    // gives 0.
    const auto inode = [&] {
        struct stat info {};
        return ::stat(QFile::encodeName(path()).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const QByteArray::size_type recordLine = ReadAll(path()).size();
    const auto before = inode();
    {
        RecordKeeper keeper(path(), Told().tell());
        keeper.NoteAnswer("go", kConjugationTest, false);
        keeper.NoteAnswers({{"see", true}, {"take", false}}, kListTest);
        keeper.NoteTest(kConjugationTest, 2, 1, "f");
        QCOMPARE(inode(), before);
        const QByteArray bytes = ReadAll(path());
        // The bytes of the record itself are still the first ones in the file; the answers stand
        // only in what follows.
        QCOMPARE(bytes.left(recordLine), ToJson(Sample()) + '\n');
        // Three calls make three lines: the two verbs given to NoteAnswers share one, because they
        // belong to one question.
        QCOMPARE(bytes.mid(recordLine).count('\n'), 3);

        // Another copy reads them, and its own line reaches this one.
        RecordFile other(path());
        RecordOutcome outcome;
        QCOMPARE(other.Read(outcome).verbs.at("take").missed[0], 1);
        QVERIFY(other.Append(AnswersLine({{"go", true}}, kReviewTest, "w")).ok);
        // One review answer comes from Sample() and one from the other copy's line. The keeper
        // must have looked at the file again to reach 2.
        QCOMPARE(keeper.Read().verbs.at("go").asked[4], 2);
    }
    // The block has ended, and with it the keeper, whose destructor folds the lines in. One
    // newline is left: the one after the record.
    const QByteArray folded = ReadAll(path());
    QCOMPARE(folded.count('\n'), 1);
    const LearnerRecord record = FromJson(folded).record;
    // One miss from Sample() and one from this run. A line folded in twice would show here as 3.
    QCOMPARE(record.verbs.at("go").missed[2], 2);
    QCOMPARE(record.history.size(), Sample().history.size() + 1);
}

// The record's names of the kinds: a renamed one would lose its counts in
// every record written before.
void TestRecord::kindKeys_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");

    QTest::newRow("list") << int(kListTest) << "list"
                          << "Regular/Irregular test";
    QTest::newRow("yes/no") << int(kYesNoTest) << "yesno"
                            << "Tenses yes/no test";
    QTest::newRow("conjugation") << int(kConjugationTest) << "conjugation"
                                 << "Tenses conjugation test";
    QTest::newRow("alternates") << int(kAlternatesTest) << "alternates"
                                << "Tenses alternate forms test";
    QTest::newRow("review") << int(kReviewTest) << "review"
                            << "Review mistakes";
}

void TestRecord::kindKeys()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(QString, name);

    // A kind can be found by its number or by its key. Both have to lead to the same entry, which
    // is why the pointers are compared and not the contents.
    const TestKind *found = FindTestKind(kind);
    QVERIFY(found);
    QCOMPARE(QString::fromUtf8(found->key.data(), qsizetype(found->key.size())), key);
    QCOMPARE(QString::fromUtf8(found->name.data(), qsizetype(found->name.size())), name);
    QCOMPARE(FindTestKind(key.toStdString()), found);

    // Writes one answer and one test of the kind and looks for the key in the JSON, as the key
    // names the kind both among a verb's counts and in the history.
    LearnerRecord record;
    NoteAnswer(record.verbs["go"], kind, false, "t");
    NoteTest(record, kind, 4, 3, "f", "w");
    const QJsonObject root = QJsonDocument::fromJson(ToJson(record)).object();
    QCOMPARE(root["verbs"]["go"]["missed"][key].toInt(), 1);
    QCOMPARE(root["history"][0]["test"].toString(), key);
}

// A record of the version before is read once, without loss, and written
// in this version's form; its file is kept under a name of its own.
void TestRecord::versionOneMigrated()
{
    // Checks the reading alone first. The comparison covers every field, so a count put under the
    // wrong kind is noticed before any file is written.
    QCOMPARE(FromJson(kVersion1Sample).record, Sample());
    WriteAll(path(), kVersion1Sample);
    Told told;
    // The second run is what proves "once": it finds the new form already there, and must neither
    // convert again nor set another file aside.
    for (int run = 0; run < 2; ++run) {
        RecordKeeper keeper(path(), told.tell());
        keeper.NoteAnswer("go", kConjugationTest, false);
    }
    QVERIFY(told.texts.isEmpty());

    const QStringList aside = QDir(m_dir.path()).entryList({"record-v1-*.json"}, QDir::Files);
    // One file after two runs, holding the old bytes unchanged, so the old record could still be
    // put back by hand.
    QCOMPARE(aside.size(), 1);
    QCOMPARE(ReadAll(m_dir.filePath(aside[0])), kVersion1Sample);
    const QByteArray written = ReadAll(path());
    QVERIFY2(written.startsWith(R"({"version":2,)"), written.constData());
    // The old lists give "go" one answer of kind 3 and one of kind 5. The two runs add a miss
    // each, so conjugation stands at 3 asked and 3 missed, review stays at 1, and the box falls
    // from 2 to 1.
    QVERIFY2(written.contains(R"("go":{"asked":{"conjugation":3,"review":1},"missed":{"conjugation":3},"box":1,)"),
             written.constData());
    QVERIFY2(written.contains(R"("test":"alternates")"), written.constData());

    RecordOutcome outcome;
    const LearnerRecord read = RecordFile(path()).Read(outcome);
    LearnerRecord expected = Sample();
    NoteAnswer(expected.verbs["go"], kConjugationTest, false, "t");
    NoteAnswer(expected.verbs["go"], kConjugationTest, false, "t");
    // The keeper takes the time from the clock, which the test cannot foretell, so this one field
    // is copied from what was read. All the others must agree.
    expected.verbs["go"].lastAsked = read.verbs.at("go").lastAsked;
    QCOMPARE(read, expected);
}

// A layout this program does not know is a newer one's when its version
// says so, whatever else it holds.
void TestRecord::versionFirst_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("json");
    // A value that is a number above the known versions counts as newer even when it is not whole
    // or too big for an int, and so does a number given as text. Zero, negative numbers and words
    // are no version at all, so they count as damage. The difference decides whether the file is
    // left in place or moved aside.
    QTest::addColumn<int>("failure"); // -1: read

    const int newer = int(ReadFailure::Newer), damaged = int(ReadFailure::Damaged);
    QTest::newRow("this version") << QByteArray(R"({"version":1,"verbs":{},"history":[]})") << -1;
    QTest::newRow("newer, other layout") << QByteArray(R"({"version":3,"verbs":[],"tests":{}})") << newer;
    QTest::newRow("newer, no verbs") << QByteArray(R"({"version":7})") << newer;
    QTest::newRow("between versions") << QByteArray(R"({"version":1.5,"verbs":{},"history":[]})") << newer;
    QTest::newRow("huge") << QByteArray(R"({"version":1e300,"verbs":{},"history":[]})") << newer;
    QTest::newRow("as text") << QByteArray(R"({"version":"3","verbs":[]})") << newer;
    QTest::newRow("zero") << QByteArray(R"({"version":0,"verbs":{},"history":[]})") << damaged;
    QTest::newRow("negative") << QByteArray(R"({"version":-2,"verbs":{},"history":[]})") << damaged;
    QTest::newRow("words") << QByteArray(R"({"version":"new","verbs":{},"history":[]})") << damaged;
    // With a known version the layout does matter: "verbs" as a list is damage here, while the
    // same list under version 3 is a newer record.
    QTest::newRow("this version, other layout") << QByteArray(R"({"version":1,"verbs":[],"history":[]})") << damaged;
    // clang-format on
}

void TestRecord::versionFirst()
{
    QFETCH(QByteArray, json);
    QFETCH(int, failure);

    const ParsedRecord parsed = FromJson(json);
    QCOMPARE(parsed.failure ? int(*parsed.failure) : -1, failure);
}

// The newer version still needs its record: it is neither moved nor
// written, and the learner is told once that nothing is kept.
void TestRecord::newerStaysInPlace()
{
    // The layout would count as damage under a known version. Here it must not, or the file would
    // be moved away from the newer program.
    const QByteArray newer = R"({"version":3,"verbs":[{"go":1}],"history":{}})";
    WriteAll(path(), newer);
    Told told;
    RecordKeeper keeper(path(), told.tell());
    keeper.NoteAnswer("go", 3, false);
    keeper.NoteTest(3, 1, 0, "f");
    QVERIFY(keeper.Read().verbs.empty());

    QCOMPARE(ReadAll(path()), newer);
    // The listing rules out more than a move: no copy, lock or fresh record may lie beside the
    // file either.
    QCOMPARE(QDir(m_dir.path()).entryList({"record*"}, QDir::Files), QStringList{"record.json"});
    QCOMPARE(told.texts.size(), 1);
    QVERIFY2(told.texts[0].contains("cannot be kept") && told.texts[0].contains("newer version") &&
                 told.texts[0].contains(QDir::toNativeSeparators(path())),
             qPrintable(told.texts[0]));
}

// Numbers no run can produce are cut to what one can, so that further
// answers and the sums over them stay in range.
void TestRecord::countsBeyondARun_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("verb");
    // The highest values are 100000000 for a count, 3 for the box and 100 for a percent. Missed
    // may not exceed asked, nor correct exceed questions, and negative values become 0.
    QTest::addColumn<QByteArray>("test");
    QTest::addColumn<QString>("read"); // asked[2] missed[2] box; questions correct percent

    QTest::newRow("largest int") << QByteArray(R"({"asked":[0,0,2147483647,0,2147483647],"missed":[0,0,2147483647,0,2147483647],"box":2147483647})")
                                 << QByteArray(R"({"test":3,"questions":2147483647,"correct":2147483647,"percent":2147483647})")
                                 << "100000000 100000000 3; 100000000 100000000 100";
    QTest::newRow("negative") << QByteArray(R"({"asked":[0,0,-400],"missed":[0,0,-400],"box":-400})")
                              << QByteArray(R"({"test":3,"questions":-400,"correct":-400,"percent":-400})")
                              << "0 0 0; 0 0 0";
    // The count 1e300 is cut to 100000000 and the box 1.5 to 1. The correct answers, far too many
    // as well, are cut to the 10 questions of their own test and not to the general limit.
    QTest::newRow("beyond int") << QByteArray(R"({"asked":[0,0,1e300],"missed":[0,0,5],"box":1.5})")
                                << QByteArray(R"({"test":3,"questions":10,"correct":1e300,"percent":1e300})")
                                << "100000000 5 1; 10 10 100";
    QTest::newRow("more missed than asked") << QByteArray(R"({"asked":[0,0,3],"missed":[0,0,9],"box":1})")
                                            << QByteArray(R"({"test":3,"questions":3,"correct":9,"percent":300})")
                                            << "3 3 1; 3 3 100";
    QTest::newRow("not numbers") << QByteArray(R"({"asked":[0,0,"7"],"missed":[0,0,null],"box":"3"})")
                                 << QByteArray(R"({"test":3,"questions":"5","correct":true,"percent":[1]})")
                                 << "0 0 0; 0 0 0";
    // clang-format on
}

void TestRecord::countsBeyondARun()
{
    QFETCH(QByteArray, verb);
    QFETCH(QByteArray, test);
    QFETCH(QString, read);

    // Built as version 1, where the counts are lists in the order of the kinds. The third place is
    // kind 3, which is read back as index 2.
    const ParsedRecord parsed = FromJson(R"({"version":1,"verbs":{"go":)" + verb + R"(},"history":[)" + test + "]}");
    QVERIFY(!parsed.failure);
    LearnerRecord record = parsed.record;
    const VerbStats &stats = record.verbs.at("go");
    const TestEntry &entry = record.history.at(0);
    QCOMPARE(QString("%1 %2 %3; %4 %5 %6")
                 .arg(stats.asked[2])
                 .arg(stats.missed[2])
                 .arg(stats.box)
                 .arg(entry.questions)
                 .arg(entry.correct)
                 .arg(entry.percent),
             read);

    // Further answers and the sums run free of overflow (UBSan stops the
    // test otherwise).
    for (int kind = 1; kind <= kTestKinds; ++kind) {
        // Adds to counts that may already be at their highest. With five kinds at 100000000 each,
        // the sum is 500000000 and still fits into a 32-bit int.
        NoteAnswer(record.verbs["go"], kind, false, "t");
        NoteAnswer(record.verbs["go"], kind, true, "t");
    }
    QVERIFY(TotalMissed(record.verbs["go"]) >= 0);
    QVERIFY(TotalAsked(record.verbs["go"]) >= TotalMissed(record.verbs["go"]));
    // Holds in the rows that start from zero too, because the loop has just added a miss for each
    // kind.
    QCOMPARE(MostMissed(record, 1), QList<QString>{"go"});
}

// Parts of the record this program does not know survive its writes.
void TestRecord::unknownKeysKept()
{
    // The unknown parts sit at every level: beside the verbs, inside a verb, among its counts and
    // inside a test. "lesson" is a kind this program has no entry for, once with a number and once
    // with a list as its count. The note holds half of a surrogate pair, which is not valid text
    // but must come back the same.
    WriteAll(path(), R"({"version":2,"sync":{"device":"tablet","at":[1,2.5,null,true]},)"
                     R"("verbs":{"go":{"asked":{"conjugation":1,"lesson":4},"missed":{"conjugation":1,"lesson":[2]},)"
                     R"("box":1,"last":"t","note":"\ud800 x"}},)"
                     R"("history":[{"when":"w","test":"lesson","questions":1,"correct":0,"percent":0,"folder":"f",)"
                     R"("device":"pc"}]})");
    {
        RecordKeeper keeper(path(), Told().tell());
        keeper.NoteAnswer("go", 3, true);
        keeper.NoteTest(3, 1, 1, "f");
    } // and the run's answers folded into the record

    const QJsonObject root = QJsonDocument::fromJson(ReadAll(path())).object();
    QCOMPARE(root["sync"]["device"].toString(), QString("tablet"));
    QCOMPARE(root["sync"]["at"].toArray().size(), 4);
    QCOMPARE(root["sync"]["at"][1].toDouble(), 2.5);
    const QJsonValue go = root["verbs"]["go"];
    QCOMPARE(go["note"].toString(), QString(QChar(0xd800)) + " x");
    // A known count beside an unknown one goes on as usual: 1 from the file and 1 from this run,
    // while "lesson" keeps its 4.
    QCOMPARE(go["asked"]["conjugation"].toInt(), 2);
    QCOMPARE(go["asked"]["lesson"].toInt(), 4);
    QCOMPARE(go["missed"]["lesson"][0].toInt(), 2);
    QCOMPARE(root["history"][0]["device"].toString(), QString("pc"));
    QCOMPARE(root["history"][0]["test"].toString(), QString("lesson"));
    QCOMPARE(root["history"][1]["test"].toString(), QString("conjugation"));
    const LearnerRecord record = FromJson(ReadAll(path())).record;
    // In memory an unknown kind is 0, yet the file still says "lesson". Writing must therefore
    // take the name from what was read and not from this number.
    QCOMPARE(record.history[0].test, 0);
    QCOMPARE(FromJson(ToJson(record)).record, record);
}

// A record or lock file that is no plain file is refused at once: the
// helper would hang on a FIFO, read /dev/zero without end, or wait for a
// lock it can never take at every answer.
void TestRecord::oddFilesNeitherHangNorGrow_data()
{
    // The column told is a word the message must contain, so that the learner hears what is in the
    // way and not just that something failed.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");

    QTest::newRow("record FIFO") << "record.json"
                                 << "fifo"
                                 << "FIFO";
    QTest::newRow("record /dev/zero") << "record.json"
                                      << "device"
                                      << "device";
    // The size is just over the limit: 16 MiB are 16777216 bytes. A sparse file gets there without
    // filling the disk.
    QTest::newRow("record too large") << "record.json"
                                      << "sparse:17000000"
                                      << "16 MiB";
    QTest::newRow("record socket") << "record.json"
                                   << "socket"
                                   << "socket";
    QTest::newRow("lock FIFO") << "record.json.lock"
                               << "fifo"
                               << "FIFO";
    // The word expected is "link" here but "device" for the record. A record may be reached
    // through a link, as linkKeptAcrossARun needs, while a lock that is a link is refused for
    // being one.
    QTest::newRow("lock /dev/zero") << "record.json.lock"
                                    << "device"
                                    << "link";
    QTest::newRow("lock folder") << "record.json.lock"
                                 << "folder"
                                 << "folder";
}

void TestRecord::oddFilesNeitherHangNorGrow()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, told);

    const QString odd = m_dir.filePath(name);
    // With an odd lock the record itself is in order, and the end of the test checks that it is
    // still shown.
    if (name != "record.json")
        WriteAll(path(), ToJson(Sample()));
    QVERIFY(kind == "folder" ? QDir().mkdir(odd) : oddfiles::Make(odd, kind));

    const KeepRun run = RunKeep(m_dir.path(), {}, 15);
    QVERIFY2(run.finished, qPrintable(run.output));
    // Well under the 15 seconds the helper is given. A helper that waited for the lock again at
    // each answer would end in time and still fail here.
    QVERIFY2(run.ms < 5000, qPrintable(QString::number(run.ms)));
    const QStringList lines = run.output.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.filter(QRegularExpression("^told ")).size(), 1);
    const QString text = lines.filter(QRegularExpression("^told "))[0];
    QVERIFY2(text.contains(told) && text.contains(QDir::toNativeSeparators(odd)), qPrintable(text));
    // The odd thing must still be what it was. A plain file in its place would mean that the
    // program had replaced it, and a changed size that it had written to it.
    if (kind == "folder")
        QVERIFY(QFileInfo(odd).isDir());
    else if (kind.startsWith("sparse"))
        QCOMPARE(QFileInfo(odd).size(), 17000000);
    else
        QVERIFY(!QFileInfo(odd).isFile() || QFileInfo(odd).isSymLink());
    // The record a lock file stands beside is read still.
    if (name != "record.json")
        QVERIFY2(lines.contains(QString("read %1").arg(Sample().verbs.size())), qPrintable(run.output));
    // init removes files only, so the folder of the last row has to go here. For the other kinds
    // this does nothing and the next line removes them.
    QDir(odd).removeRecursively();
    QFile::remove(odd);
}

// Another copy that keeps the lock is waited for once; later answers of
// the run do not wait again, and the record is read without it.
void TestRecord::busyLockWaitedForOnce()
{
    WriteAll(path(), ToJson(Sample()));
    RecordLock other(path() + ".lock");
    // Taken in this same process, yet the keeper has to find it busy: the lock stands between two
    // RecordLock objects and not just between two programs.
    QCOMPARE(other.Take(0), RecordLock::Result::Taken);
    Told told;
    RecordKeeper keeper(path(), told.tell());
    QElapsedTimer clock;
    clock.start();
    keeper.NoteAnswer("go", 3, false);
    // Reads the time of the first answer and starts again from zero, so the five answers and the
    // Read after it are measured together. They may take 500 ms in all, half of what the first
    // wait takes at the least.
    const qint64 first = clock.restart();
    for (int i = 0; i < 5; ++i)
        keeper.NoteAnswer("see", 3, false);
    // Equal to Sample() although six answers were given: what could not be saved is not shown as
    // if it had been.
    QCOMPARE(keeper.Read(), Sample());
    QVERIFY2(first >= 1000, qPrintable(QString::number(first)));
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(told.texts.size(), 1);
    QVERIFY2(told.texts[0].contains("another program keeps the record locked"), qPrintable(told.texts[0]));
    other.Release();
    // Having waited in vain does not turn the keeper off. It tries the lock again for every
    // answer, so the first one after the release is kept.
    keeper.NoteAnswer("take", 3, false);
    RecordOutcome outcome;
    QCOMPARE(RecordFile(path()).Read(outcome).verbs.count("take"), std::size_t(1));
}

// After a wait for a stuck copy was in vain, two copies that take turns
// with the lock still wait for each other: only the answer given while it
// was stuck is lost, and that is told.
void TestRecord::busyLockWaitedBrieflyAfter()
{
    // Large enough for the two copies to meet at the lock over and over, as a short run could pass
    // by luck.
    constexpr int kEach = 3000;
    RecordLock stuck(path() + ".lock");
    // Held before the copies start, so that each of them goes through the long wait in vain first
    // and then works with the shorter one.
    QCOMPARE(stuck.Take(0), RecordLock::Result::Taken);
    QProcess first, second;
    for (auto [copy, verb] : {std::pair{&first, "alpha"}, std::pair{&second, "beta"}})
        copy->start(RECORD_HELPER, {"contend", path(), verb, QString::number(kEach)});
    for (QProcess *copy : {&first, &second}) {
        // Waits until a whole line is there, as output may come in pieces. The loop also ends when
        // 20 seconds bring nothing, and the check after it then fails.
        while (!copy->canReadLine() && copy->waitForReadyRead(20000)) {
        }
        QVERIFY(copy->canReadLine());
    }
    // Released only after both copies have reported, and before either is told to go on, so
    // neither starts with a free lock.
    stuck.Release();
    QStringList told;
    for (QProcess *copy : {&first, &second}) {
        // Both are started in a loop of their own. Waiting for the first to finish before writing
        // to the second would leave nothing to contend for.
        copy->write("go\n");
        QVERIFY(copy->waitForBytesWritten());
    }
    for (QProcess *copy : {&first, &second}) {
        QVERIFY(copy->waitForFinished(120000));
        QCOMPARE(copy->exitCode(), 0);
        told += QString::fromLocal8Bit(copy->readAll()).split('\n').filter(QRegularExpression("^told "));
    }
    // One message from each copy, for the answer given while the lock was stuck. A third would
    // mean that one of them gave up on the other during the contest.
    QCOMPARE(told.size(), 2);
    for (const QString &text : told)
        QVERIFY2(text.contains("another program keeps the record locked"), qPrintable(text));
    RecordOutcome outcome;
    const LearnerRecord record = RecordFile(path()).Read(outcome);
    QVERIFY(outcome.ok);
    QCOMPARE(record.verbs.at("alpha").asked[2], kEach);
    QCOMPARE(record.verbs.at("beta").asked[2], kEach);
}

// An answer lost after answers were kept again is told again, as answers
// are then lost anew; a copy that holds the lock past the brief wait is
// not waited for long.
void TestRecord::lostAnswersToldAgain()
{
    WriteAll(path(), ToJson(Sample()));
    Told told;
    RecordKeeper keeper(path(), told.tell());
    {
        // Lives in a block so that its destructor frees the lock before the next answer is given.
        RecordLock other(path() + ".lock");
        QCOMPARE(other.Take(0), RecordLock::Result::Taken);
        keeper.NoteAnswer("go", 3, false);
    }
    // This answer is kept, and that is what makes a later loss news again.
    keeper.NoteAnswer("see", 3, false);
    QCOMPARE(told.texts.size(), 1);
    RecordLock other(path() + ".lock");
    QCOMPARE(other.Take(0), RecordLock::Result::Taken);
    QElapsedTimer clock;
    clock.start();
    keeper.NoteAnswer("take", 3, false);
    // At least 100 ms shows that the keeper does wait for a copy that is merely busy, and under
    // 1500 ms that it does not repeat the long first wait.
    QVERIFY2(clock.elapsed() >= 100 && clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    keeper.NoteAnswer("take", 3, false);
    // The second "take" is lost as well but belongs to the same spell, so it brings no third
    // message.
    QCOMPARE(told.texts.size(), 2);
    QVERIFY2(told.texts[1].contains("another program keeps the record locked") &&
                 !told.texts[1].contains("will not say this again"),
             qPrintable(told.texts[1]));
    other.Release();
    RecordOutcome outcome;
    const LearnerRecord record = RecordFile(path()).Read(outcome);
    QCOMPARE(record.verbs.count("see"), std::size_t(1));
    QCOMPARE(record.verbs.count("take"), std::size_t(0));
}

// In a folder that cannot be written to, the record is shown as it is and
// the learner is told that new answers cannot be kept.
void TestRecord::readOnlyFolderStillShown()
{
    WriteAll(path(), ToJson(Sample()));
    if (!CanMount(m_dir.path()))
        QSKIP("this system lets no test mount a folder (unshare)");
    // Binding the folder to itself makes it a mount of its own, which can then be made read-only
    // without touching the rest of the disk. This holds for root too, unlike file permissions.
    // With exec the helper takes the place of the shell, so its exit code and a kill are its own.
    const KeepRun run = RunKeep(m_dir.path(), R"(mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" &&
                                                 exec "$2" keep "$1/record.json")");
    QVERIFY2(run.finished, qPrintable(run.output));
    const QString read = QString("read %1").arg(Sample().verbs.size());
    // The helper reads twice and must find the four verbs both times, so failing to save does not
    // empty what is shown.
    QCOMPARE(run.output.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^read ")),
             (QStringList{read, read}));
    const QStringList told = run.output.split('\n').filter(QRegularExpression("^told "));
    QCOMPARE(told.size(), 1);
    // A lock file that cannot be made in such a folder must not be reported as a lock that another
    // program holds; hence the check that "locked" is absent.
    QVERIFY2(told[0].contains("can be read, but new answers cannot be kept") &&
                 told[0].contains(QDir::toNativeSeparators(m_dir.path())) && !told[0].contains("locked"),
             qPrintable(told[0]));
    QCOMPARE(ReadAll(path()), ToJson(Sample()));
}

void TestRecord::fullDiskSaysSo()
{
    if (!CanMount(m_dir.path()))
        QSKIP("this system lets no test mount a folder (unshare)");
    // A small disk of its own, filled up before the program writes.
    const KeepRun run = RunKeep(m_dir.path(), R"(mount -t tmpfs -o size=64k tmpfs "$1" &&
                                                 { dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null; true; } &&
                                                 exec "$2" keep "$1/record.json")");
    QVERIFY2(run.finished, qPrintable(run.output));
    const QStringList told = run.output.split('\n').filter(QRegularExpression("^told "));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains("the disk is full") && told[0].contains("tests go on"), qPrintable(told[0]));
}

// A copy killed while it wrote leaves .record.json.tmp-XXXXXX; the next run
// removes it, and nothing else.
void TestRecord::staleCopiesRemoved()
{
    WriteAll(path(), ToJson(Sample()));
    WriteAll(m_dir.filePath(".record.json.tmp-Ab3xYz"), ToJson(Sample()));
    // Cut after 40 bytes, as a kill in the middle of a write leaves it. It is removed like the
    // complete copy above: what decides is the name and not the contents.
    WriteAll(m_dir.filePath(".record.json.tmp-q1W2e3"), ToJson(Sample()).left(40));
    WriteAll(m_dir.filePath("record.json.backup"), "mine");
    WriteAll(m_dir.filePath("record-damaged-20261201-100000.json"), "mine");
    Told told;
    RecordKeeper keeper(path(), told.tell());
    keeper.NoteAnswer("go", 3, false);
    QVERIFY(told.texts.isEmpty());
    // Hidden files are listed too, or the leftover copies would go unnoticed if they stayed.
    QCOMPARE(QDir(m_dir.path()).entryList({"record*", ".record*"}, QDir::Files | QDir::Hidden),
             (QStringList{"record-damaged-20261201-100000.json", "record.json", "record.json.backup"}));
}

// What a learner may call a copy of the record, and an earlier version's
// record.json.XXXXXX, which may be one too.
void TestRecord::backupsSurviveAStart_data()
{
    // Each ending has six characters, just as many as the random part of a temporary name. A
    // clean-up that went by the length of the ending alone would delete these files; the leading
    // dot and ".tmp-" are what set the program's own copies apart.
    QTest::addColumn<QString>("name");
    QTest::newRow("numbered") << "record.json.copy01";
    QTest::newRow("a month") << "record.json.202612";
    QTest::newRow("capital") << "record.json.Backup";
    QTest::newRow("capitals and digits") << "record.json.OLD001";
    QTest::newRow("an earlier version's copy") << "record.json.Ab3xYz";
}

void TestRecord::backupsSurviveAStart()
{
    QFETCH(QString, name);
    WriteAll(path(), ToJson(Sample()));
    WriteAll(m_dir.filePath(name), "mine");
    WriteAll(m_dir.filePath(".record.json.tmp-Ab3xYz"), ToJson(Sample()));
    {
        // The block takes in the end of the run, so the checks after it also cover what the keeper
        // does when it folds the answers in.
        Told told;
        RecordKeeper keeper(path(), told.tell());
        QCOMPARE(keeper.Read(), Sample());
        keeper.NoteAnswer("go", 3, false);
        QVERIFY(told.texts.isEmpty());
    }
    QCOMPARE(ReadAll(m_dir.filePath(name)), QByteArray("mine"));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(".record.json.tmp-Ab3xYz")));
}

// A whole rewrite keeps who may read the record: a learner who shared it
// (a synced folder, a teacher's account) keeps it shared; a new record is
// the learner's alone.
void TestRecord::rewriteKeepsTheMode_data()
{
    // The group row is the hardest one: under the common umask 022 a file created with 0664 comes
    // out as 0644, so the mode must be set on the new file and not just asked for when it is made.
    QTest::addColumn<int>("mode"); // before, -1 for no record yet
    QTest::addColumn<int>("after");
    QTest::newRow("shared") << 0644 << 0644;
    QTest::newRow("group may write") << 0664 << 0664;
    QTest::newRow("private") << 0600 << 0600;
    QTest::newRow("new record") << -1 << 0600;
}

void TestRecord::rewriteKeepsTheMode()
{
    QFETCH(int, mode);
    QFETCH(int, after);
    if (mode >= 0) {
        WriteAll(path(), ToJson(Sample()));
        // Set by chmod because the mode WriteAll leaves depends on the umask of whoever runs the
        // tests.
        QCOMPARE(::chmod(QFile::encodeName(path()).constData(), mode_t(mode)), 0);
    }
    // Update writes the record as a whole, while an append would leave the old file and its mode
    // in place and prove nothing.
    QVERIFY(RecordFile(path()).Update([](LearnerRecord &record) { record.verbs["see"].box = 2; }).ok);
    struct stat written {};
    QCOMPARE(::stat(QFile::encodeName(path()).constData(), &written), 0);
    // The mask drops the bits for the type of the file and keeps the permissions along with the
    // set-id and sticky bits.
    QCOMPARE(int(written.st_mode & 07777), after);
}

// A record kept elsewhere (a synced folder) through a link: the link stays
// through appends and whole rewrites, and the file it leads to is written,
// its copies made beside it.
void TestRecord::linkKeptAcrossARun_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("absolute link") << "absolute";
    QTest::newRow("relative link") << "relative";
    QTest::newRow("link to a link") << "chain";
}

void TestRecord::linkKeptAcrossARun()
{
    QFETCH(QString, how);
    QTemporaryDir synced(m_dir.filePath("synced-XXXXXX"));
    QVERIFY(synced.isValid());
    const QString target = synced.filePath("record.json");
    WriteAll(target, ToJson(Sample()) + '\n');
    // A kill left an event after the record: the first access folds it in.
    {
        // Closed at the end of the block, which brings the line to the disk before the keeper
        // opens the file.
        QFile file(target);
        QVERIFY(file.open(QIODevice::Append));
        file.write(AnswersLine({{"take", false}}, 3, "2026-12-03T10:00:00Z"));
    }
    // In the chain row the record's path leads to link.json, and that leads to the real file. Both
    // links have to survive.
    const QString linked = how == "chain" ? synced.filePath("link.json") : target;
    if (how == "chain")
        QVERIFY(QFile::link(target, linked));
    // The system reads a relative link from the folder the link lies in, so the path is worked out
    // from m_dir and not from where the test runs.
    const QString written = how == "relative" ? QDir(m_dir.path()).relativeFilePath(linked) : linked;
    QVERIFY(::symlink(QFile::encodeName(written).constData(), QFile::encodeName(path()).constData()) == 0);
    {
        Told told;
        RecordKeeper keeper(path(), told.tell());
        // The line added by hand counts already at the first access, and it is reached through the
        // link.
        QCOMPARE(keeper.Read().verbs.count("take"), std::size_t(1));
        keeper.NoteAnswer("go", 3, false);
        keeper.NoteTest(3, 1, 0, "f");
        // Clear comes in the middle so that the run covers a move aside as well as appends and
        // rewrites. The answer after it starts the new record, which is why only "see" is found in
        // it at the end.
        keeper.Clear();
        keeper.NoteAnswer("see", 3, false);
        QVERIFY2(told.texts.isEmpty(), qPrintable(told.texts.join('\n')));
    }
    QCOMPARE(LinkText(path()), written);
    if (how == "chain")
        QCOMPARE(LinkText(linked), target);
    RecordOutcome outcome;
    const LearnerRecord record = RecordFile(target).Read(outcome);
    QVERIFY(outcome.ok);
    QCOMPARE(record.verbs.size(), std::size_t(1));
    QCOMPARE(TotalMissed(record.verbs.at("see")), 1);
    // Nothing but the link may lie here: a lock, a temporary copy or a cleared record beside the
    // link would be in the wrong folder.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList("record.json"));
    // Clear moved the old record aside, beside the file the link leads to.
    QStringList beside = QDir(synced.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    const QStringList cleared = beside.filter(QRegularExpression("^record-cleared-.*\\.json$"));
    QCOMPARE(cleared.size(), 1);
    QVERIFY(RecordFile(synced.filePath(cleared.first())).Read(outcome).verbs.count("take") == 1);
    // With the cleared record taken off the list, only the record and, in the chain row, its link
    // may be left, so no lock or temporary copy stays behind.
    beside.removeOne(cleared.first());
    QCOMPARE(beside, how == "chain" ? (QStringList{"link.json", "record.json"}) : QStringList("record.json"));
    QFile::remove(path());
}

// A link that leads nowhere (the synced folder not there yet) is told and
// left as it is; nothing is written for the run.
void TestRecord::danglingLinkLeftAsItIs_data()
{
    QTest::addColumn<QString>("to");
    QTest::newRow("no file") << "record.json";
    QTest::newRow("no folder") << "missing/record.json";
    QTest::newRow("a loop") << "";
}

void TestRecord::danglingLinkLeftAsItIs()
{
    QFETCH(QString, to);
    QTemporaryDir synced(m_dir.filePath("synced-XXXXXX"));
    QVERIFY(synced.isValid());
    // An empty name makes the link lead to itself, which the system reports as a loop and not as a
    // missing file.
    const QString target = to.isEmpty() ? path() : synced.filePath(to);
    QVERIFY(QFile::link(target, path()));
    {
        Told told;
        RecordKeeper keeper(path(), told.tell());
        QCOMPARE(keeper.Read(), LearnerRecord());
        keeper.NoteAnswer("go", 3, false);
        keeper.NoteTest(3, 1, 0, "f");
        // Clear belongs to the test because it moves the record aside in other cases. Here there
        // is nothing to move, and the link itself must not be moved instead.
        keeper.Clear();
        QCOMPARE(told.texts.size(), 1);
        // The message must name the place the link leads to, since that is what the learner has to
        // put right.
        QVERIFY2(told.texts[0].contains("cannot be kept") && told.texts[0].contains(QDir::toNativeSeparators(target)),
                 qPrintable(told.texts[0]));
    }
    QCOMPARE(LinkText(path()), target);
    QVERIFY(!QFileInfo::exists(target));
    // Shows that the missing folder was not made either. The program cannot tell a folder that is
    // gone from one that is not there yet.
    QVERIFY(QDir(synced.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    QFile::remove(path());
}

void TestRecord::failedWrite_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("disk full") << "full";
    QTest::newRow("folder cannot be made") << "blocked";
}

void TestRecord::failedWrite()
{
    QFETCH(QString, how);
    // Root may write to a folder whatever its permissions say, so nothing would fail and the row
    // would test nothing.
    if (how == "read-only" && geteuid() == 0)
        QSKIP("permissions do not hold for root");

    // Larger than the lock file, so that the record's write is what fails.
    QVERIFY(RecordFile(path())
                .Update([](LearnerRecord &record) {
                    record = Sample();
                    // Forty more verbs bring the record well past the 1024 bytes set below, so
                    // adding even one line to it goes over the limit.
                    for (int i = 0; i < 40; ++i)
                        NoteAnswer(record.verbs[QString("verb%1").arg(i)], 2, true, "2026-12-01T10:00:00Z");
                })
                .ok);
    Told told;
    RecordKeeper keeper(path(), told.tell());
    // One answer is kept before anything goes wrong. The losses below therefore hit a keeper that
    // has been working, and "go" falls from box 2 to box 1.
    keeper.NoteAnswer("go", 3, false);
    QVERIFY(told.texts.isEmpty());
    const QByteArray before = ReadAll(path());
    QVERIFY(!before.isEmpty());

    if (how == "blocked") {
        // A record in a folder that a file stands in for.
        const QString blocked = m_dir.filePath("blocked");
        WriteAll(blocked, "a file");
        // A second keeper with the same Told: the first has told nothing so far, so the one
        // message counted below is this keeper's.
        RecordKeeper elsewhere(blocked + "/record.json", told.tell());
        elsewhere.NoteAnswer("go", 3, false);
        elsewhere.NoteTest(3, 5, 1, "f");
        QCOMPARE(ReadAll(blocked), QByteArray("a file"));
        QCOMPARE(told.texts.size(), 1);
        QVERIFY2(told.texts[0].contains("cannot be made") && told.texts[0].contains(QDir::toNativeSeparators(blocked)),
                 qPrintable(told.texts[0]));
        return;
    }

    {
        // Optional because only one row lowers the limit. Its end at the closing brace lifts the
        // limit again before the checks.
        std::optional<FileSizeLimit> full;
        QFile folder(m_dir.path());
        const QFile::Permissions permissions = folder.permissions();
        if (how == "full")
            full.emplace(1024);
        else
            QVERIFY(folder.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        // Three different calls fail in the same spell, which must still bring just one message.
        keeper.NoteAnswer("see", 3, false);
        keeper.NoteAnswer("go", 5, true);
        keeper.NoteTest(3, 5, 1, "f");
        folder.setPermissions(permissions);
    }

    QCOMPARE(ReadAll(path()), before);
    QCOMPARE(told.texts.size(), 1);
    QVERIFY2(told.texts[0].contains("tests go on"), qPrintable(told.texts[0]));
    QVERIFY2(told.texts[0].contains(QDir::toNativeSeparators(path())), qPrintable(told.texts[0]));

    // Once the disk has room again the next answer is kept, and read anew.
    keeper.NoteAnswer("take", 3, false);
    RecordOutcome outcome;
    const LearnerRecord after = RecordFile(path()).Read(outcome);
    QCOMPARE(after.verbs.count("see"), std::size_t(0));
    // Box 1 comes from the miss kept before the failure. The right answer in review that was lost
    // would have made it 2, so it must not turn up later from the keeper's memory.
    QCOMPARE(after.verbs.at("go").box, 1);
    QCOMPARE(after.verbs.at("take").box, 1);
    QCOMPARE(after.history.size(), Sample().history.size());
    QCOMPARE(told.texts.size(), 1);
}

// Seven years of a class sharing one login: the oldest tests are folded
// into a summary of each month and kind, which counts every one of them,
// and the record stays far below what is read.
void TestRecord::manyTestsStayReadable()
{
    // One test every 1100 seconds makes about 220 million seconds, or some 2546 days, which ends
    // in December 2026.
    constexpr int kTests = 200'000;
    const QDateTime start = QDateTime::fromString("2020-01-01T08:00:00Z", Qt::ISODate);
    LearnerRecord record;
    for (int i = 0; i < kTests; ++i)
        NoteTest(record, 1 + i % kTestKinds, 20, i % 21, "/home/class/verbs", RecordTime(start.addSecs(i * 1100LL)));
    WriteAll(path(), ToJson(record) + '\n');
    QVERIFY2(QFileInfo(path()).size() < 1024 * 1024, qPrintable(QString::number(QFileInfo(path()).size())));

    Told told;
    RecordKeeper keeper(path(), told.tell());
    // One test more than the limit allows, given through the keeper: it has to push the oldest
    // kept test into the summaries.
    keeper.NoteTest(2, 10, 10, "/home/class/verbs");
    const LearnerRecord read = keeper.Read();
    QVERIFY(told.texts.isEmpty());
    QCOMPARE(read.history.size(), kKeptTests);
    QCOMPARE(read.history.back().questions, 10);
    // With the extra test there are kTests + 1 in all, and the last kKeptTests of them stay. The
    // oldest one kept is therefore number kTests - kKeptTests + 1, counted from 0.
    QCOMPARE(read.history.front().when, RecordTime(start.addSecs((kTests - kKeptTests + 1) * 1100LL)));
    qint64 tests = read.history.size(), questions = 0, correct = 0;
    for (const TestEntry &entry : read.history) {
        questions += entry.questions;
        correct += entry.correct;
    }
    for (const TestSummary &summary : read.summaries) {
        QVERIFY(summary.month.startsWith("202"));
        tests += summary.tests;
        questions += summary.questions;
        correct += summary.correct;
    }
    QCOMPARE(tests, kTests + 1);
    QCOMPARE(questions, 20LL * kTests + 10);
    // Starts at 10 for the extra test, whose ten answers were all right; the loop adds those of
    // the generated ones.
    qint64 right = 10;
    for (int i = 0; i < kTests; ++i)
        right += i % 21;
    QCOMPARE(correct, right);
    // Each month and kind once, in the order they came.
    QCOMPARE(read.summaries.size(), 84 * kTestKinds);
    QCOMPARE(read.summaries.front().month, QString("2020-01"));
    QCOMPARE(FromJson(ToJson(read)).record, read);
}

// Clear progress moves the record aside whether it could be read or not,
// and starts an empty one.
void TestRecord::clearMovesAnyRecordAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("unread");

    QTest::newRow("readable") << ToJson(Sample()) + '\n' << false;
    // As an older program let it grow, past what is read.
    LearnerRecord grown = Sample();
    const TestEntry entry = grown.history.front();
    // An entry takes about 120 bytes, so 140000 of them come to some 17 million, past the 16 MiB
    // that are read. They are appended directly because NoteTest would fold the old ones into
    // summaries and keep the record small.
    for (int i = 0; i < 140'000; ++i)
        grown.history.append(entry);
    QTest::newRow("too large") << ToJson(grown) + '\n' << true;
    QTest::newRow("newer") << QByteArray(R"({"version":3,"verbs":{},"history":[]})") << true;
}

void TestRecord::clearMovesAnyRecordAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, unread);

    WriteAll(path(), bytes);
    Told told;
    RecordKeeper keeper(path(), told.tell());
    // Unread() speaks of the last attempt to read, so there has to be one before it is asked.
    keeper.Read();
    QCOMPARE(keeper.Unread(), unread);
    QCOMPARE(told.texts.size(), unread ? 1 : 0);
    keeper.Clear();
    // The same number as before: Clear itself says nothing, even for a record the program could
    // not read.
    QCOMPARE(told.texts.size(), unread ? 1 : 0);
    QCOMPARE(keeper.Read(), LearnerRecord());
    QVERIFY(!keeper.Unread());
    const QStringList aside = QDir(m_dir.path()).entryList({"record-cleared-*.json"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    // The old record is moved and not written anew, so its bytes are the same even where the
    // program could make nothing of them.
    QCOMPARE(ReadAll(m_dir.filePath(aside[0])), bytes);
    RecordOutcome outcome;
    QCOMPARE(RecordFile(path()).Read(outcome), LearnerRecord());
    QVERIFY(outcome.ok);
}

void TestRecord::mostMissed()
{
    LearnerRecord record;
    // Holds two ties on purpose: "go" and "be" with 3 misses, and "see" and "h" with 1. "do" was
    // asked but never missed.
    const std::pair<const char *, int> missed[] = {{"go", 3}, {"be", 3}, {"see", 1}, {"do", 0}, {"a", 2}, {"b", 2},
                                                   {"c", 2},  {"d", 2},  {"e", 2},   {"f", 2},  {"g", 2}, {"h", 1}};
    for (const auto &[verb, n] : missed) {
        NoteAnswer(record.verbs[verb], 2, true, "t");
        for (int i = 0; i < n; ++i)
            NoteAnswer(record.verbs[verb], 3, false, "t");
    }
    // Equal counts go by name, so "be" comes before "go". These two and the seven verbs with 2
    // misses make nine, and the tenth place goes to "h" and not to "see".
    QCOMPARE(MostMissed(record, 10), (QList<QString>{"be", "go", "a", "b", "c", "d", "e", "f", "g", "h"}));
    QCOMPARE(MostMissed(record, 2), (QList<QString>{"be", "go"}));
    // All twelve verbs but "do", which has no miss and so is in no box.
    QCOMPARE(VerbsInReview(record).size(), 11);
}

void TestRecord::planReview_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("inReview");
    // The column drawnFrom names the verbs a plan may hold and count how many it must hold: the
    // smaller of the setting and the verbs in review that the table has. In the row with "swim"
    // and "fly" only "go" and "make" are left, so the count is 2 for a setting of 20.
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("drawnFrom");
    QTest::addColumn<int>("count");

    const QStringList table{"go", "see", "take", "get", "make", "write"};
    QTest::newRow("none in review") << QStringList() << table << 20 << QStringList() << 0;
    QTest::newRow("fewer than the setting") << QStringList{"go", "see", "take"} << table << 20
                                            << QStringList{"go", "see", "take"} << 3;
    QTest::newRow("more than the setting") << table << table << 5 << table << 5;
    QTest::newRow("verbs not in the files skipped")
        << QStringList{"go", "swim", "fly", "make"} << table << 20 << QStringList{"go", "make"} << 2;
    QTest::newRow("none in the files") << QStringList{"swim", "fly"} << table << 20 << QStringList() << 0;
    // clang-format on
}

void TestRecord::planReview()
{
    QFETCH(QStringList, inReview);
    QFETCH(QStringList, table);
    QFETCH(int, questions);
    QFETCH(QStringList, drawnFrom);
    QFETCH(int, count);

    TVerbs verbs;
    for (const QString &inf : table)
        verbs.push_back(Verb(inf.toStdString(), "x", "y"));
    LearnerRecord record;
    for (const QString &inf : inReview)
        NoteAnswer(record.verbs[inf], 3, false, "t");
    NoteAnswer(record.verbs["cut"], 3, true, "t"); // asked, never missed

    Random random(7);
    // The plan holds places in verbs and not names, so it is good only for the table it was made
    // from.
    const std::vector<std::int32_t> plan =
        PlanReview(record, verbs, questions, QDateTime::currentDateTimeUtc(), random);
    QCOMPARE(int(plan.size()), count);
    QStringList drawn;
    for (const std::int32_t i : plan)
        drawn << QString::fromStdString(verbs[static_cast<std::size_t>(i)].Tenses[1].Inf);
    // removeDuplicates gives the number it removed; 0 means that no verb was planned twice.
    QCOMPARE(drawn.removeDuplicates(), 0);
    for (const QString &inf : drawn)
        QVERIFY2(drawnFrom.contains(inf), qPrintable(inf));
    QCOMPARE(FindVerb(verbs, "take"), std::optional<std::int32_t>(2));
    QCOMPARE(FindVerb(verbs, "swim"), std::nullopt);
}

void TestRecord::twoCopiesLoseNothing()
{
    constexpr int kEach = 60;
    QProcess first, second;
    // Both copies are running before either is waited for. Each answers "shared" and a verb of its
    // own, so "shared" must reach 120. If one copy wrote back a record it had read before the
    // other's change, some of these would be missing.
    first.start(RECORD_HELPER, {path(), "alpha", QString::number(kEach)});
    second.start(RECORD_HELPER, {path(), "beta", QString::number(kEach)});
    for (QProcess *copy : {&first, &second}) {
        QVERIFY(copy->waitForFinished(120000));
        QVERIFY2(copy->exitCode() == 0, copy->readAllStandardError().constData());
    }
    RecordOutcome outcome;
    const LearnerRecord record = RecordFile(path()).Read(outcome);
    QVERIFY(outcome.ok);
    QCOMPARE(record.verbs.at("shared").asked[2], 2 * kEach);
    QCOMPARE(record.verbs.at("alpha").missed[2], kEach);
    QCOMPARE(record.verbs.at("beta").missed[2], kEach);
}

// Every answer a stopped copy said it had saved is in the record, and the
// record always reads.
void TestRecord::stoppedMidWriteLosesNothing()
{
    // Carried through all rounds, as every copy adds to the same record and "gamma" is never
    // cleared.
    int saved = 0;
    for (int round = 0; round < 6; ++round) {
        QProcess copy;
        // Asks for far more answers than the copy gets time for, so each round ends with the kill.
        copy.start(RECORD_HELPER, {path(), "gamma", "100000"});
        QVERIFY(copy.waitForStarted());
        // Between 3 and 12 answers, followed by up to 2 ms of sleep, so that the kill falls on a
        // different point of the writing in each round.
        const int wanted = 3 + QRandomGenerator::global()->bounded(10);
        int lines = 0;
        while (lines < wanted && copy.waitForReadyRead(30000)) {
            while (copy.canReadLine()) {
                if (copy.readLine().startsWith("saved"))
                    ++lines;
            }
        }
        QTest::qSleep(QRandomGenerator::global()->bounded(3));
        copy.kill();
        QVERIFY(copy.waitForFinished());
        // What the copy printed between the last read and the kill. Those answers were reported as
        // saved too, so they have to be counted.
        const QList<QByteArray> rest = copy.readAllStandardOutput().split('\n');
        lines +=
            int(std::count_if(rest.begin(), rest.end(), [](const QByteArray &l) { return l.startsWith("saved"); }));
        saved += lines;

        RecordOutcome outcome;
        const LearnerRecord record = RecordFile(path()).Read(outcome);
        // A record set aside would mean that the kill had left the file unreadable, even though a
        // fresh one then reads well.
        QVERIFY2(outcome.ok && outcome.movedAside.isEmpty(), qPrintable(outcome.error));
        const int kept = record.verbs.at("gamma").asked[2];
        // At most one more than told: the one written just before the stop.
        QVERIFY2(kept >= saved && kept <= saved + 1, qPrintable(QString("%1 of %2").arg(kept).arg(saved)));
        // Goes on from what the file holds and not from what was told, or the one answer allowed
        // in each round would add up over the rounds.
        saved = kept;
    }
}

// Gives the tests a QCoreApplication, from which defaultPath takes the application's name, without
// needing a display.
QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"
