// The habits users bring from the system's edit, in the fields of the Channel Name dialogs with real
// input: a double click selects the word under the pointer, a right click, Shift+F10 and the Menu
// key open the edit's menu, Ctrl+Z takes back only what was typed since the dialog opened, and a
// second Ctrl+Z brings it back, and a paste replaces the selected name. What the fields hold is
// read where the user's Set or OK sends it: in the processor's frame log.

#include "desktop/Editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

class EditHabits : public Editor {
protected:
    // The Channel Name dialog, opened from the main menu; its first field, In A, has the focus
    // with its whole text selected.
    Window OpenNames()
    {
        Focus(main);
        Menu(6);  // Channel Name
        return Opened("Channel Name");
    }
    // A point in a field of the dialog, `dx` pixels right of its middle.
    QPoint Field(Window dialog, const char *name, int dx = 0) const
    {
        return At(dialog, "TfmChNameList", name) + QPoint(dx, 0);
    }
    // Set sends the names that changed and closes the dialog; all it sent has reached the processor
    // once this returns (a marker sent after it has).
    void Set(Window dialog)
    {
        desk->Click(At(dialog, "TfmChNameList", "btnOK"));
        ASSERT_TRUE(Until([&] { return desk->Find("Channel Name") == 0; }));
        SendMarker();
    }
};

TEST_F(EditHabits, ADoubleClickedWordIsReplacedByWhatIsTypedNext)
{
    StartConnected();
    Window names = OpenNames();
    ASSERT_NE(names, 0u);
    desk->Type("L Middle");
    Set(names);

    // The centred name's second word covers the field's middle and some way right of it.
    names = OpenNames();
    ASSERT_NE(names, 0u);
    desk->DoubleClick(Field(names, "edMatrixChNameInA", 8));
    desk->Type("Bass");
    Set(names);
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"),
              (std::vector<std::string>{"00 4C 20 4D 69 64 64 6C 65", "00 4C 20 42 61 73 73 00 00"}));
}

TEST_F(EditHabits, ARightClickOpensTheEditsMenuWhosePastePastes)
{
    StartConnected();
    const Window names = OpenNames();
    ASSERT_NE(names, 0u);
    desk->Click(Field(names, "edMatrixChNameOut1"));
    desk->Key("a", {"Control_L"});
    desk->Key("c", {"Control_L"});
    desk->Key("End");
    const int before = desk->Popups();
    desk->Click(Field(names, "edMatrixChNameOut1"), 3);
    ASSERT_TRUE(Until([&] { return desk->Popups() > before; })) << "no menu opened";
    desk->Key("p");  // Paste, by its underlined letter
    ASSERT_TRUE(Until([&] { return desk->Popups() == before; })) << "the menu stayed open";
    Set(names);
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"), std::vector<std::string>{"02 4F 75 74 31 4F 75 74 31"});
}

TEST_F(EditHabits, ShiftF10AndTheMenuKeyOpenTheEditsMenuWhosePastePastes)
{
    struct MenuKey {
        const char *field;
        const char *keysym;
        std::vector<const char *> modifiers;
    };
    const MenuKey keys[] = {{.field = "edMatrixChNameOut1", .keysym = "F10", .modifiers = {"Shift_L"}},
                            {.field = "edMatrixChNameOut2", .keysym = "Menu", .modifiers = {}}};
    StartConnected();
    const Window names = OpenNames();
    ASSERT_NE(names, 0u);
    for (const MenuKey &k : keys) {
        SCOPED_TRACE(k.keysym);
        desk->Click(Field(names, k.field));
        desk->Key("a", {"Control_L"});
        desk->Key("c", {"Control_L"});
        desk->Key("End");
        const int before = desk->Popups();
        desk->Key(k.keysym, k.modifiers);
        ASSERT_TRUE(Until([&] { return desk->Popups() > before; })) << "no menu opened";
        desk->Key("p");  // Paste, by its underlined letter
        ASSERT_TRUE(Until([&] { return desk->Popups() == before; })) << "the menu stayed open";
    }
    Set(names);
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"),
              (std::vector<std::string>{"02 4F 75 74 31 4F 75 74 31", "03 4F 75 74 32 4F 75 74 32"}));
}

TEST_F(EditHabits, CtrlZTakesBackOnlyWhatWasTypedSinceTheDialogOpened)
{
    StartConnected();
    // The first opening: In A becomes "Q", Out 1 "Out1X".
    Window names = OpenNames();
    ASSERT_NE(names, 0u);
    desk->Type("Q");
    desk->Click(Field(names, "edMatrixChNameOut1"));
    desk->Key("End");
    desk->Type("X");
    Set(names);

    // The second: Ctrl+Z before typing takes nothing back; after typing it takes back the typed
    // run, and a second Ctrl+Z brings the run back.
    names = OpenNames();
    ASSERT_NE(names, 0u);
    desk->Key("End");
    desk->Key("z", {"Control_L"});
    desk->Type("12");
    desk->Key("z", {"Control_L"});
    desk->Key("z", {"Control_L"});
    desk->Click(Field(names, "edMatrixChNameOut1"));
    desk->Key("End");
    desk->Key("z", {"Control_L"});
    desk->Type("Y");
    Set(names);
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"),
              (std::vector<std::string>{"00 51 00 00 00 00 00 00 00", "02 4F 75 74 31 58 00 00 00",
                                        "00 51 31 32 00 00 00 00 00", "02 4F 75 74 31 58 59 00 00"}));
}

// "abcdefgInA" from the clipboard, pasted with Ctrl+V over In A's whole name "InA" (selected as the
// single name's dialog opens), is cut to its leading characters that fit the eight bytes, whatever
// it has in common with the name it replaces.
TEST_F(EditHabits, APasteReplacesTheSelectedNameCutToItsLeadingCharactersThatFit)
{
    StartConnected();
    desk->Click(At(main, "TfmMain", "rzbMenuMatrix", true));
    desk->Click(At(main, "TfmMain", "lbMatrixChNameInA", true));
    ASSERT_NE(Opened("Channel Name"), 0u);
    ASSERT_TRUE(desk->SetClipboard(QStringLiteral("abcdefgInA")));
    desk->Key("v", {"Control_L"});
    desk->Key("Return");  // OK
    ASSERT_TRUE(Until([&] { return desk->Find("Channel Name") == 0; }));
    SendMarker();
    EXPECT_EQ(Received(*sim, "CHANNEL_NAME"), std::vector<std::string>{"00 61 62 63 64 65 66 67 49"});
}

}  // namespace
}  // namespace desktop
