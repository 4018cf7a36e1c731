// What the processor keeps of the user's choices, chosen with real keys and mouse: a preset's
// Chinese name, typed with the desktop's input method (IBus pinyin), comes back from the processor
// whole after the editor starts again, is shown in both preset lists as it was typed and stored
// again as the same bytes; the arrow keys choose the test signal as clicks do.

#include "desktop/Editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace desktop {
namespace {

// 低音炮 in GBK as the name of a preset: 14 bytes, blank-padded.
const std::string kSubwooferName = "B5 CD D2 F4 C5 DA 20 20 20 20 20 20 20 20";

// The preset lists' grid: rows of 18 pixels and a grid line under a title row of the same height;
// the name column starts after the key column's 69 pixels.
constexpr int kRowPitch = 18 + 1;
constexpr int kKeyColumnWidth = 69;
constexpr int kNameColumnWidth = 126;

// The pixels of black text in a picture.
int BlackPixels(const QImage &image)
{
    return ColourPixels(image, 0);
}

class StoredChoices : public Editor {
protected:
    // The whole editor ended as the user ends it (Alt+F4, OK), then started again against the same
    // processor and done with its full read.
    void RestartEditor()
    {
        const std::size_t polls = Received(*sim, "LEVELS").size();
        Focus(main);
        desk->Key("F4", {"Alt_L"});
        const Window question = Opened("Information");
        ASSERT_NE(question, 0u);
        desk->Click(At(question, "TfmExit", "btnOK"));
        ASSERT_TRUE(editor->WaitEnded(10000));
        ASSERT_NO_FATAL_FAILURE(StartEditor());
        ASSERT_TRUE(Until([&] { return Received(*sim, "LEVELS").size() >= polls + 2; }, kStartMs)) << sim->Output();
        ASSERT_TRUE(Until([&] { return desk->Find("Connect") == 0; }));
        Focus(main);
    }

    // The work modes sent (into `sent`) while `choose` acts on the Test Tone dialog (the window it
    // is given), opened with Alt+T and closed with Exit; the marker then follows on the same link,
    // so every frame the dialog made has come before it.
    void WorkModesSent(const std::function<void(Window)> &choose, std::vector<std::string> &sent)
    {
        desk->Key("t", {"Alt_L"});
        const Window test = Opened("Input Signal Select");
        ASSERT_NE(test, 0u);
        const std::size_t before = Received(*sim, "WORK_MODE").size();
        choose(test);
        desk->Click(At(test, "TfmTest", "bnExit"));
        ASSERT_TRUE(Until([&] { return desk->Find("Input Signal Select") == 0; }));
        ASSERT_NO_FATAL_FAILURE(SendMarker());
        const auto all = Received(*sim, "WORK_MODE");
        sent.assign(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }

    // A preset list opened by the main window's button (bStore, bRecall) and shown with the title.
    Window OpenList(const char *button, const char *title)
    {
        Focus(main);
        desk->Click(At(main, "TfmMain", button, true));
        return Opened(title);
    }
    // The screen rectangle of a grid row's name cell (grid row 1 is the list's first row), without
    // the grid lines around it.
    QRect NameCell(Window list, int gridRow) const
    {
        const QRect grid = ControlRect(Form("TfmStorePreset"), "vledPresetName");
        const QPoint cell =
            desk->ClientRect(list).topLeft() + grid.topLeft() + QPoint(kKeyColumnWidth + 4, gridRow * kRowPitch + 3);
        return QRect(cell, QSize(kNameColumnWidth - 8, kRowPitch - 6));
    }
    // OK of the name dialog: the name goes out, then the store into `preset` (two hex digits),
    // which comes after the name's acknowledgement: every name frame of the store has come by then.
    void StoreWithOk(Window nameDialog, const std::string &preset)
    {
        const std::size_t stores = Received(*sim, "STORE_PRESET").size();
        desk->Click(At(nameDialog, "TfmStoreName", "btnOK"));
        ASSERT_TRUE(Until([&] { return Received(*sim, "STORE_PRESET").size() > stores; })) << sim->Output();
        EXPECT_EQ(Received(*sim, "STORE_PRESET").back(), preset);
    }
};

// U02 stored as 低音炮 typed in pinyin (the desktop's input method, IBus), the editor started
// again: the name it reads back shows in both lists as the typed name showed there, and U02 chosen
// in the store list and stored with OK sends the name's own bytes again. Each list's U02 is seen
// unselected (the store list's current row is another one).
TEST_F(StoredChoices, AChineseNameComesBackWholeAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(UseInputMethod());
    StartConnected();
    Window list = OpenList("bStore", "Store Preset");
    ASSERT_NE(list, 0u);
    desk->Click(NameCell(list, 2).center());  // U02
    Window name = OpenedSelected("Name", "TfmStoreName", "edName");
    ASSERT_NE(name, 0u);
    ASSERT_NO_FATAL_FAILURE(ComposeWith("libpinyin"));
    desk->Type("diyinpao");
    desk->Key("space");
    ASSERT_EQ(Copied().toStdString(), "低音炮") << "the input method's first choice is another";
    ASSERT_NO_FATAL_FAILURE(StoreWithOk(name, "02"));
    ASSERT_EQ(Received(*sim, "PRESETNAME"), std::vector<std::string>{kSubwooferName});

    // The lists as the typed name left them.
    list = OpenList("bStore", "Store Preset");
    ASSERT_NE(list, 0u);
    desk->Click(NameCell(list, 5).center());  // U05, then Cancel: the list's current row
    ASSERT_NE(name = Opened("Name"), 0u);
    desk->Click(At(name, "TfmStoreName", "bnCancel"));
    ASSERT_TRUE(Until([&] { return desk->Find("Name") == 0; }));
    const QImage typedInStoreList = Shown(list, NameCell(list, 2));
    desk->Click(At(list, "TfmStorePreset", "bnCancel"));
    ASSERT_TRUE(Until([&] { return desk->Find("Store Preset") == 0; }));
    list = OpenList("bRecall", "Recall Preset");
    ASSERT_NE(list, 0u);
    const QImage typedInRecallList = Shown(list, NameCell(list, 3));  // F00 first, then U01, U02
    desk->Click(At(list, "TfmRecallPreset", "bnCancel"));
    ASSERT_TRUE(Until([&] { return desk->Find("Recall Preset") == 0; }));

    ASSERT_GT(BlackPixels(typedInStoreList), 20) << "no name seen in the store list";
    ASSERT_GT(BlackPixels(typedInRecallList), 20) << "no name seen in the recall list";

    ASSERT_NO_FATAL_FAILURE(RestartEditor());

    list = OpenList("bRecall", "Recall Preset");
    ASSERT_NE(list, 0u);
    const QImage readInRecallList = Shown(list, NameCell(list, 3), Showing(typedInRecallList));
    desk->Click(At(list, "TfmRecallPreset", "bnCancel"));
    ASSERT_TRUE(Until([&] { return desk->Find("Recall Preset") == 0; }));
    list = OpenList("bStore", "Store Preset");
    ASSERT_NE(list, 0u);
    const QImage readInStoreList = Shown(list, NameCell(list, 2), Showing(typedInStoreList));
    for (const auto &[image, file] :
         {std::pair{typedInStoreList, "store-typed.png"}, std::pair{readInStoreList, "store-read.png"},
          std::pair{typedInRecallList, "recall-typed.png"}, std::pair{readInRecallList, "recall-read.png"}})
        image.save(QString::fromStdString(Path(file)));
    EXPECT_TRUE(readInStoreList == typedInStoreList) << "the store list shows U02 otherwise than the typed name";
    EXPECT_TRUE(readInRecallList == typedInRecallList) << "the recall list shows U02 otherwise than the typed name";

    desk->Click(NameCell(list, 2).center());
    ASSERT_NE(name = OpenedSelected("Name", "TfmStoreName", "edName"), 0u);
    EXPECT_EQ(Copied().toStdString(), "低音炮") << "the name dialog shows another name";
    ASSERT_NO_FATAL_FAILURE(StoreWithOk(name, "02"));
    EXPECT_EQ(Received(*sim, "PRESETNAME"), (std::vector<std::string>{kSubwooferName, kSubwooferName}));
}

// Test Tone with the focus on the checked Analog Input: Down, Down, Up check Pink Noise, White
// Noise and Pink Noise again, and each sends its mode with the frequency shown (20 Hz, index 0), as
// a click on it does.
TEST_F(StoredChoices, TheArrowKeysChooseTheTestSignal)
{
    StartConnected();
    std::vector<std::string> sent;
    ASSERT_NO_FATAL_FAILURE(WorkModesSent(
        [&](Window test) {
            desk->Click(At(test, "TfmTest", "rbAnalogIn") - QPoint(40, 0));  // checked already: focused, nothing sent
            desk->Key("Down");
            desk->Key("Down");
            desk->Key("Up");
        },
        sent));
    EXPECT_EQ(sent, (std::vector<std::string>{"01 00", "02 00", "01 00"}));
}

// Test Tone: a press on White Noise slid off before the release focuses it and sends nothing; Space
// then checks it when the key comes up, as the system's radio button does, and it sends its mode
// with the frequency shown.
TEST_F(StoredChoices, SpaceChoosesTheTestSignalAPressSlidOffOnlyFocused)
{
    StartConnected();
    std::vector<std::string> sent;
    ASSERT_NO_FATAL_FAILURE(WorkModesSent(
        [&](Window test) {
            const QPoint whiteNoise = At(test, "TfmTest", "rbWhiteNoise") - QPoint(40, 0);
            desk->Drag(whiteNoise, whiteNoise + QPoint(170, 0));  // to the empty right of the group
            desk->Key("space");
        },
        sent));
    EXPECT_EQ(sent, std::vector<std::string>{"02 00"});
}

}  // namespace
}  // namespace desktop
