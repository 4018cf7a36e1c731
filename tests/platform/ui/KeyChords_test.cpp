// What a key chord types, as the window system delivers it (Qt key events with their modifiers and
// text): only a key pressed alone or with Shift types, in a box and in a list, which looks its
// items up by typed characters. Alt makes a menu key, Ctrl a command; a key with Super is the
// desktop's and reaches no control at all, nor an open list. A character of the layout's third
// level (AltGr) types as any other. And of the keys with Ctrl that stand for a character, Qt's line
// edit hears only those the system's edit has.

#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"

#include "StdTestApp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class KeyChordsBase {
protected:
    KeyChordsBase()
    {
        form->SetBounds(0, 0, 300, 160);
        Place(edit, 10);
        Place(editable, 40);
        Place(list, 70);
        list->SetStyle(csDropDownList);
        list->Items()->SetText(QStringLiteral("20 Hz\n5 kHz\nQuiet\n@ home\nLow\n1 kHz\n- 3 dB"));
        list->SetItemIndex(0);
        edit->SetText(QStringLiteral("50"));
        editable->SetText(QStringLiteral("LK"));
        for (TComboBox *c : {editable, list})
            c->OnChange = [this](TObject *) { ++changes; };
        edit->OnChange = [this](TObject *) { ++changes; };
        form->Show();
    }
    ~KeyChordsBase() { delete form; }

    void Place(TWinControl *c, int top)
    {
        c->SetParent(form);
        c->SetBounds(10, top, 150, 22);
    }
    // Focuses a box with its caret at the end of its text.
    template <class Box>
    void Focus(Box *box)
    {
        box->SetFocus();
        box->SetSelStart(static_cast<int>(box->Text().size()));
    }
    // A key pressed and released as the window system reports it.
    void Press(int key, Qt::KeyboardModifiers modifiers, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(form->Window(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(form->Window(), &release);
    }

    TForm *form = new TForm(nullptr);
    TEdit *edit = new TEdit(form);
    TComboBox *editable = new TComboBox(form);
    TComboBox *list = new TComboBox(form);
    int changes = 0;
};

struct ChordCase {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;            // what the window system gives as the key's text
    const char *typed = "";      // what a box takes: the text, or nothing
    const char *item = "20 Hz";  // the item the list chooses
};

void PrintTo(const ChordCase &c, std::ostream *os)
{
    *os << c.name;
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

const ChordCase kChordCases[] = {
    {.name = "a key alone types", .key = Qt::Key_5, .modifiers = kNone, .text = "5", .typed = "5", .item = "5 kHz"},
    {.name = "Shift with a letter types",
     .key = Qt::Key_Q,
     .modifiers = Qt::ShiftModifier,
     .text = "Q",
     .typed = "Q",
     .item = "Quiet"},
    // The window system reports the third level's key as a group switch, neither as Alt nor as Ctrl.
    {.name = "AltGr's third level types, @ on a German layout",
     .key = Qt::Key_At,
     .modifiers = Qt::GroupSwitchModifier,
     .text = "@",
     .typed = "@",
     .item = "@ home"},
    {.name = "Alt with a letter", .key = Qt::Key_Q, .modifiers = Qt::AltModifier, .text = "q"},
    {.name = "Alt+Shift with a letter",
     .key = Qt::Key_Q,
     .modifiers = Qt::AltModifier | Qt::ShiftModifier,
     .text = "Q"},
    {.name = "Alt with a digit", .key = Qt::Key_5, .modifiers = Qt::AltModifier, .text = "5"},
    {.name = "Alt+Space", .key = Qt::Key_Space, .modifiers = Qt::AltModifier, .text = " "},
    {.name = "Super with a letter", .key = Qt::Key_L, .modifiers = Qt::MetaModifier, .text = "l"},
    {.name = "Super with a digit", .key = Qt::Key_1, .modifiers = Qt::MetaModifier, .text = "1"},
    {.name = "Ctrl+Alt with a digit", .key = Qt::Key_1, .modifiers = kCtrlAlt, .text = "1"},
    {.name = "Ctrl+Alt with a minus", .key = Qt::Key_Minus, .modifiers = kCtrlAlt, .text = "-"},
    {.name = "Ctrl with a digit", .key = Qt::Key_1, .modifiers = Qt::ControlModifier, .text = "1"},
    {.name = "Ctrl+Space", .key = Qt::Key_Space, .modifiers = Qt::ControlModifier, .text = ""},
};

class KeyChords : public KeyChordsBase, public ::testing::TestWithParam<ChordCase> {};

TEST_P(KeyChords, TypeOnlyAloneOrWithShift)
{
    const ChordCase &c = GetParam();
    const QString text = QString::fromLatin1(c.text);
    const int changed = c.typed[0] != '\0' ? 1 : 0;

    Focus(edit);
    Press(c.key, c.modifiers, text);
    EXPECT_EQ(edit->Text().toStdString(), std::string("50") + c.typed) << "an edit";

    Focus(editable);
    Press(c.key, c.modifiers, text);
    EXPECT_EQ(editable->Text().toStdString(), std::string("LK") + c.typed) << "a list with an edit part";

    list->SetFocus();
    Press(c.key, c.modifiers, text);
    EXPECT_EQ(list->Text().toStdString(), c.item) << "a list without one";
    EXPECT_FALSE(list->DroppedDown()) << "a list without one";

    EXPECT_EQ(changes, 3 * changed);
    list->SetDroppedDown(false);
}

INSTANTIATE_TEST_SUITE_P(Chords, KeyChords, ::testing::ValuesIn(kChordCases), stdtest::ParamName());

// ---- Super keys ------------------------------------------------------------------------------

// Counts the key messages the focused controls hear (OnKeyDown, OnKeyPress, OnKeyUp).
class SuperKeys : public KeyChordsBase, public ::testing::Test {
protected:
    SuperKeys()
    {
        for (TWinControl *c : {static_cast<TWinControl *>(edit), static_cast<TWinControl *>(editable),
                               static_cast<TWinControl *>(list)}) {
            c->OnKeyDown = [this](TObject *, WORD &, TShiftState) { ++downs; };
            c->OnKeyPress = [this](TObject *, QChar &) { ++chars; };
            c->OnKeyUp = [this](TObject *, WORD &, TShiftState) { ++ups; };
        }
    }
    // A key press or release alone, as the window system reports it.
    void Send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
    {
        QKeyEvent e(type, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(form->Window(), &e);
    }

    int downs = 0, chars = 0, ups = 0;
};

// The keys that move, delete, choose and leave in a box or a list: with the Super key they are the
// desktop's, and no control hears them.
TEST_F(SuperKeys, ReachNoControl)
{
    struct Key {
        const char *name;
        int key;
        const char *text;
    };
    const Key keys[] = {{"Up", Qt::Key_Up, ""},
                        {"Down", Qt::Key_Down, ""},
                        {"PgUp", Qt::Key_PageUp, ""},
                        {"PgDn", Qt::Key_PageDown, ""},
                        {"Home", Qt::Key_Home, ""},
                        {"End", Qt::Key_End, ""},
                        {"Backspace", Qt::Key_Backspace, "\b"},
                        {"Delete", Qt::Key_Delete, "\x7f"},
                        {"Tab", Qt::Key_Tab, "\t"},
                        {"Return", Qt::Key_Return, "\r"}};
    const std::pair<TWinControl *, const char *> boxes[] = {
        {edit, "an edit"}, {editable, "an editable list"}, {list, "a list"}};
    for (const auto &[box, where] : boxes)
        for (const Key &k : keys) {
            SCOPED_TRACE(std::string(where) + ", Super+" + k.name);
            edit->SetText(QStringLiteral("50"));
            editable->SetText(QStringLiteral("LK"));
            list->SetItemIndex(1);
            box->SetFocus();
            edit->SetSelStart(1);
            editable->SetSelStart(1);
            changes = downs = chars = ups = 0;
            Press(k.key, Qt::MetaModifier, QString::fromLatin1(k.text));
            EXPECT_TRUE(box->Focused());
            EXPECT_EQ(edit->Text().toStdString(), "50");
            EXPECT_EQ(editable->Text().toStdString(), "LK");
            EXPECT_EQ(list->Text().toStdString(), "5 kHz");
            EXPECT_FALSE(list->DroppedDown());
            list->SetDroppedDown(false);
            EXPECT_EQ(changes, 0);
            EXPECT_EQ(downs, 0);
            EXPECT_EQ(chars, 0);
            EXPECT_EQ(ups, 0);
        }
}

// A key's release is dropped exactly when its press was: one pressed alone comes up also when the
// Super key went down meanwhile; one pressed with it stays silent, its repeats and release too,
// also when the Super key comes up first.
TEST_F(SuperKeys, AKeyComesUpExactlyWhenItCameDown)
{
    edit->SetFocus();
    Send(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    Send(QEvent::KeyRelease, Qt::Key_Left, Qt::MetaModifier);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1) << "pressed alone, released with Super held";

    downs = ups = 0;
    Send(QEvent::KeyPress, Qt::Key_Left, Qt::MetaModifier);
    Send(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, true);
    Send(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(downs, 0) << "pressed with Super, repeated and released after it";
    EXPECT_EQ(ups, 0) << "pressed with Super, repeated and released after it";

    Send(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    Send(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(downs, 1) << "the same key alone again";
    EXPECT_EQ(ups, 1) << "the same key alone again";
}

// An open drop-down list holds the keys while it is open: the window system gives them to the
// list, not to the control's own widget. With the Super key they choose nothing there either.
TEST_F(SuperKeys, ChooseNothingInAnOpenList)
{
    editable->Items()->Assign(list->Items());
    for (TComboBox *box : {editable, list}) {
        SCOPED_TRACE(box == editable ? "an editable list" : "a list");
        box->SetFocus();
        box->SetItemIndex(1);
        box->SetDroppedDown(true);
        QWidget *popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QWidget *receiver = popup->focusWidget() ? popup->focusWidget() : popup;
        for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Return}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::MetaModifier);
            QApplication::sendEvent(receiver, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::MetaModifier);
            QApplication::sendEvent(receiver, &release);
        }
        EXPECT_TRUE(box->DroppedDown());
        EXPECT_EQ(box->ItemIndex(), 1);
        EXPECT_EQ(changes, 0);
        box->SetDroppedDown(false);
    }
}

// Records the keys with Ctrl that reach a widget.
class CtrlKeySpy : public QObject {
public:
    explicit CtrlKeySpy(QWidget *widget) { widget->installEventFilter(this); }
    std::vector<std::string> heard;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & Qt::ControlModifier)
            heard.push_back(QKeySequence(key->keyCombination()).toString().toStdString());
        return false;
    }
};

class CtrlKeys : public KeyChordsBase, public ::testing::Test {};

// Qt's line edit answers keys of its own on some desktops: Ctrl+U empties it, Ctrl+H deletes, Ctrl+K
// deletes to the end, Ctrl+E goes there, Ctrl+Shift+A selects nothing; a combo box opens its list on
// Ctrl+Space. None reaches it; the keys of the system's edit do.
TEST_F(CtrlKeys, QtsLineEditHearsOnlyThoseOfTheSystemsEdit)
{
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{Qt::Key_U, Qt::ControlModifier},
                        {Qt::Key_H, Qt::ControlModifier},
                        {Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier},
                        {Qt::Key_K, Qt::ControlModifier},
                        {Qt::Key_E, Qt::ControlModifier},
                        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier},
                        {Qt::Key_Space, Qt::ControlModifier},
                        {Qt::Key_A, Qt::ControlModifier},
                        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier}};
    const std::vector<std::string> systems = {"Ctrl+A", "Ctrl+Shift+Left"};
    for (TWinControl *box : {static_cast<TWinControl *>(edit), static_cast<TWinControl *>(editable)}) {
        CtrlKeySpy spy(box->Widget());
        box->SetFocus();
        for (const Key &k : keys)
            Press(k.key, k.modifiers, QString());
        EXPECT_EQ(spy.heard, systems) << (box == edit ? "an edit" : "a list with an edit part");
    }
}

}  // namespace
