#include "desktop/WindowManagerView.h"
#include "desktop/WindowProperty.h"

// Xlib last: its macros (Status, None, Bool ...) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace desktop {

WindowManagerView::WindowManagerView(const std::string &display)
{
    // A window may go away while a test looks at it: the request then answers nothing.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    x_ = XOpenDisplay(display.c_str());
}

WindowManagerView::~WindowManagerView()
{
    if (x_)
        XCloseDisplay(x_);
}

std::optional<WindowManagerView::MotifHints> WindowManagerView::Motif(Window w) const
{
    const auto items = PropertyItems(x_, w, "_MOTIF_WM_HINTS", AnyPropertyType);
    if (items.size() < 3)
        return std::nullopt;
    return MotifHints{static_cast<std::uint32_t>(items[0]), static_cast<std::uint32_t>(items[1]),
                      static_cast<std::uint32_t>(items[2])};
}

QMargins WindowManagerView::FrameExtents(Window w) const
{
    const auto items = PropertyItems(x_, w, "_NET_FRAME_EXTENTS", XA_CARDINAL);  // left, right, top, bottom
    if (items.size() < 4)
        return {};
    return QMargins(static_cast<int>(items[0]), static_cast<int>(items[2]), static_cast<int>(items[1]),
                    static_cast<int>(items[3]));
}

void WindowManagerView::Minimise(Window w)
{
    Ask(w, "WM_CHANGE_STATE", IconicState);
}

void WindowManagerView::Close(Window w)
{
    Ask(w, "_NET_CLOSE_WINDOW", CurrentTime, 2);  // a pager or task bar asks
}

void WindowManagerView::Ask(Window w, const char *message, long first, long second)
{
    AskWindowManager(x_, w, message, {first, second});
    XSync(x_, False);
}

}  // namespace desktop
