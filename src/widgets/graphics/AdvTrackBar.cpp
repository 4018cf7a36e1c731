/*
 * Implements a trackbar control that maps an integer position between Min and Max onto a thumb
 * moving along a track, with an optional slider bar, tick-mark rows, min/max step buttons, a
 * position label and a rating mode drawn from two pictures. The registration block publishes the
 * properties, events and message handlers. Every rectangle is derived from the inner client area
 * in one chain (InnerRect, then the button rects, TrackRect, tick strips, slider and thumb), and
 * painting, hit-testing and partial invalidation all reuse that chain, so the three stay in step.
 * Key, wheel, mouse and repeat-timer input all end in SetPosition, which clamps, invalidates only
 * what changed and raises OnChange. SetComponentStyle resets the pictures and applies a colour
 * preset chosen by style number.
 */
#include "widgets/graphics/AdvTrackBar.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/SysUtils.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Region.h"
#include "widgets/graphics/ControlVersion.h"

// Registers each published property with its getter and setter, its declared default and, for
// colours, the identifier names, then the events and the four window messages that are routed to
// handler methods of this class.
T_IMPLEMENT_CLASS(TCustomTrackBar)
{
    using T = TCustomTrackBar;
    b.Int("Min", &T::Min, &T::SetMin).Default(0);
    b.Int("Max", &T::Max, &T::SetMax).Default(10);
    b.Int("Position", &T::Position, &T::SetPosition).Default(0);
    b.Int("PageSize", &T::PageSize, &T::SetPageSize).Default(1);
    b.Enum("Orientation", &T::Orientation, &T::SetOrientation, TrackBarOrientationNames).Default(trHorizontal);
    b.Enum("MoveOnClick", &T::MoveOnClick, &T::SetMoveOnClick, MoveOnClickNames).Default(mcStep);
    b.Bool("ShowFocus", &T::ShowFocus, &T::SetShowFocus).Default(false);
    b.Bool("TrackHint", &T::TrackHint, &T::SetTrackHint);
    b.Bool("Transparent", &T::Transparent, &T::SetTransparent).Default(true);
    b.Object("BackGround", &T::BackGround, &T::SetBackGround);
    b.Object("BackGroundDisabled", &T::BackGroundDisabled, &T::SetBackGroundDisabled);
    b.Bool("BackGroundStretched", &T::BackGroundStretched, &T::SetBackGroundStretched).Default(false);
    b.Color("ColorTo", &T::ColorTo, &T::SetColorTo).Default(clNone).Idents(ColorIdents());
    b.Color("ColorDisabled", &T::ColorDisabled, &T::SetColorDisabled).Default(clNone).Idents(ColorIdents());
    b.Color("ColorDisabledTo", &T::ColorDisabledTo, &T::SetColorDisabledTo).Default(clNone).Idents(ColorIdents());
    b.Color("BorderColor", &T::BorderColor, &T::SetBorderColor).Default(clNone).Idents(ColorIdents());
    b.Color("BorderColorDisabled", &T::BorderColorDisabled, &T::SetBorderColorDisabled)
        .Default(clNone)
        .Idents(ColorIdents());
    b.Enum("Direction", &T::Direction, &T::SetDirection, trackbar::GradientDirectionNames)
        .Default(trackbar::gdHorizontal);
    b.Object("Thumb", &T::Thumb, &T::SetThumb);
    b.Object("Slider", &T::Slider, &T::SetSlider);
    b.Object("TickMark", &T::TickMark, &T::SetTickMark);
    b.Object("Buttons", &T::Buttons, &T::SetButtons);
    b.Object("TrackLabel", &T::TrackLabel, &T::SetTrackLabel);
    b.Object("RateActive", &T::RateActive, &T::SetRateActive);
    b.Object("RateInActive", &T::RateInActive, &T::SetRateInActive);
    b.Ref("TickImages", &T::TickImages, &T::SetTickImages);
    b.Str("Version", &T::Version, &T::SetVersion);
    b.Bool("TabStop", &T::TabStop, &T::SetTabStop).Default(true);
    b.Event("OnChange", &T::OnChange);
    b.Event("OnDrawTick", &T::OnDrawTick);
    b.Event("OnGetTrackHint", &T::OnGetTrackHint);
    b.Event("OnGetTrackLabelText", &T::OnGetTrackLabelText);
    b.Event("OnGetTickMarkText", &T::OnGetTickMarkText);
    // Each message handler below first hands the message to the base class, except WMEraseBkgnd on
    // a transparent bar.
    b.Message(WM_GETDLGCODE, &T::WMGetDlgCode);
    b.Message(WM_ERASEBKGND, &T::WMEraseBkgnd);
    b.Message(CM_ENABLEDCHANGED, &T::CMEnabledChanged);
    b.Message(CM_MOUSELEAVE, &T::CMMouseLeave);
}

// TAdvTrackBar registers no members of its own here.
T_IMPLEMENT_CLASS(TAdvTrackBar) {}

namespace {

// Sentinel for "no rectangle": geometry helpers return it for hidden parts, and callers check it
// with IsNoRect before using any coordinate.
const TRect NoRect(-1, -1, -1, -1);

// Rounds an extended-precision value to the nearest integer, halves to even.
int RoundExt(long double value)
{
    // Relies on the default floating-point rounding mode; with it, 2.5 gives 2 and 3.5 gives 4, so
    // a thumb offset landing exactly on a half does not always round up.
    return static_cast<int>(std::nearbyintl(value));
}

// Makes sure a picture knows its size (it is read from the image on the first need).
bool PictureReady(TGDIPPicture *picture)
{
    // A null or empty picture counts as not ready, so callers may pass any of the bar's pictures
    // without checking them first.
    if (!picture || picture->Empty())
        return false;
    // Both sizes zero means the size was never read; after GetImageSizes a picture with either
    // size still zero still counts as not ready.
    if (picture->Width() == 0 && picture->Height() == 0)
        picture->GetImageSizes();
    return picture->Width() > 0 && picture->Height() > 0;
}

// Draws a picture stretched into r (through a bitmap of its own size with transparent pixels).
void StretchPicture(TCanvas *canvas, TGDIPPicture *picture, const TRect &r)
{
    if (!PictureReady(picture))
        return;
    // The bitmap lives only for this call; the image is converted from the picture each time, with
    // no caching as DrawPicture does.
    TBitmap bitmap;
    bitmap.SetImage(picture->ToImage());
    bitmap.SetAlphaFormat(afDefined);
    canvas->StretchDraw(r, &bitmap);
}

// All four coordinates must be -1; any real rectangle differs in at least one.
bool IsNoRect(const TRect &r)
{
    return r.Left == -1 && r.Top == -1 && r.Right == -1 && r.Bottom == -1;
}

// Fills r with the pair: a band gradient when both are set, the colour alone when only it is.
void FillPair(TCanvas *canvas, TColor color, TColor colorTo, trackbar::TGradientDirection direction, const TRect &r,
              int steps)
{
    // Empty or inverted rectangles and a clNone colour draw nothing, so callers may pass the zero
    // rectangle PaintSlider uses when no completed part exists.
    if (r.Right <= r.Left || r.Bottom <= r.Top || color == clNone)
        return;
    // Without an end colour the fill is solid, whatever the direction and step count.
    if (colorTo != clNone)
        trackbar::DrawDirectionalGradient(canvas, color, colorTo, direction, r, steps);
    else
        canvas->FillRect(r, color);
}

}  // namespace

// ---- Pictures -------------------------------------------------------------------------------------------

// The pictures decode their file at every draw; the bar keeps the decoded image of each picture
// it draws (until the picture's bytes change), since a position change repaints the thumb.
void TCustomTrackBar::DrawPicture(TCanvas *canvas, TGDIPPicture *picture, int x, int y)
{
    // Not-ready pictures draw nothing; after this PictureReady has also filled in the picture's
    // size.
    if (!PictureReady(picture))
        return;
    // The bytes are both the test for the bitmap format and the cache key compared below.
    const QByteArray &bytes = picture->Bytes();
    // A bitmap file has its own rules of transparency: it draws itself.
    if (bytes.startsWith("BM")) {
        // The picture object draws itself here, so bitmap-format pictures never enter FDecoded.
        canvas->Draw(x, y, picture);
        return;
    }
    // FDecoded holds at most one entry per picture pointer, found by linear search; entries are
    // only added or refreshed here, never removed.
    auto it = std::find_if(FDecoded.begin(), FDecoded.end(),
                           [picture](const TDecodedPicture &d) { return d.Picture == picture; });
    // A new entry starts with empty bytes, so the comparison below decodes it on first use.
    if (it == FDecoded.end())
        it = FDecoded.insert(FDecoded.end(), TDecodedPicture{picture, QByteArray(), QImage()});
    // A byte-for-byte compare per draw replaces a decode per draw; only pictures whose content
    // changed are decoded again.
    if (it->Bytes != bytes) {
        it->Bytes = bytes;
        it->Image = picture->ToImage();
    }
    // The whole decoded image is drawn at its natural size with its top-left at (x, y).
    const TRect whole(0, 0, it->Image.width(), it->Image.height());
    canvas->DrawImage(Bounds(x, y, whole.Width(), whole.Height()), it->Image, whole, true);
}

void TCustomTrackBar::DrawPictureClipped(TCanvas *canvas, TGDIPPicture *picture, const TPoint &at, const TRect &clip)
{
    // Saving the device context first keeps the clip from leaking into later painting;
    // RestoreDC(-1) returns to the most recent save.
    canvas->SaveDC();
    canvas->IntersectClipRect(clip);
    DrawPicture(canvas, picture, at.X, at.Y);
    canvas->RestoreDC(-1);
}

// ---- Construction ----------------------------------------------------------------------------------------

TCustomTrackBar::TCustomTrackBar(TComponent *AOwner) : TCustomControl(AOwner)
{
    // Starts as a 150 by 26 horizontal bar; SetOrientation swaps the two sizes when the
    // orientation changes later.
    SetBounds(FLeft, FTop, 150, 26);
    SetTabStop(true);
    // Takes csDoubleClicks out of the control style set.
    FControlStyle >> csDoubleClicks;
    // With clNone as colour PaintBackground fills nothing unless a colour is set later.
    SetColor(clNone);
    // Pictures only need a repaint when they change; the sub-objects instead report through
    // AppearanceChanged or TickMarkChanged.
    const auto repaint = [this](TObject *) { Invalidate(); };
    FIBackGround = std::make_unique<TGDIPPicture>();
    FIBackGround->OnChange = repaint;
    FIBackGroundDisabled = std::make_unique<TGDIPPicture>();
    FIBackGroundDisabled->OnChange = repaint;
    FThumb = std::make_unique<TTrackBarThumb>();
    FThumb->SetAdvTrackBar(this);
    FThumb->OnChange = [this](TObject *s) { AppearanceChanged(s); };
    // The slider comes from CreateSlider instead of being made directly, unlike the other
    // sub-objects.
    FSlider.reset(CreateSlider());
    FSlider->SetAdvTrackBar(this);
    FSlider->OnChange = [this](TObject *s) { AppearanceChanged(s); };
    FTickMark = std::make_unique<TTrackBarTick>();
    FTickMark->SetAdvTrackBar(this);
    // Tick changes go through TickMarkChanged because the tick font drives FTextHeight, which the
    // tick strips and thumb placement depend on.
    FTickMark->OnChange = [this](TObject *s) { TickMarkChanged(s); };
    FIRateActive = std::make_unique<TGDIPPicture>();
    FIRateActive->OnChange = repaint;
    FIRateInActive = std::make_unique<TGDIPPicture>();
    FIRateInActive->OnChange = repaint;
    FButtons = std::make_unique<TTrackBarButtons>();
    FButtons->SetAdvTrackBar(this);
    FButtons->OnChange = [this](TObject *s) { AppearanceChanged(s); };
    FTrackLabel = std::make_unique<TTrackBarLabel>();
    FTrackLabel->SetAdvTrackBar(this);
    FTrackLabel->OnChange = [this](TObject *s) { AppearanceChanged(s); };
    SetDoubleBuffered(true);
    // TrackHint takes the hint setting in force at construction; later ShowHint changes do not
    // reach it.
    FTrackHint = ShowHint();
    // The hint window has no owner; the bar holds it through unique_ptr and it is destroyed with
    // the bar.
    FTrackHintWnd = std::make_unique<TTrackHintWindow>(nullptr);
}

TCustomTrackBar::~TCustomTrackBar()
{
    // The timer's callback captures this, so it is destroyed first so that no tick can reach a
    // half-destroyed bar.
    FRepeatTimer.reset();
    // Unregistering stops the image list from sending a removal notification to a bar that no
    // longer exists.
    if (FImages)
        FImages->RemoveFreeNotification(this);
}

TTrackBarSlider *TCustomTrackBar::CreateSlider()
{
    return new TTrackBarSlider();
}

void TCustomTrackBar::Loaded()
{
    // Once all streamed properties are in place, the text height and the button and thumb sizes
    // are recomputed from them.
    inherited::Loaded();
    UpdateTextHeight();
    FButtons->UpdateSize();
    FThumb->UpdateSize();
}

void TCustomTrackBar::Notification(TComponent *AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    // While the bar itself is being destroyed there is nothing left to update.
    if (ComponentState().Contains(csDestroying))
        return;
    // Clearing FImages when its list is freed keeps PaintTickMarks from drawing through a dead
    // pointer.
    if (Operation == opRemove && AComponent == FImages) {
        FImages = nullptr;
        Invalidate();
    }
}

int TCustomTrackBar::GetVersionNr()
{
    return PackVersion(1, 6, 3, 0);
}

QString TCustomTrackBar::Version() const
{
    return VersionText(GetVersionNr());
}

// ---- Properties ------------------------------------------------------------------------------------------

void TCustomTrackBar::SetPosition(int value)
{
    // The request is compared before clamping: one beyond the range fires even when it clamps back.
    if (value == FPosition)
        return;
    // Example with Min 0, Max 10 and position 10: SetPosition(12) passes the check above, clamps
    // to 10, invalidates and raises OnChange with an unchanged value.
    if (value < FMin)
        value = FMin;
    else if (value > FMax)
        value = FMax;
    // The thumb rectangle is taken before and after the assignment because ThumbRect reads
    // FPosition; both the old and the new spot must be repainted.
    TRect oldThumb = ThumbRect();
    const int old = FPosition;
    FPosition = value;
    TRect newThumb = ThumbRect();
    // At design time the whole control is repainted and the method returns before DoChange, so
    // OnChange does not fire in the designer.
    if (ComponentState().Contains(csDesigning)) {
        Invalidate();
        return;
    }
    // Rating mode invalidates every item between the old and the new value, both included; going
    // from 2 to 5 covers items 2, 3, 4 and 5, and the item for Min is skipped because RateItemRect
    // returns NoRect for it.
    if (RatingMode()) {
        const int step = value >= old ? 1 : -1;
        for (int v = old;; v += step) {
            const TRect item = RateItemRect(v);
            if (!IsNoRect(item))
                InvalidateRect(item);
            if (v == value)
                break;
        }
    } else {
        // Both thumb rectangles grow by a pixel so that the outline drawn on their edges is
        // repainted too.
        InflateRect(oldThumb, 1, 1);
        InflateRect(newThumb, 1, 1);
        InvalidateRect(oldThumb);
        InvalidateRect(newThumb);
        // The slider looks different at a new position only when it shows a completed part, by
        // colour or by picture, so only then is it repainted.
        if (FSlider->ColorCompleted() != clNone || !FSlider->PictureCompleted()->Empty()) {
            const TRect slider = SliderRect();
            if (!IsNoRect(slider))
                InvalidateRect(slider);
        }
        // When tick images appear only at the thumb, the full tick band across the track at both
        // thumb positions is repainted so the image moves with the thumb.
        if (FTickMark->ShowImageAtThumbOnly()) {
            const TRect track = TrackRect();
            for (const TRect &thumb : {oldThumb, newThumb})
                InvalidateRect(FOrientation == trVertical ? TRect(track.Left, thumb.Top, track.Right, thumb.Bottom)
                                                          : TRect(thumb.Left, track.Top, thumb.Right, track.Bottom));
        }
        // The label shows the position, so its area is repainted as well.
        InvalidateTrackLabel();
    }
    // OnChange runs after FPosition and the invalidation are done, so a handler reads the new
    // value.
    DoChange();
}

void TCustomTrackBar::DoChange()
{
    if (OnChange)
        OnChange(this);
}

void TCustomTrackBar::SetMin(int value)
{
    // An equal value returns early, so setting the same Min again neither moves the position nor
    // repaints.
    if (value == FMin)
        return;
    // FMin is stored before SetPosition is called so that its clamp uses the new range.
    FMin = value;
    // A position below the new Min is raised to it; that path also raises OnChange.
    if (FPosition < value)
        SetPosition(value);
    Invalidate();
}

void TCustomTrackBar::SetMax(int value)
{
    if (value == FMax)
        return;
    FMax = value;
    // A position above the new Max is lowered to it, again raising OnChange through SetPosition.
    if (value < FPosition)
        SetPosition(value);
    Invalidate();
}

void TCustomTrackBar::SetOrientation(TTrackBarOrientation value)
{
    if (value == FOrientation)
        return;
    FOrientation = value;
    // Swapping width and height turns a 150 by 26 bar into 26 by 150; while loading or updating
    // the streamed bounds are kept as they are.
    if (!ComponentState().Contains(csLoading) && !ComponentState().Contains(csUpdating))
        SetBounds(FLeft, FTop, FHeight, FWidth);
    Invalidate();
}

void TCustomTrackBar::SetBackGround(TGDIPPicture *value)
{
    // Assign copies the content into the bar's own picture; passing the bar's own picture does
    // nothing, and the bar never takes ownership of the argument.
    if (value != FIBackGround.get())
        FIBackGround->Assign(value);
}

void TCustomTrackBar::SetBackGroundDisabled(TGDIPPicture *value)
{
    if (value != FIBackGroundDisabled.get())
        FIBackGroundDisabled->Assign(value);
}

void TCustomTrackBar::SetRateActive(TGDIPPicture *value)
{
    if (value != FIRateActive.get())
        FIRateActive->Assign(value);
}

void TCustomTrackBar::SetRateInActive(TGDIPPicture *value)
{
    if (value != FIRateInActive.get())
        FIRateInActive->Assign(value);
}

void TCustomTrackBar::SetTickImages(TCustomImageList *value)
{
    // The image list is only referenced, not owned; the free-notification registration moves from
    // the old list to the new one so Notification can clear FImages.
    if (value == FImages)
        return;
    if (FImages)
        FImages->RemoveFreeNotification(this);
    FImages = value;
    if (FImages)
        FImages->FreeNotification(this);
    Invalidate();
}

void TCustomTrackBar::TickMarkChanged(TObject *)
{
    // The text height is remeasured before the repaint because the tick strips sized from it
    // change with the tick font.
    UpdateTextHeight();
    Invalidate();
}

void TCustomTrackBar::UpdateTextHeight()
{
    // A 1 by 1 bitmap supplies a canvas for measuring without needing the control's own handle.
    TBitmap measure(1, 1);
    measure.Canvas()->SetFont(FTickMark->Font());
    // "gh" covers both ascender and descender; with a text height of 13 and FTickTextOffset of 2
    // the result is 17.
    FTextHeight = measure.Canvas()->TextHeight(QStringLiteral("gh")) + 2 * FTickTextOffset;
}

// This class accepts every thumb pointer by always returning true.
bool TCustomTrackBar::AllowThumbPointer(TTrackBarThumb *, TThumbPointer &)
{
    return true;
}

// ---- Geometry --------------------------------------------------------------------------------------------

TRect TCustomTrackBar::InnerRect() const
{
    // Each side moves in by border width plus offset; a 150 by 26 client with border 1 and offset
    // 2 gives (3, 3, 147, 23).
    TRect r = ClientRect();
    InflateRect(r, -(FBorderWidth + FOffset), -(FBorderWidth + FOffset));
    return r;
}

TRect TCustomTrackBar::MinButtonRect() const
{
    // The min button takes the start of the value axis: the left end of a horizontal bar and the
    // bottom of a vertical one, where values grow upward; it spans the whole inner cross extent.
    TRect r = InnerRect();
    if (FOrientation == trVertical)
        r.Top = r.Bottom - FButtons->Size();
    else
        r.Right = r.Left + FButtons->Size();
    return r;
}

TRect TCustomTrackBar::MaxButtonRect() const
{
    // The max button takes the opposite end: right when horizontal, top when vertical.
    TRect r = InnerRect();
    if (FOrientation == trVertical)
        r.Bottom = r.Top + FButtons->Size();
    else
        r.Left = r.Right - FButtons->Size();
    return r;
}

TRect TCustomTrackBar::TrackRect() const
{
    TRect r = InnerRect();
    // The track's cross-axis start moves in by the slider offset, plus the label's thickness when
    // the label sits on top.
    int shift = FSlider->Offset();
    if (FTrackLabel->Visible() && FTrackLabel->AtTop()) {
        TRect label;
        // GetTrackLabelRect is not const, hence the cast; on the at-top path it never calls
        // TrackRect, so the two do not recurse.
        const_cast<TCustomTrackBar *>(this)->GetTrackLabelRect(false, label);
        // A vertical bar draws its label rotated, so the label's width is its thickness there; one
        // more pixel separates label and track.
        shift += (FOrientation == trVertical ? label.Width() : label.Height()) + 1;
    }
    if (FOrientation == trVertical)
        r.Left += shift;
    else
        r.Top += shift;
    // Visible buttons cut both ends of the track with spacing: inner 3..147, button size 16 and
    // spacing 2 give a track from 21 to 129.
    if (FButtons->Visible()) {
        const int spacing = FButtons->Spacing();
        if (FOrientation == trVertical) {
            r.Bottom = MinButtonRect().Top - spacing;
            r.Top = MaxButtonRect().Bottom + spacing;
        } else {
            r.Left = MinButtonRect().Right + spacing;
            r.Right = MaxButtonRect().Left - spacing;
        }
    }
    return r;
}

int TCustomTrackBar::PointerOffset() const
{
    // The offset says where along the thumb its pointer sits: 0 at the start, half the width at
    // the centre, the whole width at the end; a centred thumb 11 wide gives 5.
    const int width = FThumb->Width();
    if (width <= 0)
        return 0;
    switch (FThumb->ThumbPointer()) {
    case tpLeft: return 0;
    case tpCenter: return width / 2;
    case tpRight: return width;
    }
    return 0;
}

void TCustomTrackBar::GetTickRectTopLeft(TRect &r) const
{
    const TTickMark pos = FTickMark->Position();
    // The strip exists only when ticks are drawn and placed at the top-left or on both sides;
    // otherwise the caller gets NoRect.
    if (FTickMark->Style() == tsNone || (pos != tmTopLeft && pos != tmBoth)) {
        r = NoRect;
        return;
    }
    const TRect t = TrackRect();
    // Along the axis the strip is inset by the pointer offset at both ends so each tick lines up
    // with the thumb's pointer; track 21..129 with offset 5 gives 26..124. Its depth is tick size
    // plus text height when text is shown.
    const int a = PointerOffset(), extent = (FTickMark->ShowText() ? FTextHeight : 0) + FTickMark->Size();
    r = FOrientation == trVertical ? TRect(t.Left, t.Top + a, t.Left + extent, t.Bottom - a)
                                   : TRect(t.Left + a, t.Top, t.Right - a, t.Top + extent);
}

void TCustomTrackBar::GetTickRectBottomRight(TRect &r) const
{
    const TTickMark pos = FTickMark->Position();
    // Same rule as the top-left strip, for the bottom-right or both positions.
    if (FTickMark->Style() == tsNone || (pos != tmBottomRight && pos != tmBoth)) {
        r = NoRect;
        return;
    }
    const TRect t = TrackRect();
    const bool vertical = FOrientation == trVertical;
    int start;
    // The strip starts just past the slider (one pixel earlier when the slider has a 3D border),
    // or past the top-left strip with double spacing when both rows exist without a slider, or at
    // the track's start otherwise.
    if (FSlider->Visible() && FSlider->Size() > 0) {
        const TRect s = SliderRect();
        start = (vertical ? s.Right : s.Bottom) - (FSlider->Border3D() ? 1 : 0) + FTickMark->Spacing();
    } else if (pos == tmBoth) {
        TRect tl;
        GetTickRectTopLeft(tl);
        start = (vertical ? tl.Right : tl.Bottom) + 2 * FTickMark->Spacing();
    } else {
        start = vertical ? t.Left : t.Top;
    }
    const int a = PointerOffset(), extent = (FTickMark->ShowText() ? FTextHeight : 0) + FTickMark->Size();
    r = vertical ? TRect(start, t.Top + a, start + extent, t.Bottom - a)
                 : TRect(t.Left + a, start, t.Right - a, start + extent);
}

TRect TCustomTrackBar::SliderRect() const
{
    // A slider with no size or hidden has no rectangle, and callers then use the track or tick
    // strips instead.
    if (FSlider->Size() <= 0 || !FSlider->Visible())
        return NoRect;
    TRect r = TrackRect();
    TRect tl;
    GetTickRectTopLeft(tl);
    const bool ticksTopLeft = !IsNoRect(tl);
    if (FOrientation == trVertical) {
        // Top-left ticks push the slider past their strip plus spacing; the slider keeps the full
        // track length and its own size as thickness.
        if (ticksTopLeft)
            r.Left = tl.Right + FTickMark->Spacing();
        r.Right = r.Left + FSlider->Size();
    } else {
        if (ticksTopLeft)
            r.Top = tl.Bottom + FTickMark->Spacing();
        r.Bottom = r.Top + FSlider->Size();
    }
    return r;
}

// The first argument is ignored; the rectangle always follows FPosition.
void TCustomTrackBar::GetThumbRect(int, TRect &r) const
{
    const TRect t = TrackRect();
    const bool vertical = FOrientation == trVertical;
    const int length = GetThumbLength();
    // Travel is the track length minus the thumb length; the thumb's start moves over that
    // distance from Min to Max.
    const int travel = (vertical ? t.Height() : t.Width()) - length;
    int offset = 0;
    // With Min equal to Max the offset stays 0, so there is no division by zero. Otherwise, for
    // example, a track 108 wide, thumb length 11 and position 5 of 0..10 give travel 97 and 48.5,
    // rounded to 48.
    if (FMax != FMin)
        offset = RoundExt(static_cast<long double>(travel) * (static_cast<long double>(FPosition) - FMin) /
                          (static_cast<long double>(FMax) - FMin));
    if (vertical) {
        // A vertical thumb is measured up from the track's bottom, so larger values sit higher.
        r.Bottom = t.Bottom - offset;
        r.Top = r.Bottom - FThumb->Width();
    } else {
        r.Left = t.Left + offset;
        r.Right = r.Left + FThumb->Width();
    }
    int start;
    // Across the axis the thumb is centred on the slider, or sits at the track start without
    // ticks, or straddles the top-left strip start plus spacing, or starts at the bottom-right
    // strip when ticks are only there.
    if (FSlider->Visible() && FSlider->Size() > 0) {
        const TRect s = SliderRect();
        start = vertical ? s.Left + s.Width() / 2 - FThumb->Size() / 2 : s.Top + s.Height() / 2 - FThumb->Size() / 2;
    } else if (FTickMark->Style() == tsNone) {
        start = vertical ? t.Left : t.Top;
    } else if (FTickMark->Position() != tmBottomRight) {
        TRect tl;
        GetTickRectTopLeft(tl);
        start = (vertical ? tl.Left : tl.Top) + FTickMark->Spacing() - FThumb->Size() / 2;
    } else {
        TRect br;
        GetTickRectBottomRight(br);
        start = vertical ? br.Left : br.Top;
    }
    if (vertical) {
        r.Left = start;
        r.Right = start + FThumb->Size();
    } else {
        r.Top = start;
        r.Bottom = start + FThumb->Size();
    }
    // A line thumb without a picture stretches across the whole bar, from the inner edge to the
    // client edge less the border.
    if (FThumb->Shape() == tsLine && FThumb->Picture()->Empty()) {
        const TRect inner = InnerRect();
        if (vertical) {
            r.Left = inner.Left;
            r.Right = Width() - FBorderWidth;
        } else {
            r.Top = inner.Top;
            r.Bottom = Height() - FBorderWidth;
        }
    }
}

bool TCustomTrackBar::RatingMode() const
{
    // Only when both rating pictures are set is the bar a row of rating items; slider, ticks,
    // thumb, buttons and label are then not painted.
    return !FIRateActive->Empty() && !FIRateInActive->Empty();
}

TRect TCustomTrackBar::RateItemRect(int value) const
{
    // Items exist for Min+1 through Max; Min has no item and stands for nothing selected.
    if (!RatingMode() || value <= FMin || value > FMax)
        return NoRect;
    int w = 0, h = 0;
    // Every item cell is as large as the larger of the two pictures in each direction, so active
    // and inactive items occupy the same place.
    for (TGDIPPicture *p : {FIRateActive.get(), FIRateInActive.get()})
        if (PictureReady(p)) {
            w = std::max(w, p->Width());
            h = std::max(h, p->Height());
        }
    if (w <= 0 || h <= 0)
        return NoRect;
    const TRect t = TrackRect();
    int x = t.Left, y = t.Top;
    // Items run left to right and wrap to a new row when the next would pass the track's right
    // edge, unless it is first in its row; with cells 30 wide and a track 100 wide, items sit at
    // offsets 0, 30 and 60 and the fourth wraps. The loop ends because value was checked to lie in
    // (Min, Max].
    for (int v = FMin + 1;; ++v) {
        if (x + w > t.Right && x != t.Left) {
            x = t.Left;
            y += h;
        }
        if (v == value)
            break;
        x += w;
    }
    // Only an item starting below the track is dropped; one that merely reaches past the bottom is
    // still returned.
    if (y > t.Bottom)
        return NoRect;
    return Bounds(x, y, w, h);
}

bool TCustomTrackBar::RateItemAt(int x, int y, int &value) const
{
    // Each value's rectangle is tested in turn and the first one containing the point wins.
    for (int v = FMin + 1; v <= FMax; ++v) {
        const TRect r = RateItemRect(v);
        if (!IsNoRect(r) && r.Contains(TPoint(x, y))) {
            value = v;
            return true;
        }
    }
    return false;
}

// ---- Keys and wheel --------------------------------------------------------------------------------------

void TCustomTrackBar::WMGetDlgCode(TMessage &m)
{
    // The base handler runs first, then its result is replaced by DLGC_WANTARROWS so dialog
    // navigation leaves the arrow keys to the bar.
    DispatchFrom(inherited::StaticClass(), m);
    m.Result = DLGC_WANTARROWS;
}

void TCustomTrackBar::KeyDown(WORD &key, TShiftState shift)
{
    inherited::KeyDown(key, shift);
    // Any key with Shift held does nothing beyond the base handling.
    if (shift.Contains(ssShift))
        return;
    const bool vertical = FOrientation == trVertical;
    switch (key) {
    // Page keys move by PageSize and rely on SetPosition to clamp at the ends.
    case VK_PRIOR: SetPosition(FPosition + FPageSize); break;
    case VK_NEXT: SetPosition(FPosition - FPageSize); break;
    // End and Home swap on a vertical bar: End goes to Min there, Home to Max.
    case VK_END: SetPosition(vertical ? GetMin() : GetMax()); break;
    case VK_HOME: SetPosition(vertical ? GetMax() : GetMin()); break;
    case VK_LEFT:
    case VK_DOWN:
        // The arrow steps are guarded at the ends because SetPosition compares before clamping and
        // would otherwise raise OnChange at every press past Min or Max.
        if (FPosition > FMin)
            SetPosition(FPosition - 1);
        break;
    case VK_UP:
    case VK_RIGHT:
        if (FPosition < FMax)
            SetPosition(FPosition + 1);
        break;
    default: break;
    }
}

bool TCustomTrackBar::DoMouseWheelDown(TShiftState shift, TPoint mousePos)
{
    // The wheel moves one value per notch and reports the event handled whatever the base
    // returned.
    inherited::DoMouseWheelDown(shift, mousePos);
    if (FPosition > FMin)
        SetPosition(FPosition - 1);
    return true;
}

bool TCustomTrackBar::DoMouseWheelUp(TShiftState shift, TPoint mousePos)
{
    inherited::DoMouseWheelUp(shift, mousePos);
    if (FPosition < FMax)
        SetPosition(FPosition + 1);
    return true;
}

void TCustomTrackBar::DoEnter()
{
    inherited::DoEnter();
    // Focus changes repaint immediately so the focus rectangle appears or disappears at once.
    Repaint();
}

void TCustomTrackBar::DoExit()
{
    inherited::DoExit();
    Repaint();
}

// ---- Mouse -----------------------------------------------------------------------------------------------

int TCustomTrackBar::PositionAt(double numerator) const
{
    const TRect t = TrackRect();
    // The numerator is a pixel distance from the thumb's starting position; the travel turns it
    // into a value.
    const int travel = (FOrientation == trVertical ? t.Height() : t.Width()) - GetThumbLength();
    // A track no longer than the thumb has no position to map the pointer to.
    if (travel <= 0)
        return FPosition;
    // Example: travel 97, range 0..10 and numerator 50 give 5.15, rounded to 5; the result is then
    // clamped to the range.
    int p = RoundExt(static_cast<long double>(numerator) / travel * (static_cast<long double>(FMax) - FMin) + FMin);
    if (p > FMax)
        p = FMax;
    if (p < FMin)
        p = FMin;
    // A value rejected by IsValidPosition leaves the position unchanged.
    if (!const_cast<TCustomTrackBar *>(this)->IsValidPosition(p))
        p = FPosition;
    return p;
}

void TCustomTrackBar::StartRepeatTimer()
{
    // The timer is created on first use, without an owner, and disabled before its handler is
    // attached.
    if (!FRepeatTimer) {
        FRepeatTimer = std::make_unique<TTimer>(nullptr);
        FRepeatTimer->SetEnabled(false);
        FRepeatTimer->OnTimer = [this](TObject *sender) { RepeatTimerTick(sender); };
    }
    // Disabling before setting the interval restarts the countdown; the first tick waits the
    // initial pause, at least 1 ms.
    FRepeatTimer->SetEnabled(false);
    FRepeatTimer->SetInterval(static_cast<unsigned>(std::max(FButtons->InitRepeatPause(), 1)));
    FRepeatTimer->SetEnabled(true);
}

void TCustomTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    inherited::MouseDown(button, shift, x, y);
    // A press takes focus when the bar can have it, so arrow keys work afterwards.
    if (!Focused() && CanFocus())
        SetFocus();
    const TPoint pt(x, y);
    const TRect thumb = ThumbRect();
    TRect clickArea = TrackRect();
    // Presses up to 4 pixels outside the track still count as track clicks for paging.
    InflateRect(clickArea, 4, 4);
    const bool onMin = FButtons->Visible() && MinButtonRect().Contains(pt);
    const bool onMax = FButtons->Visible() && MaxButtonRect().Contains(pt);
    const bool rating = RatingMode();
    const bool inThumb = thumb.Contains(pt);

    // Click-to-move: a left press outside the thumb and the buttons jumps the thumb there when
    // MoveOnClick is move or move-slide; move-slide then keeps dragging from the new spot.
    if (!rating && !inThumb && button == mbLeft && (FMoveOnClick == mcMove || FMoveOnClick == mcMoveSlide) && !onMin &&
        !onMax) {
        const TRect t = TrackRect();
        const int length = FThumb->Width();
        // The numerator places the thumb's pointer at the press: vertical measures from the
        // thumb's lowest start up to y, horizontal from the track start to x minus the pointer
        // offset.
        const double numerator = FOrientation == trVertical ? t.Bottom - length - y : x - t.Left - PointerOffset();
        SetPosition(PositionAt(numerator));
        if (FMoveOnClick == mcMoveSlide) {
            FThumbDown = true;
            FSliding = true;
        }
        return;
    }
    // Everything below needs the left button outside rating mode; rating clicks are handled on
    // release.
    if (button != mbLeft || rating)
        return;
    if (!inThumb) {
        // A track press records the point, resets the paging direction, pages once at once and
        // then keeps paging from the repeat timer.
        if (clickArea.Contains(pt) && AllowTrackClick()) {
            FSliderButtonDown = true;
            FSliderDownPt = pt;
            FPageDirection = 0;
            PageTowardClick();
            StartRepeatTimer();
        } else if (FButtons->Visible()) {
            // A button press sets its down flag once per press; with RepeatClick the timer steps,
            // otherwise the step comes on release over the same button.
            if (onMin && !FMinButtonDown) {
                FMinButtonDown = true;
                RepaintRect(MinButtonRect());
                if (FButtons->RepeatClick())
                    StartRepeatTimer();
            }
            if (onMax && !FMaxButtonDown) {
                FMaxButtonDown = true;
                RepaintRect(MaxButtonRect());
                if (FButtons->RepeatClick())
                    StartRepeatTimer();
            }
        }
    } else if (AllowThumbDrag()) {
        FSliding = true;
        FThumbDown = true;
        PaintThumb();
        // The grab offset from the thumb's centre keeps the thumb from jumping to centre itself
        // under the pointer while dragging.
        FThumbCenterOffsetX = x - thumb.Left - thumb.Width() / 2;
        FThumbCenterOffsetY = y - thumb.Top - thumb.Height() / 2;
    }
}

void TCustomTrackBar::PageTowardClick()
{
    const TRect t = TrackRect();
    const bool vertical = FOrientation == trVertical;
    // ratio is pixels per value; with Min equal to Max it is 0 and the thumb stays at the track
    // start.
    const double ratio = FMax == FMin ? 0.0
                                      : static_cast<double>((vertical ? t.Height() : t.Width()) - GetThumbLength()) /
                                            (static_cast<double>(FMax) - FMin);
    const int moved = static_cast<int>(Round((static_cast<double>(FPosition) - FMin) * ratio));
    // The thumb's edge (bottom or left) and the press point. Within one press the paging keeps
    // the direction it started with (toward Max when the press lies above or right of the edge)
    // and stops once the edge has reached or passed the press point, so it never turns back and
    // forth around it.
    const int edge = vertical ? t.Bottom - moved : t.Left + moved;
    if (FPageDirection == 0)
        FPageDirection = (vertical ? edge > FSliderDownPt.Y : edge <= FSliderDownPt.X) ? 1 : -1;
    const bool up = FPageDirection > 0;
    int distance;
    if (vertical)
        distance = up ? edge - FSliderDownPt.Y : FSliderDownPt.Y + PointerOffset() - edge;
    else
        distance = up ? FSliderDownPt.X - edge : edge - (FSliderDownPt.X - PointerOffset());
    // Paging stops when the edge reached the press or is less than one value's pixels away; with
    // 9.7 pixels per value and 5 pixels left, no page is taken.
    if (distance <= 0 || distance < ratio)
        return;
    // Each step moves a whole PageSize; SetPosition clamps at the range ends.
    SetPosition(up ? FPosition + FPageSize : FPosition - FPageSize);
}

void TCustomTrackBar::RepeatTimerTick(TObject *)
{
    // After the first tick the interval drops to RepeatPause, at least 1 ms, for all later ticks.
    FRepeatTimer->SetInterval(static_cast<unsigned>(std::max(FButtons->RepeatPause(), 1)));
    // Without mouse capture the tick does nothing but leaves the timer running.
    if (!MouseCapture())
        return;
    try {
        // Track paging takes precedence over the buttons; with nothing pressed the timer turns
        // itself off.
        if (FSliderButtonDown)
            PageTowardClick();
        else if (FMinButtonDown)
            ButtonStepDown();
        else if (FMaxButtonDown)
            ButtonStepUp();
        else
            FRepeatTimer->SetEnabled(false);
    } catch (...) {
        // The timer is stopped before rethrowing so an exception, for example from OnChange, does
        // not repeat on every tick.
        FRepeatTimer->SetEnabled(false);
        throw;
    }
}

void TCustomTrackBar::ButtonStepDown()
{
    // The step is taken only away from Min; a Step larger than the remaining room is clamped by
    // SetPosition.
    if (FPosition > FMin)
        SetPosition(FPosition - FButtons->Step());
}

void TCustomTrackBar::ButtonStepUp()
{
    // Likewise up toward Max only.
    if (FPosition < FMax)
        SetPosition(FPosition + FButtons->Step());
}

void TCustomTrackBar::MouseMove(TShiftState shift, int x, int y)
{
    inherited::MouseMove(shift, x, y);
    // In rating mode the pointer changes nothing until release.
    if (RatingMode())
        return;
    const TPoint pt(x, y);
    if (FSliding) {
        const TRect t = TrackRect();
        const int length = GetThumbLength();
        // The numerator subtracts the grab offset from the pointer so the thumb keeps the spot
        // where it was grabbed; horizontally it is the distance from the track start to the
        // thumb's start.
        const double numerator = FOrientation == trVertical ? t.Bottom - length + length / 2 + FThumbCenterOffsetY - y
                                                            : x - t.Left - FThumbCenterOffsetX - length / 2;
        const int p = PositionAt(numerator);
        // A hint is shown only for a new value that also differs from the last hinted one, so one
        // value does not reactivate the hint window again and again.
        if (p != FPosition && FTrackHint && p != FHintTickIndex) {
            FHintTickIndex = p;
            QString text = QString::number(p);
            if (OnGetTrackHint)
                OnGetTrackHint(this, p, text);
            FTrackHintWnd->SetCaption(text);
            // The hint is measured with a maximum width of 100 and placed 10 pixels right of the
            // pointer in screen coordinates.
            TRect r = FTrackHintWnd->CalcHintRect(100, text, nullptr);
            FTrackHintWnd->SetColor(clInfoBk);
            const TPoint screen = ClientToScreen(pt);
            r.Offset(screen.X + 10, screen.Y);
            FTrackHintWnd->ActivateHint(r, text);
            FTrackHintShow = true;
        }
        // Dragging cancels any track paging still under way.
        FSliderButtonDown = false;
        SetPosition(p);
        return;
    }
    if (FButtons->Visible()) {
        // Entering a button makes it hot; leaving clears both hot and down, so releasing outside a
        // pressed button takes no step.
        const auto track = [&](const TRect &r, bool &hot, bool &down) {
            const bool inside = r.Contains(pt);
            if (inside && !hot) {
                hot = true;
                RepaintRect(r);
            } else if (!inside && (hot || down)) {
                hot = false;
                down = false;
                RepaintRect(r);
            }
        };
        track(MinButtonRect(), FMinButtonHot, FMinButtonDown);
        track(MaxButtonRect(), FMaxButtonHot, FMaxButtonDown);
    }
    // The thumb is only hot when it may be dragged, so a locked thumb never shows the hot look.
    if (ThumbRect().Contains(pt) && AllowThumbDrag()) {
        if (!FThumbHot) {
            FThumbHot = true;
            PaintThumb();
        }
    } else if (FThumbHot) {
        FThumbHot = false;
        FThumbDown = false;
        PaintThumb();
    }
}

void TCustomTrackBar::HideTrackHint()
{
    // The handle is released only when the hint is showing.
    if (!FTrackHintShow)
        return;
    FTrackHintWnd->ReleaseHandle();
    FTrackHintShow = false;
}

void TCustomTrackBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // The repeat timer and paging state end on any button release, before anything else.
    if (FRepeatTimer)
        FRepeatTimer->SetEnabled(false);
    FSliderButtonDown = false;
    FPageDirection = 0;
    const TPoint pt(x, y);
    // In rating mode a left release on an item selects its value; a release up to 4 pixels left of
    // the first item selects Min, clearing the rating.
    if (RatingMode()) {
        if (button == mbLeft) {
            int value = 0;
            if (RateItemAt(x, y, value)) {
                SetPosition(value);
            } else {
                const TRect first = RateItemRect(FMin + 1);
                if (!IsNoRect(first) && x >= first.Left - 4 && x < first.Left && y >= first.Top && y < first.Bottom)
                    SetPosition(FMin);
            }
        }
    } else if (button == mbLeft) {
        HideTrackHint();
        FSliding = false;
        FThumbDown = false;
        // The thumb stays hot when the release happens over it.
        if (FThumbHot && !ThumbRect().Contains(pt))
            FThumbHot = false;
        PaintThumb();
        if (FButtons->Visible()) {
            // A step is taken only when the press and release both fall on the same button.
            if (FMinButtonDown && MinButtonRect().Contains(pt)) {
                FMinButtonDown = false;
                RepaintRect(MinButtonRect());
                ButtonStepDown();
            }
            if (FMaxButtonDown && MaxButtonRect().Contains(pt)) {
                FMaxButtonDown = false;
                RepaintRect(MaxButtonRect());
                ButtonStepUp();
            }
        }
    }
    // The base MouseUp runs last, so its handlers see the cleared state and any new position.
    inherited::MouseUp(button, shift, x, y);
}

void TCustomTrackBar::CMMouseLeave(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // Leaving the control resets both buttons' hot and down looks.
    if (FMinButtonHot || FMinButtonDown) {
        FMinButtonHot = FMinButtonDown = false;
        RepaintRect(MinButtonRect());
    }
    if (FMaxButtonHot || FMaxButtonDown) {
        FMaxButtonHot = FMaxButtonDown = false;
        RepaintRect(MaxButtonRect());
    }
    // The thumb keeps its pressed look while a drag goes on, even with the pointer outside.
    if ((FThumbHot || FThumbDown) && !FSliding) {
        FThumbHot = FThumbDown = false;
        PaintThumb();
    }
}

void TCustomTrackBar::CMEnabledChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // The whole bar repaints because enabling switches it between normal and disabled colours and
    // pictures.
    Invalidate();
}

void TCustomTrackBar::WMEraseBkgnd(TMessage &m)
{
    // A transparent bar paints its parent's pixels over all of itself: nothing to erase.
    if (!FTransparent)
        DispatchFrom(inherited::StaticClass(), m);
    // Reporting the background as erased in both cases keeps the system from erasing it again.
    m.Result = 1;
}

// ---- Painting --------------------------------------------------------------------------------------------

void TCustomTrackBar::RepaintRect(const TRect &r)
{
    // The rectangle grows by a pixel like the thumb invalidation in SetPosition, then Update
    // paints it at once instead of waiting.
    TRect grown = r;
    InflateRect(grown, 1, 1);
    InvalidateRect(grown);
    Update();
}

void TCustomTrackBar::Paint()
{
    // The guard resets FInPaint on every exit, including the rating return and exceptions;
    // PaintThumb and PaintButton use the flag to choose between drawing and requesting a repaint.
    struct InPaint {
        bool &flag;
        ~InPaint() { flag = false; }
    } inPaint{FInPaint};
    FInPaint = true;
    TCanvas *canvas = Canvas();
    // The parent's pixels go down first, so a background picture with transparent areas shows the
    // parent through them.
    if (FTransparent)
        DrawParentBackground(canvas->Handle());
    PaintBackground();
    if (RatingMode()) {
        PaintRating();
        return;
    }
    // Order sets overlap: label, then slider, ticks, thumb on top of both, and buttons last.
    PaintTrackLabel();
    PaintSlider();
    PaintTickMarks();
    PaintThumb();
    PaintButtons();
    if (Focused() && FShowFocus) {
        TRect r = ClientRect();
        // The frame is pulled in a pixel at the right and bottom so it lies inside the client
        // area.
        --r.Right;
        --r.Bottom;
        trackbar::DrawFocusRectangle(canvas, r, clBlack);
    }
}

void TCustomTrackBar::PaintBackground()
{
    TCanvas *canvas = Canvas();
    const TRect r = ClientRect();
    const bool enabled = Enabled();
    TGDIPPicture *picture = FIBackGround.get();
    // The disabled picture replaces the normal one only when set; otherwise a disabled bar shows
    // the normal picture.
    if (!enabled && !FIBackGroundDisabled->Empty())
        picture = FIBackGroundDisabled.get();
    if (!picture->Empty()) {
        if (FBackGroundStretched)
            StretchPicture(canvas, picture, r);
        else
            DrawPicture(canvas, picture, r.Left, r.Top);
    } else if (!FTransparent) {
        // Colours are used only without a picture and when not transparent, as an 80-step
        // gradient; a disabled colour of clNone leaves the area unfilled.
        FillPair(canvas, enabled ? Color() : FColorDisabled, enabled ? FColorTo : FColorDisabledTo, FDirection, r, 80);
    }
    const TColor border = enabled ? FBorderColor : FBorderColorDisabled;
    // The border is drawn with a clear brush so the interior stays, and brush and pen width are
    // put back afterwards for the painting that follows.
    if (border != clNone && FBorderWidth >= 1) {
        canvas->Pen()->SetColor(border);
        canvas->Pen()->SetWidth(FBorderWidth);
        canvas->Brush()->SetStyle(bsClear);
        canvas->Rectangle(r);
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Pen()->SetWidth(1);
    }
}

void TCustomTrackBar::PaintSlider()
{
    if (RatingMode() || FSlider->Size() <= 0 || !FSlider->Visible())
        return;
    TCanvas *canvas = Canvas();
    TTrackBarSlider *sl = FSlider.get();
    const bool enabled = Enabled();
    // The slider falls back to its normal picture when disabled without a disabled picture; the
    // completed picture has no such fallback.
    TGDIPPicture *picture = !enabled && !sl->PictureDisabled()->Empty() ? sl->PictureDisabled() : sl->Picture();
    TGDIPPicture *completedPicture = enabled ? sl->PictureCompleted() : sl->PictureCompletedDisabled();
    const TColor border = enabled ? sl->BorderColor() : sl->BorderColorDisabled();
    const TColor color = enabled ? sl->Color() : sl->ColorDisabled();
    const TColor colorTo = enabled ? sl->ColorTo() : sl->ColorDisabledTo();
    const TColor completed = enabled ? sl->ColorCompleted() : sl->ColorCompletedDisabled();
    const TColor completedTo = enabled ? sl->ColorCompletedTo() : sl->ColorCompletedDisabledTo();

    const TRect s = SliderRect();
    const bool showCompleted = completed != clNone || !completedPicture->Empty();
    TRect done(0, 0, 0, 0), rest = s;
    if (showCompleted) {
        const TRect thumb = ThumbRect();
        // The split sits at the thumb's start plus half its width; horizontally a slider 21..129
        // with a thumb at 69, width 11, gives done 21..74 and rest 73..129, overlapping by one
        // pixel.
        const int half = FThumb->Width() / 2;
        if (FOrientation == trVertical) {
            // Vertically the completed part runs from the split down to the slider's bottom,
            // because values grow upward.
            done = TRect(s.Left, thumb.Top + half, s.Right, s.Bottom);
            rest = TRect(s.Left, s.Top, s.Right, thumb.Top + half + 1);
        } else {
            done = TRect(s.Left, s.Top, thumb.Left + half, s.Bottom);
            rest = TRect(done.Right - 1, s.Top, s.Right, s.Bottom);
        }
    }
    // Rounded corners are clipped only for colour fills; a picture is drawn with its own shape.
    const bool clipRounded = sl->Rounded() && picture->Empty();
    if (clipRounded) {
        canvas->SaveDC();
        canvas->CombineClipRegion(TRegion::RoundRect(s, 7, 7), TRegionCombine::And);
    }
    if (picture->Empty()) {
        FillPair(canvas, completed, completedTo, sl->Direction(), done, sl->Steps());
        FillPair(canvas, color, colorTo, sl->Direction(), rest, sl->Steps());
    } else {
        // Non-stretched pictures are drawn from the slider's top-left and clipped to their part,
        // so both pictures line up as one image split at the thumb.
        if (showCompleted && !completedPicture->Empty()) {
            if (sl->PictureStretched())
                StretchPicture(canvas, completedPicture, done);
            else if (done.Left > 0 && done.Right > 0)
                DrawPictureClipped(canvas, completedPicture, s.TopLeft(), done);
        }
        if (sl->PictureStretched())
            StretchPicture(canvas, picture, rest);
        else if (rest.Left > 0 && rest.Right > 0)
            DrawPictureClipped(canvas, picture, s.TopLeft(), rest);
    }
    if (clipRounded)
        canvas->RestoreDC(-1);

    // No border colour ends the slider here; otherwise rounded, 3D or plain outlines follow, the
    // rounded 3D one with an inner white line.
    if (border == clNone)
        return;
    canvas->Pen()->SetColor(border);
    canvas->Brush()->SetStyle(bsClear);
    if (sl->Rounded()) {
        canvas->RoundRect(s.Left, s.Top, s.Right, s.Bottom, 7, 7);
        if (sl->Border3D()) {
            canvas->Pen()->SetColor(clWhite);
            canvas->RoundRect(s.Left + 1, s.Top + 1, s.Right - 1, s.Bottom - 1, 7, 7);
        }
    } else if (sl->Border3D()) {
        trackbar::Draw3DFrame(canvas, s, true, trackbar::MixColors(border, clWhite, 10), border);
    } else {
        canvas->Rectangle(s);
    }
    canvas->Brush()->SetStyle(bsSolid);
}

void TCustomTrackBar::PaintTickMarks()
{
    TTrackBarTick *tick = FTickMark.get();
    // Only automatic tick style is drawn here; other styles and rating mode draw no ticks.
    if (RatingMode() || tick->Size() <= 0 || tick->Style() != tsAuto)
        return;
    TCanvas *canvas = Canvas();
    const bool vertical = FOrientation == trVertical;
    const TRect t = TrackRect();
    TRect tl, br;
    GetTickRectTopLeft(tl);
    GetTickRectBottomRight(br);
    const bool atTopLeft = !IsNoRect(tl), atBottomRight = !IsNoRect(br);

    int last = FMax;
    // Without a handler and without text, the last tick value is capped at half of the bar's
    // longer side minus twice the row start: width 150 and row start 26 give 49, so a range 0..100
    // draws values 0..49 spread over the whole track.
    if (!OnDrawTick && !tick->ShowText()) {
        const int longer = std::max(Width(), Height());
        const TRect &row = atTopLeft && !atBottomRight ? tl : br;
        const int cap = (longer - 2 * (vertical ? row.Top : row.Left)) / 2;
        if (FMax >= cap)
            last = cap;
    }
    // With text, the text band is taken from the strip's outer side, so the lines sit next to the
    // track and the text beyond them.
    if (tick->ShowText()) {
        if (vertical) {
            tl.Left += FTextHeight;
            br.Right -= FTextHeight;
        } else {
            tl.Top += FTextHeight;
            br.Bottom -= FTextHeight;
        }
    }
    // Pixels per value, computed over the possibly capped range.
    const double perValue = last == FMin ? 0.0
                                         : static_cast<double>((vertical ? t.Height() : t.Width()) - GetThumbLength()) /
                                               (static_cast<double>(last) - FMin);
    const TColor tickColor = Enabled() ? tick->Color() : tick->ColorDisabled();
    // Starting far below zero makes sure the first tick is drawn; without a handler, ticks within
    // a pixel of the last drawn one are skipped, so at 0.5 pixels per value the values drawn are
    // 0, 4, 8 and so on.
    int previous = -100;
    for (int v = FMin; v <= last; ++v) {
        const int offset = static_cast<int>(Trunc((static_cast<double>(v) - FMin) * perValue));
        if (!OnDrawTick && offset <= previous + 1)
            continue;
        previous = offset;
        // Each value is handled once per visible row, top-left first.
        for (const bool topLeft : {true, false}) {
            if (topLeft ? !atTopLeft : !atBottomRight)
                continue;
            const TRect &rr = topLeft ? tl : br;
            bool defaultDraw = true;
            int length = tick->Size();
            TColor color = tickColor, textColor = tick->Font()->Color();
            QString text;
            if (tick->ShowText()) {
                text = QString::number(v);
                if (OnGetTickMarkText)
                    OnGetTickMarkText(this, v, text);
            }
            // Vertical ticks are placed up from the row's bottom, and bottom-right ticks end at
            // the row's right edge; horizontal ticks of both rows start at the row's top.
            TPoint location =
                vertical
                    ? (topLeft ? TPoint(rr.Left, rr.Bottom - offset) : TPoint(rr.Right - length, rr.Bottom - offset))
                    : (topLeft ? TPoint(rr.Left + offset, rr.Top) : TPoint(rr.Left + offset, rr.Top));
            // The handler may change length, colours and text, and may clear defaultDraw to draw
            // the tick itself.
            if (OnDrawTick)
                OnDrawTick(this, canvas, location, v, topLeft ? tmTopLeft : tmBottomRight, length, color, textColor,
                           text, defaultDraw);
            canvas->Pen()->SetColor(color);
            // These filters are applied after the handler and override it: ShowImageAtSteps of 5
            // keeps only multiples of 5, and at-thumb-only keeps just the current position.
            if ((tick->ShowImageAtThumbOnly() && v != FPosition) ||
                (tick->ShowImageAtSteps() > 1 && v % tick->ShowImageAtSteps() != 0))
                defaultDraw = false;
            if (!defaultDraw)
                continue;
            if (FImages && FImages->Count() > 0) {
                // Image v is used for value v, or image 0 when v is past the end of the list; each
                // image is centred on its tick.
                const int index = v < FImages->Count() ? v : 0;
                if (vertical)
                    FImages->Draw(canvas, topLeft ? rr.Left : rr.Right - FImages->Width(),
                                  rr.Bottom - offset - FImages->Height() / 2, index, Enabled());
                else
                    FImages->Draw(canvas, rr.Left + offset - FImages->Width() / 2,
                                  topLeft ? rr.Top : rr.Bottom - FImages->Height(), index, Enabled());
            } else {
                const auto line = [&](int x1, int y1, int x2, int y2) {
                    canvas->MoveTo(x1, y1);
                    canvas->LineTo(x2, y2);
                };
                if (vertical) {
                    const int y = rr.Bottom - offset;
                    const int x1 = topLeft ? rr.Left : rr.Right - length, x2 = topLeft ? rr.Left + length : rr.Right;
                    line(x1, y, x2, y);
                    // The 3D look adds a lighter line one pixel above a vertical bar's tick or
                    // right of a horizontal bar's tick.
                    if (tick->Line3D()) {
                        canvas->Pen()->SetColor(trackbar::MixColors(color, clWhite, 10));
                        line(x1, y - 1, x2, y - 1);
                    }
                } else {
                    const int x = rr.Left + offset;
                    const int y1 = topLeft ? rr.Top : rr.Bottom - length, y2 = topLeft ? rr.Top + length : rr.Bottom;
                    line(x, y1, x, y2);
                    if (tick->Line3D()) {
                        canvas->Pen()->SetColor(trackbar::MixColors(color, clWhite, 10));
                        line(x + 1, y1, x + 1, y2);
                    }
                }
            }
            if (tick->ShowText() && !text.isEmpty()) {
                TFont font;
                font.Assign(tick->Font());
                font.SetColor(textColor);
                canvas->Brush()->SetStyle(bsClear);
                int tw = 0, th = 0;
                // The text is measured so it can be centred on its tick.
                trackbar::MeasureText(canvas, &font, text, tw, th);
                // Rotated text on a vertical bar turns opposite ways for the two rows and is
                // centred by its measured width along the axis.
                if (vertical && tick->RotateFontVert()) {
                    font.SetOrientation(topLeft ? -2700 : -900);
                    canvas->SetFont(&font);
                    const int x = topLeft ? rr.Left + FTickTextOffset - FTextHeight : rr.Right + FTextHeight;
                    canvas->TextOut(x, rr.Bottom - offset - tw / 2, text);
                } else if (vertical) {
                    canvas->SetFont(&font);
                    const int x = topLeft ? rr.Left - tw - FTickTextOffset : rr.Left + tick->Size() + FTickTextOffset;
                    canvas->TextOut(x, rr.Bottom - offset - FTextHeight / 2, text);
                } else {
                    canvas->SetFont(&font);
                    const int y = topLeft ? rr.Top + FTickTextOffset - FTextHeight : rr.Bottom + FTickTextOffset;
                    canvas->TextOut(rr.Left + offset - tw / 2, y, text);
                }
                // The clear brush set for the text is put back to solid for later painting.
                canvas->Brush()->SetStyle(bsSolid);
            }
        }
    }
}

void TCustomTrackBar::PaintThumb()
{
    // Outside a paint (hot and pressed changes) only the thumb's area is painted again, at once.
    if (!FInPaint) {
        RepaintRect(ThumbRect());
        return;
    }
    // Inside a paint the thumb is drawn directly with the current pressed and hot flags.
    DrawThumb(FThumb.get(), ThumbRect(), FPosition, FThumbDown, FThumbHot);
}

void TCustomTrackBar::DrawThumb(TTrackBarThumb *thumb, const TRect &r, int position, bool down, bool hot)
{
    // No thumb in rating mode or at a size below 1.
    if (RatingMode() || thumb->Size() < 1)
        return;
    // With ShowAtMinMax off the thumb disappears at either end of the range.
    if (!thumb->ShowAtMinMax() && (position == FMin || position == FMax))
        return;
    // The look starts from the normal state; pressed outranks hot, and disabled is applied last so
    // it overrides both. A state's colours always replace the current ones, even clNone, while its
    // picture does so only when set.
    struct Look {
        TGDIPPicture *picture;
        TColor border, color, colorTo, mirror, mirrorTo;
    } look{thumb->Picture(), thumb->BorderColor(), thumb->Color(),
           thumb->ColorTo(), thumb->ColorMirror(), thumb->ColorMirrorTo()};
    const auto take = [&look](TGDIPPicture *picture, TColor border, TColor color, TColor colorTo, TColor mirror,
                              TColor mirrorTo) {
        if (!picture->Empty())
            look.picture = picture;
        look.border = border;
        look.color = color;
        look.colorTo = colorTo;
        look.mirror = mirror;
        look.mirrorTo = mirrorTo;
    };
    if (down)
        take(thumb->PictureDown(), thumb->BorderColorDown(), thumb->ColorDown(), thumb->ColorDownTo(),
             thumb->ColorMirrorDown(), thumb->ColorMirrorDownTo());
    else if (hot)
        take(thumb->PictureHot(), thumb->BorderColorHot(), thumb->ColorHot(), thumb->ColorHotTo(),
             thumb->ColorMirrorHot(), thumb->ColorMirrorHotTo());
    if (!Enabled())
        take(thumb->PictureDisabled(), thumb->BorderColorDisabled(), thumb->ColorDisabled(), thumb->ColorDisabledTo(),
             thumb->ColorMirrorDisabled(), thumb->ColorMirrorDisabledTo());

    TCanvas *canvas = Canvas();
    // A picture thumb is drawn at its natural size from the rectangle's top-left, and none of the
    // shapes are drawn.
    if (!look.picture->Empty()) {
        DrawPicture(canvas, look.picture, r.Left, r.Top);
        return;
    }

    const bool vertical = FOrientation == trVertical;
    const TTickMark ticks = FTickMark->Position();
    const TThumbShape shape = thumb->Shape();
    // Triangle kinds: tick side up/left/both on a horizontal bar, right/left/both on a vertical one.
    const int triangleKind = ticks == tmTopLeft       ? (vertical ? 0 : 2)
                             : ticks == tmBottomRight ? (vertical ? 1 : 3)
                                                      : (vertical ? 4 : 5);
    const trackbar::TPolygonThumbLook polygon{look.color, look.colorTo, look.border, thumb->Gradient(), thumb->Steps()};
    switch (shape) {
    case tsTriangle: trackbar::DrawTriangleThumb(canvas, r, triangleKind, polygon); return;
    case tsTriangleLeft: trackbar::DrawTriangleThumb(canvas, r, vertical ? 2 : 0, polygon); return;
    case tsTriangleRight: trackbar::DrawTriangleThumb(canvas, r, vertical ? 3 : 1, polygon); return;
    case tsPointerLeftUp: trackbar::DrawPointerThumbLeftUp(canvas, r, triangleKind, polygon); return;
    case tsPointerRightUp: trackbar::DrawPointerThumbRightUp(canvas, r, triangleKind, polygon); return;
    case tsLine: {
        // Line thumbs are drawn only in one style; otherwise nothing is drawn for them.
        if (thumb->Style() != tstOffice2007)
            return;
        // Four one-pixel lines are drawn across the thumb at the half length: from one before the
        // centre to two after it.
        const int c = (vertical ? r.Height() : r.Width()) / 2;
        const TColor lines[] = {look.colorTo, look.color, trackbar::MixColors(look.color, clWhite, 60),
                                trackbar::MixColors(look.color, clWhite, 10)};
        for (int i = 0; i < 4; ++i) {
            canvas->Pen()->SetColor(lines[i]);
            const int at = c - 1 + i;
            if (vertical) {
                canvas->MoveTo(r.Left, r.Top + at);
                canvas->LineTo(r.Right, r.Top + at);
            } else {
                canvas->MoveTo(r.Left + at, r.Top);
                canvas->LineTo(r.Left + at, r.Bottom);
            }
        }
        return;
    }
    default: break;
    }

    // The shapes with a rounded or pointed body: fill, then outlines and a grip line.
    const int half = (vertical ? r.Height() : r.Width()) / 2;
    const bool first = ticks == tmTopLeft || ticks == tmBoth, second = ticks == tmBottomRight || ticks == tmBoth;
    // Rectangle gets radius 1, rounded rectangle 8, and the other shapes half the thumb size,
    // which makes a round thumb.
    const int radius = shape == tsRectangle ? 1 : shape == tsRoundRect ? 8 : thumb->Size() / 2;
    TRegion region;
    std::unique_ptr<TGPGraphicsPath> path;
    // Pointer thumbs build both a path, used for anti-aliased outlines and mirror fills, and a
    // polygon region of the same outline, used to clip plain fills; the point sticks out a quarter
    // of the length on each tick side.
    if (shape == tsPointer) {
        path.reset(trackbar::CreatePointerPath(r, vertical, first, second, half / 2));
        std::vector<TPoint> points;
        const int L = r.Left, T = r.Top, R = r.Right - 1, B = r.Bottom - 1, depth = half / 2;
        if (vertical) {
            const int mid = T + (B - T) / 2, left = first ? L + depth : L, right = second ? R - depth : R;
            points = {{left, T}, {right, T}};
            if (second)
                points.push_back({R, mid});
            points.insert(points.end(), {{right, B}, {left, B}});
            if (first)
                points.push_back({L, mid});
        } else {
            const int mid = L + (R - L) / 2, top = first ? T + depth : T, bottom = second ? B - depth : B;
            points = {{L, top}};
            if (first)
                points.push_back({mid, T});
            points.insert(points.end(), {{R, top}, {R, bottom}});
            if (second)
                points.push_back({mid, B});
            points.push_back({L, bottom});
        }
        region = TRegion::Polygon(points);
    } else {
        path.reset(trackbar::CreateRoundRectPath(r.Left, r.Top, r.Width() - 1, r.Height() - 1, radius));
        region = TRegion::RoundRect(r, 2 * radius, 2 * radius);
    }
    // Fills: a gradient clipped to the region when mirror colours are incomplete, a mirror fill
    // clipped to the path when both mirror colours are set, and a solid fill without an end
    // colour.
    if (look.color != clNone) {
        if (look.colorTo != clNone && (look.mirror == clNone || look.mirrorTo == clNone)) {
            canvas->SaveDC();
            canvas->CombineClipRegion(region, TRegionCombine::And);
            trackbar::DrawDirectionalGradient(canvas, look.color, look.colorTo,
                                              static_cast<trackbar::TGradientDirection>(thumb->Gradient()), r,
                                              thumb->Steps());
            canvas->RestoreDC(-1);
        } else if (look.colorTo != clNone) {
            TGPGraphics graphics(canvas->Handle());
            graphics.SetClip(path.get());
            const bool roundOutlines = shape == tsRound && thumb->Style() == tstOffice2007;
            trackbar::DrawMirrorFill(&graphics, TRect(r.Left, r.Top, r.Right - 1, r.Bottom - 1),
                                     thumb->GradientMirror(), thumb->Gradient(), look.mirrorTo, look.mirror,
                                     look.colorTo, look.color, roundOutlines ? look.border : clNone,
                                     roundOutlines ? clWhite : clNone, trackbar::TMirrorKind::Round);
            graphics.ResetClip();
        } else {
            canvas->SaveDC();
            canvas->CombineClipRegion(region, TRegionCombine::And);
            canvas->FillRect(r, look.color);
            canvas->RestoreDC(-1);
        }
    }
    // Without a border colour there are no outlines, dot or grip line.
    if (look.border == clNone)
        return;
    TGPGraphics graphics(canvas->Handle());
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    // Pointer outlines nest three paths, white, border, white, each one pixel further in.
    if (shape == tsPointer) {
        TGPPen white(trackbar::ColorToARGB(clWhite), 1), border(trackbar::ColorToARGB(look.border), 1);
        graphics.DrawPath(&white, path.get());
        TRect inner = r;
        InflateRect(inner, -1, -1);
        std::unique_ptr<TGPGraphicsPath> in1(trackbar::CreatePointerPath(inner, vertical, first, second, half / 2 - 1));
        graphics.DrawPath(&border, in1.get());
        InflateRect(inner, -1, -1);
        std::unique_ptr<TGPGraphicsPath> in2(trackbar::CreatePointerPath(inner, vertical, first, second, half / 2 - 2));
        graphics.DrawPath(&white, in2.get());
    } else if (shape != tsRound || thumb->Style() == tstCustom) {
        trackbar::DrawRoundRectPath(&graphics, r.Left, r.Top, r.Width() - 1, r.Height() - 1, radius, clWhite);
        trackbar::DrawRoundRectPath(&graphics, r.Left + 1, r.Top + 1, r.Width() - 3, r.Height() - 3, radius,
                                    look.border);
        if (shape == tsRectangle)
            trackbar::DrawRoundRectPath(&graphics, r.Left + 2, r.Top + 2, r.Width() - 5, r.Height() - 5, radius,
                                        clWhite);
    }
    // A round thumb in that style gets a 4-pixel dot at its centre and no grip line.
    if (shape == tsRound && thumb->Style() == tstOffice2007) {
        TGPSolidBrush dot(trackbar::ColorToARGB(look.border));
        std::unique_ptr<TGPGraphicsPath> p(
            trackbar::CreateRoundRectPath(r.Left + r.Width() / 2 - 2, r.Top + r.Height() / 2 - 2, 4, 4, 2));
        graphics.FillPath(&dot, p.get());
        return;
    }
    if (shape == tsRound)
        return;
    // A short grip line across the middle of the body.
    canvas->Pen()->SetColor(look.border);
    // The grip line crosses the body's middle and stops a quarter of the cross extent from each
    // side.
    const int quarter = (vertical ? r.Width() : r.Height()) / 4;
    if (vertical) {
        const int y = r.Top + r.Height() / 2;
        canvas->MoveTo(r.Left + quarter, y);
        canvas->LineTo(r.Right - quarter, y);
    } else {
        const int x = r.Left + r.Width() / 2;
        canvas->MoveTo(x, r.Top + quarter);
        canvas->LineTo(x, r.Bottom - quarter);
    }
}

void TCustomTrackBar::PaintButtons()
{
    // Buttons are not drawn in rating mode or when hidden.
    if (RatingMode() || !FButtons->Visible())
        return;
    PaintMinButton();
    PaintMaxButton();
}

void TCustomTrackBar::PaintMinButton()
{
    PaintButton(true);
}

void TCustomTrackBar::PaintMaxButton()
{
    PaintButton(false);
}

void TCustomTrackBar::PaintButton(bool isMin)
{
    // Outside a paint only the button's area is repainted, at once, and the paint then comes back
    // here.
    if (!FInPaint) {
        RepaintRect(isMin ? MinButtonRect() : MaxButtonRect());
        return;
    }
    TTrackBarButtons *bt = FButtons.get();
    const bool down = isMin ? FMinButtonDown : FMaxButtonDown;
    const bool hot = isMin ? FMinButtonHot : FMaxButtonHot;
    TColor border = bt->BorderColor(), color = bt->Color(), colorTo = bt->ColorTo(), mirror = bt->ColorMirror(),
           mirrorTo = bt->ColorMirrorTo();
    TGDIPPicture *picture = isMin ? bt->MinPicture() : bt->MaxPicture();
    // Pressed outranks hot, and unlike the thumb the state's picture replaces the normal one even
    // when empty.
    if (down) {
        border = bt->BorderColorDown();
        color = bt->ColorDown();
        colorTo = bt->ColorDownTo();
        mirror = bt->ColorMirrorDown();
        mirrorTo = bt->ColorMirrorDownTo();
        picture = isMin ? bt->MinPictureDown() : bt->MaxPictureDown();
    } else if (hot) {
        border = bt->BorderColorHot();
        color = bt->ColorHot();
        colorTo = bt->ColorHotTo();
        mirror = bt->ColorMirrorHot();
        mirrorTo = bt->ColorMirrorHotTo();
        picture = isMin ? bt->MinPictureHot() : bt->MaxPictureHot();
    }
    TCanvas *canvas = Canvas();
    const TRect r = isMin ? MinButtonRect() : MaxButtonRect();
    const bool vertical = FOrientation == trVertical;
    if (!picture->Empty()) {
        if (!vertical) {
            DrawPictureClipped(canvas, picture, r.TopLeft(), r);
        } else {
            // Called for its effect of loading the picture's size before Height is read below.
            PictureReady(picture);
            int top = r.Top;
            if (!isMin && bt->Size() < picture->Height())
                top = r.Bottom - picture->Width();
            DrawPicture(canvas, picture, r.Left, top);
        }
        return;
    }
    const int size = bt->Size();
    const TColor light = trackbar::MixColors(border, clWhite, 30);
    {
        TGPGraphics graphics(canvas->Handle());
        // A round button is a circle with the button size as diameter, centred across the button
        // and clipped to an ellipse.
        if (bt->Shape() == bsRound) {
            const TRect circle = vertical ? Bounds(r.Left + (r.Width() - size) / 2, r.Top, size, size)
                                          : Bounds(r.Left, r.Top + (r.Height() - size) / 2, size, size);
            TGPGraphicsPath clip;
            clip.AddEllipse(static_cast<REAL>(circle.Left), static_cast<REAL>(circle.Top), static_cast<REAL>(size),
                            static_cast<REAL>(size));
            graphics.SetClip(&clip);
            trackbar::DrawMirrorFill(&graphics, circle, bt->GradientMirror(), bt->Gradient(), mirrorTo, mirror, colorTo,
                                     color, border, light, trackbar::TMirrorKind::Round);
            graphics.ResetClip();
        } else {
            trackbar::DrawMirrorFill(&graphics, r, bt->GradientMirror(), bt->Gradient(), mirrorTo, mirror, colorTo,
                                     color, border, light, trackbar::TMirrorKind::Rectangle);
        }
    }
    // The glyph: a minus or a plus, about half the button long, centred.
    const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2, arm = std::max(2, size / 4);
    // The min button's minus runs along the bar instead of across only on a vertical bar with
    // RotateText.
    const bool minusAlong = vertical && bt->RotateText();
    const auto bar = [&](bool horizontalBar) {
        const TRect g =
            horizontalBar ? TRect(cx - arm, cy - 1, cx + arm, cy + 1) : TRect(cx - 1, cy - arm, cx + 1, cy + arm);
        canvas->Pen()->SetColor(border);
        canvas->Brush()->SetColor(color);
        canvas->Rectangle(g.Left - 1, g.Top - 1, g.Right + 1, g.Bottom + 1);
    };
    if (isMin) {
        bar(!minusAlong);
    } else {
        bar(true);
        bar(false);
    }
}

void TCustomTrackBar::GetTrackLabelText(QString &text)
{
    try {
        // A format the position cannot be converted into falls back to the plain number; the
        // handler gets the last word.
        text = ::Format(FTrackLabel->Format(), {FPosition});
    } catch (const EConvertError &) {
        text = QString::number(FPosition);
    }
    if (OnGetTrackLabelText)
        OnGetTrackLabelText(this, FPosition, text);
}

void TCustomTrackBar::GetTrackLabelRect(bool withText, TRect &r)
{
    if (!FTrackLabel->Visible()) {
        r = NoRect;
        return;
    }
    r = InnerRect();
    QString text;
    GetTrackLabelText(text);
    // When a handler is present but returns nothing, "Pos" is measured so the label keeps a size.
    if (text.isEmpty() && OnGetTrackLabelText)
        text = QStringLiteral("Pos");
    TBitmap measure(1, 1);
    int tw = 0, th = 0;
    trackbar::MeasureText(measure.Canvas(), FTrackLabel->Font(), text, tw, th);
    const bool vertical = FOrientation == trVertical;
    const int extent = th + FTrackLabel->Spacing();
    // A label below the track sits past the bottom-right ticks, or the slider, or the track
    // itself; one on top starts at the inner edge plus the slider offset.
    if (!FTrackLabel->AtTop()) {
        TRect br;
        GetTickRectBottomRight(br);
        if (IsNoRect(br)) {
            const TRect s = SliderRect();
            br = IsNoRect(s) ? TrackRect() : s;
        }
        if (vertical) {
            r.Left = br.Right + 1;
            r.Right = r.Left + extent;
        } else {
            r.Top = br.Bottom + 1;
            r.Bottom = r.Top + extent;
        }
    } else if (vertical) {
        r.Left = InnerRect().Left + FSlider->Offset();
        r.Right = r.Left + extent;
    } else {
        r.Top = InnerRect().Top + FSlider->Offset();
        r.Bottom = r.Top + extent;
    }
    if (!withText)
        return;
    // With text, the rectangle narrows to the text width plus 5 at the side the position names, or
    // centred.
    const TLabelPosition pos = FTrackLabel->Position();
    const bool left = pos == lpTopLeft || pos == lpBottomLeft, right = pos == lpTopRight || pos == lpBottomRight;
    if (!vertical) {
        if (left) {
            r.Right = r.Left + tw + 5;
        } else if (right) {
            r.Left = r.Right - tw - 5;
        } else {
            r.Left = r.Left + (r.Width() - tw) / 2;
            r.Right = r.Left + tw + 5;
        }
    } else {
        // The text runs upward from r.Top, so Top lies below Bottom.
        const int top = r.Top, bottom = r.Bottom;
        if (left) {
            r.Top = bottom;
            r.Bottom = bottom - tw - 5;
        } else if (right) {
            r.Bottom = top;
            r.Top = top + tw + 5;
        } else {
            const int c = top + (bottom - top - tw) / 2;
            r.Bottom = c;
            r.Top = c + tw + 5;
        }
    }
}

void TCustomTrackBar::PaintTrackLabel()
{
    if (!FTrackLabel->Visible())
        return;
    TCanvas *canvas = Canvas();
    QString text;
    GetTrackLabelText(text);
    canvas->Brush()->SetStyle(bsClear);
    // Horizontal labels use DrawText with left, right or centred alignment, centred vertically on
    // top and bottom-aligned below.
    if (FOrientation == trHorizontal) {
        canvas->SetFont(FTrackLabel->Font());
        TRect r;
        GetTrackLabelRect(false, r);
        const TLabelPosition pos = FTrackLabel->Position();
        UINT format = DT_SINGLELINE | DT_NOPREFIX;
        if (pos == lpTopLeft || pos == lpBottomLeft)
            format |= DT_LEFT;
        else if (pos == lpTopRight || pos == lpBottomRight)
            format |= DT_RIGHT;
        else
            format |= DT_CENTER;
        format |= FTrackLabel->AtTop() ? DT_VCENTER : DT_BOTTOM;
        canvas->DrawText(text, r, format);
    } else {
        // Vertical labels draw rotated text from the rectangle GetTrackLabelRect builds with the
        // text's width.
        TFont rotated;
        rotated.Assign(FTrackLabel->Font());
        rotated.SetOrientation(-2700);
        canvas->SetFont(&rotated);
        TRect r;
        GetTrackLabelRect(true, r);
        canvas->TextOut(r.Left + 3, r.Top, text);
    }
    canvas->Brush()->SetStyle(bsSolid);
}

void TCustomTrackBar::InvalidateTrackLabel()
{
    if (!FTrackLabel->Visible())
        return;
    TRect r;
    // The rectangle is narrowed to the text only when HasTrackLabelHandler returns false.
    GetTrackLabelRect(!HasTrackLabelHandler(), r);
    if (FOrientation == trHorizontal)
        InflateRect(r, 5, 0);
    else
        InflateRect(r, 0, -10);
    // Normalising is needed because a vertical label's rectangle has Top below Bottom.
    const TRect normal(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                       std::max(r.Top, r.Bottom));
    InvalidateRect(normal);
}

void TCustomTrackBar::PaintRating()
{
    // Each item is drawn once, from Min+1 up to Max.
    for (int v = FMin + 1; v <= FMax; ++v)
        PaintRateItem(v);
}

void TCustomTrackBar::PaintRateItem(int value)
{
    const TRect r = RateItemRect(value);
    // Items starting at x or y of zero or less are not drawn.
    if (IsNoRect(r) || r.Left <= 0 || r.Bottom <= 0)
        return;
    // Items up to and including the position use the active picture, later ones the inactive
    // picture.
    DrawPicture(Canvas(), value > FPosition ? FIRateInActive.get() : FIRateActive.get(), r.Left, r.Top);
}

// ---- Style presets ---------------------------------------------------------------------------------------

namespace {

// The colours one preset gives the thumb or the buttons.
struct TStyleColors {
    TColor Color, ColorTo, ColorMirror, ColorMirrorTo, BorderColor;
};
struct TStateColors {
    TColor ColorHot, ColorHotTo, ColorMirrorHot, ColorMirrorHotTo, BorderColorHot;
    TColor ColorDown, ColorDownTo, ColorMirrorDown, ColorMirrorDownTo, BorderColorDown;
};
// One preset gives thumb and button colours, points at shared hot and pressed colour sets, and
// sets the slider border.
struct TStylePreset {
    TStyleColors Thumb, Buttons;
    const TStateColors *ThumbStates, *ButtonStates;
    TColor SliderBorder;
};

// Hot and down colours shared by the Office 2003 styles and Whidbey.
constexpr TStateColors Office2003States{13432063, 11332863, 5888767, 9556223, 10079963,
                                        7778289,  4296947,  946929,  5021693, 4548219};
// The initial hot and down colours of thumb and buttons.
constexpr TStateColors InitialStates{15465983, 11332863, 5888767, 10807807, 10079963,
                                     7778289,  4296947,  946929,  5021693,  4548219};
constexpr TStateColors WindowsXPStates{0xE7F6FD, 0xC4E7FA, 0xB1DEF8, 0x9AD4F6, 0x3C7FB1,
                                       0xC0E4F8, 0x8DCAF0, 0x64B4EA, 0x4FA6E4, 0x2C628B};
constexpr TStateColors VistaStates{0xFDF6EA, 0xF8E8C9, 0xF5DDB4, 0xF2D39E, 0xD8A94F,
                                   0xF8E6C4, 0xF0CF8E, 0xE9BF6E, 0xE2AE4D, 0x9C7436};
constexpr TStateColors Office2010States{0x9EFDFF, 0x6BE8FD, 0x3DDBFD, 0x55F0FE, 0x3CC7F2,
                                        0x5AC8FD, 0x38B3FB, 0x1E9EF9, 0x42C1FD, 0x2B97D8};
constexpr TStateColors TerminalStates{clSilver,    clSilver,    clNone, clNone, clBlack,
                                      clHighlight, clHighlight, clNone, clNone, clBlack};

// Presets by style number; tsCustom (8) has none.
const TStylePreset *StylePreset(int style)
{
    static const TStylePreset presets[] = {
        // tsOffice2003Blue
        {{15653832, 16178633, 15586496, 16245200, 14727579},
         {16706781, 16374724, 16706781, 14854529, 10248507},
         &Office2003States,
         &Office2003States,
         12752500},
        // tsOffice2003Silver
        {{15724527, 13684686, 14145495, 12500670, 9475984},
         {15724527, 14145495, 14145495, 12500670, 9475984},
         &Office2003States,
         &Office2003States,
         9475984},
        // tsOffice2003Olive
        {{13958638, 10999765, 12316121, 9947851, 5935242},
         {13958638, 12316121, 12316121, 9947851, 5935242},
         &Office2003States,
         &Office2003States,
         5935242},
        // tsOffice2003Classic
        {{clWhite, 13226453, clWhite, 13226453, clBlack},
         {clWhite, 13226453, clWhite, 13226453, clBlack},
         &InitialStates,
         &InitialStates,
         9598070},
        // tsOffice2007Luna
        {{16643823, 15784647, 15587259, 16710617, 14986888},
         {16643823, 15784647, 15587259, 16710617, 14986888},
         &InitialStates,
         &InitialStates,
         14986888},
        // tsOffice2007Obsidian
        {{15921906, 14737117, 13224393, 15132390, 7430497},
         {15921906, 14737117, 13224393, 15132390, 7430497},
         &InitialStates,
         &InitialStates,
         7430497},
        // tsWindowsXP
        {{0xFCFCFC, 0xE7ECEC, 0xE0E5E5, 0xD6DDDD, 0x7A8F94},
         {0xFCFCFC, 0xE7ECEC, 0xE0E5E5, 0xD6DDDD, 0x7A8F94},
         &WindowsXPStates,
         &WindowsXPStates,
         0x7A8F94},
        // tsWhidbey
        {{15725551, 13095355, 12437958, 15725551, 10070702},
         {15725551, 13095355, 12437958, 15725551, 10070702},
         &Office2003States,
         &Office2003States,
         10070702},
        // tsCustom: no preset
        {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, nullptr, nullptr, 0},
        // tsOffice2007Silver
        {{16250613, 15197667, 14342874, 15790320, 12566463},
         {16250613, 15197667, 14342874, 15790320, 12566463},
         &InitialStates,
         &InitialStates,
         12566463},
        // tsWindowsVista
        {{0xFDF8F1, 0xFCEFD5, 0xFBE6C3, 0xFAE3B6, 0xCEA86A},
         {0xFDF8F1, 0xFCEFD5, 0xFBE6C3, 0xFAE3B6, 0xCEA86A},
         &VistaStates,
         &VistaStates,
         0xCEA86A},
        // tsWindows7
        {{0xFDFBFA, 0xFDF3EB, 0xFBECDD, 0xFAE8D4, 0xD6BFA4},
         {0xFDFBFA, 0xFDF3EB, 0xFBECDD, 0xFAE8D4, 0xD6BFA4},
         &VistaStates,
         &VistaStates,
         0xD6BFA4},
        // tsTerminal
        {{clBtnFace, clBtnFace, clNone, clNone, clBlack},
         {clBtnFace, clBtnFace, clBtnFace, clBtnFace, clBlack},
         &TerminalStates,
         &TerminalStates,
         clBlack},
        // tsOffice2010Blue
        {{0xFDF6EF, 0xF0DAC7, 0xF0DAC7, 0xFDF6EF, 0xC7B29B},
         {0xFDF6EF, 0xF0DAC7, 0xF0DAC7, 0xFDF6EF, 0xC7B29B},
         &Office2010States,
         &Office2010States,
         0xC7B29B},
        // tsOffice2010Silver
        {{0xFFFFFF, 0xEDE5E0, 0xEDE5E0, 0xFFFFFF, 0xD2CDC8},
         {0xFFFFFF, 0xEDE5E0, 0xEDE5E0, 0xFFFFFF, 0xD2CDC8},
         &Office2010States,
         &Office2010States,
         0xD2CDC8},
        // tsOffice2010Black
        {{0xBFBFBF, 0x919191, 0x919191, 0xBFBFBF, 0x6D6D6D},
         {0xBFBFBF, 0x919191, 0x919191, 0xBFBFBF, 0x6D6D6D},
         &Office2010States,
         &Office2010States,
         0x6D6D6D},
    };
    // Out-of-range numbers and the entry without state colours give no preset, so the caller keeps
    // its colours; the table's order must follow the style numbering.
    if (style < 0 || style >= static_cast<int>(std::size(presets)) || !presets[style].ThumbStates)
        return nullptr;
    return &presets[style];
}

// Works for any type with these setters; both the thumb and the buttons use it. Gradients and
// mirror gradients are set vertical in every preset.
template <class A>
void ApplyColors(A *target, const TStyleColors &normal, const TStateColors &states)
{
    target->SetColor(normal.Color);
    target->SetColorTo(normal.ColorTo);
    target->SetColorMirror(normal.ColorMirror);
    target->SetColorMirrorTo(normal.ColorMirrorTo);
    target->SetBorderColor(normal.BorderColor);
    target->SetColorHot(states.ColorHot);
    target->SetColorHotTo(states.ColorHotTo);
    target->SetColorMirrorHot(states.ColorMirrorHot);
    target->SetColorMirrorHotTo(states.ColorMirrorHotTo);
    target->SetBorderColorHot(states.BorderColorHot);
    target->SetColorDown(states.ColorDown);
    target->SetColorDownTo(states.ColorDownTo);
    target->SetColorMirrorDown(states.ColorMirrorDown);
    target->SetColorMirrorDownTo(states.ColorMirrorDownTo);
    target->SetBorderColorDown(states.BorderColorDown);
    target->SetGradient(ggVertical);
    target->SetGradientMirror(ggVertical);
}

}  // namespace

void TCustomTrackBar::SetComponentStyle(int style)
{
    // The pictures, offset, tick position, thumb shape and button spacing are reset for every
    // style, including one without a preset.
    FSlider->SetOffset(10);
    FSlider->SetPicture(nullptr);
    FSlider->SetPictureDisabled(nullptr);
    FSlider->SetPictureCompleted(nullptr);
    FSlider->SetPictureCompletedDisabled(nullptr);
    FSlider->SetPictureStretched(false);
    FTickMark->SetPicture(nullptr);
    FTickMark->SetPictureDisabled(nullptr);
    FTickMark->SetPosition(tmBottomRight);
    FThumb->SetPicture(nullptr);
    FThumb->SetPictureHot(nullptr);
    FThumb->SetPictureDown(nullptr);
    FThumb->SetPictureDisabled(nullptr);
    FThumb->SetShape(tsPointer);
    FButtons->SetSpacing(2);
    // Colours change only when a preset exists; the tick colour follows the new slider border.
    if (const TStylePreset *preset = StylePreset(style)) {
        ApplyColors(FThumb.get(), preset->Thumb, *preset->ThumbStates);
        ApplyColors(FButtons.get(), preset->Buttons, *preset->ButtonStates);
        FSlider->SetBorderColor(preset->SliderBorder);
        FTickMark->SetColor(FSlider->BorderColor());
    }
    Invalidate();
}
