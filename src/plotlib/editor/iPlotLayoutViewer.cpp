/*
 * Draws a plot's layout as a schematic and lets the user rearrange it with the mouse.
 * CalcLayoutGeometry turns each layout object's z order and start and stop percentages into a
 * rectangle around a central data view, and BuildRows makes FBlockList, one row rectangle per
 * band, used as drop targets. Painting fills the background, draws the objects, then frames either
 * the object under the pointer or the drop marker. Mouse down picks an object and enters drag or
 * size mode, moves track the drop target, insert direction or new percentages, and mouse up
 * applies the change through the layout manager and fires OnChange. ObjectRemoved clears the
 * gesture pointers when an object goes away.
 */
#include "plotlib/editor/iPlotLayoutViewer.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/SysUtils.h"
#include "plotlib/base/iHelpers.h"
#include "plotlib/plot/iPlotTranslation.h"

#include <cmath>
#include <cstdlib>

// Registers OnChange with the class builder, so it is known as an event of this class.
T_IMPLEMENT_CLASS(TiPlotLayoutViewer)
{
    b.Event("OnChange", &TiPlotLayoutViewer::OnChange);
}

namespace {

bool IsLabel(const TiPlotLayoutObject *Object)
{
    return dynamic_cast<const TiPlotLabel *>(Object) != nullptr;
}

bool IsLegend(const TiPlotLayoutObject *Object)
{
    return dynamic_cast<const TiPlotLegend *>(Object) != nullptr;
}

// The kinds whose ends can be dragged.
bool IsSizable(const TiPlotLayoutObject *Object)
{
    // The data view, placeholders and toolbar are not in this set, so hovering their ends never
    // arms a resize.
    return IsAxis(Object) || IsLabel(Object) || IsLegend(Object) ||
           dynamic_cast<const TiPlotTable *>(Object) != nullptr;
}

// Pairs that split a row in thirds (merge in the middle): axis and axis, label and label, label
// and legend either way. Any other pair splits it in halves.
bool MergesWith(const TiPlotLayoutObject *Dragged, const TiPlotLayoutObject *Reference)
{
    // Example: a label dragged over a legend's row gets above, merge and below thirds. An axis
    // dragged over a label's row gets only the above and below halves.
    return (IsAxis(Dragged) && IsAxis(Reference)) || (IsLabel(Dragged) && IsLabel(Reference)) ||
           (IsLabel(Dragged) && IsLegend(Reference)) || (IsLegend(Dragged) && IsLabel(Reference));
}

// Wraps the output-parameter helper. The rows in BuildRows use it to get a rectangle from corner
// coordinates.
TRect Normalized(int X1, int Y1, int X2, int Y2)
{
    TRect rect;
    iNormalizedRect(X1, Y1, X2, Y2, rect);
    return rect;
}

}  // namespace

// ---- Life ---------------------------------------------------------------------------------------

TiPlotLayoutViewer::TiPlotLayoutViewer(TComponent *AOwner) : TiCustomComponent(AOwner), FFont(std::make_unique<TFont>())
{
    // The cell width of every band is measured from this font, so changing it rescales the whole
    // schematic.
    FFont->SetName(QStringLiteral("Arial"));
    FFont->SetSize(10);
}

TiPlotLayoutViewer::~TiPlotLayoutViewer() = default;

// Clears every gesture and hover pointer that refers to the removed object, then repaints, so no
// later move or paint touches it.
void TiPlotLayoutViewer::ObjectRemoved(TObject *Object)
{
    auto forget = [Object](TiPlotLayoutObject *&Field) {
        if (Field && static_cast<TObject *>(Field) == Object)
            Field = nullptr;
    };
    if (FSelectedBlock && static_cast<TObject *>(FSelectedBlock) == Object) {
        // The gesture ends with its object.
        FMouseDown = false;
        FEditMode = ilemNone;
        // The drop target is reset with the gesture. Otherwise a later mouse up could drop against
        // a row with no selected object.
        FDragOverRefBlock2 = nullptr;
    }
    forget(FSelectedBlock);
    forget(FResizeBlock);
    forget(FOverLayoutObject);
    InvalidateChange();
}

void TiPlotLayoutViewer::DoChangeEvent()
{
    // Fired only when a handler is assigned.
    if (OnChange)
        OnChange(this);
}

// ---- Geometry -----------------------------------------------------------------------------------

void TiPlotLayoutViewer::CalcLayoutGeometry(TCanvas *Canvas)
{
    // Leaves a 5-pixel margin inside the control, which the background fill shows.
    FViewRect = TRect(5, 5, Width() - 5, Height() - 5);
    if (!FLayoutManager)
        return;
    Canvas->SetFont(FFont.get());
    // One band is 1.1 text heights, e.g. a text height of 16 gives 17.6, rounded to 18.
    FCellWidth = RoundToInt(Canvas->TextHeight(QStringLiteral("ABC")) * 1.1);
    const int c = FCellWidth;
    const int L = FLayoutManager->LeftUniqueCount();
    const int R = FLayoutManager->RightUniqueCount();
    const int T = FLayoutManager->TopUniqueCount();
    const int B = FLayoutManager->BottomUniqueCount();
    // The data view is inset by one cell per band on each side, e.g. a view from 5 to 495 with two
    // left bands of 18 starts at 41.
    FDataViewRect =
        TRect(FViewRect.Left + L * c, FViewRect.Top + T * c, FViewRect.Right - R * c, FViewRect.Bottom - B * c);
    FDataViewWidth = FDataViewRect.Width();
    FDataViewHeight = FDataViewRect.Height();
    // While a drop target is held, FDragOverRefBlock2 points into FBlockList. Rebuilding would
    // free it, so the rows stay as they were for the whole drag.
    if (!FDragOverRefBlock2)
        BuildRows(L, R, T, B);

    const TRect &dv = FDataViewRect;
    const int viewWidth = FViewRect.Right - FViewRect.Left;
    for (int i = 0; i < FLayoutManager->Count(); ++i) {
        auto *object = static_cast<TiPlotLayoutObject *>(FLayoutManager->Items(i));
        if (IsDataView(object) || IsPlaceholder(object)) {
            object->SetLayoutRect(FDataViewRect);
            continue;
        }
        // Horizontal objects with a z above the data view's go above it, the others below. E.g.
        // with D=3, z=5 lies from dv.Top-2c to dv.Top-c, and z=2 from dv.Bottom to dv.Bottom+c.
        const int z = object->ZOrder();
        TRect rect;
        if (object->IsHorz()) {
            const int D = FLayoutManager->DataViewHorz()->ZOrder();
            if (z > D) {
                rect.Top = dv.Top - (z - D) * c;
                rect.Bottom = dv.Top - (z - D - 1) * c;
            } else {
                rect.Top = dv.Bottom + (D - z - 1) * c;
                rect.Bottom = dv.Bottom + (D - z) * c;
            }
            // Axes span the data view's width. Other horizontal objects span the whole view.
            if (IsAxis(object)) {
                rect.Left = RoundToInt(FDataViewWidth * object->StartPercent() / 100 + dv.Left);
                rect.Right = RoundToInt(FDataViewWidth * object->StopPercent() / 100 + dv.Left);
            } else {
                rect.Left = RoundToInt(viewWidth * object->StartPercent() / 100) + FViewRect.Left;
                rect.Right = RoundToInt(viewWidth * object->StopPercent() / 100) + FViewRect.Left;
            }
        } else {
            // Vertical objects with a z above the data view's go to its right, the others to its
            // left, one cell per step of z.
            const int D = FLayoutManager->DataViewVert()->ZOrder();
            if (z > D) {
                rect.Left = dv.Right + (z - D - 1) * c;
                rect.Right = dv.Right + (z - D) * c;
            } else {
                rect.Left = dv.Left - (D - z) * c;
                rect.Right = dv.Left - (D - z - 1) * c;
            }
            // A start of 0 % lies at the bottom.
            rect.Top = dv.Bottom - RoundToInt(FDataViewHeight * object->StopPercent() / 100);
            // E.g. a height of 200 with start 25 and stop 75 gives a top 150 above the bottom and
            // a bottom 50 above it.
            rect.Bottom = dv.Bottom - RoundToInt(FDataViewHeight * object->StartPercent() / 100);
        }
        object->SetLayoutRect(rect);
    }
}

// Rows get z orders counting outward from the data view on each side. Left rows are 0 upward from
// the outer edge, the vertical data-view row is L, and right rows follow from L+1. Top rows run
// down from T+B, the horizontal data-view row is B, and bottom rows count down to 0. The outermost
// top row is flagged as the toolbar row.
void TiPlotLayoutViewer::BuildRows(int L, int R, int T, int B)
{
    FBlockList.clear();
    const int c = FCellWidth;
    const TRect &view = FViewRect;
    const TRect &dv = FDataViewRect;
    // FBlockList owns the blocks. The row pointers kept during a drag stay valid only until the
    // next BuildRows.
    auto add = [this](TRect Rect, int ZOrder, bool Horizontal, bool DataView = false, bool ToolBar = false) {
        auto block = std::make_unique<TBlockObject>();
        block->ARect = Rect;
        block->ZOrder = ZOrder;
        block->Horizontal = Horizontal;
        block->DataView = DataView;
        block->ToolBar = ToolBar;
        FBlockList.push_back(std::move(block));
    };
    for (int d = 0; d < L; ++d)
        add(Normalized(view.Left + d * c, dv.Top, view.Left + (d + 1) * c, dv.Bottom), d, false);
    add(Normalized(dv.Left, dv.Top, dv.Right, dv.Bottom), L, false, true);
    for (int d = 0; d < R; ++d)
        add(Normalized(dv.Right + d * c, dv.Top, dv.Right + (d + 1) * c, dv.Bottom), L + 1 + d, false);
    for (int i = 0; i < T; ++i)
        add(Normalized(view.Left, view.Top + i * c, view.Right, view.Top + (i + 1) * c), T + B - i, true, false,
            i == 0);
    add(Normalized(dv.Left, dv.Top, dv.Right, dv.Bottom), B, true, true);
    for (int d = 0; d < B; ++d)
        add(Normalized(view.Left, dv.Bottom + d * c, view.Right, dv.Bottom + (d + 1) * c), B - 1 - d, true);
}

// ---- Painting -----------------------------------------------------------------------------------

void TiPlotLayoutViewer::DrawToCanvas(TCanvas *Canvas)
{
    // Geometry is computed before each paint, so the rectangles drawn and hit-tested match the
    // current size and layout.
    CalcLayoutGeometry(Canvas);
    PaintViewBackground(Canvas);
    if (FLayoutManager)
        PaintBlocks(Canvas);
}

// The area outside the view keeps the margin colour, and the view itself is cleared to white.
void TiPlotLayoutViewer::PaintViewBackground(TCanvas *Canvas)
{
    constexpr TColor Blue = 0xFF0000;
    Canvas->Pen()->SetStyle(psSolid);
    Canvas->Pen()->SetColor(Blue);
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Blue);
    Canvas->FillRect(Canvas->ClipRect());
    Canvas->Pen()->SetColor(clWhite);
    Canvas->Brush()->SetColor(clWhite);
    Canvas->FillRect(FViewRect);
}

// Neither the data view nor its vertical placeholder gets a box. The selected object is yellow,
// others silver, and a hidden object is drawn cross-hatched. Names pass through the translation
// manager when one is set, and vertical objects get their text turned 90 degrees.
void TiPlotLayoutViewer::PaintBlocks(TCanvas *Canvas)
{
    constexpr TColor Yellow = 0x00FFFF;
    constexpr TColor Silver = 0xC0C0C0;
    Canvas->Pen()->SetColor(clBlack);
    Canvas->Pen()->SetStyle(psClear);
    Canvas->SetFont(FFont.get());
    for (int i = 0; i < FLayoutManager->Count(); ++i) {
        auto *object = static_cast<TiPlotLayoutObject *>(FLayoutManager->Items(i));
        if (IsDataView(object) || object == FLayoutManager->DataViewVert())
            continue;
        const TRect rect = object->LayoutRect();
        Canvas->Brush()->SetColor(object == FSelectedBlock ? Yellow : Silver);
        Canvas->Brush()->SetStyle(object->Visible() ? bsSolid : bsDiagCross);
        Canvas->Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
        Canvas->Brush()->SetStyle(bsClear);
        const QString name =
            FTranslationManager ? FTranslationManager->FindReplacement(object->Name()) : object->Name();
        TRect textRect;
        iDrawRotatedText(Canvas, name, rect, textRect, clWhite, true, iahCenter,
                         object->Horizontal() ? ira000 : ira090);
    }

    // Draws a 2-pixel black outline, then puts the pen width back to 1 so the next paint starts
    // from the usual width.
    auto frame = [Canvas](const TRect &Rect) {
        Canvas->Pen()->SetStyle(psSolid);
        Canvas->Pen()->SetColor(clBlack);
        Canvas->Pen()->SetWidth(2);
        Canvas->Brush()->SetStyle(bsClear);
        Canvas->Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
        Canvas->Pen()->SetWidth(1);
    };
    // A swap target under the pointer is framed instead of any drop marker.
    if (FOverLayoutObject) {
        frame(FOverLayoutObject->LayoutRect());
        return;
    }
    if (!FDragOverRefBlock2)
        return;
    // The drop marker: the row, moved half a row towards where the object would go.
    const int c = FCellWidth;
    // With c=18, a horizontal marker moves 9 down for below or 8 up for above. A vertical one
    // moves 9 left for below or 10 right for above.
    TRect marker = FDragOverRefBlock2->ARect;
    const bool horizontal = FDragOverRefBlock2->Horizontal;
    if (horizontal) {
        if (FInsertDirection == iidBelow)
            marker.Offset(0, c / 2);
        else if (FInsertDirection == iidAbove)
            marker.Offset(0, -(c / 2 - 1));
    } else {
        if (FInsertDirection == iidBelow)
            marker.Offset(-(c / 2), 0);
        else if (FInsertDirection == iidAbove)
            marker.Offset(c / 2 + 1, 0);
    }
    // On a data-view row the marker shrinks to one cell at the chosen edge. Horizontally it is
    // also widened to the whole view.
    if (FDragOverRefBlock2->DataView) {
        if (horizontal) {
            if (FInsertDirection == iidBelow)
                marker.Top = marker.Bottom - c;
            else if (FInsertDirection == iidAbove)
                marker.Bottom = marker.Top + c;
            marker.Left = FViewRect.Left;
            marker.Right = FViewRect.Right;
        } else {
            if (FInsertDirection == iidBelow)
                marker.Right = marker.Left + c;
            else if (FInsertDirection == iidAbove)
                marker.Left = marker.Right - c;
        }
    }
    frame(marker);
}

// ---- Hit tests ----------------------------------------------------------------------------------

TiPlotLayoutObject *TiPlotLayoutViewer::GetMouseOverBlock(int X, int Y) const
{
    // Returns the first object in list order whose rectangle holds the point. Placeholders are
    // skipped, but the data view can be returned.
    if (!FLayoutManager)
        return nullptr;
    for (int i = 0; i < FLayoutManager->Count(); ++i) {
        auto *object = static_cast<TiPlotLayoutObject *>(FLayoutManager->Items(i));
        if (IsPlaceholder(object))
            continue;
        if (object->LayoutRect().Contains(TPoint(X, Y)))
            return object;
    }
    return nullptr;
}

// The two data-view rows share one rectangle. A point near its left or right edge hits the
// vertical row, which is earlier in FBlockList. A point near its top or bottom edge, but not near
// a side, hits the horizontal row.
TBlockObject *TiPlotLayoutViewer::GetMouseOverBlock2(int X, int Y) const
{
    const TPoint point(X, Y);
    const int c = FCellWidth;
    for (const auto &block : FBlockList) {
        const TRect &r = block->ARect;
        if (!r.Contains(point))
            continue;
        // Only the lower half of the toolbar row is a target.
        if (block->ToolBar) {
            if (Y >= (r.Top + r.Bottom) / 2)
                return block.get();
        } else if (block->DataView) {
            const bool nearEdge = block->Horizontal ? TRect(r.Left, r.Bottom - c, r.Right, r.Bottom).Contains(point) ||
                                                          TRect(r.Left, r.Top, r.Right, r.Top + c).Contains(point)
                                                    : TRect(r.Left, r.Top, r.Left + c, r.Bottom).Contains(point) ||
                                                          TRect(r.Right - c, r.Top, r.Right, r.Bottom).Contains(point);
            if (nearEdge)
                return block.get();
        } else {
            return block.get();
        }
    }
    return nullptr;
}

// Returns the first object in the given band other than Exclude and the data view. The other
// orientation's placeholder is also skipped because it can share the z order. Null means the band
// holds nothing else.
TiPlotLayoutObject *TiPlotLayoutViewer::FindRowReference(const TiPlotLayoutObject *Exclude, bool Horizontal,
                                                         int ZOrder) const
{
    if (!FLayoutManager)
        return nullptr;
    const TiPlotLayoutObject *otherPlaceholder =
        Horizontal ? static_cast<const TiPlotLayoutObject *>(FLayoutManager->DataViewVert())
                   : static_cast<const TiPlotLayoutObject *>(FLayoutManager->DataViewHorz());
    for (int i = 0; i < FLayoutManager->Count(); ++i) {
        auto *object = static_cast<TiPlotLayoutObject *>(FLayoutManager->Items(i));
        if (object != Exclude && !IsDataView(object) && object->ZOrder() == ZOrder &&
            object->Horizontal() == Horizontal && object != otherPlaceholder)
            return object;
    }
    return nullptr;
}

// ---- Mouse --------------------------------------------------------------------------------------

void TiPlotLayoutViewer::iMouseDown(TMouseButton, TShiftState Shift, int X, int Y)
{
    TiPlotLayoutObject *object = GetMouseOverBlock(X, Y);
    // The data view and the toolbar cannot be picked up.
    if (!object || IsDataView(object) || dynamic_cast<TiPlotToolBar *>(object))
        return;
    FSelectedBlock = object;
    FMouseDown = true;
    FMouseDownX = X;
    FMouseDownY = Y;
    // Without the left button held, the direction starts as a merge.
    if (!Shift.Contains(ssLeft))
        FInsertDirection = iidMerge;
    // HoverMove sets FResizeBlock only when the pointer was within 7 pixels of an end, so that
    // case starts a resize and records the percentages the offsets are added to.
    if (FResizeBlock) {
        FEditMode = ilemSize;
        FMouseDownStartPercent = FResizeBlock->StartPercent();
        FMouseDownStopPercent = FResizeBlock->StopPercent();
    } else {
        FEditMode = ilemDrag;
    }
    InvalidateChange();
}

void TiPlotLayoutViewer::iMouseMove(TShiftState Shift, int X, int Y)
{
    switch (FEditMode) {
    case ilemNone: HoverMove(X, Y); break;
    case ilemDrag: DragMove(Shift, X, Y); break;
    case ilemSize: ResizeMove(X, Y); break;
    }
}

// Each hover clears the targets and cursor and then sets them again. The start end is the left
// edge for horizontal objects and the bottom edge for vertical ones, e.g. a pointer 4 pixels right
// of the left edge arms the start side.
void TiPlotLayoutViewer::HoverMove(int X, int Y)
{
    SetCursor(crDefault);
    FOverLayoutObject = nullptr;
    FDragOverRefBlock2 = nullptr;
    TiPlotLayoutObject *object = GetMouseOverBlock(X, Y);
    if (!object) {
        FResizeBlock = nullptr;
    } else if (IsSizable(object)) {
        const TRect r = object->LayoutRect();
        const bool horizontal = object->IsHorz();
        const int start = horizontal ? std::abs(r.Left - X) : std::abs(r.Bottom - Y);
        const int stop = horizontal ? std::abs(r.Right - X) : std::abs(r.Top - Y);
        if (start < 7) {
            FSizingSide = ilssStart;
        } else if (stop < 7) {
            FSizingSide = ilssStop;
        } else {
            FResizeBlock = nullptr;
            InvalidateChange();
            return;
        }
        SetCursor(horizontal ? crSizeWE : crSizeNS);
        FResizeBlock = object;
    }
    InvalidateChange();
}

void TiPlotLayoutViewer::DragMove(TShiftState Shift, int X, int Y)
{
    if (!Shift.Contains(ssLeft) || !FMouseDown || !FSelectedBlock)
        return;
    FOverLayoutObject = nullptr;
    FDragOverRefBlock2 = nullptr;
    TiPlotLayoutObject *object = GetMouseOverBlock(X, Y);
    TBlockObject *row = GetMouseOverBlock2(X, Y);
    // Another object in the same band as the dragged one becomes the swap target, which Drop
    // prefers over a row move.
    if (object && !IsDataView(object) && object != FSelectedBlock &&
        object->Horizontal() == FSelectedBlock->Horizontal() && object->ZOrder() == FSelectedBlock->ZOrder())
        FOverLayoutObject = object;
    // An axis keeps its orientation: a row of the other one is not taken.
    if (row && !(IsAxis(FSelectedBlock) && FSelectedBlock->Horizontal() != row->Horizontal)) {
        FDragOverRefBlock2 = row;
        TiPlotLayoutObject *ref = FindRowReference(FSelectedBlock, row->Horizontal, row->ZOrder);
        // Here an empty band keeps the row as target, but the insert direction stays as it was and
        // no repaint is asked for.
        if (!ref)
            return;
        const TRect &r = row->ARect;
        const int h = r.Height();
        const int w = r.Width();
        // Thirds example with h=18: Y beyond r.Top+12 is below, beyond r.Top+6 is merge, else
        // above. For a vertical row of width 18, X under r.Left+6 is below, under r.Left+12 is
        // merge, else above.
        if (MergesWith(FSelectedBlock, ref)) {
            // In the toolbar row only the lowest third counts, as below. Elsewhere in that row the
            // target is dropped, so nothing merges into it or goes above it.
            if (row->ToolBar) {
                if (Y > r.Top + (2 * h) / 3)
                    FInsertDirection = iidBelow;
                else
                    FDragOverRefBlock2 = nullptr;
            } else if (row->Horizontal) {
                FInsertDirection = Y > r.Top + (2 * h) / 3 ? iidBelow : Y > r.Top + h / 3 ? iidMerge : iidAbove;
            } else {
                FInsertDirection = X < r.Left + w / 3 ? iidBelow : X < r.Left + (2 * w) / 3 ? iidMerge : iidAbove;
            }
        } else if (row->Horizontal) {
            // Halves: the lower half of a horizontal row is below, and the left half of a vertical
            // row is below.
            FInsertDirection = Y > r.Top + h / 2 ? iidBelow : iidAbove;
        } else {
            FInsertDirection = X < r.Left + w / 2 ? iidBelow : iidAbove;
        }
    }
    InvalidateChange();
}

void TiPlotLayoutViewer::ResizeMove(int X, int Y)
{
    if (!FMouseDown || !FResizeBlock)
        return;
    // Steps of the data view's size: none to take while it has no size.
    const bool vertical = FResizeBlock->IsVert();
    // Offsets are percentages of the data view's size along the object, as in CalcLayoutGeometry.
    const int span = vertical ? FDataViewHeight : FDataViewWidth;
    if (span == 0)
        return;
    // Moving up counts as positive for vertical objects because their percentages run from the
    // bottom.
    double offset = vertical ? static_cast<double>(FMouseDownY - Y) / span * 100
                             : static_cast<double>(X - FMouseDownX) / span * 100;
    // Snaps to 1.25-percent steps, e.g. 23 pixels of a 400-pixel width is 5.75 %, which is 4.6
    // steps, rounded to 5, giving 6.25 %.
    offset = std::nearbyint(offset / 1.25) * 1.25;
    if (FSizingSide == ilssStart)
        FResizeBlock->SetStartPercent(FMouseDownStartPercent + offset);
    else
        FResizeBlock->SetStopPercent(FMouseDownStopPercent + offset);
    InvalidateChange();
}

void TiPlotLayoutViewer::iMouseUp(TMouseButton, TShiftState, int, int)
{
    // A drop happens only when a target row exists, and a resize only reports its change here.
    // Every gesture pointer is then cleared so the next move starts as a hover.
    FMouseDown = false;
    if (FEditMode == ilemDrag && FSelectedBlock && FDragOverRefBlock2)
        Drop();
    else if (FEditMode == ilemSize && FResizeBlock)
        DoChangeEvent();
    FEditMode = ilemNone;
    SetCursor(crDefault);
    FOverLayoutObject = nullptr;
    FDragOverRefBlock2 = nullptr;
    FSelectedBlock = nullptr;
    FResizeBlock = nullptr;
    InvalidateChange();
}

// ---- Drops --------------------------------------------------------------------------------------

void TiPlotLayoutViewer::Drop()
{
    // A swap wins over a row move. A same-orientation move fires OnChange itself. A move across
    // orientations fires it only if it happens.
    if (FOverLayoutObject) {
        SwapBlockSpans();
        DoChangeEvent();
    } else if (FDragOverRefBlock2->Horizontal == FSelectedBlock->Horizontal()) {
        if (FInsertDirection == iidMerge)
            MergeIntoRow();
        else
            MoveAlongRow();
        DoChangeEvent();
    } else {
        MoveAcross();
    }
}

// Exchanges the two objects' spans without touching their z orders.
void TiPlotLayoutViewer::SwapBlockSpans()
{
    const double start = FSelectedBlock->StartPercent();
    const double stop = FSelectedBlock->StopPercent();
    FSelectedBlock->SetStartStopPercent(FOverLayoutObject->StartPercent(), FOverLayoutObject->StopPercent());
    FOverLayoutObject->SetStartStopPercent(start, stop);
}

// Reinserts the object beside the band's reference in the chosen direction, then gives it the
// band's full span. The span is reset even when the band has no reference.
void TiPlotLayoutViewer::MoveAlongRow()
{
    TiPlotLayoutObject *ref =
        FindRowReference(FSelectedBlock, FDragOverRefBlock2->Horizontal, FDragOverRefBlock2->ZOrder);
    if (ref) {
        FLayoutManager->RemoveZOrder(FSelectedBlock);
        FLayoutManager->InsertZOrder(FSelectedBlock, ref->ZOrder(), FInsertDirection);
    }
    FSelectedBlock->SetStartPercent(0);
    FSelectedBlock->SetStopPercent(100);
}

// E.g. two objects already in the band plus the dropped one give thirds: 0-33.3, 33.3-66.7 and
// 66.7-100.
void TiPlotLayoutViewer::MergeIntoRow()
{
    // The row's objects in list order, then the dropped one, share the row in equal parts.
    std::vector<TiPlotLayoutObject *> row;
    for (int i = 0; i < FLayoutManager->Count(); ++i) {
        auto *object = static_cast<TiPlotLayoutObject *>(FLayoutManager->Items(i));
        if (!IsDataView(object) && !IsPlaceholder(object) && object != FSelectedBlock &&
            object->Horizontal() == FDragOverRefBlock2->Horizontal && object->ZOrder() == FDragOverRefBlock2->ZOrder)
            row.push_back(object);
    }
    TiPlotLayoutObject *ref =
        FindRowReference(FSelectedBlock, FDragOverRefBlock2->Horizontal, FDragOverRefBlock2->ZOrder);
    row.push_back(FSelectedBlock);
    const double part = 100.0 / static_cast<double>(row.size());
    for (std::size_t a = 0; a < row.size(); ++a) {
        row[a]->SetStopPercent(part * static_cast<double>(a + 1));
        row[a]->SetStartPercent(part * static_cast<double>(a));
    }
    if (ref) {
        FLayoutManager->RemoveZOrder(FSelectedBlock);
        // Reinserted with iidMerge at the reference's z order, which the layout manager is given
        // to place it in that same band.
        FLayoutManager->InsertZOrder(FSelectedBlock, ref->ZOrder(), iidMerge);
    }
}

void TiPlotLayoutViewer::MoveAcross()
{
    const bool horizontal = FDragOverRefBlock2->Horizontal;
    TiPlotLayoutObject *ref = FindRowReference(FSelectedBlock, horizontal, FDragOverRefBlock2->ZOrder);
    // Without an object in the row there is no band of that orientation to go to.
    if (!ref)
        return;
    FLayoutManager->RemoveZOrder(FSelectedBlock);
    // The orientation changes between removal and reinsertion, so the object is taken out as it
    // was and inserted as the band it joins.
    FSelectedBlock->SetHorizontal(horizontal);
    FLayoutManager->InsertZOrder(FSelectedBlock, ref->ZOrder(), FInsertDirection);
    DoChangeEvent();
}
