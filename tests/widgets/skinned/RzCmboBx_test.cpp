// The framed combo box through the input router: what typing, the wheel, the keys and leaving
// do to the text, the selection and the events, as a table of key sequences; its colours, values,
// and the flat parts it paints over the native rendering.

#include "widgets/skinned/RzCmboBx.h"

#include "platform/runtime/TimerService.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/ControlsRender.h"
#include "platform/ui/ControlsWidget.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"

#include "SkinnedTestApp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using skinnedtest::At;
using Events = std::vector<std::string>;

// Twenty slopes in a fixed order the cases count on: index 19 is the last, "LK -48"; the first
// beginning with "L" is "LK -12" at 4; the first beginning with "bl" in any case is "BL -6" at 1;
// "BL -48" sits just before the last, at 18.
const char *const kSlopes[] = {"BW -6",  "BL -6",  "BW -12", "BL -12", "LK -12", "BW -18", "BL -18",
                               "BW -24", "BL -24", "LK -24", "BW -30", "BL -30", "BW -36", "BL -36",
                               "LK -36", "BW -42", "BL -42", "BW -48", "BL -48", "LK -48"};

// An edit-style box with two items, a list-style box of band types, and an edit to leave them for.
struct Combos {
    // Declared first, so the manual clock is in place before the boxes are made;
    // TManualClock::Advance then sets how long passes between keys in the list-style search cases.
    TManualClockScope clock;
    // The boxes and the edit are made with the form as owner, and only the form is deleted in the
    // destructor.
    TForm *form = new TForm(nullptr);
    TRzComboBox *combo = new TRzComboBox(form);
    TRzComboBox *list = new TRzComboBox(form);
    TEdit *other = new TEdit(form);
    // Each handler Place installs appends the box's name and the event, such as "combo change", so
    // a case compares the whole order of events across both boxes.
    Events log;
    int beepsBefore = 0;  // MessageBeepCount when the log was last restarted

    // Lays out combo at top 10, list at 40 and the edit at 70, each 22 high, so a point at a box's
    // Top plus 5 falls inside it. The cases expect Enter with TabOnEnter to go from combo to list,
    // and Tab from the edit to reach combo.
    Combos()
    {
        form->SetBounds(0, 0, 300, 200);
        Place(combo, "combo", 10);
        Place(list, "list", 40);
        other->SetParent(form);
        other->SetBounds(10, 70, 120, 22);
        // Index 0 is "BL -12" and index 1 is "BW -12", so "b" completes to the first and "bw" to
        // the second. The style is left as made, which takes text outside its items.
        combo->Items()->SetText("BL -12\nBW -12");
        // Seven band types: "a" and "al" find "Allpass 1" at 5, "l" finds "Low Shelf" at 1, "h"
        // finds "High Shelf" at 2 with "Low Pass" after it, and "z" finds none.
        list->Items()->SetText("Peak\nLow Shelf\nHigh Shelf\nLow Pass\nHigh Pass\nAllpass 1\nAllpass 2");
        // The style is set before the index, so the list starts at "Peak", index 0, which the
        // wheel and letter cases move from.
        list->SetStyle(csDropDownList);
        list->SetItemIndex(0);
        form->Show();
        // Drops whatever the setup itself logged or beeped.
        Restart();
    }
    ~Combos() { delete form; }

    // The log and the beeps count from here.
    void Restart()
    {
        log.clear();
        beepsBefore = MessageBeepCount();
    }
    // Beeps heard since the last Restart; a case that restarts midway counts only the keys after
    // it.
    int Beeps() const { return MessageBeepCount() - beepsBefore; }
    // The edit-style box made a slope list as the main window has them (no text outside its
    // items), at "LK -48" and focused.
    void MakeSlopeList()
    {
        // AllowEdit is turned off before the items are replaced. Item 19 is "LK -48", and the
        // restart keeps this setup out of the log and the beep count.
        combo->SetAllowEdit(false);
        combo->Items()->Clear();
        for (const char *slope : kSlopes)
            combo->Items()->Add(slope);
        combo->SetItemIndex(19);
        combo->SetFocus();
        Restart();
    }
    // The whole text selected with the keys, as the user selects it.
    void SelectWholeText()
    {
        // End first puts the caret at the text's end, so Shift+Home leaves SelStart 0 and
        // SelLength the whole length, 6 for "LK -48".
        TInputRouter::Key(VK_END);
        TInputRouter::Key(VK_HOME, {ssShift});
    }
    // The slope list still names the item it named, its text as it was selected.
    void ExpectSlope(const char *text, int index, int selStart, int selLength) const
    {
        EXPECT_EQ(combo->Text().toStdString(), text);
        EXPECT_EQ(combo->ItemIndex(), index);
        EXPECT_EQ(combo->SelStart(), selStart);
        EXPECT_EQ(combo->SelLength(), selLength);
    }

    // Handlers capture this and a std::string copy of the name, so each logs into this fixture
    // under its own name; a case that wants no key press entries sets OnKeyPress to nullptr
    // afterwards.
    void Place(TRzComboBox *c, const char *name, int top)
    {
        c->SetName(name);
        c->SetParent(form);
        c->SetBounds(10, top, 120, 22);
        const std::string n = name;
        c->OnClick = [this, n](TObject *) { log.push_back(n + " click"); };
        c->OnChange = [this, n](TObject *) { log.push_back(n + " change"); };
        c->OnMatch = [this, n](TObject *) { log.push_back(n + " match"); };
        c->OnNotInList = [this, n](TObject *) { log.push_back(n + " notinlist"); };
        // The key press logs the character itself, so Backspace and Enter appear in the expected
        // lists as "combo key \b" and "combo key \r".
        c->OnKeyPress = [this, n](TObject *, QChar &key) { log.push_back(n + " key " + QString(key).toStdString()); };
    }
    // Each character as a key press with its character, as the keyboard sends it.
    void Type(TWinControl *c, const QString &text)
    {
        // Key presses go to the focused control, so the box is focused first, and left alone when
        // it already has the focus.
        if (!c->Focused())
            c->SetFocus();
        for (QChar ch : text)
            TInputRouter::Key(ch.isLetter() ? static_cast<WORD>(ch.toUpper().unicode()) : 0, {}, ch);
    }
    // A composition of the desktop's input method under way in the focused box (empty: it ended
    // with nothing committed, as Esc or a last BackSpace ends it), and the text it commits.
    void Compose(const QString &preedit)
    {
        // A preedit string with no attributes, sent straight to the box's widget rather than
        // through the input router, as the input method sends it.
        QInputMethodEvent composing(preedit, {});
        QCoreApplication::sendEvent(combo->Widget(), &composing);
    }
    void Commit(const QString &text)
    {
        // Only a commit string and no preedit: the composition ends and the text is handed over at
        // once.
        QInputMethodEvent committed;
        committed.setCommitString(text);
        QCoreApplication::sendEvent(combo->Widget(), &committed);
    }
    void Wheel(TRzComboBox *c, int delta)
    {
        c->SetFocus();
        // The wheel goes to the form at x 20 and the box's Top plus 5, which lies inside the box
        // given the bounds Place sets; a positive delta is up, and 120 is one notch.
        TInputRouter::MouseWheel(form, delta, {}, TPoint(20, c->Top() + 5));
    }
};

// One row of the key table: a name for the test's label, the keys to send, the log it must leave,
// and an optional check of state.
struct KeyCase {
    const char *name;
    std::function<void(Combos &)> drive;
    Events expected;
    std::function<void(Combos &)> check;  // state afterwards (may be empty)
};

// Lets googletest print a case by its name instead of dumping the struct's bytes when a test
// fails.
void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each row runs in a fresh Combos, so edits, focus and the log never carry from one row to the
// next.
const KeyCase kKeyCases[] = {
    {.name = "typing a prefix completes to the first item with the tail selected",
     .drive = [](Combos &f) { f.Type(f.combo, "b"); },
     .expected = {"combo key b", "combo click", "combo change", "combo key b", "combo match"},
     .check =
         [](Combos &f) {
             // Typing "b" picks item 0 and selects the completed tail: SelStart 1 after the one
             // typed letter, and SelLength 5 for the rest of the six-character "BL -12". The
             // search holds only what was typed.
             EXPECT_EQ(f.combo->Text(), "BL -12");
             EXPECT_EQ(f.combo->ItemIndex(), 0);
             EXPECT_EQ(f.combo->SelStart(), 1);
             EXPECT_EQ(f.combo->SelLength(), 5);
             EXPECT_EQ(f.combo->SearchString(), "b");
         }},
    {.name = "the next letter overtypes the tail and completes again",
     .drive =
         [](Combos &f) {
             // The log is cleared between the letters, so only the second letter's events are
             // compared.
             f.Type(f.combo, "b");
             f.log.clear();
             f.Type(f.combo, "w");
         },
     .expected = {"combo key w", "combo click", "combo change", "combo key w", "combo match"},
     .check =
         [](Combos &f) {
             EXPECT_EQ(f.combo->Text(), "BW -12");
             EXPECT_EQ(f.combo->ItemIndex(), 1);
             // The caret sits after the two typed letters, "bw", with "BW -12" at index 1.
             EXPECT_EQ(f.combo->SelStart(), 2);
         }},
    {.name = "backspace shortens the search and completes again",
     .drive =
         [](Combos &f) {
             f.Type(f.combo, "bw");
             f.log.clear();
             // Backspace goes with character 8, which the key press log shows as "\b"; the search
             // "bw" shortens to "b", which completes to "BL -12" again.
             TInputRouter::Key(VK_BACK, {}, QChar(8));
         },
     .expected = {"combo change", "combo click", "combo change", "combo key \b", "combo match"},
     .check = [](Combos &f) { EXPECT_EQ(f.combo->Text(), "BL -12"); }},
    {.name = "a key matching no item is typed when editing is allowed",
     .drive = [](Combos &f) { f.Type(f.combo, "bx"); },
     .expected = {"combo key b", "combo click", "combo change", "combo key b", "combo match", "combo key x",
                  "combo change"},
     .check =
         [](Combos &f) {
             // "b" completed to "BL -12" with its tail selected, so "x" overtypes the tail and
             // leaves "bx", which begins no item: index -1.
             EXPECT_EQ(f.combo->Text(), "bx");
             EXPECT_EQ(f.combo->ItemIndex(), -1);
         }},
    {.name = "without AllowEdit a key matching no item beeps and is refused",
     .drive =
         [](Combos &f) {
             f.combo->SetAllowEdit(false);
             // The beep count is taken right before the key, so only the refused "x" is counted;
             // its key press is still logged, but no change follows.
             const int beeps = MessageBeepCount();
             f.Type(f.combo, "x");
             EXPECT_EQ(MessageBeepCount(), beeps + 1);
         },
     .expected = {"combo key x"},
     .check = [](Combos &f) { EXPECT_EQ(f.combo->Text(), ""); }},
    {.name = "MaxLength counts bytes: a key with no byte left is an invalid key",
     .drive =
         [](Combos &f) {
             // With BeepOnInvalidKey off, an unchanged beep count shows the box refused the key
             // silently instead of passing it on. The caret at 7 is the end of the seven
             // characters, so "x" would be appended; nothing is logged, not even the key press.
             f.combo->SetMaxLength(8);
             f.combo->SetBeepOnInvalidKey(false);
             f.combo->SetText(QString::fromUtf8("abcdef你"));  // 7 characters, 8 bytes
             f.combo->SetFocus();
             f.combo->SetSelStart(7);
             const int beeps = MessageBeepCount();
             f.Type(f.combo, "x");
             EXPECT_EQ(MessageBeepCount(), beeps) << "the key went on to the edit part, which beeps";
         },
     .expected = {},
     .check = [](Combos &f) { EXPECT_EQ(f.combo->Text().toStdString(), "abcdef你"); }},
    {.name = "read-only: typing, Delete and the wheel change nothing",
     .drive =
         [](Combos &f) {
             // Item 1 is chosen before read-only, so the text to keep is "BW -12". Home then
             // Delete would take its first letter and the wheel up would pick item 0, yet nothing
             // is logged and the text stays.
             f.combo->SetItemIndex(1);
             f.combo->SetReadOnly(true);
             f.Type(f.combo, "b");
             TInputRouter::Key(VK_HOME);
             TInputRouter::Key(VK_DELETE);
             f.Wheel(f.combo, 120);
         },
     .expected = {},
     .check = [](Combos &f) { EXPECT_EQ(f.combo->Text(), "BW -12"); }},
    {.name = "leaving a text that is no item fires OnNotInList",
     .drive =
         [](Combos &f) {
             // "XYZ" matches no item and stays typed. The log is cleared so only what leaving
             // fires is compared, and moving the focus to the edit is the leaving.
             f.Type(f.combo, "XYZ");
             f.log.clear();
             f.other->SetFocus();
         },
     .expected = {"combo notinlist"},
     .check = {}},
    {.name = "leaving the text of an item fires nothing",
     .drive =
         [](Combos &f) {
             // The box is left naming "BW -12", an item, so OnNotInList does not fire.
             f.Type(f.combo, "bw");
             f.log.clear();
             f.other->SetFocus();
         },
     .expected = {},
     .check = {}},
    {.name = "TabOnEnter: Enter with the list closed moves the focus on",
     .drive =
         [](Combos &f) {
             // The focus move is checked only after queued messages are delivered; it is expected
             // to land on list, the box made after combo.
             f.combo->SetTabOnEnter(true);
             f.combo->SetFocus();
             TInputRouter::Key(VK_RETURN, {}, u'\r');
             DeliverQueuedMessages();
             EXPECT_TRUE(f.list->Focused());
         },
     .expected = {},
     .check = {}},
    {.name = "list style: two letters within the pause search together",
     .drive =
         [](Combos &f) {
             // In list style each letter logs click and change before its key press, as the
             // expected list shows.
             f.Type(f.list, "a");
             // Advancing the clock by 1000 keeps the second letter in the same search, "al", while
             // 1500 starts a new one, so the pause ends somewhere above 1000 and at most at 1500.
             TManualClock::Advance(1000);
             f.Type(f.list, "l");
         },
     .expected = {"list click", "list change", "list key a", "list click", "list change", "list key l"},
     .check =
         [](Combos &f) {
             EXPECT_EQ(f.list->Text(), "Allpass 1");
             EXPECT_EQ(f.list->SearchString(), "al");
         }},
    {.name = "list style: after the pause a letter starts a new search",
     .drive =
         [](Combos &f) {
             f.Type(f.list, "a");
             // After the pause, "l" alone finds "Low Shelf", the first item that starts with L.
             TManualClock::Advance(1500);
             f.Type(f.list, "l");
         },
     .expected = {"list click", "list change", "list key a", "list click", "list change", "list key l"},
     .check = [](Combos &f) { EXPECT_EQ(f.list->Text(), "Low Shelf"); }},
    {.name = "list style: a letter matching nothing beeps and keeps the selection",
     .drive =
         [](Combos &f) {
             // No item begins with "z": one beep, and neither the key press nor any change is
             // logged.
             const int beeps = MessageBeepCount();
             f.Type(f.list, "z");
             EXPECT_EQ(MessageBeepCount(), beeps + 1);
         },
     .expected = {},
     .check = [](Combos &f) { EXPECT_EQ(f.list->ItemIndex(), 0); }},
    {.name = "list style: a character beyond 16 bits searches as one",
     .drive =
         [](Combos &f) {
             // A new item at index 7 whose text begins with the same character that note holds as
             // two UTF-16 units.
             f.list->Items()->Add(QString::fromUtf8("\xF0\x9F\x8E\xB5 Tone"));
             // With no key press handler, the log holds only the choice's click and change.
             f.list->OnKeyPress = nullptr;
             f.list->SetFocus();
             const QString note = QString::fromUtf8("\xF0\x9F\x8E\xB5");
             // The two UTF-16 units go one at a time, and the case expects them to be searched as
             // one character that lands on index 7.
             TInputRouter::Char(note[0]);
             TInputRouter::Char(note[1]);
         },
     .expected = {"list click", "list change"},
     .check = [](Combos &f) { EXPECT_EQ(f.list->ItemIndex(), 7); }},
    {.name = "wheel down selects the next item",
     .drive = [](Combos &f) { f.Wheel(f.list, -120); },
     .expected = {"list click", "list change"},
     .check = [](Combos &f) { EXPECT_EQ(f.list->ItemIndex(), 1); }},
    {.name = "wheel down on the last item and up on the first fire nothing",
     .drive =
         [](Combos &f) {
             // Index 6 is the last of the seven types, so wheel down there leaves it in place;
             // from index 0, wheel up has nowhere to go. Neither move logs an event.
             f.list->SetItemIndex(6);
             f.Wheel(f.list, -120);
             EXPECT_EQ(f.list->ItemIndex(), 6);
             f.list->SetItemIndex(0);
             f.Wheel(f.list, 120);
         },
     .expected = {},
     .check = [](Combos &f) { EXPECT_EQ(f.list->ItemIndex(), 0); }},
    {.name = "a wheel handler that sets Handled keeps the selection",
     .drive =
         [](Combos &f) {
             // A handler that sets Handled takes the wheel from the box, so the down notch does
             // not move it from index 0.
             f.list->OnMouseWheel = [](TObject *, TShiftState, int, TPoint, bool &handled) { handled = true; };
             f.Wheel(f.list, -120);
         },
     .expected = {},
     .check = [](Combos &f) { EXPECT_EQ(f.list->ItemIndex(), 0); }},
    {.name = "Alt+Down opens the list and Down in it chooses the next item at once",
     .drive =
         [](Combos &f) {
             // With AllowEdit off, Alt+Down opens the list. The Down inside it changes the text to
             // "BW -12" while the list stays open, and logs click and change once.
             f.combo->SetAllowEdit(false);  // as the slope lists
             f.combo->SetItemIndex(0);
             f.combo->SetFocus();
             TInputRouter::Key(VK_DOWN, {ssAlt});
             EXPECT_TRUE(f.combo->DroppedDown());
             TInputRouter::Key(VK_DOWN);
             EXPECT_TRUE(f.combo->DroppedDown());
             EXPECT_EQ(f.combo->Text(), "BW -12");
         },
     .expected = {"combo click", "combo change"},
     .check =
         [](Combos &f) {
             // Closes the list that the drive left open.
             EXPECT_EQ(f.combo->ItemIndex(), 1);
             f.combo->SetDroppedDown(false);
         }},
    {.name = "Enter closes the list the arrows chose in and chooses nothing more",
     .drive =
         [](Combos &f) {
             f.combo->SetAllowEdit(false);
             f.combo->SetItemIndex(0);
             f.combo->SetFocus();
             // F4 opens the list, and Down chooses item 1 with a click and a change. Enter only
             // closes it: its key press is logged, but no further click or change.
             TInputRouter::Key(VK_F4);
             TInputRouter::Key(VK_DOWN);
             TInputRouter::Key(VK_RETURN, {}, u'\r');
         },
     .expected = {"combo click", "combo change", "combo key \r"},
     .check =
         [](Combos &f) {
             EXPECT_FALSE(f.combo->DroppedDown());
             EXPECT_EQ(f.combo->Text(), "BW -12");
         }},
    {.name = "list style: a letter in the open list chooses, and Down goes on from its item",
     .drive =
         [](Combos &f) {
             // "h" in the open list picks "High Shelf" at 2. Down then moves on from there to "Low
             // Pass" at 3, not from "Peak", where the list opened.
             f.list->SetFocus();
             TInputRouter::Key(VK_F4);
             f.Type(f.list, "h");
             TInputRouter::Key(VK_DOWN);
         },
     .expected = {"list click", "list change", "list key h", "list click", "list change"},
     .check =
         [](Combos &f) {
             EXPECT_TRUE(f.list->DroppedDown());
             EXPECT_EQ(f.list->Text(), "Low Pass");
             f.list->SetDroppedDown(false);
         }},
    {.name = "Tab into the box selects its whole text",
     .drive =
         [](Combos &f) {
             // Item 1 makes the text "BW -12". Tab from the edit brings the focus to combo, and
             // entering the box selects all six characters.
             f.combo->SetItemIndex(1);
             f.other->SetFocus();
             TInputRouter::Key(VK_TAB);
         },
     .expected = {},
     .check =
         [](Combos &f) {
             ASSERT_TRUE(f.combo->Focused());
             EXPECT_EQ(f.combo->SelStart(), 0);
             EXPECT_EQ(f.combo->SelLength(), 6);
         }},
    // A slope list (no AllowEdit) always names one of its slopes: a key that would leave it naming
    // none beeps and changes nothing, and the keys that pick a slope pick as ever.
    {.name = "slope list: Backspace from the end picks what the shorter search finds down to its first letter",
     .drive =
         [](Combos &f) {
             // From "LK -48" with the caret at the end, each Backspace shortens the search by one
             // and picks the first slope it still begins with. No beep sounds, since every shorter
             // search names a slope.
             f.MakeSlopeList();
             TInputRouter::Key(VK_END);
             const int picked[] = {19, 4, 4, 4, 4};  // "LK -4", "LK -", "LK ", "LK", "L"
             for (int index : picked) {
                 TInputRouter::Key(VK_BACK, {}, QChar(8));
                 EXPECT_EQ(f.combo->ItemIndex(), index);
             }
             EXPECT_EQ(f.Beeps(), 0);
             // From the search "L", a Backspace would leave nothing to name a slope by. Both
             // presses are refused with a beep, log only the key press, and keep "LK -12" with its
             // "K -12" tail selected.
             f.Restart();
             TInputRouter::Key(VK_BACK, {}, QChar(8));
             TInputRouter::Key(VK_BACK, {}, QChar(8));
         },
     .expected = {"combo key \b", "combo key \b"},
     .check =
         [](Combos &f) {
             f.ExpectSlope("LK -12", 4, 1, 5);
             EXPECT_EQ(f.combo->SearchString(), "L");
             EXPECT_EQ(f.Beeps(), 2);
         }},
    {.name = "slope list: Esc, then Backspace with the search text empty",
     .drive =
         [](Combos &f) {
             // End puts the caret at 6. After Esc the search is empty, so Backspace has nothing to
             // shorten: one beep, and the text, item and caret stay as they were.
             f.MakeSlopeList();
             TInputRouter::Key(VK_END);
             TInputRouter::Key(VK_ESCAPE, {}, QChar(27));
             f.Restart();
             TInputRouter::Key(VK_BACK, {}, QChar(8));
         },
     .expected = {"combo key \b"},
     .check =
         [](Combos &f) {
             f.ExpectSlope("LK -48", 19, 6, 0);
             EXPECT_EQ(f.Beeps(), 1);
         }},
    {.name = "slope list: Delete and Shift+Delete of the whole text",
     .drive =
         [](Combos &f) {
             // With the whole text selected, Delete and Shift+Delete are each refused with a beep,
             // two in all. The selection stays at 0 and 6, and the search holds the whole text.
             f.MakeSlopeList();
             TInputRouter::Key(VK_END);
             TInputRouter::Key(VK_HOME, {ssShift});
             f.Restart();
             TInputRouter::Key(VK_DELETE);
             TInputRouter::Key(VK_DELETE, {ssShift});
         },
     .expected = {},
     .check =
         [](Combos &f) {
             f.ExpectSlope("LK -48", 19, 0, 6);
             EXPECT_EQ(f.combo->SearchString(), "LK -48");
             EXPECT_EQ(f.Beeps(), 2);
         }},
    {.name = "slope list: Backspace over a selection a cancelled Delete left out of the search",
     .drive =
         [](Combos &f) {
             // Home and two Shift+Right select "LK". The Delete before the restart is refused
             // because it is not the whole text, and its beep is not counted. The Backspace then
             // beeps once and keeps "LK" selected.
             f.MakeSlopeList();
             TInputRouter::Key(VK_HOME);
             TInputRouter::Key(VK_RIGHT, {ssShift});
             TInputRouter::Key(VK_RIGHT, {ssShift});
             TInputRouter::Key(VK_DELETE);  // cancelled: Delete takes only the whole text
             f.Restart();
             TInputRouter::Key(VK_BACK, {}, QChar(8));
         },
     .expected = {"combo key \b"},
     .check =
         [](Combos &f) {
             f.ExpectSlope("LK -48", 19, 0, 2);
             EXPECT_EQ(f.Beeps(), 1);
         }},
    // On X the middle button pastes the selection (not offscreen); a press moves the caret.
    {.name = "slope list: the middle button reaches no edit part",
     .drive =
         [](Combos &f) {
             // The point (30, 21) on the form is inside combo, which spans y 10 to 32. The caret
             // that End left at 6 stays, and nothing is logged.
             f.MakeSlopeList();
             TInputRouter::Key(VK_END);
             TInputRouter::Click(f.form, TPoint(30, 21), mbMiddle);
         },
     .expected = {},
     .check = [](Combos &f) { f.ExpectSlope("LK -48", 19, 6, 0); }},
    {.name = "slope list: Up chooses the slope before",
     .drive =
         [](Combos &f) {
             // Up from item 19 picks 18, "BL -48", with one click and one change.
             f.MakeSlopeList();
             TInputRouter::Key(VK_UP);
         },
     .expected = {"combo click", "combo change"},
     .check = [](Combos &f) { EXPECT_EQ(f.combo->Text(), "BL -48"); }},
    // The input method composes nothing in a slope list: a composition under way would take away
    // the selected text before anything is committed. What is committed all the same is typed.
    {.name = "slope list: a composition over the whole text that ends with nothing changes nothing",
     .drive =
         [](Combos &f) {
             // Each composition is followed by an empty preedit that ends it with nothing
             // committed. The selected whole text survives, and no beep sounds.
             f.MakeSlopeList();
             f.SelectWholeText();
             for (const char *preedit : {"b", "", "n", "ni", ""})
                 f.Compose(QString::fromLatin1(preedit));
         },
     .expected = {},
     .check =
         [](Combos &f) {
             f.ExpectSlope("LK -48", 19, 0, 6);
             EXPECT_EQ(f.Beeps(), 0);
         }},
    {.name = "slope list: committed Chinese is refused as a letter naming no slope is",
     .drive =
         [](Combos &f) {
             // "你" is committed after a composition over the whole selection. It is logged as a
             // key press, begins no slope, and is refused with one beep, which leaves the
             // selection whole.
             f.MakeSlopeList();
             f.SelectWholeText();
             f.Compose("ni");
             f.Commit(QString::fromUtf8("你"));
         },
     .expected = {"combo key 你"},
     .check =
         [](Combos &f) {
             f.ExpectSlope("LK -48", 19, 0, 6);
             EXPECT_EQ(f.Beeps(), 1);
         }},
    {.name = "slope list: committed letters search as typed ones",
     .drive =
         [](Combos &f) {
             // The commit "lr" searches letter by letter. "l" picks "LK -12" at 4 and selects its
             // tail from 1. "r" then makes "lr", which begins no slope, so it beeps once and only
             // its key press is logged.
             f.MakeSlopeList();
             f.SelectWholeText();
             f.Compose("lr");
             f.Commit("lr");
         },
     .expected = {"combo key l", "combo click", "combo change", "combo key l", "combo match", "combo key r"},
     .check =
         [](Combos &f) {
             f.ExpectSlope("LK -12", 4, 1, 5);
             EXPECT_EQ(f.Beeps(), 1);
         }},
    {.name = "with AllowEdit Backspace empties the search and the box names no item",
     .drive =
         [](Combos &f) {
             // With AllowEdit, Backspace from the search "b" empties it without a beep, and the
             // box names no item, index -1.
             f.Type(f.combo, "b");
             f.Restart();
             TInputRouter::Key(VK_BACK, {}, QChar(8));
             EXPECT_EQ(f.Beeps(), 0);
         },
     .expected = {"combo change", "combo click", "combo change", "combo key \b"},
     .check = [](Combos &f) { EXPECT_EQ(f.combo->ItemIndex(), -1); }},
    {.name = "with AllowEdit Delete of the whole text empties it",
     .drive =
         [](Combos &f) {
             // The whole "BW -12" is selected with End then Shift+Home. Delete takes all of it
             // with one change, and the box names no item.
             f.Type(f.combo, "bw");
             TInputRouter::Key(VK_END);
             TInputRouter::Key(VK_HOME, {ssShift});
             f.Restart();
             TInputRouter::Key(VK_DELETE);
         },
     .expected = {"combo change"},
     .check =
         [](Combos &f) {
             EXPECT_EQ(f.combo->Text(), "");
             EXPECT_EQ(f.combo->ItemIndex(), -1);
         }},
    {.name = "ItemIndex, Text, Value and ClearItems by code fire nothing",
     .drive =
         [](Combos &f) {
             // Each setter runs by code: an item index, an item's text, a value (for items without
             // values, their text) and emptying the list. None of them may log an event.
             f.list->SetItemIndex(3);
             f.combo->SetText("BW -12");
             f.list->SetValue("High Pass");
             f.list->ClearItems();
         },
     .expected = {},
     .check = {}},
};

class ComboKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ComboKeys, EventsAndState)
{
    // A fresh fixture runs each row. The log is compared whole and in order, and then the row's
    // check runs when it has one.
    Combos f;
    GetParam().drive(f);
    EXPECT_EQ(f.log, GetParam().expected);
    if (GetParam().check)
        GetParam().check(f);
}

// Every row of kKeyCases becomes one test, named through stdtest::ParamName.
INSTANTIATE_TEST_SUITE_P(Sequences, ComboKeys, ::testing::ValuesIn(kKeyCases), stdtest::ParamName());

// The desktop's input method asks the focused widget whether it takes a composition: a slope list
// says no, and so keys reach its search as typed; a box that takes text of the user's own says yes.
// Qt asks again whenever the caret moves, also while an event handed on to the widget runs.
TEST(RzComboBox, OnlyABoxThatTakesTextOfItsOwnTakesTheInputMethod)
{
    Combos f;
    // Asks the box whether it takes the input method, either sending the query to its widget
    // directly or handing it on through ForwardEventToWidget. The answer is read from the query's
    // ImEnabled value.
    const auto takesInputMethod = [&f](bool handedOn) {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        if (handedOn)
            ForwardEventToWidget(f.combo->Widget(), &query);
        else
            QCoreApplication::sendEvent(f.combo->Widget(), &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    for (const bool handedOn : {false, true}) {
        SCOPED_TRACE(handedOn ? "asked while an event is handed on" : "asked");
        // AllowEdit is turned back on at the start of each pass, because MakeSlopeList turned it
        // off in the pass before.
        f.combo->SetAllowEdit(true);
        f.combo->SetFocus();
        EXPECT_TRUE(takesInputMethod(handedOn));
        f.MakeSlopeList();
        EXPECT_FALSE(takesInputMethod(handedOn));
    }
}

// AllowEdit changing on the focused box of the active window changes its answer: the input method
// asks it again at once, not only when the focus next moves.
TEST(RzComboBox, TheFocusedBoxIsAskedAgainWhenAllowEditChanges)
{
    Combos f;
    f.combo->SetFocus();
    // Waits until the form's window is active, since the case is about the focused box of the
    // active window; the assertion stops the test if it never becomes active.
    stdtest::Settle([&f] { return f.form->Window()->isActiveWindow(); });
    ASSERT_TRUE(f.form->Window()->isActiveWindow());
    // Off first, then on: the box starts with AllowEdit on, as the typing cases show, so each pass
    // is a change. The counter is made fresh each pass and must see at least one query.
    for (const bool allowEdit : {false, true}) {
        SCOPED_TRACE(allowEdit ? "AllowEdit on" : "AllowEdit off");
        const stdtest::InputMethodAsks asks(f.combo->Widget());
        f.combo->SetAllowEdit(allowEdit);
        EXPECT_GT(asks.Times(), 0);
    }
}

// A character passes the search unlooked-up only right after a system key: after an Alt chord a
// plain key down (End) ends that, and a letter matching no item is refused as ever. Text the input
// method composed is never the character a system key brings: composed right after the chord, it
// is refused as a typed letter is.
TEST(RzComboBox, APlainKeyAfterAnAltChordIsRefusedAsEver)
{
    struct Chord {
        const char *name;
        std::vector<std::pair<WORD, TShiftState>> keys;
    };
    // Three chords: the Alt+Down that opens the list followed by the Alt+Up that closes it, then
    // Alt with a letter and Alt+Shift with a digit.
    const Chord chords[] = {
        {"Alt+Down, then Alt+Up", {{VK_DOWN, {ssAlt}}, {VK_UP, {ssAlt}}}},
        {"Alt+Q", {{'Q', {ssAlt}}}},
        {"Alt+Shift+5", {{'5', {ssAlt, ssShift}}}},
    };
    // Three ways a character can follow the chord, each with the one key press it must log: End
    // then a typed "x", "é" committed by the input method, and "é" composed through the router
    // with Alt held.
    const struct {
        const char *name;
        std::function<void(Combos &)> type;
        const char *heard;
    } afterwards[] = {
        {"End, then x typed",
         [](Combos &f) {
             TInputRouter::Key(VK_END);
             f.Type(f.combo, "x");
         },
         "combo key x"},
        {"é composed at once",
         [](Combos &f) {
             QInputMethodEvent composed;
             composed.setCommitString(QStringLiteral("é"));
             QCoreApplication::sendEvent(f.combo->Widget(), &composed);
         },
         "combo key é"},
        {"é composed with Alt still held", [](Combos &) { TInputRouter::Composed(QStringLiteral("é")); },
         "combo key é"},
    };
    // Every chord is paired with every follow-up, nine runs in all, each in a fresh fixture so
    // that one run's state cannot reach the next.
    for (const Chord &chord : chords)
        for (const auto &then : afterwards) {
            SCOPED_TRACE(std::string(chord.name) + ", " + then.name);
            Combos f;
            f.combo->SetAllowEdit(false);  // as the slope lists
            // Item 1 gives "BW -12", which the text must still read after the refused character.
            f.combo->SetItemIndex(1);
            f.combo->SetFocus();
            for (const auto &[key, shift] : chord.keys)
                TInputRouter::Key(key, shift);
            // The chord must leave the list closed, so the follow-up is typed into the closed box.
            ASSERT_FALSE(f.combo->DroppedDown());
            // Cleared so that only the follow-up's events are compared.
            f.log.clear();
            then.type(f);
            EXPECT_EQ(f.combo->Text().toStdString(), "BW -12");
            EXPECT_EQ(f.log, Events{then.heard});
        }
}

// ---- State by code -------------------------------------------------------------------------------

TEST(RzComboBox, TextByCodeSelectsTheFirstItemItBeginsWith)
{
    TForm form(nullptr);
    auto *slopes = new TRzComboBox(&form);
    slopes->SetParent(&form);
    for (const char *s : kSlopes)
        slopes->Items()->Add(s);
    // The exact text of item 19 selects it. "bl" is completed to the first slope it begins with in
    // any case, "BL -6" at 1, and takes that item's text.
    slopes->SetText("LK -48");
    EXPECT_EQ(slopes->ItemIndex(), 19);
    slopes->SetText("bl");
    EXPECT_EQ(slopes->ItemIndex(), 1);
    EXPECT_EQ(slopes->Text(), "BL -6");
    slopes->ForceText("bw");
    EXPECT_EQ(slopes->Text(), "bw") << "forced text is not completed";
}

TEST(RzComboBox, ValuesNameItemsAndAnUnknownValueSelectsNothing)
{
    TForm form(nullptr);
    auto *types = new TRzComboBox(&form);
    types->SetParent(&form);
    types->SetStyle(csDropDownList);
    // Three items, with the values "0", "1" and an empty one; SetValue finds an item by its value.
    types->AddItemValue("Peak", "0");
    types->AddItemValue("Low Shelf", "1");
    types->AddItemValue("Allpass", "");
    types->SetValue("1");
    EXPECT_EQ(types->ItemIndex(), 1);
    EXPECT_EQ(types->GetValue(), "1");
    EXPECT_EQ(types->ValueAt(2), "Allpass") << "an empty value is the item's text";
    // Index 7 is past the three items and gives an empty value.
    EXPECT_EQ(types->ValueAt(7), "");
    // No item has the value "9", so nothing is selected, index -1.
    types->SetValue("9");
    EXPECT_EQ(types->ItemIndex(), -1);
}

TEST(RzComboBox, AFormsColourStaysWhenFocusedAndTheStatesTakeTheirColours)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto *combo = new TRzComboBox(&form);
    combo->SetParent(&form);
    auto *other = new TEdit(&form);
    other->SetParent(&form);
    other->SetTop(50);
    form.Show();
    // The colour is set before the focus comes, and having the focus, with or without read-only,
    // keeps it.
    combo->SetColor(0xFFFFDF);
    combo->SetFocus();
    EXPECT_TRUE(combo->Focused());
    EXPECT_EQ(combo->Color(), 0xFFFFDF);
    combo->SetReadOnly(true);
    EXPECT_EQ(combo->Color(), 0xFFFFDF) << "ReadOnlyColor only without the focus";
    // Once the focus leaves, the read-only box shows clInfoBk, the ReadOnlyColor it has without
    // being set. Clearing read-only restores the set colour, and disabling shows clBtnFace until
    // the box is enabled again.
    other->SetFocus();
    EXPECT_EQ(combo->Color(), clInfoBk);
    combo->SetReadOnly(false);
    EXPECT_EQ(combo->Color(), 0xFFFFDF);
    combo->SetEnabled(false);
    EXPECT_EQ(combo->Color(), clBtnFace);
    combo->SetEnabled(true);
    EXPECT_EQ(combo->Color(), 0xFFFFDF);
}

TEST(RzComboBox, TheListIsAsWideAsItsWidestItem)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto *combo = new TRzComboBox(&form);
    combo->SetParent(&form);
    // At 60 wide the box is narrower than the long item, so the list must grow wider than the box.
    combo->SetWidth(60);
    combo->Items()->SetText("Peak\nA rather long band type");
    form.Show();
    combo->SetDroppedDown(true);
    // A one-pixel bitmap with the box's font measures the item, and the list is that width plus 8.
    TBitmap b(1, 1);
    b.Canvas()->SetFont(combo->Font());
    EXPECT_EQ(combo->ActualDropDownWidth(), b.Canvas()->TextWidth("A rather long band type") + 8);
    combo->SetDroppedDown(false);
    // An explicit DropDownWidth replaces the measured width; the list is reopened before the width
    // is read.
    combo->SetDropDownWidth(200);
    combo->SetDroppedDown(true);
    EXPECT_EQ(combo->ActualDropDownWidth(), 200);
    combo->SetDroppedDown(false);
}

TEST(RzComboBox, TheWheelScrollsAnOpenListAndKeepsTheSelection)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    auto *slopes = new TRzComboBox(&form);
    slopes->SetParent(&form);
    for (const char *s : kSlopes)
        slopes->Items()->Add(s);
    slopes->SetItemIndex(0);
    form.Show();
    slopes->SetFocus();
    slopes->SetDroppedDown(true);
    // Twenty slopes open with the first at the top. One notch down scrolls by the system's wheel
    // lines, and two notches up stop at the first item, never going above it.
    ASSERT_EQ(slopes->DroppedTopIndex(), 0);
    TInputRouter::MouseWheel(&form, -120, {}, TPoint(20, 10));
    EXPECT_EQ(slopes->DroppedTopIndex(), WheelScrollLines());
    TInputRouter::MouseWheel(&form, 240, {}, TPoint(20, 10));
    EXPECT_EQ(slopes->DroppedTopIndex(), 0) << "not above the first item";
    // Scrolling moves only the list's top, and the chosen item stays 0.
    EXPECT_EQ(slopes->ItemIndex(), 0);
    slopes->SetDroppedDown(false);
}

// A choice that closes the list on the item its moves chose (CBN_SELENDOK alone) is no typing: a
// text set by code afterwards still selects the first item it begins with.
TEST(RzComboBox, TextByCodeAfterAChoiceInTheOpenListSelectsItsItem)
{
    Combos f;
    // Item 0, then the open list, Down to item 1 and Enter to close it: the choice is asserted in
    // place before the text is set by code.
    f.combo->SetItemIndex(0);
    f.combo->SetFocus();
    f.combo->SetDroppedDown(true);
    TInputRouter::Key(VK_DOWN);
    TInputRouter::Key(VK_RETURN);
    ASSERT_FALSE(f.combo->DroppedDown());
    ASSERT_EQ(f.combo->ItemIndex(), 1);
    f.combo->SetText("bl");
    EXPECT_EQ(f.combo->ItemIndex(), 0);
    EXPECT_EQ(f.combo->Text(), "BL -12");
}

// The edit part's menu, its whole text selected, changes the text only where the command's key
// may: without AllowEdit nothing is pasted, cut or deleted (the box keeps naming its item, as with
// the Delete key); a read-only box offers none of them.
TEST(RzComboBox, TheEditMenusCommandsGoAsTheirKeysGo)
{
    struct Command {
        const char *name;
        bool allowEdit;
        bool readOnly;
        const char *item;
        bool enabled;
        const char *text;       // afterwards, "BL -12" before
        const char *clipboard;  // afterwards, "bw" before
    };
    // Each row starts from "BL -12" fully selected, with "bw" on the clipboard; text and clipboard
    // give what the command must leave.
    const Command commands[] = {
        {.name = "Paste completes what it pasted",
         .allowEdit = true,
         .readOnly = false,
         .item = "Paste",
         .enabled = true,
         .text = "BW -12",
         .clipboard = "bw"},
        {.name = "Paste without AllowEdit",
         .allowEdit = false,
         .readOnly = false,
         .item = "Paste",
         .enabled = true,
         .text = "BL -12",
         .clipboard = "bw"},
        {.name = "Cut without AllowEdit",
         .allowEdit = false,
         .readOnly = false,
         .item = "Cut",
         .enabled = true,
         .text = "BL -12",
         .clipboard = "bw"},
        {.name = "Delete of the whole text without AllowEdit",
         .allowEdit = false,
         .readOnly = false,
         .item = "Delete",
         .enabled = true,
         .text = "BL -12",
         .clipboard = "bw"},
        {.name = "Copy without AllowEdit",
         .allowEdit = false,
         .readOnly = false,
         .item = "Copy",
         .enabled = true,
         .text = "BL -12",
         .clipboard = "BL -12"},
        {.name = "Paste in a read-only box",
         .allowEdit = true,
         .readOnly = true,
         .item = "Paste",
         .enabled = false,
         .text = "BL -12",
         .clipboard = "bw"},
    };
    for (const Command &c : commands) {
        SCOPED_TRACE(c.name);
        // Script failures are collected instead of failing the test, so a disabled menu item shows
        // up as a failure: the list is empty exactly when the item could be chosen.
        TScriptSession script;
        std::vector<std::string> failures;
        script.SetFailureHandler([&failures](const std::string &m) { failures.push_back(m); });
        Combos f;
        f.combo->SetAllowEdit(c.allowEdit);
        f.combo->SetReadOnly(c.readOnly);
        f.combo->SetText("BL -12");
        f.combo->SetFocus();
        f.combo->SelectAll();
        // "bw" on the clipboard is what Paste with AllowEdit puts over the whole selection and
        // completes to "BW -12".
        QGuiApplication::clipboard()->setText(QStringLiteral("bw"));
        // The expected popup choice is queued before the right click at (20, 21), inside combo.
        // Zero pending afterwards means the menu opened and took it.
        TestScript::ExpectPopup(QString::fromLatin1(c.item));
        TInputRouter::Click(f.form, TPoint(20, 21), mbRight);
        EXPECT_EQ(TestScript::Pending(), 0) << "no menu opened";
        EXPECT_EQ(failures.empty(), c.enabled);
        EXPECT_EQ(f.combo->Text().toStdString(), c.text);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.clipboard);
    }
}

// ---- Flat parts ----------------------------------------------------------------------------------

TEST(RzComboBox, FlatButtonAndFrameArePaintedOverTheNativeBox)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto *combo = new TRzComboBox(&form);
    combo->SetParent(&form);
    combo->SetBounds(10, 10, 120, 22);
    combo->SetColor(0xFFFFDF);
    combo->Items()->SetText("LK -48");
    combo->SetItemIndex(0);
    combo->SetFlatButtons(true);
    auto *other = new TEdit(&form);
    other->SetParent(&form);
    other->SetTop(50);
    form.Show();
    other->SetFocus();
    // The button is as wide as the scroll bar. It is asserted to be 16 so the pixel ranges below,
    // columns 102 to 117, hold.
    const int bw = GetSystemMetrics(SM_CXVSCROLL);
    ASSERT_EQ(bw, 16);
    // Rendered with the edit focused, so the box is neither focused nor under the pointer.
    QImage shot = RenderControlImage(combo);
    // The button area (from the right edge less 2 less its width) in the box's colour with a black
    // arrow in it.
    int arrow = 0, face = 0;
    // 16 columns by 18 rows make 288 pixels: more than 5 must be black for the arrow, and all but
    // 20 must be the box's colour.
    for (int y = 2; y < 20; ++y)
        for (int x = 120 - 2 - bw; x < 118; ++x) {
            arrow += At(shot, x, y) == clBlack;
            face += At(shot, x, y) == 0xFFFFDF;
        }
    EXPECT_GT(arrow, 5);
    EXPECT_GT(face, 16 * 18 - 20);

    // Under the pointer (or focused) the button is raised in clBtnFace.
    combo->Perform(CM_MOUSEENTER);
    shot = RenderControlImage(combo);
    EXPECT_EQ(At(shot, 120 - 2 - bw, 5), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(At(shot, 117, 5), ColorToRGB(clBtnShadow));
    EXPECT_EQ(At(shot, 110, 5), ColorToRGB(clBtnFace));
    combo->Perform(CM_MOUSELEAVE);

    // A visible frame replaces the system border: a flat line in FrameColor, the box colour inside.
    combo->SetFrameVisible(true);
    shot = RenderControlImage(combo);
    // clBtnShadow is the FrameColor left unset: the left column and the bottom row show it, and
    // one pixel inside shows the box's colour.
    EXPECT_EQ(At(shot, 0, 10), ColorToRGB(clBtnShadow));
    EXPECT_EQ(At(shot, 60, 21), ColorToRGB(clBtnShadow));
    EXPECT_EQ(At(shot, 1, 10), 0xFFFFDF);

    // Read-only: no button, only the box's colour, also focused.
    combo->SetReadOnly(true);
    combo->SetFocus();
    shot = RenderControlImage(combo);
    // Rows 3 to 18 of the button area must all be the box's colour. ASSERT stops at the first
    // pixel that is not and names it.
    for (int y = 3; y < 19; ++y)
        for (int x = 120 - 2 - bw; x < 118; ++x)
            ASSERT_EQ(At(shot, x, y), 0xFFFFDF) << x << "," << y;
}

}  // namespace
