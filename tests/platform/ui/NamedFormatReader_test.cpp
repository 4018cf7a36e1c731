/*
 * Reads PNG and JPEG bytes of one five-by-three picture through a QImageReader on an in-memory
 * buffer, once after ReadByFormatName and once without, and requires both reads to agree on
 * whether a picture came out and on its pixels. The cases pair each encoding with its own format
 * name, with an unknown name and with the other format's name.
 */
#include "platform/ui/NamedFormatReader.h"

#include "platform/ui/PictureEncoders.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

QImage TwoColourPicture()
{
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    image.setPixel(2, 1, qRgb(255, 255, 0));
    return image;
}

QImage ReadWithReader(const QByteArray &bytes, const char *format, bool byName)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Applied before read(), so the picture comes through whatever ReadByFormatName set on the
    // reader.
    if (byName)
        ReadByFormatName(reader);
    return reader.read();
}

// Sent to the handler of the format's name, a reader reads every picture as Qt's reader does by
// default: the same picture where that reads one, nothing where that reads nothing.
TEST(NamedFormatReader, ReadsWhatQtsDefaultReaderReads)
{
    const QByteArray png = EncodePng(TwoColourPicture(), 6);
    const QByteArray jpeg = EncodeJpeg(TwoColourPicture(), {.Quality = 100});
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *format;
        bool read;
    };
    const Case cases[] = {
        {.name = "PNG, Qt's own format", .bytes = png, .format = "PNG", .read = true},
        {.name = "JPEG, the format of a plugin", .bytes = jpeg, .format = "JPG", .read = true},
        {.name = "a name no reader has: found by the bytes", .bytes = png, .format = "xyz", .read = true},
        {.name = "PNG bytes named JPEG", .bytes = png, .format = "jpeg", .read = false},
        {.name = "JPEG bytes named PNG", .bytes = jpeg, .format = "png", .read = false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage byName = ReadWithReader(c.bytes, c.format, true);
        EXPECT_EQ(!byName.isNull(), c.read);
        // QImage equality compares format, size and pixels.
        EXPECT_EQ(byName, ReadWithReader(c.bytes, c.format, false));
    }
}

}  // namespace
