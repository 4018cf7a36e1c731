// TiPlotAxis: the band's size for the layout, and the drawing of labels, scale line, ticks, title
// and selection frame, and of the data view's grid lines at the ticks.

#include "plotlib/axes/iPlotAxis.h"

#include "platform/runtime/SysUtils.h"
#include "platform/ui/Canvas.h"
#include "plotlib/base/iHelpers.h"
#include "plotlib/plot/iPlotHost.h"

#include <algorithm>
#include <cmath>

namespace {

// True for a label angle of 0 or 180 degrees, where the text runs left to right on the screen.
// Combined with Horizontal(), it decides whether a label runs along the axis or across it.
bool Straight(TiRotationAngle Rotation)
{
    return Rotation == ira000 || Rotation == ira180;
}

bool QuarterTurn(TiRotationAngle Rotation)
{
    return Rotation == ira090 || Rotation == ira270;
}

// Any style other than dash or dot draws a solid line, solid included.
TPenStyle GridPenStyle(TiPlotGridLineStyle Style)
{
    switch (Style) {
    case ipglsDash: return psDash;
    case ipglsDot: return psDot;
    case ipglsSolid: break;
    }
    return psSolid;
}

}  // namespace

// ---- Sizes for the layout -----------------------------------------------------------------------

int TiPlotAxis::GetRequiredWidth(TCanvas *Canvas)
{
    // Thickness of the axis band across the scale: margins, the longest tick, the label margin and
    // extent, and, on a non-Cartesian axis, the title. Example: inner margin 2, outer 3, major
    // tick 7, minor 3, label margin 4, label extent 12, no title gives FTitleOffset = 7+2+4+12 =
    // 25 and FRequiredWidth = 2+3+7+4+12 = 28.
    int title = 0;
    if (FTitleShow && !IsCartesian()) {
        Canvas->Font()->Assign(FTitleFont.get());
        const int h = iTextHeightMultiLine(Canvas, FTitle);
        // The title takes FTitleMargin of its line height as a gap, then its width when rotated or
        // its height otherwise. Example: h=14, margin 0.5, not rotated gives 7+14 = 21.
        title = RoundToInt(h * FTitleMargin + (FTitleRotated ? iTextWidthMultiLine(Canvas, FTitle) : h));
    }
    // The 0 in the list keeps negative tick lengths from shrinking the band.
    const int ticks = FScaleLinesShow ? std::max({0, FMajorLength, FMinorLength}) : 0;
    int labelMargin = 0;
    int labelExtent = 0;
    if (FLabelsVisible) {
        Canvas->Font()->Assign(FLabelsFont.get());
        // The gap to the labels is measured against the height of one line ("A"), not against the
        // labels themselves.
        labelMargin = RoundToInt(iTextHeightMultiLine(Canvas, QStringLiteral("A")) * FLabelsMargin);
        // Across the band a label takes its height when it runs along the axis, else its width.
        const bool alongAxis = Horizontal() ? Straight(FLabelsRotation) : QuarterTurn(FLabelsRotation);
        const bool acrossAxis = Horizontal() ? QuarterTurn(FLabelsRotation) : Straight(FLabelsRotation);
        // A label at any other angle adds no extent across the band.
        if (alongAxis)
            labelExtent = iTextHeightMultiLine(Canvas, GetLabelText(FMin));
        else if (acrossAxis)
            labelExtent = GetLabelsMaxWidth(Canvas, FLabelsFont.get());
    }
    // Both fields are stored as side effects: Draw uses FRequiredWidth for the selection frame of
    // a Cartesian axis, so this method must run first for that frame to be sized.
    FTitleOffset = ticks + FInnerMargin + labelMargin + labelExtent;
    FRequiredWidth = FInnerMargin + FOuterMargin + ticks + labelMargin + labelExtent + title;
    return FRequiredWidth;
}

// How far the labels overhang each end of the scale. It is half the widest label when labels run
// along the axis, half a line's height when they run across it, and 0 when labels are hidden or at
// any other angle.
int TiPlotAxis::GetRequiredLengthMargin(TCanvas *Canvas)
{
    if (!FLabelsVisible)
        return 0;
    Canvas->Font()->Assign(FLabelsFont.get());
    // Half a label along the axis: its width when it runs along the axis, else its height.
    const bool widthAlong = Horizontal() ? Straight(FLabelsRotation) : QuarterTurn(FLabelsRotation);
    const bool heightAlong = Horizontal() ? QuarterTurn(FLabelsRotation) : Straight(FLabelsRotation);
    if (widthAlong)
        return GetLabelsMaxWidth(Canvas, FLabelsFont.get()) / 2;
    if (heightAlong)
        return iTextHeightMultiLine(Canvas, QStringLiteral("XYZ")) / 2;
    return 0;
}

// Only a Cartesian axis with a host does anything here. It registers with the host a one-pixel
// strip on the edge of FScaleRect where that side's scale line lies.
void TiPlotAxis::UpdateCanDraw(TCanvas *)
{
    if (!IsCartesian())
        return;
    TiPlotHost *host = Host();
    if (!host)
        return;
    const TRect &sr = FScaleRect;
    switch (FQuadSide) {
    case iqsRight: host->AddCollisionRect(TRect(sr.Left, sr.Top, sr.Left + 1, sr.Bottom + 1)); break;
    case iqsBottom: host->AddCollisionRect(TRect(sr.Left, sr.Top, sr.Right + 1, sr.Top + 1)); break;
    case iqsLeft: host->AddCollisionRect(TRect(sr.Right, sr.Top, sr.Right + 1, sr.Bottom + 1)); break;
    case iqsTop: host->AddCollisionRect(TRect(sr.Left, sr.Bottom, sr.Right, sr.Bottom + 1)); break;
    }
}

// ---- Drawing ------------------------------------------------------------------------------------

void TiPlotAxis::Draw(TCanvas *Canvas, TColor)
{
    // Order: labels first, which also refreshes each tick's Show and PositionPixels; then the
    // scale line and ticks; then the focus frame or title; then the selection frame. DrawGridLines
    // relies on the tick pixels set here.
    if (!FVisible)
        return;
    const bool cartesian = IsCartesian();

    for (const auto &tick : FTickList) {
        tick->Show = PointOnScale(tick->Position);
        if (!tick->Show)
            continue;
        tick->PositionPixels = PositionToPixels(tick->Position);
        // Only major ticks carry labels; minor ticks have no text (see AddTick).
        if (tick->TickType == ipttMajor && FLabelsVisible)
            DrawTickLabel(Canvas, *tick);
    }

    if (FScaleLinesShow) {
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Pen()->SetStyle(psSolid);
        Canvas->Pen()->SetWidth(1);
        Canvas->Pen()->SetColor(FScaleLinesColor);
        if (FScaleLineShow) {
            // A Cartesian line sits on the scale rectangle's edge that faces the data; otherwise
            // it is moved FInnerMargin into the band.
            const int m = cartesian ? 0 : FInnerMargin;
            const TRect &sr = FScaleRect;
            switch (FQuadSide) {
            case iqsLeft: Canvas->Polyline({TPoint(sr.Right - m, sr.Top), TPoint(sr.Right - m, sr.Bottom + 1)}); break;
            case iqsTop: Canvas->Polyline({TPoint(sr.Left, sr.Bottom - m), TPoint(sr.Right, sr.Bottom - m)}); break;
            case iqsRight: Canvas->Polyline({TPoint(sr.Left + m, sr.Top), TPoint(sr.Left + m, sr.Bottom + 1)}); break;
            case iqsBottom: Canvas->Polyline({TPoint(sr.Left, sr.Top + m), TPoint(sr.Right + 1, sr.Top + m)}); break;
            }
        }
        for (const auto &tick : FTickList) {
            if (!tick->Show)
                continue;
            const bool major = tick->TickType == ipttMajor;
            if (cartesian) {
                // Across the line, as long as the tick.
                const int h = ((major ? FMajorLength : FMinorLength) + 1) / 2;
                DrawTickLine(Canvas, tick->PositionPixels, h, -h - 1);
            } else if (major) {
                // A non-Cartesian major tick runs outward from the inner margin by its length; a
                // minor one covers the same kind of span, drawn from its far end back to the
                // margin.
                DrawTickLine(Canvas, tick->PositionPixels, FInnerMargin, FInnerMargin + FMajorLength);
            } else {
                DrawTickLine(Canvas, tick->PositionPixels, FInnerMargin + FMinorLength, FInnerMargin);
            }
        }
    }

    if (cartesian) {
        if (Horizontal()) {
            // The Cartesian focus frame starts 5 pixels beyond half a major tick and spans
            // FRequiredWidth across the band.
            FFocusRect.Top = FTop - (FMajorLength + 1) / 2 - 5;
            FFocusRect.Bottom = FFocusRect.Top + FRequiredWidth;
        } else {
            FFocusRect.Left = FLeft - (FMajorLength + 1) / 2 - 5;
            FFocusRect.Right = FFocusRect.Left + FRequiredWidth;
        }
    } else {
        DrawTitle(Canvas);
    }

    if (FUserSelected) {
        Canvas->Font()->SetColor(clWhite);
        // Adding 1 makes the right and bottom edges of FFocusRect part of the drawn frame.
        iDrawFocusRectangle(Canvas,
                            TRect(FFocusRect.Left, FFocusRect.Top, FFocusRect.Right + 1, FFocusRect.Bottom + 1));
    }
}

// P is the pixel along the axis; A and B are distances into the band from its edge on the data
// side (FRight for the left side, FTop for the bottom). On a Cartesian axis the drawn tick is also
// registered with the host as a collision rectangle.
void TiPlotAxis::DrawTickLine(TCanvas *Canvas, int P, int A, int B)
{
    TPoint from;
    TPoint to;
    switch (FQuadSide) {
    case iqsLeft: from = TPoint(FRight - A, P), to = TPoint(FRight - B, P); break;
    case iqsTop: from = TPoint(P, FBottom - A), to = TPoint(P, FBottom - B); break;
    case iqsRight: from = TPoint(FLeft + A, P), to = TPoint(FLeft + B, P); break;
    case iqsBottom: from = TPoint(P, FTop + A), to = TPoint(P, FTop + B); break;
    }
    Canvas->Polyline({from, to});
    if (!IsCartesian())
        return;
    if (TiPlotHost *host = Host()) {
        TRect r;
        iNormalizedRect(from.X, from.Y, to.X, to.Y, r);
        // A vertical tick gets a rectangle one pixel wide, a horizontal one a rectangle one pixel
        // high.
        if (from.X == to.X)
            r.Right = r.Left + 1;
        else
            r.Bottom = r.Top + 1;
        host->AddCollisionRect(r);
    }
}

void TiPlotAxis::DrawTickLabel(TCanvas *Canvas, const TiPlotTickObject &Tick)
{
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Font()->Assign(FLabelsFont.get());
    const int lm = RoundToInt(iTextHeightMultiLine(Canvas, QStringLiteral("A")) * FLabelsMargin);
    const int h = iTextHeightMultiLine(Canvas, Tick.Text);
    const int w = iTextWidthMultiLine(Canvas, Tick.Text);
    const bool cartesian = IsCartesian();
    // d is the gap from the band's edge to the near side of the label: half a tick plus the margin
    // on a Cartesian axis, past the major tick when scale lines show, else past the inner margin.
    const int d = cartesian         ? lm + (FMajorLength + 1) / 2
                  : FScaleLinesShow ? FInnerMargin + FMajorLength + lm
                                    : FInnerMargin + lm;
    const int p = Tick.PositionPixels;
    const bool straight = Straight(FLabelsRotation);
    // A label at an angle other than a multiple of 90 degrees is not drawn.
    if (!straight && !QuarterTurn(FLabelsRotation))
        return;
    // The label's extent on the screen: a turned label is as wide as the text is high.
    const int dx = straight ? w : h;
    const int dy = straight ? h : w;
    TRect r;
    switch (FQuadSide) {
    // The label is centred on its tick along the axis; dy/2 drops the odd pixel. Example, left
    // side: w=30, h=12, d=10, p=100, FRight=80 gives (40,94,70,106).
    case iqsLeft: r = TRect(FRight - d - dx, p - dy / 2, FRight - d, p + dy / 2); break;
    case iqsRight: r = TRect(FLeft + d, p - dy / 2, FLeft + d + dx, p + dy / 2); break;
    case iqsTop: r = TRect(p - dx / 2, FBottom - d - dy, p + dx / 2, FBottom - d); break;
    case iqsBottom: r = TRect(p - dx / 2, FTop + d, p + dx / 2, FTop + d + dy); break;
    }
    if (cartesian) {
        TiPlotHost *host = Host();
        // On a Cartesian axis, a label whose rectangle the host does not grant is skipped.
        if (host && !host->TryReserveLabelRect(r))
            return;
    }
    TRect textRect;
    iDrawRotatedText(Canvas, Tick.Text, r, textRect, clBtnFace, true, iahCenter, FLabelsRotation);
}

void TiPlotAxis::DrawTitle(TCanvas *Canvas)
{
    // A title that is empty or only whitespace is not drawn.
    if (!FTitleShow || Trim(FTitle).isEmpty())
        return;
    Canvas->Font()->Assign(FTitleFont.get());
    Canvas->Brush()->SetStyle(bsClear);
    const int w = iTextWidthMultiLine(Canvas, FTitle);
    const int h = iTextHeightMultiLine(Canvas, FTitle);
    // t is the title's extent across the band, l its extent along it.
    const int t = FTitleRotated ? w : h;
    const int l = FTitleRotated ? h : w;
    const TRect &sr = FScaleRect;
    const int c = (sr.Top + sr.Bottom) / 2;
    TRect r;
    switch (FQuadSide) {
    case iqsTop: r = TRect(sr.Left, sr.Top + FOuterMargin, sr.Right, sr.Top + FOuterMargin + t); break;
    case iqsBottom: r = TRect(sr.Left, sr.Bottom - FOuterMargin - t, sr.Right, sr.Bottom - FOuterMargin); break;
    // Left and right titles are centred on the vertical middle of the scale rectangle, at
    // FOuterMargin from the outer edge; on the right side the rectangle grows leftward and is
    // normalized.
    case iqsLeft: iNormalizedRect(sr.Left + FOuterMargin, c - l / 2, sr.Left + FOuterMargin + t, c + l / 2, r); break;
    case iqsRight:
        iNormalizedRect(sr.Right - FOuterMargin, c - l / 2, sr.Right - FOuterMargin - t, c + l / 2, r);
        break;
    }
    // The title is turned a quarter on a horizontal axis when FTitleRotated is set, and on a
    // vertical axis when it is not.
    const TiRotationAngle rotation = Horizontal() == FTitleRotated ? ira090 : ira000;
    TRect textRect;
    iDrawRotatedText(Canvas, FTitle, r, textRect, clBtnFace, true, iahCenter, rotation);
}

// Draws nothing unless FGridLinesVisible is set. It uses Show and PositionPixels as Draw or
// UpdateTickPixels last left them: a horizontal axis draws vertical lines across Rect, a vertical
// axis horizontal ones.
void TiPlotAxis::DrawGridLines(TCanvas *Canvas, const TRect &Rect, bool ShowMajor, bool ShowMinor,
                               TiPlotGridLineStyle MajorStyle, TiPlotGridLineStyle MinorStyle, TColor MajorColor,
                               TColor MinorColor, int MajorWidth, int MinorWidth)
{
    if (!FGridLinesVisible)
        return;
    for (const auto &tick : FTickList) {
        if (!tick->Show)
            continue;
        const bool major = tick->TickType == ipttMajor;
        if (major ? !ShowMajor : !ShowMinor)
            continue;
        Canvas->Pen()->SetStyle(GridPenStyle(major ? MajorStyle : MinorStyle));
        Canvas->Pen()->SetWidth(major ? MajorWidth : MinorWidth);
        Canvas->Pen()->SetColor(major ? MajorColor : MinorColor);
        const int p = tick->PositionPixels;
        if (Horizontal()) {
            Canvas->MoveTo(p, Rect.Top);
            Canvas->LineTo(p, Rect.Bottom);
        } else {
            Canvas->MoveTo(Rect.Left, p);
            Canvas->LineTo(Rect.Right, p);
        }
    }
}
