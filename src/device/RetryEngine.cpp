/*
 * Driven by the worker: FrameGiven, then FrameWritten, then Answered or OnTimeout on each wait,
 * and FrameDone when the frame is given up. copies_ counts the writes of the pending frame, so its
 * first answer can set owed_ for the other copies. Owed answers hold the next frame back until
 * they arrive or enough silent time-outs pass.
 */
#include "device/RetryEngine.h"

void RetryEngine::FrameGiven()
{
    unwritten_ = true;
    awaiting_ = false;
    RetryCounter = 0;
    extraWaits_ = 0;
    copies_ = 0;
    owed_ = 0;
}

bool RetryEngine::FrameWritten()
{
    if (!unwritten_)
        return false;
    unwritten_ = false;
    awaiting_ = true;
    copies_ = 1;
    return true;
}

bool RetryEngine::Answered()
{
    if (unwritten_)
        return false;  // the processor has not seen that frame: this answers an earlier one
    silentWaits_ = 0;
    if (awaiting_) {
        awaiting_ = false;
        // For example, two resends make copies_ 3. The first answer leaves owed_ at 2, and the
        // next two answers bring it to 0.
        owed_ = copies_ > 1 ? copies_ - 1 : 0;
    } else if (owed_ > 0) {
        --owed_;
    }
    return owed_ == 0;
}

TimeoutAction RetryEngine::OnTimeout(std::uint8_t command)
{
    if (unwritten_)
        return TimeoutAction::None;
    if (!awaiting_) {
        // With OwedAnswerWaits 2, the second silent time-out after the last answer lets the next
        // frame go.
        if (owed_ == 0 || ++silentWaits_ < OwedAnswerWaits)
            return TimeoutAction::None;
        owed_ = 0;
        silentWaits_ = 0;
        return TimeoutAction::SendNext;
    }
    const bool serial = rules_ == RetryRules::Serial;
    // On the serial link, extra writes are used before resends. Each one adds a copy whose answer
    // will be owed.
    if (serial && ExtraWrites > 0) {
        --ExtraWrites;
        ++copies_;
        return TimeoutAction::ExtraWrite;
    }
    if (RetryCounter < RetryLimit) {
        extraWaits_ = 0;
        ++RetryCounter;
        ++copies_;
        return TimeoutAction::Resend;
    }
    // extraWaits_ restarts at each resend, so USB and network return None four times after the
    // last resend before reporting.
    if (serial || extraWaits_ >= ExtraWaitsBeforeReport || command == ReportAtOnceCommand) {
        RetryCounter = 0;
        awaiting_ = false;
        return TimeoutAction::Report;
    }
    ++extraWaits_;
    return TimeoutAction::None;
}

std::int64_t RetryEngine::TimeoutsUntilReport() const
{
    const std::int64_t resends = RetryLimit;
    if (rules_ == RetryRules::Serial)
        return std::int64_t{ExtraWrites} + resends + 1;
    return resends + ExtraWaitsBeforeReport + 1;
}
