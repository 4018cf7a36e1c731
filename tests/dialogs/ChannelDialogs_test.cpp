// The channel copy and channel name dialogs: what they hand the channel pages, and which names go
// to the processor as which bytes.

#include "DialogsFixture.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "widgets/skinned/RzBmpBtn.h"

#include <functional>

namespace {

using Calls = std::vector<std::string>;

// ---- Channel copy -------------------------------------------------------------------------------

class CopyTest : public DialogsTest {
protected:
    // Each test starts with the copy dialog showing; TearDown closes it before the base fixture
    // tears down.
    void SetUp() override
    {
        DialogsTest::SetUp();
        fmCopy->Show();
    }
    void TearDown() override
    {
        fmCopy->Close();
        DialogsTest::TearDown();
    }
};

TEST_F(CopyTest, TheDefaultsCopyTheFirstChannelOntoTheSecondAndTheDialogStaysOpen)
{
    Press(fmCopy->bnInChCopy);
    Press(fmCopy->bnOutChCopy);
    // The defaults copy host channel 0 onto 1 for inputs and 2 onto 3 for outputs, and copying
    // leaves the dialog open.
    EXPECT_EQ(host.calls, (Calls{"CopyChannel(0,1,true)", "CopyChannel(2,3,true)"}));
    EXPECT_TRUE(fmCopy->Visible());
}

TEST_F(CopyTest, TheChoicesStayBetweenShowingsAndASameChannelCopyIsPassedOn)
{
    // Output boxes map to host channels 2 higher: index 3 in the source box is channel 5 and index
    // 1 in the destination box is channel 3.
    fmCopy->cbOutSource->SetItemIndex(3);
    fmCopy->cbOutDestination->SetItemIndex(1);
    fmCopy->cbInDestination->SetItemIndex(0);
    Press(fmCopy->bnExit);
    EXPECT_FALSE(fmCopy->Visible());

    // The choices made before Exit are still in the boxes when the dialog is shown again.
    fmCopy->Show();
    Press(fmCopy->bnOutChCopy);
    Press(fmCopy->bnInChCopy);
    // The input copy from channel 0 onto channel 0 goes to the host as it is.
    EXPECT_EQ(host.calls, (Calls{"CopyChannel(5,3,true)", "CopyChannel(0,0,true)"}));
}

TEST_F(CopyTest, ARowWhoseBoxShowsTypedTextCopiesNothing)
{
    // Typing into the box clears its selection to -1, and with no item chosen that row copies
    // nothing.
    Type(fmCopy->cbOutDestination, "9");
    EXPECT_EQ(fmCopy->cbOutDestination->ItemIndex(), -1);
    Press(fmCopy->bnOutChCopy);
    // The other row is not affected.
    Press(fmCopy->bnInChCopy);
    Type(fmCopy->cbInSource, "X");
    Press(fmCopy->bnInChCopy);
    // Only the first input copy reaches the host; once its source box shows typed text, that row
    // copies nothing either.
    EXPECT_EQ(host.calls, (Calls{"CopyChannel(0,1,true)"}));
}

// Each copy button copies once for a Space pressed and released on it, at the release: a Shift
// tapped while Space is held changes nothing, Esc cancels the push and so does the focus leaving,
// so no key let go later copies.
TEST_F(CopyTest, ACopyButtonCopiesOnlyForASpacePressedAndReleasedOnIt)
{
    // Each row is one key sequence and the number of copies it must cause.
    const struct {
        const char *name;
        std::function<void()> whileHeld;   // keys while Space is held
        std::function<void()> afterwards;  // keys once it has come up
        std::size_t copies;
    } rows[] = {
        {"Space tapped", [] {}, [] {}, 1},
        {"Shift tapped while Space is held", [] { TInputRouter::Key(VK_SHIFT, {ssShift}); }, [] {}, 1},
        {"Esc tapped while Space is held", [] { TInputRouter::Key(VK_ESCAPE); }, [] {}, 0},
        {"Tab away, Space up there, Shift+Tab back", [] { TInputRouter::Key(VK_TAB); },
         [] {
             TInputRouter::KeyDown(VK_SHIFT, {ssShift});
             TInputRouter::Key(VK_TAB, {ssShift});
             TInputRouter::KeyUp(VK_SHIFT, {});
         },
         0},
    };
    // Every row runs on both buttons; calls are cleared before each run, so each count belongs to
    // one row.
    for (TRzBmpButton *button : {fmCopy->bnInChCopy, fmCopy->bnOutChCopy})
        for (const auto &row : rows) {
            SCOPED_TRACE(button->Name().toStdString() + ": " + row.name);
            host.calls.clear();
            button->SetFocus();
            TInputRouter::KeyDown(VK_SPACE, {});
            row.whileHeld();
            // No row may copy while Space is still down, because copying happens only on release.
            EXPECT_EQ(host.calls, Calls{}) << "copied before Space came up";
            TInputRouter::KeyUp(VK_SPACE, {});
            row.afterwards();
            // After each sequence the button has the focus again, including after Tab away and
            // Shift+Tab back.
            EXPECT_TRUE(button->Focused());
            EXPECT_EQ(host.calls.size(), row.copies);
        }
}

// ---- Channel names: all six -------------------------------------------------------------------

class NameListTest : public DialogsTest {
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        fmChNameList->Show();
    }
    void TearDown() override
    {
        fmChNameList->Close();
        DialogsTest::TearDown();
    }
};

TEST_F(NameListTest, EachShowingShowsTheModelsNames)
{
    // The host names change while the list is open; the edits must show them only after the dialog
    // is closed and shown again.
    host.channelNames[3] = FakeDialogHost::Name8("Sub");
    host.channelNames[5] = "ABCDEFGH";  // all 8 bytes, no zero byte
    fmChNameList->Close();
    fmChNameList->Show();
    EXPECT_EQ(fmChNameList->edMatrixChNameInA->Text(), "Input1");
    // Output edit OutN shows host channel N + 1, so Out2 is channel 3 and Out4 is channel 5.
    EXPECT_EQ(fmChNameList->edMatrixChNameOut2->Text(), "Sub");
    EXPECT_EQ(fmChNameList->edMatrixChNameOut4->Text(), "ABCDEFGH");
}

TEST_F(NameListTest, SetWithoutEditsSendsNothingAndCloses)
{
    Press(fmChNameList->btnOK);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_FALSE(fmChNameList->Visible());
}

TEST_F(NameListTest, OnlyChangedNamesGoOutInputsFirst)
{
    fmChNameList->edMatrixChNameOut3->SetText("Sub");
    Press(fmChNameList->btnOK);
    // Out3 is host channel 4; unchanged names are not sent.
    EXPECT_EQ(host.calls, (Calls{"SetChannelName(4)"}));

    fmChNameList->Show();
    fmChNameList->edMatrixChNameOut4->SetText("Top");
    fmChNameList->edMatrixChNameInB->SetText("Mic");
    Press(fmChNameList->btnOK);
    // Calls are not cleared, so the first call stays. Inputs go first: InB (channel 1) is sent
    // before Out4 (channel 5), even though Out4 was edited first.
    EXPECT_EQ(host.calls, (Calls{"SetChannelName(4)", "SetChannelName(1)", "SetChannelName(5)"}));
}

struct NameCase {
    const char *name;
    const char *typed;  // UTF-8
    std::string sent;   // the 8 bytes handed on
    const char *shown;  // the edit afterwards
};

const NameCase kNames[] = {
    {.name = "short name filled up with zero bytes",
     .typed = "Sub",
     .sent = std::string("Sub\0\0\0\0\0", 8),
     .shown = "Sub"},
    {.name = "empty name", .typed = "", .sent = std::string(8, '\0'), .shown = ""},
    {.name = "percent signs as typed", .typed = "50%%d%s", .sent = std::string("50%%d%s\0", 8), .shown = "50%%d%s"},
    {.name = "eight bytes", .typed = "12345678", .sent = "12345678", .shown = "12345678"},
    // Four two-byte GBK characters are 8 bytes.
    {.name = "four Chinese characters",
     .typed = "低音左声",
     .sent = "\xB5\xCD\xD2\xF4\xD7\xF3\xC9\xF9",
     .shown = "低音左声"},
    // Seven bytes of ASCII and a two-byte character: the character does not fit and is left out
    // whole.
    {.name = "a two-byte character is never split",
     .typed = "Bass123低",
     .sent = std::string("Bass123\0", 8),
     .shown = "Bass123"},
};

TEST_F(NameListTest, ANameIsEightBytesCutBetweenCharactersAndFilledWithZeroBytes)
{
    // After each case channel 2's host name is set back to Output1, so the next case's text counts
    // as a change and is sent.
    for (const NameCase &c : kNames) {
        SCOPED_TRACE(c.name);
        host.namesSent.clear();
        fmChNameList->Show();
        fmChNameList->edMatrixChNameOut1->SetText(QString::fromUtf8(c.typed));
        Press(fmChNameList->btnOK);
        ASSERT_EQ(host.namesSent.size(), 1u);
        // Out1 is host channel 2.
        EXPECT_EQ(host.namesSent[0].first, 2);
        EXPECT_EQ(host.namesSent[0].second, c.sent);
        // The edit is then rewritten with what was kept, so a character that did not fit
        // disappears from it as well.
        EXPECT_EQ(fmChNameList->edMatrixChNameOut1->Text(), QString::fromUtf8(c.shown));
        host.channelNames[2] = FakeDialogHost::Name8("Output1");
    }
}

// ---- Channel names: one channel ---------------------------------------------------------------

TEST_F(DialogsTest, TheSingleNameDialogShowsItsChannelAndSendsOnOkEvenUnchanged)
{
    fmChannelName->SetChannel(3);
    // Trailing spaces and the carriage return are dropped from the shown name.
    fmChannelName->SetNameText("Sub   \r");
    EXPECT_EQ(fmChannelName->lbChannel->Caption(), "Out2 :");
    EXPECT_EQ(fmChannelName->edName->Text(), "Sub");
    fmChannelName->SetChannel(0);
    EXPECT_EQ(fmChannelName->lbChannel->Caption(), "InA :");
    fmChannelName->SetChannel(3);

    // ExpectModal sets the action for the next modal showing of fmChannelName; ShowModal runs it
    // and returns once OK closes the form.
    TestScript::ExpectModal("fmChannelName", [](TCustomForm &) { Press(fmChannelName->btnOK); });
    fmChannelName->ShowModal();
    ASSERT_EQ(host.namesSent.size(), 1u);
    // OK sends the name even though it was not edited, filled with zero bytes to 8.
    EXPECT_EQ(host.namesSent[0], std::make_pair(3, std::string("Sub\0\0\0\0\0", 8)));
    EXPECT_FALSE(fmChannelName->Visible());
}

TEST_F(DialogsTest, EnterInTheNameClicksOkAndCancelSendsNothing)
{
    fmChannelName->SetChannel(5);
    fmChannelName->SetNameText("Top");
    TestScript::ExpectModal("fmChannelName", [](TCustomForm &) {
        // The field has the focus with its text selected: typing replaces it.
        Type(fmChannelName->edName, "Fill");
        // Enter in the edit acts as OK, so Fill is sent for channel 5.
        TInputRouter::Key(VK_RETURN, {}, QChar(13));
    });
    fmChannelName->ShowModal();
    TestScript::ExpectModal("fmChannelName", [](TCustomForm &) { Press(fmChannelName->bnCancel); });
    // Cancel closes without sending, so only one name went out, and the edit keeps the last text
    // sent.
    fmChannelName->ShowModal();
    ASSERT_EQ(host.namesSent.size(), 1u);
    EXPECT_EQ(host.namesSent[0], std::make_pair(5, std::string("Fill\0\0\0\0", 8)));
    EXPECT_EQ(fmChannelName->edName->Text(), "Fill");
}

}  // namespace
