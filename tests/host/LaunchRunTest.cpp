// The application in the built host: a fresh install launches, shows the loading screen and
// goes into the first battle; the next start goes to the level map.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/HostProcess.h"
#include "support/TempDir.h"

namespace {

using hosttest::HostOutput;
using hosttest::runHost;

// The order is part of the test, which looks for each entry after the one before it. Some entries
// begin others ("launch: SDK" and "launch: SDK log mode"), so they are searched with a line break
// at the end.
const char* const kLaunchSteps[] = {
    "launch: engine switches", "launch: GL view",           "launch: frame statistics off",
    "launch: frame interval",  "launch: design resolution", "launch: asset pack",
    "launch: search path",     "launch: writable path",     "launch: sound",
    "launch: saved progress",  "launch: user group",        "launch: user group log",
    "launch: SDK log mode",    "launch: on-resume ad page", "launch: SDK",
    "launch: in-house ads",    "launch: device id",         "launch: analytics",
    "launch: drop tables",     "launch: StartGame",
};

// The group the run logged ("qx_分组测试 N"); 0 when none.
int loggedGroup(const HostOutput& run) {
    std::smatch m;
    static const std::regex line("qx_分组测试 (\\d+)");
    // The first such line counts. Real groups are 1 and 2, so 0 is free to mean that none was
    // logged.
    return std::regex_search(run.output, m, line) ? std::stoi(m[1]) : 0;
}

// Both directories live as long as one test: two starts in the same test share the saved state,
// and another test begins with none of it. Scripts are kept apart from the writable directory, so
// the application doesn't find them among its own files.
class LaunchRunTest : public ::testing::Test {
protected:
    HostOutput start(const std::string& commands, bool fresh) {
        const std::string script = scripts.file("run-" + std::to_string(++runs) + ".txt");
        // The stream is a temporary, closed at the end of this statement, so the script is
        // complete on disk before the host starts.
        std::ofstream(script) << commands;
        std::vector<std::string> args = {"--writable", writable.path(), "--seed", "11", "--script", script};
        if (fresh) args.push_back("--fresh");
        return runHost(args);
    }

    hosttest::TempDir writable;
    hosttest::TempDir scripts;
    int runs = 0;
};

TEST_F(LaunchRunTest, AFreshInstallLoadsIntoTheFirstBattleAndTheNextStartShowsTheMap) {
    // The first dump, after 0.05 s, has to catch the loading screen; the second, a second later,
    // the battle.
    HostOutput first = start("wait 0.05\ndump tree\nwait 1\ndump tree\n", true);
    ASSERT_EQ(first.exitCode, 0) << first.output;

    // The entry, then every launch step in its order.
    size_t at = first.at("D/main: ");
    ASSERT_NE(at, std::string::npos) << first.output;
    for (const char* step : kLaunchSteps) {
        const size_t next = first.output.find(std::string(step) + "\n", at);
        ASSERT_NE(next, std::string::npos) << step << "\n" << first.output;
        at = next;
    }
    // Which group the install falls into is left open. What is checked is that the SDK and the
    // analytics are given the same number that was logged.
    const int group = loggedGroup(first);
    EXPECT_TRUE(group == 1 || group == 2) << first.output;
    EXPECT_TRUE(first.has("KorvathSdk::init level type 1, group " + std::to_string(group))) << first.output;
    EXPECT_TRUE(first.has("QXAnalytics::init group " + std::to_string(group))) << first.output;

    // The loading screen, then the new player's first battle.
    const size_t loading = first.at("Layer name=\"outGame_begin\"");
    const size_t battle = first.at("【战斗】startGame plane 0, map level 1, stage 1");
    ASSERT_NE(loading, std::string::npos) << first.output;
    ASSERT_NE(battle, std::string::npos) << first.output;
    // Both are offsets into one output, so the smaller one was written first.
    EXPECT_LT(loading, battle);
    EXPECT_TRUE(first.has("Label name=\"lbText\"")) << first.output;
    EXPECT_TRUE(first.has("Scene name=\"battle\"")) << first.output;
    EXPECT_TRUE(first.has("qx_新建表 UsrDailyGoods")) << first.output;

    // A returning player: the same group, no database replacement, the level map.
    HostOutput second = start("wait 1\ndump tree\n", false);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(loggedGroup(second), group) << second.output;
    EXPECT_FALSE(second.has("更换数据库")) << second.output;
    EXPECT_FALSE(second.has("startGame")) << second.output;
    EXPECT_TRUE(second.has("【界面】地图界面")) << second.output;
    EXPECT_TRUE(second.has("Layer name=\"downbar\"")) << second.output;
}

TEST_F(LaunchRunTest, BackgroundAndForegroundReachTheSubsystemsInTheirOrders) {
    HostOutput run = start("wait 0.5\nbackground\nwait 1\nforeground\nwait 0.5\n", true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The battle is the last subsystem told about the background and the first told about the
    // foreground; the engine's audio comes back at the very end.
    const char* const order[] = {
        "background: sound",
        "background: animation",
        "background: SDK",
        "KorvathSdk::applicationDidEnterBackground",
        "background: analytics",
        "background: battle",
        "qx_test 后台",
        "foreground: battle",
        "qx_test 前台",
        "foreground: sound",
        "foreground: animation",
        "foreground: SDK",
        "KorvathSdk::applicationWillEnterForeground",
        "foreground: analytics",
        "foreground: engine audio",
    };
    // Each search starts at the previous match, so other lines may come between, but an entry
    // printed too early is not found. The position stays on the start of the match, so
    // neighbouring entries must differ or one line would satisfy both.
    size_t at = 0;
    for (const char* line : order) {
        const size_t next = run.output.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << run.output;
        at = next;
    }
}

} // namespace
