#pragma once
// What a transport's worker does when its wait times out: resend the pending frame, write it once
// more for the serial link's extra writes, report that it got no answer, let the next frame go, or
// nothing.
//
// A frame handed over is in flight from its first write: until the worker has written it, the
// processor has not seen it, so no time-out resends or reports it and no answer settles it.
// Time-outs count only while a frame awaits its answer: an answered frame is never written again,
// and an idle link never reports. Once the resends are used up the serial link reports at the next
// time-out; USB and network wait four more time-outs first, unless the frame's command is 5.
//
// The protocol numbers no request, and the processor answers every copy it receives, in order: a
// frame written more than once (resends and extra writes) may bring one answer per copy. The first
// answer settles the frame; the answers still owed to its other copies would be taken for the
// next frame's if that went out meanwhile. So the next frame waits until they have come, or until
// OwedAnswerWaits time-outs pass without one (the rest were lost). The copies went out a silent
// reply wait apart, so their answers come about that far apart; a second silent wait leaves room
// for a link whose answers are all equally late.
// Not thread-safe: the transport's lock guards it.

#include <cstdint>

enum class RetryRules : std::uint8_t { UsbOrNetwork, Serial };
enum class TimeoutAction : std::uint8_t { None, Resend, ExtraWrite, Report, SendNext };

class RetryEngine {
public:
    static constexpr int DefaultRetryLimit = 2;
    static constexpr int ExtraWaitsBeforeReport = 4;
    static constexpr std::uint8_t ReportAtOnceCommand = 5;
    static constexpr int OwedAnswerWaits = 2;

    explicit RetryEngine(RetryRules rules) : rules_(rules) {}

    // A new frame was handed over, to be written; its counts start afresh.
    void FrameGiven();
    // The worker writes the frame handed over, its first copy: from now on it is in flight. False,
    // and nothing changed, when no frame waits for its first write.
    bool FrameWritten();
    // An answer from the processor asked arrived: it settles the pending frame, or else it is one
    // of those owed to the frame settled last. True when the next frame may go out now: nothing
    // more is owed. An answer while the frame handed over is not yet written settles nothing and
    // lets nothing out.
    bool Answered();
    // It was given up (reported, its write failed) or the link closed: no resends, nothing owed.
    void FrameDone()
    {
        unwritten_ = false;
        awaiting_ = false;
        owed_ = 0;
    }
    // A frame is in flight: written, neither answered nor given up.
    bool Awaiting() const { return awaiting_; }
    // A frame handed over waits for its first write or for its answer.
    bool Pending() const { return unwritten_ || awaiting_; }

    // One time-out of the worker's wait, for a pending frame with command byte `command`.
    // Report also ends the wait for that frame. SendNext: the answers still owed are taken as
    // lost, and the next frame may go out.
    TimeoutAction OnTimeout(std::uint8_t command);
    // Silent time-outs from the write of a frame until its failure is reported, with the counts as
    // they stand now: the serial link's extra writes, the resends, the four extra waits of USB and
    // network, and the time-out that reports. A frame with command 5 is reported sooner.
    std::int64_t TimeoutsUntilReport() const;
    // Silent time-outs, from the last answer, that the next frame may still wait for answers owed
    // to the frame settled last: OwedAnswerWaits while any is owed, else 0.
    std::int64_t TimeoutsHeld() const { return owed_ > 0 ? OwedAnswerWaits : 0; }

    int RetryCounter = 0;  // resends made for the pending frame; a full int, as the limit is
    int RetryLimit = DefaultRetryLimit;
    int ExtraWrites = 0;           // serial only: writes owed on the next time-outs

private:
    RetryRules rules_;
    bool unwritten_ = false;  // handed over, not yet written
    bool awaiting_ = false;
    int extraWaits_ = 0;
    int copies_ = 0;       // writes of the pending frame
    int owed_ = 0;         // answers still owed to the copies of the frame settled last
    int silentWaits_ = 0;  // time-outs since the last answer while any is owed
};
