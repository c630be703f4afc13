// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image.h"

#include "toolkit/errorreport.h"
#include "verbs/readlimits.h"
#include "verbs/safefile.h"

#include <QAccessible>
#include <QBuffer>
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

namespace {

std::runtime_error CannotShow(const QString &fileName, const QString &cause)
{
    return std::runtime_error(QString("Cannot show the picture \"%1\": %2").arg(fileName, cause).toStdString());
}

} // namespace

// The file is checked and read first, so a FIFO or device never blocks and
// a huge file is never read; the picture's size is checked before it is
// decoded.
void Image::LoadFromFile(const QString &fileName)
{
    std::string bytes;
    try {
        bytes = ReadRegularFile(fileName.toStdString(), kMaxPictureBytes);
    } catch (const FileReadError &e) {
        throw CannotShow(fileName, QString::fromStdString(e.Cause()));
    }
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, QFileInfo(fileName).suffix().toLatin1());
    const QSize size = reader.size();
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        throw CannotShow(fileName, QString("Is %1 by %2 pixels, more than the %3 by %3 this program shows")
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(kMaxPictureSide));
    const QImage picture = reader.read();
    if (picture.isNull())
        throw CannotShow(fileName, reader.errorString());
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
