// Buffered painting of a library control and the drawing helpers, checked pixel by pixel on
// offscreen renderings.

#include "PlotTestHelpers.h"
#include "TestPlotControl.h"
#include "platform/ui/StdTestApp.h"

#include "platform/ui/ControlsRender.h"
#include "platform/runtime/Exception.h"
#include "plotlib/base/iHelpers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

// Returns the distinct colours inside r, clipped to the image. Right and Bottom are exclusive, so
// TRect(0, y, 100, y + 1) scans exactly row y.
std::set<TColor> ColoursIn(const QImage &image, const TRect &r)
{
    std::set<TColor> seen;
    for (int y = std::max(0, r.Top); y < std::min(image.height(), r.Bottom); ++y)
        for (int x = std::max(0, r.Left); x < std::min(image.width(), r.Right); ++x)
            seen.insert(At(image, x, y));
    return seen;
}

// Renders the test control with a navy background and a lowered border. Red is expected at (60,
// 40), navy at (20, 20), and the corner pixel must differ from navy because the border covers it.
TEST(BufferedPaint, DrawsTheWholeControlThroughDrawToCanvas)
{
    TTestPlotControl control(nullptr);
    control.SetBackGroundColor(clNavy);
    control.SetBorderStyle(ibsLowered);
    const QImage image = RenderControlImage(&control);
    Keep(image, "test-control");
    EXPECT_EQ(At(image, 60, 40), clRed);
    EXPECT_EQ(At(image, 20, 20), clNavy);
    EXPECT_NE(At(image, 0, 0), clNavy);  // the lowered border
}

// Whatever the paint throws (a framework exception, a standard exception or a plain int),
// rendering must not let it out. The failed picture must show white text on black with no red, and
// clearing Failure must give a normal picture again.
TEST(BufferedPaint, AFailureOfAnyKindIsShownWhiteOnBlackAndTheControlRecovers)
{
    struct Case {
        const char *name;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {.name = "framework exception", .fail = [] { throw Exception(QStringLiteral("Axis span is zero")); }},
        {.name = "standard exception", .fail = [] { throw std::runtime_error("bad alloc somewhere"); }},
        {.name = "anything thrown", .fail = [] { throw 42; }},
    };
    // Each case gets a fresh control, so one failure cannot leave state behind for the next.
    for (const Case &c : cases) {
        TTestPlotControl control(nullptr);
        control.SetBackGroundColor(clNavy);
        control.Failure = c.fail;
        QImage image;
        // Stops this test if the exception escapes, since the image would then mean nothing.
        ASSERT_NO_THROW(image = RenderControlImage(&control)) << c.name;
        if (std::string(c.name) == "framework exception")
            Keep(image, "failed-paint");
        // Only the client rectangle is scanned, so the border's colours are not counted.
        const std::set<TColor> colours = ColoursIn(image, control.ClientRect());
        // Checks black at two pixels in from the right and bottom edges, where only the failure
        // fill should be.
        EXPECT_EQ(At(image, control.Width() - 2, control.Height() - 2), clBlack) << c.name;
        EXPECT_TRUE(colours.count(clWhite)) << c.name << ": the message";
        // No red means none of the control's normal drawing shows in the failed picture.
        EXPECT_FALSE(colours.count(clRed)) << c.name;

        // The same control is reused without Failure, which shows that a failed paint leaves it
        // able to draw normally.
        control.Failure = nullptr;
        image = RenderControlImage(&control);
        EXPECT_EQ(At(image, 60, 40), clRed) << c.name;
        EXPECT_EQ(At(image, 5, 5), clNavy) << c.name;
    }
}

// A bitmap with width 0 counts as no picture, so the background colour shows. A real 4 x 4 yellow
// picture then shows yellow at (5, 5).
TEST(BufferedPaint, APictureOfWidthZeroCountsAsNoPicture)
{
    TTestPlotControl control(nullptr);
    control.SetBackGroundColor(clTeal);
    TBitmap empty;
    control.SetBackGroundPicture(&empty);
    EXPECT_EQ(At(RenderControlImage(&control), 5, 5), clTeal);

    TBitmap picture(4, 4);
    picture.Canvas()->FillRect(TRect(0, 0, 4, 4), clYellow);
    control.SetBackGroundPicture(&picture);
    EXPECT_EQ(At(RenderControlImage(&control), 5, 5), clYellow);
}

// Saves the control's picture as a bitmap in a temporary directory, which is removed when dir goes
// out of scope. Reading it back must give 120 x 80 with the background and the red drawing where a
// render puts them.
TEST(BufferedPaint, TheControlsPictureSavesAsABitmapFile)
{
    QTemporaryDir dir;
    TTestPlotControl control(nullptr);
    control.SetBackGroundColor(clOlive);
    const QString file = dir.filePath(QStringLiteral("plot.bmp"));
    control.SaveImageToBitmap(file);
    TBitmap saved;
    saved.LoadFromFile(file);
    ASSERT_EQ(saved.Width(), 120);
    ASSERT_EQ(saved.Height(), 80);
    EXPECT_EQ(saved.Canvas()->Pixel(5, 5), clOlive);
    EXPECT_EQ(saved.Canvas()->Pixel(60, 40), clRed);
}

// For each of the four linear directions, the first pixel must have the start colour and the last
// the stop colour. The pixel midway must be neither.
TEST(Gradient, RunsFromStartToStopColourAlongItsDirection)
{
    struct Case {
        const char *name;
        TiFillDirection direction;
        TPoint first, last;
    };
    const Case cases[] = {
        {.name = "top to bottom", .direction = ifdTopBottom, .first = {50, 0}, .last = {50, 49}},
        {.name = "bottom to top", .direction = ifdBottomTop, .first = {50, 49}, .last = {50, 0}},
        {.name = "left to right", .direction = ifdLeftRight, .first = {0, 25}, .last = {99, 25}},
        {.name = "right to left", .direction = ifdRightLeft, .first = {99, 25}, .last = {0, 25}},
    };
    for (const Case &c : cases) {
        TBitmap bitmap(100, 50);
        iFillGradient(bitmap.Canvas(), TRect(0, 0, 100, 50), c.direction, clBlue, clYellow);
        EXPECT_EQ(bitmap.Canvas()->Pixel(c.first.X, c.first.Y), clBlue) << c.name;
        EXPECT_EQ(bitmap.Canvas()->Pixel(c.last.X, c.last.Y), clYellow) << c.name;
        // The midpoint uses integer division; top to bottom checks (50, 24), because (0 + 49) / 2
        // is 24.
        const TColor middle = bitmap.Canvas()->Pixel((c.first.X + c.last.X) / 2, (c.first.Y + c.last.Y) / 2);
        EXPECT_NE(middle, clBlue) << c.name;
        EXPECT_NE(middle, clYellow) << c.name;
    }
    // Every row of a top-to-bottom fill is one colour, and all 50 differ from their neighbours'
    // mix only by the step.
    TBitmap bitmap(100, 50);
    // Black to blue 245 over 50 rows changes by 245 / 49 = 5 per row. Row y must be exactly blue 5
    // * y, so row 0 is 0, row 10 is 50 and row 49 is 245, with every row a single colour.
    iFillGradient(bitmap.Canvas(), TRect(0, 0, 100, 50), ifdTopBottom, clBlack, RGB(0, 0, 245));
    for (int y = 0; y < 50; ++y)
        EXPECT_EQ(ColoursIn(bitmap.Image(), TRect(0, y, 100, y + 1)), std::set<TColor>{RGB(0, 0, 5 * y)}) << y;
}

// Fills a white 80 x 60 tile in each direction and counts the white pixels left. Circles may leave
// fewer than 80 * 60 / 5 = 960, every other direction fewer than 240. Tiles are laid out six to a
// row on an 84 x 64 pitch.
TEST(Gradient, EveryDirectionFillsItsWholeRectangle)
{
    // Nearly every pixel of an 80 x 60 fill is painted: the lines and outlines of one step lie
    // next to those of the next (the circles leave the corners outside their largest ellipse).
    TBitmap gallery(6 * 84, 2 * 64);
    gallery.Canvas()->FillRect(TRect(0, 0, gallery.Width(), gallery.Height()), clWhite);
    // Walks the enum as integers, so it relies on the directions from ifdTopBottom to ifdCircleIn
    // being consecutive.
    for (int d = ifdTopBottom; d <= ifdCircleIn; ++d) {
        const auto direction = static_cast<TiFillDirection>(d);
        TBitmap tile(80, 60);
        tile.Canvas()->FillRect(TRect(0, 0, 80, 60), clWhite);
        iFillGradient(tile.Canvas(), TRect(0, 0, 80, 60), direction, clNavy, clAqua);
        int white = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x)
                white += tile.Canvas()->Pixel(x, y) == clWhite ? 1 : 0;
        const bool circle = direction == ifdCircleOut || direction == ifdCircleIn;
        EXPECT_LT(white, circle ? 80 * 60 / 5 : 80 * 60 / 20) << d;
        // Tile d goes to column d % 6 and row d / 6; for example, d = 7 lands at (84, 64).
        gallery.Canvas()->Draw((d % 6) * 84, (d / 6) * 64, &tile);
    }
    Keep(gallery.Image(), "gradients");
}

// A rectangle one pixel high has a single step. Top to bottom must leave the start colour red
// there, and bottom to top the stop colour lime.
TEST(Gradient, ASingleStepDrawsTheColourItBeginsWith)
{
    TBitmap bitmap(10, 1);
    iFillGradient(bitmap.Canvas(), TRect(0, 0, 10, 1), ifdTopBottom, clRed, clLime);
    EXPECT_EQ(bitmap.Canvas()->Pixel(5, 0), clRed);
    iFillGradient(bitmap.Canvas(), TRect(0, 0, 10, 1), ifdBottomTop, clRed, clLime);
    EXPECT_EQ(bitmap.Canvas()->Pixel(5, 0), clLime);
}

// Disabled text on grey must use exactly the two shades computed from clBtnFace, with none of the
// font's lime. On black, or when enabled, only lime may appear. The font colour must be lime again
// after every call.
TEST(DrawText, DisabledTextShowsTwoShadesExceptOnBlack)
{
    const TColor light = iShadeColor(clBtnFace, 64, true);
    const TColor dark = iShadeColor(clBtnFace, 32, false);
    struct Case {
        const char *name;
        TColor back;
        bool enabled;
        std::set<TColor> textColours;
    };
    const Case cases[] = {
        {.name = "disabled on grey", .back = clGray, .enabled = false, .textColours = {light, dark}},
        {.name = "disabled on black", .back = clBlack, .enabled = false, .textColours = {clLime}},
        {.name = "enabled", .back = clGray, .enabled = true, .textColours = {clLime}},
    };
    for (const Case &c : cases) {
        TBitmap bitmap(80, 20);
        TCanvas *canvas = bitmap.Canvas();
        canvas->FillRect(TRect(0, 0, 80, 20), c.back);
        canvas->Brush()->SetStyle(bsClear);
        canvas->Font()->SetColor(clLime);
        TRect r(2, 2, 78, 18);
        // iDrawText returns the height it used, which must be positive whenever text was drawn.
        const int height = iDrawText(canvas, QStringLiteral("Wg&x"), r, c.back, c.enabled, iTextLeft);
        EXPECT_GT(height, 0) << c.name;
        std::set<TColor> seen = ColoursIn(bitmap.Image(), TRect(0, 0, 80, 20));
        // With the background removed, only the colours the text added remain to compare.
        seen.erase(c.back);
        EXPECT_EQ(seen, c.textColours) << c.name;
        EXPECT_EQ(canvas->Font()->Color(), clLime) << c.name << ": the font colour is kept";
    }
}

// With iTextCalcRect nothing is painted. The empty rectangle at (5, 5) grows to the text's size,
// and "\r\n" makes two lines, so the height is twice one line's height.
TEST(DrawText, MeasuringDrawsNothingAndGrowsTheRectangle)
{
    TBitmap bitmap(80, 40);
    TCanvas *canvas = bitmap.Canvas();
    canvas->FillRect(TRect(0, 0, 80, 40), clWhite);
    TRect r(5, 5, 5, 5);
    const int height = iDrawText(canvas, QStringLiteral("one\r\ntwo"), r, clWhite, true, iTextCalcRect);
    EXPECT_EQ(ColoursIn(bitmap.Image(), TRect(0, 0, 80, 40)), std::set<TColor>{clWhite});
    EXPECT_EQ(r.Height(), height);
    EXPECT_EQ(height, 2 * canvas->TextHeight(QStringLiteral("one")));
    EXPECT_GT(r.Width(), 0);
    // The multi-line helpers must agree with the measuring call: height over both lines, and width
    // of the widest line. A trailing line break adds nothing, and an empty string gives 0.
    EXPECT_EQ(iTextHeightMultiLine(canvas, QStringLiteral("one\r\ntwo")), height);
    EXPECT_EQ(iTextWidthMultiLine(canvas, QStringLiteral("ab\r\nlonger line\r\n")),
              canvas->TextWidth(QStringLiteral("longer line")));
    EXPECT_EQ(iTextWidthMultiLine(canvas, QString()), 0);
}

// Draws "Volts" centred in the 80 x 80 square around (60, 60) at each right-angle rotation. At 90
// and 270 the measured width and height swap. The text rectangle's centre must lie within a pixel
// of (60, 60), all ink inside it, and the font's orientation back at 0.
TEST(RotatedText, TakesItsTurnedSizeAroundTheCentre)
{
    struct Case {
        const char *name;
        TiRotationAngle rotation;
        bool turned;
    };
    const Case cases[] = {
        {.name = "0", .rotation = ira000, .turned = false},
        {.name = "90", .rotation = ira090, .turned = true},
        {.name = "180", .rotation = ira180, .turned = false},
        {.name = "270", .rotation = ira270, .turned = true},
    };
    const QString text = QStringLiteral("Volts");
    for (const Case &c : cases) {
        TBitmap bitmap(120, 120);
        TCanvas *canvas = bitmap.Canvas();
        canvas->FillRect(TRect(0, 0, 120, 120), clWhite);
        canvas->Brush()->SetStyle(bsClear);
        canvas->Font()->SetColor(clBlack);
        canvas->Font()->SetHeight(-16);
        // Arial's stand-in keeps its turned glyphs inside their cells; the Tahoma twin draws turned
        // text from outlines that reach a pixel further than its upright pictures.
        canvas->Font()->SetName(QStringLiteral("Arial"));
        // Measured upright before drawing; the expected rectangle sizes come from these two
        // numbers.
        const int w = canvas->TextWidth(text), h = canvas->TextHeight(text);
        TRect textRect;
        iDrawRotatedText(canvas, text, TRect(20, 20, 100, 100), textRect, clWhite, true, iahCenter, c.rotation);
        EXPECT_EQ(textRect.Width(), c.turned ? h : w) << c.name;
        EXPECT_EQ(textRect.Height(), c.turned ? w : h) << c.name;
        // The centre uses integer division; for example, Left 35 and Right 86 give 60.
        EXPECT_LE(std::abs((textRect.Left + textRect.Right) / 2 - 60), 1) << c.name;
        EXPECT_LE(std::abs((textRect.Top + textRect.Bottom) / 2 - 60), 1) << c.name;
        // All ink lies inside the text rectangle (one pixel of rounding allowed).
        TRect outside = textRect;
        // Grows the rectangle by a pixel on each side, allowing one pixel of rounding.
        outside.Inflate(1, 1);
        int ink = 0, stray = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                if (canvas->Pixel(x, y) != clWhite) {
                    ++ink;
                    stray += outside.Contains(TPoint(x, y)) ? 0 : 1;
                }
        // More than 20 ink pixels are required so that a picture with no text at all cannot pass
        // the stray check.
        EXPECT_GT(ink, 20) << c.name;
        EXPECT_EQ(stray, 0) << c.name;
        EXPECT_EQ(canvas->Font()->Orientation(), 0) << c.name;
        if (c.rotation == ira090)
            Keep(bitmap.Image(), "rotated-090");
    }
}

// A flat edge paints the button shadow colour at (0, 0) and (19, 19), the last pixel inside the
// exclusive bounds, and leaves the middle white. Style 7 must paint nothing, while a sunken edge
// changes the corner.
TEST(Edge, FlatFrameUsesTheButtonShadowAndOtherStylesTheSystemBevels)
{
    TBitmap bitmap(20, 20);
    TCanvas *canvas = bitmap.Canvas();
    canvas->FillRect(TRect(0, 0, 20, 20), clWhite);
    canvas->Brush()->SetColor(clWhite);
    iDrawEdge(canvas, TRect(0, 0, 20, 20), iEdgeFlat);
    EXPECT_EQ(canvas->Pixel(0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(canvas->Pixel(19, 19), ColorToRGB(clBtnShadow));
    EXPECT_EQ(canvas->Pixel(10, 10), clWhite);

    canvas->FillRect(TRect(0, 0, 20, 20), clWhite);
    iDrawEdge(canvas, TRect(0, 0, 20, 20), 7);
    EXPECT_EQ(ColoursIn(bitmap.Image(), TRect(0, 0, 20, 20)), std::set<TColor>{clWhite});
    iDrawEdge(canvas, TRect(0, 0, 20, 20), iEdgeSunken);
    EXPECT_NE(canvas->Pixel(0, 0), clWhite);
}

}  // namespace
