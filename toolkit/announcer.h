// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Says a few words to a screen reader wherever the focus is. Qt 6.4 has no
// announcement event, and its name and description changes reach AT-SPI
// readers without the new text; a notification that appears is read at
// once, so the words are shown as one, on a widget nobody sees or clicks.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    // Tells the words, also when they are the same as the last ones.
    void Announce(const QString &words);

signals:
    void Announced(const QString &words);
};
