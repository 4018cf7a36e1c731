// Command-line and control-line options of trov316-sim.

#include "SimTestUtil.h"
#include "devsim/SimOptions.h"
#include "devsim/Simulator.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace devsim {
namespace {

// Takes the arguments by value so each test can pass a brace list. With running set, the words are
// read as a control line typed while the simulator runs, where link options are refused. The
// result is the error message, or nothing when every word was accepted.
std::optional<std::string> Parse(std::vector<std::string> args, SimOptions &o, bool running = false)
{
    return ParseSimOptions(args, o, running);
}

TEST(SimOptions, LinksProcessorAndFaults)
{
    SimOptions o;
    // Both spellings are accepted: a value after "=" and a value in the next word. "--refuse" may
    // be given more than once, and each use adds to one set.
    ASSERT_FALSE(Parse({"--tcp", "127.0.0.1:0", "--pty=/tmp/x", "--id", "7", "--identity", "VELMTROV316 V010",
                        "--lock", "1234", "--delay", "10:50", "--split", "3:2", "--merge", "2", "--refuse", "34",
                        "--refuse", "gain", "--silent-after", "5", "--wrong-source", "9", "--garbage", "4",
                        "--drop-after", "8", "--bad-checksum", "--last-block", "28", "--stall", "CURRENT_PRESET",
                        "--seed", "99"},
                       o));
    EXPECT_TRUE(o.tcp);
    EXPECT_EQ(o.tcpAddress, "127.0.0.1");
    EXPECT_EQ(o.tcpPort, 0);
    EXPECT_TRUE(o.pty);
    EXPECT_EQ(o.ptyLink, "/tmp/x");
    EXPECT_EQ(o.deviceId, 7);
    EXPECT_EQ(o.identity, "VELMTROV316 V010");
    EXPECT_EQ(o.lockPassword, "1234");
    EXPECT_EQ(o.seed, 99u);
    FaultSettings f;
    f.delayMs = 10;
    f.delayMaxMs = 50;
    f.splitBytes = 3;
    f.splitGapMs = 2;
    f.mergeFrames = 2;
    // The arguments name no hold for "--merge 2", yet the expected settings hold 200, so that is
    // the hold left when only N is given.
    f.mergeHoldMs = 200;
    f.refused = {34, 52};
    // The set shows that the name "gain" and the code 34 are both taken as commands to refuse, the
    // name becoming 52.
    f.silentAfterFrames = 5;
    f.wrongSource = 9;
    f.garbageBytes = 4;
    f.dropAfterFrames = 8;
    f.badChecksum = true;
    f.lastBlockBytes = 28;
    // The stalled set holds 20, the code the name CURRENT_PRESET stands for.
    f.stalled = {20};
    // The whole FaultSettings is compared, so any field the arguments did not name must keep its
    // default.
    EXPECT_EQ(o.faults, f);
}

TEST(SimOptions, BadOptionsSayWhatIsWrong)
{
    // Each message is searched for as a substring, so the parser may add more after it, such as
    // the refused value quoted.
    const struct {
        std::vector<std::string> args;
        const char *says;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--tcp", "localhost"}, "--tcp needs ADDRESS:PORT"},
        {{"--tcp", "1.2.3.4:70000"}, "--tcp needs ADDRESS:PORT"},
        {{"--tcp"}, "--tcp needs ADDRESS:PORT"},
        {{"--id", "0"}, "--id needs a device ID 1..250"},
        {{"--lock", "12345"}, "--lock needs a 4-character password"},
        {{"--delay", "50:10"}, "--delay needs MS or MIN:MAX"},
        {{"--refuse", "NOPE"}, "--refuse needs a command code or name"},
        {{"--stall", "300"}, "--stall needs a command code or name"},
        {{"--silent=yes"}, "--silent takes no value"},
        {{"--level", "loud"}, "--level needs a level in dB"},
        {{"--garbage", "x"}, "--garbage needs a number, got 'x'"},
        {{"--split", "0"}, "--split needs N or N:GAP"},
        {{"--merge", "2:"}, "--merge needs N or N:HOLD"},
        {{"--last-block", "39"}, "--last-block needs a number of bytes 0..38"},
        {{"--late", "-5"}, "--late needs milliseconds 0..60000"},
    };
    for (const auto &c : cases) {
        SimOptions o;
        const auto error = Parse(c.args, o);
        // The first word names the case in a failure, and every case has one.
        ASSERT_TRUE(error) << c.args[0];
        EXPECT_NE(error->find(c.says), std::string::npos) << *error;
    }
}

TEST(SimOptions, ControlLinesChangeFaultsButNotLinks)
{
    SimOptions o;
    o.faults.silent = true;
    // Runs of blanks split words like a single blank, and the refused set shows LEVELS taken as
    // 64.
    EXPECT_FALSE(Parse(SplitControlLine("delay 200  refuse LEVELS"), o, true));
    EXPECT_TRUE(o.faults.silent);  // kept: a line changes only what it names
    EXPECT_EQ(o.faults.delayMs, 200);
    EXPECT_EQ(o.faults.refused, std::set<std::uint8_t>{64});
    // "no-faults" clears every fault, but the lateness given on the same line survives it.
    EXPECT_FALSE(Parse({"late", "30", "no-faults"}, o, true));
    EXPECT_EQ(o.faults, FaultSettings{});
    EXPECT_EQ(o.lateMs, 30);  // a slow wire is no fault
    // The error is expected here: a link option cannot be changed once running.
    EXPECT_TRUE(Parse({"--tcp", "127.0.0.1:1"}, o, true));
    EXPECT_FALSE(Parse({"quit"}, o, true));
    EXPECT_TRUE(o.quit);
    // Quotes keep a value with a blank as one word, and the quotes themselves are dropped.
    EXPECT_EQ(SplitControlLine("identity \"VELMTROV316 V012\"  x"),
              (std::vector<std::string>{"identity", "VELMTROV316 V012", "x"}));
}

TEST(SimOptions, ApplyingSetsTheProcessor)
{
    SimOptions o;
    ASSERT_FALSE(Parse({"--id", "12", "--lock", "4321", "--identity", "OTHER", "--silent", "--late", "40"}, o));
    Simulator sim;
    std::string error;
    // Device fields end up in the processor's state, while faults and lateness end up on the
    // simulator itself.
    ASSERT_TRUE(ApplySimOptions(sim, o, &error)) << error;
    sim.WithProcessor([](Processor &p) {
        EXPECT_EQ(p.State().deviceId, 12);
        EXPECT_TRUE(p.State().lockOn);
        EXPECT_EQ(p.State().password, "4321");
        EXPECT_EQ(p.State().identity, "OTHER");
    });
    EXPECT_TRUE(sim.Faults().silent);
    EXPECT_EQ(sim.LateMs(), 40);
}

// The environment names how late every simulator's frames arrive, and --late how late one
// program's: both read a value by the same rule and refuse what it refuses, each in its own name.
TEST(SimOptions, TheEnvironmentAndLateTakeTheSameLateness)
{
    // One table drives both readers, so the two cannot drift apart in what they accept.
    const struct {
        const char *name;
        const char *value;          // nullptr: unset (the environment only)
        std::optional<int> lateMs;  // nothing: refused
    } cases[] = {
        {.name = "unset", .value = nullptr, .lateMs = 0},
        {.name = "empty", .value = "", .lateMs = std::nullopt},
        {.name = "a number", .value = "50", .lateMs = 50},
        {.name = "zero", .value = "0", .lateMs = 0},
        {.name = "the most", .value = "60000", .lateMs = 60000},
        {.name = "one more than the most", .value = "60001", .lateMs = std::nullopt},
        {.name = "far too many", .value = "99999999", .lateMs = std::nullopt},
        {.name = "beyond int", .value = "99999999999", .lateMs = std::nullopt},
        {.name = "negative", .value = "-1", .lateMs = std::nullopt},
        {.name = "minus zero", .value = "-0", .lateMs = std::nullopt},
        {.name = "a letter for a digit", .value = "5O", .lateMs = std::nullopt},
        {.name = "with a unit", .value = "5ms", .lateMs = std::nullopt},
        {.name = "blank first", .value = " 5", .lateMs = std::nullopt},
        {.name = "a sign", .value = "+5", .lateMs = std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A missing value cannot be given as an argument, so the unset case only tries the
        // environment.
        if (c.value) {
            SimOptions o;
            const std::optional<std::string> refused = Parse({"--late", c.value}, o);
            // When a value is refused, lateMs stays empty rather than taking a default.
            EXPECT_EQ(o.lateMs, c.lateMs);
            if (!c.lateMs) {
                EXPECT_EQ(refused, "--late needs milliseconds 0..60000, got '" + std::string(c.value) + "'");
            }
        }
        // Sets the variable for this case, or leaves it unset when the value is nullptr.
        test::LateMsVariable variable(c.value);
        std::string error;
        EXPECT_EQ(Simulator::LateMsFromEnvironment(&error), c.lateMs);
        if (c.lateMs) {
            // An accepted value also becomes the lateness of a simulator made with no options.
            EXPECT_EQ(Simulator().LateMs(), *c.lateMs);
            continue;
        }
        const std::string named = "TROV_SIM_LATE_MS needs milliseconds 0..60000, got '" + std::string(c.value) + "'";
        EXPECT_EQ(error, named);
        // A simulator is not made at another lateness than the one asked for.
        try {
            Simulator sim;
            ADD_FAILURE() << "made at " << sim.LateMs() << " ms";
        } catch (const std::invalid_argument &e) {
            EXPECT_EQ(e.what(), named);
        }
    }
}

TEST(SimOptions, UsageNamesEveryOption)
{
    const std::string usage = SimUsage();
    for (const char *name : {"--tcp", "--pty", "--id", "--identity", "--lock", "--no-lock", "--state", "--save",
                             "--silent", "--silent-after", "--delay", "--wrong-source", "--bad-checksum", "--garbage",
                             "--split", "--merge", "--drop-after", "--refuse", "--last-block", "--late", "--no-faults",
                             "--seed", "--level", "--noise", "--quiet", "--help"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace devsim
