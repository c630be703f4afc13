// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/colors.h"

#include <QList>
#include <QWidget>

// A bar for the success of each of the last tests, oldest on the left, in
// the colour that the evaluation's success box gives the same percentage.
class SuccessChart : public QWidget {
    Q_OBJECT
public:
    // Only the last tests fit; older ones are left out.
    static constexpr int kBars = 30;

    explicit SuccessChart(QWidget *parent = nullptr);

    void SetPercents(const QList<int> &percents);
    const QList<int> &Percents() const { return m_percents; }

    // Where the bar of the i-th test shown is drawn.
    QRect BarRect(int i) const;
    static TColor BarColor(int percent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect PlotRect() const;

    QList<int> m_percents;
};
