#pragma once
// Editor: the fixture of the desktop tests. Each test gets a desktop of its own (Xvfb with openbox,
// Desktop.h) and starts on it the real editor, and where it needs one the simulated processor,
// inside the private network namespace the desktop tests run in. What reaches the processor is
// read from the simulator's frame log (Received), what the window manager does from the X server.
// A failing test keeps the screen, the editor's and the simulator's logs in its folder.

#include "desktop/Desktop.h"
#include "desktop/IBusDaemon.h"

#include "app/ChildProcess.h"
#include "platform/runtime/Colors.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace desktop {

inline const QString kMainTitle = QStringLiteral("TROV316 DSP Processor Editor V1.1");
constexpr int kMenuBarHeight = 20;

inline QString Form(const char *name)
{
    return QStringLiteral(TROV_SOURCE_DIR "/resources/forms/") + QLatin1String(name) + QStringLiteral(".dfm");
}

// The payloads of the frames of one request the simulator received: its trace has a line
// "<- [link] 10 02 .. .. len cmd payload.. 10 03 xx  NAME" for each.
inline std::vector<std::string> Received(const ChildProcess &sim, const std::string &name)
{
    std::istringstream lines(sim.Output());
    std::vector<std::string> payloads;
    for (std::string line; std::getline(lines, line);) {
        const std::string tail = "  " + name;
        if (line.rfind("<- ", 0) != 0 || line.size() < tail.size() ||
            line.compare(line.size() - tail.size(), std::string::npos, tail) != 0)
            continue;
        std::istringstream bytes(line.substr(line.find(']') + 1, line.size() - tail.size() - line.find(']') - 1));
        std::vector<std::string> b;
        for (std::string hex; bytes >> hex;)
            b.push_back(hex);
        // 10 02 source address length command payload... 10 03 checksum
        std::string payload;
        for (std::size_t i = 6; i + 3 < b.size(); ++i)
            payload += (payload.empty() ? "" : " ") + b[i];
        payloads.push_back(payload);
    }
    return payloads;
}

// The pixels of a part of the screen in the selection's colour.
inline int SelectionPixels(const Desktop &desk, const QRect &screen)
{
    return ColourPixels(desk.Grab(screen), ColorToPixel(clHighlight));
}

// What Editor::Shown waits for where the screen must show `picture`, pixel for pixel.
inline std::function<bool(const QImage &)> Showing(const QImage &picture)
{
    return [picture](const QImage &shown) { return shown == picture; };
}

class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        desk = std::make_unique<Desktop>(folder.path().toStdString());
        ASSERT_TRUE(desk->Ready()) << "no X server (Xvfb) here";
    }
    void TearDown() override
    {
        if (HasFailure() && desk && desk->Ready()) {
            desk->Grab(QRect(0, 0, 1400, 900)).save(QString::fromStdString(Path("screen.png")));
            std::cerr << "screen, editor and simulator logs kept in " << folder.path().toStdString() << "\n";
            folder.setAutoRemove(false);
            if (ibus)
                std::cerr << "input method:\n" << ibus->Output();
        }
        editor.reset();
        sim.reset();
        ibus.reset();
    }
    // A file in the test's folder.
    std::string Path(const char *name) const { return folder.filePath(name).toStdString(); }

    // The simulated processor on 192.168.1.101:9761, with `options`; it listens once this returns.
    void StartSimulator(std::vector<std::string> options = {})
    {
        options.insert(options.begin(), {"--tcp", "192.168.1.101:9761"});
        sim = std::make_unique<ChildProcess>(TROV_SIM_PROGRAM, options, Path("sim.log"));
        ASSERT_TRUE(Until([&] { return sim->Count("TCP 192.168.1.101:9761") > 0 || sim->Ended(); }));
    }
    // The desktop's input method: an IBus daemon of the test's own, from which the editor started
    // next takes its input.
    void UseInputMethod()
    {
        ibus = std::make_unique<IBusDaemon>(Path("ibus"), desk->Display());
        ASSERT_TRUE(ibus->Ready()) << ibus->Output();
        editorEnvironment = ibus->ClientEnvironment();
    }
    // Gives the focused box `engine` of the input method, once the box's input context has the
    // focus in the daemon.
    void ComposeWith(const char *engine)
    {
        std::string context;
        ASSERT_TRUE(Until([&] { return !(context = ibus->FocusedContext()).empty(); }, kStartMs))
            << "the editor's box never took the input method";
        std::string reply;
        ASSERT_TRUE(ibus->SetEngine(engine, reply)) << engine << " never came: " << reply;
        ASSERT_EQ(ibus->FocusedContext(), context) << "the focus left the box meanwhile";
    }
    // The editor on the desktop, with editorEnvironment; returns at once.
    void LaunchEditor()
    {
        std::vector<std::string> environment{"DISPLAY=" + desk->Display(), "QT_QPA_PLATFORM=xcb",
                                             "XDG_RUNTIME_DIR=" + folder.path().toStdString(), "LC_NUMERIC=C"};
        environment.insert(environment.end(), editorEnvironment.begin(), editorEnvironment.end());
        editor = std::make_unique<ChildProcess>(TROV_EDITOR_PROGRAM, std::vector<std::string>{}, Path("editor.log"),
                                                environment);
    }
    // The editor on the desktop, once its main window shows.
    void StartEditor()
    {
        LaunchEditor();
        main = desk->WaitWindow(kMainTitle, kStartMs);
        ASSERT_NE(main, 0u) << editor->Output();
    }
    // The simulator running, the editor started against it and done with its full read.
    void StartConnected()
    {
        StartSimulator();
        StartEditor();
        ASSERT_TRUE(Until([&] { return Received(*sim, "LEVELS").size() >= 2; }, kStartMs)) << sim->Output();
        ASSERT_TRUE(Until([&] { return desk->Find("Connect") == 0; }));
        Focus(main);
    }
    // A click on a harmless spot of the main window (the device ID label) makes it the active one.
    void Focus(Window w)
    {
        desk->Click(At(w, "TfmMain", "lbShowIdNumber", true));
        ASSERT_TRUE(Until([&] { return desk->Active() == w; }));
    }
    // A frame of the test's own, sent and waited for: the main window's Delay page shown and its
    // unit ms clicked, the unit already chosen (it is sent all the same). The processor receives the
    // frames in the order the editor writes them, so once this one has come, every frame written
    // before it has come too: an exact list of frames read after it misses none behind the last.
    void SendMarker()
    {
        desk->Click(At(main, "TfmMain", "rzbMenuDelay", true));
        const std::size_t count = Received(*sim, "DELAYUNIT").size();
        desk->Click(At(main, "TfmMain", "rzbUnit0", true));
        ASSERT_TRUE(Until([&] { return Received(*sim, "DELAYUNIT").size() > count; })) << sim->Output();
    }
    // Waits until a level poll the editor writes from now on has come: every frame it wrote before
    // has come too.
    bool PollCame()
    {
        const std::size_t polls = Received(*sim, "LEVELS").size() + 1;
        return Until([&] { return Received(*sim, "LEVELS").size() > polls; });
    }
    // The screen point at the middle of a control of a form shown in `w`.
    QPoint At(Window w, const char *form, const char *control, bool menuBar = false) const
    {
        const QRect r = ControlRect(Form(form), QLatin1String(control));
        EXPECT_FALSE(r.isEmpty()) << control;
        return desk->ClientRect(w).topLeft() + QPoint(0, menuBar ? kMenuBarHeight : 0) + r.center();
    }
    // A dialog once it is shown and the window manager has made it the active window, so that keys
    // typed next reach it (as a user types once the dialog is in front); 0 if it does not come.
    Window Opened(const char *title, int ms = 10000)
    {
        const Window w = desk->WaitWindow(QString::fromUtf8(title), ms);
        if (w != 0 && !Until([&] { return desk->Active() == w; }))
            ADD_FAILURE() << title << " shown but never active";
        return w;
    }
    // A dialog once it is active (Opened) and its box `box` (of the form definition `form`) shows
    // its text selected, as the dialog selects it when it shows: the editor itself has then taken
    // the activation, not only the window manager. Before, the desktop's input method hands the
    // keys it lets through to the window the editor still takes for the active one, where the
    // dialog blocks them: keys typed next reach the box only once this has come.
    Window OpenedSelected(const char *title, const char *form, const char *box, int ms = 10000)
    {
        const Window w = Opened(title, ms);
        const QRect r = ControlRect(Form(form), QLatin1String(box));
        if (w != 0 &&
            !Until([&] { return SelectionPixels(*desk, r.translated(desk->ClientRect(w).topLeft())) > 0; }, ms))
            ADD_FAILURE() << title << ": " << box << " never showed its text selected";
        return w;
    }
    // A part of the screen where `w` shows, once `w` has drawn itself (Desktop::Drawn) and the part
    // shows what `awaited` answers true for, when given; as last seen when it does not within the
    // time-out. A test judges a window by pictures taken so, never by one that has merely stopped
    // changing: a window not drawn yet shows what lies behind it, which need not change either.
    QImage Shown(Window w, const QRect &screen, const std::function<bool(const QImage &)> &awaited = {})
    {
        EXPECT_TRUE(desk->Drawn(w)) << "\"" << desk->Title(w).toStdString() << "\" never drew itself";
        return desk->GrabWhen(
            screen, awaited ? awaited : [](const QImage &) { return true; });
    }
    // The focused box's whole text, as Ctrl+A and Ctrl+C copy it.
    QString Copied()
    {
        desk->ClearClipboard();
        desk->Key("a", {"Control_L"});
        desk->Key("c", {"Control_L"});
        return desk->Clipboard();
    }

    // The Channel Name dialog, from the menu bar: F10, Right six times, Enter. In A's name has the
    // focus, selected.
    Window OpenChannelNames()
    {
        Focus(main);
        desk->Key("F10");
        for (int i = 0; i < 6; ++i)
            desk->Key("Right");
        desk->Key("Return");
        return OpenedSelected("Channel Name", "TfmChNameList", "edMatrixChNameInA");
    }

    // Lock Setting from the menu: `type` types a password into its box (its text selected), and
    // Return sends it; the editor then ends the link. The lock passwords the processor got.
    std::vector<std::string> SetLock(const std::function<void(Window)> &type)
    {
        Menu(3);  // Lock
        const Window lock = OpenedSelected("Lock Setting", "TfmLockSetup", "edName");
        if (lock == 0)
            return {};
        type(lock);
        desk->Key("Return");
        EXPECT_TRUE(Until([&] { return !Received(*sim, "SET_LOCK").empty(); })) << sim->Output();
        EXPECT_TRUE(Until([&] { return sim->Count("client closed") > 0; })) << sim->Output();
        return Received(*sim, "SET_LOCK");
    }
    // Connects again to the locked processor: the unlock dialog asks, `type` types the password and
    // Return sends it. A wrong password leaves the dialog open (with its message); the right one
    // closes it and the level poll goes on, which this waits for. The passwords the processor got.
    std::vector<std::string> Unlock(const std::function<void()> &type)
    {
        desk->Click(At(main, "TfmMain", "rzbMenuLink", true));
        if (OpenedSelected("UnLock Setting", "TfmLockPassWord", "edName", 20000) == 0)
            return {};
        type();
        desk->Key("Return");
        EXPECT_TRUE(Until([&] { return !Received(*sim, "PASS_SUBMIT").empty(); })) << sim->Output();
        const std::size_t polls = Received(*sim, "LEVELS").size();
        EXPECT_TRUE(
            Until([&] { return desk->Find("UnLock Setting") == 0 && Received(*sim, "LEVELS").size() > polls; }, 20000))
            << sim->Output();
        return Received(*sim, "PASS_SUBMIT");
    }

    // A top-level entry of the main menu by keyboard: Alt, then Right `index` times, then Enter.
    void Menu(int index)
    {
        desk->Key("Alt_L");
        for (int i = 0; i < index; ++i)
            desk->Key("Right");
        desk->Key("Return");
    }
    // The window's frame has no maximise, no resize, and it stays above `owner`.
    void ExpectDialogFrame(Window w, Window owner, const char *what)
    {
        SCOPED_TRACE(what);
        const auto actions = desk->Atoms(w, "_NET_WM_ALLOWED_ACTIONS");
        for (const char *refused :
             {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
            EXPECT_EQ(std::count(actions.begin(), actions.end(), refused), 0) << refused;
        EXPECT_EQ(desk->Atoms(w, "_NET_WM_WINDOW_TYPE").front(), "_NET_WM_WINDOW_TYPE_DIALOG");
        EXPECT_EQ(desk->TransientFor(w), owner);
        const auto stack = desk->Stacking();
        EXPECT_GT(std::find(stack.begin(), stack.end(), w) - stack.begin(),
                  std::find(stack.begin(), stack.end(), owner) - stack.begin());
    }

    QTemporaryDir folder;
    // More "NAME=value" entries for the editor's environment, set before it starts.
    std::vector<std::string> editorEnvironment;
    std::unique_ptr<Desktop> desk;
    std::unique_ptr<ChildProcess> sim, editor;
    std::unique_ptr<IBusDaemon> ibus;  // when the test uses one (UseInputMethod)
    Window main = 0;
};

}  // namespace desktop
