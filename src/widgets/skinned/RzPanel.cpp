/*
 * Implements the framed panel declared in RzPanel.h. The class descriptions publish each property
 * with its default and route window and control messages to the handlers here. Property writes
 * either only repaint, through Store, or realign and repaint, through FrameChanged. The
 * client-rect overrides take the frame width off the inherited rectangle. Paint works inward from
 * the frame to the fill, the grid and the caption, then hands off to the dock manager and OnPaint.
 * CMEnabledChanged keeps FEnabledList between a disable and the next enable.
 */
#include "widgets/skinned/RzPanel.h"
#include "widgets/skinned/RzPanelDockManager.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/ControlsInput.h"
#include "platform/runtime/Filer.h"
#include "platform/runtime/TypInfo.h"

// The defaults given here are the same values the header's field initialisers use. A change to one
// should be matched in the other.
T_IMPLEMENT_CLASS(TRzCustomPanel)
{
    using C = TRzCustomPanel;
    b.Enum("Alignment", &C::Alignment, &C::SetAlignment, AlignmentNames).Default(taCenter);
    b.Int("BevelWidth", &C::BevelWidth, &C::SetBevelWidth).Default(1);
    b.Color("BorderColor", &C::BorderColor, &C::SetBorderColor).Default(clBtnFace).Idents(ColorIdents());
    b.Enum("BorderInner", &C::BorderInner, &C::SetBorderInner, FrameStyleExNames).Default(fsNone);
    b.Enum("BorderOuter", &C::BorderOuter, &C::SetBorderOuter, FrameStyleExNames).Default(fsRaised);
    b.Set("BorderSides", &C::BorderSides, &C::SetBorderSides, SideNames).Default(sdAllSides);
    b.Int("BorderWidth", &C::BorderWidth, &C::SetBorderWidth).Default(0);
    b.Str("Caption", &C::Caption, &C::SetCaption);
    // Color is stored only while ParentColor is false. A panel that takes its parent's colour
    // stores no colour of its own.
    b.Color("Color", &C::Color, &C::SetColor).Default(clBtnFace).Idents(ColorIdents()).Stored([](const C &c) {
        return !c.ParentColor();
    });
    b.Bool("ParentColor", &C::ParentColor, &C::SetParentColor).Default(false);
    b.Color("FlatColor", &C::FlatColor, &C::SetFlatColor).Default(clBtnShadow).Idents(ColorIdents());
    b.Int("FlatColorAdjustment", &C::FlatColorAdjustment, &C::SetFlatColorAdjustment).Default(30);
    b.Ref("FrameController", &C::FrameController, &C::SetFrameController);
    b.Set("FrameControllerNotifications", &C::FrameControllerNotifications, &C::SetFrameControllerNotifications,
          RzFrameControllerPropertyNames)
        .Default(fccAll);
    b.Enum("GradientColorStyle", &C::GradientColorStyle, &C::SetGradientColorStyle, RzGradientColorStyleNames)
        .Default(gcsSystem);
    b.Color("GradientColorStart", &C::GradientColorStart, &C::SetGradientColorStart)
        .Default(clWhite)
        .Idents(ColorIdents());
    b.Color("GradientColorStop", &C::GradientColorStop, &C::SetGradientColorStop)
        .Default(clBtnFace)
        .Idents(ColorIdents());
    b.Enum("GradientDirection", &C::GradientDirection, &C::SetGradientDirection, GradientDirectionNames)
        .Default(gdHorizontalEnd);
    b.Bool("ShowDockClientCaptions", &C::ShowDockClientCaptions, &C::SetShowDockClientCaptions).Default(true);
    b.Bool("Transparent", &C::Transparent, &C::SetTransparent).Default(false);
    b.Enum("VisualStyle", &C::VisualStyle, &C::SetVisualStyle, RzVisualStyleNames).Default(vsWinXP);
    b.Event("OnPaint", &C::OnPaint);

    // Each handler below calls DispatchFrom(inherited::StaticClass(), m), so the inherited
    // handling still runs. Registering a message here does not replace it.
    b.Message(WM_ERASEBKGND, &C::WMEraseBkgnd);
    b.Message(WM_WINDOWPOSCHANGED, &C::WMWindowPosChanged);
    b.Message(WM_THEMECHANGED, &C::WMThemeChanged);
    b.Message(CM_ENABLEDCHANGED, &C::CMEnabledChanged);
    b.Message(CM_VISIBLECHANGED, &C::CMVisibleChanged);
}

// These properties are published only on TRzPanel. Their getters, setters and fields belong to
// TRzCustomPanel.
T_IMPLEMENT_CLASS(TRzPanel)
{
    using C = TRzPanel;
    b.Enum("AlignmentVertical", &C::AlignmentVertical, &C::SetAlignmentVertical, AlignmentVerticalNames)
        .Default(avCenter);
    b.Bool("AutoSize", &C::AutoSize, &C::SetAutoSize).Default(false);
    b.Color("BorderHighlight", &C::BorderHighlight, &C::SetBorderHighlight)
        .Default(clBtnHighlight)
        .Idents(ColorIdents());
    b.Color("BorderShadow", &C::BorderShadow, &C::SetBorderShadow).Default(clBtnShadow).Idents(ColorIdents());
    b.Bool("FullRepaint", &C::FullRepaint, &C::SetFullRepaint).Default(true);
    b.Color("GridColor", &C::GridColor, &C::SetGridColor).Default(clBtnShadow).Idents(ColorIdents());
    b.Enum("GridStyle", &C::GridStyle, &C::SetGridStyle, RzGridStyleNames).Default(gsDots);
    b.Int("GridXSize", &C::GridXSize, &C::SetGridXSize).Default(8);
    b.Int("GridYSize", &C::GridYSize, &C::SetGridYSize).Default(8);
    b.Bool("Locked", &C::Locked, &C::SetLocked).Default(false);
    b.Bool("PaintClientArea", &C::PaintClientArea, &C::SetPaintClientArea).Default(true);
    b.Bool("ShowGrid", &C::ShowGrid, &C::SetShowGrid).Default(false);
    b.Int("TextMargin", &C::TextMargin, &C::SetTextMargin).Default(0);
    b.Int("TextMarginVertical", &C::TextMarginVertical, &C::SetTextMarginVertical).Default(0);
    b.Bool("UseDockManager", &C::UseDockManager, &C::UseDockManager).Default(true);
    b.Bool("WordWrap", &C::WordWrap, &C::SetWordWrap).Default(true);
}

TRzCustomPanel::TRzCustomPanel(TComponent *AOwner) : TCustomPanel(AOwner)
{
    // csSetCaption and csParentBackground are cleared. csOpaque is set until SetTransparent clears
    // it.
    FControlStyle >> csSetCaption >> csParentBackground;
    FControlStyle << csOpaque;
    UseDockManager = true;
    // The inherited outer bevel is switched off. The frame comes only from BorderOuter,
    // BorderInner and BorderWidth, drawn in Paint.
    SetBevelOuter(bvNone);
}

TRzCustomPanel::~TRzCustomPanel()
{
    // The dock manager is destroyed first. Passing nullptr as the new controller then takes the
    // panel off its frame controller.
    FDockManager.reset();
    SetControlFrameController(this, FFrameController, nullptr);
}

// Common write path for properties that only change the image. An equal value returns before
// Invalidate, so setting the same value twice costs no repaint.
template <class T>
void TRzCustomPanel::Store(T &field, T value)
{
    if (field == value)
        return;
    field = value;
    Invalidate();
}

void TRzCustomPanel::FrameChanged()
{
    // Realign is needed because the frame styles and sides change what GetClientRect and
    // AdjustClientRect leave for the children. Invalidate alone would leave the children over the
    // old frame.
    Realign();
    Invalidate();
}

// ---- Property writes ---------------------------------------------------------------------------------

void TRzCustomPanel::SetAlignmentVertical(TAlignmentVertical value)
{
    Store(FAlignmentVertical, value);
}
void TRzCustomPanel::SetBorderColor(TColor value)
{
    Store(FBorderColor, value);
}
void TRzCustomPanel::SetBorderHighlight(TColor value)
{
    Store(FBorderHighlight, value);
}
void TRzCustomPanel::SetBorderShadow(TColor value)
{
    Store(FBorderShadow, value);
}
void TRzCustomPanel::SetFlatColor(TColor value)
{
    Store(FFlatColor, value);
}
void TRzCustomPanel::SetFlatColorAdjustment(int value)
{
    Store(FFlatColorAdjustment, value);
}
void TRzCustomPanel::SetPaintClientArea(bool value)
{
    Store(FPaintClientArea, value);
}
void TRzCustomPanel::SetVisualStyle(TRzVisualStyle value)
{
    Store(FVisualStyle, value);
}
void TRzCustomPanel::SetGradientColorStyle(TRzGradientColorStyle value)
{
    Store(FGradientColorStyle, value);
}
void TRzCustomPanel::SetGridColor(TColor value)
{
    Store(FGridColor, value);
}
void TRzCustomPanel::SetGridStyle(TRzGridStyle value)
{
    Store(FGridStyle, value);
}
void TRzCustomPanel::SetGridXSize(int value)
{
    Store(FGridXSize, value);
}
void TRzCustomPanel::SetGridYSize(int value)
{
    Store(FGridYSize, value);
}
void TRzCustomPanel::SetShowGrid(bool value)
{
    Store(FShowGrid, value);
}
void TRzCustomPanel::SetTextMargin(int value)
{
    Store(FTextMargin, value);
}
void TRzCustomPanel::SetTextMarginVertical(int value)
{
    Store(FTextMarginVertical, value);
}
void TRzCustomPanel::SetWordWrap(bool value)
{
    Store(FWordWrap, value);
}

void TRzCustomPanel::SetGridSize(int xSize, int ySize)
{
    // Each half goes through Store on its own. A call that changes both sizes invalidates twice; a
    // call that changes neither invalidates nothing.
    SetGridXSize(xSize);
    SetGridYSize(ySize);
}

void TRzCustomPanel::SetBorderInner(TFrameStyleEx value)
{
    // Frame properties go through FrameChanged rather than Store, because their widths move the
    // client area.
    if (value != FBorderInner)
        FBorderInner = value, FrameChanged();
}

void TRzCustomPanel::SetBorderOuter(TFrameStyleEx value)
{
    if (value != FBorderOuter)
        FBorderOuter = value, FrameChanged();
}

void TRzCustomPanel::SetBorderSides(TSides value)
{
    if (!(value == FBorderSides))
        FBorderSides = value, FrameChanged();
}

void TRzCustomPanel::SetGradientColorStart(TColor value)
{
    // Transparent children are invalidated as well as the panel. They show the panel's fill
    // through themselves, so they must repaint when the gradient changes.
    if (value == FGradientColorStart)
        return;
    FGradientColorStart = value;
    Invalidate();
    InvalidateTransparentChildren(this);
}

void TRzCustomPanel::SetGradientColorStop(TColor value)
{
    if (value == FGradientColorStop)
        return;
    FGradientColorStop = value;
    Invalidate();
    InvalidateTransparentChildren(this);
}

void TRzCustomPanel::SetGradientDirection(TGradientDirection value)
{
    if (value == FGradientDirection)
        return;
    FGradientDirection = value;
    Invalidate();
    InvalidateTransparentChildren(this);
}

bool TRzCustomPanel::ShowsParentImage() const
{
    // The parent's image counts only while PaintClientArea is also true. A transparent panel with
    // PaintClientArea false defers to the inherited rule.
    return (FTransparent && FPaintClientArea) || inherited::ShowsParentImage();
}

void TRzCustomPanel::SetTransparent(bool value)
{
    if (value == FTransparent)
        return;
    FTransparent = value;
    // Taking csOpaque off when transparent tells the framework that what lies under the panel
    // still matters.
    if (value)
        FControlStyle >> csOpaque;
    else
        FControlStyle << csOpaque;
    Invalidate();
    // Every child is invalidated, not only transparent ones, because the background they sit on
    // changes.
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->Invalidate();
}

void TRzCustomPanel::SetFrameController(TRzFrameController *value)
{
    // The same call with nullptr in the destructor ends the registration.
    SetControlFrameController(this, FFrameController, value);
}

void TRzCustomPanel::Notification(TComponent *AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    // The pointer is dropped when the controller component is removed, so later paints and
    // notifications never reach a freed controller.
    if (Operation == opRemove && AComponent == FFrameController)
        FFrameController = nullptr;
}

void TRzCustomPanel::FrameControllerChanged()
{
    // The listed fields are handed over to be overwritten according to
    // FFrameControllerNotifications. The panel repaints only when TakeFrameControllerSettings
    // returns true.
    if (TakeFrameControllerSettings(
            this, FFrameController, FFrameControllerNotifications,
            {FBorderOuter, FBorderSides, FFlatColor, FFlatColorAdjustment, FBorderHighlight, FBorderShadow}))
        Invalidate();
}

void TRzCustomPanel::DefineProperties(TFiler *Filer)
{
    inherited::DefineProperties(Filer);
    // All three names are registered with the same writer and a false last argument.
    const TWriterProc none = &TRzOldPropReader::WriteOldProp;
    // FrameSides and ThemeAware go to TRzOldPropReader's readers.
    Filer->DefineProperty(QStringLiteral("FrameSides"), &TRzOldPropReader::ReadOldSetProp, none, false);
    Filer->DefineProperty(QStringLiteral("ThemeAware"), &TRzOldPropReader::ReadOldBooleanProp, none, false);
    Filer->DefineProperty(
        QStringLiteral("UseGradients"),
        [this](TReader &r) {
            // A stored UseGradients of True becomes VisualStyle vsGradient. False leaves
            // VisualStyle as it is.
            if (r.ReadBoolean())
                SetVisualStyle(vsGradient);
        },
        none, false);
}

// ---- Geometry ----------------------------------------------------------------------------------------

TRect TRzCustomPanel::ShrinkRectByBorders(const TRect &rect, bool includeBorderWidth) const
{
    // Only the size-bearing fields are filled. Colours do not affect how far the rectangle
    // shrinks.
    TFramedBorders f;
    f.outer = FBorderOuter;
    f.inner = FBorderInner;
    f.borderWidth = BorderWidth();
    f.sides = FBorderSides;
    f.bevelWidth = BevelWidth();
    return ShrinkRectByFramedBorders(rect, f, includeBorderWidth);
}

TRect TRzCustomPanel::GetClientRect() const
{
    const TRect r = TCustomPanel::GetClientRect();
    // A dock site returns the full rectangle and removes the frame in AdjustClientRect instead.
    // Either way, BorderWidth is not subtracted here, since includeBorderWidth is false.
    return DockSite ? r : ShrinkRectByBorders(r, false);
}

void TRzCustomPanel::AdjustClientRect(TRect &rect)
{
    TCustomPanel::AdjustClientRect(rect);
    if (DockSite)
        rect = ShrinkRectByBorders(rect, false);
}

void TRzCustomPanel::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Example: an alBottom panel with Top 100 and Height 50 is asked for height 80. ATop becomes
    // 100 + 50 - 80 = 70, so the bottom stays at 150. Only the edge that aligns to the parent is
    // kept.
    if (Align() == alBottom && AHeight != Height())
        ATop = Top() + Height() - AHeight;
    else if (Align() == alRight && AWidth != Width())
        ALeft = Left() + Width() - AWidth;
    TCustomPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
}

TPoint TRzCustomPanel::GetMousePosition() const
{
    // Cursor position in this panel's client coordinates.
    return ScreenToClient(TInputRouter::CursorPos());
}

// ---- Painting ----------------------------------------------------------------------------------------

void TRzCustomPanel::GetGradientColors(TColor &start, TColor &stop) const
{
    // Only gcsCustom uses the two stored colours. Every other style takes its pair from
    // GradientColorsForStyle and ignores GradientColorStart and GradientColorStop.
    if (FGradientColorStyle == gcsCustom) {
        start = FGradientColorStart;
        stop = FGradientColorStop;
    }
    else {
        GradientColorsForStyle(FGradientColorStyle, start, stop);
    }
}

void TRzCustomPanel::GetFrameColors(TColor &flatColor, int &adjustment) const
{
    // A gradient panel with a preset colour style takes its frame colour from that style, with no
    // adjustment. Any other case uses FlatColor and FlatColorAdjustment.
    if (FVisualStyle == vsGradient && FGradientColorStyle != gcsCustom) {
        flatColor = FrameColorForStyle(FGradientColorStyle);
        adjustment = 0;
    }
    else {
        flatColor = FFlatColor;
        adjustment = FFlatColorAdjustment;
    }
}

void TRzCustomPanel::Paint()
{
    TCanvas *canvas = Canvas();
    // By default GetPaintRect is the whole window, not ClientRect. The frame is drawn inside the
    // window and the rectangle shrinks from there.
    TRect r = GetPaintRect();
    TColor flat;
    int adjustment;
    GetFrameColors(flat, adjustment);
    TFramedBorders frame;
    frame.outer = FBorderOuter;
    frame.inner = FBorderInner;
    frame.borderWidth = BorderWidth();
    frame.sides = FBorderSides;
    frame.bevelWidth = BevelWidth();
    frame.borderColor = FBorderColor;
    frame.highlight = FBorderHighlight;
    frame.shadow = FBorderShadow;
    frame.flatColor = flat;
    frame.flatAdjustment = adjustment;
    frame.faceColor = Color();
    // With no parent, the panel's own Color stands in for the parent colour.
    frame.parentColor = Parent() ? Parent()->Color() : Color();
    frame.transparent = FTransparent;
    // DrawFramedBorders returns the area left inside the frame. Everything after it paints into
    // that area.
    r = DrawFramedBorders(canvas, r, frame);

    if (!FTransparent && FPaintClientArea) {
        // The fill also covers the inner ring of a rounded frame; its corners are set afterwards.
        const bool rounded = (FBorderOuter == fsFlatRounded && FBorderInner == fsNone && BorderWidth() == 0) ||
                             FBorderInner == fsFlatRounded;
        // The unexpanded rectangle is kept so the grid and caption are placed inside the frame,
        // not over its corner ring.
        const TRect inner = r;
        // Each bordered side grows by one pixel so the fill reaches under the rounded ring. For
        // example, (2,2,98,48) with all sides becomes (1,1,99,49).
        if (rounded) {
            if (FBorderSides.Contains(sdLeft))
                --r.Left;
            if (FBorderSides.Contains(sdTop))
                --r.Top;
            if (FBorderSides.Contains(sdRight))
                ++r.Right;
            if (FBorderSides.Contains(sdBottom))
                ++r.Bottom;
        }
        if (FVisualStyle == vsGradient) {
            TColor start, stop;
            GetGradientColors(start, stop);
            FillGradient(canvas, r, FGradientDirection, start, stop);
        }
        else {
            canvas->Brush()->SetColor(Color());
            canvas->FillRect(r);
        }
        // The fill has just covered the four ring corners. Each corner whose two adjoining sides
        // are drawn is reset to the frame colour, with the adjustment applied.
        if (rounded) {
            const TColor c = AdjustColor(flat, adjustment);
            const TSides s = FBorderSides;
            if (s.Contains(sdLeft) && s.Contains(sdTop))
                canvas->SetPixel(r.Left, r.Top, c);
            if (s.Contains(sdTop) && s.Contains(sdRight))
                canvas->SetPixel(r.Right - 1, r.Top, c);
            if (s.Contains(sdRight) && s.Contains(sdBottom))
                canvas->SetPixel(r.Right - 1, r.Bottom - 1, c);
            if (s.Contains(sdLeft) && s.Contains(sdBottom))
                canvas->SetPixel(r.Left, r.Bottom - 1, c);
        }
        r = inner;
    }
    // The grid is drawn even when the panel is transparent or PaintClientArea is false.
    if (FShowGrid)
        DrawGrid(r);
    // A clear brush lets the caption text leave the fill or gradient visible behind it. The solid
    // brush is restored afterwards for later painting.
    canvas->Brush()->SetStyle(bsClear);
    DrawCaption(r);
    canvas->Brush()->SetStyle(bsSolid);
    // The dock manager only exists if DockManager() has been called. Otherwise no grabbers are
    // painted.
    if (FDockManager)
        FDockManager->PaintSite(canvas->Handle());
    if (OnPaint)
        OnPaint(this);
}

TRzPanelDockManager *TRzCustomPanel::DockManager()
{
    // The manager is created on the first call that finds DockSite and UseDockManager both true.
    // Once made, it is returned even if those later change.
    if (!FDockManager && DockSite && UseDockManager)
        FDockManager = std::make_unique<TRzPanelDockManager>(this);
    return FDockManager.get();
}

void TRzCustomPanel::DrawCaption(TRect r)
{
    // An empty caption draws nothing and leaves the font and brush untouched.
    if (Caption().isEmpty())
        return;
    TCanvas *canvas = Canvas();
    canvas->SetFont(Font());
    // Negative inflation moves each edge inward by the margin. TextMargin applies to left and
    // right, TextMarginVertical to top and bottom.
    r.Inflate(-FTextMargin, -FTextMarginVertical);
    // The table is indexed by Alignment()'s ordinal, so its order must follow that enum's order.
    static const UINT kAlignments[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    const UINT flags = kAlignments[Alignment()] | (FWordWrap ? DT_WORDBREAK : 0) | DT_EXPANDTABS | DT_VCENTER;
    TRect measure = r;
    // DT_CALCRECT measures without drawing. Only the measured height is used, to place the text
    // vertically.
    DrawTextInRect(canvas, Caption(), measure, flags | DT_CALCRECT);
    const int h = measure.Height();
    // Example for avCenter with Top 0, Bottom 100 and h 20: Top becomes 40 and Bottom becomes 60.
    // If the text is taller than the rectangle, say Bottom 10 and h 30, Top becomes -10 and Bottom
    // stays 10.
    switch (FAlignmentVertical) {
    case avTop: r.Bottom = std::min(r.Bottom, r.Top + h); break;
    case avCenter:
        r.Top = (r.Top + r.Bottom - h) / 2;
        r.Bottom = std::min(r.Bottom, r.Top + h);
        break;
    case avBottom: r.Top = std::max(r.Top, r.Bottom - h - 1); break;
    }
    canvas->Brush()->SetStyle(bsClear);
    // A disabled panel draws its caption in clGrayText, whatever the font colour.
    if (!Enabled())
        canvas->Font()->SetColor(clGrayText);
    DrawTextInRect(canvas, Caption(), r, flags);
}

void TRzCustomPanel::DrawGrid(const TRect &r)
{
    TCanvas *canvas = Canvas();
    // A zero cell size gives no lines instead of dividing by zero. For example, width 100 with
    // GridXSize 8 gives 12 columns.
    const int nx = FGridXSize ? r.Width() / FGridXSize : 0;
    const int ny = FGridYSize ? r.Height() / FGridYSize : 0;
    canvas->Pen()->SetColor(FGridColor);
    // Dots sit on each cell's last pixel. With Left 0 and size 8, they fall at x = 7, 15, ..., 95.
    if (FGridStyle == gsDots) {
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j)
                canvas->SetPixel(r.Left - 1 + i * FGridXSize, r.Top - 1 + j * FGridYSize, FGridColor);
        return;
    }
    // A dotted line sets every second pixel from the one after its start to before its end.
    auto line = [&](int x1, int y1, int x2, int y2) {
        if (FGridStyle == gsSolidLines) {
            canvas->MoveTo(x1, y1);
            canvas->LineTo(x2, y2);
            return;
        }
        // Only one of dx and dy is 1, which picks the axis. The length is the span along that
        // axis.
        const int dx = x2 > x1 ? 1 : 0, dy = y2 > y1 ? 1 : 0;
        // Example: a vertical line from y 0 to y 20 has length 20. k runs 1, 3, ..., 19, which
        // sets 10 pixels.
        const int length = std::max(x2 - x1, y2 - y1);
        for (int k = 1; k < length; k += 2)
            canvas->SetPixel(x1 + k * dx, y1 + k * dy, FGridColor);
    };
    // Vertical lines first, then horizontal lines. Each line runs the full height or width of r.
    for (int i = 1; i <= nx; ++i)
        line(r.Left - 1 + i * FGridXSize, r.Top, r.Left - 1 + i * FGridXSize, r.Bottom);
    for (int j = 1; j <= ny; ++j)
        line(r.Left, r.Top - 1 + j * FGridYSize, r.Right, r.Top - 1 + j * FGridYSize);
}

// ---- Messages ------------------------------------------------------------------------------------------

void TRzCustomPanel::WMEraseBkgnd(TMessage &m)
{
    // A transparent panel paints its parent's image into the erase DC. Result 1 reports the
    // background as erased, and the inherited erase is skipped so it cannot overpaint that image.
    if (FTransparent && FPaintClientArea) {
        PaintParentBackground(this, reinterpret_cast<HDC>(m.WParam), true);
        m.Result = 1;
        return;
    }
    DispatchFrom(inherited::StaticClass(), m);
}

void TRzCustomPanel::WMWindowPosChanged(TMessage &m)
{
    if (const auto *pos = reinterpret_cast<const WINDOWPOS *>(m.LParam)) {
        const int w = Width(), h = Height();
        // A caption is placed relative to the whole size, so it needs a full repaint. Without one,
        // only strips along the right and bottom edges are invalidated.
        if (FullRepaint() || !Caption().isEmpty()) {
            Invalidate();
        }
        else {
            // The strips start inside the frame, with BorderWidth included, so the moved frame
            // edge and the margin just inside it are repainted. For example, w 100, inner.Right 98
            // and margin 1 give x from 97 to 100.
            const TRect inner = ShrinkRectByBorders(TRect(0, 0, w, h), true);
            const TPoint margin = GetResizeRepaintMargin();
            // The new size in WINDOWPOS is compared with Width() and Height(). A difference marks
            // which dimension changed.
            if (pos->cx != w)
                InvalidateRect(TRect(inner.Right - margin.X, 0, w, h));
            if (pos->cy != h)
                InvalidateRect(TRect(0, inner.Bottom - margin.Y, w, h));
        }
    }
    DispatchFrom(inherited::StaticClass(), m);
}

void TRzCustomPanel::WMThemeChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // The colour scheme is detected again after the inherited handling of the theme change.
    XPColorScheme = DetectXPColorScheme();
}

void TRzCustomPanel::CMEnabledChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // Repaint draws at once, so the caption's grey or normal colour shows before the children
    // change.
    Repaint();
    // Every child is recorded before any is disabled. For example, with A enabled and B disabled,
    // the list becomes {(A,true),(B,false)} and both end up disabled.
    if (!Enabled()) {
        FEnabledList.clear();
        for (int i = 0; i < ControlCount(); ++i)
            FEnabledList.emplace_back(Controls(i), Controls(i)->Enabled());
        for (int i = 0; i < ControlCount(); ++i)
            Controls(i)->SetEnabled(false);
    }
    else {
        for (int i = 0; i < ControlCount(); ++i) {
            TControl *child = Controls(i);
            const auto it = std::find_if(FEnabledList.begin(), FEnabledList.end(),
                                         [child](const auto &entry) { return entry.first == child; });
            // Children missing from the list were added while the panel was disabled, so they are
            // enabled. In the example, A is enabled again and B stays disabled.
            if (it == FEnabledList.end() || it->second)
                child->SetEnabled(true);
        }
        // The list is cleared once it has been used, so a later enable without a matching disable
        // enables every child.
        FEnabledList.clear();
    }
}

void TRzCustomPanel::CMVisibleChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // A box shown again paints afresh (what lies behind a transparent one may have changed).
    if (Visible())
        Invalidate();
}

void InvalidateTransparentChildren(TWinControl *panel)
{
    for (int i = 0; i < panel->ControlCount(); ++i) {
        TControl *child = panel->Controls(i);
        // Looks up the published "Transparent" property by name through the type information.
        // Children without it, or with a non-Boolean property of that name, are skipped.
        const TPropInfo *p = GetPropInfo(child, QStringLiteral("Transparent"));
        // An ordinal of 1 is the Boolean true value. A missing getter counts as not transparent.
        if (p && p->Kind == TTypeKind::Boolean && p->GetOrd && p->GetOrd(*child) == 1)
            child->Invalidate();
    }
}
