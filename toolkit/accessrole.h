// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

// Gives a widget the role screen readers see, where Qt's own is wrong for
// it (a top-level QWidget is reported as a filler, not a window). Call it
// before anything asks for the widget's accessible interface.
void SetAccessibleRole(QWidget *widget, QAccessible::Role role);
