#include "desktop/IBusDaemon.h"
#include "desktop/Desktop.h"

#include "app/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <signal.h>

namespace desktop {

namespace {

constexpr const char *kDaemon = "/usr/bin/ibus-daemon";
// The configuration that keeps settings in memory: the engines read theirs from it, and without
// one the pinyin engine never comes up.
constexpr const char *kMemoryConfig = "/usr/libexec/ibus-memconf";
constexpr const char *kBusName = "org.freedesktop.IBus";
constexpr const char *kBusObject = "/org/freedesktop/IBus";

// The object path in a reply of gdbus: "(<objectpath '/org/freedesktop/IBus/InputContext_2'>,)".
std::string ObjectPathIn(const std::string &reply)
{
    static const QRegularExpression path(QStringLiteral("objectpath '([^']*)'"));
    const QRegularExpressionMatch m = path.match(QString::fromStdString(reply));
    return m.hasMatch() ? m.captured(1).toStdString() : std::string();
}

}  // namespace

IBusDaemon::IBusDaemon(const std::string &folder, const std::string &display)
    : folder_(folder), address_("unix:path=" + folder + "/bus")
{
    const std::string home = folder + "/home";
    for (const std::string &dir : {folder, home, folder + "/run"}) {
        QDir().mkpath(QString::fromStdString(dir));
        QFile::setPermissions(QString::fromStdString(dir), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const std::vector<std::string> environment = {
        "DISPLAY=" + display,
        "HOME=" + home,
        "XDG_CONFIG_HOME=" + home + "/.config",
        "XDG_CACHE_HOME=" + home + "/.cache",
        "XDG_DATA_HOME=" + home + "/.local/share",
        "XDG_STATE_HOME=" + home + "/.local/state",
        "XDG_RUNTIME_DIR=" + folder + "/run",
        "GSETTINGS_BACKEND=memory",
        "DBUS_SESSION_BUS_ADDRESS=",  // no session bus: nothing may reach the test machine's
    };
    // The daemon heads a process group of its own, where the programs it starts stay. Not a
    // session of its own: the kernel schedules a session's processes as one group apart from the
    // test's (autogroup), and beside busy loops on the same cores such a group waited a minute for
    // a second's work, longer than the daemon waits for its engine.
    daemon_ = std::make_unique<ChildProcess>(
        kDaemon,
        std::vector<std::string>{"--config=" + std::string(kMemoryConfig), "--panel=disable",
                                 "--emoji-extension=disable", "--cache=none", "--address=" + address_,
                                 "--timeout=" + std::to_string(kStartMs), "--verbose"},
        folder + "/ibus.log", environment, ChildProcess::Group::Own);
}

IBusDaemon::~IBusDaemon()
{
    Continue();
    std::string reply;
    if (!daemon_->Ended() && Call(kBusObject, "org.freedesktop.IBus.Exit", {"false"}, reply))
        daemon_->WaitEnded(5000);
    // Whatever of its group is still there (an engine that did not end) goes with it.
    if (daemon_->Pid() > 0)
        ::kill(-daemon_->Pid(), SIGKILL);
    daemon_.reset();
}

bool IBusDaemon::Ready(int ms)
{
    // The daemon writes where its bus is into a file of its configuration folder, named after the
    // machine and the display; there is only the one.
    const QDir files(QString::fromStdString(folder_ + "/home/.config/ibus/bus"));
    std::string reply;
    const bool answered = Until(
        [&] {
            if (daemon_->Ended())
                return true;
            const QStringList found = files.entryList(QDir::Files);
            if (found.size() != 1 ||
                !Call(kBusObject, "org.freedesktop.DBus.Properties.Get", {kBusName, "CurrentInputContext"}, reply))
                return false;
            addressFile_ = files.filePath(found.front()).toStdString();
            return true;
        },
        ms);
    if (!answered || daemon_->Ended())
        return false;
    ownContext_ = ObjectPathIn(reply);
    return true;
}

std::string IBusDaemon::Output() const
{
    return daemon_->Output();
}

std::vector<std::string> IBusDaemon::ClientEnvironment() const
{
    return {"QT_IM_MODULE=ibus", "IBUS_ADDRESS_FILE=" + addressFile_};
}

std::string IBusDaemon::FocusedContext() const
{
    std::string reply;
    if (!Call(kBusObject, "org.freedesktop.DBus.Properties.Get", {kBusName, "CurrentInputContext"}, reply))
        return {};
    const std::string context = ObjectPathIn(reply);
    return context == ownContext_ ? std::string() : context;
}

bool IBusDaemon::SetEngine(const std::string &engine, std::string &reply) const
{
    // The daemon answers once the focused context has the engine, which it starts first if need be
    // and waits for as long as it was told to (--timeout); the call waits a little longer.
    return Call(kBusObject, "org.freedesktop.IBus.SetGlobalEngine", {engine}, reply, kStartMs / 1000 + 5);
}

bool IBusDaemon::Stop()
{
    stopped_ = daemon_->Pid() > 0 && ::kill(-daemon_->Pid(), SIGSTOP) == 0;
    return stopped_;
}

bool IBusDaemon::Continue()
{
    if (!stopped_)
        return true;
    stopped_ = ::kill(-daemon_->Pid(), SIGCONT) != 0;
    return !stopped_;
}

bool IBusDaemon::Call(const std::string &object, const std::string &method, const std::vector<std::string> &arguments,
                      std::string &reply, int seconds) const
{
    std::vector<std::string> command = {
        "call",          "--address", address_,   "--dest", kBusName, "--timeout", std::to_string(seconds),
        "--object-path", object,      "--method", method};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess gdbus("/usr/bin/gdbus", command, folder_ + "/gdbus.log");
    if (!gdbus.WaitEnded((seconds + 5) * 1000))
        return false;
    reply = gdbus.Output();
    return gdbus.ExitStatus() == 0;
}

}  // namespace desktop
