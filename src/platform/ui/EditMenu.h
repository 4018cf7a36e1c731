#pragma once
// TEditMenu: the menu of a text field's own commands, as the system's edit opens it on a right
// click, on Shift+F10 and on the Menu key: Undo, Cut, Copy, Paste, Delete and Select All, in the
// system's order, each enabled only when it can act at the moment the menu opens. A read-only
// field offers nothing that changes its text, a password field neither Cut nor Copy, and Paste
// needs text on the clipboard. The field answers the questions and runs the chosen command
// (TEditMenuField): an edit through its own methods, the edit part of a combo box through the
// messages a subclass sees, so that it may refuse a command as it refuses the command's key.
// GUI thread only.

#include "platform/runtime/GraphicsTypes.h"
#include "platform/runtime/Messages.h"

#include <memory>

class QLineEdit;
class QPoint;
class TComponent;
class TPopupMenu;

// Just below the caret of a line edit, in its own coordinates: where the menu the keyboard opens goes.
QPoint BelowCaret(const QLineEdit &edit);
// Shift+F10 and the Menu key (a WM_KEYDOWN with this state of Ctrl and Shift): they open the
// focused field's menu as a right click does.
bool OpensEditMenu(WORD key, bool control, bool shift);
// Ctrl+X, Shift+Delete, Ctrl+C and Ctrl+Insert: the keys that cut or copy in a text field.
bool CutsOrCopies(WORD key, bool control, bool shift);

// The text field a TEditMenu acts on.
class TEditMenuField {
public:
    virtual ~TEditMenuField() = default;

    virtual bool CanUndo() const = 0;
    virtual bool ReadOnly() const = 0;
    virtual bool Password() const = 0;
    virtual int SelLength() const = 0;
    virtual int TextLength() const = 0;

    virtual void Undo() = 0;
    virtual void Cut() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    virtual void Delete() = 0;
    virtual void SelectAll() = 0;
};

class TEditMenu {
public:
    explicit TEditMenu(std::unique_ptr<TEditMenuField> field);
    ~TEditMenu();
    TEditMenu(const TEditMenu &) = delete;
    TEditMenu &operator=(const TEditMenu &) = delete;

    // Shows the menu at a screen point for `owner` (its PopupComponent) and runs the command
    // chosen, if any.
    void Popup(TComponent *owner, TPoint screen);

private:
    std::unique_ptr<TEditMenuField> FField;
    std::unique_ptr<TPopupMenu> FMenu;
};
