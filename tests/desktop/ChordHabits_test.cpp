// Key chords that the system's controls answer with nothing, typed with real keys into each kind of
// box and list of the editor: a key with Alt is a menu key and types nothing, nor does one with
// Super or with Ctrl+Alt; a list without an edit part chooses nothing by a key with Alt, Ctrl or
// Super; Qt's own line-edit keys (Ctrl+U, Ctrl+H, Ctrl+Space) do nothing. A key with Super belongs
// to the desktop: no control hears it, so it neither moves nor deletes, nor moves the focus, nor
// acts as Enter. A list that refuses typing refuses a letter typed after an Alt chord as well.
//
// After each chord the test reads a box's text through the clipboard (Ctrl+A, Ctrl+C): the same
// text shows it unchanged and still focused (each box's text differs from its neighbours'). A
// list without an edit part still focused opens on F4. Then the test presses Enter, makes a frame
// of its own on the same link (the marker) and waits for it: the processor receives the frames in
// the order the editor gives them, so a frame the chord or Enter made would have come before the
// marker's. In a list without an edit part the marker comes once more between the chord and
// Enter: a list the chord opened would take its click.
//
// A channel name's length limit counts the bytes of the names' code page alike for a letter typed,
// composed with a dead key (German layout) or committed by an input method (IBus pinyin).
//
// Keys typed with no delay between them each count. A key held down acts at each repeat the X
// server makes, and comes up once: a button that clicks when Space comes up clicks once.

#include "desktop/Editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace desktop {
namespace {

// A key typed after a chord.
struct Stroke {
    const char *key;  // keysym
    std::vector<const char *> modifiers = {};
    // It closes the menu or list the chord opened: it is typed once that shows, and its closing is
    // waited for.
    bool closesPopup = false;
};

struct Chord {
    const char *name;
    const char *key;  // keysym
    std::vector<const char *> modifiers;
    std::vector<Stroke> then = {};  // keys typed after it, before the text is read again
};

const Chord kChords[] = {
    {.name = "Alt with a letter no menu takes", .key = "q", .modifiers = {"Alt_L"}},
    {.name = "Alt with a letter two menus share", .key = "l", .modifiers = {"Alt_L"}},
    {.name = "Alt+Shift with a letter", .key = "q", .modifiers = {"Alt_L", "Shift_L"}},
    {.name = "Alt with a digit", .key = "5", .modifiers = {"Alt_L"}},
    {.name = "Alt+Space", .key = "space", .modifiers = {"Alt_L"}},
    {.name = "Super with a letter", .key = "l", .modifiers = {"Super_L"}},
    {.name = "Super with a digit", .key = "1", .modifiers = {"Super_L"}},
    {.name = "Ctrl+Alt with a digit", .key = "1", .modifiers = {"Control_L", "Alt_L"}},
    {.name = "Ctrl+Alt with a minus", .key = "minus", .modifiers = {"Control_L", "Alt_L"}},
    {.name = "Ctrl+1", .key = "1", .modifiers = {"Control_L"}},
    {.name = "Ctrl+U", .key = "u", .modifiers = {"Control_L"}},
    {.name = "Ctrl+H", .key = "h", .modifiers = {"Control_L"}},
    {.name = "Ctrl+Shift+H", .key = "h", .modifiers = {"Control_L", "Shift_L"}},
    {.name = "Ctrl+Space", .key = "space", .modifiers = {"Control_L"}},
};

// Keys with Super that a control would answer alone. The window manager takes none of them (the
// desktop starts it without its keys with Super), so each reaches the editor.
const Chord kSuperKeys[] = {
    {.name = "Super+Up", .key = "Up", .modifiers = {"Super_L"}},
    {.name = "Super+Down", .key = "Down", .modifiers = {"Super_L"}},
    {.name = "Super+Page Up", .key = "Prior", .modifiers = {"Super_L"}},
    {.name = "Super+Page Down", .key = "Next", .modifiers = {"Super_L"}},
    {.name = "Super+Home", .key = "Home", .modifiers = {"Super_L"}},
    {.name = "Super+End", .key = "End", .modifiers = {"Super_L"}},
    {.name = "Super+Backspace", .key = "BackSpace", .modifiers = {"Super_L"}},
    {.name = "Super+Delete", .key = "Delete", .modifiers = {"Super_L"}},
    {.name = "Super+Tab", .key = "Tab", .modifiers = {"Super_L"}},
    {.name = "Super+Return", .key = "Return", .modifiers = {"Super_L"}},
};

// Alt chords, each ended as a user ends it, then End and a letter: however the chord ended, the
// letter is taken as one typed alone, so a list that refuses typing refuses it.
const Chord kChordsThenALetter[] = {
    {.name = "Alt+Down, Alt+Up (the list opened and closed), End, x",
     .key = "Down",
     .modifiers = {"Alt_L"},
     .then = {{.key = "Up", .modifiers = {"Alt_L"}, .closesPopup = true}, {.key = "End"}, {.key = "x"}}},
    {.name = "Alt+Q, End, x", .key = "q", .modifiers = {"Alt_L"}, .then = {{.key = "End"}, {.key = "x"}}},
    {.name = "Alt+Shift+5, End, x",
     .key = "5",
     .modifiers = {"Alt_L", "Shift_L"},
     .then = {{.key = "End"}, {.key = "x"}}},
    // The first Esc closes the menu and leaves the menu bar chosen, as on the system; the second
    // leaves the menu bar.
    {.name = "Alt+F, Esc, Esc (the File menu opened and closed), End, x",
     .key = "f",
     .modifiers = {"Alt_L"},
     .then = {{.key = "Escape", .closesPopup = true}, {.key = "Escape"}, {.key = "End"}, {.key = "x"}}},
};

// On a German layout ´ is a dead key: ´ then e composes é. Each chord, then a composition: a list
// that refuses typing refuses the composed letter as it refuses a typed one, and a dead key or a
// letter pressed with Super composes nothing.
const Chord kChordsThenAComposition[] = {
    {.name = "Alt+Down, Alt+Up (the list opened and closed), ´, e",
     .key = "Down",
     .modifiers = {"Alt_L"},
     .then = {{.key = "Up", .modifiers = {"Alt_L"}, .closesPopup = true}, {.key = "dead_acute"}, {.key = "e"}}},
    {.name = "Alt+Q, ´, e", .key = "q", .modifiers = {"Alt_L"}, .then = {{.key = "dead_acute"}, {.key = "e"}}},
    {.name = "Alt tapped, Esc, ´, e",
     .key = "Alt_L",
     .modifiers = {},
     .then = {{.key = "Escape"}, {.key = "dead_acute"}, {.key = "e"}}},
    {.name = "Alt+Down, Alt+Up, Super+´, Super+e",
     .key = "Down",
     .modifiers = {"Alt_L"},
     .then = {{.key = "Up", .modifiers = {"Alt_L"}, .closesPopup = true},
              {.key = "dead_acute", .modifiers = {"Super_L"}},
              {.key = "e", .modifiers = {"Super_L"}}}},
};

// The payloads of the frames of `command` that begin with `prefix`, in the order they came.
std::vector<std::string> Frames(const ChildProcess &sim, const char *command, const std::string &prefix)
{
    std::vector<std::string> found;
    for (const std::string &payload : Received(sim, command))
        if (payload.rfind(prefix, 0) == 0)
            found.push_back(payload);
    return found;
}

// A control the chords are typed into, and what it sends.
struct Control {
    const char *command;
    std::string prefix;  // the start of the payloads that carry its value
    // It sends its value on every Enter and on leaving it, changed or not (a PEQ band's field): each
    // frame must then carry the value it had. Otherwise no frame may come at all.
    bool resends = false;
    bool hasText = true;           // a box, or a list with an edit part: its text is read
    std::function<void()> focus;   // puts the focus in it
    std::function<void()> marker;  // makes the marker's frame and waits for it
};

class ChordHabits : public Editor {
protected:
    void SetUp() override
    {
        Editor::SetUp();
        if (!HasFatalFailure())
            StartConnected();
    }

    // The chord, then the keys after it.
    void Press(const Chord &chord)
    {
        const int popups = desk->Popups();
        desk->Key(chord.key, chord.modifiers);
        for (const Stroke &stroke : chord.then) {
            if (!stroke.closesPopup) {
                desk->Key(stroke.key, stroke.modifiers);
                continue;
            }
            ASSERT_TRUE(Until([&] { return desk->Popups() > popups; })) << "the chord opened nothing";
            desk->Key(stroke.key, stroke.modifiers);
            ASSERT_TRUE(Until([&] { return desk->Popups() == popups; })) << stroke.key << " closed nothing";
        }
    }

    // The focused control is a list: F4 opens it, and Esc closes it again, choosing nothing.
    bool ListFocused()
    {
        const int popups = desk->Popups();
        desk->Key("F4");
        if (!Until([&] { return desk->Popups() > popups; }))
            return false;
        desk->Key("Escape");
        return Until([&] { return desk->Popups() == popups; });
    }

    // Each chord, typed into the control and followed by Enter, leaves its text, its focus and the
    // processor as they were.
    void TypeEachChord(const Control &control, std::span<const Chord> chords)
    {
        for (const Chord &chord : chords) {
            SCOPED_TRACE(chord.name);
            const std::vector<std::string> before = Frames(*sim, control.command, control.prefix);
            control.focus();
            if (control.hasText) {
                const QString text = Copied();
                if (text.isEmpty()) {
                    ADD_FAILURE() << "nothing copied from the box";
                    continue;
                }
                ASSERT_NO_FATAL_FAILURE(Press(chord));
                EXPECT_EQ(Copied().toStdString(), text.toStdString()) << "the text changed or the focus moved";
            } else {
                ASSERT_NO_FATAL_FAILURE(Press(chord));
                EXPECT_TRUE(ListFocused()) << "F4 opened no list: the focus moved, or the chord left the list open";
                // The list must still be closed: an open one would take the marker's click.
                control.marker();
                if (HasFatalFailure())
                    return;
                control.focus();
            }
            desk->Key("Return");
            control.marker();
            if (HasFatalFailure())
                return;
            const std::vector<std::string> after = Frames(*sim, control.command, control.prefix);
            const std::vector<std::string> sent(after.begin() + static_cast<std::ptrdiff_t>(before.size()),
                                                after.end());
            if (!control.resends) {
                EXPECT_EQ(sent, std::vector<std::string>{}) << control.command << " sent";
                continue;
            }
            ASSERT_FALSE(before.empty()) << "no value sent before the chord";
            EXPECT_FALSE(sent.empty()) << "Enter sent nothing";
            for (const std::string &payload : sent)
                EXPECT_EQ(payload, before.back()) << control.command << " sent with another value";
        }
    }

    // The marker of the main window's Out 1 page: a click on the bypass button of the ninth PEQ band
    // (it toggles, so every click sends that band).
    void ToggleLastOutOneBand()
    {
        const std::size_t count = Frames(*sim, "PEQ", "02 08").size();
        // The table lays out rows of 26 pixels from 15 down, and columns of 93 pixels.
        desk->Click(OutOneTable(4 * 93 + 78 + 39, 15 + 26 * 8 + 7 + 10));
        ASSERT_TRUE(Until([&] { return Frames(*sim, "PEQ", "02 08").size() > count; }))
            << "the marker never came (an open list takes its click)\n"
            << sim->Output();
    }

    // A point of Out 1's PEQ table: `x`, `y` from its top left.
    QPoint OutOneTable(int x, int y) const
    {
        return desk->ClientRect(main).topLeft() + QPoint(0, kMenuBarHeight) +
               ControlRect(Form("TfmMain"), QStringLiteral("peqPeqOut1")).topLeft() + QPoint(x, y);
    }

    // Set sends the names that changed and closes the dialog; then the marker.
    void SetNames(Window names)
    {
        desk->Click(At(names, "TfmChNameList", "btnOK"));
        ASSERT_TRUE(Until([&] { return desk->Find("Channel Name") == 0; }));
        ASSERT_NO_FATAL_FAILURE(SendMarker());
    }

    // A click in the first band's frequency field of Out 1's PEQ table.
    void ClickFirstFrequency() { desk->Click(OutOneTable(40 + 46, 22 + 10)); }

    // Out 1's page, its first band sent as it is (Enter in its frequency field sends it).
    void ShowOutOneWithFirstBandSent()
    {
        desk->Click(At(main, "TfmMain", "rzbMenuOut1", true));
        ClickFirstFrequency();
        desk->Key("Return");
        ASSERT_TRUE(Until([&] { return !Frames(*sim, "PEQ", "02 00").empty(); })) << sim->Output();
    }

    // Types `keys` into the control, which sends a new value, and waits for it.
    void Step(const Control &control, const std::function<void()> &keys)
    {
        const std::vector<std::string> before = Frames(*sim, control.command, control.prefix);
        control.focus();
        keys();
        control.marker();
        if (HasFatalFailure())
            return;
        const std::vector<std::string> after = Frames(*sim, control.command, control.prefix);
        ASSERT_TRUE(!after.empty() && (before.empty() || after.back() != before.back())) << sim->Output();
    }

    // Out 1's high-pass slope list; a click on its text focuses it.
    Control SlopeList()
    {
        return {.command = "HIGH_PASS",
                .prefix = "02 ",
                .focus = [this] { desk->Click(At(main, "TfmMain", "rzcLowCutSlopOut1", true) - QPoint(20, 0)); },
                .marker = [this] { ToggleLastOutOneBand(); }};
    }

    // Out 1's box on the Delay page.
    Control DelayBox()
    {
        return {.command = "DELAY",
                .prefix = "02 ",
                .focus = [this] { desk->Click(At(main, "TfmMain", "cvdDelayOut1", true)); },
                .marker = [this] { SendMarker(); }};
    }

    // The first band's type list of Out 1's PEQ table, reached from its frequency field by Tab (past
    // Q and gain).
    Control PeqTypeList()
    {
        return {.command = "PEQ",
                .prefix = "02 00",
                .resends = true,
                .hasText = false,
                .focus =
                    [this] {
                        ClickFirstFrequency();
                        for (int i = 0; i < 3; ++i)
                            desk->Key("Tab");
                    },
                .marker = [this] { ToggleLastOutOneBand(); }};
    }

    // The Test Tone dialog, from its menu key Alt+T; 0 if it does not open.
    Window OpenTestTone()
    {
        desk->Key("t", {"Alt_L"});
        return Opened("Input Signal Select");
    }

    // The frequency list of the Test Tone dialog shown in `test`. A click on the list opens it; Esc
    // closes it again and leaves it focused. The marker: Pink Noise (mode 01), then Analog Input
    // (00) again; the list's sine wave, were it chosen, would send mode 03.
    Control TestToneList(Window test)
    {
        return {.command = "WORK_MODE",
                .prefix = "03 ",
                .hasText = false,
                .focus =
                    [this, test] {
                        desk->Click(At(test, "TfmTest", "cbSineFreq"));
                        desk->Key("Escape");
                    },
                .marker =
                    [this, test] {
                        const std::size_t pink = Frames(*sim, "WORK_MODE", "01 ").size();
                        const std::size_t analog = Frames(*sim, "WORK_MODE", "00 ").size();
                        desk->Click(At(test, "TfmTest", "rbPinkNoise") - QPoint(40, 0));
                        desk->Click(At(test, "TfmTest", "rbAnalogIn") - QPoint(40, 0));
                        ASSERT_TRUE(Until([&] {
                            return Frames(*sim, "WORK_MODE", "01 ").size() > pink &&
                                   Frames(*sim, "WORK_MODE", "00 ").size() > analog;
                        })) << "the marker never came (an open list takes its click)\n"
                            << sim->Output();
                    }};
    }

    // The Delay page, Out 1's delay set to 7 ms: its text then tells it from the boxes beside it.
    void ShowDelayOfItsOwn()
    {
        desk->Click(At(main, "TfmMain", "rzbMenuDelay", true));
        Step(DelayBox(), [&] {
            desk->Key("a", {"Control_L"});
            desk->Type("7");
            desk->Key("Return");
        });
    }

    // Out 1's page, its high-pass filter on (the slope then counts).
    void ShowOutOneWithHighPass()
    {
        desk->Click(At(main, "TfmMain", "rzbMenuOut1", true));
        desk->Click(At(main, "TfmMain", "rzbLowCutBypassOut1", true));
        ASSERT_TRUE(Until([&] {
            const auto frames = Frames(*sim, "HIGH_PASS", "02 ");
            return !frames.empty() && frames.back().substr(frames.back().size() - 2) != "00";
        })) << sim->Output();
    }
};

TEST_F(ChordHabits, TypeNothingIntoTheSlopeList)
{
    ASSERT_NO_FATAL_FAILURE(ShowOutOneWithHighPass());
    TypeEachChord(SlopeList(), kChords);
}

TEST_F(ChordHabits, RefuseALetterAfterAnAltChordInTheSlopeList)
{
    ASSERT_NO_FATAL_FAILURE(ShowOutOneWithHighPass());
    TypeEachChord(SlopeList(), kChordsThenALetter);
}

TEST_F(ChordHabits, SuperKeysActNowhereInTheSlopeList)
{
    ASSERT_NO_FATAL_FAILURE(ShowOutOneWithHighPass());
    const Control list = SlopeList();
    // One step up from LK -48, the last slope, so that Down, Page Down and End have somewhere to go.
    ASSERT_NO_FATAL_FAILURE(Step(list, [&] { desk->Key("Up"); }));
    TypeEachChord(list, kSuperKeys);
}

TEST_F(ChordHabits, TypeNothingIntoADelayBox)
{
    ASSERT_NO_FATAL_FAILURE(ShowDelayOfItsOwn());
    TypeEachChord(DelayBox(), kChords);
}

TEST_F(ChordHabits, SuperKeysActNowhereInADelayBox)
{
    ASSERT_NO_FATAL_FAILURE(ShowDelayOfItsOwn());
    TypeEachChord(DelayBox(), kSuperKeys);
}

TEST_F(ChordHabits, TypeNothingIntoAPeqFrequency)
{
    ASSERT_NO_FATAL_FAILURE(ShowOutOneWithFirstBandSent());
    TypeEachChord({.command = "PEQ",
                   .prefix = "02 00",
                   .resends = true,
                   .focus = [&] { ClickFirstFrequency(); },
                   .marker = [&] { ToggleLastOutOneBand(); }},
                  kChords);
}

TEST_F(ChordHabits, ChooseNothingInAPeqTypeList)
{
    ASSERT_NO_FATAL_FAILURE(ShowOutOneWithFirstBandSent());
    TypeEachChord(PeqTypeList(), kChords);
}

TEST_F(ChordHabits, SuperKeysActNowhereInAPeqTypeList)
{
    ASSERT_NO_FATAL_FAILURE(ShowOutOneWithFirstBandSent());
    const Control list = PeqTypeList();
    // The second type, so that Up, Page Up and Home have somewhere to go.
    ASSERT_NO_FATAL_FAILURE(Step(list, [&] { desk->Key("Down"); }));
    TypeEachChord(list, kSuperKeys);
}

TEST_F(ChordHabits, TypeNothingIntoAChannelName)
{
    // Set sends the names that changed and closes the dialog.
    TypeEachChord({.command = "CHANNEL_NAME",
                   .prefix = "",
                   .focus = [&] { ASSERT_NE(OpenChannelNames(), 0u); },
                   .marker =
                       [&] {
                           const Window names = desk->Find("Channel Name");
                           ASSERT_NE(names, 0u);
                           desk->Click(At(names, "TfmChNameList", "btnOK"));
                           ASSERT_TRUE(Until([&] { return desk->Find("Channel Name") == 0; }));
                           SendMarker();
                       }},
                  kChords);
}

// The German layout, which the desktop has from before the editor starts: AltGr+Q is @, ´ is a
// dead key.
class GermanLayout : public ChordHabits {
protected:
    void SetUp() override
    {
        Editor::SetUp();
        if (HasFatalFailure())
            return;
        ChildProcess layout("/usr/bin/setxkbmap", {"-display", desk->Display(), "de"}, Path("setxkbmap.log"));
        ASSERT_TRUE(layout.WaitEnded(10000));
        ASSERT_EQ(layout.ExitStatus(), 0) << layout.Output();
        StartConnected();
    }
};

// A character of the layout's third level types as it always has.
TEST_F(GermanLayout, AltGrTypesItsCharacterIntoAChannelName)
{
    const Window names = OpenChannelNames();
    ASSERT_NE(names, 0u);
    desk->Key("End");
    desk->Key("q", {"ISO_Level3_Shift"});
    ASSERT_NO_FATAL_FAILURE(SetNames(names));
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"), std::vector<std::string>{"00 49 6E 41 40 00 00 00 00"});  // InA@
}

// The input method composes into a box that takes typing, in a fresh one too: ´ then e is é, which
// the names' code page (the system's, GBK) has, as A8 A6, and ^ then Space is ^. A dead key or a
// letter pressed with Super or Alt composes nothing and types nothing, and the plain letter after
// such a dead key types itself; a chord also ends a composition under way. Caps Lock is no chord.
// The length limit counts a composed é as a typed one: two bytes of the eight. Each row types after
// the name of one box, the next row into the next box (Tab); the box's text is read through the
// clipboard.
TEST_F(GermanLayout, ComposeIntoAChannelName)
{
    const struct {
        const char *name;
        std::vector<Stroke> keys;
        const char *text;  // UTF-8
        const char *sent;  // its field, as the processor receives it
    } rows[] = {
        {.name = "Super or Alt on the dead key and its letter, then ´ e",
         .keys = {{"dead_acute", {"Super_L"}},
                  {"e", {"Super_L"}},
                  {"dead_acute", {"Alt_L"}},
                  {"e", {"Alt_L"}},
                  {"dead_acute"},
                  {"e"}},
         .text = "InAé",
         .sent = "00 49 6E 41 A8 A6 00 00 00"},
        {.name = "Alt on the dead key, its letter alone; ^ Space",
         .keys = {{"dead_acute", {"Alt_L"}}, {"e"}, {"dead_circumflex"}, {"space"}},
         .text = "InBe^",
         .sent = "01 49 6E 42 65 5E 00 00 00"},
        {.name = "´ e three times, the third past the limit",
         .keys = {{"dead_acute"}, {"e"}, {"dead_acute"}, {"e"}, {"dead_acute"}, {"e"}},
         .text = "Out1éé",
         .sent = "02 4F 75 74 31 A8 A6 A8 A6"},
        {.name = "´, Alt+e (a chord ends the composition), e",
         .keys = {{"dead_acute"}, {"e", {"Alt_L"}}, {"e"}},
         .text = "Out2e",
         .sent = "03 4F 75 74 32 65 00 00 00"},
        // É is not in the code page: the processor receives "?".
        {.name = "Caps Lock on, ´ e",
         .keys = {{"Caps_Lock"}, {"dead_acute"}, {"e"}, {"Caps_Lock"}},
         .text = "Out3É",
         .sent = "04 4F 75 74 33 3F 00 00 00"},
    };
    const Window names = OpenChannelNames();
    ASSERT_NE(names, 0u);
    std::vector<std::string> sent;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        desk->Key("End");
        for (const Stroke &stroke : row.keys)
            desk->Key(stroke.key, stroke.modifiers);
        EXPECT_EQ(Copied().toStdString(), row.text);
        sent.push_back(row.sent);
        desk->Key("Tab");  // the next box, its name selected
    }
    ASSERT_NO_FATAL_FAILURE(SetNames(names));
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"), sent);
}

// The length limit counts the bytes of the names' code page: ü and a composed é take two of the
// eight, and a letter that does not fit whole is refused, so the h after it still fits. What the
// processor receives is what the box shows.
TEST_F(GermanLayout, ALetterThatDoesNotFitWholeIsRefusedInAChannelName)
{
    const Window names = OpenChannelNames();
    ASSERT_NE(names, 0u);
    desk->Type("abcdefg");  // over In A's name, selected
    desk->Key("udiaeresis");
    desk->Key("h");
    desk->Key("Tab");  // In B's name, selected
    desk->Type("abcdef");
    desk->Key("udiaeresis");
    desk->Key("h");
    desk->Key("Tab");  // Out 1's name, selected
    desk->Type("abcdefg");
    desk->Key("dead_acute");
    desk->Key("e");
    desk->Key("h");
    ASSERT_NO_FATAL_FAILURE(SetNames(names));
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"), (std::vector<std::string>{
                                                  "00 61 62 63 64 65 66 67 68",  // abcdefgh
                                                  "01 61 62 63 64 65 66 A8 B9",  // abcdefü
                                                  "02 61 62 63 64 65 66 67 68",  // abcdefgh
                                              }));
}

TEST_F(GermanLayout, RefuseAComposedLetterAfterAChordInTheSlopeList)
{
    ASSERT_NO_FATAL_FAILURE(ShowOutOneWithHighPass());
    TypeEachChord(SlopeList(), kChordsThenAComposition);
}

// The desktop's input method is IBus with its pinyin engine, a daemon of the test's own.
class PinyinInputMethod : public ChordHabits {
protected:
    void SetUp() override
    {
        Editor::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(UseInputMethod());
        StartConnected();
    }
};

// The keys keep the order they were typed in while the input method answers late: Ctrl+A and
// Ctrl+C typed right after a word that Space commits wait with it for the input method, and copy
// the box's text with the word. Taken past the input method, they acted at once and copied the
// text without it; the word, committed later, then replaced the selected text.
TEST_F(PinyinInputMethod, AChordAfterACommittedWordActsOnTheWordWhileTheInputMethodAnswersLate)
{
    const Window names = OpenChannelNames();
    ASSERT_NE(names, 0u);
    desk->Key("End");  // after In A's name, "InA"
    ASSERT_NO_FATAL_FAILURE(ComposeWith("libpinyin"));
    desk->ClearClipboard();
    ASSERT_TRUE(ibus->Stop());
    desk->Type("nihao");
    desk->Key("space");
    desk->Key("a", {"Control_L"});
    desk->Key("c", {"Control_L"});
    // What the editor does with the keys by itself, it has done by now, twice over.
    ASSERT_TRUE(desk->ProgramCaughtUp(names));
    ASSERT_TRUE(desk->ProgramCaughtUp(names));
    ASSERT_TRUE(ibus->Continue());
    EXPECT_EQ(desk->Clipboard(kStartMs).toStdString(), "InA你好");
    EXPECT_EQ(Copied().toStdString(), "InA你好");
}

// What the input method commits meets the length limit character by character, as typed text
// does: after "InA" the first 你好 fills seven bytes of the eight, neither character of the second
// fits, and the 1 after them does. The processor receives what the box shows.
TEST_F(PinyinInputMethod, ACommittedCharacterThatDoesNotFitIsRefusedInAChannelName)
{
    const Window names = OpenChannelNames();
    ASSERT_NE(names, 0u);
    desk->Key("End");  // after In A's name, "InA"
    ASSERT_NO_FATAL_FAILURE(ComposeWith("libpinyin"));
    for (int i = 0; i < 2; ++i) {
        desk->Type("nihao");
        desk->Key("space");
    }
    desk->Type("1");
    // The input method hands each key on in turn: once the copy keys have come through, so has all
    // that was typed before them.
    EXPECT_EQ(Copied().toStdString(), "InA你好1");
    ASSERT_NO_FATAL_FAILURE(SetNames(names));
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"), std::vector<std::string>{"00 49 6E 41 C4 E3 BA C3 31"});
}

// A key held down comes up whatever was pressed meanwhile: Space held on the focused Exit button of
// Channel Name (it repeats), Super pressed, Space let go, then Super: the button clicks.
TEST_F(ChordHabits, AKeyHeldThroughASuperPressComesUp)
{
    ASSERT_NE(OpenChannelNames(), 0u);
    desk->Key("Tab", {"Shift_L"});  // from In A's name back to Exit, the last in the tab order
    EXPECT_GE(desk->PressUntil(desk->Active(), "space", 2), 2) << "the key never repeated";
    desk->KeyDown("Super_L");
    EXPECT_TRUE(desk->WindowManagerCaughtUp());  // whatever Super does there is done
    desk->KeyUp("space");
    desk->KeyUp("Super_L");
    desk->WatchedPresses("space");
    EXPECT_TRUE(Until([&] { return desk->Find("Channel Name") == 0; })) << "Exit never clicked";
}

TEST_F(ChordHabits, ChooseNothingInTheTestToneList)
{
    const Window test = OpenTestTone();
    ASSERT_NE(test, 0u);
    const Control list = TestToneList(test);
    ASSERT_NO_FATAL_FAILURE(list.marker());
    TypeEachChord(list, kChords);
}

TEST_F(ChordHabits, SuperKeysActNowhereInTheTestToneList)
{
    const Window test = OpenTestTone();
    ASSERT_NE(test, 0u);
    const Control list = TestToneList(test);
    // 25 Hz, the second frequency, so that Up, Page Up and Home have somewhere to go; the marker
    // then chooses Analog Input again.
    ASSERT_NO_FATAL_FAILURE(Step(list, [&] { desk->Key("Down"); }));
    TypeEachChord(list, kSuperKeys);
}

// A key held down repeats its key down and comes up once, when it is let go: a button that clicks
// when Space comes up clicks once however long Space is held, with the key repeat of a usual
// desktop (the first repeat after 500 ms, then 30 a second). Nothing is sent while the key is held
// (through 30 presses, a level poll written after them has come), then exactly one frame when it
// comes up.
TEST_F(ChordHabits, AHeldSpaceClicksAButtonOnceWhenItComesUp)
{
    constexpr int kPresses = 30;  // a second and a half on an idle machine
    desk->SetKeyRepeat(500, 30);
    const struct {
        const char *name;
        std::function<void()> focus;  // focuses the button
        const char *command;          // what its click sends
        std::string prefix;
        const char *dialog = nullptr;  // it stays open while the key is held, and its click closes it
        std::function<void()> close = nullptr;
    } buttons[] = {
        {.name = "the bypass of Out 1's ninth PEQ band",
         .focus =
             [this] {
                 desk->Click(At(main, "TfmMain", "rzbMenuOut1", true));
                 ToggleLastOutOneBand();
             },
         .command = "PEQ",
         .prefix = "02 08"},
        {.name = "Channel Copy's Copy of the outputs",
         .focus =
             [this] {
                 Focus(main);
                 Menu(2);
                 ASSERT_NE(Opened("Channel Copy"), 0u);
                 for (int i = 0; i < 5; ++i)
                     desk->Key("Tab");
             },
         .command = "COPY_CHANNEL",
         .prefix = "02 03",  // Out 1 onto Out 2
         .close =
             [this] {
                 const Window copy = desk->Find("Channel Copy");
                 ASSERT_NE(copy, 0u);
                 desk->Click(At(copy, "TfmCopy", "bnExit"));
                 ASSERT_TRUE(Until([&] { return desk->Find("Channel Copy") == 0; }));
             }},
        {.name = "Channel Name's Set, In A's name changed",
         .focus =
             [this] {
                 ASSERT_NE(OpenChannelNames(), 0u);
                 desk->Key("End");
                 desk->Type("x");
                 desk->Key("Tab", {"Shift_L"});  // Exit, the last in the tab order
                 desk->Key("Tab", {"Shift_L"});  // Set
             },
         .command = "CHANNEL_NAME",
         .prefix = "",
         .dialog = "Channel Name"},
        {.name = "the OK of In A's Channel Name, from the Matrix page, the name changed",
         .focus =
             [this] {
                 Focus(main);
                 desk->Click(At(main, "TfmMain", "rzbMenuMatrix", true));
                 desk->Click(At(main, "TfmMain", "lbMatrixChNameInA", true));
                 ASSERT_NE(Opened("Channel Name"), 0u);
                 desk->Key("End");
                 desk->Type("y");
                 desk->Key("Tab");  // OK
             },
         .command = "CHANNEL_NAME",
         .prefix = "",
         .dialog = "Channel Name"},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.name);
        ASSERT_NO_FATAL_FAILURE(b.focus());
        const std::size_t before = Frames(*sim, b.command, b.prefix).size();
        const int held = desk->PressUntil(desk->Active(), "space", kPresses);
        ASSERT_TRUE(PollCame()) << sim->Output();
        EXPECT_EQ(Frames(*sim, b.command, b.prefix).size(), before) << "sent while the key was held";
        if (b.dialog) {
            EXPECT_NE(desk->Find(b.dialog), 0u) << "closed while the key was held";
        }
        desk->KeyUp("space");
        desk->WatchedPresses("space");
        EXPECT_GE(held, kPresses) << "the key did not repeat";
        EXPECT_TRUE(Until([&] { return Frames(*sim, b.command, b.prefix).size() > before; })) << "never clicked";
        ASSERT_TRUE(PollCame()) << sim->Output();
        EXPECT_EQ(Frames(*sim, b.command, b.prefix).size(), before + 1);
        if (b.dialog) {
            EXPECT_TRUE(Until([&] { return desk->Find(b.dialog) == 0; })) << "the click left the dialog open";
        }
        if (b.close) {
            ASSERT_NO_FATAL_FAILURE(b.close());
        }
    }
}

// ---- Fast and held keys ------------------------------------------------------------------------
// Typed with no delay between the keys, as auto-typers, password managers and remote desktops type,
// a key tapped again at once is pressed again. A key held down repeats its key down at each repeat
// the X server makes (the test counts them as the focused window gets them) and comes up once. The
// first repeat comes after 300 ms, then 20 a second; a key is held until the window has got it
// pressed three times, and the count of every press it got decides what must have happened.

// Twenty names of doubled letters, typed at once into the boxes of Channel Name, six to a showing,
// each over its box's name (selected as Tab reaches it): each is sent whole.
TEST_F(ChordHabits, NamesTypedWithNoDelayAreSentWhole)
{
    const struct {
        const char *typed;
        const char *bytes;  // as the processor receives them, after the channel
    } names[] = {
        {"aabbccdd", "61 61 62 62 63 63 64 64"}, {"eeffgghh", "65 65 66 66 67 67 68 68"},
        {"iijjkkll", "69 69 6A 6A 6B 6B 6C 6C"}, {"mmnnoopp", "6D 6D 6E 6E 6F 6F 70 70"},
        {"qqrrsstt", "71 71 72 72 73 73 74 74"}, {"uuvvwwxx", "75 75 76 76 77 77 78 78"},
        {"yyzzaabb", "79 79 7A 7A 61 61 62 62"}, {"ccddeeff", "63 63 64 64 65 65 66 66"},
        {"gghhiijj", "67 67 68 68 69 69 6A 6A"}, {"kkllmmnn", "6B 6B 6C 6C 6D 6D 6E 6E"},
        {"ooppqqrr", "6F 6F 70 70 71 71 72 72"}, {"ssttuuvv", "73 73 74 74 75 75 76 76"},
        {"wwxxyyzz", "77 77 78 78 79 79 7A 7A"}, {"zzyyxxww", "7A 7A 79 79 78 78 77 77"},
        {"vvuuttss", "76 76 75 75 74 74 73 73"}, {"rrqqppoo", "72 72 71 71 70 70 6F 6F"},
        {"nnmmllkk", "6E 6E 6D 6D 6C 6C 6B 6B"}, {"jjiihhgg", "6A 6A 69 69 68 68 67 67"},
        {"ffeeddcc", "66 66 65 65 64 64 63 63"}, {"bbaazzyy", "62 62 61 61 7A 7A 79 79"},
    };
    constexpr std::size_t kBoxes = 6;
    std::vector<std::string> sent;
    for (std::size_t first = 0; first < std::size(names); first += kBoxes) {
        const Window dialog = OpenChannelNames();
        ASSERT_NE(dialog, 0u);
        for (std::size_t i = first; i < std::min(first + kBoxes, std::size(names)); ++i) {
            desk->TypeAtOnce(names[i].typed);
            desk->Key("Tab");
            sent.push_back("0" + std::to_string(i - first) + " " + names[i].bytes);
        }
        ASSERT_NO_FATAL_FAILURE(SetNames(dialog));
    }
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"), sent);
}

// A lock password typed at once is the password set: the box holds it each time it is typed so
// over the box's whole text, and the processor then unlocks with the same password typed by hand.
TEST_F(ChordHabits, ALockPasswordTypedWithNoDelayIsTheOneThatUnlocks)
{
    EXPECT_EQ(SetLock([&](Window) {
                  for (int i = 0; i < 20; ++i) {
                      SCOPED_TRACE(i);
                      desk->Key("a", {"Control_L"});
                      desk->TypeAtOnce("1122");
                      ASSERT_EQ(Copied().toStdString(), "1122");
                  }
              }),
              std::vector<std::string>{"31 31 32 32"});
    EXPECT_EQ(Unlock([&] { desk->Type("1122"); }), std::vector<std::string>{"00 31 31 32 32"});
}

// BackSpace held at the end of a name deletes a character at each key down.
TEST_F(ChordHabits, AHeldBackSpaceDeletesACharacterAtEachRepeat)
{
    // In A's name as the processor receives it, by the letters of "abcdefgh" left.
    const char *const kLeft[] = {
        "00 00 00 00 00 00 00 00 00", "00 61 00 00 00 00 00 00 00", "00 61 62 00 00 00 00 00 00",
        "00 61 62 63 00 00 00 00 00", "00 61 62 63 64 00 00 00 00", "00 61 62 63 64 65 00 00 00",
        "00 61 62 63 64 65 66 00 00", "00 61 62 63 64 65 66 67 00", "00 61 62 63 64 65 66 67 68",
    };
    desk->SetKeyRepeat(300, 20);
    const Window names = OpenChannelNames();
    ASSERT_NE(names, 0u);
    desk->Type("abcdefgh");  // over In A's name, selected
    const int presses = desk->HoldKey(names, "BackSpace", 3);
    ASSERT_GE(presses, 3) << "the key never repeated";
    const int left = std::max(0, 8 - presses);
    EXPECT_EQ(Copied().toStdString(), std::string("abcdefgh", static_cast<std::size_t>(left))) << presses << " presses";
    ASSERT_NO_FATAL_FAILURE(SetNames(names));
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"), std::vector<std::string>{kLeft[left]}) << presses << " presses";
}

// Down held in Test Tone's frequency list chooses the next frequency at each key down, and each
// choice sends the sine with its frequency.
TEST_F(ChordHabits, AHeldArrowMovesAListAtEachRepeat)
{
    desk->SetKeyRepeat(300, 20);
    const Window test = OpenTestTone();
    ASSERT_NE(test, 0u);
    const Control list = TestToneList(test);
    list.focus();  // on 20 Hz, the first
    const std::size_t before = Frames(*sim, "WORK_MODE", "03 ").size();
    const int presses = desk->HoldKey(test, "Down", 3);
    ASSERT_GE(presses, 3) << "the key never repeated";
    ASSERT_NO_FATAL_FAILURE(list.marker());
    const std::vector<std::string> after = Frames(*sim, "WORK_MODE", "03 ");
    // The first choice also checks the sine, which sends it once more.
    std::vector<std::string> chosen;
    for (auto f = after.begin() + static_cast<std::ptrdiff_t>(before); f != after.end(); ++f)
        if (chosen.empty() || chosen.back() != *f)
            chosen.push_back(*f);
    std::vector<std::string> expected;
    char frame[8];
    for (int index = 1; index <= std::min(presses, 30); ++index) {
        std::snprintf(frame, sizeof frame, "03 %02X", index);
        expected.emplace_back(frame);
    }
    EXPECT_EQ(chosen, expected) << presses << " presses";
}

// Tab held in Channel Name moves the focus at each key down, from In A's name through the names,
// Set and Exit and round again. A letter typed then replaces the name the focus reached, selected
// as Tab reaches it, and Set sends that name alone.
TEST_F(ChordHabits, AHeldTabMovesTheFocusAtEachRepeat)
{
    const char *const kNamedZ[] = {"00 7A 00 00 00 00 00 00 00", "01 7A 00 00 00 00 00 00 00",
                                   "02 7A 00 00 00 00 00 00 00", "03 7A 00 00 00 00 00 00 00",
                                   "04 7A 00 00 00 00 00 00 00", "05 7A 00 00 00 00 00 00 00"};
    constexpr int kStops = 8;  // six names, Set and Exit
    desk->SetKeyRepeat(300, 20);
    const Window names = OpenChannelNames();
    ASSERT_NE(names, 0u);
    const int presses = desk->HoldKey(names, "Tab", 3);
    ASSERT_GE(presses, 3) << "the key never repeated";
    desk->Key("z");
    ASSERT_NO_FATAL_FAILURE(SetNames(names));
    const int stop = presses % kStops;
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"),
              stop < 6 ? std::vector<std::string>{kNamedZ[stop]} : std::vector<std::string>{})
        << presses << " presses";
}

// Return clicks a focused button at each key down: held on Channel Copy's Copy, it copies Out 1
// onto Out 2 once for the press and once for each repeat.
TEST_F(ChordHabits, AHeldReturnClicksAtEachKeyDown)
{
    desk->SetKeyRepeat(300, 20);
    Menu(2);
    const Window copy = Opened("Channel Copy");
    ASSERT_NE(copy, 0u);
    for (int i = 0; i < 5; ++i)
        desk->Key("Tab");  // the outputs' Copy
    const std::size_t before = Frames(*sim, "COPY_CHANNEL", "").size();
    const int presses = desk->HoldKey(copy, "Return", 3);
    ASSERT_GE(presses, 3) << "the key never repeated";
    desk->Click(At(copy, "TfmCopy", "bnExit"));
    ASSERT_TRUE(Until([&] { return desk->Find("Channel Copy") == 0; }));
    ASSERT_NO_FATAL_FAILURE(SendMarker());
    const std::vector<std::string> after = Frames(*sim, "COPY_CHANNEL", "");
    EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<std::ptrdiff_t>(before), after.end()),
              std::vector<std::string>(static_cast<std::size_t>(presses), "02 03"));
}

}  // namespace
}  // namespace desktop
