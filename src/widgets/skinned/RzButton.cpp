/*
 * Implements two classes: TRzCustomButton, a custom-drawn button base that tracks mouse and Space
 * presses, hover and focus and draws the caption, and TRzButton, a push button that can also latch
 * in a GroupIndex group. A press runs MouseDown (sets FShowDownVersion and FDragging), then
 * MouseMove (toggles the pressed look as the pointer crosses the edge), then MouseUp inside (calls
 * ButtonClick). In TRzButton, ButtonClick toggles Down for a grouped button and calls Click, which
 * writes ModalResult to the form before OnClick. Paint chooses PaintHotTrack or PaintClassic,
 * overlays the down pattern for a latched button, then draws the caption and focus rectangle. The
 * two class descriptions route message numbers to handlers and publish TRzButton's properties with
 * their defaults.
 */
#include "widgets/skinned/RzButton.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Filer.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Label.h"
#include "widgets/skinned/RzFrameController.h"

// The base description only routes messages; the properties of both classes, including the base's
// own setters, are published by TRzButton's description below.
T_IMPLEMENT_CLASS(TRzCustomButton)
{
    using C = TRzCustomButton;
    b.Message(CM_MOUSEENTER, &C::CMMouseEnter);
    b.Message(CM_MOUSELEAVE, &C::CMMouseLeave);
    b.Message(CM_ENABLEDCHANGED, &C::CMEnabledChanged);
    b.Message(CM_TEXTCHANGED, &C::CMTextChanged);
    b.Message(WM_SETFOCUS, &C::WMSetFocus);
    b.Message(WM_KILLFOCUS, &C::WMKillFocus);
    b.Message(WM_ERASEBKGND, &C::WMEraseBkgnd);
}

T_IMPLEMENT_CLASS(TRzButton)
{
    using C = TRzButton;
    b.Enum("Alignment", &C::Alignment, &C::SetAlignment, AlignmentNames).Default(taCenter);
    b.Enum("AlignmentVertical", &C::AlignmentVertical, &C::SetAlignmentVertical, AlignmentVerticalNames)
        .Default(avCenter);
    b.Bool("AllowAllUp", &C::AllowAllUp, &C::SetAllowAllUp).Default(false);
    b.Bool("Cancel", &C::Cancel, &C::SetCancel).Default(false);
    b.Str("Caption", &C::Caption, &C::SetCaption);
    // Color is written to the stream only when ParentColor is false, so a colour taken from the
    // parent is not stored.
    b.Color("Color", &C::Color, &C::SetColor).Default(clBtnFace).Idents(ColorIdents()).Stored([](const C &c) {
        return !c.ParentColor();
    });
    b.Bool("Default", &C::Default, &C::SetDefault).Default(false);
    b.Bool("DropDownOnEnter", &C::DropDownOnEnter, &C::SetDropDownOnEnter).Default(true);
    b.Int("GroupIndex", &C::GroupIndex, &C::SetGroupIndex).Default(0);
    b.Bool("Down", &C::Down, &C::SetDown).Default(false);
    b.Color("FrameColor", &C::FrameColor, &C::SetFrameColor).Default(cl3DDkShadow).Idents(ColorIdents());
    // The Height default of 25 and the Width default of 75 match the bounds set in TRzButton's
    // constructor, so a new button stores neither.
    b.Int("Height", &C::Height, &C::SetHeight).Default(25);
    b.Color("HighlightColor", &C::HighlightColor, &C::SetHighlightColor).Default(clHighlight).Idents(ColorIdents());
    b.Bool("HotTrack", &C::HotTrack, &C::SetHotTrack).Default(false);
    b.Color("HotTrackColor", &C::HotTrackColor, &C::SetHotTrackColor).Default(0x149BF0).Idents(ColorIdents());
    b.Enum("HotTrackColorType", &C::HotTrackColorType, &C::SetHotTrackColorType, RzHotTrackColorTypeNames)
        .Default(htctActual);
    b.Bool("LightTextStyle", &C::LightTextStyle, &C::SetLightTextStyle).Default(false);
    b.Int("ModalResult", &C::ModalResult, &C::SetModalResult).Default(mrNone);
    b.Bool("ParentColor", &C::ParentColor, &C::SetParentColor).Default(false);
    b.Bool("ShowDownPattern", &C::ShowDownPattern, &C::SetShowDownPattern).Default(true);
    b.Bool("ShowFocusRect", &C::ShowFocusRect, &C::SetShowFocusRect).Default(true);
    b.Bool("TabStop", &C::TabStop, &C::SetTabStop).Default(true);
    b.Color("TextHighlightColor", &C::TextHighlightColor, &C::SetTextHighlightColor)
        .Default(clBtnHighlight)
        .Idents(ColorIdents());
    b.Color("TextShadowColor", &C::TextShadowColor, &C::SetTextShadowColor).Default(clBtnShadow).Idents(ColorIdents());
    b.Int("TextShadowDepth", &C::TextShadowDepth, &C::SetTextShadowDepth).Default(2);
    b.Enum("TextStyle", &C::TextStyle, &C::SetTextStyle, TextStyleNames).Default(tsNormal);
    b.Bool("ThemeAware", &C::ThemeAware, &C::SetThemeAware).Default(true);
    b.Int("Width", &C::Width, &C::SetWidth).Default(75);
    b.Event("OnEnter", &C::OnEnter);
    b.Event("OnExit", &C::OnExit);
    b.Event("OnKeyDown", &C::OnKeyDown);
    b.Event("OnKeyPress", &C::OnKeyPress);
    b.Event("OnKeyUp", &C::OnKeyUp);

    b.Message(CM_DIALOGCHAR, &C::CMDialogChar);
    b.Message(CM_FOCUSCHANGED, &C::CMFocusChanged);
    b.Message(CM_PUSHBUTTONPRESSED, &C::CMButtonPressed);
}

// ---- TRzCustomButton -----------------------------------------------------------------------------

TRzCustomButton::TRzCustomButton(TComponent *AOwner) : TCustomControl(AOwner)
{
    // csOpaque stays set while the button is not transparent, because Paint then covers every
    // pixel; SetTransparent removes and restores this flag.
    FControlStyle = TControlStyle{csCaptureMouse, csSetCaption, csOpaque, csDoubleClicks, csReplicatable, csReflector};
    FTabStop = true;
    // The base size is 115 x 17; TRzButton's constructor replaces it with 75 x 25.
    SetBounds(Left(), Top(), 115, 17);
}

void TRzCustomButton::SetAlignmentVertical(TAlignmentVertical value)
{
    Store(FAlignmentVertical, value);
}
void TRzCustomButton::SetHotTrackColor(TColor value)
{
    Store(FHotTrackColor, value);
}
void TRzCustomButton::SetHotTrackColorType(TRzHotTrackColorType value)
{
    Store(FHotTrackColorType, value);
}
void TRzCustomButton::SetHighlightColor(TColor value)
{
    Store(FHighlightColor, value);
}
void TRzCustomButton::SetLightTextStyle(bool value)
{
    Store(FLightTextStyle, value);
}
void TRzCustomButton::SetTextStyle(TTextStyle value)
{
    Store(FTextStyle, value);
}
void TRzCustomButton::SetTextHighlightColor(TColor value)
{
    Store(FTextHighlightColor, value);
}
void TRzCustomButton::SetTextShadowColor(TColor value)
{
    Store(FTextShadowColor, value);
}
void TRzCustomButton::SetTextShadowDepth(int value)
{
    Store(FTextShadowDepth, value);
}
void TRzCustomButton::SetThemeAware(bool value)
{
    Store(FThemeAware, value);
}
void TRzCustomButton::SetHotTrack(bool value)
{
    Store(FHotTrack, value);
}

// An unchanged value returns at once; otherwise csOpaque is switched so the parent's image can
// show through, and WMEraseBkgnd checks FTransparent to choose how to erase.
void TRzCustomButton::SetTransparent(bool value)
{
    if (value == FTransparent)
        return;
    FTransparent = value;
    if (value)
        FControlStyle >> csOpaque;
    else
        FControlStyle << csOpaque;
    Invalidate();
}

bool TRzCustomButton::UsingThemes() const
{
    // Themes are used only when ThemeAware is set and the platform reports themes as enabled.
    return FThemeAware && ThemesEnabled();
}

void TRzCustomButton::DrawCaption(TCanvas *canvas, TRect r, UINT flags)
{
    canvas->Brush()->SetStyle(bsClear);
    canvas->SetFont(Font());
    const QString caption = Caption();
    TRect measured = r;
    // The text is first measured on a copy of the rectangle, and its height h then places r
    // vertically; for example, r.Top 5, r.Bottom 45, h 14 gives avCenter Top (50-14)/2 = 18,
    // Bottom 32, while avBottom gives Top 45-14-1 = 30.
    const int h =
        DrawTextInRect(canvas, caption, measured, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_VCENTER | DT_CENTER);
    switch (FAlignmentVertical) {
    case avTop: r.Bottom = r.Top + h; break;
    case avCenter:
        r.Top = (r.Top + r.Bottom - h) / 2;
        r.Bottom = r.Top + h;
        break;
    case avBottom: r.Top = r.Bottom - h - 1; break;
    }
    if (BiDiMode != bdLeftToRight)
        flags |= DT_RTLREADING;
    // Each pass draws the whole caption once in one colour at an offset; the 3D styles stack these
    // passes under the final text.
    auto pass = [&](TColor color, int dx, int dy) {
        canvas->Font()->SetColor(color);
        TRect moved = r;
        moved.Offset(dx, dy);
        DrawTextInRect(canvas, caption, moved, flags);
    };
    if (Enabled()) {
        // For right-aligned text the shadow gets no x offset, and the final text moves left by
        // TextShadowDepth (whatever the TextStyle), so it never runs past the right edge.
        const bool right = (flags & DT_RIGHT) != 0;
        switch (FTextStyle) {
        // Raised: a dark copy goes down-right (left out when LightTextStyle is set) and a light
        // copy up-left; Recessed swaps the two directions.
        case tsRaised:
            if (!FLightTextStyle)
                pass(FTextShadowColor, 1, 1);
            pass(FTextHighlightColor, -1, -1);
            break;
        case tsRecessed:
            pass(FTextHighlightColor, 1, 1);
            if (!FLightTextStyle)
                pass(FTextShadowColor, -1, -1);
            break;
        case tsShadow: pass(FTextShadowColor, right ? 0 : FTextShadowDepth, FTextShadowDepth); break;
        case tsNormal: break;
        }
        // After the passes the font gets its own colour back, so the last draw is the real
        // caption.
        canvas->Font()->SetColor(Font()->Color());
        if (right)
            r.Offset(-FTextShadowDepth, 0);
    } else {
        // When the button colour is close to clGrayText, cl3DDkShadow is used so the disabled
        // caption stays readable.
        canvas->Font()->SetColor(ColorsAreSimilar(Color(), clGrayText) ? cl3DDkShadow : clGrayText);
    }
    DrawTextInRect(canvas, caption, r, flags);
    // The brush goes back to solid because DrawCaption switches it to clear for the text.
    canvas->Brush()->SetStyle(bsSolid);
}

// ---- Pressing ------------------------------------------------------------------------------------

void TRzCustomButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    inherited::MouseDown(button, shift, x, y);
    // Only the left button of an enabled control starts a press.
    if (button != mbLeft || !Enabled())
        return;
    if (!Focused() && CanFocus())
        SetFocus();
    // If focus could not be taken, no press is tracked and nothing is shown pressed.
    if (!Focused())
        return;
    FShowDownVersion = true;
    UpdateDisplay();
    // FDragging makes the later MouseMove and MouseUp calls follow this press.
    FDragging = true;
}

void TRzCustomButton::MouseMove(TShiftState shift, int x, int y)
{
    inherited::MouseMove(shift, x, y);
    if (!FDragging)
        return;
    // The row just below the button still counts as inside, the column right of it does not.
    const bool inside = x >= 0 && x < ClientWidth() && y >= 0 && y <= ClientHeight();
    // The control repaints only when the pointer crosses the edge, not on every move.
    if (inside != FShowDownVersion) {
        FShowDownVersion = inside;
        UpdateDisplay();
    }
}

void TRzCustomButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    inherited::MouseUp(button, shift, x, y);
    if (!FDragging)
        return;
    FDragging = false;
    // The press state is cleared before ButtonClick, so code in Click already sees the button as
    // not pressed.
    FShowDownVersion = false;
    // A release outside the client rectangle only ends the press, with no click.
    if (TRect(0, 0, ClientWidth(), ClientHeight()).Contains(TPoint(x, y)))
        ButtonClick();
    UpdateDisplay();
}

void TRzCustomButton::KeyDown(WORD &key, TShiftState shift)
{
    // FKeyToggle decides whether this key changes the Space push; Armed() then sets the pressed
    // look, and a repaint happens only on a change.
    if (FKeyToggle.KeyDown(key, shift) != SpacePush::Change::None) {
        FShowDownVersion = FKeyToggle.Armed();
        UpdateDisplay();
    }
    inherited::KeyDown(key, shift);
}

void TRzCustomButton::KeyUp(WORD &key, TShiftState shift)
{
    if (key == VK_SPACE) {
        FShowDownVersion = false;
        // KeyUp returns true only when this Space release completes a push that is still armed, so
        // an Escape or a lost focus in between prevents the click.
        if (FKeyToggle.KeyUp(key))
            ButtonClick();
        UpdateDisplay();
    }
    inherited::KeyUp(key, shift);
}

// ---- Messages ------------------------------------------------------------------------------------

void TRzCustomButton::CMMouseEnter(TMessage &m)
{
    // At design time the pointer entering never sets the hover flag or repaints.
    if (ComponentState().Contains(csDesigning))
        return;
    // Only a message with LParam 0 changes the hover flag or triggers the repaint; any other is
    // just passed on.
    if (m.LParam == 0)
        FMouseOverButton = true;
    // The base handling runs after the flag is set, so any code it calls already sees the pointer
    // as over the button.
    DispatchFrom(inherited::StaticClass(), m);
    // Only the hot-track area is invalidated, and only when hot tracking or themes would show a
    // change.
    if (m.LParam == 0 && (FHotTrack || UsingThemes()))
        InvalidateRect(GetHotTrackRect());
}

void TRzCustomButton::CMMouseLeave(TMessage &m)
{
    if (m.LParam == 0)
        FMouseOverButton = false;
    DispatchFrom(inherited::StaticClass(), m);
    if (m.LParam == 0 && (FHotTrack || UsingThemes()))
        InvalidateRect(GetHotTrackRect());
}

void TRzCustomButton::CMEnabledChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    Invalidate();
}

void TRzCustomButton::CMTextChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    Repaint();
}

void TRzCustomButton::WMSetFocus(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // The repaint shows or hides the focus rectangle and the active frame.
    Repaint();
}

void TRzCustomButton::WMKillFocus(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // A Space press armed on this button no longer belongs to it.
    if (FKeyToggle.Cancel())
        FShowDownVersion = false;
    Repaint();
}

void TRzCustomButton::WMEraseBkgnd(TMessage &m)
{
    // An opaque button gets the default erase; a transparent one copies the parent's image into
    // the DC and sets Result to 1 to report the background as erased.
    if (!FTransparent) {
        DispatchFrom(inherited::StaticClass(), m);
        return;
    }
    DrawBackground(reinterpret_cast<HDC>(m.WParam));
    m.Result = 1;
}

// ---- TRzButton: properties -----------------------------------------------------------------------

TRzButton::TRzButton(TComponent *AOwner) : TRzCustomButton(AOwner)
{
    FColor = clBtnFace;
    FParentColor = false;
    // Together with the Color and ParentColor values above, this matches the published defaults.
    SetBounds(Left(), Top(), 75, 25);
}

void TRzButton::SetAlignment(TAlignment value)
{
    Store(FAlignment, value);
}
void TRzButton::SetFrameColor(TColor value)
{
    Store(FFrameColor, value);
}
void TRzButton::SetShowDownPattern(bool value)
{
    Store(FShowDownPattern, value);
}
void TRzButton::SetShowFocusRect(bool value)
{
    Store(FShowFocusRect, value);
}

void TRzButton::SetHotTrack(bool value)
{
    inherited::SetHotTrack(value);
    // The hot look leaves its corners to the parent's image.
    SetTransparent(FHotTrack);
    Invalidate();
}

void TRzButton::SetDefault(bool value)
{
    FDefault = value;
    if (!HandleAllocated()) {
        // Before a handle exists, the flag is set directly, as no form is asked to recompute it
        // yet.
        FActive = value;
        return;
    }
    // Every button works out again which one Enter clicks.
    if (TCustomForm *form = GetParentForm(this))
        form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
}

void TRzButton::SetAllowAllUp(bool value)
{
    if (value == FAllowAllUp)
        return;
    FAllowAllUp = value;
    // The change is broadcast so the rest of the group can update at once.
    UpdateExclusive();
}

void TRzButton::SetGroupIndex(int value)
{
    if (value == FGroupIndex)
        return;
    FGroupIndex = value;
    UpdateExclusive();
}

void TRzButton::SetDown(bool value)
{
    // WriteGroupedDown gets FDown and FState by reference and decides, from GroupIndex and
    // AllowAllUp, whether the write takes effect; false leaves nothing to repaint.
    if (!WriteGroupedDown(FGroupIndex, FAllowAllUp, FDown, FState, value))
        return;
    Invalidate();
    // Only a button that goes down broadcasts, so the group's other down button pops up; a release
    // sends nothing.
    if (FDown)
        UpdateExclusive();
}

void TRzButton::UpdateExclusive()
{
    // The broadcast carries this button and its group so the receivers can tell whether the
    // message concerns them.
    BroadcastGroupDown(this, CM_PUSHBUTTONPRESSED, FGroupIndex);
}

void TRzButton::CMButtonPressed(TMessage &m)
{
    // ReceiveGroupDown updates this button's Down and State from the message; the button repaints
    // only when it reports a change.
    if (ReceiveGroupDown(m, this, FGroupIndex, FDown, FAllowAllUp, FState))
        Invalidate();
}

// ---- TRzButton: clicking -------------------------------------------------------------------------

void TRzButton::Click()
{
    // FModalResult is copied even when it is mrNone, before OnClick runs through the inherited
    // Click.
    if (TCustomForm *form = GetParentForm(this))
        form->SetModalResult(FModalResult);
    inherited::Click();
}

void TRzButton::DefineProperties(TFiler *Filer)
{
    inherited::DefineProperties(Filer);
    // A stream entry named FrameFlat is read as a Boolean and applied through SetHotTrack.
    Filer->DefineProperty(
        QStringLiteral("FrameFlat"), [this](TReader &r) { SetHotTrack(r.ReadBoolean()); },
        &TRzOldPropReader::WriteOldProp, false);
}

void TRzButton::ButtonClick()
{
    // A grouped button toggles Down under SetDown's rules, which also handle the repaint; an
    // ungrouped one only repaints to drop its pressed look.
    if (FGroupIndex != 0)
        SetDown(!FDown);
    else
        UpdateDisplay();
    // FClicking is true for as long as Click runs, and Restore puts back the previous value even
    // if Click throws; PaintClassic draws the dark outer frame while it is set.
    const bool clicking = std::exchange(FClicking, true);
    struct Restore {
        bool &field;
        bool value;
        ~Restore() { field = value; }
    } restore{FClicking, clicking};
    Click();
}

void TRzButton::DialogKeyClick(WORD key)
{
    // FKeyWasPressed is true only during a Click started by Return while DropDownOnEnter is false.
    FKeyWasPressed = key == VK_RETURN && !FDropDownOnEnter;
    Click();
    FKeyWasPressed = false;
}

void TRzButton::CMDialogChar(TMessage &m)
{
    // A character that matches the caption's accelerator clicks a focusable button, and Result 1
    // marks the message as handled; any other character goes to the base.
    if (IsAccel(QChar(static_cast<char16_t>(m.WParam)), Caption()) && CanFocus()) {
        Click();
        m.Result = 1;
        return;
    }
    DispatchFrom(inherited::StaticClass(), m);
}

void TRzButton::CMFocusChanged(TMessage &m)
{
    // During destruction FActive is left alone, but the message is still passed on.
    if (!ComponentState().Contains(csDestroying)) {
        auto *focused = reinterpret_cast<TWinControl *>(m.LParam);
        const bool pushButton = dynamic_cast<TDialogButton *>(focused) != nullptr;
        // When a dialog button has the focus, only that button is active; otherwise the Default
        // button is. For example, with an edit box focused, only Default buttons show the active
        // frame.
        const bool active = pushButton ? focused == this : FDefault;
        if (active != FActive) {
            FActive = active;
            Repaint();
        }
    }
    DispatchFrom(inherited::StaticClass(), m);
}

// ---- TRzButton: painting -------------------------------------------------------------------------

std::unique_ptr<TBitmap> TRzButton::CreateDownPattern() const
{
    auto pattern = std::make_unique<TBitmap>(8, 8);
    // The dots are clGray on a silver button and clSilver otherwise, so they never match the face
    // colour.
    const TColor dot = ColorToRGB(Color()) == ColorToRGB(clSilver) ? clGray : clSilver;
    TCanvas *c = pattern->Canvas();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            c->SetPixel(x, y, x % 2 == y % 2 ? dot : Color());
    return pattern;
}

TRect TRzButton::GetCaptionRect() const
{
    TRect r = ClientRect();
    // A 5-pixel inset keeps the caption clear of the frame drawn in Paint.
    r.Inflate(-5, -5);
    const bool pressed =
        FGroupIndex != 0 ? FState == bsDown || FState == bsExclusive || FShowDownVersion : FShowDownVersion;
    // Only the classic look shifts the caption 1 pixel right and down when the button is pressed;
    // the hot-track and themed looks keep it still.
    if (pressed && !FHotTrack && !UsingThemes())
        r.Offset(1, 1);
    return r;
}

void TRzButton::DrawButtonCaption()
{
    TAlignment alignment = FAlignment;
    if (BiDiMode == bdRightToLeft && alignment != taCenter)
        alignment = alignment == taLeftJustify ? taRightJustify : taLeftJustify;
    // The table is indexed by the TAlignment value, so its order must match the enum: left, right,
    // center.
    static constexpr UINT AlignmentFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    DrawCaption(Canvas(), GetCaptionRect(), AlignmentFlags[alignment] | DT_WORDBREAK | DT_EXPANDTABS);
}

void TRzButton::PaintHotTrack(TRect &b, bool pressedLook)
{
    TCanvas *c = Canvas();
    const TColor parent = Parent() ? Parent()->Color() : clBtnFace;
    auto line = [c](TColor color, int x1, int y1, int x2, int y2) {
        c->Pen()->SetColor(color);
        c->MoveTo(x1, y1);
        c->LineTo(x2, y2);
    };
    // Outer ring, its lines stopping short of the corners, a dot inside each corner.
    const TColor dark = Enabled() ? DarkenColor(parent, 20) : parent;
    const TColor light = Enabled() ? LightenColor(parent, 20) : parent;
    line(dark, b.Left, b.Top + 2, b.Left, b.Bottom - 2);
    line(dark, b.Left + 2, b.Top, b.Right - 2, b.Top);
    line(light, b.Right - 1, b.Top + 2, b.Right - 1, b.Bottom - 2);
    line(light, b.Left + 2, b.Bottom - 1, b.Right - 2, b.Bottom - 1);
    c->SetPixel(b.Left + 1, b.Top + 1, dark);
    c->SetPixel(b.Right - 2, b.Top + 1, dark);
    c->SetPixel(b.Left + 1, b.Bottom - 2, dark);
    // The bottom-right dot takes the light colour to match the light right and bottom lines.
    c->SetPixel(b.Right - 2, b.Bottom - 2, light);
    // Inner ring in FrameColor without its corner pixels.
    const TColor frame = Enabled()                                      ? FFrameColor
                         : ColorToRGB(Color()) == ColorToRGB(clBtnFace) ? LightenColor(clBtnShadow, 30)
                                                                        : DarkenColor(Color(), 80);
    const TRect in(b.Left + 1, b.Top + 1, b.Right - 1, b.Bottom - 1);
    line(frame, in.Left, in.Top + 1, in.Left, in.Bottom - 1);
    line(frame, in.Left + 1, in.Top, in.Right - 1, in.Top);
    line(frame, in.Right - 1, in.Top + 1, in.Right - 1, in.Bottom - 1);
    line(frame, in.Left + 1, in.Bottom - 1, in.Right - 1, in.Bottom - 1);
    // b now holds the face inside both rings, and the caller's b shrinks too; Paint later fills
    // the down pattern into this area.
    b.Inflate(-2, -2);
    if (!Enabled()) {
        c->FillRect(b, Color());
        return;
    }
    // The two bottom lines darken step by step to form a lip, and the rest of the face gets a
    // gradient on full-colour displays or a flat fill otherwise.
    auto hotFace = [&] {
        line(DarkenColor(Color(), 20), b.Left, b.Bottom - 2, b.Right, b.Bottom - 2);
        line(DarkenColor(Color(), 30), b.Left, b.Bottom - 1, b.Right, b.Bottom - 1);
        const TRect face(b.Left, b.Top, b.Right, b.Bottom - 2);
        if (IsFullColor)
            FillGradient(c, face, gdHorizontalEnd, LightenColor(Color(), 30), DarkenColor(Color(), 10));
        else
            c->FillRect(face, Color());
    };
    // Pressed takes priority over hover: a flat fill 10 darker than Color.
    if (pressedLook) {
        c->FillRect(b, DarkenColor(Color(), 10));
    } else if (FMouseOverButton) {
        hotFace();
        if (FHotTrackColorType == htctActual) {
            // htctActual runs from a near-white blend of HotTrackColor to the colour itself; the
            // other type uses HotTrackColor's complement instead.
            DrawGradientBorder(c, b, gdHorizontalEnd, BlendColors(clWhite, FHotTrackColor, 190), FHotTrackColor);
        } else {
            const TColor complement = ComplementColor(FHotTrackColor, 180);
            DrawGradientBorder(c, b, gdHorizontalEnd, complement, DarkenColor(complement, 30));
        }
    } else if (FGroupIndex != 0 || (!FActive && !Focused())) {
        hotFace();
    } else {
        hotFace();
        // A highlight colour close to clBtnFace is darkened by 30 so the default button's border
        // stays visible.
        const TColor h =
            ColorsAreSimilar(FHighlightColor, clBtnFace) ? DarkenColor(FHighlightColor, 30) : FHighlightColor;
        const TColor l = LightenColor(Color(), 30);
        DrawGradientBorder(c, b, gdHorizontalEnd, BlendColors(h, l, 60), BlendColors(h, l, 160));
    }
}

void TRzButton::PaintClassic(TRect &b, bool pressedLook)
{
    TCanvas *c = Canvas();
    const bool grouped = FGroupIndex != 0;
    // The dark outer frame marks an ungrouped button that is active or focused and not shown
    // pressed, and also any button during Click; the face then starts 1 pixel further in.
    if ((!grouped && (FActive || Focused()) && !FShowDownVersion) || FClicking) {
        DrawSideLines(c, b, clWindowFrame, clWindowFrame, sdAllSides);
        b.Inflate(-1, -1);
    }
    // A clBtnFace button uses the standard frames; any other colour uses the colour-based frames.
    // Grouped buttons follow pressedLook, which includes a latched Down, while ungrouped ones
    // follow only FShowDownVersion.
    if (ColorToRGB(Color()) == ColorToRGB(clBtnFace))
        b = grouped ? DrawFrameStyle(c, b, pressedLook ? fsLowered : fsButtonUp)
                    : DrawButtonFrame(c, b, FShowDownVersion);
    else if (grouped)
        b = pressedLook ? DrawColorFrameStyle(c, b, Color(), fsLowered) : DrawColorButtonFrame(c, b, Color(), false);
    else
        b = DrawColorButtonFrame(c, b, Color(), FShowDownVersion);
    c->FillRect(b, Color());
}

void TRzButton::Paint()
{
    TCanvas *c = Canvas();
    const bool grouped = FGroupIndex != 0;
    const bool pressedLook = FState == bsDown || FState == bsExclusive || FShowDownVersion;
    TRect focus = ClientRect();
    // The focus rectangle sits 3 pixels in for the hot-track and themed looks and 4 for the
    // classic one, and it moves with a grouped button's pressed face.
    const int focusInset = FHotTrack || UsingThemes() ? 3 : 4;
    focus.Inflate(-focusInset, -focusInset);
    if (grouped && pressedLook)
        focus.Offset(1, 1);
    TRect b = ClientRect();
    c->Brush()->SetStyle(bsSolid);
    // With themes in use the classic painter runs even when HotTrack is set.
    if (FHotTrack && !UsingThemes())
        PaintHotTrack(b, pressedLook);
    else
        PaintClassic(b, pressedLook);
    if (grouped && FState == bsExclusive && FShowDownPattern) {
        // The pattern is built on each paint and covers only the face left in b; the brush drops
        // it before the bitmap is freed.
        const std::unique_ptr<TBitmap> pattern = CreateDownPattern();
        c->Brush()->SetBitmap(pattern.get());
        c->FillRect(b);
        c->Brush()->SetBitmap(nullptr);
    }
    c->SetFont(Font());
    c->Brush()->SetColor(Color());
    DrawButtonCaption();
    // The dotted rectangle is drawn only while the button has focus and ShowFocusRect is set.
    if (Focused() && FShowFocusRect)
        DrawDottedRect(c, focus);
}

void TRzButton::DrawBackground(HDC dc)
{
    // Everything but the corners (enabled) or the outer ring (disabled) is the button's own.
    TRect r = ClientRect();
    // For a 75 x 25 enabled button, r is (1,1,74,24), wide is (0,2,75,23) and tall is (2,0,73,25);
    // what none of them covers is three pixels per corner, such as (0,0), (1,0) and (0,1), the
    // pixels the hot-track ring leaves unpainted.
    const int inset = Enabled() ? 1 : 2;
    r.Inflate(-inset, -inset);
    const TRect wide(r.Left - 1, r.Top + 1, r.Right + 1, r.Bottom - 1);
    const TRect tall(wide.Left + 2, wide.Top - 2, wide.Right - 2, wide.Bottom + 2);
    // The clip exclusions are undone by RestoreDC, so the later painting in this DC is not clipped
    // by them.
    dc->SaveDC();
    dc->ExcludeClipRect(r);
    dc->ExcludeClipRect(wide);
    dc->ExcludeClipRect(tall);
    PaintParentBackground(this, dc, true);
    dc->RestoreDC(-1);
}
