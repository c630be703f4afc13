// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/fonts.h"

QFont WindowFont(int pixelHeight, bool bold, bool underline)
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
