#pragma once
// WindowManagerView: what the tests read of a window's frame on a desktop (Desktop.h), beside
// Desktop's own client: the Motif hints the window gives the window manager, the frame the window
// manager drew around it (_NET_FRAME_EXTENTS); and the requests a task
// bar or a key binding sends the window manager about a window (minimise, close). It keeps an X
// connection of its own to the desktop's server for as long as it lives.

#include <QMargins>

#include <cstdint>
#include <optional>
#include <string>

struct _XDisplay;

namespace desktop {

using Window = unsigned long;

class WindowManagerView {
public:
    explicit WindowManagerView(const std::string &display);
    ~WindowManagerView();
    WindowManagerView(const WindowManagerView &) = delete;
    WindowManagerView &operator=(const WindowManagerView &) = delete;

    struct MotifHints {
        std::uint32_t flags = 0, functions = 0, decorations = 0;
    };
    // The window's _MOTIF_WM_HINTS; nothing when it has none.
    std::optional<MotifHints> Motif(Window w) const;
    // The frame the window manager put around the window, per side; zero when it tells none.
    QMargins FrameExtents(Window w) const;
    // Asks the window manager to minimise the window (WM_CHANGE_STATE to IconicState).
    void Minimise(Window w);
    // Asks the window manager to close the window (_NET_CLOSE_WINDOW), as its close button does.
    void Close(Window w);

private:
    // Sends the window manager a client message about the window, with its first two items.
    void Ask(Window w, const char *message, long first, long second = 0);

    _XDisplay *x_ = nullptr;
};

}  // namespace desktop
