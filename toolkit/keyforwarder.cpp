// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/keyforwarder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

KeyForwarder::KeyForwarder(QWidget *source, QWidget *target, QList<int> keys)
    : QObject(source), m_target(target), m_keys(std::move(keys))
{
    source->installEventFilter(this);
}

// The override is taken too, so a shortcut of the window never steals a
// forwarded key.
bool KeyForwarder::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!m_keys.contains(key->key()) || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
    QApplication::sendEvent(m_target, &copy);
    return true;
}
