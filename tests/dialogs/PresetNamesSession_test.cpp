// The preset lists against the simulated processor over USB: the names the processor holds reach
// the store and recall lists as its own bytes (GBK), the lists and the name dialog show the
// characters they spell, and a store chosen from the list sends the same bytes back.

#include "SessionDialogHost.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "mainwindow/SessionFixture.h"
#include "platform/ui/Edit.h"
#include "platform/ui/StdTestApp.h"
#include "platform/ui/ValueListEditor.h"
#include "widgets/skinned/RzBmpBtn.h"

#include <memory>

namespace {

// 低音炮 in GBK, blank-padded to the 14 bytes of a preset name.
const std::string kSubwooferName = "\xB5\xCD\xD2\xF4\xC5\xDA        ";

class PresetNamesSessionTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        script.SetFailureHandler([](const std::string &failure) { ADD_FAILURE() << failure; });
        host = std::make_unique<SessionDialogHost>(*session);
        SetDialogHost(host.get());
        owner = std::make_unique<TComponent>(nullptr);
        fmStorePreset = new TfmStorePreset(owner.get());
        fmRecallPreset = new TfmRecallPreset(owner.get());
        fmStoreName = new TfmStoreName(owner.get());
    }
    void TearDown() override
    {
        EXPECT_EQ(TestScript::Pending(), 0);
        owner.reset();
        fmStorePreset = nullptr;
        fmRecallPreset = nullptr;
        fmStoreName = nullptr;
        SetDialogHost(nullptr);
        SessionTest::TearDown();
    }

    // The rows the session gave the main window, handed on to the lists as the main window does.
    void ShowRowsInTheLists()
    {
        for (const auto &[row, name] : view.storeRows)
            fmStorePreset->SetRowName(row, name);
        for (const auto &[row, name] : view.recallRows)
            fmRecallPreset->SetRowName(row, name);
    }

    TScriptSession script;
    std::unique_ptr<SessionDialogHost> host;
    std::unique_ptr<TComponent> owner;
};

TEST_F(PresetNamesSessionTest, AChineseNameReadFromTheProcessorIsShownAndStoredAgainAsItsOwnBytes)
{
    sim.WithProcessor([](devsim::Processor &p) {
        PutText(p.State().presets[6], devsim::kPresetName, kSubwooferName);
        p.State().stored[6] = true;
    });
    ConnectAndRead();
    ShowRowsInTheLists();
    EXPECT_EQ(fmStorePreset->RowName(6), kSubwooferName);
    EXPECT_EQ(fmRecallPreset->RowName(7), kSubwooferName);
    EXPECT_EQ(fmStorePreset->vledPresetName->Cells(1, 7), QStringLiteral(u"  低音炮        "));
    EXPECT_EQ(fmRecallPreset->vledPresetName->Cells(1, 8), QStringLiteral(u"  低音炮        "));

    sim.ClearFrameLog();
    TestScript::ExpectModal(fmStorePreset->Name(), [](TCustomForm &) {
        fmStorePreset->vledPresetName->SetRow(7);  // U07
        ASSERT_TRUE(fmStoreName->Visible());
        EXPECT_EQ(fmStoreName->edName->Text(), QStringLiteral(u"低音炮"));
        fmStoreName->btnOK->Click();
    });
    fmStorePreset->ShowModal();

    // The name goes out first, then the store into U07 (after the name's acknowledgement).
    std::vector<devsim::LoggedFrame> store;
    ASSERT_TRUE(PumpUntil([&] {
        store.clear();
        for (const devsim::LoggedFrame &f : Log())
            if (f.command == CMD_PRESETNAME || f.command == CMD_STORE_PRESET)
                store.push_back(f);
        return !store.empty() && store.back().command == CMD_STORE_PRESET;
    }));
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store[0].bytes, Bytes({0x10, 0x02, 0x00, 0x01, 0x0F, 0x26, 0xB5, 0xCD, 0xD2, 0xF4, 0xC5, 0xDA,
                                     0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x10, 0x03, 0x68}));
    EXPECT_EQ(store[1].payload, Bytes({7}));
    EXPECT_EQ(fmStorePreset->RowName(6), kSubwooferName);
    EXPECT_EQ(fmRecallPreset->RowName(7), kSubwooferName);
}

}  // namespace
