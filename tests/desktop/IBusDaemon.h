#pragma once
// IBusDaemon: the desktop's input method for one test, an IBus daemon with the engines the system
// has installed (the pinyin engine among them). Everything of it lies in a folder of the test (its
// home, configuration, cache and run-time folders, the socket of its bus); it keeps its settings
// in its in-memory configuration (no dconf, no session bus) and runs no panel. A program uses it
// with ClientEnvironment(). The daemon, its configuration and each engine it starts run in a
// process group of their own, which ends whole with the object.
//
// The daemon reports a context of its own as the focused one while no program's context has the
// focus; FocusedContext() leaves it out.
//
//   IBusDaemon ibus(folder, desk.Display());
//   ASSERT_TRUE(ibus.Ready());
//   ... the editor started with ibus.ClientEnvironment(), a box focused ...
//   ASSERT_TRUE(Until([&] { return !ibus.FocusedContext().empty(); }));
//   std::string reply;
//   ASSERT_TRUE(ibus.SetEngine("libpinyin", reply)) << reply;

#include "desktop/Desktop.h"

#include <memory>
#include <string>
#include <vector>

class ChildProcess;

namespace desktop {

class IBusDaemon {
public:
    // Starts the daemon for the X display `display` (":N"), in `folder` (made when missing).
    IBusDaemon(const std::string &folder, const std::string &display);
    ~IBusDaemon();
    IBusDaemon(const IBusDaemon &) = delete;
    IBusDaemon &operator=(const IBusDaemon &) = delete;

    // Waits until the daemon answers on its bus and has told its clients where it is; false when it
    // does not within `ms`.
    bool Ready(int ms = kStartMs);
    // What the daemon said so far (for a failure's message).
    std::string Output() const;
    // The "NAME=value" entries that make a Qt program take its input method from this daemon (once
    // Ready).
    std::vector<std::string> ClientEnvironment() const;

    // The object path of the input context a program has focused; empty while none has.
    std::string FocusedContext() const;
    // Gives the focused context `engine` (and every context focused later); true once it has it,
    // false when the daemon refuses the engine or it does not come within kStartMs (the daemon
    // waits that long for an engine it starts). `reply` gets the daemon's answer, or its error.
    bool SetEngine(const std::string &engine, std::string &reply) const;

    // Stops the daemon, its configuration and its engines (SIGSTOP to their group), as a daemon
    // that answers late: what a program hands it waits until Continue(). The keys of a program
    // that are with it stay there meanwhile. False when the signal could not be sent.
    bool Stop();
    bool Continue();

private:
    // A method of the daemon's bus called through gdbus, which waits `seconds` for the answer; its
    // reply (or error), and whether the call succeeded.
    bool Call(const std::string &object, const std::string &method, const std::vector<std::string> &arguments,
              std::string &reply, int seconds = 25) const;

    std::string folder_;
    std::string address_;
    std::string addressFile_;  // where the daemon wrote its address, for its clients
    std::unique_ptr<ChildProcess> daemon_;
    std::string ownContext_;  // the daemon's own context, focused while no program's is
    bool stopped_ = false;
};

}  // namespace desktop
