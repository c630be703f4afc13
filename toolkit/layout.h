// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// Names a control and puts it at its place in the client area, in pixels.
template <typename W>
W *Place(W *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

// Widens a label to its caption, as an auto-sized label does, so no caption
// is cut; it never shrinks below its laid-out width.
void AutoSize(QLabel *label);
