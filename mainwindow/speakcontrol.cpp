// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/speakcontrol.h"

#include "feedback/spokenforms.h"
#include "mainwindow/windowkeys.h"
#include "speech/speaker.h"
#include "toolkit/layout.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QToolButton>

namespace {

// A loudspeaker.
QIcon DrawnSpeakerIcon()
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    painter.drawPolygon(QPolygonF({{3, 9}, {8, 9}, {14, 4}, {14, 20}, {8, 15}, {3, 15}}));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
    painter.drawArc(QRectF(10, 7, 8, 10), -60 * 16, 120 * 16);
    painter.drawArc(QRectF(10, 3, 12, 18), -60 * 16, 120 * 16);
    return QIcon(pixmap);
}

} // namespace

SpeakControl::SpeakControl(QAction *item, QWidget *client, QWidget *window)
    : m_item(item), m_speaker(new Speaker(window))
{
    // Drawn, not the theme's: looking an icon up in the theme loads its
    // engine (Qt Svg) at start, 1.2 MiB more at the first paint.
    m_item->setIcon(DrawnSpeakerIcon());
    // On the button; a menu shows no tooltip.
    m_item->setToolTip(m_speaker->CanSpeak() ? tr("Speak the infinitive, after the answer the accepted forms: %1")
                                                   .arg(kSpeakKey.toString(QKeySequence::NativeText))
                                             : m_speaker->WhyNot());
    m_item->setEnabled(m_speaker->CanSpeak());
    QObject::connect(m_speaker, &Speaker::CannotSpeak, m_item, [this] { SpeechFailed(); });

    // Follows the action: enabled state, icon and tooltip.
    m_button = Place(new QToolButton(client), "btSpeak", 664, 288, 31, 31);
    m_button->setDefaultAction(m_item);
    m_button->setIconSize(QSize(20, 20));
    m_button->setAccessibleName(tr("Speak"));
    // A click leaves the focus in the answer box being typed; the key
    // reaches Speak from anywhere in the window.
    m_button->setFocusPolicy(Qt::NoFocus);

    // Not the item's own shortcut: the menu shows a key only beside Help.
    auto *key = new QShortcut(kSpeakKey, window);
    key->setObjectName("scSpeak");
    QObject::connect(key, &QShortcut::activated, m_item, &QAction::trigger);
}

void SpeakControl::ReadHints(const QString &folder)
{
    m_hints = ReadSpokenHints(folder.toStdString());
}

void SpeakControl::Say(const TVerb &verb, bool answered)
{
    // The British set lies in a folder named after its locale.
    const bool british = QDir::current().dirName().compare("en-GB", Qt::CaseInsensitive) == 0;
    m_speaker->Say(answered ? FormsSpeech(verb, m_hints) : QuestionSpeech(verb, m_hints), british);
}

void SpeakControl::SpeechFailed()
{
    m_item->setEnabled(false);
    m_item->setToolTip(m_speaker->WhyNot());
}
