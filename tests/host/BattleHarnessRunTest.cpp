// The battle harness in the built host: the first battle under the autopilot, its event log
// the same to the byte from one process to the next, the waits that give up, and a run
// without a script that plays the first-time path to the level map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/HostProcess.h"
#include "support/TempDir.h"

namespace {

using hosttest::HostOutput;
using hosttest::runHost;

// Each test gets a temporary folder of its own, and inside it a run's name ties its files
// together: run("x", ...) leaves x.txt as the script and x.jsonl as the event log, which read("x")
// then returns. Two runs under one name in one test would overwrite each other's files.
class BattleHarnessRunTest : public ::testing::Test {
protected:
    // A first-time player's run with the script, its event log in the named file.
    HostOutput run(const std::string& name, const std::string& commands, bool fresh = true) {
        const std::string script = dir.file(name + ".txt");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the script before the host opens it.
        std::ofstream(script) << commands;
        // A fresh run named "first" writes to first-writable; runs that are not fresh share the
        // folder "player", so a later one in the same test starts from what an earlier one saved
        // there. Seed and clock are fixed so that runs can be compared.
        std::vector<std::string> args = {"--writable", dir.file(fresh ? name + "-writable" : "player"),
                                         "--seed",     "7",
                                         "--clock",    "1700000000",
                                         "--events",   dir.file(name + ".jsonl"),
                                         "--quiet",    "--script",
                                         script};
        if (fresh) args.insert(args.begin(), "--fresh");
        return runHost(args);
    }
    // Reads in binary, so comparing two logs compares their bytes. The open is not checked: a log
    // that was never written comes back as an empty string.
    std::string read(const std::string& name) const {
        std::ifstream in(dir.file(name + ".jsonl"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    hosttest::TempDir dir;
};

TEST_F(BattleHarnessRunTest, TwoProcessesWithOneSeedAndScriptWriteTheSameEventLog) {
    const std::string script = "autopilot on\nuntil log BGM_IG1 30\nwait 6\ndump battle\n";
    const HostOutput first = run("first", script);
    const HostOutput second = run("second", script);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::string log = read("first");
    // Two missing logs would be equal too, which is why the searches below must also find
    // particular events in this one.
    EXPECT_EQ(log, read("second"));
    // The first battle started, and the save closed the log.
    EXPECT_NE(log.find("\"kind\": \"scene\", \"children\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"name\": \"battle\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"kind\": \"analytics\""), std::string::npos) << log;
    EXPECT_NE(log.rfind("\"kind\": \"save\""), std::string::npos) << log;
    EXPECT_TRUE(first.has("\"stage\": 1")) << first.output;
}

TEST_F(BattleHarnessRunTest, ASwitchToTheLevelMapIsLoggedWithItsIntegers) {
    // The order matters: the fixture's folder is new, so this run finds no saved player and starts
    // one in "player", and the next run comes back to it. Only the second is expected to switch to
    // the map within its three seconds.
    ASSERT_EQ(run("first-time", "wait 3\n", false).exitCode, 0);
    ASSERT_EQ(run("returning", "wait 3\n", false).exitCode, 0);
    EXPECT_EQ(read("first-time").find("\"kind\": \"mapView\""), std::string::npos);
    EXPECT_NE(read("returning").find("\"kind\": \"mapView\", \"args\": [0, 0, 0, 0, 0, 0], \"count\": 1"),
              std::string::npos)
        << read("returning");
}

TEST_F(BattleHarnessRunTest, AWaitThatRunsOutEndsTheRunNamingIt) {
    const struct {
        const char* script;
        const char* named;
    } cases[] = {
        {"until state 6 0.5\n", "line 1: until state 6 0.5 timed out: the battle never reached state 6"},
        {"wait 1\nuntil log no such line 0.5\n",
         "line 2: until log no such line 0.5 timed out: no log line held \"no such line\""},
        {"press noSuchHandler\n", "no visible control bound to \"noSuchHandler\""},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The counter names the runs wait-1 to wait-3, so each case has its own script, log and
        // writable folder.
        const HostOutput out = run("wait-" + std::to_string(++n), c.script);
        EXPECT_EQ(out.exitCode, 1) << c.script << out.output;
        EXPECT_NE(out.lastLine().find(c.named), std::string::npos) << c.script << out.lastLine();
    }
}

TEST_F(BattleHarnessRunTest, WithoutAScriptAFreshRunPlaysToTheLevelMapOrSaysWhereItStopped) {
    const std::vector<std::string> fresh = {"--fresh", "--seed", "7", "--clock", "1700000000"};
    std::vector<std::string> args = {"--writable", dir.file("to-map")};
    args.insert(args.end(), fresh.begin(), fresh.end());
    const HostOutput played = runHost(args);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    // The account: the launch's battle, its four stages, the result, the map.
    size_t at = 0;
    // Each search starts where the previous text was found, so the lines must come in this order
    // and not merely all be present. On a miss the message prints the output from that point on.
    for (const char* step : {"account: stage level 1 of map level 1 begins", "account: stage level 2",
                             "account: stage level 3", "account: stage level 4",
                             "account: the result of map level 1", "host: the run got to the level map"}) {
        const size_t next = played.output.find(step, at);
        ASSERT_NE(next, std::string::npos) << step << "\n" << played.output.substr(at, 4000);
        at = next;
    }

    // Ended early by --seconds: still 0.
    args = {"--writable", dir.file("early"), "--seconds", "3"};
    args.insert(args.end(), fresh.begin(), fresh.end());
    const HostOutput early = runHost(args);
    EXPECT_EQ(early.exitCode, 0) << early.output;
    EXPECT_NE(early.lastLine().find("run ended (time up) after 3.000 s"), std::string::npos)
        << early.lastLine();

    // Content whose level result cannot be shown: the run never gets to the map, and its last
    // line says where it stopped.
    const std::string assets = dir.file("assets");
    // The removal below works on a copy, because the built assets are shared with other runs that
    // need them whole.
    std::filesystem::copy(std::string(MERIVAND_BINARY_DIR) + "/assets", assets,
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets + "/outGame_win.lumivex");
    args = {"--writable", dir.file("stuck"), "--assets", assets};
    args.insert(args.end(), fresh.begin(), fresh.end());
    const HostOutput stuck = runHost(args);
    EXPECT_EQ(stuck.exitCode, 1) << stuck.output;
    EXPECT_NE(
        stuck.lastLine().find("the level map was not reached within 1200 s of game time: the run stopped "
                              "in the battle at stage level 4"),
        std::string::npos)
        << stuck.lastLine();
}

TEST_F(BattleHarnessRunTest, WithoutAScriptTheMapAloneIsNoPassTheAnnouncedStagesMustBePlayed) {
    // Content without one stage level's files: the battle goes back to the map at once.
    const struct {
        const char* name;
        int stage;
    } rows[] = {{"the first stage", 1}, {"a later stage", 3}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string assets = dir.file(std::string("assets-") + std::to_string(r.stage));
        std::filesystem::copy(std::string(MERIVAND_BINARY_DIR) + "/assets", assets,
                              std::filesystem::copy_options::recursive);
        // The files of both groups go, so the stage is left with neither: for stage 3 they are
        // Level3_v3g1.json and Level3_v3g2.json.
        for (const char* group : {"g1", "g2"})
            std::filesystem::remove(assets + "/Level" + std::to_string(r.stage) + "_v3" + group + ".json");
        const HostOutput run = runHost({"--writable", dir.file("w-" + std::to_string(r.stage)), "--assets",
                                        assets, "--fresh", "--seed", "7", "--clock", "1700000000"});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.lastLine().find("the run got to the level map without playing map level 1 whole: stage "
                                      "level " +
                                      std::to_string(r.stage) + " of map level 1 could not be played"),
                  std::string::npos)
            << run.lastLine();
        // The failure's message holds the same words, so the newline right after "map" is what
        // tells the success line apart; without it this check would fail on the expected output.
        EXPECT_FALSE(run.has("] host: the run got to the level map\n")) << run.output;
    }
}

} // namespace
