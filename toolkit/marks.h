// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/colors.h"
#include "verbs/answercheck.h"

#include <QString>

class QListWidgetItem;
class QWidget;

// The colour of a judgement's mark; wrongColor tells a wrong typed form
// (clRed) from a wrong shown one (clYellow).
TColor MarkColor(Mark mark, TColor wrongColor = clRed);

// What a mark says, for a learner who cannot see its colour or case;
// empty for a box that is not marked. Other descriptions of a marked box
// are appended to this one.
QString MarkDescription(TColor color);
QString ListMarkDescription(bool leftBehind);

// A mark's description followed by the reason for the mark, when there is one.
QString WithReason(const QString &markDescription, const QString &reason);

// Colours an answer box and describes its mark, or clears both.
void SetMark(QWidget *box, TColor color);

// Describes the mark of a list entry upper-cased as a mistake, before the
// reason its tooltip gives.
void DescribeListMark(QListWidgetItem *entry, bool leftBehind);
