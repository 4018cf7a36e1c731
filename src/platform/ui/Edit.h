#pragma once
// TCustomEdit and TEdit: a one-line text field, with the habits of the system's edit.
//
// Events follow the framework: OnChange fires after every change of the text, by the user (each
// typed character, a paste, a deletion, an undo) and by code (writing Text with a different
// value); writing selection or caret position fires nothing. Typed text obeys CharCase (also text
// set by code), NumbersOnly and MaxLength. MaxLength counts bytes of the system code page, as the
// system's 8-bit edit does (AnsiLength: é, ü and a Chinese character take two), so that a text
// that fits goes whole into a field of that many bytes. A non-digit, or a character that does not
// fit whole, is refused with a beep and changes nothing, the caret stays where it was. A paste
// replaces the selection (or goes in at the caret) and is cut to its leading characters that fit
// whole (text set by code may be longer); of a paste of several lines the edit takes the first, as
// the system's single-line edit does, and of one with a zero character what comes before it (the
// system's clipboard text ends there), and a tab or another character it would show as a blank
// comes in as that blank, so that the text is what the edit shows. Case maps one character to
// one (ß stays ß in upper case). Text an input method composes comes character by character,
// each under the same rules; a character outside the Basic Multilingual Plane comes as its two
// UTF-16 halves and goes in whole (ForwardCharToWidget). Modified turns on with the user's
// changes and off when code sets the text. With AutoSelect the whole text is selected when the
// edit gets the focus by keyboard. A text set by code ends at its first zero character,
// as the window text does, and the caret goes before its first character: an edit too narrow for
// it shows its start. A borderless edit lays its text over its whole width.
//
// The mouse: a click places the caret, a drag or Shift and a click select, a double click selects
// the word under the pointer; a text dragged onto the edit from elsewhere is not taken, as the
// system's edit takes none (nor does a combo box's edit part). A right click focuses the edit and
// opens its own menu (Undo, Cut, Copy, Paste, Delete, Select All, each enabled when it can act:
// EditMenu.h); Shift+F10 and the Menu key open it at the caret. An edit whose PopupMenu is set
// shows that menu instead. A read-only edit takes no typing, cutting, pasting or undo, but shows
// its caret while it has the focus, so that the keys that select can be seen. A password is never
// copied or cut: the menu offers neither, and their keys (Ctrl+C, Ctrl+Insert, Ctrl+X,
// Shift+Delete) do nothing. Neither a read-only edit nor a password takes the composition of the
// desktop's input method (TakesComposition).
//
// Keys: only a key pressed alone or with Shift types; with Alt, Ctrl or the Super key it types
// nothing. Of the keys with Ctrl that stand for a character the edit answers select all, the
// clipboard's and undo (Ctrl+A, C, V, X, Z); the others do nothing (Ctrl+U, Ctrl+H, Ctrl+K ...,
// which Qt's line edit answers on some desktops).
//
// Undo keeps one step, as the system's edit does: Ctrl+Z (or Alt+Backspace, or the menu's Undo)
// takes it back, and the next Ctrl+Z brings it back again. A step is one run of typing: keys that
// type or delete one after another at the caret (a deletion after typing starts a step of its
// own; typing after a deletion, as over a selection, goes on with it). The caret moving other than
// by the typing ends the run, whether the user moved it (a key, a click) or code did (SelStart,
// SelLength, SelectAll), and whether or not the edit has the focus and its window is active. Code
// that sets the text (Text, also to the text it already has; SelText; Clear) empties the undo.
//
// Only the edit with the focus scrolls its text to show the caret. Without the focus an edit shows
// its text from the start, as a text set by code shows, however the focus went (a click, Tab,
// code, another window); its caret and selection, with the end the caret is at, stay what
// SelStart and SelLength read and come back with the focus, where a click then places the caret
// on the text as shown. Without the focus an edit with HideSelection off draws the selection it
// keeps over the text as shown, in the selection colours (Highlight, HighlightedText); one with
// HideSelection on shows none.

#include "platform/ui/NativeControl.h"
#include "platform/ui/StdCtrlsTypes.h"

#include <functional>
#include <memory>

class QLineEdit;
class TEditMenu;

// A selection of an edit's text and the end its caret is at.
struct TEditSelection {
    int Start = 0;
    int Length = 0;
    bool CaretAtStart = false;  // made right to left: the caret before its first character
    bool operator==(const TEditSelection &) const = default;
};

class TCustomEdit : public TNativeControl {
    T_DECLARE_CLASS(TCustomEdit, TNativeControl)

public:
    explicit TCustomEdit(TComponent *AOwner);
    ~TCustomEdit() override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    // In bytes of the system code page (AnsiLength); 0: no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value) { FMaxLength = value < 0 ? 0 : value; }
    bool NumbersOnly() const { return FNumbersOnly; }
    void SetNumbersOnly(bool value) { FNumbersOnly = value; }
    QChar PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(QChar value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    const QString &TextHint() const { return FTextHint; }
    void SetTextHint(const QString &value);

    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    QString SelText() const;
    // Replaces the selection (as typing would, but without the typing rules); fires OnChange. Like
    // any text set by code it empties the undo.
    void SetSelText(const QString &value);
    void SelectAll();
    // Deletes the selection as the Delete key does, a step of the undo; nothing without a
    // selection or in a read-only edit.
    void ClearSelection();
    void Clear() { SetText(QString()); }
    // Copies the selection; nothing for an edit with a PasswordChar.
    void CopyToClipboard();
    // Copies the selection and deletes it; nothing in a read-only edit or one with a PasswordChar.
    void CutToClipboard();
    // Replaces the selection by the clipboard's text, under the typing rules; nothing in a
    // read-only edit.
    void PasteFromClipboard();
    // There is a step to take back (see the head of this file).
    bool CanUndo() const { return FCanUndo; }
    // Takes back the step kept, which the next undo brings back; nothing in a read-only edit.
    void Undo();
    void ClearUndo();

    // ---- Input method ----
    // Not while the edit is read-only (its text is always the value it shows) or shows a
    // PasswordChar, nor once SetTakesComposition(false) refused it for an edit whose text must be
    // typed again where no composition is taken (a password shown as typed): the keys reach the
    // edit as typed, as in the system's password and read-only edits.
    bool TakesComposition() const override;
    void SetTakesComposition(bool value);

    TNotifyEvent OnChange;

    // Keys and presses that go on to the widget act on the edit's caret and selection; the undo
    // keys, the menu (a right click, Shift+F10, the Menu key) and the refusal of a password's
    // clipboard keys are the edit's own.
    void DefaultHandler(TMessage &message) override;

protected:  // message handlers, registered by number in the class description
    void CMTextChanged(TMessage &m);
    void CMEnter(TMessage &m);
    void WMGetDlgCode(TMessage &m);

protected:
    virtual void Change();
    QWidget *CreateNative(QWidget *parent) override;
    QString GetText() const override { return FText; }
    void SetTextValue(const QString &value) override;
    void TextSetAgain() override { ClearUndo(); }
    // The user changed the widget's text: the typing rules decide what stays, and the undo step
    // takes it in.
    void UserEdited(const QString &text);
    // The widget's caret or selection moved: unless the framework's selection stayed what it was
    // (the widget only showed or hid it with the focus), the run of typing has ended.
    void SelectionMoved();
    void ShowInWidget();
    // The selection as the framework has it: the widget's while it has the focus, else the kept.
    TEditSelection Selection() const;
    // Puts a selection in place: into the widget while it has the focus, else into the kept.
    void PutSelection(const TEditSelection &selection);
    // Sets the selection by code (clamped to the text): the run of typing ends.
    void Select(TEditSelection selection);
    // The widget lost Qt's focus: the selection goes into FKept and the widget shows the text from
    // its start.
    void KeepSelection();
    // The widget has Qt's focus: it shows the selection kept.
    void ShowSelection();
    // The selection kept or HideSelection changed: an edit without the focus draws it anew.
    void KeptSelectionChanged();
    // Runs a command of the widget that acts on the selection (the clipboard's), with the
    // selection in the widget also while the edit has no focus.
    void WithSelection(const std::function<void(QLineEdit *)> &command);
    // The edit's own menu, made on first use.
    TEditMenu &EditMenu();
    // Below the caret, in client coordinates: where the menu opened by the keyboard goes.
    TPoint CaretPoint() const;
    // Text margins of the widget for the border style: none inside a borderless edit.
    void ApplyBorderMargins(QLineEdit *edit) const;
    // What Qt's line edit keeps free at each end of its text.
    static constexpr int QLineEditMargin = 2;

    TAlignment FAlignment = taLeftJustify;
    bool FAutoSelect = true;
    TBorderStyle FBorderStyle = bsSingle;
    TEditCharCase FCharCase = ecNormal;
    bool FHideSelection = true;
    int FMaxLength = 0;
    bool FNumbersOnly = false;
    QChar FPasswordChar;
    bool FReadOnly = false;
    bool FTakesComposition = true;  // unless refused by SetTakesComposition
    QString FTextHint;
    bool FModified = false;
    TEditSelection FKept;         // caret and selection while there is no widget or it has no focus
    bool FSelectionKept = false;  // the widget has no focus: the selection is in FKept
    bool FSettingText = false;
    TEditSelection FLastSelection;  // the selection as last seen: what the next user edit replaces
    // Undo: the text and selection one step back (after an undo, one step forward).
    bool FCanUndo = false;
    QString FUndoText;
    TEditSelection FUndoSelection;
    bool FTypingRun = false;    // the next user edit goes on with the step
    bool FDeletingRun = false;  // the step has only deleted so far
    std::unique_ptr<TEditMenu> FEditMenu;
};

class TEdit : public TCustomEdit {
    T_DECLARE_CLASS(TEdit, TCustomEdit)

public:
    explicit TEdit(TComponent *AOwner) : TCustomEdit(AOwner) {}
};

// The length of a text as MaxLength counts it, in an edit and in a combo box's edit part: its bytes
// in the system code page (os::UnicodeToAnsi). ASCII takes one byte, é, ü and a Chinese character
// two, and a character the code page lacks one (it goes as "?").
int AnsiLength(const QString &text);

// How many UTF-16 units the character at `i` takes: two for a surrogate pair, else one (also at
// or past the end of the text).
qsizetype CharWidthAt(const QString &text, qsizetype i);

// The text with the character case applied, one character for one (the simple case mapping: ß
// stays ß in upper case); a surrogate pair is one character.
QString ApplyCharCase(const QString &text, TEditCharCase charCase);

// The text a user's edit leaves after the typing rules of a one-line edit field. The edit replaced
// the range `selected` of `before` (the selection in force before it, or the caret) when `after`
// is that; otherwise what differs between the two is taken as replaced. Of what it put there only
// the first line is taken, with every character the box shows as a blank (a tab, a control
// character) taken as that blank; it is case-mapped, refused when it breaks `numbersOnly`, and
// cut to its leading characters that fit whole (a surrogate pair is one) so that the text stays
// within `maxLength` (AnsiLength; 0: no limit). `caret` is where the caret goes, after what was
// put in. False when nothing of the edit is accepted: not one of its characters fits (unless it
// also deleted more than it added).
bool ApplyTypingRules(const QString &before, QString &after, const TEditSelection &selected, int &caret,
                      TEditCharCase charCase, bool numbersOnly, int maxLength);

// The selection a line edit shows, with the end its caret is at.
TEditSelection SelectionOf(const QLineEdit *edit);
// Shows a selection in a line edit, its caret at the end it belongs to.
void ShowIn(QLineEdit *edit, const TEditSelection &selection);

// A message a line edit acts on at its caret and selection (a key, a typed character, a press,
// release or drag of the left button): it goes on to the widget with the selection kept shown in
// it, also while the widget has no focus (the framework focuses a control before its window is
// active).
bool ActsAtCaret(const TMessage &message);
