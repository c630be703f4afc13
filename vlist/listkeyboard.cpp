// SPDX-License-Identifier: GPL-3.0-or-later
#include "vlist/listkeyboard.h"

#include "toolkit/keyforwarder.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QListWidget>

ListKeyboard::ListKeyboard(QListWidget *list, QAbstractButton *move) : QObject(list), m_list(list), m_move(move)
{
    new KeyForwarder(move, list,
                     {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown});
    list->installEventFilter(this);
    connect(list, &QListWidget::itemDoubleClicked, this, &ListKeyboard::MoveEntry);
}

bool ListKeyboard::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    MoveEntry(m_list->currentItem());
    return true;
}

// Only while the button may move entries: not before a list is drawn nor
// after the verdict.
void ListKeyboard::MoveEntry(QListWidgetItem *entry)
{
    if (!entry || !m_move->isEnabled())
        return;
    m_list->setCurrentItem(entry);
    m_move->click();
}
