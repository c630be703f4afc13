// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image.h"

#include "toolkit/errorreport.h"
#include "verbs/readlimits.h"
#include "verbs/safefile.h"

#include <QAccessible>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include <stdexcept>

namespace {

// The translator's context of this file's texts.
class ImageText {
    Q_DECLARE_TR_FUNCTIONS(Image)
};

//: What a screen reader says for the verdict picture before a verdict.
constexpr char kNoVerdict[] = QT_TRANSLATE_NOOP("Image", "No verdict yet");

} // namespace

Image::Image(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setScaledContents(false);
    setAccessibleName(ImageText::tr(kNoVerdict));
}

namespace {

std::runtime_error CannotShow(const QString &fileName, const QString &cause)
{
    const QString message = ImageText::tr("Cannot show the picture \"%1\": %2").arg(fileName, cause);
    return std::runtime_error(message.toStdString());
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
        throw CannotShow(fileName, ImageText::tr("Is %1 by %2 pixels, more than the %3 by %3 this program shows")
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
    setAccessibleName(ImageText::tr(kNoVerdict));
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
    //: What a screen reader says for the verdict picture.
    image->setAccessibleName(correct ? ImageText::tr("Correct") : ImageText::tr("Wrong"));
    QAccessibleEvent event(image, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    emit image->Announced(image->accessibleName());
}
