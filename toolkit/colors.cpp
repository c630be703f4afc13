// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/colors.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kColorProperty[] = "vokaroColor";
} // namespace

QColor ColorValue(const QWidget *control, TColor color)
{
    const QPalette system = QApplication::palette(control);
    switch (color) {
    case clDefault: return system.color(QPalette::Base);
    case clForm: return system.color(QPalette::Window);
    case clCream: return QColor(255, 251, 240);
    case clRed: return QColor(255, 0, 0);
    case clYellow: return QColor(255, 255, 0);
    case clLime: return QColor(0, 255, 0);
    case clFuchsia: return QColor(255, 0, 255);
    }
    return {};
}

void SetColor(QWidget *control, TColor color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, ColorValue(control, color));
    control->setPalette(palette);
    control->setProperty(kColorProperty, int(color));
}

TColor GetColor(const QWidget *control)
{
    const QVariant color = control->property(kColorProperty);
    return color.isValid() ? TColor(color.toInt()) : clDefault;
}
