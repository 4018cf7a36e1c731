// Crossover editing: the frequency bar sends at once and draws one tick later, slope and bypass
// draw at once, the wheel changes no slope, a link group stores the crossover for every member.

#include "EqPagesFixture.h"

#include "device/GlobalConstants.h"
#include "pages/CurveSynthesis.h"

#include <QCoreApplication>
#include <QInputMethodEvent>

#include <gtest/gtest.h>

#include "platform/ui/Panel.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::uint8_t HighPassCode = 50;
constexpr std::uint8_t LowPassCode = 49;

class CrossoverEditorTest : public EqPagesTest {
protected:
    TAdvTrackBar &LowCutBar(int channel) { return At<TAdvTrackBar>("isLowCutFreq", channel); }
    TRzComboBox &LowCutSlope(int channel) { return At<TRzComboBox>("rzcLowCutSlop", channel); }
    void Click(TRzBmpButton &button)
    {
        TInputRouter::Click(form.get(), button.ClientToParent(TPoint(5, 5), form.get()));
    }
    // The user picks a slope item.
    void PickSlope(TRzComboBox &combo, int item)
    {
        combo.SetItemIndex(item);
        combo.OnChange(&combo);
    }
    bool TotalIsFlat(int channel, int slot)
    {
        const ResponseCurve &r = Slot(channel, slot).Response;
        return std::all_of(r.begin(), r.end(), [](double v) { return v == 0.0; });
    }
    // What the cascade of that slope gives alone.
    ResponseCurve Expected(bool highPass, int slope, int frequencyIndex)
    {
        ::Plot alone(nullptr);
        ComputeCrossover(alone, highPass, slope, static_cast<float>(IndexToFreq(frequencyIndex)), 10);
        return alone.Filters[highPass ? 10u : 11u]->Response;
    }
};

TEST_F(CrossoverEditorTest, TheFrequencyBarSendsAtOnceAndDrawsOneTickLater)
{
    LowCutBar(ChOut1).SetPosition(170);
    EXPECT_EQ(At<TCurvyEdit>("cvdLowCutFreq", ChOut1).Text(), "1.00KHz");
    EXPECT_EQ(TakeFrames(), std::vector<BSTM>{Frame(HighPassCode, {2, 0xAA, 0x00, 20})});
    EXPECT_EQ(form->Model.GetCrossover(ChOut1).HighPass.Freq, 170);
    EXPECT_TRUE(TotalIsFlat(ChOut1, 10));
    Tick();
    EXPECT_EQ(Slot(ChOut1, 10).Frequency, 1000.0);
    EXPECT_EQ(Slot(ChOut1, 10).Response, Expected(true, 20, 170));
    EXPECT_EQ(Slot(ChOut1, 12).Response, Slot(ChOut1, 10).Response);
    EXPECT_NE(PlotControl(ChOut1).GetBlockPos(10), TPoint(0, 0));
    EXPECT_FALSE(PlotControl(ChOut1).DrawnParamTexts().empty());
    EXPECT_TRUE(TakeFrames().empty());

    // The low-pass the same way.
    At<TAdvTrackBar>("isHighCutFreq", ChOut4).SetPosition(200);
    EXPECT_EQ(TakeFrames(), std::vector<BSTM>{Frame(LowPassCode, {5, 200, 0x00, 20})});
    Tick();
    EXPECT_EQ(Slot(ChOut4, 11).Response, Expected(false, 20, 200));

    // While controls update nothing happens.
    form->ControlsUpdating = true;
    LowCutBar(ChOut1).SetPosition(100);
    form->ControlsUpdating = false;
    Tick();
    EXPECT_TRUE(TakeFrames().empty());
    EXPECT_EQ(Slot(ChOut1, 10).Frequency, 1000.0);
}

TEST_F(CrossoverEditorTest, BypassSendsSlopeZeroAndDrawsFlatAtTheSetFrequency)
{
    LowCutBar(ChOut1).SetPosition(170);
    Tick();
    TakeFrames();
    auto &bypass = At<TRzBmpButton>("rzbLowCutBypass", ChOut1);
    Click(bypass);
    EXPECT_TRUE(bypass.Down());
    EXPECT_EQ(TakeFrames(), std::vector<BSTM>{Frame(HighPassCode, {2, 0xAA, 0x00, 0})});
    EXPECT_TRUE(TotalIsFlat(ChOut1, 10));
    EXPECT_EQ(Slot(ChOut1, 10).Frequency, 1000.0);
    EXPECT_EQ(form->Model.GetCrossover(ChOut1).HighPass.Type, 0);
    Click(bypass);
    EXPECT_FALSE(bypass.Down());
    EXPECT_EQ(TakeFrames(), std::vector<BSTM>{Frame(HighPassCode, {2, 0xAA, 0x00, 20})});
    EXPECT_EQ(Slot(ChOut1, 10).Response, Expected(true, 20, 170));
}

TEST_F(CrossoverEditorTest, ASlopeIsSentAndDrawnAtOnce)
{
    PickSlope(LowCutSlope(ChOut1), 9);  // "LK -24"
    EXPECT_EQ(TakeFrames(), std::vector<BSTM>{Frame(HighPassCode, {2, 0x00, 0x00, 10})});
    EXPECT_EQ(Slot(ChOut1, 10).Response, Expected(true, 10, 0));
    PickSlope(At<TRzComboBox>("rzcHighCutSlop", ChInB), 2);  // "BW -12"
    EXPECT_EQ(TakeFrames(), std::vector<BSTM>{Frame(LowPassCode, {1, 0x2C, 0x01, 3})});
    EXPECT_EQ(Slot(ChInB, 11).Response, Expected(false, 3, 300));

    // While controls update the curve follows but nothing is stored or sent.
    form->ControlsUpdating = true;
    PickSlope(LowCutSlope(ChOut1), 0);
    form->ControlsUpdating = false;
    EXPECT_TRUE(TakeFrames().empty());
    EXPECT_EQ(form->Model.GetCrossover(ChOut1).HighPass.Type, 10);
    EXPECT_EQ(Slot(ChOut1, 10).Response, Expected(true, 1, 0));
}

TEST_F(CrossoverEditorTest, TheWheelChangesNoSlope)
{
    TRzComboBox &combo = LowCutSlope(ChOut2);
    TInputRouter::MouseWheel(form.get(), 120, {}, combo.ClientToScreen(TPoint(5, 5)));
    TInputRouter::MouseWheel(form.get(), -120, {}, combo.ClientToScreen(TPoint(5, 5)));
    EXPECT_EQ(combo.ItemIndex(), 19);
    EXPECT_TRUE(TakeFrames().empty());
}

// A slope list as the main window has them (an edit part that takes no text outside its items)
// always names a slope: Backspace from the end of its text stops at the first letter, Backspace
// with the search text empty and Delete of the whole text change nothing, and only the Bypass
// button sends slope 0.
TEST_F(CrossoverEditorTest, NoEditingKeyInASlopeListTurnsItsFilterOff)
{
    const struct {
        const char *name;
        const char *slope;
        std::uint8_t code;
        std::uint8_t freqLow, freqHigh;  // the frequency index the filter has
        bool highPass;
    } filters[] = {
        {.name = "high-pass",
         .slope = "rzcLowCutSlop",
         .code = HighPassCode,
         .freqLow = 0x00,
         .freqHigh = 0x00,
         .highPass = true},
        {.name = "low-pass",
         .slope = "rzcHighCutSlop",
         .code = LowPassCode,
         .freqLow = 0x2C,
         .freqHigh = 0x01,
         .highPass = false},
    };
    for (const auto &filter : filters) {
        SCOPED_TRACE(filter.name);
        TRzComboBox &combo = At<TRzComboBox>(filter.slope, ChOut1);
        combo.SetStyle(csDropDown);
        combo.SetAllowEdit(false);
        combo.SetText("LK -48");
        ASSERT_EQ(combo.ItemIndex(), 19);
        combo.SetFocus();
        TakeFrames();

        TInputRouter::Key(VK_END);
        for (int i = 0; i < 7; ++i)
            TInputRouter::Key(VK_BACK, {}, QChar(8));
        TInputRouter::Key(VK_ESCAPE, {}, QChar(27));
        TInputRouter::Key(VK_BACK, {}, QChar(8));
        TInputRouter::Key(VK_END);
        TInputRouter::Key(VK_HOME, {ssShift});
        TInputRouter::Key(VK_DELETE);
        TInputRouter::Key(VK_UP);

        // Each of the first five Backspaces sends the slope before it and the slope its search
        // finds: "LK -4" finds LK -48 (20), "LK -", "LK ", "LK" and "L" find LK -12 (5). The last
        // two, Esc and Backspace, and Delete send nothing; Up chooses BL -12 (4).
        std::vector<BSTM> expected;
        for (std::uint8_t slope : {20, 20, 20, 5, 5, 5, 5, 5, 5, 5, 4})
            expected.push_back(Frame(filter.code, {2, filter.freqLow, filter.freqHigh, slope}));
        EXPECT_EQ(TakeFrames(), expected);
        const CrossoverRecord x = form->Model.GetCrossover(ChOut1);
        EXPECT_EQ((filter.highPass ? x.HighPass : x.LowPass).Type, 4);
        EXPECT_EQ(combo.Text(), "BL -12");
    }
}

// The desktop's input method composes nothing in a slope list, whose whole text is selected when
// it gets the focus: a composition under way would take that text away and turn the filter off.
// Compositions that end with nothing (Esc, the last BackSpace) change nothing, committed Chinese is
// refused, committed letters search as typed ones ("l" finds LK -12, "r" nothing more). Every
// slope list of every channel.
TEST_F(CrossoverEditorTest, NoCompositionInASlopeListTurnsItsFilterOff)
{
    // A composition under way (empty: it ended with nothing), then the text committed.
    const auto compose = [](TRzComboBox &combo, std::initializer_list<const char *> preedits, const char *commit) {
        for (const char *preedit : preedits) {
            QInputMethodEvent composing(QString::fromUtf8(preedit), {});
            QCoreApplication::sendEvent(combo.Widget(), &composing);
        }
        QInputMethodEvent committed;
        committed.setCommitString(QString::fromUtf8(commit));
        QCoreApplication::sendEvent(combo.Widget(), &committed);
    };
    for (int channel = ChInA; channel <= ChOut4; ++channel)
        for (const bool highPass : {true, false}) {
            SCOPED_TRACE(ChannelSuffix(channel).toStdString() + (highPass ? " high-pass" : " low-pass"));
            TRzComboBox &combo = At<TRzComboBox>(highPass ? "rzcLowCutSlop" : "rzcHighCutSlop", channel);
            combo.SetStyle(csDropDown);
            combo.SetAllowEdit(false);
            combo.SetText("LK -48");
            combo.SetFocus();
            ASSERT_EQ(combo.SelLength(), 6);
            TakeFrames();

            compose(combo, {"b", "", "n", "ni"}, "你");
            compose(combo, {"b", "", "l", "lr"}, "lr");

            const PassFilterRecord filter =
                highPass ? form->Model.GetCrossover(channel).HighPass : form->Model.GetCrossover(channel).LowPass;
            EXPECT_EQ(TakeFrames(), (std::vector<BSTM>{Frame(highPass ? HighPassCode : LowPassCode,
                                                             {static_cast<std::uint8_t>(channel),
                                                              static_cast<std::uint8_t>(filter.Freq & 0xFF),
                                                              static_cast<std::uint8_t>(filter.Freq >> 8), 5})}));
            EXPECT_EQ(filter.Type, 5);
            EXPECT_EQ(combo.Text(), "LK -12");
        }
}

TEST_F(CrossoverEditorTest, ALinkGroupStoresTheCrossoverForEveryMemberAndSendsOnce)
{
    form->ControlsUpdating = true;
    form->Model.SetLinkMask(ChOut1, 0b0011);
    form->ControlsUpdating = false;
    LowCutBar(ChOut1).SetPosition(120);
    EXPECT_EQ(TakeFrames(), std::vector<BSTM>{Frame(HighPassCode, {2, 120, 0x00, 20})});
    EXPECT_EQ(form->Model.GetCrossover(ChOut2).HighPass.Freq, 120);
    EXPECT_EQ(form->Model.GetCrossover(ChOut2).HighPass.Type, 20);
    EXPECT_EQ(form->Model.GetCrossover(ChOut3).HighPass.Freq, form->Model.GetCrossover(ChOut4).HighPass.Freq);
}

}  // namespace

namespace {

// The Out pages with bands, a band selected and both crossovers set render in many colours; the
// pictures go to pages_PageTestEq_<page>.png in the working folder for a person to look at.
TEST_F(CrossoverEditorTest, OutPagesRenderWithABandSelectedAndCrossoversSet)
{
    const PeqBandRecord bands[] = {
        {.Gain = 180, .Freq = 40, .Q = 20, .Type = 0},  {.Gain = 60, .Freq = 90, .Q = 35, .Type = 0},
        {.Gain = 150, .Freq = 140, .Q = 10, .Type = 1}, {.Gain = 90, .Freq = 190, .Q = 45, .Type = 0},
        {.Gain = 200, .Freq = 250, .Q = 10, .Type = 2},
    };
    for (int c : {ChOut1, ChOut2}) {
        for (std::size_t b = 0; b < std::size(bands); ++b) {
            form->ControlsUpdating = true;
            form->Model.SetPeqBand(c, static_cast<int>(b), bands[b], 0);
            const PeqBandRecord &r = bands[b];
            Table(c).SetEqParamValue(static_cast<int>(b), IndexToFreq(r.Freq), r.Q, IndexToGain(r.Gain), r.Type, false);
            form->ControlsUpdating = false;
        }
        form->Pages.DrawPeqCurves(&PlotControl(c));
        PickSlope(LowCutSlope(c), 9);
        LowCutBar(c).SetPosition(60);
        PickSlope(At<TRzComboBox>("rzcHighCutSlop", c), 17);
        At<TAdvTrackBar>("isHighCutFreq", c).SetPosition(270);
        Tick();
    }
    TInputRouter::Click(form.get(), BandButton(ChOut2, 3).ClientToParent(TPoint(5, 5), form.get()));
    TInputRouter::Click(form.get(), BandButton(ChOut1, 1).ClientToParent(TPoint(5, 5), form.get()));
    for (const char *page : {"Out1", "Out2"}) {
        const QImage image = RenderControlImage(&Control<TPanel>(QStringLiteral("plPage") + page));
        ASSERT_FALSE(image.isNull());
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 40u) << page;
        image.save(QStringLiteral("pages_PageTestEq_%1.png").arg(QString::fromLatin1(page)));
    }
}

}  // namespace
