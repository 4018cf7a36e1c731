// Images and bitmaps: decoding file bytes, pixel access, saving as BMP, PNG and JPEG (the
// framework's encoders), and the colour adjustments of image attributes.

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/gdiplus/GdiPlusObjects.h"
#include "platform/os/AtomicFile.h"
#include "platform/runtime/Streams.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapCodec.h"
#include "platform/ui/DecodeCache.h"
#include "platform/ui/NamedFormatReader.h"
#include "platform/ui/PictureEncoders.h"

namespace {

// ---- Decoding ------------------------------------------------------------------------------------

struct Kind {
    // Format name given to QImageReader and kept for deferred decoding.
    const char *QtFormat;
    // The GUID GdipGetImageRawFormat reports.
    GUID Raw;
};

// The kind of an image file by its leading bytes; nullptr for anything we do not decode.
const Kind *KindOf(const QByteArray &b)
{
    // Function-local statics, so the returned pointers stay valid for the program's life.
    static const Kind bmp{"bmp", ImageFormatBMP}, png{"png", ImageFormatPNG}, jpeg{"jpeg", ImageFormatJPEG},
        gif{"gif", ImageFormatGIF}, ico{"ico", ImageFormatIcon}, tiff{"tiff", ImageFormatTIFF};
    // The signatures are tested in a fixed order and the first match wins; input that matches
    // none, or is too short for any, yields nullptr.
    if (b.startsWith("BM"))
        return &bmp;
    if (b.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return &png;
    if (b.startsWith(QByteArray("\xFF\xD8", 2)))
        return &jpeg;
    if (b.startsWith("GIF8"))
        return &gif;
    if (b.startsWith(QByteArray("\0\0\1\0", 4)))
        return &ico;
    if (b.startsWith(QByteArray("II*\0", 4)) || b.startsWith(QByteArray("MM\0*", 4)))
        return &tiff;
    return nullptr;
}

// The pixel format GDI+ reports for a picture whose pixels come in Qt's `format` (`alpha`: they
// carry an alpha channel).
PixelFormat FormatOf(QImage::Format format, bool alpha, const Kind &kind, int bmpBits)
{
    // BMP is judged by the file's own bit count rather than the decoded Qt format. Example: a
    // 16-bit file reports 16bppRGB555; 32 bits, or a failed decode that leaves bmpBits 0, fall to
    // the alpha test.
    if (kind.Raw == ImageFormatBMP) {
        switch (bmpBits) {
        case 1: return PixelFormat1bppIndexed;
        case 4: return PixelFormat4bppIndexed;
        case 8: return PixelFormat8bppIndexed;
        case 16: return PixelFormat16bppRGB555;
        case 24: return PixelFormat24bppRGB;
        default: return alpha ? PixelFormat32bppARGB : PixelFormat32bppRGB;
        }
    }
    // GIF is always reported as 8-bit indexed, whatever Qt decoded it to.
    if (kind.Raw == ImageFormatGIF)
        return PixelFormat8bppIndexed;
    switch (format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return PixelFormat1bppIndexed;
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8: return PixelFormat8bppIndexed;
    case QImage::Format_RGB16: return PixelFormat16bppRGB565;
    case QImage::Format_Grayscale16: return PixelFormat16bppGrayScale;
    default: break;
    }
    if (alpha)
        return PixelFormat32bppARGB;
    // Icons without alpha still report ARGB; other opaque pictures report 24-bit RGB.
    return kind.Raw == ImageFormatIcon ? PixelFormat32bppARGB : PixelFormat24bppRGB;
}

Status ReadAll(IStream *stream, QByteArray &out)
{
    if (!stream)
        return InvalidParameter;
    try {
        // Reads from the current position to the end; a position past the end reads nothing, which
        // DecodeImage then rejects.
        const std::int64_t left = stream->Size() - stream->Position();
        out = stream->ReadBytes(std::max<std::int64_t>(0, left));
    }
    catch (const std::exception &) {
        // Stream failures surface as exceptions and become Win32Error.
        return Win32Error;
    }
    return Ok;
}

Status LoadFile(const WCHAR *filename, GpImage **image)
{
    if (!filename || !image)
        return InvalidParameter;
    QFile f(QString::fromUtf16(filename));
    if (!f.exists())
        return FileNotFound;
    if (!f.open(QIODevice::ReadOnly))
        return AccessDenied;
    Status st = Ok;
    // The decoder's failure status is passed on unchanged; on success the caller owns the image.
    std::unique_ptr<GpImage> img = gdiplus_detail::DecodeImage(f.readAll(), st);
    if (!img)
        return st;
    *image = img.release();
    return Ok;
}

Status LoadStream(IStream *stream, GpImage **image)
{
    if (!image)
        return InvalidParameter;
    QByteArray bytes;
    if (const Status st = ReadAll(stream, bytes); st != Ok)
        return st;
    Status st = Ok;
    std::unique_ptr<GpImage> img = gdiplus_detail::DecodeImage(bytes, st);
    if (!img)
        return st;
    *image = img.release();
    return Ok;
}

// ---- Encoding ------------------------------------------------------------------------------------

int QualityOf(const EncoderParameters *params)
{
    // Without parameters, or without a usable quality entry, JPEG quality is 75.
    if (!params)
        return 75;
    for (UINT i = 0; i < params->Count; ++i) {
        const EncoderParameter &p = params->Parameter[i];
        // Only the first quality entry with a Long type and at least one value counts; its value
        // is passed on as it is.
        if (p.Guid == EncoderQuality && p.NumberOfValues >= 1 && p.Value && p.Type == EncoderParameterValueTypeLong)
            return static_cast<int>(*static_cast<const ULONG *>(p.Value));
    }
    return 75;
}

Status Encode(GpImage *image, const CLSID *clsid, const EncoderParameters *params, QByteArray &out)
{
    if (!image || !clsid || image->Pixels().isNull())
        return InvalidParameter;
    if (*clsid == EncoderClsidBMP) {
        const bool alpha = image->Pixels().hasAlphaChannel();
        // Pictures with alpha are saved as 32-bit ARGB, others as 24-bit from RGB32 pixels.
        out = EncodeBmp(image->Pixels().convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32),
                        alpha ? 32 : 24);
        return out.isEmpty() ? GenericError : Ok;
    }
    // PNG uses a fixed compression setting and ignores the encoder parameters.
    if (*clsid == EncoderClsidPNG)
        return (out = EncodePng(image->Pixels(), 6)).isEmpty() ? GenericError : Ok;
    if (*clsid == EncoderClsidJPEG)
        return (out = EncodeJpeg(image->Pixels(), {.Quality = QualityOf(params)})).isEmpty() ? GenericError : Ok;
    // Any other encoder CLSID is refused before anything is written.
    return UnknownImageFormat;
}

// ---- Colour adjustments --------------------------------------------------------------------------

int Clamp255(double v)
{
    // Rounds, then clamps. Example: -3.2 gives 0 and 254.6 gives 255.
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

QRgb ApplyMatrix(QRgb c, const ColorMatrix &m)
{
    // The colour is the row vector (r, g, b, a, 1) in the 0–1 range, so matrix row 4 adds constant
    // offsets; the fifth column is never used.
    const double in[5] = {qRed(c) / 255.0, qGreen(c) / 255.0, qBlue(c) / 255.0, qAlpha(c) / 255.0, 1.0};
    double out[4] = {};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 5; ++i)
            out[j] += in[i] * m.m[i][j];
    // Example: the identity matrix with m[4][0] = 0.2 adds 0.2 × 255 = 51 to red, capped at 255.
    return qRgba(Clamp255(out[0] * 255), Clamp255(out[1] * 255), Clamp255(out[2] * 255), Clamp255(out[3] * 255));
}

// The stages run in order: colour key, remap, matrix, gamma, threshold, output channel, and each
// sees the output of the one before.
QRgb Adjust(QRgb c, const GpColorAdjust &a)
{
    if (a.ColorKey) {
        const ARGB lo = a.ColorKey->first, hi = a.ColorKey->second;
        bool inside = true;
        // Shifts 0, 8 and 16 test the blue, green and red bytes against the key range; alpha is
        // not compared. A keyed pixel becomes 0, transparent black.
        for (int shift = 0; shift <= 16; shift += 8) {
            const unsigned v = (c >> shift) & 0xFF;
            inside = inside && v >= ((lo >> shift) & 0xFF) && v <= ((hi >> shift) & 0xFF);
        }
        if (inside)
            return 0;
    }
    // The first entry whose full ARGB value, alpha included, equals the colour wins.
    for (const ColorMap &m : a.Remap)
        if (c == m.oldColor) {
            c = m.newColor;
            break;
        }
    if (a.Matrix) {
        // Grey means equal red, green and blue. SkipGrays leaves such colours alone, and AltGray
        // without a grey matrix falls back to the main matrix.
        const bool grey = qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
        if (grey && a.MatrixFlags == ColorMatrixFlagsSkipGrays) {
        }
        else if (grey && a.MatrixFlags == ColorMatrixFlagsAltGray && a.GrayMatrix) {
            c = ApplyMatrix(c, *a.GrayMatrix);
        }
        else {
            c = ApplyMatrix(c, *a.Matrix);
        }
    }
    if (a.Gamma) {
        const double g = *a.Gamma;
        // Example: gamma 2 turns 128 into (128/255)² × 255 ≈ 64.3, so 64; alpha is untouched.
        auto gc = [g](int v) { return Clamp255(std::pow(v / 255.0, g) * 255.0); };
        c = qRgba(gc(qRed(c)), gc(qGreen(c)), gc(qBlue(c)), qAlpha(c));
    }
    if (a.Threshold) {
        // Channels strictly above t become 255. Example: threshold 0.5 gives t = lround(127.5) =
        // 128, so 128 becomes 0 and 129 becomes 255.
        const int t = Clamp255(*a.Threshold * 255.0);
        auto th = [t](int v) { return v > t ? 255 : 0; };
        c = qRgba(th(qRed(c)), th(qGreen(c)), th(qBlue(c)), qAlpha(c));
    }
    if (a.OutputChannel) {
        // The chosen ink of the colour as CMYK, shown as grey (more ink, darker).
        const double r = qRed(c) / 255.0, g = qGreen(c) / 255.0, b = qBlue(c) / 255.0;
        const double k = 1 - std::max({r, g, b});
        // For pure black k is 1; d is then 1 so the inks are not divided by zero.
        const double d = k < 1 ? 1 - k : 1;
        double ink = k;
        switch (*a.OutputChannel) {
        // Example: pure red (1,0,0) has k 0, so cyan ink is 0 and shows as 255 (white), while
        // magenta ink is 1 and shows as 0 (black).
        case ColorChannelFlagsC: ink = (1 - r - k) / d; break;
        case ColorChannelFlagsM: ink = (1 - g - k) / d; break;
        case ColorChannelFlagsY: ink = (1 - b - k) / d; break;
        // K, and any other value, shows the black ink k.
        default: break;
        }
        const int v = Clamp255((1 - ink) * 255);
        c = qRgba(v, v, v, qAlpha(c));
    }
    return c;
}

// The settings that apply to a kind of drawing: its own when any were set, else the default.
const GpColorAdjust *Category(const GpImageAttributes &attr, ColorAdjustType type)
{
    // The type is clamped into the table, so an out-of-range type still reads a valid slot.
    const GpColorAdjust &own = attr.Adjust[std::clamp<int>(type, 0, ColorAdjustTypeCount - 1)];
    const GpColorAdjust &a = own.Any ? own : attr.Adjust[ColorAdjustTypeDefault];
    // NoOp in the chosen slot means no adjustment at all for that kind of drawing.
    return a.NoOp ? nullptr : &a;
}

// Marks the slot as set, so Category uses it instead of the default slot from then on; an
// out-of-range type gives nullptr.
GpColorAdjust *Slot(GpImageAttributes *attr, ColorAdjustType type)
{
    if (!attr || type < ColorAdjustTypeDefault || type >= ColorAdjustTypeCount)
        return nullptr;
    GpColorAdjust *a = &attr->Adjust[type];
    a->Any = true;
    return a;
}

template <class T>
void SetOrClear(std::optional<T> &field, BOOL enable, const T &value)
{
    if (enable)
        field = value;
    else
        field.reset();
}

}  // namespace

namespace gdiplus_detail {

std::unique_ptr<GpImage> DecodeImage(const QByteArray &bytes, Status &status)
{
    // Empty input is a parameter error, not an unknown format.
    if (bytes.isEmpty()) {
        status = InvalidParameter;
        return nullptr;
    }
    const Kind *kind = KindOf(bytes);
    if (!kind) {
        status = UnknownImageFormat;  // metafiles included: they are not drawn here
        return nullptr;
    }
    std::unique_ptr<GpImage> img;
    int bmpBits = 0;
    if (kind->Raw == ImageFormatBMP) {
        std::optional<TBmpDecoded> d = DecodeBmp(bytes);
        // A failed BMP decode gives a null image, which becomes GenericError below.
        img = std::make_unique<GpImage>(d ? d->Image : QImage());
        bmpBits = d ? d->BitCount : 0;
    }
    else {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, kind->QtFormat);
        ReadByFormatName(reader);
        // A header that tells size and pixel format is enough until the pixels are wanted.
        const QSize size = reader.size();
        const QImage::Format format = reader.imageFormat();
        // When the header gives a non-empty size and a known format, the image keeps the bytes and
        // decodes them in Pixels() on first use.
        if (size.isValid() && !size.isEmpty() && format != QImage::Format_Invalid) {
            img = std::make_unique<GpImage>(bytes, kind->QtFormat, size);
            img->RawFormat = kind->Raw;
            img->Format =
                FormatOf(format, QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha, *kind, 0);
            status = Ok;
            return img;
        }
        // Without a usable header the pixels are decoded now.
        img = std::make_unique<GpImage>(reader.read());
    }
    if (img->Pixels().isNull()) {
        status = GenericError;
        return nullptr;
    }
    img->RawFormat = kind->Raw;
    img->Format = FormatOf(img->Pixels().format(), img->Pixels().hasAlphaChannel(), *kind, bmpBits);
    status = Ok;
    return img;
}

QImage Premultiplied(const GpImage &image)
{
    return image.Pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void ApplyAttributes(QImage &image, const GpImageAttributes &attributes, ColorAdjustType type)
{
    const GpColorAdjust *a = Category(attributes, type);
    if (!a)
        return;
    // Straight (not premultiplied) ARGB32, so Adjust sees real colour values; the pixels are
    // changed in place.
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = Adjust(line[x], *a);
    }
}

}  // namespace gdiplus_detail

// ---- Pixels decoded on first use ------------------------------------------------------------------

namespace {

// A picture is opened afresh for every draw (a thumb at every paint of its track bar, the splash's
// background at each of its renders): the same bytes give the same pixels, decoded once.
TDecodeCache<QImage> &DecodedPictures()
{
    // Built on first call and shared by every GpImage.
    static TDecodeCache<QImage> cache(16 << 20);
    return cache;
}

}  // namespace

const QImage &GpImage::Pixels() const
{
    // Encoded bytes are present only for an image still waiting to be decoded; the pixels are
    // taken from the cache, keyed by format name and bytes, or decoded and added with their byte
    // size as cost.
    if (!encoded_.isEmpty()) {
        const QByteArray kind(qtFormat_);
        if (std::optional<QImage> known = DecodedPictures().Find(kind, encoded_)) {
            pixels_ = *std::move(known);
        } else {
            QBuffer buffer(&encoded_);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, qtFormat_);
            ReadByFormatName(reader);
            pixels_ = reader.read();
            buffer.close();
            if (!pixels_.isNull())
                DecodedPictures().Add(kind, encoded_, pixels_, pixels_.sizeInBytes());
        }
        // Cleared even when decoding failed, so decoding is tried at most once per image and a
        // failure leaves null pixels.
        encoded_.clear();
    }
    return pixels_;
}

QImage &GpImage::Pixels()
{
    // Forces any pending decode before handing out the writable pixels.
    std::as_const(*this).Pixels();
    return pixels_;
}

// ---- Loading and disposing -----------------------------------------------------------------------

Status GdipLoadImageFromFile(const WCHAR *filename, GpImage **image)
{
    return LoadFile(filename, image);
}

Status GdipLoadImageFromFileICM(const WCHAR *filename, GpImage **image)
{
    return LoadFile(filename, image);
}

Status GdipLoadImageFromStream(IStream *stream, GpImage **image)
{
    return LoadStream(stream, image);
}

Status GdipLoadImageFromStreamICM(IStream *stream, GpImage **image)
{
    return LoadStream(stream, image);
}

Status GdipCreateBitmapFromStream(IStream *stream, GpBitmap **bitmap)
{
    return LoadStream(stream, bitmap);
}

Status GdipCreateBitmapFromStreamICM(IStream *stream, GpBitmap **bitmap)
{
    return LoadStream(stream, bitmap);
}

Status GdipCloneImage(GpImage *image, GpImage **cloneImage)
{
    if (!image || !cloneImage)
        return InvalidParameter;
    *cloneImage = new GpImage(*image);
    (*cloneImage)->Pixels().detach();
    return Ok;
}

Status GdipDisposeImage(GpImage *image)
{
    if (!image)
        return InvalidParameter;
    delete image;
    return Ok;
}

// ---- Properties ----------------------------------------------------------------------------------

Status GdipGetImageWidth(GpImage *image, UINT *width)
{
    if (!image || !width)
        return InvalidParameter;
    *width = static_cast<UINT>(image->Size().width());
    return Ok;
}

Status GdipGetImageHeight(GpImage *image, UINT *height)
{
    if (!image || !height)
        return InvalidParameter;
    *height = static_cast<UINT>(image->Size().height());
    return Ok;
}

Status GdipGetImagePixelFormat(GpImage *image, PixelFormat *format)
{
    if (!image || !format)
        return InvalidParameter;
    *format = image->Format;
    return Ok;
}

Status GdipGetImageRawFormat(GpImage *image, GUID *format)
{
    if (!image || !format)
        return InvalidParameter;
    *format = image->RawFormat;
    return Ok;
}

Status GdipGetImageThumbnail(GpImage *image, UINT thumbWidth, UINT thumbHeight, GpImage **thumbImage,
                             GetThumbnailImageAbort, void *)
{
    if (!image || !thumbImage || image->Pixels().isNull())
        return InvalidParameter;
    // A zero width or height means 120; the thumbnail is premultiplied, scaled smoothly without
    // keeping the aspect ratio, and owned by the caller.
    const int w = thumbWidth ? static_cast<int>(thumbWidth) : 120,
              h = thumbHeight ? static_cast<int>(thumbHeight) : 120;
    auto *t = new GpImage;
    t->Pixels() = gdiplus_detail::Premultiplied(*image).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    t->Format = PixelFormat32bppPARGB;
    *thumbImage = t;
    return Ok;
}

Status GdipImageRotateFlip(GpImage *image, RotateFlipType rfType)
{
    if (!image || rfType < RotateNoneFlipNone || rfType > Rotate270FlipX)
        return InvalidParameter;
    QImage &p = image->Pixels();
    // The low two bits count quarter turns and bit 4 adds a horizontal mirror, applied before the
    // rotation. Example: 5 mirrors, then turns 90° clockwise.
    const int quarter = rfType & 3;
    if (rfType & 4)
        p = p.mirrored(true, false);
    if (quarter)
        p = p.transformed(QTransform().rotate(90.0 * quarter));
    return Ok;
}

// ---- Saving --------------------------------------------------------------------------------------

Status GdipSaveImageToFile(GpImage *image, const WCHAR *filename, const CLSID *clsidEncoder,
                           const EncoderParameters *encoderParams)
{
    // The other arguments are checked by Encode, which runs before the file is touched, so a
    // failed encode leaves any old file as it was.
    if (!filename)
        return InvalidParameter;
    QByteArray bytes;
    if (const Status st = Encode(image, clsidEncoder, encoderParams, bytes); st != Ok)
        return st;
    // Replaced whole or not at all: a full disk must not leave the old file cut.
    return os::WriteFileAtomic(QString::fromUtf16(filename).toStdString(), bytes.constData(),
                               static_cast<std::size_t>(bytes.size()))
               ? Ok
               : Win32Error;
}

Status GdipSaveImageToStream(GpImage *image, IStream *stream, const CLSID *clsidEncoder,
                             const EncoderParameters *encoderParams)
{
    if (!stream)
        return InvalidParameter;
    QByteArray bytes;
    if (const Status st = Encode(image, clsidEncoder, encoderParams, bytes); st != Ok)
        return st;
    try {
        // Stream failures surface as exceptions and become Win32Error.
        stream->WriteBytes(bytes);
    }
    catch (const std::exception &) {
        return Win32Error;
    }
    return Ok;
}

Status GdipSaveAddImage(GpImage *image, GpImage *newImage, const EncoderParameters *)
{
    if (!image || !newImage)
        return InvalidParameter;
    // The arguments are checked, but adding frames always reports NotImplemented.
    return NotImplemented;
}

// ---- Bitmaps -------------------------------------------------------------------------------------

Status GdipCreateBitmapFromScan0(INT width, INT height, INT stride, PixelFormat format, BYTE *scan0, GpBitmap **bitmap)
{
    if (!bitmap || width <= 0 || height <= 0)
        return InvalidParameter;
    QImage::Format qf;
    int bytesPerPixel = 4;
    switch (format) {
    case PixelFormat32bppARGB: qf = QImage::Format_ARGB32; break;
    case PixelFormat32bppPARGB: qf = QImage::Format_ARGB32_Premultiplied; break;
    case PixelFormat32bppRGB: qf = QImage::Format_RGB32; break;
    case PixelFormat24bppRGB:
        // Three bytes per pixel, blue first in memory.
        qf = QImage::Format_BGR888;
        bytesPerPixel = 3;
        break;
    // Unsupported formats report NotImplemented when pixels were supplied and InvalidParameter
    // otherwise.
    default: return scan0 ? NotImplemented : InvalidParameter;
    }
    auto *b = new GpImage;
    b->Format = format;
    if (scan0) {
        // The stride must hold a full row and be a multiple of 4. Example: width 10 at 24 bits
        // needs at least 30 bytes, so 32.
        if (stride < width * bytesPerPixel || stride % 4 != 0) {
            delete b;
            return InvalidParameter;
        }
        // Qt wraps the caller's buffer without copying, so the buffer must outlive the bitmap.
        b->Pixels() = QImage(scan0, width, height, stride, qf);
    }
    else {
        b->Pixels() = QImage(width, height, qf);
        if (b->Pixels().isNull()) {
            delete b;
            return OutOfMemory;
        }
        // Zero bytes give transparent black; RGB32 is then filled with opaque black, because that
        // format keeps its unused byte at 0xFF.
        b->Pixels().fill(0);
        if (qf == QImage::Format_RGB32)
            b->Pixels().fill(QColor(0, 0, 0));
    }
    *bitmap = b;
    return Ok;
}

Status GdipCreateHBITMAPFromBitmap(GpBitmap *bitmap, HBITMAP *hbmReturn, ARGB background)
{
    if (!bitmap || !hbmReturn || bitmap->Pixels().isNull())
        return InvalidParameter;
    // The pixels over the background colour; a background that is not opaque (ARGB 0 for a
    // layered window) leaves the bitmap its alpha channel.
    const bool opaque = (background >> 24) == 0xFF;
    QImage flat(bitmap->Pixels().size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    flat.fill(gdiplus_detail::ToQColor(background));
    {
        // The painter is ended when this scope closes, before the image is handed to the bitmap.
        QPainter p(&flat);
        p.drawImage(0, 0, bitmap->Pixels());
    }
    // The new bitmap belongs to the caller.
    auto *bmp = new TBitmap;
    bmp->SetImage(flat);
    *hbmReturn = bmp;
    return Ok;
}

Status GdipBitmapGetPixel(GpBitmap *bitmap, INT x, INT y, ARGB *color)
{
    // Coordinates outside the bitmap are refused; the colour comes back as straight ARGB.
    if (!bitmap || !color || !bitmap->Pixels().valid(x, y))
        return InvalidParameter;
    *color = bitmap->Pixels().pixelColor(x, y).rgba();
    return Ok;
}

Status GdipBitmapSetPixel(GpBitmap *bitmap, INT x, INT y, ARGB color)
{
    if (!bitmap || !bitmap->Pixels().valid(x, y))
        return InvalidParameter;
    // Indexed and sub-byte formats cannot take an arbitrary colour, so they are refused.
    if (bitmap->Pixels().format() == QImage::Format_Indexed8 || bitmap->Pixels().depth() < 8)
        return InvalidParameter;
    bitmap->Pixels().setPixelColor(x, y, gdiplus_detail::ToQColor(color));
    return Ok;
}

// ---- Image attributes ----------------------------------------------------------------------------

Status GdipCreateImageAttributes(GpImageAttributes **imageattr)
{
    if (!imageattr)
        return InvalidParameter;
    *imageattr = new GpImageAttributes;
    return Ok;
}

Status GdipCloneImageAttributes(const GpImageAttributes *imageattr, GpImageAttributes **cloneImageattr)
{
    if (!imageattr || !cloneImageattr)
        return InvalidParameter;
    *cloneImageattr = new GpImageAttributes(*imageattr);
    return Ok;
}

Status GdipDisposeImageAttributes(GpImageAttributes *imageattr)
{
    if (!imageattr)
        return InvalidParameter;
    delete imageattr;
    return Ok;
}

Status GdipSetImageAttributesToIdentity(GpImageAttributes *imageattr, ColorAdjustType type)
{
    GpColorAdjust *a = Slot(imageattr, type);
    if (!a)
        return InvalidParameter;
    // Only the matrices are cleared; the slot still counts as set, so this type stops using the
    // default slot's settings.
    a->Matrix.reset();
    a->GrayMatrix.reset();
    return Ok;
}

Status GdipResetImageAttributes(GpImageAttributes *imageattr, ColorAdjustType type)
{
    if (!Slot(imageattr, type))
        return InvalidParameter;
    // The whole slot for this type goes back to its default-constructed state.
    imageattr->Adjust[type] = GpColorAdjust{};
    return Ok;
}

Status GdipSetImageAttributesColorMatrix(GpImageAttributes *imageattr, ColorAdjustType type, BOOL enableFlag,
                                         const ColorMatrix *colorMatrix, const ColorMatrix *grayMatrix,
                                         ColorMatrixFlags flags)
{
    // Bad arguments are refused before Slot, so the attributes are left unchanged.
    if (enableFlag && !colorMatrix)
        return InvalidParameter;
    if (enableFlag && flags == ColorMatrixFlagsAltGray && !grayMatrix)
        return InvalidParameter;
    GpColorAdjust *a = Slot(imageattr, type);
    if (!a)
        return InvalidParameter;
    if (enableFlag) {
        a->Matrix = *colorMatrix;
        if (grayMatrix)
            a->GrayMatrix = *grayMatrix;
        a->MatrixFlags = flags;
    }
    else {
        a->Matrix.reset();
        a->GrayMatrix.reset();
    }
    return Ok;
}

Status GdipSetImageAttributesThreshold(GpImageAttributes *imageattr, ColorAdjustType type, BOOL enableFlag,
                                       REAL threshold)
{
    GpColorAdjust *a = Slot(imageattr, type);
    if (!a)
        return InvalidParameter;
    SetOrClear(a->Threshold, enableFlag, threshold);
    return Ok;
}

Status GdipSetImageAttributesGamma(GpImageAttributes *imageattr, ColorAdjustType type, BOOL enableFlag, REAL gamma)
{
    // Enabling needs a positive gamma; disabling ignores the value.
    if (enableFlag && gamma <= 0)
        return InvalidParameter;
    GpColorAdjust *a = Slot(imageattr, type);
    if (!a)
        return InvalidParameter;
    SetOrClear(a->Gamma, enableFlag, gamma);
    return Ok;
}

Status GdipSetImageAttributesNoOp(GpImageAttributes *imageattr, ColorAdjustType type, BOOL enableFlag)
{
    GpColorAdjust *a = Slot(imageattr, type);
    if (!a)
        return InvalidParameter;
    // Category returns nullptr for a NoOp slot, which turns off every adjustment of that type.
    a->NoOp = enableFlag != 0;
    return Ok;
}

Status GdipSetImageAttributesColorKeys(GpImageAttributes *imageattr, ColorAdjustType type, BOOL enableFlag,
                                       ARGB colorLow, ARGB colorHigh)
{
    GpColorAdjust *a = Slot(imageattr, type);
    if (!a)
        return InvalidParameter;
    SetOrClear(a->ColorKey, enableFlag, std::make_pair(colorLow, colorHigh));
    return Ok;
}

Status GdipSetImageAttributesOutputChannel(GpImageAttributes *imageattr, ColorAdjustType type, BOOL enableFlag,
                                           ColorChannelFlags channelFlags)
{
    // Enabling needs a channel from C to K; disabling ignores the value.
    if (enableFlag && (channelFlags < ColorChannelFlagsC || channelFlags > ColorChannelFlagsK))
        return InvalidParameter;
    GpColorAdjust *a = Slot(imageattr, type);
    if (!a)
        return InvalidParameter;
    SetOrClear(a->OutputChannel, enableFlag, channelFlags);
    return Ok;
}

Status GdipSetImageAttributesOutputChannelColorProfile(GpImageAttributes *imageattr, ColorAdjustType type,
                                                       BOOL enableFlag, const WCHAR *)
{
    if (!imageattr || type < ColorAdjustTypeDefault || type >= ColorAdjustTypeCount)
        return InvalidParameter;
    // Colour profiles are not supported; disabling succeeds without marking the slot as set.
    return enableFlag ? NotImplemented : Ok;
}

Status GdipSetImageAttributesRemapTable(GpImageAttributes *imageattr, ColorAdjustType type, BOOL enableFlag,
                                        UINT mapSize, const ColorMap *map)
{
    if (enableFlag && (!map || mapSize == 0))
        return InvalidParameter;
    GpColorAdjust *a = Slot(imageattr, type);
    if (!a)
        return InvalidParameter;
    if (enableFlag)
        a->Remap.assign(map, map + mapSize);
    else
        a->Remap.clear();
    return Ok;
}

Status GdipSetImageAttributesWrapMode(GpImageAttributes *imageAttr, WrapMode wrap, ARGB argb, BOOL clamp)
{
    if (!imageAttr || wrap < WrapModeTile || wrap > WrapModeClamp)
        return InvalidParameter;
    // Stored on the attributes, along with the colour and the clamp flag.
    imageAttr->Wrap = wrap;
    imageAttr->WrapColor = argb;
    imageAttr->WrapClamp = clamp != 0;
    return Ok;
}

Status GdipGetImageAttributesAdjustedPalette(GpImageAttributes *imageAttr, ColorPalette *colorPalette,
                                             ColorAdjustType colorAdjustType)
{
    if (!imageAttr || !colorPalette || colorPalette->Count == 0 || colorAdjustType < ColorAdjustTypeDefault ||
        colorAdjustType >= ColorAdjustTypeCount)
        return InvalidParameter;
    // Palette entries are adjusted in place by the same rules as bitmap pixels; a NoOp slot leaves
    // them unchanged.
    if (const GpColorAdjust *a = Category(*imageAttr, colorAdjustType))
        for (UINT i = 0; i < colorPalette->Count; ++i)
            colorPalette->Entries[i] = Adjust(colorPalette->Entries[i], *a);
    return Ok;
}
