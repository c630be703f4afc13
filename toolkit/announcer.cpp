// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/announcer.h"

#include "toolkit/accessrole.h"

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setObjectName("announcer");
    SetAccessibleRole(this, QAccessible::Notification);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until it has words: shown with its window, it would be read
    // out empty. (Its role cannot follow the words instead: readers keep the
    // role they were first told.)
    setGeometry(0, 0, 1, 1);
    hide();
}

// Shown anew each time: its appearing is what the reader announces, with
// the name it finds then.
void Announcer::Announce(const QString &words)
{
    setAccessibleName(words);
    hide();
    show();
    emit Announced(words);
}
