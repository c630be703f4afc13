// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/layout.h"

#include <QLabel>

#include <algorithm>

void AutoSize(QLabel *label)
{
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}
