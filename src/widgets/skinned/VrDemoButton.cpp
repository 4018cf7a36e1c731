/*
 * Implements the demo button's published properties, its painting and its press tracking. Each
 * plain property write goes through StoreAndUpdate, while the owned bitmap, both fonts and the 3-D
 * font report their own changes through one shared settings-changed event. A press starts in
 * BeginPress, from a left mouse press or an armed Space. While FPressed holds, WMMouseMove sets
 * FDown to whether the pointer is inside. A left release or the matching Space release fires
 * OnClick only when both flags are set, and CancelPress clears them with no click. Paint chooses
 * the offset, frames and font from FDown, FHasMouse, focus and Enabled.
 */
#include "widgets/skinned/VrDemoButton.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/Label.h"
#include "widgets/skinned/VrDrawUtils.h"

#include <algorithm>

// The defaults equal the field initialisers and the constructor's size of 150 by 25.
T_IMPLEMENT_CLASS(TVrDemoButton)
{
    using C = TVrDemoButton;
    b.Object("FontEnter", &C::FontEnter, &C::SetFontEnter);
    b.Object("FontLeave", &C::FontLeave, &C::SetFontLeave);
    b.Object("Bitmap", &C::Bitmap, &C::SetBitmap);
    b.Color("OutlineColor", &C::OutlineColor, &C::SetOutlineColor).Default(clBlack).Idents(ColorIdents());
    b.Color("ShadowColor", &C::ShadowColor, &C::SetShadowColor).Default(clBtnShadow).Idents(ColorIdents());
    b.Color("HighlightColor", &C::HighlightColor, &C::SetHighlightColor).Default(clBtnHighlight).Idents(ColorIdents());
    b.Int("BevelWidth", &C::BevelWidth, &C::SetBevelWidth).Default(2);
    b.Int("OutlineWidth", &C::OutlineWidth, &C::SetOutlineWidth).Default(1);
    b.Enum("TextAlignment", &C::TextAlignment, &C::SetTextAlignment, VrTextAlignmentNames).Default(vtaCenter);
    b.Color("DisabledTextColor", &C::DisabledTextColor, &C::SetDisabledTextColor)
        .Default(clInactiveCaption)
        .Idents(ColorIdents());
    b.Color("FocusColor", &C::FocusColor, &C::SetFocusColor).Default(clBlue).Idents(ColorIdents());
    b.Object("Font3D", &C::Font3D, &C::SetFont3D);
    b.Bool("Flat", &C::Flat, &C::SetFlat).Default(false);
    b.Str("Caption", &C::Caption, &C::SetCaption);
    // Color is stored only while it is not taken from the parent.
    b.Color("Color", &C::Color, &C::SetColor).Default(clBtnFace).Idents(ColorIdents()).Stored([](const C &c) {
        return !c.ParentColor();
    });
    b.Bool("ParentColor", &C::ParentColor, &C::SetParentColor).Default(false);
    b.Bool("TabStop", &C::TabStop, &C::SetTabStop).Default(false);
    b.Int("Height", &C::Height, &C::SetHeight).Default(25);
    b.Int("Width", &C::Width, &C::SetWidth).Default(150);

    b.Message(WM_LBUTTONDOWN, &C::WMLButtonDown);
    // Double clicks are switched off in the constructor, and a double-click message is handled as
    // a press, so a quick second click still presses the button.
    b.Message(WM_LBUTTONDBLCLK, &C::WMLButtonDown);
    b.Message(WM_MOUSEMOVE, &C::WMMouseMove);
    b.Message(WM_LBUTTONUP, &C::WMLButtonUp);
    b.Message(CM_DIALOGCHAR, &C::CMDialogChar);
}

namespace {

// DrawText placement of each TextAlignment (always on one line).
constexpr UINT AlignmentFlags[] = {
    DT_LEFT | DT_VCENTER, DT_CENTER | DT_VCENTER, DT_RIGHT | DT_VCENTER, DT_TOP | DT_LEFT,     DT_TOP | DT_CENTER,
    DT_TOP | DT_RIGHT,    DT_BOTTOM | DT_LEFT,    DT_BOTTOM | DT_CENTER, DT_BOTTOM | DT_RIGHT,
};

// Bold is added to the font's existing style rather than replacing it.
void SetButtonFont(TFont &font, TColor color)
{
    font.SetName(QStringLiteral("Arial"));
    font.SetSize(12);
    font.SetColor(color);
    font.SetStyle(font.Style() + fsBold);
}

}  // namespace

TVrDemoButton::TVrDemoButton(TComponent *AOwner)
    : TVrCustomImageControl(AOwner), FBitmap(std::make_unique<TBitmap>()), FFontEnter(std::make_unique<TFont>()),
      FFontLeave(std::make_unique<TFont>()), FFont3D(std::make_unique<TVrFont3D>())
{
    FControlStyle << csOpaque;
    FControlStyle >> csDoubleClicks;
    FColor = clBtnFace;
    FParentColor = false;
    SetButtonFont(*FFontEnter, clRed);
    SetButtonFont(*FFontLeave, clBlack);
    // One handler serves all four owned objects, so a change to any of them goes through the same
    // settings-changed path.
    const TNotifyEvent changed = SettingsChangedEvent();
    FBitmap->OnChange = changed;
    FFont3D->OnChange = changed;
    FFontEnter->OnChange = changed;
    FFontLeave->OnChange = changed;
    // Keeps the current position and only gives the control its default size.
    SetBounds(Left(), Top(), 150, 25);
}

TVrDemoButton::~TVrDemoButton()
{
    // The owned objects outlive this body, so their change events are unhooked first; otherwise
    // something they do while being destroyed would call back into this control.
    FBitmap->OnChange = nullptr;
    FFont3D->OnChange = nullptr;
    FFontEnter->OnChange = nullptr;
    FFontLeave->OnChange = nullptr;
}

// ---- Properties ----------------------------------------------------------------------------------

void TVrDemoButton::SetOutlineColor(TColor value)
{
    StoreAndUpdate(FOutlineColor, value);
}

void TVrDemoButton::SetShadowColor(TColor value)
{
    StoreAndUpdate(FShadowColor, value);
}

void TVrDemoButton::SetHighlightColor(TColor value)
{
    StoreAndUpdate(FHighlightColor, value);
}

void TVrDemoButton::SetBevelWidth(int value)
{
    // For example, 300 is stored as 255 and -3 as 0.
    StoreAndUpdate(FBevelWidth, std::clamp(value, 0, 255));
}

void TVrDemoButton::SetOutlineWidth(int value)
{
    StoreAndUpdate(FOutlineWidth, value);
}

void TVrDemoButton::SetTextAlignment(TVrTextAlignment value)
{
    StoreAndUpdate(FTextAlignment, value);
}

void TVrDemoButton::SetDisabledTextColor(TColor value)
{
    StoreAndUpdate(FDisabledTextColor, value);
}

void TVrDemoButton::SetFocusColor(TColor value)
{
    StoreAndUpdate(FFocusColor, value);
}

void TVrDemoButton::SetFlat(bool value)
{
    StoreAndUpdate(FFlat, value);
}

// ---- Painting ------------------------------------------------------------------------------------

void TVrDemoButton::Paint()
{
    PrepareImage();
    TCanvas *c = ImageCanvas();
    TRect r = ClientRect();
    // While the button is down, the tiled bitmap shifts one pixel right and down.
    if (FDown)
        r.Offset(1, 1);
    if (!FBitmap->Empty())
        TileBitmap(c, r, FBitmap.get());
    // The frames are drawn from the unshifted client rectangle.
    r = ClientRect();
    const TColor outline = FocusedNow() ? FFocusColor : FOutlineColor;
    DrawFrame3D(c, r, outline, FOutlineWidth, outline);
    if (FDown)
        DrawFrame3D(c, r, FShadowColor, FBevelWidth, FHighlightColor);
    else if (!FFlat || FHasMouse)
        DrawFrame3D(c, r, FHighlightColor, FBevelWidth, FShadowColor);
    else
        r.Inflate(-FBevelWidth, -FBevelWidth);
    c->SetFont(FHasMouse && Enabled() ? FFontEnter.get() : FFontLeave.get());
    if (!Enabled())
        c->Font()->SetColor(FDisabledTextColor);
    c->Brush()->SetStyle(bsClear);
    if (FDown)
        r.Offset(1, 1);
    // The table is indexed by the enum's value; for example, vtaTop (4) gives DT_TOP | DT_CENTER.
    FFont3D->Paint(c, r, DT_SINGLELINE | AlignmentFlags[FTextAlignment], Caption());
    inherited::Paint();
}

// ---- Input ---------------------------------------------------------------------------------------

void TVrDemoButton::BeginPress(TPoint p)
{
    if (!Inside(p))
        return;
    FPressed = true;
    FDown = true;
    SetMouseCapture(true);
    // The button takes the focus only when it is a tab stop.
    if (TabStop() && CanFocus())
        SetFocus();
    UpdateControl();
}

void TVrDemoButton::WMLButtonDown(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    BeginPress(LParamToPoint(m.LParam));
}

void TVrDemoButton::WMMouseMove(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // The button repaints only when the pointer crosses the button's edge during a press.
    if (FPressed && Changes(FDown, Inside(LParamToPoint(m.LParam))))
        UpdateControl();
}

void TVrDemoButton::WMLButtonUp(TMessage &m)
{
    SetMouseCapture(false);
    // The decision is taken before the flags are cleared. OnClick fires before the base handler,
    // so OnMouseUp follows it. After a release outside, FDown is already false, so nothing
    // repaints.
    const bool fire = FPressed && FDown;
    FPressed = false;
    FDown = false;
    if (fire) {
        UpdateControl();
        FireClick();
    }
    DispatchFrom(inherited::StaticClass(), m);
}

void TVrDemoButton::KeyDown(WORD &key, TShiftState shift)
{
    inherited::KeyDown(key, shift);
    switch (FSpacePush.KeyDown(key, shift)) {
    case SpacePush::Change::Armed:
        // A Space press while the mouse already holds the button down starts nothing new.
        if (!FDown)
            BeginPress(TPoint(0, 0));
        break;
    case SpacePush::Change::Cancelled: CancelPress(); break;
    case SpacePush::Change::None: break;
    }
}

void TVrDemoButton::KeyUp(WORD &key, TShiftState shift)
{
    inherited::KeyUp(key, shift);
    // Only the Space that started the press ends it.
    if (!FSpacePush.KeyUp(key))
        return;
    SetMouseCapture(false);
    if (FPressed && FDown) {
        // FDown is cleared before the repaint, so OnClick sees the button drawn up.
        FDown = false;
        UpdateControl();
        FireClick();
    }
    FPressed = false;
}

void TVrDemoButton::FocusChanged()
{
    // The press is cancelled only when a Space press was pending, so a mouse press survives a loss
    // of focus.
    if (!FocusedNow() && FSpacePush.Cancel())
        CancelPress();
    inherited::FocusChanged();
}

void TVrDemoButton::CancelPress()
{
    SetMouseCapture(false);
    FPressed = false;
    FDown = false;
    UpdateControl();
}

void TVrDemoButton::MouseEnter()
{
    inherited::MouseEnter();
    FHasMouse = true;
    UpdateControl();
}

void TVrDemoButton::MouseLeave()
{
    inherited::MouseLeave();
    FHasMouse = false;
    UpdateControl();
}

void TVrDemoButton::TextChanged()
{
    inherited::TextChanged();
    UpdateControl();
}

void TVrDemoButton::CMDialogChar(TMessage &m)
{
    // The accelerator fires OnClick only while the button is enabled, and it leaves the press
    // state untouched.
    if (Enabled() && IsAccel(QChar(static_cast<char16_t>(m.WParam)), Caption()))
        FireClick();
    DispatchFrom(inherited::StaticClass(), m);
}
