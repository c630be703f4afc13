// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appicon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon AppIcon()
{
    // Drawn here rather than through Qt's SVG icon plugin, which may be
    // missing at run time; a missing icon would fail silently.
    QSvgRenderer svg(QString(":/icons/vokaro.svg"));
    QIcon icon;
    if (!svg.isValid())
        return icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
