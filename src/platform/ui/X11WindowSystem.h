#pragma once
// What the framework asks of the X server beyond Qt: whether a compositing manager blends the
// windows, how a held key repeats, whether a key is down, and window properties Qt writes otherwise
// than the forms need. Kept apart from the framework's headers, whose names (Screen ...) Xlib's
// headers also use. GUI thread.
//
// Off the xcb platform (offscreen, Wayland), or in a build without the XCB library, nothing is
// asked: each operation answers as documented and writes nothing.

#include <cstdint>
#include <optional>

class QWindow;

// Whether a compositing manager runs: it announces itself by owning the selection
// _NET_WM_CM_S<screen number>. False off X, or when the X server cannot be asked.
bool X11CompositingManagerRuns();

// Keeps Qt from taking a hidden window for the active one. Qt asks the window manager to activate a
// window it showed once the window system tells it the window is on the screen, also when the
// program has hidden the window meanwhile (hidden before the program read that news, as a busy
// program may), and takes its own request, which reaches it through the root window, for the
// activation itself: every key then goes to the hidden window while the window manager shows
// another one active. Drops such a request to activate a window that is hidden. Installed once for
// the program; nothing off X or in a build without the XCB library.
void X11KeepHiddenWindowsInactive();

// Sets the 32-bit property `name` of the window, of the type of the same name, to `values`
// (`count` of them). Nothing for a window the window system has not made yet.
void X11SetWindowProperty(QWindow *window, const char *name, const std::uint32_t *values, int count);

// Asks the X server to send the program a held key's repeats as presses alone, without a release
// before each (XKB's detectable auto-repeat, a setting of the program's own connection): every
// release is then the key coming up. True when the server says it is set. False off X, in a build
// without the XKB library, or when the server has no XKB or refuses: it then sends each repeat as
// a release and a press of the same time. Asked once for the program's connection; later calls
// answer as the server did.
bool X11RepeatsArePressesAlone();

// Whether the X server holds the key of this keycode down now: one round trip, after which every
// event the server sent before answering has reached the program. Nothing off X, or when the
// server cannot be asked.
std::optional<bool> X11KeyDown(std::uint32_t keycode);
