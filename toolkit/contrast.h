// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white), as the
// WCAG contrast formula defines it.
double RelativeLuminance(const QColor &color);

// The WCAG contrast ratio of two colours, 1 to 21; text wants 4.5 at least.
double ContrastRatio(const QColor &a, const QColor &b);

// Black or white, whichever reads better on the background.
QColor ReadableText(const QColor &background);
