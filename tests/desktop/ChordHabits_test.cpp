// Key chords that the system's controls answer with nothing, typed with real keys into each kind of
// box and list of the editor: a key with Alt is a menu key and types nothing, nor does one with
// Super or with Ctrl+Alt; a list without an edit part chooses nothing by a key with Alt, Ctrl or
// Super; Qt's own line-edit keys (Ctrl+U, Ctrl+H, Ctrl+Space) do nothing.
//
// After each chord the test reads a box's text through the clipboard (Ctrl+A, Ctrl+C) and presses
// Enter. Then it makes a frame of its own on the same link (the marker) and waits for it: the
// processor receives the frames in the order the editor gives them, so a frame the chord or Enter
// made would have come before the marker's. In a list without an edit part the marker comes once
// more between the chord and Enter: a list the chord opened would take its click.

#include "desktop/Editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace desktop {
namespace {

struct Chord {
    const char *name;
    const char *key;  // keysym
    std::vector<const char *> modifiers;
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

    // The focused box's whole text, as Ctrl+A and Ctrl+C copy it.
    QString Copied()
    {
        desk->ClearClipboard();
        desk->Key("a", {"Control_L"});
        desk->Key("c", {"Control_L"});
        return desk->Clipboard();
    }

    // Each chord, typed into the control and followed by Enter, leaves its text and the processor
    // as they were.
    void TypeEachChord(const Control &control)
    {
        for (const Chord &chord : kChords) {
            SCOPED_TRACE(chord.name);
            const std::vector<std::string> before = Frames(*sim, control.command, control.prefix);
            control.focus();
            if (control.hasText) {
                const QString text = Copied();
                ASSERT_FALSE(text.isEmpty()) << "nothing copied from the box";
                desk->Key(chord.key, chord.modifiers);
                EXPECT_EQ(Copied().toStdString(), text.toStdString()) << "the text changed";
            } else {
                // The list must still be closed: an open one would take the marker's click.
                desk->Key(chord.key, chord.modifiers);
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

    // The marker of the Delay page: a click on its unit ms, the unit already chosen.
    void ChooseMilliseconds()
    {
        const std::size_t count = Received(*sim, "DELAYUNIT").size();
        desk->Click(At(main, "TfmMain", "rzbUnit0", true));
        ASSERT_TRUE(Until([&] { return Received(*sim, "DELAYUNIT").size() > count; })) << sim->Output();
    }

    // A point of Out 1's PEQ table: `x`, `y` from its top left.
    QPoint OutOneTable(int x, int y) const
    {
        return desk->ClientRect(main).topLeft() + QPoint(0, kMenuBarHeight) +
               ControlRect(Form("TfmMain"), QStringLiteral("peqPeqOut1")).topLeft() + QPoint(x, y);
    }

    // The Channel Name dialog, from the menu bar: F10, Right six times, Enter. In A's name has the
    // focus, selected.
    Window OpenChannelNames()
    {
        Focus(main);
        desk->Key("F10");
        for (int i = 0; i < 6; ++i)
            desk->Key("Right");
        desk->Key("Return");
        return Opened("Channel Name");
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
    TypeEachChord({.command = "HIGH_PASS",
                   .prefix = "02 ",
                   .focus = [&] { desk->Click(At(main, "TfmMain", "rzcLowCutSlopOut1", true) - QPoint(20, 0)); },
                   .marker = [&] { ToggleLastOutOneBand(); }});
}

TEST_F(ChordHabits, TypeNothingIntoADelayBox)
{
    desk->Click(At(main, "TfmMain", "rzbMenuDelay", true));
    TypeEachChord({.command = "DELAY",
                   .prefix = "02 ",
                   .focus = [&] { desk->Click(At(main, "TfmMain", "cvdDelayOut1", true)); },
                   .marker = [&] { ChooseMilliseconds(); }});
}

TEST_F(ChordHabits, TypeNothingIntoAPeqFrequency)
{
    ASSERT_NO_FATAL_FAILURE(ShowOutOneWithFirstBandSent());
    TypeEachChord({.command = "PEQ",
                   .prefix = "02 00",
                   .resends = true,
                   .focus = [&] { ClickFirstFrequency(); },
                   .marker = [&] { ToggleLastOutOneBand(); }});
}

TEST_F(ChordHabits, ChooseNothingInAPeqTypeList)
{
    ASSERT_NO_FATAL_FAILURE(ShowOutOneWithFirstBandSent());
    // The first band's type list, reached from its frequency field by Tab (past Q and gain).
    TypeEachChord({.command = "PEQ",
                   .prefix = "02 00",
                   .resends = true,
                   .hasText = false,
                   .focus =
                       [&] {
                           ClickFirstFrequency();
                           for (int i = 0; i < 3; ++i)
                               desk->Key("Tab");
                       },
                   .marker = [&] { ToggleLastOutOneBand(); }});
}

TEST_F(ChordHabits, TypeNothingIntoAChannelName)
{
    desk->Click(At(main, "TfmMain", "rzbMenuDelay", true));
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
                           ChooseMilliseconds();
                       }});
}

// A character of the layout's third level types as it always has: AltGr+Q is @ on a German layout,
// which the desktop has from before the editor starts.
class ThirdLevel : public ChordHabits {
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

TEST_F(ThirdLevel, AltGrTypesItsCharacterIntoAChannelName)
{
    const Window names = OpenChannelNames();
    ASSERT_NE(names, 0u);
    desk->Key("End");
    desk->Key("q", {"ISO_Level3_Shift"});
    desk->Click(At(names, "TfmChNameList", "btnOK"));
    ASSERT_TRUE(Until([&] { return !Received(*sim, "CHANNEL_NAME").empty(); })) << sim->Output();
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"), std::vector<std::string>{"00 49 6E 41 40 00 00 00 00"});  // InA@
}

TEST_F(ChordHabits, ChooseNothingInTheTestToneList)
{
    desk->Key("t", {"Alt_L"});
    const Window test = Opened("Input Signal Select");
    ASSERT_NE(test, 0u);
    // The marker: Pink Noise (mode 01), then Analog Input (00) again; the list's sine wave, were it
    // chosen, would send mode 03.
    const auto marker = [&] {
        const std::size_t pink = Frames(*sim, "WORK_MODE", "01 ").size();
        const std::size_t analog = Frames(*sim, "WORK_MODE", "00 ").size();
        desk->Click(At(test, "TfmTest", "rbPinkNoise") - QPoint(40, 0));
        desk->Click(At(test, "TfmTest", "rbAnalogIn") - QPoint(40, 0));
        ASSERT_TRUE(Until([&] {
            return Frames(*sim, "WORK_MODE", "01 ").size() > pink && Frames(*sim, "WORK_MODE", "00 ").size() > analog;
        })) << "the marker never came (an open list takes its click)\n"
            << sim->Output();
    };
    ASSERT_NO_FATAL_FAILURE(marker());
    // A click on the list opens it; Esc closes it again and leaves it focused.
    TypeEachChord({.command = "WORK_MODE",
                   .prefix = "03 ",
                   .hasText = false,
                   .focus =
                       [&] {
                           desk->Click(At(test, "TfmTest", "cbSineFreq"));
                           desk->Key("Escape");
                       },
                   .marker = marker});
}

}  // namespace
}  // namespace desktop
