// What the user reads on the real window (the editor on Xvfb with openbox, against the simulated
// processor), from the pixels on the screen: a typed delay of 680 ms shows whole in its box and,
// once the focus has left the box, as the program shows it; a value box the focus has left keeps
// its selection drawn, a dialog's field does not; the Comp page's column heads are bold in one
// weight, and the key help's arrows stand as tall as the brackets around them.

#include "desktop/Editor.h"

#include "platform/runtime/Colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace desktop {
namespace {

// The inks of the texts read here: the boxes' black, the Comp page's and the key help's white.
constexpr QRgb kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;

// The runs of columns holding `ink`, left to right: each is one glyph where glyphs stand apart.
struct Column {
    int left, right;  // [left, right)
    int top, bottom;  // rows of ink: [top, bottom)
};
std::vector<Column> Glyphs(const QImage &image, QRgb ink)
{
    std::vector<Column> glyphs;
    for (int x = 0; x < image.width(); ++x) {
        int top = image.height(), bottom = 0;
        for (int y = 0; y < image.height(); ++y)
            if ((image.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF))
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
        if (top >= bottom)
            continue;
        if (!glyphs.empty() && glyphs.back().right == x) {
            Column &g = glyphs.back();
            g.right = x + 1, g.top = std::min(g.top, top), g.bottom = std::max(g.bottom, bottom);
        } else {
            glyphs.push_back({x, x + 1, top, bottom});
        }
    }
    return glyphs;
}

// Of the horizontal runs of ink in the picture, the share one pixel long: a stroke of a regular
// face at window sizes, where a bold one is two.
double ThinShare(const QImage &image, QRgb ink)
{
    int runs = 0, thin = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width();) {
            int length = 0;
            while (x + length < image.width() && (image.pixel(x + length, y) & 0xFFFFFF) == (ink & 0xFFFFFF))
                ++length;
            if (length > 0)
                ++runs, thin += length == 1;
            x += std::max(length, 1);
        }
    return runs ? static_cast<double>(thin) / runs : 1.0;
}

QRgb RgbOf(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

// The box around the pixels of the selection's colour; empty when none is drawn.
QRect SelectionBand(const QImage &image)
{
    QRect band;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (RgbOf(clHighlight) & 0xFFFFFF))
                band |= QRect(x, y, 1, 1);
    return band;
}

// A field as it shows with `band` selected, from the field showing the same text unselected: its
// black text in the selected text's colour on the selection's colour there.
QImage Selected(const QImage &unselected, const QRect &band)
{
    QImage shown = unselected.convertToFormat(QImage::Format_RGB32);
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            shown.setPixel(x, y, (shown.pixel(x, y) & 0xFFFFFF) == 0 ? RgbOf(clHighlightText) : RgbOf(clHighlight));
    return shown;
}

class Lettering : public Editor {
protected:
    void SetUp() override
    {
        Editor::SetUp();
        if (!HasFatalFailure())
            StartConnected();
    }
    // Where a control of the main form lies on the screen; `size` for one that sizes itself.
    QRect OnScreen(const char *control, QSize size = {}) const
    {
        QRect r = ControlRect(Form("TfmMain"), QLatin1String(control));
        if (size.isValid())
            r.setSize(size);
        EXPECT_FALSE(r.isEmpty()) << control;
        return r.translated(desk->ClientRect(main).topLeft() + QPoint(0, kMenuBarHeight));
    }
    void Click(const char *control) { desk->Click(OnScreen(control).center()); }
    // The edit of a delay box: 6 pixels in from each rounded end, 5 down, 18 high.
    QRect Field(const char *box) const
    {
        const QRect r = OnScreen(box);
        return {r.left() + 6, r.top() + 5, r.width() - 14, 18};
    }
    // Clears a delay box, types `text` into it and takes it with Enter.
    void TypeDelay(const char *box, const char *text)
    {
        Click(box);
        desk->Key("End");
        for (int i = 0; i < 12; ++i)
            desk->Key("BackSpace");
        desk->Type(text);
        desk->Key("Return");
    }
    // What Shown() waits for in a text drawn in `ink`: `least` glyphs at least, `most` at the most.
    static std::function<bool(const QImage &)> GlyphsIn(QRgb ink, std::size_t least,
                                                        std::size_t most = std::numeric_limits<std::size_t>::max())
    {
        return [=](const QImage &text) {
            const std::size_t n = Glyphs(text, ink).size();
            return n >= least && n <= most;
        };
    }
    // Home, then Shift+Right `n` times: the first `n` characters selected.
    void SelectFirst(int n)
    {
        desk->Key("Home");
        for (int i = 0; i < n; ++i)
            desk->Key("Right", {"Shift_L"});
    }
    // The field, which showed `unselected` without a selection, shows the same with its first three
    // glyphs drawn selected; `what` names it in the report and the pictures kept.
    void ExpectFirstSelected(const QRect &field, const QImage &unselected, const char *what)
    {
        SCOPED_TRACE(what);
        QImage shown;
        QRect band;
        const bool drawn = Until([&] {
            shown = desk->Grab(field).convertToFormat(QImage::Format_RGB32);
            band = SelectionBand(shown);
            return !band.isEmpty() && shown == Selected(unselected, band);
        });
        unselected.save(QString::fromStdString(Path(what) + "-unselected.png"));
        shown.save(QString::fromStdString(Path(what) + "-shown.png"));
        ASSERT_FALSE(band.isEmpty()) << "no selection drawn without the focus";
        EXPECT_TRUE(drawn) << "the text is not shown as before with the selection drawn over it";
        const std::vector<Column> glyphs = Glyphs(unselected, kBlack);
        ASSERT_GE(glyphs.size(), 4u);
        EXPECT_LE(band.left(), glyphs[0].left) << "the selection leaves out the first glyph";
        EXPECT_GE(band.right() + 1, glyphs[2].right) << "the selection leaves out the third glyph";
        EXPECT_LE(band.right() + 1, glyphs[3].left) << "the selection reaches into the fourth glyph";
    }
};

TEST_F(Lettering, ATypedDelayOf680MillisecondsShowsWholeInItsBox)
{
    Click("rzbMenuDelay");
    TypeDelay("cvdDelayOut4", "680");
    Click("lbShowIdNumber");  // the box loses the focus: no caret over the text
    const QRect field = Field("cvdDelayOut4");
    const QImage shown = Shown(main, field, GlyphsIn(kBlack, 9, 9));
    const std::vector<Column> glyphs = Glyphs(shown, kBlack);
    shown.save(QString::fromStdString(Path("delay-box.png")));
    ASSERT_EQ(glyphs.size(), 9u) << "\"680.000 ms\" is nine glyphs";
    const int leftGap = glyphs.front().left, rightGap = field.width() - glyphs.back().right;
    EXPECT_LE(std::abs(leftGap - rightGap), 1) << "the text is not centred whole: " << leftGap << " pixels free on "
                                               << "the left, " << rightGap << " on the right";
}

// A delay typed into its box, taken with Enter and left, reads pixel for pixel as the program
// shows it when it sets the text (here by the unit buttons, m and back to ms): the caret that stood
// at the end of a text nearly as wide as the box scrolled nothing out of view for good.
TEST_F(Lettering, ADelayBoxTheFocusLeftShowsItsTextAsTheProgramSetsIt)
{
    struct Leaving {
        const char *name;
        const char *box;
        std::function<void()> leave;
    };
    const Leaving leavings[] = {
        {.name = "a click into the next box", .box = "cvdDelayOut1", .leave = [&] { Click("cvdDelayOut2"); }},
        {.name = "Tab", .box = "cvdDelayOut2", .leave = [&] { desk->Key("Tab"); }},
    };
    Click("rzbMenuDelay");
    std::vector<QImage> typed;
    for (const Leaving &l : leavings) {
        TypeDelay(l.box, "680");
        l.leave();
        typed.push_back(Shown(main, Field(l.box), GlyphsIn(kBlack, 9, 9)));
    }
    Click("rzbUnit1");
    Click("rzbUnit0");
    for (std::size_t i = 0; i < std::size(leavings); ++i) {
        const Leaving &l = leavings[i];
        const QImage set = Shown(main, Field(l.box), Showing(typed[i]));
        typed[i].save(QString::fromStdString(Path(l.box) + "-typed.png"));
        set.save(QString::fromStdString(Path(l.box) + "-set.png"));
        const auto firstWidth = [](const QImage &image) {
            const std::vector<Column> glyphs = Glyphs(image, kBlack);
            return glyphs.empty() ? 0 : glyphs.front().right - glyphs.front().left;
        };
        EXPECT_TRUE(typed[i] == set) << "\"680.000 ms\" typed and left by " << l.name << " in " << l.box
                                     << " shows its first glyph " << firstWidth(typed[i])
                                     << " pixels wide, set by the program " << firstWidth(set);
    }
}

// The Gain page's boxes (read-only, no exit handler): Out 1's, its first three characters
// selected, keeps them drawn selected once a click has put the focus into Out 2's box.
TEST_F(Lettering, AValueBoxTheFocusLeftForTheNextBoxKeepsItsSelectionDrawn)
{
    Click("rzbMenuGain");
    const QRect out1 = Field("cvdGainBackupOut1"), out2 = Field("cvdGainBackupOut2");
    const QImage out1Set = Shown(main, out1, GlyphsIn(kBlack, 1));
    Click("cvdGainBackupOut1");
    SelectFirst(3);
    ASSERT_TRUE(Until([&] { return !SelectionBand(desk->Grab(out1)).isEmpty(); })) << "Shift+Right selected nothing";
    Click("cvdGainBackupOut2");
    // Out 2's box shows a selection of its own: the focus is there, and Out 1's box has been drawn
    // without it (the window draws both in one go).
    SelectFirst(1);
    ASSERT_TRUE(Until([&] { return !SelectionBand(desk->Grab(out2)).isEmpty(); })) << "Out 2's box has no focus";
    ExpectFirstSelected(out1, out1Set, "gain-out1");
}

// Out 1's delay box, its first three characters selected, keeps them drawn selected while a dialog
// is the active window (a click into Out 2's box would take the entry and set the text anew).
// A field of the dialog, which hides its selection without the focus, shows its text as before
// once the focus is in the next field.
TEST_F(Lettering, ADelayBoxKeepsItsSelectionDrawnBehindADialogWhoseFieldsHideTheirs)
{
    Click("rzbMenuDelay");
    const QRect delay = Field("cvdDelayOut1");
    // The page has come once the box shows its value ("0.000 ms").
    const QImage delaySet = Shown(main, delay, GlyphsIn(kBlack, 4));
    ASSERT_GE(Glyphs(delaySet, kBlack).size(), 4u) << "no Delay page";
    Click("cvdDelayOut1");
    SelectFirst(3);
    ASSERT_TRUE(Until([&] { return !SelectionBand(desk->Grab(delay)).isEmpty(); })) << "Shift+Right selected nothing";

    Menu(6);  // Channel Name
    const Window names = Opened("Channel Name");
    ASSERT_NE(names, 0u);
    const auto fieldOf = [&](const char *edit) {
        return ControlRect(Form("TfmChNameList"), QLatin1String(edit))
            .translated(desk->ClientRect(names).topLeft())
            .adjusted(2, 2, -2, -2);  // inside the frame
    };
    // The dialog starts with the focus in its first field; these two have not had it.
    const QRect out1 = fieldOf("edMatrixChNameOut1"), out2 = fieldOf("edMatrixChNameOut2");
    const QImage out1Set = Shown(names, out1, GlyphsIn(kBlack, 1)), out2Left = Shown(names, out2, GlyphsIn(kBlack, 1));
    desk->Click(out1.center());
    SelectFirst(3);
    ASSERT_TRUE(Until([&] { return !SelectionBand(desk->Grab(out1)).isEmpty(); })) << "Shift+Right selected nothing";
    // The second field shows its caret: the focus is there.
    desk->Click(out2.center());
    ASSERT_TRUE(Until([&] { return desk->Grab(out2).convertToFormat(QImage::Format_RGB32) != out2Left; }))
        << "the second field never took the focus";
    QImage left;
    const bool hidden =
        Until([&] { return (left = desk->Grab(out1).convertToFormat(QImage::Format_RGB32)) == out1Set; });
    left.save(QString::fromStdString(Path("name-left.png")));
    EXPECT_TRUE(hidden) << "the dialog's field the focus left shows its text otherwise than before it was selected ("
                        << (SelectionBand(left).isEmpty() ? "no" : "a") << " selection drawn)";

    // All that the dialog showed came after the main window lost the focus.
    ExpectFirstSelected(delay, delaySet, "delay-out1");
}

TEST_F(Lettering, TheCompPageHeadsAreBoldInOneWeightAndTheKeyHelpArrowsStandTall)
{
    Click("rzbMenuComp");
    for (const char *head : {"lbCompThresholdOut1", "lbCompRatioOut1", "lbCompAttackOut1", "lbCompReleaseOut1"}) {
        const QImage drawn = Shown(main, OnScreen(head), GlyphsIn(kWhite, 1));
        drawn.save(QString::fromStdString(Path(head) + ".png"));
        EXPECT_LE(ThinShare(drawn, kWhite), 0.1)
            << head << " is drawn with one-pixel strokes (" << ThinShare(drawn, kWhite) << " of them)";
    }

    Click("rzbMenuInA");
    const QImage help = Shown(main, OnScreen("lbFftParamInA", QSize(320, 16)), GlyphsIn(kWhite, 9));
    const std::vector<Column> glyphs = Glyphs(help, kWhite);
    help.save(QString::fromStdString(Path("key-help.png")));
    // The text ends "(  ↑ / ↓  )": the last five glyphs are the brackets, the arrows and the slash.
    ASSERT_GT(glyphs.size(), 5u);
    const Column &close = glyphs[glyphs.size() - 1], &down = glyphs[glyphs.size() - 2], &up = glyphs[glyphs.size() - 4];
    const int bracket = close.bottom - close.top;
    for (const Column *arrow : {&up, &down})
        EXPECT_GE(5 * (arrow->bottom - arrow->top), 4 * bracket)
            << "an arrow " << arrow->bottom - arrow->top << " pixels tall beside a bracket " << bracket;
}

}  // namespace
}  // namespace desktop
