/*
 * Implements a push button that paints an outline, a bevel, an LED rectangle and its caption onto
 * an image canvas. CalcLayout places the LED and text into ImageRect and TextBounds, and it reruns
 * when a size, the layout, the font, the caption or the window size changes. FDown tracks a held
 * left button and FPressed tracks the sunken look. MouseEnter and MouseLeave keep FPressed in step
 * with the pointer while the button is held. A release or Space key-up while pressed calls Toggle
 * and then FireClick.
 */
#include "widgets/skinned/VrButtons.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/Label.h"
#include "widgets/skinned/VrDrawUtils.h"

#include <algorithm>

// The Width and Height defaults match the 125 by 25 bounds set in the constructor.
T_IMPLEMENT_CLASS(TVrPowerButton)
{
    using C = TVrPowerButton;
    b.Bool("Active", &C::Active, &C::SetActive).Default(false);
    b.Int("LedWidth", &C::LedWidth, &C::SetLedWidth).Default(12);
    b.Int("LedHeight", &C::LedHeight, &C::SetLedHeight).Default(12);
    b.Enum("Layout", &C::Layout, &C::SetLayout, VrImageTextLayoutNames).Default(ImageLeft);
    b.Int("Margin", &C::Margin, &C::SetMargin).Default(-1);
    b.Int("Spacing", &C::Spacing, &C::SetSpacing).Default(5);
    b.Object("Palette", &C::Palette, &C::SetPalette);
    b.Color("FocusColor", &C::FocusColor, &C::SetFocusColor).Default(clBlue).Idents(ColorIdents());
    b.Color("OutlineColor", &C::OutlineColor, &C::SetOutlineColor).Default(clBlack).Idents(ColorIdents());
    b.Int("OutlineWidth", &C::OutlineWidth, &C::SetOutlineWidth).Default(1);
    b.Color("HighlightColor", &C::HighlightColor, &C::SetHighlightColor).Default(clBtnHighlight).Idents(ColorIdents());
    b.Color("ShadowColor", &C::ShadowColor, &C::SetShadowColor).Default(clBtnShadow).Idents(ColorIdents());
    b.Int("BevelWidth", &C::BevelWidth, &C::SetBevelWidth).Default(2);
    b.Str("Caption", &C::Caption, &C::SetCaption);
    b.Color("Color", &C::Color, &C::SetColor).Default(clBtnFace).Idents(ColorIdents()).Stored([](const C &c) {
        return !c.ParentColor();
    });
    b.Bool("ParentColor", &C::ParentColor, &C::SetParentColor).Default(false);
    b.Bool("TabStop", &C::TabStop, &C::SetTabStop).Default(false);
    b.Int("Height", &C::Height, &C::SetHeight).Default(25);
    b.Int("Width", &C::Width, &C::SetWidth).Default(125);

    b.Message(WM_SIZE, &C::WMSize);
    b.Message(CM_TEXTCHANGED, &C::CMTextChanged);
    b.Message(CM_DIALOGCHAR, &C::CMDialogChar);
}

TVrPowerButton::TVrPowerButton(TComponent *AOwner)
    : TVrCustomImageControl(AOwner), FPalette(std::make_unique<TVrPalette>())
{
    // The control style is replaced as a whole, not merged with the inherited style.
    FControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csReplicatable};
    FColor = clBtnFace;
    FParentColor = false;
    FTabStop = false;
    // Palette edits reach the button through SettingsChangedEvent.
    FPalette->OnChange = SettingsChangedEvent();
    SetBounds(Left(), Top(), 125, 25);
}

TVrPowerButton::~TVrPowerButton()
{
    // The callback is cleared before FPalette, a member owned by the button, is destroyed, so the
    // palette never calls into a button being torn down.
    FPalette->OnChange = nullptr;
}

// ---- Properties ----------------------------------------------------------------------------------

void TVrPowerButton::SetActive(bool value)
{
    if (value == FActive)
        return;
    FActive = value;
    UpdateControl();
}

void TVrPowerButton::SetLedWidth(int value)
{
    // Sizes below 1 are ignored and never reach Changes. The layout is recalculated and repainted
    // only when Changes reports a new value.
    if (value >= 1 && Changes(FLedWidth, value))
        CalcLayout(true);
}

void TVrPowerButton::SetLedHeight(int value)
{
    if (value >= 1 && Changes(FLedHeight, value))
        CalcLayout(true);
}

void TVrPowerButton::SetLayout(TVrImageTextLayout value)
{
    if (Changes(FLayout, value))
        CalcLayout(true);
}

void TVrPowerButton::SetMargin(int value)
{
    if (Changes(FMargin, value))
        CalcLayout(true);
}

void TVrPowerButton::SetSpacing(int value)
{
    if (Changes(FSpacing, value))
        CalcLayout(true);
}

void TVrPowerButton::SetFocusColor(TColor value)
{
    StoreAndUpdate(FFocusColor, value);
}

void TVrPowerButton::SetOutlineColor(TColor value)
{
    StoreAndUpdate(FOutlineColor, value);
}

void TVrPowerButton::SetOutlineWidth(int value)
{
    // Clamped to 0..255, so 300 stores 255 and -4 stores 0.
    StoreAndUpdate(FOutlineWidth, std::clamp(value, 0, 255));
}

void TVrPowerButton::SetHighlightColor(TColor value)
{
    StoreAndUpdate(FHighlightColor, value);
}

void TVrPowerButton::SetShadowColor(TColor value)
{
    StoreAndUpdate(FShadowColor, value);
}

void TVrPowerButton::SetBevelWidth(int value)
{
    StoreAndUpdate(FBevelWidth, std::clamp(value, 0, 255));
}

// ---- Layout and painting -------------------------------------------------------------------------

void TVrPowerButton::CalcLayout(bool repaint)
{
    TBitmap *image = BitmapImage();
    // An empty image is given a 1 by 1 size before its canvas is used to measure the caption.
    if (image->Empty())
        image->SetSize(1, 1);
    TCanvas *c = ImageCanvas();
    c->SetFont(Font());
    TRect area = ClientRect();
    // The layout area sits inside the bevel and outline. A 125 by 25 client with bevel 2 and
    // outline 1 leaves 119 by 19.
    area.Inflate(-(FBevelWidth + FOutlineWidth), -(FBevelWidth + FOutlineWidth));
    TPoint led;
    CalcImageTextLayout(c, area, Caption(), static_cast<int>(FLayout) + 1, FMargin, FSpacing,
                        TPoint(FLedWidth, FLedHeight), led, TextBounds);
    // The LED keeps its set size at the origin chosen by CalcImageTextLayout.
    ImageRect = Bounds(led.X, led.Y, FLedWidth, FLedHeight);
    if (repaint)
        UpdateControl();
}

void TVrPowerButton::Paint()
{
    PrepareImage();
    TCanvas *c = ImageCanvas();
    TRect r = ClientRect();
    // The outer ring takes FocusColor while the button has focus.
    const TColor outline = FocusedNow() ? FFocusColor : FOutlineColor;
    DrawFrame3D(c, r, outline, FOutlineWidth, outline);
    // When pressed, r restarts at ClientRect. The outline is drawn over again, then the bevel uses
    // the shadow and outline colours instead of the raised highlight and shadow pair.
    if (FPressed) {
        r = ClientRect();
        DrawFrame3D(c, r, FOutlineColor, FOutlineWidth, FHighlightColor);
        DrawFrame3D(c, r, FShadowColor, FBevelWidth, FOutlineColor);
    } else {
        DrawFrame3D(c, r, FHighlightColor, FBevelWidth, FShadowColor);
    }
    DrawLed();
    c->SetFont(Font());
    DrawButtonText(c, Caption(), TextBounds, Enabled());
    inherited::Paint();
}

void TVrPowerButton::DrawLed()
{
    TCanvas *c = ImageCanvas();
    TRect r = ImageRect;
    DrawFrame3D(c, r, FShadowColor, 1, FHighlightColor);
    DrawFrame3D(c, r, clBlack, 1, clBlack);
    c->Brush()->SetStyle(bsSolid);
    // A disabled LED is filled with the button's Color. Otherwise palette entry 1 is used when
    // Active and entry 0 when not.
    c->Brush()->SetColor(!Enabled() ? Color() : FPalette->GetColor(FActive ? 1 : 0));
    c->FillRect(r);
}

// ---- Input ---------------------------------------------------------------------------------------

void TVrPowerButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // Only the left button presses. Focus is taken only when TabStop is set and the control can
    // focus.
    if (button == mbLeft) {
        FDown = true;
        FPressed = true;
        UpdateControl();
        if (TabStop() && CanFocus())
            SetFocus();
    }
    inherited::MouseDown(button, shift, x, y);
}

void TVrPowerButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    // FDown is cleared for any button. Toggle runs only if FPressed is still set, that is, if the
    // pointer is over the button when released.
    FDown = false;
    const bool toggled = FPressed;
    if (toggled) {
        FPressed = false;
        Toggle();
    }
    inherited::MouseUp(button, shift, x, y);
    // The click fires after the inherited MouseUp, with Active already toggled.
    if (toggled)
        FireClick();
}

void TVrPowerButton::MouseEnter()
{
    // While the button is held, leaving and re-entering flips FPressed. For example, press, drag
    // out, drag back and release still toggles.
    if (FDown)
        FPressed = true;
    UpdateControl();
    inherited::MouseEnter();
}

void TVrPowerButton::MouseLeave()
{
    if (FDown)
        FPressed = false;
    UpdateControl();
    inherited::MouseLeave();
}

void TVrPowerButton::KeyDown(WORD &key, TShiftState shift)
{
    inherited::KeyDown(key, shift);
    if (FSpacePush.KeyDown(key, shift) != SpacePush::Change::None) {
        // The button looks pressed while Space is armed or the mouse is still held.
        FPressed = FSpacePush.Armed() || FDown;
        UpdateControl();
    }
}

void TVrPowerButton::KeyUp(WORD &key, TShiftState shift)
{
    inherited::KeyUp(key, shift);
    if (key != VK_SPACE)
        return;
    SetMouseCapture(false);
    FPressed = false;
    // When FSpacePush does not report a completed press, for example after FocusChanged cancels
    // it, the button only repaints.
    if (!FSpacePush.KeyUp(key)) {
        UpdateControl();
        return;
    }
    Toggle();
    FireClick();
}

void TVrPowerButton::FontChanged()
{
    inherited::FontChanged();
    CalcLayout(true);
}

void TVrPowerButton::CreateWnd()
{
    inherited::CreateWnd();
    // No repaint is requested here, because the window is only just being created.
    CalcLayout(false);
}

void TVrPowerButton::WMSize(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    CalcLayout(true);
}

void TVrPowerButton::CMTextChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // Without a handle, the layout waits for CreateWnd.
    if (HandleAllocated())
        CalcLayout(true);
}

void TVrPowerButton::CMDialogChar(TMessage &m)
{
    // The accelerator fires the click before the inherited handling, without calling Toggle.
    if (Enabled() && IsAccel(QChar(static_cast<char16_t>(m.WParam)), Caption()))
        FireClick();
    DispatchFrom(inherited::StaticClass(), m);
}

void TVrPowerButton::FocusChanged()
{
    // The Space press that armed the button no longer belongs to it.
    if (!FocusedNow() && FSpacePush.Cancel())
        FPressed = FDown;
    // FPressed = FDown keeps a held mouse press drawn as pressed after the Space press is
    // cancelled.
    inherited::FocusChanged();
}
