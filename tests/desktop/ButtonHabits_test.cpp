// The program's own buttons on a real desktop take Space as the system's buttons do: each Space that
// goes down and comes up on the focused button clicks it once, when it comes up. Shift tapped while
// it is held changes nothing, Esc cancels the push and so does the focus leaving: no key let go
// afterwards clicks.

#include "desktop/Editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace desktop {
namespace {

// Out 2's Mute on the Gain page, focused by a press slid off before the release (which sends
// nothing), then pushed with Space in three ways; only Space held while Shift is tapped mutes Out 2,
// once, when Space comes up.
TEST_F(Editor, OutTwosMuteClicksOnlyForASpacePressedAndReleasedOnIt)
{
    StartConnected();
    const struct {
        const char *name;
        std::function<void()> whileHeld;   // keys while Space is held
        std::function<void()> afterwards;  // keys once it has come up
        std::vector<std::string> mutes;    // what reaches the processor
    } rows[] = {
        {"Tab away, Space up there, Shift+Tab back",
         [this] { desk->Key("Tab"); },
         [this] { desk->Key("Tab", {"Shift_L"}); },
         {}},
        {"Esc tapped while Space is held", [this] { desk->Key("Escape"); }, [] {}, {}},
        {"Shift tapped while Space is held", [this] { desk->Key("Shift_L"); }, [] {}, {"03 01"}},
    };
    const QPoint mute = At(main, "TfmMain", "rzbMuteBackupOut2", true);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t before = Received(*sim, "MUTE").size();
        desk->Drag(mute, mute + QPoint(0, 40));  // below the button, half its height away
        desk->KeyDown("space");
        row.whileHeld();
        ASSERT_TRUE(PollCame()) << sim->Output();
        EXPECT_EQ(Received(*sim, "MUTE").size(), before) << "sent before Space came up";
        desk->KeyUp("space");
        row.afterwards();
        ASSERT_TRUE(PollCame()) << sim->Output();
        const std::vector<std::string> mutes = Received(*sim, "MUTE");
        EXPECT_EQ(std::vector<std::string>(mutes.begin() + static_cast<std::ptrdiff_t>(before), mutes.end()),
                  row.mutes);
    }
}

}  // namespace
}  // namespace desktop
