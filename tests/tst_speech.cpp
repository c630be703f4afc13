// SPDX-License-Identifier: GPL-3.0-or-later
// Speak (Test menu, F5, the button beside the verdict picture) through the
// test-only engine "mock", which writes what it would say to a file: the
// infinitive while a question waits, the accepted forms once answered, the
// hints of spoken.txt applied, the British voice for the British set; and
// Speak disabled, saying why, without an engine.
#include "app/startup.h"
#include "guitest.h"
#include "mainwindow/tfvokaro.h"
#include "toolkit/button.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

using namespace guitest;

namespace {

// What the question and its answer are spoken as, by infinitive.
const std::map<QString, std::pair<QString, QString>> kSpoken{
    {"read", {"read", "read. red. red."}},       {"wind", {"wined", "wined. wownd. wownd."}},
    {"get", {"get", "get. got. got, gotten."}},  {"go", {"go", "go. went. gone."}},
    {"walk", {"walk", "walk. walked. walked."}}, {"play", {"play", "play. played. played."}},
};

Files SpeechVerbs()
{
    return {RegularLines({"walk", "play"}),
            Lines({Cols({"read", "read", "read"}), Cols({"wind", "wound", "wound"}), Cols({"get", "got", "got,gotten"}),
                   Cols({"go", "went", "gone"})}),
            PlainDat(2), PlainDat(4)};
}

const QByteArray kHints = Lines({Cols({"read", "red", "past,participle"}), Cols({"wind", "wined", "infinitive"}),
                                 Cols({"wound", "wownd", "past,participle"})});

} // namespace

class TestSpeech : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Windows> m_windows;
    TfVokaro *m_w = nullptr;

    QString log() const { return m_dir.filePath("said.log"); }
    QStringList said() const;
    void start(const QString &folder);
    void speak(const QString &how, QWidget *focused);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void speaksQuestionThenForms_data();
    void speaksQuestionThenForms();
    void britishVoiceForTheBritishSet();
    void nothingBeforeAQuestion();
    void speaksDespiteAnErrorAtStart();
    void withoutEngine_data();
    void withoutEngine();
};

void TestSpeech::initTestCase()
{
    for (const QString &folder : {m_dir.path(), m_dir.filePath("en-GB")}) {
        QVERIFY(QDir().mkpath(folder));
        WriteVerbFiles(folder, SpeechVerbs());
        WriteFile(folder + "/spoken.txt", kHints);
        CopyPictures(folder);
    }
}

void TestSpeech::init()
{
    qputenv("VOKARO_SPEECH_ENGINE", "mock");
    qputenv("VOKARO_MOCK_SPEECH_LOG", QFile::encodeName(log()));
    qunsetenv("VOKARO_MOCK_SPEECH_FAIL");
    qunsetenv("VOKARO_MOCK_SPEECH_ERROR_STATE");
    QFile::remove(log());
}

void TestSpeech::cleanup()
{
    m_windows.reset();
    m_w = nullptr;
}

QStringList TestSpeech::said() const
{
    QFile file(log());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void TestSpeech::start(const QString &folder)
{
    QVERIFY(QDir::setCurrent(folder));
    m_windows = CreateWindows();
    m_w = m_windows->main.get();
    m_w->iSetQuestions = 5;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TestSpeech::speak(const QString &how, QWidget *focused)
{
    if (how == "menu")
        m_w->mTestSpeak->trigger();
    else if (how == "key") {
        // A closed end-of-test box may leave no window active here.
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w));
        // The main button is off once the test has ended.
        QTest::keyClick(focused->isEnabled() ? focused : static_cast<QWidget *>(m_w), Qt::Key_F5);
    } else {
        QTest::mouseClick(m_w->btSpeak, Qt::LeftButton);
    }
}

void TestSpeech::speaksQuestionThenForms_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("yesNo");

    QTest::newRow("menu, conjugation") << "menu" << false;
    QTest::newRow("key, conjugation") << "key" << false;
    QTest::newRow("button, conjugation") << "button" << false;
    QTest::newRow("key, yes/no") << "key" << true;
    QTest::newRow("button, yes/no") << "button" << true;
}

// Every verb of the set is asked once, so every hint is heard.
void TestSpeech::speaksQuestionThenForms()
{
    QFETCH(QString, how);
    QFETCH(bool, yesNo);
    start(m_dir.path());

    QVERIFY(m_w->mTestSpeak->isEnabled());
    QVERIFY(m_w->btSpeak->isEnabled());
    (yesNo ? m_w->mTestYesNo : m_w->mTestConj)->trigger();
    m_w->iSetQuestions = 6;
    (yesNo ? m_w->mTestYesNo : m_w->mTestConj)->trigger();
    QStringList expected;
    Modals modals({{"endOfTest", Dismiss}});
    for (int q = 1; q <= 6; ++q) {
        Click(m_w->btQuestion);
        QWidget *focused = yesNo ? static_cast<QWidget *>(m_w->btCorrect) : m_w->edPast;
        QCOMPARE(m_w->focusWidget(), focused);
        const auto spoken = kSpoken.find(m_w->edInf->text());
        QVERIFY2(spoken != kSpoken.end(), qPrintable(m_w->edInf->text()));
        speak(how, focused);
        expected << "en_US|" + spoken->second.first;
        QTRY_COMPARE(said(), expected);
        // The button takes no focus from the box being typed in.
        QCOMPARE(m_w->focusWidget(), focused);
        if (!yesNo)
            QTest::keyClicks(m_w->edPast, "xx");
        Click(yesNo ? static_cast<QAbstractButton *>(m_w->btCorrect) : m_w->btQuestion);
        speak(how, m_w->btQuestion);
        expected << "en_US|" + spoken->second.second;
        QTRY_COMPARE(said(), expected);
    }
    QTRY_COMPARE(modals.log, QStringList{"endOfTest"});
    // After the end of the test the last verb can still be heard.
    speak("menu", nullptr);
    QTRY_COMPARE(said().size(), expected.size() + 1);
    QCOMPARE(said().constLast(), expected.constLast());
}

void TestSpeech::britishVoiceForTheBritishSet()
{
    start(m_dir.filePath("en-GB"));
    m_w->mTestConj->trigger();
    Click(m_w->btQuestion);
    const QString infinitive = m_w->edInf->text();
    m_w->mTestSpeak->trigger();
    QTRY_COMPARE(said(), QStringList{"en_GB|" + kSpoken.at(infinitive).first});
}

void TestSpeech::nothingBeforeAQuestion()
{
    start(m_dir.path());
    m_w->mTestSpeak->trigger();
    m_w->mTestConj->trigger();
    m_w->mTestSpeak->trigger();
    // A question then: only it is said.
    Click(m_w->btQuestion);
    m_w->mTestSpeak->trigger();
    QTRY_COMPARE(said().size(), 1);
    QTest::qWait(100);
    QCOMPARE(said(), QStringList{"en_US|" + kSpoken.at(m_w->edInf->text()).first});
}

// An engine that starts in the error state but has its languages speaks.
void TestSpeech::speaksDespiteAnErrorAtStart()
{
    qputenv("VOKARO_MOCK_SPEECH_ERROR_STATE", "1");
    start(m_dir.path());
    m_w->mTestConj->trigger();
    Click(m_w->btQuestion);
    m_w->mTestSpeak->trigger();
    QTRY_COMPARE(said(), QStringList{"en_US|" + kSpoken.at(m_w->edInf->text()).first});
    QVERIFY(m_w->mTestSpeak->isEnabled());
}

void TestSpeech::withoutEngine_data()
{
    QTest::addColumn<QByteArray>("engine");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("why");

    QTest::newRow("engine not installed")
        << QByteArray("nosuch") << false << "The speech engine \"nosuch\" is not installed.";
    QTest::newRow("speech turned off") << QByteArray("none") << false
                                       << "Speech is turned off (VOKARO_SPEECH_ENGINE=none).";
    QTest::newRow("engine fails at its first use") << QByteArray("mock") << true << "The speech engine could not start";
}

// Known at start: disabled with the reason as tooltip. Found at the first
// use: disabled then, the program going on.
void TestSpeech::withoutEngine()
{
    QFETCH(QByteArray, engine);
    QFETCH(bool, fails);
    QFETCH(QString, why);
    qputenv("VOKARO_SPEECH_ENGINE", engine);
    if (fails)
        qputenv("VOKARO_MOCK_SPEECH_FAIL", "1");
    start(m_dir.path());

    // The engine is not made at start, so its failure is not known yet.
    QCOMPARE(m_w->mTestSpeak->isEnabled(), fails);
    m_w->mTestConj->trigger();
    Click(m_w->btQuestion);
    if (fails)
        m_w->mTestSpeak->trigger();
    QTRY_VERIFY(!m_w->mTestSpeak->isEnabled());
    QVERIFY(!m_w->btSpeak->isEnabled());
    QVERIFY2(m_w->mTestSpeak->toolTip().startsWith(why), qPrintable(m_w->mTestSpeak->toolTip()));
    QCOMPARE(m_w->btSpeak->toolTip(), m_w->mTestSpeak->toolTip());
    QTest::keyClick(m_w->edPast, Qt::Key_F5);
    QTest::qWait(100);
    QVERIFY(said().isEmpty());
    // The test goes on.
    QTest::keyClicks(m_w->edPast, "xx");
    Click(m_w->btQuestion);
    QCOMPARE(m_w->btQuestion->text(), "Question");
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
