#pragma once
// Menus: TMenu holds the tree of TMenuItem under its root item Items(); TMainMenu is the menu bar
// of a form, TPopupMenu a context menu shown at a screen position.
//
// The Qt side (a QMenuBar, a QMenu) is built when first asked for and kept in step with the items.
// When ScriptedAnswers() gives answers (tests) Popup does not open a window: it takes the
// scripted choice.
//
// The keyboard takes a form's menu bar as the system's: a tap of Alt, or F10, gives the bar the
// keyboard with its first entry highlighted (the arrows, Enter and Esc then act on the bar) and
// takes it back; Alt with an entry's hotkey chooses that entry (TMainMenu::IsMenuKey).

#include "platform/ui/MenuItem.h"

#include "platform/runtime/GraphicsTypes.h"

class QMenuBar;

class TMenu : public TComponent {
    T_DECLARE_CLASS(TMenu, TComponent)

public:
    explicit TMenu(TComponent *AOwner);
    ~TMenu() override;

    TMenuItem *Items() const { return FItems; }
    // The item with that shortcut anywhere in the tree, or nullptr.
    TMenuItem *FindItemByShortCut(TShortCut shortCut) const;
    // Runs the click of the visible, enabled item with that shortcut; false when there is none.
    bool IsShortCut(TShortCut shortCut);

    void GetChildren(const TGetChildProc &Proc, TComponent *Root) override;

protected:
    friend class TMenuItem;
    // The tree changed: bring the shown menu up to date.
    virtual void RootChanged() {}

private:
    TMenuItem *FItems;
};

class TMainMenu : public TMenu {
    T_DECLARE_CLASS(TMainMenu, TMenu)

public:
    explicit TMainMenu(TComponent *AOwner);
    ~TMainMenu() override;

    // The menu bar that shows the root items; created on first use, without a parent (the form
    // that uses this menu places it above its client area).
    QMenuBar *MenuBar();

    // A key the focused control of the bar's form passes on before its own handling (after the
    // menu's shortcuts); true when the bar took it, false also while the bar is not shown.
    //  - F10 alone gives the bar the keyboard, or takes it back, as a tap of Alt does (which the
    //    bar sees by itself).
    //  - Alt with a letter or digit, and the letter or digit alone while the bar has the keyboard,
    //    chooses the shown top-level entry whose hotkey it is: its drop-down opens with the first
    //    item highlighted, an entry without one is clicked. An entry's hotkey is the character
    //    after its '&', else its first character; a hotkey that two shown entries share chooses
    //    none (while the bar has the keyboard the key is taken all the same).
    bool IsMenuKey(WORD key, TShiftState shift);

protected:
    void RootChanged() override;

private:
    // The bar holds the keyboard (F10 or a tap of Alt gave it).
    bool HasKeyboard() const;
    void ToggleKeyboard();
    // The shown top-level entry whose hotkey is `key` (upper case); nullptr when none or several.
    TMenuItem *EntryOfHotkey(QChar key) const;
    void ChooseEntry(TMenuItem *entry);

    QMenuBar *FMenuBar = nullptr;
};

class TPopupMenu : public TMenu {
    T_DECLARE_CLASS(TPopupMenu, TMenu)

public:
    explicit TPopupMenu(TComponent *AOwner);
    ~TPopupMenu() override;

    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool value) { FAutoPopup = value; }
    TComponent *PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent *value) { FPopupComponent = value; }
    TPoint PopupPoint() const { return FPopupPoint; }

    // Shows the menu at the screen position and runs the click of the chosen item (none when the
    // menu is dismissed). OnPopup runs first.
    virtual void Popup(int X, int Y);
    TNotifyEvent OnPopup;

    // The drop-down that shows the root items (for painting and tests).
    QMenu *Menu();

protected:
    void RootChanged() override;
    virtual void DoPopup(TObject *Sender);

private:
    bool FAutoPopup = true;
    TComponent *FPopupComponent = nullptr;
    TPoint FPopupPoint{-1, -1};
};
