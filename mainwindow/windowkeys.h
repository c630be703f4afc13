// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>

// The main window's shortcuts; of the menu items only Help has one.
inline const QKeySequence kIrregularOnlyKey{Qt::CTRL | Qt::Key_I};
inline const QKeySequence kHelpKey{Qt::Key_F1};
inline const QKeySequence kMenuKey{Qt::Key_F10};
// Speak: no answer box types it, and unlike Ctrl+Space no input method
// switcher takes it first.
inline const QKeySequence kSpeakKey{Qt::Key_F5};
