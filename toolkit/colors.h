// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QWidget;

// The named colours a control's background can take. clDefault is the
// control's own default, clForm the colour of a window's background.
enum TColor { clDefault, clForm, clCream, clRed, clYellow, clLime, clFuchsia };

// Paints the background of an edit, memo or list box; GetColor reads back
// the name last set (clDefault for a control never set).
void SetColor(QWidget *control, TColor color);
TColor GetColor(const QWidget *control);

// The colour of a success percentage: red, yellow or lime by its grade.
TColor SuccessColor(int percent);

// The colour that a name stands for on this control; what a painted
// control (the progress chart) fills with.
QColor ColorValue(const QWidget *control, TColor color);
