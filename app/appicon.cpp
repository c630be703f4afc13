// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appicon.h"

#include <QSize>
#include <QString>

QIcon AppIcon()
{
    // PNGs drawn from the SVG when building: the PNG reader is built into
    // Qt, while the SVG one is a plugin (and a library) that may be missing
    // at run time and costs memory at start-up.
    QIcon icon;
    for (const int side : {VOKARO_ICON_SIDES})
        icon.addFile(QString(":/icons/vokaro-%1.png").arg(side), QSize(side, side));
    return icon;
}
