// Paths and regions. GDI+ measures angles clockwise from the x axis with y pointing down; Qt's
// arcs run the other way, so every angle changes sign on the way in.

#include <QFontMetricsF>

#include <cmath>

#include "platform/gdiplus/GdiPlusObjects.h"

namespace {

// The region that holds everything.
constexpr double Infinite = 4194304.0;
// The area is a square from -Infinite to +Infinite on both axes. A new region starts from it, so
// intersecting with it yields the other shape.
QPainterPath InfiniteArea()
{
    QPainterPath p;
    p.addRect(-Infinite, -Infinite, 2 * Infinite, 2 * Infinite);
    return p;
}

// Joins the figure to `p` with a line, or starts a new figure at `p`.
void Reach(GpPath &path, const QPointF &p)
{
    // Open marks a figure that later additions continue. A joining line is added only when p
    // differs from the pen position, so contiguous pieces get no zero-length segment.
    if (path.Open) {
        if (path.Path.currentPosition() != p)
            path.Path.lineTo(p);
    }
    else {
        // With no open figure, moveTo starts a new subpath at p, and later additions continue from
        // there.
        path.Path.moveTo(p);
        path.Open = true;
    }
}

template <class P>
Status AddLines(GpPath *path, const P *points, INT count)
{
    if (!path || !points || count <= 0)
        return InvalidParameter;
    for (INT i = 0; i < count; ++i) {
        const QPointF p(points[i].X, points[i].Y);
        // Only the first point may join an open figure. Every later point is a straight line from
        // the one before.
        if (i == 0)
            Reach(*path, p);
        else
            path->Path.lineTo(p);
    }
    return Ok;
}

template <class P>
Status AddPolygon(GpPath *path, const P *points, INT count)
{
    // Fewer than three points is rejected.
    if (!path || !points || count < 3)
        return InvalidParameter;
    // A polygon always begins its own subpath, whatever Open says, and is closed afterwards.
    // Clearing Open makes the next addition start a fresh figure.
    path->Path.moveTo(points[0].X, points[0].Y);
    for (INT i = 1; i < count; ++i)
        path->Path.lineTo(points[i].X, points[i].Y);
    path->Path.closeSubpath();
    path->Open = false;
    return Ok;
}

template <class P>
Status AddCurve(GpPath *path, const P *points, INT count, REAL tension)
{
    if (!path || !points || count < 2)
        return InvalidParameter;
    // Float and integer points both become QPointF here, so a single AddCardinal serves both.
    std::vector<QPointF> pts;
    for (INT i = 0; i < count; ++i)
        pts.emplace_back(points[i].X, points[i].Y);
    gdiplus_detail::AddCardinal(*path, pts.data(), count, tension, false);
    return Ok;
}

Status CombineArea(GpRegion *region, const QPainterPath &other, CombineMode mode)
{
    if (!region)
        return InvalidParameter;
    QPainterPath &a = region->Area;
    switch (mode) {
    case CombineModeReplace: a = other; break;
    case CombineModeIntersect: a = a.intersected(other); break;
    case CombineModeUnion: a = a.united(other); break;
    // Xor is each area minus the other, united; Complement is the part of `other` outside the
    // current area.
    case CombineModeXor: a = a.subtracted(other).united(other.subtracted(a)); break;
    case CombineModeExclude: a = a.subtracted(other); break;
    case CombineModeComplement: a = other.subtracted(a); break;
    // An unknown mode fails and leaves the area unchanged.
    default: return InvalidParameter;
    }
    return Ok;
}

QPainterPath RectArea(double x, double y, double w, double h)
{
    QPainterPath p;
    // normalized() turns a negative width or height into a positive one, so (10,10,-4,6) becomes
    // (6,10,4,6).
    p.addRect(QRectF(x, y, w, h).normalized());
    return p;
}

}  // namespace

namespace gdiplus_detail {

void AddCardinal(GpPath &path, const QPointF *p, int n, double tension, bool closed)
{
    // Each piece from p[i] to p[i+1] is a cubic Bézier whose control points follow the
    // neighbours: tension / 3 of the chord p[i+1] - p[i-1] (an end point stands in for its
    // missing neighbour).
    const double t = tension / 3.0;
    // A closed curve wraps indices, so with n = 4, index -1 is p[3] and index 5 is p[1]. An open
    // curve clamps them, so index -1 is p[0] and index n is p[n-1].
    auto at = [&](int i) {
        if (closed)
            return p[((i % n) + n) % n];
        return p[std::clamp(i, 0, n - 1)];
    };
    // An open curve through n points has n-1 pieces. A closed one adds the piece from p[n-1] back
    // to p[0].
    const int pieces = closed ? n : n - 1;
    // The reservation covers one moveTo or lineTo from Reach plus three elements for each cubic.
    path.Path.reserve(path.Path.elementCount() + 1 + 3 * pieces);
    Reach(path, p[0]);
    for (int i = 0; i < pieces; ++i) {
        // With tension 0.5 (t = 1/6) and points (0,0),(6,0),(12,6), the first piece gets c1 =
        // (0,0) + ((6,0)-(0,0))/6 = (1,0) and c2 = (6,0) - ((12,6)-(0,0))/6 = (4,-1).
        const QPointF c1 = at(i) + t * (at(i + 1) - at(i - 1));
        const QPointF c2 = at(i + 1) - t * (at(i + 2) - at(i));
        path.Path.cubicTo(c1, c2, at(i + 1));
    }
    if (closed) {
        path.Path.closeSubpath();
        path.Open = false;
    }
}

}  // namespace gdiplus_detail

// ---- Paths ---------------------------------------------------------------------------------------

Status GdipCreatePath(GpFillMode brushMode, GpPath **path)
{
    if (!path)
        return InvalidParameter;
    *path = new GpPath;
    (*path)->Fill = brushMode;
    (*path)->Path.setFillRule(brushMode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    return Ok;
}

Status GdipClonePath(GpPath *path, GpPath **clonePath)
{
    if (!path || !clonePath)
        return InvalidParameter;
    *clonePath = new GpPath(*path);
    return Ok;
}

Status GdipDeletePath(GpPath *path)
{
    if (!path)
        return InvalidParameter;
    delete path;
    return Ok;
}

Status GdipResetPath(GpPath *path)
{
    if (!path)
        return InvalidParameter;
    // A reset also goes back to the alternate fill mode.
    path->Path.clear();
    path->Open = false;
    path->Fill = FillModeAlternate;
    path->Path.setFillRule(Qt::OddEvenFill);
    return Ok;
}

Status GdipGetPointCount(GpPath *path, INT *count)
{
    if (!path || !count)
        return InvalidParameter;
    *count = path->Path.elementCount();
    return Ok;
}

Status GdipGetPathWorldBounds(GpPath *path, GpRectF *bounds, const GpMatrix *matrix, const GpPen *pen)
{
    if (!path || !bounds)
        return InvalidParameter;
    // With a matrix, the path is mapped before its box is taken, so a rotation can make the box
    // larger.
    QRectF r = matrix ? matrix->M.map(path->Path).boundingRect() : path->Path.boundingRect();
    // A pen adds half its width on every side, so width 4 grows a 10x10 box to 14x14.
    if (pen) {
        const double h = pen->Width / 2;
        r.adjust(-h, -h, h, h);
    }
    *bounds = {static_cast<REAL>(r.x()), static_cast<REAL>(r.y()), static_cast<REAL>(r.width()),
               static_cast<REAL>(r.height())};
    return Ok;
}

Status GdipStartPathFigure(GpPath *path)
{
    if (!path)
        return InvalidParameter;
    // Only Open is cleared here. The next addition starts a new subpath with moveTo.
    path->Open = false;
    return Ok;
}

Status GdipClosePathFigure(GpPath *path)
{
    if (!path)
        return InvalidParameter;
    // closeSubpath is called only if a figure is open, so closing twice adds nothing.
    if (path->Open)
        path->Path.closeSubpath();
    path->Open = false;
    return Ok;
}

Status GdipAddPathLine(GpPath *path, REAL x1, REAL y1, REAL x2, REAL y2)
{
    const GpPointF p[2] = {{x1, y1}, {x2, y2}};
    return AddLines(path, p, 2);
}

Status GdipAddPathLine2(GpPath *path, const GpPointF *points, INT count)
{
    return AddLines(path, points, count);
}

Status GdipAddPathLine2I(GpPath *path, const GpPoint *points, INT count)
{
    return AddLines(path, points, count);
}

Status GdipAddPathRectangle(GpPath *path, REAL x, REAL y, REAL width, REAL height)
{
    if (!path)
        return InvalidParameter;
    // A non-positive size adds nothing but still reports success. Arcs and pies reject the same
    // input instead.
    if (width <= 0 || height <= 0)
        return Ok;
    const GpPointF p[4] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    return AddPolygon(path, p, 4);
}

Status GdipAddPathRectangleI(GpPath *path, INT x, INT y, INT width, INT height)
{
    return GdipAddPathRectangle(path, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                                static_cast<REAL>(height));
}

Status GdipAddPathArc(GpPath *path, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    if (!path || width <= 0 || height <= 0)
        return InvalidParameter;
    const QRectF r(x, y, width, height);
    QPainterPath arc;
    // Angles are negated for Qt. A scratch path finds where the arc starts, so Reach can join that
    // point to the open figure, or start a figure there, before arcTo continues from it.
    arc.arcMoveTo(r, -startAngle);
    Reach(*path, arc.currentPosition());
    path->Path.arcTo(r, -startAngle, -sweepAngle);
    return Ok;
}

Status GdipAddPathEllipse(GpPath *path, REAL x, REAL y, REAL width, REAL height)
{
    if (!path)
        return InvalidParameter;
    // The ellipse becomes its own closed subpath, so the open figure ends.
    path->Path.addEllipse(QRectF(x, y, width, height));
    path->Open = false;
    return Ok;
}

Status GdipAddPathPie(GpPath *path, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    if (!path || width <= 0 || height <= 0)
        return InvalidParameter;
    const QRectF r(x, y, width, height);
    // The pie starts at the centre. arcTo draws the line out to the arc's start, and closeSubpath
    // draws the line back.
    path->Path.moveTo(r.center());
    path->Path.arcTo(r, -startAngle, -sweepAngle);
    path->Path.closeSubpath();
    path->Open = false;
    return Ok;
}

Status GdipAddPathPolygon(GpPath *path, const GpPointF *points, INT count)
{
    return AddPolygon(path, points, count);
}

Status GdipAddPathPolygonI(GpPath *path, const GpPoint *points, INT count)
{
    return AddPolygon(path, points, count);
}

Status GdipAddPathCurve(GpPath *path, const GpPointF *points, INT count)
{
    // The plain curve calls use a tension of 0.5.
    return AddCurve(path, points, count, 0.5f);
}

Status GdipAddPathCurveI(GpPath *path, const GpPoint *points, INT count)
{
    return AddCurve(path, points, count, 0.5f);
}

Status GdipAddPathCurve2(GpPath *path, const GpPointF *points, INT count, REAL tension)
{
    return AddCurve(path, points, count, tension);
}

Status GdipAddPathCurve2I(GpPath *path, const GpPoint *points, INT count, REAL tension)
{
    return AddCurve(path, points, count, tension);
}

Status GdipAddPathBezier(GpPath *path, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4)
{
    if (!path)
        return InvalidParameter;
    Reach(*path, QPointF(x1, y1));
    path->Path.cubicTo(x2, y2, x3, y3, x4, y4);
    return Ok;
}

Status GdipAddPathBeziers(GpPath *path, const GpPointF *points, INT count)
{
    // The count must be 1 + 3k. For example, 7 points give two cubics that share point 3, and the
    // first point joins through Reach.
    if (!path || !points || count < 4 || (count - 1) % 3 != 0)
        return InvalidParameter;
    Reach(*path, QPointF(points[0].X, points[0].Y));
    for (INT i = 1; i + 2 < count; i += 3)
        path->Path.cubicTo(points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, points[i + 2].X,
                           points[i + 2].Y);
    return Ok;
}

Status GdipAddPathString(GpPath *path, const WCHAR *string, INT length, const GpFontFamily *family, INT style,
                         REAL emSize, const GpRectF *layoutRect, const GpStringFormat *format)
{
    if (!path || !string || !family || !layoutRect || emSize <= 0)
        return InvalidParameter;
    // A negative length means the string ends at a null character.
    const QString text = length < 0 ? QString::fromUtf16(string) : QString::fromUtf16(string, length);
    // Outlines are taken at 100 pixels and scaled to the em size.
    GpFont font{family->Family, 100, style, UnitPixel};
    const QFont qf = font.Native();
    const QFontMetricsF fm(qf);
    const double scale = emSize / 100.0;
    const QStringList lines = text.split(u'\n');
    const double lineHeight = fm.lineSpacing() * scale;
    const double total = lineHeight * lines.size();
    double y = layoutRect->Y;
    // Vertical alignment applies only with a format and a positive height. Centering two 30-unit
    // lines in a height of 100 moves y down by (100-60)/2 = 20.
    if (format && layoutRect->Height > 0) {
        if (format->LineAlign == StringAlignmentCenter)
            y += (layoutRect->Height - total) / 2;
        else if (format->LineAlign == StringAlignmentFar)
            y += layoutRect->Height - total;
    }
    for (const QString &line : lines) {
        const double w = fm.horizontalAdvance(line) * scale;
        // Near alignment indents by a sixth of the em size, for example 2 units at emSize 12.
        double x = layoutRect->X + emSize / 6.0;
        if (format && format->Align != StringAlignmentNear) {
            // With no positive width, room is -w, so Far ends the line at X and Center centres it
            // on X.
            const double room = layoutRect->Width > 0 ? layoutRect->Width - w : -w;
            x = layoutRect->X + (format->Align == StringAlignmentCenter ? room / 2 : room);
        }
        QPainterPath glyphs;
        // Glyphs are placed with their baseline at the ascent, so the line's top sits near y = 0.
        // The transform then scales about the origin and moves the line to (x, y).
        glyphs.addText(0, fm.ascent(), qf, line);
        path->Path.addPath(QTransform(scale, 0, 0, scale, x, y).map(glyphs));
        y += lineHeight;
    }
    // Text adds closed glyph outlines, so the next addition starts a new figure.
    path->Open = false;
    return Ok;
}

// ---- Regions -------------------------------------------------------------------------------------

Status GdipCreateRegion(GpRegion **region)
{
    if (!region)
        return InvalidParameter;
    *region = new GpRegion{InfiniteArea()};
    return Ok;
}

Status GdipCreateRegionRect(const GpRectF *rect, GpRegion **region)
{
    if (!rect || !region)
        return InvalidParameter;
    *region = new GpRegion{RectArea(rect->X, rect->Y, rect->Width, rect->Height)};
    return Ok;
}

Status GdipCreateRegionRectI(const GpRect *rect, GpRegion **region)
{
    if (!rect || !region)
        return InvalidParameter;
    *region = new GpRegion{RectArea(rect->X, rect->Y, rect->Width, rect->Height)};
    return Ok;
}

Status GdipCreateRegionPath(GpPath *path, GpRegion **region)
{
    if (!path || !region)
        return InvalidParameter;
    *region = new GpRegion{path->Path};
    return Ok;
}

Status GdipCloneRegion(GpRegion *region, GpRegion **cloneRegion)
{
    if (!region || !cloneRegion)
        return InvalidParameter;
    *cloneRegion = new GpRegion(*region);
    return Ok;
}

Status GdipDeleteRegion(GpRegion *region)
{
    if (!region)
        return InvalidParameter;
    delete region;
    return Ok;
}

Status GdipCombineRegionRect(GpRegion *region, const GpRectF *rect, CombineMode combineMode)
{
    // A null region is caught in CombineArea.
    if (!rect)
        return InvalidParameter;
    return CombineArea(region, RectArea(rect->X, rect->Y, rect->Width, rect->Height), combineMode);
}

Status GdipCombineRegionPath(GpRegion *region, GpPath *path, CombineMode combineMode)
{
    if (!path)
        return InvalidParameter;
    return CombineArea(region, path->Path, combineMode);
}

Status GdipCombineRegionRegion(GpRegion *region, GpRegion *region2, CombineMode combineMode)
{
    if (!region2)
        return InvalidParameter;
    return CombineArea(region, region2->Area, combineMode);
}

Status GdipIsVisibleRegionPoint(GpRegion *region, REAL x, REAL y, GpGraphics *, BOOL *result)
{
    if (!region || !result)
        return InvalidParameter;
    *result = region->Area.contains(QPointF(x, y)) ? 1 : 0;
    return Ok;
}
