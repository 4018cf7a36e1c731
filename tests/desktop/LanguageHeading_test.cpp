// The real editor on a real desktop (Xvfb with openbox) against the simulated processor: the
// heading row above a band table, as the X server shows it, after the language is switched while
// that table's page is shown. The offscreen tests read the same pixels from the windows' images;
// this reads them from the screen, where a window only shows what it was told to repaint.

#include "desktop/Editor.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// The language menu among the menu bar's shown entries (File, Link, Copy, Lock, Setting ID/IP,
// Test Tone, Channel Name, then the language menu), and its shown entries.
constexpr int LanguageMenu = 7;
enum LanguageEntry { Chinese = 0, English = 1 };

TEST_F(Editor, TheHeadingRowOfTheShownPageKeepsNoInkOfTheOldLanguage)
{
    StartConnected();
    // Where a control of the main form lies on the screen.
    const auto onScreen = [&](const char *control) {
        const QRect r = ControlRect(Form("TfmMain"), QLatin1String(control));
        EXPECT_FALSE(r.isEmpty()) << control;
        return r.translated(desk->ClientRect(main).topLeft() + QPoint(0, kMenuBarHeight));
    };
    const auto choose = [&](LanguageEntry entry) {
        Menu(LanguageMenu);
        for (int i = 0; i < entry; ++i)
            desk->Key("Down");
        desk->Key("Return");
    };

    // The Out 1 page painted in English, then Chinese chosen on it. Out 2's page, shown for the
    // first time after, paints its heading (at the same place, with the same text) afresh.
    const QRect heading = onScreen("lbEqOut1");
    ASSERT_EQ(heading, onScreen("lbEqOut2"));
    // Each picture is taken once the main window has drawn what the clicks and keys before it did.
    desk->Click(onScreen("rzbMenuOut1").center());
    ASSERT_TRUE(desk->Drawn(main)) << "no Out 1 page";
    const QImage english = desk->Grab(heading);
    const int popups = desk->Popups();
    choose(Chinese);
    ASSERT_TRUE(Until([&] { return desk->Popups() == popups; })) << "the language menu stayed open";
    ASSERT_TRUE(desk->Drawn(main)) << "the main window never drew itself in Chinese";
    ASSERT_TRUE(Until([&] { return desk->Grab(heading) != english; })) << "the heading stayed English";
    ASSERT_TRUE(desk->Drawn(main));
    const QImage switched = desk->Grab(heading);
    desk->Click(onScreen("rzbMenuOut2").center());
    ASSERT_TRUE(desk->Drawn(main)) << "no Out 2 page";
    const QImage fresh = desk->Grab(heading);
    ASSERT_NE(fresh, english);
    if (switched != fresh) {
        switched.save(QString::fromStdString(Path("heading_switched.png")));
        fresh.save(QString::fromStdString(Path("heading_fresh.png")));
    }
    EXPECT_EQ(switched, fresh) << "pictures kept in the test's folder";
}

}  // namespace
}  // namespace desktop
