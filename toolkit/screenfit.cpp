// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/screenfit.h"

#include "toolkit/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

QMargins Margins(const QWidget *window)
{
    const QRect frame = window->frameGeometry(), client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// A window not yet shown has no frame yet; the window system gives the
// program's other windows one of the same size, so theirs stands in.
QMargins FrameMargins(const QWidget *window)
{
    if (!Margins(window).isNull())
        return Margins(window);
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && !Margins(other).isNull())
            return Margins(other);
    }
    return {};
}

} // namespace

QRect FitOnScreen(const QWidget *window, const QRect &wanted, const QRect &avoid, int widthWhenCut)
{
    const QScreen *screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = window->screen();
    const QRect available = screen->availableGeometry();
    const QMargins frame = FrameMargins(window);
    QSize outer = wanted.size().grownBy(frame);
    if (outer.height() > available.height())
        outer.rwidth() += widthWhenCut;
    const QRect placed = PlaceBeside(QRect(wanted.topLeft(), outer), available, avoid);
    return {placed.topLeft(), placed.size().shrunkBy(frame)};
}

void MoveOnScreen(QWidget *window, const QRect &wanted)
{
    const QRect placed = FitOnScreen(window, wanted);
    window->move(placed.topLeft());
    window->resize(placed.size());
}
