// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QWidget;

// Shows "make — machen" in label, above the infinitive box, and gives the
// label back; an empty meaning hides it. The label is made on client when
// the first meaning is shown (label null until then), so that without a
// gloss file the window holds only its own controls.
QLabel *ShowGloss(QLabel *label, QWidget *client, const QString &infinitive, const QString &meaning);
