/*
 * Runs a private X server for the desktop tests and drives it as a user would. Its constructor
 * reserves a display number by locking a file, starts Xvfb on that number, and starts openbox with
 * chords removed from its key bindings. The other methods use one shared connection, `x_`, to find
 * windows through their window manager properties, to send clicks and keys through XTest, to read
 * and serve the clipboard and to grab pixels. The clipboard text is served by a second connection
 * on a thread of its own. `watched_` carries a window from WatchKeys to WatchedPresses, and
 * ControlRect reads form definitions without any server.
 */
#include "desktop/Desktop.h"
#include "desktop/WindowProperty.h"

#include "app/ChildProcess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <initializer_list>
#include <iterator>
#include <thread>

// Xlib last: its macros (Status, None, Bool ...) clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace desktop {

namespace {

// The child gets the pipe's write end on this descriptor, and its number goes to -displayfd, so
// the server's answer arrives on the pipe's read end.
constexpr int kDisplayFd = 9;  // where the server writes its display number once it takes clients

// The display numbers the tests' servers take, each reserved by a lock on a file of its own. The
// server's own way of finding a free display (-displayfd alone) looks for a socket that answers,
// and the desktop tests run side by side in network namespaces of their own, where one server's
// socket cannot be seen from the next: each would take :0, and they would meet on the files named
// after it (the compiled keymap, the socket's path). The lock holds across namespaces.
constexpr int kFirstDisplay = 20;
// Inclusive: StartServer tries the 280 numbers in order and gives -1 after the last.
constexpr int kLastDisplay = 299;

// Starts Xvfb on display `number` and answers whether it takes clients there. It fails when
// another server holds the number (one started by others, which take no lock of ours).
bool StartServerOn(int number, const std::string &folder, pid_t &pid)
{
    int fds[2];
    // Close-on-exec keeps both ends out of the server and out of other children; the copy that
    // adddup2 makes on descriptor 9 loses the flag, so only that one reaches Xvfb.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    const std::string log = folder + "/xvfb.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kDisplayFd);
    // Standard output is opened on the log first and standard error is then duplicated from it, so
    // both go to the log; in the other order stderr would keep the test's own.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const std::string display = ":" + std::to_string(number);
    // -nolisten tcp leaves only local sockets, and -noreset keeps the server from resetting when
    // its last client leaves.
    std::vector<std::string> args = {"Xvfb",    display,   "-displayfd",  std::to_string(kDisplayFd),
                                     "-screen", "0",       "1400x900x24", "-nolisten",
                                     "tcp",     "-noreset"};
    std::vector<char *> argv;
    // argv points into the strings of `args`, which must outlive posix_spawnp.
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Closing the parent's write end lets a server that dies early give end of file (n == 0) at
    // once, instead of waiting out the poll.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        pid = -1;
        return false;
    }
    std::string said;
    pollfd p{fds[0], POLLIN, 0};
    // Reads until a newline arrives; each poll waits at most 10 s for more bytes, so a silent
    // server is given up on after 10 s.
    while (said.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
        char buffer[16];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    // For number 20 the server must write exactly "20\n"; a different number, a partial line or
    // nothing at all counts as failure.
    if (said == std::to_string(number) + "\n")
        return true;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
    return false;
}

// Starts Xvfb on a display no other desktop of the tests holds and answers its number, or -1.
// `lock` is the open file whose lock reserves the number, for as long as it stays open.
int StartServer(const std::string &folder, pid_t &pid, int &lock)
{
    for (int number = kFirstDisplay; number <= kLastDisplay; ++number) {
        // Each number has its own lock file in /tmp; other desktop tests open the same path for
        // the same number.
        const std::string path = "/tmp/.trov-desktop-" + std::to_string(number) + ".lock";
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            continue;
        // Non-blocking: a number another test process holds is skipped at once rather than waited
        // for.
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            continue;
        }
        // On success the locked descriptor passes to the caller, and the number stays reserved
        // while it is open; on failure closing it frees the number for others.
        if (StartServerOn(number, folder, pid)) {
            lock = fd;
            return number;
        }
        close(fd);
    }
    return -1;
}

// The window manager's settings as installed, less its key for a window's menu (Alt+Space) and its
// keys with Super, which the tests type into the controls as any other chord: a key the window
// manager took would never reach the editor, and a row typing it would prove nothing. Empty when
// there are none to start from.
std::string WindowManagerConfig(const std::string &folder)
{
    // With no installed settings the function returns empty, and Desktop starts openbox without
    // --config-file.
    QFile installed(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    if (!installed.open(QIODevice::ReadOnly))
        return {};
    // "A-space" is the Alt+Space binding and "W-..." any Super chord; the lazy match spans lines,
    // so `<keybind key="W-e">...</keybind>` goes whole, up to its first closing tag.
    static const QRegularExpression chords(QStringLiteral("<keybind key=\"(A-space|W-[^\"]*)\">.*?</keybind>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QString settings = QString::fromUtf8(installed.readAll()).remove(chords);
    const std::string path = folder + "/openbox.xml";
    QFile own(QString::fromStdString(path));
    // A file that cannot be written also gives empty, with the same result as no installed
    // settings.
    if (!own.open(QIODevice::WriteOnly) || own.write(settings.toUtf8()) < 0)
        return {};
    return path;
}

Atom AtomOf(Display *x, const char *name)
{
    // False means the atom is created when the server does not have it yet, so a name always gets
    // an atom.
    return XInternAtom(x, name, False);
}

// What a window shows where it has not drawn itself since Drawn() cleared it: a colour none of the
// editor's windows has, in its pictures, its texts or its plots.
constexpr QRgb kUndrawn = 0x5B17C9;

}  // namespace

// ---- The tests' own clipboard owner -------------------------------------------------------------

// A text on the clipboard: a connection of its own to the X server, whose window owns the
// CLIPBOARD selection, and a thread that answers each program asking for the text (as UTF8_STRING
// or text/plain;charset=utf-8) or for the forms it has (TARGETS), until the object goes. The
// thread alone uses the connection once it runs.
class ClipboardText {
public:
    // The text is kept as UTF-8 bytes once, at construction; later changes to the QString do not
    // reach the clipboard.
    ClipboardText(const std::string &display, const QString &text) : text_(text.toUtf8())
    {
        x_ = XOpenDisplay(display.c_str());
        // Without a connection the object serves nothing: no thread starts and Owns() answers
        // false.
        if (!x_)
            return;
        // A 1x1 window placed off-screen and never mapped serves only as the selection's owner.
        window_ = XCreateSimpleWindow(x_, DefaultRootWindow(x_), -10, -10, 1, 1, 0, 0, 0);
        const Atom clipboard = AtomOf(x_, "CLIPBOARD");
        XSetSelectionOwner(x_, clipboard, window_, CurrentTime);
        // Ownership is read back from the server instead of being assumed from the request.
        owns_ = XGetSelectionOwner(x_, clipboard) == window_;
        // The thread starts last, once `x_`, `window_` and `owns_` are set; from then on only
        // Serve and Answer touch `x_`, until the destructor has joined.
        thread_ = std::thread([this] { Serve(); });
    }
    ~ClipboardText()
    {
        // Serve sees the flag within one 20 ms poll, so the join waits about that long before the
        // connection is closed.
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (x_)
            XCloseDisplay(x_);
    }
    // The thread holds `this`, so an object that could be copied or moved would leave it pointing
    // at the old one.
    ClipboardText(const ClipboardText &) = delete;
    ClipboardText &operator=(const ClipboardText &) = delete;

    bool Owns() const { return owns_; }

private:
    void Serve()
    {
        // poll waits on the connection's socket, so a request wakes the thread before the 20 ms
        // run out.
        pollfd p{ConnectionNumber(x_), POLLIN, 0};
        while (!stop_) {
            // XPending flushes output and counts queued events; when none are queued the thread
            // waits at most 20 ms, then checks `stop_` again.
            if (XPending(x_) == 0) {
                poll(&p, 1, 20);
                continue;
            }
            XEvent e;
            XNextEvent(x_, &e);
            // Every other event, including the SelectionClear that follows a loss of ownership, is
            // read and dropped.
            if (e.type == SelectionRequest)
                Answer(e.xselectionrequest);
        }
    }
    void Answer(const XSelectionRequestEvent &request)
    {
        const Atom targets = AtomOf(x_, "TARGETS");
        const Atom forms[] = {AtomOf(x_, "UTF8_STRING"), AtomOf(x_, "text/plain;charset=utf-8")};
        // A requestor of old names no property: the answer goes into the target's.
        const Atom property = request.property != None ? request.property : request.target;
        // The reply's property stays None for any target not handled below, which tells the
        // requestor the request was refused.
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = x_;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        reply.property = None;
        if (request.target == targets) {
            const Atom offered[] = {targets, forms[0], forms[1]};
            // TARGETS is answered with three atoms in format 32, the form Xlib uses for lists of
            // atoms.
            XChangeProperty(x_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(offered), 3);
            reply.property = property;
        } else if (std::find(std::begin(forms), std::end(forms), request.target) != std::end(forms)) {
            // The whole text goes into one property, typed as the requested target, in a single
            // change.
            XChangeProperty(x_, request.requestor, property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(text_.constData()), static_cast<int>(text_.size()));
            reply.property = property;
        }
        // With no event mask the reply is delivered to the client that created the requestor
        // window.
        XSendEvent(x_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent *>(&reply));
        XFlush(x_);
    }

    const QByteArray text_;
    Display *x_ = nullptr;
    ::Window window_ = 0;
    bool owns_ = false;
    // Atomic because the destructor's thread writes it while Serve's thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

int ColourPixels(const QImage &image, QRgb colour)
{
    // Only the low 24 bits are compared, so alpha is ignored: pixel 0xFF112233 matches colour
    // 0x00112233.
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return pixels;
}

bool Until(const std::function<bool()> &done, int ms)
{
    // `done` runs at least once even when `ms` is 0; after that the loop sleeps 20 ms between
    // checks and gives false once the deadline has passed.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

Desktop::Desktop(const std::string &folder)
{
    const int number = StartServer(folder, server_, displayLock_);
    // Without a free display no server runs, and the object stays without a connection.
    if (number < 0)
        return;
    display_ = ":" + std::to_string(number);
    // Windows come and go while the tests look at them: a request about one that has just gone
    // fails quietly (it answers nothing) instead of ending the test program.
    XSetErrorHandler([](::Display *, XErrorEvent *) { return 0; });
    x_ = XOpenDisplay(display_.c_str());
    int event = 0, error = 0, major = 0, minor = 0;
    // Every click and key goes through XTest, so a server without it fails here.
    if (!x_ || !XTestQueryExtension(x_, &event, &error, &major, &minor)) {
        ADD_FAILURE() << "no X server with the XTest extension on " << display_;
        return;
    }
    // --sm-disable keeps openbox from looking for a session manager.
    std::vector<std::string> options = {"--sm-disable"};
    if (const std::string config = WindowManagerConfig(folder); !config.empty())
        options.insert(options.end(), {"--config-file", config});
    // openbox gets the display through its environment; its output goes to openbox.log in the
    // tests' folder.
    wm_ = std::make_unique<ChildProcess>("/usr/bin/openbox", options, folder + "/openbox.log",
                                         std::vector<std::string>{"DISPLAY=" + display_});
    const Window root = DefaultRootWindow(x_);
    // A window manager sets _NET_SUPPORTING_WM_CHECK on the root once it manages the screen, so
    // its presence means openbox is running.
    if (!Until([&] { return !PropertyItems(x_, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty(); }))
        ADD_FAILURE() << "openbox did not start: " << wm_->Output();
}

Desktop::~Desktop()
{
    // The clipboard's thread and connection go first, while the server that connection talks to is
    // still running.
    clipboardText_.reset();
    if (x_)
        XCloseDisplay(x_);
    wm_.reset();
    // The server is stopped and reaped before the lock is closed, so no other test can take its
    // number while it still holds the display.
    if (server_ > 0) {
        ::kill(server_, SIGTERM);
        int status = 0;
        ::waitpid(server_, &status, 0);
    }
    if (displayLock_ >= 0)
        close(displayLock_);
}

void Desktop::Settle() const
{
    // XSync waits until the server has handled this connection's requests; the fixed 40 ms after
    // it is a pause for other clients, not a guarantee.
    XSync(x_, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
}

// ---- Windows ------------------------------------------------------------------------------------

std::vector<Window> Desktop::Stacking() const
{
    // Managed client windows, bottom to top as the window manager keeps them, so Find and WithSize
    // look at lower windows first.
    return PropertyItems(x_, DefaultRootWindow(x_), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

// Every child of the root in the server's order, including windows the window manager does not
// list, such as override-redirect popups and unmapped windows.
std::vector<Window> Desktop::TopLevels() const
{
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x_, DefaultRootWindow(x_), &root, &parent, &children, &count))
        return {};
    std::vector<Window> windows(children, children + count);
    XFree(children);
    return windows;
}

int Desktop::Popups() const
{
    int popups = 0;
    for (Window w : TopLevels()) {
        XWindowAttributes a;
        // A window that has just gone fails XGetWindowAttributes quietly and counts nothing; only
        // override-redirect windows that are viewable count.
        popups += XGetWindowAttributes(x_, w, &a) && a.override_redirect && a.map_state == IsViewable;
    }
    return popups;
}

QString Desktop::Title(Window w) const
{
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    QString title;
    // Reads at most 1024 32-bit units, 4096 bytes, of the name as UTF8_STRING; a window without
    // one gives an empty title.
    if (XGetWindowProperty(x_, w, AtomOf(x_, "_NET_WM_NAME"), 0, 1024, False, AtomOf(x_, "UTF8_STRING"), &actual,
                           &format, &count, &after, &data) == Success &&
        data)
        title = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(count));
    if (data)
        XFree(data);
    return title;
}

Window Desktop::Find(const QString &title) const
{
    // Titles match by prefix, so "Lock" finds a window named "Lock Setting"; gives 0 when no
    // mapped window matches.
    for (Window w : Stacking())
        if (Title(w).startsWith(title) && Mapped(w))
            return w;
    return 0;
}

Window Desktop::FindUnmapped(const QString &title) const
{
    // Unmapped windows are looked for among all top levels, since Stacking lists only what the
    // window manager manages.
    for (Window w : TopLevels())
        if (!Mapped(w) && Title(w).startsWith(title))
            return w;
    return 0;
}

Window Desktop::WaitWindow(const QString &title, int ms) const
{
    Window found = 0;
    // The assignment inside the test keeps the last result, which is 0 when the time runs out.
    Until([&] { return (found = Find(title)) != 0; }, ms);
    return found;
}

QRect Desktop::ClientRect(Window w) const
{
    XWindowAttributes a;
    int x = 0, y = 0;
    ::Window child = 0;
    // The origin is translated to root coordinates; the size is the client area without the frame.
    // Gives an empty rectangle when the window is gone.
    if (!XGetWindowAttributes(x_, w, &a) || !XTranslateCoordinates(x_, w, DefaultRootWindow(x_), 0, 0, &x, &y, &child))
        return {};
    return QRect(x, y, a.width, a.height);
}

Window Desktop::Active() const
{
    const auto items = PropertyItems(x_, DefaultRootWindow(x_), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    // 0 when no window is active or the property is missing.
    return items.empty() ? 0 : items.front();
}

Window Desktop::TransientFor(Window w) const
{
    ::Window owner = 0;
    // 0 when the window has no transient-for hint.
    return XGetTransientForHint(x_, w, &owner) ? owner : 0;
}

std::vector<std::string> Desktop::Atoms(Window w, const char *property) const
{
    std::vector<std::string> names;
    // An atom without a name is kept as an empty string, so names stay in line with the property's
    // items.
    for (unsigned long atom : PropertyItems(x_, w, property, XA_ATOM)) {
        char *name = XGetAtomName(x_, atom);
        names.emplace_back(name ? name : "");
        if (name)
            XFree(name);
    }
    return names;
}

void Desktop::Maximise(Window w, bool on)
{
    // One message sets or clears both maximised states; 1 adds them and 0 removes them.
    AskWindowManager(x_, w, "_NET_WM_STATE",
                     {on ? 1 : 0, static_cast<long>(AtomOf(x_, "_NET_WM_STATE_MAXIMIZED_HORZ")),
                      static_cast<long>(AtomOf(x_, "_NET_WM_STATE_MAXIMIZED_VERT")), 2 /* a pager asks */});
    Settle();
}

void Desktop::Resize(Window w, QSize client)
{
    // Width and height given, the window's own gravity, a pager asks.
    AskWindowManager(x_, w, "_NET_MOVERESIZE_WINDOW",
                     {(1 << 10) | (1 << 11) | (2 << 12), 0, 0, client.width(), client.height()});
    Settle();
}

std::vector<Window> Desktop::WithSize(QSize client) const
{
    // Only mapped managed windows whose client area matches exactly, in stacking order.
    std::vector<Window> found;
    for (Window w : Stacking())
        if (Mapped(w) && ClientRect(w).size() == client)
            found.push_back(w);
    return found;
}

bool Desktop::Mapped(Window w) const
{
    XWindowAttributes a;
    // IsViewable needs the window and all its ancestors mapped, so a client inside an unmapped
    // frame is not counted.
    return XGetWindowAttributes(x_, w, &a) && a.map_state == IsViewable;
}

int Desktop::Depth(Window w) const
{
    XWindowAttributes a;
    // 0 when the window is gone.
    return XGetWindowAttributes(x_, w, &a) ? a.depth : 0;
}

void Desktop::OwnSelection(const char *name)
{
    // The selection is given to a hidden window on the main connection, and nothing reads that
    // connection's SelectionRequest events, so a program asking for the contents gets no answer.
    const ::Window owner = XCreateSimpleWindow(x_, DefaultRootWindow(x_), -10, -10, 1, 1, 0, 0, 0);
    XSetSelectionOwner(x_, AtomOf(x_, name), owner, CurrentTime);
    Settle();
}

void Desktop::RequestActivation(Window w)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = AtomOf(x_, "_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // from an application
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root with the redirect mask so that the window manager receives it, as EWMH
    // requires.
    XSendEvent(x_, DefaultRootWindow(x_), False, SubstructureRedirectMask | StructureNotifyMask, &event);
    Settle();
}

// ---- Caught up ----------------------------------------------------------------------------------

bool Desktop::WindowManagerCaughtUp(int ms)
{
    // A round trip: a new unmapped probe asks for frame extents, and the answer is openbox setting
    // _NET_FRAME_EXTENTS on the probe, which shows it has read this request.
    const ::Window root = DefaultRootWindow(x_);
    const ::Window probe = XCreateSimpleWindow(x_, root, -10, -10, 1, 1, 0, 0, 0);
    // The probe watches property changes before the request goes out, so an answer cannot come
    // before it is being watched.
    XSelectInput(x_, probe, PropertyChangeMask);
    const Atom extents = AtomOf(x_, "_NET_FRAME_EXTENTS");
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = AtomOf(x_, "_NET_REQUEST_FRAME_EXTENTS");
    request.xclient.format = 32;
    XSendEvent(x_, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(x_);
    XEvent e;
    const bool answered = Until(
        [&] {
            // The probe's other property events are read and dropped; the probe is destroyed
            // afterwards whether or not an answer came.
            while (XCheckTypedWindowEvent(x_, probe, PropertyNotify, &e))
                if (e.xproperty.atom == extents)
                    return true;
            return false;
        },
        ms);
    XDestroyWindow(x_, probe);
    XSync(x_, False);
    return answered;
}

bool Desktop::ProgramCaughtUp(Window w, int ms)
{
    const ::Window root = DefaultRootWindow(x_);
    XWindowAttributes a;
    if (!XGetWindowAttributes(x_, root, &a))
        return false;
    // The program sends its answer to the root window, to whoever watches its structure.
    XSelectInput(x_, root, a.your_event_mask | StructureNotifyMask);
    const Atom protocols = AtomOf(x_, "WM_PROTOCOLS"), ping = AtomOf(x_, "_NET_WM_PING");
    // A new token for each call means a late answer to an earlier ping that timed out is never
    // taken for this one.
    static long token = 0;
    const long sent = ++token;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = w;
    request.xclient.message_type = protocols;
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(ping);
    request.xclient.data.l[1] = sent;  // the time of the request, which the answer carries back
    request.xclient.data.l[2] = static_cast<long>(w);
    // A program that does not answer _NET_WM_PING lets the wait run out, and the method gives
    // false.
    XSendEvent(x_, w, False, NoEventMask, &request);
    XFlush(x_);
    XEvent e;
    const bool answered = Until(
        [&] {
            while (XCheckTypedWindowEvent(x_, root, ClientMessage, &e))
                if (e.xclient.message_type == protocols && static_cast<Atom>(e.xclient.data.l[0]) == ping &&
                    e.xclient.data.l[1] == sent)
                    return true;
            return false;
        },
        ms);
    XSelectInput(x_, root, a.your_event_mask);
    return answered;
}

bool Desktop::AllCaughtUp(Window w)
{
    // The second round trip follows the program's answer, so it also covers requests the program
    // may have sent the window manager while answering.
    return WindowManagerCaughtUp() && ProgramCaughtUp(w) && WindowManagerCaughtUp();
}

// ---- Input --------------------------------------------------------------------------------------

void Desktop::MoveTo(QPoint screen)
{
    // -1 means the current screen; the point is in root coordinates.
    XTestFakeMotionEvent(x_, -1, screen.x(), screen.y(), CurrentTime);
    Settle();
}

void Desktop::Click(QPoint screen, int button)
{
    MoveTo(screen);
    // Press and release are separate, with a settle after each, so the program sees them as two
    // events apart.
    XTestFakeButtonEvent(x_, static_cast<unsigned>(button), True, CurrentTime);
    Settle();
    XTestFakeButtonEvent(x_, static_cast<unsigned>(button), False, CurrentTime);
    Settle();
}

void Desktop::Drag(QPoint from, QPoint to)
{
    MoveTo(from);
    // Only button 1 drags, and the pointer moves once, straight from `from` to `to`.
    XTestFakeButtonEvent(x_, 1, True, CurrentTime);
    Settle();
    MoveTo(to);
    XTestFakeButtonEvent(x_, 1, False, CurrentTime);
    Settle();
}

void Desktop::DoubleClick(QPoint screen)
{
    MoveTo(screen);
    for (int i = 0; i < 2; ++i) {
        // XTest delays each event by the milliseconds given, here 20, so both clicks stay close
        // together with no settle between them.
        XTestFakeButtonEvent(x_, 1, True, i == 0 ? 0 : 20);
        XTestFakeButtonEvent(x_, 1, False, 20);
    }
    Settle();
}

void Desktop::Key(const char *keysym, const std::vector<const char *> &modifiers)
{
    // Modifiers go down in order and come up in reverse: Key("Home", {"Shift_L"}) sends Shift
    // down, Home down, Home up, Shift up.
    for (const char *m : modifiers)
        XTestFakeKeyEvent(x_, CodeOf(m), True, CurrentTime);
    XTestFakeKeyEvent(x_, CodeOf(keysym), True, CurrentTime);
    XTestFakeKeyEvent(x_, CodeOf(keysym), False, CurrentTime);
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
        XTestFakeKeyEvent(x_, CodeOf(*m), False, CurrentTime);
    Settle();
}

void Desktop::KeyDown(const char *keysym)
{
    XTestFakeKeyEvent(x_, CodeOf(keysym), True, CurrentTime);
    Settle();
}

void Desktop::KeyUp(const char *keysym)
{
    XTestFakeKeyEvent(x_, CodeOf(keysym), False, CurrentTime);
    Settle();
}

void Desktop::SetKeyRepeat(int delayMs, int perSecond)
{
    // The interval is 1000 / perSecond ms: 25 per second gives 40 ms. perSecond must not be 0.
    XkbSetAutoRepeatRate(x_, XkbUseCoreKbd, static_cast<unsigned>(delayMs), static_cast<unsigned>(1000 / perSecond));
    Settle();
}

unsigned Desktop::CodeOf(const char *keysym) const
{
    // A name the keymap has no key for gives keycode 0.
    return XKeysymToKeycode(x_, XStringToKeysym(keysym));
}

void Desktop::Type(const std::string &text)
{
    // Each character is pressed and released, then settled before the next.
    for (char c : text) {
        CharacterKey(c, true);
        CharacterKey(c, false);
        Settle();
    }
}

void Desktop::CharacterKey(char c, bool down)
{
    // Works for characters whose keysym name is the character itself, such as letters and digits,
    // plus space; 'A' becomes Shift_L down, 'a' down, then on release 'a' up, Shift_L up.
    const std::string name = c == ' ' ? "space" : std::string(1, static_cast<char>(std::tolower(c)));
    const bool shift = std::isupper(static_cast<unsigned char>(c));
    if (shift && down)
        XTestFakeKeyEvent(x_, CodeOf("Shift_L"), True, CurrentTime);
    XTestFakeKeyEvent(x_, CodeOf(name.c_str()), down, CurrentTime);
    if (shift && !down)
        XTestFakeKeyEvent(x_, CodeOf("Shift_L"), False, CurrentTime);
}

// ---- Clipboard ----------------------------------------------------------------------------------

void Desktop::ClearClipboard()
{
    // Owner None empties the clipboard, whoever held it.
    XSetSelectionOwner(x_, AtomOf(x_, "CLIPBOARD"), None, CurrentTime);
    XSync(x_, False);
}

bool Desktop::SetClipboard(const QString &text)
{
    // The old owner's thread and connection are gone before the new one takes the selection.
    clipboardText_.reset();
    clipboardText_ = std::make_unique<ClipboardText>(display_, text);
    return clipboardText_->Owns();
}

QString Desktop::Clipboard(int ms)
{
    const Atom clipboard = AtomOf(x_, "CLIPBOARD");
    // The whole wait may take up to about 2 × ms: once for an owner and once for the owner's
    // answer.
    if (!Until([&] { return XGetSelectionOwner(x_, clipboard) != None; }, ms))
        return {};
    // The requestor window is created on the first call and reused after that.
    if (!requestor_)
        requestor_ = XCreateSimpleWindow(x_, DefaultRootWindow(x_), -10, -10, 1, 1, 0, 0, 0);
    const Atom property = AtomOf(x_, "TROV_CLIPBOARD");
    XConvertSelection(x_, clipboard, AtomOf(x_, "UTF8_STRING"), property, requestor_, CurrentTime);
    XFlush(x_);
    XEvent answer;
    // Gives empty when the owner does not answer in time or refuses UTF8_STRING.
    if (!Until([&] { return XCheckTypedWindowEvent(x_, requestor_, SelectionNotify, &answer) != 0; }, ms) ||
        answer.xselection.property == None)
        return {};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    QString text;
    // Reads at most 4096 bytes and deletes the property as it reads; only 8-bit data counts as
    // text.
    if (XGetWindowProperty(x_, requestor_, property, 0, 1024, True, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 8)
        text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(count));
    if (data)
        XFree(data);
    return text;
}

// ---- Pixels -------------------------------------------------------------------------------------

QImage Desktop::Grab(const QRect &screen) const
{
    // Pixel values go straight into QRgb, which matches the 24-bit TrueColor screen the server is
    // started with; alpha is made opaque.
    XImage *image = XGetImage(x_, DefaultRootWindow(x_), screen.x(), screen.y(), static_cast<unsigned>(screen.width()),
                              static_cast<unsigned>(screen.height()), AllPlanes, ZPixmap);
    // A rectangle that is not wholly on the screen fails quietly and gives a null image.
    if (!image)
        return {};
    QImage pixels(screen.size(), QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            pixels.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xFF000000u);
    XDestroyImage(image);
    return pixels;
}

QImage Desktop::GrabWhen(const QRect &screen, const std::function<bool(const QImage &)> &awaited, int ms) const
{
    QImage shown;
    // The last grab is returned even when `awaited` never held, so callers check it again.
    Until([&] { return awaited(shown = Grab(screen)); }, ms);
    return shown;
}

bool Desktop::Drawn(Window w, int ms)
{
    XWindowAttributes a;
    // Only a viewable window can be checked.
    if (!XGetWindowAttributes(x_, w, &a) || a.map_state != IsViewable)
        return false;
    // The pixels of a window of 32 bits carry an alpha channel: the colour is opaque there.
    XSetWindowBackground(x_, w, kUndrawn | (a.depth == 32 ? 0xFF000000ul : 0ul));
    // The area is filled with kUndrawn, and exposures are sent so the program redraws itself over
    // that colour.
    XClearArea(x_, w, 0, 0, 0, 0, True);
    // With no background from now on, later exposures do not paint kUndrawn again.
    XSetWindowBackgroundPixmap(x_, w, None);
    XSync(x_, False);
    const QRect screen(0, 0, DisplayWidth(x_, DefaultScreen(x_)), DisplayHeight(x_, DefaultScreen(x_)));
    return Until(
        [&] {
            // The client area is clipped to the screen, since a grab of any part off the screen
            // gives nothing.
            const QImage shown = Grab(ClientRect(w) & screen);
            return Mapped(w) && !shown.isNull() && ColourPixels(shown, kUndrawn) == 0;
        },
        ms);
}

void Desktop::PaintDesktop(QRgb colour)
{
    const Window root = DefaultRootWindow(x_);
    // The alpha bits are dropped because the root's visual has none.
    XSetWindowBackground(x_, root, colour & 0xFFFFFF);
    XClearWindow(x_, root);
    Settle();
}

// ---- Fast and held keys -------------------------------------------------------------------------

void Desktop::TypeAtOnce(const std::string &text)
{
    // Every event is queued without a pause, so the program gets the characters as fast as the
    // server passes them on, and all settle once at the end.
    for (char c : text) {
        CharacterKey(c, true);
        CharacterKey(c, false);
    }
    Settle();
}

void Desktop::WatchKeys(Window w)
{
    // Another client's window: each client that asks gets its key events, as the owner does.
    XWindowAttributes a;
    if (!XGetWindowAttributes(x_, w, &a))
        return;
    // Set before the selection, which widens this connection's own mask to include key presses and
    // releases.
    watched_ = w;
    XSelectInput(x_, w, a.your_event_mask | KeyPressMask | KeyReleaseMask);
    XSync(x_, False);
}

int Desktop::TakeWatchedPresses(unsigned code)
{
    // Every event the server made before answering has come.
    XSync(x_, False);
    int presses = 0;
    XEvent e;
    while (XCheckWindowEvent(x_, watched_, KeyPressMask | KeyReleaseMask, &e))
        presses += e.type == KeyPress && e.xkey.keycode == code;
    return presses;
}

int Desktop::WatchedPresses(const char *keysym)
{
    const int presses = TakeWatchedPresses(CodeOf(keysym));
    XWindowAttributes a;
    if (XGetWindowAttributes(x_, watched_, &a))
        XSelectInput(x_, watched_, a.your_event_mask & ~(KeyPressMask | KeyReleaseMask));
    watched_ = 0;
    return presses;
}

int Desktop::PressUntil(Window w, const char *keysym, int presses)
{
    WatchKeys(w);
    KeyDown(keysym);
    int seen = 0;
    // Counts add up across polls until `presses` is reached or the wait runs out; the key stays
    // down and the watching stays on.
    Until([&] { return (seen += TakeWatchedPresses(CodeOf(keysym))) >= presses; });
    return seen;
}

int Desktop::HoldKey(Window w, const char *keysym, int presses)
{
    const int seen = PressUntil(w, keysym, presses);
    KeyUp(keysym);
    // Adds the presses that came between the last count and the release.
    return seen + WatchedPresses(keysym);
}

// ---- Form definitions ---------------------------------------------------------------------------

QRect ControlRect(const QString &formFile, const QString &control)
{
    // Reads a text form definition, nested `object` / `inherited` blocks closed by `end`, for the
    // control's rectangle relative to the form's client area; gives an empty rectangle when the
    // file cannot be read or the control is not found.
    QFile file(formFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression objectLine(QStringLiteral("^\\s*(object|inherited)\\s+(\\w+)"));
    static const QRegularExpression valueLine(QStringLiteral("^\\s*(Left|Top|Width|Height)\\s*=\\s*(-?\\d+)\\s*$"));
    // One block still open: its name and the bounds taken from its own Left, Top, Width and Height
    // lines.
    struct Open {
        QString name;  // empty for a collection item
        QRect bounds;
    };
    std::vector<Open> stack;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QString word = line.trimmed();
        if (const auto m = objectLine.match(line); m.hasMatch()) {
            stack.push_back({m.captured(2), {}});
        } else if (word == QLatin1String("item")) {
            stack.push_back({});
        } else if (word == QLatin1String("end") || word.startsWith(QLatin1String("end>"))) {
            // An `end` with no open block is skipped.
            if (stack.empty())
                continue;
            // The check waits for the control's own `end`, so values written after nested children
            // still count; names compare without regard to case.
            if (stack.back().name.compare(control, Qt::CaseInsensitive) == 0) {
                QRect r = stack.back().bounds;
                // Offsets of the blocks between the form and the control are added: Form, Panel at
                // (10,20), Button at (5,6) 75×25 gives (15,26) 75×25; items add nothing, as their
                // bounds stay empty.
                for (std::size_t i = 1; i + 1 < stack.size(); ++i)  // the form's own position does not count
                    r.translate(stack[i].bounds.topLeft());
                return r;
            }
            stack.pop_back();
        } else if (const auto v = valueLine.match(line);
                   v.hasMatch() && !stack.empty() && !stack.back().name.isEmpty()) {
            QRect &b = stack.back().bounds;
            const int n = v.captured(2).toInt();
            const QString what = v.captured(1);
            if (what == QLatin1String("Left"))
                b.moveLeft(n);
            else if (what == QLatin1String("Top"))
                b.moveTop(n);
            else if (what == QLatin1String("Width"))
                b.setWidth(n);
            else
                b.setHeight(n);
        }
    }
    return {};
}

}  // namespace desktop
