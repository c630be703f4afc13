// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QThread;

// Says text aloud through Qt TextToSpeech. Making an engine can take
// seconds (speech-dispatcher may first have to be started) and its calls
// may block, so the engine is made at the first Say, on a thread of its
// own, and every call goes there queued: the GUI thread never waits on it.
//
// The environment variable VOKARO_SPEECH_ENGINE names the engine to use
// ("speechd", "flite"; "none" turns speech off); without it Qt chooses.
class Speaker : public QObject {
    Q_OBJECT
public:
    // Looks only at which engines are installed; none is made yet.
    explicit Speaker(QObject *parent = nullptr);
    ~Speaker() override;

    // Whether Say can be tried; when not, WhyNot tells the learner why.
    bool CanSpeak() const { return m_whyNot.isEmpty(); }
    const QString &WhyNot() const { return m_whyNot; }

    // Says text in an English voice (British for british, if the engine
    // has one), cutting short what it was saying. Returns at once.
    void Say(const QString &text, bool british);

signals:
    // The engine failed: CanSpeak is false from now on.
    void CannotSpeak();

private:
    void EngineFailed(const QString &why);

    QString m_engine;
    QString m_whyNot;
    QThread *m_thread = nullptr;
    QObject *m_voice = nullptr; // lives on m_thread, holds the engine
};
