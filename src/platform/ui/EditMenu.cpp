/*
 * Builds and shows a text field's own menu, and tells which keys open it and which cut or copy.
 * The menu is made from kEditCommands on the first Popup and then kept. Each Popup asks the
 * TEditMenuField again which commands can act, enables those items and shows the menu. A chosen
 * item runs its command on that same field. The key tests compare a key and the state of Ctrl and
 * Shift with fixed lists of chords.
 */
#include "platform/ui/EditMenu.h"

#include "platform/runtime/Events.h"
#include "platform/ui/Menus.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

bool ClipboardHasText()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard && !clipboard->text().isEmpty();
}

// Shared by Cut and Delete: both need a selection to remove and a field that may change.
bool CanChangeSelection(const TEditMenuField &f)
{
    return f.SelLength() > 0 && !f.ReadOnly();
}

// The commands of the menu, in the system's order, each with the rule that enables it.
struct EditCommand {
    const char *name;  // nullptr: a line
    const char *caption;
    bool (*enabled)(const TEditMenuField &);
    void (*run)(TEditMenuField &);
};

// Popup pairs menu items with this table by position, item i with entry i, so the lines stay
// entries here with null rules.
const EditCommand kEditCommands[] = {
    {"Undo", "&Undo", [](const TEditMenuField &f) { return f.CanUndo() && !f.ReadOnly(); },
     [](TEditMenuField &f) { f.Undo(); }},
    {nullptr, cLineCaption, nullptr, nullptr},
    {"Cut", "Cu&t", [](const TEditMenuField &f) { return CanChangeSelection(f) && !f.Password(); },
     [](TEditMenuField &f) { f.Cut(); }},
    {"Copy", "&Copy", [](const TEditMenuField &f) { return f.SelLength() > 0 && !f.Password(); },
     [](TEditMenuField &f) { f.Copy(); }},
    {"Paste", "&Paste", [](const TEditMenuField &f) { return !f.ReadOnly() && ClipboardHasText(); },
     [](TEditMenuField &f) { f.Paste(); }},
    {"Delete", "&Delete", CanChangeSelection, [](TEditMenuField &f) { f.Delete(); }},
    {nullptr, cLineCaption, nullptr, nullptr},
    {"SelectAll", "Select &All", [](const TEditMenuField &f) { return f.SelLength() < f.TextLength(); },
     [](TEditMenuField &f) { f.SelectAll(); }},
};

// A key with the state of Ctrl and Shift it needs.
struct ChordKey {
    WORD key;
    bool control;
    bool shift;
};

// Shift+F10, and the Menu key alone or with Shift.
constexpr ChordKey kMenuKeys[] = {{VK_F10, false, true}, {VK_APPS, false, false}, {VK_APPS, false, true}};
// Ctrl+X and Shift+Delete cut, Ctrl+C and Ctrl+Insert copy.
constexpr ChordKey kCutCopyKeys[] = {
    {'X', true, false}, {VK_DELETE, false, true}, {'C', true, false}, {VK_INSERT, true, false}};

// True only when an entry matches the key and both modifier states exactly; Ctrl+Shift+X, for one,
// matches no entry.
template <std::size_t N>
bool Among(const ChordKey (&keys)[N], WORD key, bool control, bool shift)
{
    return std::any_of(std::begin(keys), std::end(keys),
                       [&](const ChordKey &k) { return k.key == key && k.control == control && k.shift == shift; });
}

}  // namespace

QPoint BelowCaret(const QLineEdit &edit)
{
    // Qt reports the caret in a rectangle centred on it, as high as the line.
    const QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // One pixel under the caret's rectangle, at its middle, so the menu opens clear of the line.
    return QPoint(caret.center().x(), caret.bottom() + 1);
}

bool OpensEditMenu(WORD key, bool control, bool shift)
{
    return Among(kMenuKeys, key, control, shift);
}

bool CutsOrCopies(WORD key, bool control, bool shift)
{
    return Among(kCutCopyKeys, key, control, shift);
}

TEditMenu::TEditMenu(std::unique_ptr<TEditMenuField> field) : FField(std::move(field)) {}

TEditMenu::~TEditMenu() = default;

void TEditMenu::Popup(TComponent *owner, TPoint screen)
{
    if (!FMenu) {
        FMenu = std::make_unique<TPopupMenu>(nullptr);
        FMenu->SetName(QStringLiteral("EditMenu"));
        for (const EditCommand &command : kEditCommands) {
            auto *item = new TMenuItem(FMenu.get());
            item->SetCaption(QLatin1String(command.caption));
            if (command.name) {
                item->SetName(QLatin1String(command.name));
                // The item keeps this menu and the command's run function, and runs it on the
                // field the menu owns; a line gets no handler.
                item->OnClick = [this, run = command.run](TObject *) { run(*FField); };
            }
            FMenu->Items()->Add(item);
        }
    }
    // Worked out again at every opening, since the selection, clipboard and undo change in
    // between; a line has no rule and keeps its state.
    for (int i = 0; i < FMenu->Items()->Count(); ++i)
        if (const auto enabled = kEditCommands[i].enabled)
            FMenu->Items()->Items(i)->SetEnabled(enabled(*FField));
    FMenu->SetPopupComponent(owner);
    FMenu->Popup(screen.X, screen.Y);
}
