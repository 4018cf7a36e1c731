// The simulator's I/O thread: TCP on loopback, a pseudo-terminal, delayed and held replies, stop.

#include "SimTestUtil.h"

#include <arpa/inet.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace devsim::test {
namespace {

// Used as the poll deadline in ReadFrames and as the timeout given to WaitForFrames and
// InProcessLink::Read, so a stuck simulator fails a test after this long instead of hanging it.
constexpr int kSimWaitMs = 5000;  // an upper bound only; replies come within milliseconds

// Reads from fd until `count` frames have arrived, the peer closes, or kSimWaitMs pass.
std::vector<ReplyFrame> ReadFrames(int fd, std::size_t count, bool *closed = nullptr)
{
    // Bytes build up across reads and the whole buffer is parsed again each round, because one
    // frame can arrive over several reads; parsing only the newest read would miss those frames.
    Bytes got;
    // One deadline covers the whole call, and each poll gets only the time left, so many short
    // reads cannot stretch the wait past kSimWaitMs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSimWaitMs);
    while (ParseReplies(got).size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        // A spent deadline, a poll timeout or a poll error ends the loop without setting closed;
        // only the read below decides that the peer has gone.
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            break;
        std::uint8_t buffer[512];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // Zero (end of stream) and an error are both taken as the peer having closed its end.
        if (n <= 0) {
            if (closed)
                *closed = true;
            break;
        }
        got.insert(got.end(), buffer, buffer + n);
    }
    // The result can hold more than count frames when more than that came in the last read.
    return ParseReplies(got);
}

void WriteAll(int fd, const Bytes &bytes)
{
    // The write must take every byte at once. An ASSERT in a void helper returns only from the
    // helper, so the calling test goes on after a short write but is marked failed.
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

int ConnectTcp(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // On failure the socket is closed and -1 returned, which callers check with ASSERT_GE.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Each test gets a simulator that listens on a loopback port and already runs its I/O thread, and
// one client connected to it through fd.
class TcpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        // Port 0 lets the system choose a free port; the check below makes sure TcpPort reports
        // the port it chose.
        ASSERT_TRUE(sim.ListenTcp("127.0.0.1", 0, &error)) << error;
        ASSERT_NE(sim.TcpPort(), 0);
        ASSERT_TRUE(sim.Start(&error)) << error;
        fd = ConnectTcp(sim.TcpPort());
        ASSERT_GE(fd, 0);
    }
    void TearDown() override
    {
        // fd is still -1 when SetUp failed before connecting, so only a real descriptor is closed.
        if (fd >= 0)
            ::close(fd);
    }

    Simulator sim;
    int fd = -1;
};

TEST_F(TcpTest, AFrameGetsItsReply)
{
    // Request addresses device 1 by default, so the reply must come from source 1 and carry the
    // same command.
    WriteAll(fd, Request(CMD_HANDSHAKE));
    const auto replies = ReadFrames(fd, 1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].command, CMD_HANDSHAKE);
    EXPECT_EQ(replies[0].source, 1);
}

TEST_F(TcpTest, SplitAndMergedFramesAreReassembled)
{
    // The block request goes out as a 4-byte head and then its rest, followed by three whole
    // frames in one write, so the frames have to be reassembled from split and from merged writes.
    const Bytes block = Request(CMD_READ_PROGRAM_BLOCK, {3});
    WriteAll(fd, Bytes(block.begin(), block.begin() + 4));
    WriteAll(fd, Bytes(block.begin() + 4, block.end()));
    Bytes three;
    for (std::uint8_t code : {CMD_IDENTITY, CMD_LOCK_STATUS, CMD_POLL}) {
        const Bytes f = Request(code);
        three.insert(three.end(), f.begin(), f.end());
    }
    WriteAll(fd, three);
    const auto replies = ReadFrames(fd, 4);
    ASSERT_EQ(replies.size(), 4u);
    // The block reply carries the requested block number, 3, as its first payload byte.
    EXPECT_EQ(replies[0].payload.at(0), 3);
    EXPECT_EQ(replies[1].command, CMD_IDENTITY);
    EXPECT_EQ(replies[2].command, CMD_LOCK_STATUS);
    // A poll is answered with an ACK, not with its own command.
    EXPECT_EQ(replies[3].command, CMD_ACK);
    // This checks that the simulator logged all four requests, not only that four replies came
    // back.
    EXPECT_TRUE(sim.WaitForFrames(4, kSimWaitMs));
}

TEST_F(TcpTest, RepliesSplitAcrossTimedWritesArriveWhole)
{
    // The reply goes out in 3-byte writes 1 ms apart, with 2 stray bytes in front; ReadFrames
    // keeps reading until a whole frame parses, so one intact identity reply arrives.
    FaultSettings f;
    f.splitBytes = 3;
    f.splitGapMs = 1;
    f.garbageBytes = 2;
    sim.SetFaults(f);
    WriteAll(fd, Request(CMD_IDENTITY));
    const auto replies = ReadFrames(fd, 1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(std::string(replies[0].payload.begin(), replies[0].payload.end()), "VELMTROV316 V011");
}

TEST_F(TcpTest, DropAfterClosesTheConnectionAfterItsReply)
{
    FaultSettings f;
    // After its first answered frame the simulator drops the connection. ReadFrames asks for 2
    // frames so that it keeps reading past the reply and sees the close.
    f.dropAfterFrames = 1;
    sim.SetFaults(f);
    WriteAll(fd, Request(CMD_HANDSHAKE));
    bool closed = false;
    EXPECT_EQ(ReadFrames(fd, 2, &closed).size(), 1u);
    EXPECT_TRUE(closed);
    // The server still takes new clients.
    const int again = ConnectTcp(sim.TcpPort());
    ASSERT_GE(again, 0);
    WriteAll(again, Request(CMD_POLL));
    EXPECT_EQ(ReadFrames(again, 1).size(), 1u);
    ::close(again);
}

TEST_F(TcpTest, SeveralClientsAtOnce)
{
    // Three TCP clients, each on its own thread, and the in-process link on this thread each send
    // 40 requests at the same time; every request must be answered on its own link and logged.
    constexpr int kClients = 3, kRequests = 40;
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, so the counts need no lock; they are read only after
    // join.
    std::vector<std::size_t> counts(kClients);
    for (int c = 0; c < kClients; ++c)
        threads.emplace_back([&, c] {
            const int client = ConnectTcp(sim.TcpPort());
            for (int i = 0; i < kRequests; ++i) {
                // The gain frames carry 2 + c and i, so no two clients send the same frame.
                const Bytes gain = CM_MCS_GAIN(1, 2 + c, i).ToBytes(1);
                // A failed write ends that client's loop early, which then shows as a short count.
                if (::write(client, gain.data(), gain.size()) != static_cast<ssize_t>(gain.size()))
                    break;
                // One request at a time: the next is written only after this reply arrives or
                // ReadFrames gives up.
                counts[c] += ReadFrames(client, 1).size();
            }
            ::close(client);
        });
    auto local = sim.ConnectInProcess();
    for (int i = 0; i < kRequests; ++i)
        local->Write(Request(CMD_LEVELS));
    for (std::thread &t : threads)
        t.join();
    for (std::size_t n : counts)
        EXPECT_EQ(n, static_cast<std::size_t>(kRequests));
    EXPECT_EQ(ParseReplies(local->ReadAll()).size(), static_cast<std::size_t>(kRequests));
    // (3 + 1) * 40 = 160 frames, because one log holds the frames of every link.
    EXPECT_EQ(sim.FrameLog().size(), static_cast<std::size_t>((kClients + 1) * kRequests));
}

TEST_F(TcpTest, StopEndsServingAndStartResumes)
{
    // fd stays connected across Stop and Start, and the poll written after the restart must still
    // be answered.
    sim.Stop();
    EXPECT_FALSE(sim.Running());
    sim.Stop();  // twice is harmless
    ASSERT_TRUE(sim.Start());
    WriteAll(fd, Request(CMD_POLL));
    EXPECT_EQ(ReadFrames(fd, 1).size(), 1u);
}

TEST_F(TcpTest, OnALateWireFramesReachTheProcessorLateInTheirOrder)
{
    // With a late wire of 60 ms, the bytes read are held that long before the processor sees them;
    // clearing the faults right after must not reset this setting.
    sim.SetLateMs(60);
    sim.SetFaults({});  // the wire stays slow: lateness is no fault
    EXPECT_EQ(sim.LateMs(), 60);
    const auto written = std::chrono::steady_clock::now();
    Bytes both = Request(CMD_HANDSHAKE);
    const Bytes poll = Request(CMD_POLL);
    // The handshake is split after its third byte and the rest is sent together with the whole
    // poll, so the held bytes must still be rebuilt into two frames in order.
    WriteAll(fd, Bytes(both.begin(), both.begin() + 3));  // the first frame in two writes
    both.erase(both.begin(), both.begin() + 3);
    both.insert(both.end(), poll.begin(), poll.end());
    WriteAll(fd, both);
    ASSERT_TRUE(sim.WaitForFrames(2, kSimWaitMs));
    // Timed from before the first write, so the measured span covers the whole 60 ms hold.
    EXPECT_GE(std::chrono::steady_clock::now() - written, std::chrono::milliseconds(60));
    const auto log = sim.FrameLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].command, CMD_HANDSHAKE);
    EXPECT_EQ(log[1].command, CMD_POLL);
    const auto replies = ReadFrames(fd, 2);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].command, CMD_HANDSHAKE);

    // What a client writes just before it closes its end still arrives.
    const int closing = ConnectTcp(sim.TcpPort());
    ASSERT_GE(closing, 0);
    // The client closes straight after writing; its held bytes must still reach the processor as
    // the third logged frame.
    WriteAll(closing, Request(CMD_IDENTITY));
    ::close(closing);
    ASSERT_TRUE(sim.WaitForFrames(3, kSimWaitMs));
    EXPECT_EQ(sim.FrameLog()[2].command, CMD_IDENTITY);

    // Back to a quick wire: what comes next is taken as soon as it is read.
    sim.SetLateMs(0);
    WriteAll(fd, Request(CMD_IDENTITY));
    EXPECT_EQ(ReadFrames(fd, 1).size(), 1u);
}

// Here the I/O thread is running, so timed replies are written by that thread and Read waits for
// them instead of finding them already there.
TEST(InProcessTimed, DelayedAndHeldRepliesGoOutWhenDue)
{
    Simulator sim;
    ASSERT_TRUE(sim.Start());
    auto link = sim.ConnectInProcess();
    FaultSettings f;
    // Replies are delayed by 20 to 40 ms; the check below relies only on the 20 ms lower bound.
    f.delayMs = 20;
    f.delayMaxMs = 40;
    sim.SetFaults(f);
    const auto sent = std::chrono::steady_clock::now();
    link->Write(Request(CMD_HANDSHAKE));
    // Read blocks for up to kSimWaitMs waiting for the next chunk and gives an empty optional if
    // none comes.
    const auto reply = link->Read(kSimWaitMs);
    ASSERT_TRUE(reply);
    EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(20));
    EXPECT_EQ(ParseReplies(*reply).size(), 1u);

    // Held for merging, a lone reply still goes out once it has waited its hold time.
    f = {};
    // mergeFrames 5 holds replies until five are ready, but only two polls are sent, so the 10 ms
    // hold time is what sends them, both in one chunk.
    f.mergeFrames = 5;
    f.mergeHoldMs = 10;
    sim.SetFaults(f);
    link->Write(Request(CMD_POLL));
    link->Write(Request(CMD_POLL));
    const auto held = link->Read(kSimWaitMs);
    ASSERT_TRUE(held);
    EXPECT_EQ(ParseReplies(*held).size(), 2u);
}

class PtyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The symlink name holds the process id, so test processes that run at the same time do
        // not collide.
        symlink = (std::filesystem::temp_directory_path() / ("devsim-pty-" + std::to_string(::getpid()))).string();
        std::string error;
        // OpenPty makes the terminal and a symlink at this path that points to its device, which
        // the first test checks against PtyPath.
        ASSERT_TRUE(sim->OpenPty(symlink, &error)) << error;
        ASSERT_TRUE(sim->Start(&error)) << error;
    }
    int OpenClient()
    {
        // O_NOCTTY stops the test process from taking the terminal as its controlling terminal.
        const int client = ::open(symlink.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        EXPECT_GE(client, 0);
        return client;
    }

    std::string symlink;
    // Held by pointer so that a test can destroy the simulator partway through and check what the
    // destructor removes.
    std::unique_ptr<Simulator> sim = std::make_unique<Simulator>();
};

TEST_F(PtyTest, AFrameWrittenToTheTerminalGetsItsReply)
{
    EXPECT_EQ(std::filesystem::read_symlink(symlink).string(), sim->PtyPath());
    const int client = OpenClient();
    const Bytes hello = Request(CMD_HANDSHAKE);
    WriteAll(client, Bytes(hello.begin(), hello.begin() + 2));  // split ...
    Bytes rest(hello.begin() + 2, hello.end());
    const Bytes id = Request(CMD_IDENTITY);
    rest.insert(rest.end(), id.begin(), id.end());  // ... and merged
    WriteAll(client, rest);
    const auto replies = ReadFrames(client, 2);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].command, CMD_HANDSHAKE);
    EXPECT_EQ(replies[1].command, CMD_IDENTITY);
    ::close(client);

    // Bytes 0x0D and 0x0A pass unchanged: the terminal is raw.
    const int again = OpenClient();
    // The value's two bytes are 0x0A and 0x0D, which a terminal not in raw mode could change; the
    // word read back at offset 240 must be exactly the value sent.
    WriteAll(again, CM_MCS_GAIN(1, 2, 0x0A0D).ToBytes(1));
    EXPECT_EQ(ReadFrames(again, 1).size(), 1u);
    ::close(again);
    sim->WithProcessor([](Processor &p) { EXPECT_EQ(Word(p.State().program, 240), 0x0A0D); });

    sim.reset();
    EXPECT_FALSE(std::filesystem::is_symlink(symlink));  // removed with the simulator
}

TEST_F(PtyTest, ADroppedLineComesBackAsANewTerminal)
{
    const std::string first = sim->PtyPath();
    FaultSettings f;
    f.dropAfterFrames = 1;
    sim->SetFaults(f);
    const int client = OpenClient();
    WriteAll(client, Request(CMD_HANDSHAKE));
    bool closed = false;
    EXPECT_EQ(ReadFrames(client, 2, &closed).size(), 1u);  // the reply, then the hang-up
    EXPECT_TRUE(closed);
    // The new terminal was opened in the same step as the old one was dropped; the old client
    // still holds its end, so the new one has another name.
    const std::string second = sim->PtyPath();
    // The old client has not closed its end yet, so the new terminal cannot reuse its name.
    EXPECT_NE(second, first);
    EXPECT_EQ(std::filesystem::read_symlink(symlink).string(), second);
    ::close(client);
    // The symlink now leads to the new terminal, and a poll sent there is answered.
    const int next = OpenClient();
    WriteAll(next, Request(CMD_POLL));
    EXPECT_EQ(ReadFrames(next, 1).size(), 1u);
    ::close(next);
}

}  // namespace
}  // namespace devsim::test
