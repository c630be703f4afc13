// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/contentscroller.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

ContentScroller::ContentScroller(QWidget *window, QSize content)
    : QObject(window), window(window), content(content), bar(new QScrollBar(Qt::Vertical, window))
{
    bar->setObjectName("sbContent");
    // The keyboard reaches every control through Tab, which scrolls to it.
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    connect(bar, &QScrollBar::valueChanged, this, &ContentScroller::ScrollTo);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { ShowFocused(now); });
    window->installEventFilter(this);
}

int ContentScroller::BarWidth() const
{
    return window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
}

bool ContentScroller::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        Update();
    else if (event->type() == QEvent::Wheel && bar->isVisible())
        return QApplication::sendEvent(bar, event);
    return false;
}

void ContentScroller::Update()
{
    const int hidden = content.height() - window->height();
    bar->setVisible(hidden > 0);
    bar->setRange(0, std::max(hidden, 0));
    bar->setPageStep(window->height());
    bar->setSingleStep(20);
    bar->setGeometry(window->width() - BarWidth(), 0, BarWidth(), window->height());
    bar->raise();
    ScrollTo(bar->value());
}

void ContentScroller::ScrollTo(int value)
{
    const int delta = value - offset;
    if (delta == 0)
        return;
    offset = value;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != bar && !child->isWindow())
            child->move(child->x(), child->y() - delta);
    }
}

void ContentScroller::ShowFocused(QWidget *focused)
{
    if (!focused || !bar->isVisible() || !window->isAncestorOf(focused))
        return;
    QWidget *control = focused;
    while (control->parentWidget() != window)
        control = control->parentWidget();
    const int margin = 8;
    const QRect shown = control->geometry();
    if (shown.top() < margin)
        bar->setValue(bar->value() + shown.top() - margin);
    else if (shown.bottom() > window->height() - margin)
        bar->setValue(bar->value() + shown.bottom() - window->height() + margin);
}
