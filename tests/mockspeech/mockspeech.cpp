// SPDX-License-Identifier: GPL-3.0-or-later
// A test-only Qt TextToSpeech engine "mock": it says nothing and appends
// each text with its locale ("en_GB|read. red. red.") to the file that
// VOKARO_MOCK_SPEECH_LOG names. With VOKARO_MOCK_SPEECH_FAIL set it cannot
// be made, as an engine without its speech server; with
// VOKARO_MOCK_SPEECH_ERROR_STATE it starts in the error state and speaks
// all the same, as speechd's does when the server's default voice does not
// suit it.
#include <QFile>
#include <QObject>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QVoice>

class MockSpeechEngine : public QTextToSpeechEngine {
    Q_OBJECT
public:
    explicit MockSpeechEngine(QObject *parent) : QTextToSpeechEngine(parent) {}

    QList<QLocale> availableLocales() const override { return {QLocale("de_DE"), QLocale("en_US"), QLocale("en_GB")}; }
    QList<QVoice> availableVoices() const override { return {}; }
    void say(const QString &text) override
    {
        QFile log(qEnvironmentVariable("VOKARO_MOCK_SPEECH_LOG"));
        if (log.open(QIODevice::Append))
            log.write((m_locale.name() + '|' + text + '\n').toUtf8());
    }
    void stop(QTextToSpeech::BoundaryHint) override {}
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return m_locale; }
    bool setLocale(const QLocale &locale) override
    {
        m_locale = locale;
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return {}; }
    bool setVoice(const QVoice &) override { return true; }
    QTextToSpeech::State state() const override
    {
        return qEnvironmentVariableIsSet("VOKARO_MOCK_SPEECH_ERROR_STATE") ? QTextToSpeech::Error
                                                                           : QTextToSpeech::Ready;
    }
    QTextToSpeech::ErrorReason errorReason() const override { return QTextToSpeech::ErrorReason::NoError; }
    QString errorString() const override { return {}; }

private:
    QLocale m_locale{"de_DE"};
};

class MockSpeechPlugin : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "mockspeech.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine *createTextToSpeechEngine(const QVariantMap &, QObject *parent,
                                                  QString *errorString) const override
    {
        if (qEnvironmentVariableIsSet("VOKARO_MOCK_SPEECH_FAIL")) {
            *errorString = "no speech server";
            return nullptr;
        }
        return new MockSpeechEngine(parent);
    }
};

#include "mockspeech.moc"
