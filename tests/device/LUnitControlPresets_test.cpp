/*
 * Tests how the device model keeps presets as bytes: the preset string and file, applying a preset
 * body with every setting sent in order and out-of-range values brought into range, preset names
 * and flags, the list rows, reading the program or a stored preset in numbered blocks, the EEPROM
 * header, and the unit file and its path. Block and BlockOf build block payloads; each test gets
 * its own temporary folder, and the fixture's model and fake host serve most checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "FakeDeviceHost.h"
#include "device/GlobalConstants.h"
#include "device/LUnitControl.h"
#include "platform/os/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

// Raw bytes of an image; offsets from 2 onward are what a preset body carries (bodyOf takes bytes
// 2 to 527, 526 bytes).
const std::uint8_t *BytesOf(const ParameterImage &image) { return reinterpret_cast<const std::uint8_t *>(&image); }

BSTM ToBytes(std::string_view s) { return BSTM(s.begin(), s.end()); }

std::string ReadFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Block b of a read: the block number, then `size` bytes of `fill`.
BSTM Block(int b, std::size_t size, std::uint8_t fill)
{
    // size + 1 so byte 0 holds the block number; e.g. Block(10, 38, x) is 39 bytes.
    BSTM payload(size + 1, fill);
    payload[0] = static_cast<std::uint8_t>(b);
    return payload;
}

// Block b carrying image bytes 50 b on of `source`.
BSTM BlockOf(const std::uint8_t *source, int b)
{
    // Blocks carry ImageBlockSize bytes each from b * ImageBlockSize; the last carries only what
    // remains of the image, which the tests' whole reads send as 38 bytes.
    const std::size_t start = static_cast<std::size_t>(b) * ImageBlockSize;
    const std::size_t size = std::min(ImageBlockSize, ParameterImageSize - start);
    BSTM payload{static_cast<std::uint8_t>(b)};
    payload.insert(payload.end(), source + start, source + start + size);
    return payload;
}

class LUnitControlPresetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pid plus test name keeps runs of this binary, and tests within it, from sharing a
        // folder; TearDown removes it whatever the test left.
        dir = fs::temp_directory_path() /
              ("device-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A model with something changed on every side.
    void Edit(LUnitControl &m)
    {
        m.SetPresetName(ToBytes("Live Show 2024"));
        m.SetGain(ChInA, 300);
        m.SetLinkMask(ChInA, 3);
        m.SetPolarity(ChOut2, 1);
        m.SetMute(ChOut4, 1);
        m.SetPeqBand(ChOut4, 8, PeqBandRecord{130, 250, 60, 2}, 1);
        m.SetCompressor(ChOut3, CompressorRecord{15, 9, 99, 200});
        m.SetChannelName(ChInB, "Vox");
    }

    FakeDeviceHost host;
    LUnitControl model{host};
    fs::path dir;
};

TEST_F(LUnitControlPresetsTest, PresetStringOfTheFactoryImage)
{
    // 542 bytes: 16 header bytes, then the 526-byte body, which is the image from byte 2 (checked
    // below).
    const std::string text = model.ToPresetString();
    ASSERT_EQ(text.size(), 542u);
    EXPECT_EQ(text.substr(0, 16), "*VELMTROV316V011");
    EXPECT_EQ(text.substr(16, 14), "Default Preset");
    // The same two bytes sit at four offsets 88 apart in the factory image.
    for (std::size_t offset : {254u, 342u, 430u, 518u}) {
        EXPECT_EQ(static_cast<std::uint8_t>(text[offset]), 0x18) << offset;
        EXPECT_EQ(static_cast<std::uint8_t>(text[offset + 1]), 0x01) << offset;
    }
    EXPECT_EQ(std::memcmp(text.data() + 16, BytesOf(model.GetImage()) + 2, 526), 0);
}

TEST_F(LUnitControlPresetsTest, ApplyPresetStoresTheBodyAndSendsEverySettingInOrder)
{
    LUnitControl source(host);
    Edit(source);
    // substr(16) drops the header, leaving the 526-byte body ApplyPreset takes.
    BSTM body = ToBytes(source.ToPresetString().substr(16));
    // Body index 515 is image byte 517, which ends up as the high byte of In A's band-bypass word,
    // so the word reads 0xFF00 while no In A band frame carries a bypass bit.
    body[514 + 1] = 0xFF;  // In A band-bypass bits 8 to 15: stored, but select no band

    // Set before the apply; the checks below show the delay unit and output EQ bypass mask survive
    // it.
    model.SetDelayUnit(2);
    model.SetEqBypassMask(ChOut1, 5);
    host.Clear();
    host.ControlsUpdating = true;  // a preset is sent whatever the window is doing
    ASSERT_TRUE(model.ApplyPreset(body));

    const ParameterImage &image = model.GetImage();
    EXPECT_EQ(std::memcmp(BytesOf(image) + 2, body.data(), 526), 0);
    EXPECT_EQ(image.InputBandBypass[0], 0xFF00);
    EXPECT_EQ(image.DelayUnit, 2);
    EXPECT_EQ(image.OutputEqBypassMask, 5);
    EXPECT_EQ(model.GetLinkMask(ChInA), 3);
    EXPECT_EQ(model.GetGain(ChInB), 0);  // the stored link mask propagates nothing

    // Expected order: the name, then 7 frames per input and 9 per output, then 6 mutes and 52 band
    // frames: 1 + 14 + 36 + 6 + 52 = 109.
    std::vector<std::uint8_t> expected = {CMD_PRESETNAME};
    for (int i = 0; i < 2; ++i)
        expected.insert(expected.end(), {CMD_CHANNEL_NAME, CMD_HIGH_PASS, CMD_LOW_PASS, CMD_GAIN, CMD_POLARITY,
                                         CMD_DELAY, CMD_LINK});
    for (int i = 0; i < 4; ++i)
        expected.insert(expected.end(), {CMD_CHANNEL_NAME, CMD_MATRIX, CMD_HIGH_PASS, CMD_LOW_PASS, CMD_COMP, CMD_GAIN,
                                         CMD_POLARITY, CMD_DELAY, CMD_LINK});
    expected.insert(expected.end(), 6, CMD_MUTE);
    expected.insert(expected.end(), 52, CMD_PEQ);
    ASSERT_EQ(host.Sent.size(), 109u);
    for (std::size_t i = 0; i < host.Sent.size(); ++i) {
        EXPECT_EQ(host.Sent[i].Command.GetCommand(), expected[i]) << i;
        EXPECT_EQ(host.Sent[i].KeepDuplicates, 1) << i;
        EXPECT_EQ(host.Sent[i].Framed, 1) << i;
    }
    EXPECT_EQ(host.Sent[0].Command.GetPayload(), ToBytes("Live Show 2024"));
    // Index 7 is In A's last frame (1 + 6); payloads begin with a channel code: 0 for In A, 1 for
    // In B, and 3 and 5 for Out 2 and Out 4 as seen below.
    EXPECT_EQ(host.Sent[7].Command.GetPayload(), (BSTM{0, 3}));  // In A link
    // Index 8 starts In B: code 1, then the 8-byte name padded with zeros.
    EXPECT_EQ(host.Sent[8].Command.GetPayload(), ToBytes(std::string_view("\1Vox\0\0\0\0\0", 9)));
    // Outputs start at 15; Out 2 is the second (+9) and polarity its seventh frame (+6).
    EXPECT_EQ(host.Sent[15 + 9 + 6].Command.GetPayload(), (BSTM{3, 1}));                   // Out 2 polarity
    // Mutes start at 15 + 36 = 51; Out 4's is the sixth.
    EXPECT_EQ(host.Sent[15 + 36 + 5].Command.GetPayload(), (BSTM{5, 1}));                  // Out 4 muted
    // Bands start at 57; the first 8 are In A's, whose last byte stays 0 despite the 0xFF bypass
    // byte.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(host.Sent[57 + i].Command.GetPayload().back(), 0) << "In A band " << i;
    // The last frame is Out 4 band 8 with the record Edit set: 130 and 250 as low-byte-first
    // pairs, 60, 2, then the final argument 1.
    EXPECT_EQ(host.Sent[108].Command.GetPayload(), (BSTM{5, 8, 130, 0, 250, 0, 60, 2, 1}));

    // A body that is too short is refused without reading past it.
    host.Clear();
    // 525 is one byte short of a body.
    EXPECT_FALSE(model.ApplyPreset(BSTM(525, 0x55)));
    EXPECT_TRUE(host.Sent.empty());
}

// A body that puts a ranged value past its range is opened all the same: that value is stored and
// sent brought into its range (a number as the largest in it, a mask without the bits that name no
// channel of its side), and everything else exactly as the body holds it. Every value at the top
// of its range goes in unchanged.
TEST_F(LUnitControlPresetsTest, ApplyPresetBringsValuesOutsideTheirRangesIntoThem)
{
    struct Case {
        const char *name;
        void (*change)(ParameterImage &);   // past the range
        void (*brought)(ParameterImage &);  // what is stored and sent instead
    };
    // Masks keep only their side's channel bits: inputs 0x0106 & 3 = 2, outputs 0x0105 & 15 = 5,
    // output source 6 & 3 = 2, mutes 0xFF & 3 = 3 and 0x1A & 15 = 0xA; numbers fall to the top of
    // their range, e.g. delay 32641 to 32640 and low-pass 0x8000 to 300.
    const Case cases[] = {
        {.name = "band gain",
         .change = [](ParameterImage &i) { i.Inputs[0].Peq[0].Gain = 241; },
         .brought = [](ParameterImage &i) { i.Inputs[0].Peq[0].Gain = 240; }},
        {.name = "band frequency",
         .change = [](ParameterImage &i) { i.Outputs[3].Peq[8].Freq = 301; },
         .brought = [](ParameterImage &i) { i.Outputs[3].Peq[8].Freq = 300; }},
        {.name = "band Q",
         .change = [](ParameterImage &i) { i.Inputs[1].Peq[7].Q = 255; },
         .brought = [](ParameterImage &i) { i.Inputs[1].Peq[7].Q = 100; }},
        {.name = "band type",
         .change = [](ParameterImage &i) { i.Outputs[0].Peq[0].Type = 7; },
         .brought = [](ParameterImage &i) { i.Outputs[0].Peq[0].Type = 6; }},
        {.name = "high-pass slope",
         .change = [](ParameterImage &i) { i.Inputs[0].HighPass.Type = 21; },
         .brought = [](ParameterImage &i) { i.Inputs[0].HighPass.Type = 20; }},
        {.name = "low-pass frequency",
         .change = [](ParameterImage &i) { i.Outputs[1].LowPass.Freq = 0x8000; },
         .brought = [](ParameterImage &i) { i.Outputs[1].LowPass.Freq = 300; }},
        {.name = "gain code",
         .change = [](ParameterImage &i) { i.Outputs[2].Gain = 401; },
         .brought = [](ParameterImage &i) { i.Outputs[2].Gain = 400; }},
        {.name = "input delay",
         .change = [](ParameterImage &i) { i.Inputs[1].Delay = 32641; },
         .brought = [](ParameterImage &i) { i.Inputs[1].Delay = 32640; }},
        {.name = "output delay",
         .change = [](ParameterImage &i) { i.Outputs[3].Delay = 0xFFFF; },
         .brought = [](ParameterImage &i) { i.Outputs[3].Delay = 32640; }},
        {.name = "input link mask",
         .change = [](ParameterImage &i) { i.Inputs[0].LinkMask = 0x0106; },
         .brought = [](ParameterImage &i) { i.Inputs[0].LinkMask = 2; }},
        {.name = "output link mask",
         .change = [](ParameterImage &i) { i.Outputs[0].LinkMask = 0x0105; },
         .brought = [](ParameterImage &i) { i.Outputs[0].LinkMask = 5; }},
        {.name = "output source",
         .change = [](ParameterImage &i) { i.Outputs[1].Source = 6; },
         .brought = [](ParameterImage &i) { i.Outputs[1].Source = 2; }},
        {.name = "compressor ratio",
         .change = [](ParameterImage &i) { i.Outputs[0].Comp.Ratio = 16; },
         .brought = [](ParameterImage &i) { i.Outputs[0].Comp.Ratio = 15; }},
        {.name = "compressor attack",
         .change = [](ParameterImage &i) { i.Outputs[1].Comp.Attack = 999; },
         .brought = [](ParameterImage &i) { i.Outputs[1].Comp.Attack = 998; }},
        {.name = "compressor release",
         .change = [](ParameterImage &i) { i.Outputs[2].Comp.Release = 0xFFFF; },
         .brought = [](ParameterImage &i) { i.Outputs[2].Comp.Release = 998; }},
        {.name = "compressor threshold",
         .change = [](ParameterImage &i) { i.Outputs[3].Comp.Threshold = 221; },
         .brought = [](ParameterImage &i) { i.Outputs[3].Comp.Threshold = 220; }},
        {.name = "input mute mask",
         .change = [](ParameterImage &i) { i.InputMuteMask = 0xFF; },
         .brought = [](ParameterImage &i) { i.InputMuteMask = 3; }},
        {.name = "output mute mask",
         .change = [](ParameterImage &i) { i.OutputMuteMask = 0x1A; },
         .brought = [](ParameterImage &i) { i.OutputMuteMask = 0xA; }},
    };
    const auto bodyOf = [](const ParameterImage &image) { return BSTM(BytesOf(image) + 2, BytesOf(image) + 528); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh edited model per case so one case's change cannot leak into the next.
        LUnitControl edited(host);
        Edit(edited);
        ParameterImage changed = edited.GetImage();
        c.change(changed);
        ParameterImage expected = changed;
        c.brought(expected);
        // What a body holding the value in range sends.
        FakeDeviceHost inRangeHost;
        LUnitControl inRange(inRangeHost);
        ASSERT_TRUE(inRange.ApplyPreset(bodyOf(expected)));

        host.Clear();
        ASSERT_TRUE(model.ApplyPreset(bodyOf(changed)));
        // The stored body must equal the clamped one, and each frame must match its reference byte
        // for byte.
        EXPECT_EQ(std::memcmp(BytesOf(model.GetImage()) + 2, BytesOf(expected) + 2, 526), 0);
        ASSERT_EQ(host.Sent.size(), inRangeHost.Sent.size());
        for (std::size_t i = 0; i < host.Sent.size(); ++i)
            EXPECT_EQ(host.Sent[i].Command.ToBytes(1), inRangeHost.Sent[i].Command.ToBytes(1)) << i;
    }

    // Every ranged value at its top, plus input polarity and an output band-bypass word at 0xFFFF,
    // must be stored exactly as given.
    ParameterImage top = LUnitControl(host).GetImage();
    for (InputChannelRecord &r : top.Inputs) {
        for (PeqBandRecord &b : r.Peq)
            b = {240, 300, 100, 6};
        r.HighPass = r.LowPass = {20, 300};
        r.Gain = 400;
        r.Delay = 32640;
        r.LinkMask = 3;
        r.Polarity = 0xFFFF;
    }
    for (OutputChannelRecord &r : top.Outputs) {
        for (PeqBandRecord &b : r.Peq)
            b = {240, 300, 100, 6};
        r.HighPass = r.LowPass = {20, 300};
        r.Source = 3;
        r.Comp = {15, 998, 998, 220};
        r.Gain = 400;
        r.Delay = 32640;
        r.LinkMask = 15;
    }
    top.InputMuteMask = 3;
    top.OutputMuteMask = 15;
    top.OutputBandBypass[3] = 0xFFFF;
    EXPECT_TRUE(model.ApplyPreset(bodyOf(top)));
    EXPECT_EQ(std::memcmp(BytesOf(model.GetImage()) + 2, BytesOf(top) + 2, 526), 0);
}

TEST_F(LUnitControlPresetsTest, PresetFileRoundTrip)
{
    Edit(model);
    const fs::path file = dir / "show.prs";
    // The preset string plus CRLF, so the size checked against PresetFileSize is 542 + 2 bytes.
    ASSERT_TRUE(os::WriteFileAtomic(file.string(), model.ToPresetString() + "\r\n"));
    const std::string bytes = ReadFile(file);
    ASSERT_EQ(bytes.size(), PresetFileSize);

    LUnitControl opened(host);
    // Skipping the 16-byte header leaves 528 bytes, the body plus CRLF: a longer body is taken.
    ASSERT_TRUE(opened.ApplyPreset(ToBytes(std::string_view(bytes).substr(16))));
    EXPECT_EQ(std::memcmp(BytesOf(opened.GetImage()) + 2, BytesOf(model.GetImage()) + 2, 526), 0);
}

TEST_F(LUnitControlPresetsTest, PresetNameReplacesOnlyTheName)
{
    const ParameterImage before = model.GetImage();
    model.SetPresetName(ToBytes("Short"));
    // A short name is blank-padded to 14 bytes; a long one is cut at 14.
    EXPECT_EQ(std::memcmp(model.GetPresetName(), "Short         ", 14), 0);
    model.SetPresetName(ToBytes("Exactly14Chars and more"));
    EXPECT_EQ(std::memcmp(model.GetPresetName(), "Exactly14Chars", 14), 0);
    // Bytes from 16 on are untouched, so the name occupies image bytes 2 to 15, and setting it
    // sends nothing.
    EXPECT_EQ(std::memcmp(BytesOf(before) + 16, BytesOf(model.GetImage()) + 16, ParameterImageSize - 16), 0);
    EXPECT_TRUE(host.Sent.empty());
}

TEST_F(LUnitControlPresetsTest, PresetFlags)
{
    // 31 slot flags: even slots 0xFF, odd slots 0, except slot 1 at 0x01, which still reads as not
    // stored.
    BSTM flags(31, 0x00);
    for (std::size_t i = 0; i < flags.size(); i += 2)
        flags[i] = 0xFF;
    flags[1] = 0x01;
    model.SetPresetFlags(flags);
    for (int slot = 0; slot < 31; ++slot)
        EXPECT_EQ(model.IsPresetStored(slot), slot % 2 == 0) << slot;
    model.MarkPresetStored(1);
    EXPECT_TRUE(model.IsPresetStored(1));
    // Slots run 0 to 30; 31 is outside and never stored.
    EXPECT_FALSE(model.IsPresetStored(31));
    // A short reply is ignored.
    model.SetPresetFlags(BSTM(30, 0x00));
    EXPECT_TRUE(model.IsPresetStored(0));
}

TEST_F(LUnitControlPresetsTest, PresetListNames)
{
    model.ResetPresetNames();
    ASSERT_EQ(host.RecallRows.size(), 31u);
    ASSERT_EQ(host.StoreRows.size(), 31u);
    // Recall rows are keyed by preset number 1 to 31, store rows by 0 to 30; a reset fills both
    // with the default name.
    EXPECT_EQ(host.RecallRows.count(0), 0u);
    EXPECT_EQ(host.RecallRows[31], "Default Preset");
    EXPECT_EQ(host.StoreRows[0], "Default Preset");

    BSTM reply = {4, 'B', 'a', 's', 's'};
    reply.resize(15, 0);
    // Preset 5 lands in recall row 5 and store row 4; the 14 bytes after the reply's first byte
    // show with zeros as blanks.
    model.SetPresetListName(5, reply);
    EXPECT_EQ(host.RecallRows[5], "Bass          ");
    EXPECT_EQ(host.StoreRows[4], "Bass          ");

    // The lists keep the processor's bytes: 低音炮 in GBK reaches both rows as it came.
    BSTM gbk = {7, 0xB5, 0xCD, 0xD2, 0xF4, 0xC5, 0xDA};
    gbk.resize(15, 0);
    model.SetPresetListName(8, gbk);
    EXPECT_EQ(host.RecallRows[8], "\xB5\xCD\xD2\xF4\xC5\xDA        ");
    EXPECT_EQ(host.StoreRows[7], "\xB5\xCD\xD2\xF4\xC5\xDA        ");

    model.SetPresetListName(9, BSTM(14, 'x'));  // short: ignored
    model.SetPresetListName(32, reply);         // no such row
    EXPECT_EQ(host.RecallRows[9], "Default Preset");
    EXPECT_EQ(host.RecallRows.count(32), 0u);
}

TEST_F(LUnitControlPresetsTest, ProgramBlocksCommitOnlyAWholeRead)
{
    LUnitControl source(host);
    Edit(source);
    const std::uint8_t *src = BytesOf(source.GetImage());
    const ParameterImage before = model.GetImage();
    for (int b = 0; b < 10; ++b)
        EXPECT_EQ(model.StoreProgramBlock(BlockOf(src, b)), BlockStoreResult::Pending);
    EXPECT_EQ(std::memcmp(&before, &model.GetImage(), sizeof before), 0);  // nothing before block 10
    // Block 10 completes the read: image bytes 2 to 537 come from the buffer, hence from the
    // source, while UsedMark reads 0.
    EXPECT_EQ(model.StoreProgramBlock(BlockOf(src, 10)), BlockStoreResult::Committed);
    EXPECT_EQ(std::memcmp(BytesOf(model.GetImage()) + 2, model.GetBlockBuffer().data() + 2, 536), 0);
    EXPECT_EQ(std::memcmp(BytesOf(model.GetImage()) + 2, src + 2, 536), 0);
    EXPECT_EQ(model.GetImage().UsedMark, 0);

    struct Case {
        const char *name;
        std::vector<BSTM> blocks;
        BlockStoreResult last;
    };
    std::vector<BSTM> missing5, noStart, longLast, short5, shortLast;
    for (int b = 0; b <= 10; ++b) {
        if (b != 5)
            missing5.push_back(Block(b, 50, 0x77));
        if (b != 0)
            noStart.push_back(Block(b, 50, 0x77));
        longLast.push_back(Block(b, b == 10 ? 200 : 50, 0x33));
        // Block 5 one byte short fails the read even though block 10 is the normal 38.
        short5.push_back(Block(b, b == 5 ? 49 : b == 10 ? 38 : 50, 0x77));
        // 27 bytes reach image byte 527 only, one short of the 528 a download writes.
        shortLast.push_back(Block(b, b == 10 ? 27 : 50, 0x77));
    }
    const std::vector<Case> cases = {
        {"block 5 missing", missing5, BlockStoreResult::Incomplete},
        {"block 5 one byte short", short5, BlockStoreResult::Incomplete},
        {"block 10 one byte short of what a download writes", shortLast, BlockStoreResult::Incomplete},
        {"no block 0", noStart, BlockStoreResult::Incomplete},
        {"block above 10", {Block(0, 50, 0x77), Block(11, 50, 0x77)}, BlockStoreResult::Incomplete},
        {"block 255", {Block(255, 200, 0x77)}, BlockStoreResult::Incomplete},
        {"no block number", {BSTM{}}, BlockStoreResult::Ignored},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LUnitControl m(host);
        BlockStoreResult result = BlockStoreResult::Ignored;
        for (const BSTM &block : c.blocks)
            result = m.StoreProgramBlock(block);
        EXPECT_EQ(result, c.last);
        // Every failing read leaves the default image: nothing partial is committed.
        EXPECT_EQ(std::memcmp(&DefaultParameterImage, &m.GetImage(), sizeof(ParameterImage)), 0);
    }

    // A long last block is cut at the buffer's end and the read still counts.
    LUnitControl m(host);
    BlockStoreResult result = BlockStoreResult::Ignored;
    for (const BSTM &block : longLast)
        result = m.StoreProgramBlock(block);
    EXPECT_EQ(result, BlockStoreResult::Committed);
    // The mask reads 0x3333, so its bytes came from the long block's 0x33 fill.
    EXPECT_EQ(m.GetImage().OutputEqBypassMask, 0x3333);
    // The same last block again belongs to no read: nothing is committed.
    EXPECT_EQ(m.StoreProgramBlock(Block(10, 38, 0x44)), BlockStoreResult::Incomplete);
    EXPECT_EQ(m.GetImage().OutputEqBypassMask, 0x3333);
}

// A download writes a preset's image bytes 0 to 527, so a processor that keeps only those ends the
// last block after 28 bytes. Such a read is whole; the bytes the block did not carry are not taken
// from anywhere: the program keeps its own, and a preset record holds the zeros block 0 left.
TEST_F(LUnitControlPresetsTest, ALastBlockWithTheBytesADownloadWritesCompletesTheRead)
{
    std::array<std::uint8_t, ParameterImageSize> sent;
    for (std::size_t i = 0; i < sent.size(); ++i)
        sent[i] = static_cast<std::uint8_t>(i * 7 + 3);
    struct Case {
        const char *name;
        std::size_t lastBlockBytes;
        bool whole;
    };
    const Case cases[] = {
        {.name = "28 bytes, as a download wrote them", .lastBlockBytes = 28, .whole = true},
        {.name = "33 bytes", .lastBlockBytes = 33, .whole = true},
        {.name = "27 bytes", .lastBlockBytes = 27, .whole = false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LUnitControl m(host);
        // Settings made before the read, so the image's untouched parts are not all default.
        m.SetDelayUnit(2);
        m.RecordSignal(3, 12);
        m.SetEqBypassMask(ChInB, 2);
        m.SetEqBypassMask(ChOut3, 4);
        // An earlier whole read of the same preset leaves its bytes in the buffer and the record.
        for (int b = 0; b <= 10; ++b)
            m.StorePresetBlock(7, Block(b, b == 10 ? 38 : 50, 0x5A));
        const ParameterImage before = m.GetImage();
        const PresetRecord earlier = m.GetPresetRecord(6);
        // e.g. 28 bytes give 528, exactly a body's end; 27 give 527.
        const std::size_t end = 500 + c.lastBlockBytes;  // image bytes the read carried

        // Feeds blocks 0 to 9 whole and block 10 cut to the case's length, returning the last
        // result.
        const auto read = [&](auto store) {
            for (int b = 0; b < 10; ++b)
                store(BlockOf(sent.data(), b));
            BSTM last = BlockOf(sent.data(), 10);
            last.resize(1 + c.lastBlockBytes);
            return store(last);
        };
        // The same bytes go through the program read and through preset 7's read.
        const BlockStoreResult program = read([&](const BSTM &block) { return m.StoreProgramBlock(block); });
        const BlockStoreResult preset = read([&](const BSTM &block) { return m.StorePresetBlock(7, block); });
        const auto expected = c.whole ? BlockStoreResult::Committed : BlockStoreResult::Incomplete;
        EXPECT_EQ(program, expected);
        EXPECT_EQ(preset, expected);

        const std::uint8_t *image = BytesOf(m.GetImage());
        const PresetRecord &record = m.GetPresetRecord(6);
        if (!c.whole) {
            // A short read changes neither the image nor record 6.
            EXPECT_EQ(std::memcmp(image, &before, ParameterImageSize), 0);
            EXPECT_EQ(std::memcmp(&record, &earlier, sizeof record), 0);
            continue;
        }
        // Whole: the image keeps its own first 2 bytes, takes bytes 2 to end from the read, and
        // keeps its own bytes past end rather than the earlier read's 0x5A.
        EXPECT_EQ(std::memcmp(image, &before, 2), 0);
        EXPECT_EQ(std::memcmp(image + 2, sent.data() + 2, end - 2), 0);
        EXPECT_EQ(std::memcmp(image + end, BytesOf(before) + end, ParameterImageSize - end), 0);
        // Preset 7 sits in record 6; the record takes bytes 0 to end and zeros after, not the
        // earlier read's fill.
        EXPECT_EQ(record.Number, 7);
        EXPECT_EQ(std::memcmp(record.ImageBytes, sent.data(), end), 0);
        EXPECT_TRUE(
            std::all_of(record.ImageBytes + end, std::end(record.ImageBytes), [](std::uint8_t b) { return b == 0; }));
    }
}

TEST_F(LUnitControlPresetsTest, BlockZeroStartsAFreshBuffer)
{
    for (int b = 0; b < 6; ++b)
        model.StoreProgramBlock(Block(b, 50, 0xAA));
    model.StoreProgramBlock(Block(0, 50, 0x11));
    // Byte 49 is block 0's last; byte 50 starts block 1 and 299 ends block 5 (5 * 50 + 49), both
    // zero again after the second block 0.
    EXPECT_EQ(model.GetBlockBuffer()[49], 0x11);
    EXPECT_EQ(model.GetBlockBuffer()[50], 0x00);
    EXPECT_EQ(model.GetBlockBuffer()[299], 0x00);
}

TEST_F(LUnitControlPresetsTest, PresetBlocksFillTheirRecord)
{
    LUnitControl source(host);
    Edit(source);
    ParameterImage stored = source.GetImage();
    // UsedMark 0xFF so the record's copy of it can be seen.
    stored.UsedMark = 0xFF;
    const std::uint8_t *src = BytesOf(stored);
    BlockStoreResult result = BlockStoreResult::Ignored;
    for (int b = 0; b <= 10; ++b)
        result = model.StorePresetBlock(7, BlockOf(src, b));
    EXPECT_EQ(result, BlockStoreResult::Committed);
    const PresetRecord &record = model.GetPresetRecord(6);
    EXPECT_EQ(record.Number, 7);
    // The record holds image bytes 0 to 536; preset n goes to record n - 1, and the next record
    // and the main image stay untouched.
    EXPECT_EQ(std::memcmp(record.ImageBytes, src, 537), 0);
    EXPECT_EQ(model.GetPresetRecord(7).Number, 0);
    EXPECT_EQ(std::memcmp(&model.GetImage(), &DefaultParameterImage, sizeof(ParameterImage)), 0);

    // Presets 0 and 32 are outside 1 to 31 and ignored.
    EXPECT_EQ(model.StorePresetBlock(0, Block(0, 50, 1)), BlockStoreResult::Ignored);
    EXPECT_EQ(model.StorePresetBlock(32, Block(10, 38, 1)), BlockStoreResult::Ignored);

    // A later read of the same preset with a short block leaves the record as it was.
    for (int b = 0; b <= 10; ++b)
        result = model.StorePresetBlock(7, b == 3 ? Block(3, 20, 0x5A) : Block(b, 50, 0x5A));
    EXPECT_EQ(result, BlockStoreResult::Incomplete);
    EXPECT_EQ(std::memcmp(model.GetPresetRecord(6).ImageBytes, src, 537), 0);
}

TEST_F(LUnitControlPresetsTest, EepromHeaderIsCutAt18Bytes)
{
    BSTM reply(40);
    for (std::size_t i = 0; i < reply.size(); ++i)
        reply[i] = static_cast<std::uint8_t>(i + 1);
    model.StoreEepromHeader(reply);
    EXPECT_EQ(BSTM(model.GetEepromHeader().begin(), model.GetEepromHeader().end()), BSTM(reply.begin(), reply.begin() + 18));
    model.StoreEepromHeader(BSTM{0xEE, 0xDD});
    // A 2-byte reply overwrites only the first 2 bytes: byte 2 keeps the 3 from the first reply.
    EXPECT_EQ(model.GetEepromHeader()[0], 0xEE);
    EXPECT_EQ(model.GetEepromHeader()[2], 3);
}

TEST_F(LUnitControlPresetsTest, UnitFileLayout)
{
    BSTM header(18);
    for (std::size_t i = 0; i < header.size(); ++i)
        header[i] = static_cast<std::uint8_t>(0xA0 + i);
    model.StoreEepromHeader(header);
    model.SetPresetFlags(BSTM(31, 0));
    std::string bytes = model.UnitFileBytes();
    // 16 + 18 + 31 * 540 = 16774: the header, the EEPROM header, then per slot 538 bytes and CRLF.
    ASSERT_EQ(bytes.size(), 16774u);
    EXPECT_EQ(bytes.substr(0, 16), "*VELMTROV316V011");
    EXPECT_EQ(BSTM(bytes.begin() + 16, bytes.begin() + 34), header);
    for (std::size_t k = 0; k < 31; ++k) {
        const std::size_t at = 34 + 540 * k;
        // A slot that is not stored is 538 bytes of 'd'.
        EXPECT_EQ(bytes.substr(at, 538), std::string(538, 'd')) << k;
        EXPECT_EQ(bytes.substr(at + 538, 2), "\r\n") << k;
    }

    // A stored preset's record sits in its slot.
    ParameterImage stored = DefaultParameterImage;
    stored.UsedMark = 0xFF;
    for (int b = 0; b <= 10; ++b)
        model.StorePresetBlock(7, BlockOf(BytesOf(stored), b));
    model.MarkPresetStored(6);
    bytes = model.UnitFileBytes();
    ASSERT_EQ(bytes.size(), 16774u);
    const std::size_t at = 34 + 540 * 6;
    // The slot holds the record: number 7, then its image bytes, so 0xFF at +1 and the name, image
    // bytes 2 on, at +3.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[at]), 7);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[at + 1]), 0xFF);
    EXPECT_EQ(bytes.substr(at + 3, 14), "Default Preset");
    EXPECT_EQ(bytes.substr(at + 538, 2), "\r\n");
    EXPECT_EQ(bytes.substr(at + 540, 538), std::string(538, 'd'));
}

TEST_F(LUnitControlPresetsTest, UnitFileNameCutsOnlyTheLastComponent)
{
    // The extension is cut at the first dot of the last component only: show.1.unt becomes
    // show.unt, while dots in folder names stay.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/home/j.smith/show.1", "/home/j.smith/show.unt"},
        {"/presets/show.1.unt", "/presets/show.unt"},
        {"/presets/show", "/presets/show.unt"},
        {"/my.folder/show", "/my.folder/show.unt"},
        {"show.unt", "show.unt"},
    };
    for (const auto &[chosen, written] : cases)
        EXPECT_EQ(UnitFilePath(chosen), written) << chosen;
}

TEST_F(LUnitControlPresetsTest, SaveUnitFileWritesReplacesAndReportsFailure)
{
    model.SetPresetFlags(BSTM(31, 0));
    // Before any answer is set, the save ends Cancelled after one dialog call.
    EXPECT_EQ(model.SaveUnitFile(), UnitFileResult::Cancelled);
    EXPECT_EQ(host.SaveDialogCalls, 1);

    const fs::path target = dir / "show.unt";
    { std::ofstream(target, std::ios::binary) << std::string(20000, 'x'); }
    host.SaveDialogAnswer = (dir / "show.v2").string();
    // The chosen show.v2 is written as show.unt, and the longer file already there is fully
    // replaced: the read equals the new bytes exactly.
    EXPECT_EQ(model.SaveUnitFile(), UnitFileResult::Written);
    EXPECT_EQ(ReadFile(target), model.UnitFileBytes());

    host.SaveDialogAnswer = (dir / "missing-folder" / "show").string();
    std::string error;
    EXPECT_EQ(model.SaveUnitFile(&error), UnitFileResult::WriteFailed);
    EXPECT_FALSE(error.empty());
    // A failed write reports an error text and creates no folder.
    EXPECT_FALSE(fs::exists(dir / "missing-folder"));
}

}  // namespace
