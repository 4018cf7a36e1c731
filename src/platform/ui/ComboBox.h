#pragma once
// TCustomComboBox and TComboBox: a drop-down list with an edit part (csDropDown, csSimple) or
// without one (csDropDownList and the owner-drawn styles).
//
// Events are the framework's and fire on the user's actions only:
//  - choosing an item (in the list, with the arrow keys, with the wheel): OnClick, then OnSelect
//    when assigned, otherwise OnChange (before them the text becomes the item's text);
//  - typing in the edit part: OnChange;
//  - opening the list: OnDropDown (before the list shows, so a handler may refill it); closing it:
//    OnCloseUp.
// F4, Alt+Up and Alt+Down open the list and close it again. While it is open the keys act on it:
// Up, Down, Page Up, Page Down, Home and End move its highlight (typed letters too, in the list
// styles), and each move is a choice at once, the list staying open; Enter (or F4, Alt+Up,
// Alt+Down) closes it choosing the highlighted item (the pointer may have moved the highlight);
// Esc and a press outside the list close it, and what the moves chose stays chosen. Enter and Esc
// are then no dialog keys of the form. Whenever the control gets the focus the whole text of an
// edit part is selected (a press in it then puts the caret where it lands); while the focus is
// elsewhere (or the window is not active) the edit part keeps its selection, which SelStart and
// SelLength read, but does not draw it, as the system's does.
// The edit part takes typing and pastes by an edit's rules (Edit.h): MaxLength in bytes of the
// system code page, a character that does not fit whole refused with a beep, a paste replacing
// the selection, its first line only (up to a zero character), cut to what fits whole, case
// mapped one character to one.
// Only a key pressed alone or with Shift types into the edit part, or looks an item up in the list
// styles: with Alt, Ctrl or the Super key it chooses nothing. Of the keys with Ctrl that stand for
// a character only the system edit's act (Ctrl+A, C, V, X, Z); Ctrl+Space opens no list.
// The edit part has the edit's menu (EditMenu.h): a right click on it opens it, and so do Shift+F10
// and the Menu key, at the caret. Its commands reach the control as the system's edit messages
// (WM_UNDO, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR) through ComboWndProc, as their keys do.
// Writing ItemIndex, Text or Items by code fires none of them. The list notifications reach the
// control as CN_COMMAND messages with the CBN_* codes (a move in the open list sends
// CBN_SELCHANGE alone; a choice that closes it, with Enter, F4, Alt+Up, Alt+Down or a click on an
// item, sends CBN_SELENDOK, then CBN_SELCHANGE when the item is not the one chosen already; a
// subclass may handle them), and every key and mouse message of the edit part passes through
// ComboWndProc first.

#include "platform/ui/Edit.h"
#include "platform/ui/ListControlItems.h"
#include "platform/ui/NativeControl.h"
#include "platform/ui/StdCtrlsTypes.h"

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class TCanvas;
class TEditMenu;

// Notification codes of a combo box (the high word of CN_COMMAND's WParam).
constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD CBN_DBLCLK = 2;
constexpr WORD CBN_SETFOCUS = 3;
constexpr WORD CBN_KILLFOCUS = 4;
constexpr WORD CBN_EDITCHANGE = 5;
constexpr WORD CBN_EDITUPDATE = 6;
constexpr WORD CBN_DROPDOWN = 7;
constexpr WORD CBN_CLOSEUP = 8;
constexpr WORD CBN_SELENDOK = 9;
constexpr WORD CBN_SELENDCANCEL = 10;

// Told to a list or combo box for each item with an object that is deleted (CN_DELETEITEM,
// LParam: a TDeleteItemStruct), before the item goes.
constexpr UINT WM_DELETEITEM = 0x002D;
constexpr UINT CN_DELETEITEM = CN_BASE + WM_DELETEITEM;
struct TDeleteItemStruct {
    UINT CtlType = 3;  // ODT_COMBOBOX
    UINT CtlID = 0;
    UINT itemID = 0;
    HWND hwndItem = nullptr;
    TObject *itemData = nullptr;
};

using TDrawItemEvent = TEvent<void(TWinControl *Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = TEvent<void(TWinControl *Control, int Index, int &Height)>;

// Paints one item of an owner-drawn list box or combo box on `canvas`: the control's font and
// colour (highlight colours when selected), then `onDraw` when assigned, otherwise the cleared
// cell with the item's text.
void DrawListItem(TWinControl *control, TCanvas &canvas, const TStrings &items, const TDrawItemEvent &onDraw,
                  int index, const TRect &rect, TOwnerDrawState state);

class TCustomComboBox : public TNativeControl {
    T_DECLARE_CLASS(TCustomComboBox, TNativeControl)

public:
    explicit TCustomComboBox(TComponent *AOwner);
    ~TCustomComboBox() override;

    TStrings *Items() const { return FItems.get(); }
    void SetItems(TStrings *value) { FItems->Assign(value); }
    int ItemIndex() const { return FItemIndex; }
    virtual void SetItemIndex(int value);
    int Count() const { return FItems->Count(); }
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    bool Sorted() const { return FItems->Sorted(); }
    void SetSorted(bool value) { FItems->SetSorted(value); }
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int value);
    int ItemHeight() const { return FItemHeight; }
    virtual void SetItemHeight(int value);
    // In bytes of the system code page (AnsiLength); 0: no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value) { FMaxLength = value < 0 ? 0 : value; }
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);
    bool AutoComplete() const { return FAutoComplete; }
    void SetAutoComplete(bool value) { FAutoComplete = value; }
    bool AutoDropDown() const { return FAutoDropDown; }
    void SetAutoDropDown(bool value) { FAutoDropDown = value; }
    bool AutoCloseUp() const { return FAutoCloseUp; }
    void SetAutoCloseUp(bool value) { FAutoCloseUp = value; }

    // The drop-down list: open or not, and its width (0: the control's width).
    bool DroppedDown() const;
    void SetDroppedDown(bool value);
    int DroppedWidth() const { return FDroppedWidth; }
    void SetDroppedWidth(int value) { FDroppedWidth = value; }
    // The first item the open list shows, and scrolling the list to put an item first (clamped to
    // the items); -1 and nothing while the list is closed.
    int DroppedTopIndex() const;
    void SetDroppedTopIndex(int value);
    // Where an item of the open list shows, in the control's client coordinates (the list lies
    // outside the control); empty while the list is closed or the item is scrolled out of it.
    TRect DroppedItemRect(int index) const;

    // The edit part (edit styles).
    bool HasEditPart() const { return FStyle == csDropDown || FStyle == csSimple; }
    // The widget of the edit part; nullptr without one (or before the widget is made).
    QLineEdit *EditPart() const;
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    QString SelText() const;
    void SetSelText(const QString &value);
    void SelectAll();
    bool EditReadOnly() const { return FEditReadOnly; }
    void SetEditReadOnly(bool value);

    // The list's searches, case ignored, starting after `startAfter` and wrapping around: the
    // first item that begins with `prefix`, the first item equal to `text`; -1 when none.
    int FindString(const QString &prefix, int startAfter = -1) const;
    int FindStringExact(const QString &text, int startAfter = -1) const;

    void AddItem(const QString &item, TObject *object) { FItems->AddObject(item, object); }
    // Empties the list and the text.
    void Clear();
    void ClearSelection() { SetItemIndex(-1); }
    void DeleteSelected();

    // The canvas of owner drawing (valid inside OnDrawItem and DrawItem).
    TCanvas *Canvas() const { return FCanvas.get(); }

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void Loaded() override;

protected:  // message handlers, registered by number in the class description
    void CNCommand(TMessage &m);
    void CMMouseWheel(TMessage &m);
    void CMTextChanged(TMessage &m);
    void WMGetDlgCode(TMessage &m);
    void WMSetFocus(TMessage &m);
    void CMWantSpecialKey(TMessage &m);

public:
    void WndProc(TMessage &m) override;
    // Keys while the list is open act on the list; everything else as for any native control.
    void DefaultHandler(TMessage &message) override;

protected:
    virtual void Change();
    virtual void Select();
    virtual void DropDown();
    virtual void CloseUp();
    virtual void DrawItem(int index, const TRect &rect, TOwnerDrawState state);
    virtual void MeasureItem(int index, int &height);
    // Every key and mouse message of the edit part: the framework's handling (key events, then
    // the edit itself). A subclass may handle a message and not pass it on.
    virtual void ComboWndProc(TMessage &m);

    QWidget *CreateNative(QWidget *parent) override;
    QString GetText() const override;
    void SetTextValue(const QString &value) override;

    // Sends a list notification to the control itself.
    void Notify(WORD code) { Perform(CN_COMMAND, static_cast<WPARAM>(code) << 16, 0); }
    // The user chose item `index` (list, keys, wheel): nothing when it is the chosen item already,
    // unless the choice closes the open list (`closesList`), which always ends with CBN_SELENDOK.
    void UserSelect(int index, bool closesList = false);
    // The user changed the text of the edit part: the typing rules decide what stays (Edit.h); a
    // refused edit beeps and leaves text, selection and events as they were.
    void UserEdited(const QString &text);
    // The widget follows the items, the selection and the text.
    void RebuildWidget();
    void ShowSelectionInWidget();
    QComboBox *Combo() const;

private:
    friend class TComboWidget;
    void ItemInserted(int index);
    void ItemDeleted(int index);
    void ItemsCleared();
    // Item `index` becomes the selection and shows, as the user's choice; false when it already was
    // the selection or is no item (nothing changes then).
    bool TakeItem(int index);
    // A key that opens the closed list and closes the open one: F4, Alt+Up, Alt+Down.
    static bool TogglesList(const TMessage &m);
    // A key message while the list is closed: true when it opened the list.
    bool OpensList(const TMessage &m);
    // A key message while the list is open: true when the list took it.
    bool ListKey(const TMessage &m);
    // The edit part's menu, its commands and its keys: true when the message was one of them.
    bool EditPartCommand(TMessage &m);
    // The edit part's menu, made on first use.
    TEditMenu &EditMenu();
    // Qt's focus left the widget (not for its own list or menu): the edit part's selection goes
    // into FSelStart and FSelLength and is no longer drawn.
    void KeepSelection();
    // Qt's focus is in the widget: the edit part shows the selection kept.
    void ShowSelection();
    // Runs a command of the edit part that acts at its selection (a key, a press, the menu's
    // commands), with the selection in the edit part also while the widget has no focus; nothing
    // without an edit part.
    void WithSelection(const std::function<void(QLineEdit *)> &command);

    std::unique_ptr<TListControlItems> FItems;
    std::unique_ptr<TCanvas> FCanvas;
    int FItemIndex = -1;
    TComboBoxStyle FStyle = csDropDown;
    int FDropDownCount = 8;
    int FItemHeight = 16;
    int FMaxLength = 0;
    TEditCharCase FCharCase = ecNormal;
    bool FAutoComplete = true;
    bool FAutoDropDown = false;
    bool FAutoCloseUp = false;
    int FDroppedWidth = 0;
    bool FEditReadOnly = false;
    int FSelStart = 0;
    int FSelLength = 0;
    bool FSelectionKept = false;  // the edit part has no focus: its selection is in FSelStart, FSelLength
    bool FSyncing = false;        // the control is writing to the widget
    TEditSelection FLastSelection;  // what the edit part showed last: what the next user edit replaces
    std::unique_ptr<TEditMenu> FEditMenu;
};

class TComboBox : public TCustomComboBox {
    T_DECLARE_CLASS(TComboBox, TCustomComboBox)

public:
    explicit TComboBox(TComponent *AOwner) : TCustomComboBox(AOwner) {}
};
