// TGPGraphics, the text operations on framework fonts, and DrawGDIPFill.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/runtime/SysUtils.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicsFont.h"
#include "widgets/graphics/AdvGDIP.h"
#include "widgets/graphics/AdvGDIPChars.h"
#include "widgets/graphics/AdvGDIPPicture.h"

// ---- Graphics ------------------------------------------------------------------------------------

TGPGraphics::TGPGraphics(HDC hdc)
{
    GpGraphics *g = nullptr;
    // A constructor cannot return a status, so the creation result is kept in lastResult for the
    // caller to check after construction.
    lastResult = GdipCreateFromHDC(hdc, &g);
    StoreHandle(g);
}

TGPGraphics::TGPGraphics(TGPImage *image)
{
    // A null image makes the constructor return before any native graphics is created or stored.
    if (!image)
        return;
    GpGraphics *g = nullptr;
    lastResult = GdipGetImageGraphicsContext(image->nativeImage, &g);
    StoreHandle(g);
}

// Deletes the native graphics that either constructor created, so the wrapper must live exactly as
// long as drawing on that target is needed.
TGPGraphics::~TGPGraphics()
{
    GdipDeleteGraphics(nativeGraphics);
}

// The caller owns the returned object and must delete it. A null image still yields an object, so
// check lastResult rather than the pointer.
TGPGraphics *TGPGraphics::FromImage(TGPImage *image)
{
    return new TGPGraphics(image);
}

Status TGPGraphics::Flush(FlushIntention intention)
{
    // Unlike the other calls here, the status is returned without going through RecordStatus, so
    // lastResult keeps its earlier value.
    return GdipFlush(nativeGraphics, intention);
}

Status TGPGraphics::Clear(ARGB color)
{
    return RecordStatus(GdipGraphicsClear(nativeGraphics, color));
}

// If the native call fails, the null handle set above is returned and the failing status is
// recorded. While a DC is held, GDI+ refuses other drawing calls on this graphics, so every GetHDC
// needs a matching ReleaseHDC before drawing resumes.
HDC TGPGraphics::GetHDC()
{
    HDC dc = nullptr;
    RecordStatus(GdipGetDC(nativeGraphics, &dc));
    return dc;
}

Status TGPGraphics::ReleaseHDC(HDC hdc)
{
    return RecordStatus(GdipReleaseDC(nativeGraphics, hdc));
}

Status TGPGraphics::SetTransform(TGPMatrix *matrix)
{
    // A null matrix is passed to the native call as a null pointer rather than being rejected
    // here.
    return RecordStatus(GdipSetWorldTransform(nativeGraphics, matrix ? matrix->nativeMatrix : nullptr));
}

Status TGPGraphics::ResetTransform()
{
    return RecordStatus(GdipResetWorldTransform(nativeGraphics));
}

SmoothingMode TGPGraphics::GetSmoothingMode()
{
    // The initial value is what the caller gets if the native query fails, so SmoothingModeInvalid
    // doubles as a failure marker. The other getters follow the same pattern with their own
    // defaults.
    SmoothingMode m = SmoothingModeInvalid;
    RecordStatus(GdipGetSmoothingMode(nativeGraphics, &m));
    return m;
}

Status TGPGraphics::SetSmoothingMode(SmoothingMode smoothingMode)
{
    return RecordStatus(GdipSetSmoothingMode(nativeGraphics, smoothingMode));
}

TextRenderingHint TGPGraphics::GetTextRenderingHint()
{
    TextRenderingHint h = TextRenderingHintSystemDefault;
    RecordStatus(GdipGetTextRenderingHint(nativeGraphics, &h));
    return h;
}

Status TGPGraphics::SetTextRenderingHint(TextRenderingHint newMode)
{
    return RecordStatus(GdipSetTextRenderingHint(nativeGraphics, newMode));
}

CompositingQuality TGPGraphics::GetCompositingQuality()
{
    CompositingQuality q = CompositingQualityDefault;
    RecordStatus(GdipGetCompositingQuality(nativeGraphics, &q));
    return q;
}

Status TGPGraphics::SetCompositingQuality(CompositingQuality compositingQuality)
{
    return RecordStatus(GdipSetCompositingQuality(nativeGraphics, compositingQuality));
}

Status TGPGraphics::DrawLine(TGPPen *pen, REAL x1, REAL y1, REAL x2, REAL y2)
{
    return RecordStatus(GdipDrawLine(nativeGraphics, Native(pen), x1, y1, x2, y2));
}

Status TGPGraphics::DrawLine(TGPPen *pen, const TGPPointF &pt1, const TGPPointF &pt2)
{
    // The point and rectangle overloads only unpack their fields and forward to the float
    // overload, so status recording happens in one place.
    return DrawLine(pen, pt1.X, pt1.Y, pt2.X, pt2.Y);
}

Status TGPGraphics::DrawArc(TGPPen *pen, const TGPRectF &rect, REAL startAngle, REAL sweepAngle)
{
    return DrawArc(pen, rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphics::DrawArc(TGPPen *pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    return RecordStatus(GdipDrawArc(nativeGraphics, Native(pen), x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphics::DrawRectangle(TGPPen *pen, const TGPRectF &rect)
{
    return DrawRectangle(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawRectangle(TGPPen *pen, REAL x, REAL y, REAL width, REAL height)
{
    return RecordStatus(GdipDrawRectangle(nativeGraphics, Native(pen), x, y, width, height));
}

Status TGPGraphics::DrawEllipse(TGPPen *pen, const TGPRectF &rect)
{
    return DrawEllipse(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawEllipse(TGPPen *pen, REAL x, REAL y, REAL width, REAL height)
{
    return RecordStatus(GdipDrawEllipse(nativeGraphics, Native(pen), x, y, width, height));
}

// The INT overloads call the integer variants of the native functions instead of converting to
// REAL.
Status TGPGraphics::DrawEllipse(TGPPen *pen, INT x, INT y, INT width, INT height)
{
    return RecordStatus(GdipDrawEllipseI(nativeGraphics, Native(pen), x, y, width, height));
}

Status TGPGraphics::DrawPath(TGPPen *pen, TGPGraphicsPath *path)
{
    return RecordStatus(GdipDrawPath(nativeGraphics, Native(pen), Native(path)));
}

Status TGPGraphics::FillRectangle(TGPBrush *brush, const TGPRectF &rect)
{
    return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::FillRectangle(TGPBrush *brush, REAL x, REAL y, REAL width, REAL height)
{
    return RecordStatus(GdipFillRectangle(nativeGraphics, Native(brush), x, y, width, height));
}

Status TGPGraphics::FillEllipse(TGPBrush *brush, const TGPRectF &rect)
{
    return FillEllipse(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::FillEllipse(TGPBrush *brush, REAL x, REAL y, REAL width, REAL height)
{
    return RecordStatus(GdipFillEllipse(nativeGraphics, Native(brush), x, y, width, height));
}

Status TGPGraphics::FillEllipse(TGPBrush *brush, INT x, INT y, INT width, INT height)
{
    return RecordStatus(GdipFillEllipseI(nativeGraphics, Native(brush), x, y, width, height));
}

// count is the number of entries in points. fillMode decides how self-overlapping outlines are
// filled.
Status TGPGraphics::FillPolygon(TGPBrush *brush, const TGPPointF *points, INT count, FillMode fillMode)
{
    return RecordStatus(GdipFillPolygon(nativeGraphics, Native(brush), points, count, fillMode));
}

Status TGPGraphics::FillPolygon(TGPBrush *brush, const TGPPoint *points, INT count, FillMode fillMode)
{
    return RecordStatus(GdipFillPolygonI(nativeGraphics, Native(brush), points, count, fillMode));
}

Status TGPGraphics::FillPath(TGPBrush *brush, TGPGraphicsPath *path)
{
    return RecordStatus(GdipFillPath(nativeGraphics, Native(brush), Native(path)));
}

Status TGPGraphics::DrawImage(TGPImage *image, INT x, INT y)
{
    return RecordStatus(GdipDrawImageI(nativeGraphics, Native(image), x, y));
}

Status TGPGraphics::DrawImage(TGPImage *image, const TGPRectF &rect)
{
    return DrawImage(image, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawImage(TGPImage *image, REAL x, REAL y, REAL width, REAL height)
{
    return RecordStatus(GdipDrawImageRect(nativeGraphics, Native(image), x, y, width, height));
}

Status TGPGraphics::DrawImage(TGPImage *image, const TGPRectF &destRect, REAL srcx, REAL srcy, REAL srcwidth,
                              REAL srcheight, Unit_ srcUnit, TGPImageAttributes *imageAttributes,
                              DrawImageAbort callback, void *callbackData)
{
    return RecordStatus(GdipDrawImageRectRect(
        nativeGraphics, Native(image), destRect.X, destRect.Y, destRect.Width, destRect.Height, srcx, srcy, srcwidth,
        srcheight, srcUnit, imageAttributes ? imageAttributes->nativeImageAttr : nullptr, callback, callbackData));
}

Status TGPGraphics::DrawImageRect(TGPImage *image, INT x, INT y, INT width, INT height)
{
    // The whole-number coordinates are widened to REAL and drawn through the same float call that
    // DrawImage uses.
    return RecordStatus(GdipDrawImageRect(nativeGraphics, Native(image), static_cast<REAL>(x), static_cast<REAL>(y),
                                          static_cast<REAL>(width), static_cast<REAL>(height)));
}

Status TGPGraphics::DrawImageRect(TGPImage *image, const TGPRectF &rect)
{
    // The float rectangle is first rounded to whole units, e.g. X 10.4 becomes 10 and Width 99.6
    // becomes 100, so the image lands on whole-pixel bounds.
    return DrawImageRect(image, RoundToInt(rect.X), RoundToInt(rect.Y), RoundToInt(rect.Width),
                         RoundToInt(rect.Height));
}

Status TGPGraphics::SetClip(TGPRegion *region, CombineMode combineMode)
{
    return RecordStatus(GdipSetClipRegion(nativeGraphics, region ? region->nativeRegion : nullptr, combineMode));
}

Status TGPGraphics::SetClip(TGPGraphicsPath *path, CombineMode combineMode)
{
    return RecordStatus(GdipSetClipPath(nativeGraphics, Native(path), combineMode));
}

Status TGPGraphics::ExcludeClip(const TGPRectF &rect)
{
    // CombineModeExclude removes the rectangle from the current clip instead of replacing it, so
    // areas outside the rectangle keep their earlier clipping.
    return RecordStatus(GdipSetClipRect(nativeGraphics, rect.X, rect.Y, rect.Width, rect.Height, CombineModeExclude));
}

Status TGPGraphics::ExcludeClip(TGPRegion *region)
{
    return RecordStatus(GdipSetClipRegion(nativeGraphics, region ? region->nativeRegion : nullptr, CombineModeExclude));
}

Status TGPGraphics::ResetClip()
{
    return RecordStatus(GdipResetClip(nativeGraphics));
}

Status TGPGraphics::MeasureString(const QString &text, INT length, TGPFont *font, const TGPRectF &layoutRect,
                                  TGPStringFormat *stringFormat, TGPRectF &boundingBox, INT *codepointsFitted,
                                  INT *linesFilled)
{
    // The UTF-16 copy must stay alive in this local until the native call returns, because only a
    // pointer into it is passed.
    const std::u16string chars = advgdip_detail::Chars(text);
    return RecordStatus(GdipMeasureString(
        nativeGraphics, chars.c_str(), advgdip_detail::FitLength(length, text), font ? font->nativeFont : nullptr,
        &layoutRect, stringFormat ? stringFormat->nativeFormat : nullptr, &boundingBox, codepointsFitted, linesFilled));
}

Status TGPGraphics::MeasureString(const QString &text, INT length, TGPFont *font, const TGPPointF &origin,
                                  TGPStringFormat *stringFormat, TGPRectF &boundingBox)
{
    // A zero-size layout rectangle at the origin tells GDI+ to lay the text out without wrapping
    // or clipping.
    return MeasureString(text, length, font, MakeRect(origin.X, origin.Y, 0.0f, 0.0f), stringFormat, boundingBox);
}

Status TGPGraphics::MeasureString(const QString &text, INT length, TGPFont *font, const TGPRectF &layoutRect,
                                  TGPRectF &boundingBox)
{
    // A null string format means the native call uses its default layout.
    return MeasureString(text, length, font, layoutRect, nullptr, boundingBox);
}

Status TGPGraphics::DrawString(const QString &text, INT length, TGPFont *font, const TGPRectF &layoutRect,
                               TGPStringFormat *stringFormat, TGPBrush *brush)
{
    const std::u16string chars = advgdip_detail::Chars(text);
    return RecordStatus(GdipDrawString(nativeGraphics, chars.c_str(), advgdip_detail::FitLength(length, text),
                                       font ? font->nativeFont : nullptr, &layoutRect,
                                       stringFormat ? stringFormat->nativeFormat : nullptr, Native(brush)));
}

Status TGPGraphics::DrawString(const QString &text, INT length, TGPFont *font, const TGPRectF &layoutRect,
                               TGPBrush *brush)
{
    return DrawString(text, length, font, layoutRect, nullptr, brush);
}

Status TGPGraphics::DrawString(const QString &text, INT length, TGPFont *font, const TGPPointF &origin, TGPBrush *brush)
{
    return DrawString(text, length, font, MakeRect(origin.X, origin.Y, 0.0f, 0.0f), nullptr, brush);
}

Status TGPGraphics::DrawString(const QString &text, INT length, TGPFont *font, const TGPPointF &origin,
                               TGPStringFormat *stringFormat, TGPBrush *brush)
{
    return DrawString(text, length, font, MakeRect(origin.X, origin.Y, 0.0f, 0.0f), stringFormat, brush);
}

// ---- Text on framework fonts ---------------------------------------------------------------------

TGPFont *TGPGraphics::MakeFont(TFont *font)
{
    // The family is looked up by the framework font's name. Only the two "not found" results
    // trigger the Arial fallback, so any other failure keeps the first family.
    auto *family = new TGPFontFamily(font->Name());
    if (family->lastResult == FontFamilyNotFound || family->lastResult == FontStyleNotFound) {
        delete family;
        family = new TGPFontFamily(QStringLiteral("Arial"));
    }
    // Each framework style flag ORs in its GDI+ bit, e.g. bold plus underline gives FontStyleBold
    // | FontStyleUnderline.
    INT style = FontStyleRegular;
    const TFontStyles s = font->Style();
    if (s.Contains(fsBold))
        style |= FontStyleBold;
    if (s.Contains(fsItalic))
        style |= FontStyleItalic;
    if (s.Contains(fsUnderline))
        style |= FontStyleUnderline;
    if (s.Contains(fsStrikeOut))
        style |= FontStyleStrikeout;
    // The size is read as points. The temporary family is deleted straight after, and the caller
    // owns the returned font.
    auto *result = new TGPFont(family, static_cast<REAL>(font->Size()), style, UnitPoint);
    delete family;
    return result;
}

int TGPGraphics::TextWidth(const QString &text, TFont *font)
{
    // The font built here is freed by the unique_ptr on every return path.
    std::unique_ptr<TGPFont> f(MakeFont(font));
    TGPRectF box{};
    // The 10000 by 10000 layout box is large enough that ordinary text does not wrap. The
    // measuring status is ignored, so a failed measure leaves the zero-initialised box and yields
    // 0.
    MeasureString(text, static_cast<INT>(text.size()), f.get(), MakeRect(0.0f, 0.0f, 10000.0f, 10000.0f), box);
    return RoundToInt(box.Width);
}

int TGPGraphics::TextHeight(const QString &text, TFont *font)
{
    std::unique_ptr<TGPFont> f(MakeFont(font));
    TGPRectF box{};
    // Measured the same way as TextWidth, but the height of the box is returned.
    MeasureString(text, static_cast<INT>(text.size()), f.get(), MakeRect(0.0f, 0.0f, 10000.0f, 10000.0f), box);
    return RoundToInt(box.Height);
}

// r is both input and output: its top-left anchors the text, and when measuring, its right and
// bottom edges are overwritten. The return value is r's height, which is the caller's original
// height when neither DT_CALCRECT nor a background is given.
int TGPGraphics::DrawText(const QString &text, int length, TRect &r, TFont *font, UINT format, TColor background)
{
    std::unique_ptr<TGPFont> f(MakeFont(font));
    if ((format & DT_CALCRECT) || background != clNone) {
        QString working = text;
        // Measuring drops a trailing blank: measure it as a narrow letter instead.
        const int size = font->Size();
        // The measured width is trimmed by a size-dependent amount. Sizes up to 8 take 2; size 14
        // takes 2 + RoundToInt(6 / 1.5) = 6; size 11 takes 2 + 2 = 4.
        const int extra = size > 8 ? 2 + RoundToInt((size - 8) / 1.5) : 2;
        // A text of just one space is measured unchanged; longer texts ending in a space get that
        // space replaced in the working copy only.
        if (working.size() > 1 && working.endsWith(u' '))
            working[working.size() - 1] = u'i';
        TGPRectF box{};
        // The layout width is widened by 1000 so the text is measured on one line rather than
        // wrapped to r's current width.
        MeasureString(working, length, f.get(),
                      MakeRect(static_cast<REAL>(r.Left), static_cast<REAL>(r.Top),
                               static_cast<REAL>(r.Right - r.Left + 1000), static_cast<REAL>(r.Bottom - r.Top)),
                      box);
        // For example, a box 50.3 wide at size 14 gives r.Right = r.Left + RoundToInt(44.3) =
        // r.Left + 44.
        r.Right = r.Left + RoundToInt(box.Width - extra);
        r.Bottom = r.Top + RoundToInt(box.Height);
        if (background != clNone) {
            TGPSolidBrush brush(ARGBFromColor(background));
            // The background starts one unit right of r.Left and is filled with the unrounded
            // trimmed width plus one, using the measured height.
            FillRectangle(&brush, static_cast<REAL>(r.Left + 1), static_cast<REAL>(r.Top), box.Width - extra + 1,
                          box.Height);
        }
    }
    // With DT_CALCRECT only the measuring and any background happen. Otherwise the original text,
    // not the working copy, is drawn at r's top-left in the font's colour.
    if (!(format & DT_CALCRECT)) {
        TGPSolidBrush brush(ARGBFromColor(font->Color()));
        DrawString(text, length, f.get(), MakePoint(static_cast<REAL>(r.Left), static_cast<REAL>(r.Top)), &brush);
    }
    return r.Bottom - r.Top;
}

// ---- One fill description ------------------------------------------------------------------------

void DrawGDIPFill(TGDIPFillParams p)
{
    // Without a graphics object nothing is drawn, not even the border.
    TGPGraphics *g = p.Graphics;
    if (!g)
        return;
    // a is the start colour and b the end colour, each combined with its own opacity. Solid fills
    // and the border use only a.
    const ARGB a = ARGBFromAlphaColor(p.Opacity, p.Color);
    const ARGB b = ARGBFromAlphaColor(p.OpacityTo, p.ColorTo);
    // The path is used only when it is both requested and non-null; otherwise p.Rect is filled, so
    // a missing path silently falls back to the rectangle.
    const bool usePath = p.UsePath && p.Path;
    auto fill = [&](TGPBrush *brush) {
        if (usePath)
            g->FillPath(brush, p.Path);
        else
            g->FillRectangle(brush, p.Rect);
    };
    // Linear gradients are laid over a rectangle one unit larger on every side, so their start and
    // end fall just outside the filled area. For example, (10, 20, 100, 30) becomes (9, 19, 102,
    // 32).
    const TGPRectF grown = MakeRect(p.Rect.X - 1, p.Rect.Y - 1, p.Rect.Width + 2, p.Rect.Height + 2);
    switch (p.GradientType) {
    case gtSolid: {
        TGPSolidBrush brush(a);
        fill(&brush);
        break;
    }
    case gtVertical:
    case gtHorizontal:
    case gtForwardDiagonal:
    case gtBackwardDiagonal: {
        // The gradient kinds in the order of their modes.
        const LinearGradientMode mode = p.GradientType == gtVertical          ? LinearGradientModeVertical
                                        : p.GradientType == gtHorizontal      ? LinearGradientModeHorizontal
                                        : p.GradientType == gtForwardDiagonal ? LinearGradientModeForwardDiagonal
                                                                              : LinearGradientModeBackwardDiagonal;
        TGPLinearGradientBrush brush(grown, a, b, mode);
        brush.SetGammaCorrection(-1);
        fill(&brush);
        // Mirror adds a one-unit-high line in the start colour along the top edge of p.Rect, even
        // when a path was filled.
        if (p.Mirror) {
            TGPSolidBrush line(a);
            g->FillRectangle(&line, MakeRect(p.Rect.X, p.Rect.Y, p.Rect.Width, 1.0f));
        }
        break;
    }
    case gtAngle: {
        // p.Angle is used as the gradient direction in degrees over the grown rectangle, and both
        // colours run as in the other linear kinds.
        TGPLinearGradientBrush brush(grown, a, b, static_cast<REAL>(p.Angle), -1);
        brush.SetGammaCorrection(-1);
        fill(&brush);
        break;
    }
    case gtHatch: {
        // p.Hatch selects the pattern, drawn with the two colours a and b.
        TGPHatchBrush brush(p.Hatch, a, b);
        fill(&brush);
        break;
    }
    case gtTexture:
        // A texture fill draws nothing without a picture. Otherwise the picture itself paints the
        // path or rectangle onto g.
        if (p.Picture) {
            if (usePath)
                p.Picture->FillPath(g, p.Path);
            else
                p.Picture->FillRect(g, p.Rect);
        }
        break;
    case gtRadial:
    case gtPath:
    // These kinds draw no fill here, but the border step below still runs. A GradientType outside
    // the listed cases likewise falls through to the border.
    case gtNone: break;
    }
    // The border is drawn after the fill so it lies on top. It takes its alpha from p.Opacity,
    // ignores OpacityTo, and follows the same path-or-rectangle choice as the fill.
    if (p.BorderColor != clNone) {
        TGPPen pen(ARGBFromAlphaColor(p.Opacity, p.BorderColor), static_cast<REAL>(p.BorderWidth));
        pen.SetDashStyle(p.BorderDashStyle);
        if (usePath)
            g->DrawPath(&pen, p.Path);
        else
            g->DrawRectangle(&pen, p.Rect);
    }
}
