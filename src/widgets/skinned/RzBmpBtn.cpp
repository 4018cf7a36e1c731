/*
 * A bitmap button: TRzButtonBitmaps holds a picture for each state plus a transparent colour and
 * reports any change through OnChange, which the button routes to BitmapsChanged to resize and
 * repaint. The button keeps its look in FState (up, down, exclusive, disabled), driven by mouse
 * and Space presses (FDragging, FSpacePush) and by its group: buttons with the same non-zero
 * GroupIndex exchange CM_BMPBUTTONPRESSED through the group helpers. Paint first brings FState in
 * line with Enabled, then draws the border, down pattern, the picture ChooseBitmap picks and the
 * caption into an off-screen bitmap and copies it to the canvas in one step. One 8 x 8 down
 * pattern is shared by all buttons.
 */
#include "widgets/skinned/RzBmpBtn.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "widgets/skinned/RzCommon.h"

// ---- Picture set ---------------------------------------------------------------------------------------

T_IMPLEMENT_CLASS(TRzButtonBitmaps)
{
    using C = TRzButtonBitmaps;
    b.Object("Disabled", &C::Disabled, &C::SetDisabled);
    b.Object("Down", &C::Down, &C::SetDown);
    b.Object("Hot", &C::Hot, &C::SetHot);
    b.Object("StayDown", &C::StayDown, &C::SetStayDown);
    b.Color("TransparentColor", &C::TransparentColor, &C::SetTransparentColor).Default(clOlive).Idents(ColorIdents());
    b.Object("Up", &C::Up, &C::SetUp);
    b.Object("UpAndFocused", &C::UpAndFocused, &C::SetUpAndFocused);
}

TRzButtonBitmaps::TRzButtonBitmaps()
{
    // Each of the six pictures starts empty and reports its changes to BitmapChanged, which passes
    // them on to the owner.
    for (auto *p : {&FUp, &FUpAndFocused, &FDisabled, &FDown, &FStayDown, &FHot}) {
        *p = std::make_unique<TBitmap>();
        (*p)->OnChange = TNotifyEvent(this, &TRzButtonBitmaps::BitmapChanged);
    }
}

TRzButtonBitmaps::~TRzButtonBitmaps()
{
    // With OnChange cleared, a change the member bitmaps might report while they are destroyed
    // after this body stops at the null check in BitmapChanged.
    OnChange = nullptr;
}

void TRzButtonBitmaps::SetTransparentColor(TColor value)
{
    // Setting the same colour again sends no change notice.
    if (value == FTransparentColor)
        return;
    FTransparentColor = value;
    BitmapChanged(this);
}

void TRzButtonBitmaps::BitmapChanged(TObject *)
{
    if (OnChange)
        OnChange(this);
}

// ---- Button --------------------------------------------------------------------------------------------

T_IMPLEMENT_CLASS(TRzBmpButton)
{
    using C = TRzBmpButton;
    b.Bool("AllowAllUp", &C::AllowAllUp, &C::SetAllowAllUp).Default(false);
    b.Int("CaptionDownOffset", &C::CaptionDownOffset, &C::SetCaptionDownOffset).Default(1);
    b.Int("ModalResult", &C::ModalResult, &C::SetModalResult).Default(mrNone);
    b.Int("GroupIndex", &C::GroupIndex, &C::SetGroupIndex).Default(0);
    b.Bool("Down", &C::Down, &C::SetDown).Default(false);
    b.Object("Bitmaps", &C::Bitmaps, &C::SetBitmaps);
    b.Color("Color", &C::Color, &C::SetColor).NoDefault().Idents(ColorIdents());
    b.Bool("ParentColor", &C::ParentColor, &C::SetParentColor).Default(false);
    b.Enum("ButtonBorder", &C::ButtonBorder, &C::SetButtonBorder, ButtonBorderNames).Default(bbNone);
    b.Bool("ShowDownPattern", &C::ShowDownPattern, &C::SetShowDownPattern).Default(true);
    b.Bool("ShowFocus", &C::ShowFocus, &C::SetShowFocus).Default(true);
    b.Enum("ButtonSize", &C::ButtonSize, &C::SetButtonSize,
           BtnSizeNames)
        .Default(bszButtonToBitmap);
    b.Enum("ButtonStyle", &C::ButtonStyle, &C::SetButtonStyle, ButtonStyleNames)
        .Default(bsAutoDetect);
    b.Enum("Layout", &C::Layout, &C::SetLayout, ButtonLayoutNames).Default(blGlyphLeft);
    b.Int("Margin", &C::Margin, &C::SetMargin).Default(-1);
    b.Int("Spacing", &C::Spacing, &C::SetSpacing).Default(4);
    b.Str("Caption", &C::Caption, &C::SetCaption);
    b.Int("Height", &C::Height, &C::SetHeight).Default(30);
    b.Int("Width", &C::Width, &C::SetWidth).Default(80);
    b.Bool("TabStop", &C::TabStop, &C::SetTabStop).Default(true);

    b.Message(CM_BMPBUTTONPRESSED, &C::CMButtonPressed);
    b.Message(WM_SIZE, &C::WMSize);
    b.Message(WM_ERASEBKGND, &C::WMEraseBkgnd);
    b.Message(WM_SETFOCUS, &C::WMSetFocus);
    b.Message(WM_KILLFOCUS, &C::WMKillFocus);
    b.Message(WM_LBUTTONDBLCLK, &C::WMLButtonDblClk);
    b.Message(CM_MOUSEENTER, &C::CMMouseEnter);
    b.Message(CM_MOUSELEAVE, &C::CMMouseLeave);
    b.Message(CM_DIALOGCHAR, &C::CMDialogChar);
    b.Message(CM_ENABLEDCHANGED, &C::CMRepaintNeeded);
    b.Message(CM_FONTCHANGED, &C::CMRepaintNeeded);
    b.Message(CM_TEXTCHANGED, &C::CMRepaintNeeded);
    b.Message(CM_SYSCOLORCHANGE, &C::CMRepaintNeeded);
}

namespace {

// Created on first use by DownPatternBitmap and freed when gInstanceCount, the number of live
// buttons, drops back to zero.
std::unique_ptr<TBitmap> gDownPattern;
int gInstanceCount = 0;

bool Present(const TBitmap *bitmap)
{
    return bitmap && !bitmap->Empty();
}

}  // namespace

TBitmap *TRzBmpButton::DownPatternBitmap()
{
    if (!gDownPattern) {
        gDownPattern = std::make_unique<TBitmap>(8, 8);
        TCanvas *c = gDownPattern->Canvas();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                c->SetPixel(x, y, (x % 2) == (y % 2) ? clWhite : clBtnFace);
    }
    return gDownPattern.get();
}

TRzBmpButton::TRzBmpButton(TComponent *AOwner) : TCustomControl(AOwner), FBitmaps(std::make_unique<TRzButtonBitmaps>())
{
    ++gInstanceCount;
    FControlStyle = TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks};
    FBitmaps->OnChange = TNotifyEvent(this, &TRzBmpButton::BitmapsChanged);
    FColor = clBtnFace;
    FParentColor = false;
    FTabStop = true;
    // The starting size of 80 x 30 matches the Width and Height defaults of the property list.
    SetBounds(Left(), Top(), 80, 30);
}

TRzBmpButton::~TRzBmpButton()
{
    // The owner callback is cleared before FBitmaps is freed with the button's members.
    FBitmaps->OnChange = nullptr;
    if (--gInstanceCount == 0)
        gDownPattern.reset();
}

// ---- Properties ----------------------------------------------------------------------------------------

void TRzBmpButton::SetAllowAllUp(bool value)
{
    if (value == FAllowAllUp)
        return;
    FAllowAllUp = value;
    UpdateExclusive();
}

void TRzBmpButton::SetGroupIndex(int value)
{
    if (value == FGroupIndex)
        return;
    FGroupIndex = value;
    UpdateExclusive();
}

void TRzBmpButton::SetCaptionDownOffset(int value)
{
    if (value != FCaptionDownOffset)
        FCaptionDownOffset = value, Invalidate();
}

void TRzBmpButton::SetBitmaps(TRzButtonBitmaps *value)
{
    // A null set is ignored. The button keeps its own set: each of the six pictures of `value` is
    // handed to the matching setter of FBitmaps, then the transparent colour.
    if (!value)
        return;
    for (auto [get, set] : {std::pair{&TRzButtonBitmaps::Up, &TRzButtonBitmaps::SetUp},
                            std::pair{&TRzButtonBitmaps::UpAndFocused, &TRzButtonBitmaps::SetUpAndFocused},
                            std::pair{&TRzButtonBitmaps::Disabled, &TRzButtonBitmaps::SetDisabled},
                            std::pair{&TRzButtonBitmaps::Down, &TRzButtonBitmaps::SetDown},
                            std::pair{&TRzButtonBitmaps::StayDown, &TRzButtonBitmaps::SetStayDown},
                            std::pair{&TRzButtonBitmaps::Hot, &TRzButtonBitmaps::SetHot}})
        (FBitmaps.get()->*set)((value->*get)());
    FBitmaps->SetTransparentColor(value->TransparentColor());
}

void TRzBmpButton::SetButtonBorder(TButtonBorder value)
{
    if (value == FButtonBorder)
        return;
    FButtonBorder = value;
    SizeToBitmap();
    Invalidate();
}

void TRzBmpButton::SetButtonSize(TBtnSize value)
{
    if (value == FButtonSize)
        return;
    FButtonSize = value;
    SizeToBitmap();
    Invalidate();
}

void TRzBmpButton::SetButtonStyle(TButtonStyle value)
{
    if (value == FButtonStyle)
        return;
    FButtonStyle = value;
    SizeToBitmap();
    Invalidate();
}

void TRzBmpButton::SetShowDownPattern(bool value)
{
    if (value != FShowDownPattern)
        FShowDownPattern = value, Invalidate();
}

void TRzBmpButton::SetShowFocus(bool value)
{
    if (value != FShowFocus)
        FShowFocus = value, Invalidate();
}

void TRzBmpButton::SetLayout(TButtonLayout value)
{
    if (value != FLayout)
        FLayout = value, Invalidate();
}

void TRzBmpButton::SetMargin(int value)
{
    // -1 means an automatic margin in CalcLayout; values below -1 are ignored.
    if (value != FMargin && value >= -1)
        FMargin = value, Invalidate();
}

void TRzBmpButton::SetSpacing(int value)
{
    if (value != FSpacing)
        FSpacing = value, Invalidate();
}

bool TRzBmpButton::NewStyle() const
{
    // The framework's new-style controls are always on here.
    return FButtonStyle == bsNew || FButtonStyle == bsAutoDetect;
}

void TRzBmpButton::BitmapsChanged(TObject *)
{
    // Only bszButtonToBitmap follows the Up picture's size; every change repaints.
    if (FButtonSize == bszButtonToBitmap)
        SizeToBitmap();
    Invalidate();
}

void TRzBmpButton::SizeToBitmap()
{
    // Nothing happens while loading (Loaded calls this afterwards), with bszNeither, or without an
    // Up picture; other sizing modes only repaint.
    if (ComponentState().Contains(csLoading) || FButtonSize == bszNeither || !Present(FBitmaps->Up()))
        return;
    if (FButtonSize == bszButtonToBitmap) {
        // Border width per side: none 0, single 1, button 2 in the new style and 3 in the old.
        // Example: a 32 x 24 Up picture with bbButton in the new style gives a 36 x 28 button.
        const int border = FButtonBorder == bbNone ? 0 : FButtonBorder == bbSingle ? 1 : NewStyle() ? 2 : 3;
        SetBounds(Left(), Top(), FBitmaps->Up()->Width() + 2 * border, FBitmaps->Up()->Height() + 2 * border);
    }
    Invalidate();
}

void TRzBmpButton::WMSize(TMessage &)
{
    // With bszButtonToBitmap any resize is answered by setting the size back to the picture's.
    SizeToBitmap();
}

void TRzBmpButton::Loaded()
{
    inherited::Loaded();
    SizeToBitmap();
}

// ---- Down and the group --------------------------------------------------------------------------------

void TRzBmpButton::SetDown(bool value)
{
    // Nothing is repainted when WriteGroupedDown does not take the value.
    if (!WriteGroupedDown(FGroupIndex, FAllowAllUp, FDown, FState, value))
        return;
    Invalidate();
    // A button that went down tells the rest of its group.
    if (FDown)
        UpdateExclusive();
}

void TRzBmpButton::UpdateExclusive()
{
    if (!BroadcastGroupDown(this, CM_BMPBUTTONPRESSED, FGroupIndex))
        FState = bsUp;
}

void TRzBmpButton::CMButtonPressed(TMessage &m)
{
    if (ReceiveGroupDown(m, this, FGroupIndex, FDown, FAllowAllUp, FState))
        Invalidate();
}

void TRzBmpButton::Click()
{
    // The parent form's modal result is set to this button's ModalResult before the click event
    // runs.
    if (TCustomForm *form = GetParentForm(this))
        form->SetModalResult(FModalResult);
    inherited::Click();
}

// ---- Mouse and keys ------------------------------------------------------------------------------------

void TRzBmpButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    inherited::MouseDown(button, shift, x, y);
    // A press first takes the focus; the pressed look starts only when the button is enabled and
    // now has the focus.
    if (Enabled() && !Focused() && IsShowing() && CanFocus())
        SetFocus();
    if (button == mbLeft && Enabled() && Focused()) {
        // A button that is already down keeps its look, but FDragging is still set so MouseUp
        // handles the release.
        if (!FDown) {
            FState = bsDown;
            Repaint();
        }
        FDragging = true;
    }
}

void TRzBmpButton::MouseMove(TShiftState shift, int x, int y)
{
    inherited::MouseMove(shift, x, y);
    if (!FDragging)
        return;
    // The row just below the button still counts as inside, the column right of it does not.
    const bool inside = x >= 0 && x < ClientWidth() && y >= 0 && y <= ClientHeight();
    // A button that is down shows the latched look wherever the mouse is; otherwise the look
    // follows whether the pointer is inside.
    const TButtonState state = FDown ? bsExclusive : inside ? bsDown : bsUp;
    if (state != FState) {
        FState = state;
        Invalidate();
    }
}

void TRzBmpButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    inherited::MouseUp(button, shift, x, y);
    if (!FDragging)
        return;
    FDragging = false;
    // One press is tracked, whether Space or the mouse started it: it ends here.
    FSpacePush.Cancel();
    // The same bounds as MouseMove: the row just below still counts as inside.
    const bool inside = x >= 0 && x < ClientWidth() && y >= 0 && y <= ClientHeight();
    UpdateExclusive();
    DoRelease(inside);
}

void TRzBmpButton::DoRelease(bool inside)
{
    // A button outside any group only repaints; a grouped button released inside toggles Down.
    if (FGroupIndex == 0) {
        Invalidate();
    }
    else if (inside) {
        SetDown(!FDown);
    }
    else {
        // Released outside: the latched look, or up (also when no move outside came first).
        FState = FDown ? bsExclusive : bsUp;
        Invalidate();
    }
    // The click fires only when released inside.
    if (inside)
        Click();
}

void TRzBmpButton::KeyDown(WORD &key, TShiftState shift)
{
    inherited::KeyDown(key, shift);
    // Return clicks at once, without a pressed look.
    if (key == VK_RETURN) {
        Click();
        return;
    }
    if (!Enabled())
        return;
    // FSpacePush decides what the key means: arming shows the pressed look and starts tracking as
    // a mouse press does, cancelling undoes it.
    switch (FSpacePush.KeyDown(key, shift)) {
    case SpacePush::Change::Armed:
        if (!FDown) {
            FState = bsDown;
            Repaint();
        }
        FDragging = true;
        break;
    case SpacePush::Change::Cancelled: CancelPress(); break;
    case SpacePush::Change::None: break;
    }
}

void TRzBmpButton::KeyUp(WORD &key, TShiftState shift)
{
    inherited::KeyUp(key, shift);
    // Only the Space that armed the button releases it; a Space release always counts as inside.
    if (!FSpacePush.KeyUp(key))
        return;
    FDragging = false;
    // The look is reset to up before DoRelease, which then toggles Down for a grouped button.
    FState = bsUp;
    DoRelease(true);
}

void TRzBmpButton::CancelPress()
{
    FDragging = false;
    // Ends a press without a click: the latched look if down, else up.
    FState = FDown ? bsExclusive : bsUp;
    Invalidate();
}

void TRzBmpButton::WMLButtonDblClk(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // The double-click event fires only while the button is down.
    if (FDown && OnDblClick)
        OnDblClick(this);
}

void TRzBmpButton::WMSetFocus(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    IsFocused = true;
    Invalidate();
}

void TRzBmpButton::WMKillFocus(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    IsFocused = false;
    // A Space press armed on this button no longer belongs to it.
    if (FSpacePush.Cancel())
        CancelPress();
    Invalidate();
}

void TRzBmpButton::CMMouseEnter(TMessage &m)
{
    FMouseOverButton = true;
    DispatchFrom(inherited::StaticClass(), m);
    if (Present(FBitmaps->Hot()))
        Invalidate();
}

void TRzBmpButton::CMMouseLeave(TMessage &m)
{
    FMouseOverButton = false;
    DispatchFrom(inherited::StaticClass(), m);
    if (Present(FBitmaps->Hot()))
        Invalidate();
}

void TRzBmpButton::CMDialogChar(TMessage &m)
{
    // The caption's accelerator clicks an enabled button and marks the message handled with Result
    // 1; anything else goes to the inherited handler.
    if (IsAccel(QChar(static_cast<char16_t>(m.WParam)), Caption()) && Enabled()) {
        Click();
        m.Result = 1;
        return;
    }
    DispatchFrom(inherited::StaticClass(), m);
}

void TRzBmpButton::CMRepaintNeeded(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    Invalidate();
}

void TRzBmpButton::WMEraseBkgnd(TMessage &m)
{
    // Paint covers every pixel.
    m.Result = 1;
}

// ---- Painting ------------------------------------------------------------------------------------------

std::unique_ptr<TBitmap> CreateDisabledBitmap(TBitmap *up)
{
    // Builds a monochrome mask of the Up picture's dark pixels and draws it over a clBtnFace
    // background twice: offset by (1,1) in white and at (0,0) in clBtnShadow, giving an embossed
    // disabled look. The caller owns the result.
    TBitmap mono;
    mono.Assign(up);
    // An already monochrome picture is first made colour so the mask conversion below applies to
    // it too.
    if (mono.Monochrome()) {
        mono.Canvas()->Font()->SetColor(clWhite);
        mono.Canvas()->Brush()->SetColor(clWhite);
        mono.SetMonochrome(false);
    }
    // The black pixels of the picture become the set (white) ones of the mask.
    mono.Canvas()->Brush()->SetColor(clBlack);
    mono.SetMonochrome(true);

    auto result = std::make_unique<TBitmap>(up->Width(), up->Height());
    TCanvas *c = result->Canvas();
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(TRect(0, 0, up->Width(), up->Height()));
    c->Brush()->SetColor(clBlack);
    c->Font()->SetColor(clWhite);
    c->SetCopyMode(MERGEPAINT);
    c->Draw(1, 1, &mono);
    c->SetCopyMode(SRCAND);
    c->Draw(0, 0, &mono);
    c->Brush()->SetColor(clBtnShadow);
    c->Font()->SetColor(clBlack);
    c->SetCopyMode(SRCPAINT);
    c->Draw(0, 0, &mono);
    // The copy mode is set back so later drawing on this bitmap copies normally.
    c->SetCopyMode(SRCCOPY);
    return result;
}

TBitmap *TRzBmpButton::ChooseBitmap(std::unique_ptr<TBitmap> &disabled)
{
    TRzButtonBitmaps &b = *FBitmaps;
    // Fallbacks: disabled uses Disabled or a picture made from Up (held in `disabled`, which must
    // outlive the drawing); down uses Down, else Up; exclusive uses StayDown, then Down, then Up;
    // up uses Hot while the mouse is over, then UpAndFocused while focused with ShowFocus, then
    // Up. The result can be null or an empty Up.
    switch (FState) {
    case bsDisabled:
        if (Present(b.Disabled()))
            return b.Disabled();
        if (!Present(b.Up()))
            return nullptr;
        disabled = CreateDisabledBitmap(b.Up());
        return disabled.get();
    case bsDown: return Present(b.Down()) ? b.Down() : b.Up();
    case bsExclusive: return Present(b.StayDown()) ? b.StayDown() : Present(b.Down()) ? b.Down() : b.Up();
    case bsUp: break;
    }
    if (FMouseOverButton && Present(b.Hot()))
        return b.Hot();
    if (IsFocused && FShowFocus && Present(b.UpAndFocused()))
        return b.UpAndFocused();
    return b.Up();
}

void TRzBmpButton::CalcLayout(const TRect &client, TBitmap *glyph, TRect &glyphRect, TRect &textRect)
{
    const int w = client.Width(), h = client.Height();
    const TSize g =
        glyph && Present(glyph) && FButtonSize == bszNeither ? TSize(glyph->Width(), glyph->Height()) : TSize(0, 0);
    TRect measured(0, 0, w, 0);
    TSize t(0, 0);
    if (!Caption().isEmpty()) {
        Canvas()->SetFont(Font());
        // The caption is measured wrapped to the client width.
        DrawTextInRect(Canvas(), Caption(), measured, DT_CALCRECT);
        t = TSize(measured.Width(), measured.Height());
    }
    const bool horizontal = FLayout == blGlyphLeft || FLayout == blGlyphRight;
    TPoint glyphPos, textPos;
    if (horizontal) {
        glyphPos.Y = h / 2 - g.cy / 2;
        textPos.Y = h / 2 - t.cy / 2;
    }
    else {
        glyphPos.X = w / 2 - g.cx / 2;
        textPos.X = w / 2 - t.cx / 2;
    }
    int spacing = FSpacing, margin = FMargin;
    // Spacing applies only when both a caption and a picture are present.
    if (t.cx == 0 || g.cx == 0)
        spacing = 0;
    const int extent = horizontal ? w : h;
    const int gAxis = horizontal ? g.cx : g.cy, tAxis = horizontal ? t.cx : t.cy;
    // Margin and spacing both -1 split the room into equal thirds; a margin of -1 alone centres
    // picture, spacing and text together. Example: extent 100, picture 20, text 40: thirds give
    // margin and spacing 13; spacing 4 gives margin 50 - 64 / 2 = 18.
    if (margin == -1) {
        if (spacing == -1) {
            margin = (extent - (gAxis + tAxis)) / 3;
            spacing = margin;
        }
        else {
            margin = extent / 2 - (gAxis + spacing + tAxis) / 2;
        }
    }
    else if (spacing == -1) {
        // A set margin with spacing -1 centres the text in the room left after the margin and
        // picture.
        spacing = (extent - margin - gAxis) / 2 - tAxis / 2;
    }
    switch (FLayout) {
    case blGlyphLeft:
        glyphPos.X = margin;
        textPos.X = margin + g.cx + spacing;
        break;
    case blGlyphRight:
        glyphPos.X = w - margin - g.cx;
        textPos.X = glyphPos.X - spacing - t.cx;
        break;
    case blGlyphTop:
        glyphPos.Y = margin;
        textPos.Y = margin + g.cy + spacing;
        break;
    case blGlyphBottom:
        glyphPos.Y = h - margin - g.cy;
        textPos.Y = glyphPos.Y - spacing - t.cy;
        break;
    }
    textRect = measured;
    textRect.Offset(client.Left + textPos.X, client.Top + textPos.Y);
    // Without a picture size the glyph rectangle is empty.
    glyphRect = g.cx && g.cy ? Bounds(client.Left + glyphPos.X, client.Top + glyphPos.Y, g.cx, g.cy) : TRect();
}

void TRzBmpButton::Paint()
{
    // The disabled look comes from Enabled at every paint; a button enabled again goes back to
    // down or up by Down.
    if (!Enabled()) {
        FState = bsDisabled;
        FDragging = false;
    }
    else if (FState == bsDisabled) {
        FState = FDown ? bsDown : bsUp;
    }
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0)
        return;
    // Everything is drawn off screen first and copied at the end, so the button never shows
    // half-painted.
    TBitmap off(w, h);
    TCanvas *c = off.Canvas();
    TRect inner = ClientRect();
    c->Brush()->SetColor(Color());
    const bool pressed = FState == bsDown || FState == bsExclusive;
    const int bevel = NewStyle() ? 1 : 2;

    switch (FButtonBorder) {
    case bbNone:
        // The parent's image behind the button; pictures leave their transparent colour out over it.
        PaintParentBackgroundOnCanvas(this, c, false);
        break;
    case bbSingle:
        c->FillRect(inner);
        c->Brush()->SetColor(clBlack);
        c->FrameRect(inner);
        inner.Inflate(-1, -1);
        break;
    case bbButton: {
        c->Brush()->SetColor(clBtnFace);
        TRect face = inner;
        if (NewStyle()) {
            // The new style draws a system edge, sunken while pressed.
            c->DrawEdge(face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
        }
        else {
            c->FillRect(face);
            c->Brush()->SetColor(clWindowFrame);
            c->FrameRect(face);
            // The four corner pixels get the face colour again, rounding the old-style frame.
            for (const TPoint p : {TPoint(face.Left, face.Top), TPoint(face.Right - 1, face.Top),
                                   TPoint(face.Left, face.Bottom - 1), TPoint(face.Right - 1, face.Bottom - 1)})
                c->SetPixel(p.X, p.Y, clBtnFace);
            face.Inflate(-1, -1);
            if (IsFocused && FShowFocus) {
                c->FrameRect(face);
                face.Inflate(-1, -1);
            }
            if (pressed) {
                c->Pen()->SetColor(clBtnShadow);
                c->MoveTo(face.Left, face.Bottom - 1);
                c->LineTo(face.Left, face.Top);
                c->LineTo(face.Right, face.Top);
            }
            else {
                Frame3D(c, face, clBtnHighlight, clBtnShadow, bevel);
            }
            c->Brush()->SetColor(clBtnFace);
        }
        // The content area shrinks by 1 at left and top and 2 at right and bottom, shifts one
        // pixel when pressed, then shrinks by one more. Example: (0,0,80,30) pressed gives
        // (1,1,78,28), then (2,2,79,29), then (3,3,78,28).
        inner = TRect(inner.Left + 1, inner.Top + 1, inner.Right - 2, inner.Bottom - 2);
        if (pressed)
            inner.Offset(1, 1);
        inner.Inflate(-1, -1);
        break;
    }
    }

    // A latched button with a border fills its face with the checkerboard, or with the current
    // brush colour when ShowDownPattern is off; the brush loses the pattern before later fills.
    if (FState == bsExclusive) {
        if (FShowDownPattern)
            c->Brush()->SetBitmap(DownPatternBitmap());
        if (FButtonBorder != bbNone) {
            const int less = NewStyle() ? 2 : 1;
            TRect area(inner.Left, inner.Top, inner.Right - less, inner.Bottom - less);
            area.Inflate(bevel, bevel);
            c->FillRect(area);
        }
        c->Brush()->SetBitmap(nullptr);
    }

    std::unique_ptr<TBitmap> disabled;
    TBitmap *picture = ChooseBitmap(disabled);
    // Without an Up picture only a disabled button's own picture is drawn.
    if (!Present(FBitmaps->Up()) && !(FState == bsDisabled && Present(FBitmaps->Disabled())))
        picture = nullptr;
    TRect glyphRect, textRect;
    CalcLayout(inner, picture, glyphRect, textRect);
    if (picture) {
        const TColor key = FBitmaps->TransparentColor();
        const TRect whole(0, 0, picture->Width(), picture->Height());
        // bszNeither draws the picture at its size in the laid-out rectangle; the other modes
        // stretch or tile it over the inner area, each leaving the transparent colour out.
        switch (FButtonSize) {
        case bszNeither: DrawBitmapTransparent(c, picture, glyphRect, key, whole); break;
        case bszButtonToBitmap: StretchBitmapTransparent(c, picture, inner, key, whole); break;
        case bszStretchToButton: StretchWholeBitmapTransparent(c, picture, inner, key); break;
        case bszTileToButton: TileBitmapTransparent(c, picture, inner, key); break;
        }
    }

    if (!Caption().isEmpty()) {
        c->SetFont(Font());
        c->Brush()->SetStyle(bsClear);
        // A disabled caption is drawn in white one pixel down and right, then in gray on top, for
        // an engraved look.
        if (FState == bsDisabled) {
            TRect shadow = textRect;
            shadow.Offset(1, 1);
            c->Font()->SetColor(clWhite);
            DrawTextCentered(c, Caption(), shadow);
            c->Font()->SetColor(clGray);
            DrawTextCentered(c, Caption(), textRect);
        }
        else {
            // A pressed caption moves by CaptionDownOffset in both directions.
            if (pressed)
                textRect.Offset(FCaptionDownOffset, FCaptionDownOffset);
            DrawTextCentered(c, Caption(), textRect);
        }
        // The focus rectangle surrounds the caption, two pixels larger on each side.
        if (IsFocused && FShowFocus) {
            TRect focus = textRect;
            focus.Inflate(2, 2);
            c->Brush()->SetColor(clBtnFace);
            c->DrawFocusRect(focus);
        }
    }
    Canvas()->SetCopyMode(SRCCOPY);
    Canvas()->Draw(0, 0, &off);
}
