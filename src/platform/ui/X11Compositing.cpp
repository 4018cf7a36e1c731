/*
 * Asks the X server whether anyone owns the selection named _NET_WM_CM_S followed by the default
 * screen number. It uses the xcb connection from Qt's X11 native interface and returns false when
 * there is no application, connection or display.
 */
#include "platform/ui/X11Compositing.h"

#include <QGuiApplication>

#ifdef TROV_HAVE_XCB
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

// X headers last: Xlib's macros (None, Bool, Status ...) clash with Qt's names.
#include <X11/Xlib.h>
#include <xcb/xcb.h>
#endif

bool X11CompositingManagerRuns()
{
#ifdef TROV_HAVE_XCB
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c || !x11->display())
        return false;
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(x11->display()));
    // only_if_exists is 1, so an atom nobody has made comes back as XCB_ATOM_NONE instead of being
    // created. xcb allocates replies with malloc, so they are freed with std::free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)  // nobody ever announced one
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr), &std::free);
    // A failed reply counts as no manager.
    return owner && owner->owner != XCB_NONE;
#else
    return false;
#endif
}
