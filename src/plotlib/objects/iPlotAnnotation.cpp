/*
 * Draws a plot annotation, which is a shape, line, text box, image or polygon placed over the
 * plot, and lets the user select, move and resize it with the mouse. Each of its four coordinate
 * groups (position X/Y and size X/Y) lives either in the data view's percent frame or in a named
 * channel's axis frame. Draw first checks those frames with FramesReady, then converts coordinates
 * to pixels, clips, and paints the chosen style. While painting it records FClickRect, the four
 * corner-handle rects and FShowing, which hit testing, cursor choice and mouse handling read
 * afterwards. DoMouseLeft snapshots the coordinates and drawn box, DoMouseMove rebuilds
 * coordinates from the mouse offset, and DoMouseUp raises the click and finished events.
 */
#include "plotlib/objects/iPlotAnnotation.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/SysUtils.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ImageList.h"
#include "plotlib/axes/iPlotAxis.h"
#include "plotlib/axes/iPlotMath.h"
#include "plotlib/base/iHelpers.h"
#include "plotlib/base/iScopeExit.h"
#include "plotlib/channels/iPlotChannelCustom.h"
#include "plotlib/plot/iPlotComponent.h"
#include "plotlib/plot/iPlotDataView.h"
#include "plotlib/plot/iPlotHost.h"
#include "plotlib/plot/iPlotMasterManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

// Registers the published properties with their getters and setters; only PenWidth declares a
// default, of 1.
T_IMPLEMENT_CLASS(TiPlotAnnotation)
{
    using A = TiPlotAnnotation;
    b.Enum("Style", &A::Style, &A::SetStyle, iPlotAnnotationStyleNames);
    b.Enum("Reference", &A::Reference, &A::SetReference, iPlotReferenceTypeNames);
    b.Enum("ReferencePositionX", &A::ReferencePositionX, &A::SetReferencePositionX, iPlotReferenceIndividualNames);
    b.Enum("ReferencePositionY", &A::ReferencePositionY, &A::SetReferencePositionY, iPlotReferenceIndividualNames);
    b.Enum("ReferenceSizeX", &A::ReferenceSizeX, &A::SetReferenceSizeX, iPlotReferenceIndividualNames);
    b.Enum("ReferenceSizeY", &A::ReferenceSizeY, &A::SetReferenceSizeY, iPlotReferenceIndividualNames);
    b.Float("X", &A::X, &A::SetX);
    b.Float("Y", &A::Y, &A::SetY);
    b.Float("Y2", &A::Y2, &A::SetY2);
    b.Float("X2", &A::X2, &A::SetX2);
    b.Float("Width", &A::Width, &A::SetWidth);
    b.Float("Height", &A::Height, &A::SetHeight);
    b.Color("PenColor", &A::PenColor, &A::SetPenColor);
    b.Int("PenWidth", &A::PenWidth, &A::SetPenWidth).Default(1);
    b.Enum("PenStyle", &A::PenStyle, &A::SetPenStyle, PenStyleNames);
    b.Color("BrushColor", &A::BrushColor, &A::SetBrushColor);
    b.Enum("BrushStyle", &A::BrushStyle, &A::SetBrushStyle, BrushStyleNames);
    b.Str("Text", &A::Text, &A::SetText);
    b.Object("Font", &A::Font, &A::SetFont);
    b.Str("ChannelName", &A::ChannelName, &A::SetChannelName);
    b.Enum("TextRotation", &A::TextRotation, &A::SetTextRotation, iRotationAngleNames);
    b.Bool("UserCanMove", &A::UserCanMove, &A::SetUserCanMove);
    b.Bool("UserCanSize", &A::UserCanSize, &A::SetUserCanSize);
    b.Bool("SelectModeOnlyInteraction", &A::SelectModeOnlyInteraction, &A::SetSelectModeOnlyInteraction);
    b.Bool("ClipToAxes", &A::ClipToAxes, &A::SetClipToAxes);
    b.Int("ImageListIndex", &A::ImageListIndex, &A::SetImageListIndex);
    b.Int("ImageIndex", &A::ImageIndex, &A::SetImageIndex);
    b.Enum("TextHorzAlignment", &A::TextHorzAlignment, &A::SetTextHorzAlignment, iAlignmentHorizontalNames);
    b.Enum("TextVertAlignment", &A::TextVertAlignment, &A::SetTextVertAlignment, iAlignmentVerticalNames);
    b.Enum("TextLineAlignment", &A::TextLineAlignment, &A::SetTextLineAlignment, iAlignmentHorizontalNames);
    b.Float("TextHorzMargin", &A::TextHorzMargin, &A::SetTextHorzMargin);
    b.Float("TextVertMargin", &A::TextVertMargin, &A::SetTextVertMargin);
    b.Bool("ShowFocusRect", &A::ShowFocusRect, &A::SetShowFocusRect);
    b.Int("OuterMargin", &A::OuterMargin, &A::SetOuterMargin);
}

namespace {

// The rectangle's part inside View (empty when they do not overlap).
TRect Inside(const TRect &Rect, const TRect &View)
{
    TRect part;
    IntersectRect(part, Rect, View);
    return part;
}

// True when the rectangles overlap; used to skip drawing anything lying wholly outside the view.
bool Touches(const TRect &Rect, const TRect &View)
{
    TRect part;
    return IntersectRect(part, Rect, View);
}

}  // namespace

// ---- Life ---------------------------------------------------------------------------------------

TiPlotAnnotation::TiPlotAnnotation(TWinControl *AOwner, TNotifyEvent AOnChange, TNotifyEvent AOnInsert,
                                   TNotifyEvent AOnRemove, TNotifyEvent AOnRename)
    : TiPlotManagerObject(AOwner, std::move(AOnChange), std::move(AOnInsert), std::move(AOnRemove),
                          std::move(AOnRename)),
      FFont(std::make_unique<TFont>())
{
    FFont->SetName(QStringLiteral("Arial"));
    FFont->SetColor(0xFFFFFF);
    // Routing the font's change event to FontChanged makes edits to the font's own properties
    // refresh the annotation too.
    FFont->OnChange = TNotifyEvent(this, &TiPlotAnnotation::FontChanged);
}

TiPlotAnnotation::~TiPlotAnnotation()
{
    // Detaches the handler before the owned font is destroyed with its member, so the font cannot
    // call back into an annotation being torn down.
    FFont->OnChange = nullptr;
}

// ---- Properties ---------------------------------------------------------------------------------

void TiPlotAnnotation::SetCoordinate(double Value, double &Field)
{
    // An equal value returns early, so a no-op assignment raises neither DoChange nor the host's
    // coordinate event.
    if (Field == Value)
        return;
    Field = Value;
    DoChange();
    if (TiPlotHost *host = Host())
        host->DoAnnotationCoordinatesChange(this);
}

void TiPlotAnnotation::SetChannelName(const QString &Value)
{
    if (FChannelName == Value)
        return;
    FChannelName = Value;
    // Drops the cached channel so the next call to Channel() looks it up again under the new name.
    FChannel = nullptr;
    DoChange();
}

int TiPlotAnnotation::PolyPointAdd(double X, double Y)
{
    auto point = std::make_unique<TiPlotAnnotationPoint>();
    point->X = X;
    point->Y = Y;
    FPolyPoints.push_back(std::move(point));
    // Returns the index of the point just appended.
    return PolyPointsCount() - 1;
}

void TiPlotAnnotation::PolyPointsClear()
{
    FPolyPoints.clear();
}

void TiPlotAnnotation::SetImage(TBitmap *Value)
{
    // A null argument clears the image; otherwise the bitmap is copied into an owned one created
    // on first use. DoChange fires in both branches, even when no image was held.
    if (!Value) {
        FImage.reset();
    } else {
        if (!FImage)
            FImage = std::make_unique<TBitmap>();
        FImage->Assign(Value);
    }
    DoChange();
}

void TiPlotAnnotation::ImageLoadFromFile(const QString &FileName)
{
    // Loads into a local bitmap and copies it through SetImage; the local is discarded on return.
    TBitmap loaded;
    loaded.LoadFromFile(FileName);
    SetImage(&loaded);
}

void TiPlotAnnotation::ImageClear()
{
    // Unlike SetImage(nullptr), raises DoChange only when an image was actually held.
    if (!FImage)
        return;
    FImage.reset();
    DoChange();
}

TiPlotChannelCustom *TiPlotAnnotation::Channel()
{
    // Resolves the channel lazily by name and caches it. It stays null when there is no master, no
    // channel manager or no match, so every later call retries the lookup. SetChannelName and
    // NotifyRemoved reset the cache.
    if (!FChannel)
        if (TiPlotMasterManager *master = PlotMaster(); master && master->ChannelManager())
            FChannel = static_cast<TiPlotChannelCustom *>(master->ChannelManager()->GetObjectByName(FChannelName));
    return FChannel;
}

// ---- Other objects ------------------------------------------------------------------------------

void TiPlotAnnotation::NotifyRemoved(TObject *AObject)
{
    inherited::NotifyRemoved(AObject);
    // Clears the cached pointers when the referenced data view or channel is removed, so no
    // dangling object is used afterwards.
    if (AObject && AObject == static_cast<TObject *>(FDataView))
        FDataView = nullptr;
    if (AObject && AObject == static_cast<TObject *>(FChannel))
        FChannel = nullptr;
}

void TiPlotAnnotation::NotifyRenamed(TObject *AObject)
{
    inherited::NotifyRenamed(AObject);
    // Keeps the stored name in step with a renamed channel, so a later lookup after the cache
    // resets still finds it.
    if (FChannel && AObject == static_cast<TObject *>(FChannel))
        FChannelName = FChannel->Name();
}

void TiPlotAnnotation::NotifySelected(TObject *AObject)
{
    inherited::NotifySelected(AObject);
    YieldSelectionTo(AObject);
}

// ---- Frames -------------------------------------------------------------------------------------

bool TiPlotAnnotation::InChannelFrame(Group Which) const
{
    // A group's own setting decides first: ipriDataView forces the data-view frame and ipriChannel
    // the channel frame. ipriAuto falls back to FReference, which is all-channel or mixed by axis.
    // Example: with iprtXChannelYDataView, SizeY on auto gives x false and compares against
    // iprtXDataViewYChannel, so it is false and SizeY uses the data view.
    const bool x = Which == Group::PositionX || Which == Group::SizeX;
    TiPlotReferenceIndividual setting = FReferencePositionX;
    switch (Which) {
    case Group::PositionX: setting = FReferencePositionX; break;
    case Group::PositionY: setting = FReferencePositionY; break;
    case Group::SizeX: setting = FReferenceSizeX; break;
    case Group::SizeY: setting = FReferenceSizeY; break;
    }
    switch (setting) {
    case ipriDataView: return false;
    case ipriChannel: return true;
    case ipriAuto: break;
    }
    return FReference == iprtChannel || FReference == (x ? iprtXChannelYDataView : iprtXDataViewYChannel);
}

bool TiPlotAnnotation::FramesReady()
{
    bool dataView = false;
    bool channel = false;
    for (Group g : {Group::PositionX, Group::PositionY, Group::SizeX, Group::SizeY})
        (InChannelFrame(g) ? channel : dataView) = true;
    // Every frame in use must be available: a data view if any group uses it, and a channel with
    // both axes if any group uses a channel. Otherwise Draw paints nothing.
    if (dataView && !FDataView)
        return false;
    if (channel) {
        const TiPlotChannelCustom *found = Channel();
        if (!found || !found->XAxis() || !found->YAxis())
            return false;
    }
    return true;
}

int TiPlotAnnotation::ToPixels(Group Which, bool AlongX, double Value)
{
    // In the channel frame the value is an axis position. In the data-view frame it is a percent
    // of the view. An unavailable frame yields 0.
    if (InChannelFrame(Which)) {
        const TiPlotChannelCustom *channel = Channel();
        if (!channel || !channel->XAxis() || !channel->YAxis())
            return 0;
        return AlongX ? channel->XAxis()->PositionToPixels(Value) : channel->YAxis()->PositionToPixels(Value);
    }
    if (!FDataView)
        return 0;
    // The X direction runs down the screen when the plot's axes are reversed.
    return AlongX != FXYAxesReversed ? FDataView->PositionPercentToPixelsX(Value)
                                     : FDataView->PositionPercentToPixelsY(Value);
}

double TiPlotAnnotation::ToPosition(Group Which, bool AlongX, int Value)
{
    if (InChannelFrame(Which)) {
        const TiPlotChannelCustom *channel = Channel();
        if (!channel || !channel->XAxis() || !channel->YAxis())
            return 0;
        return AlongX ? channel->XAxis()->PixelsToPosition(Value) : channel->YAxis()->PixelsToPosition(Value);
    }
    if (!FDataView)
        return 0;
    // Inverse of ToPixels, with the same swap of screen axes when the plot's axes are reversed.
    return AlongX != FXYAxesReversed ? FDataView->PixelsXToPositionPercent(Value)
                                     : FDataView->PixelsYToPositionPercent(Value);
}

int TiPlotAnnotation::SizeToPixels(Group Which, bool AlongX, double Size)
{
    double origin = 0;
    if (InChannelFrame(Which)) {
        const TiPlotChannelCustom *channel = Channel();
        if (!channel || !channel->XAxis() || !channel->YAxis())
            return 0;
        // Channel sizes are measured as a span from the axis Min; data-view sizes are measured
        // from 0 percent.
        origin = AlongX ? channel->XAxis()->Min() : channel->YAxis()->Min();
    }
    // The absolute value keeps sizes positive when pixels fall as values rise. Example: Y pixels
    // of 400 at Min 0 and 300 at 10 give a size of 100 pixels for Size 10.
    return std::abs(ToPixels(Which, AlongX, origin + Size) - ToPixels(Which, AlongX, origin));
}

double TiPlotAnnotation::PixelsToSize(Group Which, bool AlongX, int From, int To)
{
    // The absolute difference makes the order of From and To irrelevant.
    return std::abs(ToPosition(Which, AlongX, To) - ToPosition(Which, AlongX, From));
}

int TiPlotAnnotation::PositionXToPixels(double Value)
{
    // The position wrappers fix the group to PositionX or PositionY; Draw converts X2 and Y2
    // through the same groups.
    return ToPixels(Group::PositionX, true, Value);
}

int TiPlotAnnotation::PositionYToPixels(double Value)
{
    return ToPixels(Group::PositionY, false, Value);
}

double TiPlotAnnotation::PixelsXToPosition(int Value)
{
    return ToPosition(Group::PositionX, true, Value);
}

double TiPlotAnnotation::PixelsYToPosition(int Value)
{
    return ToPosition(Group::PositionY, false, Value);
}

// ---- Drawing ------------------------------------------------------------------------------------

bool TiPlotAnnotation::CanSize() const
{
    // Only these five box styles can be resized, and only when FUserCanSize is set.
    switch (FStyle) {
    case ipasRectangle:
    case ipasTextRectangle:
    case ipasEllipse:
    case ipasEllipse2:
    case ipasRectangle2: return FUserCanSize;
    default: return false;
    }
}

bool TiPlotAnnotation::IsBoxStyle() const
{
    switch (FStyle) {
    case ipasRectangle:
    case ipasTextRectangle:
    case ipasEllipse:
    case ipasTextBox:
    case ipasEllipse2:
    case ipasPolygon:
    case ipasRectangle2: return true;
    default: return false;
    }
}

// Draw assigns FFont before calling this, so the text is measured in the annotation's font. Grow
// pads each side, and 90/270 degree rotation exchanges width and height.
TRect TiPlotAnnotation::TextBox(TCanvas *Canvas, int X, int Y, int Grow)
{
    int w = iTextWidthMultiLine(Canvas, FText) + 2 * Grow;
    int h = iTextHeightMultiLine(Canvas, FText) + 2 * Grow;
    if (FTextRotation == ira090 || FTextRotation == ira270)
        std::swap(w, h);
    TRect box(X - w / 2, Y - h / 2, X - w / 2 + w, Y - h / 2 + h);
    // The offset is the margin in widths of "A" plus half the box width. Example: w 40, "A" 8
    // wide, margin 1 gives dx 28, so under left alignment the centred box's Left moves from X-20
    // to X+8, starting 8 pixels right of the anchor.
    const int dx = RoundToInt(Canvas->TextWidth(QStringLiteral("A")) * FTextHorzMargin) + w / 2;
    const int dy = RoundToInt(Canvas->TextHeight(QStringLiteral("A")) * FTextVertMargin) + h / 2;
    switch (FTextHorzAlignment) {
    case iahLeft: box.Offset(dx, 0); break;
    case iahRight: box.Offset(-dx, 0); break;
    case iahCenter: break;
    }
    switch (FTextVertAlignment) {
    // Top alignment moves the box below the anchor and bottom alignment moves it above, mirroring
    // the horizontal case.
    case iavTop: box.Offset(0, dy); break;
    case iavBottom: box.Offset(0, -dy); break;
    case iavCenter: break;
    }
    return box;
}

void TiPlotAnnotation::DrawTextInto(TCanvas *Canvas, const TRect &Box)
{
    TRect drawn;
    // The rectangle the text was actually drawn into is not used further.
    iDrawRotatedText(Canvas, FText, Box, drawn, clBtnFace, true, FTextLineAlignment, FTextRotation);
}

void TiPlotAnnotation::DrawTextInRectangle(TCanvas *Canvas, const TRect &Box)
{
    Canvas->Font()->Assign(FFont.get());
    int w = iTextWidthMultiLine(Canvas, FText);
    int h = iTextHeightMultiLine(Canvas, FText);
    if (FTextRotation == ira090 || FTextRotation == ira270)
        std::swap(w, h);
    // The horizontal gap is counted in widths of "0" here, against "A" in TextBox. Left and right
    // alignment pin a text-sized strip to that side of Box; centre keeps the whole Box.
    const int gapX = RoundToInt(Canvas->TextWidth(QStringLiteral("0")) * FTextHorzMargin);
    const int gapY = RoundToInt(Canvas->TextHeight(QStringLiteral("A")) * FTextVertMargin);
    TRect strip = Box;
    switch (FTextHorzAlignment) {
    case iahLeft:
        strip.Left = Box.Left + gapX;
        strip.Right = strip.Left + w;
        break;
    case iahRight:
        strip.Right = Box.Right - gapX;
        strip.Left = strip.Right - w;
        break;
    case iahCenter: break;
    }
    switch (FTextVertAlignment) {
    case iavTop:
        strip.Top = Box.Top + gapY;
        strip.Bottom = strip.Top + h;
        break;
    case iavBottom:
        strip.Bottom = Box.Bottom - gapY;
        strip.Top = strip.Bottom - h;
        break;
    case iavCenter: break;
    }
    // A clear brush keeps the text from painting its own background over the filled rectangle.
    Canvas->Brush()->SetStyle(bsClear);
    DrawTextInto(Canvas, strip);
}

void TiPlotAnnotation::DrawPicture(TCanvas *Canvas, const TPoint &Centre, const TRect &View)
{
    TRect picture;
    // The annotation's own non-empty bitmap takes precedence over the host image lists.
    if (FImage && !FImage->Empty()) {
        picture =
            Bounds(Centre.X - FImage->Width() / 2, Centre.Y - FImage->Height() / 2, FImage->Width(), FImage->Height());
        if (!Touches(picture, View))
            return;
        FImage->SetTransparentMode(tmAuto);
        FImage->SetTransparent(true);
        Canvas->Draw(picture.Left, picture.Top, FImage.get());
    } else {
        TiPlotHost *host = Host();
        TCustomImageList *list =
            host ? host->GetImageList(FImageListIndex == 0 || FImageListIndex == 1 ? FImageListIndex : 2) : nullptr;
        // A missing list, an out-of-range index or a picture outside the view returns without
        // marking the annotation as showing.
        if (!list || FImageIndex < 0 || FImageIndex >= list->Count())
            return;
        picture = Bounds(Centre.X - list->Width() / 2, Centre.Y - list->Height() / 2, list->Width(), list->Height());
        if (!Touches(picture, View))
            return;
        list->Draw(Canvas, picture.Left, picture.Top, FImageIndex, FEnabled);
    }
    // The click rect and FShowing are set only once something was actually drawn.
    FClickRect = picture;
    FShowing = true;
}

void TiPlotAnnotation::SetSizeHandles(const TRect &Box, const TRect &View)
{
    // FDrawRect becomes the starting rectangle for a resize drag in DoMouseMove.
    FDrawRect = Box;
    // Each handle is a 6x6 square centred on a corner and cut to the view. A corner outside the
    // view gets an empty rect, which Draw does not invert.
    auto handle = [&](int X, int Y) { return Inside(TRect(X - 3, Y - 3, X + 3, Y + 3), View); };
    FSizeTopLeftRect = handle(Box.Left, Box.Top);
    FSizeTopRightRect = handle(Box.Right, Box.Top);
    FSizeBottomLeftRect = handle(Box.Left, Box.Bottom);
    FSizeBottomRightRect = handle(Box.Right, Box.Bottom);
}

void TiPlotAnnotation::Draw(TCanvas *Canvas, TColor BackGroundColor)
{
    // Hit state is reset first, so every early return leaves the annotation unclickable until a
    // later Draw shows it.
    FShowing = false;
    FClickRect = TRect();
    FSizeTopLeftRect = FSizeTopRightRect = FSizeBottomLeftRect = FSizeBottomRightRect = TRect();
    if (!FVisible || !FramesReady())
        return;
    const bool reversed = FXYAxesReversed;

    // Pixels along the axis directions, then the centred box.
    const int px = PositionXToPixels(FX);
    const int py = PositionYToPixels(FY);
    const int px2 = ToPixels(Group::PositionX, true, FX2);
    const int py2 = ToPixels(Group::PositionY, false, FY2);
    // Half sizes make the centred box span plus or minus hw and hh around the anchor. The cornered
    // box instead runs from (X,Y) to (X2,Y2).
    const int hw = SizeToPixels(Group::SizeX, true, FWidth / 2);
    const int hh = SizeToPixels(Group::SizeY, false, FHeight / 2);
    TRect centred;
    iOrientedRect(reversed, px - hw, py - hh, px + hw, py + hh, centred);
    TRect cornered;
    iOrientedRect(reversed, px, py, px2, py2, cornered);
    const TPoint anchor = iOrientedPoint(reversed, px, py);

    // The view's rectangle, right and bottom edges included as the plot clips them.
    const TRect dataView = FDataView ? FDataView->DrawRect() : TRect();
    // The previous clip region is saved and restored by the scope guard on every exit; nullptr is
    // passed back when there was none.
    const std::optional<TRegion> former = Canvas->ClipRegion();
    const TiScopeExit restore([&] { Canvas->SelectClipRegion(former ? &*former : nullptr); });
    const auto *plot = dynamic_cast<const TiPlotComponent *>(FOwner);
    // Clips when ClipToAxes is set, or when the reference is all-channel and the owning plot asks
    // for annotations clipped to its axes.
    if (FClipToAxes || (FReference == iprtChannel && plot && plot->ClipAnnotationsToAxes())) {
        // When any group uses a channel frame, FramesReady has already confirmed that Channel()
        // and both of its axes exist before the dereference below.
        bool anyChannel = false;
        for (Group g : {Group::PositionX, Group::PositionY, Group::SizeX, Group::SizeY})
            anyChannel = anyChannel || InChannelFrame(g);
        // Coordinates all in the data view's frame have no axes to clip to: the data view it is.
        if (anyChannel)
            Canvas->IntersectClipRect(iAxesSpanRect(*Channel()->XAxis(), *Channel()->YAxis(), reversed));
        else if (FDataView)
            Canvas->IntersectClipRect(TRect(dataView.Left, dataView.Top, dataView.Right + 1, dataView.Bottom + 1));
    }

    Canvas->Pen()->SetColor(FPenColor);
    Canvas->Pen()->SetWidth(FPenWidth);
    Canvas->Pen()->SetStyle(FPenStyle);
    Canvas->Brush()->SetColor(FBrushColor);
    Canvas->Brush()->SetStyle(FBrushStyle);
    Canvas->SetBkColor(BackGroundColor);
    Canvas->Font()->Assign(FFont.get());

    // The data view's extent along the X and the Y axis direction.
    const int alongXFrom = reversed ? dataView.Top : dataView.Left;
    const int alongXTo = reversed ? dataView.Bottom : dataView.Right;
    const int alongYFrom = reversed ? dataView.Left : dataView.Top;
    const int alongYTo = reversed ? dataView.Right : dataView.Bottom;
    // Draws a segment only when it crosses the data view, and reports whether it did so the caller
    // can record its hit area.
    auto line = [&](const TPoint &A, const TPoint &B) {
        if (!SegmentIntersectsRect(A, B, dataView))
            return false;
        Canvas->Brush()->SetColor(BackGroundColor);
        Canvas->MoveTo(A.X, A.Y);
        Canvas->LineTo(B.X, B.Y);
        return true;
    };
    // Records the click rect cut to the view, marks the annotation as showing and places the
    // handles. The caller paints the shape only when this returns true.
    auto box = [&](const TRect &Box) {
        if (!Touches(Box, dataView))
            return false;
        FClickRect = Inside(Box, dataView);
        FShowing = true;
        SetSizeHandles(Box, dataView);
        return true;
    };

    switch (FStyle) {
    case ipasText:
    case ipasTextBox: {
        // A text box grows by OuterMargin on each side, and the text is drawn in the box shrunk
        // back by the same amount.
        const int grow = FStyle == ipasTextBox ? FOuterMargin : 0;
        const TRect textBox = TextBox(Canvas, anchor.X, anchor.Y, grow);
        if (!Touches(textBox, dataView))
            break;
        if (FStyle == ipasTextBox) {
            Canvas->Rectangle(textBox);
            // ipasTextBox gets handles for hit testing and the focus marks, even though CanSize
            // leaves it out of resizing.
            SetSizeHandles(textBox, dataView);
        }
        Canvas->Brush()->SetStyle(bsClear);
        DrawTextInto(Canvas,
                     TRect(textBox.Left + grow, textBox.Top + grow, textBox.Right - grow, textBox.Bottom - grow));
        // Unlike box(), the click rect here is the whole text box and is not cut to the view.
        FClickRect = textBox;
        FShowing = true;
        break;
    }
    case ipasLine: line(anchor, iOrientedPoint(reversed, px2, py2)); break;
    case ipasLineX:
    case ipasLineY: {
        // ipasLineX is a line at X spanning the view's whole extent along Y; ipasLineY is the
        // reverse.
        const bool x = FStyle == ipasLineX;
        const int at = x ? px : py;
        const TPoint a = x ? iOrientedPoint(reversed, at, alongYFrom) : iOrientedPoint(reversed, alongXFrom, at);
        const TPoint b = x ? iOrientedPoint(reversed, at, alongYTo) : iOrientedPoint(reversed, alongXTo, at);
        if (!line(a, b))
            break;
        // The click area is a 10-pixel band around the line. Example: a line at pixel 200 is hit
        // from 195 to 205.
        if (x)
            iOrientedRect(reversed, at - 5, alongYFrom, at + 5, alongYTo, FClickRect);
        else
            iOrientedRect(reversed, alongXFrom, at - 5, alongXTo, at + 5, FClickRect);
        FShowing = true;
        break;
    }
    case ipasRectangle:
    case ipasRectangle2: {
        // ipasRectangle uses the box centred on X/Y; ipasRectangle2 uses the corners (X,Y) and
        // (X2,Y2).
        const TRect &shape = FStyle == ipasRectangle ? centred : cornered;
        if (box(shape))
            Canvas->Rectangle(shape);
        break;
    }
    case ipasEllipse:
    case ipasEllipse2: {
        // For ellipses ipasEllipse2 takes the centred box and ipasEllipse the corners;
        // ApplyPixelRect and DoMouseMove treat ipasEllipse as corner-based too.
        const TRect &shape = FStyle == ipasEllipse2 ? centred : cornered;
        if (box(shape))
            Canvas->Ellipse(shape);
        break;
    }
    case ipasTextRectangle:
        if (box(centred)) {
            Canvas->Rectangle(centred);
            DrawTextInRectangle(Canvas, centred);
        }
        break;
    case ipasImage: DrawPicture(Canvas, anchor, dataView); break;
    case ipasPolygon: {
        // A polygon is drawn only from two vertices upward.
        if (PolyPointsCount() < 2)
            break;
        std::vector<TPoint> points;
        // The bounds start inverted, so the first vertex sets all four edges and later vertices
        // only widen them.
        TRect bounds(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (const auto &vertex : FPolyPoints) {
            const TPoint p = iOrientedPoint(reversed, PositionXToPixels(vertex->X), PositionYToPixels(vertex->Y));
            points.push_back(p);
            bounds = TRect(std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y), std::max(bounds.Right, p.X),
                           std::max(bounds.Bottom, p.Y));
        }
        // The vertices' bounding box serves as the polygon's click area and handle frame.
        if (box(bounds))
            Canvas->Polygon(points);
        break;
    }
    }

    // Focus marks are the non-empty handles inverted, shown only while the annotation is drawn,
    // selected and ShowFocusRect is on.
    if (FShowing && FUserSelected && FShowFocusRect)
        for (const TRect &handle : {FSizeTopLeftRect, FSizeTopRightRect, FSizeBottomLeftRect, FSizeBottomRightRect})
            if (!handle.IsEmpty())
                Canvas->InvertRect(handle);
}

// ---- Input --------------------------------------------------------------------------------------

bool TiPlotAnnotation::iHitTest(const TiPlotMouseData &MouseData)
{
    // With select-mode-only interaction, the annotation ignores the mouse unless the master's
    // select mode is active.
    if (FSelectModeOnlyInteraction) {
        const TiPlotMasterManager *master = PlotMaster();
        if (!master || !master->SelectModeActive())
            return false;
    }
    // Hit areas come from the last Draw; an annotation that was not shown cannot be hit.
    if (!FShowing)
        return false;
    const TPoint point(MouseData.X, MouseData.Y);
    // The handles are tested too, since they reach up to 3 pixels beyond the box.
    for (const TRect &area :
         {FClickRect, FSizeTopLeftRect, FSizeTopRightRect, FSizeBottomLeftRect, FSizeBottomRightRect})
        if (area.Contains(point))
            return true;
    return false;
}

TCursor TiPlotAnnotation::GetMouseCursor(TPoint Point)
{
    TCursor cursor = crHandPoint;
    // Diagonal size cursors appear only over handles of a sizeable, selected annotation; the host
    // may still replace the cursor through its reference argument.
    if (CanSize() && FUserSelected) {
        if (FSizeTopLeftRect.Contains(Point) || FSizeBottomRightRect.Contains(Point))
            cursor = crSizeNWSE;
        else if (FSizeTopRightRect.Contains(Point) || FSizeBottomLeftRect.Contains(Point))
            cursor = crSizeNESW;
    }
    if (TiPlotHost *host = Host())
        host->DoObjectGetMouseCursor(this, cursor);
    return cursor;
}

void TiPlotAnnotation::DoMouseLeft(const TiPlotMouseData &MouseData)
{
    if (!FShowing)
        return;
    const TPoint point(MouseData.X, MouseData.Y);
    FSelectStyle = ipassNone;
    // A handle wins over moving. Handles are checked in the order top-left, bottom-right,
    // top-right, bottom-left, and only when CanSize holds.
    if (CanSize()) {
        if (FSizeTopLeftRect.Contains(point))
            FSelectStyle = ipassSizeTopLeft;
        else if (FSizeBottomRightRect.Contains(point))
            FSelectStyle = ipassSizeBottomRight;
        else if (FSizeTopRightRect.Contains(point))
            FSelectStyle = ipassSizeTopRight;
        else if (FSizeBottomLeftRect.Contains(point))
            FSelectStyle = ipassSizeBottomLeft;
    }
    // Without a handle hit the press moves the annotation if UserCanMove; otherwise it stays
    // ipassNone.
    if (FSelectStyle == ipassNone && FUserCanMove)
        FSelectStyle = ipassMove;
    // Snapshots the press point, coordinates and drawn box, so DoMouseMove works from the offset
    // since the press rather than from the last move.
    FPressActive = true;
    FMouseDownRect = FDrawRect;
    FRectChange = false;
    FMouseDownXValue = FX;
    FMouseDownYValue = FY;
    FMouseDownX2Value = FX2;
    FMouseDownY2Value = FY2;
    FMouseDownWidth = FWidth;
    FMouseDownHeight = FHeight;
    FMouseDownX = MouseData.X;
    FMouseDownY = MouseData.Y;
    const TPoint anchor = iOrientedPoint(FXYAxesReversed, PositionXToPixels(FX), PositionYToPixels(FY));
    FMouseDownPositionPixelsX = anchor.X;
    FMouseDownPositionPixelsY = anchor.Y;
}

void TiPlotAnnotation::ApplyPixelRect(const TRect &Rect)
{
    // Screen edges into the axis directions: exchanged when the plot's axes are reversed.
    const bool reversed = FXYAxesReversed;
    const int x1 = reversed ? Rect.Top : Rect.Left;
    const int x2 = reversed ? Rect.Bottom : Rect.Right;
    const int y1 = reversed ? Rect.Left : Rect.Top;
    const int y2 = reversed ? Rect.Right : Rect.Bottom;
    // Corner-based styles take X/Y and X2/Y2 straight from the edges. The others take the midpoint
    // of the edge positions and the span as width and height.
    if (FStyle == ipasEllipse || FStyle == ipasRectangle2) {
        SetX(PixelsXToPosition(x1));
        SetY(PixelsYToPosition(y1));
        SetX2(ToPosition(Group::PositionX, true, x2));
        SetY2(ToPosition(Group::PositionY, false, y2));
    } else {
        SetX((PixelsXToPosition(x1) + PixelsXToPosition(x2)) / 2);
        SetY((PixelsYToPosition(y1) + PixelsYToPosition(y2)) / 2);
        SetWidth(PixelsToSize(Group::SizeX, true, x1, x2));
        SetHeight(PixelsToSize(Group::SizeY, false, y1, y2));
    }
    // Each setter above has already raised its own change events; FRectChange makes DoMouseUp
    // report that the drag finished.
    FRectChange = true;
    DoChange();
    if (TiPlotHost *host = Host())
        host->DoAnnotationCoordinatesChange(this);
}

void TiPlotAnnotation::DoMouseMove(const TiPlotMouseData &MouseData)
{
    // Moves act only while a press started on this annotation and it is selected.
    if (!FUserSelected || !FPressActive)
        return;
    const int dx = MouseData.X - FMouseDownX;
    const int dy = MouseData.Y - FMouseDownY;
    TiPlotHost *host = Host();
    switch (FSelectStyle) {
    case ipassMove: {
        const int sx = FMouseDownPositionPixelsX + dx;
        const int sy = FMouseDownPositionPixelsY + dy;
        // The dragged anchor is in screen orientation, so its components are exchanged back into X
        // and Y directions when the axes are reversed.
        const double x = PixelsXToPosition(FXYAxesReversed ? sy : sx);
        const double y = PixelsYToPosition(FXYAxesReversed ? sx : sy);
        SetX(x);
        SetY(y);
        // Corner-based styles keep their X2-X and Y2-Y offsets. Example: X 10 and X2 30 at the
        // press, with X now 15, give X2 35.
        if (FStyle == ipasEllipse || FStyle == ipasRectangle2) {
            SetX2(FMouseDownX2Value - FMouseDownXValue + x);
            SetY2(FMouseDownY2Value - FMouseDownYValue + y);
        }
        FRectChange = true;
        DoChange();
        if (host) {
            host->DoAnnotationMoveUser(this);
            host->DoAnnotationCoordinatesChange(this);
        }
        break;
    }
    case ipassSizeTopLeft:
    case ipassSizeTopRight:
    case ipassSizeBottomLeft:
    case ipassSizeBottomRight: {
        // Starts from the box at the press and moves only the dragged corner's two edges. Example:
        // a top-left drag of (5, -3) adds 5 to Left and -3 to Top.
        TRect r = FMouseDownRect;
        (FSelectStyle == ipassSizeTopLeft || FSelectStyle == ipassSizeBottomLeft ? r.Left : r.Right) += dx;
        (FSelectStyle == ipassSizeTopLeft || FSelectStyle == ipassSizeTopRight ? r.Top : r.Bottom) += dy;
        ApplyPixelRect(r);
        if (host)
            host->DoAnnotationResizeUser(this);
        DoChange();
        break;
    }
    // With no drag style a move still raises DoChange.
    case ipassNone: DoChange(); break;
    }
}

void TiPlotAnnotation::DoMouseUp(const TiPlotMouseData &MouseData)
{
    if (FPressActive) {
        FPressActive = false;
        // The click fires only when the release point still hits the annotation.
        if (iHitTest(MouseData))
            if (TiPlotHost *host = Host())
                host->DoObjectClick(this);
        // The finished event fires once per press, and only when the drag changed coordinates.
        if (FRectChange)
            if (TiPlotHost *host = Host())
                host->DoAnnotationCoordinatesChangeFinished(this);
    }
    // Cleared even without an active press, so a stray release leaves no drag mode behind.
    FSelectStyle = ipassNone;
}
