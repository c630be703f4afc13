// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/speaker.h"

#include "speech/englishvoice.h"

#include <QTextToSpeech>
#include <QThread>

namespace {

// How long the end of the program waits for an engine busy starting.
constexpr unsigned long kStopWaitMs = 3000;

} // namespace

Speaker::Speaker(QObject *parent) : QObject(parent)
{
    m_engine = qEnvironmentVariable("VOKARO_SPEECH_ENGINE");
    if (m_engine == "none") {
        m_whyNot = tr("Speech is turned off (VOKARO_SPEECH_ENGINE=none).");
        return;
    }
    // Reads the plugins' metadata only; no engine is loaded.
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty())
        m_whyNot = tr("No speech engine is installed: install the package qt6-speech-speechd-plugin.");
    else if (!m_engine.isEmpty() && !engines.contains(m_engine))
        m_whyNot = tr("The speech engine \"%1\" is not installed.").arg(m_engine);
}

Speaker::~Speaker()
{
    if (!m_thread)
        return;
    m_thread->quit();
    // An engine still starting is left to the end of the process rather
    // than waited for.
    if (m_thread->wait(kStopWaitMs))
        delete m_thread;
}

void Speaker::Say(const QString &text, bool british)
{
    if (!CanSpeak() || text.isEmpty())
        return;
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName("speech");
        m_voice = new QObject;
        m_voice->moveToThread(m_thread);
        connect(m_thread, &QThread::finished, m_voice, &QObject::deleteLater);
        m_thread->start();
    }
    const QString engine = m_engine;
    QMetaObject::invokeMethod(
        m_voice,
        [this, voice = m_voice, engine, text, british] {
            auto *tts = voice->findChild<QTextToSpeech *>();
            if (!tts) {
                tts = engine.isEmpty() ? new QTextToSpeech(voice) : new QTextToSpeech(engine, voice);
                // speechd's engine starts in the error state when the
                // server's default voice does not suit it, and still speaks:
                // only an engine without a language cannot.
                if (tts->state() == QTextToSpeech::Error && tts->availableLocales().isEmpty()) {
                    const QString why = tts->errorString();
                    delete tts;
                    QMetaObject::invokeMethod(
                        this, [this, why] { EngineFailed(why); }, Qt::QueuedConnection);
                    return;
                }
                if (const auto locale = ChooseEnglishLocale(tts->availableLocales(), british))
                    tts->setLocale(*locale);
            }
            tts->say(text);
        },
        Qt::QueuedConnection);
}

void Speaker::EngineFailed(const QString &why)
{
    if (!CanSpeak())
        return;
    m_whyNot =
        why.isEmpty() ? tr("The speech engine could not start.") : tr("The speech engine could not start: %1").arg(why);
    emit CannotSpeak();
}
