// The serial transport on a pseudo-terminal added to the port table: the test holds the master
// side as the processor's end of the cable, with a fake owner window.

#include "FakeTransportSink.h"
#include "TestFrames.h"
#include "TickedWait.h"
#include "device/LComm.h"
#include "platform/serial/PortTable.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Each test gets a fresh pseudo-terminal pair whose slave side is registered in the port table,
// and an LCommProc whose fake sink shares `sink` with the test, so the test reads what the link
// wrote from `master` and sees what it posted through `sink`.
class SerialLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        // O_NOCTTY keeps the test process from taking the terminal as its controlling one; grantpt
        // and unlockpt must succeed before the slave named by ptsname can be opened.
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        // A port number of 0 is one that Open refuses, so Add must give a positive one.
        port = serial::PortTable::Instance().Add(::ptsname(master));
        ASSERT_GT(port, 0);
        host.DeviceId = 7;
        link = std::make_unique<LCommProc>(std::make_unique<FakeTransportSink>(sink), host);
    }
    void TearDown() override
    {
        // The transport goes before its end of the cable does: closing `master` while the link is
        // open is the hang-up that AHangUpIsReportedAndEndsTheWorker expects to see reported.
        link.reset();
        // A test that has already closed the master side sets it to -1.
        if (master >= 0)
            ::close(master);
    }
    // Opens the fixture's port with the settings every test uses; 9 data bits are refused.
    bool Open(unsigned rate = 115200) { return link->Open(port, rate, 8, 0, 0); }
    // The whole frame must go in one write call; a short write fails the test.
    void Write(const BSTM &bytes) { ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
    // Everything the transport wrote within `ms` of quiet.
    BSTM ReadQuiet(int ms)
    {
        BSTM got;
        for (;;) {
            pollfd p{master, POLLIN, 0};
            // Zero or an error from poll means `ms` passed with no new bytes, so that is the end;
            // with `ms` 0 only bytes already waiting are taken.
            if (::poll(&p, 1, ms) <= 0)
                return got;
            std::uint8_t buf[512];
            ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0)
                return got;
            got.insert(got.end(), buf, buf + n);
        }
    }
    // Exactly what arrives until `want` bytes are there (five seconds at most).
    BSTM ReadCount(std::size_t want)
    {
        BSTM got;
        while (got.size() < want) {
            pollfd p{master, POLLIN, 0};
            // After five seconds with no data the shorter vector is returned, and the comparison
            // that follows then fails.
            if (::poll(&p, 1, 5000) <= 0)
                break;
            std::uint8_t buf[512];
            // Never reads past `want`, so the bytes of a later frame stay in the master for the
            // next call: with 18 bytes waiting and `want` 9, only 9 are taken.
            ssize_t n = ::read(master, buf, std::min(sizeof buf, want - got.size()));
            if (n <= 0)
                break;
            got.insert(got.end(), buf, buf + n);
        }
        return got;
    }
    // Repeat(frame, 3) is the frame three times over, which is what a write and two resends look
    // like on the wire.
    static BSTM Repeat(const BSTM &frame, int times)
    {
        BSTM all;
        for (int i = 0; i < times; ++i)
            all.insert(all.end(), frame.begin(), frame.end());
        return all;
    }

    int master = -1;
    int port = 0;
    // Shared with every FakeTransportSink the test builds, so records survive a swap to a new
    // transport.
    std::shared_ptr<SinkState> sink = std::make_shared<SinkState>();
    FakeLinkHost host;
    std::unique_ptr<LCommProc> link;
};

TEST_F(SerialLink, PortNumberAndRateOutsideTheRangeAreRefused)
{
    struct Case {
        int port;
        unsigned rate;
    } cases[] = {{0, 115200}, {99, 115200}, {-1, 115200}, {port, 1199}, {port, 128001}, {port, 0}};
    for (const Case &c : cases)
        EXPECT_FALSE(link->Open(c.port, c.rate, 8, 0, 0)) << c.port << " " << c.rate;
    EXPECT_FALSE(link->Open(port, 115200, 9, 0, 0)) << "settings the driver cannot take";
    EXPECT_FALSE(link->IsOpen());
    ASSERT_TRUE(Open(128000)) << "the edges of the range are fine";
    EXPECT_FALSE(Open()) << "a second open is refused";
    // A second transport on the port held by `link` must fail to open it.
    LCommProc other(std::make_unique<FakeTransportSink>(std::make_shared<SinkState>()), host);
    EXPECT_FALSE(other.Open(port, 115200, 8, 0, 0)) << "the port is held exclusively";
}

TEST_F(SerialLink, ResendsThenReportsAtTheFirstTimeOutAfter)
{
    ASSERT_TRUE(Open());
    link->SetTimeout(10);
    link->SetRetryCount(2);
    // With two retries and a 10 ms wait, the frame is written, resent twice, and reported at the
    // time-out after the last resend, with its address byte 7 as lparam.
    link->SendFrame(Request(CMD_HANDSHAKE), true);
    ASSERT_TRUE(sink->WaitForErrors(1));
    EXPECT_EQ(sink->Errors()[0].wparam, LINK_ERR_TIMEOUT);
    EXPECT_EQ(sink->Errors()[0].lparam, 7);
    EXPECT_EQ(ReadQuiet(100), Repeat(Request(CMD_HANDSHAKE), 3)) << "written once, resent twice, then nothing";
    EXPECT_EQ(sink->Errors().size(), 1u);
    EXPECT_EQ(sink->LineCount(TrafficLine::ComWrite), 1u) << "the frame given is logged, not its resends";
}

TEST_F(SerialLink, AnExtraWriteComesFirstAndOnlyForAPendingFrame)
{
    ASSERT_TRUE(Open());
    link->SetTimeout(10);
    link->SetRetryCount(1);
    link->SetExtraWrites(1);
    // A paused poll keeps idle poll frames out of what the test reads.
    link->SetPollPaused(1);
    EXPECT_TRUE(ReadQuiet(60).empty()) << "nothing pending: no extra write";
    link->SendFrame(Request(CMD_LEVELS), false);
    ASSERT_TRUE(sink->WaitForErrors(1));
    // One retry plus one extra write gives three copies on the wire.
    EXPECT_EQ(ReadQuiet(60), Repeat(Request(CMD_LEVELS), 3)) << "write, extra write, resend";
}

// An extra write is one more copy of the frame, and the processor answers it like any other: the
// next frame goes out once both copies have had their answer, and then waits for its own. A
// time-out before the frame's first write (the worker not yet woken for it) writes nothing, not
// even the extra write, which waits for a frame in flight.
TEST_F(SerialLink, AnExtraWriteIsACopyWhoseAnswerTheNextFrameWaitsFor)
{
    struct Case {
        const char *name;
        bool timeOutBeforeTheWrite;
    };
    const Case cases[] = {
        {.name = "the frame written, then its extra write", .timeOutBeforeTheWrite = false},
        {.name = "a time-out before the first write", .timeOutBeforeTheWrite = true},
    };
    const BSTM first = Request(CMD_STORE_PRESET, 7, {3}), next = Request(CMD_RECALL_PRESET, 7, {2});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a new TickedWait transport on the same sink; `com` stays valid because
        // `link` owns it until the reset at the end of the case.
        auto ticked = std::make_unique<TickedWait<LCommProc>>(std::make_unique<FakeTransportSink>(sink), host);
        TickedWait<LCommProc> &com = *ticked;
        link = std::move(ticked);
        // Clears what the previous case recorded, so counts start again at zero.
        sink->posted.clear();
        sink->delivered.clear();
        ASSERT_TRUE(Open());
        com.SetRetryCount(1);
        com.SetPollPaused(1);
        // Under TickedWait no wait runs out on its own, so 500 matters only as the length Tick
        // reports.
        com.SetTimeout(500);
        com.SetExtraWrites(1);
        BSTM writtenBefore;
        if (c.timeOutBeforeTheWrite) {
            // Runs on this thread inside the first SendFrame, after the frame is copied and before
            // the worker is woken; ReadQuiet(0) then takes only bytes already written, which must
            // be none.
            com.BeforeWake([&] {
                com.Tick();
                writtenBefore = ReadQuiet(0);
            });
        }
        com.SendFrame(first, true);
        com.SendFrame(next, true);
        EXPECT_TRUE(writtenBefore.empty());
        EXPECT_EQ(ReadCount(first.size()), first);
        // The time-out after the first write sends the extra copy.
        com.Tick();
        EXPECT_EQ(ReadCount(first.size()), first) << "the extra write";

        // One ACK for each of the two copies; only after both does `next` go out.
        Write(Reply(CMD_ACK));
        Write(Reply(CMD_ACK));
        EXPECT_EQ(ReadCount(next.size()), next);
        ASSERT_TRUE(sink->WaitForDelivered(2));
        // `next` has no answer yet, so this time-out resends it.
        com.Tick();
        EXPECT_EQ(ReadCount(next.size()), next) << "no answer of its own: resent";
        Write(Reply(CMD_ACK));
        Write(Reply(CMD_ACK));
        // Two ACKs for `first` and two for `next`.
        ASSERT_TRUE(sink->WaitFor([&] { return sink->delivered.size() >= 4; }));
        // Nothing signals Busy becoming false, so the test looks every millisecond for up to five
        // seconds.
        for (int i = 0; i < 5000 && com.Busy(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_FALSE(com.Busy()) << "idle once both copies are answered";
        EXPECT_TRUE(sink->Errors().empty());
        // The worker of this case ends before the next case opens the port.
        link.reset();
    }
}

TEST_F(SerialLink, NoResendAfterTheAnswer)
{
    ASSERT_TRUE(Open());
    // A long first wait, so nothing is resent before the answer; the 10 ms set after the write
    // means any resend after the answer would fall inside the 100 ms quiet read.
    link->SetTimeout(60000);
    link->SetRetryCount(2);
    link->SetExtraWrites(1);
    link->SetPollPaused(1);
    link->SendFrame(Request(CMD_FACTORY_RESET), true);
    // A frame with no payload is 9 bytes long, as this comparison shows.
    EXPECT_EQ(ReadCount(9), Request(CMD_FACTORY_RESET));
    link->SetTimeout(10);  // from the wait after the answer on
    Write(Reply(CMD_ACK));
    ASSERT_TRUE(sink->WaitForDelivered(1));
    EXPECT_TRUE(ReadQuiet(100).empty()) << "a factory reset must never run twice";
    EXPECT_TRUE(sink->Errors().empty());
}

TEST_F(SerialLink, ReadsWhatComesAndDeliversEveryFrameAsAFrame)
{
    ASSERT_TRUE(Open(9600));  // any rate: frames are delivered as WM_DEVICE_FRAME
    link->SetTimeout(60000);
    link->SendFrame(Request(CMD_IDENTITY), true);
    ReadCount(9);
    const BSTM identity = Reply(CMD_IDENTITY, {'V', 'E', 'L', 'M', 0x10, 0x02});
    const BSTM ack = Reply(CMD_ACK);
    // A stray 0x55, then the first 7 bytes of the identity reply; the rest comes after a pause
    // together with two ACKs, so assembly must join the halves and drop the stray byte.
    BSTM burst = {0x55};  // a stray byte before the frame is dropped
    burst.insert(burst.end(), identity.begin(), identity.begin() + 7);
    Write(burst);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    BSTM rest(identity.begin() + 7, identity.end());
    rest.insert(rest.end(), ack.begin(), ack.end());
    rest.insert(rest.end(), ack.begin(), ack.end());
    Write(rest);
    ASSERT_TRUE(sink->WaitForDelivered(3));
    EXPECT_EQ(sink->Delivered(), (std::vector<BSTM>{identity, ack, ack}));
    EXPECT_EQ(sink->deliveredMessages, (std::vector<std::uint32_t>(3, WM_DEVICE_FRAME)));
    // One ComRead line per frame, not one per read.
    EXPECT_EQ(sink->LineCount(TrafficLine::ComRead), 3u);
}

TEST_F(SerialLink, IdlePollSetsTheSerialWait)
{
    ASSERT_TRUE(Open());
    // Fires the poll timer on an idle link: a poll to ID 7 goes out, and the reply wait becomes
    // 2000 ms.
    sink->Tick();
    EXPECT_EQ(ReadCount(9), LCmd(7, CMD_POLL).ToBytes(1));
    EXPECT_EQ(link->GetTimeout(), 2000);
}

TEST_F(SerialLink, AHangUpIsReportedAndEndsTheWorker)
{
    ASSERT_TRUE(Open());
    link->SetTimeout(60000);
    // The source byte differs from the address so that the report shows which of the two it
    // carries.
    const BSTM pending = BuildDeviceFrame(5, 7, CMD_HANDSHAKE, {});  // source 5, address 7
    link->SendFrame(pending, true);
    EXPECT_EQ(ReadCount(pending.size()), pending);
    ::close(master);
    master = -1;
    ASSERT_TRUE(sink->WaitForErrors(1));
    EXPECT_EQ(sink->Errors()[0].wparam, LINK_ERR_COMM_EVENT);
    EXPECT_EQ(sink->Errors()[0].lparam, 5) << "the source byte of the pending frame, not its address";
    // The worker ends by itself, so IsOpen becomes false without any Close.
    for (int i = 0; i < 5000 && link->IsOpen(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(link->IsOpen());
    link->Close();
    EXPECT_EQ(sink->Errors().size(), 1u);
}

TEST_F(SerialLink, CloseWhileADeliveryIsPendingAndReopenOnANewTransport)
{
    // Deliveries wait until the test handles them, so the worker stays inside the one for the
    // handshake reply.
    sink->pumped = true;
    ASSERT_TRUE(Open());
    link->SetTimeout(60000);
    link->SendFrame(Request(CMD_HANDSHAKE), true);
    link->SendFrame(Request(CMD_IDENTITY), true);
    ReadCount(9);
    Write(Reply(CMD_HANDSHAKE));
    ASSERT_TRUE(sink->WaitForPending());
    link->Close();
    EXPECT_TRUE(sink->Errors().empty());
    // The identity request queued behind the handshake is never written.
    EXPECT_TRUE(ReadQuiet(20).empty()) << "the queued frame is not sent";

    // A new transport on the same sink; the port must be free because Close released it.
    link = std::make_unique<LCommProc>(std::make_unique<FakeTransportSink>(sink), host);
    sink->pumped = false;
    ASSERT_TRUE(Open()) << "the port is free again";
    link->SendFrame(Request(CMD_HANDSHAKE), true);
    EXPECT_EQ(ReadCount(9), Request(CMD_HANDSHAKE));
}

}  // namespace
