/*
 * Keeps a scroll bar model (range, position, visibility) for each direction and a scrolling
 * control that decides which bars show, keeps positions in range and moves the children. Setting
 * Range or Visible goes through UpdateScrollBars, which recomputes ranges under AutoScroll, picks
 * the shown bars and clamps positions. Setting Position shifts the children by the difference. The
 * Qt scroll bars are made on demand in the parent's widget, beside the client area, and their
 * valueChanged signal feeds back into SetPosition. FUpdatingBars stops UpdateScrollBars from
 * re-entering while it recomputes and scrolls.
 */
#include "platform/ui/ControlsScrollingWinControl.h"

#include <QScrollBar>

#include <algorithm>

#include "platform/runtime/ClassBuilder.h"

T_IMPLEMENT_CLASS(TControlScrollBar)
{
    b.Int("ButtonSize", &TControlScrollBar::ButtonSize, &TControlScrollBar::ButtonSize).Default(0);
    b.Color("Color", &TControlScrollBar::Color, &TControlScrollBar::Color).Default(clBtnHighlight).Idents(ColorIdents());
    b.Int("Increment", &TControlScrollBar::Increment, &TControlScrollBar::SetIncrement).Default(8);
    b.Int("Margin", &TControlScrollBar::Margin, &TControlScrollBar::SetMargin).Default(0);
    b.Bool("ParentColor", &TControlScrollBar::ParentColor, &TControlScrollBar::ParentColor).Default(true);
    b.Int("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition).Default(0);
    // With AutoScroll the range follows the controls and is not written.
    b.Int("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange)
        .Default(0)
        .Stored([](const TControlScrollBar &s) { return !s.control_->AutoScroll(); });
    b.Bool("Smooth", &TControlScrollBar::Smooth, &TControlScrollBar::Smooth).Default(false);
    b.Int("Size", &TControlScrollBar::Size, &TControlScrollBar::Size).Default(0);
    b.Enum("Style", &TControlScrollBar::Style, &TControlScrollBar::Style, ScrollBarStyleNames).Default(ssRegular);
    b.Int("ThumbSize", &TControlScrollBar::ThumbSize, &TControlScrollBar::ThumbSize).Default(0);
    b.Bool("Tracking", &TControlScrollBar::Tracking, &TControlScrollBar::Tracking).Default(false);
    b.Bool("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible).Default(true);
}

void TControlScrollBar::SetPosition(int value)
{
    const TRect cr = control_->GetClientRect();
    const int client = kind_ == sbHorizontal ? cr.Width() : cr.Height();
    // The upper bound is what lies past the client area: with Range 500 and a client height of 200
    // the position stays within 0..300, so 400 becomes 300. A bar not shown always sits at 0.
    value = shown_ ? std::clamp(value, 0, std::max(0, range_ - client)) : 0;
    if (value == position_)
        return;
    // Scrolling forward moves the content back: going from 100 to 300 shifts every child by -200.
    const int delta = position_ - value;
    position_ = value;
    if (kind_ == sbHorizontal)
        control_->ScrollBy(delta, 0);
    else
        control_->ScrollBy(0, delta);
    // Brings the Qt bar's value in step. Its signals are blocked there, so this does not loop back
    // here.
    control_->PlaceScrollBars();
}

void TControlScrollBar::SetRange(int value)
{
    value = std::max(0, value);
    if (value == range_)
        return;
    range_ = value;
    // Under AutoScroll, UpdateScrollBars replaces this range with the one the children give.
    control_->UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool value)
{
    if (value == visible_)
        return;
    visible_ = value;
    control_->UpdateScrollBars();
}

void TControlScrollBar::Assign(TPersistent *Source)
{
    if (auto *s = dynamic_cast<TControlScrollBar *>(Source)) {
        increment_ = s->increment_;
        margin_ = s->margin_;
        visible_ = s->visible_;
        // The range is set before the position so that the copied position is clamped against the
        // new range. Both go through the setters so the control rescrolls.
        SetRange(s->range_);
        SetPosition(s->position_);
        return;
    }
    inherited::Assign(Source);
}

T_IMPLEMENT_CLASS(TScrollingWinControl)
{
    b.Bool("AutoScroll", &TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll).Default(true);
    b.Object("HorzScrollBar", &TScrollingWinControl::HorzScrollBar, &TScrollingWinControl::SetHorzScrollBar);
    b.Object("VertScrollBar", &TScrollingWinControl::VertScrollBar, &TScrollingWinControl::SetVertScrollBar);
}

TScrollingWinControl::TScrollingWinControl(TComponent *AOwner)
    : TWinControl(AOwner), FHorz(std::make_unique<TControlScrollBar>(this, sbHorizontal)),
      FVert(std::make_unique<TControlScrollBar>(this, sbVertical))
{
}

TScrollingWinControl::~TScrollingWinControl()
{
    // The Qt bars live in the parent's widget, not in this control's, so they are deleted here. A
    // QPointer to a bar already gone gives null, and deleting null does nothing.
    delete FHorzWidget.data();
    delete FVertWidget.data();
}

void TScrollingWinControl::SetAutoScroll(bool value)
{
    if (FAutoScroll == value)
        return;
    FAutoScroll = value;
    // Ranges that no longer follow the controls would keep the extent they had last: they start
    // again from 0, so the bars go and the content is back at its origin.
    if (!value) {
        // Fields are set directly because the single UpdateScrollBars below handles both bars.
        FHorz->range_ = 0;
        FVert->range_ = 0;
    }
    UpdateScrollBars();
}

TRect TScrollingWinControl::ClientAreaWithoutScrollBars() const
{
    return TRect(0, 0, FWidth, FHeight);
}

TRect TScrollingWinControl::GetClientRect() const
{
    TRect r = ClientAreaWithoutScrollBars();
    // std::max keeps the rectangle from turning negative when the control is narrower than a bar.
    if (FVert->shown_)
        r.Right = std::max(r.Left, r.Right - ScrollBarSize);
    if (FHorz->shown_)
        r.Bottom = std::max(r.Top, r.Bottom - ScrollBarSize);
    return r;
}

void TScrollingWinControl::ScrollBy(int dx, int dy)
{
    ShiftControls(dx, dy);
}

void TScrollingWinControl::ScrollInView(TControl *control)
{
    if (!control || !ContainsControl(control) || control == this)
        return;
    // Children are already shifted by the scroll, so this is where the child shows now, relative
    // to the visible area.
    const TPoint tl = control->ClientToParent(TPoint(0, 0), this);
    TRect r = Bounds(tl.X, tl.Y, control->Width(), control->Height());
    r.Inflate(FHorz->margin_, FVert->margin_);
    const TRect cr = GetClientRect();
    // Scrolls back by the overhang when the rectangle starts before the area. Otherwise it scrolls
    // forward until its end meets the edge, but never past its start. With client 200, the span
    // 150..300 scrolls by 100 to 50..200. The span 100..400 also scrolls by 100, to 0..300,
    // keeping its start in view.
    auto bring = [](TControlScrollBar *bar, int low, int high, int client) {
        if (low < 0)
            bar->SetPosition(bar->position_ + low);
        else if (high > client)
            bar->SetPosition(bar->position_ + std::min(high - low, client) + low - client);
    };
    bring(FHorz.get(), r.Left, r.Right, cr.Width());
    bring(FVert.get(), r.Top, r.Bottom, cr.Height());
}

void TScrollingWinControl::AlignControls(TControl *AControl, TRect &rect)
{
    inherited::AlignControls(AControl, rect);
    UpdateScrollBars();
}

void TScrollingWinControl::UpdateScrollBars()
{
    // Moving children or setting a position below may lead back here; the guard drops such nested
    // calls.
    if (FUpdatingBars)
        return;
    FUpdatingBars = true;
    if (FAutoScroll) {
        // The content reaches as far as the farthest child (in content coordinates).
        int right = 0, bottom = 0;
        for (int i = 0; i < ControlCount(); ++i) {
            TControl *c = Controls(i);
            if (!c->Visible())
                continue;
            // Children aligned to top or bottom do not widen the content, and those aligned left
            // or right do not lengthen it. Client-aligned ones count for neither. Adding the
            // position turns a shifted Left back into a content coordinate: Left 50 at position
            // 100 is 150.
            if (c->Align() == alNone || c->Align() == alLeft || c->Align() == alRight)
                right = std::max(right, c->Left() + c->Width() + FHorz->position_);
            if (c->Align() == alNone || c->Align() == alTop || c->Align() == alBottom)
                bottom = std::max(bottom, c->Top() + c->Height() + FVert->position_);
        }
        FHorz->range_ = right + FHorz->margin_;
        FVert->range_ = bottom + FVert->margin_;
    }
    const TRect area = ClientAreaWithoutScrollBars();
    bool h = false, v = false;
    // Each shown bar takes 17 pixels from the other direction, so a second pass checks again. Take
    // an area of 300x200 with ranges 290 and 210: pass one shows only the vertical bar. Pass two
    // sees a width of 283, so the horizontal bar shows too.
    for (int pass = 0; pass < 2; ++pass) {
        const int w = area.Width() - (v ? ScrollBarSize : 0);
        const int hh = area.Height() - (h ? ScrollBarSize : 0);
        h = FHorz->visible_ && FHorz->range_ > w;
        v = FVert->visible_ && FVert->range_ > hh;
    }
    const bool changed = h != FHorz->shown_ || v != FVert->shown_;
    FHorz->shown_ = h;
    FVert->shown_ = v;
    // Keep the positions valid for the new sizes (scrolling back when a bar disappears).
    const int hp = FHorz->position_, vp = FVert->position_;
    const TRect cr = GetClientRect();
    const int newH = h ? std::clamp(hp, 0, std::max(0, FHorz->range_ - cr.Width())) : 0;
    const int newV = v ? std::clamp(vp, 0, std::max(0, FVert->range_ - cr.Height())) : 0;
    if (newH != hp || newV != vp) {
        FHorz->position_ = newH;
        FVert->position_ = newV;
        // The children move by the change, as in SetPosition.
        ScrollBy(hp - newH, vp - newV);
    }
    // The guard is cleared first, so a call made during the resize and realignment below is not
    // dropped.
    FUpdatingBars = false;
    // The client size changes only when a bar appeared or went.
    if (changed) {
        ResizeBacking();
        UpdateWidgetGeometry();
        Realign();
    }
    PlaceScrollBars();
}

QWidget *TScrollingWinControl::ScrollBarHost()
{
    // This control's widget covers only its client area (WidgetRect), so the bars go in the
    // parent's widget. With no parent or no widget yet, PlaceScrollBars does nothing.
    return FParent ? FParent->WidgetIfCreated() : nullptr;
}

TPoint TScrollingWinControl::ClientOffsetInHost()
{
    return TPoint(FLeft, FTop);
}

void TScrollingWinControl::PlaceScrollBars()
{
    QWidget *host = ScrollBarHost();
    if (!host)
        return;
    const TRect cr = GetClientRect();
    const TPoint o = ClientOffsetInHost();
    auto place = [&](QPointer<QScrollBar> &bar, TControlScrollBar *model, Qt::Orientation orientation,
                     const QRect &geometry, int client) {
        // The bar is hidden rather than deleted, so it can be shown again.
        if (!model->shown_ || !FVisible) {
            if (bar)
                bar->hide();
            return;
        }
        if (!bar) {
            bar = new QScrollBar(orientation, host);
            const TScrollBarKind kind = model->kind_;
            // The bar is the connection's context, so the connection ends when the bar is deleted.
            QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, kind](int value) { ScrollBarMoved(kind, value); });
        }
        // Follows the control when its parent's widget has changed.
        if (bar->parentWidget() != host)
            bar->setParent(host);
        const QSignalBlocker block(bar);
        // The Qt range is the largest position, and a page is one client size.
        bar->setRange(0, std::max(0, model->range_ - client));
        bar->setPageStep(std::max(1, client));
        bar->setSingleStep(std::max(1, model->increment_));
        bar->setValue(model->position_);
        bar->setGeometry(geometry);
        bar->show();
    };
    // The horizontal bar lies below the client area and the vertical one to its right. The corner
    // stays empty when both show.
    place(FHorzWidget, FHorz.get(), Qt::Horizontal, QRect(o.X, o.Y + cr.Height(), cr.Width(), ScrollBarSize),
          cr.Width());
    place(FVertWidget, FVert.get(), Qt::Vertical, QRect(o.X + cr.Width(), o.Y, ScrollBarSize, cr.Height()),
          cr.Height());
}

void TScrollingWinControl::ScrollBarMoved(TScrollBarKind kind, int value)
{
    (kind == sbHorizontal ? FHorz : FVert)->SetPosition(value);
}

QRect TScrollingWinControl::WidgetRect()
{
    const TRect cr = GetClientRect();
    return QRect(FLeft, FTop, std::max(0, cr.Width()), std::max(0, cr.Height()));
}

void TScrollingWinControl::UpdateWidgetGeometry()
{
    inherited::UpdateWidgetGeometry();
    PlaceScrollBars();
}

void TScrollingWinControl::UpdateWidgetVisibility()
{
    inherited::UpdateWidgetVisibility();
    PlaceScrollBars();
}

void TScrollingWinControl::DestroyWnd()
{
    // The bars go with the window, and PlaceScrollBars makes new ones when needed.
    delete FHorzWidget.data();
    delete FVertWidget.data();
    inherited::DestroyWnd();
}
