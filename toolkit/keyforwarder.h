// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QWidget;

// Hands the given keys, pressed while a source has the focus, to a target
// widget instead, so one control can steer another from the keyboard.
class KeyForwarder : public QObject {
public:
    KeyForwarder(QWidget *source, QWidget *target, QList<int> keys);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_target;
    QList<int> m_keys;
};
