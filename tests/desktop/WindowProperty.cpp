/*
 * Reads a window's 32-bit property items into a vector and sends the window manager root-window
 * client messages, as a pager does.
 */
#include "desktop/WindowProperty.h"

#include <X11/Xlib.h>

#include <algorithm>

namespace desktop {

std::vector<unsigned long> PropertyItems(Display *x, unsigned long window, const char *property, unsigned long type)
{
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> items;
    // Reads at most 1024 32-bit units; any failure or other format leaves the result empty.
    if (XGetWindowProperty(x, window, XInternAtom(x, property, False), 0, 1024, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        // Xlib returns format-32 data as C longs, one per item.
        const auto *longs = reinterpret_cast<const unsigned long *>(data);
        items.assign(longs, longs + count);
    }
    if (data)
        XFree(data);
    return items;
}

void AskWindowManager(Display *x, unsigned long window, const char *message, std::initializer_list<long> items)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(x, message, False);
    e.xclient.format = 32;
    // A client message carries five longs: extra items are dropped, unset ones stay zero.
    std::copy_n(items.begin(), std::min<std::size_t>(items.size(), 5), e.xclient.data.l);
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

}  // namespace desktop
