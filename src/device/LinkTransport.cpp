/*
 * Implements the shared worker and transmit side of the transports. StartWorker creates the three
 * events and starts the thread. CopyIn puts each frame into txBuffer_ under Lock and bumps
 * txGeneration_. Run waits on the wake-ups and dispatches received bytes, a given frame, the
 * port's readiness or stop, and hands each time-out to the RetryEngine, which decides between a
 * resend, an extra write, a report or letting the next frame go. Every write carries the
 * generation it copied, so a failed write gives up only the frame it was for. Close abandons the
 * sink, signals stop and joins before clearing anything.
 */
#include "device/LinkTransport.h"

#include <algorithm>
#include <climits>

// txBuffer_ is zero-filled at txCapacity, and that size is the limit CopyIn enforces on every
// frame.
LinkTransport::LinkTransport(std::unique_ptr<TransportSink> sink, DeviceHost &host, RetryRules rules,
                             std::size_t txCapacity)
    : Host(host), Retry(rules), sink_(std::move(sink)), txBuffer_(txCapacity, 0)
{
}

LinkTransport::~LinkTransport()
{
    // The worker waits on the events, so it must be joined before CloseHandles destroys them.
    StopWorker();
    CloseHandles();
}

bool LinkTransport::StartWorker(int portFd)
{
    if (isOpen_.load() || worker_.Started())
        return false;
    receiveEvent_ = std::make_unique<os::AutoResetEvent>();
    sendEvent_ = std::make_unique<os::AutoResetEvent>();
    stopEvent_ = std::make_unique<os::AutoResetEvent>();
    portFd_ = portFd;
    // If any event failed, all three are dropped again and isOpen_ stays false, so nothing is left
    // open.
    if (!receiveEvent_->Valid() || !sendEvent_->Valid() || !stopEvent_->Valid()) {
        CloseHandles();
        return false;
    }
    // A previous Close left stopping_ true; without this reset a reopened worker's loop would exit
    // on its first round.
    stopping_ = false;
    sink_->Start();
    // Set before the thread starts so that CopyIn accepts frames at once; if the start fails it is
    // undone and the sink abandoned.
    isOpen_ = true;
    if (!worker_.Start(&LinkTransport::ThreadProc, this)) {
        isOpen_ = false;
        sink_->Abandon();
        CloseHandles();
        return false;
    }
    return true;
}

void LinkTransport::Close()
{
    if (worker_.Started()) {
        stopping_ = true;
        sink_->Abandon();  // a delivery the worker waits in returns now
        stopEvent_->Set();
        // On a join time-out the handles are kept and nothing is cleared, because the worker may
        // still use them; StopWorker in the destructor waits for it.
        if (!worker_.Join(StopWaitMs)) {
            // The worker still runs; what it uses stays until the destructor has joined it.
            OnError(LINK_ERR_THREAD_STOP, 0);
            return;
        }
        worker_.Release();
    }
    {
        // Nothing of this session may reach the next one: no resend of its frame, no stale bytes.
        os::CriticalSectionLock lock(Lock);
        // Clearing byte 0 under Lock marks the frame as given up, which is the same mark
        // OnWaitTimeout and GiveUp use.
        Retry.FrameDone();
        txBuffer_[0] = 0;
        received_.clear();
    }
    CloseHandles();
}

void LinkTransport::StopWorker()
{
    if (!worker_.Started())
        return;
    stopping_ = true;
    sink_->Abandon();
    if (stopEvent_)
        stopEvent_->Set();
    // Repeats the bounded join with no limit, so a destructor never frees what a running worker
    // uses.
    while (!worker_.Join(StopWaitMs)) {
    }
    worker_.Release();
}

void LinkTransport::CloseHandles()
{
    receiveEvent_.reset();
    sendEvent_.reset();
    stopEvent_.reset();
    portFd_ = -1;
}

void LinkTransport::Send(const std::uint8_t *bytes, int count)
{
    if (CopyIn(bytes, count))
        WakeToWrite(bytes, count);
}

void LinkTransport::Send(const BSTM &bytes) { LinkTransport::Send(bytes.data(), static_cast<int>(bytes.size())); }

void LinkTransport::WakeToWrite(const std::uint8_t *bytes, int count)
{
    FrameCopied(bytes, count);
    sendEvent_->Set();
}

void LinkTransport::WriteOnWorker(const std::uint8_t *bytes, int count)
{
    FrameCopied(bytes, count);
    WriteGiven();
}

bool LinkTransport::CopyIn(const std::uint8_t *bytes, int count)
{
    // The checks run before Lock is taken. With a capacity of 64, a 65-byte frame returns false
    // and the previous frame stays untouched.
    if (!isOpen_.load() || !bytes || count <= 0 || static_cast<std::size_t>(count) > txBuffer_.size())
        return false;
    os::CriticalSectionLock lock(Lock);
    std::copy(bytes, bytes + count, txBuffer_.begin());
    txLength_ = count;
    // The generation lets GiveUp tell a failed write of this frame from one of a frame that
    // replaced it.
    ++txGeneration_;
    // Each frame's copy wait starts over; NoteCopy then raises it to the largest reply wait in
    // force at any of its writes.
    copyWaitMs_ = 0;
    Retry.FrameGiven();
    return true;
}

void LinkTransport::HandOver(const std::uint8_t *bytes, int count)
{
    if (!isOpen_.load() || !bytes || count <= 0)
        return;
    {
        os::CriticalSectionLock lock(Lock);
        // Bytes are appended, so a batch the worker has not swapped out yet is never overwritten.
        received_.insert(received_.end(), bytes, bytes + count);
    }
    receiveEvent_->Set();
}

void LinkTransport::OnByte(std::uint8_t byte) { sink_->Post(WM_DEVICE_BYTE, byte, 0); }

void LinkTransport::OnError(std::uint32_t code, std::uint32_t detail) { sink_->Post(WM_DEVICE_ERROR, code, detail); }

void LinkTransport::SetTimeout(std::uint32_t ms) { waitTimeout_ = static_cast<int>(std::min<std::uint32_t>(ms, INT_MAX)); }

void LinkTransport::SetRetryCount(std::uint32_t count)
{
    os::CriticalSectionLock lock(Lock);
    Retry.RetryLimit = static_cast<int>(std::min<std::uint32_t>(count, INT_MAX));
}

std::uint64_t LinkTransport::ResendCycleMs()
{
    std::int64_t timeouts;
    {
        os::CriticalSectionLock lock(Lock);
        timeouts = Retry.TimeoutsUntilReport();
    }
    // For example, 3 time-outs until the report at an 800 ms reply wait give 2400 ms.
    return static_cast<std::uint64_t>(timeouts) * static_cast<std::uint64_t>(waitTimeout_.load());
}

std::uint64_t LinkTransport::OwedAnswersMs()
{
    os::CriticalSectionLock lock(Lock);
    // For example, 2 held time-outs with a copy wait of 800 ms give 1600 ms; no held time-out
    // gives 0.
    return static_cast<std::uint64_t>(Retry.TimeoutsHeld()) * static_cast<std::uint64_t>(copyWaitMs_);
}

void LinkTransport::NoteCopy()
{
    copyWaitMs_ = std::max(copyWaitMs_, waitTimeout_.load());
}

int LinkTransport::NextWaitMs()
{
    os::CriticalSectionLock lock(Lock);
    // While answers are owed, copyWaitMs_ is used, so a SetTimeout made meanwhile does not shorten
    // the wait for them.
    return Retry.TimeoutsHeld() > 0 ? copyWaitMs_ : waitTimeout_.load();
}

bool LinkTransport::FrameAnswered()
{
    os::CriticalSectionLock lock(Lock);
    return Retry.Answered();
}

bool LinkTransport::IsAnswer(const BSTM &frame)
{
    // A frame too short to carry a source byte is never taken as an answer.
    if (frame.size() <= FrameSourceOffset)
        return false;
    os::CriticalSectionLock lock(Lock);
    const std::uint8_t awaited = PendingAddress();
    return awaited == AnyProcessor || frame[FrameSourceOffset] == awaited;
}

std::uint8_t LinkTransport::PendingAddress() const
{
    return TxByte(FrameAddressOffset);
}

std::uint8_t LinkTransport::TxByte(std::size_t index) const
{
    // An index past the buffer reads 0 rather than faulting.
    return index < txBuffer_.size() ? txBuffer_[index] : 0;
}

os::WaitResult LinkTransport::Wait(std::span<os::AutoResetEvent *const> events, std::span<const int> fds, int timeoutMs)
{
    return os::WaitAny(events, fds, timeoutMs);
}

void LinkTransport::ThreadProc(void *self) { static_cast<LinkTransport *>(self)->Run(); }

void LinkTransport::Run()
{
    // Received bytes come first, then a frame to send, then stop; the serial port's readiness is
    // waited on beside them.
    const bool hasPort = portFd_ >= 0;
    // wakes mirrors the events in order and then the port fd, so r.index maps to a wake-up. The
    // receive event is used only when there is no port.
    std::vector<os::AutoResetEvent *> events;
    std::vector<Wake> wakes;
    if (!hasPort) {
        events.push_back(receiveEvent_.get());
        wakes.push_back(Wake::Receive);
    }
    events.push_back(sendEvent_.get());
    wakes.push_back(Wake::Send);
    events.push_back(stopEvent_.get());
    wakes.push_back(Wake::Stop);
    std::vector<int> fds;
    if (hasPort) {
        fds.push_back(portFd_);
        wakes.push_back(Wake::Port);
    }

    for (;;) {
        // Checked each round, so the flag that Close sets ends the loop even if the stop event is
        // never seen.
        if (stopping_.load())
            break;
        const os::WaitResult r = Wait(events, fds, NextWaitMs());
        if (r.status == os::WaitStatus::Timeout) {
            OnWaitTimeout();
            continue;
        }
        // A failed wait, or an index outside wakes, ends the worker with a report carrying the
        // pending frame's address byte.
        if (r.status != os::WaitStatus::Ready || r.index < 0 || r.index >= static_cast<int>(wakes.size())) {
            EndWithReport(LINK_ERR_WAIT, FrameAddressOffset);
            break;
        }
        const Wake wake = wakes[static_cast<std::size_t>(r.index)];
        if (wake == Wake::Stop)
            break;
        if (wake == Wake::Receive)
            ProcessReceived();
        else if (wake == Wake::Send)
            WriteGiven();
        else if (!ReadPending()) {
            EndWithReport(LINK_ERR_COMM_EVENT, FrameSourceOffset);
            break;
        }
    }
    // Cleared on every exit, so IsOpen turns false and CopyIn refuses new frames.
    isOpen_ = false;
}

void LinkTransport::EndWithReport(std::uint32_t code, std::size_t detailIndex)
{
    // While stopping, the end is expected, so nothing is reported.
    if (stopping_.load())
        return;
    std::uint8_t detail;
    {
        os::CriticalSectionLock lock(Lock);
        detail = TxByte(detailIndex);
    }
    OnError(code, detail);
}

void LinkTransport::ProcessReceived()
{
    std::vector<std::uint8_t> bytes;
    {
        os::CriticalSectionLock lock(Lock);
        // All queued bytes are taken in one swap, and then each is handled without the lock so
        // HandOver can keep appending.
        bytes.swap(received_);
    }
    for (std::uint8_t b : bytes) {
        // A stop in mid-batch drops the bytes that are still unhandled.
        if (stopping_.load())
            return;
        OnByte(b);
    }
}

void LinkTransport::WriteGiven()
{
    BSTM frame;
    std::uint64_t generation;
    {
        os::CriticalSectionLock lock(Lock);
        if (!Retry.FrameWritten())
            return;  // no frame handed over waits for its first write
        NoteCopy();
        // The frame is copied under the lock and written outside it, so Lock is never held during
        // the physical write.
        frame.assign(txBuffer_.begin(), txBuffer_.begin() + txLength_);
        generation = txGeneration_;
    }
    if (!frame.empty())
        Write(frame, generation);
}

void LinkTransport::OnWaitTimeout()
{
    BSTM frame;
    std::uint64_t generation;
    TimeoutAction action;
    std::uint8_t detail = 0;
    {
        os::CriticalSectionLock lock(Lock);
        // The command byte goes to the engine only when the frame is long enough to hold it;
        // otherwise 0 is passed.
        action = Retry.OnTimeout(txLength_ > static_cast<int>(FrameCommandOffset) ? txBuffer_[FrameCommandOffset] : 0);
        generation = txGeneration_;
        // A resend writes only a frame that has not been given up (byte 0 cleared); an extra
        // write goes out whatever it holds.
        if (action == TimeoutAction::ExtraWrite || (action == TimeoutAction::Resend && txBuffer_[0] != 0)) {
            frame.assign(txBuffer_.begin(), txBuffer_.begin() + txLength_);
            NoteCopy();
        }
        if (action == TimeoutAction::Report) {
            // After a report, byte 0 is cleared, so any later Resend finds a given-up frame and
            // writes nothing.
            txBuffer_[0] = 0;
            detail = TxByte(FrameAddressOffset);
            FrameGivenUp();
        }
    }
    if (!frame.empty())
        Write(frame, generation);
    if (action == TimeoutAction::Report)
        OnError(LINK_ERR_TIMEOUT, detail);
    else if (action == TimeoutAction::SendNext)
        OwedAnswersLost();
}

void LinkTransport::Write(const BSTM &frame, std::uint64_t generation)
{
    if (!PhysicalWrite(frame.data(), static_cast<int>(frame.size())))
        GiveUp(generation);
}

void LinkTransport::GiveUp(std::uint64_t generation)
{
    std::uint8_t detail;
    {
        os::CriticalSectionLock lock(Lock);
        // A failure that comes after a newer CopyIn, or after the frame was answered or settled,
        // changes nothing and reports nothing.
        if (generation != txGeneration_ || !Retry.Awaiting())
            return;  // a newer frame took its place, or it was settled meanwhile
        Retry.FrameDone();
        txBuffer_[0] = 0;
        detail = TxByte(FrameAddressOffset);
        FrameGivenUp();
    }
    OnError(LINK_ERR_TIMEOUT, detail);
}
