// The rounded value box: where its edit sits, which events reach the box's handlers, what the box
// shows around and in the edit, its image buttons, and a main-window definition.

#include "widgets/graphics/CurvyEdit.h"

#include "platform/runtime/FormReader.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/ControlsRender.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "tests/widgets/graphics/GraphicsTestApp.h"

#include <string>
#include <vector>

namespace {

using graphicstest::At;
using graphicstest::Stripe;
using Events = std::vector<std::string>;

// A shown form with a main-window value box (58 wide, rounding 6, light yellow) on a panel whose
// striped picture lies under it, a second box to move the focus to, and a log of the box's events.
struct Box : ::testing::Test {
    // The panel and both boxes are created with the form as owner, and the destructor deletes only
    // the form.
    TForm *form = new TForm(nullptr);
    // The striped panel covers the whole 300 x 200 form, so every pixel outside the box's rounded
    // shape lies over the stripes; the shape test compares those pixels with Stripe of the panel
    // column.
    TPanel *panel = graphicstest::StripedPanel(form, form, TRect(0, 0, 300, 200));
    TCurvyEdit *box = new TCurvyEdit(form);
    // The second box exists only to take the focus, so that focusing one box or the other makes
    // the first box log enter and exit.
    TCurvyEdit *other = new TCurvyEdit(form);
    Events log;

    // The settings go to both boxes before the bounds and handlers are set. The focus is then
    // parked on the other box, and the log is emptied, so each test starts with no events logged.
    Box()
    {
        form->SetBounds(0, 0, 300, 200);
        for (TCurvyEdit *e : {box, other}) {
            e->SetParent(panel);
            e->SetRounding(6);
            e->SetBorderColor(clHighlightText);
            // 0xFFFFDF is the light yellow of the main window; the form text further down writes
            // the same colour as 16777183.
            e->SetColor(0xFFFFDF);
            e->SetAlignment(taCenter);
            // Without auto-select, focusing the box selects nothing on its own, so the selection
            // test builds its three-character selection with Shift+Right.
            e->SetAutoSelect(false);
            e->SetHideSelection(false);
            e->SetEditTabStop(true);
        }
        // The box's top-left corner is at panel (20, 20); shot column x therefore lies over panel
        // column 20 + x, which gives Stripe(20) at x 0 and Stripe(77) at x 57.
        box->SetBounds(20, 20, 58, 24);
        other->SetBounds(20, 100, 58, 24);
        // Every handler first checks that it gets the box, not its inner edit, as sender; the
        // comma operator runs that check before the event is logged.
        const auto sender = [this](TObject *s) { EXPECT_EQ(s, box) << "the box is the sender"; };
        box->OnChange = [this, sender](TObject *s) { sender(s), Log("change:" + box->Text().toStdString()); };
        box->OnEnter = [this, sender](TObject *s) { sender(s), Log("enter"); };
        box->OnExit = [this, sender](TObject *s) { sender(s), Log("exit"); };
        // The key is logged as its number, so '7' shows as key:55 and '9' as key:57.
        box->OnKeyDown = [this, sender](TObject *s, WORD &key, TShiftState) {
            sender(s), Log("key:" + std::to_string(key));
        };
        box->OnKeyPress = [this, sender](TObject *s, QChar &c) {
            sender(s), Log(std::string("press:") + c.toLatin1());
        };
        box->OnMouseDown = [this, sender](TObject *s, TMouseButton, TShiftState, int x, int y) {
            sender(s), Log("down:" + std::to_string(x) + "," + std::to_string(y));
        };
        form->Show();
        other->SetFocus();
        TakeLog();
    }
    ~Box() override { delete form; }
    void Log(const std::string &what) { log.push_back(what); }
    // std::exchange hands back the log and leaves it empty, so each check sees only the events
    // since the previous call.
    Events TakeLog() { return std::exchange(log, {}); }
    // Only the box is rendered, so shot coordinates are the box's own: columns 0 to 57, rows 0 to
    // 23.
    QImage Shot() { return RenderControlImage(box); }
    // Pixels of the edit's area that are dark enough to be text.
    static int Ink(const QImage &shot)
    {
        // The counted area spans rows 6 to 21 and columns 7 to 48. That is one pixel inside the
        // edit's bounds of (6, 5) to (50, 23), so the frame and the roundings are never counted.
        int n = 0;
        for (int y = 6; y < 22; ++y)
            for (int x = 7; x < 49; ++x)
                n += qGray(shot.pixel(x, y)) < 128;
        return n;
    }
};

TEST_F(Box, TheEditSitsBetweenTheRoundingsAndTheBoxStays24High)
{
    TEmptyEdit *edit = box->Edit();
    EXPECT_EQ(edit->Parent(), box);
    // The width works out as 58 - 2 x 6 - 2 = 44, and the height runs from top 5 to bottom 23.
    EXPECT_EQ(edit->BoundsRect(), TRect(6, 5, 50, 23)) << "left 6, top 5, 44 x 18";
    // The height is held at 24 whatever is asked for.
    box->SetHeight(50);
    EXPECT_EQ(box->Height(), 24);
    // The edit follows the new width: 70 - 12 - 2 = 56.
    box->SetWidth(70);
    EXPECT_EQ(edit->Width(), 56);
    // A box without an owner keeps its defaults: width 100, height 24 and rounding 8.
    TCurvyEdit fresh(nullptr);
    EXPECT_EQ(fresh.Width(), 100);
    EXPECT_EQ(fresh.Height(), 24);
    EXPECT_EQ(fresh.Edit()->BoundsRect(), TRect(8, 5, 90, 23)) << "rounding 8: 100 - 16 - 2";
}

TEST_F(Box, TheEditsEventsReachTheBoxOnceWithTheBoxAsSender)
{
    box->SetFocus();
    EXPECT_TRUE(box->Edit()->Focused());
    EXPECT_EQ(TakeLog(), Events{"enter"});
    // One key typed into the focused edit gives, in order, the key-down, the character and the
    // change, all logged through the box.
    TInputRouter::Key('7', {}, QChar('7'));
    EXPECT_EQ(box->Text(), "7");
    EXPECT_EQ(TakeLog(), (Events{"key:55", "press:7", "change:7"}));
    // Setting the text from code fires the change handler as well.
    box->SetText("12.5");
    EXPECT_EQ(TakeLog(), Events{"change:12.5"});
    other->SetFocus();
    EXPECT_EQ(TakeLog(), Events{"exit"});
    // In form coordinates the point is 20 + 6 + 4 = 30 across and 20 + 5 + 3 = 28 down; the
    // handler must receive 4, 3.
    const TPoint onEdit(box->Left() + box->Edit()->Left() + 4, box->Top() + box->Edit()->Top() + 3);
    TInputRouter::MouseDown(form, mbLeft, {}, onEdit);
    TInputRouter::MouseUp(form, mbLeft, {}, onEdit);
    // The press focuses the edit before its mouse-down handler runs, as a standard edit does.
    const Events log = TakeLog();
    // The mouse-up may log more events after these two, so only the first two are checked.
    ASSERT_GE(log.size(), 2U);
    EXPECT_EQ(log[0], "enter");
    EXPECT_EQ(log[1], "down:4,3") << "in the edit's own coordinates";
}

TEST_F(Box, KeysSentToTheBoxItselfDoNothing)
{
    // The messages go to the box rather than to its edit, so no handler runs and the text stays
    // empty.
    box->Perform(WM_KEYDOWN, 'A', 0);
    box->Perform(WM_CHAR, 'a', 0);
    box->Perform(WM_KEYUP, 'A', 0);
    EXPECT_EQ(TakeLog(), Events{});
    EXPECT_EQ(box->Text(), "");
}

TEST_F(Box, ColourRecoloursTheEditAtOnce)
{
    box->SetColor(clAqua);
    EXPECT_EQ(box->Edit()->Color(), clAqua);
    // Column 3 lies in the frame, left of the edit, which starts at 6; column 25 on row 8 lies
    // inside the edit.
    EXPECT_EQ(At(box->BackingImage(), 3, 12), clAqua) << "the frame's body";
    EXPECT_EQ(At(Shot(), 25, 8), clAqua) << "the edit's field";
}

TEST_F(Box, ReadOnlyTextShowsAndCannotBeTyped)
{
    box->SetReadOnly(true);
    EXPECT_TRUE(box->Edit()->ReadOnly());
    // This is the ink count with no text, the baseline that the text must exceed by more than 10
    // dark pixels.
    const int empty = Ink(Shot());
    box->SetText("-12.5");
    EXPECT_GT(Ink(Shot()), empty + 10);
    box->SetFocus();
    // The enter event logged by the focus change is discarded here.
    TakeLog();
    TInputRouter::Key('9', {}, QChar('9'));
    EXPECT_EQ(box->Text(), "-12.5");
    // Both key events still reach the handlers, but read-only means no character is inserted and
    // no change is logged.
    EXPECT_EQ(TakeLog(), (Events{"key:57", "press:9"})) << "the keys are seen, the text stays";
}

TEST_F(Box, OutsideTheRoundedShapeTheParentShows)
{
    const QImage shot = Shot();
    EXPECT_EQ(At(shot, 0, 0), Stripe(20)) << "top-left corner";
    EXPECT_EQ(At(shot, 57, 23), Stripe(77)) << "bottom-right corner";
    EXPECT_EQ(At(shot, 3, 12), 0xFFFFDF) << "the body";
    // Row 1 under the top edge holds the 0xD9D9D9 shadow line rather than the body colour.
    EXPECT_EQ(At(shot, 30, 1), 0xD9D9D9) << "the shadow line";
}

TEST_F(Box, DisablingDisablesTheEditOnly)
{
    const QImage frame = Shot();
    box->SetEnabled(false);
    EXPECT_FALSE(box->Edit()->Enabled());
    // The box's Enabled reports false after disabling, while the panel base class it comes from
    // still reports true.
    EXPECT_FALSE(box->Enabled());
    EXPECT_TRUE(box->TCurvyControlPanel::Enabled()) << "the box itself";
    const QImage disabled = Shot();
    // The top row of the frame must come out pixel for pixel the same as before disabling.
    for (int x = 0; x < 58; ++x)
        EXPECT_EQ(At(disabled, x, 0), At(frame, x, 0)) << x;
}

// The main window's boxes keep their selection drawn while the focus is in another box; a box
// with HideSelection on shows none.
TEST_F(Box, AKeptSelectionStaysDrawnUnlessHideSelectionIsOn)
{
    // Each pass sets the text again and builds its selection afresh, so the first pass leaves
    // nothing behind for the second.
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "HideSelection on" : "HideSelection off");
        box->SetHideSelection(hide);
        box->SetText("0.000 ms");
        box->SetFocus();
        // Home and then three Shift+Right select "0.0"; moving the focus away must keep SelLength
        // at 3.
        TInputRouter::Key(VK_HOME);
        for (int i = 0; i < 3; ++i)
            TInputRouter::Key(VK_RIGHT, {ssShift});
        other->SetFocus();
        EXPECT_EQ(box->Edit()->SelLength(), 3);
        // In the edit's field: the frame around it is drawn in the highlighted text's colour.
        const QImage shot = Shot();
        int highlight = 0, highlightedText = 0;
        // Exactly the edit's bounds are scanned, columns 6 to 49 and rows 5 to 22.
        for (int y = 5; y < 23; ++y)
            for (int x = 6; x < 50; ++x) {
                highlight += At(shot, x, y) == ColorToRGB(clHighlight);
                highlightedText += At(shot, x, y) == ColorToRGB(clHighlightText);
            }
        if (hide) {
            EXPECT_EQ(highlight, 0) << "a selection is drawn";
        } else {
            // The thresholds allow about 10 highlight pixels per selected character, and more than
            // 10 pixels in the highlighted text colour.
            EXPECT_GT(highlight, 3 * 10) << "no selection drawn over three characters";
            EXPECT_GT(highlightedText, 10) << "no characters drawn in the selected text's colour";
        }
    }
}

// ---- Image buttons -------------------------------------------------------------------------------------

TEST_F(Box, ImageButtonsTakeRoomAndClickOnRelease)
{
    box->SetWidth(120);
    // Once the item is added, the edit gives up room on the right: 120 - 2 x 6 - 20 = 88.
    TCurvyControl *item = box->Controls()->Add();
    graphicstest::LoadWidgetPicture(item->Picture(), "fader_thumb_normal.png");
    item->SetHint("Reset");
    EXPECT_EQ(box->Controls()->RightControlSize(), 2 + 18) << "16 wide, plus 2";
    EXPECT_EQ(box->Edit()->Width(), 120 - 12 - 20);
    const TRect r = box->ItemRect(0);
    // 97 = 120 - 20 - 3, half the rounding of 6 in from the right, and 97 + 18 = 115. The
    // rectangle runs from -2 to 27, past the box's 24 rows.
    EXPECT_EQ(r, TRect(97, -2, 115, 27)) << "120 - 20 - 6 / 2: from the right, half the rounding in";
    std::vector<int> clicks;
    box->OnControlClick = [&](TObject *s, int index) {
        EXPECT_EQ(s, box);
        clicks.push_back(index);
    };
    // Five pixels into the item, in form coordinates: 20 + 97 + 5 = 122 across and 20 + 12 = 32
    // down.
    const TPoint on(box->Left() + r.Left + 5, box->Top() + 12);
    TInputRouter::MouseDown(form, mbLeft, {}, on);
    EXPECT_EQ(item->State(), curvy::csDown);
    TInputRouter::MouseUp(form, mbLeft, {}, on);
    EXPECT_EQ(clicks, std::vector<int>{0});
    EXPECT_EQ(item->State(), curvy::csNormal);

    // This time the release lands at box column 2, outside the item, so no click is counted and
    // the item keeps its down state.
    TInputRouter::MouseDown(form, mbLeft, {}, on);
    TInputRouter::MouseUp(form, mbLeft, {}, TPoint(box->Left() + 2, box->Top() + 12));
    EXPECT_EQ(item->State(), curvy::csDown) << "released outside every item";
    EXPECT_EQ(clicks.size(), 1u);

    THintInfo info;
    // The cursor position is in box coordinates; the hint message fills HintStr with the hint of
    // the item under it.
    info.CursorPos = TPoint(r.Left + 5, 12);
    box->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.HintStr, "Reset");
}

TEST(CurvyItems, AnItemCopiesItsSettingsButNotItsPictures)
{
    TCurvyEdit a(nullptr), b(nullptr);
    TCurvyControl *from = a.Controls()->Add();
    from->SetHint("x");
    from->SetImageIndex(3);
    from->SetPosition(cpLeft);
    from->SetDropDown(true);
    graphicstest::LoadWidgetPicture(from->Picture(), "fader_thumb_normal.png");
    // The settings are copied from a's collection into b's, but the loaded picture is not.
    b.SetControls(a.Controls());
    TCurvyControl *to = b.Controls()->Items(0);
    EXPECT_EQ(to->Hint(), "x");
    EXPECT_EQ(to->ImageIndex(), 3);
    EXPECT_EQ(to->Position(), cpLeft);
    EXPECT_TRUE(to->DropDown());
    EXPECT_TRUE(to->Picture()->Empty());
    // With the picture left behind, the left side takes only the drop-down's 7 pixels, which also
    // become the edit's left indent.
    EXPECT_EQ(b.Controls()->LeftSize(), 7) << "no image: 0 wide, plus 7 for the drop-down";
    EXPECT_EQ(b.LeftIndent(), 7);
}

TEST(CurvyForm, AMainWindowValueBoxLoadsAsWritten)
{
    // Color 16777183 is 0xFFFFDF, the light yellow the fixture uses.
    const QString text = "object Holder: TForm\n"
                         "  object edFreqInA: TCurvyEdit\n"
                         "    Left = 100\n"
                         "    Top = 40\n"
                         "    Width = 58\n"
                         "    Height = 24\n"
                         "    Rounding = 6\n"
                         "    BorderColor = clHighlightText\n"
                         "    Color = 16777183\n"
                         "    Alignment = taCenter\n"
                         "    AutoSelect = False\n"
                         "    HideSelection = False\n"
                         "    ReadOnly = True\n"
                         "    TabOrder = 4\n"
                         "    Text = '1.00KHz'\n"
                         "    Controls = <>\n"
                         "    Version = '1.0.3.1'\n"
                         "  end\n"
                         "end\n";
    // The holder owns the loaded form, and with it the box, until the test ends.
    std::unique_ptr<TComponent> holder(CreateComponentFromText(text, "main.dfm", nullptr));
    auto *box = dynamic_cast<TCurvyEdit *>(holder->FindComponent("edFreqInA"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Rounding(), 6);
    EXPECT_EQ(box->Color(), 0xFFFFDF);
    EXPECT_EQ(box->Edit()->Color(), 0xFFFFDF);
    EXPECT_EQ(box->Alignment(), taCenter);
    EXPECT_TRUE(box->ReadOnly());
    EXPECT_FALSE(box->AutoSelect());
    EXPECT_EQ(box->Text(), "1.00KHz");
    // A width of 58 and rounding 6 give the same edit rectangle as in the fixture.
    EXPECT_EQ(box->Edit()->BoundsRect(), TRect(6, 5, 50, 23));
    EXPECT_EQ(box->Version(), "1.0.3.1");
}

// A box that names neither its rounding nor its buttons: the edit still fits the width it loaded
// with, so a centred text stays inside the box.
TEST(CurvyForm, AValueBoxWithItsDefaultsFitsItsEditToTheWidthItLoadedWith)
{
    const QString text = "object Holder: TForm\n"
                         "  object cvdCompThresholdOut1: TCurvyEdit\n"
                         "    Left = 8\n"
                         "    Top = 244\n"
                         "    Width = 58\n"
                         "    Height = 24\n"
                         "    Alignment = taCenter\n"
                         "    Text = '-15.0dB'\n"
                         "  end\n"
                         "end\n";
    std::unique_ptr<TComponent> holder(CreateComponentFromText(text, "main.dfm", nullptr));
    auto *box = dynamic_cast<TCurvyEdit *>(holder->FindComponent("cvdCompThresholdOut1"));
    ASSERT_TRUE(box);
    // The rounding is not written, so the default 8 applies: left 8, and 58 - 16 - 2 = 40 wide,
    // ending at 48.
    EXPECT_EQ(box->Edit()->BoundsRect(), TRect(8, 5, 48, 23)) << "rounding 8: 58 - 16 - 2";
}

}  // namespace
