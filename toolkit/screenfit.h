// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

// Where a top-level window is to go so that all of it, frame included, lies
// on the available area of its screen, beside `avoid` (screen coordinates)
// where it can. `wanted` is the window's position (of its frame, as
// QWidget::move takes it) and client size as laid out. Returns the position
// and the client size to use: the laid-out size where the screen holds it,
// else cut to the screen, widened by widthWhenCut when its height is cut
// (room for a scroll bar).
QRect FitOnScreen(const QWidget *window, const QRect &wanted, const QRect &avoid = {}, int widthWhenCut = 0);

// Moves and sizes a resizable window as FitOnScreen says.
void MoveOnScreen(QWidget *window, const QRect &wanted);
