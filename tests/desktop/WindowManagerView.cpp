#include "desktop/WindowManagerView.h"

// Xlib last: its macros (Status, None, Bool ...) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace desktop {

namespace {

// The 32-bit items of a property of any type.
std::vector<unsigned long> Items(Display *x, Window w, const char *property)
{
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(x, w, XInternAtom(x, property, False), 0, 64, False, AnyPropertyType, &actual, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        const auto *longs = reinterpret_cast<const unsigned long *>(data);
        items.assign(longs, longs + count);
    }
    if (data)
        XFree(data);
    return items;
}

}  // namespace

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
    const auto items = Items(x_, w, "_MOTIF_WM_HINTS");
    if (items.size() < 3)
        return std::nullopt;
    return MotifHints{static_cast<std::uint32_t>(items[0]), static_cast<std::uint32_t>(items[1]),
                      static_cast<std::uint32_t>(items[2])};
}

QMargins WindowManagerView::FrameExtents(Window w) const
{
    const auto items = Items(x_, w, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    if (items.size() < 4)
        return {};
    return QMargins(static_cast<int>(items[0]), static_cast<int>(items[2]), static_cast<int>(items[1]),
                    static_cast<int>(items[3]));
}

bool WindowManagerView::Viewable(Window w) const
{
    XWindowAttributes a;
    return XGetWindowAttributes(x_, w, &a) && a.map_state == IsViewable;
}

void WindowManagerView::Minimise(Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(x_, "WM_CHANGE_STATE", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = IconicState;
    XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(x_, False);
}

void WindowManagerView::Close(Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(x_, "_NET_CLOSE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = 2;  // a pager or task bar asks
    XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(x_, False);
}

}  // namespace desktop
