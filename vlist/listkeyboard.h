// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAbstractButton;
class QListWidget;
class QListWidgetItem;

// Works a list from the keyboard through the button that moves its entries:
// while the button has the focus, the arrows, Home, End, PageUp and PageDown
// move the list's current entry. Enter on an entry of the list, or a
// double-click on it, moves it as the button does.
class ListKeyboard : public QObject {
public:
    ListKeyboard(QListWidget *list, QAbstractButton *move);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MoveEntry(QListWidgetItem *entry);

    QListWidget *m_list;
    QAbstractButton *m_move;
};
