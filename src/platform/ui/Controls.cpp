/*
 * Implements TControl, the base of the framework's controls, with a few helpers for hints, shift
 * states and cursor names. Every message goes through WindowProc, which is WndProc unless
 * replaced. WndProc turns double clicks into presses where the style wants that, tracks the left
 * button and the application's hint, then dispatches by number to the handlers registered in the
 * class description. The setters store a field, then Perform a CM_* notification so a handler (or
 * a subclass) can react. The Parent* flags record whether font, colour and ShowHint follow the
 * parent, and the CM_PARENT*CHANGED handlers copy the parent's value only while the flag is on.
 * The control has no window of its own here: painting, updates and alignment are asked of the
 * parent.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/ControlsWinControl.h"
#include "platform/runtime/Exception.h"
#include "platform/ui/Menus.h"

namespace {

// Names for the cursor constants, given through CursorIdents to the Cursor and DragCursor
// properties so their values stream by name.
constexpr TIdentMapEntry kCursors[] = {
    {crDefault, "crDefault"},   {crNone, "crNone"},         {crArrow, "crArrow"},       {crCross, "crCross"},
    {crIBeam, "crIBeam"},       {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"},     {crSizeNWSE, "crSizeNWSE"},
    {crSizeWE, "crSizeWE"},     {crUpArrow, "crUpArrow"},   {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},     {crHSplit, "crHSplit"},     {crVSplit, "crVSplit"},     {crMultiDrag, "crMultiDrag"},
    {crSQLWait, "crSQLWait"},   {crNo, "crNo"},             {crAppStart, "crAppStart"}, {crHelp, "crHelp"},
    {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"},  {crSize, "crSize"},
};

// One wheel notch in delta units; DoMouseWheel makes one wheel-up or wheel-down call for each
// whole multiple of it.
constexpr int kWheelDelta = 120;

// Keys (WM_ and CN_ forms), button presses, releases and double clicks (the mouse messages
// numbered after WM_MOUSEMOVE up to WM_MOUSEWHEEL) and the wheel end the hint; WM_MOUSEMOVE itself
// is left out because it feeds the hint instead.
bool EndsHint(UINT msg)
{
    return (msg >= WM_KEYDOWN && msg <= WM_SYSCHAR) || (msg >= CN_KEYDOWN && msg <= CN_SYSCHAR) ||
           (msg > WM_MOUSEMOVE && msg <= WM_MOUSEWHEEL) || msg == CM_MOUSEWHEEL;
}

}  // namespace

TIdentMap CursorIdents()
{
    return kCursors;
}

// The part before the first bar, or the whole hint without one: "Save|Saves the file" gives
// "Save", and "a|b|c" gives "a".
QString GetShortHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

// The part after the first bar, or the whole hint without one: "Save|Saves the file" gives "Saves
// the file", and "a|b|c" gives "b|c".
QString GetLongHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

// The MK_* flags of a mouse message hold no Alt bit, so Alt is read from the key state of VK_MENU
// (negative while down). MK_SHIFT|MK_LBUTTON gives {ssShift, ssLeft}.
TShiftState KeysToShiftState(WPARAM keys)
{
    TShiftState s;
    if (keys & MK_SHIFT)
        s << ssShift;
    if (keys & MK_CONTROL)
        s << ssCtrl;
    if (keys & MK_LBUTTON)
        s << ssLeft;
    if (keys & MK_RBUTTON)
        s << ssRight;
    if (keys & MK_MBUTTON)
        s << ssMiddle;
    if (GetKeyState(VK_MENU) < 0)
        s << ssAlt;
    return s;
}

// Properties with their defaults for streaming, then events, then message handlers. A Stored
// predicate writes Color, Font and ShowHint only while the control does not follow its parent,
// which supplies them on load.
T_IMPLEMENT_CLASS(TControl)
{
    b.Int("Left", &TControl::Left, &TControl::SetLeft);
    b.Int("Top", &TControl::Top, &TControl::SetTop);
    b.Int("Width", &TControl::Width, &TControl::SetWidth);
    b.Int("Height", &TControl::Height, &TControl::SetHeight);
    b.Enum("Align", &TControl::Align, &TControl::SetAlign, AlignNames).Default(alNone);
    b.Set("Anchors", &TControl::Anchors, &TControl::SetAnchors, AnchorKindNames).Default(TAnchors{akLeft, akTop});
    b.Color("Color", &TControl::Color, &TControl::SetColor)
        .Default(clWindow)
        .Idents(ColorIdents())
        .Stored([](const TControl &c) { return !c.ParentColor(); });
    b.Object("Constraints", &TControl::Constraints, &TControl::SetConstraints);
    b.Int("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crDefault).Idents(CursorIdents());
    b.Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    b.Object("Font", &TControl::Font, &TControl::SetFont).Stored([](const TControl &c) { return !c.ParentFont(); });
    b.Str("Hint", &TControl::Hint, &TControl::SetHint);
    b.Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true);
    b.Bool("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
    b.Bool("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
    b.Ref("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    b.Bool("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
        .Stored([](const TControl &c) { return !c.ParentShowHint(); });
    b.Bool("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    b.Enum("BiDiMode", &TControl::BiDiMode, &TControl::BiDiMode, BiDiModeNames).Default(bdLeftToRight);
    b.Bool("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::ParentBiDiMode).Default(true);
    b.Enum("DragMode", &TControl::DragMode, &TControl::DragMode, DragModeNames).Default(dmManual);
    b.Enum("DragKind", &TControl::DragKind, &TControl::DragKind, DragKindNames).Default(dkDrag);
    b.Int("DragCursor", &TControl::DragCursor, &TControl::DragCursor).Default(crDrag).Idents(CursorIdents());
    b.Int("HelpContext", &TControl::HelpContext, &TControl::HelpContext).Default(0);
    b.Event("OnClick", &TControl::OnClick);
    b.Event("OnDblClick", &TControl::OnDblClick);
    b.Event("OnMouseDown", &TControl::OnMouseDown);
    b.Event("OnMouseEnter", &TControl::OnMouseEnter);
    b.Event("OnMouseLeave", &TControl::OnMouseLeave);
    b.Event("OnMouseMove", &TControl::OnMouseMove);
    b.Event("OnMouseUp", &TControl::OnMouseUp);
    b.Event("OnMouseWheel", &TControl::OnMouseWheel);
    b.Event("OnMouseWheelDown", &TControl::OnMouseWheelDown);
    b.Event("OnMouseWheelUp", &TControl::OnMouseWheelUp);
    b.Event("OnResize", &TControl::OnResize);

    // The CM_* messages here are the ones the setters below Perform; each reaches its handler
    // through Dispatch in WndProc.
    b.Message(WM_LBUTTONDOWN, &TControl::WMLButtonDown);
    b.Message(WM_RBUTTONDOWN, &TControl::WMRButtonDown);
    b.Message(WM_MBUTTONDOWN, &TControl::WMMButtonDown);
    b.Message(WM_LBUTTONDBLCLK, &TControl::WMLButtonDblClk);
    b.Message(WM_RBUTTONDBLCLK, &TControl::WMRButtonDblClk);
    b.Message(WM_MBUTTONDBLCLK, &TControl::WMMButtonDblClk);
    b.Message(WM_LBUTTONUP, &TControl::WMLButtonUp);
    b.Message(WM_RBUTTONUP, &TControl::WMRButtonUp);
    b.Message(WM_MBUTTONUP, &TControl::WMMButtonUp);
    b.Message(WM_MOUSEMOVE, &TControl::WMMouseMove);
    b.Message(WM_CONTEXTMENU, &TControl::WMContextMenu);
    b.Message(CM_MOUSEENTER, &TControl::CMMouseEnter);
    b.Message(CM_MOUSELEAVE, &TControl::CMMouseLeave);
    b.Message(CM_HITTEST, &TControl::CMHitTest);
    b.Message(CM_MOUSEWHEEL, &TControl::CMMouseWheel);
    b.Message(CM_VISIBLECHANGED, &TControl::CMVisibleChanged);
    b.Message(CM_ENABLEDCHANGED, &TControl::CMEnabledChanged);
    b.Message(CM_FONTCHANGED, &TControl::CMFontChanged);
    b.Message(CM_COLORCHANGED, &TControl::CMColorChanged);
    b.Message(CM_TEXTCHANGED, &TControl::CMTextChanged);
    b.Message(CM_PARENTFONTCHANGED, &TControl::CMParentFontChanged);
    b.Message(CM_PARENTCOLORCHANGED, &TControl::CMParentColorChanged);
    b.Message(CM_PARENTSHOWHINTCHANGED, &TControl::CMParentShowHintChanged);
}

// WindowProc starts as WndProc, and Perform calls through it, so code that replaces it sees every
// message. The font and the constraints report their changes back to the control.
TControl::TControl(TComponent *AOwner)
    : TComponent(AOwner), FConstraints(std::make_unique<TSizeConstraints>()), FFont(std::make_unique<TFont>())
{
    WindowProc = [this](TMessage &m) { WndProc(m); };
    FFont->OnChange = TNotifyEvent(this, &TControl::FontChanged);
    FConstraints->OnChange = TNotifyEvent(this, &TControl::ConstraintsChanged);
}

TControl::~TControl()
{
    // The input router hears of the destruction first. The free notification is then withdrawn so
    // the menu does not notify a control that no longer exists.
    TInputRouter::ControlDestroyed(this);
    if (FParent)
        FParent->RemoveControl(this);
    if (FPopupMenu)
        FPopupMenu->RemoveFreeNotification(this);
}

// ---- Parent ----------------------------------------------------------------------------------------

void TControl::SetParent(TWinControl *AParent)
{
    if (FParent == AParent)
        return;
    // Throws before anything changes, so the old parent is kept.
    if (AParent == this)
        throw EInvalidOperation(QStringLiteral("A control cannot have itself as its parent"));
    // The control leaves the old parent before joining the new one; a null AParent only detaches
    // it.
    if (FParent)
        FParent->RemoveControl(this);
    if (AParent) {
        AParent->InsertControl(this);
        // The anchor baseline is taken against the new parent's client size.
        UpdateAnchorRules();
    }
}

TComponent *TControl::GetParentComponent() const
{
    return FParent;
}

void TControl::SetParentComponent(TComponent *Value)
{
    // Values that are not TWinControls are ignored.
    if (auto *w = dynamic_cast<TWinControl *>(Value))
        SetParent(w);
}

void TControl::Notification(TComponent *AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    // Pairs with FreeNotification in SetPopupMenu, so a freed menu leaves no pointer behind.
    if (Operation == opRemove && AComponent == FPopupMenu)
        FPopupMenu = nullptr;
}

// ---- Bounds ------------------------------------------------------------------------------------------

bool TControl::CanResize(int &newWidth, int &newHeight)
{
    // The size is only clamped here and the resize always goes on; SetBounds stops when this
    // returns false.
    FConstraints->Constrain(newWidth, newHeight);
    return true;
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // With a maximum width of 100, SetBounds(0, 0, 150, 20) goes on with a width of 100.
    if (!CanResize(AWidth, AHeight))
        return;
    // After clamping, unchanged bounds do nothing: no repaint, no message, no realign.
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    const bool resized = AWidth != FWidth || AHeight != FHeight;
    // The old area is invalidated before the fields change and the new one after (Invalidate
    // below), so both old and new areas repaint.
    InvalidateControl();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    UpdateAnchorRules();
    Invalidate();
    Perform(WM_WINDOWPOSCHANGED);
    RequestAlign();
    // OnResize fires only for a change of size, and never while loading.
    if (resized && !ComponentState().Contains(csLoading))
        Resize();
}

void TControl::ConstraintsChanged(TObject *)
{
    // Applies the new limits to the current size. Raising the minimum height to 30 for a control
    // 20 high calls SetBounds with a height of 30; when nothing changes, nothing happens.
    int w = FWidth, h = FHeight;
    FConstraints->Constrain(w, h);
    if (w != FWidth || h != FHeight)
        SetBounds(FLeft, FTop, w, h);
}

TRect TControl::GetClientRect() const
{
    // The client area spans the whole control, with its origin at 0,0.
    return TRect(0, 0, FWidth, FHeight);
}

void TControl::SetClientSize(int width, int height)
{
    const TRect r = GetClientRect();
    // Adds the difference between bounds and client area. A control 100 wide with a 96-wide client
    // area, asked for a client width of 200, becomes 204 wide.
    SetBounds(FLeft, FTop, FWidth - r.Width() + width, FHeight - r.Height() + height);
}

TPoint TControl::ClientOrigin() const
{
    // A control without a parent uses its own Left and Top. A control at (10,5) whose parent's
    // origin is (100,50) gets (110,55).
    if (!FParent)
        return {FLeft, FTop};
    return FParent->ClientOrigin() + TPoint(FLeft, FTop);
}

TPoint TControl::ClientToParent(const TPoint &p, TWinControl *parent)
{
    // Adds the offsets of each control from this one up to, but not including, `parent`. A null
    // parent means the direct parent, so only this control's Left and Top are added. A point (1,1)
    // in a control at (10,10) inside a panel at (20,20) on the form gives (31,31) for the form.
    // When the chain ends before reaching `parent`, it throws.
    if (!parent)
        parent = FParent;
    TPoint r = p;
    for (TControl *c = this; c && c != parent; c = c->FParent) {
        if (!c->FParent)
            throw EInvalidOperation(QStringLiteral("Control '%1' has no parent window").arg(Name()));
        r = r + TPoint(c->FLeft, c->FTop);
    }
    return r;
}

void TControl::SetAlign(TAlign value)
{
    if (FAlign == value)
        return;
    FAlign = value;
    RequestAlign();
}

void TControl::SetAnchors(TAnchors value)
{
    if (FAnchors == value)
        return;
    FAnchors = value;
    UpdateAnchorRules();
}

void TControl::UpdateAnchorRules()
{
    // The baseline is not taken without a parent, while loading (Loaded takes it then) or while
    // the parent is aligning its controls.
    if (!FParent || ComponentState().Contains(csLoading) || FParent->ControlState().Contains(csAligning))
        return;
    FAnchorBounds = BoundsRect();
    const TRect pc = FParent->GetClientRect();
    FAnchorParentSize = TSize(pc.Width(), pc.Height());
    FAnchorValid = true;
}

void TControl::RequestAlign()
{
    if (FParent)
        FParent->Realign();
}

void TControl::Resize()
{
    if (OnResize)
        OnResize(this);
}

// ---- State -------------------------------------------------------------------------------------------

void TControl::SetVisible(bool value)
{
    if (FVisible == value)
        return;
    FVisible = value;
    // WParam carries the new state, 1 or 0.
    Perform(CM_VISIBLECHANGED, value ? 1 : 0);
    RequestAlign();
}

void TControl::SetEnabled(bool value)
{
    if (FEnabled == value)
        return;
    FEnabled = value;
    Perform(CM_ENABLEDCHANGED);
}

bool TControl::IsShowing() const
{
    return FVisible && FParent && FParent->IsShowing();
}

void TControl::SetText(const QString &value)
{
    // The same text again calls TextSetAgain and sends no CM_TEXTCHANGED.
    if (GetText() == value) {
        TextSetAgain();
        return;
    }
    SetTextValue(value);
    Perform(CM_TEXTCHANGED);
}

void TControl::FontChanged(TObject *)
{
    // A font set on the control itself no longer follows the parent's.
    if (!FFontChanging)
        FParentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool value)
{
    if (FParentFont == value)
        return;
    FParentFont = value;
    // Turning it on copies the parent's font at once (WParam 0 means take it from the parent);
    // turning it off keeps the current font.
    if (FParent && value)
        Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetColor(TColor value)
{
    if (FColor == value)
        return;
    // Only a different colour gets here, so setting the colour the control already has leaves
    // ParentColor as it was.
    FColor = value;
    FParentColor = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool value)
{
    if (FParentColor == value)
        return;
    FParentColor = value;
    if (FParent && value)
        Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetShowHint(bool value)
{
    // Cleared before the equality check, unlike SetColor: even setting the current value stops
    // ShowHint from following the parent.
    FParentShowHint = false;
    if (FShowHint == value)
        return;
    FShowHint = value;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool value)
{
    if (FParentShowHint == value)
        return;
    FParentShowHint = value;
    if (FParent && value)
        Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetCursor(TCursor value)
{
    if (FCursor == value)
        return;
    FCursor = value;
    Perform(CM_CURSORCHANGED);
}

void TControl::SetPopupMenu(TPopupMenu *value)
{
    if (FPopupMenu == value)
        return;
    // The free notification moves from the old menu to the new one, so Notification can clear the
    // pointer when the menu is freed.
    if (FPopupMenu)
        FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = value;
    if (value)
        value->FreeNotification(this);
}

// ---- Painting -------------------------------------------------------------------------------------------

void TControl::InvalidateControl()
{
    // The parent repaints the control's bounds; nothing happens for a hidden, empty or parentless
    // control.
    if (FParent && FVisible && FWidth > 0 && FHeight > 0)
        FParent->InvalidateRect(BoundsRect());
}

void TControl::Invalidate()
{
    InvalidateControl();
}

void TControl::Update()
{
    if (FParent)
        FParent->Update();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

// The order lives in the parent's FControls list. topMost moves the control to its end, otherwise
// to its front; nothing happens without a parent or when the control is not in the list.
void TControl::SetZOrder(bool topMost)
{
    if (!FParent)
        return;
    auto &list = FParent->FControls;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    list.erase(it);
    if (topMost)
        list.push_back(this);
    else
        list.insert(list.begin(), this);
    Invalidate();
}

void TControl::PaintTo(TCanvas *canvas, int x, int y)
{
    if (!canvas)
        return;
    // Saves the device context, moves its origin to (x,y) and clips to the control's size, paints
    // through WM_PAINT with the handle in WParam, then restores the most recently saved state. A
    // null canvas is ignored.
    canvas->SaveDC();
    canvas->OffsetViewportOrg(x, y);
    canvas->IntersectClipRect(TRect(0, 0, FWidth, FHeight));
    Perform(WM_PAINT, reinterpret_cast<WPARAM>(canvas->Handle()));
    canvas->RestoreDC(-1);
}

// ---- Messages -------------------------------------------------------------------------------------------

void TControl::WndProc(TMessage &message)
{
    // Without csDoubleClicks a double click is a plain press.
    if (!FControlStyle.Contains(csDoubleClicks) &&
        (message.Msg == WM_LBUTTONDBLCLK || message.Msg == WM_RBUTTONDBLCLK || message.Msg == WM_MBUTTONDBLCLK))
        message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    // Checked after the rewrite, so a double click turned into a press sets csLButtonDown too. The
    // rewrite works for all three buttons because each keeps the same spacing between its down and
    // double-click messages.
    if (message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK)
        FControlState << csLButtonDown;
    else if (message.Msg == WM_LBUTTONUP)
        FControlState >> csLButtonDown;
    // The pointer's moves lead to the application's hint (before the control's own handling, which
    // may switch its ShowHint); keys, buttons and the wheel end it.
    if (Application) {
        if (message.Msg == WM_MOUSEMOVE)
            Application->HintMouseMessage(this, message);
        else if (EndsHint(message.Msg))
            Application->CancelHint();
    }
    Dispatch(message);
}

LRESULT TControl::Perform(UINT msg, WPARAM wparam, LPARAM lparam)
{
    // Goes through WindowProc when one is set, so replaced procedures see messages sent by code as
    // well; returns the Result the handlers left.
    TMessage m;
    m.Msg = msg;
    m.WParam = wparam;
    m.LParam = lparam;
    if (WindowProc)
        WindowProc(m);
    else
        WndProc(m);
    return m.Result;
}

bool TControl::MouseCapture() const
{
    return TInputRouter::CaptureControl() == this;
}

void TControl::SetMouseCapture(bool value)
{
    // Releasing only drops the capture when this control holds it, so one control cannot take away
    // another's.
    if (value)
        TInputRouter::SetCaptureControl(this);
    else if (MouseCapture())
        TInputRouter::SetCaptureControl(nullptr);
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::Loaded()
{
    // Loading skipped the anchor baseline, so it is taken now. The parent's colour, font and
    // ShowHint are pulled in, each handler returning early when its Parent* flag is off, and the
    // parent realigns.
    inherited::Loaded();
    UpdateAnchorRules();
    if (FParent) {
        Perform(CM_PARENTCOLORCHANGED);
        Perform(CM_PARENTFONTCHANGED);
        Perform(CM_PARENTSHOWHINTCHANGED);
    }
    RequestAlign();
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::DoMouseDown(TMessage &m, TMouseButton button, TShiftState extra)
{
    // csNoStdEvents silences OnMouseDown; `extra` adds ssDouble for double clicks.
    if (FControlStyle.Contains(csNoStdEvents))
        return;
    const TPoint p = LParamToPoint(m.LParam);
    MouseDown(button, KeysToShiftState(m.WParam) | extra, p.X, p.Y);
}

void TControl::DoMouseUp(TMessage &m, TMouseButton button)
{
    if (FControlStyle.Contains(csNoStdEvents))
        return;
    const TPoint p = LParamToPoint(m.LParam);
    MouseUp(button, KeysToShiftState(m.WParam), p.X, p.Y);
}

void TControl::WMLButtonDown(TMessage &m)
{
    // Default handling runs first. Then the capture is taken, csClicked marks the press so the
    // release can Click, and OnMouseDown fires last.
    DefaultHandler(m);
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents))
        FControlState << csClicked;
    DoMouseDown(m, mbLeft, {});
}

void TControl::WMRButtonDown(TMessage &m)
{
    DefaultHandler(m);
    DoMouseDown(m, mbRight, {});
}

void TControl::WMMButtonDown(TMessage &m)
{
    DefaultHandler(m);
    DoMouseDown(m, mbMiddle, {});
}

void TControl::WMLButtonDblClk(TMessage &m)
{
    // DblClick fires before OnMouseDown with ssDouble. csClicked is not set here, so the release
    // that follows a double click does not Click.
    DefaultHandler(m);
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents))
        DblClick();
    DoMouseDown(m, mbLeft, {ssDouble});
}

void TControl::WMRButtonDblClk(TMessage &m)
{
    DefaultHandler(m);
    DoMouseDown(m, mbRight, {ssDouble});
}

void TControl::WMMButtonDblClk(TMessage &m)
{
    DefaultHandler(m);
    DoMouseDown(m, mbMiddle, {ssDouble});
}

void TControl::WMLButtonUp(TMessage &m)
{
    DefaultHandler(m);
    // The capture is released first. Click fires only when the press was marked and the release
    // lands inside the client area, so pressing, dragging out and releasing gives no click.
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(false);
    if (FControlState.Contains(csClicked)) {
        FControlState >> csClicked;
        if (GetClientRect().Contains(LParamToPoint(m.LParam)))
            Click();
    }
    DoMouseUp(m, mbLeft);
}

void TControl::WMRButtonUp(TMessage &m)
{
    DefaultHandler(m);
    DoMouseUp(m, mbRight);
}

void TControl::WMMButtonUp(TMessage &m)
{
    DefaultHandler(m);
    DoMouseUp(m, mbMiddle);
}

void TControl::WMMouseMove(TMessage &m)
{
    DefaultHandler(m);
    if (FControlStyle.Contains(csNoStdEvents))
        return;
    const TPoint p = LParamToPoint(m.LParam);
    MouseMove(KeysToShiftState(m.WParam), p.X, p.Y);
}

void TControl::WMContextMenu(TMessage &m)
{
    // Without a menu, or with AutoPopup off, the message gets the default handling.
    if (!FPopupMenu || !FPopupMenu->AutoPopup()) {
        DefaultHandler(m);
        return;
    }
    TPoint p = LParamToPoint(m.LParam);
    // A point equal to KeyboardMenuPoint becomes the control's centre in screen coordinates.
    if (p == KeyboardMenuPoint)
        p = ClientToScreen(TPoint(FWidth / 2, FHeight / 2));
    FPopupMenu->SetPopupComponent(this);
    FPopupMenu->Popup(p.X, p.Y);
    // A Result of 1 marks the message as handled.
    m.Result = 1;
}

void TControl::CMMouseEnter(TMessage &m)
{
    // The message climbs the parent chain with LParam naming the control the pointer entered; only
    // that control (LParam 0) calls MouseEnter. A button in a panel fires its own MouseEnter,
    // while the panel and the form get CM_MOUSEENTER naming the button.
    if (FParent)
        FParent->Perform(CM_MOUSEENTER, 0, m.LParam ? m.LParam : reinterpret_cast<LPARAM>(this));
    if (m.LParam == 0)
        MouseEnter();
}

void TControl::CMMouseLeave(TMessage &m)
{
    // Climbs the parent chain the same way as CMMouseEnter; only the control the pointer left
    // calls MouseLeave.
    if (FParent)
        FParent->Perform(CM_MOUSELEAVE, 0, m.LParam ? m.LParam : reinterpret_cast<LPARAM>(this));
    if (m.LParam == 0)
        MouseLeave();
}

void TControl::CMHitTest(TMessage &m)
{
    m.Result = HTCLIENT;
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos)
{
    // OnMouseWheel may take the whole delta. Otherwise a delta of 240 gives two wheel-up calls,
    // and -200 gives one wheel-down call with the remaining -80 dropped. A delta of 60 gives no
    // call and false; the result is the last notch's handled flag.
    bool handled = false;
    if (OnMouseWheel)
        OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
    if (handled)
        return true;
    // Whole notches turn into wheel-up and wheel-down calls.
    int remaining = wheelDelta;
    while (std::abs(remaining) >= kWheelDelta) {
        if (remaining < 0) {
            remaining += kWheelDelta;
            handled = DoMouseWheelDown(shift, mousePos);
        } else {
            remaining -= kWheelDelta;
            handled = DoMouseWheelUp(shift, mousePos);
        }
    }
    return handled;
}

bool TControl::DoMouseWheelDown(TShiftState shift, TPoint mousePos)
{
    bool handled = false;
    if (OnMouseWheelDown)
        OnMouseWheelDown(this, shift, mousePos, handled);
    return handled;
}

bool TControl::DoMouseWheelUp(TShiftState shift, TPoint mousePos)
{
    bool handled = false;
    if (OnMouseWheelUp)
        OnMouseWheelUp(this, shift, mousePos, handled);
    return handled;
}

bool TControl::DoMouseWheelMessage(const TMessage &m, int &delta)
{
    // The high word of WParam is a signed 16-bit delta, so 0xFF88 gives -120; the low word holds
    // the MK_* key flags.
    delta = static_cast<std::int16_t>((m.WParam >> 16) & 0xFFFF);
    return DoMouseWheel(KeysToShiftState(m.WParam & 0xFFFF), delta, LParamToPoint(m.LParam));
}

void TControl::CMMouseWheel(TMessage &m)
{
    int delta = 0;
    m.Result = 0;
    // A wheel no handler takes goes to the parent, whose Result is returned, so it climbs until
    // some control handles it.
    if (DoMouseWheelMessage(m, delta))
        m.Result = 1;
    else if (FParent)
        m.Result = FParent->Perform(CM_MOUSEWHEEL, m.WParam, m.LParam);
}

void TControl::CMVisibleChanged(TMessage &)
{
    // Repaints whether the control was shown or hidden. InvalidateControl would skip this, since
    // FVisible is already false when hiding.
    if (FParent && FWidth > 0 && FHeight > 0)
        FParent->InvalidateRect(BoundsRect());
}

void TControl::CMEnabledChanged(TMessage &)
{
    Invalidate();
}

void TControl::CMFontChanged(TMessage &)
{
    Invalidate();
}

void TControl::CMColorChanged(TMessage &)
{
    Invalidate();
}

void TControl::CMTextChanged(TMessage &)
{
    Invalidate();
}

void TControl::CMParentFontChanged(TMessage &m)
{
    // Nothing happens while the control does not follow its parent's font.
    if (!FParentFont)
        return;
    // A non-zero WParam means the font comes in LParam; otherwise it is the parent's.
    TFont *source = m.WParam ? reinterpret_cast<TFont *>(m.LParam) : (FParent ? FParent->Font() : nullptr);
    if (!source)
        return;
    // FFontChanging keeps FontChanged from clearing FParentFont while the copy goes in.
    FFontChanging = true;
    FFont->Assign(source);
    FFontChanging = false;
    FParentFont = true;
}

void TControl::CMParentColorChanged(TMessage &m)
{
    if (!FParentColor)
        return;
    // As with the font, a non-zero WParam carries the colour in LParam. FColor is written directly
    // rather than through SetColor, so ParentColor stays on, and CM_COLORCHANGED goes out only for
    // a real change.
    const TColor c = m.WParam ? static_cast<TColor>(m.LParam) : (FParent ? FParent->Color() : FColor);
    if (c != FColor) {
        FColor = c;
        Perform(CM_COLORCHANGED);
    }
}

void TControl::CMParentShowHintChanged(TMessage &)
{
    // Copies the parent's ShowHint only when following it and the value differs.
    if (FParentShowHint && FParent && FShowHint != FParent->ShowHint()) {
        FShowHint = FParent->ShowHint();
        Perform(CM_SHOWHINTCHANGED);
    }
}
