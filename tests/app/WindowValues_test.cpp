// The running editor holds what its forms cannot: the response plots, connected to the simulated
// processor, draw their grid, frequency labels and markers where the curve model puts each frequency
// and their curves to the right edge; the values code sets at start (layout rules, column widths,
// the transfer plot's traces) are there; the Matrix page's overview rows stand on black with
// every text readable, at the minimum size and a larger one (matrix_overview_<size>.png in the
// working folder, for a person to look at); the preset lists show the rows their forms hold
// (preset_list_<form>.png); the splash shows while the main form is read and is gone when the main
// window first shows.

#include "EditorUser.h"

#include "curves/LMyFFTDrawPhase.h"
#include "curves/MyPEQAllpass.h"
#include "curves/Plot.h"
#include "device/GlobalConstants.h"
#include "dialogs/FPresetList.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FStorePreset.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ControlsRender.h"
#include "platform/ui/ControlsWinControl.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/ValueListEditor.h"
#include "plotlib/channels/iXYPlotChannel.h"
#include "plotlib/plot/iXYPlot.h"
#include "widgets/graphics/AdvSmoothSplashScreen.h"
#include "widgets/graphics/AdvTrackBar.h"
#include "widgets/graphics/CurvyEdit.h"
#include "widgets/graphics/SplashScreenWindow.h"
#include "widgets/skinned/RzBmpBtn.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

// Inside the namespace of the user's steps (EditorUser.h), which the tests below call by their short names.
namespace editor_user {
namespace {

template <class T>
T &Named(const QString &name)
{
    auto *control = dynamic_cast<T *>(fmMain->FindComponent(name));
    if (!control)
        throw std::runtime_error("no control " + name.toStdString());
    return *control;
}

QRgb Rgb(TColor colour)
{
    const auto c = static_cast<std::uint32_t>(colour);
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c >> 16 & 0xFF));
}

// ---- Response plots ----------------------------------------------------------------------------------------

// The plot on its page, drawn: the image and where its curve area lies.
struct DrawnPlot {
    LMyFFTDrawPhase *control = nullptr;
    QImage image;
    TPoint origin;
    int width = 0;
    int height = 0;

    explicit DrawnPlot(LMyFFTDrawPhase &plot)
        : control(&plot), image(RenderControlImage(&plot).convertToFormat(QImage::Format_RGB32)),
          origin(plot.GetPlotOrigin()), width(plot.GetPlotWidth()), height(plot.GetPlotHeight())
    {}
    // Where the curve model puts a frequency, in control pixels.
    int CurveX(double hz) const { return origin.X + static_cast<int>(control->ScreenX(FrequencyToCurveX(hz))); }
    // The column near `x` that holds the most pixels of the colour down the curve area.
    int LineNear(int x, TColor colour, int &count) const
    {
        int best = -1;
        count = 0;
        for (int cx = x - 4; cx <= x + 4; ++cx) {
            int n = 0;
            for (int y = origin.Y + 1; y < origin.Y + height - 1; ++y)
                n += image.valid(cx, y) && image.pixel(cx, y) == Rgb(colour);
            if (n > count) {
                count = n;
                best = cx;
            }
        }
        return best;
    }
    // The middle of the ink of the frequency label that starts at page x `left` (below the curves).
    double LabelMiddle(int left) const
    {
        const QRgb ink = Rgb(control->AxisLabelFont()->Color());
        const auto inked = [&](int x) {
            for (int y = origin.Y + height; y < image.height(); ++y)
                if (image.pixel(x, y) == ink)
                    return true;
            return false;
        };
        int first = -1, last = -1;
        for (int x = std::max(0, origin.X + left - 2); x < image.width(); ++x) {
            if (inked(x)) {
                if (first < 0)
                    first = x;
                last = x;
            } else if (first >= 0 && x - last > 3) {
                break;
            }
        }
        return first < 0 ? -1.0 : (first + last) / 2.0;
    }
};

// The frequency a label names: "20Hz", "1.5KHz".
double LabelFrequency(const QString &text)
{
    const bool kilo = text.endsWith(QLatin1String("KHz"));
    return text.chopped(kilo ? 3 : 2).toDouble() * (kilo ? 1000.0 : 1.0);
}

// Every frequency label and every vertical grid line in the curve area (20, 30, ... 90 Hz, 100,
// 200, ... 20 kHz; the decades in the axis colour) stands within a pixel of where the curve model
// puts its frequency. 10 Hz lies left of the curve area, so neither its line nor a label is drawn.
void ExpectGridOnTheCurvesScale(const DrawnPlot &plot, const std::string &name)
{
    EXPECT_LT(plot.control->ScreenX(FrequencyToCurveX(10.0)), 0.0) << name << ": 10 Hz";
    int lines = 0;
    for (double decade = 10.0; decade < 1e5; decade *= 10.0)
        for (int step = 1; step <= 9; ++step) {
            const double hz = step * decade;
            const int x = plot.CurveX(hz);
            if (x <= plot.origin.X + 1 || x >= plot.origin.X + plot.width - 2)
                continue;
            ++lines;
            const TColor colour = step == 1 ? plot.control->AxisColor() : plot.control->GridColor();
            int count = 0;
            const int line = plot.LineNear(x, colour, count);
            EXPECT_GT(count, plot.height / 2) << name << ": no grid line near " << hz << " Hz";
            EXPECT_LE(std::abs(line - x), 1)
                << name << ": the " << hz << " Hz line at " << line << ", the curves at " << x;
        }
    EXPECT_GE(lines, 27) << name << ": grid lines from 20 Hz to 20 kHz";
    const auto &labels = plot.control->DrawnXLabels();
    for (const char *needed : {"100Hz", "1KHz", "10KHz"})
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                [&](const TDrawnText &t) { return t.Text == QLatin1String(needed); }))
            << name << ": no label " << needed;
    for (const TDrawnText &label : labels) {
        const int x = plot.CurveX(LabelFrequency(label.Text));
        const double middle = plot.LabelMiddle(label.X);
        EXPECT_LE(std::abs(middle - x), 1.0)
            << name << ": " << label.Text.toStdString() << " centred at " << middle << ", the curves at " << x;
    }
}

// A curve of the colour reaches the curve area's right edge.
void ExpectCurveToTheRightEdge(const DrawnPlot &plot, TColor colour, const std::string &name)
{
    const double right = plot.control->ScreenX(4095.0);
    EXPECT_GE(right, plot.width) << name << ": the last point of a curve lies inside the area";
    const int x = plot.origin.X + plot.width - 1;
    int found = 0;
    for (int y = plot.origin.Y; y < plot.origin.Y + plot.height; ++y)
        found += plot.image.pixel(x, y) == Rgb(colour);
    EXPECT_GT(found, 0) << name << ": no curve in the area's last column";
}

TEST(WindowValues, ThePlotsDrawGridLabelsMarkersAndCurvesWhereTheCurveModelPutsEachFrequency)
{
    EditorRun run;
    SimulatedProcessor processor(Link::Tcp, run);
    ConnectSteps(run, processor);
    SettledStep(run, processor, "read");
    run.Step(
        "channel plots", [] { return SessionSettled(); },
        [] {
            const QStringList suffixes = {"InA", "InB", "Out1", "Out2", "Out3", "Out4"};
            const LUnitControl &model = fmMain->Session().Model();
            for (int ch = 0; ch < 6; ++ch) {
                const std::string name = suffixes[ch].toStdString();
                Click(Named<TRzBmpButton>("rzbMenu" + suffixes[ch]));
                const DrawnPlot plot(Named<LMyFFTDrawPhase>("fftDraw" + suffixes[ch]));
                ExpectGridOnTheCurvesScale(plot, name);
                ExpectCurveToTheRightEdge(plot, static_cast<TColor>(ChannelColors[ch]), name);
                // Band 5's marker (not the selected band) stands on its frequency.
                const int band = 4;
                const int x = plot.CurveX(IndexToFreq(model.GetPeqBand(ch, band).Freq));
                const TPoint marker = plot.control->GetBlockPos(band);
                double sum = 0;
                int count = 0;
                for (int dy = -6; dy <= 6; ++dy)
                    for (int dx = -8; dx <= 8; ++dx) {
                        const int px = plot.origin.X + marker.X + dx, py = plot.origin.Y + marker.Y + dy;
                        if (plot.image.valid(px, py) && plot.image.pixel(px, py) == Rgb(BandColors[band])) {
                            sum += px;
                            ++count;
                        }
                    }
                ASSERT_GT(count, 0) << name << ": band 5's marker not drawn";
                EXPECT_LE(std::abs(sum / count - x), 1.0) << name << ": band 5's marker off its frequency";
            }
            Click(Named<TRzBmpButton>("rzbMenuGain"));
            for (const char *gain : {"fftDrawGainIn", "fftDrawGainOut"}) {
                const DrawnPlot plot(Named<LMyFFTDrawPhase>(QLatin1String(gain)));
                ExpectGridOnTheCurvesScale(plot, gain);
                // In A and Out 1 are on at start.
                ExpectCurveToTheRightEdge(plot, static_cast<TColor>(ChannelColors[gain[11] == 'I' ? 0 : 2]), gain);
            }
        });
    run.Close();
    EXPECT_EQ(run.Start(), 0);
}

// ---- Values set at run time ---------------------------------------------------------------------------------

// The width of a text in the font of an edit, against the room inside it.
int TextWidth(TFont *font, const QString &text)
{
    TBitmap bitmap;
    bitmap.SetSize(1, 1);
    bitmap.Canvas()->Font()->Assign(font);
    return bitmap.Canvas()->TextWidth(text);
}

TEST(WindowValues, TheRunningWindowsHoldTheValuesCodeSets)
{
    EditorRun run;
    run.Step(
        "shown", [] { return fmMain && fmMain->Visible(); },
        [] {
            // The layout rules at the minimum size: every delay line 475 wide; the outputs' from 46.
            for (const char *line : {"lbDelayLineInA", "lbDelayLineInB", "lbDelayLineOut1", "lbDelayLineOut4"})
                EXPECT_EQ(Named<TControl>(QLatin1String(line)).Width(), 475) << line;
            EXPECT_EQ(Named<TControl>("lbDelayLineOut2").Left(), 46);
            // Every fader of the main window leaves its ground undrawn (clNone).
            int faders = 0;
            for (int i = 0; i < fmMain->ComponentCount(); ++i)
                if (auto *fader = dynamic_cast<TAdvTrackBar *>(fmMain->Components(i))) {
                    EXPECT_EQ(fader->Color(), clNone) << fader->Name().toStdString();
                    ++faders;
                }
            EXPECT_EQ(faders, 64);
            // The preset lists' columns, 69 and 126 pixels.
            for (TValueListEditor *list : {fmStorePreset->vledPresetName, fmRecallPreset->vledPresetName}) {
                EXPECT_EQ(list->ColWidths(0), 69);
                EXPECT_EQ(list->ColWidths(1), 126);
            }
            // The transfer plot: the curve white and two pixels wide, the knee dotted with markers
            // of size 5.
            auto &comp = Named<TiXYPlot>("ipComp");
            EXPECT_EQ(comp.GetChannel(0)->Color(), clWhite);
            EXPECT_EQ(comp.GetChannel(0)->TraceLineWidth(), 2);
            EXPECT_EQ(comp.GetChannel(1)->TraceLineStyle(), iplsDot);
            EXPECT_TRUE(comp.GetChannel(1)->MarkersVisible());
            EXPECT_EQ(comp.GetChannel(1)->MarkersSize(), 5);
            // The band tables' columns and rows follow from their size: 93-pixel fields, rows of
            // 29 (inputs) and 26 (outputs) pixels; "20.16KHz" fits a frequency field.
            for (const char *name : {"peqPeqInA", "peqPeqOut1"}) {
                auto &table = Named<TMyPEQAllpass>(QLatin1String(name));
                EXPECT_EQ(table.FrequencyEdit(0)->Width(), 93) << name;
                EXPECT_EQ(table.FrequencyEdit(1)->Top() - table.FrequencyEdit(0)->Top(),
                          table.GetChannelNumber() == 8 ? 29 : 26)
                    << name;
                EXPECT_LE(TextWidth(table.FrequencyEdit(0)->Font(), "20.16KHz"), table.FrequencyEdit(0)->ClientWidth())
                    << name;
            }
            // The longest texts of the frequency boxes fit them.
            for (const char *name : {"cvdHighCutFreqOut1", "cvdEqFreqOut1"}) {
                auto &box = Named<TCurvyEdit>(QLatin1String(name));
                for (const char *text : {"20.16KHz", " 630.0Hz"})
                    EXPECT_LE(TextWidth(box.Edit()->Font(), text), box.Edit()->ClientWidth()) << name << " " << text;
            }
        });
    run.Close();
    EXPECT_EQ(run.Start(), 0);
}

// ---- Matrix page ------------------------------------------------------------------------------------------------

// Where a control lies in the image of one of its ancestors.
TRect RectIn(const TControl &control, const TControl &ancestor)
{
    int x = 0, y = 0;
    for (const TControl *c = &control; c && c != &ancestor; c = c->Parent()) {
        x += c->Left();
        y += c->Top();
    }
    return TRect(x, y, x + control.Width(), y + control.Height());
}

// The contrast ratio of two colours by their relative luminance (1 to 21).
double Contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const char *const Suffixes[] = {"InA", "InB", "Out1", "Out2", "Out3", "Out4"};

// One block of an overview row by the layout rules, for extra width w: its controls, left and width.
struct RowBlock {
    QString control;
    int left;
    int width;
};

std::vector<RowBlock> RowBlocks(int c, int w)
{
    const QString s = QLatin1String(Suffixes[c]);
    std::vector<RowBlock> blocks;
    const auto block = [&](const char *kind, int left, int width) {
        blocks.push_back({"lbMatrix" + QLatin1String(kind) + s, left, width});
        blocks.push_back({"spMatrix" + QLatin1String(kind) + s, left, width});
    };
    if (c < 2) {
        const struct {
            const char *kind;
            int base;
        } steps[] = {{"Gain", 77}, {"Mute", 134}, {"HpLp", 191}, {"Peq", 248}, {"Phase", 305}, {"Delay", 362}};
        for (int k = 2; k <= 7; ++k)
            block(steps[k - 2].kind, w / 3 * k / 8 + steps[k - 2].base, w / 21 + 50);
        blocks.push_back({"lbMatrixChName" + s, w / 24, w / 21 + 70});
        blocks.push_back({"lbMatrixName" + s, w / 24, w / 21 + 70});
        blocks.push_back({"spMatrixName" + s, w / 24, w / 21 + 58});
    } else {
        const struct {
            const char *kind;
            int base;
        } steps[] = {{"Xover", 2},   {"Peq", 61},    {"Gain", 121}, {"Comp", 180},
                     {"Phase", 240}, {"Delay", 298}, {"Mute", 359}};
        for (int k = 0; k <= 6; ++k)
            block(steps[k].kind, w / 3 * k / 9 + steps[k].base, w / 3 / 8 + 50);
        blocks.push_back({"lbMatrixName" + s, w / 3 * 7 / 9 + 418, w / 3 / 8 + 80});
        blocks.push_back({"lbMatrixChName" + s, w / 3 * 7 / 9 + 419, w / 3 / 8 + 80});
        blocks.push_back({"spMatrixName" + s, w / 3 * 7 / 9 + 416, w / 3 / 8 + 58});
    }
    return blocks;
}

// The overview rows at the window's size: where the layout rules put each row and its blocks; the
// row's own ground black wherever no block covers it; every text of the row standing out from what
// lies behind it.
void ExpectOverviewRows(const std::string &when)
{
    const int w = fmMain->Width() - 1118, h = fmMain->Height() - 720;
    auto &page = Named<TWinControl>("rzgFftMatrix");
    const QImage image = RenderControlImage(&page).convertToFormat(QImage::Format_RGB32);
    image.save(QStringLiteral("matrix_overview_%1.png").arg(QString::fromStdString(when)));
    for (int c = 0; c < 6; ++c) {
        const std::string row = when + " plMatrix" + Suffixes[c];
        auto &panel = Named<TWinControl>(QStringLiteral("plMatrix") + QLatin1String(Suffixes[c]));
        EXPECT_EQ(panel.Top(), c < 2 ? h / 4 * (c + 1) + 110 * c + 70 : h / 5 * (c - 1) + 57 * c - 74) << row;
        EXPECT_EQ(panel.Left(), c < 2 ? 48 : 2 * w / 3 + 561) << row;
        EXPECT_EQ(panel.Width(), c < 2 ? w / 3 + 415 : w / 3 + 510) << row;
        for (const RowBlock &block : RowBlocks(c, w)) {
            auto &control = Named<TControl>(block.control);
            EXPECT_EQ(control.Left(), block.left) << when << " " << block.control.toStdString();
            EXPECT_EQ(control.Width(), block.width) << when << " " << block.control.toStdString();
        }
        const TRect area = RectIn(panel, page);
        std::vector<TRect> covered;
        for (int i = 0; i < panel.ControlCount(); ++i)
            covered.push_back(RectIn(*panel.Controls(i), page));
        int ground = 0, notBlack = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x) {
                if (std::any_of(covered.begin(), covered.end(), [&](const TRect &r) {
                        return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
                    }))
                    continue;
                ++ground;
                notBlack += image.pixel(x, y) != qRgb(0, 0, 0);
            }
        EXPECT_GT(ground, 0) << row;
        EXPECT_EQ(notBlack, 0) << row << ": " << notBlack << " of " << ground << " ground pixels are not black";
        for (int i = 0; i < panel.ControlCount(); ++i) {
            auto *label = dynamic_cast<TLabel *>(panel.Controls(i));
            if (!label)
                continue;
            const TRect r = RectIn(*label, page);
            const QRgb ink = Rgb(label->Font()->Color());
            std::map<QRgb, int> behind;
            int inked = 0;
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x) {
                    const QRgb p = image.pixel(x, y);
                    if (p == ink)
                        ++inked;
                    else
                        ++behind[p];
                }
            const auto ground = std::max_element(behind.begin(), behind.end(),
                                                 [](const auto &a, const auto &b) { return a.second < b.second; });
            const std::string name = when + " " + label->Name().toStdString();
            EXPECT_GE(inked, 10) << name << ": no text drawn in its colour";
            ASSERT_NE(ground, behind.end()) << name;
            EXPECT_GE(Contrast(ink, ground->first), 4.5)
                << name << ": text " << std::hex << ink << " on " << ground->first;
        }
    }
}

TEST(WindowValues, TheMatrixOverviewRowsStandOnBlackWithEveryTextReadableAtAnySize)
{
    EditorRun run;
    run.Step(
        "shown", [] { return fmMain && fmMain->Visible(); },
        [] {
            Click(Named<TRzBmpButton>("rzbMenuMatrix"));
            ExpectOverviewRows("1118x720");
            fmMain->SetBounds(fmMain->Left(), fmMain->Top(), 1400, 900);
            ExpectOverviewRows("1400x900");
        });
    run.Close();
    EXPECT_EQ(run.Start(), 0);
}

// ---- Preset lists -----------------------------------------------------------------------------------------------

// The rows a list starts with: U01..U31 after `factoryRows` rows of the factory preset F00.
QStringList DefaultPresetRows(int factoryRows)
{
    QStringList rows;
    for (int row = 0; row < factoryRows + 31; ++row)
        rows << (row < factoryRows
                     ? QStringLiteral("     F%1=  Default Preset").arg(row, 2, 10, QLatin1Char('0'))
                     : QStringLiteral("     U%1=  Default Preset").arg(row - factoryRows + 1, 2, 10, QLatin1Char('0')));
    return rows;
}

// The lists show the rows their forms hold, the part before "=" in the key column; a row setter
// changes the name bytes of its row and nothing else.
TEST(WindowValues, ThePresetListsShowTheRowsOfTheirFormsAndTheRowSettersKeepThem)
{
    struct Case {
        const char *form;
        const char *button;
        TfmPresetList *(*list)();
        int factoryRows;
    };
    const Case cases[] = {
        {.form = "fmStorePreset",
         .button = "bStore",
         .list = []() -> TfmPresetList * { return fmStorePreset; },
         .factoryRows = 0},
        {.form = "fmRecallPreset",
         .button = "bRecall",
         .list = []() -> TfmPresetList * { return fmRecallPreset; },
         .factoryRows = 1},
    };
    EditorRun run;
    run.Step(
        "shown", [] { return fmMain && fmMain->Visible(); },
        [&] {
            for (const Case &c : cases) {
                const QStringList rows = DefaultPresetRows(c.factoryRows);
                TestScript::ExpectModal(c.form, [&](TCustomForm &) {
                    TfmPresetList &list = *c.list();
                    TValueListEditor &grid = *list.vledPresetName;
                    EXPECT_EQ(grid.Strings()->Text(), rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
                        << c.form;
                    ASSERT_EQ(grid.RowCount(), rows.size() + 1) << c.form;
                    for (int r = 0; r < rows.size(); ++r) {
                        EXPECT_EQ(grid.Cells(0, r + 1), rows[r].section(u'=', 0, 0)) << c.form << " row " << r;
                        EXPECT_EQ(grid.Cells(1, r + 1), QStringLiteral("  Default Preset")) << c.form << " row " << r;
                    }
                    const QImage shown = RenderControlImage(&grid);
                    EXPECT_FALSE(shown.isNull()) << c.form;
                    shown.save(QStringLiteral("preset_list_%1.png").arg(QLatin1String(c.form)));
                    // The fifth row takes a name; the text keeps 27 bytes a row, the others as they were.
                    list.SetRowName(4, "Main          ");
                    QStringList named = rows;
                    named[4] = named[4].left(11) + QStringLiteral("Main          ");
                    EXPECT_EQ(grid.Strings()->Text(), named.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
                        << c.form;
                    list.SetRowName(4, "Default Preset");
                    list.bnCancel->Click();
                });
                Click(Named<TRzBmpButton>(QLatin1String(c.button)));
                EXPECT_EQ(TestScript::Pending(), 0) << c.form;
            }
        });
    run.Close();
    EXPECT_EQ(run.Start(), 0);
}

// ---- Splash screen ----------------------------------------------------------------------------------------------

// The order in which the splash window and the main window show and go.
class WindowEvents : public QObject {
public:
    WindowEvents() { qApp->installEventFilter(this); }
    ~WindowEvents() override { qApp->removeEventFilter(this); }
    std::vector<std::string> events;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget || !widget->isWindow())
            return false;
        TWinControl *control = FindControlOfWidget(widget);
        const char *what = dynamic_cast<TSplashScreenWindow *>(control) ? "splash"
                           : control && control == fmMain               ? "main"
                                                                        : nullptr;
        if (what)
            events.push_back(std::string(what) + (event->type() == QEvent::Show ? " shown" : " hidden"));
        return false;
    }
};

// The band buttons, the crossovers' bypass buttons and the mute and polarity buttons share group
// indices; a click on one never pops up a button of another cluster on the same page.
TEST(WindowValues, AClickOnAPageButtonPopsUpOnlyTheButtonsOfItsOwnCluster)
{
    struct Case {
        const char *page;
        const char *held;
        const char *clicked;
    };
    const Case cases[] = {
        {.page = "rzbMenuInB", .held = "rzbMuteInB", .clicked = "rzbEq3InB"},
        {.page = "rzbMenuInA", .held = "rzbPhaseInA", .clicked = "rzbEq2InA"},
        {.page = "rzbMenuOut1", .held = "rzbLowCutBypassOut1", .clicked = "rzbHighCutBypassOut1"},
        {.page = "rzbMenuOut1", .held = "rzbHighCutBypassOut1", .clicked = "rzbEq4Out1"},
    };
    EditorRun run;
    run.Step(
        "shown", [] { return fmMain && fmMain->Visible(); },
        [&] {
            for (const Case &c : cases) {
                Click(Named<TRzBmpButton>(QLatin1String(c.page)));
                auto &held = Named<TRzBmpButton>(QLatin1String(c.held));
                auto &clicked = Named<TRzBmpButton>(QLatin1String(c.clicked));
                clicked.SetDown(false);
                held.SetDown(true);
                Click(clicked);
                EXPECT_TRUE(clicked.Down()) << c.clicked;
                EXPECT_TRUE(held.Down()) << c.clicked << " popped up " << c.held;
                held.SetDown(false);
            }
        });
    run.Close();
    EXPECT_EQ(run.Start(), 0);
}

TEST(WindowValues, TheSplashShowsWhileTheMainFormIsReadAndGoesAtItsFirstShow)
{
    WindowEvents windows;
    EditorRun run;
    run.Step(
        "shown", [] { return fmMain && fmMain->Visible(); },
        [&] {
            auto *shown = dynamic_cast<TAdvSmoothSplashScreen *>(fmMain->FindComponent("asScreenTROV316"));
            auto *never = dynamic_cast<TAdvSmoothSplashScreen *>(fmMain->FindComponent("asScreen"));
            ASSERT_TRUE(shown && never);
            EXPECT_FALSE(shown->Showing());
            EXPECT_FALSE(never->Showing());
            // The clock stood still: the main window's show closed it, not the time-out.
            EXPECT_LT(TManualClock::Milliseconds(), 100u);
            const std::vector<std::string> expected = {"splash shown", "splash hidden", "main shown"};
            std::vector<std::string> first(windows.events.begin(),
                                           windows.events.begin() + std::min<std::size_t>(3, windows.events.size()));
            EXPECT_EQ(first, expected);
        });
    run.Close();
    EXPECT_EQ(run.Start(), 0);
}

}  // namespace
}  // namespace editor_user
