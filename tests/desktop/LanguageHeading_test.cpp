// The real editor on a real desktop (Xvfb with openbox) against the simulated processor: the
// heading row above a band table, as the X server shows it, after the language is switched while
// that table's page is shown. The offscreen tests read the same pixels from the windows' images;
// this reads them from the screen, where a window only shows what it was told to repaint.

#include "desktop/Desktop.h"

#include "app/ChildProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace desktop {
namespace {

const QString MainTitle = QStringLiteral("TROV316 DSP Processor Editor V1.1");
const QString MainForm = QStringLiteral(TROV_SOURCE_DIR "/resources/forms/TfmMain.dfm");
constexpr int MenuBarHeight = 20;
// The language menu among the menu bar's shown entries (File, Link, Copy, Lock, Setting ID/IP,
// Test Tone, Channel Name, then the language menu), and its shown entries.
constexpr int LanguageMenu = 7;
enum LanguageEntry { Chinese = 0, English = 1 };

TEST(LanguageOnDesk, TheHeadingRowOfTheShownPageKeepsNoInkOfTheOldLanguage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Desktop desk(folder.path().toStdString());
    ASSERT_TRUE(desk.Ready()) << "no X server (Xvfb) here";
    const auto file = [&](const char *name) { return folder.filePath(QLatin1String(name)).toStdString(); };
    ChildProcess sim(TROV_SIM_PROGRAM, {"--tcp", "192.168.1.101:9761"}, file("sim.log"));
    ASSERT_TRUE(Until([&] { return sim.Count("TCP 192.168.1.101:9761") > 0 || sim.Ended(); }));
    ChildProcess editor(TROV_EDITOR_PROGRAM, {}, file("editor.log"),
                        {"DISPLAY=" + desk.Display(), "QT_QPA_PLATFORM=xcb",
                         "XDG_RUNTIME_DIR=" + folder.path().toStdString(), "LC_NUMERIC=C"});
    const Window main = desk.WaitWindow(MainTitle, 20000);
    ASSERT_NE(main, 0u) << editor.Output();
    // Read and polled: the scan dialog is gone.
    ASSERT_TRUE(Until([&] { return sim.Count("LEVELS") >= 4 && desk.Find("Connect") == 0; }, 30000))
        << sim.Output();

    // Where a control of the main form lies on the screen.
    const auto onScreen = [&](const char *control) {
        const QRect r = ControlRect(MainForm, QLatin1String(control));
        EXPECT_FALSE(r.isEmpty()) << control;
        return r.translated(desk.ClientRect(main).topLeft() + QPoint(0, MenuBarHeight));
    };
    const auto choose = [&](LanguageEntry entry) {
        desk.Key("Alt_L");
        for (int i = 0; i < LanguageMenu; ++i)
            desk.Key("Right");
        desk.Key("Return");
        for (int i = 0; i < entry; ++i)
            desk.Key("Down");
        desk.Key("Return");
    };
    desk.Click(onScreen("lbShowIdNumber").center());
    ASSERT_TRUE(Until([&] { return desk.Active() == main; }));

    // The Out 1 page painted in English, then Chinese chosen on it. Out 2's page, shown for the
    // first time after, paints its heading (at the same place, with the same text) afresh.
    const QRect heading = onScreen("lbEqOut1");
    ASSERT_EQ(heading, onScreen("lbEqOut2"));
    desk.Click(onScreen("rzbMenuOut1").center());
    Until([] { return false; }, 500);
    const QImage english = desk.Grab(heading);
    choose(Chinese);
    ASSERT_TRUE(Until([&] { return desk.Grab(heading) != english; }));
    Until([] { return false; }, 500);
    const QImage switched = desk.Grab(heading);
    desk.Click(onScreen("rzbMenuOut2").center());
    Until([] { return false; }, 500);
    const QImage fresh = desk.Grab(heading);
    ASSERT_NE(fresh, english);
    if (switched != fresh) {
        switched.save(QString::fromStdString(file("heading_switched.png")));
        fresh.save(QString::fromStdString(file("heading_fresh.png")));
        folder.setAutoRemove(false);
    }
    EXPECT_EQ(switched, fresh) << "pictures kept in " << folder.path().toStdString();
}

}  // namespace
}  // namespace desktop
