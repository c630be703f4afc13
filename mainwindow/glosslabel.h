// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TfVokaro;

// Shows "make — machen" in laGloss, above the infinitive box; an empty
// meaning hides it. The label is made when the first meaning is shown, so
// that without a gloss file the window holds only its own controls.
void ShowGloss(TfVokaro *w, const QString &infinitive, const QString &meaning);
