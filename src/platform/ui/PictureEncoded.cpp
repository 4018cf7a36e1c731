/*
 * Holds a picture in a named encoded format both as its encoded bytes and as the decoded ARGB32
 * image. Loading decodes the bytes through one shared cache, so the same bytes of the same format
 * are decoded once. Saving writes the bytes, which are encoded only when just pixels are held, as
 * after Assign from another kind of graphic. The PNG and JPEG classes supply Encode with their own
 * settings, and JPEG frames its bytes with a 4-byte little-endian length.
 */
#include "platform/ui/PictureEncoded.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Streams.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DecodeCache.h"
#include "platform/ui/NamedFormatReader.h"
#include "platform/ui/PictureEncoders.h"

T_IMPLEMENT_CLASS(TEncodedGraphic) {}
T_IMPLEMENT_CLASS(TPngImage) {}
T_IMPLEMENT_CLASS(TJPEGImage) {}
T_IMPLEMENT_CLASS(TIcon) {}

namespace {

TDecodeCache<QImage> &DecodedPictures()
{
    // The budget is 16 << 20 = 16,777,216, counted in the sizeInBytes each Add passes; a 1000×1000
    // ARGB32 image costs 4,000,000.
    static TDecodeCache<QImage> cache(16 << 20);
    return cache;
}

}  // namespace

void TEncodedGraphic::LoadFromBytes(const QByteArray &bytes)
{
    // The key is the format name plus the bytes, so equal bytes under another format are decoded
    // separately.
    std::optional<QImage> known = DecodedPictures().Find(QByteArray(format_), bytes);
    if (!known) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format_);
        ReadByFormatName(reader);
        QImage img = reader.read();
        if (img.isNull())
            throw EInvalidGraphic(QStringLiteral("%1 image is not valid").arg(QString::fromLatin1(format_)));
        // The image is cached after conversion, so a cache hit needs no conversion.
        known = img.convertToFormat(QImage::Format_ARGB32);
        DecodedPictures().Add(QByteArray(format_), bytes, *known, known->sizeInBytes());
    }
    // The bytes are kept as given, so SaveToStream writes them back unchanged rather than
    // re-encoding.
    data_ = bytes;
    image_ = *known;
    Changed();
}

void TEncodedGraphic::LoadFromStream(TStream *stream)
{
    // This reads everything from the current position to the end of the stream.
    LoadFromBytes(stream->ReadBytes(stream->Size() - stream->Position()));
}

void TEncodedGraphic::SaveToStream(TStream *stream)
{
    stream->WriteBytes(Bytes());
}

const QByteArray &TEncodedGraphic::Bytes() const
{
    // Encoding happens when only pixels are held. An empty result leaves data_ empty, so the next
    // call encodes again.
    if (data_.isEmpty() && !image_.isNull())
        data_ = Encode(image_);
    return data_;
}

void TEncodedGraphic::Compress()
{
    if (image_.isNull())
        throw EInvalidGraphic(QStringLiteral("An empty %1 image cannot be encoded").arg(QString::fromLatin1(format_)));
    // Unlike Bytes, this re-encodes even when bytes exist, replacing them with the current
    // settings.
    QByteArray bytes = Encode(image_);
    if (bytes.isEmpty())
        throw EInvalidGraphic(QStringLiteral("%1 image could not be encoded").arg(QString::fromLatin1(format_)));
    data_ = bytes;
}

QByteArray TEncodedGraphic::Encode(const QImage &image) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format_);
    return bytes;
}

void TPngImage::SetCompressionLevel(int value)
{
    // Out-of-range levels are clamped, so 12 becomes 9.
    FCompressionLevel = std::clamp(value, 0, 9);
}

QByteArray TPngImage::Encode(const QImage &image) const
{
    return EncodePng(image, FCompressionLevel);
}

void TJPEGImage::SetCompressionQuality(int value)
{
    // Out-of-range qualities are clamped, so 0 becomes 1 and 150 becomes 100.
    FCompressionQuality = std::clamp(value, 1, 100);
}

QByteArray TJPEGImage::Encode(const QImage &image) const
{
    return EncodeJpeg(
        image,
        {.Quality = FCompressionQuality, .Progressive = FProgressiveEncoding, .FastDct = FPerformance == jpBestSpeed});
}

void TEncodedGraphic::Assign(TPersistent *Source)
{
    if (!Source) {
        data_.clear();
        image_ = QImage();
        Changed();
        return;
    }
    // Only the same format copies the bytes; another encoded format falls through to the pixel
    // branch below.
    if (auto *same = dynamic_cast<TEncodedGraphic *>(Source); same && same->format_ == format_) {
        data_ = same->data_;
        image_ = same->image_;
        Changed();
        return;
    }
    if (auto *g = dynamic_cast<TGraphic *>(Source)) {
        // An opaque bitmap's pixels are its picture as they are: share them instead of copying.
        auto *bitmap = dynamic_cast<TBitmap *>(g);
        const bool opaqueBitmap = bitmap && !bitmap->Transparent() && !bitmap->Monochrome() &&
                                  bitmap->Image().format() == QImage::Format_RGB32;
        image_ = opaqueBitmap ? bitmap->Image() : g->ToImage();
        // Clearing the bytes makes Bytes encode the pixels in this graphic's format on demand.
        data_.clear();
        Changed();
        return;
    }
    inherited::Assign(Source);
}

void TEncodedGraphic::Draw(TCanvas *canvas, const TRect &r)
{
    if (Empty() || !canvas)
        return;
    // The whole image is drawn stretched into r.
    canvas->DrawImage(r, image_, TRect(0, 0, Width(), Height()), alpha_);
}

void TJPEGImage::ReadData(TStream *stream)
{
    std::uint32_t size = 0;
    stream->ReadBuffer(&size, 4);
    size = qFromLittleEndian(size);
    // An oversized length throws before reading; for example, a size of 5000 with 1200 bytes left
    // fails.
    if (size > stream->Size() - stream->Position())
        throw EInvalidGraphic(QStringLiteral("JPEG image is not valid"));
    LoadFromBytes(stream->ReadBytes(size));
}

void TJPEGImage::WriteData(TStream *stream)
{
    // The length is written as 4 little-endian bytes ahead of the data, the framing ReadData
    // expects.
    const std::uint32_t size = qToLittleEndian(static_cast<std::uint32_t>(Bytes().size()));
    stream->WriteBuffer(&size, 4);
    stream->WriteBytes(Bytes());
}
