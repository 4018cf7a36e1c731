// The real editor on a real desktop (Xvfb with openbox), inside the private network namespace
// against the simulated processor, driven by real X input: what reaches the processor is read from
// the simulator's frame log, what the window manager does from the X server.

#include "desktop/Editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

namespace desktop {
namespace {

TEST_F(Editor, LockSetupSendsTheTypedPasswordAndUnlockingWithItWorks)
{
    StartConnected();
    // The field makes the typed letters upper case and replaces the selected old text.
    EXPECT_EQ(SetLock([&](Window lock) {
                  ExpectDialogFrame(lock, main, "lock setup");
                  desk->Type("ab12");
              }),
              std::vector<std::string>{"41 42 31 32"});
    // Connect again: the processor is locked, the unlock dialog asks, the same password opens it.
    EXPECT_EQ(Unlock([&] { desk->Type("ab12"); }), std::vector<std::string>{"00 41 42 31 32"});
}

struct TypedName {
    const char *name;
    int menu;            // the main menu entry that opens the dialog (-1: the Store button)
    const char *dialog;  // its title
    const char *typed;
    const char *request;  // the request that carries the name
    const char *payload;  // what it carries
};

void PrintTo(const TypedName &c, std::ostream *os)
{
    *os << c.name;
}

const TypedName kTypedNames[] = {
    {.name = "channel name",
     .menu = 6,
     .dialog = "Channel Name",
     .typed = "Left",
     .request = "CHANNEL_NAME",
     .payload = "00 4C 65 66 74 00 00 00 00"},
    {.name = "preset name",
     .menu = -1,
     .dialog = "Name",
     .typed = "Main",
     .request = "PRESETNAME",
     .payload = "4D 61 69 6E 20 20 20 20 20 20 20 20 20 20"},
};

class TypedNames : public Editor, public ::testing::WithParamInterface<TypedName> {};

TEST_P(TypedNames, ATypedNameReplacesTheOldOne)
{
    const TypedName &c = GetParam();
    StartConnected();
    if (c.menu >= 0) {
        Menu(c.menu);
    } else {
        desk->Click(At(main, "TfmMain", "bStore", true));
        const Window list = desk->WaitWindow("Store Preset");
        ASSERT_NE(list, 0u);
        const QRect grid = ControlRect(Form("TfmStorePreset"), "vledPresetName");
        desk->Click(desk->ClientRect(list).topLeft() + grid.topLeft() + QPoint(100, 18 + 9));  // U01
    }
    const Window dialog = Opened(c.dialog);
    ASSERT_NE(dialog, 0u);
    desk->Type(c.typed);
    if (c.menu >= 0)
        desk->Click(At(dialog, "TfmChNameList", "btnOK"));
    else
        desk->Key("Return");
    ASSERT_TRUE(Until([&] { return !Received(*sim, c.request).empty(); })) << sim->Output();
    EXPECT_EQ(Received(*sim, c.request), std::vector<std::string>{c.payload});
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TypedNames, ::testing::ValuesIn(kTypedNames),
                         [](const auto &info) { return std::string(info.param.menu >= 0 ? "Channel" : "Preset"); });

TEST_F(Editor, ConnectSetOpensTheIdDialogAboveTheConnectDialogAndItTakesTheKeys)
{
    // No processor yet: the scan ends with nothing found and the Connect dialog waits.
    StartEditor();
    const Window connect = desk->WaitWindow("Connect");
    ASSERT_NE(connect, 0u);
    // Set answers once the scan has ended.
    const QPoint set = At(connect, "TfmNetwork", "btnId");
    Window setup = 0;
    Until(
        [&] {
            desk->Click(set);
            return (setup = desk->WaitWindow("Setting ID/IP", 1000)) != 0;
        },
        60000);
    ASSERT_NE(setup, 0u);
    ExpectDialogFrame(setup, connect, "ID and IP");
    EXPECT_TRUE(Until([&] { return desk->Active() == setup; }));
    EXPECT_EQ(desk->Stacking().back(), setup);

    // ID 7, typed; then the processor with that ID is found.
    desk->Click(At(setup, "TfmNetworkSetup", "edId"));
    desk->Key("End");
    desk->Key("BackSpace");
    desk->Type("7");
    desk->Click(At(setup, "TfmNetworkSetup", "bnSet"));
    ASSERT_TRUE(Until([&] { return desk->Find("Setting ID/IP") == 0; }));
    StartSimulator({"--id", "7"});
    desk->Click(At(connect, "TfmNetwork", "btnOK"));  // Rescan
    EXPECT_TRUE(Until([&] { return Received(*sim, "LEVELS").size() >= 2; }, 30000)) << sim->Output();
    EXPECT_NE(sim->Output().find("10 02 00 07"), std::string::npos) << "requests go to ID 7";
}

TEST_F(Editor, EachMoveInAnOpenSlopeListSendsItsSlopeAndEnterSendsNoMore)
{
    StartConnected();
    desk->Click(At(main, "TfmMain", "rzbMenuInA", true));
    const QPoint bypass = At(main, "TfmMain", "rzbLowCutBypassInA", true);
    desk->Click(bypass);  // the high-pass in use: its slope counts
    ASSERT_TRUE(Until([&] { return !Received(*sim, "HIGH_PASS").empty(); })) << sim->Output();
    const QPoint slope = At(main, "TfmMain", "rzcLowCutSlopInA", true);
    const int popups = desk->Popups();
    desk->Click(slope + QPoint(30, 0));  // the drop-down button
    ASSERT_TRUE(Until([&] { return desk->Popups() > popups; })) << "the list opens";
    const std::size_t before = Received(*sim, "HIGH_PASS").size();
    desk->Key("Home");
    desk->Key("Down");
    desk->Key("Down");
    // In A, frequency index 0, the third slope of the list (slope codes count from 1): each move
    // is sent at once (the send queue may fold a frame still waiting into the next).
    ASSERT_TRUE(Until([&] {
        const auto sent = Received(*sim, "HIGH_PASS");
        return sent.size() > before && sent.back() == "00 00 00 03";
    })) << sim->Output();
    EXPECT_GT(desk->Popups(), popups) << "the list stays open while the arrows choose";
    desk->Key("Return");
    ASSERT_TRUE(Until([&] { return desk->Popups() == popups; })) << "Enter closes the list";
    // The bypass, in use again, sends slope 0 after whatever Enter sent.
    desk->Click(bypass);
    ASSERT_TRUE(Until([&] { return Received(*sim, "HIGH_PASS").back() == "00 00 00 00"; })) << sim->Output();
    const auto sent = Received(*sim, "HIGH_PASS");
    EXPECT_EQ(std::count(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end(), "00 00 00 03"), 1)
        << "Enter chose what the moves had chosen and sent nothing more";
}

// The wait a check that nothing happened relies on: a program that has not handled its events has
// not caught up.
TEST_F(Editor, AProgramHasCaughtUpOnlyOnceItHandledItsEvents)
{
    StartEditor();
    ASSERT_TRUE(desk->ProgramCaughtUp(main));
    editor->Signal(SIGSTOP);
    EXPECT_FALSE(desk->ProgramCaughtUp(main, 500)) << "answered while stopped";
    editor->Signal(SIGCONT);
    EXPECT_TRUE(desk->ProgramCaughtUp(main));
    EXPECT_TRUE(desk->WindowManagerCaughtUp());
}

TEST_F(Editor, TheExitQuestionStaysAboveTheMainWindowAndOkEndsTheProgram)
{
    StartConnected();
    desk->Key("F4", {"Alt_L"});
    const Window question = desk->WaitWindow("Information");
    ASSERT_NE(question, 0u);
    ExpectDialogFrame(question, main, "exit question");
    desk->Click(At(main, "TfmMain", "lbShowIdNumber", true));  // the main window is clicked
    // The window manager took the click first and handed it on; the editor's answer to it went back
    // to the window manager.
    ASSERT_TRUE(desk->AllCaughtUp(main));
    ExpectDialogFrame(question, main, "exit question after a click on the main window");
    desk->Click(At(question, "TfmExit", "btnOK"));
    EXPECT_TRUE(editor->WaitEnded(10000));
    EXPECT_EQ(editor->ExitStatus(), 0);
}

// The pixels of the In A curve (a flat line at 0 dB) in a column of the Gain page's input plot.
int CurveRows(const QImage &plot, int x)
{
    int n = 0;
    for (int y = 0; y < plot.height(); ++y)
        n += (plot.pixel(x, y) & 0xFFFFFF) == 0x800080;
    return n;
}

TEST_F(Editor, MaximisedAndRestoredThePlotsAreWhole)
{
    StartConnected();
    const QRect design = ControlRect(Form("TfmMain"), "fftDrawGainIn");
    auto plotRect = [&](int w, int h) {
        // The Gain page's input plot grows by half the extra width and the whole extra height.
        const QRect client = desk->ClientRect(main);
        return QRect(client.topLeft() + QPoint(0, kMenuBarHeight) + design.topLeft(),
                     QSize(design.width() + w / 2, design.height() + h));
    };
    const QRect normal = desk->ClientRect(main);
    const QImage before = Shown(main, plotRect(0, 0));
    // The columns of the plot the curve must cross, from a tenth of its width to nine tenths.
    const auto columns = [](const QImage &plot) {
        std::vector<int> xs;
        for (int x = plot.width() / 10; x < plot.width() * 9 / 10; x += plot.width() / 20)
            xs.push_back(x);
        return xs;
    };

    desk->Maximise(main, true);
    ASSERT_TRUE(Until([&] { return desk->ClientRect(main).width() > normal.width(); }));
    const QRect big = desk->ClientRect(main);
    const QImage maximised =
        Shown(main, plotRect(big.width() - normal.width(), big.height() - normal.height()), [&](const QImage &plot) {
            const std::vector<int> xs = columns(plot);
            return std::all_of(xs.begin(), xs.end(), [&](int x) { return CurveRows(plot, x) >= 1; });
        });
    for (int x : columns(maximised))
        EXPECT_GE(CurveRows(maximised, x), 1) << "curve at column " << x << " of " << maximised.width();

    desk->Maximise(main, false);
    ASSERT_TRUE(Until([&] { return desk->ClientRect(main).size() == normal.size(); }));
    EXPECT_EQ(Shown(main, plotRect(0, 0), Showing(before)), before)
        << "the plot as it was, with no scroll bars over it";
}

}  // namespace
}  // namespace desktop
