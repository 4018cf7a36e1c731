// Firing rules of the standard controls: which writes by code and which user actions fire which
// events, in which order. Each row drives one control and compares the event log.

#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/ControlsRender.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/TestScript.h"

#include "StdTestApp.h"
#include "TextInk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds a 400 by 300 form with an edit, a combo box with an edit part (combo), a drop-down-list
// combo (list), two radios, a check box, a list box, a memo and a button, and logs their events as
// strings. Items and starting states are set before the handlers are attached, and log is cleared
// after Show, so a rule's log starts empty.
struct Fixture {
    TScriptSession script;
    TForm *form = new TForm(nullptr);
    TEdit *edit = new TEdit(form);
    TComboBox *combo = new TComboBox(form);
    TComboBox *list = new TComboBox(form);
    TRadioButton *radioA = new TRadioButton(form);
    TRadioButton *radioB = new TRadioButton(form);
    TCheckBox *check = new TCheckBox(form);
    TListBox *listBox = new TListBox(form);
    TMemo *memo = new TMemo(form);
    TButton *button = new TButton(form);
    std::vector<std::string> log;

    Fixture()
    {
        // Click points follow from these places: edit y 10 to 32, combo 40 to 62, list 70 to 92,
        // radioA 100 to 122, radioB 125 to 147, check box 150 to 172, all from x 10; list box x
        // 200, y 10 to 90; memo y 100 to 160; button y 170 to 192.
        form->SetBounds(0, 0, 400, 300);
        Place(edit, "edit", 10, 10);
        Place(combo, "combo", 10, 40);
        Place(list, "list", 10, 70);
        Place(radioA, "radioA", 10, 100);
        Place(radioB, "radioB", 10, 125);
        Place(check, "check", 10, 150);
        Place(listBox, "listBox", 200, 10);
        listBox->SetHeight(80);
        Place(memo, "memo", 200, 100);
        memo->SetHeight(60);
        Place(button, "button", 200, 170);
        // radioA starts checked, before any OnClick is attached.
        radioA->SetChecked(true);
        listBox->Items()->SetText("a\nb\nc");
        for (TControl *c : std::initializer_list<TControl *>{radioA, radioB, check, listBox, button})
            c->OnClick = Logger(c->Name().toStdString() + " click");
        memo->OnChange = Logger("memo change");
        // The casts give the braced list a single element type.
        for (TCustomComboBox *c : {static_cast<TCustomComboBox *>(combo), static_cast<TCustomComboBox *>(list)}) {
            c->Items()->SetText("Out1\nOut2\nOut3\nOut4");
            c->SetItemIndex(0);
        }
        // list loses the edit part after its items and index are set.
        list->SetStyle(csDropDownList);
        edit->OnChange = Logger("edit change");
        for (TComboBox *c : {combo, list}) {
            const std::string n = c->Name().toStdString();
            c->OnChange = Logger(n + " change");
            c->OnClick = Logger(n + " click");
            c->OnDropDown = Logger(n + " dropdown");
            c->OnCloseUp = Logger(n + " closeup");
        }
        form->Show();
        log.clear();
    }
    ~Fixture() { delete form; }

    void Place(TWinControl *c, const char *name, int x, int y)
    {
        c->SetName(QString::fromLatin1(name));
        c->SetParent(form);
        // Every control gets 150 by 22; the list box and memo then get their own heights.
        c->SetBounds(x, y, 150, 22);
    }
    // The centre of an item of the combo's open list, in the form's client coordinates.
    TPoint ListItem(TCustomComboBox *c, int index)
    {
        // The item rectangle is in the combo's client coordinates; an empty one fails the
        // expectation. The centre goes through screen coordinates to the form's client area, which
        // TInputRouter takes.
        const TRect r = c->DroppedItemRect(index);
        EXPECT_FALSE(r.IsEmpty()) << index;
        return form->ScreenToClient(c->ClientToScreen(TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)));
    }
    TNotifyEvent Logger(std::string what)
    {
        return [this, what](TObject *) { log.push_back(what); };
    }
    void Type(TWinControl *c, const QString &text)
    {
        // Focus first, so the keys go to c. Each character is sent as one key with its virtual key
        // and character: 'a' as key 'A' (0x41) with character 'a', anything but a letter as key 0
        // with the character.
        c->SetFocus();
        for (QChar ch : text)
            TInputRouter::Key(ch.isLetter() ? static_cast<WORD>(ch.toUpper().unicode()) : 0, {}, ch);
    }
};

// One row: drive acts on a fresh Fixture, expected is the exact log it must leave.
struct FiringRule {
    const char *name;
    std::function<void(Fixture &)> drive;
    std::vector<std::string> expected;
};

// Names the case in test listings (ctest shows it) instead of the bytes of the struct.
void PrintTo(const FiringRule &c, std::ostream *os) { *os << c.name; }

const FiringRule kFiringRules[] = {
    {"edit text by code fires OnChange", [](Fixture &f) { f.edit->SetText("abc"); }, {"edit change"}},
    {"edit same text by code fires nothing",
     [](Fixture &f) {
         f.edit->SetText("abc");
         // The first write changed the text and was logged; clearing keeps only the second,
         // identical write.
         f.log.clear();
         f.edit->SetText("abc");
     },
     {}},
    {"edit typing fires OnChange per character",
     [](Fixture &f) { f.Type(f.edit, "ab"); },
     {"edit change", "edit change"}},
    {"edit selection by code fires nothing",
     [](Fixture &f) {
         f.edit->SetText("abc");
         f.log.clear();
         // Selection moves by code change no text.
         f.edit->SelectAll();
         f.edit->SetSelStart(1);
     },
     {}},
    {"combo item index by code fires nothing", [](Fixture &f) { f.combo->SetItemIndex(2); }, {}},
    {"combo text by code fires nothing", [](Fixture &f) { f.combo->SetText("Out9"); }, {}},
    {"combo items by code fire nothing", [](Fixture &f) { f.combo->Items()->Add("Out5"); }, {}},
    {"combo arrow key by user: click then change",
     [](Fixture &f) {
         f.combo->SetFocus();
         // Down on the focused combo with its list closed moves from Out1 to Out2.
         TInputRouter::Key(VK_DOWN);
     },
     {"combo click", "combo change"}},
    {"list wheel by user: click then change",
     [](Fixture &f) {
         f.list->SetFocus();  // the wheel goes to the focused control
         // -120 is one wheel notch toward the next item; the point lies on the list.
         TInputRouter::MouseWheel(f.form, -120, {}, Point(20, 80));
     },
     {"list click", "list change"}},
    {"combo typing fires change", [](Fixture &f) { f.Type(f.combo, "x"); }, {"combo change"}},
    {"combo choice by user without OnSelect: click then change",
     [](Fixture &f) {
         // With OnSelect assigned, the expected log has the select entry in place of change after
         // the click.
         f.combo->OnSelect = f.Logger("combo select");
         f.combo->SetFocus();
         TInputRouter::Key(VK_DOWN);
     },
     {"combo click", "combo select"}},
    {"combo list opened and closed by the user",
     [](Fixture &f) {
         // (20, 80) is on the list; a press on a drop-down list opens it, and closing by code
         // still logs closeup.
         TInputRouter::Click(f.form, Point(20, 80));
         f.list->SetDroppedDown(false);
     },
     {"list dropdown", "list closeup"}},
    {"list item chosen with the mouse in the open list: close-up, click, change",
     [](Fixture &f) {
         TInputRouter::Click(f.form, Point(20, 80));
         const TPoint item = f.ListItem(f.list, 2);
         TInputRouter::MouseMove(f.form, {}, item);
         TInputRouter::Click(f.form, item);
         EXPECT_EQ(f.list->ItemIndex(), 2);
         EXPECT_FALSE(f.list->DroppedDown());
     },
     {"list dropdown", "list closeup", "list click", "list change"}},
    {"press outside the open list closes it and reaches nothing else",
     [](Fixture &f) {
         TInputRouter::Click(f.form, Point(20, 80));
         TInputRouter::Click(f.form, Point(210, 180));  // on the button
         // The press on the button only closed the list: the index stays 0 and no button click is
         // logged yet.
         EXPECT_EQ(f.list->ItemIndex(), 0);
         EXPECT_FALSE(f.list->DroppedDown());
         TInputRouter::Click(f.form, Point(210, 180));  // the list closed: the button hears this one
     },
     {"list dropdown", "list closeup", "button click"}},
    {"radio checked by code fires OnClick", [](Fixture &f) { f.radioB->SetChecked(true); }, {"radioB click"}},
    {"radio unchecked by code fires nothing", [](Fixture &f) { f.radioA->SetChecked(false); }, {}},
    {"radio click by user checks it and fires OnClick once",
     [](Fixture &f) { TInputRouter::Click(f.form, Point(20, 132)); },
     {"radioB click"}},
    {"radio click on the checked one fires nothing",
     [](Fixture &f) { TInputRouter::Click(f.form, Point(20, 107)); },
     {}},
    {"radio reached by the arrow keys is checked and fires OnClick, as a click on it does",
     [](Fixture &f) {
         // Down moves the focus to radioB and checks it, logging its click; Up goes back and
         // checks radioA.
         f.radioA->SetFocus();
         TInputRouter::Key(VK_DOWN);
         EXPECT_TRUE(f.radioB->Focused());
         EXPECT_FALSE(f.radioA->Checked());
         TInputRouter::Key(VK_UP);
         EXPECT_TRUE(f.radioA->Checked());
         EXPECT_FALSE(f.radioB->Checked());
     },
     {"radioB click", "radioA click"}},
    {"radio focused by code is checked and fires OnClick", [](Fixture &f) { f.radioB->SetFocus(); }, {"radioB click"}},
    {"radio focused by a press, or a double click's second press, stays unchecked when the release comes outside it",
     [](Fixture &f) {
         // Both press kinds share one signature, so the loop runs the same steps with a single
         // press and with a double click's second press; the edit takes the focus first so each
         // press moves it to radioB.
         for (const auto press : {&TInputRouter::MouseDown, &TInputRouter::MouseDoubleClick}) {
             f.edit->SetFocus();
             press(f.form, mbLeft, {}, Point(20, 132));
             // The release comes at (300, 240), outside every control.
             TInputRouter::MouseMove(f.form, {}, Point(300, 240));
             TInputRouter::MouseUp(f.form, mbLeft, {}, Point(300, 240));
             EXPECT_TRUE(f.radioB->Focused());
             EXPECT_FALSE(f.radioB->Checked());
         }
     },
     {}},
    {"radio clicked with the mouse: the arrow keys still check the radios they reach, that one too",
     [](Fixture &f) {
         // The click checks radioB and logs it, Up then checks radioA and Down checks radioB
         // again.
         TInputRouter::Click(f.form, Point(20, 132));
         TInputRouter::Key(VK_UP);
         EXPECT_TRUE(f.radioA->Checked());
         TInputRouter::Key(VK_DOWN);
         EXPECT_TRUE(f.radioB->Focused());
         EXPECT_TRUE(f.radioB->Checked());
     },
     {"radioB click", "radioA click", "radioB click"}},
    // Space pushes a button and clicks it when it comes up, however long it is held: the radio a
    // press focused (its release outside it) is checked, the check box turns over, the button clicks.
    {"Space held on a focused radio, check box and button clicks each once, when it comes up",
     [](Fixture &f) {
         // A press on radioB released outside leaves it focused and unchecked.
         TInputRouter::MouseDown(f.form, mbLeft, {}, Point(20, 132));
         TInputRouter::MouseMove(f.form, {}, Point(300, 240));
         TInputRouter::MouseUp(f.form, mbLeft, {}, Point(300, 240));
         for (TWinControl *c : std::initializer_list<TWinControl *>{f.radioB, f.check, f.button}) {
             c->SetFocus();
             // Three KeyDown and Char pairs stand for a held, repeating key.
             for (int repeat = 0; repeat < 3; ++repeat) {
                 TInputRouter::KeyDown(VK_SPACE, {});
                 TInputRouter::Char(u' ');
             }
             // Before each release the log holds only the earlier controls' clicks: none before
             // radioB's, one before the check box's, two before the button's.
             EXPECT_EQ(f.log.size(), c == f.radioB ? 0u : c == f.check ? 1u : 2u) << "clicked while held";
             TInputRouter::KeyUp(VK_SPACE, {});
         }
         EXPECT_TRUE(f.radioB->Checked());
         EXPECT_FALSE(f.radioA->Checked());
         EXPECT_TRUE(f.check->Checked());
     },
     {"radioB click", "check click", "button click"}},
    {"Space let go after the focus left the button clicks nothing",
     [](Fixture &f) {
         f.check->SetFocus();
         TInputRouter::KeyDown(VK_SPACE, {});
         // Tab moves the focus on while Space is still down, so the release reaches no button.
         TInputRouter::Key(VK_TAB);
         TInputRouter::KeyUp(VK_SPACE, {});
         EXPECT_FALSE(f.check->Checked());
     },
     {}},
    // Only a button is pushed by Space: a closed drop-down list does not drop down.
    {"Space on a closed drop-down list opens nothing",
     [](Fixture &f) {
         f.list->SetFocus();
         TInputRouter::Key(VK_SPACE, {}, u' ');
         EXPECT_FALSE(f.list->DroppedDown());
     },
     {}},
    {"Tab reaches only the checked radio, which fires nothing",
     [](Fixture &f) {
         // From the list, Tab reaches radioA, the checked radio, and the next Tab passes radioB
         // for the check box.
         f.list->SetFocus();
         TInputRouter::Key(VK_TAB);
         EXPECT_TRUE(f.radioA->Focused());
         TInputRouter::Key(VK_TAB);
         EXPECT_TRUE(f.check->Focused());
     },
     {}},
    {"check box checked by code fires OnClick", [](Fixture &f) { f.check->SetChecked(true); }, {"check click"}},
    {"check box click by user toggles and fires OnClick",
     [](Fixture &f) { TInputRouter::Click(f.form, Point(20, 157)); },
     {"check click"}},
    {"list box item index by code fires nothing", [](Fixture &f) { f.listBox->SetItemIndex(2); }, {}},
    {"list box click by user fires OnClick",
     [](Fixture &f) { TInputRouter::Click(f.form, Point(210, 14)); },
     {"listBox click"}},
    {"list box double click by user: click then double click",
     [](Fixture &f) {
         f.listBox->OnDblClick = f.Logger("listBox dblclick");
         // A full first click, then the second press as a double click with its release: one
         // click, then one double click.
         TInputRouter::MouseDown(f.form, mbLeft, {}, Point(210, 14));
         TInputRouter::MouseUp(f.form, mbLeft, {}, Point(210, 14));
         TInputRouter::MouseDoubleClick(f.form, mbLeft, {}, Point(210, 14));
         TInputRouter::MouseUp(f.form, mbLeft, {}, Point(210, 14));
     },
     {"listBox click", "listBox dblclick"}},
    {"list box arrow key by user fires OnClick",
     [](Fixture &f) {
         // Set by code first, logging nothing, so Down has an item to move from.
         f.listBox->SetItemIndex(0);
         f.listBox->SetFocus();
         TInputRouter::Key(VK_DOWN);
     },
     {"listBox click"}},
    {"memo lines by code fire OnChange", [](Fixture &f) { f.memo->Lines()->Add("x"); }, {"memo change"}},
    {"memo typing fires OnChange", [](Fixture &f) { f.Type(f.memo, "q"); }, {"memo change"}},
    {"button click by code and by user",
     [](Fixture &f) {
         // Click() by code logs the same entry as the press at (210, 180).
         f.button->Click();
         TInputRouter::Click(f.form, Point(210, 180));
     },
     {"button click", "button click"}},
};

class FiringRules : public ::testing::TestWithParam<FiringRule> {};

// Runs one rule on a fresh Fixture, compares the whole log and requires no script failures.
TEST_P(FiringRules, EventsFollowTheFramework)
{
    Fixture f;
    GetParam().drive(f);
    EXPECT_EQ(f.log, GetParam().expected);
    EXPECT_TRUE(f.script.Failures().empty());
}

TEST(KeyboardCommands, CtrlKeysReachTheEditor)
{
    Fixture f;
    f.edit->SetText("abc");
    f.edit->SetFocus();
    // SetText logged a change; clearing keeps only the keys' effects.
    f.log.clear();
    TInputRouter::Key('A', {ssCtrl});  // select all
    TInputRouter::Key('C', {ssCtrl});  // copy
    // End collapses the selection to the caret after "abc", where the paste inserts the copy; only
    // the paste changes the text, so one entry is logged.
    TInputRouter::Key(VK_END);
    TInputRouter::Key('V', {ssCtrl});  // paste: a change by the user
    EXPECT_EQ(f.edit->Text(), "abcabc");
    EXPECT_EQ(f.log, std::vector<std::string>{"edit change"});
}

TEST(FiringRulesState, WhatTheEventsLeaveBehind)
{
    Fixture f;
    f.radioB->SetChecked(true);
    EXPECT_FALSE(f.radioA->Checked());  // siblings go off
    // Only the checked radio is a tab stop.
    EXPECT_TRUE(f.radioB->TabStop());
    EXPECT_FALSE(f.radioA->TabStop());
    f.Type(f.edit, "xy");
    // Typing sets Modified; a write by code clears it.
    EXPECT_TRUE(f.edit->Modified());
    f.edit->SetText("new");
    EXPECT_FALSE(f.edit->Modified());
    f.combo->SetFocus();
    TInputRouter::Key(VK_DOWN);
    // Down from Out1 chooses index 1.
    EXPECT_EQ(f.combo->ItemIndex(), 1);
    EXPECT_EQ(f.combo->Text(), "Out2");
    EXPECT_EQ(f.listBox->Items()->Add("d"), 3);  // Add answers the index
    TInputRouter::Click(f.form, Point(20, 157));
    EXPECT_TRUE(f.check->Checked());
}

INSTANTIATE_TEST_SUITE_P(Rules, FiringRules, ::testing::ValuesIn(kFiringRules), stdtest::ParamName());

// Keys while a combo box's list is open: each move chooses (click, change) and the list stays open;
// Enter chooses the highlighted item and closes it, Esc only closes it.
struct OpenListKeys {
    const char *name;
    // True drives combo, false drives list.
    bool editPart;
    std::vector<WORD> keys;
    int itemIndex;  // afterwards
    std::vector<std::string> expected;
};

void PrintTo(const OpenListKeys &c, std::ostream *os)
{
    *os << c.name;
}

// Both boxes start on index 0 of four items; in the open list each Down or Up that moves logs
// click and change, End reaches index 3, Up on index 0 moves nothing, and Enter or Esc add only
// closeup.
const OpenListKeys kOpenListKeys[] = {
    {"list: down, down, enter chooses at each move",
     false,
     {VK_DOWN, VK_DOWN, VK_RETURN},
     2,
     {"list dropdown", "list click", "list change", "list click", "list change", "list closeup"}},
    {"list: down, down, up, esc keeps what the moves chose",
     false,
     {VK_DOWN, VK_DOWN, VK_UP, VK_ESCAPE},
     1,
     {"list dropdown", "list click", "list change", "list click", "list change", "list click", "list change",
      "list closeup"}},
    {"list: end chooses the last item, enter closes",
     false,
     {VK_END, VK_RETURN},
     3,
     {"list dropdown", "list click", "list change", "list closeup"}},
    {"list: enter on the current item changes nothing", false, {VK_RETURN}, 0, {"list dropdown", "list closeup"}},
    {"list: up on the first item and enter change nothing",
     false,
     {VK_UP, VK_RETURN},
     0,
     {"list dropdown", "list closeup"}},
    {"combo: down, down, enter chooses at each move",
     true,
     {VK_DOWN, VK_DOWN, VK_RETURN},
     2,
     {"combo dropdown", "combo click", "combo change", "combo click", "combo change", "combo closeup"}},
    {"combo: down, esc keeps what the move chose",
     true,
     {VK_DOWN, VK_ESCAPE},
     1,
     {"combo dropdown", "combo click", "combo change", "combo closeup"}},
};

class OpenList : public ::testing::TestWithParam<OpenListKeys> {};

TEST_P(OpenList, EachMoveChoosesAndEnterOrEscClosesTheList)
{
    const OpenListKeys &c = GetParam();
    Fixture f;
    TComboBox *box = c.editPart ? f.combo : f.list;
    f.button->SetDefault(true);  // Enter and Esc close the list, they press no button
    // Were Enter or Esc passed on to the button, the log would gain "button click".
    f.button->SetCancel(true);
    box->SetFocus();
    // Opening by code logs the dropdown entry each expected log starts with.
    box->SetDroppedDown(true);
    for (WORD key : c.keys) {
        TInputRouter::Key(key);
        // Move keys must leave the list open; only Enter and Esc may close it.
        if (key != VK_RETURN && key != VK_ESCAPE) {
            EXPECT_TRUE(box->DroppedDown()) << key;
        }
    }
    EXPECT_FALSE(box->DroppedDown());
    EXPECT_EQ(box->ItemIndex(), c.itemIndex);
    EXPECT_EQ(f.log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, OpenList, ::testing::ValuesIn(kOpenListKeys), stdtest::ParamName());

// F4, Alt+Up and Alt+Down open a closed list and close an open one, in both styles.
struct ToggleKeys {
    const char *name;
    // True drives combo, false drives list; each key has its own shift state.
    bool editPart;
    WORD opening;
    TShiftState openingShift;
    WORD closing;
    TShiftState closingShift;
};

void PrintTo(const ToggleKeys &c, std::ostream *os)
{
    *os << c.name;
}

const ToggleKeys kToggleKeys[] = {
    {.name = "list: Alt+Down opens it and Alt+Up closes it",
     .editPart = false,
     .opening = VK_DOWN,
     .openingShift = {ssAlt},
     .closing = VK_UP,
     .closingShift = {ssAlt}},
    {.name = "combo: Alt+Up opens it and F4 closes it",
     .editPart = true,
     .opening = VK_UP,
     .openingShift = {ssAlt},
     .closing = VK_F4,
     .closingShift = {}},
    {.name = "list: F4 opens it and Alt+Down closes it",
     .editPart = false,
     .opening = VK_F4,
     .openingShift = {},
     .closing = VK_DOWN,
     .closingShift = {ssAlt}},
};

class ListToggle : public ::testing::TestWithParam<ToggleKeys> {};

TEST_P(ListToggle, TheKeyOpensTheListAndTheOtherClosesIt)
{
    const ToggleKeys &c = GetParam();
    Fixture f;
    TComboBox *box = c.editPart ? f.combo : f.list;
    const std::string n = box->Name().toStdString();
    box->SetFocus();
    TInputRouter::Key(c.opening, c.openingShift);
    EXPECT_TRUE(box->DroppedDown());
    TInputRouter::Key(c.closing, c.closingShift);
    EXPECT_FALSE(box->DroppedDown());
    // Opening and closing choose nothing: the index stays 0 and only dropdown and closeup are
    // logged.
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_EQ(f.log, (std::vector<std::string>{n + " dropdown", n + " closeup"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, ListToggle, ::testing::ValuesIn(kToggleKeys), stdtest::ParamName());

// What a move in the open list does, however the list closes after it.
struct ListHabit {
    const char *name;
    std::function<void(Fixture &)> drive;
    std::vector<std::string> expected;
    // Runs after the log comparison; a row may leave it empty.
    std::function<void(Fixture &)> check;  // state afterwards
};

void PrintTo(const ListHabit &c, std::ostream *os)
{
    *os << c.name;
}

// In the first row the typed 'o' searches on from the current Out1 and finds Out2, index 1, with
// the list left open for check to close. In the second, two Downs reach index 2 and a press on the
// button closes the list without a button click.
const ListHabit kListHabits[] = {
    {.name = "list: a letter typed in the open list chooses the item it finds",
     .drive =
         [](Fixture &f) {
             f.list->SetFocus();
             TInputRouter::Key(VK_F4);
             TInputRouter::Key('O', {}, u'o');
         },
     .expected = {"list dropdown", "list click", "list change"},
     .check =
         [](Fixture &f) {
             EXPECT_TRUE(f.list->DroppedDown());
             EXPECT_EQ(f.list->ItemIndex(), 1);
             f.list->SetDroppedDown(false);
         }},
    {.name = "list: a press outside closes it and the moves' choice stands",
     .drive =
         [](Fixture &f) {
             f.list->SetFocus();
             TInputRouter::Key(VK_F4);
             TInputRouter::Key(VK_DOWN);
             TInputRouter::Key(VK_DOWN);
             TInputRouter::Click(f.form, Point(210, 180));  // on the button
         },
     .expected = {"list dropdown", "list click", "list change", "list click", "list change", "list closeup"},
     .check =
         [](Fixture &f) {
             EXPECT_FALSE(f.list->DroppedDown());
             EXPECT_EQ(f.list->ItemIndex(), 2);
         }},
};

class ListHabits : public ::testing::TestWithParam<ListHabit> {};

TEST_P(ListHabits, AsTheSystemsList)
{
    const ListHabit &c = GetParam();
    Fixture f;
    c.drive(f);
    EXPECT_EQ(f.log, c.expected);
    // Runs only when the row has a check.
    if (c.check)
        c.check(f);
}

INSTANTIATE_TEST_SUITE_P(Keys, ListHabits, ::testing::ValuesIn(kListHabits), stdtest::ParamName());

// However the focus comes to a box with an edit part, its whole text is selected; a press in the
// text then puts the caret where it lands.
TEST(ComboBoxFocus, TheWholeTextIsSelectedWhenTheFocusComes)
{
    // selLength 4 is the length of "Out1". Tab from the edit and Shift+Tab from the list both land
    // on combo; (14, 51) lies in combo's text.
    struct Arrival {
        const char *name;
        std::function<void(Fixture &)> arrive;
        int selLength;
    };
    const Arrival arrivals[] = {
        {.name = "Tab from the edit",
         .arrive =
             [](Fixture &f) {
                 f.edit->SetFocus();
                 TInputRouter::Key(VK_TAB);
             },
         .selLength = 4},
        {.name = "Shift+Tab from the list",
         .arrive =
             [](Fixture &f) {
                 f.list->SetFocus();
                 TInputRouter::Key(VK_TAB, {ssShift});
             },
         .selLength = 4},
        {.name = "a press in the text",
         .arrive = [](Fixture &f) { TInputRouter::Click(f.form, Point(14, 51)); },
         .selLength = 0},
    };
    for (const Arrival &a : arrivals) {
        SCOPED_TRACE(a.name);
        Fixture f;
        a.arrive(f);
        ASSERT_TRUE(f.combo->Focused());
        EXPECT_EQ(f.combo->SelLength(), a.selLength);
        // After a press only the empty length is compared.
        if (a.selLength > 0) {
            EXPECT_EQ(f.combo->SelStart(), 0);
        }
        // The focus arriving fires none of the logged events.
        EXPECT_TRUE(f.log.empty());
    }
}

}  // namespace

namespace {

// A combo box of the kind the skinned set derives: it sees the edit part's messages first and the
// list notifications after the framework.
class TProbeCombo : public TComboBox {
public:
    explicit TProbeCombo(TComponent *owner) : TComboBox(owner) {}
    // The high words of each CN_COMMAND's WParam, the combo notification codes, in arrival order.
    std::vector<WORD> notices;
    // Count of CN_DELETEITEM messages.
    int deleted = 0;

protected:
    void ComboWndProc(TMessage &m) override
    {
        if (m.Msg == WM_CHAR && m.WParam == 'x')
            return;  // swallowed: the edit never sees it
        TComboBox::ComboWndProc(m);
    }
    // Records notices, then hands every message on to the framework unchanged.
    void WndProc(TMessage &m) override
    {
        // The notification code sits in the high 16 bits of WParam, as in WM_COMMAND.
        if (m.Msg == CN_COMMAND)
            notices.push_back(static_cast<WORD>(m.WParam >> 16));
        if (m.Msg == CN_DELETEITEM)
            ++deleted;
        TComboBox::WndProc(m);
    }
};

TEST(ComboBoxHooks, EditMessagesNoticesSearchesAndDeletions)
{
    TScriptSession script;
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto *combo = new TProbeCombo(&form);
    combo->SetParent(&form);
    combo->SetBounds(10, 10, 120, 22);
    // The typed "b" must stay the whole text, checked below.
    combo->SetAutoComplete(false);
    TObject marker;
    // Only this first item carries an object.
    combo->Items()->AddObject("BL -12", &marker);
    combo->Items()->Add("BW -12");
    combo->Items()->Add("bw -18");
    form.Show();
    combo->SetFocus();
    TInputRouter::Key('X', {}, u'x');
    TInputRouter::Key('B', {}, u'b');
    EXPECT_EQ(combo->Text(), "b");                        // 'x' never reached the edit part
    // Only 'b' produced an edit change; the swallowed 'x' produced none.
    EXPECT_EQ(combo->notices, std::vector<WORD>{CBN_EDITCHANGE});
    TInputRouter::Key(VK_DOWN);
    // Down chooses an item, so SELCHANGE is the latest notice.
    EXPECT_EQ(combo->notices.back(), CBN_SELCHANGE);

    struct Search {
        const char *text;
        int after;
        int prefix;
        int exact;
    };
    // Items are "BL -12", "BW -12", "bw -18". Each row gives text, start-after index and the
    // FindString and FindStringExact answers; case is ignored, -1 searches from the first item and
    // the search wraps: "BW" after 1 finds "bw -18" at 2, "b" after 2 wraps to 0.
    const Search searches[] = {{"bw", -1, 1, -1}, {"BW", 1, 2, -1}, {"bl -12", -1, 0, 0}, {"BW -18", 0, 2, 2},
                               {"zz", -1, -1, -1}, {"b", 2, 0, -1}};
    for (const Search &s : searches) {
        EXPECT_EQ(combo->FindString(s.text, s.after), s.prefix) << s.text << " after " << s.after;
        EXPECT_EQ(combo->FindStringExact(s.text, s.after), s.exact) << s.text << " after " << s.after;
    }
    // Deletes "BW -12", which has no object.
    combo->Items()->Delete(1);
    EXPECT_EQ(combo->deleted, 0);  // no object, no notice
    combo->Items()->Clear();
    // Clear removes "BL -12" and "bw -18"; only "BL -12" carries an object, so one notice.
    EXPECT_EQ(combo->deleted, 1);
    EXPECT_TRUE(script.Failures().empty());
}

}  // namespace

namespace {

// How the open list ends, in the notices: a choice that closes it (Enter, F4, Alt+Up, a click on
// an item) sends CBN_SELENDOK, also for the item its moves chose already; Esc CBN_SELENDCANCEL.
TEST(ComboBoxHooks, AChoiceThatClosesTheListEndsWithSelEndOk)
{
    // Each ending runs on a new form whose combo holds three items, the first chosen and the list
    // opened by code.
    struct Ending {
        const char *name;
        std::function<void(TForm &, TProbeCombo &)> end;  // the list open on its first item
        std::vector<WORD> notices;
    };
    // Builds a driver that presses the listed keys in order, each with its shift state.
    const auto keys = [](std::vector<std::pair<WORD, TShiftState>> pressed) {
        return [pressed](TForm &, TProbeCombo &) {
            for (const auto &[key, shift] : pressed)
                TInputRouter::Key(key, shift);
        };
    };
    // Builds a driver that moves onto the given item of the open list and clicks it; the ASSERT
    // ends only this driver.
    const auto clickOn = [](int index) {
        return [index](TForm &form, TProbeCombo &combo) {
            const TRect r = combo.DroppedItemRect(index);
            ASSERT_FALSE(r.IsEmpty());
            const TPoint at =
                form.ScreenToClient(combo.ClientToScreen(TPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)));
            TInputRouter::MouseMove(&form, {}, at);
            TInputRouter::Click(&form, at);
        };
    };
    const Ending endings[] = {
        {.name = "Down, Down, Enter",
         .end = keys({{VK_DOWN, {}}, {VK_DOWN, {}}, {VK_RETURN, {}}}),
         .notices = {CBN_SELCHANGE, CBN_SELCHANGE, CBN_CLOSEUP, CBN_SELENDOK}},
        {.name = "Enter", .end = keys({{VK_RETURN, {}}}), .notices = {CBN_CLOSEUP, CBN_SELENDOK}},
        {.name = "Down, F4",
         .end = keys({{VK_DOWN, {}}, {VK_F4, {}}}),
         .notices = {CBN_SELCHANGE, CBN_CLOSEUP, CBN_SELENDOK}},
        {.name = "Down, Alt+Up",
         .end = keys({{VK_DOWN, {}}, {VK_UP, {ssAlt}}}),
         .notices = {CBN_SELCHANGE, CBN_CLOSEUP, CBN_SELENDOK}},
        {.name = "a click on the item chosen", .end = clickOn(0), .notices = {CBN_CLOSEUP, CBN_SELENDOK}},
        {.name = "a click on another item", .end = clickOn(2), .notices = {CBN_CLOSEUP, CBN_SELENDOK, CBN_SELCHANGE}},
        {.name = "Down, Esc",
         .end = keys({{VK_DOWN, {}}, {VK_ESCAPE, {}}}),
         .notices = {CBN_SELCHANGE, CBN_CLOSEUP, CBN_SELENDCANCEL}},
    };
    for (const Ending &e : endings) {
        SCOPED_TRACE(e.name);
        TScriptSession script;
        TForm form(nullptr);
        form.SetBounds(0, 0, 200, 200);
        auto *combo = new TProbeCombo(&form);
        combo->SetParent(&form);
        combo->SetBounds(10, 10, 120, 22);
        combo->Items()->SetText("BW -12\nBL -12\nLK -12");
        combo->SetItemIndex(0);
        form.Show();
        combo->SetFocus();
        combo->SetDroppedDown(true);
        // Notices from opening are dropped so only the ending is compared.
        combo->notices.clear();
        e.end(form, *combo);
        EXPECT_FALSE(combo->DroppedDown());
        EXPECT_EQ(combo->notices, e.notices);
        EXPECT_TRUE(script.Failures().empty());
    }
}

}  // namespace

namespace {

// The edit part has the edit's menu: a right click on its text, Shift+F10 and the Menu key open it
// (a right click on the button opens none), and its commands change the text as typing does.
TEST(ComboBoxEditMenu, OpensOnTheTextAndItsCommandsAct)
{
    // Each use gets a fresh Fixture and a clipboard holding "X"; item is queued with ExpectPopup
    // before the menu opens.
    struct Use {
        const char *name;
        std::function<void(Fixture &)> prepare;  // the combo holds "Out1", the clipboard "X"
        std::function<void(Fixture &)> open;
        const char *item;  // chosen in the menu; nullptr: no menu opens
        const char *text;  // afterwards
        const char *clipboard;
        std::vector<std::string> log;
    };
    // Right clicks at (20, 51) land on combo's text; (152, 51) is near its right end, on the
    // button.
    const auto rightClick = [](TPoint at) { return [at](Fixture &f) { TInputRouter::Click(f.form, at, mbRight); }; };
    const auto key = [](WORD k, TShiftState shift) { return [k, shift](Fixture &) { TInputRouter::Key(k, shift); }; };
    // The keyboard uses focus combo first; the right-click uses do not.
    const auto focus = [](Fixture &f) { f.combo->SetFocus(); };
    const Use uses[] = {
        {.name = "a right click on the text, Paste",
         .prepare = [](Fixture &) {},
         .open = rightClick(Point(20, 51)),
         .item = "Paste",
         .text = "X",
         .clipboard = "X",
         .log = {"combo change"}},
        {.name = "Shift+F10, Copy",
         .prepare = focus,
         .open = key(VK_F10, {ssShift}),
         .item = "Copy",
         .text = "Out1",
         .clipboard = "Out1",
         .log = {}},
        {.name = "the Menu key, Cut",
         .prepare = focus,
         .open = key(VK_APPS, {}),
         .item = "Cut",
         .text = "",
         .clipboard = "Out1",
         .log = {"combo change"}},
        {.name = "a right click on the text, Delete",
         .prepare = [](Fixture &) {},
         .open = rightClick(Point(20, 51)),
         .item = "Delete",
         .text = "",
         .clipboard = "X",
         .log = {"combo change"}},
        {.name = "a right click on the button",
         .prepare = [](Fixture &) {},
         .open = rightClick(Point(152, 51)),
         .item = nullptr,
         .text = "Out1",
         .clipboard = "X",
         .log = {}},
    };
    for (const Use &u : uses) {
        SCOPED_TRACE(u.name);
        Fixture f;
        QGuiApplication::clipboard()->setText(QStringLiteral("X"));
        u.prepare(f);
        f.log.clear();
        if (u.item)
            TestScript::ExpectPopup(QString::fromLatin1(u.item));
        u.open(f);
        // A queued choice still pending means no menu took it.
        EXPECT_EQ(TestScript::Pending(), 0) << "no menu opened";
        // The streamed message is evaluated only when the expectation fails, so front() is read
        // from a non-empty list.
        EXPECT_TRUE(f.script.Failures().empty()) << f.script.Failures().front();
        EXPECT_EQ(f.combo->Text().toStdString(), u.text);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), u.clipboard);
        // Copy changes no text and logs nothing; Paste, Cut and Delete each log one change.
        EXPECT_EQ(f.log, u.log);
        EXPECT_FALSE(f.combo->DroppedDown());
    }
}

// The pixels of a control drawn in the selection's colour.
int SelectionPixels(TControl *control)
{
    // Renders the control to an image and counts the pixels of the highlight colour.
    return textink::Count(textink::InkOf(RenderControlImage(control), QColorOf(clHighlight).rgb()));
}

// An edit part the focus has left keeps its selection, which SelStart and SelLength still read,
// but draws none, as the system's; the focus back shows a selection again.
TEST(ComboBoxFocus, AnEditPartWithoutTheFocusDrawsNoSelection)
{
    // Coming back by SetFocus after a click or Tab selects the whole "Out1" (0, 4); reactivating
    // the window restores the earlier selection (1, 2).
    struct Leaving {
        const char *name;
        std::function<void(Fixture &)> leave;
        std::function<void(Fixture &)> back;
        int selStart, selLength;  // when back
    };
    const auto focusAgain = [](Fixture &f) { f.combo->SetFocus(); };
    const Leaving leavings[] = {
        {.name = "a click into the edit",
         .leave = [](Fixture &f) { TInputRouter::Click(f.form, Point(20, 21)); },
         .back = focusAgain,
         .selStart = 0,
         .selLength = 4},
        {.name = "Tab",
         .leave = [](Fixture &) { TInputRouter::Key(VK_TAB); },
         .back = focusAgain,
         .selStart = 0,
         .selLength = 4},
        {.name = "a switch to another program",
         .leave = [](Fixture &) { QApplication::setActiveWindow(nullptr); },
         .back = [](Fixture &f) { QApplication::setActiveWindow(f.form->Window()); },
         .selStart = 1,
         .selLength = 2},
    };
    for (const Leaving &l : leavings) {
        SCOPED_TRACE(l.name);
        Fixture f;
        // Settle is given the form's window being active as its condition before any key is sent.
        stdtest::Settle([&f] { return f.form->Window()->isActiveWindow(); });
        f.combo->SetFocus();
        // Home then Right put the caret after "O"; two Shift+Right select "ut", start 1, length 2.
        TInputRouter::Key(VK_HOME);
        TInputRouter::Key(VK_RIGHT);
        TInputRouter::Key(VK_RIGHT, {ssShift});
        TInputRouter::Key(VK_RIGHT, {ssShift});
        stdtest::Settle();
        ASSERT_EQ(f.combo->SelText().toStdString(), "ut");
        EXPECT_GT(SelectionPixels(f.combo), 0) << "the focused edit part draws no selection";
        l.leave(f);
        stdtest::Settle();
        EXPECT_EQ(SelectionPixels(f.combo), 0) << "the edit part draws its selection without the focus";
        // Leaving keeps the selection values.
        EXPECT_EQ(f.combo->SelStart(), 1);
        EXPECT_EQ(f.combo->SelLength(), 2);
        l.back(f);
        stdtest::Settle();
        EXPECT_EQ(f.combo->SelStart(), l.selStart);
        EXPECT_EQ(f.combo->SelLength(), l.selLength);
        EXPECT_GT(SelectionPixels(f.combo), 0) << "the edit part draws no selection with the focus back";
    }
}

}  // namespace
