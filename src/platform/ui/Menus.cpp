#include "platform/ui/Menus.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/ControlsWidget.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

T_IMPLEMENT_CLASS(TMenu) {}

T_IMPLEMENT_CLASS(TMainMenu) {}

T_IMPLEMENT_CLASS(TPopupMenu)
{
    b.Bool("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
    b.Event("OnPopup", &TPopupMenu::OnPopup);
}

namespace {

TMenuItem *FindShortCut(TMenuItem *parent, TShortCut shortCut)
{
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem *item = parent->Items(i);
        if (item->ShortCut() == shortCut)
            return item;
        if (TMenuItem *found = FindShortCut(item, shortCut))
            return found;
    }
    return nullptr;
}

// The hotkey of a menu entry: the character after its '&', else its first character (upper case).
QChar EntryHotkey(const QString &caption)
{
    const QChar marked = GetHotkey(caption);
    if (!marked.isNull())
        return marked;
    const QString shown = StripHotkey(caption);
    return shown.isEmpty() ? QChar() : shown[0].toUpper();
}

}  // namespace

// ---- TMenu -------------------------------------------------------------------------------------

TMenu::TMenu(TComponent *AOwner) : TComponent(AOwner), FItems(new TMenuItem(this))
{
    FItems->SetMenu(this);
}

TMenu::~TMenu()
{
    Destroying();
    // The root item is owned by this menu; TComponent's destructor would free it after this
    // object's parts are gone, so free it here while the menu is still whole.
    delete FItems;
}

TMenuItem *TMenu::FindItemByShortCut(TShortCut shortCut) const
{
    return shortCut == scNone ? nullptr : FindShortCut(FItems, shortCut);
}

bool TMenu::IsShortCut(TShortCut shortCut)
{
    TMenuItem *item = FindItemByShortCut(shortCut);
    if (!item || !item->Showing() || !item->Enabled())
        return false;
    item->Click();
    return true;
}

void TMenu::GetChildren(const TGetChildProc &Proc, TComponent *Root)
{
    FItems->GetChildren(Proc, Root);
}

// ---- TMainMenu ---------------------------------------------------------------------------------

TMainMenu::TMainMenu(TComponent *AOwner) : TMenu(AOwner) {}

TMainMenu::~TMainMenu()
{
    Destroying();
    delete FMenuBar;
    FMenuBar = nullptr;
}

QMenuBar *TMainMenu::MenuBar()
{
    if (!FMenuBar) {
        FMenuBar = new QMenuBar();
        RootChanged();
    }
    return FMenuBar;
}

void TMainMenu::RootChanged()
{
    if (!FMenuBar)
        return;
    FMenuBar->clear();
    for (int i = 0; i < Items()->Count(); ++i)
        FMenuBar->addAction(Items()->Items(i)->Action());
}

bool TMainMenu::IsMenuKey(WORD key, TShiftState shift)
{
    if (!FMenuBar || !FMenuBar->isVisible())
        return false;
    const bool alt = shift.Contains(ssAlt);
    const bool ctrl = shift.Contains(ssCtrl);
    if (key == VK_F10 && !alt && !ctrl && !shift.Contains(ssShift)) {
        ToggleKeyboard();
        return true;
    }
    const bool hotkey = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    const bool keyboard = HasKeyboard();
    if (!hotkey || ctrl || !(alt || keyboard))
        return false;
    TMenuItem *entry = EntryOfHotkey(QChar(key));
    if (entry)
        ChooseEntry(entry);
    return entry || keyboard;
}

bool TMainMenu::HasKeyboard() const
{
    // The bar holds the focus of its window while it has the keyboard (also in a window that is
    // not active yet).
    return FMenuBar && FMenuBar->window()->focusWidget() == FMenuBar;
}

void TMainMenu::ToggleKeyboard()
{
    // Qt's bar takes the keyboard, and gives it back, on a tap of Alt that reaches its window: F10
    // makes such a tap there, past the framework's routing of keys.
    QWidget *window = FMenuBar->window();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    ForwardEventToWidget(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    ForwardEventToWidget(window, &release);
}

TMenuItem *TMainMenu::EntryOfHotkey(QChar key) const
{
    TMenuItem *found = nullptr;
    for (int i = 0; i < Items()->Count(); ++i) {
        TMenuItem *entry = Items()->Items(i);
        if (!entry->Visible() || entry->IsLine() || EntryHotkey(entry->Caption()) != key)
            continue;
        if (found)
            return nullptr;
        found = entry;
    }
    return found;
}

void TMainMenu::ChooseEntry(TMenuItem *entry)
{
    if (entry->Count() == 0) {
        // The bar gives the keyboard back before the click runs (it may open a window).
        if (HasKeyboard())
            ToggleKeyboard();
        entry->Click();
        return;
    }
    FMenuBar->setActiveAction(entry->Action());
    QMenu *drop = entry->SubMenu();
    if (!drop->isVisible())
        return;
    for (QAction *action : drop->actions())
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            drop->setActiveAction(action);
            break;
        }
}

// ---- TPopupMenu --------------------------------------------------------------------------------

TPopupMenu::TPopupMenu(TComponent *AOwner) : TMenu(AOwner) {}

TPopupMenu::~TPopupMenu() = default;

QMenu *TPopupMenu::Menu()
{
    return Items()->SubMenu();
}

void TPopupMenu::RootChanged() {}

void TPopupMenu::DoPopup(TObject *Sender)
{
    if (OnPopup)
        OnPopup(Sender);
}

void TPopupMenu::Popup(int X, int Y)
{
    FPopupPoint = TPoint(X, Y);
    DoPopup(this);
    if (TScriptedAnswers *script = ScriptedAnswers()) {
        if (TMenuItem *item = script->PopupShown(*this))
            item->Click();
        return;
    }
    QMenu *menu = Menu();
    // The chosen action runs its item's click through its own connection.
    menu->exec(QPoint(X, Y));
}
