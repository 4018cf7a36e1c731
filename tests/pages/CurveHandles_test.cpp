// The curve handles of the channel plots on the equaliser test form: hover, grab, drag steps of a
// band and of the high-pass, release and a lost capture. Mouse positions come from the plot's
// geometry (curve-area origin, marker positions, axis ranges).

#include "EqPagesFixture.h"

#include "device/GlobalConstants.h"
#include "pages/CurveSynthesis.h"
#include "widgets/skinned/VrDemoButton.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

namespace {

// The colour the high-pass frequency editor's font has while its marker is dragged, as the tests
// below check; before and after a drag it is 0.
constexpr TColor Green = 0x008000;

// Fixture for the channel plots: SetUp fills each channel's table from the model, then draws every
// plot's curves, so marker positions agree with the model before any test moves the mouse.
class CurveHandlesTest : public EqPagesTest {
protected:
    void SetUp() override
    {
        EqPagesTest::SetUp();
        // The tables show the model's bands, as after the main window's refresh.
        form->ControlsUpdating = true;
        for (int c = 0; c < ChannelCount; ++c)
            for (int b = 0; b < BandCount(c); ++b) {
                const PeqBandRecord rec = form->Model.GetPeqBand(c, b);
                // The model keeps frequency and gain as indices, so both are turned into Hz and dB
                // before they reach the table; Q and Type go through as stored.
                Table(c).SetEqParamValue(b, IndexToFreq(rec.Freq), rec.Q, IndexToGain(rec.Gain), rec.Type, false);
            }
        form->ControlsUpdating = false;
        // Each plot draws its PEQ, high-pass and low-pass curves before UpdateCurvePage, so the
        // marker positions that GetBlockPos reads later are filled in.
        for (int c = 0; c < ChannelCount; ++c) {
            LMyFFTDrawPhase *plot = &PlotControl(c);
            form->Pages.DrawPeqCurves(plot);
            form->Pages.DrawHighPassCurve(plot);
            form->Pages.DrawLowPassCurve(plot);
            plot->UpdateCurvePage();
        }
        // Emptied last, so each test sees only the frames its own steps send.
        form->Sent.clear();
    }

    // Control pixels of the plot: a marker, and a point of the curves' x axis and a level in dB.
    static TPoint MarkerPixel(const LMyFFTDrawPhase &plot, int slot)
    {
        const TPoint origin = plot.GetPlotOrigin();
        const TPoint marker = plot.GetBlockPos(slot);
        // GetBlockPos is relative to the curve area, so the origin is added to get a pixel of the
        // plot control.
        return TPoint(origin.X + marker.X, origin.Y + marker.Y);
    }
    static int PixelOfFrequencyIndex(const LMyFFTDrawPhase &plot, int index)
    {
        // A frequency index goes to Hz, then to the curve's x, then to a screen x that is rounded
        // and shifted by the curve-area origin.
        return plot.GetPlotOrigin().X +
               static_cast<int>(std::lround(plot.ScreenX(FrequencyToCurveX(IndexToFreq(index)))));
    }
    // The row of the curve area nearest `dB`, and in `tenths` the gain a drag to it gives (tenths
    // of a dB): which tenths the rows reach depends on the plot's height.
    static int RowNearGain(const LMyFFTDrawPhase &plot, double dB, int &tenths)
    {
        // Stays -1 only when the plot has no rows, and then the method returns -1.
        int best = -1;
        for (int y = 0; y < plot.GetPlotHeight(); ++y) {
            // Rows run top down from -YMin toward -YMax. For example, with YMin -15, YMax 15 and a
            // height of 300, row 100 gives -(-15 + 10) = 5 dB.
            const double level =
                -(plot.YMin() + static_cast<double>(y) / plot.GetPlotHeight() * (plot.YMax() - plot.YMin()));
            // Truncated toward zero, so 5.97 dB reaches 59 tenths, not 60.
            const int reached = static_cast<int>(std::trunc(level * 10));
            // Only a strictly nearer row replaces the best one, so on a tie the upper row is kept.
            if (best < 0 || std::abs(reached - std::lround(dB * 10)) < std::abs(tenths - std::lround(dB * 10))) {
                best = y;
                tenths = reached;
            }
        }
        return best < 0 ? -1 : plot.GetPlotOrigin().Y + best;
    }

    // The input router takes form coordinates, so each helper maps a plot-client point onto the
    // form first.
    TPoint OnForm(LMyFFTDrawPhase &plot, TPoint p) { return plot.ClientToParent(p, form.get()); }
    void Press(LMyFFTDrawPhase &plot, TPoint p, TMouseButton button = mbLeft)
    {
        TInputRouter::MouseDown(form.get(), button, {}, OnForm(plot, p));
    }
    // The ssLeft state makes this move a drag. Hover passes no buttons, so it can never drag.
    void Drag(LMyFFTDrawPhase &plot, TPoint p) { TInputRouter::MouseMove(form.get(), {ssLeft}, OnForm(plot, p)); }
    void Hover(LMyFFTDrawPhase &plot, TPoint p) { TInputRouter::MouseMove(form.get(), {}, OnForm(plot, p)); }
    void Release(LMyFFTDrawPhase &plot, TPoint p, TMouseButton button = mbLeft)
    {
        TInputRouter::MouseUp(form.get(), button, {}, OnForm(plot, p));
    }
    // -1 means no handle is held. Otherwise it is the grabbed slot: a band number or
    // PlotCurveSlots::HighPassTotal.
    int Handle() const { return form->Pages.GetDragHandle(); }
};

// The press reaches further than the hover cross: at 4 pixels the cursor is already the default
// one, yet a press there still grabs band 1.
TEST_F(CurveHandlesTest, TheCrossShowsOnlyNearAMarkerWhileAPressGrabsWithinFourPixels)
{
    LMyFFTDrawPhase &plot = PlotControl(ChOut3);
    const TPoint marker = MarkerPixel(plot, 1);
    struct Case {
        const char *name;
        int dx;
        TCursor cursor;
    };
    const Case cases[] = {
        {.name = "on the marker", .dx = 0, .cursor = crCross},
        {.name = "2 pixels right", .dx = 2, .cursor = crCross},
        {.name = "2 pixels left", .dx = -2, .cursor = crCross},
        {.name = "4 pixels right", .dx = 4, .cursor = crDefault},
        {.name = "8 pixels left", .dx = -8, .cursor = crDefault},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Hover(plot, TPoint(marker.X + c.dx, marker.Y));
        EXPECT_EQ(plot.Cursor(), c.cursor);
    }
    Press(plot, TPoint(marker.X + 4, marker.Y));
    EXPECT_EQ(Handle(), 1);
    Release(plot, TPoint(marker.X + 4, marker.Y));
    EXPECT_EQ(Handle(), -1);
}

TEST_F(CurveHandlesTest, ALeftPressOnABandMarkerSelectsTheBandAndOthersGrabNothing)
{
    LMyFFTDrawPhase &plot = PlotControl(ChOut3);
    const TPoint marker = MarkerPixel(plot, 1);
    // A right press grabs nothing and leaves the band unselected.
    Press(plot, marker, mbRight);
    EXPECT_EQ(Handle(), -1);
    EXPECT_FALSE(BandButton(ChOut3, 1).Down());
    Release(plot, marker, mbRight);

    Press(plot, marker);
    EXPECT_EQ(Handle(), 1);
    EXPECT_TRUE(BandButton(ChOut3, 1).Down());
    // Grabbing a band also moves the table's current band and the frequency trackbar to it.
    EXPECT_EQ(Table(ChOut3).GetNowIndex(), 1);
    EXPECT_EQ(At<TAdvTrackBar>("isEqFreq", ChOut3).Position(), FreqToIndex(Table(ChOut3).GetFreqValue(1)));
    Release(plot, marker);

    // Where no marker is drawn: the left end of the 0 dB line, and any place of a Gain-page plot.
    const TPoint lineStart(plot.GetPlotOrigin().X, plot.GetPlotOrigin().Y + static_cast<int>(plot.ScreenY(0.0)));
    Press(plot, lineStart);
    EXPECT_EQ(Handle(), -1);
    Release(plot, lineStart);
    for (int side = 0; side < 2; ++side) {
        LMyFFTDrawPhase &gainPlot = GainPlotControl(side);
        const TPoint start(gainPlot.GetPlotOrigin().X,
                           gainPlot.GetPlotOrigin().Y + static_cast<int>(gainPlot.ScreenY(0.0)));
        Hover(gainPlot, start);
        EXPECT_EQ(gainPlot.Cursor(), crDefault);
        Press(gainPlot, start);
        EXPECT_EQ(Handle(), -1);
        Release(gainPlot, start);
    }
    // None of the presses above, right or left, sends a frame.
    EXPECT_TRUE(form->Sent.empty());
}

TEST_F(CurveHandlesTest, AHighPassMarkerOnABandMarkerIsGrabbedFirst)
{
    const int bandIndex = form->Model.GetPeqBand(ChOut3, 0).Freq;
    // The high-pass is set to band 0's frequency index, so both markers share one x. The ASSERT
    // makes sure they really overlap before the press.
    At<TAdvTrackBar>("isLowCutFreq", ChOut3).SetPosition(bandIndex);
    Tick();
    LMyFFTDrawPhase &plot = PlotControl(ChOut3);
    ASSERT_EQ(MarkerPixel(plot, PlotCurveSlots::HighPassTotal).X, MarkerPixel(plot, 0).X);
    Press(plot, MarkerPixel(plot, 0));
    EXPECT_EQ(Handle(), PlotCurveSlots::HighPassTotal);
    EXPECT_FALSE(BandButton(ChOut3, 0).Down());
}

TEST_F(CurveHandlesTest, ABandDragStepSendsAtOnceAndDrawsOneTickLater)
{
    LMyFFTDrawPhase &plot = PlotControl(ChOut1);
    const PeqBandRecord band = form->Model.GetPeqBand(ChOut1, 0);
    // Type 0 and Q 35 are what the expected frame (0x23 is 35) and the rebuilt curve below assume.
    ASSERT_EQ(band.Type, 0);
    ASSERT_EQ(band.Q, 35);
    Press(plot, MarkerPixel(plot, 0));
    ASSERT_EQ(Handle(), 0);
    // Drops the frames of the press, so only the drag step's frames are compared.
    form->Sent.clear();

    int tenths = 0;
    const int row = RowNearGain(plot, 6.0, tenths);
    ASSERT_GE(row, 0);
    // Rows fall on a grid of levels that depends on the plot's height, so 6 dB may only be reached
    // within 0.2 dB.
    ASSERT_NEAR(tenths, 60, 2);
    const double gain = tenths / 10.0;
    // For example, 60 tenths gives index 180.
    const auto gainIndex = static_cast<std::uint8_t>(120 + tenths);  // 0.1 dB steps, 120 = 0 dB
    const TPoint target(PixelOfFrequencyIndex(plot, 170), row);
    const ResponseCurve before = Slot(ChOut1, 0).Response;
    Drag(plot, target);
    // 0xAA is 170, the target frequency index, and 0x23 is the band's Q of 35.
    EXPECT_EQ(TakeFrames(), std::vector<BSTM>{Frame(51, {2, 0, gainIndex, 0x00, 0xAA, 0x00, 0x23, 0x00, 0x00})});
    EXPECT_DOUBLE_EQ(Table(ChOut1).GetFreqValue(0), IndexToFreq(170));
    EXPECT_DOUBLE_EQ(Table(ChOut1).GetGainValue(0), gain);
    // The frame and the table change at once, but the plot's curve keeps its old response until
    // the next Tick.
    EXPECT_EQ(Slot(ChOut1, 0).Response, before);
    Tick();
    PlotFilter fresh;
    // A curve built from the same gain, frequency and Q, to compare with the redrawn one.
    SetBandCurve(fresh, gain, IndexToFreq(170), QfactorAt(35), 0, false);
    EXPECT_EQ(Slot(ChOut1, 0).Response, fresh.Response);
    EXPECT_EQ(At<TAdvTrackBar>("isEqGain", ChOut1).Position(), gainIndex);
    EXPECT_EQ(At<TCurvyEdit>("cvdEqFreq", ChOut1).Text(), "1.00KHz");
    EXPECT_EQ(At<TCurvyEdit>("cvdEqGain", ChOut1).Text(), QString::asprintf("%+.1fdB", gain));
    EXPECT_NEAR(MarkerPixel(plot, 0).X, PixelOfFrequencyIndex(plot, 170), 1);

    // Beyond the range: +12 dB at most, 19.7 Hz at least.
    Drag(plot, plot.GetPlotOrigin());
    EXPECT_EQ(TakeFrames(), std::vector<BSTM>{Frame(51, {2, 0, 0xF0, 0x00, 0x00, 0x00, 0x23, 0x00, 0x00})});
    EXPECT_DOUBLE_EQ(Table(ChOut1).GetGainValue(0), 12.0);

    // Every step lands on the grid, the table, the model, the command and the editor agreeing.
    for (int index : {60, 61, 137, 212, 255}) {
        SCOPED_TRACE(index);
        Drag(plot, TPoint(PixelOfFrequencyIndex(plot, index), row));
        // A Tick after each step, so the model and editors checked below are up to date.
        Tick();
        const PeqBandRecord stored = form->Model.GetPeqBand(ChOut1, 0);
        EXPECT_EQ(stored.Freq, index);
        EXPECT_EQ(FreqToIndex(Table(ChOut1).GetFreqValue(0)), index);
        const std::vector<BSTM> frames = TakeFrames();
        ASSERT_EQ(frames.size(), 1u);
        // The frequency index is read low byte first from the frame's bytes 10 and 11, as 0xAA and
        // 0x00 gave 170 above.
        EXPECT_EQ(frames[0][10] | frames[0][11] << 8, index);  // the band's frequency index
        EXPECT_EQ(At<TAdvTrackBar>("isEqFreq", ChOut1).Position(), index);
        EXPECT_EQ(At<TCurvyEdit>("cvdEqFreq", ChOut1).Text(), EqFrequencyText(IndexToFreq(index)));
    }
    Release(plot, TPoint(PixelOfFrequencyIndex(plot, 255), row));
    EXPECT_EQ(Handle(), -1);
}

TEST_F(CurveHandlesTest, DraggingTheHighPassMovesOnlyItsFrequency)
{
    LMyFFTDrawPhase &plot = PlotControl(ChOut1);
    // Band 2 is selected first, so the test can check below that a high-pass drag deselects it.
    BandButton(ChOut1, 2).Click();
    ASSERT_TRUE(BandButton(ChOut1, 2).Down());
    const CrossoverRecord crossover = form->Model.GetCrossover(ChOut1);
    // The filter's controls show the model's slope (bypass at the factory).
    ASSERT_EQ(crossover.HighPass.Type, 0);
    At<TRzBmpButton>("rzbLowCutBypass", ChOut1).SetDown(true);
    const PeqBandRecord band = form->Model.GetPeqBand(ChOut1, 2);
    const TPoint square = MarkerPixel(plot, PlotCurveSlots::HighPassTotal);
    Press(plot, square);
    ASSERT_EQ(Handle(), PlotCurveSlots::HighPassTotal);
    form->Sent.clear();

    // The drag also moves 40 pixels up, yet only the frequency may change.
    Drag(plot, TPoint(PixelOfFrequencyIndex(plot, 100), square.Y - 40));
    const CrossoverRecord moved = form->Model.GetCrossover(ChOut1);
    EXPECT_EQ(moved.HighPass.Freq, 100);
    EXPECT_EQ(moved.HighPass.Type, crossover.HighPass.Type);
    EXPECT_EQ(moved.LowPass.Freq, crossover.LowPass.Freq);
    const PeqBandRecord after = form->Model.GetPeqBand(ChOut1, 2);
    EXPECT_EQ(after.Freq, band.Freq);
    EXPECT_EQ(after.Gain, band.Gain);
    // Each frame sent has 50 in byte 5, never the 51 of the band frames above.
    for (const BSTM &frame : TakeFrames())
        EXPECT_EQ(frame[5], 50);
    EXPECT_EQ(At<TCurvyEdit>("cvdLowCutFreq", ChOut1).Text(), EqFrequencyText(IndexToFreq(100)));
    EXPECT_EQ(At<TCurvyEdit>("cvdLowCutFreq", ChOut1).Font()->Color(), Green);
    EXPECT_FALSE(BandButton(ChOut1, 2).Down());

    Release(plot, square);
    EXPECT_EQ(Handle(), -1);
    // Release turns the editor's font back from Green to 0.
    EXPECT_EQ(At<TCurvyEdit>("cvdLowCutFreq", ChOut1).Font()->Color(), static_cast<TColor>(0));
}

TEST_F(CurveHandlesTest, ALostCaptureEndsTheDragAndTheTableWorksAgain)
{
    LMyFFTDrawPhase &plot = PlotControl(ChOut1);
    Press(plot, MarkerPixel(plot, PlotCurveSlots::HighPassTotal));
    // Dragging far enough makes the editor Green, so the lost capture below has something to undo.
    Drag(plot, TPoint(PixelOfFrequencyIndex(plot, 40), 60));
    ASSERT_EQ(At<TCurvyEdit>("cvdLowCutFreq", ChOut1).Font()->Color(), Green);
    // Taking the capture away without a release must end the drag just as a release does.
    TInputRouter::SetCaptureControl(nullptr);
    EXPECT_EQ(Handle(), -1);
    EXPECT_EQ(At<TCurvyEdit>("cvdLowCutFreq", ChOut1).Font()->Color(), static_cast<TColor>(0));

    Press(plot, MarkerPixel(plot, 1));
    ASSERT_EQ(Handle(), 1);
    TInputRouter::SetCaptureControl(nullptr);
    EXPECT_EQ(Handle(), -1);
    form->Sent.clear();
    // After a lost band grab, an edit in the table still sends its single band frame.
    Table(ChOut1).SetGainValue(1, 3.0);
    const std::vector<BSTM> frames = TakeFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][5], 51);
}

}  // namespace

namespace {

// Pictures for a person to look at (pages_curves_*.png in the working folder): the Gain page with
// every curve shown, Out 1 with two overlays, every band's text and the EQ bypassed, Out 3 in
// phase and Out 4 while a band is dragged.
TEST_F(CurveHandlesTest, RendersOverlaysModesAndADraggedHandle)
{
    auto click = [&](TControl &control) {
        // Clicks 4 pixels inside the control's corner, in form coordinates.
        TInputRouter::Click(form.get(), control.ClientToParent(TPoint(4, 4), form.get()));
    };
    auto edit = [&](int channel, int band, double gain) {
        // The band is made current before its gain is set.
        Table(channel).SetNowIndex(band);
        Table(channel).SetGainValue(band, gain);
    };
    edit(ChInB, 2, -7.5);
    edit(ChOut2, 1, 8.0);
    edit(ChOut3, 4, -9.0);
    edit(ChOut3, 6, 5.0);
    edit(ChOut1, 3, 6.0);
    for (const char *name : {"vrbShowBGain", "vrbShow2Gain", "vrbShow3Gain", "vrbShow4Gain", "vrbShow2Out1",
                             "vrbShow3Out1", "vrbEqShowAllOut1"})
        click(Control<TVrPowerButton>(QString::fromLatin1(name)));
    click(Control<TRzBmpButton>("rzbMenuOut1"));
    click(Control<TRzBmpButton>("rzbMenuGain"));
    click(Control<TRzBmpButton>("rzbMenuOut1"));
    click(At<TVrDemoButton>("vrbEqBypass", ChOut1));
    click(At<TRadioButton>("rbShowPhase", ChOut3));

    LMyFFTDrawPhase &plot = PlotControl(ChOut4);
    // Band 4 of Out 4 is dragged 60 pixels right and 50 up. The Tick draws the step, and the
    // release waits until the pictures are taken.
    Press(plot, MarkerPixel(plot, 4));
    Drag(plot, TPoint(MarkerPixel(plot, 4).X + 60, MarkerPixel(plot, 4).Y - 50));
    Tick();

    const std::pair<const char *, const char *> boxes[] = {
        {"rzgFftGain", "gain"}, {"rzgFftOut1", "out1"}, {"rzgFftOut3", "out3_phase"}, {"rzgFftOut4", "out4_drag"}};
    for (const auto &[box, file] : boxes) {
        SCOPED_TRACE(box);
        auto &control = Control<TControl>(QString::fromLatin1(box));
        // Made visible so that boxes of pages not shown still render.
        control.SetVisible(true);
        const QImage image = RenderControlImage(&control);
        ASSERT_FALSE(image.isNull());
        std::set<QRgb> colours;
        // Only every second pixel in each direction is sampled. More than 8 colours shows that
        // curves and text were drawn, not a blank box.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 8u);
        image.save(QStringLiteral("pages_curves_%1.png").arg(QString::fromLatin1(file)));
    }
    Release(plot, MarkerPixel(plot, 4));
}

}  // namespace
