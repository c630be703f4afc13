// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image.h"

#include "toolkit/errorreport.h"

#include <QAccessible>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include <stdexcept>

namespace {
constexpr char kNoVerdict[] = "No verdict yet";
}

Image::Image(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setScaledContents(false);
    setAccessibleName(kNoVerdict);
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

void Image::ClearVerdict()
{
    clear();
    setAccessibleName(kNoVerdict);
}

bool Image::IsEmpty() const
{
    return pixmap().isNull();
}

void ShowPicture(Image *image, const QString &fileName)
{
    RunGuarded([&] { image->LoadFromFile(fileName); });
}

void AnnounceVerdict(Image *image, bool correct)
{
    image->setAccessibleName(correct ? "Correct" : "Wrong");
    QAccessibleEvent event(image, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    emit image->Announced(image->accessibleName());
}
