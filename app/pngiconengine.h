// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QString>

#include <map>

// An icon of square PNG files, one per side, each read only when a size it
// serves is first asked for. QIcon::addFile reads every file as it is
// added, which cost a tenth of the start-up; a window system asks for few
// sizes or none (X11 asks for each size offered, as it shows a window).
class PngIconEngine : public QIconEngine {
public:
    // side to file, the icon's Normal, Off pictures
    explicit PngIconEngine(std::map<int, QString> files);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool isNull() override;

private:
    // The side that serves size: the smallest that covers it, else the largest.
    int SideFor(const QSize &size) const;
    const QPixmap &Picture(int side);

    std::map<int, QString> m_files;
    std::map<int, QPixmap> m_read;
};
