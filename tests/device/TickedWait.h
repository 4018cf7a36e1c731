#pragma once
// A transport (LUsbProc, LNetProc, LCommProc) whose reply waits run out only when the test says
// so: each Tick is one silent time-out at the worker's next wait, and returns once the worker has
// dealt with it, with the length that wait was given. Received bytes, the serial port and frames
// to send wake the worker as usual.
//
// BeforeWake lets the test act in the moment between a frame being handed to the transport and
// the worker being woken to write it: the hook runs once, on the thread that gives the next
// frame, after the frame is copied in.

#include "device/LinkTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

template <class T>
class TickedWait : public T {
public:
    using T::T;
    ~TickedWait() override { this->Shutdown(); }

    int Tick()
    {
        {
            std::lock_guard lock(mutex_);
            ++ticks_;
        }
        // Looks every millisecond, for five seconds at most.
        bool waitsAgain = false;
        for (int i = 0; i < 5000 && !waitsAgain; ++i) {
            {
                std::lock_guard lock(mutex_);
                waitsAgain = ticks_ == 0 && waits_ > takenAt_;
            }
            if (!waitsAgain)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(waitsAgain) << "the worker took the time-out and waits again";
        std::lock_guard lock(mutex_);
        return takenMs_;
    }

    void BeforeWake(std::function<void()> hook)
    {
        std::lock_guard lock(mutex_);
        beforeWake_ = std::move(hook);
    }

protected:
    os::WaitResult Wait(std::span<os::AutoResetEvent *const> events, std::span<const int> fds, int timeoutMs) override
    {
        {
            std::lock_guard lock(mutex_);
            ++waits_;
        }
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (ticks_ > 0) {
                    --ticks_;
                    takenAt_ = waits_;
                    takenMs_ = timeoutMs;
                    return {os::WaitStatus::Timeout, -1, 0};
                }
            }
            const os::WaitResult r = T::Wait(events, fds, 1);
            if (r.status != os::WaitStatus::Timeout)
                return r;
        }
    }

    void FrameCopied(const std::uint8_t *bytes, int count) override
    {
        T::FrameCopied(bytes, count);
        std::function<void()> hook;
        {
            std::lock_guard lock(mutex_);
            hook.swap(beforeWake_);
        }
        if (hook)
            hook();
    }

private:
    std::mutex mutex_;
    int ticks_ = 0;
    std::uint64_t waits_ = 0;    // waits begun by the worker
    std::uint64_t takenAt_ = 0;  // the wait that took the last tick
    int takenMs_ = 0;            // and its length
    std::function<void()> beforeWake_;
};
