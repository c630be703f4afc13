// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's voice: Speak says the infinitive on show and, once the
// question is answered, its accepted forms.
#include "feedback/spokenforms.h"
#include "mainwindow/mainaccess.h"
#include "mainwindow/tfvokaro.h"
#include "speech/speaker.h"
#include "toolkit/errorreport.h"
#include "toolkit/layout.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QLineEdit>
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

void TfVokaro::CreateSpeech(QWidget *client)
{
    speaker = new Speaker(this);
    // Drawn, not the theme's: looking an icon up in the theme loads its
    // engine (Qt Svg) at start, 1.2 MiB more at the first paint.
    mTestSpeak->setIcon(DrawnSpeakerIcon());
    // On the button; a menu shows no tooltip.
    mTestSpeak->setToolTip(speaker->CanSpeak() ? tr("Speak the infinitive, after the answer the accepted forms: %1")
                                                     .arg(kSpeakKey.toString(QKeySequence::NativeText))
                                               : speaker->WhyNot());
    mTestSpeak->setEnabled(speaker->CanSpeak());
    ConnectGuarded(mTestSpeak, &QAction::triggered, this, &TfVokaro::mTestSpeakClick);
    connect(speaker, &Speaker::CannotSpeak, this, &TfVokaro::SpeechFailed);

    // Follows the action: enabled state, icon and tooltip.
    btSpeak = Place(new QToolButton(client), "btSpeak", 664, 288, 31, 31);
    btSpeak->setDefaultAction(mTestSpeak);
    btSpeak->setIconSize(QSize(20, 20));
    btSpeak->setAccessibleName(tr("Speak"));
    // A click leaves the focus in the answer box being typed; the key
    // reaches Speak from anywhere in the window.
    btSpeak->setFocusPolicy(Qt::NoFocus);

    // Not the item's own shortcut: the menu shows a key only beside Help.
    auto *key = new QShortcut(kSpeakKey, this);
    key->setObjectName("scSpeak");
    connect(key, &QShortcut::activated, mTestSpeak, &QAction::trigger);
}

void TfVokaro::SpeechFailed()
{
    mTestSpeak->setEnabled(false);
    mTestSpeak->setToolTip(speaker->WhyNot());
}

void TfVokaro::mTestSpeakClick()
{
    if (edInf->text().isEmpty() || iVerb < 0 || iVerb >= iVerbs)
        return;
    const TVerb &verb = aVerbs[static_cast<std::size_t>(iVerb)];
    // The British set lies in a folder named after its locale.
    const bool british = QDir::current().dirName().compare("en-GB", Qt::CaseInsensitive) == 0;
    speaker->Say(bAnswered ? FormsSpeech(verb, aSpokenHints) : QuestionSpeech(verb, aSpokenHints), british);
}
