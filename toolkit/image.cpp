// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image.h"

#include "toolkit/errorreport.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include <stdexcept>

Image::Image(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setScaledContents(false);
}

void Image::LoadFromFile(const QString &fileName)
{
    QImageReader reader(fileName);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        const QString cause = QFileInfo::exists(fileName) ? reader.errorString() : "File not found";
        throw std::runtime_error(QString("Cannot show the picture \"%1\": %2").arg(fileName, cause).toStdString());
    }
    setPixmap(QPixmap::fromImage(picture));
}

bool Image::IsEmpty() const
{
    return pixmap().isNull();
}

void ShowPicture(Image *image, const QString &fileName)
{
    RunGuarded([&] { image->LoadFromFile(fileName); });
}
