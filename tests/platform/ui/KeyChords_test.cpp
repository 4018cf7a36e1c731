// What a key chord types, as the window system delivers it (Qt key events with their modifiers and
// text): only a key pressed alone or with Shift types, in a box and in a list, which looks its
// items up by typed characters. Alt makes a menu key, Ctrl a command; a key with Super is the
// desktop's and reaches no control at all, nor an open list. A character of the layout's third
// level (AltGr) types as any other. And of the keys with Ctrl that stand for a character, Qt's line
// edit hears only those the system's edit has.

#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/HeldKeys.h"

#include "StdTestApp.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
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
    // A key press or release alone, as the window system reports it.
    void Send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
    {
        QKeyEvent e(type, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(form->Window(), &e);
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

// ---- Composed text ---------------------------------------------------------------------------

// Text the desktop's input method composed goes the way typed text goes: to the focused control as
// a key down of its own (VK_PROCESSKEY) and a character each, under the control's typing rules.
class Composition : public KeyChordsBase, public ::testing::Test {
protected:
    Composition()
    {
        for (TWinControl *c : {static_cast<TWinControl *>(edit), static_cast<TWinControl *>(editable),
                               static_cast<TWinControl *>(list)}) {
            c->OnKeyDown = [this](TObject *, WORD &key, TShiftState) { downs.push_back(key); };
            c->OnKeyUp = [this](TObject *, WORD &key, TShiftState) { ups.push_back(key); };
        }
    }
    // What the input method hands the focused widget once a composition is done.
    static void Commit(TWinControl *box, const QString &text)
    {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(box->Widget(), &composed);
    }
    // Whether the widget of `box` takes the input method now.
    static bool TakesInputMethod(TWinControl *box)
    {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(box->Widget(), &query);
        return query.value(Qt::ImEnabled).toBool();
    }
    // An event of the window system, as it comes before Qt handles it.
    static void FromWindowSystem(void *event)
    {
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event, &result);
    }

    std::vector<WORD> downs, ups;
};

// (Compositions into an edit, its length limit and case included, have tests of their own.) The
// keys that compose are plain, whatever the keys before them left: X reports a key's modifiers as
// they were before it, so Ctrl's own release still carries Ctrl, and a commit that came at once
// after it took Ctrl for held.
TEST_F(Composition, GoesAsTypedText)
{
    const auto ctrlEndThenCtrlUp = [this] {
        Send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
        Send(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        Send(QEvent::KeyRelease, Qt::Key_End, Qt::ControlModifier);
        Send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    };
    const struct {
        const char *name;
        TWinControl *box;
        const char *composed;
        const char *result;
        bool readOnly = false;
        std::function<void()> before = nullptr;
    } cases[] = {
        {"an edit", edit, "é", "50é"},
        {"a read-only edit takes none", edit, "é", "50", true},
        {"a list without an edit part looks its items up", list, "Q", "Quiet"},
        {"an edit, right after Ctrl+End and Ctrl's release", edit, "é", "50é", false, ctrlEndThenCtrlUp},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetReadOnly(c.readOnly);
        edit->SetText(QStringLiteral("50"));
        list->SetItemIndex(0);
        if (c.box == edit)
            Focus(edit);
        else
            list->SetFocus();
        if (c.before)
            c.before();
        downs.clear();
        ups.clear();
        Commit(c.box, QString::fromUtf8(c.composed));
        const QString text = c.box == edit ? edit->Text() : list->Text();
        EXPECT_EQ(text.toStdString(), c.result);
        EXPECT_EQ(downs, std::vector<WORD>{VK_PROCESSKEY});
        EXPECT_EQ(ups, std::vector<WORD>{VK_PROCESSKEY});
        EXPECT_GE(GetKeyState(VK_CONTROL), 0) << "Ctrl taken for held";
    }
    edit->SetReadOnly(false);
}

// Every key goes to the input method in its turn, a chord (Alt, Ctrl or Super held) too: the focused
// box never refuses the input method for one, which would hand the chord on at once, before the
// keys an input method that answers later still holds. (That a chord composes nothing and keeps
// its place, the desktop tests show with the desktop's own input methods.)
TEST_F(Composition, AChordKeyGoesToTheInputMethodInItsTurn)
{
    const struct {
        const char *name;
        std::uint16_t state;
    } cases[] = {
        {"alone", 0},
        {"Shift", XCB_MOD_MASK_SHIFT},
        {"AltGr", XCB_MOD_MASK_5},
        {"Alt", XCB_MOD_MASK_1},
        {"Ctrl", XCB_MOD_MASK_CONTROL},
        {"Super", XCB_MOD_MASK_4},
    };
    Focus(edit);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        xcb_key_press_event_t press{};
        press.response_type = XCB_KEY_PRESS;
        press.detail = 26;  // the key of e
        press.state = c.state;
        FromWindowSystem(&press);
        EXPECT_TRUE(TakesInputMethod(edit));
        xcb_key_release_event_t release = press;
        release.response_type = XCB_KEY_RELEASE;
        FromWindowSystem(&release);
        EXPECT_TRUE(TakesInputMethod(edit)) << "after the key";
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(TakesInputMethod(edit)) << "after the event loop's turn";
}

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

// Whether a press or a repeat reaches a control depends only on the Super key held with it; a
// key's release is dropped exactly when its first press was and nothing of it reached a control
// since. A held key's repeats come as a release and a press both marked as repeats, or as presses
// alone.
TEST_F(SuperKeys, AKeyComesUpExactlyWhenItCameDown)
{
    struct Event {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool repeat = false;
    };
    constexpr auto kPress = QEvent::KeyPress;
    constexpr auto kRelease = QEvent::KeyRelease;
    constexpr Qt::KeyboardModifiers kSuper = Qt::MetaModifier;
    const struct {
        const char *name;
        std::vector<Event> events;
        int downs, ups;
    } cases[] = {
        {"pressed alone, released with Super held",
         {{kPress, Qt::Key_Left, kNone}, {kRelease, Qt::Key_Left, kSuper}},
         1,
         1},
        {"pressed with Super, released after it",
         {{kPress, Qt::Key_Left, kSuper}, {kRelease, Qt::Key_Left, kNone}},
         0,
         0},
        {"pressed with Super, repeated and released with it",
         {{kPress, Qt::Key_Left, kSuper},
          {kRelease, Qt::Key_Left, kSuper, true},
          {kPress, Qt::Key_Left, kSuper, true},
          {kRelease, Qt::Key_Left, kSuper}},
         0,
         0},
        {"pressed with Super, held on after it came up: the later repeats reach the box",
         {{kPress, Qt::Key_Left, kSuper},
          {kRelease, Qt::Key_Left, kNone, true},
          {kPress, Qt::Key_Left, kNone, true},
          {kRelease, Qt::Key_Left, kNone}},
         1,
         1},
        {"held through a Super press, released before it",
         {{kPress, Qt::Key_Left, kNone},
          {kRelease, Qt::Key_Left, kNone, true},
          {kPress, Qt::Key_Left, kNone, true},
          {kPress, Qt::Key_Super_L, kNone},
          {kRelease, Qt::Key_Left, kSuper, true},
          {kPress, Qt::Key_Left, kSuper, true},
          {kRelease, Qt::Key_Left, kSuper},
          {kRelease, Qt::Key_Super_L, kSuper}},
         2,
         1},
        {"held through a Super press, its repeats unmarked (a press of a key down is a repeat)",
         {{kPress, Qt::Key_Left, kNone},
          {kPress, Qt::Key_Left, kNone},
          {kPress, Qt::Key_Super_L, kNone},
          {kPress, Qt::Key_Left, kSuper},
          {kRelease, Qt::Key_Left, kSuper},
          {kRelease, Qt::Key_Super_L, kSuper}},
         2,
         1},
        {"pressed and released alone", {{kPress, Qt::Key_Left, kNone}, {kRelease, Qt::Key_Left, kNone}}, 1, 1},
    };
    edit->SetFocus();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        downs = ups = 0;
        for (const Event &e : c.events)
            Send(e.type, e.key, e.modifiers, e.repeat);
        EXPECT_EQ(downs, c.downs);
        EXPECT_EQ(ups, c.ups);
        EXPECT_GE(GetKeyState(VK_LEFT), 0) << "still down";
    }
}

// ---- Held keys -------------------------------------------------------------------------------

// The window system's word on the keyboard, as a test sets it.
class TestKeyboard : public KeyboardProbe {
public:
    bool RepeatsArePressesAlone() override { return pressesAlone; }
    std::optional<bool> KeyDown(quint32) override
    {
        ++asked;
        return down;
    }
    bool pressesAlone = false;
    bool down = false;
    int asked = 0;
};

// A key held down reaches the focused control as the system gives it: one key down, a key down
// again for each repeat (the key already down: bit 30 of the key data) with its character, and one
// key up when the key really came up.
class HeldKey : public KeyChordsBase, public ::testing::Test {
protected:
    HeldKey()
    {
        SetKeyboardProbe(&keyboard);
        edit->WindowProc = [this, proc = edit->WindowProc](TMessage &m) {
            if (m.Msg == WM_KEYDOWN && m.WParam == 'A')
                heard.push_back(m.LParam & (1 << 30) ? "repeat" : "down");
            else if (m.Msg == WM_KEYUP && m.WParam == 'A')
                heard.push_back("up");
            proc(m);
        };
    }
    ~HeldKey() override { SetKeyboardProbe(nullptr); }

    TestKeyboard keyboard;
    std::vector<std::string> heard;
};

// X sends a held key's repeats as a release and a press of the same time, which Qt marks as
// repeats only when it finds the press queued behind the release; or, asked to, presses alone. The
// window system is asked about a release Qt left unmarked, unless it sends repeats as presses alone:
// then every release is the key coming up. Every press sent as a new one goes down, however soon
// after the key came up.
TEST_F(HeldKey, GoesDownOnceRepeatsAsKeyDownsAndComesUpOnce)
{
    struct Event {
        QEvent::Type type;
        ulong time;
        bool marked = false;     // by Qt as a repeat's
        bool stillDown = false;  // a release: the window system holds the key down when asked
    };
    constexpr auto kPress = QEvent::KeyPress;
    constexpr auto kRelease = QEvent::KeyRelease;
    const struct {
        const char *name;
        std::vector<Event> events;
        std::vector<std::string> heard;
        bool pressesAlone = false;  // the window system sends repeats as presses alone
    } cases[] = {
        {.name = "each repeat's press found behind its release",
         .events = {{kPress, 100},
                    {kRelease, 600, true},
                    {kPress, 600, true},
                    {kRelease, 633, true},
                    {kPress, 633, true},
                    {kRelease, 650}},
         .heard = {"down", "repeat", "repeat", "up"}},
        {.name = "each repeat's press arriving after its release was handled",
         .events = {{kPress, 100},
                    {kRelease, 600, false, true},
                    {kPress, 600},
                    {kRelease, 633, false, true},
                    {kPress, 633},
                    {kRelease, 650}},
         .heard = {"down", "repeat", "repeat", "up"}},
        {.name = "repeats as presses alone",
         .events = {{kPress, 100}, {kPress, 600}, {kPress, 633}, {kRelease, 650}},
         .heard = {"down", "repeat", "repeat", "up"}},
        {.name = "the input method took a repeat's press",
         .events = {{kPress, 100},
                    {kRelease, 600, false, true},
                    {kRelease, 633, false, true},
                    {kPress, 633},
                    {kRelease, 650}},
         .heard = {"down", "repeat", "up"}},
        // Also the events of a repeat that came as the key was let go: its press goes down anew.
        {.name = "tapped again in the millisecond it came up",
         .events = {{kPress, 100}, {kRelease, 600}, {kPress, 600}, {kRelease, 610}},
         .heard = {"down", "up", "down", "up"}},
        {.name = "tapped three times, each in the millisecond of the release before",
         .events = {{kPress, 100}, {kRelease, 600}, {kPress, 600}, {kRelease, 633}, {kPress, 633}, {kRelease, 640}},
         .heard = {"down", "up", "down", "up", "down", "up"}},
        {.name = "let go and pressed again before the release was handled",
         .events = {{kPress, 100}, {kRelease, 200, false, true}, {kPress, 250}, {kRelease, 300}},
         .heard = {"down", "up", "down", "up"}},
        {.name = "repeats as presses alone, as the window system says it sends them: a release is never asked about",
         .events = {{kPress, 100}, {kPress, 600}, {kPress, 633}, {kRelease, 650, false, true}},
         .heard = {"down", "repeat", "repeat", "up"},
         .pressesAlone = true},
        {.name = "repeats as presses alone, tapped again in the millisecond it came up (Qt marks both)",
         .events = {{kPress, 100}, {kRelease, 200, true}, {kPress, 200, true}, {kRelease, 300}},
         .heard = {"down", "up", "down", "up"},
         .pressesAlone = true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetText(QStringLiteral("50"));
        Focus(edit);
        heard.clear();
        keyboard.pressesAlone = c.pressesAlone;
        keyboard.asked = 0;
        for (const Event &e : c.events) {
            keyboard.down = e.stillDown;
            QKeyEvent event(e.type, Qt::Key_A, Qt::NoModifier, 38, 0x61, 0, QStringLiteral("a"), e.marked);
            event.setTimestamp(e.time);
            QApplication::sendEvent(form->Window(), &event);
        }
        EXPECT_EQ(heard, c.heard);
        const auto downs =
            std::count_if(c.heard.begin(), c.heard.end(), [](const std::string &h) { return h != "up"; });
        EXPECT_EQ(edit->Text().toStdString(), "50" + std::string(downs, 'a')) << "a character for each key down";
        EXPECT_GE(GetKeyState('A'), 0) << "still down";
        if (c.pressesAlone) {
            EXPECT_EQ(keyboard.asked, 0) << "the window system asked at a release";
        }
    }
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
