// What the user reads in the started editor, judged from drawn pixels (offscreen, 96 DPI): every
// value box and edit of the main window shows its widest value whole, every label the forms make
// bold is drawn bold in one weight, and the key help above the channel plots draws its arrows as
// tall as the letters beside them; in English and in Chinese.

#include "EditorRun.h"

#include "curves/MyPEQAllpass.h"
#include "platform/ui/ControlsRender.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextInk.h"
#include "widgets/graphics/AdvTrackBar.h"
#include "widgets/graphics/CurvyEdit.h"
#include "widgets/skinned/RzBmpBtn.h"

#include <QImage>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using textink::AloneInk;
using textink::Count;
using textink::InkOf;

template <class T>
T *Named(const char *name)
{
    auto *found = dynamic_cast<T *>(fmMain->FindComponent(QString::fromLatin1(name)));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QRgb Rgb(TColor colour)
{
    const TColor c = ColorToRGB(colour);
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// ---- Value boxes ---------------------------------------------------------------------------------------------

// The edit a value box holds, or the edit itself.
TEdit *EditOf(TControl *control)
{
    if (auto *box = dynamic_cast<TCurvyEdit *>(control))
        return box->Edit();
    return dynamic_cast<TEdit *>(control);
}

// The edit's text is drawn whole: its ink is the ink of the text drawn alone in the edit's font.
void ExpectWhole(const std::string &row, TEdit *edit, const QString &expected)
{
    ASSERT_NE(edit, nullptr) << row;
    EXPECT_EQ(edit->Text().toStdString(), expected.toStdString()) << row;
    const QImage shown = InkOf(RenderControlImage(edit), Rgb(edit->Font()->Color()));
    const QImage whole = AloneInk(edit->Text(), edit->Font(), edit->Font()->Style());
    EXPECT_EQ(shown.size(), whole.size())
        << row << ": \"" << edit->Text().toStdString() << "\" in an edit " << edit->Width() << " pixels wide shows "
        << shown.width() << " pixels of its " << whole.width();
    EXPECT_TRUE(shown == whole) << row << ": the edit does not show \"" << edit->Text().toStdString() << "\" whole";
}

void Slide(const char *slider, int position)
{
    if (auto *bar = Named<TAdvTrackBar>(slider))
        bar->SetPosition(position);
}

void DelayUnit(int unit)
{
    if (auto *button = Named<TRzBmpButton>(("rzbUnit" + std::to_string(unit)).c_str()))
        button->Click();
}

struct ValueRow {
    const char *name;
    std::function<void()> set;  // puts the value in, as the user's slider or button would
    const char *box;
    const char *text;  // what the box must show whole
};

// The widest value of each box of the main window, and the other end of its range.
std::vector<ValueRow> ValueRows()
{
    return {
        {.name = "delay of Out 4 in ms at 680 ms",
         .set = [] { DelayUnit(0), Slide("isDelayOut4", 32640); },
         .box = "cvdDelayOut4",
         .text = "680.000 ms"},
        {.name = "delay of In A in ms at 680 ms",
         .set = [] { Slide("isDelayInA", 32640); },
         .box = "cvdDelayInA",
         .text = "680.000 ms"},
        {.name = "delay of Out 1 in ms at 206.188 ms",
         .set = [] { Slide("isDelayOut1", 9897); },
         .box = "cvdDelayOut1",
         .text = "206.188 ms"},
        {.name = "delay of Out 4 in m at 680 ms",
         .set = [] { DelayUnit(1); },
         .box = "cvdDelayOut4",
         .text = "233.580 m"},
        {.name = "delay of Out 4 in ft at 680 ms",
         .set = [] { DelayUnit(2); },
         .box = "cvdDelayOut4",
         .text = "766.329 ft"},
        {.name = "threshold at +20 dB",
         .set = [] { DelayUnit(0), Slide("isCompThresholdOut1", 40); },
         .box = "cvdCompThresholdOut1",
         .text = "+20.0dB"},
        {.name = "threshold at -90 dB",
         .set = [] { Slide("isCompThresholdOut1", -180); },
         .box = "cvdCompThresholdOut1",
         .text = "-90.0dB"},
        {.name = "ratio 1:20",
         .set = [] { Slide("isCompRatioOut2", 14); },
         .box = "cvdCompRatioOut2",
         .text = "1:20.0"},
        {.name = "ratio limit",
         .set = [] { Slide("isCompRatioOut2", 15); },
         .box = "cvdCompRatioOut2",
         .text = "Limit"},
        {.name = "attack 999 ms",
         .set = [] { Slide("isCompAttackOut3", 998); },
         .box = "cvdCompAttackOut3",
         .text = "999ms"},
        {.name = "release 999 ms",
         .set = [] { Slide("isCompReleaseOut4", 998); },
         .box = "cvdCompReleaseOut4",
         .text = "999ms"},
        {.name = "gain at -60 dB", .set = [] { Slide("isGainInA", -280); }, .box = "cvdGainInA", .text = "-60.0dB"},
        {.name = "gain at +12 dB", .set = [] { Slide("isGainOut1", 120); }, .box = "cvdGainOut1", .text = "+12.0dB"},
        {.name = "gain page's gain at -60 dB",
         .set = [] { Slide("isGainBackupOut2", -280); },
         .box = "cvdGainBackupOut2",
         .text = "-60.0dB"},
        {.name = "band frequency at 20 kHz",
         .set = [] { Slide("isEqFreqInA", 300); },
         .box = "cvdEqFreqInA",
         .text = "20.16KHz"},
        {.name = "band Q at its lowest", .set = [] { Slide("isEqBwInB", 0); }, .box = "cvdEqBwInB", .text = "0.40"},
        {.name = "band gain at -12 dB",
         .set = [] { Slide("isEqGainOut1", 0); },
         .box = "cvdEqGainOut1",
         .text = "-12.0dB"},
        {.name = "high-pass frequency at 20 kHz",
         .set = [] { Slide("isLowCutFreqOut3", 300); },
         .box = "cvdLowCutFreqOut3",
         .text = "20.16KHz"},
        {.name = "low-pass frequency at 20 kHz",
         .set = [] { Slide("isHighCutFreqOut4", 300); },
         .box = "cvdHighCutFreqOut4",
         .text = "20.16KHz"},
    };
}

// ---- Bold labels -----------------------------------------------------------------------------------------------

// Every label of every form that its definition makes bold, with a caption to read.
std::vector<TLabel *> BoldLabels()
{
    std::vector<TLabel *> labels;
    for (int f = 0; f < Screen->CustomFormCount(); ++f) {
        TCustomForm *form = Screen->CustomForms(f);
        for (int i = 0; i < form->ComponentCount(); ++i) {
            auto *label = dynamic_cast<TLabel *>(form->Components(i));
            if (label && label->Font()->Style().Contains(fsBold) && !label->Caption().trimmed().isEmpty() &&
                !label->WordWrap() && !label->Caption().contains(u'&'))
                labels.push_back(label);
        }
    }
    return labels;
}

bool Readable(QChar c)
{
    return c.isLetterOrNumber();
}

// The words of a label's caption: [start, end) of each run without blanks holding a letter or digit.
std::vector<std::pair<int, int>> Words(const QString &caption)
{
    std::vector<std::pair<int, int>> words;
    for (int i = 0; i < caption.size();) {
        if (caption[i].isSpace()) {
            ++i;
            continue;
        }
        int end = i;
        bool readable = false;
        while (end < caption.size() && !caption[end].isSpace())
            readable |= Readable(caption[end++]);
        if (readable)
            words.emplace_back(i, end);
        i = end;
    }
    return words;
}

// Of the horizontal runs of ink in columns [left, right] of a picture, the share one pixel long.
// At window sizes a regular face draws most strokes one pixel wide and a bold one two.
double ThinShare(const QImage &picture, QRgb ink, int left, int right)
{
    int runs = 0, thin = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = std::max(0, left); x <= std::min(right, picture.width() - 1);) {
            int length = 0;
            while (x + length <= right && x + length < picture.width() &&
                   (picture.pixel(x + length, y) & 0xFFFFFF) == (ink & 0xFFFFFF))
                ++length;
            if (length > 0)
                ++runs, thin += length == 1;
            x += std::max(length, 1);
        }
    return runs > 0 ? static_cast<double>(thin) / runs : 1.0;
}

// Each word of a label as drawn, and the share of its strokes one pixel wide.
std::vector<std::pair<QString, double>> WordStrokes(TLabel *label)
{
    const QString caption = label->Caption();
    const QImage drawn = RenderControlImage(label).convertToFormat(QImage::Format_RGB32);
    const QRgb ink = Rgb(label->Font()->Color());
    const int textWidth = label->Font()->TextWidth(caption);
    int x0 = 0;
    if (label->Alignment() == taCenter)
        x0 = (label->Width() - textWidth) / 2;
    else if (label->Alignment() == taRightJustify)
        x0 = label->Width() - textWidth;
    std::vector<std::pair<QString, double>> strokes;
    for (const auto &[start, end] : Words(caption)) {
        const int left = x0 + label->Font()->TextWidth(caption.left(start));
        const int right = x0 + label->Font()->TextWidth(caption.left(end));
        strokes.emplace_back(caption.mid(start, end - start), ThinShare(drawn, ink, left, right));
    }
    return strokes;
}

// A bold word has at most this share of one-pixel strokes (a thinned bold or a regular word has
// half of them or more; the serif stand-in's bold, with its hairlines, up to a third).
constexpr double BoldThinShare = 0.34;

void ExpectBoldInOneWeight(const char *language)
{
    const std::vector<TLabel *> labels = BoldLabels();
    EXPECT_GT(labels.size(), 100u);
    for (TLabel *label : labels) {
        for (const auto &[word, thin] : WordStrokes(label))
            EXPECT_LE(thin, BoldThinShare)
                << language << ": \"" << word.toStdString() << "\" of " << label->Owner()->Name().toStdString() << "."
                << label->Name().toStdString() << " (\"" << label->Caption().toStdString() << "\", "
                << label->Font()->Name().toStdString() << " " << -label->Font()->Height()
                << " px) is drawn regular: " << thin << " of its strokes are one pixel wide";
    }
}

// ---- Key help ----------------------------------------------------------------------------------------------------

// Each arrow of a key help label stands as tall (up and down) or as wide (left and right) as the
// capital letters of its font and carries as much ink as an "I".
void ExpectLegibleArrows(const char *language)
{
    for (const char *suffix : {"InA", "InB", "Out1", "Out2", "Out3", "Out4"}) {
        TLabel *label = Named<TLabel>((std::string("lbFftParam") + suffix).c_str());
        if (!label)
            continue;
        const QString caption = label->Caption();
        const QImage drawn = RenderControlImage(label).convertToFormat(QImage::Format_RGB32);
        const QRgb colour = Rgb(label->Font()->Color());
        const QImage capital = AloneInk(QStringLiteral("H"), label->Font(), label->Font()->Style());
        const QImage stem = AloneInk(QStringLiteral("I"), label->Font(), label->Font()->Style());
        int arrows = 0;
        for (int i = 0; i < caption.size(); ++i) {
            const char16_t c = caption[i].unicode();
            if (c < 0x2190 || c > 0x2193)
                continue;
            ++arrows;
            const int left = label->Font()->TextWidth(caption.left(i));
            const int right = label->Font()->TextWidth(caption.left(i + 1));
            const QImage arrow = InkOf(drawn.copy(left, 0, right - left, drawn.height()), colour);
            const bool upright = c == 0x2191 || c == 0x2193;
            const int extent = upright ? arrow.height() : arrow.width();
            std::ostringstream what;
            what << language << ": arrow U+" << std::hex << int(c) << std::dec << " of lbFftParam" << suffix;
            EXPECT_GE(extent, capital.height()) << what.str() << " is " << extent << " pixels "
                                                << (upright ? "tall" : "wide") << ", a capital " << capital.height();
            EXPECT_GE(Count(arrow), Count(stem))
                << what.str() << " has " << Count(arrow) << " pixels of ink, an I " << Count(stem);
        }
        EXPECT_EQ(arrows, 4) << suffix;
    }
}

void Language(const char *entry)
{
    if (auto *item = Named<TMenuItem>(entry))
        item->Click();
}

}  // namespace

TEST(Lettering, EveryValueBoxShowsItsWidestValueWhole)
{
    EditorRun run;
    run.Step(
        "shown", [] { return fmMain && fmMain->Visible(); },
        [] {
            for (const ValueRow &row : ValueRows()) {
                row.set();
                ExpectWhole(row.name, EditOf(Named<TControl>(row.box)), QString::fromUtf8(row.text));
            }
            // The fields of a band table: its widest frequency, Q and gain.
            auto *table = Named<TMyPEQAllpass>("peqPeqOut2");
            ASSERT_NE(table, nullptr);
            table->SetEqParamValue(0, 20158.7, 100, -12.0, 0, false);
            ExpectWhole("band table frequency", table->FrequencyEdit(0), QStringLiteral("20.16KHz"));
            ExpectWhole("band table Q", table->QEdit(0), QStringLiteral("128.00"));
            ExpectWhole("band table gain", table->GainEdit(0), QStringLiteral("-12dB"));
        });
    run.Close();
    run.Start();
}

TEST(Lettering, EveryLabelTheFormsMakeBoldIsDrawnBoldInOneWeight)
{
    EditorRun run;
    run.Step(
        "shown", [] { return fmMain && fmMain->Visible(); },
        [] {
            ExpectBoldInOneWeight("English");
            Language("ChineseSimplified");
            ExpectBoldInOneWeight("Chinese");
            Language("English");
        });
    run.Close();
    run.Start();
}

TEST(Lettering, TheKeyHelpDrawsItsArrowsAsTallAsItsLetters)
{
    EditorRun run;
    run.Step(
        "shown", [] { return fmMain && fmMain->Visible(); },
        [] {
            ExpectLegibleArrows("English");
            Language("ChineseSimplified");
            ExpectLegibleArrows("Chinese");
            Language("English");
        });
    run.Close();
    run.Start();
}
