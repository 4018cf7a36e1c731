/*
 * TCanvasPainter draws into the 32-bit pixels of a surface's image, clipped to a visible region
 * and shifted by the offset it takes from a TCanvasPaintState. The constructor converts the
 * state's colours to pixel values once, passing them through canvasraster::ToMono on monochrome
 * surfaces, and picks one of four brush kinds that BrushPixel later samples. Fills, copies and
 * masks write whole rows or combine pixels through canvasraster::Rop2. Wide pens and paths are
 * first rendered by QPainter into an Alpha8 coverage mask and then applied with ColorMask. Writes
 * collect their area in dirty_, and the destructor reports that area to the surface.
 */
#include "platform/ui/CanvasPainter.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cwchar>

namespace {

// `count` pixels from `pixels` on become `value`. A wide character is 32 bits on this platform,
// and the library's wide fill is the fastest way to fill a row.
void FillPixels(std::uint32_t *pixels, int count, std::uint32_t value)
{
    // The pixel row is reinterpreted as wide characters, so this only compiles where wchar_t has
    // the pixel's size; the value goes unchanged into each of the `count` slots.
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    std::wmemset(reinterpret_cast<wchar_t *>(pixels), static_cast<wchar_t>(value), static_cast<std::size_t>(count));
}

// 8 x 8 hatch patterns, row by row, bit 7 = leftmost pixel.
constexpr std::uint8_t kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // horizontal
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal (top-left to bottom-right)
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
    {0x10, 0x10, 0x10, 0xFF, 0x10, 0x10, 0x10, 0x10},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

// On/off run lengths of the cosmetic pen styles.
struct DashPattern {
    // Number of entries of runs in use; the runs alternate drawn, gap, drawn, and so on, starting
    // with a drawn run.
    int count;
    int runs[6];
};
// Example: kDash draws 18 pixels, then leaves a gap of 6, giving a period of 24.
constexpr DashPattern kDash{2, {18, 6}};
constexpr DashPattern kDot{2, {3, 3}};
constexpr DashPattern kDashDot{4, {9, 6, 3, 6}};
constexpr DashPattern kDashDotDot{6, {9, 3, 3, 3, 3, 3}};
constexpr DashPattern kAlternate{2, {1, 1}};

// Returns nullptr for any style without a run table, and PenLine then draws that style as a solid
// line.
const DashPattern *PatternOf(TPenStyle s)
{
    switch (s) {
    case psDash: return &kDash;
    case psDot: return &kDot;
    case psDashDot: return &kDashDot;
    case psDashDotDot: return &kDashDotDot;
    case psAlternate: return &kAlternate;
    default: return nullptr;
    }
}

// True when pixel number `index` of a styled line is drawn (not a gap).
bool DashOn(const DashPattern &p, int index)
{
    // The index wraps within the pattern's period, then runs are subtracted until one contains the
    // position; even runs are drawn. Example with kDashDot (period 24): index 40 gives pos 16,
    // then 7 after the first run and 1 after the second, and 1 < 3 at run 2, so the pixel is
    // drawn.
    int period = 0;
    for (int i = 0; i < p.count; ++i)
        period += p.runs[i];
    int pos = index % period;
    for (int i = 0; i < p.count; ++i) {
        if (pos < p.runs[i])
            return (i % 2) == 0;
        pos -= p.runs[i];
    }
    return true;
}

}  // namespace

TCanvasPainter::TCanvasPainter(const TCanvasPaintState &state)
    : surface_(state.Surface), img_(surface_->Image), mono_(surface_->Monochrome), off_(state.Offset),
      visible_(state.Visible), penStyle_(state.PenStyle), penWidth_(state.PenWidth), rop2_(state.Rop2)
{
    // Cached once per painter: whether the visible region is at most one rectangle, and its
    // bounding box, which PenLine uses to skip lines wholly outside.
    singleRect_ = visible_.rectCount() <= 1;
    visibleRect_ = visible_.boundingRect();

    brushColor_ = ToPixel(state.BrushColor);
    bkColor_ = ToPixel(state.BkColor);
    textColor_ = ToPixel(state.TextColor);
    opaqueBk_ = state.OpaqueBk;
    brushOrg_ = QPoint(state.BrushOrg.X, state.BrushOrg.Y);
    // A non-null pattern image wins over the brush style; otherwise clear and solid are tested,
    // and any other style indexes kHatches by its distance from bsHorizontal, so the hatch styles
    // must follow bsHorizontal in the table's row order.
    if (!state.BrushPattern.isNull()) {
        brushKind_ = BrushKind::Pattern;
        pattern_ = state.BrushPattern;
        patternMono_ = state.BrushPatternMono;
    } else if (state.BrushStyle == bsClear) {
        brushKind_ = BrushKind::Clear;
    } else if (state.BrushStyle == bsSolid) {
        brushKind_ = BrushKind::Solid;
    } else {
        brushKind_ = BrushKind::Hatch;
        hatch_ = kHatches[static_cast<int>(state.BrushStyle) - static_cast<int>(bsHorizontal)];
    }
    penColor_ = ToPixel(state.PenColor);
}

TCanvasPainter::~TCanvasPainter()
{
    // Only a non-empty area is reported, cut to the image rectangle so parts outside the image are
    // dropped.
    if (!dirty_.isEmpty())
        surface_->Drawn(dirty_ & img_.rect());
}

std::uint32_t TCanvasPainter::ToPixel(TColor c) const
{
    // Keeps the low 24 bits of the converted colour, discarding alpha; stored pixels get their
    // alpha forced to 0xFF only when written.
    const std::uint32_t rgb = ColorToPixel(c) & 0xFFFFFFu;
    return mono_ ? canvasraster::ToMono(rgb) : rgb;
}

void TCanvasPainter::Plot(int x, int y, std::uint32_t color, int rop2)
{
    // Pixels outside the visible region are ignored; the raster op combines the colour with the
    // existing RGB, and the result is written fully opaque.
    if (!InVisible(x, y))
        return;
    auto *line = reinterpret_cast<std::uint32_t *>(img_.scanLine(y));
    std::uint32_t v = canvasraster::Rop2(rop2, color, line[x] & 0xFFFFFFu) & 0xFFFFFFu;
    if (mono_)
        v = canvasraster::ToMono(v);
    line[x] = 0xFF000000u | v;
    TouchPixel(x, y);
}

bool TCanvasPainter::BrushPixel(int x, int y, std::uint32_t &out) const
{
    switch (brushKind_) {
    case BrushKind::Clear: return false;
    case BrushKind::Solid: out = brushColor_; return true;
    case BrushKind::Hatch: {
        // Position inside the 8 x 8 hatch cell relative to the brush origin; `& 7` keeps negative
        // offsets in 0..7, so -3 becomes 5. A clear bit yields bkColor_ only when the background
        // is opaque; otherwise the pixel is left alone.
        const int px = (x - brushOrg_.x()) & 7, py = (y - brushOrg_.y()) & 7;
        if (hatch_[py] & (0x80 >> px)) {
            out = brushColor_;
            return true;
        }
        if (!opaqueBk_)
            return false;
        out = bkColor_;
        return true;
    }
    case BrushKind::Pattern: {
        const int w = pattern_.width(), h = pattern_.height();
        // `%` is negative for points left of or above the origin, so w or h is added back: with w
        // = 8, an offset of -3 gives -3, then 5.
        int px = (x - brushOrg_.x()) % w, py = (y - brushOrg_.y()) % h;
        if (px < 0) px += w;
        if (py < 0) py += h;
        const std::uint32_t v = pattern_.pixel(px, py) & 0xFFFFFFu;
        // A monochrome pattern takes the text colour for black and the background colour for white.
        out = patternMono_ ? (v == 0 ? textColor_ : bkColor_) : v;
        // Pattern pixels come straight from the image rather than through ToPixel, so the
        // monochrome mapping is applied here.
        if (mono_)
            out = canvasraster::ToMono(out);
        return true;
    }
    }
    return false;
}

void TCanvasPainter::FillRows(const QRect &r, std::uint32_t color)
{
    // Overwrites with one precomputed opaque value and no raster op; each visible part of r is
    // filled row by row and then added to dirty_.
    color &= 0xFFFFFFu;
    const std::uint32_t value = 0xFF000000u | (mono_ ? canvasraster::ToMono(color) : color);
    for (const QRect &part : visible_.intersected(QRegion(r))) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            auto *line = reinterpret_cast<std::uint32_t *>(img_.scanLine(y));
            FillPixels(line + part.left(), part.width(), value);
        }
        dirty_ |= part;
    }
}

void TCanvasPainter::FillSolid(const QRect &r, std::uint32_t color)
{
    FillRows(r, color);
}

void TCanvasPainter::FillRect(const QRect &r, int rop2)
{
    // Nothing is drawn for an empty rectangle or a brush that does not paint. For other brush
    // kinds or raster ops each pixel is combined, and a pixel the brush leaves out (a hatch gap on
    // a transparent background) keeps its colour d.
    if (!BrushPaints() || r.isEmpty())
        return;
    // A solid brush copied is one colour over the whole rectangle.
    if (brushKind_ == BrushKind::Solid && rop2 == 13) {
        FillRows(r, brushColor_);
        return;
    }
    ForEach(QRegion(r), [this, rop2](int x, int y, std::uint32_t d) {
        std::uint32_t b;
        return BrushPixel(x, y, b) ? canvasraster::Rop2(rop2, b, d) : d;
    });
}

void TCanvasPainter::CopyPixels(const QRect &r, const QImage &src, QPoint at)
{
    // The destination (x, y) takes source pixel (x + at.x, y + at.y), and from..to are the columns
    // whose source x lies inside src. Example: at.x = -5, a source width of 20 and a part spanning
    // 0..29 give from 5 and to 15, so columns 5..14 are copied while the rest only become opaque.
    for (const QRect &part : visible_.intersected(QRegion(r))) {
        // Columns of the part that have a source pixel; the others only keep their colour.
        const int from = std::max(part.left(), -at.x());
        const int to = std::min(part.right() + 1, src.width() - at.x());
        for (int y = part.top(); y <= part.bottom(); ++y) {
            auto *line = reinterpret_cast<std::uint32_t *>(img_.scanLine(y));
            const int v = y + at.y();
            // A row with no source row, or a part with no source columns, gets a null source, and
            // the whole row only gets opaque alpha.
            const auto *source = v >= 0 && v < src.height() && from < to
                                     ? reinterpret_cast<const std::uint32_t *>(src.constScanLine(v))
                                     : nullptr;
            const int end = part.right() + 1;
            // The clamps keep copyFrom <= copyTo within the part, so the three loops cover every
            // column exactly once.
            const int copyFrom = source ? std::clamp(from, part.left(), end) : end;
            const int copyTo = source ? std::clamp(to, copyFrom, end) : end;
            for (int x = part.left(); x < copyFrom; ++x)
                line[x] |= 0xFF000000u;
            for (int x = copyFrom; x < copyTo; ++x)
                line[x] = 0xFF000000u | (source[x + at.x()] & 0xFFFFFFu);
            for (int x = copyTo; x < end; ++x)
                line[x] |= 0xFF000000u;
        }
        dirty_ |= part;
    }
}

void TCanvasPainter::FillMask(const QImage &mask, QPoint at, int rop2)
{
    if (!BrushPaints())
        return;
    ForEachMasked(mask, at, [&](int x, int y, std::uint32_t d) {
        std::uint32_t b;
        return BrushPixel(x, y, b) ? canvasraster::Rop2(rop2, b, d) : d;
    });
}

void TCanvasPainter::ColorMask(const QImage &mask, QPoint at, std::uint32_t color, int rop2)
{
    // Other raster ops and monochrome surfaces are combined pixel by pixel; only rop2 13 on a
    // colour surface takes the direct row path below.
    if (rop2 != 13 || mono_) {
        ForEachMasked(mask, at, [&](int, int, std::uint32_t d) { return canvasraster::Rop2(rop2, color, d); });
        return;
    }
    // The pen copied: the colour where the mask is set, every other pixel as it is.
    const std::uint32_t value = 0xFF000000u | (color & 0xFFFFFFu);
    // The mask is read one byte per pixel, as in PaintMask's Alpha8 masks, at offset (x - at.x, y
    // - at.y); bytes of 128 or more count as set, and unset pixels keep their colour but become
    // opaque.
    for (const QRect &part : visible_.intersected(QRegion(QRect(at, mask.size())))) {
        const int width = part.width();
        for (int y = part.top(); y <= part.bottom(); ++y) {
            auto *line = reinterpret_cast<std::uint32_t *>(img_.scanLine(y)) + part.left();
            const uchar *m = mask.constScanLine(y - at.y()) + (part.left() - at.x());
            for (int i = 0; i < width; ++i)
                line[i] = m[i] >= 128 ? value : (line[i] | 0xFF000000u);
        }
        dirty_ |= part;
    }
}

namespace {

// A mask of `bounds` (surface coordinates) in which `paint` draws, with the painter set up for
// surface coordinates and no antialiasing; null for empty bounds.
template <class Paint>
QImage PaintMask(const QRect &bounds, Paint paint)
{
    // Empty bounds yield a null image, which callers check with isNull before applying it.
    if (bounds.isEmpty())
        return {};
    QImage mask(bounds.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The painter lives in its own scope so it finishes drawing before the mask is returned;
        // the translation maps surface coordinates onto the mask's origin.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-bounds.left(), -bounds.top());
        paint(p);
    }
    return mask;
}

}  // namespace

QImage TCanvasPainter::FillPathMask(const QPainterPath &path, QRect &bounds, Qt::FillRule rule)
{
    // The control-point box is rounded outward and widened by one pixel; it is returned through
    // `bounds` so the caller can place the mask on the surface.
    bounds = path.controlPointRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    return PaintMask(bounds, [&](QPainter &p) {
        QPainterPath filled = path;
        filled.setFillRule(rule);
        p.fillPath(filled, QColor(0, 0, 0, 255));
    });
}

QImage TCanvasPainter::StrokePathMask(const QPainterPath &path, int width, QRect &bounds)
{
    // The margin of half the width plus 2 leaves room for round caps and joins; for example, width
    // 5 grows the box by 4 on each side.
    const int grow = width / 2 + 2;
    bounds = path.controlPointRect().toAlignedRect().adjusted(-grow, -grow, grow, grow);
    return PaintMask(bounds, [&](QPainter &p) {
        QPen pen(QColor(0, 0, 0, 255));
        // Widths of 1 or less use pen width 0, QPainter's one-pixel cosmetic pen.
        pen.setWidth(width <= 1 ? 0 : width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    });
}

bool TCanvasPainter::PenPaints() const
{
    return penStyle_ != psClear;
}

int TCanvasPainter::PenWidth() const
{
    return std::max(1, penWidth_);
}

void TCanvasPainter::PenLine(int x0, int y0, int x1, int y1, int &styleIndex)
{
    // styleIndex is in/out: it carries the dash position from one segment to the next.
    if (penStyle_ == psClear)
        return;
    const int rop2 = rop2_;
    // The +0.5 puts the path through pixel centres; this branch ignores the dash table and does
    // not advance styleIndex.
    if (penWidth_ > 1) {
        // Geometric pen: round ends, both end points covered, always solid.
        QPainterPath path(QPointF(X(x0) + 0.5, Y(y0) + 0.5));
        path.lineTo(X(x1) + 0.5, Y(y1) + 0.5);
        QRect bounds;
        QImage mask = StrokePathMask(path, penWidth_, bounds);
        if (!mask.isNull())
            ColorMask(mask, bounds.topLeft(), penColor_, rop2);
        return;
    }
    // A line wholly outside the visible part only moves the style on, by one step per pixel.
    const QRect box =
        QRect(QPoint(X(std::min(x0, x1)), Y(std::min(y0, y1))), QPoint(X(std::max(x0, x1)), Y(std::max(y0, y1))));
    // Example: a hidden line from (0,0) to (10,3) advances styleIndex by 10, the length of its
    // longer axis.
    if (!box.intersects(visibleRect_)) {
        styleIndex += std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        return;
    }
    const DashPattern *dash = PatternOf(penStyle_);
    // In the solid case styleIndex still advances for every line pixel, hidden or not, so a later
    // dashed segment keeps its phase.
    if (!dash) {
        // A solid line: each pixel the pen's colour, the row looked up once per row.
        int row = -1;
        std::uint32_t *line = nullptr;
        canvasraster::ForEachLinePixel(X(x0), Y(y0), X(x1), Y(y1), [&](int x, int y) {
            ++styleIndex;
            if (!InVisible(x, y))
                return;
            // The scan line is looked up again only when the row changes.
            if (y != row) {
                row = y;
                line = reinterpret_cast<std::uint32_t *>(img_.scanLine(y));
            }
            std::uint32_t v = canvasraster::Rop2(rop2, penColor_, line[x] & 0xFFFFFFu) & 0xFFFFFFu;
            if (mono_)
                v = canvasraster::ToMono(v);
            line[x] = 0xFF000000u | v;
            TouchPixel(x, y);
        });
        return;
    }
    // Dashed lines: drawn runs use the pen colour and gaps use the background colour only when it
    // is opaque, both through Plot with the raster op; the index advances once per pixel.
    canvasraster::ForEachLinePixel(X(x0), Y(y0), X(x1), Y(y1), [&](int x, int y) {
        if (DashOn(*dash, styleIndex))
            Plot(x, y, penColor_, rop2);
        else if (opaqueBk_)
            Plot(x, y, bkColor_, rop2);
        ++styleIndex;
    });
}

void TCanvasPainter::PenPolyline(const TPoint *points, int count, bool close)
{
    // Fewer than two points draw nothing.
    if (penStyle_ == psClear || count < 2)
        return;
    // A wide polyline is stroked as one path so its corners get round joins; closeSubpath adds the
    // edge from the last point back to the first.
    if (penWidth_ > 1) {
        QPainterPath path(QPointF(X(points[0].X) + 0.5, Y(points[0].Y) + 0.5));
        for (int i = 1; i < count; ++i)
            path.lineTo(X(points[i].X) + 0.5, Y(points[i].Y) + 0.5);
        if (close)
            path.closeSubpath();
        QRect bounds;
        QImage mask = StrokePathMask(path, penWidth_, bounds);
        if (!mask.isNull())
            ColorMask(mask, bounds.topLeft(), penColor_, rop2_);
        return;
    }
    // Thin segments share one style counter, starting at 0, so dashes continue around corners and
    // across the closing edge.
    int style = 0;
    for (int i = 1; i < count; ++i)
        PenLine(points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y, style);
    if (close)
        PenLine(points[count - 1].X, points[count - 1].Y, points[0].X, points[0].Y, style);
}
