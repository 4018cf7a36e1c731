// Framed panels and group boxes: what a transparent box shows, where children sit, the frame
// widths, enabling, the edges kept on resize and the group box styles' frames.

#include "widgets/skinned/RzGroupBox.h"
#include "widgets/skinned/RzPanel.h"

#include "platform/ui/ControlsRender.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Image.h"
#include "platform/runtime/TypInfo.h"

#include "SkinnedTestApp.h"

#include <gtest/gtest.h>

namespace {

using skinnedtest::At;

// A form whose background is a picture of coloured stripes in a TImage.
struct OnPicture : ::testing::Test {
    // Everything in the fixture is created with form as its owner; the destructor deletes only
    // form.
    TForm *form = new TForm(nullptr);
    TImage *image = new TImage(form);

    OnPicture()
    {
        form->SetBounds(0, 0, 300, 200);
        form->SetColor(clWhite);
        image->SetParent(form);
        image->SetBounds(0, 0, 300, 200);
        TBitmap *b = image->Picture()->Bitmap();
        // Stripes 10 pixels wide alternate navy then red from x = 0. For example, x 30..39 is red
        // because 30 % 20 = 10, and rows 100..104 carry a yellow band.
        b->SetSize(300, 200);
        for (int x = 0; x < 300; x += 10)
            b->Canvas()->FillRect(TRect(x, 0, x + 10, 200), x % 20 ? clRed : clNavy);
        b->Canvas()->FillRect(TRect(0, 100, 300, 105), clYellow);
    }
    ~OnPicture() override { delete form; }

    // Creates a control owned by form but placed on any parent; r is in the parent's coordinates.
    template <class T>
    T *Box(TWinControl *parent, const TRect &r)
    {
        auto *box = new T(form);
        box->SetParent(parent);
        box->SetBoundsRect(r);
        return box;
    }
    QImage Render() { return RenderControlImage(form); }
    // Crops r out of both images and compares them pixel by pixel.
    static bool SameArea(const QImage &a, const QImage &b, const TRect &r)
    {
        return a.copy(r.Left, r.Top, r.Width(), r.Height()) == b.copy(r.Left, r.Top, r.Width(), r.Height());
    }
};

TEST_F(OnPicture, ACustomTransparentBoxWithoutCaptionShowsOnlyTheParentsPixels)
{
    // The reference picture is taken before any box exists, so the area must match the bare
    // stripes exactly.
    const QImage bare = Render();
    for (TGradientDirection direction : {gdHorizontalEnd, gdSquareBox}) {
        // The gradient direction labels each failure, because both directions run in one test.
        SCOPED_TRACE(direction);
        auto *outer = Box<TRzGroupBox>(form, TRect(20, 20, 220, 160));
        outer->SetGroupStyle(gsCustom);
        outer->SetTransparent(true);
        outer->SetGradientDirection(direction);
        // A second transparent level inside the first.
        auto *inner = Box<TRzGroupBox>(outer, TRect(15, 30, 115, 110));
        inner->SetGroupStyle(gsCustom);
        inner->SetTransparent(true);
        EXPECT_TRUE(SameArea(Render(), bare, TRect(20, 20, 220, 160)));
        // Each direction compares against the same bare shot, so the previous box must be gone
        // from the form.
        delete outer;
    }
}

TEST_F(OnPicture, AClientChildSitsTwoPixelsInsideAndOnPaintRunsLast)
{
    auto *box = Box<TRzGroupBox>(form, TRect(20, 20, 220, 160));
    box->SetGroupStyle(gsCustom);
    box->SetTransparent(true);
    auto *child = Box<TRzPanel>(box, TRect(0, 0, 10, 10));
    child->SetAlign(alClient);
    // The child is inset 2 pixels on every side: the 200x140 box gives 2..198 across and 2..138
    // down.
    EXPECT_EQ(child->BoundsRect(), TRect(2, 2, 198, 138));

    TObject *sender = nullptr;
    box->OnPaint = [&](TObject *s) {
        sender = s;
        box->Canvas()->FillRect(TRect(0, 0, 3, 3), clLime);
    };
    // The child is hidden so it does not cover the pixels checked below.
    child->SetVisible(false);
    const QImage shot = Render();
    EXPECT_EQ(sender, box);
    // Form point (21, 21) is box point (1, 1), inside the lime square. The square shows over the
    // parent's picture, so OnPaint runs after the background is drawn.
    EXPECT_EQ(At(shot, 21, 21), clLime) << "drawn over the parent's image";
    // Form point (35, 25) is left alone by OnPaint and lies in the red stripe from x 30 to 39.
    EXPECT_EQ(At(shot, 35, 25), clRed);
}

TEST_F(OnPicture, ACustomBoxWithACaptionWritesItInFontAndMovesItsChildrenDown)
{
    auto *box = Box<TRzGroupBox>(form, TRect(20, 20, 220, 160));
    box->SetGroupStyle(gsCustom);
    box->CaptionFont()->SetSize(30);
    box->SetCaption("Gy");
    auto *child = Box<TRzPanel>(box, TRect(0, 0, 10, 10));
    child->SetAlign(alClient);
    // The 1x1 bitmap only measures text. It uses Font, not the 30-point CaptionFont, because the
    // child offset follows Font.
    TBitmap probe(1, 1);
    probe.Canvas()->SetFont(box->Font());
    const int yy = probe.Canvas()->TextHeight("Yy");
    EXPECT_EQ(child->Top(), 2 + yy);
    child->SetVisible(false);
    const QImage shot = Render();
    // The caption's ink lies within the small font's height from the top of the box.
    int lowest = -1;
    // Scans the left part of the box, above the yellow band at row 100, for the lowest black pixel
    // of the caption.
    for (int y = 20; y < 100; ++y)
        for (int x = 20; x < 60; ++x)
            if (At(shot, x, y) == clBlack)
                lowest = y;
    EXPECT_GT(lowest, 20);
    EXPECT_LT(lowest, 20 + yy + 1);
}

TEST_F(OnPicture, ShownAgainABoxPaintsWhatLiesBehindItNow)
{
    auto *box = Box<TRzGroupBox>(form, TRect(20, 20, 120, 120));
    box->SetGroupStyle(gsCustom);
    box->SetTransparent(true);
    form->Show();
    // Box point (15, 5) is form point (35, 25), red in the stripes; after the green fill the same
    // point must read green.
    EXPECT_EQ(At(box->BackingImage(), 15, 5), clRed);
    box->Hide();
    image->Picture()->Bitmap()->Canvas()->FillRect(TRect(0, 0, 300, 200), clGreen);
    box->Show();
    EXPECT_EQ(At(box->BackingImage(), 15, 5), clGreen);
}

TEST_F(OnPicture, AWindowlessControlChangedUnderATransparentBoxShowsThroughAtOnce)
{
    auto *box = Box<TRzGroupBox>(form, TRect(20, 20, 120, 120));
    box->SetGroupStyle(gsCustom);
    box->SetTransparent(true);
    // A box that fills its client area keeps its own pixels.
    auto *opaque = Box<TRzGroupBox>(form, TRect(150, 20, 250, 120));
    opaque->SetGroupStyle(gsCustom);
    opaque->SetColor(clBlue);
    form->Show();
    // ASSERT stops the test if the starting pixels are wrong, because the later checks only mean
    // something from that state.
    ASSERT_EQ(At(box->BackingImage(), 15, 5), clRed);
    ASSERT_EQ(At(opaque->BackingImage(), 15, 5), clBlue);

    image->Picture()->Bitmap()->Canvas()->FillRect(TRect(0, 0, 300, 200), clGreen);
    // Only the windowless image is invalidated; the transparent box's backing image must follow
    // without a render or Show.
    image->Invalidate();
    EXPECT_EQ(At(box->BackingImage(), 15, 5), clGreen);
    // The opaque box sits over navy stripes at form x 160..169, yet it keeps its own blue.
    EXPECT_EQ(At(opaque->BackingImage(), 15, 5), clBlue);
}

// A transparent panel on a plain windowed control invalidates that parent each time it draws the
// parent's image: it is not painted again for it.
TEST_F(OnPicture, ATransparentPanelThatInvalidatesItsParentWhilePaintingPaintsOnce)
{
    auto *plain = new TWinControl(form);
    plain->SetParent(form);
    plain->SetBounds(10, 10, 200, 150);
    auto *panel = Box<TRzPanel>(plain, TRect(10, 10, 110, 110));
    panel->SetTransparent(true);
    int paints = 0;
    panel->OnPaint = [&](TObject *) { ++paints; };
    form->Show();
    // The first BackingImage call paints the panel at least once and sets the baseline count.
    panel->BackingImage();
    const int first = paints;
    EXPECT_GE(first, 1);
    // Repeated calls with nothing changed must not paint again, so invalidating the parent while
    // capturing does not start a new paint.
    panel->BackingImage();
    panel->BackingImage();
    EXPECT_EQ(paints, first);
}

struct Panel : ::testing::Test {
    TForm *form = new TForm(nullptr);
    // The client-aligned child's bounds follow the 100x80 panel's client area, and the tests read
    // them.
    TRzPanel *panel = new TRzPanel(form);
    TRzPanel *child = new TRzPanel(form);
    Panel()
    {
        form->SetBounds(0, 0, 300, 200);
        panel->SetParent(form);
        panel->SetBounds(10, 10, 100, 80);
        child->SetParent(panel);
        child->SetAlign(alClient);
    }
    ~Panel() override { delete form; }
};

TEST_F(Panel, FrameStylesShrinkTheClientAreaOnlyOnTheirSides)
{
    struct Case {
        const char *name;
        TFrameStyleEx outer, inner;
        TSides sides;
        int borderWidth;
        TRect expected;  // the child aligned to the client area
        TRect client;    // ClientRect: without the frame, BorderWidth included
    } cases[] = {
        {.name = "raised outer, lowered inner",
         .outer = fsRaised,
         .inner = fsLowered,
         .sides = sdAllSides,
         .borderWidth = 0,
         .expected = TRect(4, 4, 96, 76),
         .client = TRect(4, 4, 96, 76)},
        {.name = "only left and top",
         .outer = fsRaised,
         .inner = fsLowered,
         .sides = {sdLeft, sdTop},
         .borderWidth = 0,
         .expected = TRect(4, 4, 100, 80),
         .client = TRect(4, 4, 100, 80)},
        {.name = "border width on all sides",
         .outer = fsNone,
         .inner = fsNone,
         .sides = {sdLeft},
         .borderWidth = 3,
         .expected = TRect(3, 3, 97, 77),
         .client = TRect(0, 0, 100, 80)},
        {.name = "flat and status (bevel width 1)",
         .outer = fsFlat,
         .inner = fsStatus,
         .sides = {sdRight, sdBottom},
         .borderWidth = 0,
         .expected = TRect(0, 0, 98, 78),
         .client = TRect(0, 0, 98, 78)},
    };
    // Each case sets all four properties, so no earlier case's values carry over.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        panel->SetBorderOuter(c.outer);
        panel->SetBorderInner(c.inner);
        panel->SetBorderSides(c.sides);
        panel->SetBorderWidth(c.borderWidth);
        // Border width 3 insets the child on all four sides, although only sdLeft is set, while
        // ClientRect stays the full 100x80.
        EXPECT_EQ(child->BoundsRect(), c.expected);
        EXPECT_EQ(panel->ClientRect(), c.client);
        EXPECT_EQ(panel->ClientWidth(), c.client.Width());
        EXPECT_EQ(panel->ClientHeight(), c.client.Height());
    }
    // The frame still paints on the panel's own image, outside ClientRect.
    panel->SetBorderOuter(fsRaised);
    panel->SetBorderInner(fsNone);
    panel->SetBorderSides(sdAllSides);
    panel->SetBorderWidth(0);
    // The render covers the whole panel, frame included, so column 0 shows the raised frame rather
    // than the face colour.
    const QImage framed = RenderControlImage(panel);
    EXPECT_EQ(framed.size(), QSize(100, 80));
    EXPECT_NE(At(framed, 0, 40), ColorToRGB(clBtnFace));
    // The border's colour ring is painted only on BorderSides.
    panel->SetBorderOuter(fsNone);
    panel->SetBorderInner(fsNone);
    panel->SetBorderSides({sdLeft});
    panel->SetBorderWidth(3);
    panel->SetBorderColor(clYellow);
    // The child is hidden so the rendered border pixels are not covered.
    child->SetVisible(false);
    const QImage shot = RenderControlImage(panel);
    EXPECT_EQ(At(shot, 0, 40), clYellow);
    EXPECT_EQ(At(shot, 99, 40), ColorToRGB(clBtnFace));
}

TEST_F(Panel, EnablingAgainRestoresEachChildsOwnState)
{
    auto *off = new TRzPanel(form);
    off->SetParent(panel);
    // off is disabled before the panel is, and must stay disabled after the panel is enabled
    // again.
    off->SetEnabled(false);
    panel->SetEnabled(false);
    EXPECT_FALSE(child->Enabled());
    auto *late = new TRzPanel(form);
    late->SetParent(panel);
    // late joins, and is disabled, while the panel is off; enabling the panel still turns it on.
    late->SetEnabled(false);
    panel->SetEnabled(true);
    EXPECT_TRUE(child->Enabled());
    EXPECT_FALSE(off->Enabled());
    EXPECT_TRUE(late->Enabled()) << "a child added while disabled comes on";
}

TEST_F(Panel, AlignedPanelsKeepTheEdgeTheyAreAlignedTo)
{
    panel->SetAlign(alBottom);
    // alBottom keeps the bottom edge: changing the height moves Top by the same amount.
    const int bottom = panel->Top() + panel->Height();
    panel->SetHeight(30);
    EXPECT_EQ(panel->Top() + panel->Height(), bottom);
    EXPECT_EQ(panel->Height(), 30);
    panel->SetAlign(alRight);
    const int right = panel->Left() + panel->Width();
    panel->SetWidth(40);
    EXPECT_EQ(panel->Left() + panel->Width(), right);
}

TEST_F(Panel, FlatColorAdjustmentWrapsAtAFullTurn)
{
    child->SetVisible(false);
    panel->SetBorderOuter(fsFlat);
    // 300 gives the same colour as lightening by 44, which is 300 − 256, and −300 matches
    // darkening by 44.
    panel->SetFlatColorAdjustment(300);
    EXPECT_EQ(At(RenderControlImage(panel), 0, 40), LightenColor(clBtnShadow, 44));
    panel->SetFlatColorAdjustment(-300);
    EXPECT_EQ(At(RenderControlImage(panel), 0, 40), DarkenColor(clBtnShadow, 44));
}

struct GroupBox : ::testing::Test {
    TForm *form = new TForm(nullptr);
    TRzGroupBox *box = new TRzGroupBox(form);
    GroupBox()
    {
        form->SetBounds(0, 0, 300, 200);
        box->SetParent(form);
        box->SetBounds(10, 10, 120, 80);
    }
    ~GroupBox() override { delete form; }
    // Half the caption font's "Pp" height minus one: the row expected for the top line. For
    // example, a height of 20 gives row 9.
    int CaptionFontMiddle()
    {
        TBitmap probe(1, 1);
        probe.Canvas()->SetFont(box->CaptionFont());
        return probe.Canvas()->TextHeight("Pp") / 2 - 1;
    }
};

TEST_F(GroupBox, StartsAsTheWindowsExpect)
{
    EXPECT_EQ(box->GroupStyle(), gsFlat);
    EXPECT_EQ(box->BorderOuter(), fsNone);
    EXPECT_EQ(box->BorderInner(), fsNone);
    EXPECT_EQ(box->Alignment(), taLeftJustify);
    EXPECT_EQ(box->AlignmentVertical(), avTop);
    // A box built without an owner shows the default height; the temporary is destroyed at the end
    // of the line.
    EXPECT_EQ(TRzGroupBox(nullptr).Height(), 105);
    // Reaches GroupStyle by name through runtime type info, both reading and writing.
    EXPECT_EQ(GetEnumProp(box, "GroupStyle"), "gsFlat");
    SetEnumProp(box, "GroupStyle", "gsCustom");
    EXPECT_EQ(box->GroupStyle(), gsCustom);
}

TEST_F(GroupBox, TheStandardTopLineSitsAtHalfTheCaptionFontHeight)
{
    box->SetGroupStyle(gsStandard);
    box->CaptionFont()->SetSize(24);
    // Setting CaptionFont directly marks it as changed on its own.
    EXPECT_TRUE(box->CaptionFontChanged());
    const int top = CaptionFontMiddle();
    const QImage shot = RenderControlImage(box);
    // The standard groove: a shadow row at the middle line, a highlight row below it and the face
    // colour above.
    EXPECT_EQ(At(shot, 40, top), ColorToRGB(clBtnShadow)) << "groove's dark line";
    EXPECT_EQ(At(shot, 40, top + 1), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(At(shot, 40, top - 1), ColorToRGB(clBtnFace));
}

TEST_F(GroupBox, TheFlatStyleCutsItsCorners)
{
    // gsFlat is the default style, so the flat frame is drawn with no setup.
    const int top = CaptionFontMiddle();
    const TColor c = AdjustColor(clBtnShadow, 30);
    const QImage shot = RenderControlImage(box);
    EXPECT_EQ(At(shot, 0, top + 2), c);
    EXPECT_EQ(At(shot, 2, top), c);
    // The diagonal pixel at (1, top+1) joins the left edge and the top line, while the corner (0,
    // top) keeps the face colour.
    EXPECT_EQ(At(shot, 1, top + 1), c) << "the cut";
    EXPECT_EQ(At(shot, 0, top), ColorToRGB(clBtnFace));
    // The bottom-right corner is cut the same way: the right edge stops 2 rows above the bottom.
    EXPECT_EQ(At(shot, 119, 79 - 2), c);
    EXPECT_EQ(At(shot, 119, 79), ColorToRGB(clBtnFace));
}

TEST_F(GroupBox, CaptionFontFollowsFontUntilSetOnItsOwn)
{
    box->Font()->SetSize(14);
    // While CaptionFont has not been set directly, it takes Font's size.
    EXPECT_EQ(box->CaptionFont()->Size(), 14);
    EXPECT_FALSE(box->CaptionFontChanged());
    box->CaptionFont()->SetSize(20);
    // Once CaptionFont has its own size, later Font changes no longer reach it.
    box->Font()->SetSize(9);
    EXPECT_EQ(box->CaptionFont()->Size(), 20);
}

}  // namespace
