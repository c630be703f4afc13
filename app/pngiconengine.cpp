// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pngiconengine.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

// Serves an icon at the size asked for from a map of square PNG files. A request runs from paint
// to pixmap, which settles the final size with actualSize, gets the source through SideFor and
// Picture, then scales and styles it. Pictures stay in m_read at their file's size, while scaled
// and styled results are made anew on each call.
PngIconEngine::PngIconEngine(std::map<int, QString> files) : m_files(std::move(files)) {}

int PngIconEngine::SideFor(const QSize &size) const
{
    // The longer edge decides: 24x20 with sides 16 and 32 gives 32. rbegin needs a non-empty map,
    // which actualSize checks before the callers get here.
    const auto covering = m_files.lower_bound(std::max(size.width(), size.height()));
    return covering != m_files.end() ? covering->first : m_files.rbegin()->first;
}

const QPixmap &PngIconEngine::Picture(int side)
{
    auto read = m_read.find(side);
    // Not through QPixmap's file cache, which would keep a second hold on it.
    if (read == m_read.end())
        read = m_read.emplace(side, QPixmap::fromImage(QImageReader(m_files.at(side), "PNG").read())).first;
    return read->second;
}

// As QIcon's own engine: a picture larger than asked is scaled down, a
// smaller one is not scaled up.
QSize PngIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (m_files.empty() || size.isEmpty())
        return {};
    const int side = SideFor(size);
    QSize actual(side, side);
    // With side 32, a request for 24x20 gives 20x20, while 64x64 stays at 32x32.
    if (side > size.width() || side > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap PngIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const QSize actual = actualSize(size, mode, state);
    if (actual.isEmpty())
        return {};
    // A copy, so the reassignments below leave the cached picture as it was read.
    QPixmap picture = Picture(SideFor(size));
    if (picture.size() != actual)
        picture = picture.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Disabled, selected or active: as the style draws such an icon.
    if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    return picture;
}

void PngIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap picture = pixmap(rect.size(), mode, state);
    QRect placed(QPoint(), picture.size());
    placed.moveCenter(rect.center());
    painter->drawPixmap(placed, picture);
}

QList<QSize> PngIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    QList<QSize> sizes;
    if (mode != QIcon::Normal || state != QIcon::Off)
        return sizes;
    // The sizes come from the map's keys, so listing them reads no file.
    for (const auto &[side, file] : m_files)
        sizes.append(QSize(side, side));
    return sizes;
}

QString PngIconEngine::key() const
{
    return QStringLiteral("PngIconEngine");
}

QIconEngine *PngIconEngine::clone() const
{
    // The copy takes along the pictures already read; later reads are each engine's own.
    return new PngIconEngine(*this);
}

bool PngIconEngine::isNull()
{
    return m_files.empty();
}
