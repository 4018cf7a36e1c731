// The XY plot control: its default objects, the title properties, streaming with a form
// definition, the object collections, the image lists and the events its objects raise.

#include "PlotTestHelpers.h"
#include "TestPlotControl.h"
#include "TestPlotHost.h"
#include "platform/ui/StdTestApp.h"

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/FormReader.h"
#include "platform/runtime/FormWriter.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ControlsRender.h"
#include "plotlib/plot/iXYPlot.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A channel class that refuses points from X = 2 on, as a strip chart refuses points out of order.
class TRefusingChannel : public TiPlotChannelCustom {
    T_DECLARE_CLASS(TRefusingChannel, TiPlotChannelCustom)
    using TiPlotChannelCustom::TiPlotChannelCustom;
    // Points with X of 2 or more raise "refused"; smaller X go to the base class, so a transfer of
    // X = 0, 1, 2 fails on its third point.
    int AddXY(double X, double Y) override
    {
        if (X >= 2)
            throw Exception(QStringLiteral("refused"));
        return TiPlotChannelCustom::AddXY(X, Y);
    }
};

T_IMPLEMENT_CLASS(TRefusingChannel) {}

namespace {

// The component built from the form text is owned by the returned pointer; dynamic_cast gives an
// empty pointer if the text builds something other than a TiXYPlot.
std::unique_ptr<TiXYPlot> ReadPlot(const QString &Text)
{
    return std::unique_ptr<TiXYPlot>(
        dynamic_cast<TiXYPlot *>(CreateComponentFromText(Text, QStringLiteral("plot.dfm"), nullptr)));
}

// The compressor page's plot as a form defines it: two channels, axes -100..20, a title and a
// translation of one of the library's texts.
const QString TitledCompressorForm = QStringLiteral(R"(object Plot: TiXYPlot
  TitleText = 'Compressor'
  XAxisManager = <
    item
      Name = 'X-Axis 1'
      Min = -100.0
      Span = 120.0
      TrackingEnabled = False
    end>
  YAxisManager = <
    item
      Name = 'Y-Axis 1'
      Min = -100.0
      Span = 120.0
      TrackingEnabled = False
    end>
  ChannelManager = <
    item
      Name = 'Channel 1'
      XAxisName = 'X-Axis 1'
      YAxisName = 'Y-Axis 1'
    end
    item
      Name = 'Channel 2'
      Color = clYellow
      XAxisName = 'X-Axis 1'
      YAxisName = 'Y-Axis 1'
    end>
  TranslationManager = <
    item
      OriginalString = 'Edit...'
      ReplacementString = 'Bearbeiten...'
    end>
end
)");

// ---- The control ----------------------------------------------------------------------------------

TEST(XYPlot, ANewPlotHasItsDefaultObjects)
{
    TiXYPlot plot(nullptr);
    EXPECT_EQ(plot.Width(), 500);
    EXPECT_EQ(plot.Height(), 200);
    EXPECT_EQ(plot.BackGroundColor(), clBlack);
    EXPECT_EQ(plot.BorderStyle(), ibsLowered);
    EXPECT_TRUE(plot.AutoFrameRate());
    ASSERT_EQ(plot.ToolBarCount(), 1);
    // The toolbar is created at ZOrder 3 while the legend and the title label share ZOrder 2.
    EXPECT_EQ(plot.GetToolBar(0)->ZOrder(), 3);
    ASSERT_EQ(plot.LegendCount(), 1);
    EXPECT_EQ(plot.GetLegend(0)->ZOrder(), 2);
    EXPECT_EQ(plot.XAxisCount(), 1);
    EXPECT_EQ(plot.YAxisCount(), 1);
    ASSERT_EQ(plot.ChannelCount(), 1);
    // The base-class getter is used so the dynamic_cast can show the default channel really is a
    // TiXYPlotChannel.
    EXPECT_NE(dynamic_cast<TiXYPlotChannel *>(plot.TiPlotComponent::GetChannel(0)), nullptr);
    EXPECT_EQ(plot.DataViewCount(), 1);
    EXPECT_EQ(plot.DataCursorCount(), 1);
    ASSERT_EQ(plot.LabelCount(), 1);
    TiPlotLabel *title = plot.GetLabel(0);
    EXPECT_EQ(title->Name(), QStringLiteral("Title"));
    EXPECT_EQ(title->Caption(), QStringLiteral("Untitled"));
    EXPECT_EQ(title->ZOrder(), 2);
    EXPECT_EQ(title->MarginBottom(), 0);
    // A sum of zero means tables, limits, annotations and translations all start empty.
    EXPECT_EQ(plot.TableCount() + plot.LimitCount() + plot.AnnotationCount() + plot.TranslationCount(), 0);
    EXPECT_TRUE(plot.Master()->LayoutManager()->Enabled());
    // The X axis starts with automatic first-label alignment, while the Y axis has none.
    EXPECT_EQ(plot.GetXAxis(0)->TrackingAlignFirstStyle(), ipafsAuto);
    EXPECT_EQ(plot.GetYAxis(0)->TrackingAlignFirstStyle(), ipafsNone);
}

TEST(XYPlot, TitlePropertiesActOnLabelZeroAndOnNothingWithoutLabels)
{
    TiXYPlot plot(nullptr);
    plot.SetTitleText(QStringLiteral("Compressor"));
    plot.SetTitleMargin(0.5);
    EXPECT_EQ(plot.GetLabel(0)->Caption(), QStringLiteral("Compressor"));
    EXPECT_EQ(plot.GetLabel(0)->MarginBottom(), 0.5);
    // TitleFont is the title label's own font object, not a copy with the same values.
    EXPECT_EQ(plot.TitleFont(), plot.GetLabel(0)->Font());

    // Clearing through the label manager removes the title as well, unlike RemoveAllLabels, which
    // keeps it.
    plot.Master()->LabelManager()->Clear();
    // With no label 0, the title setters do nothing and the getters fall back to an empty text,
    // not visible, a margin of 0 and the plot's own font.
    plot.SetTitleText(QStringLiteral("ignored"));
    plot.SetTitleVisible(true);
    EXPECT_EQ(plot.TitleText(), QString());
    EXPECT_FALSE(plot.TitleVisible());
    EXPECT_EQ(plot.TitleMargin(), 0);
    EXPECT_EQ(plot.TitleFont(), plot.Font());
    EXPECT_EQ(plot.LabelCount(), 0);
}

TEST(XYPlot, TheTypedChannelGetterRefusesOtherChannelClasses)
{
    TiXYPlot plot(nullptr);
    // Only channels added after this call are TRefusingChannel; channel 0 stays an XY channel, so
    // the typed getter returns it but raises EInvalidCast for index 1.
    plot.Master()->SetChannelClass(TiPlotChannelClass::Of<TRefusingChannel>());
    plot.AddChannel();
    EXPECT_NE(plot.GetChannel(0), nullptr);
    EXPECT_THROW(plot.GetChannel(1), EInvalidCast);
}

TEST(XYPlot, RendersItsBackgroundInsideALoweredBorder)
{
    TiXYPlot plot(nullptr);
    const QImage image = RenderControlImage(&plot);
    // Keep saves the image only when TROV_PLOTLIB_PNG_DIR is set.
    Keep(image, "xyplot-default");
    ASSERT_EQ(image.width(), 500);
    // The centre (250, 100) shows the black background, while the corner pixel belongs to the
    // lowered border and must differ from it.
    EXPECT_EQ(At(image, 250, 100), clBlack);
    EXPECT_NE(At(image, 0, 0), clBlack) << "the lowered border";
}

// ---- Streaming ------------------------------------------------------------------------------------

TEST(XYPlotStreaming, AFormRoundTripKeepsObjectsAndProperties)
{
    const auto plot = ReadPlot(TitledCompressorForm);
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->TitleText(), QStringLiteral("Compressor"));
    ASSERT_EQ(plot->ChannelCount(), 2);
    EXPECT_EQ(plot->GetChannel(1)->Color(), clYellow);
    // The form gives Min -100 and Span 120, so Max is -100 + 120 = 20 on both axes.
    EXPECT_EQ(plot->GetXAxis(0)->Min(), -100);
    EXPECT_EQ(plot->GetXAxis(0)->Max(), 20);
    EXPECT_EQ(plot->GetYAxis(0)->Max(), 20);
    EXPECT_FALSE(plot->GetXAxis(0)->TrackingEnabled());
    ASSERT_EQ(plot->TranslationCount(), 1);
    EXPECT_EQ(plot->GetTranslationManager()->FindReplacement(QStringLiteral("Edit...")),
              QStringLiteral("Bearbeiten..."));

    // The written text holds DataViewZHorz and DataViewZVert although the form sets neither.
    const QString written = WriteComponentToText(plot.get());
    EXPECT_TRUE(written.contains(QStringLiteral("DataViewZHorz = 1")));
    EXPECT_TRUE(written.contains(QStringLiteral("DataViewZVert = 1")));
    const auto copy = ReadPlot(written);
    ASSERT_TRUE(copy);
    // Writing the copy must reproduce the first write exactly, so the text does not change from
    // one read-write cycle to the next.
    EXPECT_EQ(WriteComponentToText(copy.get()), written);
    EXPECT_EQ(copy->ChannelCount(), 2);
    EXPECT_EQ(copy->GetChannel(1)->Name(), QStringLiteral("Channel 2"));
    EXPECT_EQ(copy->GetYAxis(0)->Min(), -100);
}

TEST(XYPlotStreaming, ReadingHoldsLayoutAndRepaintsUntilLoadedAndWritingTouchesNeither)
{
    const auto plot = ReadPlot(TitledCompressorForm);
    ASSERT_TRUE(plot);
    EXPECT_TRUE(plot->Master()->LayoutManager()->Enabled());
    EXPECT_FALSE(plot->UpdateActive());

    // The text is discarded; this step only checks that writing leaves layout enabled and no
    // update active.
    WriteComponentToText(plot.get());
    EXPECT_TRUE(plot->Master()->LayoutManager()->Enabled()) << "the layout goes on after a write";
    EXPECT_FALSE(plot->UpdateActive()) << "changes repaint after a write";
}

TEST(XYPlotStreaming, ImageListsStreamWhenTheyHoldImages)
{
    TiXYPlot plot(nullptr);
    plot.SetName(QStringLiteral("Plot"));
    TBitmap image(24, 24);
    image.Canvas()->FillRect(TRect(0, 0, 24, 24), clRed);
    // Only list 0 holds an image, so ImageList0 is written and the empty ImageList1 is left out.
    plot.ImageListAdd(0, &image);
    const QString written = WriteComponentToText(&plot);
    EXPECT_TRUE(written.contains(QStringLiteral("ImageList0 = {")));
    EXPECT_FALSE(written.contains(QStringLiteral("ImageList1")));

    const auto copy = ReadPlot(written);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetImageList(0)->Count(), 1);
    EXPECT_EQ(copy->GetImageList(1)->Count(), 0);

    // The hex data is not a readable image list, so reading fails; only the end of the message is
    // fixed.
    const QString damaged = QStringLiteral("object Plot: TiXYPlot\n  ImageList1 = {0102}\nend\n");
    const QString message = MessageOf([&] { ReadPlot(damaged); });
    EXPECT_TRUE(message.endsWith(QStringLiteral("Failed to read ImageList data from stream"))) << message.toStdString();
}

// The form puts toolbar 0 and the title at ZOrder 2; when both are horizontal the loaded toolbar
// moves to 3, and when the title is vertical the toolbar keeps 2.
TEST(XYPlotStreaming, LoadingKeepsToolbarZeroOutOfTheTitlesBand)
{
    struct Case {
        const char *name;
        const char *labelHorizontal;
        int toolbarZOrder;
    };
    const Case cases[] = {
        {"both horizontal at 2", "True", 3},
        {"the title vertical", "False", 2},
    };
    for (const Case &c : cases) {
        const auto plot = ReadPlot(QStringLiteral(R"(object Plot: TiXYPlot
  ToolBarManager = <
    item
      Name = 'Toolbar 1'
      Horizontal = True
      ZOrder = 2
    end>
  LabelManager = <
    item
      Name = 'Title'
      Horizontal = %1
      ZOrder = 2
    end>
end
)")
                                       .arg(QString::fromLatin1(c.labelHorizontal)));
        // The %1 above takes True or False as the title label's Horizontal value.
        ASSERT_TRUE(plot) << c.name;
        EXPECT_EQ(plot->GetToolBar(0)->ZOrder(), c.toolbarZOrder) << c.name;
    }
}

TEST(XYPlotStreaming, NothingFiresWhileAFormStreamsIn)
{
    TiXYPlot plot(nullptr);
    plot.SetName(QStringLiteral("Plot"));
    QStringList fired;
    plot.OnAddChannel = [&](int i) { fired << QStringLiteral("add channel %1").arg(i); };
    plot.OnRemoveChannel = [&](int i) { fired << QStringLiteral("remove channel %1").arg(i); };
    plot.OnAddXAxis = [&](int i) { fired << QStringLiteral("add axis %1").arg(i); };
    plot.OnRemoveXAxis = [&](int i) { fired << QStringLiteral("remove axis %1").arg(i); };
    plot.OnXAxisMinChange = [&](int, double, double) { fired << QStringLiteral("min"); };
    plot.OnXAxisMinSpanChange = [&](int, double, double, double, double) { fired << QStringLiteral("min span"); };
    plot.OnXAxisCustomizeLabel = [&](int, double, QString &) { fired << QStringLiteral("label"); };
    // Streaming into the existing plot replaces its objects with the form's two channels, yet none
    // of the handlers hooked above may fire while it reads.
    ReadComponentFromText(&plot, TitledCompressorForm, QStringLiteral("plot.dfm"));
    EXPECT_EQ(plot.ChannelCount(), 2);
    EXPECT_TRUE(fired.isEmpty()) << fired.join(u',').toStdString();

    plot.AddChannel();
    // After streaming, events fire again; the new channel gets index 2 because the form left two.
    EXPECT_EQ(fired, QStringList({"add channel 2"}));
}

TEST(XYPlotStreaming, AxesWriteZeroSeparationsAndReadOldSpanEntries)
{
    TiXYPlot plot(nullptr);
    plot.SetName(QStringLiteral("Plot"));
    // A zero separation must survive the write and read, while the untouched Y axis keeps its
    // default of 2.
    plot.GetXAxis(0)->SetLabelSeparation(0);
    const auto copy = ReadPlot(WriteComponentToText(&plot));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetXAxis(0)->LabelSeparation(), 0);
    EXPECT_EQ(copy->GetYAxis(0)->LabelSeparation(), 2);

    // An axis entry written as Span_2 is read into Span.
    const auto old = ReadPlot(QStringLiteral(R"(object Plot: TiXYPlot
  XAxisManager = <
    item
      Name = 'X-Axis 1'
      Span_2 = 50.0
    end>
end
)"));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->GetXAxis(0)->Span(), 50);
}

// ---- Collections ----------------------------------------------------------------------------------

TEST(XYPlotCollections, TheTitleLabelStays)
{
    TiXYPlot plot(nullptr);
    plot.AddLabel();
    plot.AddLabel();
    // RemoveAllLabels keeps the title, and DeleteLabel(0) raises this exact message, spelling
    // included.
    plot.RemoveAllLabels();
    ASSERT_EQ(plot.LabelCount(), 1);
    EXPECT_EQ(plot.GetLabel(0)->Name(), QStringLiteral("Title"));
    EXPECT_EQ(MessageOf([&] { plot.DeleteLabel(0); }),
              QStringLiteral("Label Index 0 can not be Deleted (Resevered for Title)"));
    EXPECT_EQ(plot.LabelCount(), 1);
}

TEST(XYPlotCollections, NamesAreLookedUpWithoutRegardToCase)
{
    TiXYPlot plot(nullptr);
    plot.AddChannel();
    // The second channel gets the default name "Channel 2"; lookups ignore case and give -1 or
    // nullptr for names that are not there.
    EXPECT_EQ(plot.GetChannelIndexByName(QStringLiteral("cHANNEL 2")), 1);
    EXPECT_EQ(plot.GetChannelByName(QStringLiteral("channel 1")), plot.GetChannel(0));
    EXPECT_EQ(plot.GetChannelIndexByName(QStringLiteral("Channel 9")), -1);
    EXPECT_EQ(plot.GetChannelByName(QStringLiteral("Channel 9")), nullptr);
    EXPECT_EQ(plot.GetXAxisByName(QStringLiteral("x-axis 1")), plot.GetXAxis(0));
}

TEST(XYPlotCollections, AnIndexOutsideItsManagerRaisesAndChangesNothing)
{
    TiXYPlot plot(nullptr);
    // One translation exists, so DeleteTranslation(1) is one past the end rather than a call on an
    // empty list.
    plot.AddTranslation(QStringLiteral("a"), QStringLiteral("b"));
    auto total = [&] {
        // Counts every object kind the calls below could touch, so any partial change shows as a
        // different total.
        return plot.ToolBarCount() + plot.LegendCount() + plot.XAxisCount() + plot.YAxisCount() + plot.ChannelCount() +
               plot.DataViewCount() + plot.DataCursorCount() + plot.LabelCount() + plot.TranslationCount();
    };
    const int before = total();
    // Each call uses an index just outside its collection: one past the end, -1, or channel 3 as a
    // transfer target that does not exist.
    const std::function<void()> calls[] = {
        [&] { plot.GetXAxis(1); },
        [&] { plot.GetToolBar(-1); },
        [&] { plot.DeleteChannel(5); },
        [&] { plot.DeleteLabel(-1); },
        [&] { plot.DeleteYAxis(1); },
        [&] { plot.DeleteTranslation(1); },
        [&] { plot.TransferChannelData(0, 3, 0, 0); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_TRUE(MessageOf(calls[i]).startsWith(QStringLiteral("List index out of bounds"))) << "call " << i;
        EXPECT_EQ(total(), before) << "call " << i;
    }
}

TEST(XYPlotCollections, TransferringChannelData)
{
    struct Case {
        const char *name;
        int start, stop;
        QString message;
        int copied;
    };
    // Start and stop are both included: "two points" copies source points 1 and 2; stop 6 equals
    // the source count and is refused; stop before start copies nothing without an error.
    const Case cases[] = {
        {"stop before start", 5, 4, QString(), 0},
        {"stop at the source count", 0, 6, QStringLiteral("StopIndex Must Out Of Range"), 0},
        {"negative start", -1, 1, QStringLiteral("Start Index Must be 0 or Greater"), 0},
        {"two points", 1, 2, QString(), 2},
    };
    for (const Case &c : cases) {
        TiXYPlot plot(nullptr);
        plot.AddChannel();
        TiPlotChannelCustom *source = plot.GetChannel(0);
        // Point x has Y = 10x; point 1 is then marked null and point 2 empty, so the copies can be
        // checked for both flags.
        for (double x : {0.0, 1.0, 2.0, 3.0, 4.0, 5.0})
            source->AddXY(x, 10 * x);
        source->SetNull(1, true);
        source->SetEmpty(2, true);
        EXPECT_EQ(MessageOf([&] { plot.TransferChannelData(0, 1, c.start, c.stop); }), c.message) << c.name;
        TiPlotChannelCustom *destination = plot.GetChannel(1);
        // The destination is the channel added above, so it starts empty and its count equals the
        // number copied.
        ASSERT_EQ(destination->Count(), c.copied) << c.name;
        if (c.copied == 2) {
            EXPECT_EQ(destination->GetY(0), 10);
            EXPECT_TRUE(destination->GetNull(0));
            EXPECT_FALSE(destination->GetEmpty(0));
            EXPECT_TRUE(destination->GetEmpty(1));
        }
    }
}

TEST(XYPlotCollections, TransferringIntoItselfAndARefusedPointTakesBackTheOthers)
{
    TiXYPlot plot(nullptr);
    TiPlotChannelCustom *channel = plot.GetChannel(0);
    for (double x : {0.0, 1.0, 2.0})
        channel->AddXY(x, x);
    // Copying points 0..2 onto the same channel appends them: 3 + 3 = 6 points, the last with X 2.
    plot.TransferChannelData(0, 0, 0, 2);
    ASSERT_EQ(channel->Count(), 6);
    EXPECT_EQ(channel->GetX(5), 2);

    plot.Master()->SetChannelClass(TiPlotChannelClass::Of<TRefusingChannel>());
    // AddChannel returns the new index; the base getter is needed because the typed one raises
    // EInvalidCast for this class.
    TiPlotChannelCustom *refusing = plot.TiPlotComponent::GetChannel(plot.AddChannel());
    refusing->AddXY(-1, -1);
    // The third point (X = 2) is refused, and the two points already copied are taken back,
    // leaving only the point X = -1 that was there before.
    EXPECT_EQ(MessageOf([&] { plot.TransferChannelData(0, 1, 0, 2); }), QStringLiteral("refused"));
    ASSERT_EQ(refusing->Count(), 1);
    EXPECT_EQ(refusing->GetX(0), -1);
}

TEST(XYPlotCollections, AddingImagesToTheImageLists)
{
    // A 24 x 24 list holding one image, and a bitmap of the given size, red with a magenta
    // transparent colour.
    struct Case {
        const char *name;
        int index, width, height;
        QString message;
        int count;
    };
    // The list holds one 24 x 24 image before each case: smaller and same-size images add one, a
    // larger image leaves three entries, and a taller-only image or index 3 is refused.
    const Case cases[] = {
        {"smaller", 0, 16, 16, QString(), 2},
        {"taller only", 0, 24, 30,
         QStringLiteral("Image Width and Height must be the same as other images, or both smaller, or both larger"), 1},
        {"larger", 0, 48, 48, QString(), 3},
        {"same size", 0, 24, 24, QString(), 2},
        {"index 3", 3, 24, 24, QStringLiteral("ImageList Index must be 0-2"), 1},
    };
    for (const Case &c : cases) {
        TiXYPlot plot(nullptr);
        TBitmap first(24, 24);
        plot.ImageListAdd(0, &first);
        TBitmap bitmap(c.width, c.height);
        bitmap.Canvas()->FillRect(TRect(0, 0, c.width, c.height), clRed);
        bitmap.SetTransparentColor(clFuchsia);
        EXPECT_EQ(MessageOf([&] { plot.ImageListAdd(c.index, &bitmap); }), c.message) << c.name;
        EXPECT_EQ(plot.GetImageList(0)->Count(), c.count) << c.name;
        // A refused image leaves the caller's bitmap at its original size.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(bitmap.Width(), c.width) << c.name << ": the caller's bitmap stays";
        }
    }

    TiXYPlot plot(nullptr);
    TBitmap first(24, 24);
    plot.ImageListAdd(0, &first);
    TBitmap small(16, 16);
    small.Canvas()->FillRect(TRect(0, 0, 16, 16), clRed);
    small.SetTransparentColor(clFuchsia);
    // The 16 x 16 bitmap is padded in place to 24 x 24 with (24 - 16) / 2 = 4 pixels on each side,
    // so pixels 0..3 and 20..23 take the transparent colour and 4..19 stay red.
    plot.ImageListAdd(0, &small);
    ASSERT_EQ(small.Width(), 24) << "the caller's bitmap is the padded one";
    ASSERT_EQ(small.Height(), 24);
    const QImage padded = small.Image();
    EXPECT_EQ(At(padded, 0, 0), clFuchsia);
    EXPECT_EQ(At(padded, 3, 3), clFuchsia);
    EXPECT_EQ(At(padded, 4, 4), clRed);
    EXPECT_EQ(At(padded, 19, 19), clRed);
    EXPECT_EQ(At(padded, 20, 20), clFuchsia);
    // The stored copy turns the transparent-colour border into alpha 0 and keeps the centre
    // opaque.
    const QImage stored = plot.GetImageList(0)->ImageAt(1);
    EXPECT_EQ(qAlpha(stored.pixel(0, 0)), 0) << "the border is transparent";
    EXPECT_EQ(qAlpha(stored.pixel(12, 12)), 255);

    TBitmap firstOfList1(16, 16);
    plot.ImageListAdd(1, &firstOfList1);
    EXPECT_EQ(plot.GetImageList(1)->Width(), 16) << "an empty list takes the first image's size";
    // A negative index is refused with the same message as 3.
    EXPECT_EQ(MessageOf([&] { plot.ImageListClear(-1); }), QStringLiteral("ImageList Index must be 0-2"));
}

// ---- Events ---------------------------------------------------------------------------------------

TEST(XYPlotEvents, AddingAChannelFiresOnceAndAToolbarNothing)
{
    TiXYPlot plot(nullptr);
    QStringList fired;
    auto log = [&](const char *what) {
        // The inner lambda copies what, since the outer call's parameter ends with it, and logs
        // through fired by reference.
        return [&fired, what](int i) { fired << QStringLiteral("%1 %2").arg(what).arg(i); };
    };
    // AddToolBar and AddLabel have no handler here; the legend and X axis handlers are hooked to
    // show AddChannel adds no legend or axis that raises an event.
    plot.OnAddChannel = log("channel");
    plot.OnAddLegend = log("legend");
    plot.OnAddTable = log("table");
    plot.OnAddXAxis = log("x axis");
    plot.OnRemoveChannel = log("removed channel");
    plot.AddChannel();
    plot.AddToolBar();
    plot.AddLabel();
    plot.AddTable();
    plot.DeleteChannel(0);
    EXPECT_EQ(fired, QStringList({"channel 1", "table 0", "removed channel 0"}));
}

TEST(XYPlotEvents, ClicksAndWheelTurnsOfEachKind)
{
    TiXYPlot plot(nullptr);
    QStringList fired;
    plot.OnClickChannel = [&](int i) { fired << QStringLiteral("click channel %1").arg(i); };
    plot.OnDblClickChannel = [&](int i) { fired << QStringLiteral("double click channel %1").arg(i); };
    plot.OnMouseWheelChannel = [&](int, int, TShiftState, int, int) { fired << QStringLiteral("wheel channel"); };
    plot.OnMouseWheelXAxis = [&](int i, int delta, TShiftState, int, int) {
        fired << QStringLiteral("wheel axis %1 %2").arg(i).arg(delta);
    };
    // The handler's Cancel reaches the caller's bool through the reference, which the check after
    // DoObjectPopupMenu reads.
    plot.OnPopupMenuLegend = [&](int, bool &Cancel, int, int) { Cancel = true; };
    plot.AddTable();

    // Expected log order: single click, axis wheel, double click, then a single click again; the
    // channel wheel turn adds no entry.
    plot.DoObjectClick(plot.GetChannel(0));
    plot.GetChannel(0)->iMouseWheel(120, {}, TPoint(5, 5));
    plot.GetXAxis(0)->iMouseWheel(120, {}, TPoint(5, 5));
    plot.SetDBLClickActive(true);
    plot.DoObjectClick(plot.GetChannel(0));
    plot.SetDBLClickActive(true);
    // A table click clears the pending double click, so the next channel click counts as a single
    // click.
    plot.DoObjectClick(plot.GetTable(0));
    EXPECT_FALSE(plot.DBLClickActive()) << "a table click ends the double click";
    plot.DoObjectClick(plot.GetChannel(0));
    EXPECT_EQ(fired, QStringList({"click channel 0", "wheel axis 0 120", "double click channel 0", "click channel 0"}));

    bool cancel = false;
    plot.DoObjectPopupMenu(plot.GetLegend(0), cancel, 0, 0);
    EXPECT_TRUE(cancel);
}

TEST(XYPlotEvents, TrackedPointsRaiseTheScaleEventsOfTheirAxisOnlyWhenTheScaleMoves)
{
    TiXYPlot plot(nullptr);
    plot.AddYAxis();
    // The channel is tied to the second Y axis, so its Y events carry index 1 while X events carry
    // index 0.
    TiXYPlotChannel *channel = plot.GetChannel(0);
    channel->SetYAxisName(plot.GetYAxis(1)->Name());
    QStringList log;
    auto value = [&](const char *kind, const char *what) {
        return [&log, kind, what](int i, double o, double n) {
            log << QStringLiteral("%1 %2 %3 %4 %5").arg(kind, what).arg(i).arg(o).arg(n);
        };
    };
    auto minSpan = [&](const char *kind) {
        return [&log, kind](int i, double om, double os, double nm, double ns) {
            log << QStringLiteral("%1 minspan %2 %3 %4 %5 %6").arg(kind).arg(i).arg(om).arg(os).arg(nm).arg(ns);
        };
    };
    plot.OnXAxisMinChange = value("x", "min");
    plot.OnXAxisSpanChange = value("x", "span");
    plot.OnXAxisMinSpanChange = minSpan("x");
    plot.OnYAxisMinChange = value("y", "min");
    plot.OnYAxisSpanChange = value("y", "span");
    plot.OnYAxisMinSpanChange = minSpan("y");

    // Both scales 0..100: X places its first value inside the scale where it is, Y not at all.
    channel->AddXY(50, 50);
    EXPECT_TRUE(log.isEmpty()) << log.join(u',').toStdString();
    // Y 150 stretches the Y span from 100 to 150 with min 0 kept; X 60 is already inside its
    // scale.
    channel->AddXY(60, 150);
    EXPECT_EQ(log, QStringList({"y span 1 100 150", "y minspan 1 0 100 0 150"}));
    log.clear();
    // X -10 moves the X min from 0 to -10 with the span kept at 100, so the X max becomes 90.
    channel->AddXY(-10, 20);
    EXPECT_EQ(log, QStringList({"x min 0 0 -10", "x minspan 0 0 100 -10 100"}));
    log.clear();
    channel->AddXY(0, 0);
    EXPECT_TRUE(log.isEmpty()) << "points inside both scales move nothing: " << log.join(u',').toStdString();
}

TEST(XYPlotEvents, TwoMasterAxesMoveEachOtherOnce)
{
    TiXYPlot plot(nullptr);
    plot.AddXAxis();
    TBitmap canvas(10, 10);
    for (int i = 0; i < 2; ++i) {
        TiPlotAxis *axis = plot.GetXAxis(i);
        axis->SetMasterUIInput(true);
        axis->SetDrawRect(TRect(0, 0, 200, 30));
        // Each axis gets a 200-pixel draw area and its scale rectangle before the drag, which is
        // measured against it.
        axis->CalcScaleRect(canvas.Canvas());
    }
    int changes = 0;
    plot.OnXAxisMinSpanChange = [&](int, double, double, double, double) { ++changes; };
    TiPlotAxis *dragged = plot.GetXAxis(0);
    // Dragging 50 of 200 pixels is a quarter of the span of 100, so a drag to the right lowers Min
    // from 0 to -25 on both master axes, with one change event for each axis rather than repeated
    // echoes.
    dragged->iMouseDown(mbLeft, {}, 100, 10, 100, 10, nullptr);
    TiHintData hint;
    dragged->iMouseMove(hint, {}, 150, 10, 150, 10, false);
    dragged->iMouseUp(mbLeft, {}, 150, 10, 150, 10, false, nullptr);
    EXPECT_EQ(plot.GetXAxis(0)->Min(), -25);
    EXPECT_EQ(plot.GetXAxis(1)->Min(), -25);
    EXPECT_EQ(changes, 2);
}

}  // namespace
