// The preset store and recall lists with their rows of names, and the name dialog they open.

#include "DialogsFixture.h"

#include "platform/os/CodePage.h"
#include "platform/runtime/StringList.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/ValueListEditor.h"
#include "widgets/skinned/RzBmpBtn.h"

#include <QTableView>
#include <QTest>

namespace {

// Gives the bytes os::UnicodeToAnsi makes of the text, so the expected stored names below are
// written as characters but compared as the bytes the dialogs send. For example, u"中文" gives four
// bytes, two per character.
std::string Gbk(const char16_t *text)
{
    return os::UnicodeToAnsi(text);
}

// Returns the raw "key=name" string of a list row, such as "     U01=  Default Preset". The row
// here is the list row, not the grid row.
QString Row(TfmPresetList *list, int row)
{
    return list->vledPresetName->Strings()->Get(row);
}

// The user clicks a list row's name (grid row 1 is list row 0), through the window system.
void ClickRow(TfmPresetList *list, int row)
{
    // The grid's window exists only once it has been created. Without it there is nothing to
    // click, so the assertion stops the case.
    auto *table = static_cast<QTableView *>(list->vledPresetName->WidgetIfCreated());
    ASSERT_NE(table, nullptr);
    // Column 1 is the name column; the cell is addressed by list row.
    const QModelIndex cell = table->model()->index(row, 1);
    // Lower rows such as row 6 may lie outside the viewport. Scrolling first gives visualRect a
    // rectangle the click can actually reach.
    table->scrollTo(cell);
    // The click goes to the list's top-level window handle, so the cell centre is moved from
    // viewport coordinates into that window's coordinates.
    const QPoint p = table->viewport()->mapTo(list->Window(), table->visualRect(cell).center());
    QTest::mouseClick(list->Window()->windowHandle(), Qt::LeftButton, {}, p);
}

// The user types into the window that has the keyboard, through the window system.
void TypeIntoWindow(TCustomForm *form, const char *text)
{
    // Each key goes to the window as a whole, and the window system routes it to whichever control
    // holds the focus. This tests the real focus rather than setting a control's text.
    for (const char *c = text; *c; ++c)
        QTest::keyClick(form->Window()->windowHandle(), *c);
}

class PresetsTest : public DialogsTest {
protected:
    // First this fails if a scripted modal answer was never used. Then it closes the name dialog
    // while its owner still exists; a case that stopped early may have left it shown.
    void TearDown() override
    {
        EXPECT_EQ(TestScript::Pending(), 0);
        fmStoreName->Close();
        DialogsTest::TearDown();
    }

    // Runs the list modally; `action` chooses and answers while it is shown.
    void RunList(TfmPresetList *list, std::function<void()> action)
    {
        // ShowModal only returns once the list closes. The answer must therefore be registered
        // before it, and `action` runs while the list is shown modally.
        TestScript::ExpectModal(list->Name(), [action](TCustomForm &) { action(); });
        list->ShowModal();
    }
};

// The store list has 31 rows, U01 to U31. The recall list has 32 because F00 comes first, so
// recall row k is U(k) for k ≥ 1 and store row k is U(k+1). Keys and Cells take the grid row,
// which is one more than the list row: grid row 5 is U05.
TEST_F(PresetsTest, TheListsStartWithDefaultNamesInTheirRowLayout)
{
    ASSERT_EQ(fmStorePreset->vledPresetName->Strings()->Count(), 31);
    ASSERT_EQ(fmRecallPreset->vledPresetName->Strings()->Count(), 32);
    EXPECT_EQ(Row(fmStorePreset, 0), "     U01=  Default Preset");
    EXPECT_EQ(Row(fmStorePreset, 30), "     U31=  Default Preset");
    EXPECT_EQ(Row(fmRecallPreset, 0), "     F00=  Default Preset");
    EXPECT_EQ(Row(fmRecallPreset, 31), "     U31=  Default Preset");
    EXPECT_EQ(fmStorePreset->vledPresetName->Keys(5), "     U05");
    EXPECT_EQ(fmStorePreset->vledPresetName->Cells(1, 5), "  Default Preset");
    EXPECT_EQ(fmStorePreset->vledPresetName->ColWidths(0), 69);
    EXPECT_EQ(fmStorePreset->vledPresetName->ColWidths(1), 126);
}

// Grid row 5 selects list row 4, U05, so the preset index is 4. The edit shows the stored name
// without its trailing blanks. On OK, "Main" is padded to the 14-byte field, and the padded name
// appears in both lists and in the edit.
TEST_F(PresetsTest, StoringNamesThePresetAndShowsTheNameInBothLists)
{
    fmStorePreset->SetRowName(4, "Old name      ");
    host.connected = true;
    bool listVisibleAtStore = true;
    host.onCall = [&](const std::string &call) {
        if (call == "StorePreset")
            listVisibleAtStore = fmStorePreset->Visible();
    };
    RunList(fmStorePreset, [&] {
        fmStorePreset->vledPresetName->SetRow(5);
        ASSERT_TRUE(fmStoreName->Visible());
        EXPECT_EQ(fmStoreName->lTitle->Caption(), "U05 : ");
        EXPECT_EQ(fmStoreName->edName->Text(), "Old name");
        EXPECT_TRUE(fmStoreName->edName->Enabled());
        EXPECT_EQ(fmStoreName->GetPresetIndex(), 4);
        fmStoreName->edName->SetText("Main");
        fmStoreName->btnOK->Click();
    });
    ASSERT_EQ(host.stores.size(), 1u);
    EXPECT_EQ(host.stores[0].index, 4);
    EXPECT_EQ(host.stores[0].name, "Main          ");
    EXPECT_EQ(host.stepValues, std::vector<int>{15});
    EXPECT_FALSE(listVisibleAtStore);
    EXPECT_FALSE(fmStoreName->Visible());
    EXPECT_FALSE(fmStorePreset->Visible());
    // Store row 4 and recall row 5 are both U05, since the recall list is shifted by F00.
    EXPECT_EQ(Row(fmStorePreset, 4), "     U05=  Main          ");
    EXPECT_EQ(Row(fmRecallPreset, 5), "     U05=  Main          ");
    EXPECT_EQ(fmStoreName->edName->Text(), "Main          ");
}

// host.connected is not set here. The list is still shown when the store call arrives, and the
// untouched name "Default Preset" is already 14 bytes, so nothing is padded.
TEST_F(PresetsTest, OfflineTheListIsNotHiddenBeforeTheStore)
{
    bool listVisibleAtStore = false;
    host.onCall = [&](const std::string &call) {
        if (call == "StorePreset")
            listVisibleAtStore = fmStorePreset->Visible();
    };
    RunList(fmStorePreset, [&] {
        fmStorePreset->vledPresetName->SetRow(2);
        fmStoreName->btnOK->Click();
    });
    EXPECT_TRUE(listVisibleAtStore);
    ASSERT_EQ(host.stores.size(), 1u);
    EXPECT_EQ(host.stores[0].index, 1);
    EXPECT_EQ(host.stores[0].name, "Default Preset");
}

// Recall row 0 is F00. Its name cannot be edited, the dialog is in store mode 0, and OK recalls
// preset 0 without any store.
TEST_F(PresetsTest, RecallingTheFactoryPresetConfirmsWithAReadOnlyName)
{
    host.connected = true;
    bool listVisibleAtRecall = true;
    host.onCall = [&](const std::string &call) {
        if (call == "RecallPreset")
            listVisibleAtRecall = fmRecallPreset->Visible();
    };
    RunList(fmRecallPreset, [&] {
        ClickRow(fmRecallPreset, 0);
        ASSERT_TRUE(fmStoreName->Visible());
        EXPECT_EQ(fmStoreName->lTitle->Caption(), "F00 : ");
        EXPECT_EQ(fmStoreName->edName->Text(), "Default Preset");
        EXPECT_FALSE(fmStoreName->edName->Enabled());
        EXPECT_EQ(fmStoreName->GetStoreMode(), 0);
        fmStoreName->btnOK->Click();
    });
    EXPECT_EQ(host.recalls, std::vector<int>{0});
    EXPECT_TRUE(host.stores.empty());
    EXPECT_FALSE(listVisibleAtRecall);
    EXPECT_EQ(host.stepValues, std::vector<int>{15});
}

// Grid row 12 is recall list row 11, which is U11 with recall index 11.
TEST_F(PresetsTest, RecallingAUserPresetTitlesItByItsNumber)
{
    RunList(fmRecallPreset, [&] {
        fmRecallPreset->vledPresetName->SetRow(12);
        EXPECT_EQ(fmStoreName->lTitle->Caption(), "U11 : ");
        fmStoreName->btnOK->Click();
    });
    EXPECT_EQ(host.recalls, std::vector<int>{11});
}

// Cancel in the name dialog leaves the list's ModalResult at mrNone, so the list's modal loop goes
// on until its own Cancel ends it. No host call is made on either path.
TEST_F(PresetsTest, CancelInTheNameDialogReturnsToTheListAndCancelInTheListSendsNothing)
{
    RunList(fmStorePreset, [&] {
        fmStorePreset->vledPresetName->SetRow(3);
        ASSERT_TRUE(fmStoreName->Visible());
        fmStoreName->bnCancel->Click();
        EXPECT_FALSE(fmStoreName->Visible());
        EXPECT_TRUE(fmStorePreset->Visible());
        EXPECT_EQ(fmStorePreset->ModalResult(), mrNone);
        fmStorePreset->bnCancel->Click();
    });
    EXPECT_FALSE(fmStorePreset->Visible());
    EXPECT_TRUE(host.calls.empty());
}

// Case 1: eight two-byte characters make 16 bytes, cut to seven, which fills all 14 bytes. Case 2:
// 'A' plus seven characters is 15 bytes; the last character would cross byte 14 and is dropped
// whole, leaving 13 bytes plus one blank. Case 3: "%" is stored as typed, padded with seven
// blanks.
TEST_F(PresetsTest, ANameIsCutByBytesWithoutSplittingACharacterAndStoredAsTyped)
{
    struct Case {
        const char *name;
        const char16_t *typed;
        std::string stored;
    };
    const Case cases[] = {
        {.name = "16 GBK bytes", .typed = u"中文中文中文中文", .stored = Gbk(u"中文中文中文中")},
        {.name = "a character across the limit", .typed = u"A中文中文中文中", .stored = Gbk(u"A中文中文中文") + " "},
        {.name = "a percent sign", .typed = u"50% mix", .stored = "50% mix       "},
    };
    for (const Case &c : cases) {
        host.stores.clear();
        RunList(fmStorePreset, [&] {
            ClickRow(fmStorePreset, 6);
            fmStoreName->edName->SetText(QString::fromStdU16String(c.typed));
            fmStoreName->btnOK->Click();
        });
        ASSERT_EQ(host.stores.size(), 1u) << c.name;
        EXPECT_EQ(host.stores[0].name, c.stored) << c.name;
        EXPECT_EQ(fmStorePreset->RowName(6), c.stored) << c.name;
        // The row shows the stored bytes converted back to characters, behind the U07 key of list
        // row 6.
        EXPECT_EQ(Row(fmStorePreset, 6), "     U07=  " + QString::fromStdU16String(os::AnsiToUnicode(c.stored)))
            << c.name;
    }
}

TEST_F(PresetsTest, ARowSetterChangesItsOwnRowOnly)
{
    struct Case {
        const char *name;
        int row;
        // The string is built with an explicit length of 14 so that the embedded '\0' is kept.
        std::string given;
        QString shown;  // "" when the row is outside the list
    };
    const Case cases[] = {
        {.name = "exactly 14 bytes", .row = 3, .given = "Stage Left 01 ", .shown = "     U04=  Stage Left 01 "},
        {.name = "short, blank-padded", .row = 0, .given = "Hall", .shown = "     U01=  Hall          "},
        {.name = "long, cut", .row = 30, .given = "Concert Hall Main Mix", .shown = "     U31=  Concert Hall M"},
        {.name = "line breaks and zeros as blanks, an equals sign kept",
         .row = 7,
         .given = std::string("A\rB\nC=D\0E     ", 14),
         .shown = "     U08=  A B C=D E     "},
        {.name = "row below the list", .row = -1, .given = "Lost          ", .shown = ""},
        {.name = "row beyond the list", .row = 31, .given = "Lost          ", .shown = ""},
    };
    for (const Case &c : cases) {
        const QString before = fmStorePreset->vledPresetName->Strings()->Text();
        fmStorePreset->SetRowName(c.row, c.given);
        // The expected text is the previous text with only the target row replaced, so a change to
        // any other row also fails. Rows -1 and 31 lie outside 0..30 and must change nothing.
        QStringList expected = before.split("\r\n");
        if (!c.shown.isEmpty())
            expected[c.row] = c.shown;
        EXPECT_EQ(fmStorePreset->vledPresetName->Strings()->Text(), expected.join("\r\n")) << c.name;
        EXPECT_EQ(fmStorePreset->vledPresetName->Strings()->Count(), 31) << c.name;
    }
    // In the 32-row recall list, row 31 is valid and row 32 is outside.
    fmRecallPreset->SetRowName(31, "Last          ");
    fmRecallPreset->SetRowName(32, "Lost          ");
    EXPECT_EQ(Row(fmRecallPreset, 31), "     U31=  Last          ");
    EXPECT_EQ(fmRecallPreset->vledPresetName->Strings()->Count(), 32);
}

// A row splits into key and name at its first "=" only: a name that holds one shows whole in both
// lists, goes into the name dialog whole, and is stored again as it was.
TEST_F(PresetsTest, ANameWithAnEqualsSignShowsAndIsStoredWhole)
{
    // Store row 2 and recall row 3 are both U03, and both are grid row 3 and grid row 4
    // respectively in Cells.
    fmStorePreset->SetRowName(2, "A=B           ");
    fmRecallPreset->SetRowName(3, "A=B           ");
    EXPECT_EQ(fmStorePreset->vledPresetName->Cells(1, 3), "  A=B           ");
    EXPECT_EQ(fmRecallPreset->vledPresetName->Cells(1, 4), "  A=B           ");
    EXPECT_EQ(fmStorePreset->vledPresetName->Keys(3), "     U03");
    RunList(fmStorePreset, [&] {
        fmStorePreset->vledPresetName->SetRow(3);
        ASSERT_TRUE(fmStoreName->Visible());
        // The name dialog gets everything after the first "=", with the leading and trailing
        // blanks removed.
        EXPECT_EQ(fmStoreName->edName->Text(), "A=B");
        fmStoreName->btnOK->Click();
    });
    ASSERT_EQ(host.stores.size(), 1u);
    EXPECT_EQ(host.stores[0].name, "A=B           ");
    EXPECT_EQ(Row(fmStorePreset, 2), "     U03=  A=B           ");
    EXPECT_EQ(Row(fmRecallPreset, 3), "     U03=  A=B           ");
}

// Character 13, a carriage return, sent to the name field's key handler, takes the OK path:
// "Quick" is stored padded to 14 bytes.
TEST_F(PresetsTest, EnterInTheNameFieldClicksOk)
{
    RunList(fmStorePreset, [&] {
        ClickRow(fmStorePreset, 0);
        fmStoreName->edName->SetText("Quick");
        QChar key(13);
        fmStoreName->edNameKeyPress(fmStoreName->edName, key);
    });
    ASSERT_EQ(host.stores.size(), 1u);
    EXPECT_EQ(host.stores[0].name, "Quick         ");
}

// The first row is the current one from the start: a click on it opens the name dialog, where
// the user types while the list still runs modally.
TEST_F(PresetsTest, TheUserNamesTheFirstPresetWithTheMouseAndTheKeyboard)
{
    // Grid row 1, which is list row 0, is current before any click. The following click therefore
    // lands on the current row, and it still has to open the name dialog.
    RunList(fmStorePreset, [&] {
        ASSERT_EQ(fmStorePreset->vledPresetName->Row(), 1);
        ClickRow(fmStorePreset, 0);
        ASSERT_TRUE(fmStoreName->Visible());
        EXPECT_EQ(fmStoreName->lTitle->Caption(), "U01 : ");
        TypeIntoWindow(fmStoreName, "Main");
        EXPECT_EQ(fmStoreName->edName->Text(), "Main");
        // Return goes to the name dialog's window. The store that follows shows that Enter from
        // the keyboard confirms like OK.
        QTest::keyClick(fmStoreName->Window()->windowHandle(), Qt::Key_Return);
    });
    ASSERT_EQ(host.stores.size(), 1u);
    EXPECT_EQ(host.stores[0].index, 0);
    EXPECT_EQ(host.stores[0].name, "Main          ");
}

}  // namespace
