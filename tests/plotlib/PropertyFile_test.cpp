// Property files of a library control: what a file holds, reading it back, and failures.

#include "TestPlotControl.h"
#include "platform/ui/StdTestApp.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/StringList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder and a control with no parent; every file a test names
// through Path lands in that folder.
struct PropertyFileTest : ::testing::Test {
    QTemporaryDir dir;
    TTestPlotControl control{nullptr};

    QString Path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Reads a saved file back through TStringList as a list of lines, so tests compare whole
    // property lines rather than raw bytes.
    QStringList FileLines(const QString &path)
    {
        TStringList lines;
        lines.LoadFromFile(path);
        return lines.ToStringList();
    }
    // Keeps the text before the first " = " of each line, so "Marker.Width = 1" gives
    // "Marker.Width"; tests use this to ask whether a property path was written at all, whatever
    // its value.
    static QStringList Paths(const QStringList &lines)
    {
        QStringList paths;
        for (const QString &line : lines)
            paths << line.section(QStringLiteral(" = "), 0, 0);
        return paths;
    }
};

// The first line must name the control's class, the listed published properties must appear with
// their stored values, and position, identity and hint properties must stay out until
// OptionSaveAllProperties is set.
TEST_F(PropertyFileTest, HoldsTheFileTypeAndThePublishedPropertiesButNotThePosition)
{
    control.SetName(QStringLiteral("Plot1"));
    control.SetBounds(10, 20, 200, 100);
    control.SetBackGroundColor(clBtnFace);
    // The embedded CR LF must come out as "#13#10" in the file, so each property still takes
    // exactly one line.
    control.Caption2 = QStringLiteral("two\r\nlines");
    control.SavePropertiesToFile(Path("plain.txt"));
    const QStringList lines = FileLines(Path("plain.txt"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("File Type = TTestPlotControl"));
    // clBtnFace is expected as the signed integer -16777201, and the marker's fields are expected
    // under the dotted paths "Marker.Color" and "Marker.Width".
    for (const char *line : {"Anchors = 3", "UpdateFrameRate = 60", "AutoFrameRate = 0", "OptionSaveAllProperties = 0",
                             "BackGroundColor = -16777201", "BorderStyle = 0", "Caption2 = two#13#10lines",
                             "Marker.Color = 255", "Marker.Width = 1"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;
    const QStringList paths = Paths(lines);
    for (const char *path : {"Name", "Left", "Top", "Width", "Height", "Visible", "Enabled", "Tag", "Hint", "Cursor"})
        EXPECT_FALSE(paths.contains(QString::fromLatin1(path))) << path;

    // With the option on, bounds, Visible, Enabled and Tag are written too, but Name still is not.
    control.SetOptionSaveAllProperties(true);
    control.SavePropertiesToFile(Path("all.txt"));
    const QStringList all = Paths(FileLines(Path("all.txt")));
    EXPECT_FALSE(all.contains(QStringLiteral("Name")));
    for (const char *path : {"Left", "Top", "Width", "Height", "Visible", "Enabled", "Tag"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(path))) << path;
}

TEST_F(PropertyFileTest, LoadingAFileGivesTheSavedProperties)
{
    control.SetBackGroundColor(RGB(12, 34, 56));
    control.SetBorderStyle(ibsRaised);
    control.SetUpdateFrameRate(25);
    // Compared with EXPECT_EQ below, so the file has to hold this double with enough digits to
    // read back exactly 1e-7.
    control.Level = 1e-7;
    control.Caption2 = QStringLiteral("first\r\nsecond");
    control.Marker()->Width = 4;
    control.SavePropertiesToFile(Path("saved.txt"));

    TTestPlotControl loaded(nullptr);
    loaded.LoadPropertiesFromFile(Path("saved.txt"));
    EXPECT_EQ(loaded.BackGroundColor(), RGB(12, 34, 56));
    EXPECT_EQ(loaded.BorderStyle(), ibsRaised);
    EXPECT_EQ(loaded.UpdateFrameRate(), 25);
    EXPECT_EQ(loaded.Level, 1e-7);
    EXPECT_EQ(loaded.Caption2, QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(loaded.Marker()->Width, 4);
    // Loading must close its update bracket; if it stayed open, later changes would not repaint
    // the loaded control.
    EXPECT_FALSE(loaded.UpdateActive());
}

TEST_F(PropertyFileTest, FailuresCarryTheirPrefixAndLeaveTheControlWorking)
{
    try {
        control.LoadPropertiesFromFile(Path("missing.txt"));
        FAIL() << "a missing file loads";
    }
    catch (const Exception &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error Loading Properties - Cannot open file")))
            << e.Message().toStdString();
    }

    QFile bad(Path("bad.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // "fast" is no integer, so this load fails partway through the file.
    bad.write("File Type = TTestPlotControl\r\nUpdateFrameRate = fast\r\n");
    bad.close();
    EXPECT_THROW(control.LoadPropertiesFromFile(Path("bad.txt")), Exception);
    EXPECT_FALSE(control.UpdateActive()) << "the update bracket ends with the failed load";
    // Resets the counter so that only the invalidation caused by the single Change below is
    // counted; exactly one shows painting is not left suspended.
    control.Invalidations = 0;
    control.Change();
    EXPECT_EQ(control.Invalidations, 1);

    try {
        // The folder does not exist, so the save cannot create the file.
        control.SavePropertiesToFile(Path("no-such-folder/plot.txt"));
        FAIL() << "saving into a missing folder works";
    }
    catch (const Exception &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error Saving Properties - "))) << e.Message().toStdString();
    }
}

// The save after each failed load must match the save taken before it, line for line, so no value
// from the refused file may stay applied.
TEST_F(PropertyFileTest, ARefusedFileLeavesTheControlAsItWas)
{
    control.SetBorderStyle(ibsRaised);
    control.Caption2 = QStringLiteral("kept");
    control.Marker()->Width = 4;
    control.SavePropertiesToFile(Path("before.txt"));
    struct Case {
        const char *name;
        QByteArray lines;
        QString reason;
    };
    const Case cases[] = {
        {.name = "a border style no name stands for",
         .lines = "BackGroundColor = 255\r\nCaption2 = changed\r\nBorderStyle = 7\r\n",
         .reason = QStringLiteral("Invalid property value")},
        {.name = "a frame rate that is no number",
         .lines = "Marker.Width = 9\r\nUpdateFrameRate = fast\r\n",
         .reason = QStringLiteral("'fast' is not a valid integer value")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The same file is rewritten for each case; WriteOnly truncates it, so no lines from the
        // previous case remain.
        QFile bad(Path("bad.txt"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("File Type = TTestPlotControl\r\n" + c.lines);
        bad.close();
        try {
            control.LoadPropertiesFromFile(Path("bad.txt"));
            ADD_FAILURE() << "the file loads";
        } catch (const Exception &e) {
            // The whole message is checked: the load prefix followed directly by the parser's own
            // reason.
            EXPECT_EQ(e.Message(), QStringLiteral("Error Loading Properties - ") + c.reason);
        }
        control.SavePropertiesToFile(Path("after.txt"));
        EXPECT_EQ(FileLines(Path("after.txt")), FileLines(Path("before.txt")));
    }
}

// The target path is an existing folder that holds a file, so the save has to fail without
// touching the folder or its contents.
TEST_F(PropertyFileTest, AFailedSaveReplacesNothing)
{
    // A folder where the file should go: the new file cannot take its place.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("blocked")));
    QFile inside(dir.filePath(QStringLiteral("blocked/inside.txt")));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("kept");
    inside.close();
    EXPECT_THROW(control.SavePropertiesToFile(Path("blocked")), Exception);
    EXPECT_TRUE(QFileInfo(Path("blocked")).isDir());
    EXPECT_EQ(FileLines(dir.filePath(QStringLiteral("blocked/inside.txt"))), QStringList{QStringLiteral("kept")});
    // Only files in the folder's top level are counted, hidden ones included; "blocked" is a
    // folder and does not count, so zero means the save left nothing behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "no temporary file stays";
}

}  // namespace
