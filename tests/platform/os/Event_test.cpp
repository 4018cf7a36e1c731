/*
 * Checks auto-reset events and WaitAny, which waits on a list of them plus file descriptors. Each
 * test sets events from this or another thread, then calls WaitAny with a time limit in
 * milliseconds and reads the status, index and error it answers. The index counts the events first
 * and the descriptors after them. A Ready answer takes the signal of the event it names, so a
 * second zero-limit wait moves on to the next signalled one or times out. Pipes give descriptors
 * whose readability the test controls by writing one byte.
 */
#include "platform/os/Event.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

namespace {

using os::AutoResetEvent;
using os::WaitAny;
using os::WaitStatus;

// Owns both ends of a pipe; a byte written by Put keeps the read end readable until Pending takes
// it out.
struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() { EXPECT_EQ(pipe(fd), 0); }
    ~Pipe()
    {
        close(fd[0]);
        close(fd[1]);
    }
    int ReadEnd() const { return fd[0]; }
    void Put() const { ASSERT_EQ(write(fd[1], "x", 1), 1); }
    std::size_t Pending() const
    {
        char buffer[16];
        // Takes at most 16 bytes in one read and answers their count; a failed read answers 0.
        const ssize_t n = read(fd[0], buffer, sizeof buffer);
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
};

// Expects a wait to answer `index`, or a time-out when index is -1.
void ExpectWait(std::span<AutoResetEvent *const> events, std::span<const int> fds, int index)
{
    // A zero time limit makes each check a poll that never blocks, so an expected time-out returns
    // at once.
    const os::WaitResult r = WaitAny(events, fds, 0);
    if (index < 0) {
        EXPECT_EQ(r.status, WaitStatus::Timeout);
    } else {
        EXPECT_EQ(r.status, WaitStatus::Ready);
        EXPECT_EQ(r.index, index);
    }
}

TEST(AutoResetEvent, SeveralSignalsBeforeAWaitWakeOnce)
{
    AutoResetEvent event;
    ASSERT_TRUE(event.Valid());
    std::array<AutoResetEvent *, 1> list{&event};
    // Three Sets before any wait leave one pending signal, not three: the first wait answers index
    // 0 and the second finds nothing.
    event.Set();
    event.Set();
    event.Set();
    ExpectWait(list, {}, 0);
    ExpectWait(list, {}, -1);
}

TEST(AutoResetEvent, ResetClearsAPendingSignal)
{
    AutoResetEvent event;
    std::array<AutoResetEvent *, 1> list{&event};
    event.Set();
    // Reset drops the signal left by Set, so the wait that follows times out.
    event.Reset();
    ExpectWait(list, {}, -1);
    event.Reset();  // on a clear event: nothing happens
    event.Set();
    ExpectWait(list, {}, 0);
}

TEST(WaitAny, AnswersTheFirstReadyEventAndLeavesTheOthersSignalled)
{
    AutoResetEvent a, b, c;
    std::array<AutoResetEvent *, 3> list{&a, &b, &c};
    // c is set before b, yet the wait answers 1: events are checked in list order, and only the
    // one answered is cleared, so c is still found next.
    c.Set();
    b.Set();
    ExpectWait(list, {}, 1);
    ExpectWait(list, {}, 2);
    ExpectWait(list, {}, -1);
    a.Set();
    // With a and c both set, a at index 0 wins and c stays signalled for the following wait.
    c.Set();
    ExpectWait(list, {}, 0);
    ExpectWait(list, {}, 2);
}

TEST(WaitAny, DescriptorsComeAfterTheEventsAndAreNotRead)
{
    AutoResetEvent a, b;
    std::array<AutoResetEvent *, 2> list{&a, &b};
    Pipe idle, busy;
    // Descriptor indices continue after the two events: idle is 2 and busy is 3.
    const std::array<int, 2> fds{idle.ReadEnd(), busy.ReadEnd()};
    busy.Put();
    b.Set();
    ExpectWait(list, fds, 1);  // an event before a ready descriptor
    // Once b's signal is taken, the byte waiting in busy makes index 3 the answer.
    ExpectWait(list, fds, 3);
    ExpectWait(list, fds, 3);  // still readable: the wait never reads it
    // Pending takes the single byte out, so the next wait finds busy empty and times out.
    EXPECT_EQ(busy.Pending(), 1u);
    ExpectWait(list, fds, -1);
    idle.Put();
    busy.Put();
    // With both pipes readable, the lower index, idle at 2, is answered first.
    ExpectWait(list, fds, 2);
}

TEST(WaitAny, WakesWhenAnotherThreadSignals)
{
    AutoResetEvent event;
    std::array<AutoResetEvent *, 1> list{&event};
    std::thread setter([&] { event.Set(); });
    // The -1 limit means no time-out, and the list-only overload waits on events alone; the event
    // is Ready whether Set lands before or during the wait.
    const os::WaitResult r = WaitAny(list, -1);
    setter.join();
    EXPECT_EQ(r.status, WaitStatus::Ready);
    EXPECT_EQ(r.index, 0);
}

TEST(WaitAny, TimeOutIsReportedAfterTheFullTime)
{
    AutoResetEvent event;
    std::array<AutoResetEvent *, 1> list{&event};
    Pipe idle;
    const std::array<int, 1> fds{idle.ReadEnd()};
    const auto start = std::chrono::steady_clock::now();
    const os::WaitResult r = WaitAny(list, fds, 30);
    EXPECT_EQ(r.status, WaitStatus::Timeout);
    EXPECT_EQ(r.index, -1);
    // The steady clock is used so that a change of wall-clock time cannot shorten the measured 30
    // ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

TEST(WaitAny, ReportsFailureWithTheSystemError)
{
    AutoResetEvent event;
    std::array<AutoResetEvent *, 1> list{&event};
    Pipe pipe;
    // dup gives a fresh descriptor number, and closing it leaves a number that names no open file,
    // so the wait fails with EBADF.
    const int closed = dup(pipe.ReadEnd());
    close(closed);
    const std::array<int, 1> fds{closed};
    os::WaitResult r = WaitAny(list, fds, 1000);
    EXPECT_EQ(r.status, WaitStatus::Failed);
    EXPECT_EQ(r.error, EBADF);

    // A null entry in the event list makes the wait fail with EINVAL.
    std::array<AutoResetEvent *, 1> missing{nullptr};
    r = WaitAny(missing, 0);
    EXPECT_EQ(r.status, WaitStatus::Failed);
    EXPECT_EQ(r.error, EINVAL);

    // Nothing to wait for and no time limit would never return.
    r = WaitAny({}, {}, -1);
    EXPECT_EQ(r.status, WaitStatus::Failed);
}

TEST(WaitAny, NegativeDescriptorsAreSkipped)
{
    Pipe busy;
    busy.Put();
    const std::array<int, 2> fds{-1, busy.ReadEnd()};
    // The -1 descriptor is passed over but keeps its slot, so the busy pipe still answers as index
    // 1.
    ExpectWait({}, fds, 1);
}

// An empty handler, so SIGUSR1 interrupts a blocked wait without ending the process.
void Ignore(int) {}

// Signals that interrupt the wait must neither end it as a failure nor shorten a time-out.
TEST(WaitAny, SignalsDoNotEndTheWait)
{
    struct sigaction action {};
    struct sigaction previous {};
    action.sa_handler = Ignore;
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);  // no SA_RESTART: poll sees EINTR

    AutoResetEvent event;
    std::array<AutoResetEvent *, 1> list{&event};
    std::atomic<bool> waiting{false};
    os::WaitResult timed, woken;
    std::chrono::steady_clock::duration timedFor{};
    std::thread waiter([&] {
        waiting = true;
        const auto start = std::chrono::steady_clock::now();
        timed = WaitAny(list, 100);
        timedFor = std::chrono::steady_clock::now() - start;
        // The second wait has no limit and can only end through the main thread's Set.
        woken = WaitAny(list, -1);
    });
    // The signals start only once the waiter has set its flag, just before its first wait, so they
    // cannot reach a thread that has not yet run.
    while (!waiting)
        std::this_thread::yield();
    // About 150 signals, at least 1 ms apart, cover the whole 100 ms timed wait and the start of
    // the unbounded one.
    for (int i = 0; i < 150; ++i) {
        pthread_kill(waiter.native_handle(), SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Set comes after every signal, so the unbounded wait must have outlived each interruption to
    // answer Ready.
    event.Set();
    waiter.join();
    // Puts back the earlier handling of SIGUSR1 so that later tests find it unchanged.
    sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_EQ(timed.status, WaitStatus::Timeout);
    EXPECT_GE(timedFor, std::chrono::milliseconds(100));
    EXPECT_EQ(woken.status, WaitStatus::Ready);
    EXPECT_EQ(woken.index, 0);
}

// Two threads waiting on one event: one signal releases exactly one of them.
TEST(WaitAny, OneSignalReleasesOneWaiter)
{
    AutoResetEvent event, stop;
    // stop lets the waiter that event did not release finish; answered counts each index, so one
    // answer for each shows that event's single Set released only one thread.
    std::array<AutoResetEvent *, 2> list{&event, &stop};
    std::array<std::atomic<int>, 2> answered{};
    std::atomic<int> done{0};
    const auto wait = [&] {
        const os::WaitResult r = WaitAny(list, -1);
        if (r.status == WaitStatus::Ready)
            ++answered[r.index];
        ++done;
    };
    std::thread first(wait), second(wait);
    event.Set();
    // stop is set only after one waiter has finished, so event's signal has already been answered
    // and stop can reach only the remaining waiter.
    while (done == 0)
        std::this_thread::yield();
    stop.Set();
    first.join();
    second.join();
    EXPECT_EQ(answered[0], 1);
    EXPECT_EQ(answered[1], 1);
}

}  // namespace
