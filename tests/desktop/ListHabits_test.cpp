// The keys of the lists and of the menu bar, typed on a real desktop: a slope list opens with
// Alt+Down and each move in the open list reaches the processor at once; no editing key turns its
// filter off; a right click in its text opens the edit's menu, and it shows no selection once the
// focus has left it; F10 and Alt with an entry's first letter take the menu bar.

#include "desktop/Editor.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace desktop {
namespace {

// The slope bytes of the frames of a filter of Out 1 (channel 2) the processor received, as hex, in
// the order they came: `command` HIGH_PASS or LOW_PASS.
std::vector<std::string> OutOneSlopes(const ChildProcess &sim, const char *command = "HIGH_PASS")
{
    std::vector<std::string> slopes;
    for (const std::string &payload : Received(sim, command))  // channel, frequency (2), slope
        if (payload.rfind("02 ", 0) == 0 && payload.size() >= 2)
            slopes.push_back(payload.substr(payload.size() - 2));
    return slopes;
}

// The slope byte of the last high-pass frame for Out 1; empty before the first.
std::string LastOutOneSlope(const ChildProcess &sim)
{
    const std::vector<std::string> slopes = OutOneSlopes(sim);
    return slopes.empty() ? std::string() : slopes.back();
}

TEST_F(Editor, AltDownOpensTheSlopeListAndEachMoveInItSendsTheSlope)
{
    StartConnected();
    desk->Click(At(main, "TfmMain", "rzbMenuOut1", true));
    desk->Click(At(main, "TfmMain", "rzbLowCutBypassOut1", true));  // the high-pass in use: its slope counts
    ASSERT_TRUE(Until([&] { return !LastOutOneSlope(*sim).empty() && LastOutOneSlope(*sim) != "00"; }))
        << sim->Output();
    desk->Click(At(main, "TfmMain", "rzcLowCutSlopOut1", true) - QPoint(20, 0));  // into its text
    const int popups = desk->Popups();
    desk->Key("Down", {"Alt_L"});
    ASSERT_TRUE(Until([&] { return desk->Popups() > popups; })) << "Alt+Down opens the list";
    desk->Key("Home");
    ASSERT_TRUE(Until([&] { return LastOutOneSlope(*sim) == "01"; })) << sim->Output();
    desk->Key("Down");
    EXPECT_TRUE(Until([&] { return LastOutOneSlope(*sim) == "02"; })) << "the next slope, sent at once\n"
                                                                      << sim->Output();
    EXPECT_GT(desk->Popups(), popups) << "the list stays open";
    desk->Key("Return");
    EXPECT_TRUE(Until([&] { return desk->Popups() == popups; })) << "Enter closes the list";
    EXPECT_EQ(LastOutOneSlope(*sim), "02");
}

TEST_F(Editor, ARightClickInTheSlopeListsTextOpensTheEditsMenu)
{
    StartConnected();
    desk->Click(At(main, "TfmMain", "rzbMenuOut1", true));
    const QPoint text = At(main, "TfmMain", "rzcLowCutSlopOut1", true) - QPoint(20, 0);
    desk->Click(text);
    desk->Key("End");
    desk->Key("Home", {"Shift_L"});
    const int popups = desk->Popups();
    desk->Click(text, 3);
    ASSERT_TRUE(Until([&] { return desk->Popups() > popups; })) << "no menu opened";
    desk->Key("c");  // Copy, by its underlined letter
    ASSERT_TRUE(Until([&] { return desk->Popups() == popups; })) << "the menu stayed open";

    // What was copied is the slope's name: pasted over In A's name, Set sends it.
    Menu(6);  // Channel Name
    const Window names = Opened("Channel Name");
    ASSERT_NE(names, 0u);
    desk->Key("v", {"Control_L"});
    desk->Click(At(names, "TfmChNameList", "btnOK"));
    ASSERT_TRUE(Until([&] { return !Received(*sim, "CHANNEL_NAME").empty(); })) << sim->Output();
    const std::string name = Received(*sim, "CHANNEL_NAME").front();  // channel, 8 characters
    EXPECT_TRUE(std::regex_match(name, std::regex("00 (42 57|42 4C|4C 4B) 20 2D( 3[0-9]){1,2}( 00)+"))) << name;
}

// Out 1's slope lists, each with its filter on: a slope list always names one of its slopes, so no
// editing key in it sends slope 0 (the filter off, while its Bypass button shows it on); the keys
// that choose a slope still send it. Each row starts at LK -48, chosen in the open list, and ends
// with a frame of the test's own: Out 1's polarity toggled, and waited for. The processor
// receives the frames in the order the editor gives them, so every slope the row sent has come
// before it.
struct SlopeList {
    const char *name;
    const char *list;
    const char *bypass;
    const char *frequency;  // its frequency box, whose text a double-click selects
    const char *command;
};

const SlopeList kSlopeLists[] = {
    {.name = "HighPass",
     .list = "rzcLowCutSlopOut1",
     .bypass = "rzbLowCutBypassOut1",
     .frequency = "cvdLowCutFreqOut1",
     .command = "HIGH_PASS"},
    {.name = "LowPass",
     .list = "rzcHighCutSlopOut1",
     .bypass = "rzbHighCutBypassOut1",
     .frequency = "cvdHighCutFreqOut1",
     .command = "LOW_PASS"},
};

void PrintTo(const SlopeList &list, std::ostream *os)
{
    *os << list.name;
}

struct Stroke {
    const char *key;  // keysym
    std::vector<const char *> modifiers = {};
    int times = 1;
};

// Typed after a click into the list's text.
struct SlopeKeys {
    const char *name;
    std::vector<Stroke> strokes = {};
    // Instead of keys: the text of the frequency box selected (the window system's selection),
    // then the middle button, which pastes it, over the list's text.
    bool pasteSelection = false;
    const char *lastSlope = nullptr;  // the slope of the last frame sent; nullptr: none is sent
};

const SlopeKeys kSlopeKeys[] = {
    {.name = "End, then BackSpace seven times",
     .strokes = {{.key = "End"}, {.key = "BackSpace", .times = 7}},
     .lastSlope = "05"},  // "LK -12", which the search text "L" finds
    {.name = "Esc, then BackSpace", .strokes = {{.key = "Escape"}, {.key = "BackSpace"}}},
    {.name = "End, Shift+Home, then Delete",
     .strokes = {{.key = "End"}, {.key = "Home", .modifiers = {"Shift_L"}}, {.key = "Delete"}}},
    {.name = "the middle button", .pasteSelection = true},
    {.name = "Up", .strokes = {{.key = "Up"}}, .lastSlope = "13"},  // "BL -48"
};

class SlopeListKeys : public Editor, public ::testing::WithParamInterface<SlopeList> {
protected:
    // Out 1's polarity toggled, and its frame waited for.
    void Marker()
    {
        const std::size_t polarity = Received(*sim, "POLARITY").size();
        desk->Click(At(main, "TfmMain", "rzbPhaseOut1", true));
        ASSERT_TRUE(Until([&] { return Received(*sim, "POLARITY").size() > polarity; })) << sim->Output();
    }
    // LK -48, the last slope, chosen in the open list: Alt+Down opens it, End chooses, Enter closes.
    void ChooseLastSlope(QPoint text)
    {
        desk->Click(text);
        const int popups = desk->Popups();
        desk->Key("Down", {"Alt_L"});
        ASSERT_TRUE(Until([&] { return desk->Popups() > popups; })) << "Alt+Down opened no list";
        desk->Key("End");
        desk->Key("Return");
        ASSERT_TRUE(Until([&] { return desk->Popups() == popups; })) << "Enter left the list open";
        Marker();
    }
    // Out 1's page with the list's filter on.
    void ShowFilterOn(const SlopeList &list)
    {
        desk->Click(At(main, "TfmMain", "rzbMenuOut1", true));
        desk->Click(At(main, "TfmMain", list.bypass, true));
        ASSERT_TRUE(Until([&] { return OutOneSlopes(*sim, list.command) == std::vector<std::string>{"14"}; }))
            << sim->Output();
    }
    // The slopes sent (into `sent`) from LK -48 on by `keys`, typed after a click into the list's
    // text (the point it is given), up to the marker.
    void SlopesSentBy(const SlopeList &list, const std::function<void(QPoint)> &keys, std::vector<std::string> &sent)
    {
        const QPoint text = At(main, "TfmMain", list.list, true) - QPoint(20, 0);
        ASSERT_NO_FATAL_FAILURE(ChooseLastSlope(text));
        ASSERT_EQ(OutOneSlopes(*sim, list.command).back(), "14");
        const std::size_t before = OutOneSlopes(*sim, list.command).size();
        desk->Click(text);
        keys(text);
        ASSERT_NO_FATAL_FAILURE(Marker());
        const std::vector<std::string> slopes = OutOneSlopes(*sim, list.command);
        sent.assign(slopes.begin() + static_cast<std::ptrdiff_t>(before), slopes.end());
    }
    void Type(const std::vector<Stroke> &strokes)
    {
        for (const Stroke &stroke : strokes)
            for (int i = 0; i < stroke.times; ++i)
                desk->Key(stroke.key, stroke.modifiers);
    }
    // What the slopes a row sent must be: none 0, the last one `lastSlope` (nullptr: none sent).
    void ExpectSent(const std::vector<std::string> &sent, const char *lastSlope)
    {
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "00"), 0) << "the filter went off\n" << sim->Output();
        if (lastSlope)
            EXPECT_TRUE(!sent.empty() && sent.back() == lastSlope) << sim->Output();
        else
            EXPECT_EQ(sent, std::vector<std::string>{}) << sim->Output();
    }
};

TEST_P(SlopeListKeys, NoEditingKeySendsSlopeZeroAndUpStillChooses)
{
    const SlopeList &list = GetParam();
    StartConnected();
    ASSERT_NO_FATAL_FAILURE(ShowFilterOn(list));
    for (const SlopeKeys &row : kSlopeKeys) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> sent;
        ASSERT_NO_FATAL_FAILURE(SlopesSentBy(
            list,
            [&](QPoint text) {
                Type(row.strokes);
                if (row.pasteSelection) {
                    desk->DoubleClick(At(main, "TfmMain", list.frequency, true));
                    desk->Click(text, 2);
                }
            },
            sent));
        ExpectSent(sent, row.lastSlope);
    }
}

// With the desktop's input method on (IBus with its pinyin engine, turned on in a box that composes),
// a slope list composes nothing: the keys that would start a composition over its selected text
// (and take that text away) reach its search as typed. Each row selects the whole text first; none
// sends slope 0, and the list names a slope afterwards. A name box focused after the list composes.
struct ComposingKeys {
    const char *name;
    std::vector<Stroke> strokes;
    const char *lastSlope;  // nullptr: none is sent
};

const ComposingKeys kComposingKeys[] = {
    {.name = "b, then Esc", .strokes = {{.key = "b"}, {.key = "Escape"}}, .lastSlope = "01"},  // "BW -6"
    {.name = "ni, then Space", .strokes = {{.key = "n"}, {.key = "i"}, {.key = "space"}}, .lastSlope = nullptr},
    {.name = "b, then BackSpace", .strokes = {{.key = "b"}, {.key = "BackSpace"}}, .lastSlope = "01"},
    {.name = "lr, then Return",
     .strokes = {{.key = "l"}, {.key = "r"}, {.key = "Return"}},
     .lastSlope = "05"},  // "LK -12"
};

TEST_P(SlopeListKeys, TheInputMethodComposesNothingThatSendsSlopeZero)
{
    const SlopeList &list = GetParam();
    ASSERT_NO_FATAL_FAILURE(UseInputMethod());
    StartConnected();
    // Pinyin, turned on in Out 1's delay box.
    desk->Click(At(main, "TfmMain", "rzbMenuDelay", true));
    desk->Click(At(main, "TfmMain", "cvdDelayOut1", true));
    ASSERT_NO_FATAL_FAILURE(ComposeWith("libpinyin"));
    ASSERT_NO_FATAL_FAILURE(ShowFilterOn(list));
    for (const ComposingKeys &row : kComposingKeys) {
        SCOPED_TRACE(row.name);
        QString shown;
        std::vector<std::string> sent;
        ASSERT_NO_FATAL_FAILURE(SlopesSentBy(
            list,
            [&](QPoint) {
                desk->Key("End");
                desk->Key("Home", {"Shift_L"});
                Type(row.strokes);
                shown = Copied();
            },
            sent));
        ExpectSent(sent, row.lastSlope);
        EXPECT_TRUE(std::regex_match(shown.toStdString(), std::regex("(BW|BL|LK) -[0-9]+"))) << shown.toStdString();
    }
    // A name box, focused next, composes again: after In A's name, "ni" and Space commit 你.
    ASSERT_NE(OpenChannelNames(), 0u);
    desk->Key("End");
    desk->Type("ni");
    desk->Key("space");
    EXPECT_EQ(Copied().toStdString(), "InA你");
}

INSTANTIATE_TEST_SUITE_P(OutOne, SlopeListKeys, ::testing::ValuesIn(kSlopeLists),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Editor, TheSlopeListDrawsNoSelectionOnceTheFocusHasLeftIt)
{
    StartConnected();
    desk->Click(At(main, "TfmMain", "rzbMenuOut1", true));
    desk->Click(At(main, "TfmMain", "rzcLowCutSlopOut1", true) - QPoint(20, 0));
    desk->Key("End");
    desk->Key("Home", {"Shift_L"});
    const QRect list = ControlRect(Form("TfmMain"), QStringLiteral("rzcLowCutSlopOut1"))
                           .translated(desk->ClientRect(main).topLeft() + QPoint(0, kMenuBarHeight));
    ASSERT_TRUE(Until([&] { return SelectionPixels(*desk, list) > 0; })) << "the focused list shows no selection";
    desk->Click(At(main, "TfmMain", "cvdLowCutFreqOut1", true));  // the high-pass frequency box
    EXPECT_TRUE(Until([&] { return SelectionPixels(*desk, list) == 0; }))
        << "the list shows its selection beside the focused box";
}

TEST_F(Editor, F10AndAltWithTheFirstLetterTakeTheMenuBar)
{
    StartConnected();
    // File, Link, Copy, Lock, Setting ID/IP, Test Tone: F10 highlights File.
    desk->Key("F10");
    for (int i = 0; i < 5; ++i)
        desk->Key("Right");
    desk->Key("Return");
    Window test = Opened("Input Signal Select");
    ASSERT_NE(test, 0u) << "F10, Right five times and Enter choose Test Tone";
    desk->Click(At(test, "TfmTest", "bnExit"));
    ASSERT_TRUE(Until([&] { return desk->Find("Input Signal Select") == 0; }));

    Focus(main);
    desk->Key("t", {"Alt_L"});  // no other shown entry begins with T
    test = Opened("Input Signal Select");
    ASSERT_NE(test, 0u) << "Alt+T chooses Test Tone";
    desk->Click(At(test, "TfmTest", "bnExit"));
    EXPECT_TRUE(Until([&] { return desk->Find("Input Signal Select") == 0; }));
}

}  // namespace
}  // namespace desktop
