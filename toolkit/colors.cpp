// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/colors.h"

#include "toolkit/contrast.h"
#include "verbs/evaluation.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kColorProperty[] = "vokaroColor";
constexpr char kFollowerName[] = "vokaroPaletteFollower";

// clForm is taken from the system's palette when set; this sets it again
// when the system's colours change while the program runs.
class PaletteFollower : public QObject {
public:
    explicit PaletteFollower(QWidget *control) : QObject(control)
    {
        setObjectName(kFollowerName);
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A new system palette reaches a control as a change of its own.
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
            auto *control = static_cast<QWidget *>(watched);
            const TColor color = GetColor(control);
            if (control->palette().color(QPalette::Base) != ColorValue(control, color))
                SetColor(control, color);
        }
        return false;
    }
};

} // namespace

QColor ColorValue(const QWidget *control, TColor color)
{
    const QPalette system = QApplication::palette(control);
    switch (color) {
    case clDefault:
        return system.color(QPalette::Base);
    case clForm:
        return system.color(QPalette::Window);
    case clCream:
        return QColor(255, 251, 240);
    case clRed:
        return QColor(255, 0, 0);
    case clYellow:
        return QColor(255, 255, 0);
    case clLime:
        return QColor(0, 255, 0);
    case clFuchsia:
        return QColor(255, 0, 255);
    }
    return {};
}

// Roles left unset follow the system's palette. A fixed background gets a
// fixed text colour that reads on it, whatever the scheme.
void SetColor(QWidget *control, TColor color)
{
    QPalette palette;
    if (color != clDefault) {
        const QColor background = ColorValue(control, color);
        palette.setColor(QPalette::Base, background);
        if (color != clForm)
            palette.setColor(QPalette::Text, ReadableText(background));
    }
    // Named first: the palette change below reaches the follower, which
    // must find the new name.
    control->setProperty(kColorProperty, int(color));
    control->setPalette(palette);
    if (!control->findChild<QObject *>(kFollowerName, Qt::FindDirectChildrenOnly))
        new PaletteFollower(control);
}

TColor GetColor(const QWidget *control)
{
    const QVariant color = control->property(kColorProperty);
    return color.isValid() ? TColor(color.toInt()) : clDefault;
}

TColor SuccessColor(int percent)
{
    switch (GradeOf(percent)) {
    case Grade::Lime:
        return clLime;
    case Grade::Yellow:
        return clYellow;
    default:
        return clRed;
    }
}
