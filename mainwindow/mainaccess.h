// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>

class TfVokaro;

// The main window's shortcuts; of the menu items only Help has one.
inline const QKeySequence kIrregularOnlyKey{Qt::CTRL | Qt::Key_I};
inline const QKeySequence kHelpKey{Qt::Key_F1};
inline const QKeySequence kMenuKey{Qt::Key_F10};
// Speak: no answer box types it, and unlike Ctrl+Space no input method
// switcher takes it first.
inline const QKeySequence kSpeakKey{Qt::Key_F5};

// Gives screen readers a name for every control that takes input or shows a
// result, and keeps the labels on the white evaluation frame dark.
void NameControls(TfVokaro *w);

// F1 toggles the help window, F10 opens the menu bar, Ctrl+I toggles
// "Irregular verbs only".
void AddWindowKeys(TfVokaro *w);

// Names the answer boxes after the infinitive asked ("Simple past of
// make"), so a screen reader says the question with the box; an empty
// infinitive gives them back their plain names.
void NameAnswerBoxes(TfVokaro *w, const QString &infinitive);

// Puts the yes/no question on both verdict buttons, where the focus lands;
// an empty infinitive takes it off.
void AskYesNo(TfVokaro *w, const QString &infinitive, const QString &past, const QString &participle);

// Where the focus goes when the list window has closed: the main button
// when it can take it, else the test description, never nowhere (a
// disabled button cannot hold the focus).
void FocusAfterList(TfVokaro *w);
