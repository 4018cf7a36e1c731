// Channel names on the overview labels and page-button hints, the clicks that open the name dialog
// and the PEQ-reset box, and the hand cursor over the overview labels.

#include "PagesFixture.h"

#include "platform/ui/Label.h"
#include "widgets/skinned/RzBmpBtn.h"
#include "widgets/skinned/VrDemoButton.h"

#include <string_view>

namespace {

// The fixture loads the matrix page, so every test starts from its default captions such as
// Output1 and Output3 and from empty page-button hints.
class ChannelNamesTest : public PagesTest {
protected:
    void SetUp() override { Load("PageTestMatrix"); }

    // Finds the control by the name that ChannelControlName builds from the prefix and the
    // channel.
    TLabel &NameLabel(int c) { return Control<TLabel>(ChannelControlName("lbMatrixChName", c)); }
    TRzBmpButton &PageButton(int c) { return Control<TRzBmpButton>(ChannelControlName("rzbMenu", c)); }
};

TEST_F(ChannelNamesTest, ANameShowsUpToItsFirstZeroAndGoesToTheDevice)
{
    using namespace std::string_view_literals;
    // The nine bytes hold the name and its zero padding, but only the part before the first zero
    // reaches the label and the hint.
    form->Pages.SetChannelName(ChOut2, "Sub\0\0\0\0\0\0"sv);
    EXPECT_EQ(NameLabel(ChOut2).Caption(), "Sub");
    EXPECT_EQ(PageButton(ChOut2).Hint(), "Sub");
    // The stored name is eight bytes, here "Sub" followed by five zeros.
    EXPECT_EQ(std::string_view(reinterpret_cast<const char *>(form->Pages.GetChannelName(ChOut2)), 8),
              "Sub\0\0\0\0\0"sv);
    ASSERT_EQ(form->Sent.size(), 1u);
    // The frame holds channel byte 3 for ChOut2, then the eight stored bytes.
    EXPECT_EQ(form->Sent[0].Command.ToBytes(1), Frame(CMD_CHANNEL_NAME, {3, 'S', 'u', 'b', 0, 0, 0, 0, 0}));
    EXPECT_EQ(form->Sent[0].KeepDuplicates, 1);
    // No other channel changed.
    EXPECT_EQ(NameLabel(ChOut1).Caption(), "Output1");
    EXPECT_EQ(NameLabel(ChOut3).Caption(), "Output3");
    // ChOut3 keeps its default caption and its empty hint.
    EXPECT_EQ(PageButton(ChOut3).Hint(), "");
}

TEST_F(ChannelNamesTest, EightBytesWithoutAZeroShowWhole)
{
    using namespace std::string_view_literals;
    // A "%s" in the name appears in the caption as it stands.
    form->Pages.SetChannelName(ChInA, "Kick%sDr"sv);
    EXPECT_EQ(NameLabel(ChInA).Caption(), "Kick%sDr");
    // Input longer than eight bytes is cut, so "LongerThanEight" becomes "LongerTh". The frame
    // carries channel byte 1 for ChInB.
    form->Pages.SetChannelName(ChInB, "LongerThanEight"sv);
    EXPECT_EQ(NameLabel(ChInB).Caption(), "LongerTh");
    EXPECT_EQ(form->SentFrames().back(), Frame(CMD_CHANNEL_NAME, {1, 'L', 'o', 'n', 'g', 'e', 'r', 'T', 'h'}));
    // Device text is GBK.
    form->Pages.SetChannelName(ChOut4, "\xD6\xD0\xCE\xC4\0\0\0\0"sv);
    EXPECT_EQ(NameLabel(ChOut4).Caption(), QString::fromUtf8("中文"));
    EXPECT_EQ(PageButton(ChOut4).Hint(), QString::fromUtf8("中文"));
}

TEST_F(ChannelNamesTest, WithoutItsLabelOrButtonANameChangesNothing)
{
    using namespace std::string_view_literals;
    // With the page button gone, SetChannelName leaves the caption, the sent list and the stored
    // name as they were.
    delete &PageButton(ChOut1);
    form->Pages.SetChannelName(ChOut1, "Top\0\0\0\0\0"sv);
    EXPECT_EQ(NameLabel(ChOut1).Caption(), "Output1");
    EXPECT_TRUE(form->Sent.empty());
    EXPECT_EQ(std::string_view(reinterpret_cast<const char *>(form->Pages.GetChannelName(ChOut1)), 8),
              "Out1\0\0\0\0"sv);
    // Channel 7 has no stored name, so the call returns null.
    EXPECT_EQ(form->Pages.GetChannelName(7), nullptr);
}

TEST_F(ChannelNamesTest, AClickOnANameLabelAsksForTheNameDialog)
{
    using namespace std::string_view_literals;
    form->Pages.SetChannelName(ChOut4, "Fill\0\0\0\0"sv);
    // Sent is cleared so that the check below shows the click itself sends nothing.
    form->Sent.clear();
    auto &label = NameLabel(ChOut4);
    TInputRouter::Click(form.get(), label.ClientToParent(TPoint(20, 5), form.get()));
    ASSERT_EQ(form->NameDialogs.size(), 1u);
    // The request carries 5 for ChOut4 and the name up to its first zero.
    EXPECT_EQ(form->NameDialogs[0].first, 5);
    EXPECT_EQ(form->NameDialogs[0].second, "Fill");
    EXPECT_TRUE(form->Sent.empty());
}

TEST_F(ChannelNamesTest, TheHandShowsOverTheOverviewLabels)
{
    auto &mute = Control<TLabel>(QStringLiteral("lbMatrixMuteOut3"));
    TInputRouter::MouseMove(form.get(), {}, mute.ClientToParent(TPoint(10, 5), form.get()));
    EXPECT_EQ(mute.Cursor(), crHandPoint);
    // (2, 600) lies outside the mute label, so the cursor goes back to the default.
    TInputRouter::MouseMove(form.get(), {}, TPoint(2, 600));
    EXPECT_EQ(mute.Cursor(), crDefault);
}

// This test uses the plain fixture and loads the gain page itself, and the InB button asks for the
// box of channel 1.
TEST_F(PagesTest, AnEqResetButtonAsksForThePeqResetBoxOfItsChannel)
{
    Load("PageTestGain");
    auto &button = Control<TVrDemoButton>(QStringLiteral("vrbEqResetInB"));
    TInputRouter::Click(form.get(), button.ClientToParent(TPoint(10, 10), form.get()));
    EXPECT_EQ(form->PeqResetBoxes, (std::vector<int>{1}));
    EXPECT_TRUE(form->Sent.empty());
}

}  // namespace
