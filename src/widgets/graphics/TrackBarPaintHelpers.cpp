/*
 * Free painting helpers for a track bar: GDI canvas routines (band and directional gradients, 3D
 * frames, dotted focus rectangles, triangle and pointer thumbs) and GDI+ routines (round-rect and
 * pointer paths, a two-half "mirror" fill and its border). Every polygon thumb ends in
 * DrawPolygonThumb, which clips the canvas to the polygon, fills the thumb's rectangle with
 * DrawDirectionalGradient or a plain colour and then outlines the polygon. DrawDirectionalGradient
 * splits the in-out directions into two mirrored DrawBandGradient calls. The path-creating
 * functions return a path made with new that the caller owns, as DrawRoundRectPath shows by
 * holding it in a unique_ptr.
 */
#include "widgets/graphics/TrackBarPaintHelpers.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/runtime/SysUtils.h"
#include "platform/ui/Region.h"

namespace trackbar {

namespace {

void DrawLine(TCanvas *canvas, int x1, int y1, int x2, int y2)
{
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
}

TGPRectF RectF(const TRect &r)
{
    return MakeRect(static_cast<REAL>(r.Left), static_cast<REAL>(r.Top), static_cast<REAL>(r.Width()),
                    static_cast<REAL>(r.Height()));
}

// Fills the polygon with the look's gradient (or plain colour) and outlines it.
void DrawPolygonThumb(TCanvas *canvas, const TRect &r, const std::vector<TPoint> &points, const TPolygonThumbLook &look)
{
    // A Color of clNone skips the fill and a Border of clNone skips the outline, so a look with
    // both set to clNone draws nothing.
    if (look.Color != clNone) {
        // The gradient or FillRect covers the whole rectangle r; the polygon clip keeps it inside
        // the shape. SaveDC and RestoreDC(-1) bracket the clip so the canvas's earlier clip region
        // comes back; without the pair every later drawing on this canvas would stay clipped to
        // the thumb.
        canvas->SaveDC();
        const TRegion shape = TRegion::Polygon(points);
        canvas->CombineClipRegion(shape, TRegionCombine::And);
        if (look.ColorTo != clNone)
            DrawDirectionalGradient(canvas, look.Color, look.ColorTo, static_cast<TGradientDirection>(look.Gradient), r,
                                    look.Steps);
        else
            canvas->FillRect(r, look.Color);
        canvas->RestoreDC(-1);
    }
    if (look.Border != clNone) {
        canvas->Pen()->SetColor(look.Border);
        // A clear brush makes Polygon draw only the outline over the fill just painted; the style
        // goes back to solid for later drawing.
        canvas->Brush()->SetStyle(bsClear);
        canvas->Polygon(points);
        canvas->Brush()->SetStyle(bsSolid);
    }
}

}  // namespace

// A step count of zero or less is treated as one band of the start colour.
void DrawBandGradient(TCanvas *canvas, TColor from, TColor to, bool horizontal, TRect r, int steps)
{
    if (steps <= 0)
        steps = 1;
    // The far edge is pulled in by one pixel before the band size is worked out.
    if (horizontal)
        --r.Right;
    else
        --r.Bottom;
    const TColor a = ColorToRGB(from), z = ColorToRGB(to);
    // Per-channel colour change per band, kept fractional and rounded per band, so the last band
    // gets from + (steps - 1) * delta and never quite reaches `to`. Example: red 0 to 255 in 3
    // steps gives bands of 0, 85 and 170.
    const double dr = static_cast<double>(GetRValue(z) - GetRValue(a)) / steps;
    const double dg = static_cast<double>(GetGValue(z) - GetGValue(a)) / steps;
    const double db = static_cast<double>(GetBValue(z) - GetBValue(a)) / steps;
    const double band = static_cast<double>(horizontal ? r.Width() : r.Height()) / steps;
    // Each strip is one pixel wider than the rounded band so rounded start positions leave no gap;
    // neighbours overlap by up to a pixel. Example: width 90 after the shrink, 3 steps: band 30,
    // width 31, strips 0-31, 30-61 and 60-91.
    const int width = RoundToInt(band) + 1;
    for (int n = 0; n < steps; ++n) {
        const TColor color = RGB(GetRValue(a) + RoundToInt(n * dr), GetGValue(a) + RoundToInt(n * dg),
                                 GetBValue(a) + RoundToInt(n * db));
        const int start = RoundToInt(n * band);
        const TRect strip = horizontal ? TRect(r.Left + start, r.Top, r.Left + start + width, r.Bottom)
                                       : TRect(r.Left, r.Top + start, r.Right, r.Top + start + width);
        // Empty strips and strips the canvas reports as not visible are skipped, which saves fills
        // outside the clip.
        if (strip.Right > strip.Left && strip.Bottom > strip.Top && canvas->RectVisible(strip))
            canvas->FillRect(strip, color);
    }
}

void DrawDirectionalGradient(TCanvas *canvas, TColor from, TColor to, TGradientDirection direction, const TRect &r,
                             int steps)
{
    // Only the four listed directions draw anything; any other value leaves the canvas untouched.
    switch (direction) {
    case gdHorizontal: DrawBandGradient(canvas, from, to, true, r, steps); break;
    case gdVertical: DrawBandGradient(canvas, from, to, false, r, steps); break;
    case gdHorizontalInOut: {
        // The in-out forms split at the middle (width 101 from 0: halves 0-50 and 50-101) and run
        // the second half from `to` back to `from`, so `to` meets itself in the middle and `from`
        // sits at both edges.
        const int mid = r.Left + r.Width() / 2;
        DrawBandGradient(canvas, from, to, true, TRect(r.Left, r.Top, mid, r.Bottom), steps);
        DrawBandGradient(canvas, to, from, true, TRect(mid, r.Top, r.Right, r.Bottom), steps);
        break;
    }
    case gdVerticalInOut: {
        const int mid = r.Top + r.Height() / 2;
        DrawBandGradient(canvas, from, to, false, TRect(r.Left, r.Top, r.Right, mid), steps);
        DrawBandGradient(canvas, to, from, false, TRect(r.Left, mid, r.Right, r.Bottom), steps);
        break;
    }
    }
}

void MeasureText(TCanvas *canvas, TFont *font, const QString &text, int &width, int &height)
{
    // The canvas's own font is copied before the measuring font is set and put back afterwards, so
    // the caller's canvas font is the same after the call.
    TFont saved;
    saved.Assign(canvas->Font());
    canvas->SetFont(font);
    width = canvas->TextWidth(text);
    height = canvas->TextHeight(text);
    canvas->SetFont(&saved);
}

// `percent` is the share of `a`: 100 or more returns `a` unchanged, 0 or less returns `b`.
// Example: 25 percent of white over black gives 0.25 * 255 = 63.75, rounded to 64 in each channel.
TColor MixColors(TColor a, TColor b, int percent)
{
    if (percent >= 100)
        return a;
    if (percent <= 0)
        return b;
    // ColorToRGB resolves system colours to real RGB before the channels are split.
    const TColor ca = ColorToRGB(a), cb = ColorToRGB(b);
    const double f = percent / 100.0;
    const auto mix = [f](int x, int y) { return RoundToInt(f * x + (1 - f) * y); };
    return RGB(mix(GetRValue(ca), GetRValue(cb)), mix(GetGValue(ca), GetGValue(cb)), mix(GetBValue(ca), GetBValue(cb)));
}

void Draw3DFrame(TCanvas *canvas, const TRect &r, bool raised, TColor light, TColor dark)
{
    // Draws a two-colour double frame: the first pen draws the outer left and top lines and an
    // inner right and bottom line at R-2 and B-2; the second draws the outermost right and bottom
    // lines at R-1 and B-1 and an inner left and top line at L+1 and T+1. `raised` swaps which of
    // light and dark goes first.
    const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
    canvas->Pen()->SetColor(raised ? dark : light);
    // The left outer line is drawn only for rectangles taller than two pixels.
    if (r.Height() > 2)
        DrawLine(canvas, L, T, L, B);
    DrawLine(canvas, L, T, R, T);
    DrawLine(canvas, R - 2, T, R - 2, B - 2);
    DrawLine(canvas, R - 2, B - 2, L, B - 2);
    canvas->Pen()->SetColor(raised ? light : dark);
    DrawLine(canvas, L + 1, B - 1, R - 1, B - 1);
    DrawLine(canvas, R - 1, B - 1, R - 1, T - 1);
    DrawLine(canvas, L + 1, B - 1, L + 1, T + 1);
    DrawLine(canvas, L + 1, T + 1, R - 2, T + 1);
}

ARGB ColorToARGB(TColor color)
{
    // The alpha is always 0xFF: the result is fully opaque, with system colours resolved first.
    const TColor c = ColorToRGB(color);
    return 0xFF000000u | (static_cast<ARGB>(GetRValue(c)) << 16) | (static_cast<ARGB>(GetGValue(c)) << 8) |
           static_cast<ARGB>(GetBValue(c));
}

TGPGraphicsPath *CreateRoundRectPath(int x, int y, int width, int height, int radius)
{
    auto *path = new TGPGraphicsPath();
    // Each corner arc has a diameter of twice the radius; the four arcs go clockwise from the
    // top-left corner and CloseFigure joins the last arc back to the first, with the straight
    // edges implied between arcs.
    const REAL d = static_cast<REAL>(2 * radius);
    const REAL fx = static_cast<REAL>(x), fy = static_cast<REAL>(y);
    const REAL fr = static_cast<REAL>(x + width), fb = static_cast<REAL>(y + height);
    path->AddArc(fx, fy, d, d, 180, 90);
    path->AddArc(fr - d, fy, d, d, 270, 90);
    path->AddArc(fr - d, fb - d, d, d, 0, 90);
    path->AddArc(fx, fb - d, d, d, 90, 90);
    path->CloseFigure();
    return path;
}

void DrawRoundRectPath(TGPGraphics *graphics, int x, int y, int width, int height, int radius, TColor color)
{
    // The path is freed when the unique_ptr goes out of scope; only the outline is drawn, with a
    // one-pixel pen.
    std::unique_ptr<TGPGraphicsPath> path(CreateRoundRectPath(x, y, width, height, radius));
    TGPPen pen(ColorToARGB(color), 1);
    graphics->DrawPath(&pen, path.get());
}

TGPGraphicsPath *CreatePointerPath(const TRect &r, bool vertical, bool first, bool second, int half)
{
    std::vector<TGPPoint> points;
    // Right and bottom are taken as the last pixel inside the rectangle.
    const int L = r.Left, T = r.Top, R = r.Right - 1, B = r.Bottom - 1;
    if (!vertical) {
        // A horizontal bar's thumb points up and/or down.
        const int mid = L + (R - L) / 2;
        // A tip on a side moves that side's edge inwards by `half` and puts the tip at the middle
        // of the side. Example: L 0, R 10, T 0, B 20, half 5, first only: points (0,5), (5,0),
        // (10,5), (10,20), (0,20).
        const int top = first ? T + half : T, bottom = second ? B - half : B;
        points.push_back(MakePoint(L, top));
        if (first)
            points.push_back(MakePoint(mid, T));
        points.push_back(MakePoint(R, top));
        points.push_back(MakePoint(R, bottom));
        if (second)
            points.push_back(MakePoint(mid, B));
        points.push_back(MakePoint(L, bottom));
    } else {
        // Vertical bars mirror the horizontal case: `first` puts the tip on the left, `second` on
        // the right.
        const int mid = T + (B - T) / 2;
        const int left = first ? L + half : L, right = second ? R - half : R;
        points.push_back(MakePoint(left, T));
        points.push_back(MakePoint(right, T));
        if (second)
            points.push_back(MakePoint(R, mid));
        points.push_back(MakePoint(right, B));
        points.push_back(MakePoint(left, B));
        if (first)
            points.push_back(MakePoint(L, mid));
    }
    auto *path = new TGPGraphicsPath(FillModeAlternate);
    path->AddPolygon(points.data(), static_cast<INT>(points.size()));
    return path;
}

void FillMirrorHalf(TGPGraphics *graphics, const TRect &r, TColor color, bool upper, TGDIPGradient gradient,
                    TColor colorTo)
{
    // An empty or inverted rectangle draws nothing.
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    const TGPRectF rf = RectF(r);
    // Radial: the half is first filled solid in `color`, then a path gradient over an ellipse of
    // the same rectangle blends from `colorTo` at the middle of the top edge (upper half) or
    // bottom edge (lower half) out to `color`. The upper ellipse is shifted up by half its height
    // minus two.
    if (gradient == ggRadial) {
        TGPSolidBrush solid(ColorToARGB(color));
        graphics->FillRectangle(&solid, rf);
        TGPGraphicsPath ellipse;
        TGPRectF e = rf;
        if (upper)
            e.Y -= e.Height / 2 - 2;
        ellipse.AddEllipse(e);
        TGPPathGradientBrush brush(&ellipse);
        brush.SetCenterPoint(MakePoint(rf.X + rf.Width / 2, upper ? rf.Y : rf.Y + rf.Height));
        brush.SetCenterColor(ColorToARGB(colorTo));
        ARGB surround = ColorToARGB(color);
        INT count = 1;
        brush.SetSurroundColors(&surround, count);
        graphics->FillRectangle(&brush, rf);
        return;
    }
    // Any gradient value other than radial and the two diagonals draws a vertical gradient.
    const LinearGradientMode mode = gradient == ggDiagonalForward    ? LinearGradientModeForwardDiagonal
                                    : gradient == ggDiagonalBackward ? LinearGradientModeBackwardDiagonal
                                                                     : LinearGradientModeVertical;
    TGPRectF grown = rf;
    grown.Height += 1;  // the brush repeats beyond its rectangle: keep the last row in the gradient
    TGPLinearGradientBrush brush(grown, ColorToARGB(color), ColorToARGB(colorTo), mode);
    graphics->FillRectangle(&brush, rf);
}

void DrawMirrorBorder(TGPGraphics *graphics, const TRect &r, TMirrorKind kind, TColor border, TColor light)
{
    // A round border is drawn in the largest square centred in r. Example: 40 x 20 at (0,0) gives
    // a 20 x 20 square at left 10.
    TRect square = r;
    if (kind == TMirrorKind::Round) {
        const int side = std::min(r.Width(), r.Height());
        square = r.Width() > r.Height() ? Bounds(r.Left + (r.Width() - side) / 2, r.Top, side, side)
                                        : Bounds(r.Left, r.Top + (r.Height() - side) / 2, side, side);
    }
    // The width and height shrink by 1 plus twice the inset so a one-pixel pen stays inside the
    // square.
    const auto outline = [&](TColor color, int inset) {
        TGPPen pen(ColorToARGB(color), 1);
        const TGPRectF f = MakeRect(static_cast<REAL>(square.Left + inset), static_cast<REAL>(square.Top + inset),
                                    static_cast<REAL>(square.Width() - 1 - 2 * inset),
                                    static_cast<REAL>(square.Height() - 1 - 2 * inset));
        if (kind == TMirrorKind::Round)
            graphics->DrawEllipse(&pen, f);
        else
            graphics->DrawRectangle(&pen, f);
    };
    // The light line goes on the outside; a round border then sits one pixel inside it, while a
    // rectangular border is drawn over the light line at the same inset.
    if (light != clNone)
        outline(light, 0);
    if (border != clNone)
        outline(border, kind == TMirrorKind::Round ? 1 : 0);
}

void DrawMirrorFill(TGPGraphics *graphics, const TRect &r, TGDIPGradient gradientMirror, TGDIPGradient gradient,
                    TColor mirrorTo, TColor mirror, TColor colorTo, TColor color, TColor border, TColor light,
                    TMirrorKind kind)
{
    graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    // The fill is drawn only when all four colours are set; otherwise only the border and light
    // line are drawn.
    if (color != clNone && colorTo != clNone && mirror != clNone && mirrorTo != clNone) {
        // The lower half starts one row above the middle and the upper half ends one row below it,
        // so the two overlap by two rows and the upper half, painted last, covers the seam.
        // Example: top 0, height 20: lower 9-20, upper 0-11.
        const int mid = r.Top + r.Height() / 2;
        FillMirrorHalf(graphics, TRect(r.Left, mid - 1, r.Right, r.Bottom), mirror, false, gradientMirror, mirrorTo);
        FillMirrorHalf(graphics, TRect(r.Left, r.Top, r.Right, mid + 1), color, true, gradient, colorTo);
    }
    DrawMirrorBorder(graphics, r, kind, border, light);
}

void DrawFocusRectangle(TCanvas *canvas, const TRect &r, TColor color)
{
    canvas->Pen()->SetColor(color);
    // The pen's colour and width stay as set here after the call; only its style and the
    // background mode are put back.
    canvas->Pen()->SetStyle(psAlternate);
    canvas->Pen()->SetWidth(1);
    // The pixels between the dots keep what is there.
    const int mode = canvas->SetBkMode(TRANSPARENT);
    DrawLine(canvas, r.Left, r.Top, r.Right, r.Top);
    DrawLine(canvas, r.Right, r.Top, r.Right, r.Bottom);
    DrawLine(canvas, r.Right, r.Bottom, r.Left, r.Bottom);
    DrawLine(canvas, r.Left, r.Bottom, r.Left, r.Top);
    canvas->SetBkMode(mode);
    canvas->Pen()->SetStyle(psSolid);
}

void DrawTriangleThumb(TCanvas *canvas, const TRect &r, int kind, const TPolygonThumbLook &look)
{
    // Kind 0 points right, 1 left, 2 up, 3 down, and any other value draws a diamond; right and
    // bottom are the last pixels inside r.
    const int L = r.Left, T = r.Top, R = r.Right - 1, B = r.Bottom - 1;
    const int w = R - L, h = B - T;
    std::vector<TPoint> points;
    switch (kind) {
    case 0: points = {TPoint(L, B), TPoint(L, T), TPoint(R, T + h / 2)}; break;
    case 1: points = {TPoint(L, T + h / 2), TPoint(R, T), TPoint(R, B)}; break;
    case 2: points = {TPoint(L, B), TPoint(L + w / 2, T), TPoint(R, B)}; break;
    case 3: points = {TPoint(L, T), TPoint(R, T), TPoint(L + w / 2, B)}; break;
    default: points = {TPoint(L, T + h / 2), TPoint(L + w / 2, T), TPoint(R, T + h / 2), TPoint(L + w / 2, B)}; break;
    }
    DrawPolygonThumb(canvas, r, points, look);
}

namespace {

// A pointer whose tip sits at one end of the side it points to: the top or left end with
// `leftUp`, the bottom or right end otherwise; the opposite side stays square.
std::vector<TPoint> CornerPointer(const TRect &r, int kind, bool leftUp)
{
    const int L = r.Left, T = r.Top, R = r.Right - 1, B = r.Bottom - 1;
    const int w = R - L, h = B - T;
    switch (kind) {
    case 0:  // points right
        return leftUp ? std::vector<TPoint>{{L, T}, {R, T}, {L + w / 2, B}, {L, B}}
                      : std::vector<TPoint>{{L, T}, {L + w / 2, T}, {R, B}, {L, B}};
    case 1:  // points left
        return leftUp ? std::vector<TPoint>{{L, T}, {R, T}, {R, B}, {L + w / 2, B}}
                      : std::vector<TPoint>{{L + w / 2, T}, {R, T}, {R, B}, {L, B}};
    case 2:  // points up
        return leftUp ? std::vector<TPoint>{{L, T}, {R, T + h / 2}, {R, B}, {L, B}}
                      : std::vector<TPoint>{{R, T}, {R, B}, {L, B}, {L, T + h / 2}};
    case 3:  // points down
        return leftUp ? std::vector<TPoint>{{L, T}, {R, T}, {R, B - h / 2}, {L, B}}
                      : std::vector<TPoint>{{L, T}, {R, T}, {R, B}, {L, B - h / 2}};
    // Any other kind draws the same diamond as DrawTriangleThumb's default.
    default: return {{L, T + h / 2}, {L + w / 2, T}, {R, T + h / 2}, {L + w / 2, B}};
    }
}

}  // namespace

void DrawPointerThumbLeftUp(TCanvas *canvas, const TRect &r, int kind, const TPolygonThumbLook &look)
{
    // The LeftUp form puts the tip at the top or left end; DrawPointerThumbRightUp below puts it
    // at the bottom or right end.
    DrawPolygonThumb(canvas, r, CornerPointer(r, kind, true), look);
}

void DrawPointerThumbRightUp(TCanvas *canvas, const TRect &r, int kind, const TPolygonThumbLook &look)
{
    DrawPolygonThumb(canvas, r, CornerPointer(r, kind, false), look);
}

}  // namespace trackbar
