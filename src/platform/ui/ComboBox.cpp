/*
 * Keeps a combo box's model (items in FItems, FItemIndex, FText and a hidden selection) and
 * mirrors it into a TComboWidget. CreateNative builds the widget from the model, and RebuildWidget
 * and ShowSelectionInWidget keep it in step afterwards. Those writes set FSyncing and block
 * signals so they never come back as user input. The user's typing and choices return through Qt
 * signals into UserEdited and UserSelect. These update the model and send CBN_ notifications,
 * which CNCommand turns into Change, Select, Click and the other events. Key and edit messages
 * pass through WndProc and DefaultHandler, where ListKey, OpensList and EditPartCommand may take
 * them before the widget does.
 */
#include "platform/ui/ComboBox.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/ControlsWidget.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/EditMenu.h"
#include "platform/ui/OwnerDrawDelegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

// The widget of a combo box: reports the opening and closing of its list and the coming and going
// of Qt's focus, and draws an owner-drawn face, or the face of a focused drop-down list.
class TComboWidget : public QComboBox {
public:
    TComboWidget(TCustomComboBox *control, QWidget *parent) : QComboBox(parent), control_(control) {}

    // The control is going: the focus leaving the widget reaches nothing.
    void Detach() { detached_ = true; }

    void showPopup() override
    {
        // The notification goes out before the list opens, so a handler that changes the items
        // sees those items in the list.
        control_->Guarded([&] { control_->Notify(CBN_DROPDOWN); });
        // The delegate is made once, at the first opening of an owner-drawn list. Its height
        // callback starts from FItemHeight and lets MeasureItem change it for each item.
        if (IsOwnerDraw() && !delegate_) {
            // The list view exists only now; owner drawing goes through the control.
            delegate_ = new TOwnerDrawDelegate(
                this, [this](int i, const TRect &r, TOwnerDrawState s, TCanvas *c) { DrawWith(i, r, s, c); },
                [this](int i) {
                    int h = control_->FItemHeight;
                    control_->MeasureItem(i, h);
                    return h;
                });
            view()->setItemDelegate(delegate_);
        }
        // The list is at least as wide as the box: with FDroppedWidth 200 and a width of 145 it is
        // 200 wide; with FDroppedWidth 0 it is 145 wide.
        view()->setMinimumWidth(std::max(control_->FDroppedWidth, width()));
        QComboBox::showPopup();
        shown_ = true;
    }

    void hidePopup() override
    {
        QComboBox::hidePopup();
        // hidePopup can run when no list was opened through showPopup; only a list that was shown
        // reports its closing, and only once.
        if (!shown_)
            return;
        shown_ = false;
        control_->Guarded([&] { control_->Notify(CBN_CLOSEUP); });
    }

    bool PopupShown() const { return shown_; }

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        if (!detached_)
            control_->ShowSelection();
        QComboBox::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent *e) override
    {
        // The widget's own list and the edit part's menu take Qt's focus for a while; the control
        // keeps it.
        if (!detached_ && e->reason() != Qt::PopupFocusReason)
            control_->KeepSelection();
        QComboBox::focusOutEvent(e);
    }

    void paintEvent(QPaintEvent *event) override
    {
        // A focused drop-down list shows its item selected, drawn as an owner-drawn face is: the
        // native style knows nothing of the framework's focus.
        const bool focusedList = control_->FStyle == csDropDownList && control_->Focused();
        if (!IsOwnerDraw() && !focusedList) {
            QComboBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The text is cleared so the style draws only the frame and the button; the face is drawn
        // through DrawWith.
        option.currentText.clear();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect face = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        // With no selected item, or no edit field to draw in, only the frame is shown.
        if (control_->FItemIndex < 0 || face.isEmpty())
            return;
        TOwnerDrawState state{odComboBoxEdit};
        if (control_->Focused())
            state << odSelected << odFocused;
        const QImage image = TOwnerDrawDelegate::PaintItem(
            [this](int i, const TRect &r, TOwnerDrawState s, TCanvas *c) { DrawWith(i, r, s, c); }, control_->FItemIndex,
            face.size(), state);
        painter.drawImage(face.topLeft(), image);
    }

private:
    bool IsOwnerDraw() const
    {
        return control_->FStyle == csOwnerDrawFixed || control_->FStyle == csOwnerDrawVariable;
    }

    void DrawWith(int index, const TRect &rect, TOwnerDrawState state, TCanvas *canvas)
    {
        // The control's canvas borrows the painter's handle only for the length of DrawItem and
        // gives it up afterwards, so it holds no handle outside painting.
        control_->FCanvas->SetHandle(canvas->Handle());
        control_->Guarded([&] { control_->DrawItem(index, rect, state); });
        control_->FCanvas->SetHandle(nullptr);
    }

    TCustomComboBox *control_;
    TOwnerDrawDelegate *delegate_ = nullptr;
    bool shown_ = false;
    bool detached_ = false;
};

namespace {

// The edit part as its menu acts on it: the commands go to the control as the system's edit
// messages, so that they pass ComboWndProc as their keys do.
class ComboEditMenuField : public TEditMenuField {
public:
    explicit ComboEditMenuField(TCustomComboBox &combo) : combo_(combo) {}

    bool CanUndo() const override
    {
        const QLineEdit *edit = combo_.EditPart();
        return edit && edit->isUndoAvailable();
    }
    bool ReadOnly() const override { return combo_.EditReadOnly(); }
    // The edit part never hides its text, so Password is always false.
    bool Password() const override { return false; }
    int SelLength() const override { return combo_.SelLength(); }
    int TextLength() const override { return static_cast<int>(combo_.Text().size()); }

    void Undo() override { combo_.Perform(WM_UNDO); }
    void Cut() override { combo_.Perform(WM_CUT); }
    void Copy() override { combo_.Perform(WM_COPY); }
    void Paste() override { combo_.Perform(WM_PASTE); }
    void Delete() override { combo_.Perform(WM_CLEAR); }
    void SelectAll() override { combo_.SelectAll(); }

private:
    TCustomComboBox &combo_;
};

}  // namespace

T_IMPLEMENT_CLASS(TCustomComboBox)
{
    b.Message(CN_COMMAND, &TCustomComboBox::CNCommand);
    b.Message(CM_MOUSEWHEEL, &TCustomComboBox::CMMouseWheel);
    b.Message(CM_TEXTCHANGED, &TCustomComboBox::CMTextChanged);
    b.Message(WM_GETDLGCODE, &TCustomComboBox::WMGetDlgCode);
    b.Message(WM_SETFOCUS, &TCustomComboBox::WMSetFocus);
    b.Message(CM_WANTSPECIALKEY, &TCustomComboBox::CMWantSpecialKey);
}

// Text is stored only in styles with an edit part; the list styles take their text from the
// selected item.
T_IMPLEMENT_CLASS(TComboBox)
{
    b.Bool("AutoComplete", &TComboBox::AutoComplete, &TComboBox::SetAutoComplete).Default(true);
    b.Bool("AutoCloseUp", &TComboBox::AutoCloseUp, &TComboBox::SetAutoCloseUp).Default(false);
    b.Bool("AutoDropDown", &TComboBox::AutoDropDown, &TComboBox::SetAutoDropDown).Default(false);
    b.Enum("CharCase", &TComboBox::CharCase, &TComboBox::SetCharCase, EditCharCaseNames).Default(ecNormal);
    b.Int("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount).Default(8);
    b.Int("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight).Default(16);
    b.Int("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex).Default(-1);
    b.Object("Items", &TComboBox::Items, &TComboBox::SetItems);
    b.Int("MaxLength", &TComboBox::MaxLength, &TComboBox::SetMaxLength).Default(0);
    b.Bool("ParentColor", &TComboBox::ParentColor, &TComboBox::SetParentColor).Default(false);
    b.Bool("Sorted", &TComboBox::Sorted, &TComboBox::SetSorted).Default(false);
    b.Enum("Style", &TComboBox::Style, &TComboBox::SetStyle, ComboBoxStyleNames).Default(csDropDown);
    b.Bool("TabStop", &TComboBox::TabStop, &TComboBox::SetTabStop).Default(true);
    b.Str("Text", &TComboBox::Text, &TComboBox::SetText).Stored(&TComboBox::HasEditPart);
    b.Event("OnChange", &TComboBox::OnChange);
    b.Event("OnCloseUp", &TComboBox::OnCloseUp);
    b.Event("OnDrawItem", &TComboBox::OnDrawItem);
    b.Event("OnDropDown", &TComboBox::OnDropDown);
    b.Event("OnMeasureItem", &TComboBox::OnMeasureItem);
    b.Event("OnSelect", &TComboBox::OnSelect);
}

TCustomComboBox::TCustomComboBox(TComponent *AOwner)
    : TNativeControl(AOwner), FItems(std::make_unique<TListControlItems>()), FCanvas(std::make_unique<TCanvas>())
{
    FParentColor = false;
    FColor = clWindow;
    FTabStop = true;
    // Clicks come from choosing items, not from every release of the mouse.
    FControlStyle = TControlStyle{csCaptureMouse, csDoubleClicks};
    FItems->OnInserted = [this](int i) { ItemInserted(i); };
    // Only items that carry an object are reported through CN_DELETEITEM. The struct lives on the
    // stack, so it is valid only during Perform.
    FItems->OnDeleting = [this](int i) {
        if (TObject *object = FItems->GetObject(i)) {
            TDeleteItemStruct item;
            item.itemID = static_cast<UINT>(i);
            item.itemData = object;
            Perform(CN_DELETEITEM, 0, reinterpret_cast<LPARAM>(&item));
        }
    };
    FItems->OnDeleted = [this](int i) { ItemDeleted(i); };
    FItems->OnCleared = [this] { ItemsCleared(); };
    FItems->OnChangedAt = [this](int) { RebuildWidget(); };
    // After a reorder, such as sorting, the old index no longer names the same item, so the
    // selection is dropped.
    FItems->OnReordered = [this] {
        FItemIndex = -1;
        RebuildWidget();
    };
    // RebuildWidget does nothing while an update is open, so the widget is rebuilt once here when
    // the batch ends.
    FItems->OnEndUpdate = [this] { RebuildWidget(); };
    SetBounds(0, 0, 145, 21);
}

TCustomComboBox::~TCustomComboBox()
{
    Destroying();
    // The widget may still report the closing of its list while it goes.
    if (auto *combo = Combo()) {
        // All signal connections from the widget are cut so that none of the lambdas that capture
        // this can run after the control is gone.
        QObject::disconnect(combo, nullptr, nullptr, nullptr);
        static_cast<TComboWidget *>(combo)->Detach();
    }
}

QComboBox *TCustomComboBox::Combo() const
{
    // Null while the control has no widget; every caller below checks for that or for DroppedDown
    // first.
    return Native<QComboBox>();
}

QLineEdit *TCustomComboBox::EditPart() const
{
    QComboBox *combo = Combo();
    return combo ? combo->lineEdit() : nullptr;
}

// ---- Items and selection -----------------------------------------------------------------------

void TCustomComboBox::ItemInserted(int index)
{
    // While a form is read, ItemIndex waits for Loaded and the items only arrive.
    if (!ComponentState().Contains(csLoading))
        FItemIndex = SelectionAfterInsert(FItemIndex, index);
    RebuildWidget();
}

void TCustomComboBox::ItemDeleted(int index)
{
    if (!ComponentState().Contains(csLoading))
        FItemIndex = SelectionAfterDelete(FItemIndex, index);
    RebuildWidget();
}

void TCustomComboBox::ItemsCleared()
{
    // Emptying the list empties the edit part too.
    if (!ComponentState().Contains(csLoading)) {
        FItemIndex = -1;
        FText.clear();
    }
    RebuildWidget();
}

void TCustomComboBox::SetItemIndex(int value)
{
    if (ComponentState().Contains(csLoading)) {
        // The items may come after the index in a form definition: applied in Loaded.
        FItemIndex = value;
        return;
    }
    // Out-of-range values clear the selection: with 3 items, 5 or -2 gives -1.
    if (value < -1 || value >= Count())
        value = -1;
    if (value == FItemIndex)
        return;
    FItemIndex = value;
    // Only the edit styles keep their own text; in the list styles GetText reads the selected
    // item.
    if (HasEditPart())
        FText = value >= 0 ? FItems->Get(value) : QString();
    ShowSelectionInWidget();
}

QString TCustomComboBox::GetText() const
{
    if (HasEditPart())
        return FText;
    return FItemIndex >= 0 ? FItems->Get(FItemIndex) : QString();
}

void TCustomComboBox::SetTextValue(const QString &value)
{
    if (HasEditPart()) {
        FText = ApplyCharCase(value, FCharCase);
    } else {
        // A list cannot show any text: the item of that text is selected, if there is one.
        const int index = FindStringExact(value);
        // Text that matches no item leaves the selection as it was.
        if (index >= 0)
            FItemIndex = index;
    }
    ShowSelectionInWidget();
}

void TCustomComboBox::Loaded()
{
    const int index = FItemIndex;
    // The saved index is cleared first. Otherwise SetItemIndex would see no change and skip it;
    // this way the index is checked against the items that have now loaded. For example, a saved 2
    // with 3 items selects item 2 and takes its text.
    FItemIndex = -1;
    TNativeControl::Loaded();
    SetItemIndex(index);
}

void TCustomComboBox::CMTextChanged(TMessage &m)
{
    // Text written by code changes the display only; no event of the list.
    DispatchFrom(inherited::StaticClass(), m);
}

void TCustomComboBox::Clear()
{
    FItems->Clear();
    FText.clear();
    ShowSelectionInWidget();
}

void TCustomComboBox::DeleteSelected()
{
    // FItemIndex itself is moved by the OnDeleted callback.
    if (FItemIndex >= 0)
        FItems->Delete(FItemIndex);
}

int TCustomComboBox::FindString(const QString &prefix, int startAfter) const
{
    const int n = Count();
    // The search wraps around, starting just after startAfter: with 4 items and startAfter 2 it
    // tries 3, 0, 1 and then 2. An empty list skips the loop, so there is no division by zero.
    for (int k = 1; k <= n; ++k) {
        const int i = (startAfter + k) % n;
        // For a negative startAfter the % can give a negative result; those steps are skipped.
        if (i >= 0 && FItems->Get(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

int TCustomComboBox::FindStringExact(const QString &text, int startAfter) const
{
    const int n = Count();
    for (int k = 1; k <= n; ++k) {
        const int i = (startAfter + k) % n;
        if (i >= 0 && FItems->Get(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TCustomComboBox::SetStyle(TComboBoxStyle value)
{
    if (FStyle == value)
        return;
    FStyle = value;
    // Being editable and being owner-drawn are fixed when the widget is made, so a new style needs
    // a new widget.
    if (WidgetIfCreated()) {
        // Another kind of window: made anew.
        DestroyWnd();
        CreateWnd();
    }
}

void TCustomComboBox::SetDropDownCount(int value)
{
    FDropDownCount = value;
    // The value is stored as given, but the widget always shows at least one row.
    if (QComboBox *combo = Combo())
        combo->setMaxVisibleItems(std::max(1, value));
}

void TCustomComboBox::SetItemHeight(int value)
{
    // Zero and negative heights are ignored.
    if (value > 0)
        FItemHeight = value;
}

void TCustomComboBox::SetCharCase(TEditCharCase value)
{
    FCharCase = value;
    // The case rule applies to the current text at once, not only to what is typed later.
    if (HasEditPart()) {
        FText = ApplyCharCase(FText, value);
        ShowSelectionInWidget();
    }
}

bool TCustomComboBox::DroppedDown() const
{
    auto *combo = static_cast<TComboWidget *>(Combo());
    // This reads the widget's own flag, which is set after showPopup and cleared in hidePopup,
    // rather than Qt's view.
    return combo && combo->PopupShown();
}

void TCustomComboBox::SetDroppedDown(bool value)
{
    if (value == DroppedDown())
        return;
    QComboBox *combo = static_cast<QComboBox *>(Widget());
    // This goes through TComboWidget's overrides, so opening and closing send their notifications
    // as a click would.
    if (value)
        combo->showPopup();
    else
        combo->hidePopup();
}

int TCustomComboBox::DroppedTopIndex() const
{
    if (!DroppedDown())
        return -1;
    // The top item is the one under the first pixel of the list; if nothing is there, 0 is
    // returned.
    const QModelIndex top = Combo()->view()->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void TCustomComboBox::SetDroppedTopIndex(int value)
{
    if (!DroppedDown() || Count() == 0)
        return;
    QAbstractItemView *view = Combo()->view();
    // The index is clamped into the list: with 10 items, 15 scrolls item 9 to the top.
    view->scrollTo(view->model()->index(std::clamp(value, 0, Count() - 1), Combo()->modelColumn()),
                   QAbstractItemView::PositionAtTop);
}

TRect TCustomComboBox::DroppedItemRect(int index) const
{
    if (!DroppedDown() || index < 0 || index >= Count())
        return {};
    QAbstractItemView *view = Combo()->view();
    // Only the visible part of the item counts, and it is returned in the box's own coordinates;
    // an item scrolled out of view gives an empty rectangle.
    const QRect item =
        view->visualRect(view->model()->index(index, Combo()->modelColumn())).intersected(view->viewport()->rect());
    if (item.isEmpty())
        return {};
    const QPoint topLeft = Combo()->mapFromGlobal(view->viewport()->mapToGlobal(item.topLeft()));
    return TRect(topLeft.x(), topLeft.y(), topLeft.x() + item.width(), topLeft.y() + item.height());
}

// ---- Edit part -----------------------------------------------------------------------------------

int TCustomComboBox::SelStart() const
{
    // While the selection is kept, the widget shows none, so the stored values are the answer.
    if (QLineEdit *edit = EditPart(); edit && !FSelectionKept)
        return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return FSelStart;
}

void TCustomComboBox::SetSelStart(int value)
{
    // Clamped to the text: with "abc", a value of 10 puts the caret at 3.
    FSelStart = std::clamp(value, 0, static_cast<int>(Text().size()));
    FSelLength = 0;
    if (QLineEdit *edit = EditPart(); edit && !FSelectionKept) {
        edit->deselect();
        edit->setCursorPosition(FSelStart);
    }
}

int TCustomComboBox::SelLength() const
{
    if (QLineEdit *edit = EditPart(); edit && !FSelectionKept)
        return static_cast<int>(edit->selectedText().size());
    return FSelLength;
}

void TCustomComboBox::SetSelLength(int value)
{
    const int start = SelStart();
    FSelStart = start;
    // The length cannot run past the text: with "abcdef" and a start of 4, a value of 5 gives 2.
    FSelLength = std::clamp(value, 0, static_cast<int>(Text().size()) - start);
    if (QLineEdit *edit = EditPart(); edit && !FSelectionKept)
        edit->setSelection(start, FSelLength);
}

QString TCustomComboBox::SelText() const
{
    return Text().mid(SelStart(), SelLength());
}

void TCustomComboBox::SetSelText(const QString &value)
{
    const int start = SelStart();
    const QString text = Text();
    // The selection is replaced and the caret goes after the new text: "hello" with start 1,
    // length 3 and "X" becomes "hXo", with the caret at 2.
    SetText(text.left(start) + value + text.mid(start + SelLength()));
    SetSelStart(start + static_cast<int>(value.size()));
}

void TCustomComboBox::SelectAll()
{
    SetSelStart(0);
    SetSelLength(static_cast<int>(Text().size()));
}

void TCustomComboBox::SetEditReadOnly(bool value)
{
    FEditReadOnly = value;
    QComboBox *combo = Combo();
    if (combo && combo->lineEdit())
        combo->lineEdit()->setReadOnly(value);
}

void TCustomComboBox::KeepSelection()
{
    QLineEdit *edit = EditPart();
    if (!edit || FSelectionKept)
        return;
    FSelStart = SelStart();
    FSelLength = SelLength();
    FSelectionKept = true;
    // Only the drawing of the selection goes; the text and the caret stay where they are. (An edit
    // shows its text from the start instead, and may draw the selection itself: it has
    // HideSelection, the edit part has not.)
    edit->deselect();
}

void TCustomComboBox::ShowSelection()
{
    QLineEdit *edit = EditPart();
    if (!edit || !FSelectionKept)
        return;
    FSelectionKept = false;
    // The text may have changed while the selection was kept, so both values are clamped before
    // they are shown.
    const int size = static_cast<int>(edit->text().size());
    const int start = std::clamp(FSelStart, 0, size);
    edit->setSelection(start, std::clamp(FSelLength, 0, size - start));
}

void TCustomComboBox::WithSelection(const std::function<void(QLineEdit *)> &command)
{
    QLineEdit *edit = EditPart();
    if (!edit)
        return;
    // The kept selection is put back so that the command acts on it; it is hidden again if the box
    // still lacks the focus.
    ShowSelection();
    command(edit);
    // A press may have brought the focus.
    if (QComboBox *combo = Combo(); combo && !combo->hasFocus())
        KeepSelection();
}

TEditMenu &TCustomComboBox::EditMenu()
{
    if (!FEditMenu)
        FEditMenu = std::make_unique<TEditMenu>(std::make_unique<ComboEditMenuField>(*this));
    return *FEditMenu;
}

bool TCustomComboBox::EditPartCommand(TMessage &m)
{
    QLineEdit *edit = EditPart();
    if (!edit)
        return false;
    switch (m.Msg) {
    case WM_KEYDOWN:
        if (!OpensEditMenu(static_cast<WORD>(m.WParam), GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0))
            return false;
        // The menu key reuses the mouse path. KeyboardMenuPoint marks the request as coming from
        // the keyboard, so the menu opens below the caret.
        Perform(WM_CONTEXTMENU, 0, PointToLParam(KeyboardMenuPoint));
        return true;
    case WM_CONTEXTMENU: {
        // The edit part's own menu: not over the button, which leaves the menu to the parents.
        TPoint at = LParamToPoint(m.LParam);
        const TPoint local = ScreenToClient(at);
        if (at != KeyboardMenuPoint && !edit->geometry().contains(QPoint(local.X, local.Y)))
            return false;
        // The menu's commands act on the edit part, so the control takes the focus first when it
        // can.
        if (!Focused() && CanFocus())
            SetFocus();
        if (at == KeyboardMenuPoint) {
            const QPoint below = edit->mapTo(Combo(), BelowCaret(*edit));
            at = ClientToScreen(TPoint(below.x(), below.y()));
        }
        EditMenu().Popup(this, at);
        m.Result = 1;
        return true;
    }
    // In a read-only edit part only Copy passes. The others are taken here without change, so they
    // never reach the widget.
    case WM_UNDO:
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR: {
        // What they change comes back from the widget as typing does (textEdited).
        if (edit->isReadOnly() && m.Msg != WM_COPY)
            return true;
        WithSelection([&](QLineEdit *part) {
            switch (m.Msg) {
            case WM_UNDO: part->undo(); break;
            case WM_CUT: part->cut(); break;
            case WM_COPY: part->copy(); break;
            case WM_PASTE: part->paste(); break;
            default:
                // QLineEdit::del would delete the character after the caret when nothing is
                // selected, but WM_CLEAR only removes a selection.
                if (part->hasSelectedText())
                    part->del();
                break;
            }
        });
        return true;
    }
    default: return false;
    }
}

// ---- Events --------------------------------------------------------------------------------------

void TCustomComboBox::Change()
{
    if (OnChange)
        OnChange(this);
}

void TCustomComboBox::Select()
{
    // With no OnSelect handler, a selection is reported as OnChange.
    if (OnSelect)
        OnSelect(this);
    else
        Change();
}

void TCustomComboBox::DropDown()
{
    if (OnDropDown)
        OnDropDown(this);
}

void TCustomComboBox::CloseUp()
{
    if (OnCloseUp)
        OnCloseUp(this);
}

void DrawListItem(TWinControl *control, TCanvas &canvas, const TStrings &items, const TDrawItemEvent &onDraw,
                  int index, const TRect &rect, TOwnerDrawState state)
{
    canvas.SetFont(control->Font());
    canvas.Brush()->SetColor(state.Contains(odSelected) ? clHighlight : control->Color());
    if (state.Contains(odSelected))
        canvas.Font()->SetColor(clHighlightText);
    if (onDraw) {
        onDraw(control, index, rect, state);
        return;
    }
    canvas.FillRect(rect);
    if (index >= 0 && index < items.Count())
        canvas.TextOut(rect.Left + 2, rect.Top, items.Get(index));
}

void TCustomComboBox::DrawItem(int index, const TRect &rect, TOwnerDrawState state)
{
    DrawListItem(this, *FCanvas, *FItems, OnDrawItem, index, rect, state);
}

void TCustomComboBox::MeasureItem(int index, int &height)
{
    if (FStyle == csOwnerDrawVariable && OnMeasureItem)
        OnMeasureItem(this, index, height);
}

void TCustomComboBox::CNCommand(TMessage &m)
{
    // The notification code is in the high word of WParam.
    switch (static_cast<WORD>(m.WParam >> 16)) {
    case CBN_EDITCHANGE:
        Change();
        break;
    case CBN_SELCHANGE:
        // The text follows the item before Click and Select, so their handlers already see the
        // chosen text.
        if (FItemIndex >= 0)
            SetText(FItems->Get(FItemIndex));
        Click();
        Select();
        break;
    case CBN_DROPDOWN:
        DropDown();
        break;
    case CBN_CLOSEUP:
        CloseUp();
        break;
    case CBN_DBLCLK:
        DblClick();
        break;
    default:
        break;
    }
}

bool TCustomComboBox::TakeItem(int index)
{
    // Choosing the item already selected, or an index out of range, changes nothing and returns
    // false.
    if (index == FItemIndex || index < 0 || index >= Count())
        return false;
    FItemIndex = index;
    if (HasEditPart())
        FText = FItems->Get(index);
    ShowSelectionInWidget();
    return true;
}

void TCustomComboBox::UserSelect(int index, bool closesList)
{
    const bool taken = TakeItem(index);
    // A click in the open list confirms the choice even on the same item: that sends only
    // CBN_SELENDOK. A change sends CBN_SELCHANGE as well.
    if (!taken && !closesList)
        return;
    Notify(CBN_SELENDOK);
    if (taken)
        Notify(CBN_SELCHANGE);
}

void TCustomComboBox::UserEdited(const QString &text)
{
    // Text written by the control itself comes back as textEdited; FSyncing marks those writes so
    // they are ignored.
    if (FSyncing)
        return;
    QComboBox *combo = Combo();
    QLineEdit *edit = combo ? combo->lineEdit() : nullptr;
    // What the edit replaced: the widget tells of its new caret after this.
    const TEditSelection before = FLastSelection;
    QString accepted = text;
    int caret = edit ? edit->cursorPosition() : static_cast<int>(text.size());
    // When the typing rules reject the edit, the beep sounds and the widget gets back the previous
    // text and selection.
    if (!ApplyTypingRules(FText, accepted, before, caret, FCharCase, false, FMaxLength)) {
        MessageBeep();
        if (edit) {
            FSyncing = true;
            edit->setText(FText);
            ShowIn(edit, before);
            FSyncing = false;
        }
        return;
    }
    // Completion happens only when the text grew with the caret at its end. Deleting, or typing in
    // the middle, never completes, so Backspace can remove a completed tail.
    const bool typedAtEnd = accepted.size() > FText.size() && caret == accepted.size();
    FText = accepted;
    // Typed text stands for no item unless completion finds one.
    FItemIndex = -1;
    int selectFrom = caret;
    if (FAutoComplete && FStyle == csDropDown && typedAtEnd) {
        // The first item that begins with what was typed completes the text; its tail is selected.
        const int match = FindString(accepted);
        if (match >= 0) {
            FItemIndex = match;
            // Typing "ap" with an item "Apple" gives "ap" + "ple" = "apple", with "ple" selected
            // from 2, so the next key replaces it.
            FText = accepted + FItems->Get(match).mid(accepted.size());
            selectFrom = static_cast<int>(accepted.size());
        }
    }
    if (combo) {
        // The blocker and FSyncing together keep these writes from coming back as selection or
        // typing.
        const QSignalBlocker block(combo);
        FSyncing = true;
        combo->setCurrentIndex(FItemIndex);
        if (edit) {
            if (edit->text() != FText)
                edit->setText(FText);
            if (selectFrom < FText.size())
                edit->setSelection(selectFrom, static_cast<int>(FText.size()) - selectFrom);
            else
                edit->setCursorPosition(selectFrom);
        }
        FSyncing = false;
    }
    // Sent only after the widget shows the final text, so OnChange sees it.
    Notify(CBN_EDITCHANGE);
}

void TCustomComboBox::CMMouseWheel(TMessage &m)
{
    int delta = 0;
    // Result 1 marks the wheel as handled in every case, even when nothing moves.
    m.Result = 1;
    // An empty list returns here, which also keeps the clamp below from getting an upper bound
    // under 0.
    if (DoMouseWheelMessage(m, delta) || DroppedDown() || Count() == 0)
        return;
    // The list's own handling: one item per notch.
    const int next = std::clamp(FItemIndex + (delta < 0 ? 1 : -1), 0, Count() - 1);
    // From no selection (-1), a step in either direction clamps to item 0.
    UserSelect(next);
}

void TCustomComboBox::WMGetDlgCode(TMessage &m)
{
    m.Result = HasEditPart() ? (DLGC_WANTARROWS | DLGC_WANTCHARS | 0x0008) : DLGC_WANTARROWS;
}

void TCustomComboBox::WMSetFocus(TMessage &m)
{
    DispatchFrom(inherited::StaticClass(), m);
    // The whole text, whatever brought the focus (Tab, code, the window's activation), as the
    // system's combo box does; a press that brought it puts the caret where it lands after this.
    if (HasEditPart())
        SelectAll();
}

void TCustomComboBox::CMWantSpecialKey(TMessage &m)
{
    // Enter and Esc close an open list instead of pressing the form's buttons.
    m.Result = (m.WParam == VK_RETURN || m.WParam == VK_ESCAPE) && DroppedDown() ? 1 : 0;
}

void TCustomComboBox::DefaultHandler(TMessage &message)
{
    // An open list gets the keys first, through ListKey. A closed one only checks for F4 and
    // Alt+Up/Down, which open it.
    if (DroppedDown() ? ListKey(message) : OpensList(message))
        return;
    if (EditPartCommand(message))
        return;
    // Of the keys with Ctrl that stand for a character, the widget hears only the system edit's.
    if (message.Msg == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 &&
        !LineEditTakesCtrlKey(static_cast<WORD>(message.WParam), GetKeyState(VK_SHIFT) < 0))
        return;
    // When the selection is hidden and the message acts at the caret, the selection is restored
    // around the widget's handling.
    if (FSelectionKept && ActsAtCaret(message))
        WithSelection([&](QLineEdit *) { TNativeControl::DefaultHandler(message); });
    else
        TNativeControl::DefaultHandler(message);
}

bool TCustomComboBox::TogglesList(const TMessage &m)
{
    // Alt with an arrow arrives as WM_SYSKEYDOWN.
    return (m.Msg == WM_KEYDOWN && m.WParam == VK_F4) ||
           (m.Msg == WM_SYSKEYDOWN && (m.WParam == VK_UP || m.WParam == VK_DOWN));
}

bool TCustomComboBox::OpensList(const TMessage &m)
{
    if (!TogglesList(m))
        return false;
    SetDroppedDown(true);
    return true;
}

bool TCustomComboBox::ListKey(const TMessage &m)
{
    QAbstractItemView *view = Combo()->view();
    if (m.Msg == WM_CHAR) {
        // Letters search the open list of a list style, and the item found is chosen; an edit part
        // takes them as typing.
        if (HasEditPart())
            return false;
        // The character is passed to the view as a key press, so the view's keyboard search moves
        // its highlight.
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(static_cast<char16_t>(m.WParam))));
        ForwardEventToWidget(view, &e);
        if (view->currentIndex().isValid() && TakeItem(view->currentIndex().row()))
            Notify(CBN_SELCHANGE);
        return true;
    }
    if (m.Msg != WM_KEYDOWN && m.Msg != WM_SYSKEYDOWN)
        return m.Msg == WM_KEYUP || m.Msg == WM_SYSKEYUP;
    const int last = Count() - 1;
    // The view's highlight comes first, because the pointer may have moved it; FItemIndex is used
    // when there is none.
    const int current = view->currentIndex().isValid() ? view->currentIndex().row() : FItemIndex;
    if (TogglesList(m) || m.WParam == VK_RETURN) {
        // The highlighted item (the pointer may have moved it) is chosen as a click in the list
        // chooses it.
        Combo()->hidePopup();
        UserSelect(current, true);
        return true;
    }
    // A page is one row less than the visible count: 8 rows give 7, and 1 or fewer give 1.
    const int page = std::max(1, FDropDownCount - 1);
    int next = current;
    switch (m.WParam) {
    case VK_UP: next = current - 1; break;
    case VK_DOWN: next = current + 1; break;
    case VK_PRIOR: next = current - page; break;
    case VK_NEXT: next = current + page; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = last; break;
    case VK_ESCAPE:
        // What the moves chose stays chosen.
        Combo()->hidePopup();
        Notify(CBN_SELENDCANCEL);
        return true;
    default: return false;
    }
    // In an empty list the move keys are still taken, but they change nothing.
    if (last >= 0) {
        // Each move is a choice, as in the system's list: the list stays open.
        next = std::clamp(next, 0, last);
        view->setCurrentIndex(view->model()->index(next, Combo()->modelColumn()));
        if (TakeItem(next))
            Notify(CBN_SELCHANGE);
    }
    return true;
}

void TCustomComboBox::WndProc(TMessage &m)
{
    switch (m.Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_UNDO:
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
        // In the edit styles these go through ComboWndProc, which here passes them straight to
        // TNativeControl::WndProc.
        if (HasEditPart()) {
            ComboWndProc(m);
            return;
        }
        break;
    default:
        break;
    }
    TNativeControl::WndProc(m);
}

void TCustomComboBox::ComboWndProc(TMessage &m)
{
    TNativeControl::WndProc(m);
}

// ---- Widget --------------------------------------------------------------------------------------

QWidget *TCustomComboBox::CreateNative(QWidget *parent)
{
    auto *combo = new TComboWidget(this, parent);
    // A new widget shows its selection normally, so no selection is kept.
    FSelectionKept = false;
    combo->setEditable(HasEditPart());
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(std::max(1, FDropDownCount));
    if (QLineEdit *edit = combo->lineEdit()) {
        // Qt's completer is removed; completion is done by UserEdited.
        combo->setCompleter(nullptr);
        edit->setReadOnly(FEditReadOnly);
        // As an edit's (Edit.cpp), the edit part takes no text dragged onto it.
        edit->setAcceptDrops(false);
        QObject::connect(edit, &QLineEdit::textEdited, combo, [this](const QString &t) { Guarded([&] { UserEdited(t); }); });
        // The last selection is tracked on every change so that UserEdited knows what a later edit
        // replaced.
        const auto shown = [this, edit] { FLastSelection = SelectionOf(edit); };
        QObject::connect(edit, &QLineEdit::cursorPositionChanged, combo, shown);
        QObject::connect(edit, &QLineEdit::selectionChanged, combo, shown);
    }
    // Qt tells of a key's choice in the closed list when the item changes, and of a click in the
    // open list whatever the item: that one closes the list.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [this](int index) { Guarded([&] { UserSelect(index, true); }); });
    // Filling the widget sets no signal blocker, so FSyncing is what keeps this text from being
    // taken as typing.
    FSyncing = true;
    for (int i = 0; i < Count(); ++i)
        combo->addItem(FItems->Get(i));
    combo->setCurrentIndex(FItemIndex);
    if (combo->lineEdit())
        combo->lineEdit()->setText(FText);
    FSyncing = false;
    return combo;
}

void TCustomComboBox::RebuildWidget()
{
    QComboBox *combo = Combo();
    // While an update is open nothing is rebuilt; OnEndUpdate calls back here once the batch ends.
    if (!combo || FItems->UpdateCount() > 0)
        return;
    const QSignalBlocker block(combo);
    FSyncing = true;
    // The widget's list is emptied and refilled from FItems, and then the selection and text are
    // put back.
    combo->clear();
    for (int i = 0; i < Count(); ++i)
        combo->addItem(FItems->Get(i));
    FSyncing = false;
    ShowSelectionInWidget();
}

void TCustomComboBox::ShowSelectionInWidget()
{
    QComboBox *combo = Combo();
    if (!combo)
        return;
    const QSignalBlocker block(combo);
    FSyncing = true;
    combo->setCurrentIndex(FItemIndex);
    // The text is written only when it differs, so the caret and selection are not disturbed
    // needlessly.
    if (QLineEdit *edit = combo->lineEdit(); edit && edit->text() != FText) {
        edit->setText(FText);
        // The caret goes after the new text, as in the widget.
        if (FSelectionKept) {
            FSelStart = static_cast<int>(FText.size());
            FSelLength = 0;
        }
    }
    // An open list highlights the selection, from where its keys move on.
    if (static_cast<TComboWidget *>(combo)->PopupShown() && FItemIndex >= 0)
        combo->view()->setCurrentIndex(combo->view()->model()->index(FItemIndex, combo->modelColumn()));
    FSyncing = false;
    // Repaints the face, which owner-drawn and focused drop-down lists draw in paintEvent.
    combo->update();
}
