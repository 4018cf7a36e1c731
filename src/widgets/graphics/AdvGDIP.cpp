/*
 * Wraps the GDI+ flat API in small classes, each holding one native handle that its constructor
 * creates (or adopts from a caller) and its destructor releases. GDI+ is started by a
 * reference-counted pair of functions that a static object runs at program start and end. The
 * allocation operator restarts GDI+ if GdipAlloc fails. Methods forward to the matching Gdip call
 * and pass its result through RecordStatus, which keeps the latest non-Ok status in the object
 * until GetLastStatus reads and clears it. A null wrapper argument is passed on as a null native
 * handle, and the flat call decides what to do with it.
 */
#include "widgets/graphics/AdvGDIP.h"
#include "widgets/graphics/AdvGDIPChars.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

namespace {

// ---- Process-wide state of the layer -------------------------------------------------------------

ULONG_PTR startupToken = 0;
// Kept at namespace scope, not inside the startup function, so that the allocation operator can
// call GdiplusStartup again with the same input and output.
GdiplusStartupInput startupInput;
// Receives the hook and unhook function pointers from GdiplusStartup; they are read only by the
// hook branches below.
GdiplusStartupOutput startupOutput;
// Filled by NotificationHook and handed back to NotificationUnhook; it is untouched while the hook
// branches do not run.
ULONG hookToken = 0;
// Counts nested initialization calls, so that only the outermost pair starts and shuts down GDI+.
int initCount = 0;

// The notification hook is only needed below major version 6 of the original platform; this
// platform behaves like version 6 and later.
bool IsNT6OrLater()
{
    // Because this returns true, neither notification hook branch below ever runs.
    return true;
}

// Unit start and end for the whole program.
struct UnitLifetime {
    // A static object of this type starts GDI+ during static initialization and shuts it down
    // during static destruction. Its order relative to statics in other translation units is
    // unspecified.
    UnitLifetime() { TAdvGDIPInitialization(); }
    ~UnitLifetime() { TAdvGDIPFinalization(); }
};
// The only instance. Code that calls TAdvGDIPInitialization itself only adds to initCount, and
// needs one matching finalization for each call.
const UnitLifetime unitLifetime;

}  // namespace

void TAdvGDIPInitialization()
{
    // Post-increment, so only the first call sees 0 and goes on. For example, two calls leave
    // initCount at 2 and start GDI+ once.
    if (initCount++ != 0)
        return;
    // Reset to a value-initialized struct before the fields are set, so no field left over from an
    // earlier startup reaches the new one.
    startupInput = GdiplusStartupInput{};
    startupInput.GdiplusVersion = 1;
    startupInput.DebugEventCallback = nullptr;
    startupInput.SuppressBackgroundThread = -1;  // all bits set
    startupInput.SuppressExternalCodecs = 0;
    startupOutput = GdiplusStartupOutput{};
    // Fills startupToken, which GdiplusShutdown needs later, and startupOutput, whose hook
    // pointers the next line tests.
    GdiplusStartup(&startupToken, &startupInput, &startupOutput);
    if (!IsNT6OrLater() && startupOutput.NotificationHook)
        startupOutput.NotificationHook(&hookToken);
}

void TAdvGDIPFinalization()
{
    // A finalization with no matching initialization is ignored instead of driving the count below
    // zero. Shutdown happens only when the count falls back to 0: with initCount 2, the first call
    // leaves 1 and returns, and the second shuts GDI+ down.
    if (initCount == 0 || --initCount != 0)
        return;
    if (!IsNT6OrLater() && startupOutput.NotificationUnhook)
        startupOutput.NotificationUnhook(hookToken);
    // The unhook runs before the shutdown, using the token the hook wrote at startup.
    GdiplusShutdown(startupToken);
    // Cleared so that the value of a token already passed to GdiplusShutdown is not kept.
    startupToken = 0;
}

// ---- Colours -------------------------------------------------------------------------------------

ARGB ARGBFromColor(TColor color)
{
    // Makes the colour fully opaque by passing alpha 0xFF to ARGBFromAlphaColor.
    return ARGBFromAlphaColor(0xFF, color);
}

ARGB ARGBFromAlphaColor(BYTE alpha, TColor color)
{
    // ColorToRGB turns the TColor into a plain RGB value first, and the GetRValue, GetGValue and
    // GetBValue macros then split it into its bytes. For example, a COLORREF of 0x000000FF with
    // alpha 0x80 gives red 0xFF and the result 0x80FF0000.
    const TColor rgb = ColorToRGB(color);
    return ComposeARGB(alpha, static_cast<BYTE>(GetRValue(rgb)), static_cast<BYTE>(GetGValue(rgb)),
                       static_cast<BYTE>(GetBValue(rgb)));
}

ARGB ComposeARGB(BYTE alpha, BYTE red, BYTE green, BYTE blue)
{
    // Packs the bytes as AARRGGBB. For example, alpha 0x80, red 0x12, green 0x34 and blue 0x56
    // give 0x80123456. Each byte is widened to ARGB before shifting, so the alpha shift by 24 does
    // not work on a promoted int.
    return (ARGB(alpha) << 24) | (ARGB(red) << 16) | (ARGB(green) << 8) | ARGB(blue);
}

ARGB ComposeOpaqueARGB(BYTE red, BYTE green, BYTE blue)
{
    // Same as ComposeARGB with alpha 255, so the colour is fully opaque.
    return ComposeARGB(255, red, green, blue);
}

BYTE ARGBRed(ARGB color)
{
    // The BYTE cast keeps only the low 8 bits after the shift, which drops the alpha byte. For
    // example, 0x80123456 >> 16 is 0x8012, which gives 0x12.
    return static_cast<BYTE>(color >> 16);
}
BYTE ARGBGreen(ARGB color)
{
    return static_cast<BYTE>(color >> 8);
}
BYTE ARGBBlue(ARGB color)
{
    return static_cast<BYTE>(color);
}

// ---- Base ----------------------------------------------------------------------------------------

void *TGdiplusBase::operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    // Objects of these classes live on the GDI+ heap and are released with GdipFree in the
    // matching operator delete below.
    void *p = GdipAlloc(size);
    if (!p) {
        // GDI+ is not running (yet, or any more): start it and try once more.
        GdiplusStartup(&startupToken, &startupInput, &startupOutput);
        // Only one retry. If GDI+ still cannot allocate, this returns nullptr, which the throwing
        // form turns into std::bad_alloc.
        p = GdipAlloc(size);
    }
    if (p)
        std::memset(p, 0, size);
    return p;
}

void *TGdiplusBase::operator new(std::size_t size)
{
    // Uses the nothrow form above, so the restart-and-retry path applies here too.
    void *p = operator new(size, std::nothrow);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void TGdiplusBase::operator delete(void *ptr)
{
    // Pairs with GdipAlloc in operator new. Memory from the global heap must not reach this.
    GdipFree(ptr);
}

void TGdiplusBase::operator delete(void *ptr, const std::nothrow_t &) noexcept
{
    // The language calls this matching placement delete if a constructor throws inside a new
    // (std::nothrow) expression, so the memory still goes back through GdipFree.
    GdipFree(ptr);
}

// Defines RecordStatus for each class. An Ok status never overwrites an earlier error, so a
// failure stays recorded until GetLastStatus clears it. The status is returned unchanged, so
// callers can both return it and test it. TGPStringFormat keeps its status in lastError instead of
// lastResult.
#define RECORD_STATUS(Class, Field)                                                                                    \
    Status Class::RecordStatus(Status status)                                                                          \
    {                                                                                                                  \
        if (status != Ok)                                                                                              \
            Field = status;                                                                                            \
        return status;                                                                                                 \
    }

// Constructors assign the status field directly instead of calling this, so a failed creation
// shows up even when later calls succeed.
RECORD_STATUS(TGPMatrix, lastResult)
RECORD_STATUS(TGPImage, lastResult)
RECORD_STATUS(TGPImageAttributes, lastResult)
RECORD_STATUS(TGPGraphicsPath, lastResult)
RECORD_STATUS(TGPRegion, lastResult)
RECORD_STATUS(TGPBrush, lastResult)
RECORD_STATUS(TGPPen, lastResult)
RECORD_STATUS(TGPFontFamily, lastResult)
RECORD_STATUS(TGPFont, lastResult)
RECORD_STATUS(TGPStringFormat, lastError)
RECORD_STATUS(TGPGraphics, lastResult)
#undef RECORD_STATUS

#define LAST_STATUS(Class, Field)                                                                                      \
    Status Class::GetLastStatus()                                                                                      \
    {                                                                                                                  \
        const Status s = Field;                                                                                        \
        Field = Ok;                                                                                                    \
        return s;                                                                                                      \
    }

LAST_STATUS(TGPMatrix, lastResult)
LAST_STATUS(TGPImage, lastResult)
LAST_STATUS(TGPImageAttributes, lastResult)
LAST_STATUS(TGPGraphicsPath, lastResult)
LAST_STATUS(TGPBrush, lastResult)
LAST_STATUS(TGPPen, lastResult)
LAST_STATUS(TGPFontFamily, lastResult)
LAST_STATUS(TGPFont, lastResult)
LAST_STATUS(TGPStringFormat, lastError)
LAST_STATUS(TGPGraphics, lastResult)
#undef LAST_STATUS

// ---- Matrix --------------------------------------------------------------------------------------

TGPMatrix::TGPMatrix()
{
    // Each creating constructor starts the out-pointer at null, so StoreHandle receives null if
    // the create call fails. lastResult then holds that failure.
    GpMatrix *m = nullptr;
    lastResult = GdipCreateMatrix(&m);
    StoreHandle(m);
}

TGPMatrix::TGPMatrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy)
{
    GpMatrix *m = nullptr;
    lastResult = GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, &m);
    StoreHandle(m);
}

TGPMatrix::TGPMatrix(const TGPRectF &rect, const TGPPointF *dstplg)
{
    GpMatrix *m = nullptr;
    lastResult = GdipCreateMatrix3(&rect, dstplg, &m);
    StoreHandle(m);
}

TGPMatrix::TGPMatrix(const TGPRect &rect, const TGPPoint *dstplg)
{
    GpMatrix *m = nullptr;
    lastResult = GdipCreateMatrix3I(&rect, dstplg, &m);
    StoreHandle(m);
}

// Takes over a handle that has already been made, as Clone does. The wrapper then deletes it in
// its destructor, and lastResult is not set here.
TGPMatrix::TGPMatrix(GpMatrix *nativeMatrix)
{
    StoreHandle(nativeMatrix);
}

TGPMatrix::~TGPMatrix()
{
    GdipDeleteMatrix(nativeMatrix);
}

TGPMatrix *TGPMatrix::Clone()
{
    GpMatrix *m = nullptr;
    // The status goes through RecordStatus, so lastResult is only changed on failure. The test on
    // the next line therefore also sees an error that was left over from an earlier call.
    RecordStatus(GdipCloneMatrix(nativeMatrix, &m));
    if (lastResult != Ok) {
        // On failure, whatever handle the clone call produced is deleted here, and the caller gets
        // nullptr instead of a wrapper.
        GdipDeleteMatrix(m);
        return nullptr;
    }
    // The new wrapper owns the cloned handle, and the caller owns the wrapper.
    return new TGPMatrix(m);
}

Status TGPMatrix::GetElements(REAL m[6])
{
    return RecordStatus(GdipGetMatrixElements(nativeMatrix, m));
}

Status TGPMatrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy)
{
    return RecordStatus(GdipSetMatrixElements(nativeMatrix, m11, m12, m21, m22, dx, dy));
}

REAL TGPMatrix::OffsetX()
{
    REAL e[6];
    // The six elements are m11, m12, m21, m22, dx, dy, so index 4 is the horizontal offset. If the
    // read fails, the result is 0 and the error stays in lastResult.
    return GetElements(e) == Ok ? e[4] : 0.0f;
}

REAL TGPMatrix::OffsetY()
{
    REAL e[6];
    // Index 5 is the vertical offset dy. As with OffsetX, a failed read gives 0.
    return GetElements(e) == Ok ? e[5] : 0.0f;
}

Status TGPMatrix::Reset()
{
    // Elements (1, 0, 0, 1, 0, 0) are the identity: no scale, rotation, shear or offset.
    return SetElements(1, 0, 0, 1, 0, 0);
}

Status TGPMatrix::Multiply(TGPMatrix *matrix, MatrixOrder order)
{
    // A null matrix argument is passed on as a null handle.
    return RecordStatus(GdipMultiplyMatrix(nativeMatrix, matrix ? matrix->nativeMatrix : nullptr, order));
}

Status TGPMatrix::Translate(REAL offsetX, REAL offsetY, MatrixOrder order)
{
    return RecordStatus(GdipTranslateMatrix(nativeMatrix, offsetX, offsetY, order));
}

Status TGPMatrix::Scale(REAL scaleX, REAL scaleY, MatrixOrder order)
{
    return RecordStatus(GdipScaleMatrix(nativeMatrix, scaleX, scaleY, order));
}

Status TGPMatrix::Rotate(REAL angle, MatrixOrder order)
{
    return RecordStatus(GdipRotateMatrix(nativeMatrix, angle, order));
}

Status TGPMatrix::RotateAt(REAL angle, const TGPPointF &center, MatrixOrder order)
{
    // The sign makes the centre move to the origin first in the order the points go through the
    // matrix, for either MatrixOrder. With centre (10, 5) and append, the translations are (-10,
    // -5), then the rotation, then (+10, +5). With prepend, the signs are reversed so that the
    // composed product comes out the same.
    const REAL sign = order == MatrixOrderPrepend ? 1.0f : -1.0f;
    Translate(sign * center.X, sign * center.Y, order);
    Rotate(angle, order);
    // Only the last step's status is returned. Each step goes through RecordStatus, though, so a
    // failure in the first translation or the rotation stays in lastResult.
    return Translate(-sign * center.X, -sign * center.Y, order);
}

Status TGPMatrix::Shear(REAL shearX, REAL shearY, MatrixOrder order)
{
    return RecordStatus(GdipShearMatrix(nativeMatrix, shearX, shearY, order));
}

Status TGPMatrix::Invert()
{
    return RecordStatus(GdipInvertMatrix(nativeMatrix));
}

Status TGPMatrix::TransformPoints(TGPPointF *pts, INT count)
{
    return RecordStatus(GdipTransformMatrixPoints(nativeMatrix, pts, count));
}

Status TGPMatrix::TransformPoints(TGPPoint *pts, INT count)
{
    return RecordStatus(GdipTransformMatrixPointsI(nativeMatrix, pts, count));
}

Status TGPMatrix::TransformVectors(TGPPointF *pts, INT count)
{
    return RecordStatus(GdipVectorTransformMatrixPoints(nativeMatrix, pts, count));
}

Status TGPMatrix::TransformVectors(TGPPoint *pts, INT count)
{
    return RecordStatus(GdipVectorTransformMatrixPointsI(nativeMatrix, pts, count));
}

BOOL TGPMatrix::IsInvertible()
{
    // Starts at 0, so a failed query reads as "not invertible". The failure is kept in lastResult.
    BOOL result = 0;
    RecordStatus(GdipIsMatrixInvertible(nativeMatrix, &result));
    return result;
}

BOOL TGPMatrix::IsIdentity()
{
    BOOL result = 0;
    RecordStatus(GdipIsMatrixIdentity(nativeMatrix, &result));
    return result;
}

// ---- Images --------------------------------------------------------------------------------------

TGPImage::TGPImage(const QString &filename, bool useEmbeddedColorManagement)
{
    // Chars makes a UTF-16 copy of the file name. It lives until the end of the constructor, so
    // its c_str pointer stays valid during the load call.
    const std::u16string name = advgdip_detail::Chars(filename);
    GpImage *img = nullptr;
    // The ICM variants load the image with the colour management data embedded in the file. The
    // plain variants load it without that data.
    lastResult = useEmbeddedColorManagement ? GdipLoadImageFromFileICM(name.c_str(), &img)
                                            : GdipLoadImageFromFile(name.c_str(), &img);
    StoreHandle(img);
}

TGPImage::TGPImage(IStream *stream, bool useEmbeddedColorManagement)
{
    GpImage *img = nullptr;
    lastResult =
        useEmbeddedColorManagement ? GdipLoadImageFromStreamICM(stream, &img) : GdipLoadImageFromStream(stream, &img);
    StoreHandle(img);
}

// Adopts a handle and the status from the call that produced it, as the thumbnail and
// texture-image getters do. A failed call therefore gives a wrapper that reports the failure.
TGPImage::TGPImage(GpImage *nativeImage, Status status)
{
    StoreHandle(nativeImage);
    lastResult = status;
}

TGPImage::~TGPImage()
{
    GdipDisposeImage(nativeImage);
}

UINT TGPImage::GetWidth()
{
    // Width and height are 0 when the query fails, with the error left in lastResult.
    UINT w = 0;
    RecordStatus(GdipGetImageWidth(nativeImage, &w));
    return w;
}

UINT TGPImage::GetHeight()
{
    UINT h = 0;
    RecordStatus(GdipGetImageHeight(nativeImage, &h));
    return h;
}

PixelFormat TGPImage::GetPixelFormat()
{
    // Starts at 0, so a failed query makes the helpers below report no alpha channel, no palette
    // and depth 0.
    PixelFormat f = 0;
    RecordStatus(GdipGetImagePixelFormat(nativeImage, &f));
    return f;
}

UINT TGPImage::GetPixelDepth()
{
    // The bits per pixel are in bits 8 to 15 of the pixel format. For example, a format with
    // 0x2000 in those bits gives 0x20, that is 32.
    return (static_cast<UINT>(GetPixelFormat()) >> 8) & 0xFF;
}

bool TGPImage::HasAlphaChannel()
{
    return (GetPixelFormat() & PixelFormatAlpha) != 0;
}

bool TGPImage::HasPalette()
{
    return (GetPixelFormat() & PixelFormatIndexed) != 0;
}

TGPImageFormat TGPImage::GetFormat()
{
    GUID raw{};
    // A failed query gives ifUndefined without checking the table.
    if (RecordStatus(GdipGetImageRawFormat(nativeImage, &raw)) != Ok)
        return ifUndefined;
    // Each row refers to a GDI+ format GUID constant. The first row whose GUID equals the raw
    // format gives the result, and no match gives ifUndefined.
    const struct {
        const GUID &id;
        TGPImageFormat format;
    } table[] = {
        {ImageFormatMemoryBMP, ifMemoryBMP},
        {ImageFormatBMP, ifBMP},
        {ImageFormatEMF, ifEMF},
        {ImageFormatWMF, ifWMF},
        {ImageFormatJPEG, ifJPEG},
        {ImageFormatPNG, ifPNG},
        {ImageFormatGIF, ifGIF},
        {ImageFormatTIFF, ifTIFF},
        {ImageFormatEXIF, ifEXIF},
        {ImageFormatIcon, ifIcon},
    };
    for (const auto &row : table)
        if (row.id == raw)
            return row.format;
    return ifUndefined;
}

TGPImage *TGPImage::GetThumbnailImage(UINT thumbWidth, UINT thumbHeight, GetThumbnailImageAbort callback,
                                      void *callbackData)
{
    GpImage *thumb = nullptr;
    const Status st =
        RecordStatus(GdipGetImageThumbnail(nativeImage, thumbWidth, thumbHeight, &thumb, callback, callbackData));
    // The wrapper adopts the thumbnail together with the recorded status, even when the status is
    // a failure. If the wrapper itself cannot be allocated, the nothrow form returns nullptr and
    // the native thumbnail is disposed, so it is not left without an owner. The caller owns the
    // result.
    auto *wrapper = new (std::nothrow) TGPImage(thumb, st);
    if (!wrapper)
        GdipDisposeImage(thumb);
    return wrapper;
}

Status TGPImage::RotateFlip(RotateFlipType rotateFlipType)
{
    return RecordStatus(GdipImageRotateFlip(nativeImage, rotateFlipType));
}

Status TGPImage::Save(const QString &filename, const CLSID &clsidEncoder, const EncoderParameters *params)
{
    // The UTF-16 copy of the name lives until the end of the method, so its c_str pointer stays
    // valid during the save call.
    const std::u16string name = advgdip_detail::Chars(filename);
    return RecordStatus(GdipSaveImageToFile(nativeImage, name.c_str(), &clsidEncoder, params));
}

Status TGPImage::Save(IStream *stream, const CLSID &clsidEncoder, const EncoderParameters *params)
{
    return RecordStatus(GdipSaveImageToStream(nativeImage, stream, &clsidEncoder, params));
}

Status TGPImage::SaveAdd(TGPImage *newImage, const EncoderParameters *params)
{
    // A null image is rejected as InvalidParameter before any GDI+ call, and that status is also
    // recorded.
    if (!newImage)
        return RecordStatus(InvalidParameter);
    return RecordStatus(GdipSaveAddImage(nativeImage, newImage->nativeImage, params));
}

TGPBitmap::TGPBitmap(IStream *stream, bool useEmbeddedColorManagement)
{
    GpBitmap *b = nullptr;
    lastResult =
        useEmbeddedColorManagement ? GdipCreateBitmapFromStreamICM(stream, &b) : GdipCreateBitmapFromStream(stream, &b);
    StoreHandle(b);
}

TGPBitmap::TGPBitmap(INT width, INT height, PixelFormat format)
{
    GpBitmap *b = nullptr;
    // Stride 0 and a null scan0 pointer ask GDI+ to allocate the pixel memory itself. The status
    // of this call is the creation status of the new wrapper.
    lastResult = GdipCreateBitmapFromScan0(width, height, 0, format, nullptr, &b);
    StoreHandle(b);
}

TGPBitmap::TGPBitmap(GpBitmap *nativeBitmap)
{
    StoreHandle(nativeBitmap);
}

TGPBitmap *TGPBitmap::FromStream(IStream *stream, bool useEmbeddedColorManagement)
{
    // Uses the throwing operator new, so an allocation failure raises std::bad_alloc. A failed
    // load instead shows up in the wrapper's status.
    return new TGPBitmap(stream, useEmbeddedColorManagement);
}

Status TGPBitmap::GetHBITMAP(ARGB colorBackground, HBITMAP &hbmReturn)
{
    return RecordStatus(GdipCreateHBITMAPFromBitmap(nativeImage, &hbmReturn, colorBackground));
}

Status TGPBitmap::GetPixel(INT x, INT y, ARGB &color)
{
    return RecordStatus(GdipBitmapGetPixel(nativeImage, x, y, &color));
}

Status TGPBitmap::SetPixel(INT x, INT y, ARGB color)
{
    return RecordStatus(GdipBitmapSetPixel(nativeImage, x, y, color));
}

// ---- Image attributes ----------------------------------------------------------------------------

TGPImageAttributes::TGPImageAttributes()
{
    GpImageAttributes *a = nullptr;
    // The created handle is released by GdipDisposeImageAttributes in the destructor.
    lastResult = GdipCreateImageAttributes(&a);
    StoreHandle(a);
}

TGPImageAttributes::TGPImageAttributes(GpImageAttributes *imageAttr, Status status)
{
    StoreHandle(imageAttr);
    lastResult = status;
}

TGPImageAttributes::~TGPImageAttributes()
{
    GdipDisposeImageAttributes(nativeImageAttr);
}

TGPImageAttributes *TGPImageAttributes::Clone()
{
    GpImageAttributes *clone = nullptr;
    const Status st = RecordStatus(GdipCloneImageAttributes(nativeImageAttr, &clone));
    // The clone wrapper takes over the cloned handle together with the clone's status. The caller
    // owns the new object.
    return new TGPImageAttributes(clone, st);
}

Status TGPImageAttributes::SetToIdentity(ColorAdjustType type)
{
    return RecordStatus(GdipSetImageAttributesToIdentity(nativeImageAttr, type));
}

Status TGPImageAttributes::Reset(ColorAdjustType type)
{
    return RecordStatus(GdipResetImageAttributes(nativeImageAttr, type));
}

Status TGPImageAttributes::SetColorMatrix(const ColorMatrix &colorMatrix, ColorMatrixFlags mode, ColorAdjustType type)
{
    // Each Set method passes -1 as its enable flag, and each Clear method passes 0, which turns
    // off that adjustment for the given type. No grey matrix is given here; SetColorMatrices
    // passes one.
    return RecordStatus(GdipSetImageAttributesColorMatrix(nativeImageAttr, type, -1, &colorMatrix, nullptr, mode));
}

Status TGPImageAttributes::ClearColorMatrix(ColorAdjustType type)
{
    // With the flag 0 the matrix pointers are not needed, so they are null and the mode is just
    // the default.
    return RecordStatus(
        GdipSetImageAttributesColorMatrix(nativeImageAttr, type, 0, nullptr, nullptr, ColorMatrixFlagsDefault));
}

Status TGPImageAttributes::SetColorMatrices(const ColorMatrix &colorMatrix, const ColorMatrix &grayMatrix,
                                            ColorMatrixFlags mode, ColorAdjustType type)
{
    return RecordStatus(GdipSetImageAttributesColorMatrix(nativeImageAttr, type, -1, &colorMatrix, &grayMatrix, mode));
}

Status TGPImageAttributes::ClearColorMatrices(ColorAdjustType type)
{
    // Makes the same call as ClearColorMatrix, which removes the colour matrix and the grey matrix
    // together.
    return ClearColorMatrix(type);
}

Status TGPImageAttributes::SetThreshold(REAL threshold, ColorAdjustType type)
{
    return RecordStatus(GdipSetImageAttributesThreshold(nativeImageAttr, type, -1, threshold));
}

Status TGPImageAttributes::ClearThreshold(ColorAdjustType type)
{
    // When clearing, the threshold value 0.0 only fills the argument. The 0 flag is what turns the
    // setting off.
    return RecordStatus(GdipSetImageAttributesThreshold(nativeImageAttr, type, 0, 0.0f));
}

Status TGPImageAttributes::SetGamma(REAL gamma, ColorAdjustType type)
{
    return RecordStatus(GdipSetImageAttributesGamma(nativeImageAttr, type, -1, gamma));
}

Status TGPImageAttributes::ClearGamma(ColorAdjustType type)
{
    return RecordStatus(GdipSetImageAttributesGamma(nativeImageAttr, type, 0, 0.0f));
}

Status TGPImageAttributes::SetNoOp(ColorAdjustType type)
{
    return RecordStatus(GdipSetImageAttributesNoOp(nativeImageAttr, type, -1));
}

Status TGPImageAttributes::ClearNoOp(ColorAdjustType type)
{
    return RecordStatus(GdipSetImageAttributesNoOp(nativeImageAttr, type, 0));
}

Status TGPImageAttributes::SetColorKey(ARGB colorLow, ARGB colorHigh, ColorAdjustType type)
{
    return RecordStatus(GdipSetImageAttributesColorKeys(nativeImageAttr, type, -1, colorLow, colorHigh));
}

Status TGPImageAttributes::ClearColorKey(ColorAdjustType type)
{
    // When the flag is 0, the low and high keys are passed as 0 only to fill the arguments.
    return RecordStatus(GdipSetImageAttributesColorKeys(nativeImageAttr, type, 0, 0, 0));
}

Status TGPImageAttributes::SetOutputChannel(ColorChannelFlags channelFlags, ColorAdjustType type)
{
    return RecordStatus(GdipSetImageAttributesOutputChannel(nativeImageAttr, type, -1, channelFlags));
}

Status TGPImageAttributes::ClearOutputChannel(ColorAdjustType type)
{
    // ColorChannelFlagsLast only fills the argument here, because the 0 flag turns the output
    // channel setting off.
    return RecordStatus(GdipSetImageAttributesOutputChannel(nativeImageAttr, type, 0, ColorChannelFlagsLast));
}

Status TGPImageAttributes::SetOutputChannelColorProfile(const QString &colorProfileFilename, ColorAdjustType type)
{
    // The UTF-16 copy of the profile name lives until the end of the method, so its c_str pointer
    // stays valid during the call.
    const std::u16string name = advgdip_detail::Chars(colorProfileFilename);
    return RecordStatus(GdipSetImageAttributesOutputChannelColorProfile(nativeImageAttr, type, -1, name.c_str()));
}

Status TGPImageAttributes::ClearOutputChannelColorProfile(ColorAdjustType type)
{
    return RecordStatus(GdipSetImageAttributesOutputChannelColorProfile(nativeImageAttr, type, 0, nullptr));
}

Status TGPImageAttributes::SetRemapTable(UINT mapSize, const ColorMap *map, ColorAdjustType type)
{
    // mapSize is the number of ColorMap entries that map points to.
    return RecordStatus(GdipSetImageAttributesRemapTable(nativeImageAttr, type, -1, mapSize, map));
}

Status TGPImageAttributes::ClearRemapTable(ColorAdjustType type)
{
    return RecordStatus(GdipSetImageAttributesRemapTable(nativeImageAttr, type, 0, 0, nullptr));
}

Status TGPImageAttributes::SetBrushRemapTable(UINT mapSize, const ColorMap *map)
{
    // Applies the remap table to brush fills only, through ColorAdjustTypeBrush.
    return SetRemapTable(mapSize, map, ColorAdjustTypeBrush);
}

Status TGPImageAttributes::ClearBrushRemapTable()
{
    return ClearRemapTable(ColorAdjustTypeBrush);
}

Status TGPImageAttributes::SetWrapMode(WrapMode wrap, ARGB color, BOOL clamp)
{
    // Sets the wrap mode for every adjust type at once, using one colour and one clamp flag.
    return RecordStatus(GdipSetImageAttributesWrapMode(nativeImageAttr, wrap, color, clamp));
}

Status TGPImageAttributes::GetAdjustedPalette(ColorPalette *colorPalette, ColorAdjustType colorAdjustType)
{
    return RecordStatus(GdipGetImageAttributesAdjustedPalette(nativeImageAttr, colorPalette, colorAdjustType));
}

// ---- Paths and regions ---------------------------------------------------------------------------

TGPGraphicsPath::TGPGraphicsPath(FillMode fillMode)
{
    GpPath *p = nullptr;
    // The fill mode chosen here is kept by the path for later fills. The handle is freed by
    // GdipDeletePath in the destructor.
    lastResult = GdipCreatePath(fillMode, &p);
    StoreHandle(p);
}

TGPGraphicsPath::TGPGraphicsPath(GpPath *nativePath)
{
    // Adopts an existing handle, and the destructor will delete it. lastResult is not set here.
    StoreHandle(nativePath);
}

TGPGraphicsPath::~TGPGraphicsPath()
{
    GdipDeletePath(nativePath);
}

Status TGPGraphicsPath::Reset()
{
    return RecordStatus(GdipResetPath(nativePath));
}

Status TGPGraphicsPath::CloseFigure()
{
    return RecordStatus(GdipClosePathFigure(nativePath));
}

Status TGPGraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2)
{
    return RecordStatus(GdipAddPathLine(nativePath, x1, y1, x2, y2));
}

Status TGPGraphicsPath::AddLine(const TGPPointF &pt1, const TGPPointF &pt2)
{
    // The point overloads of AddLine, AddArc, AddEllipse and AddPie unpack their arguments and
    // forward to the float overloads, so there is one place where the status is recorded.
    return AddLine(pt1.X, pt1.Y, pt2.X, pt2.Y);
}

Status TGPGraphicsPath::AddLines(const TGPPoint *points, INT count)
{
    return RecordStatus(GdipAddPathLine2I(nativePath, points, count));
}

Status TGPGraphicsPath::AddRectangle(const TGPRectF &rect)
{
    return RecordStatus(GdipAddPathRectangle(nativePath, rect.X, rect.Y, rect.Width, rect.Height));
}

Status TGPGraphicsPath::AddRectangle(const TGPRect &rect)
{
    return RecordStatus(GdipAddPathRectangleI(nativePath, rect.X, rect.Y, rect.Width, rect.Height));
}

Status TGPGraphicsPath::AddArc(const TGPRectF &rect, REAL startAngle, REAL sweepAngle)
{
    return AddArc(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    return RecordStatus(GdipAddPathArc(nativePath, x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphicsPath::AddEllipse(const TGPRectF &rect)
{
    return AddEllipse(rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height)
{
    return RecordStatus(GdipAddPathEllipse(nativePath, x, y, width, height));
}

Status TGPGraphicsPath::AddPie(const TGPRectF &rect, REAL startAngle, REAL sweepAngle)
{
    return AddPie(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphicsPath::AddPie(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    return RecordStatus(GdipAddPathPie(nativePath, x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphicsPath::AddPolygon(const TGPPointF *points, INT count)
{
    return RecordStatus(GdipAddPathPolygon(nativePath, points, count));
}

Status TGPGraphicsPath::AddPolygon(const TGPPoint *points, INT count)
{
    return RecordStatus(GdipAddPathPolygonI(nativePath, points, count));
}

Status TGPGraphicsPath::AddCurve(const TGPPointF *points, INT count)
{
    return RecordStatus(GdipAddPathCurve(nativePath, points, count));
}

Status TGPGraphicsPath::AddCurve(const TGPPoint *points, INT count)
{
    return RecordStatus(GdipAddPathCurveI(nativePath, points, count));
}

Status TGPGraphicsPath::AddCurve(const TGPPoint *points, INT count, REAL tension)
{
    return RecordStatus(GdipAddPathCurve2I(nativePath, points, count, tension));
}

Status TGPGraphicsPath::AddBezier(const TGPPointF &pt1, const TGPPointF &pt2, const TGPPointF &pt3,
                                  const TGPPointF &pt4)
{
    return AddBezier(pt1.X, pt1.Y, pt2.X, pt2.Y, pt3.X, pt3.Y, pt4.X, pt4.Y);
}

Status TGPGraphicsPath::AddBezier(const TGPPoint &pt1, const TGPPoint &pt2, const TGPPoint &pt3, const TGPPoint &pt4)
{
    // The integer Bezier converts each coordinate to REAL and uses the float call.
    auto f = [](INT v) { return static_cast<REAL>(v); };
    return AddBezier(f(pt1.X), f(pt1.Y), f(pt2.X), f(pt2.Y), f(pt3.X), f(pt3.Y), f(pt4.X), f(pt4.Y));
}

Status TGPGraphicsPath::AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4)
{
    return RecordStatus(GdipAddPathBezier(nativePath, x1, y1, x2, y2, x3, y3, x4, y4));
}

Status TGPGraphicsPath::AddString(const QString &text, INT length, const TGPFontFamily *family, INT style, REAL emSize,
                                  const TGPRectF &layoutRect, const TGPStringFormat *format)
{
    // The UTF-16 copy stays alive across the call. A null family or null format is passed on as a
    // null handle.
    const std::u16string chars = advgdip_detail::Chars(text);
    return RecordStatus(GdipAddPathString(nativePath, chars.c_str(), advgdip_detail::FitLength(length, text),
                                          family ? family->nativeFamily : nullptr, style, emSize, &layoutRect,
                                          format ? format->nativeFormat : nullptr));
}

TGPRegion::TGPRegion(const TGPRectF &rect)
{
    GpRegion *r = nullptr;
    lastResult = GdipCreateRegionRect(&rect, &r);
    StoreHandle(r);
}

TGPRegion::TGPRegion(TGPGraphicsPath *path)
{
    GpRegion *r = nullptr;
    // A null path is passed on as a null handle. The region's destructor frees its own handle
    // only; the path stays owned by the caller.
    lastResult = GdipCreateRegionPath(path ? path->nativePath : nullptr, &r);
    StoreHandle(r);
}

TGPRegion::~TGPRegion()
{
    GdipDeleteRegion(nativeRegion);
}

Status TGPRegion::Exclude(TGPGraphicsPath *path)
{
    // Removes the path's area from this region, changing this region in place.
    return RecordStatus(GdipCombineRegionPath(nativeRegion, path ? path->nativePath : nullptr, CombineModeExclude));
}

Status TGPRegion::Union(TGPRegion *region)
{
    // Adds the other region's area to this one. The argument keeps ownership of its own handle.
    return RecordStatus(
        GdipCombineRegionRegion(nativeRegion, region ? region->nativeRegion : nullptr, CombineModeUnion));
}

// ---- Brushes -------------------------------------------------------------------------------------

TGPBrush::TGPBrush()
{
    // Default-constructed brushes hold no handle and report NotImplemented until they adopt one,
    // as TGPPen::GetBrush does with StoreHandle.
    lastResult = NotImplemented;
}

TGPBrush::TGPBrush(GpBrush *nativeBrush, Status status)
{
    // Adopts the handle and the status of the call that made it, and deletes the handle in the
    // destructor.
    StoreHandle(nativeBrush);
    lastResult = status;
}

TGPBrush::~TGPBrush()
{
    GdipDeleteBrush(nativeBrush);
}

TGPSolidBrush::TGPSolidBrush(ARGB color) : TGPBrush(Empty{})
{
    GpSolidFill *b = nullptr;
    // Each brush subclass builds its base with the Empty tag and then sets its own creation status
    // and handle.
    lastResult = GdipCreateSolidFill(color, &b);
    StoreHandle(b);
}

TGPHatchBrush::TGPHatchBrush(HatchStyle hatchStyle, ARGB foreColor, ARGB backColor) : TGPBrush(Empty{})
{
    GpHatch *b = nullptr;
    lastResult = GdipCreateHatchBrush(hatchStyle, foreColor, backColor, &b);
    StoreHandle(b);
}

HatchStyle TGPHatchBrush::GetHatchStyle()
{
    // The getters return this starting value (or 0 for colours) when the query fails, and the
    // error stays in lastResult.
    HatchStyle s = HatchStyleHorizontal;
    RecordStatus(GdipGetHatchStyle(nativeBrush, &s));
    return s;
}

ARGB TGPHatchBrush::GetForegroundColor()
{
    ARGB c = 0;
    RecordStatus(GdipGetHatchForegroundColor(nativeBrush, &c));
    return c;
}

ARGB TGPHatchBrush::GetBackgroundColor()
{
    ARGB c = 0;
    RecordStatus(GdipGetHatchBackgroundColor(nativeBrush, &c));
    return c;
}

TGPTextureBrush::TGPTextureBrush(TGPImage *image, WrapMode wrapMode) : TGPBrush(Empty{})
{
    GpTexture *b = nullptr;
    // A null image is passed on as a null handle.
    lastResult = GdipCreateTexture(image ? image->nativeImage : nullptr, wrapMode, &b);
    StoreHandle(b);
}

// Forwards to the float-coordinate constructor, so both routes make their brush in one place.
TGPTextureBrush::TGPTextureBrush(TGPImage *image, WrapMode wrapMode, const TGPRectF &dstRect)
    : TGPTextureBrush(image, wrapMode, dstRect.X, dstRect.Y, dstRect.Width, dstRect.Height)
{
}

TGPTextureBrush::TGPTextureBrush(TGPImage *image, WrapMode wrapMode, const TGPRect &dstRect) : TGPBrush(Empty{})
{
    GpTexture *b = nullptr;
    lastResult = GdipCreateTexture2I(image ? image->nativeImage : nullptr, wrapMode, dstRect.X, dstRect.Y,
                                     dstRect.Width, dstRect.Height, &b);
    StoreHandle(b);
}

TGPTextureBrush::TGPTextureBrush(TGPImage *image, WrapMode wrapMode, REAL dstX, REAL dstY, REAL dstWidth,
                                 REAL dstHeight)
    : TGPBrush(Empty{})
{
    GpTexture *b = nullptr;
    lastResult =
        GdipCreateTexture2(image ? image->nativeImage : nullptr, wrapMode, dstX, dstY, dstWidth, dstHeight, &b);
    StoreHandle(b);
}

TGPTextureBrush::TGPTextureBrush(TGPImage *image, const TGPRectF &dstRect, TGPImageAttributes *imageAttributes)
    : TGPBrush(Empty{})
{
    GpTexture *b = nullptr;
    // Uses the image attributes' handle, or null when none are given, along with the destination
    // rectangle.
    lastResult = GdipCreateTextureIA(image ? image->nativeImage : nullptr,
                                     imageAttributes ? imageAttributes->nativeImageAttr : nullptr, dstRect.X, dstRect.Y,
                                     dstRect.Width, dstRect.Height, &b);
    StoreHandle(b);
}

TGPTextureBrush::TGPTextureBrush(TGPImage *image, const TGPRect &dstRect, TGPImageAttributes *imageAttributes)
    : TGPBrush(Empty{})
{
    GpTexture *b = nullptr;
    lastResult = GdipCreateTextureIAI(image ? image->nativeImage : nullptr,
                                      imageAttributes ? imageAttributes->nativeImageAttr : nullptr, dstRect.X,
                                      dstRect.Y, dstRect.Width, dstRect.Height, &b);
    StoreHandle(b);
}

Status TGPTextureBrush::ResetTransform()
{
    // The texture transform changes how the image is placed inside fills, not the geometry being
    // filled.
    return RecordStatus(GdipResetTextureTransform(nativeBrush));
}

Status TGPTextureBrush::TranslateTransform(REAL dx, REAL dy, MatrixOrder order)
{
    return RecordStatus(GdipTranslateTextureTransform(nativeBrush, dx, dy, order));
}

Status TGPTextureBrush::ScaleTransform(REAL sx, REAL sy, MatrixOrder order)
{
    return RecordStatus(GdipScaleTextureTransform(nativeBrush, sx, sy, order));
}

Status TGPTextureBrush::RotateTransform(REAL angle, MatrixOrder order)
{
    return RecordStatus(GdipRotateTextureTransform(nativeBrush, angle, order));
}

WrapMode TGPTextureBrush::GetWrapMode()
{
    WrapMode w = WrapModeTile;
    RecordStatus(GdipGetTextureWrapMode(nativeBrush, &w));
    return w;
}

Status TGPTextureBrush::SetWrapMode(WrapMode wrapMode)
{
    return RecordStatus(GdipSetTextureWrapMode(nativeBrush, wrapMode));
}

TGPImage *TGPTextureBrush::GetImage()
{
    GpImage *img = nullptr;
    const Status st = RecordStatus(GdipGetTextureImage(nativeBrush, &img));
    // The same pattern as GetThumbnailImage. The wrapper adopts the image and its status, a failed
    // allocation disposes the image and gives nullptr, and the caller owns the result.
    auto *wrapper = new (std::nothrow) TGPImage(img, st);
    if (!wrapper)
        GdipDisposeImage(img);
    return wrapper;
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPointF &point1, const TGPPointF &point2, ARGB color1,
                                               ARGB color2)
    : TGPBrush(Empty{})
{
    GpLineGradient *b = nullptr;
    // Each linear gradient constructor creates its brush with WrapModeTile.
    lastResult = GdipCreateLineBrush(&point1, &point2, color1, color2, WrapModeTile, &b);
    StoreHandle(b);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPPoint &point1, const TGPPoint &point2, ARGB color1, ARGB color2)
    : TGPBrush(Empty{})
{
    GpLineGradient *b = nullptr;
    lastResult = GdipCreateLineBrushI(&point1, &point2, color1, color2, WrapModeTile, &b);
    StoreHandle(b);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF &rect, ARGB color1, ARGB color2, LinearGradientMode mode)
    : TGPBrush(Empty{})
{
    GpLineGradient *b = nullptr;
    lastResult = GdipCreateLineBrushFromRect(&rect, color1, color2, mode, WrapModeTile, &b);
    StoreHandle(b);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect &rect, ARGB color1, ARGB color2, LinearGradientMode mode)
    : TGPBrush(Empty{})
{
    GpLineGradient *b = nullptr;
    lastResult = GdipCreateLineBrushFromRectI(&rect, color1, color2, mode, WrapModeTile, &b);
    StoreHandle(b);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF &rect, ARGB color1, ARGB color2, REAL angle,
                                               BOOL isAngleScalable)
    : TGPBrush(Empty{})
{
    GpLineGradient *b = nullptr;
    lastResult = GdipCreateLineBrushFromRectWithAngle(&rect, color1, color2, angle, isAngleScalable, WrapModeTile, &b);
    StoreHandle(b);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRect &rect, ARGB color1, ARGB color2, REAL angle,
                                               BOOL isAngleScalable)
    : TGPBrush(Empty{})
{
    GpLineGradient *b = nullptr;
    lastResult = GdipCreateLineBrushFromRectWithAngleI(&rect, color1, color2, angle, isAngleScalable, WrapModeTile, &b);
    StoreHandle(b);
}

Status TGPLinearGradientBrush::SetGammaCorrection(BOOL useGammaCorrection)
{
    return RecordStatus(GdipSetLineGammaCorrection(nativeBrush, useGammaCorrection));
}

Status TGPLinearGradientBrush::SetInterpolationColors(const ARGB *presetColors, const REAL *blendPositions, INT count)
{
    // A count of zero or less is rejected before GDI+ is called, and the status is recorded.
    if (count <= 0)
        return RecordStatus(InvalidParameter);
    return RecordStatus(GdipSetLinePresetBlend(nativeBrush, presetColors, blendPositions, count));
}

TGPPathGradientBrush::TGPPathGradientBrush(TGPGraphicsPath *path) : TGPBrush(Empty{})
{
    GpPathGradient *b = nullptr;
    lastResult = GdipCreatePathGradientFromPath(path ? path->nativePath : nullptr, &b);
    StoreHandle(b);
}

ARGB TGPPathGradientBrush::GetCenterColor()
{
    ARGB c = 0;
    RecordStatus(GdipGetPathGradientCenterColor(nativeBrush, &c));
    return c;
}

Status TGPPathGradientBrush::SetCenterColor(ARGB color)
{
    return RecordStatus(GdipSetPathGradientCenterColor(nativeBrush, color));
}

INT TGPPathGradientBrush::GetPointCount()
{
    INT n = 0;
    RecordStatus(GdipGetPathGradientPointCount(nativeBrush, &n));
    return n;
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPointF &point)
{
    return RecordStatus(GdipGetPathGradientCenterPoint(nativeBrush, &point));
}

Status TGPPathGradientBrush::GetCenterPoint(TGPPoint &point)
{
    return RecordStatus(GdipGetPathGradientCenterPointI(nativeBrush, &point));
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPointF &point)
{
    return RecordStatus(GdipSetPathGradientCenterPoint(nativeBrush, &point));
}

Status TGPPathGradientBrush::SetCenterPoint(const TGPPoint &point)
{
    return RecordStatus(GdipSetPathGradientCenterPointI(nativeBrush, &point));
}

Status TGPPathGradientBrush::SetGammaCorrection(BOOL useGammaCorrection)
{
    return RecordStatus(GdipSetPathGradientGammaCorrection(nativeBrush, useGammaCorrection));
}

Status TGPPathGradientBrush::SetWrapMode(WrapMode wrapMode)
{
    return RecordStatus(GdipSetPathGradientWrapMode(nativeBrush, wrapMode));
}

Status TGPPathGradientBrush::SetInterpolationColors(const ARGB *presetColors, const REAL *blendPositions, INT count)
{
    // Also rejects a null colour array before GDI+ is called.
    if (count <= 0 || !presetColors)
        return RecordStatus(InvalidParameter);
    return RecordStatus(GdipSetPathGradientPresetBlend(nativeBrush, presetColors, blendPositions, count));
}

// count works both ways: on entry it is the capacity of colors, and on success it is the number of
// colours written. For example, a brush with 4 surround colours and count 3 gives
// InsufficientBuffer; with count 10 it reads 4 and sets count to 4.
Status TGPPathGradientBrush::GetSurroundColors(ARGB *colors, INT &count)
{
    if (!colors)
        return RecordStatus(InvalidParameter);
    INT have = 0;
    const Status st = RecordStatus(GdipGetPathGradientSurroundColorCount(nativeBrush, &have));
    if (st != Ok)
        return st;
    // A brush that reports no surround colours also gives InsufficientBuffer, so count is not
    // changed.
    if (count < have || have <= 0)
        return RecordStatus(InsufficientBuffer);
    INT read = have;
    const Status got = RecordStatus(GdipGetPathGradientSurroundColorsWithCount(nativeBrush, colors, &read));
    if (got == Ok)
        count = read;
    return got;
}

Status TGPPathGradientBrush::SetSurroundColors(const ARGB *colors, INT &count)
{
    // The point count limits how many colours can be set. If this query fails it gives 0, and then
    // every count is rejected.
    const INT points = GetPointCount();
    // count must be in 1 to the point count. For example, a path with 5 points accepts counts 1 to
    // 5 and rejects 6.
    if (!colors || count <= 0 || count > points)
        return RecordStatus(InvalidParameter);
    INT taken = count;
    const Status st = RecordStatus(GdipSetPathGradientSurroundColorsWithCount(nativeBrush, colors, &taken));
    if (st == Ok)
        count = taken;
    return st;
}

// ---- Pens ----------------------------------------------------------------------------------------

TGPPen::TGPPen(ARGB color, REAL width)
{
    GpPen *p = nullptr;
    // Both pen constructors use UnitWorld, so the width is measured in world units.
    lastResult = GdipCreatePen1(color, width, UnitWorld, &p);
    StoreHandle(p);
}

TGPPen::TGPPen(TGPBrush *brush, REAL width)
{
    GpPen *p = nullptr;
    // A null brush is passed on as a null handle.
    lastResult = GdipCreatePen2(brush ? brush->nativeBrush : nullptr, width, UnitWorld, &p);
    StoreHandle(p);
}

TGPPen::~TGPPen()
{
    GdipDeletePen(nativePen);
}

Status TGPPen::SetBrush(TGPBrush *brush)
{
    // A null brush is passed on as a null handle.
    return RecordStatus(GdipSetPenBrushFill(nativePen, brush ? brush->nativeBrush : nullptr));
}

// Picks a wrapper class that fits the pen's fill type, and then has it adopt the handle that
// GdipGetPenBrushFill returns. For an unknown fill type it returns nullptr without any further
// GDI+ call. The caller owns the returned wrapper.
TGPBrush *TGPPen::GetBrush()
{
    TGPBrush *brush = nullptr;
    switch (GetPenType()) {
    case PenTypeSolidColor: brush = new TGPSolidBrush(); break;
    case PenTypeHatchFill: brush = new TGPHatchBrush(); break;
    case PenTypeTextureFill: brush = new TGPTextureBrush(); break;
    // Gradient fills get a plain TGPBrush wrapper.
    case PenTypePathGradient: brush = new TGPBrush(); break;
    case PenTypeLinearGradient: brush = new TGPBrush(); break;
    default: return nullptr;
    }
    GpBrush *native = nullptr;
    RecordStatus(GdipGetPenBrushFill(nativePen, &native));
    brush->StoreHandle(native);
    return brush;
}

PenType TGPPen::GetPenType()
{
    PenType t = PenTypeSolidColor;
    // A failed query reads as PenTypeSolidColor, which makes GetBrush build a solid brush wrapper.
    RecordStatus(GdipGetPenFillType(nativePen, &t));
    return t;
}

DashStyle TGPPen::GetDashStyle()
{
    DashStyle d = DashStyleSolid;
    RecordStatus(GdipGetPenDashStyle(nativePen, &d));
    return d;
}

Status TGPPen::SetDashStyle(DashStyle dashStyle)
{
    return RecordStatus(GdipSetPenDashStyle(nativePen, dashStyle));
}

Status TGPPen::SetEndCap(LineCap endCap)
{
    return RecordStatus(GdipSetPenEndCap(nativePen, endCap));
}

// ---- Fonts and formats ---------------------------------------------------------------------------

TGPFontCollection::TGPFontCollection() = default;

TGPFontFamily::TGPFontFamily() = default;

TGPFontFamily::TGPFontFamily(const QString &name, TGPFontCollection *fontCollection)
{
    const std::u16string chars = advgdip_detail::Chars(name);
    GpFontFamily *f = nullptr;
    // A null collection is passed on as a null handle.
    lastResult = GdipCreateFontFamilyFromName(chars.c_str(),
                                              fontCollection ? fontCollection->nativeFontCollection : nullptr, &f);
    StoreHandle(f);
}

TGPFontFamily::TGPFontFamily(GpFontFamily *nativeOrig, Status status)
{
    // Adopts a handle and the status of the call that made it.
    StoreHandle(nativeOrig);
    lastResult = status;
}

TGPFontFamily::~TGPFontFamily()
{
    GdipDeleteFontFamily(nativeFamily);
}

// Makes an empty family wrapper and then gives it the handle that the GDI+ getter fills in.
TGPFontFamily *TGPFontFamily::Generic(Status (*get)(GpFontFamily **))
{
    auto *family = new TGPFontFamily();
    GpFontFamily *native = nullptr;
    get(&native);
    family->StoreHandle(native);
    return family;
}

TGPFontFamily *TGPFontFamily::GenericSansSerif()
{
    // A function-local static, so the wrapper is made on the first call only and later calls
    // return the same object. The language makes this first initialization happen once even if
    // threads race.
    static TGPFontFamily *family = Generic(&GdipGetGenericFontFamilySansSerif);
    return family;
}

TGPFontFamily *TGPFontFamily::GenericSerif()
{
    static TGPFontFamily *family = Generic(&GdipGetGenericFontFamilySerif);
    return family;
}

TGPFontFamily *TGPFontFamily::GenericMonospace()
{
    static TGPFontFamily *family = Generic(&GdipGetGenericFontFamilyMonospace);
    return family;
}

TGPFont::TGPFont(const TGPFontFamily *family, REAL emSize, INT style, Unit_ unit)
{
    GpFont *f = nullptr;
    lastResult = GdipCreateFont(family ? family->nativeFamily : nullptr, emSize, style, unit, &f);
    StoreHandle(f);
}

TGPFont::TGPFont(const QString &familyName, REAL emSize, INT style, Unit_ unit, TGPFontCollection *fontCollection)
{
    // The family is a local object, so its handle is freed when the constructor returns.
    // GdipCreateFont is called while it is still alive.
    TGPFontFamily family(familyName, fontCollection);
    GpFont *f = nullptr;
    lastResult = GdipCreateFont(family.nativeFamily, emSize, style, unit, &f);
    // If creating the font from the named family fails, for whatever reason, the font is created
    // again from the shared generic sans-serif family. lastResult then holds the status of that
    // second attempt.
    if (lastResult != Ok)
        lastResult = GdipCreateFont(TGPFontFamily::GenericSansSerif()->nativeFamily, emSize, style, unit, &f);
    StoreHandle(f);
}

TGPFont::TGPFont(GpFont *font, Status status)
{
    StoreHandle(font);
    lastResult = status;
}

TGPFont::~TGPFont()
{
    GdipDeleteFont(nativeFont);
}

INT TGPFont::GetStyle()
{
    INT style = 0;
    RecordStatus(GdipGetFontStyle(nativeFont, &style));
    return style;
}

TGPStringFormat::TGPStringFormat(INT formatFlags, LANGID language)
{
    GpStringFormat *f = nullptr;
    // String formats keep their status in lastError, which is the field the macros above name for
    // this class.
    lastError = GdipCreateStringFormat(formatFlags, language, &f);
    StoreHandle(f);
}

TGPStringFormat::TGPStringFormat(const TGPStringFormat *format)
{
    GpStringFormat *f = nullptr;
    // Copies another format's handle into a new one here. A null source is passed on as a null
    // handle.
    lastError = GdipCloneStringFormat(format ? format->nativeFormat : nullptr, &f);
    StoreHandle(f);
}

// Adopts a handle and status that were made by someone else's clone call.
TGPStringFormat::TGPStringFormat(GpStringFormat *clonedStringFormat, Status status)
{
    StoreHandle(clonedStringFormat);
    lastError = status;
}

TGPStringFormat::~TGPStringFormat()
{
    GdipDeleteStringFormat(nativeFormat);
}

StringAlignment TGPStringFormat::GetAlignment()
{
    // Getters return this starting value (or 0) if the query fails, and the error stays in
    // lastError.
    StringAlignment a = StringAlignmentNear;
    RecordStatus(GdipGetStringFormatAlign(nativeFormat, &a));
    return a;
}

Status TGPStringFormat::SetAlignment(StringAlignment align)
{
    return RecordStatus(GdipSetStringFormatAlign(nativeFormat, align));
}

StringAlignment TGPStringFormat::GetLineAlignment()
{
    StringAlignment a = StringAlignmentNear;
    RecordStatus(GdipGetStringFormatLineAlign(nativeFormat, &a));
    return a;
}

Status TGPStringFormat::SetLineAlignment(StringAlignment align)
{
    return RecordStatus(GdipSetStringFormatLineAlign(nativeFormat, align));
}

INT TGPStringFormat::GetFormatFlags()
{
    INT f = 0;
    RecordStatus(GdipGetStringFormatFlags(nativeFormat, &f));
    return f;
}

Status TGPStringFormat::SetFormatFlags(INT flags)
{
    return RecordStatus(GdipSetStringFormatFlags(nativeFormat, flags));
}

StringTrimming TGPStringFormat::GetTrimming()
{
    StringTrimming t = StringTrimmingNone;
    RecordStatus(GdipGetStringFormatTrimming(nativeFormat, &t));
    return t;
}

Status TGPStringFormat::SetTrimming(StringTrimming trimming)
{
    return RecordStatus(GdipSetStringFormatTrimming(nativeFormat, trimming));
}

INT TGPStringFormat::GetHotkeyPrefix()
{
    INT h = 0;
    // The prefix setting is read as a plain INT, although SetHotkeyPrefix takes the HotkeyPrefix
    // enum.
    RecordStatus(GdipGetStringFormatHotkeyPrefix(nativeFormat, &h));
    return h;
}

Status TGPStringFormat::SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix)
{
    return RecordStatus(GdipSetStringFormatHotkeyPrefix(nativeFormat, hotkeyPrefix));
}
