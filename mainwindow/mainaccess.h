// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>

class TfVokaro;

// The main window's shortcuts; of the menu items only Help has one.
inline const QKeySequence kIrregularOnlyKey{Qt::CTRL | Qt::Key_I};
inline const QKeySequence kHelpKey{Qt::Key_F1};
inline const QKeySequence kMenuKey{Qt::Key_F10};

// Gives screen readers a name for every control that takes input or shows a
// result, and keeps the labels on the white evaluation frame dark.
void NameControls(TfVokaro *w);

// F1 toggles the help window, F10 opens the menu bar, Ctrl+I toggles
// "Irregular verbs only".
void AddWindowKeys(TfVokaro *w);
