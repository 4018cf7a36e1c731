// Where the desktop's input method composes nothing (IBus with its pinyin engine, turned on in Out 1's
// delay box, which composes): a read-only value box goes on showing its value through a composition
// over its selected text, and the lock's password is typed key by key in both of the lock's boxes,
// so that the password Lock Setting set unlocks when typed the same way.

#include "desktop/Editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

class Compositions : public Editor {
protected:
    void SetUp() override
    {
        Editor::SetUp();
        ASSERT_NO_FATAL_FAILURE(UseInputMethod());
        ASSERT_NO_FATAL_FAILURE(StartConnected());
        desk->Click(At(main, "TfmMain", "rzbMenuDelay", true));
        desk->Click(At(main, "TfmMain", "cvdDelayOut1", true));
        ASSERT_NO_FATAL_FAILURE(ComposeWith("libpinyin"));
    }
    // Each key by its keysym name.
    void Keys(const std::vector<const char *> &keys)
    {
        for (const char *key : keys)
            desk->Key(key);
    }
};

// Out 2's gain box on the Gain page and Out 1's high-pass frequency box, their whole text selected
// with the keys: "n" then Esc, or "ni" then Space, which would compose and end the composition,
// leave the value shown.
TEST_F(Compositions, AReadOnlyValueBoxKeepsShowingItsValue)
{
    const struct {
        const char *page;
        const char *box;
    } boxes[] = {{"rzbMenuGain", "cvdGainBackupOut2"}, {"rzbMenuOut1", "cvdLowCutFreqOut1"}};
    const struct {
        const char *name;
        std::vector<const char *> keys;
    } endings[] = {{"n, then Esc", {"n", "Escape"}}, {"ni, then Space", {"n", "i", "space"}}};
    for (const auto &box : boxes) {
        desk->Click(At(main, "TfmMain", box.page, true));
        desk->Click(At(main, "TfmMain", box.box, true));
        const QString value = Copied();
        ASSERT_FALSE(value.isEmpty()) << box.box << " shows no value";
        for (const auto &ending : endings) {
            SCOPED_TRACE(std::string(box.box) + ": " + ending.name);
            desk->Key("End");
            desk->Key("Home", {"Shift_L"});
            Keys(ending.keys);
            EXPECT_EQ(Copied().toStdString(), value.toStdString());
        }
    }
}

// "nihao" and Space in Lock Setting set the password its keys type, NIHA (upper case, four
// characters), and not 你好; the same keys in the unlock box, after connecting again, unlock.
TEST_F(Compositions, ALockPasswordIsTypedKeyByKeyAndUnlocksTypedTheSameWay)
{
    const std::vector<const char *> keys = {"n", "i", "h", "a", "o", "space"};
    EXPECT_EQ(SetLock([&](Window) { Keys(keys); }), std::vector<std::string>{"4E 49 48 41"});
    EXPECT_EQ(Unlock([&] { Keys(keys); }), std::vector<std::string>{"00 4E 49 48 41"});
}

}  // namespace
}  // namespace desktop
