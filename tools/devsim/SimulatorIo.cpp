// The simulator's descriptors: TCP server and its clients, the pseudo-terminal, and the one I/O
// thread that polls them and sends replies whose time has come.

#include "devsim/Simulator.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace devsim {

namespace {

// Builds the message from errno, so it must run before any other call that can change errno; this
// is why the failure branches below call it before close(). It returns false so a caller can end
// with `return Fail(...)`.
bool Fail(std::string *error, const std::string &what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}

// Resets the descriptor to -1 after closing it, so calling it again on the same variable does
// nothing.
void CloseFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Replaces `link` by a symlink to `target`; refuses to replace anything but a symlink.
bool PlaceSymlink(const std::string &target, const std::string &link, std::string *error)
{
    // lstat looks at the link itself rather than what it points to, so a dangling symlink still
    // counts as a link and is replaced. When lstat fails, for example because nothing is there, it
    // goes straight to creating the link.
    struct stat st {};
    if (::lstat(link.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            if (error)
                *error = link + " exists and is not a symbolic link";
            return false;
        }
        ::unlink(link.c_str());
    }
    if (::symlink(target.c_str(), link.c_str()) != 0)
        return Fail(error, "cannot create " + link);
    return true;
}

}  // namespace

// The eventfd counter starts at zero. If creation fails, wakeFd_ stays negative and Start refuses
// to run the I/O thread.
void Simulator::OpenWakeFd()
{
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

// Adding 1 to the counter makes the wakeFd_ entry in Loop's poll readable, so Loop returns from
// poll and rebuilds its descriptor set. When no eventfd exists, the wake is silently skipped.
void Simulator::Wake()
{
    const std::uint64_t one = 1;
    if (wakeFd_ >= 0)
        (void)!::write(wakeFd_, &one, sizeof one);
}

// Port 0 lets the kernel choose a port; getsockname then reads back the real one for tcpPort_. For
// example, asking for 0 makes TcpPort report the assigned port. The socket is made without holding
// the lock, and a second listener is refused only afterwards, under the lock, by closing the new
// socket.
bool Simulator::ListenTcp(const std::string &address, std::uint16_t port, std::string *error)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1) {
        if (error)
            *error = "not an IPv4 address: " + address;
        return false;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Fail(error, "cannot create a socket");
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) != 0) {
        Fail(error, "cannot listen on " + address + ":" + std::to_string(port));
        ::close(fd);
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (listenFd_ >= 0) {
            ::close(fd);
            if (error)
                *error = "already listening";
            return false;
        }
        listenFd_ = fd;
        tcpPort_ = ntohs(addr.sin_port);
    }
    // Wakes Loop so its next poll set includes the new listener.
    Wake();
    return true;
}

std::uint16_t Simulator::TcpPort() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return tcpPort_;
}

// A nonzero ptyConnection_ means a terminal is already open. Wake runs even when opening fails,
// which only costs Loop one extra round.
bool Simulator::OpenPty(const std::string &symlink, std::string *error)
{
    bool ok = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (ptyConnection_ != 0) {
            if (error)
                *error = "a pseudo-terminal is already open";
            return false;
        }
        ok = OpenPtyLocked(symlink, error);
    }
    Wake();
    return ok;
}

std::string Simulator::PtyPath() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ptyPath_;
}

// Expects mutex_ to be held by the caller. It registers the master as a Pty connection and records
// the slave path and the symlink, so ReopenPty can put the link back later.
bool Simulator::OpenPtyLocked(const std::string &symlink, std::string *error)
{
    int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0)
        return Fail(error, "cannot open a pseudo-terminal");
    char name[128] = {};
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, name, sizeof name) != 0) {
        Fail(error, "cannot set up the pseudo-terminal");
        ::close(master);
        return false;
    }
    // Raw 115200 8N1 as a serial client expects; a slave descriptor of our own keeps the master
    // from seeing a hang-up while no client has it open.
    int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios tio{};
    if (slave < 0 || ::tcgetattr(slave, &tio) != 0) {
        Fail(error, std::string("cannot open ") + name);
        CloseFd(slave);
        ::close(master);
        return false;
    }
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B115200);
    ::cfsetospeed(&tio, B115200);
    ::tcsetattr(slave, TCSANOW, &tio);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    if (!symlink.empty() && !PlaceSymlink(name, symlink, error)) {
        ::close(slave);
        ::close(master);
        return false;
    }
    ptySlaveFd_ = slave;
    ptyPath_ = name;
    ptySymlink_ = symlink;
    // The returned id is what OpenPty tests against 0 to decide whether a terminal is open.
    ptyConnection_ = AddConnection(Kind::Pty, master, nullptr);
    return true;
}

// Clearing ptyConnection_ before reopening means a failed reopen leaves no terminal recorded, so
// OpenPty can try again. Errors go into the trace because there is no caller to return them to.
void Simulator::ReopenPty(Lines &trace)
{
    // A dropped serial line: the old terminal goes away and a new one takes its place (and its
    // symlink), as if the cable had been pulled and put back.
    CloseFd(ptySlaveFd_);
    ptyConnection_ = 0;
    std::string error;
    if (OpenPtyLocked(ptySymlink_, &error))
        trace.push_back("-- pseudo-terminal now " + ptyPath_);
    else
        trace.push_back("-- " + error);
}

// FIONREAD on the slave counts bytes that were written to the master and that no reader of the
// terminal has taken yet. For TCP connections it is always false.
bool Simulator::HasUnreadOutput(const Connection &c) const
{
    int unread = 0;
    return c.kind == Kind::Pty && ptySlaveFd_ >= 0 && ::ioctl(ptySlaveFd_, FIONREAD, &unread) == 0 && unread > 0;
}

// For TCP, shutdown ends both directions for the peer before the descriptor is closed.
void Simulator::CloseLinkFd(Connection &c)
{
    if (c.fd >= 0 && c.kind == Kind::Tcp)
        ::shutdown(c.fd, SHUT_RDWR);
    CloseFd(c.fd);
}

// Every link is closed and every inbox is marked dropped. The listener, the slave and the symlink
// go too. wakeFd_ is closed last, and after that Wake does nothing.
void Simulator::CloseAll()
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto &[id, c] : connections_) {
        CloseLinkFd(c);
        if (c.inbox)
            c.inbox->MarkDropped();
    }
    CloseFd(listenFd_);
    CloseFd(ptySlaveFd_);
    if (!ptySymlink_.empty())
        ::unlink(ptySymlink_.c_str());
    ptySymlink_.clear();
    CloseFd(wakeFd_);
}

// Calling Start while the thread runs returns true and changes nothing. Without an eventfd, Loop
// could never be woken, so Start fails.
bool Simulator::Start(std::string *error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (thread_.joinable())
        return true;
    if (wakeFd_ < 0) {
        if (error)
            *error = "cannot create the wake-up event";
        return false;
    }
    stopping_ = false;
    thread_ = std::thread(&Simulator::Loop, this);
    return true;
}

// The thread is moved out under the lock but joined without it, because Loop takes mutex_ every
// round and joining while holding the lock would deadlock. Wake breaks Loop out of poll so it sees
// stopping_. Resetting stopping_ afterwards lets Start run the thread again.
void Simulator::Stop()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!thread_.joinable())
            return;
        stopping_ = true;
        thread = std::move(thread_);
    }
    Wake();
    thread.join();
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
}

bool Simulator::Running() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return thread_.joinable();
}

// Each round builds the poll set under the lock, polls without it, serves the ready descriptors,
// and then sends every reply that has come due. owners maps each pollfd to a connection id or to
// one of the two negative markers.
void Simulator::Loop()
{
    constexpr int kWake = -1, kListen = -2;
    for (;;) {
        std::vector<pollfd> fds;
        std::vector<int> owners;
        int timeoutMs = -1;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_)
                return;
            // A connection is removed only once it is dropped and has no inbox left.
            std::erase_if(connections_, [](const auto &entry) { return entry.second.dropped && !entry.second.inbox; });
            fds.push_back({wakeFd_, POLLIN, 0});
            owners.push_back(kWake);
            if (listenFd_ >= 0) {
                fds.push_back({listenFd_, POLLIN, 0});
                owners.push_back(kListen);
            }
            const Clock::time_point now = Clock::now();
            for (const auto &[id, c] : connections_) {
                if (c.fd >= 0) {
                    // POLLOUT is asked for only while bytes wait in unsent; otherwise a writable
                    // socket would make poll return at once on every round.
                    fds.push_back({c.fd, static_cast<short>(POLLIN | (c.unsent.empty() ? 0 : POLLOUT)), 0});
                    owners.push_back(id);
                }
                // The timeout is the nearest due time of any connection, rounded up so Loop never
                // wakes early. For example, a reply due in 2.3 ms gives 3, and an overdue one
                // gives 0. A value of -1 waits until a descriptor is ready or Wake is called.
                if (const auto due = NextDue(c)) {
                    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - now).count();
                    const int ms = static_cast<int>(std::max<long long>(0, wait));
                    timeoutMs = timeoutMs < 0 ? ms : std::min(timeoutMs, ms);
                }
            }
        }
        // Any poll error other than EINTR ends the thread without setting stopping_.
        if (::poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR)
            return;
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (!fds[i].revents)
                continue;
            // Reading the eventfd resets its counter to zero, so the next poll blocks again.
            if (owners[i] == kWake) {
                std::uint64_t count = 0;
                (void)!::read(wakeFd_, &count, sizeof count);
            } else if (owners[i] == kListen) {
                Accept();
            } else {
                // Pending output is written before the read, which may close or drop the
                // connection.
                if (fds[i].revents & POLLOUT)
                    ServeWritable(owners[i]);
                if (fds[i].revents & (POLLIN | POLLHUP | POLLERR))
                    ServeReadable(owners[i]);
            }
        }
        // Replies are flushed under the lock, but the trace is emitted after the lock is released.
        Lines trace;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const Clock::time_point now = Clock::now();
            for (auto &[id, c] : connections_)
                Flush(c, now, trace);
        }
        Emit(trace);
    }
}

// The loop accepts until accept4 fails, which on the non-blocking listener happens once the queue
// is empty, so one wake takes every waiting client. TCP_NODELAY sends small reply frames without
// delay. The lock is held only per client, and the trace is emitted once at the end.
void Simulator::Accept()
{
    Lines trace;
    for (;;) {
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        const int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr *>(&peer), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            break;
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
        std::lock_guard<std::mutex> lock(mutex_);
        const int id = AddConnection(Kind::Tcp, fd, nullptr);
        trace.push_back("-- [tcp " + std::to_string(id) + "] client " + text + ":" + std::to_string(ntohs(peer.sin_port)));
    }
    Emit(trace);
}

// The descriptor is copied under the lock and read without it. A read of 0 is end of file, and any
// error other than a retryable one is treated the same way.
void Simulator::ServeReadable(int connection)
{
    int fd = -1;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = connections_.find(connection);
        if (it == connections_.end() || it->second.dropped)
            return;
        fd = it->second.fd;
    }
    // Only this thread closes link descriptors while it runs, so fd stays valid here.
    std::uint8_t buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
        Receive(connection, std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n)));
        return;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    Lines trace;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = connections_.find(connection);
        if (it == connections_.end())
            return;
        Connection &c = it->second;
        if (c.kind == Kind::Pty) {
            Drop(c, trace);  // the terminal itself failed: start a fresh one
        } else {
            // What the client wrote before it closed still reaches the processor, late or not;
            // the link is gone once nothing of it is left on its way (Flush).
            trace.push_back("-- [" + LinkName(c) + "] client closed");
            c.peerClosed = true;
            // A closed TCP client stays in the map while bytes it sent are still arriving;
            // otherwise it is dropped at once.
            c.dropped = c.arriving.empty();
            CloseLinkFd(c);
        }
    }
    Emit(trace);
}

// The whole backlog is taken out of unsent before Deliver runs, so Deliver starts with an empty
// queue. clear() is needed because a moved-from buffer's contents are unspecified.
void Simulator::ServeWritable(int connection)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = connections_.find(connection);
    if (it == connections_.end() || it->second.dropped || it->second.unsent.empty())
        return;
    Connection &c = it->second;
    const Bytes rest = std::move(c.unsent);
    c.unsent.clear();
    Deliver(c, rest);
}

}  // namespace devsim
