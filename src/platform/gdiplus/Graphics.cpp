// Graphics: where the drawing lands (a canvas or an image), its world transform, clip and
// quality settings, and the drawing operations.

#include <QPainter>

#include <cmath>

#include "platform/gdiplus/GdiPlusObjects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPainter.h"

namespace {

// The device pixels a clip path covers: pixel centres (whole numbers) inside it.
QRegion ClipToRegion(const QPainterPath &path)
{
    QRegion r;
    for (const QPolygonF &poly : path.toFillPolygons())
        r += QRegion(poly.toPolygon(), path.fillRule());
    return r;
}

// One drawing operation on the graphics' target: a painter on the target's pixels with the
// canvas's clip, the graphics' clip and the world-to-image transform set up. For a canvas the
// changed pixels are reported to its surface.
class Session {
public:
    // `pictures`: images and textures sit on whole pixels, without the half-pixel shift that
    // puts anti-aliased shapes on pixel centres.
    explicit Session(GpGraphics &g, bool pictures = false)
    {
        // The image stays null when the graphics has neither a canvas nor a target image, so the
        // painter is never begun and Ready() reports false.
        QImage *image = nullptr;
        if (g.Canvas) {
            g.Canvas->Handle();
            // A canvas without a usable target image gives an inactive session: every drawing call
            // then does nothing and still returns Ok.
            if (!g.Canvas->TargetImage() || g.Canvas->TargetImage()->isNull())
                return;
            // The canvas painter is made only after the target is known to be usable; the
            // destructor reports the changed pixels to it.
            canvas_.emplace(*g.Canvas);
            image = &canvas_->Image();
            // offset_ is the image position of canvas point (0,0). It is added into toImage_ and
            // subtracted again when the clip is trimmed to the image.
            offset_ = QPoint(canvas_->X(0), canvas_->Y(0));
            visible_ = canvas_->Visible();
        }
        else if (g.Target) {
            image = &g.Target->Pixels();
            visible_ = QRegion(image->rect());
        }
        if (!image || image->isNull())
            return;
        image_ = image;
        antiAlias_ = g.AntiAlias();
        // Example: an anti-aliased one-pixel horizontal line at world y 3 is drawn at image y 3.5,
        // the centre of row 3, so it covers that row alone instead of half of rows 2 and 3.
        const double shift = antiAlias_ && !pictures ? 0.5 : 0.0;
        // QTransform applies the left factor first: world point, then World, then the offset and
        // shift. Example: identity World, offset (10,20), anti-aliasing on: world (0,0) lands on
        // image pixel centre (10.5,20.5).
        toImage_ = g.World * QTransform::fromTranslate(offset_.x() + shift, offset_.y() + shift);
        // g.Clip is kept in canvas coordinates, because SetClip maps it through World when it is
        // set, so it only needs the offset to reach image pixels.
        if (g.Clip) {
            // Only the part over the image matters (and keeps the region's numbers small).
            QPainterPath over;
            // The image rectangle grown by two pixels on every side, moved back into canvas
            // coordinates.
            over.addRect(QRectF(image->rect().adjusted(-2, -2, 2, 2).translated(-offset_)));
            visible_ &= ClipToRegion(g.Clip->intersected(over)).translated(offset_);
        }
        // A clip that misses the image leaves the painter inactive, so nothing is drawn and
        // nothing is reported as changed.
        if (visible_.isEmpty())
            return;
        painter_.begin(image);
        // The clip region is set while the painter still has the identity transform, so it is read
        // in image pixels; setting the transform first would make the painter read it in world
        // coordinates.
        painter_.setClipRegion(visible_);
        painter_.setRenderHint(QPainter::Antialiasing, antiAlias_);
        painter_.setTransform(toImage_);
    }

    // The painter is ended before the canvas is told about dirty_, so the canvas sees finished
    // pixels; a session that drew nothing reports nothing.
    ~Session()
    {
        if (painter_.isActive())
            painter_.end();
        if (canvas_ && !dirty_.isEmpty())
            canvas_->Touch(dirty_);
    }

    bool Ready() const { return painter_.isActive(); }
    QPainter &Painter() { return painter_; }
    const QTransform &ToImage() const { return toImage_; }
    bool AntiAlias() const { return antiAlias_; }

    // When clampArea is given, MakeQBrush may fill it with an area that the brush must stay
    // inside; Fill reads that area in image pixels.
    QBrush Brush(const GpBrush &b, std::optional<QPainterPath> *clampArea = nullptr)
    {
        return gdiplus_detail::MakeQBrush(b, toImage_, offset_, image_->rect(), antiAlias_, clampArea);
    }
    QPen Pen(const GpPen &p) { return gdiplus_detail::MakeQPen(p, toImage_, offset_, image_->rect(), antiAlias_); }

    // Fills `shape` (world coordinates) with the brush.
    void Fill(const QPainterPath &shape, const GpBrush &brush)
    {
        std::optional<QPainterPath> clampArea;
        const QBrush qb = Brush(brush, &clampArea);
        // The clamp area is applied under the identity transform, so it is read in image pixels.
        // It is intersected with the session clip, and the world transform is then restored for
        // the shape; restore() later drops the extra clip.
        if (clampArea) {
            painter_.save();
            painter_.setTransform(QTransform());
            painter_.setClipPath(*clampArea, Qt::IntersectClip);
            painter_.setTransform(toImage_);
        }
        painter_.fillPath(shape, qb);
        if (clampArea)
            painter_.restore();
        // Fills have no pen width, so only the minimum fringe is added to the changed area.
        Touched(shape.controlPointRect(), 0);
    }

    // Outlines `shape` (world coordinates) with the pen.
    void Stroke(const QPainterPath &shape, const GpPen &pen)
    {
        painter_.strokePath(shape, Pen(pen));
        Touched(shape.controlPointRect(), pen.Width);
    }

    // Notes that pixels around the world rectangle changed (grown by the pen width). Shapes give
    // the rectangle of their control points, which holds the shape and costs far less to find for
    // long curves than its exact bounds.
    void Touched(const QRectF &world, double penWidth)
    {
        // sqrt(|det|) is the transform's mean scale and the extra 2 covers the anti-aliased
        // fringe. Example: pen width 3 with World scaling by 2 on both axes gives det 4, so grow =
        // 3 × 2 + 2 = 8 pixels; a zero width still grows by 2.
        const double grow = std::max(2.0, std::abs(penWidth) * std::sqrt(std::abs(toImage_.determinant())) + 2);
        // mapRect gives the bounding box of the transformed rectangle, toAlignedRect rounds it
        // outward, and the result is cut to the image; dirty_ keeps the bounding rectangle of all
        // such areas.
        dirty_ |= toImage_.mapRect(world).adjusted(-grow, -grow, grow, grow).toAlignedRect() & image_->rect();
    }
    // Used when the whole visible area may have changed, as GdipGraphicsClear does.
    void TouchedAll() { dirty_ |= visible_.boundingRect(); }

private:
    // Set only for a canvas target; an image target has no surface to notify.
    std::optional<TCanvasPainter> canvas_;
    // Borrowed from the canvas painter or the GpImage; null until the constructor finds a usable
    // target.
    QImage *image_ = nullptr;
    QPoint offset_;
    QRegion visible_;
    QTransform toImage_;
    bool antiAlias_ = false;
    QPainter painter_;
    // Image-pixel rectangle of everything drawn in this session; empty until a drawing call
    // reports a change.
    QRect dirty_;
};

QPainterPath RectPath(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(QRectF(x, y, w, h));
    return p;
}

QPainterPath EllipsePath(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addEllipse(QRectF(x, y, w, h));
    return p;
}

// Qt counts arc angles counter-clockwise, so start and sweep are negated to make positive values
// run clockwise on screen. Example: start 0 and sweep 90 go from the 3 o'clock point of the
// ellipse down to 6 o'clock.
QPainterPath ArcPath(double x, double y, double w, double h, double start, double sweep)
{
    QPainterPath p;
    const QRectF r(x, y, w, h);
    // arcMoveTo begins the path at the arc's first point, so no line is stroked from the path
    // origin to the arc.
    p.arcMoveTo(r, -start);
    p.arcTo(r, -start, -sweep);
    return p;
}

Status DoFill(GpGraphics *g, GpBrush *brush, const QPainterPath &shape)
{
    // Only null arguments fail; a session that cannot draw (no target, nothing visible) still
    // returns Ok.
    if (!g || !brush)
        return InvalidParameter;
    Session s(*g);
    if (s.Ready())
        s.Fill(shape, *brush);
    return Ok;
}

Status DoStroke(GpGraphics *g, GpPen *pen, const QPainterPath &shape)
{
    if (!g || !pen)
        return InvalidParameter;
    Session s(*g);
    if (s.Ready())
        s.Stroke(shape, *pen);
    return Ok;
}

// Shared by float and integer point types. closeSubpath makes a stroke draw the closing edge too,
// and any mode other than winding fills even-odd.
template <class P>
QPainterPath PolygonPath(const P *points, INT count, FillMode mode)
{
    QPolygonF poly;
    for (INT i = 0; i < count; ++i)
        poly << QPointF(points[i].X, points[i].Y);
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    p.setFillRule(mode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    return p;
}

Status SetClip(GpGraphics *g, const QPainterPath &worldArea, CombineMode mode)
{
    if (!g)
        return InvalidParameter;
    // The area is mapped through World when the clip is set, so changing the world transform later
    // does not move an existing clip.
    const QPainterPath area = g->World.map(worldArea);
    // With no clip, intersecting with the area gives just the area, the same as Replace.
    if (mode == CombineModeReplace || (!g->Clip && mode == CombineModeIntersect)) {
        g->Clip = area;
        return Ok;
    }
    QPainterPath current = g->Clip ? *g->Clip : QPainterPath();
    // No clip means everything is visible, so the other modes start from a large rectangle centred
    // on the origin.
    if (!g->Clip) {
        current.addRect(-4194304.0, -4194304.0, 8388608.0, 8388608.0);
    }
    switch (mode) {
    case CombineModeIntersect: current = current.intersected(area); break;
    case CombineModeUnion: current = current.united(area); break;
    // Xor keeps the parts that lie in exactly one of the two: (current − area) ∪ (area − current).
    case CombineModeXor: current = current.subtracted(area).united(area.subtracted(current)); break;
    case CombineModeExclude: current = current.subtracted(area); break;
    case CombineModeComplement: current = area.subtracted(current); break;
    // An unknown mode fails and leaves the clip as it was.
    default: return InvalidParameter;
    }
    g->Clip = current;
    return Ok;
}

// Draws the source rectangle of the image into the destination (world coordinates).
Status DrawPicture(GpGraphics *g, GpImage *image, const QRectF &dst, QRectF src, const GpImageAttributes *attributes)
{
    if (!g || !image)
        return InvalidParameter;
    if (image->Pixels().isNull())
        return InvalidParameter;
    // A zero-sized destination or an empty or negative source draws nothing and is not an error.
    if (dst.width() == 0 || dst.height() == 0 || src.width() <= 0 || src.height() <= 0)
        return Ok;
    // Pictures are drawn without the half-pixel shift, so source pixels sit on whole destination
    // pixels.
    Session s(*g, true);
    if (!s.Ready())
        return Ok;
    QImage pixels;
    if (attributes) {
        // Only the source part inside the image is copied and adjusted, and src is moved into the
        // copy's coordinates. Example: src (10.5,4,20,8) aligns to (10,4,21,8); the copy starts at
        // (10,4), so src becomes (0.5,0,20,8).
        const QRect part = src.toAlignedRect() & image->Pixels().rect();
        pixels = image->Pixels().copy(part).convertToFormat(QImage::Format_ARGB32);
        gdiplus_detail::ApplyAttributes(pixels, *attributes, ColorAdjustTypeBitmap);
        src.translate(-part.topLeft());
    }
    else {
        pixels = gdiplus_detail::Premultiplied(*image);
    }
    QPainter &p = s.Painter();
    // Unscaled copies keep every pixel; scaled ones are interpolated.
    const bool scaled = std::abs(dst.width() - src.width()) > 1e-6 || std::abs(dst.height() - src.height()) > 1e-6 ||
                        !s.ToImage().isTranslating();
    p.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
    // drawImage maps the src rectangle of the pixels onto dst, which the session's transform then
    // places on the image.
    p.drawImage(dst, pixels, src);
    s.Touched(dst, 0);
    return Ok;
}

}  // namespace

// ---- Graphics objects ----------------------------------------------------------------------------

Status GdipCreateFromHDC(HDC hdc, GpGraphics **graphics)
{
    // The caller owns the new graphics and frees it with GdipDeleteGraphics; the HDC is kept as
    // its canvas.
    if (!hdc || !graphics)
        return InvalidParameter;
    *graphics = new GpGraphics;
    (*graphics)->Canvas = hdc;
    return Ok;
}

Status GdipGetImageGraphicsContext(GpImage *image, GpGraphics **graphics)
{
    if (!image || !graphics)
        return InvalidParameter;
    const QImage::Format f = image->Pixels().format();
    // Pixels() decodes an image still held as encoded bytes before its format is read; null images
    // and indexed or one-bit formats get no graphics.
    if (image->Pixels().isNull() || f == QImage::Format_Indexed8 || f == QImage::Format_Mono ||
        f == QImage::Format_MonoLSB)
        return OutOfMemory;
    *graphics = new GpGraphics;
    (*graphics)->Target = image;
    return Ok;
}

Status GdipDeleteGraphics(GpGraphics *graphics)
{
    if (!graphics)
        return InvalidParameter;
    delete graphics;
    return Ok;
}

Status GdipFlush(GpGraphics *graphics, FlushIntention)
{
    // Each drawing call finishes and reports its pixels when its session ends, so there is nothing
    // left to flush.
    return graphics ? Ok : InvalidParameter;
}

Status GdipGraphicsClear(GpGraphics *graphics, ARGB color)
{
    if (!graphics)
        return InvalidParameter;
    Session s(*graphics);
    if (!s.Ready())
        return Ok;
    QPainter &p = s.Painter();
    // With the identity transform and Source composition, the colour, alpha included, replaces
    // every pixel inside the visible area; the huge rectangle is cut down by the session's clip.
    p.setTransform(QTransform());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(QPoint(-1000000, -1000000), QPoint(1000000, 1000000)), gdiplus_detail::ToQColor(color));
    s.TouchedAll();
    return Ok;
}

Status GdipGetDC(GpGraphics *graphics, HDC *hdc)
{
    if (!graphics || !hdc)
        return InvalidParameter;
    // Only a graphics made on an HDC can give one back; an image graphics has none.
    if (!graphics->Canvas)
        return NotImplemented;
    *hdc = graphics->Canvas;
    return Ok;
}

Status GdipReleaseDC(GpGraphics *graphics, HDC hdc)
{
    // Nothing is locked by GdipGetDC, so release only checks that the HDC is the graphics' own.
    if (!graphics || !hdc || hdc != graphics->Canvas)
        return InvalidParameter;
    return Ok;
}

Status GdipSetWorldTransform(GpGraphics *graphics, GpMatrix *matrix)
{
    if (!graphics || !matrix)
        return InvalidParameter;
    // Affects later drawing and later clip calls; a clip already set keeps its mapped shape.
    graphics->World = matrix->M;
    return Ok;
}

Status GdipGetWorldTransform(GpGraphics *graphics, GpMatrix *matrix)
{
    if (!graphics || !matrix)
        return InvalidParameter;
    matrix->M = graphics->World;
    return Ok;
}

Status GdipResetWorldTransform(GpGraphics *graphics)
{
    if (!graphics)
        return InvalidParameter;
    graphics->World.reset();
    return Ok;
}

Status GdipTranslateWorldTransform(GpGraphics *graphics, REAL dx, REAL dy, GpMatrixOrder order)
{
    if (!graphics)
        return InvalidParameter;
    const QTransform step = QTransform::fromTranslate(dx, dy);
    // Append applies the step after the current transform, Prepend before it. Example: World
    // scales by 2; translating by (5,0) with Append sends (1,0) to (2,0), then (7,0); with
    // Prepend, to (6,0), then (12,0).
    graphics->World = order == MatrixOrderAppend ? graphics->World * step : step * graphics->World;
    return Ok;
}

Status GdipGetSmoothingMode(GpGraphics *graphics, SmoothingMode *mode)
{
    if (!graphics || !mode)
        return InvalidParameter;
    *mode = graphics->Smoothing;
    return Ok;
}

Status GdipSetSmoothingMode(GpGraphics *graphics, SmoothingMode mode)
{
    // Values outside the enumeration are refused before anything is stored.
    if (!graphics || mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias8x8)
        return InvalidParameter;
    // Default and high speed draw without smoothing.
    graphics->Smoothing = (mode == SmoothingModeDefault || mode == SmoothingModeHighSpeed) ? SmoothingModeNone : mode;
    return Ok;
}

Status GdipGetTextRenderingHint(GpGraphics *graphics, TextRenderingHint *mode)
{
    if (!graphics || !mode)
        return InvalidParameter;
    *mode = graphics->TextHint;
    return Ok;
}

Status GdipSetTextRenderingHint(GpGraphics *graphics, TextRenderingHint mode)
{
    if (!graphics || mode < TextRenderingHintSystemDefault || mode > TextRenderingHintClearTypeGridFit)
        return InvalidParameter;
    graphics->TextHint = mode;
    return Ok;
}

Status GdipGetCompositingQuality(GpGraphics *graphics, CompositingQuality *quality)
{
    if (!graphics || !quality)
        return InvalidParameter;
    *quality = graphics->Compositing;
    return Ok;
}

Status GdipSetCompositingQuality(GpGraphics *graphics, CompositingQuality quality)
{
    if (!graphics || quality < CompositingQualityDefault || quality > CompositingQualityAssumeLinear)
        return InvalidParameter;
    graphics->Compositing = quality;
    return Ok;
}

// ---- Lines and outlines --------------------------------------------------------------------------

Status GdipDrawLine(GpGraphics *graphics, GpPen *pen, REAL x1, REAL y1, REAL x2, REAL y2)
{
    QPainterPath p;
    p.moveTo(x1, y1);
    p.lineTo(x2, y2);
    // The two points form an open path; DoStroke checks the graphics and pen.
    return DoStroke(graphics, pen, p);
}

Status GdipDrawLineI(GpGraphics *graphics, GpPen *pen, INT x1, INT y1, INT x2, INT y2)
{
    return GdipDrawLine(graphics, pen, static_cast<REAL>(x1), static_cast<REAL>(y1), static_cast<REAL>(x2),
                        static_cast<REAL>(y2));
}

Status GdipDrawLines(GpGraphics *graphics, GpPen *pen, const GpPointF *points, INT count)
{
    // The point array is checked before the graphics and pen, so a null points argument reports
    // InvalidParameter even when the graphics is null too.
    if (!points || count < 2)
        return InvalidParameter;
    QPainterPath p;
    p.moveTo(points[0].X, points[0].Y);
    for (INT i = 1; i < count; ++i)
        p.lineTo(points[i].X, points[i].Y);
    return DoStroke(graphics, pen, p);
}

Status GdipDrawArc(GpGraphics *graphics, GpPen *pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                   REAL sweepAngle)
{
    // A flat or negative bounding box is refused; the integer version forwards here and gets the
    // same check.
    if (width <= 0 || height <= 0)
        return InvalidParameter;
    return DoStroke(graphics, pen, ArcPath(x, y, width, height, startAngle, sweepAngle));
}

Status GdipDrawArcI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width, INT height, REAL startAngle,
                    REAL sweepAngle)
{
    return GdipDrawArc(graphics, pen, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                       static_cast<REAL>(height), startAngle, sweepAngle);
}

Status GdipDrawRectangle(GpGraphics *graphics, GpPen *pen, REAL x, REAL y, REAL width, REAL height)
{
    return DoStroke(graphics, pen, RectPath(x, y, width, height));
}

Status GdipDrawRectangleI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width, INT height)
{
    // The integer arguments convert to double on the way into the shared path builder.
    return DoStroke(graphics, pen, RectPath(x, y, width, height));
}

Status GdipDrawEllipse(GpGraphics *graphics, GpPen *pen, REAL x, REAL y, REAL width, REAL height)
{
    return DoStroke(graphics, pen, EllipsePath(x, y, width, height));
}

Status GdipDrawEllipseI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width, INT height)
{
    return DoStroke(graphics, pen, EllipsePath(x, y, width, height));
}

Status GdipDrawPolygon(GpGraphics *graphics, GpPen *pen, const GpPointF *points, INT count)
{
    if (!points || count < 2)
        return InvalidParameter;
    // Polygons are stroked closed; the fill mode only matters to fills.
    return DoStroke(graphics, pen, PolygonPath(points, count, FillModeAlternate));
}

Status GdipDrawCurve2(GpGraphics *graphics, GpPen *pen, const GpPointF *points, INT count, REAL tension)
{
    if (!points || count < 2)
        return InvalidParameter;
    GpPath path;
    std::vector<QPointF> pts;
    for (INT i = 0; i < count; ++i)
        pts.emplace_back(points[i].X, points[i].Y);
    // The points become a cardinal spline with the given tension on a temporary path, whose
    // outline is stroked.
    gdiplus_detail::AddCardinal(path, pts.data(), count, tension, false);
    return DoStroke(graphics, pen, path.Path);
}

Status GdipDrawPath(GpGraphics *graphics, GpPen *pen, GpPath *path)
{
    if (!path)
        return InvalidParameter;
    return DoStroke(graphics, pen, path->Path);
}

// ---- Fills ---------------------------------------------------------------------------------------

Status GdipFillRectangle(GpGraphics *graphics, GpBrush *brush, REAL x, REAL y, REAL width, REAL height)
{
    return DoFill(graphics, brush, RectPath(x, y, width, height));
}

Status GdipFillRectangleI(GpGraphics *graphics, GpBrush *brush, INT x, INT y, INT width, INT height)
{
    return DoFill(graphics, brush, RectPath(x, y, width, height));
}

Status GdipFillEllipse(GpGraphics *graphics, GpBrush *brush, REAL x, REAL y, REAL width, REAL height)
{
    return DoFill(graphics, brush, EllipsePath(x, y, width, height));
}

Status GdipFillEllipseI(GpGraphics *graphics, GpBrush *brush, INT x, INT y, INT width, INT height)
{
    return DoFill(graphics, brush, EllipsePath(x, y, width, height));
}

Status GdipFillPolygon(GpGraphics *graphics, GpBrush *brush, const GpPointF *points, INT count, GpFillMode fillMode)
{
    // Fewer than three points enclose no area, so they are refused.
    if (!points || count < 3)
        return InvalidParameter;
    return DoFill(graphics, brush, PolygonPath(points, count, fillMode));
}

Status GdipFillPolygonI(GpGraphics *graphics, GpBrush *brush, const GpPoint *points, INT count, GpFillMode fillMode)
{
    if (!points || count < 3)
        return InvalidParameter;
    return DoFill(graphics, brush, PolygonPath(points, count, fillMode));
}

Status GdipFillPath(GpGraphics *graphics, GpBrush *brush, GpPath *path)
{
    if (!path)
        return InvalidParameter;
    return DoFill(graphics, brush, path->Path);
}

Status GdipFillRegion(GpGraphics *graphics, GpBrush *brush, GpRegion *region)
{
    if (!region)
        return InvalidParameter;
    // The region's area is filled as a path with its own fill rule.
    return DoFill(graphics, brush, region->Area);
}

// ---- Images --------------------------------------------------------------------------------------

Status GdipDrawImage(GpGraphics *graphics, GpImage *image, REAL x, REAL y)
{
    if (!image)
        return InvalidParameter;
    // Pixels() may decode the image here. The destination has the image's own size, so the size
    // test in DrawPicture finds no scaling.
    const QSizeF size = image->Pixels().size();
    return DrawPicture(graphics, image, QRectF(QPointF(x, y), size), QRectF(QPointF(0, 0), size), nullptr);
}

Status GdipDrawImageI(GpGraphics *graphics, GpImage *image, INT x, INT y)
{
    return GdipDrawImage(graphics, image, static_cast<REAL>(x), static_cast<REAL>(y));
}

Status GdipDrawImageRect(GpGraphics *graphics, GpImage *image, REAL x, REAL y, REAL width, REAL height)
{
    if (!image)
        return InvalidParameter;
    // The whole image is stretched to fill the destination rectangle.
    return DrawPicture(graphics, image, QRectF(x, y, width, height), QRectF(image->Pixels().rect()), nullptr);
}

Status GdipDrawImageRectI(GpGraphics *graphics, GpImage *image, INT x, INT y, INT width, INT height)
{
    return GdipDrawImageRect(graphics, image, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                             static_cast<REAL>(height));
}

Status GdipDrawImageRectRect(GpGraphics *graphics, GpImage *image, REAL dstx, REAL dsty, REAL dstwidth, REAL dstheight,
                             REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight, GpUnit srcUnit,
                             const GpImageAttributes *imageAttributes, DrawImageAbort, void *)
{
    // Only pixel source units are handled; the abort callback and its data are ignored.
    if (srcUnit != UnitPixel)
        return NotImplemented;
    return DrawPicture(graphics, image, QRectF(dstx, dsty, dstwidth, dstheight),
                       QRectF(srcx, srcy, srcwidth, srcheight), imageAttributes);
}

Status GdipDrawImageRectRectI(GpGraphics *graphics, GpImage *image, INT dstx, INT dsty, INT dstwidth, INT dstheight,
                              INT srcx, INT srcy, INT srcwidth, INT srcheight, GpUnit srcUnit,
                              const GpImageAttributes *imageAttributes, DrawImageAbort callback, void *callbackData)
{
    return GdipDrawImageRectRect(graphics, image, static_cast<REAL>(dstx), static_cast<REAL>(dsty),
                                 static_cast<REAL>(dstwidth), static_cast<REAL>(dstheight), static_cast<REAL>(srcx),
                                 static_cast<REAL>(srcy), static_cast<REAL>(srcwidth), static_cast<REAL>(srcheight),
                                 srcUnit, imageAttributes, callback, callbackData);
}

// ---- Clip ----------------------------------------------------------------------------------------

Status GdipSetClipRect(GpGraphics *graphics, REAL x, REAL y, REAL width, REAL height, CombineMode combineMode)
{
    return SetClip(graphics, RectPath(x, y, width, height), combineMode);
}

Status GdipSetClipRectI(GpGraphics *graphics, INT x, INT y, INT width, INT height, CombineMode combineMode)
{
    return SetClip(graphics, RectPath(x, y, width, height), combineMode);
}

Status GdipSetClipRegion(GpGraphics *graphics, GpRegion *region, CombineMode combineMode)
{
    if (!region)
        return InvalidParameter;
    return SetClip(graphics, region->Area, combineMode);
}

Status GdipSetClipPath(GpGraphics *graphics, GpPath *path, CombineMode combineMode)
{
    if (!path)
        return InvalidParameter;
    return SetClip(graphics, path->Path, combineMode);
}

Status GdipResetClip(GpGraphics *graphics)
{
    if (!graphics)
        return InvalidParameter;
    // With no clip the session draws over the whole visible area of the canvas or image.
    graphics->Clip.reset();
    return Ok;
}

namespace gdiplus_detail {

// For the text source: a drawing session on the graphics, used through this small door.
void PaintText(GpGraphics &g,
               const std::function<void(QPainter &, const QTransform &, bool,
                                        const std::function<QBrush(const GpBrush &)> &)> &draw,
               const QRectF &worldBounds)
{
    Session s(g);
    if (!s.Ready())
        return;
    // The callback gets the painter with the world-to-image transform already set, that transform,
    // the anti-alias flag, and a brush maker bound to this session.
    draw(s.Painter(), s.ToImage(), s.AntiAlias(), [&](const GpBrush &b) { return s.Brush(b); });
    // Only worldBounds is reported as changed, so glyphs drawn outside it are not passed to the
    // canvas.
    s.Touched(worldBounds, 0);
}

}  // namespace gdiplus_detail
