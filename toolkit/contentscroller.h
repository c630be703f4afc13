// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QScrollBar;
class QWidget;

// Scrolls the controls of a window laid out in pixels when the window is
// lower than its layout: a vertical scroll bar appears at its right edge,
// and the focused control is always scrolled into view. The controls stay
// the window's own children; at full height nothing moves.
class ContentScroller : public QObject {
public:
    ContentScroller(QWidget *window, QSize content);

    // The room the scroll bar takes at the window's right edge.
    int BarWidth() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Update();
    void ScrollTo(int value);
    void ShowFocused(QWidget *focused);

    QWidget *m_window;
    QSize m_content;
    QScrollBar *m_bar;
    int m_offset = 0;
};
