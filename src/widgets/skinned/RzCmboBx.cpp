/*
 * Implements a combo box that paints its own flat frame and flat drop-down button over the native
 * rendering, swaps its colour by state (disabled, focused, read-only), and replaces the native
 * typing with its own completion in the edit styles and incremental search in the list styles;
 * TRzComboBox adds a Values list that pairs with the items by position. WndProc sends list-style
 * keys to ListKeyDown and ListChar, while ComboWndProc sends the edit part's messages to
 * EditKeyDown and EditChar whenever AutoComplete is on. Both paths keep FSearchString, the text
 * the user has typed, and look items up with FindListString. FTyping is raised around text set by
 * code so that CMTextChanged does not select again, and FPendingKeyPress carries a key whose
 * key-press event must fire after Click and Change. FNormalColor remembers the colour at rest, and
 * FUpdatingColor tells this class's own SetColor calls apart from outside ones.
 */
#include "widgets/skinned/RzCmboBx.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Filer.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <utility>

namespace {

// Removes the character that ends at `end`, as Backspace does (a surrogate pair counts as one).
void RemoveCharBefore(QString &s, qsizetype end)
{
    // An `end` of 0 or past the size leaves the string as it is, so an empty string is never
    // touched.
    if (end <= 0 || end > s.size())
        return;
    // Example: in "a" followed by one character beyond 16 bits (size 3, end 3), s[2] is a low half
    // and s[1] a high half, so two units are removed at 1, leaving "a".
    const bool pair = end >= 2 && s[end - 1].isLowSurrogate() && s[end - 2].isHighSurrogate();
    s.remove(end - (pair ? 2 : 1), pair ? 2 : 1);
}

// Backspace at the end of the text: the last character goes, both halves when it is a pair.
void RemoveLastChar(QString &s)
{
    RemoveCharBefore(s, s.size());
}

}  // namespace

// Each handler is reached by its message number; the handlers pass the message on to the inherited
// class themselves, most of them first, CNDeleteItem after its own work, and CMMouseEnter not at
// all at design time.
T_IMPLEMENT_CLASS(TRzCustomComboBox)
{
    using C = TRzCustomComboBox;
    b.Message(WM_PAINT, &C::WMPaint);
    b.Message(WM_SIZE, &C::WMSize);
    b.Message(CM_ENTER, &C::CMEnter);
    b.Message(CM_EXIT, &C::CMExit);
    b.Message(CM_MOUSEENTER, &C::CMMouseEnter);
    b.Message(CM_MOUSELEAVE, &C::CMMouseLeave);
    b.Message(CM_COLORCHANGED, &C::CMColorChanged);
    b.Message(CM_ENABLEDCHANGED, &C::CMEnabledChanged);
    b.Message(CM_TEXTCHANGED, &C::CMTextChanged);
    b.Message(CM_MOUSEWHEEL, &C::CMMouseWheel);
    b.Message(CN_COMMAND, &C::CNCommand);
    b.Message(CN_DELETEITEM, &C::CNDeleteItem);
}

// Streaming table: a value equal to its Default is not written, and a Stored predicate can leave a
// property out.
T_IMPLEMENT_CLASS(TRzComboBox)
{
    using C = TRzComboBox;
    // Colour and framing properties are not stored where a frame controller sets them.
    auto unless = [](TRzFrameControllerProperty p) { return [p](const C &c) { return c.StoredUnlessControlled(p); }; };
    b.Bool("AllowEdit", &C::AllowEdit, &C::SetAllowEdit).Default(true);
    b.Bool("AutoComplete", &C::AutoComplete, &C::SetAutoComplete).Default(true);
    b.Bool("BeepOnInvalidKey", &C::BeepOnInvalidKey, &C::SetBeepOnInvalidKey).Default(true);
    // While the box is disabled, Color holds DisabledColor (UpdateColors puts it there), so Color
    // is written only while enabled and not taken from the parent.
    b.Color("Color", &C::Color, &C::SetColor).Default(clWindow).Idents(ColorIdents()).Stored([](const C &c) {
        return c.StoredUnlessControlled(fcpColor) && c.Enabled() && !c.ParentColor();
    });
    b.Color("DisabledColor", &C::DisabledColor, &C::SetDisabledColor)
        .Default(clBtnFace)
        .Idents(ColorIdents())
        .Stored(unless(fcpDisabledColor));
    b.Int("DropDownWidth", &C::DropDownWidth, &C::SetDropDownWidth).Default(0);
    b.Color("FlatButtonColor", &C::FlatButtonColor, &C::SetFlatButtonColor)
        .Default(clBtnFace)
        .Idents(ColorIdents())
        .Stored(unless(fcpFlatButtonColor));
    b.Bool("FlatButtons", &C::FlatButtons, &C::SetFlatButtons).Default(false).Stored(unless(fcpFlatButtons));
    // A FocusColor equal to Color is left out.
    b.Color("FocusColor", &C::FocusColor, &C::SetFocusColor)
        .Default(clWindow)
        .Idents(ColorIdents())
        .Stored([](const C &c) { return c.StoredUnlessControlled(fcpFocusColor) && c.FocusColor() != c.Color(); });
    b.Color("FrameColor", &C::FrameColor, &C::SetFrameColor)
        .Default(clBtnShadow)
        .Idents(ColorIdents())
        .Stored(unless(fcpFrameColor));
    b.Ref("FrameController", &C::FrameController, &C::SetFrameController);
    b.Set("FrameControllerNotifications", &C::FrameControllerNotifications, &C::SetFrameControllerNotifications,
          RzFrameControllerPropertyNames)
        .Default(fccAll);
    b.Color("FrameHotColor", &C::FrameHotColor, &C::SetFrameHotColor)
        .Default(clBtnShadow)
        .Idents(ColorIdents())
        .Stored(unless(fcpFrameHotColor));
    b.Bool("FrameHotTrack", &C::FrameHotTrack, &C::SetFrameHotTrack).Default(false).Stored(unless(fcpFrameHotTrack));
    b.Enum("FrameHotStyle", &C::FrameHotStyle, &C::SetFrameHotStyle, FrameStyleNames)
        .Default(fsFlatBold)
        .Stored(unless(fcpFrameHotStyle));
    b.Set("FrameSides", &C::FrameSides, &C::SetFrameSides, SideNames).Default(sdAllSides).Stored(unless(fcpFrameSides));
    b.Enum("FrameStyle", &C::FrameStyle, &C::SetFrameStyle, FrameStyleNames)
        .Default(fsFlat)
        .Stored(unless(fcpFrameStyle));
    b.Bool("FrameVisible", &C::FrameVisible, &C::SetFrameVisible).Default(false).Stored(unless(fcpFrameVisible));
    b.Enum("FramingPreference", &C::FramingPreference, &C::SetFramingPreference, FramingPreferenceNames)
        .Default(fpXPThemes)
        .Stored(unless(fcpFramingPreference));
    b.Bool("KeepSearchCase", &C::KeepSearchCase, &C::SetKeepSearchCase).Default(false);
    b.Bool("ParentColor", &C::ParentColor, &C::SetParentColor).Default(false).Stored(unless(fcpParentColor));
    b.Bool("ReadOnly", &C::ReadOnly, &C::SetReadOnly).Default(false);
    b.Color("ReadOnlyColor", &C::ReadOnlyColor, &C::SetReadOnlyColor)
        .Default(clInfoBk)
        .Idents(ColorIdents())
        .Stored(unless(fcpReadOnlyColor));
    b.Bool("ReadOnlyColorOnFocus", &C::ReadOnlyColorOnFocus, &C::SetReadOnlyColorOnFocus)
        .Default(false)
        .Stored(unless(fcpReadOnlyColorOnFocus));
    b.Bool("TabOnEnter", &C::TabOnEnter, &C::SetTabOnEnter).Default(false);
    b.Object("Values", &C::Values, &C::SetValues);
    // The framework's combo box properties.
    b.Bool("AutoCloseUp", &C::AutoCloseUp, &C::SetAutoCloseUp).Default(false);
    b.Bool("AutoDropDown", &C::AutoDropDown, &C::SetAutoDropDown).Default(false);
    b.Enum("CharCase", &C::CharCase, &C::SetCharCase, EditCharCaseNames).Default(ecNormal);
    b.Int("DropDownCount", &C::DropDownCount, &C::SetDropDownCount).Default(8);
    b.Int("ItemHeight", &C::ItemHeight, &C::SetItemHeight).Default(16);
    b.Int("ItemIndex", &C::ItemIndex, &C::SetItemIndex).Default(-1);
    b.Object("Items", &C::Items, &C::SetItems);
    b.Int("MaxLength", &C::MaxLength, &C::SetMaxLength).Default(0);
    b.Bool("Sorted", &C::Sorted, &C::SetSorted).Default(false);
    b.Enum("Style", &C::Style, &C::SetStyle, ComboBoxStyleNames).Default(csDropDown);
    b.Bool("TabStop", &C::TabStop, &C::SetTabStop).Default(true);
    // Only the edit styles write their text.
    b.Str("Text", &C::Text, &C::SetText).Stored(&C::HasEditPart);
    b.Event("OnChange", &C::OnChange);
    b.Event("OnCloseUp", &C::OnCloseUp);
    b.Event("OnDeleteItem", &C::OnDeleteItem);
    b.Event("OnDrawItem", &C::OnDrawItem);
    b.Event("OnDropDown", &C::OnDropDown);
    b.Event("OnEnter", &C::OnEnter);
    b.Event("OnExit", &C::OnExit);
    b.Event("OnKeyDown", &C::OnKeyDown);
    b.Event("OnKeyPress", &C::OnKeyPress);
    b.Event("OnKeyUp", &C::OnKeyUp);
    b.Event("OnMatch", &C::OnMatch);
    b.Event("OnMeasureItem", &C::OnMeasureItem);
    b.Event("OnNotInList", &C::OnNotInList);
    b.Event("OnSelect", &C::OnSelect);
    b.Event("OnSelEndCancel", &C::OnSelEndCancel);
    b.Event("OnSelEndOk", &C::OnSelEndOk);
}

// ---- Construction --------------------------------------------------------------------------------

TRzCustomComboBox::TRzCustomComboBox(TComponent *AOwner)
    : TCustomComboBox(AOwner), FTimer(std::make_unique<TTimer>(nullptr)),
      FFlatCanvas(std::make_unique<TControlCanvas>(this))
{
    // Takes csSetCaption out of the control style, so the framework does not copy the component's
    // name into the text.
    FControlStyle >> csSetCaption;
    // The framework's completion is switched off, because ComboWndProc and the list handlers do
    // this class's own.
    TCustomComboBox::SetAutoComplete(false);
    FTimer->SetEnabled(false);
    // Each character in a list style restarts the timer, and the search text clears when the timer
    // fires with no key in progress.
    FTimer->SetInterval(IncrementalSearchInterval);
    FTimer->OnTimer = TNotifyEvent(this, &TRzCustomComboBox::SearchTimerExpired);
}

TRzCustomComboBox::~TRzCustomComboBox()
{
    // Detaches the timer's handler before the timer goes.
    FTimer->OnTimer = nullptr;
    // Leaves the frame controller, if one is set.
    SetControlFrameController(this, FFrameController, nullptr);
}

// ---- Properties ----------------------------------------------------------------------------------

void TRzCustomComboBox::SetAllowEdit(bool value)
{
    // The composition rule is redone only when StoreChanged reports a change.
    if (StoreChanged(FAllowEdit, value))
        CompositionRuleChanged();
}

void TRzCustomComboBox::SetReadOnly(bool value)
{
    if (!StoreChanged(FReadOnly, value))
        return;
    // The edit part is made read-only, and UpdateColors then picks ReadOnlyColor.
    SetEditReadOnly(value);
    UpdateColors();
    Invalidate();
}

void TRzCustomComboBox::SetDisabledColor(TColor value)
{
    // These colour setters always store the value but apply it only while the state that shows it
    // holds; DisabledColor matters only while disabled.
    FDisabledColor = value;
    if (!Enabled())
        UpdateColors();
}

void TRzCustomComboBox::SetFocusColor(TColor value)
{
    FFocusColor = value;
    if (FIsFocused)
        UpdateColors();
}

void TRzCustomComboBox::SetReadOnlyColor(TColor value)
{
    FReadOnlyColor = value;
    if (FReadOnly)
        UpdateColors();
}

void TRzCustomComboBox::SetFlatButtons(bool value)
{
    if (StoreChanged(FFlatButtons, value))
        Invalidate();
}

void TRzCustomComboBox::SetFlatButtonColor(TColor value)
{
    if (StoreChanged(FFlatButtonColor, value))
        Invalidate();
}

void TRzCustomComboBox::SetFrameColor(TColor value)
{
    if (StoreChanged(FFrameColor, value))
        Invalidate();
}

void TRzCustomComboBox::SetFrameHotColor(TColor value)
{
    if (StoreChanged(FFrameHotColor, value))
        Invalidate();
}

void TRzCustomComboBox::SetFrameHotTrack(bool value)
{
    if (!StoreChanged(FFrameHotTrack, value))
        return;
    // Hot tracking needs the frame, so it turns the frame on. All sides are reset except while
    // loading, where the streamed FrameSides is kept.
    if (value) {
        SetFrameVisible(true);
        if (!ComponentState().Contains(csLoading))
            SetFrameSides(sdAllSides);
    }
    Invalidate();
}

void TRzCustomComboBox::SetFrameHotStyle(TFrameStyle value)
{
    if (StoreChanged(FFrameHotStyle, value))
        Invalidate();
}

void TRzCustomComboBox::SetFrameSides(TSides value)
{
    if (StoreChanged(FFrameSides, value))
        Invalidate();
}

void TRzCustomComboBox::SetFrameStyle(TFrameStyle value)
{
    if (StoreChanged(FFrameStyle, value))
        Invalidate();
}

void TRzCustomComboBox::SetFrameVisible(bool value)
{
    if (!StoreChanged(FFrameVisible, value))
        return;
    // With the flat frame visible, the 3-D look is turned off and no longer taken from the parent;
    // hiding the frame turns both back on.
    ParentCtl3D = !value;
    Ctl3D = !value;
    Invalidate();
}

void TRzCustomComboBox::SetFramingPreference(TFramingPreference value)
{
    // Any value is stored, but only a change to fpCustomFraming repaints.
    if (StoreChanged(FFramingPreference, value) && value == fpCustomFraming)
        Invalidate();
}

void TRzCustomComboBox::SetFrameController(TRzFrameController *value)
{
    SetControlFrameController(this, FFrameController, value);
}

bool TRzCustomComboBox::StoredUnlessControlled(TRzFrameControllerProperty property) const
{
    // A property is written unless a frame controller is set and notifies this box of that
    // property.
    return !FFrameController || !FFrameControllerNotifications.Contains(property);
}

void TRzCustomComboBox::Notification(TComponent *AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    // Forgets a controller that is being freed, so no freed pointer is kept.
    if (Operation == opRemove && AComponent == FFrameController)
        FFrameController = nullptr;
}

void TRzCustomComboBox::DefineProperties(TFiler *Filer)
{
    inherited::DefineProperties(Filer);
    // Reads the framing properties of older forms into the hot-track and frame-style fields.
    DefineOldFramingProperties(Filer, this, FFrameHotTrack, FFrameStyle, FFrameHotStyle);
}

bool TRzCustomComboBox::UseThemes() const
{
    // The system's themes draw the box only with fpXPThemes and themes enabled; otherwise the
    // custom frame applies.
    return FFramingPreference == fpXPThemes && ThemesEnabled();
}

void TRzCustomComboBox::Loaded()
{
    inherited::Loaded();
    // UpdateColors did nothing while loading (it skips csLoading), so the colours are set here
    // once all properties are in.
    UpdateColors();
    UpdateFrame(false, false);
}

// ---- Items ---------------------------------------------------------------------------------------

bool TRzCustomComboBox::FindItem(const QString &s)
{
    // Looks for an exact match; FindClosestItem uses FindListString instead. Both leave ItemIndex
    // alone and return false when nothing is found.
    const int i = IndexOf(s);
    if (i != -1)
        SetItemIndex(i);
    return i != -1;
}

bool TRzCustomComboBox::FindClosestItem(const QString &s)
{
    const int i = FindListString(s);
    if (i != -1)
        SetItemIndex(i);
    return i != -1;
}

void TRzCustomComboBox::ForceText(const QString &value)
{
    if (Text() == value)
        return;
    // Completion is off during SetText so that CMTextChanged does not select an item matching the
    // forced text. Restore puts the old flag back when the scope ends, even on an exception.
    const bool completing = std::exchange(FAutoComplete, false);
    struct Restore {
        bool &field;
        bool value;
        ~Restore() { field = value; }
    } restore{FAutoComplete, completing};
    SetText(value);
}

// ---- Colours and hot state -----------------------------------------------------------------------

void TRzCustomComboBox::UpdateColors()
{
    // While loading, nothing is done; Loaded calls again at the end.
    if (ComponentState().Contains(csLoading))
        return;
    // The flag marks the SetColor calls below as this method's own, so CMColorChanged does not
    // take them as the colour at rest.
    const bool updating = std::exchange(FUpdatingColor, true);
    struct Restore {
        bool &field;
        bool value;
        ~Restore() { field = value; }
    } restore{FUpdatingColor, updating};
    // Disabled wins over focus, and focus over read-only unless ReadOnlyColorOnFocus. Example: a
    // read-only, focused box with ReadOnlyColorOnFocus false shows FocusColor.
    if (!Enabled())
        SetColor(FDisabledColor);
    else if (FIsFocused)
        SetColor(FReadOnly && FReadOnlyColorOnFocus ? FReadOnlyColor : FFocusColor);
    else
        SetColor(FReadOnly ? FReadOnlyColor : FNormalColor);
}

void TRzCustomComboBox::CMColorChanged(TMessage &m)
{
    // Read before the dispatch, since this handler overwrites FNormalColor.
    const TColor oldNormal = FNormalColor;
    DispatchFrom(inherited::StaticClass(), m);
    if (FUpdatingColor)
        return;
    // A colour from outside is the one the box shows at rest (and focused, unless that differs).
    if (FFocusColor == oldNormal)
        FFocusColor = Color();
    FNormalColor = Color();
}

void TRzCustomComboBox::UpdateFrame(bool pointer, bool value)
{
    (pointer ? FOverControl : FInControl) = value;
    // Repaints only when something shows the hot state, and not while the list is open. With
    // FrameHotTrack the whole box repaints; otherwise only the button strip, one scroll bar wide
    // plus 2 pixels, at the right edge.
    if ((FFlatButtons || FFrameHotTrack) && !DroppedDown()) {
        if (FFrameHotTrack)
            Invalidate();
        else
            InvalidateRect(TRect(ClientWidth() - GetSystemMetrics(SM_CXVSCROLL) - 2, 0, ClientWidth(), ClientHeight()));
    }
    // Focus changes come through here too, so the box switches to or from FocusColor.
    UpdateColors();
}

void TRzCustomComboBox::CMEnter(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    FIsFocused = true;
    UpdateFrame(false, true);
}

void TRzCustomComboBox::CMExit(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    FIsFocused = false;
    UpdateFrame(false, false);
    // On leaving, a drop-down text that is not empty and matches no item exactly fires NotInList.
    if (Style() == csDropDown && !Text().isEmpty() && FindStringExact(Text()) == -1)
        NotInList();
}

void TRzCustomComboBox::CMMouseEnter(TMessage &m)
{
    // At design time the box does not hot-track, and the message is not passed on.
    if (ComponentState().Contains(csDesigning))
        return;
    DispatchFrom(inherited::StaticClass(), m);
    if (m.LParam == 0)
        UpdateFrame(true, true);
}

void TRzCustomComboBox::CMMouseLeave(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    if (m.LParam == 0)
        UpdateFrame(true, false);
}

void TRzCustomComboBox::CMEnabledChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    UpdateColors();
}

void TRzCustomComboBox::WMSize(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // The custom frame covers the whole client area, so a size change repaints it.
    if (FFrameVisible && !UseThemes())
        Invalidate();
}

// ---- Painting over the native rendering ----------------------------------------------------------

TRect TRzCustomComboBox::ButtonRect() const
{
    // Example: with Width 121, no themes (b = 2) and a scroll bar 17 wide, the button is (102, 2,
    // 119, Height - 2); right-to-left mirrors it to the left edge.
    const int b = ThemesEnabled() ? 1 : 2;
    const int w = GetSystemMetrics(SM_CXVSCROLL);
    if (BiDiMode == bdRightToLeft)
        return TRect(b, b, b + w, Height() - b);
    return TRect(Width() - b - w, b, Width() - b, Height() - b);
}

void TRzCustomComboBox::WMPaint(TMessage &m)
{
    // The native painting comes first; the flat parts are then drawn over it.
    DispatchFrom(inherited::StaticClass(), m);
    PaintFlatParts();
}

void TRzCustomComboBox::PaintFlatParts()
{
    TCanvas *c = FFlatCanvas.get();
    const TRect client = ClientRect();
    const TRect button = ButtonRect();
    const bool framed = FFrameVisible && !UseThemes();
    // The flat look hides the system's 3-D border.
    if (framed)
        DrawBevelRings(c, client, Color(), Color(), 2, sdAllSides);
    c->Brush()->SetStyle(bsSolid);
    // A read-only box fills its button with Color, so no arrow shows; WndProc also refuses clicks
    // on the button.
    if (FReadOnly) {
        c->Brush()->SetColor(Color());
        c->FillRect(button);
    } else if (FFlatButtons) {
        // At rest a flat button is a plain area with the arrow. When focused or under the pointer
        // it gets a bevel, sunken while the list is open and raised otherwise, or a coloured frame
        // for a button colour other than clBtnFace.
        if (!FInControl && !FOverControl) {
            c->Brush()->SetColor(Color());
            c->FillRect(button);
            DrawDropDownArrow(c, button, 0, Enabled());
        } else {
            TRect inner;
            if (FFlatButtonColor == clBtnFace)
                inner = DroppedDown() ? DrawBevelRings(c, button, clBtnShadow, clBtnHighlight, 1, sdAllSides)
                                      : DrawBevelRings(c, button, clBtnHighlight, clBtnShadow, 1, sdAllSides);
            else
                inner = DrawColorFrameStyle(c, button, FFlatButtonColor, DroppedDown() ? fsStatus : fsPopup);
            c->Brush()->SetColor(FFlatButtonColor);
            c->FillRect(inner);
            DrawDropDownArrow(c, inner, 0, Enabled());
        }
    }
    if (!framed)
        return;
    // The hot style and colour apply only with FrameHotTrack and the box focused or under the
    // pointer.
    const bool hot = FFrameHotTrack && (FInControl || FOverControl);
    const TFrameStyle style = hot ? FFrameHotStyle : FFrameStyle;
    const TColor color = hot ? FFrameHotColor : FFrameColor;
    switch (style) {
    // fsFlat draws single lines on the chosen sides, and fsFlatBold a two-pixel ring. Other styles
    // use the plain frame drawing on a clWindow box and the coloured one otherwise.
    case fsFlat: DrawSideLines(c, client, color, color, FFrameSides); break;
    case fsFlatBold: DrawBevelRings(c, client, color, color, 2, FFrameSides); break;
    default:
        if (Color() == clWindow)
            DrawFrameStyleSides(c, client, style, FFrameSides);
        else
            DrawColorFrameStyleSides(c, client, Color(), FFrameSides, style);
        break;
    }
}

// ---- The list ------------------------------------------------------------------------------------

void TRzCustomComboBox::DropDown()
{
    // The list opens first; its width is then set from the items.
    inherited::DropDown();
    int width = FDropDownWidth;
    // Example: the widest item is 150, there are 10 items with DropDownCount 8, and the scroll bar
    // is 17 wide, giving 167 + 8 = 175. That is more than a box 121 wide, so the list is 175.
    if (width <= 0) {
        // The widest item, measured with the box's font.
        TBitmap measure(1, 1);
        TCanvas *canvas = measure.Canvas();
        canvas->SetFont(Font());
        for (int i = 0; i < Count(); ++i)
            width = std::max(width, canvas->TextWidth(Items()->Get(i)));
        if (Count() > DropDownCount())
            width += GetSystemMetrics(SM_CXVSCROLL);
        width = std::max(width + 8, Width());
    }
    // A DropDownWidth above 0 is used as it is.
    FActualDropDownWidth = width;
    SetDroppedWidth(width);
}

void TRzCustomComboBox::CloseUp()
{
    inherited::CloseUp();
    // UpdateFrame does not repaint while the list is open, so closing it repaints the flat button
    // and frame.
    Invalidate();
}

void TRzCustomComboBox::DrawItem(int index, const TRect &rect, TOwnerDrawState state)
{
    TCanvas *c = Canvas();
    // An index within the items draws as the framework does, with a focus rectangle over the
    // selected one when FShowFocus is set.
    if (index >= 0 && index < Count()) {
        inherited::DrawItem(index, rect, state);
        if (state.Contains(odSelected) && FShowFocus)
            c->DrawFocusRect(rect);
    } else if (state.Contains(odSelected)) {
        c->DrawFocusRect(rect);
    } else {
        c->Brush()->SetColor(Color());
        c->FillRect(rect);
    }
}

void TRzCustomComboBox::CNDeleteItem(TMessage &m)
{
    auto *item = reinterpret_cast<TDeleteItemStruct *>(m.LParam);
    // The item's data goes to OnDeleteItem and is then cleared, so the inherited handler sees
    // none.
    if (item && item->itemData) {
        DeleteComboItem(item->itemData);
        item->itemData = nullptr;
    }
    DispatchFrom(inherited::StaticClass(), m);
}

void TRzCustomComboBox::DeleteComboItem(TObject *item)
{
    if (OnDeleteItem)
        OnDeleteItem(this, item);
}

void TRzCustomComboBox::CNCommand(TMessage &m)
{
    // The notification code is the high word of WParam.
    const WORD code = static_cast<WORD>(m.WParam >> 16);
    // A choice from the list sets the text: no typing to complete. (A choice that closes the list
    // on the item its moves chose sends CBN_SELENDOK alone.)
    if (code == CBN_SELCHANGE)
        FTyping = true;
    DispatchFrom(inherited::StaticClass(), m);
    switch (code) {
    case CBN_SELENDOK: SelEndOk(); break;
    case CBN_SELENDCANCEL: SelEndCancel(); break;
    // The text change that follows a choice from the list is over.
    case CBN_SELCHANGE: FTyping = false; break;
    default: break;
    }
}

// ---- Events --------------------------------------------------------------------------------------

void TRzCustomComboBox::InvalidKey()
{
    // MessageBeep(0) plays the default system sound.
    if (FBeepOnInvalidKey)
        MessageBeep(0);
}

void TRzCustomComboBox::Match()
{
    if (OnMatch)
        OnMatch(this);
}

void TRzCustomComboBox::NotInList()
{
    if (OnNotInList)
        OnNotInList(this);
}

void TRzCustomComboBox::SelEndCancel()
{
    if (OnSelEndCancel)
        OnSelEndCancel(this);
}

void TRzCustomComboBox::SelEndOk()
{
    if (OnSelEndOk)
        OnSelEndOk(this);
}

bool TRzCustomComboBox::FireKeyPress(QChar &key)
{
    // Wraps the key in a WM_CHAR message so that DoKeyPress can change or swallow it. The key,
    // possibly changed, is written back, and the result is the negation of what DoKeyPress
    // returns.
    TMessage m;
    m.Msg = WM_CHAR;
    m.WParam = key.unicode();
    const bool consumed = DoKeyPress(m);
    key = QChar(static_cast<char16_t>(m.WParam));
    return !consumed;
}

void TRzCustomComboBox::KeyPress(QChar &key)
{
    // With TabOnEnter and the list closed, Enter is dropped and becomes a Tab.
    if (key == u'\r' && FTabOnEnter && !DroppedDown()) {
        key = QChar();
        PostTab();
        return;
    }
    // A key with the edit part full (its length as the limit counts it) is an invalid key; one that
    // only does not fit whole is the edit part's to refuse.
    if (Style() == csDropDown && key.unicode() >= 32 && MaxLength() > 0 && SelLength() == 0 &&
        AnsiLength(Text()) >= MaxLength()) {
        InvalidKey();
        key = QChar();
        return;
    }
    inherited::KeyPress(key);
    // With AutoDropDown, Tab closes an open list, and any other key left standing opens it, except
    // Backspace and Esc.
    if (!AutoDropDown() || key.isNull())
        return;
    if (key == u'\t') {
        if (DroppedDown())
            SetDroppedDown(false);
    } else if (key != u'\b' && key != QChar(27) && !DroppedDown()) {
        SetDroppedDown(true);
    }
}

void TRzCustomComboBox::PostTab()
{
    // The framework's own handling of a Tab key: the form's dialog key moves the focus on.
    PostMessage(Handle(), CN_KEYDOWN, VK_TAB, 0);
}

// ---- Completion in the edit styles ---------------------------------------------------------------

bool TRzCustomComboBox::AutoCompleteText(const QString &s)
{
    // Every item begins with nothing: an empty text completes to nothing.
    if (s.isEmpty())
        return false;
    // Example: "ap" finds "Apple". Without KeepSearchCase the item is selected and the text reads
    // "Apple"; with it, the text becomes "ap" + "ple" = "apple". FTyping keeps CMTextChanged from
    // selecting again.
    const int i = FindListString(s);
    if (i == -1)
        return false;
    const int before = ItemIndex();
    const QString item = Items()->Get(i);
    if (FKeepSearchCase) {
        FTyping = true;
        SetText(s + item.mid(s.size()));
        FTyping = false;
    } else {
        // Clearing the index first makes setting i a change even when i was already selected.
        SetItemIndex(-1);
        SetItemIndex(i);
    }
    // Click and Change fire first, then any key press held back by the caller, with its event
    // firing last.
    Click();
    Change();
    if (QChar key = std::exchange(FPendingKeyPress, QChar()); !key.isNull())
        FireKeyPress(key);
    // The completed tail is selected, so the next key replaces it: "ap" in "apple" gives SelStart
    // 2 and SelLength 3.
    SetSelStart(static_cast<int>(s.size()));
    SetSelLength(static_cast<int>(item.size() - s.size()));
    // Match fires only when the selected item changed.
    if (ItemIndex() != before)
        Match();
    return true;
}

void TRzCustomComboBox::SelectTextItem()
{
    if (Style() != csDropDown)
        return;
    // After Enter (see EditChar), the search text stays as typed and is not replaced by the whole,
    // possibly completed, text.
    if (FEnterPressed)
        FEnterPressed = false;
    else
        FSearchString = Text();
    if (FSearchString.isEmpty())
        return;
    const int i = FindListString(FSearchString);
    if (i == -1)
        return;
    // The item is selected with its untyped tail selected, as in AutoCompleteText.
    SetItemIndex(i);
    SetSelStart(static_cast<int>(FSearchString.size()));
    SetSelLength(static_cast<int>(Items()->Get(i).size() - FSearchString.size()));
}

void TRzCustomComboBox::CMTextChanged(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // Selects a matching item only for text changes made outside this class's typing, not at
    // design time and not while the list is open.
    if (FAutoComplete && !ComponentState().Contains(csDesigning) && !FTyping && !DroppedDown())
        SelectTextItem();
    // FTyping lasts for one text change at most.
    FTyping = false;
}

void TRzCustomComboBox::BackspaceInEdit()
{
    TMessage key;
    key.Msg = WM_KEYDOWN;
    key.WParam = VK_BACK;
    // Goes straight to the framework's default handling, past this class's WndProc and completion,
    // so the edit part does its ordinary Backspace.
    TCustomComboBox::DefaultHandler(key);
}

void TRzCustomComboBox::ComboWndProc(TMessage &m)
{
    // Without AutoComplete, the edit part behaves natively.
    if (!FAutoComplete) {
        inherited::ComboWndProc(m);
        return;
    }
    // A message left with `pass` false is swallowed.
    bool pass = true;
    bool paste = false;
    bool typed = false;
    switch (m.Msg) {
    case WM_KEYDOWN: {
        const WORD key = static_cast<WORD>(m.WParam);
        // Ctrl counts only without Alt, so a Ctrl+Alt combination is not taken as a Ctrl key.
        const bool ctrl = GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
        // Paging and arrow keys change the selection natively; FTyping around them keeps
        // CMTextChanged from reselecting.
        typed = key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN;
        // Shift+Insert, Ctrl+V and Ctrl+X count as a paste or cut only with AllowEdit.
        paste = FAllowEdit && ((key == VK_INSERT && GetKeyState(VK_SHIFT) < 0) || (ctrl && (key == 'V' || key == 'X')));
        pass = EditKeyDown(m);
        break;
    }
    case WM_SYSKEYDOWN:
        // The character that follows a system key passes through EditChar unexamined. A read-only
        // box lets only F4 through.
        FSysKeyDown = true;
        pass = !FReadOnly || m.WParam == VK_F4;
        break;
    case WM_CHAR: pass = EditChar(m); break;
    // The edit part's menu: its commands go as their keys go (Ctrl+X, Ctrl+V, Delete).
    case WM_CUT:
    case WM_PASTE: pass = paste = FAllowEdit; break;
    // Clear from the menu is judged as a Delete key, and only when there is a selection.
    case WM_CLEAR: {
        TMessage del;
        del.Msg = WM_KEYDOWN;
        del.WParam = VK_DELETE;
        pass = SelLength() > 0 && EditKeyDown(del);
        break;
    }
    // A click starts the search text from the current text.
    case WM_LBUTTONDOWN:
        if (Style() == csDropDown)
            FSearchString = Text();
        break;
    default: break;
    }
    if (!pass)
        return;
    if (typed)
        FTyping = true;
    inherited::ComboWndProc(m);
    if (typed)
        FTyping = false;
    if (paste) {
        // The edit part has taken the pasted text (or given up the cut one).
        FSearchString = Text();
        AutoCompleteText(FSearchString);
    }
}

bool TRzCustomComboBox::EditKeyDown(TMessage &m)
{
    const WORD key = static_cast<WORD>(m.WParam);
    const bool ctrl = GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0;
    switch (key) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    // Moving in the list drops the search text, and a read-only box does not move.
    case VK_DOWN: FSearchString.clear(); return !FReadOnly;
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    // Moving the caret makes the whole text the search text.
    case VK_RIGHT: FSearchString = Text(); return true;
    // Insert passes only with AllowEdit.
    case VK_INSERT: return FAllowEdit;
    case VK_DELETE: {
        const QString text = Text();
        const int start = SelStart();
        // The count is the selection's length, or the width CharWidthAt gives for the character at
        // the caret.
        const int length = SelLength() > 0 ? SelLength() : static_cast<int>(CharWidthAt(text, start));
        // Without AllowEdit Delete is cancelled, and of the whole text it is an invalid key: it
        // would leave the box naming no item.
        if (!FAllowEdit && SelLength() > 0 && SelLength() == text.size()) {
            InvalidKey();
            return false;
        }
        // The search text follows the deletion, but the key reaches the edit part only with
        // AllowEdit.
        FSearchString = text;
        FSearchString.remove(start, length);
        return FAllowEdit;
    }
    // A read-only box does not open its list with F4.
    case VK_F4: return !FReadOnly;
    case VK_BACK:
        // Backspace acts with its character (below); the key itself only reaches the key events.
        DoKeyDown(m);
        return false;
    case 'V':
    // Plain V and X pass; with Ctrl they need AllowEdit.
    case 'X': return !ctrl || FAllowEdit;
    default: return true;
    }
}

bool TRzCustomComboBox::EditChar(TMessage &m)
{
    const char16_t ch = static_cast<char16_t>(m.WParam);
    // The character right after a system key passes once, and the flag clears.
    if (FSysKeyDown) {
        FSysKeyDown = false;
        return true;
    }
    // A read-only box still moves on with TabOnEnter, but only Ctrl+C reaches the edit part.
    if (FReadOnly) {
        if (ch == u'\r' && FTabOnEnter && !DroppedDown())
            PostTab();
        return ch == 3;  // Ctrl+C copies
    }
    switch (ch) {
    // Character 8 is Backspace.
    case 8: return EditBackspace(m);
    // Enter (13) ends an open list's choice and marks the next SelectTextItem to keep the search
    // text.
    case 13:
        if (DroppedDown())
            SelEndOk();
        FEnterPressed = true;
        return true;
    case 22:  // Ctrl+V and Ctrl+X: the edit part acted on their key already
    case 24: return FAllowEdit;
    // Esc (27) drops the search text and passes only while the list is open.
    case 27: FSearchString.clear(); return DroppedDown();
    default: break;
    }
    // Other control characters pass unchanged.
    if (ch < 32)
        return true;
    return EditTypedChar(m);
}

bool TRzCustomComboBox::EditBackspace(TMessage &)
{
    QChar key(u'\b');
    QString search = FSearchString;
    const int caret = SelStart(), selection = SelLength();
    // Example: with search "app" and the caret at 3, the last character goes, leaving "ap". A
    // selection is cut out with AllowEdit, and otherwise the character before the caret goes.
    if (caret >= search.size())
        RemoveLastChar(search);
    else if (selection > 0 && FAllowEdit)
        search.remove(caret, selection);
    else if (FAllowEdit)
        RemoveCharBefore(search, caret);
    // Backspace with the search text empty is an invalid key; so is one in a box that takes no
    // text outside its items (no AllowEdit) when the shorter search text would find none: that box
    // keeps naming an item, and no Backspace goes on to its edit part.
    const bool refused = FSearchString.isEmpty() || (!FAllowEdit && (search.isEmpty() || FindListString(search) == -1));
    if (refused) {
        InvalidKey();
        // The key-press event still fires. When not consumed and AllowEdit is on, the edit part
        // does its plain Backspace.
        if (FireKeyPress(key) && FAllowEdit)
            BackspaceInEdit();
        return false;
    }
    FSearchString = search;
    Change();
    bool fired = false;
    // Backspacing to an empty search clears the selection (and the text, with KeepSearchCase),
    // fires Click, Change and the key press, and stops if that key is consumed.
    if (FSearchString.isEmpty()) {
        SetItemIndex(-1);
        if (FKeepSearchCase) {
            FTyping = true;
            SetText(QString());
            FTyping = false;
        }
        FSearchString.clear();
        Click();
        Change();
        fired = true;
        if (!FireKeyPress(key))
            return false;
    }
    if (!fired)
        FPendingKeyPress = key;
    const bool matched = AutoCompleteText(FSearchString);
    FPendingKeyPress = QChar();
    // With no match, the edit part does its plain Backspace unless the key was consumed. After the
    // empty-search path the key already fired and was not consumed.
    if (!matched && (fired || FireKeyPress(key)))
        BackspaceInEdit();
    return false;
}

QString TRzCustomComboBox::TypedCharacter(QChar key)
{
    // A character beyond 16 bits arrives as two halves; the first one waits for the second.
    if (key.isHighSurrogate()) {
        FHighSurrogate = key;
        return QString();
    }
    QString typed(key);
    if (key.isLowSurrogate() && !FHighSurrogate.isNull())
        typed.prepend(FHighSurrogate);
    FHighSurrogate = QChar();
    return typed;
}

bool TRzCustomComboBox::EditTypedChar(TMessage &m)
{
    QChar key(static_cast<char16_t>(m.WParam));
    // OnKeyPress sees the key first: a consumed key is dropped, and a changed key is written back
    // into WParam.
    if (!FireKeyPress(key))
        return false;
    m.WParam = key.unicode();
    // A key changed into a control character is typed into the edit part as it is.
    if (key.unicode() < 32) {
        TypeIntoEdit(m);
        return false;
    }
    const QString typed = TypedCharacter(key);
    if (typed.isEmpty())
        return false;
    const QString before = FSearchString;
    const int caret = SelStart(), selection = SelLength();
    QString search = FSearchString;
    // Example: "apple" shows "ap" typed and "ple" selected. The search text is "ap" with the caret
    // at 2, so nothing is removed, and typing 'r' gives "apr".
    if (selection > 0 && caret < search.size())
        search.remove(caret, selection);
    search.insert(std::min<qsizetype>(caret, search.size()), typed);
    FSearchString = search;
    // The completion fires the key-press event once more, after the click and the change.
    FPendingKeyPress = key;
    const bool matched = AutoCompleteText(search);
    FPendingKeyPress = QChar();
    if (matched)
        return false;
    // With no match and AllowEdit, the completed tail is taken back by showing the text from
    // before the key. The caret is restored, and each unit of the character is typed into the edit
    // part.
    if (FAllowEdit) {
        // The edit part shows what was typed before this key and types it itself.
        FTyping = true;
        SetText(before);
        FTyping = false;
        SetSelStart(caret);
        for (QChar unit : typed) {
            TMessage typedUnit;
            typedUnit.Msg = WM_CHAR;
            typedUnit.WParam = unit.unicode();
            TypeIntoEdit(typedUnit);
        }
        return false;
    }
    // Without AllowEdit, a key matching no item beeps and leaves the search text as it was.
    InvalidKey();
    FSearchString = before;
    return false;
}

// ---- Incremental search in the list styles -------------------------------------------------------

void TRzCustomComboBox::SearchList(const QString &s)
{
    // With no match the search text stays as it was; with one, the item is selected and the search
    // text replaced.
    const int i = FindListString(s);
    if (i == -1) {
        InvalidKey();
        return;
    }
    SetItemIndex(i);
    FSearchString = s;
    Click();
    Change();
    if (QChar key = std::exchange(FPendingKeyPress, QChar()); !key.isNull())
        FireKeyPress(key);
}

void TRzCustomComboBox::SearchTimerExpired(TObject *)
{
    // A timer firing while a key is being handled keeps the search text.
    if (FKeyCount != 0)
        return;
    FTimer->SetEnabled(false);
    FSearchString.clear();
}

bool TRzCustomComboBox::ListKeyDown(TMessage &m)
{
    // A read-only list style swallows every key.
    if (FReadOnly)
        return false;
    switch (static_cast<WORD>(m.WParam)) {
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    // Navigation keys drop the search text and act natively.
    case VK_DOWN: FSearchString.clear(); return true;
    case VK_BACK:
        // Backspace acts with its character; the key itself only reaches the key events.
        DoKeyDown(m);
        return false;
    default: return true;
    }
}

bool TRzCustomComboBox::ListChar(TMessage &m)
{
    if (FReadOnly)
        return false;
    const QChar ch(static_cast<char16_t>(m.WParam));
    if (ch == u'\b') {
        // SearchList, or the branch below, fires the held key press after Click and Change.
        FPendingKeyPress = ch;
        if (FSearchString.isEmpty()) {
            InvalidKey();
            SearchList(FSearchString);
        } else {
            // The shortened search text selects again, and an emptied one selects the first item.
            RemoveLastChar(FSearchString);
            if (!FSearchString.isEmpty()) {
                SearchList(FSearchString);
            } else {
                SetItemIndex(0);
                Click();
                Change();
                FSearchString.clear();
                QChar key = ch;
                FireKeyPress(key);
            }
        }
        FPendingKeyPress = QChar();
        return false;
    }
    // Other control characters pass unchanged.
    if (ch.unicode() < 32)
        return true;
    const QString typed = TypedCharacter(ch);
    if (typed.isEmpty())
        return false;
    // FKeyCount keeps the timer from clearing the search text mid-key.
    ++FKeyCount;
    FPendingKeyPress = ch;
    SearchList(FSearchString + typed);
    FPendingKeyPress = QChar();
    --FKeyCount;
    // The timer restarts, so typed characters extend one search until IncrementalSearchInterval
    // passes with no key; "b" then "a" within it search "ba".
    FTimer->SetEnabled(false);
    FTimer->SetInterval(IncrementalSearchInterval);
    FTimer->SetEnabled(true);
    return false;
}

void TRzCustomComboBox::WndProc(TMessage &m)
{
    // A style without an edit part is a list style.
    const bool list = !HasEditPart();
    switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Read-only: the list cannot open.
        if (FReadOnly && (list || ButtonRect().Contains(LParamToPoint(m.LParam))))
            return;
        break;
    case CN_KEYDOWN:
        // The character a system key brings comes right after it: any plain key down between, a
        // dialog key too, ends its pass.
        FSysKeyDown = false;
        break;
    case WM_KEYDOWN:
        if (list && !ListKeyDown(m))
            return;
        break;
    case WM_CHAR:
        if (list && !ListChar(m))
            return;
        break;
    // Losing the focus drops the search text.
    case WM_KILLFOCUS: FSearchString.clear(); break;
    default: break;
    }
    inherited::WndProc(m);
}

void TRzCustomComboBox::DefaultHandler(TMessage &message)
{
    // The middle button pastes the window system's selection into an edit part, where it moves
    // the caret too: a box that takes no text outside its items leaves it to no edit part.
    const bool middle = message.Msg == WM_MBUTTONDOWN || message.Msg == WM_MBUTTONUP;
    if (middle && HasEditPart() && !FAllowEdit)
        return;
    inherited::DefaultHandler(message);
}

void TRzCustomComboBox::CMMouseWheel(TMessage &m)
{
    int delta = 0;
    const bool handled = DoMouseWheelMessage(m, delta);
    // The wheel message is always reported handled.
    m.Result = 1;
    if (handled || FReadOnly || Count() == 0)
        return;
    // With the list open, the wheel scrolls the list by WheelScrollLines, down for a negative
    // delta, and never above the top.
    if (DroppedDown()) {
        const int lines = WheelScrollLines(), top = DroppedTopIndex();
        SetDroppedTopIndex(delta < 0 ? top + lines : std::max(0, top - lines));
        return;
    }
    const int index = ItemIndex();
    // A closed box steps the selection. Example: with ItemIndex -1 and the wheel down, item 0 is
    // selected; at the last item nothing happens.
    if (delta < 0) {
        if (index >= Count() - 1)
            return;
        SetItemIndex(index + 1);
    } else {
        // Wheel up at the first item, or with none selected, selects item 0 without Click or
        // Change.
        if (index <= 0) {
            SetItemIndex(0);
            return;
        }
        SetItemIndex(index - 1);
    }
    Click();
    Change();
}

// ---- TRzComboBox ---------------------------------------------------------------------------------

TRzComboBox::TRzComboBox(TComponent *AOwner) : TRzCustomComboBox(AOwner), FValues(std::make_unique<TStringList>())
{
    // A change to Values resolves Value again.
    FValues->OnChange = TNotifyEvent(this, &TRzComboBox::ValuesChanged);
}

TRzComboBox::~TRzComboBox()
{
    FValues->OnChange = nullptr;
}

QString TRzComboBox::ValueAt(int index) const
{
    // Example: with items "One", "Two" and Values "1", "": ValueAt(0) is "1", ValueAt(1) is "Two",
    // and ValueAt(5) is empty.
    if (index >= 0 && index < FValues->Count() && !FValues->Get(index).isEmpty())
        return FValues->Get(index);
    if (index >= 0 && index < Count())
        return Items()->Get(index);
    return QString();
}

QString TRzComboBox::GetValue() const
{
    // Edit styles find the index by an exact match of the text, and list styles use ItemIndex.
    // Without a non-empty paired value, the text is the value.
    const int index = HasEditPart() ? (Text().isEmpty() ? -1 : FindStringExact(Text())) : ItemIndex();
    if (index >= 0 && index < FValues->Count() && !FValues->Get(index).isEmpty())
        return FValues->Get(index);
    return Text();
}

void TRzComboBox::SetValue(const QString &value)
{
    // The same value is skipped unless ValuesChanged forces a new lookup.
    if (value == FValue && !FForceSetValue)
        return;
    // FInSetValue keeps Click and Change from firing their events while SetItemIndex selects the
    // first item whose value matches, or -1 when none does.
    const bool inSet = std::exchange(FInSetValue, true);
    int found = -1;
    for (int i = 0; i < Count() && found == -1; ++i)
        if (ValueAt(i) == value)
            found = i;
    SetItemIndex(found);
    FInSetValue = inSet;
    FValue = value;
}

void TRzComboBox::ValuesChanged(TObject *)
{
    // Forcing makes SetValue look up again even when the value did not change.
    const bool forcing = std::exchange(FForceSetValue, true);
    SetValue(GetValue());
    FForceSetValue = forcing;
}

void TRzComboBox::Change()
{
    // The change event is held back while SetValue or ValuesChanged is running; the value always
    // follows the selected item.
    if (!FInSetValue && !FForceSetValue)
        inherited::Change();
    if (ItemIndex() >= 0)
        SetValue(ValueAt(ItemIndex()));
}

void TRzComboBox::Click()
{
    if (!FInSetValue)
        inherited::Click();
    if (ItemIndex() >= 0)
        SetValue(ValueAt(ItemIndex()));
}

void TRzComboBox::SetItemHeight(int value)
{
    // Only owner-draw styles take an item height. Where the window exists it is rebuilt to apply
    // the height.
    if (value == ItemHeight() || (Style() != csOwnerDrawFixed && Style() != csOwnerDrawVariable))
        return;
    inherited::SetItemHeight(value);
    if (WidgetIfCreated()) {
        DestroyWnd();
        CreateWnd();
    }
}

// Values pair with items by position, so these helpers change both lists together.
void TRzComboBox::ClearItemsValues()
{
    Items()->Clear();
    FValues->Clear();
}

void TRzComboBox::AddItemValue(const QString &item, const QString &value)
{
    Items()->Add(item);
    FValues->Add(value);
}

void TRzComboBox::InsertItemValue(int index, const QString &item, const QString &value)
{
    Items()->Insert(index, item);
    FValues->Insert(index, value);
}

void TRzComboBox::DeleteItemValue(int index)
{
    Items()->Delete(index);
    FValues->Delete(index);
}
