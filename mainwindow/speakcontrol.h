// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "verbs/spokenhints.h"
#include "verbs/verb.h"

#include <QCoreApplication>

#include <vector>

class QAction;
class QToolButton;
class QWidget;
class Speaker;

// Speak: the Test menu's item, the button beside the answers that follows
// it, and the key that reaches it from anywhere in the window. The item's
// state and tooltip say whether a voice can speak, and why not.
class SpeakControl {
    Q_DECLARE_TR_FUNCTIONS(TfVokaro)
public:
    // The button is placed on client, the key made on window.
    SpeakControl(QAction *item, QWidget *client, QWidget *window);

    QToolButton *Button() const { return m_button; }

    // How a voice is to say forms it would say wrongly (spoken.txt in folder).
    void ReadHints(const QString &folder);

    // Says the infinitive of verb, or, once it is answered, its accepted
    // forms.
    void Say(const TVerb &verb, bool answered);

private:
    void SpeechFailed();

    QAction *m_item;
    Speaker *m_speaker;
    QToolButton *m_button;
    std::vector<SpokenHint> m_hints;
};
