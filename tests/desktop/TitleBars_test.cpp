// The frames of the editor's windows on a real desktop (Xvfb with openbox): each dialog asks the
// window manager for the title-bar buttons of its border and nothing more, and a dialog without
// minimise cannot take the main window off the screen.

#include "desktop/Editor.h"
#include "desktop/WindowManagerView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace desktop {
namespace {

// The Motif hints (_MOTIF_WM_HINTS) a frame is read from.
constexpr std::uint32_t kHasFunctions = 1, kHasDecorations = 2;
constexpr std::uint32_t kFunctionResize = 2, kFunctionMove = 4, kFunctionMinimise = 8, kFunctionMaximise = 16,
                        kFunctionClose = 32;
constexpr std::uint32_t kDecorBorder = 2, kDecorResizeHandle = 4, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimise = 32,
                        kDecorMaximise = 64;

enum Buttons { NoButtons = 0, Minimise = 1, Maximise = 2, Close = 4 };

class TitleBars : public Editor {
protected:
    // The dialog `title` is shown and asks for the frame of its border (`buttons`, `sizeable`). The
    // hints are read, not the buttons drawn: openbox 3.6 draws minimise, maximise and close on every
    // titled window whatever the hints say; window managers that read them draw these.
    void ExpectFrame(const char *title, int buttons, bool sizeable)
    {
        SCOPED_TRACE(title);
        const Window w = desk->WaitWindow(QString::fromUtf8(title));
        ASSERT_NE(w, 0u) << "not shown";
        const auto hints = wm().Motif(w);
        ASSERT_TRUE(hints.has_value()) << "no Motif hints";
        EXPECT_EQ(hints->flags & (kHasFunctions | kHasDecorations), kHasFunctions | kHasDecorations)
            << "decorations and functions are both given";
        EXPECT_EQ(hints->decorations & (kDecorBorder | kDecorTitle), kDecorBorder | kDecorTitle) << "a titled frame";
        EXPECT_NE(hints->functions & kFunctionMove, 0u) << "it moves";
        const struct {
            const char *what;
            bool wanted;
            std::uint32_t function, decoration;
        } parts[] = {
            {"close", (buttons & Close) != 0, kFunctionClose, kDecorMenu},
            {"minimise", (buttons & Minimise) != 0, kFunctionMinimise, kDecorMinimise},
            {"maximise", (buttons & Maximise) != 0, kFunctionMaximise, kDecorMaximise},
            {"resizing", sizeable, kFunctionResize, kDecorResizeHandle},
        };
        for (const auto &part : parts) {
            EXPECT_EQ((hints->functions & part.function) != 0, part.wanted) << part.what << " offered";
            EXPECT_EQ((hints->decorations & part.decoration) != 0, part.wanted) << part.what << " drawn";
        }
        const QMargins frame = wm().FrameExtents(w);
        EXPECT_GT(frame.top(), frame.bottom()) << "the window manager drew a title bar";
    }
    // Closes a dialog as its title bar's close button (or a task bar) would, and waits until it is gone.
    void CloseDialog(const char *title)
    {
        if (const Window w = desk->Find(QString::fromUtf8(title))) {
            wm().Close(w);
            EXPECT_TRUE(Until([&] { return desk->Find(QString::fromUtf8(title)) == 0; })) << title << " stays";
        }
    }
    WindowManagerView &wm()
    {
        if (!view_)
            view_ = std::make_unique<WindowManagerView>(desk->Display());
        return *view_;
    }

private:
    std::unique_ptr<WindowManagerView> view_;
};

struct DialogFrame {
    const char *name;
    const char *title;
    int menu = -1;                          // opened from this entry of the main menu,
    std::vector<const char *> clicks = {};  // else by clicks on these controls of the main window,
    bool closeRequest = false;              // else by the main window's close request (Alt+F4)
    const char *fromList = nullptr;         // the clicks open this preset list, its first row the dialog
    int buttons = NoButtons;
    bool sizeable = false;
};

const DialogFrame kDialogFrames[] = {
    {.name = "link groups", .title = "Link Selection", .menu = 1, .buttons = Close},
    {.name = "channel copy", .title = "Channel Copy", .menu = 2, .buttons = Close},
    {.name = "lock setup", .title = "Lock Setting", .menu = 3},
    {.name = "ID and IP", .title = "Setting ID/IP", .menu = 4, .buttons = Close},
    {.name = "test tone", .title = "Input Signal Select", .menu = 5, .buttons = Close},
    {.name = "channel name list", .title = "Channel Name", .menu = 6, .buttons = Close},
    {.name = "about", .title = "About", .menu = 9, .buttons = Close},
    {.name = "preset store list", .title = "Store Preset", .clicks = {"bStore"}, .sizeable = true},
    {.name = "preset name", .title = "Name", .clicks = {"bStore"}, .fromList = "Store Preset"},
    {.name = "preset recall list", .title = "Recall Preset", .clicks = {"bRecall"}},
    {.name = "PEQ reset", .title = "Information", .clicks = {"rzbMenuInA", "vrbEqResetInA"}},
    {.name = "single channel name", .title = "Channel Name", .clicks = {"rzbMenuMatrix", "lbMatrixChNameInA"}},
    {.name = "quit question", .title = "Information", .closeRequest = true},
};

TEST_F(TitleBars, EveryDialogAsksForTheTitleBarButtonsOfItsBorderAndNoOthers)
{
    // A locked processor that answers slowly: the unlock question comes, then the progress window
    // of the full read stays long enough to be seen.
    StartSimulator({"--lock", "1234", "--delay", "20"});
    StartEditor();
    ASSERT_NE(Opened("UnLock Setting", 20000), 0u) << sim->Output();
    ExpectFrame("UnLock Setting", NoButtons, false);
    desk->Type("1234");
    desk->Key("Return");
    ExpectFrame("Process", NoButtons, false);
    ASSERT_TRUE(Until([&] { return Received(*sim, "LEVELS").size() >= 2; }, 30000)) << sim->Output();
    ASSERT_TRUE(Until([&] { return desk->Find("Process") == 0; }));
    ExpectFrame(kMainTitle.toUtf8().constData(), Minimise | Maximise | Close, true);

    for (const DialogFrame &c : kDialogFrames) {
        SCOPED_TRACE(c.name);
        Focus(main);
        if (c.menu >= 0)
            Menu(c.menu);
        for (const char *control : c.clicks)
            desk->Click(At(main, "TfmMain", control, true));
        if (c.closeRequest)
            desk->Key("F4", {"Alt_L"});
        if (c.fromList) {
            const Window list = desk->WaitWindow(c.fromList);
            ASSERT_NE(list, 0u);
            const QRect grid = ControlRect(Form("TfmStorePreset"), "vledPresetName");
            desk->Click(desk->ClientRect(list).topLeft() + grid.topLeft() + QPoint(100, 18 + 9));  // the first row
        }
        ExpectFrame(c.title, c.buttons, c.sizeable);
        CloseDialog(c.title);
        if (c.fromList)
            CloseDialog(c.fromList);
    }
}

TEST_F(TitleBars, ADialogWithoutMinimiseCannotTakeTheMainWindowOffTheScreen)
{
    StartConnected();
    desk->Key("F4", {"Alt_L"});
    const Window question = Opened("Information");
    ASSERT_NE(question, 0u);
    // The window manager minimises a dialog together with the window it stays above.
    wm().Minimise(question);
    // The window manager has done with the request, and the editor with what it did, and the window
    // manager with the editor's answer.
    ASSERT_TRUE(desk->AllCaughtUp(main));
    EXPECT_TRUE(Until([&] { return desk->Mapped(question) && desk->Mapped(main); }, 5000))
        << "the question and the main window are on the screen";
    // And the question still answers.
    desk->Click(At(question, "TfmExit", "btnOK"));
    EXPECT_TRUE(editor->WaitEnded(10000));
}

}  // namespace
}  // namespace desktop
