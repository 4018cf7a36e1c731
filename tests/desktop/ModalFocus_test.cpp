// A dialog shown modally starts with the focus in its first field, however it was opened and
// whatever had the focus when it last closed: the keys the user types land there. A dialog that is
// hidden never takes them.

#include "desktop/Editor.h"

#include <gtest/gtest.h>

#include <string>

namespace desktop {
namespace {

TEST_F(Editor, TheIdDialogOpenedFromTheMenuTakesTheTypedIdInItsFirstField)
{
    // No processor: the connection scan finds nothing. Through its Set the ID dialog takes the
    // keys in its first field (and the Set button gets the focus on its click): ID 7.
    StartEditor();
    const Window connect = desk->WaitWindow("Connect");
    ASSERT_NE(connect, 0u);
    Window setup = 0;
    Until(
        [&] {
            desk->Click(At(connect, "TfmNetwork", "btnId"));
            return (setup = desk->WaitWindow("Setting ID/IP", 1000)) != 0;
        },
        60000);
    ASSERT_NE(setup, 0u);
    ASSERT_TRUE(Until([&] { return desk->Active() == setup; }));
    desk->Type("7");
    desk->Click(At(setup, "TfmNetworkSetup", "bnSet"));
    ASSERT_TRUE(Until([&] { return desk->Find("Setting ID/IP") == 0; }));
    // The user goes on without a processor, and later opens the dialog from the menu: ID 9.
    desk->Click(At(connect, "TfmNetwork", "btnExit"));
    ASSERT_TRUE(Until([&] { return desk->Find("Connect") == 0; }));
    Focus(main);
    Menu(4);  // Setting ID/IP
    setup = Opened("Setting ID/IP");
    ASSERT_NE(setup, 0u);
    desk->Type("9");
    desk->Click(At(setup, "TfmNetworkSetup", "bnSet"));
    ASSERT_TRUE(Until([&] { return desk->Find("Setting ID/IP") == 0; }));

    // The ID typed is the ID the editor talks to: a processor with ID 9 is found.
    StartSimulator({"--id", "9"});
    desk->Click(At(main, "TfmMain", "rzbMenuLink", true));
    EXPECT_TRUE(Until([&] { return Received(*sim, "LEVELS").size() >= 2; }, 30000)) << sim->Output();
    EXPECT_NE(sim->Output().find("10 02 00 09"), std::string::npos) << "requests go to ID 9";
}

TEST_F(Editor, TheKeysStayWithTheActiveWindowWhenAHiddenDialogIsAskedToBeActive)
{
    // A dialog shown and hidden again before the window system put it on the screen (the progress
    // window of a read that ended at once, on a busy desktop) is asked to be active once it comes
    // there: the request reaches the editor too, through the root window, as a pager's would. The
    // hidden Connect dialog asked for so, the main window keeps the keys: its menu opens from the
    // keyboard.
    StartConnected();
    const Window connect = desk->FindUnmapped("Connect");
    ASSERT_NE(connect, 0u);
    desk->RequestActivation(connect);
    Focus(main);
    Menu(6);  // Channel Name
    EXPECT_NE(Opened("Channel Name"), 0u);
}

}  // namespace
}  // namespace desktop
