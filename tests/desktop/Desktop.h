#pragma once
// A real desktop for the editor: an X server of its own (Xvfb on a display no other desktop here
// holds) with the openbox window manager, and a client of the tests' own that sends real input
// through the XTest extension and reads what the window manager and the windows tell the X server
// (titles, owners, stacking, allowed actions, pixels, the clipboard's text). The window manager
// keeps its installed keys but Alt+Space (its window menu) and those with Super, which go on to the
// programs as any other chord.
// Everything ends with the object.
//
//   Desktop desk(folder);
//   Window w = desk.WaitWindow("Lock Setting");
//   desk.Type("ab12");
//   desk.Key("Return");

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

class ChildProcess;
struct _XDisplay;

namespace desktop {

class ClipboardText;

using Window = unsigned long;

// Waits until `done` answers true, looking every 20 ms; false after `ms`.
bool Until(const std::function<bool()> &done, int ms = 10000);

// The pixels of a picture in `colour` (its alpha left out).
int ColourPixels(const QImage &image, QRgb colour);

// How long a test waits at the most for a program it starts to come up and answer (the editor with
// its full read, the input method's daemon and the engine it starts). A start takes many seconds
// on a busy machine; this only ends the wait for one that never comes, within the 120 s a desktop
// test has in all.
constexpr int kStartMs = 60000;

class Desktop {
public:
    explicit Desktop(const std::string &folder);
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    // ":N", for the DISPLAY of the programs started on it; empty when the server did not start.
    const std::string &Display() const { return display_; }
    bool Ready() const { return x_ != nullptr; }

    // ---- Windows the window manager manages ----
    // The managed windows, bottom to top (_NET_CLIENT_LIST_STACKING).
    std::vector<Window> Stacking() const;
    // The title (_NET_WM_NAME, else WM_NAME).
    QString Title(Window w) const;
    // The first managed, mapped window whose title is `title`; 0 when none.
    Window Find(const QString &title) const;
    // A top-level window that is not mapped (one the program made and hid, or has not shown yet)
    // whose title is `title`; 0 when none.
    Window FindUnmapped(const QString &title) const;
    // The same, waiting for it.
    Window WaitWindow(const QString &title, int ms = 10000) const;
    // Its client area on the screen.
    QRect ClientRect(Window w) const;
    Window Active() const;                                                 // _NET_ACTIVE_WINDOW
    Window TransientFor(Window w) const;                                   // WM_TRANSIENT_FOR, 0 when none
    std::vector<std::string> Atoms(Window w, const char *property) const;  // an ATOM[] property, by name
    // Mapped top-level windows the window manager does not manage (open lists, menus, tips).
    int Popups() const;
    // Asks the window manager to maximise or restore a window (as a task bar does).
    void Maximise(Window w, bool on);
    // Asks the window manager to give a window this client size (as a pager does).
    void Resize(Window w, QSize client);
    // The managed, mapped windows whose client area has this size, bottom to top.
    std::vector<Window> WithSize(QSize client) const;
    bool Mapped(Window w) const;
    // Bits per pixel of its visual (32: the window system keeps an alpha channel for it).
    int Depth(Window w) const;
    // Takes a selection for the rest of the desktop's life, as the program that announces a
    // service does (a compositing manager owns _NET_WM_CM_S0).
    void OwnSelection(const char *name);
    // Asks for a window to be made the active one, as a program asks for its own windows and a
    // pager for any: a _NET_ACTIVE_WINDOW message to the root window, which the window manager and
    // every program watching the root window's structure get.
    void RequestActivation(Window w);

    // ---- Caught up ----
    // For a check that nothing happened: once these answer, what was to happen has. Each waits at
    // most `ms` and answers false when no answer came.
    // The window manager has handled every event and request the X server gave it before now: it
    // answers a request for the frame extents of a new window of the tests' own in turn.
    bool WindowManagerCaughtUp(int ms = 10000);
    // The program of the top-level window `w` has handled every event the X server gave it before
    // now: it answers a ping of the window manager's protocol (_NET_WM_PING) in turn.
    bool ProgramCaughtUp(Window w, int ms = 10000);
    // What the window manager did with what came before now, what the program of `w` did about
    // that, and what the window manager did with the program's answer, all done.
    bool AllCaughtUp(Window w);

    // ---- Input (XTest) ----
    void MoveTo(QPoint screen);
    // A press and release of a mouse button (1 left, 3 right).
    void Click(QPoint screen, int button = 1);
    // The left button pressed at `from`, moved with it held to `to` and let go there.
    void Drag(QPoint from, QPoint to);
    // Two clicks of the left button, sent together with 20 ms between each press and release as
    // the X server counts them: well within any double-click time, however busy this side is.
    void DoubleClick(QPoint screen);
    // A key by its keysym name ("Return", "Down", "a", "F4"), with modifiers held ("Alt_L" ...).
    void Key(const char *keysym, const std::vector<const char *> &modifiers = {});
    // A key pressed and held, and let go: while it is held the X server repeats it, as a keyboard
    // does.
    void KeyDown(const char *keysym);
    void KeyUp(const char *keysym);
    // The key repeat of the keyboard: the first repeat after `delayMs`, then `perSecond` a second.
    void SetKeyRepeat(int delayMs, int perSecond);
    // Plain ASCII text, key by key.
    void Type(const std::string &text);

    // ---- Clipboard ----
    // Leaves the clipboard (the CLIPBOARD selection) without an owner, so that a copy made next is
    // told from what was copied before.
    void ClearClipboard();
    // The clipboard's text (UTF8_STRING), once a program owns it: empty when none takes it within
    // `ms` or its owner gives no text.
    QString Clipboard(int ms = 5000);
    // Puts a text on the clipboard, as a program the user copied it from: a client of the tests'
    // own owns the clipboard from now on and gives the text to each program that asks for it,
    // until another program takes the clipboard or the desktop ends. False when the X server did
    // not give it the clipboard.
    bool SetClipboard(const QString &text);

    // ---- Pixels ----
    QImage Grab(const QRect &screen) const;
    // The part of the screen once it shows what `awaited` answers true for; as last seen when it
    // does not within `ms`.
    QImage GrabWhen(const QRect &screen, const std::function<bool(const QImage &)> &awaited, int ms = 10000) const;
    // Waits until the window shows what its program drew, over all of its client area that no
    // other window covers; false when it does not within `ms` or is not mapped. A window that has
    // not drawn itself yet shows what lay behind it, which may stay the same for as long as one
    // looks: no number of equal grabs proves it drawn. So the window is cleared to a colour none of
    // the editor's windows draws, which asks its program to draw it again (an exposure, which the
    // program gets after all input sent before it), and it has drawn once none of that colour is
    // left. Qt answers an exposure with what the program has drawn so far, painting anew only what
    // the program asked to have repainted: the window then shows what it would have shown had it
    // not been cleared, as of the time it took the exposure. Its background is none again after.
    bool Drawn(Window w, int ms = 10000);
    // Paints the desktop (the root window) in one colour.
    void PaintDesktop(QRgb colour);

    // ---- Fast and held keys ----
    // Plain ASCII text with no delay between the keys, as auto-typers, password managers and remote
    // desktops type: every press and release is sent at once.
    void TypeAtOnce(const std::string &text);
    // From now on counts the presses of keys that `w`, the window with the keyboard focus, gets.
    void WatchKeys(Window w);
    // How often `w` got `keysym` pressed since WatchKeys(w): its presses and every repeat the X
    // server made of it until now. Stops watching.
    int WatchedPresses(const char *keysym);
    // A key pressed on `w` and held until `w` has got it pressed `presses` times (its press and the
    // repeats the X server makes), however busy the machine, at most 10 s: answers how often `w`
    // got it so far. The key stays down and `w` watched: KeyUp lets it go, WatchedPresses counts
    // the repeats that came since and stops watching.
    int PressUntil(Window w, const char *keysym, int presses);
    // PressUntil, then let go: answers how often the key was pressed in all (a repeat may come
    // before the release does).
    int HoldKey(Window w, const char *keysym, int presses);

private:
    void Settle() const;
    // The root window's children, mapped or not: every top-level window, popups and frames too.
    std::vector<Window> TopLevels() const;
    // Takes the key events the watched window got so far: how many were presses of `code`.
    int TakeWatchedPresses(unsigned code);
    // The key that makes a keysym on the layout in force.
    unsigned CodeOf(const char *keysym) const;
    // Presses (or releases) a character's key, with Shift for an upper-case letter.
    void CharacterKey(char c, bool down);

    std::string display_;
    pid_t server_ = -1;
    int displayLock_ = -1;  // the open file whose lock reserves the display's number
    std::unique_ptr<ChildProcess> wm_;
    _XDisplay *x_ = nullptr;
    Window requestor_ = 0;                          // the window the clipboard's owner answers to
    Window watched_ = 0;                            // whose keys WatchKeys counts
    std::unique_ptr<ClipboardText> clipboardText_;  // what SetClipboard put on the clipboard
};

// Where a control of a form definition (resources/forms) lies in its form's client area: the sum
// of its own and its parents' Left and Top; its Width and Height. Empty when it is not there.
QRect ControlRect(const QString &formFile, const QString &control);

}  // namespace desktop
