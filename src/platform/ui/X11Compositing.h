#pragma once
// Whether a compositing manager blends the windows of the X display the program runs on: the
// manager announces itself by owning the selection _NET_WM_CM_S<screen number>. Kept apart from
// the framework's headers, whose names (Screen ...) Xlib's headers also use. GUI thread.

// False when the program is not on X, or when it cannot ask the X server.
bool X11CompositingManagerRuns();
