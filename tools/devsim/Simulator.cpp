// The simulator's core: frames in, processor, faults, replies out, and the frame log. The
// descriptors and the I/O thread are in SimulatorIo.cpp.

#include "devsim/Simulator.h"

#include "device/DeviceFrame.h"
#include "device/LCmd.h"
#include "devsim/SimTrace.h"
#include "devsim/StateFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace devsim {

namespace {

// A frame sent to this address is served by whatever device ID the processor has; HandleFrame
// accepts it beside the processor's own ID.
constexpr std::uint8_t kBroadcastAddress = 255;

// Indexed by the value of Kind, so the array must keep one name per Kind in the enum's order: Tcp,
// Pty, InProcess and Hid read as "tcp", "pty", "mem" and "usb".
std::string KindName(int kind)
{
    static const char *const kNames[] = {"tcp", "pty", "mem", "usb"};
    return kNames[kind];
}

// A processor that keeps only part of an image ends the last block of its program and preset
// reads early: the block number, then `imageBytes` bytes.
void CutLastBlock(Reply &reply, int imageBytes)
{
    // Only program and preset block replies whose first payload byte is kLastBlock are cut. For
    // example, a payload of kLastBlock plus 100 bytes with imageBytes 10 becomes 11 bytes long. A
    // negative imageBytes leaves every reply whole, and a payload already shorter than the cut
    // stays as it is.
    const bool block = reply.command == CMD_SELECT_PRESET || reply.command == CMD_READ_PRESET_BLOCK;
    if (imageBytes >= 0 && block && !reply.payload.empty() && reply.payload[0] == kLastBlock)
        reply.payload.resize(std::min(reply.payload.size(), 1 + static_cast<std::size_t>(imageBytes)));
}

// The lateness of a new simulator; a malformed TROV_SIM_LATE_MS fails its construction, so that
// every program and test that makes one stops and says why.
int InitialLateMs()
{
    std::string error;
    // Runs from the constructor's member initializer, so a bad variable throws before the
    // processor is seeded or the wake descriptor is opened.
    if (const std::optional<int> ms = Simulator::LateMsFromEnvironment(&error))
        return *ms;
    throw std::invalid_argument(error);
}

}  // namespace

// One chunk per Deliver call, so InProcessLink::Read hands back each processor write as it was
// made; every waiting reader is woken.
void Simulator::Inbox::Push(const Bytes &chunk)
{
    std::lock_guard<std::mutex> lock(mutex);
    chunks.push_back(chunk);
    changed.notify_all();
}

// Wakes a reader blocked in InProcessLink::Read, so it returns at once instead of waiting out its
// time-out.
void Simulator::Inbox::MarkDropped()
{
    std::lock_guard<std::mutex> lock(mutex);
    dropped = true;
    changed.notify_all();
}

// One seed drives both rng_ (reply delays, garbage bytes) and the processor's level generator, so
// a run with the same seed and input repeats.
Simulator::Simulator(std::uint32_t seed) : lateMs_(InitialLateMs()), rng_(seed)
{
    processor_.Levels() = LevelGenerator(seed);
    OpenWakeFd();
}

Simulator::~Simulator()
{
    // The I/O thread has ended once Stop returns, before HID devices are detached and descriptors
    // closed.
    Stop();
    DetachHid();
    CloseAll();
}

int Simulator::AddConnection(Kind kind, int fd, std::shared_ptr<Inbox> inbox)
{
    Connection c;
    // Ids start at 1 and only grow, so a stale id passed to Receive or RemoveConnection finds
    // nothing rather than another link.
    c.id = nextId_++;
    c.kind = kind;
    c.fd = fd;
    c.inbox = std::move(inbox);
    const int id = c.id;
    connections_.emplace(id, std::move(c));
    return id;
}

std::string Simulator::LinkName(const Connection &c)
{
    // For example "tcp 3" or "mem 1", as shown in trace lines.
    return KindName(static_cast<int>(c.kind)) + " " + std::to_string(c.id);
}

void Simulator::Receive(int link, std::span<const std::uint8_t> bytes)
{
    // Trace lines are gathered under mutex_ and emitted only after it is released.
    Lines trace;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = connections_.find(link);
        if (it == connections_.end() || it->second.dropped)
            return;
        Connection &c = it->second;
        if (Late(c)) {
            // After whatever is still on its way, so that the bytes keep their order.
            Clock::time_point due = Clock::now() + std::chrono::milliseconds(lateMs_);
            // With lateMs_ 50 and bytes still waiting until now+80 ms, the new bytes are due at
            // now+80 ms, not now+50 ms.
            if (!c.arriving.empty())
                due = std::max(due, c.arriving.back().due);
            c.arriving.push_back(Chunk{due, Bytes(bytes.begin(), bytes.end())});
        } else {
            Take(c, bytes, trace);
            // Replies with no delay go out here at once; for an in-process link they are in the
            // inbox before InProcessLink::Write returns.
            Flush(c, Clock::now(), trace);
        }
    }
    Emit(trace);
    Wake();  // the I/O thread may have new replies, or arriving bytes, to time
}

bool Simulator::Late(const Connection &c) const
{
    // In-process links and a HID link without the I/O thread are never late, since only that
    // thread times arriving bytes.
    if (c.kind == Kind::InProcess || (c.kind == Kind::Hid && !thread_.joinable()))
        return false;
    // A link with bytes still arriving stays late even after the lateness is set to 0, so new
    // bytes cannot overtake older ones.
    return lateMs_ > 0 || !c.arriving.empty();
}

void Simulator::Take(Connection &c, std::span<const std::uint8_t> bytes, Lines &trace)
{
    // The log size before the bytes lets WaitForFrames waiters be woken only when at least one
    // frame was logged.
    const std::size_t logged = log_.size();
    const auto onFrame = [&](const BSTM &frame) {
        // Frames assembled after the link was dropped are neither logged nor answered.
        if (!c.dropped)
            HandleFrame(c, frame, trace);
    };
    for (std::uint8_t b : bytes)
        c.assembler.Add(b, FrameAssembler::FramedMode, onFrame);
    if (log_.size() != logged)
        logChanged_.notify_all();
}

void Simulator::HandleFrame(Connection &c, const Bytes &frame, Lines &trace)
{
    const std::optional<DeviceFrame> parsed = ParseDeviceFrame(frame);
    if (!parsed)
        return;  // the assembler only passes whole frames; nothing else reaches here
    LoggedFrame entry;
    // received_ counts frames over all links and is never reset, not even by ClearFrameLog, so
    // sequences keep growing.
    entry.sequence = ++received_;
    entry.link = c.id;
    entry.bytes = frame;
    entry.source = parsed->Source;
    entry.destination = parsed->Destination;
    entry.command = parsed->Command;
    entry.payload.assign(parsed->Payload.begin(), parsed->Payload.end());
    entry.checksumOk = parsed->ChecksumOk;
    log_.push_back(entry);
    const std::size_t index = log_.size() - 1;
    trace.push_back(FrameLine(true, LinkName(c), frame));

    // Frames since the last SetFaults, ignored ones included. With silentAfterFrames 3, frames 1
    // to 3 are answered and the fourth onward gets no answer; with dropAfterFrames 3, the link
    // drops after the third frame's reply.
    const std::uint64_t counted = received_ - faultBase_;
    const ProcessorState &state = processor_.State();
    const char *ignored = nullptr;
    // The checks run in this order, and the first that matches names the reason. An ignored frame
    // stays in the log with answered left false.
    if (!parsed->ChecksumOk)
        ignored = "checksum wrong, ignored";
    else if (parsed->Destination != state.deviceId && parsed->Destination != kBroadcastAddress)
        ignored = "for another device, ignored";
    else if (faults_.silent || (faults_.silentAfterFrames >= 0 && counted > static_cast<std::uint64_t>(faults_.silentAfterFrames)))
        ignored = "silent, no answer";
    else if (faults_.refused.count(parsed->Command))
        ignored = "refused, no answer";
    if (ignored) {
        trace.push_back("   " + std::string(ignored));
        return;
    }

    std::optional<Reply> reply = processor_.Handle(parsed->Command, parsed->Payload);
    // Dropping after N frames happens once; a client that connects again is served.
    const bool drop = faults_.dropAfterFrames >= 0 && counted >= static_cast<std::uint64_t>(faults_.dropAfterFrames);
    // Setting the count to -1 makes the drop happen once per SetFaults.
    if (drop)
        faults_.dropAfterFrames = -1;
    if (!reply) {
        // Without a reply, an empty chunk still carries the drop. Behind stalled replies it takes
        // its turn; otherwise Queue schedules it, and Flush then skips the write but still drops.
        if (drop && !c.stalled.empty())
            c.stalled.push_back(StalledReply{parsed->Command, {}, true});  // after the replies before it
        else if (drop)
            Queue(c, {}, true);
        return;
    }
    // The cut comes before framing, so the checksum covers the shortened payload.
    CutLastBlock(*reply, faults_.lastBlockBytes);
    const std::uint8_t source = faults_.wrongSource >= 0 ? static_cast<std::uint8_t>(faults_.wrongSource) : state.deviceId;
    Bytes out = BuildDeviceFrame(source, parsed->Source, reply->command, reply->payload);
    // The trace shows the frame as built, before the checksum is spoiled or garbage is put in
    // front.
    trace.push_back(FrameLine(false, LinkName(c), out));
    if (faults_.badChecksum)
        out.back() ^= 0xFF;
    if (faults_.garbageBytes > 0) {
        // Stray bytes, never 0x10, so that they cannot pass for the start of a frame.
        std::uniform_int_distribution<int> byte(0, 254);
        Bytes garbage(static_cast<std::size_t>(faults_.garbageBytes));
        for (std::uint8_t &b : garbage) {
            const int v = byte(rng_);
            // Values from FrameDle up are shifted by one, so the draw of 0..254 covers the 255
            // other byte values evenly.
            b = static_cast<std::uint8_t>(v >= FrameDle ? v + 1 : v);
        }
        out.insert(out.begin(), garbage.begin(), garbage.end());
    }
    // Marked as answered even when the reply is then stalled, corrupted or split.
    log_[index].answered = true;
    // Once anything is stalled on a link, every later reply waits behind it, stalled command or
    // not, so replies keep their order.
    if (!c.stalled.empty() || faults_.stalled.count(parsed->Command)) {
        c.stalled.push_back(StalledReply{parsed->Command, std::move(out), drop});
        trace.push_back("   stalled");
        return;
    }
    Queue(c, std::move(out), drop);
}

void Simulator::ReleaseStalled(Connection &c)
{
    // With stalled replies [A, B], where A's command still stalls, B waits too; once SetFaults
    // stops stalling A, both are queued in order.
    while (!c.stalled.empty() && !faults_.stalled.count(c.stalled.front().request)) {
        StalledReply reply = std::move(c.stalled.front());
        c.stalled.pop_front();
        Queue(c, std::move(reply.bytes), reply.dropAfter);
    }
}

void Simulator::Queue(Connection &c, Bytes bytes, bool dropAfter)
{
    int delay = faults_.delayMs;
    // The delay is drawn only when the maximum exceeds the minimum, and comes from rng_, so it
    // repeats with the seed.
    if (faults_.delayMaxMs > faults_.delayMs)
        delay = std::uniform_int_distribution<int>(faults_.delayMs, faults_.delayMaxMs)(rng_);
    const Clock::time_point now = Clock::now();
    // With mergeFrames 3, the first two replies are held and the third sends all three as one
    // chunk, under the third's delay. A reply that carries a drop sends whatever is held at once;
    // Flush sends held replies older than mergeHoldMs.
    if (faults_.mergeFrames > 1 && !bytes.empty()) {
        if (c.heldFrames == 0)
            c.heldSince = now;
        c.held.insert(c.held.end(), bytes.begin(), bytes.end());
        if (++c.heldFrames < faults_.mergeFrames && !dropAfter)
            return;
        bytes = std::move(c.held);
        c.held.clear();
        c.heldFrames = 0;
    }
    Schedule(c, std::move(bytes), now + std::chrono::milliseconds(delay), dropAfter);
}

void Simulator::Schedule(Connection &c, Bytes bytes, Clock::time_point due, bool dropAfter)
{
    // Replies keep their order whatever their delays.
    if (!c.queue.empty())
        due = std::max(due, c.queue.back().due);
    // With 10 bytes and splitBytes 4, pieces of 4, 4 and 2 bytes fall due at due, due+gap and
    // due+2·gap; only the last carries the drop.
    const std::size_t piece = faults_.splitBytes > 0 ? static_cast<std::size_t>(faults_.splitBytes) : bytes.size();
    if (bytes.size() <= piece) {
        c.queue.push_back(Chunk{due, std::move(bytes), dropAfter});
        return;
    }
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::size_t end = std::min(bytes.size(), at + piece);
        const bool last = end == bytes.size();
        c.queue.push_back(Chunk{due, Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(end)),
                                last && dropAfter});
        due += std::chrono::milliseconds(faults_.splitGapMs);
    }
}

void Simulator::Flush(Connection &c, Clock::time_point now, Lines &trace)
{
    // Arriving bytes are taken first, since the replies they produce may be due now too.
    while (!c.dropped && !c.arriving.empty() && c.arriving.front().due <= now) {
        const Bytes bytes = std::move(c.arriving.front().bytes);
        c.arriving.pop_front();
        Take(c, bytes, trace);
    }
    // A client that closed its end is dropped only after every byte it sent before closing has
    // been handled.
    if (c.peerClosed && c.arriving.empty())
        c.dropped = true;
    // Held replies go out once they have waited mergeHoldMs, even if fewer than mergeFrames have
    // gathered.
    if (c.heldFrames > 0 && now - c.heldSince >= std::chrono::milliseconds(faults_.mergeHoldMs)) {
        Schedule(c, std::move(c.held), now, false);
        c.held.clear();
        c.heldFrames = 0;
    }
    // Nothing more is sent while unsent still holds the rest of an earlier write.
    while (!c.dropped && c.unsent.empty() && !c.queue.empty() && c.queue.front().due <= now) {
        Chunk chunk = std::move(c.queue.front());
        c.queue.pop_front();
        if (!chunk.bytes.empty())
            Deliver(c, chunk.bytes);
        if (!chunk.dropAfter)
            continue;
        // Drop once the last reply has left: written whole and, on the terminal, read by the
        // client (closing a terminal discards what it still holds; the kernel passes written
        // bytes on to the reading side a moment later, hence the short grace), or after a second.
        if (c.dropBy == Clock::time_point{}) {
            c.dropBy = now + std::chrono::seconds(1);
            c.dropGrace = now + (c.kind == Kind::Pty ? std::chrono::milliseconds(20) : std::chrono::milliseconds(0));
        }
        // When the drop cannot happen yet, an empty drop chunk is put back at the front 2 ms
        // later, so a later Flush checks again. On a pty the drop comes no sooner than 20 ms and
        // no later than 1 s after the last reply left.
        if ((c.unsent.empty() && !HasUnreadOutput(c) && now >= c.dropGrace) || now >= c.dropBy)
            Drop(c, trace);
        else
            c.queue.push_front(Chunk{now + std::chrono::milliseconds(2), {}, true});
    }
}

std::optional<Simulator::Clock::time_point> Simulator::NextDue(const Connection &c) const
{
    // The earliest time Flush has work on this link, or nothing when no timer is needed; the queue
    // counts only when unsent is empty, matching Flush.
    std::optional<Clock::time_point> next;
    if (c.unsent.empty() && !c.queue.empty())
        next = c.queue.front().due;
    if (!c.arriving.empty())
        next = next ? std::min(*next, c.arriving.front().due) : c.arriving.front().due;
    if (c.heldFrames > 0) {
        const Clock::time_point held = c.heldSince + std::chrono::milliseconds(faults_.mergeHoldMs);
        next = next ? std::min(*next, held) : held;
    }
    return next;
}

void Simulator::Deliver(Connection &c, const Bytes &bytes)
{
    // In-process links get the chunk in their inbox and HID links through DeliverHid; a link
    // without a descriptor gets nothing.
    if (c.inbox) {
        c.inbox->Push(bytes);
        return;
    }
    if (c.hidDevice) {
        DeliverHid(c, bytes);
        return;
    }
    if (c.fd < 0)
        return;
    // On TCP, MSG_NOSIGNAL makes a write to a closed peer fail with an error instead of raising
    // SIGPIPE.
    const ssize_t n = c.kind == Kind::Tcp ? ::send(c.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL)
                                          : ::write(c.fd, bytes.data(), bytes.size());
    const std::size_t written = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        return;  // the peer is gone; the read side notices and closes the link
    // A partial write keeps the rest: of 100 bytes with 60 taken, the last 40 wait in unsent.
    // EAGAIN, EWOULDBLOCK or EINTR keep the whole chunk.
    c.unsent.assign(bytes.begin() + static_cast<std::ptrdiff_t>(written), bytes.end());
}

void Simulator::Drop(Connection &c, Lines &trace)
{
    // Pending replies and arriving bytes are thrown away, and a pty or HID link is replaced so a
    // client can connect again.
    c.dropped = true;
    c.queue.clear();
    c.arriving.clear();
    c.unsent.clear();
    trace.push_back("-- [" + LinkName(c) + "] link dropped");
    if (c.inbox)
        c.inbox->MarkDropped();
    CloseLinkFd(c);
    if (c.kind == Kind::Pty)
        ReopenPty(trace);
    if (c.kind == Kind::Hid)
        ReplugHid(c, trace);
}

void Simulator::Emit(const Lines &lines)
{
    if (lines.empty())
        return;
    // The sink is copied under mutex_ and called after the lock is released, so it runs without
    // mutex_ held.
    std::function<void(const std::string &)> sink;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sink = trace_;
    }
    if (sink)
        for (const std::string &line : lines)
            sink(line);
}

void Simulator::SetTrace(std::function<void(const std::string &)> sink)
{
    std::lock_guard<std::mutex> lock(mutex_);
    trace_ = std::move(sink);
}

void Simulator::SetFaults(const FaultSettings &faults)
{
    Lines trace;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        faults_ = faults;
        // Frame counts for silentAfterFrames and dropAfterFrames start again from here.
        faultBase_ = received_;
        // Replies no longer stalled go out now, on in-process links too, which have no I/O thread.
        for (auto &[id, c] : connections_) {
            ReleaseStalled(c);
            Flush(c, Clock::now(), trace);
        }
    }
    Emit(trace);
    Wake();
}

FaultSettings Simulator::Faults() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return faults_;
}

void Simulator::SetLateMs(int ms)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A negative value becomes 0; bytes already in arriving keep the due time they were given.
    lateMs_ = std::max(0, ms);
}

int Simulator::LateMs() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lateMs_;
}

std::optional<int> Simulator::ReadLateMs(std::string_view text, std::string *need)
{
    // from_chars takes no empty text, no blank and no '+', but it takes a '-' (and "-0" is 0):
    // the text must begin with a digit.
    int ms = 0;
    const char *end = text.data() + text.size();
    // "250" gives 250. "", " 5", "+5", "-0", "12x" and "60001" are refused, and so is a number too
    // large for int, which from_chars reports as out of range.
    const auto [at, ec] = std::from_chars(text.data(), end, ms);
    const bool digitsOnly = !text.empty() && text.front() >= '0' && text.front() <= '9' && at == end;
    if (ec == std::errc() && digitsOnly && ms <= MaxLateMs)
        return ms;
    if (need)
        *need = "milliseconds 0.." + std::to_string(MaxLateMs);
    return std::nullopt;
}

std::optional<int> Simulator::LateMsFromEnvironment(std::string *error)
{
    const char *text = std::getenv("TROV_SIM_LATE_MS");
    // An unset variable means 0; one that is set but empty reaches ReadLateMs and is refused.
    if (!text)
        return 0;
    std::string need;
    if (const std::optional<int> ms = ReadLateMs(text, &need))
        return ms;
    if (error)
        *error = "TROV_SIM_LATE_MS needs " + need + ", got '" + text + "'";
    return std::nullopt;
}

std::vector<LoggedFrame> Simulator::FrameLog() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A copy, so the caller can read it while links go on logging.
    return log_;
}

bool Simulator::Received(std::uint8_t command, const std::optional<Bytes> &payload) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(log_.begin(), log_.end(), [&](const LoggedFrame &frame) {
        // A null payload matches on the command alone. Frames that were ignored, with a wrong
        // checksum or for another device, count too.
        return frame.command == command && (!payload || frame.payload == *payload);
    });
}

void Simulator::ClearFrameLog()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Sequence numbers go on from where they were, but WaitForFrames counts log entries, so its
    // count starts again from zero.
    log_.clear();
}

bool Simulator::WaitForFrames(std::size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Take wakes this wait only when a frame was logged; a time-out returns the predicate's last
    // value.
    return logChanged_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return log_.size() >= count; });
}

bool Simulator::SaveState(const std::string &path, std::string *error) const
{
    ProcessorState state;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The state is copied under the lock and the file is written outside it.
        state = processor_.State();
    }
    return SaveStateFile(path, state, error);
}

bool Simulator::LoadState(const std::string &path, std::string *error)
{
    ProcessorState state;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state = processor_.State();
    }
    // The file is read outside the lock into a copy of the current state, which goes back to the
    // processor only on success; changes made to the processor meanwhile are overwritten.
    if (!LoadStateFile(path, state, error))
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    processor_.State() = state;
    return true;
}

std::unique_ptr<InProcessLink> Simulator::ConnectInProcess()
{
    auto inbox = std::make_shared<Inbox>();
    std::lock_guard<std::mutex> lock(mutex_);
    // The descriptor is -1, so Deliver always writes to the inbox for this link.
    const int id = AddConnection(Kind::InProcess, -1, inbox);
    return std::unique_ptr<InProcessLink>(new InProcessLink(this, id, std::move(inbox)));
}

void Simulator::RemoveConnection(int id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The entry is erased without marking its inbox dropped.
    connections_.erase(id);
}

InProcessLink::InProcessLink(Simulator *sim, int id, std::shared_ptr<Simulator::Inbox> inbox)
    : sim_(sim), id_(id), inbox_(std::move(inbox))
{
}

InProcessLink::~InProcessLink()
{
    // The simulator must still exist here, since its connection is removed through sim_.
    sim_->RemoveConnection(id_);
}

void InProcessLink::Write(std::span<const std::uint8_t> bytes)
{
    // Runs in the caller's thread, so the frame is handled and logged before Write returns.
    sim_->Receive(id_, bytes);
}

std::optional<Bytes> InProcessLink::Read(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(inbox_->mutex);
    // A time-out of 0 checks once without waiting. Chunks still waiting are returned even after
    // the link dropped; nothing comes back only on a time-out or a dropped, empty inbox.
    inbox_->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return !inbox_->chunks.empty() || inbox_->dropped; });
    if (inbox_->chunks.empty())
        return std::nullopt;
    Bytes chunk = std::move(inbox_->chunks.front());
    inbox_->chunks.pop_front();
    return chunk;
}

Bytes InProcessLink::ReadAll()
{
    // Does not wait: an empty inbox gives empty bytes.
    std::lock_guard<std::mutex> lock(inbox_->mutex);
    Bytes all;
    for (const Bytes &chunk : inbox_->chunks)
        all.insert(all.end(), chunk.begin(), chunk.end());
    inbox_->chunks.clear();
    return all;
}

bool InProcessLink::Dropped() const
{
    std::lock_guard<std::mutex> lock(inbox_->mutex);
    return inbox_->dropped;
}

}  // namespace devsim
