// The start of the editor and its main window's size on a real desktop (Xvfb with openbox, which
// composites nothing): the splash screen while the windows are made, and the layout after the user
// shrinks the main window and gives it its size back.

#include "desktop/Editor.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace desktop {
namespace {

const QString kMainTitle = QStringLiteral("TROV316 DSP Processor Editor V1.1");
constexpr int kMenuBarHeight = 20;
// The splash window: its 640 x 300 picture with the fill's one-pixel border around it.
constexpr QSize kSplashSize(642, 302);
// A desktop colour that neither the splash picture nor its texts have.
constexpr QRgb kDesktopColour = 0xFF6A8F2B;

QString Source(const char *path)
{
    return QStringLiteral(TROV_SOURCE_DIR "/") + QLatin1String(path);
}

class EditorStart : public Editor {
protected:
    // With `processor`, the simulated processor first, and the editor done with its full read.
    void Launch(bool processor)
    {
        if (processor)
            StartSimulator();
        LaunchEditor();
        if (processor) {
            ASSERT_TRUE(Until([&] { return sim->Count("  LEVELS") >= 2; }, 30000)) << sim->Output();
        }
    }
};

// ---- Splash screen ------------------------------------------------------------------------------

// The splash window as it was seen: grabs taken while it was mapped before and after each.
struct SplashSeen {
    Window window = 0;
    int depth = 0;
    std::vector<QImage> shots;
};

// Watches for the splash window from the editor's start until it is unmapped.
SplashSeen WatchSplash(const Desktop &desk)
{
    SplashSeen seen;
    Until(
        [&] {
            const std::vector<Window> found = desk.WithSize(kSplashSize);
            seen.window = found.empty() ? 0 : found.back();
            return seen.window != 0;
        },
        20000);
    if (seen.window == 0)
        return seen;
    seen.depth = desk.Depth(seen.window);
    while (seen.shots.size() < 2000) {
        const QRect where = desk.ClientRect(seen.window);
        if (!desk.Mapped(seen.window))
            break;
        QImage shot = desk.Grab(where);
        // Gone meanwhile: the grab may show what lay behind it.
        if (!desk.Mapped(seen.window))
            break;
        seen.shots.push_back(std::move(shot));
    }
    return seen;
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Spots of the background picture that no text or item covers (window coordinates; the picture
// lies one pixel down in the fill's rectangle).
const QPoint kPictureSpots[] = {{30, 40}, {600, 40}, {320, 120}, {100, 280}, {600, 280}, {20, 150}};

struct SplashText {
    const char *text;
    QRect area;  // in the window
    int least;   // white pixels it has there at least
};

const SplashText kSplashTexts[] = {
    {.text = "TROV316 DSP Processor Editor", .area = QRect(45, 170, 440, 36), .least = 300},
    {.text = "Ver 1.1", .area = QRect(530, 178, 60, 22), .least = 30},
    {.text = "Loading Program....", .area = QRect(180, 225, 300, 50), .least = 150},
};

// What a user could not read in a grab of the splash window; empty when it shows its picture and
// its white texts.
std::string Unreadable(const QImage &shot, const QImage &picture)
{
    std::string missing;
    for (const QPoint spot : kPictureSpots)
        if (!Near(shot.pixel(spot), picture.pixel(spot - QPoint(0, 1)), 12))
            missing += " picture at (" + std::to_string(spot.x()) + ", " + std::to_string(spot.y()) + ")";
    for (const SplashText &text : kSplashTexts) {
        int white = 0;
        for (int y = text.area.top(); y <= text.area.bottom(); ++y)
            for (int x = text.area.left(); x <= text.area.right(); ++x)
                white += Near(shot.pixel(x, y), 0xFFFFFFFF, 24);
        if (white < text.least)
            missing += std::string(" \"") + text.text + "\" (" + std::to_string(white) + " white pixels)";
    }
    return missing;
}

struct SplashCase {
    const char *name;
    bool compositor;  // a compositing manager owns _NET_WM_CM_S0
    int depth;        // of the splash window
    QRgb corner;      // its top-left pixel, outside the picture
};

void PrintTo(const SplashCase &c, std::ostream *os)
{
    *os << c.name;
}

const SplashCase kSplashCases[] = {
    // Nothing blends the window with the desktop: it is drawn opaque, over the desktop behind it.
    {.name = "NoCompositor", .compositor = false, .depth = 24, .corner = kDesktopColour},
    // The compositing manager blends it: it keeps its alpha (no manager here really blends, so the
    // clear pixels show black).
    {.name = "Compositor", .compositor = true, .depth = 32, .corner = 0xFF000000},
};

class Splash : public EditorStart, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(Splash, ShowsItsPictureAndTextsForAsLongAsItIsMapped)
{
    const SplashCase &c = GetParam();
    const QImage picture(Source("resources/images/splash/background.png"));
    ASSERT_EQ(picture.size(), QSize(640, 300));
    desk->PaintDesktop(kDesktopColour);
    if (c.compositor)
        desk->OwnSelection("_NET_WM_CM_S0");
    // A moment may pass between the mapping and the first picture; from then on it stays. The
    // splash closes a tenth of a second after it is drawn, or once the main window shows: on a busy
    // machine that may all pass between two looks of the test, which then saw it only before it was
    // drawn, or not at all. The editor did nothing wrong; it is started again, until a start whose
    // splash the test sees drawn, within the test's time-out.
    SplashSeen seen;
    std::size_t first = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    do {
        editor.reset();  // the start before, whose splash went unseen
        Launch(false);
        seen = WatchSplash(*desk);
        ASSERT_NE(seen.window, 0u) << "no splash window mapped\n" << editor->Output();
        first = 0;
        while (first < seen.shots.size() && !Unreadable(seen.shots[first], picture).empty())
            ++first;
    } while (first == seen.shots.size() && std::chrono::steady_clock::now() < giveUp);
    ASSERT_FALSE(seen.shots.empty()) << "the splash was unmapped before a grab";
    seen.shots.back().save(QString::fromStdString(Path("splash-last.png")));
    ASSERT_LT(first, seen.shots.size()) << seen.shots.size()
                                        << " grabs, none readable: " << Unreadable(seen.shots.back(), picture);
    EXPECT_EQ(seen.depth, c.depth);
    seen.shots[first].save(QString::fromStdString(Path("splash.png")));
    for (std::size_t i = first; i < seen.shots.size(); ++i)
        EXPECT_EQ(Unreadable(seen.shots[i], picture), "") << "grab " << i << " of " << seen.shots.size();
    EXPECT_EQ(seen.shots[first].pixel(0, 0), c.corner);
    EXPECT_TRUE(desk->WaitWindow(kMainTitle, 20000) != 0) << editor->Output();
}

INSTANTIATE_TEST_SUITE_P(Start, Splash, ::testing::ValuesIn(kSplashCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Main window size ---------------------------------------------------------------------------

// Where a control of the main window lies in its X window's client area (below the menu bar).
QRect MainControl(const char *name)
{
    return ControlRect(Source("resources/forms/TfmMain.dfm"), QLatin1String(name)).translated(0, kMenuBarHeight);
}

TEST_F(EditorStart, AfterAShrinkAndTheSizeBackTheButtonsAreWholeAndNoScrollBarShows)
{
    Launch(true);
    const Window main = desk->WaitWindow(kMainTitle);
    ASSERT_NE(main, 0u);
    ASSERT_TRUE(Until([&] { return desk->Find("Connect") == 0; }));
    const QSize size(1110, kMenuBarHeight + 672);
    ASSERT_EQ(desk->ClientRect(main).size(), size);
    const QImage before = Shown(main, desk->ClientRect(main));

    // The buttons as they were, and nothing along the right and the bottom edge where the scroll
    // bars would be.
    struct Part {
        const char *name;
        QRect area;
    };
    const Part parts[] = {
        {"OnLine", MainControl("rzbMenuLink")},
        {"Store", MainControl("bStore")},
        {"Recall", MainControl("bRecall")},
        {"right edge", QRect(size.width() - 17, kMenuBarHeight, 17, size.height() - kMenuBarHeight)},
        {"bottom edge", QRect(0, size.height() - 17, size.width(), 17)},
    };
    const auto asBefore = [&](const QImage &shown) {
        return std::all_of(std::begin(parts), std::end(parts),
                           [&](const Part &part) { return shown.copy(part.area) == before.copy(part.area); });
    };

    desk->Resize(main, QSize(1000, 650));
    ASSERT_TRUE(Until([&] { return desk->ClientRect(main).size() == QSize(1000, 650); }));
    ASSERT_TRUE(desk->Drawn(main)) << "the main window never drew itself smaller";
    desk->Resize(main, size);
    ASSERT_TRUE(Until([&] { return desk->ClientRect(main).size() == size; }));
    const QImage after = Shown(main, desk->ClientRect(main), asBefore);
    before.save(QString::fromStdString(Path("before.png")));
    after.save(QString::fromStdString(Path("after.png")));
    for (const Part &part : parts) {
        ASSERT_FALSE(part.area.isEmpty()) << part.name;
        EXPECT_EQ(after.copy(part.area), before.copy(part.area)) << part.name;
    }
}

}  // namespace
}  // namespace desktop
