// The plot's configuration files: what a "Plot Config" file holds and in which order, saving a
// loaded file again byte for byte, the rules of loading (header, counts, sections in order,
// toolbars and the title in place, failures; a refused file changes nothing), the annotation file
// and the translation file.
// (That a failed load leaves the plot painting is shown with the plot's renderings.)

#include "PlotTestHelpers.h"
#include "platform/ui/StdTestApp.h"

#include "platform/runtime/StringList.h"
#include "platform/ui/Bitmap.h"
#include "plotlib/objects/iPlotAnnotation.h"
#include "plotlib/objects/iPlotLimit.h"
#include "plotlib/objects/iPlotTable.h"
#include "plotlib/plot/iPlotLayoutManager.h"
#include "plotlib/plot/iXYPlot.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets a fresh temporary folder and a plot with no parent; the folder goes away with the
// fixture, so files never carry over from one test to the next.
struct ConfigFileTest : ::testing::Test {
    QTemporaryDir dir;
    TiXYPlot plot{nullptr};

    // Every file a test reads or writes sits in the fixture's temporary folder under the given
    // name.
    QString Path(const char *Name) const { return dir.filePath(QString::fromLatin1(Name)); }
    // Compares the file line by line, so these checks do not depend on line endings; byte-exact
    // checks use Bytes instead.
    static QStringList Lines(const QString &Path)
    {
        TStringList lines;
        lines.LoadFromFile(Path);
        return lines.ToStringList();
    }
    // A file that cannot be opened gives an empty array, so two unreadable files would compare
    // equal.
    static QByteArray Bytes(const QString &Path)
    {
        QFile file(Path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Each line ends with CRLF, the last one too, and the text is written as Latin-1; a failed
    // open ends only this helper and the test goes on.
    void Write(const char *Name, const QStringList &Lines)
    {
        QFile file(Path(Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    // The path of a line ("Channel0.Color" of "Channel0.Color = 255").
    static QString PathOf(const QString &Line) { return Line.section(QStringLiteral(" = "), 0, 0); }
};

// Saves a plot with only its background colour set, then checks the header, the order of the
// sections and the plot's own lines, and then which lines are added when all properties are saved.
TEST_F(ConfigFileTest, AFreshPlotWritesItsCountsThenItsSectionsThenItself)
{
    // Written below as "BackGroundColor = -16777201"; only the file's form of this colour is
    // checked.
    plot.SetBackGroundColor(clBtnFace);
    plot.SavePropertiesToFile(Path("fresh.txt"));
    const QStringList lines = Lines(Path("fresh.txt"));
    // Makes sure the 13 header lines exist before they are compared and before the section scan
    // starts after them.
    ASSERT_GT(lines.size(), 13);
    // A fresh plot has one object of each kind except tables and limits; the two z-order values
    // are read from the plot rather than fixed.
    const QStringList header = {
        QStringLiteral("File Type = Plot Config"),
        QStringLiteral("ChannelCount = 1"),
        QStringLiteral("XAxisCount = 1"),
        QStringLiteral("YAxisCount = 1"),
        QStringLiteral("ToolBarCount = 1"),
        QStringLiteral("LegendCount = 1"),
        QStringLiteral("TableCount = 0"),
        QStringLiteral("LabelCount = 1"),
        QStringLiteral("DataViewCount = 1"),
        QStringLiteral("DataCursorCount = 1"),
        QStringLiteral("LimitCount = 0"),
        QStringLiteral("DataViewZHorz = %1").arg(plot.DataViewZHorz()),
        QStringLiteral("DataViewZVert = %1").arg(plot.DataViewZVert()),
    };
    EXPECT_EQ(lines.mid(0, 13), header);

    // The sections in their order, each one run of lines, then the plot's own lines.
    const QStringList kinds = {"Channel0", "XAxis0", "YAxis0",    "ToolBar0",
                               "Legend0",  "Label0", "DataView0", "DataCursor0"};
    QStringList sections;
    // Ends up as the index of the first line that belongs to no section, which is where the plot's
    // own lines begin.
    int own = 13;
    for (; own < lines.size(); ++own) {
        const QString head = PathOf(lines[own]).section(u'.', 0, 0);
        if (!kinds.contains(head))
            break;
        // A head is added only when it differs from the previous line's head. Lines
        // "Channel0.Color, Channel0.Visible, XAxis0.Min" give {Channel0, XAxis0}, and a section
        // that came back after another would be listed twice and fail the check below.
        if (sections.isEmpty() || sections.last() != head)
            sections << head;
    }
    EXPECT_EQ(sections, kinds);
    QStringList ownPaths;
    for (const QString &line : lines.mid(own))
        ownPaths << PathOf(line);
    // Once the plot's own lines have begun, no section line may appear again.
    for (const QString &line : lines.mid(own))
        EXPECT_FALSE(kinds.contains(PathOf(line).section(u'.', 0, 0))) << line.toStdString();
    // Without the save-all option these properties are left out of the file.
    for (const char *left : {"Name", "Width", "Height", "Visible", "HelpKeyword", "Left", "Top"})
        EXPECT_FALSE(ownPaths.contains(QString::fromLatin1(left))) << left;
    for (const char *line : {"BackGroundColor = -16777201", "XYAxesReverse = 0", "BorderStyle = 2",
                             "Channel0.Visible = 1", "Channel0.Color = 255", "Label0.Caption = Untitled"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;

    // With this option set the same plot also writes the properties checked next, which the
    // previous save left out.
    plot.SetOptionSaveAllProperties(true);
    plot.SavePropertiesToFile(Path("all.txt"));
    const QStringList all = Lines(Path("all.txt"));
    for (const char *line : {"Width = 500", "Height = 200", "Visible = 1"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(line))) << line;
    // The plot remembers the path of its most recent save.
    EXPECT_EQ(plot.LastPropertiesFileName(), Path("all.txt"));
}

TEST_F(ConfigFileTest, ALoadedFileSavesAgainByteForByte)
{
    // A plot with one object of every kind changed from its defaults.
    plot.AddChannel();
    // Together with the next lines, this sets one property on every kind of object, so each
    // section's values go through the round trip.
    plot.GetChannel(1)->SetColor(clLime);
    // The CR LF inside the title is written as "#13#10", as the last check shows, so the saved
    // entry stays on one line.
    plot.GetChannel(1)->SetTitleText(QStringLiteral("Out 2\r\nlimited"));
    plot.GetXAxis(0)->SetMinSpan(-12.5, 0.001);
    plot.GetYAxis(0)->SetReverseScale(true);
    plot.SetTitleText(QStringLiteral("Compressor"));
    plot.GetLabel(plot.AddLabel())->SetCaption(QStringLiteral("Note"));
    TiPlotTable *table = plot.GetTable(plot.AddTable());
    table->SetRowsMax(4);
    table->SetColumnTitlesVisible(false);
    table->SetGridBackGroundColor(clNavy);
    TiPlotLimit *limit = plot.GetLimit(plot.AddLimit());
    limit->SetStyle(iplsBandX);
    limit->SetLine2Position(75.25);
    limit->SetFillStyle(bsDiagCross);
    plot.GetLegend(0)->SetColumnSpacing(1.75);
    plot.GetToolBar(0)->SetZOrder(4);

    // Both save modes are tried. In differential mode, values equal to their defaults are left
    // out, so the loaded plot has to rebuild them well enough that its own save leaves out the
    // same lines.
    for (bool differential : {false, true}) {
        SCOPED_TRACE(differential ? "differential" : "every property");
        plot.SetDifferentialPropertySave(differential);
        plot.SavePropertiesToFile(Path("first.txt"));
        // A new plot in each round, so nothing from the first mode's load is still there in the
        // second.
        TiXYPlot loaded(nullptr);
        loaded.LoadPropertiesFromFile(Path("first.txt"));
        // These checks show that the load really applied the file, and a mismatch here is easier
        // to read than a difference in bytes.
        EXPECT_EQ(loaded.ChannelCount(), 2);
        EXPECT_EQ(loaded.TableCount(), 1);
        EXPECT_FALSE(loaded.GetTable(0)->ColumnTitlesVisible());
        EXPECT_EQ(loaded.GetChannel(1)->TitleText(), QStringLiteral("Out 2\r\nlimited"));
        loaded.SavePropertiesToFile(Path("second.txt"));
        EXPECT_EQ(Bytes(Path("second.txt")), Bytes(Path("first.txt")));
    }
    // "first.txt" now holds the differential save from the last round; the title's line breaks
    // appear as "#13#10".
    EXPECT_TRUE(Lines(Path("first.txt")).contains(QStringLiteral("Channel1.TitleText = Out 2#13#10limited")));
}

TEST_F(ConfigFileTest, LoadingRules)
{
    // One file to load, the message the load must raise, and checks on the plot afterwards.
    struct Case {
        const char *name;
        QStringList lines;
        QString message = {};  // empty: loads
        // The loaded plot and its title label from before the load.
        std::function<void(TiXYPlot &, const TiPlotLabel *)> check = {};
    };
    // Each case's lines are written as the whole file, so a case holds only the lines it needs.
    const Case cases[] = {
        {.name = "the header in any case",
         .lines = {"file type = plot config", "ChannelCount = 1", "channel0.color = 65280"},
         .check = [](TiXYPlot &p, const TiPlotLabel *) { EXPECT_EQ(p.GetChannel(0)->Color(), 65280); }},
        {.name = "another file type",
         .lines = {"File Type = TiXYPlot", "ChannelCount = 0"},
         .message = "Error Loading Properties - Incompatible Plot Configuration File Type",
         .check = [](TiXYPlot &p, const TiPlotLabel *) { EXPECT_EQ(p.ChannelCount(), 1) << "nothing changed"; }},
        {.name = "no header",
         .lines = {"ChannelCount = 1"},
         .message = "Error Loading Properties - Incompatible Plot Configuration File Type"},
        {.name = "a decimal comma",
         .lines = {"File Type = Plot Config", "XAxisCount = 1", "XAxis0.Span = 1,5"},
         .check = [](TiXYPlot &p, const TiPlotLabel *) { EXPECT_EQ(p.GetXAxis(0)->Span(), 1.5); }},
        {.name = "two toolbar sections on toolbar 0 in turn",
         .lines = {"File Type = Plot Config", "ToolBarCount = 2", "ToolBar0.ZOrder = 6", "ToolBar0.Visible = 0",
                   "ToolBar1.ZOrder = 7"},
         .check =
             [](TiXYPlot &p, const TiPlotLabel *) {
                 // The file asks for two toolbars, but the plot keeps one, and both sections are
                 // applied to it in turn. The later ZOrder of 7 wins, while Visible = 0 from the
                 // first section stays.
                 EXPECT_EQ(p.ToolBarCount(), 1);
                 EXPECT_EQ(p.GetToolBar(0)->ZOrder(), 7);
                 EXPECT_FALSE(p.GetToolBar(0)->Visible());
             }},
        {.name = "one label: the title object keeps its place, blanks around its text go",
         .lines = {"File Type = Plot Config", "LabelCount = 1", "Label0.Caption =   padded  "},
         .check =
             [](TiXYPlot &p, const TiPlotLabel *title) {
                 // The same label object is still at index 0 rather than a new one, and the blanks
                 // around its caption are gone.
                 EXPECT_EQ(p.GetLabel(0), title);
                 EXPECT_EQ(p.TitleText(), QStringLiteral("padded"));
             }},
        {.name = "paths that name nothing",
         .lines = {"File Type = Plot Config", "ChannelCount = 1", "Channel0.NoSuchProperty = 5",
                   "Channel0.Font.NoSuchPart = 1", "NoSuchProperty = 1", "HintsPause = 700"},
         .check = [](TiXYPlot &p, const TiPlotLabel *) { EXPECT_EQ(p.HintsPause(), 700); }},
        {.name = "X-axis lines in front of the channel's",
         .lines = {"File Type = Plot Config", "ChannelCount = 1", "XAxisCount = 1", "YAxisCount = 1", "XAxis0.Min = 7",
                   "Channel0.Color = 65280", "YAxis0.Min = 3", "TitleText = Reached"},
         .check =
             [](TiXYPlot &p, const TiPlotLabel *) {
                 // Going by these checks, the X-axis line and the plot's own title are applied,
                 // while the channel line and the Y-axis line after the X-axis section are not:
                 // the colour stays 255 and the Y minimum stays 0.
                 EXPECT_EQ(p.GetChannel(0)->Color(), 255);
                 EXPECT_EQ(p.GetXAxis(0)->Min(), 7.0);
                 EXPECT_EQ(p.GetYAxis(0)->Min(), 0.0);
                 EXPECT_EQ(p.TitleText(), QStringLiteral("Reached"));
             }},
        {.name = "a count that is no number",
         .lines = {"File Type = Plot Config", "ChannelCount = two"},
         .message = "Error Loading Properties - 'two' is not a valid integer value"},
        {.name = "a value that is no number, once the rebuild started",
         .lines = {"File Type = Plot Config", "ChannelCount = 2", "XAxisCount = 1", "Channel0.Color = 255",
                   "Channel1.Color = red", "XAxis0.Min = 7"},
         .message = "Error Loading Properties - 'red' is not a valid integer value",
         .check =
             [](TiXYPlot &p, const TiPlotLabel *) {
                 // After a failure halfway through, the plot still has its one channel and one X
                 // axis, its layout manager is enabled again and no update is left active.
                 EXPECT_EQ(p.ChannelCount(), 1) << "nothing changed";
                 EXPECT_EQ(p.XAxisCount(), 1);
                 EXPECT_TRUE(p.Master()->LayoutManager()->Enabled());
                 EXPECT_FALSE(p.UpdateActive());
             }},
        {.name = "a count far beyond the file",
         .lines = {"File Type = Plot Config", "LimitCount = 2000000000"},
         .check = [](TiXYPlot &p, const TiPlotLabel *) { EXPECT_EQ(p.LimitCount(), 0); }},
    };
    // Each case loads into a new plot, and its first label is kept so a case can tell whether that
    // same object survived.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TiXYPlot loaded(nullptr);
        const TiPlotLabel *title = loaded.GetLabel(0);
        // Overwrites the file from the previous case.
        Write("case.txt", c.lines);
        EXPECT_EQ(MessageOf([&] { loaded.LoadPropertiesFromFile(Path("case.txt")); }), c.message);
        if (c.check)
            c.check(loaded, title);
    }
}

// An enumeration or set value that none of its names stands for is refused with the framework's
// invalid-value error; the property keeps its value and the plot still paints.
TEST_F(ConfigFileTest, ValuesNoNameStandsForAreRefused)
{
    // unchanged returns true when the refused property still holds the value it had before the
    // load.
    struct Case {
        const char *name;
        QStringList lines;
        bool annotations = false;
        std::function<bool(TiXYPlot &)> unchanged;
    };
    // A new plot's channel 0 draws solid lines, so the style must still be solid after the
    // refusal.
    const auto traceStyle = [](TiXYPlot &p) {
        return p.ChannelCount() == 1 && p.GetChannel(0)->TraceLineStyle() == iplsSolid;
    };
    const Case cases[] = {
        {.name = "trace line style 5",
         .lines = {"File Type = Plot Config", "ChannelCount = 1", "Channel0.TraceLineStyle = 5"},
         .unchanged = traceStyle},
        {.name = "trace line style 6",
         .lines = {"File Type = Plot Config", "ChannelCount = 1", "Channel0.TraceLineStyle = 6"},
         .unchanged = traceStyle},
        {.name = "trace line style 50",
         .lines = {"File Type = Plot Config", "ChannelCount = 1", "Channel0.TraceLineStyle = 50"},
         .unchanged = traceStyle},
        {.name = "trace line style 100000",
         .lines = {"File Type = Plot Config", "ChannelCount = 1", "Channel0.TraceLineStyle = 100000"},
         .unchanged = traceStyle},
        {.name = "markers style -11",
         .lines = {"File Type = Plot Config", "ChannelCount = 1", "Channel0.MarkersStyle = -11"},
         .unchanged =
             [](TiXYPlot &p) { return p.ChannelCount() == 1 && p.GetChannel(0)->MarkersStyle() == ipmsCircle; }},
        {.name = "title font pitch 5",
         .lines = {"File Type = Plot Config", "TitleFont.Pitch = 5"},
         .unchanged = [](TiXYPlot &p) { return p.TitleFont()->Pitch() == fpDefault; }},
        {.name = "annotation reference 4",
         .lines = {"AnnotationCount = 1", "Annotation0.ReferencePositionY = 4"},
         .annotations = true,
         .unchanged = [](TiXYPlot &p) { return p.AnnotationCount() == 0; }},
    };
    // Each case uses a new plot, so one case's refusal cannot affect the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TiXYPlot loaded(nullptr);
        // Gives the plot a size that matches the bitmap drawn into below.
        loaded.SetBounds(0, 0, 300, 200);
        Write("case.txt", c.lines);
        const QString message = MessageOf([&] {
            // Annotation files have no "File Type" header, so those cases go through the
            // annotation loader.
            if (c.annotations)
                loaded.LoadAnnotationsFromFile(Path("case.txt"));
            else
                loaded.LoadPropertiesFromFile(Path("case.txt"));
        });
        // Only the prefix depends on the loader; the reason is the same for every case.
        EXPECT_EQ(message, QStringLiteral("Error Loading %1 - Invalid property value")
                               .arg(c.annotations ? QStringLiteral("Annotations") : QStringLiteral("Properties")));
        EXPECT_TRUE(c.unchanged(loaded));
        // Painting after the refusal must not raise; an exception here would fail the case.
        TBitmap bitmap(300, 200);
        loaded.DrawToCanvas(bitmap.Canvas());
    }
}

// A plot with objects of most kinds, points in a channel and an annotation: what a refused file
// must leave as it found it.
void Furnish(TiXYPlot &Plot)
{
    // Channel 0 gets two points, which the files never carry, so losing them would show in the
    // count kept by PlotState.
    Plot.AddChannel();
    Plot.GetChannel(1)->SetColor(clLime);
    Plot.GetChannel(0)->AddXY(1, 2);
    Plot.GetChannel(0)->AddXY(2, 5);
    Plot.AddYAxis();
    Plot.GetTable(Plot.AddTable())->SetRowsMax(3);
    Plot.GetLimit(Plot.AddLimit())->SetLine1Position(40);
    Plot.GetLabel(Plot.AddLabel())->SetCaption(QStringLiteral("Note"));
    Plot.SetTitleText(QStringLiteral("Before"));
    Plot.GetAnnotation(Plot.AddAnnotation())->SetText(QStringLiteral("Knee"));
}

// What a refused load must not have touched: the files the plot writes, and the very objects it
// held with their points.
struct PlotState {
    // Byte copies of the two files the plot saves, taken before and after a load.
    QByteArray config, annotations;
    // The addresses of the plot's channels, X axes, legends and annotations. A load that replaced
    // these objects would give different addresses even where their properties matched.
    std::vector<const void *> objects;
    // The number of points in channel 0.
    int points = 0;
};

TEST_F(ConfigFileTest, ARefusedFileChangesNothing)
{
    // The files spoiled below come from a plot unlike the furnished one: three channels, two X
    // axes, no legend, a band limit, two annotations, another title.
    TiXYPlot source(nullptr);
    source.AddChannel();
    source.AddChannel();
    source.AddXAxis();
    source.RemoveAllLegends();
    source.GetLimit(source.AddLimit())->SetStyle(iplsBandX);
    source.SetTitleText(QStringLiteral("After"));
    source.GetAnnotation(source.AddAnnotation())->SetText(QStringLiteral("Peak"));
    source.GetAnnotation(source.AddAnnotation())->SetX(12.5);
    // The files are saved once; each case spoils its own copy of their lines.
    source.SavePropertiesToFile(Path("good.txt"));
    source.SaveAnnotationsToFile(Path("notes.txt"));
    const QStringList config = Lines(Path("good.txt"));
    const QStringList notes = Lines(Path("notes.txt"));

    using Spoil = std::function<void(QStringList &)>;
    // The line of Path gets Value.
    const auto set = [](const char *Key, const char *Value) -> Spoil {
        // Only the first line whose path equals Key is replaced. If there is none, the case fails
        // rather than quietly loading an unspoiled file.
        return [=](QStringList &Lines) {
            for (QString &line : Lines)
                if (PathOf(line) == QLatin1String(Key)) {
                    line = QStringLiteral("%1 = %2").arg(QLatin1String(Key), QLatin1String(Value));
                    return;
                }
            ADD_FAILURE() << "no line " << Key;
        };
    };
    // The file ends inside the line of Key, right after its "=".
    const auto cutAt = [](const char *Key) -> Spoil {
        // Keeps the lines before Key's line, then a line with Key and an empty value. Write still
        // ends that line with CRLF, so the value read is empty, as the reason "'' is not a valid
        // floating point value" shows.
        return [=](QStringList &Lines) {
            for (qsizetype i = 0; i < Lines.size(); ++i)
                if (PathOf(Lines[i]) == QLatin1String(Key)) {
                    Lines = Lines.mid(0, i);
                    Lines << QLatin1String(Key) + QStringLiteral(" =");
                    return;
                }
            ADD_FAILURE() << "no line " << Key;
        };
    };
    const QString invalid = QStringLiteral("Invalid property value");
    struct Case {
        const char *name;
        Spoil spoil;
        QString reason;
        bool annotations = false;
    };
    // Many spoilt lines lie deep in the file, so by then the load has already passed changed
    // counts. Channel2 exists only in the source plot, and Limit0 comes after the channels were
    // added and the legend removed.
    const Case cases[] = {
        {.name = "trace line style 5", .spoil = set("Channel0.TraceLineStyle", "5"), .reason = invalid},
        {.name = "trace line style 6", .spoil = set("Channel0.TraceLineStyle", "6"), .reason = invalid},
        {.name = "trace line style 50", .spoil = set("Channel0.TraceLineStyle", "50"), .reason = invalid},
        {.name = "trace line style 100000", .spoil = set("Channel0.TraceLineStyle", "100000"), .reason = invalid},
        {.name = "markers style -11", .spoil = set("Channel0.MarkersStyle", "-11"), .reason = invalid},
        {.name = "an X axis's title font pitch 5", .spoil = set("XAxis0.TitleFont.Pitch", "5"), .reason = invalid},
        {.name = "a bad value on the last line",
         .spoil = [](QStringList &Lines) { Lines << QStringLiteral("BorderStyle = 3"); },
         .reason = invalid},
        {.name = "a bad value once channels were added and the legend removed",
         .spoil = set("Limit0.Style", "99"),
         .reason = invalid},
        {.name = "a bad value of a channel the file adds",
         .spoil = set("Channel2.TraceLineStyle", "50"),
         .reason = invalid},
        {.name = "a value that is no number",
         .spoil = set("Channel1.Color", "red"),
         .reason = QStringLiteral("'red' is not a valid integer value")},
        {.name = "a z-order that is no number after one that is",
         .spoil =
             [&](QStringList &Lines) {
                 set("DataViewZHorz", "7")(Lines);
                 set("DataViewZVert", "x")(Lines);
             },
         .reason = QStringLiteral("'x' is not a valid integer value")},
        {.name = "a count that is no number",
         .spoil = set("LimitCount", "many"),
         .reason = QStringLiteral("'many' is not a valid integer value")},
        {.name = "a file cut off inside a line",
         .spoil = cutAt("XAxis1.Min"),
         .reason = QStringLiteral("'' is not a valid floating point value")},
        {.name = "an annotation's reference 4",
         .spoil = set("Annotation1.ReferencePositionY", "4"),
         .reason = invalid,
         .annotations = true},
        {.name = "an annotation position that is no number",
         .spoil = set("Annotation1.X", "far"),
         .reason = QStringLiteral("'far' is not a valid floating point value"),
         .annotations = true},
    };
    // Saves both files under fixed names, overwriting them, and reads their bytes right away. The
    // before and after states of a case therefore share file names but not contents.
    const auto stateOf = [this](TiXYPlot &Plot) {
        PlotState state;
        Plot.SavePropertiesToFile(Path("saved.txt"));
        Plot.SaveAnnotationsToFile(Path("saved-notes.txt"));
        state.config = Bytes(Path("saved.txt"));
        state.annotations = Bytes(Path("saved-notes.txt"));
        for (int i = 0; i < Plot.ChannelCount(); ++i)
            state.objects.push_back(Plot.GetChannel(i));
        for (int i = 0; i < Plot.XAxisCount(); ++i)
            state.objects.push_back(Plot.GetXAxis(i));
        for (int i = 0; i < Plot.LegendCount(); ++i)
            state.objects.push_back(Plot.GetLegend(i));
        for (int i = 0; i < Plot.AnnotationCount(); ++i)
            state.objects.push_back(Plot.GetAnnotation(i));
        // Points do not travel in these files; a channel made anew has none.
        state.points = Plot.GetChannel(0)->Count();
        return state;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TiXYPlot loaded(nullptr);
        Furnish(loaded);
        const PlotState before = stateOf(loaded);
        // Starts from the good lines each time, so each case spoils only its one line.
        QStringList spoilt = c.annotations ? notes : config;
        c.spoil(spoilt);
        Write("bad.txt", spoilt);
        const QString message = MessageOf([&] {
            if (c.annotations)
                loaded.LoadAnnotationsFromFile(Path("bad.txt"));
            else
                loaded.LoadPropertiesFromFile(Path("bad.txt"));
        });
        EXPECT_EQ(message, (c.annotations ? QStringLiteral("Error Loading Annotations - ")
                                          : QStringLiteral("Error Loading Properties - ")) +
                               c.reason);
        const PlotState after = stateOf(loaded);
        EXPECT_EQ(after.config, before.config);
        EXPECT_EQ(after.annotations, before.annotations);
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_EQ(after.points, before.points);
    }

    // The good files still load whole.
    TiXYPlot loaded(nullptr);
    Furnish(loaded);
    loaded.LoadPropertiesFromFile(Path("good.txt"));
    loaded.LoadAnnotationsFromFile(Path("notes.txt"));
    EXPECT_EQ(stateOf(loaded).config, Bytes(Path("good.txt")));
    EXPECT_EQ(stateOf(loaded).annotations, Bytes(Path("notes.txt")));
}

// Some settings refuse a change while the plot logs: a file that changes one is refused as a
// whole, before anything else of it was applied.
TEST_F(ConfigFileTest, AFileThePlotRefusesWhileItLogsChangesNothing)
{
    // The source plot has a log file name but is not logging, and its file holds "DataFileFormat =
    // 0", the line the logging plot refuses.
    TiXYPlot source(nullptr);
    source.AddChannel();
    source.SetLogFileName(Path("log.txt"));
    source.SavePropertiesToFile(Path("good.txt"));
    ASSERT_TRUE(Lines(Path("good.txt")).contains(QStringLiteral("DataFileFormat = 0")));

    // Furnish gives the plot an annotation, checked afterwards to show the plot was not rebuilt.
    Furnish(plot);
    plot.SetLogFileName(Path("log.txt"));
    plot.LogActivate(false);
    plot.SavePropertiesToFile(Path("before.txt"));
    EXPECT_EQ(MessageOf([&] { plot.LoadPropertiesFromFile(Path("good.txt")); }),
              QStringLiteral("Error Loading Properties - Data File Format can not be changed while logging active"));
    // The file saved after the refusal must match the one saved before it, byte for byte.
    plot.SavePropertiesToFile(Path("after.txt"));
    EXPECT_EQ(Bytes(Path("after.txt")), Bytes(Path("before.txt")));
    EXPECT_EQ(plot.AnnotationCount(), 1);
    // Logging stays on after the refusal; it is stopped below before the fixture is torn down.
    EXPECT_TRUE(plot.LoggingActive());
    plot.LogDeactivate();
}

TEST_F(ConfigFileTest, DifferentialFilesLeaveOutDefaultsAndReadThemBack)
{
    plot.AddChannel();
    // Channel 0's colour is not written to the differential file, while channel 1's lime is.
    plot.GetChannel(0)->SetColor(255);
    plot.GetChannel(1)->SetColor(clLime);
    // Values equal to their declared defaults where new objects start elsewhere.
    plot.GetDataCursor(0)->SetVisible(true);
    plot.GetXAxis(0)->SetTrackingAlignFirstStyle(ipafsMin);
    plot.GetXAxis(0)->TitleFont()->SetStyle(TFontStyles{});
    TiPlotTable *table = plot.GetTable(plot.AddTable());
    table->DataFont()->SetStyle(TFontStyles{});
    // From here on, values equal to their declared defaults are left out of the file.
    plot.SetDifferentialPropertySave(true);
    plot.SavePropertiesToFile(Path("diff.txt"));
    const QStringList lines = Lines(Path("diff.txt"));
    QStringList paths;
    for (const QString &line : lines)
        paths << PathOf(line);
    EXPECT_FALSE(paths.contains(QStringLiteral("Channel0.Color")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Channel1.Color = 65280")));
    // Visible stays out although it was set, because true is its declared default.
    EXPECT_FALSE(paths.contains(QStringLiteral("Channel0.Visible"))) << "true is the declared default";

    // The loading plot's channel manager would give channel 0 a palette colour.
    TiXYPlot loaded(nullptr);
    // None of the left-out lines exist in the file, so every value checked below comes from the
    // declared defaults that the load restores, not from what a new object starts with.
    loaded.LoadPropertiesFromFile(Path("diff.txt"));
    EXPECT_EQ(loaded.GetChannel(0)->Color(), 255);
    EXPECT_EQ(loaded.GetChannel(1)->Color(), clLime);
    EXPECT_TRUE(loaded.GetDataCursor(0)->Visible());
    EXPECT_EQ(loaded.GetXAxis(0)->TrackingAlignFirstStyle(), ipafsMin);
    EXPECT_EQ(loaded.GetXAxis(0)->TitleFont()->Style(), TFontStyles{});
    EXPECT_EQ(loaded.GetTable(0)->DataFont()->Style(), TFontStyles{});
}

TEST_F(ConfigFileTest, AnnotationFilesCarryThePublishedPropertiesOnly)
{
    // A text annotation with a position and a polygon annotation with points and an image; the
    // points and the image are not written, as the checks on the loaded plot show.
    TiPlotAnnotation *text = plot.GetAnnotation(plot.AddAnnotation());
    text->SetText(QStringLiteral("Knee"));
    text->SetX(12.5);
    text->SetFont(text->Font());
    TiPlotAnnotation *polygon = plot.GetAnnotation(plot.AddAnnotation());
    polygon->SetStyle(ipasPolygon);
    polygon->PolyPointAdd(1, 2);
    polygon->PolyPointAdd(3, 4);
    TBitmap picture(4, 4);
    polygon->SetImage(&picture);
    plot.SaveAnnotationsToFile(Path("notes.txt"));
    const QStringList lines = Lines(Path("notes.txt"));
    ASSERT_FALSE(lines.isEmpty());
    // The count line comes first in an annotation file.
    EXPECT_EQ(lines.first(), QStringLiteral("AnnotationCount = 2"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Annotation0.Text = Knee")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Annotation1.Style = 10")));
    for (const QString &line : lines)
        EXPECT_FALSE(PathOf(line).endsWith(QStringLiteral(".PenWidth"))) << "a pen width of 1 is the default";

    // Into a plot whose annotations are drawn thicker by default.
    TiXYPlot loaded(nullptr);
    // Three annotations and a default pen width of 3 beforehand. After the load there are two, and
    // the width omitted from the file comes back as 1, not 3.
    loaded.AddAnnotation();
    loaded.AddAnnotation();
    loaded.AddAnnotation();
    loaded.SetAnnotationDefaultPenWidth(3);
    loaded.LoadAnnotationsFromFile(Path("notes.txt"));
    ASSERT_EQ(loaded.AnnotationCount(), 2);
    EXPECT_EQ(loaded.GetAnnotation(0)->Text(), QStringLiteral("Knee"));
    EXPECT_EQ(loaded.GetAnnotation(0)->X(), 12.5);
    EXPECT_EQ(loaded.GetAnnotation(0)->PenWidth(), 1);
    EXPECT_EQ(loaded.GetAnnotation(1)->Style(), ipasPolygon);
    // The polygon's points and image are not in the file, so the loaded polygon has neither.
    EXPECT_EQ(loaded.GetAnnotation(1)->PolyPointsCount(), 0);
    EXPECT_EQ(loaded.GetAnnotation(1)->Image(), nullptr);
    // Saving the loaded annotations gives the same bytes again.
    loaded.SaveAnnotationsToFile(Path("again.txt"));
    EXPECT_EQ(Bytes(Path("again.txt")), Bytes(Path("notes.txt")));

    // Without the count line: no annotations at all.
    Write("none.txt", {"Annotation0.Text = Lost"});
    // Without a count line the file loads as zero annotations, so even the previously loaded ones
    // are cleared.
    loaded.LoadAnnotationsFromFile(Path("none.txt"));
    EXPECT_EQ(loaded.AnnotationCount(), 0);

    // Only the first 30 characters of the message are compared; the rest is the underlying read
    // error.
    EXPECT_EQ(MessageOf([&] { loaded.LoadAnnotationsFromFile(Path("missing.txt")); }).left(30),
              QStringLiteral("Error Loading Annotations - Ca"));
    // Only the 27-character prefix is compared, since the rest depends on the failing path.
    EXPECT_EQ(
        MessageOf([&] { loaded.SaveAnnotationsToFile(dir.filePath(QStringLiteral("no/such/folder.txt"))); }).left(27),
        QStringLiteral("Error Saving Annotations - "));
}

TEST_F(ConfigFileTest, TranslationFilesGoThroughTheTranslationList)
{
    // The saved file holds one line per translation, the original and its replacement separated by
    // a tab and ended with CRLF.
    plot.AddTranslation(QStringLiteral("Edit..."), QStringLiteral("Bearbeiten..."));
    plot.SaveTranslationsToFile(Path("words.txt"));
    EXPECT_EQ(Bytes(Path("words.txt")), QByteArray("Edit...\tBearbeiten...\r\n"));
    TiXYPlot loaded(nullptr);
    loaded.LoadTranslationsFromFile(Path("words.txt"));
    EXPECT_EQ(loaded.GetTranslationOriginalString(0), QStringLiteral("Edit..."));
    EXPECT_EQ(loaded.GetTranslationReplacementString(0), QStringLiteral("Bearbeiten..."));
    // Only index 0 exists, so index 1 raises the list's out-of-bounds error.
    EXPECT_EQ(MessageOf([&] { loaded.GetTranslationOriginalString(1); }),
              QStringLiteral("List index out of bounds (1)"));
    // A line without a tab makes the whole file fail to load, with the error message shown.
    Write("bad.txt", {"no tab here"});
    EXPECT_EQ(MessageOf([&] { loaded.LoadTranslationsFromFile(Path("bad.txt")); }),
              QStringLiteral("Error Loading Data - Invalid Format - Tab Deliminator Missing"));
}

}  // namespace
