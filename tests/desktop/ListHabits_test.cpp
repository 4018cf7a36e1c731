// The keys of the lists and of the menu bar, typed on a real desktop: a slope list opens with
// Alt+Down and each move in the open list reaches the processor at once; a right click in its
// text opens the edit's menu, and it shows no selection once the focus has left it; F10 and Alt
// with an entry's first letter take the menu bar.

#include "desktop/Editor.h"

#include "platform/runtime/Colors.h"

#include <QImage>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace desktop {
namespace {

// The slope byte of the last high-pass frame for Out 1 (channel 2) the processor received, as
// hex; empty before the first.
std::string LastOutOneSlope(const ChildProcess &sim)
{
    std::string slope;
    for (const std::string &payload : Received(sim, "HIGH_PASS"))  // channel, frequency (2), slope
        if (payload.rfind("02 ", 0) == 0 && payload.size() >= 2)
            slope = payload.substr(payload.size() - 2);
    return slope;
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

// The pixels of a part of the screen in the selection's colour.
int SelectionPixels(const Desktop &desk, const QRect &screen)
{
    const QImage shot = desk.Grab(screen);
    const QRgb selection = ColorToPixel(clHighlight) & 0xFFFFFF;
    int pixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            pixels += (shot.pixel(x, y) & 0xFFFFFF) == selection;
    return pixels;
}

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
