// The device session over TCP against the simulated processor listening on the processor's default
// address and port, inside the private network namespace (the test runs under scripts/isolated).

#include "FakeSessionView.h"
#include "device/HidFixture.h"
#include "devsim/Simulator.h"
#include "mainwindow/DeviceSession.h"
#include "platform/runtime/TimerService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

class NetSessionTest : public hidtest::HidFixture {
protected:
    void SetUp() override
    {
        HidFixture::SetUp();  // no USB device: the test backend stays empty
        EnsureEventLoop();    // the socket is watched by the GUI thread's event loop
        std::string error;
        ASSERT_TRUE(sim.ListenTcp("192.168.1.101", DeviceSession::NetworkPort, &error)) << error;
        ASSERT_TRUE(sim.Start(&error)) << error;
        session = std::make_unique<DeviceSession>(view);
    }
    void TearDown() override
    {
        session.reset();
        sim.Stop();
        HidFixture::TearDown();
    }

    // What the scan does for its network candidate: the socket first, then the attempt.
    void Connect()
    {
        session->ConnectNetworkSocket();
        ASSERT_TRUE(PumpUntil([&] { return session->ClientSocket().Connected(); }));
        session->ConnectNet();
        EXPECT_EQ(session->LinkTimeout(), 4000u);
        EXPECT_EQ(session->LinkRetries(), 0u);
        ASSERT_TRUE(PumpUntil([&] { return view.refreshes > 0 || !session->HasTransport(); }, 20000));
        ASSERT_EQ(view.refreshes, 1);
    }

    // Connected and idle with one preset stored.
    void ConnectIdleWithAPreset()
    {
        sim.WithProcessor([](devsim::Processor &p) { p.State().stored[1] = true; });
        Connect();
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(sim.WaitForFrames(48, 5000));
        ASSERT_TRUE(PumpUntil([&] { return !session->NetTransport()->Busy(); }));
    }
    // Connected and idle with one preset stored; the upload starts with the processor faulty from
    // its first request on.
    void StartUploadWith(const devsim::FaultSettings &faults)
    {
        ConnectIdleWithAPreset();
        if (HasFatalFailure())
            return;
        sim.SetFaults(faults);
        sim.ClearFrameLog();
        session->UploadAllPresets();
        ASSERT_TRUE(sim.WaitForFrames(1, 5000));
    }

    // The exchange has ended with its last request, the poll, and the link is up.
    void ExpectEndedWithTheLinkUp()
    {
        EXPECT_TRUE(PumpUntil([&] {
            const auto log = sim.FrameLog();
            return !log.empty() && log.back().command == CMD_POLL;
        }));
        EXPECT_TRUE(session->IsConnected());
        EXPECT_EQ(view.linkBrokenCalls, 0);
    }
    // How many frames with the command the processor has received.
    std::size_t Copies(std::uint8_t command) const
    {
        const auto log = sim.FrameLog();
        return static_cast<std::size_t>(
            std::count_if(log.begin(), log.end(), [&](const devsim::LoggedFrame &f) { return f.command == command; }));
    }

    TManualClockScope clock;
    devsim::Simulator sim;
    FakeSessionView view;
    std::unique_ptr<DeviceSession> session;
};

TEST_F(NetSessionTest, ConnectReadsTheProcessorAtItsDefaultAddress)
{
    view.trafficVisible = true;
    Connect();
    EXPECT_EQ(view.caption, "TROV316 DSP Processor Editor V1.1    Connected Port => IP : 192.168.1.101");
    EXPECT_EQ(session->LinkTimeout(), 1000u);
    EXPECT_EQ(session->LinkRetries(), 2u);
    EXPECT_TRUE(sim.WaitForFrames(48, 5000));
    PumpFor(20);
    auto has = [&](const char *line) {
        return std::find(view.trafficLines.begin(), view.trafficLines.end(), QString::fromLatin1(line)) !=
               view.trafficLines.end();
    };
    EXPECT_TRUE(has("NET W 10 02 00 01 01 10 10 03 11 "));
    EXPECT_TRUE(has("NET R 10 02 01 00 01 10 10 03 11 "));
    EXPECT_TRUE(std::find(view.networkStatus.begin(), view.networkStatus.end(), "Network Connecting") !=
                view.networkStatus.end());
    EXPECT_TRUE(std::find(view.networkStatus.begin(), view.networkStatus.end(), "Connecting IP:192.168.1.101") !=
                view.networkStatus.end());

    session->DisconnectLink();
    EXPECT_FALSE(session->HasTransport());
    EXPECT_FALSE(session->ClientSocket().Active());
}

// Replies cut into 3-byte writes, with a pause between them, arrive as many short reads; each goes
// to the transport, which puts the frames together, and nothing is sent twice.
TEST_F(NetSessionTest, SplitRepliesAreReadWholeAndNothingIsResent)
{
    devsim::FaultSettings faults;
    faults.splitBytes = 3;
    faults.splitGapMs = 2;
    sim.SetFaults(faults);
    Connect();
    EXPECT_TRUE(sim.WaitForFrames(48, 5000));
    PumpFor(100);
    const auto log = sim.FrameLog();
    EXPECT_EQ(log.size(), 48u);
    const devsim::Image program = sim.WithProcessor([](devsim::Processor &p) { return p.State().program; });
    const auto *model = reinterpret_cast<const std::uint8_t *>(&session->Model().GetImage());
    EXPECT_TRUE(std::equal(program.begin(), program.end(), model));
}

// The session keeps a copy of the last frame it wrote, of at most 70 bytes; a longer frame still
// goes out whole.
TEST_F(NetSessionTest, FrameLongerThanTheKeptCopyGoesOutWhole)
{
    Connect();
    EXPECT_TRUE(sim.WaitForFrames(48, 5000));
    const std::vector<std::uint8_t> data(100, 0x55);
    const CM_MCS_WRITE_EEPROM command(1, 0x1000, 100, data);  // past the header: changes nothing
    const BSTM frame = command.ToBytes(1);
    ASSERT_GT(frame.size(), DeviceSession::LastNetFrameSize);
    session->SendCommand(command, 1, 1);
    auto written = [&] {
        for (const devsim::LoggedFrame &logged : sim.FrameLog())
            if (logged.command == CMD_WRITE_EEPROM)
                return std::optional<BSTM>(logged.bytes);
        return std::optional<BSTM>();
    };
    ASSERT_TRUE(PumpUntil([&] { return written().has_value(); }));
    EXPECT_EQ(*written(), frame);
}

TEST_F(NetSessionTest, AutomaticAddressSettingForgetsTheAddress)
{
    session->SetAutoIpSetting(1);
    session->ConnectNetworkSocket();
    EXPECT_FALSE(session->HasIpAddress());
    EXPECT_FALSE(session->ClientSocket().Active());
}

// Over the network (reply wait 1 s, 2 resends) the transport takes an answer until the fifth
// time-out after its resends: an exchange whose request is still unanswered after 2.5 s goes on,
// and fails only once that cycle and one reply wait more have passed without progress.
TEST_F(NetSessionTest, AnExchangeWaitsOutTheTransportsResendCycle)
{
    devsim::FaultSettings faults;
    faults.refused = {CMD_READ_EEPROM};
    StartUploadWith(faults);
    if (HasFatalFailure())
        return;
    TManualClock::Advance(2500);
    EXPECT_TRUE(session->IsExchangeRunning());
    // Seven time-outs of 1 s (2 resends, 4 extra waits, the report) and one more.
    TManualClock::Advance(5499);
    EXPECT_TRUE(session->IsExchangeRunning());
    TManualClock::Advance(1);
    ASSERT_TRUE(PumpUntil([&] { return !session->HasTransport(); }));
    EXPECT_FALSE(session->IsConnected());
    EXPECT_EQ(view.linkBrokenCalls, 1);
}

// The processor's answer to the upload's first request comes only after 2.5 s of the session's
// clock (held back in real time while the clock moves on): the exchange takes it and completes,
// and the link stays up.
TEST_F(NetSessionTest, AnAnswerTwoAndAHalfSecondsLateCompletesTheUpload)
{
    devsim::FaultSettings late;
    late.delayMs = 500;
    StartUploadWith(late);
    if (HasFatalFailure())
        return;
    TManualClock::Advance(2500);
    EXPECT_TRUE(session->IsExchangeRunning());
    EXPECT_TRUE(view.progressVisible);
    sim.SetFaults({});  // the answer on its way stays late; the rest come at once
    ASSERT_TRUE(PumpUntil([&] { return !view.progressVisible; }, 10000));
    ExpectEndedWithTheLinkUp();
}

// The upload starts while a level request is in flight and its answer is held: the upload's request
// waits behind it (nothing reaches the processor before the level request's resend, a reply wait
// later) and goes out only when that answer comes, 6 s later (within the level request's own cycle
// of 7 s). Its own answer then comes 2.5 s after it went out. The exchange waits for the frame
// ahead as for its own request, completes, and the link stays up.
TEST_F(NetSessionTest, AnExchangeWhoseRequestWaitsBehindAFrameInFlightWaitsForThatFrameToo)
{
    ConnectIdleWithAPreset();
    if (HasFatalFailure())
        return;
    devsim::FaultSettings held;
    held.stalled = {CMD_LEVELS};
    sim.SetFaults(held);
    sim.ClearFrameLog();
    TManualClock::Advance(300);  // the level poll asks
    ASSERT_TRUE(PumpUntil([&] { return sim.Received(CMD_LEVELS); }));
    session->UploadAllPresets();
    ASSERT_TRUE(PumpUntil([&] { return Copies(CMD_LEVELS) >= 2 || sim.Received(CMD_READ_EEPROM); }));
    EXPECT_FALSE(sim.Received(CMD_READ_EEPROM));
    TManualClock::Advance(6000);
    EXPECT_TRUE(session->IsExchangeRunning());

    held.stalled = {CMD_READ_EEPROM};  // the level answer goes out; the upload's request is held
    sim.SetFaults(held);
    ASSERT_TRUE(PumpUntil([&] { return sim.Received(CMD_READ_EEPROM); }));
    TManualClock::Advance(2500);
    PumpFor(20);
    EXPECT_TRUE(session->IsExchangeRunning());
    EXPECT_TRUE(session->HasTransport());

    sim.SetFaults({});
    ASSERT_TRUE(PumpUntil([&] { return !view.progressVisible; }, 10000));
    EXPECT_TRUE(session->IsConnected());
    EXPECT_EQ(view.linkBrokenCalls, 0);
}

// Gain and mute of channels 0 to 3 by turns: no edit takes another's place, and each answer held on
// the processor is let go by holding the next frame's command instead.
std::vector<LCmd> EditsByTurns()
{
    std::vector<LCmd> edits;
    for (int ch = 0; ch < 4; ++ch) {
        edits.push_back(CM_MCS_GAIN(1, ch, 100 + ch));
        edits.push_back(CM_MCS_MUTE(1, ch, 1));
    }
    return edits;
}

// Eight edits are queued when the upload starts, and each of them is answered 25 s of the
// session's clock after it went out (two reply waits of 10 s and a half: as late as an answer the
// transport still takes after two resends): the upload's request goes out 200 s after it was
// given, long past two resend cycles and a reply wait (150 s). Each answer is held on the processor
// while the session's clock moves on; the transport's own waits run in real time and never run out
// meanwhile, so nothing is resent. The exchange's guard counts from the write of its request: an
// answer within the transport's cycle (70 s) completes the upload with the link up, and with none
// for the cycle and one reply wait more the exchange ends as a broken link.
struct QueuedAheadCase {
    const char *name;
    bool answered;  // the request's answer comes just before the transport's cycle ends, or never
};
void PrintTo(const QueuedAheadCase &c, std::ostream *os)
{
    *os << c.name;
}
constexpr QueuedAheadCase QueuedAheadCases[] = {
    {.name = "AnsweredLate", .answered = true},
    {.name = "NeverAnswered", .answered = false},
};

class QueuedAheadTest : public NetSessionTest, public ::testing::WithParamInterface<QueuedAheadCase> {};

TEST_P(QueuedAheadTest, AnExchangesGuardCountsFromTheWriteOfItsRequest)
{
    ConnectIdleWithAPreset();
    if (HasFatalFailure())
        return;
    // Reply wait 10 s, two resends: the transport takes an answer until its seventh time-out.
    constexpr unsigned WaitMs = 10000, CycleMs = 7 * WaitMs, AnswerLateMs = 2 * WaitMs + WaitMs / 2;
    session->SetLinkTimeout(WaitMs);
    const std::vector<LCmd> edits = EditsByTurns();
    std::vector<std::uint8_t> order;
    for (const LCmd &edit : edits)
        order.push_back(edit.GetCommand());
    order.push_back(CMD_READ_EEPROM);

    devsim::FaultSettings held;
    held.stalled = {order[0]};
    sim.SetFaults(held);
    sim.ClearFrameLog();
    for (const LCmd &edit : edits)
        session->SendCommand(edit, 0, 1);
    session->UploadAllPresets();
    for (std::size_t k = 0; k < edits.size(); ++k) {
        ASSERT_TRUE(PumpUntil([&] { return sim.FrameLog().size() > k; })) << "edit " << k;
        TManualClock::Advance(AnswerLateMs);
        PumpFor(20);
        ASSERT_TRUE(session->IsExchangeRunning()) << "edit " << k;
        held.stalled = {order[k + 1]};
        sim.SetFaults(held);
    }
    ASSERT_TRUE(PumpUntil([&] { return sim.FrameLog().size() > edits.size(); }));
    const auto log = sim.FrameLog();
    ASSERT_EQ(log.size(), order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        EXPECT_EQ(log[k].command, order[k]) << "frame " << k;

    TManualClock::Advance(CycleMs - 1);
    PumpFor(20);
    ASSERT_TRUE(session->IsExchangeRunning());
    if (GetParam().answered) {
        sim.SetFaults({});
        ASSERT_TRUE(PumpUntil([&] { return !view.progressVisible; }, 10000));
        EXPECT_TRUE(session->IsConnected());
        EXPECT_EQ(view.linkBrokenCalls, 0);
    } else {
        TManualClock::Advance(WaitMs);
        PumpFor(20);
        EXPECT_TRUE(session->IsExchangeRunning());
        TManualClock::Advance(1);
        ASSERT_TRUE(PumpUntil([&] { return !session->HasTransport(); }));
        EXPECT_EQ(view.linkBrokenCalls, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(NetSession, QueuedAheadTest, ::testing::ValuesIn(QueuedAheadCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The processor acknowledges edits with the same reply as the steps of the exchanges. Eight edits
// are queued when an exchange starts, and the processor holds each answer until the test lets it
// go: a frame goes out only once the session has handled the answer to the one before, so every
// acknowledgement delivered before the exchange's request has gone out is an edit's. The exchange
// goes on only with its own requests' acknowledgements: while the answer to each of them is held,
// the step waits for it (and a store's or recall's progress window stays open), and the exchange
// ends only after the last of them, with the link up.
struct AckedRequest {
    std::uint8_t command;
    SessionStep step;  // the step that waits for its acknowledgement
};
struct AckedExchangeCase {
    const char *name;
    void (*start)(DeviceSession &session);
    std::vector<AckedRequest> acknowledged;  // the exchange's requests, in the order they go out
    bool showsProgress;                      // the progress window shows from the start
};
void PrintTo(const AckedExchangeCase &c, std::ostream *os)
{
    *os << c.name;
}
const AckedExchangeCase AckedExchangeCases[] = {
    {.name = "Store",
     .start = [](DeviceSession &s) { s.StorePreset(2, "Queued"); },
     .acknowledged = {{CMD_PRESETNAME, SessionStep::PresetNameSent}, {CMD_STORE_PRESET, SessionStep::StoreSent}},
     .showsProgress = true},
    {.name = "Recall",
     .start = [](DeviceSession &s) { s.RecallPreset(2); },
     .acknowledged = {{CMD_RECALL_PRESET, SessionStep::RecallSent}},
     .showsProgress = true},
    {.name = "FactoryReset",
     .start = [](DeviceSession &s) { s.StartFactoryReset(); },
     .acknowledged = {{CMD_FACTORY_RESET, SessionStep::FactoryResetSent}},
     .showsProgress = false},
    // As a channel page asks for a reload.
    {.name = "Reload",
     .start =
         [](DeviceSession &s) {
             s.ExpectReload();
             s.SendCommand(CM_MCS_CMD(1, CMD_POLL), 1, 1);
         },
     .acknowledged = {{CMD_POLL, SessionStep::ReloadSent}},
     .showsProgress = false},
};

class AckedExchangeTest : public NetSessionTest, public ::testing::WithParamInterface<AckedExchangeCase> {};

TEST_P(AckedExchangeTest, AnExchangeTakesNoEditsAcknowledgementForItsOwn)
{
    ConnectIdleWithAPreset();
    if (HasFatalFailure())
        return;
    const AckedExchangeCase &c = GetParam();
    const std::vector<LCmd> edits = EditsByTurns();
    std::vector<AckedRequest> order;
    for (const LCmd &edit : edits)
        order.push_back({edit.GetCommand(), c.acknowledged.front().step});
    order.insert(order.end(), c.acknowledged.begin(), c.acknowledged.end());

    devsim::FaultSettings held;
    held.stalled = {order[0].command};
    sim.SetFaults(held);
    sim.ClearFrameLog();
    for (const LCmd &edit : edits)
        session->SendCommand(edit, 0, 1);
    const int closes = view.progressCloses;
    c.start(*session);
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Frame k is out, its answer held: the answer to frame k - 1 has been handled.
        ASSERT_TRUE(PumpUntil([&] { return sim.FrameLog().size() > k; })) << "frame " << k;
        ASSERT_EQ(sim.FrameLog()[k].command, order[k].command) << "frame " << k;
        ASSERT_TRUE(session->IsExchangeRunning()) << "frame " << k;
        ASSERT_EQ(static_cast<int>(session->GetSessionStep()), static_cast<int>(order[k].step)) << "frame " << k;
        ASSERT_EQ(view.progressVisible, c.showsProgress) << "frame " << k;
        if (k + 1 < order.size()) {
            held.stalled = {order[k + 1].command};
            sim.SetFaults(held);
        }
    }
    sim.SetFaults({});
    ASSERT_TRUE(PumpUntil([&] { return !session->IsExchangeRunning(); }, 20000));
    EXPECT_FALSE(view.progressVisible);
    EXPECT_EQ(view.progressCloses, closes + (c.showsProgress ? 1 : 0));
    ExpectEndedWithTheLinkUp();
}

INSTANTIATE_TEST_SUITE_P(NetSession, AckedExchangeTest, ::testing::ValuesIn(AckedExchangeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The processor answers every copy of a frame it receives, and the protocol numbers no request. A
// gain edit whose answer the processor holds is written three times or more (a reply wait of
// 300 ms), and an exchange is given behind it: a recall, or an upload (which keeps the reply wait
// in force). The edit's answers are let go together, and the processor answers the exchange's
// first copy at once, holds that answer, or loses it. The exchange takes none of the edit's
// answers for its own: until its own answer comes it stays at its first step with its progress
// window open and sends no request of its next step, a copy whose answer is held or lost is
// resent, and the exchange then completes with the link up.
// The exchange's guard, started again as the edit's first answer is delivered while the request
// still waits behind it, allows for the edit's other answers that the transport may still wait
// for (two waits as long as those between its copies) before the request's own resend cycle and
// one reply wait more: an answer held that long on the session's clock still finds the exchange
// running.
enum class FirstCopy { Answered, Held, Lost };
struct ExchangeBehind {
    void (*start)(DeviceSession &session);
    std::uint8_t request;      // its first request
    std::uint8_t nextRequest;  // the request of its next step
    SessionStep step;          // the step while it waits for its first answer
};
const ExchangeBehind RecallBehindTheEdit = {.start = [](DeviceSession &s) { s.RecallPreset(2); },
                                            .request = CMD_RECALL_PRESET,
                                            .nextRequest = CMD_READ_PROGRAM_BLOCK,
                                            .step = SessionStep::RecallSent};
const ExchangeBehind UploadBehindTheEdit = {.start = [](DeviceSession &s) { s.UploadAllPresets(); },
                                            .request = CMD_READ_EEPROM,
                                            .nextRequest = CMD_SELECT_PRESET,
                                            .step = SessionStep::Idle};
struct OwnAnswerCase {
    const char *name;
    const ExchangeBehind *exchange;
    FirstCopy request;       // what the processor does with the first copy of the exchange's request
    bool clockPastTheCycle;  // the session's clock runs on while the answer is held
};
void PrintTo(const OwnAnswerCase &c, std::ostream *os)
{
    *os << c.name;
}
const OwnAnswerCase OwnAnswerCases[] = {
    {.name = "AnsweredAtOnce",
     .exchange = &RecallBehindTheEdit,
     .request = FirstCopy::Answered,
     .clockPastTheCycle = false},
    {.name = "AnswerHeld", .exchange = &RecallBehindTheEdit, .request = FirstCopy::Held, .clockPastTheCycle = false},
    {.name = "AnswerLost", .exchange = &RecallBehindTheEdit, .request = FirstCopy::Lost, .clockPastTheCycle = false},
    {.name = "UploadAnswerHeldPastItsCycle",
     .exchange = &UploadBehindTheEdit,
     .request = FirstCopy::Held,
     .clockPastTheCycle = true},
};

class OwnAnswerTest : public NetSessionTest, public ::testing::WithParamInterface<OwnAnswerCase> {};

TEST_P(OwnAnswerTest, AnExchangeMovesOnOnlyOnItsOwnAnswer)
{
    ConnectIdleWithAPreset();
    if (HasFatalFailure())
        return;
    const OwnAnswerCase &c = GetParam();
    const ExchangeBehind &exchange = *c.exchange;
    // Short reply waits in real time, and resends enough that no frame is given up however slowly
    // the test runs.
    constexpr std::uint32_t WaitMs = 300, Resends = 8;
    constexpr std::uint32_t CycleMs = (Resends + 4 + 1) * WaitMs, OwedAnswersMs = 2 * WaitMs;
    session->SetLinkRetries(Resends);
    session->SetLinkTimeout(WaitMs);
    devsim::FaultSettings faults;
    faults.stalled = {CMD_GAIN};
    sim.SetFaults(faults);
    sim.ClearFrameLog();
    session->SendCommand(CM_MCS_GAIN(1, 0, 100), 0, 1);
    ASSERT_TRUE(PumpUntil([&] { return Copies(CMD_GAIN) >= 3; }));
    exchange.start(*session);
    session->SetLinkTimeout(WaitMs);  // in place of the recall's 10 s

    faults = {};
    if (c.request == FirstCopy::Held)
        faults.stalled = {exchange.request};
    else if (c.request == FirstCopy::Lost)
        faults.refused = {exchange.request};
    sim.SetFaults(faults);  // the edit's answers go out
    if (c.request != FirstCopy::Answered) {
        // A later frame on the same link: the request's resend, or the request of its next step.
        ASSERT_TRUE(PumpUntil([&] { return Copies(exchange.request) >= 2 || sim.Received(exchange.nextRequest); }));
        EXPECT_FALSE(sim.Received(exchange.nextRequest)) << "the exchange moved on on an answer of the edit";
        EXPECT_TRUE(session->IsExchangeRunning());
        EXPECT_EQ(static_cast<int>(session->GetSessionStep()), static_cast<int>(exchange.step));
        EXPECT_TRUE(view.progressVisible);
        if (c.clockPastTheCycle) {
            TManualClock::Advance(OwedAnswersMs + CycleMs + WaitMs - 1);
            PumpFor(20);
            EXPECT_TRUE(session->IsExchangeRunning()) << "the guard allows for the edit's owed answers";
        }
        sim.SetFaults({});
    }
    ASSERT_TRUE(PumpUntil([&] { return !session->IsExchangeRunning(); }, 20000));
    EXPECT_FALSE(view.progressVisible);
    ExpectEndedWithTheLinkUp();
}

INSTANTIATE_TEST_SUITE_P(NetSession, OwnAnswerTest, ::testing::ValuesIn(OwnAnswerCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
