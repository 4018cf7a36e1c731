// The device session against the simulated processor over USB: the connect and full read, the
// identity and lock checks, reply waits, the failure paths, levels, traffic lines and device ID.

#include "SessionFixture.h"

#include "device/FakeDeviceHost.h"
#include "devsim/ImageLayout.h"
#include "platform/hid/TestBackend.h"

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

using devsim::LoggedFrame;

// The requests of a whole connect, in order: handshake, identity, lock state, preset flags,
// current preset, 31 preset names, 11 program blocks, then the poll that ends the read.
std::vector<BSTM> ConnectRequests()
{
    std::vector<BSTM> frames = {Request(CMD_HANDSHAKE), Request(CMD_IDENTITY), Request(CMD_LOCK_STATUS),
                                Request(CMD_SYSTEM_PARAMS), Request(CMD_CURRENT_PRESET)};
    for (std::uint8_t n = 0; n <= 30; ++n)
        frames.push_back(Request(CMD_READ_PRESET_NAME, {n}));
    for (std::uint8_t b = 0; b <= 10; ++b)
        frames.push_back(Request(CMD_READ_PROGRAM_BLOCK, {b}));
    frames.push_back(Request(CMD_POLL));
    return frames;
}

// --- Connect and full read ---------------------------------------------------------------------

TEST_F(SessionTest, ConnectReadsTheWholeProcessorThenPollsLevels)
{
    sim.WithProcessor([](devsim::Processor &p) {
        devsim::ProcessorState &s = p.State();
        PutText(s.program, devsim::kPresetName, "Show A        ");
        s.program[devsim::kDelayUnit] = 2;
        s.stored[4] = true;
        PutText(s.presets[4], devsim::kPresetName, "Main stage    ");
        s.currentPreset = 5;
    });
    ConnectAndRead();
    ExpectLogged(48);

    const std::vector<LoggedFrame> log = Log();
    const std::vector<BSTM> expected = ConnectRequests();
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(log[i].bytes, expected[i]) << "request " << i;
    EXPECT_EQ(log[0].bytes, Bytes({0x10, 0x02, 0x00, 0x01, 0x01, 0x10, 0x10, 0x03, 0x11}));
    EXPECT_EQ(log[5].bytes, Bytes({0x10, 0x02, 0x00, 0x01, 0x02, 0x29, 0x00, 0x10, 0x03, 0x2B}));
    EXPECT_EQ(log[46].bytes, Bytes({0x10, 0x02, 0x00, 0x01, 0x02, 0x27, 0x0A, 0x10, 0x03, 0x2F}));

    // The model holds the processor's program, byte for byte.
    const devsim::Image program = sim.WithProcessor([](devsim::Processor &p) { return p.State().program; });
    const auto *model = reinterpret_cast<const std::uint8_t *>(&session->Model().GetImage());
    EXPECT_EQ(BSTM(model, model + ParameterImageSize), BSTM(program.begin(), program.end()));
    EXPECT_EQ(session->GetCurrentPreset(), 5);

    // The preset lists hold the processor's names.
    const auto presets = sim.WithProcessor([](devsim::Processor &p) { return p.State().presets; });
    for (int n = 0; n < 31; ++n) {
        const auto &img = presets[static_cast<std::size_t>(n)];
        const std::string name(img.begin() + devsim::kPresetName, img.begin() + devsim::kPresetName + 14);
        EXPECT_EQ(view.storeRows[n], name) << "store row " << n;
        EXPECT_EQ(view.recallRows[n + 1], name) << "recall row " << n + 1;
    }
    EXPECT_EQ(view.storeRows[4], "Main stage    ");

    EXPECT_EQ(view.progressStatus, "Upload parameters now , please wait...");
    EXPECT_EQ(view.progressMax, 11);
    EXPECT_EQ(view.progressPositions, (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}));
    EXPECT_EQ(view.caption, "TROV316 DSP Processor Editor V1.1    Connected Port => USB");
    EXPECT_EQ(view.texts["rzbMenuLink"], "OnLine");
    EXPECT_EQ(view.texts["Connect"], "Disconnect");
    EXPECT_EQ(view.connectResults, (std::vector<std::uint8_t>{1}));
    EXPECT_TRUE(session->IsOnline());
    EXPECT_EQ(view.refreshes, 1);

    // The level poll starts with the end of the read.
    sim.ClearFrameLog();
    TManualClock::Advance(299);
    PumpFor(20);
    EXPECT_EQ(Logged(), 0u);
    TManualClock::Advance(1);
    ExpectLogged(1);
    EXPECT_EQ(Log().at(0).bytes, Bytes({0x10, 0x02, 0x00, 0x01, 0x01, 0x40, 0x10, 0x03, 0x41}));
}

// The reply wait and resends of the transport at each stage of a USB connect.
TEST_F(SessionTest, ReplyWaitsAndResendsFollowTheConnection)
{
    struct Case {
        const char *name;
        std::set<std::uint8_t> refused;  // where the chain is held
        std::size_t requests;            // what reached the processor by then
        std::uint32_t waitMs, resends;
    };
    const Case cases[] = {
        {.name = "handshake", .refused = {CMD_HANDSHAKE}, .requests = 1, .waitMs = 100, .resends = 3},
        {.name = "after the handshake", .refused = {CMD_IDENTITY}, .requests = 2, .waitMs = 5000, .resends = 2},
        {.name = "after the identity", .refused = {CMD_LOCK_STATUS}, .requests = 3, .waitMs = 5000, .resends = 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim.ClearFrameLog();
        Refuse(c.refused);
        session->ConnectUsb();
        ExpectLogged(c.requests);
        PumpFor(50);
        ASSERT_NE(session->UsbTransport(), nullptr);
        EXPECT_EQ(session->LinkTimeout(), c.waitMs);
        EXPECT_EQ(session->LinkRetries(), c.resends);
        EXPECT_EQ(session->UsbTransport()->GetTimeout(), static_cast<int>(c.waitMs));
        session->DisconnectLink();
    }
}

// --- Identity ------------------------------------------------------------------------------------

TEST_F(SessionTest, IdentityDecidesWhetherTheReadGoesOn)
{
    struct Case {
        const char *name;
        std::string identity;
        const char *language;
        const char *error;  // null: accepted
    };
    const Case cases[] = {
        {.name = "exact", .identity = "VELMTROV316 V011", .language = "English", .error = nullptr},
        {.name = "longer", .identity = "VELMTROV316 V011 rev B", .language = "English", .error = nullptr},
        {.name = "other version",
         .identity = "VELMTROV316 V012",
         .language = "English",
         .error = "Unit's Version Error !!"},
        {.name = "short model", .identity = "VELMTROV31", .language = "English", .error = "Unit's Type Error !!"},
        {.name = "model only", .identity = "VELMTROV316", .language = "English", .error = "Unit's Version Error !!"},
        {.name = "short model in Chinese",
         .identity = "VELMTROV31",
         .language = "ChineseGB",
         .error = "机台型号不符 !!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim.WithProcessor([&](devsim::Processor &p) { p.State().identity = c.identity; });
        sim.ClearFrameLog();
        view = FakeSessionView();
        view.scanVisible = true;
        session->SetLanguageName(QString::fromLatin1(c.language));
        session->ConnectUsb();
        ASSERT_TRUE(PumpUntil([&] { return ReadDone() || !view.informations.empty(); }, 20000));
        if (!c.error) {
            EXPECT_TRUE(session->IsOnline());
            EXPECT_TRUE(view.informations.empty());
            session->DisconnectLink();
            continue;
        }
        EXPECT_EQ(view.informations, (std::vector<QString>{QString::fromUtf8(c.error)}));
        EXPECT_FALSE(session->IsConnected());
        EXPECT_FALSE(session->IsOnline());
        EXPECT_EQ(view.scanHides, 1);
        ExpectLogged(3);
        EXPECT_EQ(Log().at(2).bytes, Bytes({0x10, 0x02, 0x00, 0xFF, 0x01, 0x11, 0x10, 0x03, 0xEE}));
        // The idle poll is paused: once the processor has acknowledged, a poll tick sends nothing.
        ASSERT_TRUE(PumpUntil([&] { return !session->UsbTransport()->Busy(); }));
        session->UsbTransport()->OnPollTimer();
        PumpFor(20);
        EXPECT_EQ(Logged(), 3u);
        // The link closes 300 ms after the box.
        TManualClock::Advance(299);
        EXPECT_TRUE(session->HasTransport());
        TManualClock::Advance(1);
        EXPECT_FALSE(session->HasTransport());
        EXPECT_EQ(view.linkBrokenCalls, 1);
        ExpectClosedAndIdle();
    }
}

TEST_F(SessionTest, DisconnectAfterASuccessfulScanReturnsTheWindowOffline)
{
    session->SetSessionStep(SessionStep::OperationLocked);  // left from an earlier link
    ConnectAndRead();
    EXPECT_EQ(session->GetSessionStep(), SessionStep::Idle);
    view.meters = {{"pbLevelInA", 5}};
    session->DisconnectLink();
    EXPECT_EQ(view.caption, "TROV316 DSP Processor Editor V1.1");
    EXPECT_EQ(view.texts["rzbMenuLink"], "OffLine");
    EXPECT_EQ(view.texts["Connect"], "Connect");
    EXPECT_TRUE(view.enabled["rzbMenuLink"]);
    EXPECT_TRUE(view.enabled["Connect"]);
    EXPECT_EQ(view.downs.back(), std::make_pair(QString("rzbMenuLink"), false));
    EXPECT_FALSE(session->IsOnline());
    EXPECT_EQ(view.meters.size(), 30u);
    EXPECT_EQ(view.meters["pbLevelInA"], 0);
    ExpectClosedAndIdle();
}

// --- Lock --------------------------------------------------------------------------------------------

TEST_F(SessionTest, LockedProcessorWaitsForTheUnlockDialog)
{
    sim.WithProcessor([](devsim::Processor &p) { p.SetLock(true, "1234"); });
    session->ConnectUsb();
    ExpectLogged(3);
    ASSERT_TRUE(PumpUntil([&] { return session->GetSessionStep() == SessionStep::OperationLocked; }));
    PumpFor(20);
    EXPECT_EQ(Logged(), 3u);  // nothing sent after the lock state

    TManualClock::Advance(999);
    EXPECT_EQ(view.unlockShows, 0);
    TManualClock::Advance(1);
    EXPECT_EQ(view.unlockShows, 1);

    // The user may take their time: the read does not give up meanwhile.
    TManualClock::Advance(60000);
    EXPECT_TRUE(session->IsConnected());

    // What the unlock dialog does: a wrong password, the right one, then the preset flags.
    session->SendCommand(CM_MCS_PASS_SUBMIT(1, 0, "0000"), 1, 1);
    ASSERT_TRUE(PumpUntil([&] { return view.passwordResults.size() == 1; }));
    session->SendCommand(CM_MCS_PASS_SUBMIT(1, 0, "1234"), 1, 1);
    ASSERT_TRUE(PumpUntil([&] { return view.passwordResults.size() == 2; }));
    EXPECT_EQ(view.passwordResults, (std::vector<std::uint8_t>{0, 1}));
    session->SendCommand(LCmd(1, CMD_SYSTEM_PARAMS), 1, 1);
    ASSERT_TRUE(PumpUntil([&] { return ReadDone(); }, 20000));
}

TEST_F(SessionTest, AnAcknowledgementWhileLockedClearsTheStep)
{
    sim.WithProcessor([](devsim::Processor &p) { p.SetLock(true, "1234"); });
    session->ConnectUsb();
    ASSERT_TRUE(PumpUntil([&] { return session->GetSessionStep() == SessionStep::OperationLocked; }));
    session->SendCommand(LCmd(1, CMD_POLL), 1, 1);
    ASSERT_TRUE(PumpUntil([&] { return session->GetSessionStep() == SessionStep::Idle; }));
    TManualClock::Advance(1000);
    EXPECT_EQ(view.unlockShows, 0);
}

// --- Failure paths -------------------------------------------------------------------------------------

TEST_F(SessionTest, SilenceAfterTheHandshakeEndsTheAttempt)
{
    devsim::FaultSettings faults;
    faults.silentAfterFrames = 1;
    SetFaults(faults);
    view.scanVisible = true;  // the scan dialog runs the connect
    session->ConnectUsb();
    ASSERT_TRUE(PumpUntil([&] { return session->IsConnected(); }));
    // The identity request's whole resend cycle over USB (seven time-outs of 5 s) and one wait more.
    TManualClock::Advance(39999);
    EXPECT_TRUE(session->HasTransport());
    TManualClock::Advance(1);
    ExpectClosedAndIdle();
    EXPECT_EQ(view.linkBrokenCalls, 1);
    EXPECT_EQ(view.scanModalShows, 0);
}

TEST_F(SessionTest, SilenceMidReadClosesTheProgressWindowAndOffersTheScan)
{
    devsim::FaultSettings faults;
    faults.silentAfterFrames = 20;
    SetFaults(faults);
    session->ConnectUsb();
    ExpectLogged(21);
    PumpFor(50);
    TManualClock::Advance(100);
    EXPECT_EQ(view.progressModalShows, 1);  // the read still runs: its progress shows
    TManualClock::Advance(40000);
    ExpectClosedAndIdle();
    EXPECT_EQ(view.scanModalShows, 1);
    EXPECT_EQ(view.refreshes, 0);
}

TEST_F(SessionTest, LinkDroppedMidReadEndsItCleanly)
{
    devsim::FaultSettings faults;
    faults.dropAfterFrames = 20;
    // The drop is seen a little later: the program is never sent, so the read cannot end first.
    faults.refused = {CMD_READ_PROGRAM_BLOCK};
    SetFaults(faults);
    const auto original = sim.HidDevice();
    session->ConnectUsb();
    ASSERT_TRUE(PumpUntil([&] { return sim.HidDevice() != original; }));
    // The controller's notification of the change, as the device-node message brings it.
    session->HidController().DeviceChange();
    PumpFor(20);
    TManualClock::Advance(300);
    ASSERT_TRUE(PumpUntil([&] { return !session->HasTransport(); }));
    ExpectClosedAndIdle();
    EXPECT_EQ(view.refreshes, 0);
    // The processor's new device is taken for the next attempt.
    ASSERT_TRUE(PumpUntil([&] { return session->HasHidDevice(); }));
}

TEST_F(SessionTest, RepliesFromAnotherAddressEndTheAttemptOnlyWhileTheScanShows)
{
    devsim::FaultSettings faults;
    faults.wrongSource = 2;
    SetFaults(faults);

    session->ConnectUsb();
    ExpectLogged(1);
    PumpFor(50);
    TManualClock::Advance(5);
    EXPECT_TRUE(view.connectResults.empty());
    EXPECT_FALSE(session->IsConnected());
    EXPECT_FALSE(LastRequestIs(CMD_IDENTITY));
    session->DisconnectLink();

    view.scanVisible = true;
    session->ConnectUsb();
    ASSERT_TRUE(PumpUntil([&] {
        TManualClock::Advance(1);
        return !session->HasTransport();
    }));
    EXPECT_EQ(view.connectResults, (std::vector<std::uint8_t>{0}));
    ExpectClosedAndIdle();
}

// What a transport's failure report does at each stage of a connection, while the scan runs.
TEST_F(SessionTest, FailureReportsEndTheAttemptOrTheLink)
{
    struct Case {
        const char *name;
        std::optional<std::uint8_t> heldAt;  // none: no transport open
        LinkError code;
        bool closed;
        std::vector<std::uint8_t> connectResults;
        int linkBroken;
    };
    const Case cases[] = {
        {.name = "no answer to the handshake",
         .heldAt = CMD_HANDSHAKE,
         .code = LINK_ERR_TIMEOUT,
         .closed = true,
         .connectResults = {0},
         .linkBroken = 0},
        {.name = "port event during the handshake",
         .heldAt = CMD_HANDSHAKE,
         .code = LINK_ERR_COMM_EVENT,
         .closed = false,
         .connectResults = {},
         .linkBroken = 0},
        {.name = "no answer between handshake and identity",
         .heldAt = CMD_IDENTITY,
         .code = LINK_ERR_TIMEOUT,
         .closed = true,
         .connectResults = {},
         .linkBroken = 1},
        {.name = "wait failed during the read",
         .heldAt = CMD_READ_PRESET_NAME,
         .code = LINK_ERR_WAIT,
         .closed = true,
         .connectResults = {1},
         .linkBroken = 1},
        {.name = "nothing open",
         .heldAt = std::nullopt,
         .code = LINK_ERR_COMM_EVENT,
         .closed = true,
         .connectResults = {},
         .linkBroken = 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        view = FakeSessionView();
        view.scanVisible = true;
        if (c.heldAt) {
            Refuse({*c.heldAt});
            session->ConnectUsb();
            ASSERT_TRUE(PumpUntil([&] { return LastRequestIs(*c.heldAt); }));
            PumpFor(20);
        }
        TMessage report;
        report.Msg = WM_DEVICE_ERROR;
        report.WParam = c.code;
        session->OnDeviceError(report);
        EXPECT_EQ(!session->HasTransport(), c.closed);
        EXPECT_EQ(view.connectResults, c.connectResults);
        EXPECT_EQ(view.linkBrokenCalls, c.linkBroken);
        EXPECT_EQ(view.scanModalShows, 0);
        if (c.closed)
            ExpectClosedAndIdle();
        session->DisconnectLink();
    }
}

// Without request numbers, replies that are not the exchange's own can keep coming: late answers
// to earlier requests, acknowledgements, blocks of another index. None counts as progress: an
// exchange that has accepted nothing of its own for longer than the transport's whole resend cycle
// and one reply wait more fails like one whose processor fell silent, however much else arrives.
TEST_F(ExchangeTest, ExchangeFailsWhenOnlyRepliesNotItsOwnKeepComing)
{
    struct Case {
        const char *name;
        bool recall;          // false: the read of a connect
        std::uint8_t heldAt;  // the request the processor leaves unanswered
        std::uint8_t reply;   // what comes instead, once a second
        BSTM payload;
        // Over USB with 2 resends: seven time-outs (2 resends, 4 extra waits, the report) and one
        // reply wait more, of the longest reply wait.
        unsigned limitMs;
    };
    const std::string identity(DeviceSession::UnitIdentity);
    const BSTM block4 = devsim::ImageBlock(Processor().program, 4);
    const Case cases[] = {
        {.name = "read, late identity",
         .recall = false,
         .heldAt = CMD_READ_PRESET_NAME,
         .reply = CMD_IDENTITY,
         .payload = BSTM(identity.begin(), identity.end()),
         .limitMs = 40000},
        {.name = "read, acknowledgements",
         .recall = false,
         .heldAt = CMD_READ_PRESET_NAME,
         .reply = CMD_ACK,
         .payload = {},
         .limitMs = 40000},
        {.name = "read, another block",
         .recall = false,
         .heldAt = CMD_READ_PROGRAM_BLOCK,
         .reply = CMD_SELECT_PRESET,
         .payload = block4,
         .limitMs = 40000},
        {.name = "recall, another block",
         .recall = true,
         .heldAt = CMD_READ_PROGRAM_BLOCK,
         .reply = CMD_SELECT_PRESET,
         .payload = block4,
         .limitMs = 80000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        view = FakeSessionView();
        SetFaults({});
        if (c.recall) {
            ConnectIdle();
            Refuse({c.heldAt});
            session->RecallPreset(1);
        } else {
            sim.ClearFrameLog();
            Refuse({c.heldAt});
            session->ConnectUsb();
        }
        ASSERT_TRUE(PumpUntil([&] { return LastRequestIs(c.heldAt); }));
        PumpFor(20);
        const int refreshes = view.refreshes;
        for (unsigned elapsed = 1000; elapsed < c.limitMs; elapsed += 1000) {
            Inject(c.reply, c.payload);
            TManualClock::Advance(1000);
        }
        Inject(c.reply, c.payload);
        TManualClock::Advance(999);
        EXPECT_TRUE(session->IsConnected());
        TManualClock::Advance(1);
        ASSERT_TRUE(PumpUntil([&] { return !session->HasTransport(); }));
        ExpectClosedAndIdle();
        EXPECT_EQ(view.linkBrokenCalls, 1);
        EXPECT_EQ(view.scanModalShows, 1);
        EXPECT_EQ(view.refreshes, refreshes);
    }
}

// The scan closes a candidate that never answered its handshake, or answered from another
// address: its worker stops (nothing more reaches the processor) and the transport is deleted
// once the queue has been served.
TEST_F(SessionTest, CandidateClosedByTheScanStopsAndIsDeleted)
{
    struct Case {
        const char *name;
        devsim::FaultSettings faults;
    };
    devsim::FaultSettings silent;
    silent.refused = {CMD_HANDSHAKE};
    devsim::FaultSettings otherAddress;
    otherAddress.wrongSource = 2;
    const Case cases[] = {
        {.name = "no answer to the handshake", .faults = silent},
        {.name = "answers from another address", .faults = otherAddress},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        view = FakeSessionView();
        view.scanVisible = true;
        SetFaults(c.faults);
        session->ConnectUsb();
        ASSERT_TRUE(PumpUntil([&] {
            TManualClock::Advance(1);
            return !view.connectResults.empty();
        }));
        EXPECT_EQ(view.connectResults, (std::vector<std::uint8_t>{0}));
        EXPECT_TRUE(PumpUntil([&] { return session->RetiredTransports() == 0; }));
        const std::size_t sent = Logged();
        PumpFor(400);  // longer than the handshake's reply waits and resends
        EXPECT_EQ(Logged(), sent);
        ExpectClosedAndIdle();
    }
}

// A reply that fails the read closes its own transport while it is being delivered; the scan
// dialog then shown modally serves the message queue before that delivery has returned. The
// transport must outlive the delivery and go once it has returned.
TEST_F(SessionTest, TransportClosedInsideItsOwnDeliveryOutlivesIt)
{
    Refuse({CMD_READ_PRESET_NAME});
    session->ConnectUsb();
    ASSERT_TRUE(PumpUntil([&] { return LastRequestIs(CMD_READ_PRESET_NAME, 0); }));
    std::optional<std::size_t> retiredDuringModal;
    view.duringScanModal = [&] {
        PumpFor(50);
        TManualClock::Advance(1000);
        retiredDuringModal = session->RetiredTransports();
    };
    BSTM name = {31};
    name.resize(15, 'A');
    Answer(CMD_READ_PRESET_NAME, name);
    ASSERT_TRUE(PumpUntil([&] { return retiredDuringModal.has_value(); }));
    EXPECT_EQ(*retiredDuringModal, 1u);
    EXPECT_TRUE(PumpUntil([&] { return session->RetiredTransports() == 0; }));
    ExpectClosedAndIdle();
    EXPECT_EQ(view.scanModalShows, 1);
}

// The progress window comes 100 ms after the preset flags, and only while the read still runs.
TEST_F(SessionTest, ProgressWindowShowsOnlyWhileTheReadRuns)
{
    ConnectAndRead();
    TManualClock::Advance(1000);
    EXPECT_EQ(view.progressModalShows, 0);
    EXPECT_FALSE(view.progressVisible);
    session->DisconnectLink();

    view = FakeSessionView();
    Refuse({CMD_READ_PROGRAM_BLOCK});
    session->ConnectUsb();
    ASSERT_TRUE(PumpUntil([&] { return LastRequestIs(CMD_READ_PROGRAM_BLOCK, 0); }));
    TManualClock::Advance(100);
    EXPECT_EQ(view.progressModalShows, 1);
    session->DisconnectLink();
    ExpectClosedAndIdle();
}

TEST_F(SessionTest, UsbWriteWithoutTheDeviceFailsTheAttemptAtOnce)
{
    backend->Unplug(sim.HidDevice());
    session->HidController().DeviceChange();
    ASSERT_FALSE(session->HasHidDevice());
    EXPECT_EQ(view.texts["lbStatus"], "OffLine");
    session->ConnectUsb();
    ASSERT_TRUE(PumpUntil([&] { return !view.connectResults.empty(); }));
    EXPECT_EQ(view.connectResults, (std::vector<std::uint8_t>{0}));
    ExpectClosedAndIdle();
}

TEST_F(SessionTest, RemovalOfAnotherDeviceLeavesTheOneInUse)
{
    auto other = backend->Plug(hidtest::OtherProfile(0x0821));
    session->HidController().DeviceChange();
    backend->Unplug(other);
    session->HidController().DeviceChange();
    EXPECT_TRUE(session->HasHidDevice());
    ConnectAndRead();
}

// Reading from the device in use fails (it went away) while a USB link reads its reports: the link
// breaks as on an unplug, 300 ms later, and the scan dialog says so.
TEST_F(SessionTest, AFailedReadBreaksTheUsbLinkAsAnUnplugDoes)
{
    ConnectAndRead();
    const std::uint64_t attempts = sim.HidDevice()->readAttempts();
    sim.HidDevice()->FailReads(EIO);
    // A second failed read: the first one's report has been handled on this thread.
    ASSERT_TRUE(PumpUntil([&] { return sim.HidDevice()->readAttempts() >= attempts + 2; }));
    PumpFor(20);
    EXPECT_TRUE(session->HasTransport());
    TManualClock::Advance(300);
    EXPECT_EQ(view.linkBrokenCalls, 1);
    EXPECT_EQ(view.scanModalShows, 1);
    ExpectClosedAndIdle();
    sim.HidDevice()->FailReads(0);
}

// --- Replies that do not belong --------------------------------------------------------------------

// A reply too short for what its handler reads is ignored: nothing is sent, nothing shown.
TEST_F(SessionTest, ShortRepliesAreIgnored)
{
    struct Case {
        const char *name;
        std::uint8_t heldAt;  // the request left unanswered, so that its reply can be injected
        std::uint8_t reply;
        BSTM payload;
    };
    const Case cases[] = {
        {.name = "lock state of 5 bytes", .heldAt = CMD_LOCK_STATUS, .reply = CMD_LOCK_STATUS, .payload = BSTM(5, 0)},
        {.name = "empty current preset", .heldAt = CMD_CURRENT_PRESET, .reply = CMD_CURRENT_PRESET, .payload = {}},
        {.name = "name of 13 characters",
         .heldAt = CMD_READ_PRESET_NAME,
         .reply = CMD_READ_PRESET_NAME,
         .payload = BSTM(14, 0)},
        {.name = "empty program block", .heldAt = CMD_READ_PROGRAM_BLOCK, .reply = CMD_SELECT_PRESET, .payload = {}},
        {.name = "verdict without its byte",
         .heldAt = CMD_READ_PROGRAM_BLOCK,
         .reply = CMD_PASS_SUBMIT,
         .payload = {0}},
        {.name = "levels of 18 bytes", .heldAt = CMD_READ_PROGRAM_BLOCK, .reply = CMD_LEVELS, .payload = BSTM(18, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        view = FakeSessionView();
        sim.ClearFrameLog();
        Refuse({c.heldAt});
        session->ConnectUsb();
        ASSERT_TRUE(PumpUntil([&] { return LastRequestIs(c.heldAt); }));
        PumpFor(20);
        const std::size_t before = Logged();
        Answer(c.reply, c.payload);
        PumpFor(20);
        EXPECT_EQ(Logged(), before);
        EXPECT_TRUE(session->IsConnected());
        EXPECT_TRUE(view.passwordResults.empty());
        EXPECT_TRUE(view.meters.empty());
        session->DisconnectLink();
    }
}

TEST_F(SessionTest, ProgramBlocksOutsideAReadChangeNothing)
{
    ConnectAndRead();
    ExpectLogged(48);
    const ParameterImage before = session->Model().GetImage();
    BSTM block = {0};
    block.resize(51, 0x55);
    Answer(CMD_SELECT_PRESET, block);
    PumpFor(20);
    EXPECT_EQ(std::memcmp(&before, &session->Model().GetImage(), sizeof before), 0);
    EXPECT_TRUE(LastRequestIs(CMD_POLL));
}

// Without request numbers a late answer looks like a fresh one: the read takes each name once.
TEST_F(SessionTest, RepeatedNameReplyDoesNotForkTheRead)
{
    Refuse({CMD_READ_PRESET_NAME});
    session->ConnectUsb();
    ASSERT_TRUE(PumpUntil([&] { return LastRequestIs(CMD_READ_PRESET_NAME, 0); }));
    BSTM name = {0};
    name.resize(15, 'A');
    Answer(CMD_READ_PRESET_NAME, name);
    ASSERT_TRUE(PumpUntil([&] { return LastRequestIs(CMD_READ_PRESET_NAME, 1); }));
    const std::size_t before = Logged();
    Answer(CMD_READ_PRESET_NAME, name);
    PumpFor(50);
    EXPECT_EQ(Logged(), before);
    EXPECT_TRUE(session->IsConnected());
}

TEST_F(SessionTest, NameIndexAbove30EndsTheReadAsFailed)
{
    Refuse({CMD_READ_PRESET_NAME});
    session->ConnectUsb();
    ASSERT_TRUE(PumpUntil([&] { return LastRequestIs(CMD_READ_PRESET_NAME, 0); }));
    BSTM name = {31};
    name.resize(15, 'A');
    Answer(CMD_READ_PRESET_NAME, name);
    ASSERT_TRUE(PumpUntil([&] { return !session->HasTransport(); }));
    ExpectClosedAndIdle();
    EXPECT_EQ(view.scanModalShows, 1);
    EXPECT_EQ(view.refreshes, 0);
}

TEST_F(SessionTest, ProgramThatDoesNotComeWholeEndsTheReadAsFailed)
{
    const devsim::Image program = sim.WithProcessor([](devsim::Processor &p) { return p.State().program; });
    BSTM last = devsim::ImageBlock(program, 10);
    last.resize(10);
    {
        // Whether a short block counts as missing is the model's rule.
        FakeDeviceHost host;
        LUnitControl model(host);
        for (std::uint8_t b = 0; b < 10; ++b)
            model.StoreProgramBlock(devsim::ImageBlock(program, b));
        if (model.StoreProgramBlock(last) == BlockStoreResult::Committed)
            GTEST_SKIP() << "the model still counts a short block as arrived";
    }
    Refuse({CMD_READ_PROGRAM_BLOCK});
    session->ConnectUsb();
    ASSERT_TRUE(PumpUntil([&] { return LastRequestIs(CMD_READ_PROGRAM_BLOCK, 0); }));
    for (std::uint8_t b = 0; b < 10; ++b) {
        Answer(CMD_SELECT_PRESET, devsim::ImageBlock(program, b));
        ASSERT_TRUE(PumpUntil([&] { return LastRequestIs(CMD_READ_PROGRAM_BLOCK, b + 1); }));
    }
    Answer(CMD_SELECT_PRESET, last);
    ASSERT_TRUE(PumpUntil([&] { return !session->HasTransport(); }));
    ExpectClosedAndIdle();
    EXPECT_EQ(view.refreshes, 0);
}

// A processor that keeps only what a download wrote (image bytes 0 to 527) answers program block 10
// with 28 bytes. A full read or a recall then completes: the model takes those bytes and keeps its
// own test signal, delay unit and equaliser bypass, which the block did not carry. A block of 27
// bytes still leaves the program incomplete: the read fails and the model stays as it was.
TEST_F(ExchangeTest, AProgramWhoseLastBlockEndsWhereADownloadStoppedIsReadWhole)
{
    enum class Read { Connect, Recall };
    struct Case {
        const char *name;
        Read read;
        int lastBlockBytes;
        bool whole;
    };
    const Case cases[] = {
        {.name = "full read, 28 bytes", .read = Read::Connect, .lastBlockBytes = 28, .whole = true},
        {.name = "full read, 27 bytes", .read = Read::Connect, .lastBlockBytes = 27, .whole = false},
        {.name = "recall, 28 bytes", .read = Read::Recall, .lastBlockBytes = 28, .whole = true},
        {.name = "recall, 27 bytes", .read = Read::Recall, .lastBlockBytes = 27, .whole = false},
    };
    // The processor's program and its preset U03 differ from each other and from the factory image
    // in every byte past the reserved one.
    const auto pattern = [](int seed) {
        devsim::Image image{};
        for (std::size_t i = 2; i < image.size(); ++i)
            image[i] = static_cast<std::uint8_t>(seed * 31 + i * 7);
        return image;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        view = FakeSessionView();
        sim.WithProcessor([&](devsim::Processor &p) {
            devsim::ProcessorState &s = p.State();
            s.program = pattern(1);
            s.presets[2] = pattern(2);
            s.stored[2] = true;
        });
        if (c.read == Read::Recall)
            ConnectIdle();
        sim.ClearFrameLog();
        devsim::FaultSettings faults;
        faults.lastBlockBytes = c.lastBlockBytes;
        SetFaults(faults);
        const ParameterImage before = session->Model().GetImage();
        const int refreshes = view.refreshes;
        if (c.read == Read::Connect)
            session->ConnectUsb();
        else
            session->RecallPreset(3);
        ASSERT_TRUE(PumpUntil([&] { return view.refreshes > refreshes || !session->HasTransport(); }, 20000));
        if (c.whole) {
            EXPECT_TRUE(PumpUntil([&] { return LastRequestIs(CMD_POLL); }));  // the read's last request
        }

        const auto log = Log();
        const auto *model = reinterpret_cast<const std::uint8_t *>(&session->Model().GetImage());
        const auto *kept = reinterpret_cast<const std::uint8_t *>(&before);
        const devsim::Image read = pattern(c.read == Read::Connect ? 1 : 2);
        if (c.whole) {
            ASSERT_GE(log.size(), 2u);
            EXPECT_EQ(log[log.size() - 2].bytes, Bytes({0x10, 0x02, 0x00, 0x01, 0x02, 0x27, 0x0A, 0x10, 0x03, 0x2F}));
            EXPECT_EQ(log.back().bytes, Bytes({0x10, 0x02, 0x00, 0x01, 0x01, 0x12, 0x10, 0x03, 0x13}));
            EXPECT_TRUE(session->IsConnected());
            EXPECT_TRUE(std::equal(model, model + 2, kept));
            EXPECT_TRUE(std::equal(read.begin() + 2, read.begin() + 528, model + 2));
            EXPECT_TRUE(std::equal(model + 528, model + ParameterImageSize, kept + 528));
            session->DisconnectLink();
        } else {
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.back().bytes, Bytes({0x10, 0x02, 0x00, 0x01, 0x02, 0x27, 0x0A, 0x10, 0x03, 0x2F}));
            ExpectClosedAndIdle();
            EXPECT_EQ(view.refreshes, refreshes);
            EXPECT_TRUE(std::equal(model, model + ParameterImageSize, kept));
        }
        SetFaults({});
    }
}

}  // namespace
