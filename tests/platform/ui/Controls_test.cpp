// Control base classes: painting through parents (transparency), input order, focus and forms.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>

#include <string>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/ui/ControlsCustomControl.h"
#include "platform/ui/ControlsGraphicControl.h"
#include "platform/ui/ControlsInput.h"
#include "platform/ui/ControlsRender.h"
#include "platform/runtime/FormReader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "tests/platform/ui/ControlsTestApp.h"

// ---- Test controls ---------------------------------------------------------------------------------

// Left half red, right half blue.
class TBackdrop : public TCustomControl {
    T_DECLARE_CLASS(TBackdrop, TCustomControl)
    explicit TBackdrop(TComponent *AOwner) : TCustomControl(AOwner) {}

protected:
    void Paint() override
    {
        // Width() / 2 is integer division, so at a width of 40 red covers x 0 to 19 and blue
        // starts at x 20; the tests sample on both sides of that border to see which half shows
        // through.
        Canvas()->FillRect(TRect(0, 0, Width() / 2, Height()), clRed);
        Canvas()->FillRect(TRect(Width() / 2, 0, Width(), Height()), clBlue);
    }
};
T_IMPLEMENT_CLASS(TBackdrop) {}

// Windowless, not opaque: draws only a one-pixel lime frame.
class TRing : public TGraphicControl {
    T_DECLARE_CLASS(TRing, TGraphicControl)
    explicit TRing(TComponent *AOwner) : TGraphicControl(AOwner) {}

protected:
    void Paint() override
    {
        // The frame takes the brush colour, which is why the brush is set and not the pen. The
        // inside of the client rectangle is never filled, so whatever lies behind the ring stays
        // visible there.
        Canvas()->Brush()->SetColor(clLime);
        // ClientRect starts at (0, 0), so the lime pixels are the control's outermost row and
        // column on each side. In a 10 by 10 ring at (15, 2) they land at x 15 and 24 and at y 2
        // and 11 of the parent.
        Canvas()->FrameRect(ClientRect());
    }
};
T_IMPLEMENT_CLASS(TRing) {}

// Windowed and transparent: the parent's image behind it, then a yellow pixel at (1, 1).
class TGlass : public TCustomControl {
    T_DECLARE_CLASS(TGlass, TCustomControl)
    explicit TGlass(TComponent *AOwner) : TCustomControl(AOwner) { SetParentBackground(true); }

protected:
    // The coordinates are in the glass's own client space. A glass placed at (2, 12) therefore
    // puts its yellow pixel at (3, 13) of its parent.
    void Paint() override { Canvas()->Pixels(1, 1) = clYellow; }
};
T_IMPLEMENT_CLASS(TGlass) {}

namespace {

// Shared by every TProbe. Tests compare the whole sequence against a literal, so the order of
// entries matters, and each test or fixture clears it before the events it checks.
std::vector<std::string> gLog;

void Log(const QString &s)
{
    // Stored as std::string so the log compares directly with brace-initialised vectors of string
    // literals in EXPECT_EQ.
    gLog.push_back(s.toStdString());
}

// Records its mouse and focus events in gLog, prefixed with its name.
class TProbe : public TCustomControl {
    T_DECLARE_CLASS(TProbe, TCustomControl)
    explicit TProbe(TComponent *AOwner) : TCustomControl(AOwner)
    {
        // Makes every probe a tab stop, so the focus and Tab tests can move between probes without
        // further setup.
        SetTabStop(true);
        OnMouseDown = [this](TObject *, TMouseButton, TShiftState s, int x, int y) {
            // The two-argument arg fills %1 with the name and %2 with "+double" or nothing, then
            // the later arg calls fill %3 and %4. A press at client (10, 10) logs "A down 10,10"
            // or "A down+double 10,10".
            Log(QStringLiteral("%1 down%2 %3,%4").arg(Name(), s.Contains(ssDouble) ? QStringLiteral("+double") : QString()).arg(x).arg(y));
        };
        OnMouseUp = [this](TObject *, TMouseButton, TShiftState, int x, int y) {
            Log(QStringLiteral("%1 up %2,%3").arg(Name()).arg(x).arg(y));
        };
        OnMouseMove = [this](TObject *, TShiftState, int x, int y) {
            Log(QStringLiteral("%1 move %2,%3").arg(Name()).arg(x).arg(y));
        };
        OnClick = [this](TObject *) { Log(Name() + QStringLiteral(" click")); };
        OnDblClick = [this](TObject *) { Log(Name() + QStringLiteral(" dblclick")); };
        OnMouseEnter = [this](TObject *) { Log(Name() + QStringLiteral(" enter")); };
        OnMouseLeave = [this](TObject *) { Log(Name() + QStringLiteral(" leave")); };
        OnEnter = [this](TObject *) { Log(Name() + QStringLiteral(" onenter")); };
        OnExit = [this](TObject *) { Log(Name() + QStringLiteral(" onexit")); };
        // The key is logged as a number, so 'B' shows as 66 and Qt::Key_Q as 81.
        OnKeyDown = [this](TObject *, WORD &key, TShiftState) { Log(QStringLiteral("%1 key %2").arg(Name()).arg(key)); };
        OnKeyPress = [this](TObject *, QChar &ch) { Log(QStringLiteral("%1 char %2").arg(Name(), ch)); };
    }
    // Removes csDoubleClicks from the style set. Afterwards a second press in quick succession
    // reaches this probe as an ordinary press followed by a click, with no dblclick and no
    // ssDouble.
    void NoDoubleClicks() { SetControlStyle(ControlStyle() - csDoubleClicks); }
};

TColor PixelOf(TBitmap &b, int x, int y)
{
    // Converts the raw image pixel back to a TColor so it can be compared with clRed, clLime and
    // the other named colours.
    return PixelToColor(b.Image().pixel(x, y));
}

// Renders a control into a new bitmap of its size.
std::unique_ptr<TBitmap> Render(TWinControl *c)
{
    // The bitmap matches the control's own size, and PaintTo at (0, 0) draws the control and its
    // children in the control's coordinates. Pixel positions in the tests are therefore relative
    // to the rendered control.
    auto b = std::make_unique<TBitmap>(c->Width(), c->Height());
    c->PaintTo(b->Canvas(), 0, 0);
    return b;
}

}  // namespace
T_IMPLEMENT_CLASS(TProbe) {}

// A form whose definition is read from text.
class TDefForm : public TForm {
    T_DECLARE_CLASS(TDefForm, TForm)
    explicit TDefForm(TComponent *AOwner) : TForm(AOwner) {}
    // These stay nullptr until the definition is read. The reader fills them through the Field
    // registrations below, matched by object name.
    TBackdrop *back = nullptr;
    TGlass *glass = nullptr;
    TRing *ring = nullptr;
    // Counted by RingClick, which the definition binds to the ring's OnClick.
    int clicks = 0;
    void RingClick(TObject *) { ++clicks; }
};
T_IMPLEMENT_CLASS(TDefForm)
{
    // Each name given here must match an object name in the definition text ("back", "glass",
    // "ring", "RingClick"). That match is how the reader reaches these members.
    b.Field("back", &TDefForm::back);
    b.Field("glass", &TDefForm::glass);
    b.Field("ring", &TDefForm::ring);
    b.Handler("RingClick", &TDefForm::RingClick);
}

namespace {

// ---- Transparency -------------------------------------------------------------------------------

TEST(ControlPainting, TransparentChildrenShowTheParentTwoLevelsDeep)
{
    // The backdrop lives on the stack. Every child below gets it as owner, and none of them is
    // deleted in the test.
    TBackdrop back(nullptr);
    back.SetBounds(0, 0, 40, 20);
    // Owner and parent are set separately: the constructor sets the owner, and SetParent decides
    // where the control is drawn and which coordinates its bounds use.
    auto *ring = new TRing(&back);
    ring->SetParent(&back);
    // Frame x 15 to 24, y 2 to 11. Inside the frame, x 17 still lies on red and x 22 on blue.
    ring->SetBounds(15, 2, 10, 10);  // straddles the red/blue border at x = 20
    auto *glass = new TGlass(&back);
    glass->SetParent(&back);
    // The glass covers x 2 to 37 and y 12 to 18 of the backdrop. Its yellow pixel lands at (3,
    // 13), and (37, 18) is its own bottom-right corner.
    glass->SetBounds(2, 12, 36, 7);
    auto *inner = new TRing(&back);  // windowless inside the windowed glass: two levels deep
    // Owned by the backdrop but drawn inside the glass. Its bounds (10, 1) are glass coordinates,
    // giving backdrop x 12 to 31 and y 13 to 17.
    inner->SetParent(glass);
    inner->SetBounds(10, 1, 20, 5);

    auto img = Render(&back);
    // The ring's frame, and the backdrop inside it on both sides of the colour border.
    EXPECT_EQ(PixelOf(*img, 15, 2), clLime);
    EXPECT_EQ(PixelOf(*img, 24, 11), clLime);
    EXPECT_EQ(PixelOf(*img, 17, 5), clRed);
    EXPECT_EQ(PixelOf(*img, 22, 5), clBlue);
    // The windowed glass shows the backdrop except where it paints.
    EXPECT_EQ(PixelOf(*img, 3, 13), clYellow);
    EXPECT_EQ(PixelOf(*img, 5, 15), clRed);
    EXPECT_EQ(PixelOf(*img, 37, 18), clBlue);
    // The ring inside the glass: its frame, and the backdrop through both levels.
    EXPECT_EQ(PixelOf(*img, 12, 13), clLime);
    EXPECT_EQ(PixelOf(*img, 14, 15), clRed);
    EXPECT_EQ(PixelOf(*img, 25, 15), clBlue);

    // The glass's own window shows the same pixels (its backing image, painted on demand).
    const QImage &own = glass->BackingImage();
    EXPECT_EQ(PixelToColor(own.pixel(1, 1)), clYellow);
    EXPECT_EQ(PixelToColor(own.pixel(3, 3)), clRed);
    EXPECT_EQ(PixelToColor(own.pixel(34, 3)), clBlue);
    EXPECT_EQ(PixelToColor(own.pixel(10, 1)), clLime);
}

TEST(ControlPainting, OpaqueBackgroundAndWindowlessInvalidation)
{
    TBackdrop back(nullptr);
    back.SetBounds(0, 0, 40, 20);
    // A plain TCustomControl with no Paint of its own. Its green fill comes only from erasing with
    // its Color, over a backdrop that is red at that spot.
    auto *solid = new TCustomControl(&back);
    solid->SetParent(&back);
    solid->SetColor(clGreen);
    solid->SetBounds(0, 0, 10, 10);
    auto *ring = new TRing(&back);
    ring->SetParent(&back);
    ring->SetBounds(25, 5, 6, 6);
    auto img = Render(&back);
    EXPECT_EQ(PixelOf(*img, 5, 5), clGreen);  // a windowed control erases with its Color

    // Moving the windowless ring repaints the parent's area it left.
    const QImage &before = back.BackingImage();
    EXPECT_EQ(PixelToColor(before.pixel(25, 5)), clLime);
    // The ring now covers x 30 to 35. x 25 is left uncovered and must show the backdrop again;
    // because 25 is not less than 20, that means blue.
    ring->SetLeft(30);
    const QImage &after = back.BackingImage();
    EXPECT_EQ(PixelToColor(after.pixel(25, 5)), clBlue);
    EXPECT_EQ(PixelToColor(after.pixel(30, 5)), clLime);
}

TEST(ControlPainting, TheWidgetsShowTheBackingImages)
{
    TForm form(nullptr);
    // Without a border, widget pixels match form client coordinates, so (15, 15) in the grab is
    // backdrop (5, 5).
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 80, 40);
    form.SetColor(clWhite);
    auto *back = new TBackdrop(&form);
    back->SetParent(&form);
    back->SetBounds(10, 10, 40, 20);
    auto *ring = new TRing(&form);
    ring->SetParent(back);
    ring->SetBounds(2, 2, 6, 6);
    form.Show();
    const QImage shot = form.Widget()->grab().toImage();
    EXPECT_EQ(PixelToColor(shot.pixel(5, 5)), clWhite);
    EXPECT_EQ(PixelToColor(shot.pixel(15, 15)), clRed);
    // The ring sits at backdrop (2, 2), which is form (12, 12), its top-left frame pixel.
    EXPECT_EQ(PixelToColor(shot.pixel(12, 12)), clLime);
    EXPECT_EQ(PixelToColor(shot.pixel(45, 25)), clBlue);
    // Drawing on a control's canvas outside painting shows on its window.
    back->Canvas()->Pixels(30, 5) = clYellow;
    EXPECT_EQ(PixelToColor(form.Widget()->grab().toImage().pixel(40, 15)), clYellow);
    form.Hide();
}

// A control whose window is asked for while none of its parents has one (a control inside a hidden
// box): making the parents' windows makes the windows of their visible children, and every
// control gets one window, inside its parent's.
TEST(ControlWindows, AWindowAskedForBeforeItsParentsHaveOneIsMadeOnceInsideTheirs)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 80, 60);
    form.SetColor(clWhite);
    auto *box = new TPanel(&form);
    box->SetParent(&form);
    box->SetBounds(0, 0, 80, 60);
    auto *shown = new TBackdrop(&form);
    shown->SetParent(box);
    shown->SetBounds(10, 10, 40, 20);
    auto *hidden = new TPanel(&form);
    hidden->SetParent(box);
    hidden->SetVisible(false);
    hidden->SetBounds(0, 30, 80, 30);
    auto *inside = new TBackdrop(&form);
    inside->SetParent(hidden);
    inside->SetBounds(5, 5, 20, 10);

    // Asked of the innermost control while neither the form, the box nor the hidden panel has a
    // window yet.
    inside->HandleNeeded();
    ASSERT_TRUE(form.HandleAllocated());
    const TWinControl *const made[] = {box, shown, hidden, inside};
    for (const TWinControl *c : made) {
        // The positions are distinct for each control (0,0; 10,10; 0,30; 5,5), so a failure
        // message identifies which one broke.
        SCOPED_TRACE(std::to_string(c->Left()) + "," + std::to_string(c->Top()));
        ASSERT_NE(c->WidgetIfCreated(), nullptr);
        // Each widget must sit directly in its parent's widget. A window made twice, or made at
        // top level, fails here.
        EXPECT_EQ(c->WidgetIfCreated()->parentWidget(), c->Parent()->WidgetIfCreated());
    }
    // One window each: the box's window holds the two children's, nothing more.
    EXPECT_EQ(box->WidgetIfCreated()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
    // The hidden panel holds just the window of the control inside it.
    EXPECT_EQ(hidden->WidgetIfCreated()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    form.Show();
    const QImage shot = form.Widget()->grab().toImage();
    EXPECT_EQ(PixelToColor(shot.pixel(15, 15)), clRed) << "the shown control is on the screen";
    form.Hide();
}

// ---- Mouse order ------------------------------------------------------------------------------------

struct MouseFixture : ::testing::Test {
    TForm *form = nullptr;
    TProbe *a = nullptr;
    TProbe *b = nullptr;
    void SetUp() override
    {
        gLog.clear();
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 300, 200);
        a = new TProbe(form);
        a->SetName(QStringLiteral("A"));
        a->SetParent(form);
        a->SetBounds(10, 10, 40, 40);
        b = new TProbe(form);
        b->SetName(QStringLiteral("B"));
        b->SetParent(form);
        b->SetBounds(100, 10, 40, 40);
        form->Show();  // hidden windows get no input
        // The log is cleared again after this call, so nothing produced by showing the form or by
        // MouseLeft is part of any expected sequence.
        TInputRouter::MouseLeft();
        gLog.clear();
    }
    // The form owns both probes, so only the form is deleted.
    void TearDown() override { delete form; }
};

TEST_F(MouseFixture, CaptureKeepsTheControlButEnterAndLeaveAreStillReported)
{
    // Router points are in form coordinates and the log shows them in client coordinates: (20, 20)
    // is A's (10, 10), because A sits at (10, 10).
    TInputRouter::MouseMove(form, {}, Point(20, 20));
    TInputRouter::MouseDown(form, mbLeft, {}, Point(20, 20));
    // A keeps the capture, so the move reaches A as (100, 10), which lies outside its 40 by 40
    // bounds. Leave and enter are still logged for A and B.
    TInputRouter::MouseMove(form, {ssLeft}, Point(110, 20));  // over B, A holds the capture
    // Released outside A, so no click is logged, and the capture ends with this release.
    TInputRouter::MouseUp(form, mbLeft, {}, Point(110, 20));
    // With the capture gone, the move goes to the control under the point: B, at (11, 10).
    TInputRouter::MouseMove(form, {}, Point(111, 20));
    const std::vector<std::string> expected = {
        "A move 10,10", "A enter",  "A down 10,10", "A move 100,10", "A leave",
        "B enter",      "A up 100,10", "B move 11,10",
    };
    EXPECT_EQ(gLog, expected);
    EXPECT_EQ(TInputRouter::CaptureControl(), nullptr);
}

TEST_F(MouseFixture, ReleaseInsideClicksBeforeMouseUp)
{
    // With no move before it, the press arrives before the enter, unlike the capture test.
    TInputRouter::MouseDown(form, mbLeft, {}, Point(20, 20));
    // (21, 20) is A's (11, 10), still inside A, so the click comes before the up.
    TInputRouter::MouseUp(form, mbLeft, {}, Point(21, 20));
    const std::vector<std::string> expected = {"A down 10,10", "A enter", "A click", "A up 11,10"};
    EXPECT_EQ(gLog, expected);
}

TEST_F(MouseFixture, DoubleClickArrivesBetweenTheSecondPressAndItsRelease)
{
    TInputRouter::MouseDown(form, mbLeft, {}, Point(20, 20));
    TInputRouter::MouseUp(form, mbLeft, {}, Point(20, 20));
    // Stands for the second press of a double click. It yields "dblclick" before a press flagged
    // with ssDouble.
    TInputRouter::MouseDoubleClick(form, mbLeft, {}, Point(20, 20));
    TInputRouter::MouseUp(form, mbLeft, {}, Point(20, 20));
    const std::vector<std::string> expected = {"A down 10,10",        "A enter", "A click", "A up 10,10",
                                               "A dblclick",          "A down+double 10,10", "A up 10,10"};
    EXPECT_EQ(gLog, expected);

    // Without csDoubleClicks the second press is an ordinary press and click.
    gLog.clear();
    b->NoDoubleClicks();
    // B starts at (100, 10), so (110, 20) is B's (10, 10). Moving the pointer from A to B also
    // logs A's leave after the press.
    TInputRouter::MouseDown(form, mbLeft, {}, Point(110, 20));
    TInputRouter::MouseUp(form, mbLeft, {}, Point(110, 20));
    TInputRouter::MouseDoubleClick(form, mbLeft, {}, Point(110, 20));
    TInputRouter::MouseUp(form, mbLeft, {}, Point(110, 20));
    const std::vector<std::string> plain = {"B down 10,10", "A leave",  "B enter", "B click", "B up 10,10",
                                            "B down 10,10", "B click", "B up 10,10"};
    EXPECT_EQ(gLog, plain);
}

TEST_F(MouseFixture, DisabledWindowlessControlLetsTheParentHaveThePress)
{
    auto *ring = new TRing(form);
    ring->SetParent(form);
    // Entirely outside both probes, so the point hits only the ring or the form.
    ring->SetBounds(200, 100, 20, 20);
    ring->SetEnabled(false);
    bool formGotIt = false;
    bool ringGotIt = false;
    // The form is the ring's parent, so it receives the press in its own coordinates: (205, 105)
    // exactly.
    form->OnMouseDown = [&](TObject *, TMouseButton, TShiftState, int x, int y) { formGotIt = x == 205 && y == 105; };
    ring->OnMouseDown = [&](TObject *, TMouseButton, TShiftState, int, int) { ringGotIt = true; };
    TInputRouter::Click(form, Point(205, 105));
    EXPECT_TRUE(formGotIt);
    EXPECT_FALSE(ringGotIt);
    ring->SetEnabled(true);
    TInputRouter::Click(form, Point(205, 105));
    // Once enabled, the same click reaches the ring.
    EXPECT_TRUE(ringGotIt);
}

TEST_F(MouseFixture, WheelGoesToTheFocusedControlThenUpToTheForm)
{
    a->SetFocus();
    std::vector<std::string> seen;
    bool handledByA = false;
    // The wheel goes to the focused A even though (200, 150) lies outside A. The handled flag
    // decides whether the form is asked afterwards.
    a->OnMouseWheel = [&](TObject *, TShiftState, int delta, TPoint, bool &handled) {
        seen.push_back("A " + std::to_string(delta));
        handled = handledByA;
    };
    form->OnMouseWheelDown = [&](TObject *, TShiftState, TPoint, bool &handled) {
        seen.push_back("form down");
        handled = true;
    };
    // A negative delta with A not handling it reaches the form's OnMouseWheelDown. On the second
    // wheel A handles it and the form is not called.
    TInputRouter::MouseWheel(form, -120, {}, Point(200, 150));
    handledByA = true;
    TInputRouter::MouseWheel(form, -120, {}, Point(200, 150));
    const std::vector<std::string> expected = {"A -120", "form down", "A -120"};
    EXPECT_EQ(seen, expected);
}

TEST(Forms, ReleaseDestroysTheFormLater)
{
    // Heap-allocated and never deleted here: the caFree action set below frees it.
    auto *form = new TForm(nullptr);
    auto *child = new TProbe(form);
    child->SetParent(form);
    bool destroyed = false;
    form->OnDestroy = [&](TObject *) { destroyed = true; };
    form->Show();
    form->OnClose = [](TObject *, TCloseAction &action) { action = caFree; };
    form->Close();
    // With caFree, the destruction is queued rather than done inside Close, so OnDestroy has not
    // yet run.
    EXPECT_FALSE(destroyed);
    DeliverQueuedMessages();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Screen->ActiveCustomForm(), nullptr);
}

// ---- Keys and focus ------------------------------------------------------------------------------------

TEST_F(MouseFixture, KeyCodeChangedByTheFormIsWhatTheControlSees)
{
    a->SetFocus();
    // With key preview, the form's OnKeyDown runs first and may rewrite the code the focused
    // control then sees.
    form->SetKeyPreview(true);
    form->OnKeyDown = [](TObject *, WORD &key, TShiftState) {
        if (key == 'A')
            key = 'B';
        else if (key == 'Z')
            key = 0;
    };
    gLog.clear();
    TInputRouter::Key('A', {}, u'a');
    TInputRouter::Key('Z', {}, u'z');
    // 'Z' is swallowed by the form's handler, but its character still arrives (as the framework does).
    const std::vector<std::string> expected = {"A key 66", "A char a", "A char z"};
    EXPECT_EQ(gLog, expected);
}

TEST_F(MouseFixture, TabMovesTheFocusInTabOrder)
{
    auto *c = new TProbe(form);
    c->SetName(QStringLiteral("C"));
    c->SetParent(form);
    c->SetBounds(200, 10, 40, 40);
    // Moving C to place 0 pushes A and B down behind it.
    c->SetTabOrder(0);  // tab order: C, A, B
    auto *hidden = new TProbe(form);
    hidden->SetName(QStringLiteral("H"));
    hidden->SetParent(form);
    // An invisible tab stop, present so the Tab cycle has to skip it.
    hidden->SetVisible(false);
    form->Hide();
    // Hiding and clearing the active control makes the next Show choose the first tab stop, C.
    form->SetActiveControl(nullptr);
    form->Show();
    EXPECT_EQ(form->ActiveControl(), c);  // the first tab stop gets the focus on showing
    a->SetFocus();
    gLog.clear();
    // Each Tab logs only the exit and enter events. Shift+Tab walks the order backwards, from C to
    // B.
    TInputRouter::Key(VK_TAB, {}, u'\t');
    EXPECT_TRUE(b->Focused());
    TInputRouter::Key(VK_TAB, {}, u'\t');
    EXPECT_TRUE(c->Focused());  // wraps round, skipping the hidden control
    TInputRouter::Key(VK_TAB, {ssShift}, u'\t');
    EXPECT_TRUE(b->Focused());
    // The Tab never reaches the controls as a key or a character.
    const std::vector<std::string> expected = {"A onexit", "B onenter", "B onexit", "C onenter", "C onexit", "B onenter"};
    EXPECT_EQ(gLog, expected);
    EXPECT_EQ(form->ActiveControl(), b);
}

TEST(Focus, EachFormKeepsItsFocusedControl)
{
    TForm one(nullptr), two(nullptr);
    auto *p = new TProbe(&one);
    p->SetParent(&one);
    auto *q = new TProbe(&two);
    q->SetParent(&two);
    auto *q2 = new TProbe(&two);
    q2->SetParent(&two);
    // A control on a hidden form cannot take the focus.
    EXPECT_THROW(p->SetFocus(), EInvalidOperation);
    one.Show();
    two.Show();
    q2->SetFocus();
    EXPECT_TRUE(q2->Focused());
    // Each form keeps its own active control. one's only probe, p, gets the focus back, and two's
    // q2 later gets it back too.
    Screen->ActivateForm(&one);
    EXPECT_TRUE(p->Focused());
    Screen->ActivateForm(&two);
    EXPECT_TRUE(q2->Focused());
    EXPECT_EQ(Screen->ActiveCustomForm(), &two);
    // Hiding the active form hands activity to the other shown form.
    two.Hide();
    EXPECT_EQ(Screen->ActiveCustomForm(), &one);
    one.Hide();
}

// ---- Layout ------------------------------------------------------------------------------------------

TEST(Layout, AlignAndAnchorsFollowTheParent)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 100);
    auto *top = new TCustomControl(&form);
    top->SetParent(&form);
    top->SetHeight(20);
    // Set after the height, so alTop keeps the 20 pixels and takes the parent's full width.
    top->SetAlign(alTop);
    auto *client = new TCustomControl(&form);
    client->SetParent(&form);
    // Fills what alTop leaves: at 200 by 100 that is (0, 20) to (200, 100), a client of 200 by 80.
    client->SetAlign(alClient);
    auto *corner = new TRing(&form);
    corner->SetParent(client);
    corner->SetBounds(150, 50, 10, 10);
    // Anchored right and bottom, it keeps its distance to those edges. When the client grows from
    // 200 by 80 to 250 by 110 it moves by 50 and 30, to (200, 80).
    corner->SetAnchors({akRight, akBottom});
    auto *stretch = new TRing(&form);
    stretch->SetParent(client);
    stretch->SetBounds(10, 5, 100, 10);
    // Anchored left, top and right, it keeps its left edge and widens by the 50 pixels gained: 100
    // becomes 150, ending at x 160.
    stretch->SetAnchors({akLeft, akTop, akRight});

    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 200, 20));
    EXPECT_EQ(client->BoundsRect(), Rect(0, 20, 200, 100));
    form.SetBounds(0, 0, 250, 130);
    EXPECT_EQ(top->Width(), 250);
    EXPECT_EQ(client->BoundsRect(), Rect(0, 20, 250, 130));
    EXPECT_EQ(corner->BoundsRect(), Rect(200, 80, 210, 90));
    EXPECT_EQ(stretch->BoundsRect(), Rect(10, 5, 160, 15));
}

TEST(Layout, ParentFontAndColourFollowUntilSetOnTheControl)
{
    TForm form(nullptr);
    auto *c = new TProbe(&form);
    c->SetParent(&form);
    form.Font()->SetName(QStringLiteral("Arial"));
    EXPECT_EQ(c->Font()->Name(), QStringLiteral("Arial"));
    // Changing the control's own font ends ParentFont, so the later change to Verdana on the form
    // is not followed.
    c->Font()->SetHeight(-20);
    EXPECT_FALSE(c->ParentFont());
    form.Font()->SetName(QStringLiteral("Verdana"));
    EXPECT_EQ(c->Font()->Name(), QStringLiteral("Arial"));
    // Turning ParentColor on makes the control take the form's colour from then on.
    c->SetParentColor(true);
    form.SetColor(clYellow);
    EXPECT_EQ(c->Color(), clYellow);
}

// ---- Forms -------------------------------------------------------------------------------------------------

TEST(Forms, ShowCloseAndHiddenForms)
{
    TForm form(nullptr);
    std::vector<std::string> events;
    form.OnShow = [&](TObject *) { events.push_back("show"); };
    form.OnActivate = [&](TObject *) { events.push_back("activate"); };
    int queries = 0;
    form.OnCloseQuery = [&](TObject *, bool &canClose) {
        events.push_back("closequery");
        // Refuses the first query (queries becomes 1, and 1 > 1 is false) and allows every later
        // one. The events vector is cleared before Show, so only the shown form's queries count.
        canClose = ++queries > 1;
    };
    form.OnClose = [&](TObject *, TCloseAction &) { events.push_back("close"); };
    form.OnHide = [&](TObject *) { events.push_back("hide"); };
    // A hidden form stays hidden whatever is done to it, and closing it does no harm.
    form.HandleNeeded();
    auto *c = new TProbe(&form);
    c->SetParent(&form);
    c->SetVisible(true);
    EXPECT_FALSE(form.Window()->isVisible());
    // Closing a form that was never shown leaves it not visible. Whatever it logs is cleared
    // before Show.
    form.Close();
    EXPECT_FALSE(form.Visible());
    events.clear();
    queries = 0;
    form.Show();
    EXPECT_TRUE(form.Window()->isVisible());
    form.Close();  // refused by OnCloseQuery
    EXPECT_TRUE(form.Visible());
    form.Close();
    EXPECT_FALSE(form.Visible());
    const std::vector<std::string> expected = {"show", "activate", "closequery", "closequery", "close", "hide"};
    EXPECT_EQ(events, expected);
}

TEST(Forms, ShowModalEndsWithModalResultOrClose)
{
    TScriptSession script;
    TForm dialog(nullptr);
    dialog.SetName(QStringLiteral("fmDialog"));
    // Matched by the name set on the dialog above. The handler ends the modal loop by setting
    // mrOk.
    TestScript::ExpectModal(QStringLiteral("fmDialog"), [](TCustomForm &f) { f.SetModalResult(mrOk); });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_FALSE(dialog.Visible());
    // Closing ends the modal loop with mrCancel, as the expectation below shows.
    TestScript::ExpectModal(QStringLiteral("fmDialog"), [](TCustomForm &f) { f.Close(); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_TRUE(script.Failures().empty());
    dialog.Show();
    // A form that is already shown cannot be shown modally.
    EXPECT_THROW(dialog.ShowModal(), EInvalidOperation);
    dialog.Hide();
}

TEST(Forms, AutoScrollShowsABarAndScrollingMovesTheChildren)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 100);
    auto *far = new TProbe(&form);
    far->SetParent(&form);
    // Its bottom is 150 + 20 = 170, past the 100-pixel client height. That 170 becomes the
    // vertical range.
    far->SetBounds(10, 150, 20, 20);  // below the client area
    EXPECT_TRUE(form.VertScrollBar()->IsScrollBarVisible());
    EXPECT_FALSE(form.HorzScrollBar()->IsScrollBarVisible());
    // The vertical bar takes ScrollBarSize from the client width. No horizontal bar is needed,
    // since the probe's right edge is only 30.
    EXPECT_EQ(form.ClientWidth(), 200 - ScrollBarSize);
    EXPECT_EQ(form.VertScrollBar()->Range(), 170);
    form.VertScrollBar()->SetPosition(30);
    // Scrolling by 30 moves the child up by 30: 150 becomes 120.
    EXPECT_EQ(far->Top(), 120);
    form.VertScrollBar()->SetPosition(500);  // kept within range - client height
    // The position is clamped to range minus client height, 170 - 100 = 70, so the probe's top
    // becomes 150 - 70 = 80.
    EXPECT_EQ(form.VertScrollBar()->Position(), 70);
    EXPECT_EQ(far->Top(), 80);
    // A windowless control is drawn where the scrolling put it.
    auto *ring = new TRing(&form);
    ring->SetParent(&form);
    ring->SetBounds(50, 10, 10, 10);
    const QImage img = RenderControlImage(ring);
    EXPECT_EQ(PixelToColor(img.pixel(0, 0)), clLime);
    // The ring's unpainted inside shows the form's background, expected here to be clBtnFace.
    EXPECT_EQ(PixelToColor(img.pixel(5, 5)), ColorToRGB(clBtnFace));
}

TEST(Forms, TurningAutoScrollOffTakesTheBarsAwayAndScrollsBack)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 100);
    auto *far = new TProbe(&form);
    far->SetParent(&form);
    far->SetBounds(250, 150, 20, 20);  // right of and below the client area
    form.HorzScrollBar()->SetPosition(40);
    form.VertScrollBar()->SetPosition(30);
    // Scrolled by 40 across and 30 down: 250 becomes 210 and 150 becomes 120.
    ASSERT_EQ(far->Left(), 210);
    ASSERT_EQ(far->Top(), 120);

    form.SetAutoScroll(false);
    for (TControlScrollBar *bar : {form.HorzScrollBar(), form.VertScrollBar()}) {
        EXPECT_FALSE(bar->IsScrollBarVisible());
        EXPECT_EQ(bar->Range(), 0);
        EXPECT_EQ(bar->Position(), 0);
    }
    // Turning AutoScroll off scrolls the children back to their unscrolled positions and gives
    // back the bars' space.
    EXPECT_EQ(far->Left(), 250);
    EXPECT_EQ(far->Top(), 150);
    EXPECT_EQ(form.ClientWidth(), 200);
    EXPECT_EQ(form.ClientHeight(), 100);
    // The size the window had before, when the controls still reached past it, shows no bar.
    form.SetBounds(0, 0, 300, 200);
    form.SetBounds(0, 0, 200, 100);
    EXPECT_FALSE(form.HorzScrollBar()->IsScrollBarVisible());
    EXPECT_FALSE(form.VertScrollBar()->IsScrollBarVisible());
    // Turned on again, the ranges follow the controls once more.
    form.SetAutoScroll(true);
    // With AutoScroll back on, the horizontal range is the probe's right edge: 250 + 20 = 270.
    EXPECT_EQ(form.HorzScrollBar()->Range(), 270);
    EXPECT_TRUE(form.VertScrollBar()->IsScrollBarVisible());
}

TEST(Forms, ClientSizeAndPositionOnTheScreen)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsSingle);
    form.SetClientWidth(280);
    form.SetClientHeight(120);
    EXPECT_EQ(form.ClientWidth(), 280);
    EXPECT_EQ(form.ClientHeight(), 120);
    // With a single border the outer width exceeds the client width by the frame.
    EXPECT_GT(form.Width(), 280);
    form.SetPosition(poScreenCenter);
    form.Show();
    // Centred with integer division, using the form's outer size rather than its client size.
    EXPECT_EQ(form.Left(), (Screen->Width() - form.Width()) / 2);
    EXPECT_EQ(form.Top(), (Screen->Height() - form.Height()) / 2);
    form.Hide();
    EXPECT_EQ(Screen->PixelsPerInch(), 96);
}

// ---- The Qt side ------------------------------------------------------------------------------------

TEST_F(MouseFixture, QtInputReachesTheControlsThroughTheRouter)
{
    QWidget *w = a->Widget();
    ASSERT_NE(w, nullptr);
    // The position (5, 6) is in A's widget coordinates, which match A's client coordinates, so the
    // log shows "A down 5,6".
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 6), w->mapToGlobal(QPointF(5, 6)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // The release lists no buttons still held, because the left button is now up.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 6), w->mapToGlobal(QPointF(5, 6)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    a->SetFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    // Sent to the form's window, not to A's widget. It still reaches the focused A as key 81 with
    // the character q.
    QApplication::sendEvent(form->Window(), &key);
    const std::vector<std::string> expected = {"A down 5,6", "A enter", "A click", "A up 5,6", "A key 81",
                                               "A char q"};
    EXPECT_EQ(gLog, expected);
}

// ---- A form definition rendered offscreen ---------------------------------------------------------

TEST(FormDefinition, WindowedAndWindowlessCustomControlsRenderOffscreen)
{
    const QString text = QStringLiteral(R"(
object fmDef: TDefForm
  BorderStyle = bsNone
  ClientWidth = 60
  ClientHeight = 40
  Color = clWhite
  object back: TBackdrop
    Left = 10
    Top = 5
    Width = 40
    Height = 30
    object glass: TGlass
      Left = 2
      Top = 2
      Width = 20
      Height = 10
    end
    object ring: TRing
      Left = 25
      Top = 20
      Width = 10
      Height = 8
      OnClick = RingClick
    end
  end
  object p1: TProbe
    Left = 0
    Top = 0
    Width = 5
    Height = 5
    TabOrder = 2
  end
  object p2: TProbe
    Left = 5
    Top = 0
    Width = 5
    Height = 5
    TabOrder = 1
  end
  object p3: TProbe
    Left = 0
    Top = 35
    Width = 5
    Height = 5
    TabOrder = 0
  end
end
)");
    TDefForm form(nullptr);
    // Creates back, glass, ring and the probes, and assigns the registered fields by name. The
    // file name passed here is used only as a label.
    ReadComponentFromText(&form, text, QStringLiteral("fmDef.dfm"));
    ASSERT_NE(form.ring, nullptr);
    ASSERT_EQ(form.ring->Parent(), form.back);
    EXPECT_EQ(form.ClientWidth(), 60);
    TBitmap rendered;
    rendered.SetImage(RenderControlImage(&form));
    // A pointer, so PixelOf is called exactly as in the other tests.
    TBitmap *img = &rendered;
    // Chosen pixels: form background, both halves of the backdrop, the glass (its own pixel and
    // the backdrop through it) and the windowless ring with the backdrop inside.
    const struct {
        int x, y;
        TColor color;
    } expected[] = {
        {7, 7, clWhite},   {55, 38, clWhite}, {11, 34, clRed},   {48, 6, clBlue},  {13, 8, clYellow},
        {15, 10, clRed},   {31, 10, clBlue},  {35, 25, clLime},  {44, 32, clLime}, {38, 28, clBlue},
    };
    for (const auto &e : expected)
        EXPECT_EQ(PixelOf(*img, e.x, e.y), e.color) << e.x << "," << e.y;
    // The tab order read from the definition, whatever the reading order.
    std::vector<TWinControl *> order;
    // The TabOrder values 2, 1 and 0 put p3 first whatever order the objects were read in. Only
    // the first three places are checked.
    form.GetTabOrderList(order);
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0]->Name(), QStringLiteral("p3"));
    EXPECT_EQ(order[1]->Name(), QStringLiteral("p2"));
    EXPECT_EQ(order[2]->Name(), QStringLiteral("p1"));
    // Its handler is bound by name.
    form.Show();
    // Form (40, 30) is backdrop (30, 25), which is ring (5, 5). That point is inside the ring,
    // where nothing is painted, yet the click still reaches the ring and runs the handler bound by
    // name.
    TInputRouter::Click(&form, Point(40, 30));
    EXPECT_EQ(form.clicks, 1);
    form.Hide();
}

}  // namespace
