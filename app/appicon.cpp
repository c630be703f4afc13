// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appicon.h"

#include "app/pngiconengine.h"

#include <QGuiApplication>
#include <QString>

#include <map>

QIcon AppIcon()
{
    // PNGs drawn from the SVG when building: the PNG reader is built into
    // Qt, while the SVG one is a plugin (and a library) that may be missing
    // at run time and costs memory at start-up. Each is read when a size
    // is first asked for.
    std::map<int, QString> files;
    for (const int side : {VOKARO_ICON_SIDES})
        files.emplace(side, QString(":/icons/vokaro-%1.png").arg(side));
    QIcon icon(new PngIconEngine(std::move(files)));
    // X11 asks for every size as it makes a window: read now, before the
    // windows, they leave the heap 0.7 MiB smaller at the first paint.
    if (QGuiApplication::platformName() == QLatin1StringView("xcb")) {
        for (const int side : {VOKARO_ICON_SIDES})
            icon.pixmap(side);
    }
    return icon;
}
