// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/contentscroller.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

ContentScroller::ContentScroller(QWidget *window, QSize content)
    : QObject(window), m_window(window), m_content(content), m_bar(new QScrollBar(Qt::Vertical, window))
{
    m_bar->setObjectName("sbContent");
    // The keyboard reaches every control through Tab, which scrolls to it.
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->hide();
    connect(m_bar, &QScrollBar::valueChanged, this, &ContentScroller::ScrollTo);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { ShowFocused(now); });
    window->installEventFilter(this);
}

int ContentScroller::BarWidth() const
{
    return m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_bar);
}

bool ContentScroller::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        Update();
    else if (event->type() == QEvent::Wheel && m_bar->isVisible())
        return QApplication::sendEvent(m_bar, event);
    return false;
}

void ContentScroller::Update()
{
    const int hidden = m_content.height() - m_window->height();
    m_bar->setVisible(hidden > 0);
    m_bar->setRange(0, std::max(hidden, 0));
    m_bar->setPageStep(m_window->height());
    m_bar->setSingleStep(20);
    m_bar->setGeometry(m_window->width() - BarWidth(), 0, BarWidth(), m_window->height());
    m_bar->raise();
    ScrollTo(m_bar->value());
}

void ContentScroller::ScrollTo(int value)
{
    const int delta = value - m_offset;
    if (delta == 0)
        return;
    m_offset = value;
    for (QWidget *child : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != m_bar && !child->isWindow())
            child->move(child->x(), child->y() - delta);
    }
}

void ContentScroller::ShowFocused(QWidget *focused)
{
    if (!focused || !m_bar->isVisible() || !m_window->isAncestorOf(focused))
        return;
    QWidget *control = focused;
    while (control->parentWidget() != m_window)
        control = control->parentWidget();
    const int margin = 8;
    const QRect shown = control->geometry();
    if (shown.top() < margin)
        m_bar->setValue(m_bar->value() + shown.top() - margin);
    else if (shown.bottom() > m_window->height() - margin)
        m_bar->setValue(m_bar->value() + shown.bottom() - m_window->height() + margin);
}
