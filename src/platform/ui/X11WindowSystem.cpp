/*
 * Wraps the X11 requests the program makes through Qt's xcb connection. It interns atoms, writes
 * window properties, asks whether a compositing manager runs, turns on detectable key repeat,
 * reads which keys are down, and filters activation requests for hidden windows. Each entry point
 * goes through X11() first. On a platform other than xcb, or without XCB support compiled in, each
 * call does nothing and returns false or nullopt.
 */
#include "platform/ui/X11WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWindow>

#ifdef TROV_HAVE_XCB
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

// X headers last: Xlib's macros (None, Bool, Status ...) clash with Qt's names.
#include <X11/Xlib.h>
#include <xcb/xcb.h>
#ifdef TROV_HAVE_XCB_XKB
// The XKB header names a field `explicit`, a word of C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#endif

namespace {

// xcb allocates replies with malloc, so they are released with std::free.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The connection Qt's xcb platform talks through; nullptr on any other platform (offscreen also
// answers for X11, without a connection).
QNativeInterface::QX11Application *X11()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() && x11->display() ? x11 : nullptr;
}

// The atom of `name`; XCB_ATOM_NONE when the server cannot answer, or, with `onlyIfExists`, when
// nobody has named it yet.
xcb_atom_t InternAtom(xcb_connection_t *c, const std::string &name, bool onlyIfExists)
{
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, onlyIfExists, static_cast<std::uint16_t>(name.size()), name.c_str()),
                              nullptr),
        &std::free);
    return atom ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Drops the program's own request to activate a window it has hidden (X11KeepHiddenWindowsInactive).
class HiddenWindowActivation : public QAbstractNativeEventFilter {
public:
    explicit HiddenWindowActivation(xcb_atom_t activeWindow) : activeWindow_(activeWindow) {}

    // Returning true drops the event. Only a _NET_ACTIVE_WINDOW client message whose window is one
    // of the application's created windows, and is not visible, is dropped. Every other event, and
    // a request for an unknown window, passes on.
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit of response_type marks an event sent by another client, so it is masked off
        // before the type is compared.
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *request = reinterpret_cast<const xcb_client_message_event_t *>(event);
        if (request->type != activeWindow_)
            return false;
        const auto windows = QGuiApplication::allWindows();
        const auto target = std::find_if(windows.begin(), windows.end(), [&](QWindow *w) {
            return w->handle() && static_cast<xcb_window_t>(w->winId()) == request->window;
        });
        return target != windows.end() && !(*target)->isVisible();
    }

private:
    xcb_atom_t activeWindow_;
};

}  // namespace
#endif

void X11KeepHiddenWindowsInactive()
{
#ifdef TROV_HAVE_XCB
    // Installed at most once per process. A failed atom lookup leaves it uninstalled, so a later
    // call tries again.
    static bool installed = false;
    auto *x11 = X11();
    if (installed || !x11)
        return;
    const xcb_atom_t activeWindow = InternAtom(x11->connection(), "_NET_ACTIVE_WINDOW", false);
    if (activeWindow == XCB_ATOM_NONE)
        return;
    installed = true;
    qGuiApp->installNativeEventFilter(new HiddenWindowActivation(activeWindow));
#endif
}

bool X11CompositingManagerRuns()
{
#ifdef TROV_HAVE_XCB
    auto *x11 = X11();
    if (!x11)
        return false;
    xcb_connection_t *c = x11->connection();
    // onlyIfExists is true, so asking does not create the atom.
    const xcb_atom_t selection = InternAtom(c, "_NET_WM_CM_S" + std::to_string(DefaultScreen(x11->display())), true);
    if (selection == XCB_ATOM_NONE)  // nobody ever announced one
        return false;
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr), &std::free);
    return owner && owner->owner != XCB_NONE;
#else
    return false;
#endif
}

void X11SetWindowProperty(QWindow *window, const char *name, const std::uint32_t *values, int count)
{
#ifdef TROV_HAVE_XCB
    auto *x11 = X11();
    if (!x11 || !window || !window->handle())
        return;
    xcb_connection_t *c = x11->connection();
    // Created when missing, because the property has to be named.
    const xcb_atom_t atom = InternAtom(c, name, false);
    if (atom == XCB_ATOM_NONE)
        return;
    // The property's type is the same atom and its format is 32 bits; count is the number of
    // 32-bit values. Replace mode overwrites whatever the property held before.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom, atom, 32,
                        static_cast<std::uint32_t>(count), values);
    // Flushed at once, so the request reaches the server without waiting for another request to
    // carry it.
    xcb_flush(c);
#else
    (void)window;
    (void)name;
    (void)values;
    (void)count;
#endif
}

bool X11RepeatsArePressesAlone()
{
#ifdef TROV_HAVE_XCB_XKB
    auto *x11 = X11();
    if (!x11)
        return false;
    xcb_connection_t *c = x11->connection();
    // The answer is cached per connection; a different connection asks again.
    static xcb_connection_t *asked = nullptr;
    static bool alone = false;
    if (c == asked)
        return alone;
    asked = c;
    // Reset before asking, so every early return below leaves false cached for this connection.
    alone = false;
    // A request of an extension the server lacks would close the connection.
    const xcb_query_extension_reply_t *xkb = xcb_get_extension_data(c, &xcb_xkb_id);
    if (!xkb || !xkb->present)
        return false;
    const XcbReply<xcb_xkb_use_extension_reply_t> used(
        xcb_xkb_use_extension_reply(c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr),
        &std::free);
    if (!used || !used->supported)
        return false;
    // Asks the server to turn on detectable auto-repeat for this client, with both the change mask
    // and the value set to the flag. The reply's value tells whether it is now on, in which case a
    // held key repeats as presses with no releases between them.
    constexpr std::uint32_t kDetectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    const XcbReply<xcb_xkb_per_client_flags_reply_t> flags(
        xcb_xkb_per_client_flags_reply(
            c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, kDetectable, kDetectable, 0, 0, 0), nullptr),
        &std::free);
    alone = flags && (flags->value & kDetectable) != 0;
    return alone;
#else
    return false;
#endif
}

std::optional<bool> X11KeyDown(std::uint32_t keycode)
{
#ifdef TROV_HAVE_XCB
    auto *x11 = X11();
    // Key codes stop at 255: the keymap reply is a 32-byte bit field with one bit per key code.
    if (!x11 || keycode > 255)
        return std::nullopt;
    xcb_connection_t *c = x11->connection();
    // Each call makes a round trip to the server and reads the keys that are down at that moment.
    const XcbReply<xcb_query_keymap_reply_t> keymap(xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr),
                                                    &std::free);
    if (!keymap)
        return std::nullopt;
    // Example: key code 38 is bit 6 of byte 4.
    return (keymap->keys[keycode / 8] & (1u << (keycode % 8))) != 0;
#else
    (void)keycode;
    return std::nullopt;
#endif
}
