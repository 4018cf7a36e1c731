// The keys of the lists and of the menu bar, typed on a real desktop: a slope list opens with
// Alt+Down and each move in the open list reaches the processor at once; F10 and Alt with an
// entry's first letter take the menu bar.

#include "desktop/Editor.h"

#include <gtest/gtest.h>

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
