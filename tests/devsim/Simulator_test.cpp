// The simulator's frame handling and fault injection, in process and without its I/O thread.

#include "SimTestUtil.h"

#include "devsim/SimTrace.h"

namespace devsim::test {
namespace {

// Uses the base fixture's link without starting the I/O thread, so each Write is handled on the
// test's thread and its replies are ready as soon as it returns.
class SimulatorTest : public InProcessTest {
protected:
    // Each call starts from default FaultSettings, so any setting the lambda does not touch is
    // back at its default, and settings do not carry over between steps.
    void SetFaults(void (*change)(FaultSettings &))
    {
        FaultSettings f;
        change(f);
        sim.SetFaults(f);
    }
    // Every piece the simulator wrote, as written.
    std::vector<Bytes> Chunks()
    {
        std::vector<Bytes> chunks;
        // Read(0) does not wait: it gives one chunk per write the simulator made and an empty
        // optional once none are left, which ends the loop.
        while (auto chunk = link->Read(0))
            chunks.push_back(*chunk);
        return chunks;
    }
};

TEST_F(SimulatorTest, SplitAndMergedRequestsAreReassembled)
{
    const Bytes hello = Request(CMD_HANDSHAKE);
    // The handshake is fed as 3 bytes, then 4, then the rest; nothing is answered until the last
    // piece completes the frame.
    link->Write(std::span(hello).first(3));
    link->Write(std::span(hello).subspan(3, 4));
    EXPECT_TRUE(Chunks().empty());
    link->Write(std::span(hello).subspan(7));
    EXPECT_EQ(ParseReplies(link->ReadAll()).size(), 1u);

    // Three frames in one write, with stray bytes (and a false start) before them.
    Bytes merged = {0x55, 0x10, 0x10, 0x02, 0x00};
    for (std::uint8_t code : {CMD_HANDSHAKE, CMD_IDENTITY, CMD_POLL}) {
        const Bytes f = Request(code);
        merged.insert(merged.end(), f.begin(), f.end());
    }
    link->Write(merged);
    const std::vector<Bytes> chunks = Chunks();
    ASSERT_EQ(chunks.size(), 3u);  // one write per reply
    // Chunk 0 is the handshake reply; the stray bytes and the false start in front of it produced
    // no reply of their own.
    EXPECT_EQ(ParseReplies(chunks[1]).at(0).command, CMD_IDENTITY);
    EXPECT_EQ(ParseReplies(chunks[2]).at(0).command, CMD_ACK);
}

TEST_F(SimulatorTest, FrameLogRecordsEveryFrameAndWhetherItWasAnswered)
{
    // With device id 3, the frame sent to address 4 is logged but not answered.
    sim.WithProcessor([](Processor &p) { p.State().deviceId = 3; });
    Send(Request(CMD_HANDSHAKE, {}, 3));
    Send(Request(CMD_HANDSHAKE, {}, 4));  // another device's
    Bytes damaged = Request(CMD_GAIN, {2, 0x10, 0x01}, 3);
    damaged.back() ^= 0x5A;  // a wrong checksum: logged, not answered, not applied
    EXPECT_TRUE(Send(damaged).empty());
    // The byte at offset 240 keeps its earlier value, so the damaged gain frame was not applied.
    EXPECT_EQ(Program()[240], 0x18);

    const std::vector<LoggedFrame> log = sim.FrameLog();
    ASSERT_EQ(log.size(), 3u);
    // Sequence numbers start at 1.
    EXPECT_EQ(log[0].sequence, 1u);
    EXPECT_EQ(log[0].command, CMD_HANDSHAKE);
    EXPECT_EQ(log[0].destination, 3);
    EXPECT_TRUE(log[0].answered);
    EXPECT_FALSE(log[1].answered);
    EXPECT_EQ(log[2].payload, Bytes({2, 0x10, 0x01}));  // a 0x10 in the payload needs no escape
    EXPECT_FALSE(log[2].checksumOk);
    EXPECT_EQ(log[2].bytes, damaged);
    // Each entry records the id of the link it came in on.
    EXPECT_EQ(log[2].link, link->Id());
    sim.ClearFrameLog();
    EXPECT_TRUE(sim.FrameLog().empty());
}

TEST_F(SimulatorTest, SilenceAllOrAfterNFrames)
{
    // silent answers nothing. silentAfterFrames 2 counts from when it is set, as the first Send
    // after it is answered, so two frames get replies and the third gets none until the faults are
    // cleared.
    SetFaults([](FaultSettings &f) { f.silent = true; });
    EXPECT_TRUE(Send(Request(CMD_HANDSHAKE)).empty());
    SetFaults([](FaultSettings &f) { f.silentAfterFrames = 2; });
    EXPECT_EQ(Send(Request(CMD_HANDSHAKE)).size(), 1u);
    EXPECT_EQ(Send(Request(CMD_POLL)).size(), 1u);
    EXPECT_TRUE(Send(Request(CMD_POLL)).empty());
    sim.SetFaults({});
    EXPECT_EQ(Send(Request(CMD_POLL)).size(), 1u);
}

TEST_F(SimulatorTest, WrongSourceBadChecksumAndIdentity)
{
    SetFaults([](FaultSettings &f) {
        // Replies claim source 2 and carry a wrong checksum; ParseReplies still returns such a
        // frame, with checksumOk false, so its payload can be checked.
        f.wrongSource = 2;
        f.badChecksum = true;
    });
    sim.WithProcessor([](Processor &p) { p.State().identity = "VELMTROV316 V010"; });
    const ReplyFrame id = Ask(CMD_IDENTITY);
    EXPECT_EQ(id.source, 2);
    EXPECT_FALSE(id.checksumOk);
    EXPECT_EQ(std::string(id.payload.begin(), id.payload.end()), "VELMTROV316 V010");
}

TEST_F(SimulatorTest, GarbageSplitAndMergedReplies)
{
    SetFaults([](FaultSettings &f) { f.garbageBytes = 5; });
    link->Write(Request(CMD_HANDSHAKE));
    Bytes chunk = link->Read(0).value_or(Bytes{});
    // The 5 stray bytes and the 9-byte handshake reply arrive in a single chunk.
    ASSERT_EQ(chunk.size(), 5u + 9u);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(chunk[i], 0x10);
    EXPECT_EQ(ParseReplies(chunk).size(), 1u);

    SetFaults([](FaultSettings &f) { f.splitBytes = 4; });
    // In 4-byte writes the 25 bytes make six pieces of 4 and a last piece of 1, seven pieces in
    // all.
    link->Write(Request(CMD_IDENTITY));  // a 25-byte reply
    std::vector<Bytes> pieces = Chunks();
    ASSERT_EQ(pieces.size(), 7u);
    EXPECT_EQ(pieces[0].size(), 4u);
    EXPECT_EQ(pieces[6].size(), 1u);

    // With mergeFrames 3 the first two replies are held, and the third reply sends all three in a
    // single write.
    SetFaults([](FaultSettings &f) { f.mergeFrames = 3; });
    link->Write(Request(CMD_POLL));
    link->Write(Request(CMD_POLL));
    EXPECT_TRUE(Chunks().empty());  // held
    link->Write(Request(CMD_LOCK_STATUS));
    pieces = Chunks();
    ASSERT_EQ(pieces.size(), 1u);
    const std::vector<ReplyFrame> replies = ParseReplies(pieces[0]);
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[2].command, CMD_LOCK_STATUS);
}

TEST_F(SimulatorTest, RefusedCommandsAreNeitherAnsweredNorApplied)
{
    // Refused commands get no reply and change nothing, so the gain of 300 is not stored; a
    // command not on the list, such as the delay, is still acknowledged.
    SetFaults([](FaultSettings &f) { f.refused = {CMD_GAIN, CMD_SYSTEM_PARAMS}; });
    EXPECT_TRUE(Send(CM_MCS_GAIN(1, 2, 300).ToBytes(1)).empty());
    EXPECT_TRUE(Send(Request(CMD_SYSTEM_PARAMS)).empty());
    EXPECT_EQ(Program()[240], 0x18);
    EXPECT_EQ(Ask(CM_MCS_DELAY(1, 2, 5)).command, CMD_ACK);
}

TEST_F(SimulatorTest, AStalledReplyAndEveryLaterOneWaitUntilTheStallEnds)
{
    // A stalled command is applied at once but its reply is held, and every later reply queues
    // behind it, even though the log already marks the later frame as answered.
    SetFaults([](FaultSettings &f) { f.stalled = {CMD_GAIN}; });
    EXPECT_TRUE(Send(CM_MCS_GAIN(1, 2, 300).ToBytes(1)).empty());
    EXPECT_EQ(Word(Program(), 240), 300);  // done at once
    EXPECT_TRUE(Send(Request(CMD_IDENTITY)).empty());
    EXPECT_TRUE(sim.FrameLog().at(1).answered);

    // Clearing the faults sends the held replies, in the order their frames came in.
    SetFaults([](FaultSettings &) {});
    const std::vector<ReplyFrame> replies = ParseReplies(link->ReadAll());
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].command, CMD_ACK);
    EXPECT_EQ(replies[1].command, CMD_IDENTITY);
    EXPECT_EQ(Ask(CMD_POLL).command, CMD_ACK);
}

TEST_F(SimulatorTest, DropAfterNFramesClosesTheLinkOnce)
{
    // The link is dropped right after the second reply; anything written to it later is neither
    // answered nor logged.
    SetFaults([](FaultSettings &f) { f.dropAfterFrames = 2; });
    EXPECT_EQ(Send(Request(CMD_HANDSHAKE)).size(), 1u);
    EXPECT_FALSE(link->Dropped());
    EXPECT_EQ(Send(Request(CMD_IDENTITY)).size(), 1u);  // the last frame is still answered
    EXPECT_TRUE(link->Dropped());
    EXPECT_TRUE(Send(Request(CMD_POLL)).empty());
    EXPECT_EQ(sim.FrameLog().size(), 2u);
    // A new link is served: the fault has fired.
    auto again = sim.ConnectInProcess();
    again->Write(Request(CMD_POLL));
    again->Write(Request(CMD_POLL));
    again->Write(Request(CMD_POLL));
    EXPECT_EQ(ParseReplies(again->ReadAll()).size(), 3u);
    EXPECT_FALSE(again->Dropped());
}

// A processor that keeps only what a download wrote ends its last program and preset blocks early.
TEST_F(SimulatorTest, LastBlocksCarryOnlyTheImageBytesAsked)
{
    // 38 bytes from offset 500 in the program and in preset 2 are set to 0x40 upward, so each byte
    // sent shows which image byte it came from.
    sim.WithProcessor([](Processor &p) {
        ProcessorState &s = p.State();
        for (std::size_t i = 0; i < 38; ++i)
            s.program[500 + i] = s.presets[2][500 + i] = static_cast<std::uint8_t>(0x40 + i);
        s.stored[2] = true;
    });
    // Only 28 image bytes go into the last program block; the reply is compared byte for byte,
    // checksum included.
    SetFaults([](FaultSettings &f) { f.lastBlockBytes = 28; });
    link->Write(Request(CMD_READ_PROGRAM_BLOCK, {10}));
    EXPECT_EQ(link->ReadAll(), Bytes({0x10, 0x02, 0x01, 0x00, 0x1E, 0x24, 0x0A, 0x40, 0x41, 0x42, 0x43, 0x44, 0x45,
                                      0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52,
                                      0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x10, 0x03, 0x30}));
    // Block 9 is not the last block, so its payload keeps all 51 bytes.
    EXPECT_EQ(Ask(CMD_READ_PROGRAM_BLOCK, {9}).payload.size(), 51u);  // the other blocks stay whole
    Ask(CMD_SELECT_PRESET, {3});
    // A different count, 27, for the preset block shows that the setting is used as given for
    // either image.
    SetFaults([](FaultSettings &f) { f.lastBlockBytes = 27; });
    link->Write(Request(CMD_READ_PRESET_BLOCK, {10}));
    EXPECT_EQ(link->ReadAll(), Bytes({0x10, 0x02, 0x01, 0x00, 0x1D, 0x28, 0x0A, 0x40, 0x41, 0x42, 0x43, 0x44, 0x45,
                                      0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52,
                                      0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x10, 0x03, 0x64}));
    sim.SetFaults({});
    // Without the fault, the last preset block carries 39 payload bytes.
    EXPECT_EQ(Ask(CMD_READ_PRESET_BLOCK, {10}).payload.size(), 39u);
}

TEST_F(SimulatorTest, TraceNamesFramesInBothDirections)
{
    std::vector<std::string> lines;
    // The callback runs during Send on this thread, so the lines can go straight into a local
    // vector.
    sim.SetTrace([&](const std::string &line) { lines.push_back(line); });
    Send(Request(CMD_READ_PROGRAM_BLOCK, {0}));
    SetFaults([](FaultSettings &f) { f.silent = true; });
    Send(Request(CMD_POLL));
    // Four lines: the block request and its reply, then the poll and a line saying that silence
    // kept its reply back.
    ASSERT_EQ(lines.size(), 4u);
    // An incoming line starts with "<-", names the link as mem with its id, shows the frame in
    // hex, then the command name.
    EXPECT_EQ(lines[0], "<- [mem " + std::to_string(link->Id()) + "] " + HexBytes(Request(CMD_READ_PROGRAM_BLOCK, {0})) +
                            "  READ_PROGRAM_BLOCK");
    EXPECT_EQ(lines[1].substr(0, 3), "-> ");
    EXPECT_NE(lines[1].find("PROGRAM_BLOCK"), std::string::npos);
    EXPECT_NE(lines[3].find("silent"), std::string::npos);
}

}  // namespace
}  // namespace devsim::test
