// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Where a window's outer rectangle goes on the available area of a screen:
// where it is, when it fits; otherwise moved in by the least distance, and
// cut to the area where it is larger.
QRect FitInto(const QRect &window, const QRect &available);

// As FitInto, but beside the avoided rectangle rather than over it, at the
// place nearest to where it would fit; over it only where no place beside
// it is free.
QRect PlaceBeside(const QRect &window, const QRect &available, const QRect &avoid);
