/*
 * Tests of SendQueue, which holds the frames given to a link while one frame is out. A waiting
 * frame for the same target is replaced by a later one, in its place, unless either frame is
 * keep-duplicates or a keep-duplicates frame lies between them. The frame already out is never
 * replaced. Frames are built with BuildDeviceFrame through small helpers. The tests check each
 * result of Give, then follow Next, Failed, Clear and Reset and the Taken and Gone counters. A
 * failure or an overflow makes the queue refuse until a frame completes or Reset is called.
 */
#include "device/SendQueue.h"

#include "device/LCmd.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds a frame whose first field is 0 at the given address, which defaults to 1, so two frames
// only aim at different devices when a test passes another address.
BSTM Cmd(std::uint8_t command, BSTM payload, std::uint8_t address = 1)
{
    return BuildDeviceFrame(0, address, command, payload);
}
// The channel leads the payload, so the table below treats two GAIN frames with different first
// bytes as different targets.
BSTM Gain(std::uint8_t ch, std::uint8_t value, std::uint8_t address = 1) { return Cmd(CMD_GAIN, {ch, value, 0}, address); }
BSTM Mute(std::uint8_t ch, std::uint8_t on) { return Cmd(CMD_MUTE, {ch, on}); }
// Channel and band lead the payload and the tail is fixed, so only those two bytes and the gain
// differ between PEQ frames here.
BSTM Peq(std::uint8_t ch, std::uint8_t band, std::uint8_t gain) { return Cmd(CMD_PEQ, {ch, band, gain, 0, 170, 0, 50, 0, 0}); }
BSTM Mode(std::uint8_t mode) { return Cmd(CMD_WORK_MODE, {mode, 0}); }

// One frame handed to Give, with keep marking a keep-duplicates frame that is never merged.
struct Give {
    BSTM frame;
    bool keep = false;
};

// queued lists the frames expected to wait, in order, after every frame in given was handed over.
struct MergeCase {
    const char *name;
    std::vector<Give> given;  // while a frame is out
    std::vector<BSTM> queued;
};

// A replacing frame takes the old frame's position: GAIN, MUTE, GAIN ends as the second GAIN
// followed by the MUTE.
TEST(SendQueue, CoalescingTable)
{
    const MergeCase cases[] = {
        {"GAIN Out 1 then GAIN Out 2: both kept", {{Gain(2, 1)}, {Gain(3, 2)}}, {Gain(2, 1), Gain(3, 2)}},
        {"GAIN, MUTE, GAIN: the second GAIN takes the first one's place",
         {{Gain(2, 1)}, {Mute(2, 1)}, {Gain(2, 3)}},
         {Gain(2, 3), Mute(2, 1)}},
        {"alternating edits leave one frame per parameter",
         {{Gain(2, 1)}, {Gain(3, 1)}, {Peq(2, 0, 1)}, {Gain(2, 2)}, {Gain(3, 2)}, {Peq(2, 0, 2)}, {Gain(2, 3)}},
         {Gain(2, 3), Gain(3, 2), Peq(2, 0, 2)}},
        {"the same channel twice: the latest value", {{Gain(2, 1)}, {Gain(2, 9)}}, {Gain(2, 9)}},
        {"a run of edits collapses", {{Gain(4, 1)}, {Gain(4, 2)}, {Gain(4, 3)}, {Gain(4, 4)}}, {Gain(4, 4)}},
        {"keep-duplicates frames stay", {{Gain(2, 1)}, {Gain(2, 2), true}}, {Gain(2, 1), Gain(2, 2)}},
        {"a keep-duplicates frame is never replaced", {{Gain(2, 1), true}, {Gain(2, 2)}}, {Gain(2, 1), Gain(2, 2)}},
        {"never across a keep-duplicates frame (a store between)",
         {{Gain(2, 1)}, {Cmd(CMD_STORE_PRESET, {3}), true}, {Gain(2, 2)}},
         {Gain(2, 1), Cmd(CMD_STORE_PRESET, {3}), Gain(2, 2)}},
        {"behind the keep-duplicates frame edits merge again",
         {{Gain(2, 1)}, {Cmd(CMD_STORE_PRESET, {3}), true}, {Gain(2, 2)}, {Gain(3, 1)}, {Gain(2, 5)}},
         {Gain(2, 1), Cmd(CMD_STORE_PRESET, {3}), Gain(2, 5), Gain(3, 1)}},
        {"PEQ: other band kept", {{Peq(2, 0, 1)}, {Peq(2, 1, 1)}}, {Peq(2, 0, 1), Peq(2, 1, 1)}},
        {"PEQ: other channel kept", {{Peq(2, 0, 1)}, {Peq(3, 0, 1)}}, {Peq(2, 0, 1), Peq(3, 0, 1)}},
        {"PEQ: same channel and band replaced", {{Peq(2, 4, 1)}, {Peq(2, 4, 7)}}, {Peq(2, 4, 7)}},
        {"another device address is another target",
         {{Gain(2, 1, 1)}, {Gain(2, 1, 2)}},
         {Gain(2, 1, 1), Gain(2, 1, 2)}},
        {"a command without target: latest wins", {{Mode(1)}, {Mode(2)}}, {Mode(2)}},
    };
    for (const MergeCase &c : cases) {
        SendQueue q;
        // The poll goes out at once and holds the link, so every given frame waits and may merge.
        ASSERT_EQ(q.Give(Cmd(CMD_POLL, {}), false), SendQueue::Given::SendNow);
        for (const Give &g : c.given)
            q.Give(g.frame, g.keep);
        // Frames returns a deque, copied into a vector to compare with the expected list.
        const std::deque<BSTM> frames = q.Frames();
        EXPECT_EQ(std::vector<BSTM>(frames.begin(), frames.end()), c.queued) << c.name;
    }
}

TEST(SendQueue, FromIdle)
{
    SendQueue q;
    EXPECT_EQ(q.Give(Gain(2, 1), false), SendQueue::Given::SendNow) << "idle: out at once";
    EXPECT_TRUE(q.Busy());
    // Gain(2, 3) then replaces Gain(2, 2) because that frame only waits.
    EXPECT_EQ(q.Give(Gain(2, 2), false), SendQueue::Given::Queued) << "the frame out is never replaced";
    EXPECT_EQ(q.Give(Gain(2, 3), false), SendQueue::Given::Replaced);
    EXPECT_EQ(q.Next(), Gain(2, 3));
    EXPECT_TRUE(q.Busy());
    // Nothing waits once Next has handed out Gain(2, 3), so a frame for the same target is
    // appended.
    EXPECT_EQ(q.Give(Gain(2, 4), false), SendQueue::Given::Queued) << "the designated frame went out: append";
    EXPECT_EQ(q.Next(), Gain(2, 4));
    // An empty queue yields nullopt from Next and leaves the link idle.
    EXPECT_EQ(q.Next(), std::nullopt);
    EXPECT_FALSE(q.Busy());
}

TEST(SendQueue, RefusesAfterAFailureUntilAFrameCompletes)
{
    SendQueue q;
    // The first frame goes out and the second waits.
    q.Give(Gain(2, 1), true);
    q.Give(Gain(2, 2), true);
    q.Failed();
    EXPECT_EQ(q.Give(Gain(2, 3), true), SendQueue::Given::Dropped);
    EXPECT_TRUE(q.Busy()) << "stuck until a frame completes or the link is closed";
    // Next completes the frame out, lifts the refusal and returns the waiting frame.
    EXPECT_EQ(q.Next(), Gain(2, 2)) << "a late answer completes: the queue goes on";
    EXPECT_EQ(q.Give(Gain(2, 4), true), SendQueue::Given::Queued);
}

TEST(SendQueue, AFullQueueOverflowsAndThenRefuses)
{
    SendQueue q;
    q.Give(Gain(2, 0), true);
    // With the first frame out, MaxQueued keep-duplicates frames fill the queue.
    for (std::size_t i = 0; i < SendQueue::MaxQueued; ++i)
        ASSERT_EQ(q.Give(Gain(2, static_cast<std::uint8_t>(i)), true), SendQueue::Given::Queued);
    // No waiting frame can be merged with, so the frame is refused and the size stays at
    // MaxQueued.
    EXPECT_EQ(q.Give(Gain(2, 7), false), SendQueue::Given::Overflow) << "keep-duplicates frames are never replaced";
    EXPECT_EQ(q.Give(Gain(3, 0), false), SendQueue::Given::Dropped) << "refused after the overflow";
    EXPECT_EQ(q.Size(), SendQueue::MaxQueued);

    SendQueue edits;
    edits.Give(Gain(2, 0), true);
    // Channel is i >> 8 and band is the low byte of i, so each edit has its own target while i
    // stays below 65536.
    for (std::size_t i = 0; i < SendQueue::MaxQueued; ++i)
        ASSERT_EQ(edits.Give(Cmd(CMD_PEQ, {static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i), 0}), false),
                  SendQueue::Given::Queued);  // 1024 (channel, band) pairs
    // Channel 0, band 9 matches the edit queued at i = 9, so it is replaced even though the queue
    // is full.
    EXPECT_EQ(edits.Give(Cmd(CMD_PEQ, {0, 9, 1}), false), SendQueue::Given::Replaced) << "a full queue still merges";
    EXPECT_EQ(edits.Give(Gain(3, 0), false), SendQueue::Given::Overflow);
}

TEST(SendQueue, ClearDropsWaitingFramesResetForgetsEverything)
{
    SendQueue q;
    q.Give(Gain(2, 0), false);
    q.Give(Gain(3, 0), false);
    q.Give(Gain(4, 0), false);
    // Clear drops only the waiting frames, so the frame out keeps the link busy and the next Give
    // queues.
    q.Clear();
    EXPECT_EQ(q.Size(), 0u);
    EXPECT_TRUE(q.Busy());
    EXPECT_EQ(q.Give(Gain(4, 1), false), SendQueue::Given::Queued);

    q.Failed();
    // Reset clears both the busy state and the refusal left by Failed.
    q.Reset();
    EXPECT_FALSE(q.Busy());
    EXPECT_FALSE(q.Refusing());
    EXPECT_EQ(q.Size(), 0u);
    EXPECT_EQ(q.Give(Gain(4, 2), false), SendQueue::Given::SendNow);
}

// Each frame is counted once, in the order it leaves: whoever gave the frame numbered n (from 0)
// can tell that it still waits while Gone() <= n.
TEST(SendQueue, CountsTheFramesTakenAndGoneInTheOrderTheyLeave)
{
    // Taken counts frames sent at once or queued. Gone counts frames that left or were dropped by
    // Clear. Replaced and refused frames count in neither.
    SendQueue q;
    const BSTM store = Cmd(CMD_STORE_PRESET, {3});
    struct Step {
        const char *name;
        std::function<void()> act;
        std::uint64_t taken, gone;
    };
    const Step steps[] = {
        {"sent at once", [&] { q.Give(Gain(2, 0), false); }, 1, 1},
        {"queued", [&] { q.Give(Gain(3, 0), false); }, 2, 1},
        {"takes a waiting edit's place: not counted again", [&] { q.Give(Gain(3, 1), false); }, 2, 1},
        {"the store queued, numbered 2", [&] { q.Give(store, true); }, 3, 1},
        {"the edit goes out: the store still waits", [&] { q.Next(); }, 3, 2},
        {"the link gives the edit up", [&] { q.Failed(); }, 3, 2},
        {"refused after the failure: not counted", [&] { q.Give(Gain(5, 0), true); }, 3, 2},
        {"the store goes out", [&] { ASSERT_EQ(q.Next(), store); }, 3, 3},
        {"queued again", [&] { q.Give(Gain(5, 1), true); }, 4, 3},
        {"and again", [&] { q.Give(Gain(6, 1), true); }, 5, 3},
        {"dropped by Clear: gone, never to be sent", [&] { q.Clear(); }, 5, 5},
        {"Reset: the count goes on", [&] { q.Reset(); }, 5, 5},
        {"sent at once after Reset", [&] { q.Give(Gain(2, 1), true); }, 6, 6},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(q.Taken(), step.taken) << step.name;
        EXPECT_EQ(q.Gone(), step.gone) << step.name;
    }
}

TEST(SendQueue, ShortFramesAreNeverTakenForOneAnother)
{
    // Three raw bytes are not taken as the same target even when equal. Frames for the same
    // command with empty payloads are the same target, but an empty payload and a one-byte payload
    // are not.
    EXPECT_FALSE(SendQueue::SameTarget({0x10, 0x02, 0x00}, {0x10, 0x02, 0x00}));
    EXPECT_TRUE(SendQueue::SameTarget(Cmd(CMD_GAIN, {}), Cmd(CMD_GAIN, {})));
    EXPECT_FALSE(SendQueue::SameTarget(Cmd(CMD_GAIN, {}), Cmd(CMD_GAIN, {2})));
}

}  // namespace
