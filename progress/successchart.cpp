// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/successchart.h"

#include <QPainter>

SuccessChart::SuccessChart(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(140);
    setAccessibleName(tr("Success of the last tests"));
}

void SuccessChart::SetPercents(const QList<int> &percents)
{
    m_percents = percents.mid(std::max<qsizetype>(0, percents.size() - kBars));
    QStringList spoken;
    for (const int percent : m_percents)
        spoken << QString::number(percent) + '%';
    //: What a screen reader says for the chart: the success of each test, as "80%, 95%".
    setAccessibleDescription(spoken.isEmpty() ? tr("No test finished yet")
                                              : tr("Oldest to newest: %1").arg(spoken.join(", ")));
    update();
}

TColor SuccessChart::BarColor(int percent)
{
    return SuccessColor(percent);
}

QSize SuccessChart::sizeHint() const
{
    return {kBars * 20 + 60, 160};
}

// Room on the left for the percent scale, above and below for its labels.
QRect SuccessChart::PlotRect() const
{
    const int label = fontMetrics().horizontalAdvance("100%") + 8;
    const int half = fontMetrics().height() / 2 + 2;
    return rect().adjusted(label, half, -4, -half);
}

QRect SuccessChart::BarRect(int i) const
{
    const QRect plot = PlotRect();
    const int slot = plot.width() / kBars;
    // A test with no right answer still shows, as a thin red bar.
    const int height = std::max(2, plot.height() * m_percents[i] / 100);
    return {plot.left() + i * slot + slot / 6, plot.bottom() + 1 - height, std::max(1, slot - slot / 3), height};
}

void SuccessChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect plot = PlotRect();
    painter.fillRect(plot, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    for (const int percent : {0, 50, 60, 100}) {
        const int y = plot.bottom() - plot.height() * percent / 100;
        painter.setPen(QPen(palette().color(QPalette::Mid), 1, percent % 100 ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(plot.left(), y, plot.right(), y);
        if (percent == 60)
            continue; // too close to 50 for a label of its own
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect label(0, y - fontMetrics().height() / 2, plot.left() - 4, fontMetrics().height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(percent) + '%');
    }
    for (int i = 0; i < m_percents.size(); ++i) {
        const QRect bar = BarRect(i);
        painter.fillRect(bar, ColorValue(this, BarColor(m_percents[i])));
        painter.setPen(Qt::black);
        painter.drawRect(bar.adjusted(0, 0, -1, -1));
    }
    if (m_percents.isEmpty()) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(plot, Qt::AlignCenter, tr("No test finished yet"));
    }
}
