// The battle's test runner, tested through the runs it makes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "BattleInput.h"
#include "battle/BasePlane.h"
#include "support/AppTest.h"
#include "support/BattleRunner.h"

namespace {

using battletest::BattleRunner;

class BattleRunnerTest : public BattleRunner {
protected:
    // The first battle up to its battle step, then fighting as a wave start leaves it.
    void fighting() {
        startBattle(0, 1);
        step(130);
        LevelManager::getInstance()->setState(BattleState::Fighting);
        step();
    }
};

TEST_F(BattleRunnerTest, APressReachesTheControlBoundToTheHandlerThroughTheTouchInput) {
    fighting();
    ASSERT_NE(battleharness::BattleInput::findBound("onPause"), nullptr);
    ASSERT_TRUE(press("onPause"));
    step();
    EXPECT_EQ(state(), BattleState::Pause);
    EXPECT_TRUE(events().contains("\"kind\": \"state\", \"from\": 1, \"to\": 3"));
    // A handler nothing visible is bound to is no press.
    std::string why;
    EXPECT_FALSE(battleharness::BattleInput::press("noSuchHandler", &why));
    EXPECT_NE(why.find("no visible control bound to \"noSuchHandler\""), std::string::npos) << why;
}

// Run as a child process, the run writes its log to the file MERIVAND_BATTLE_LOG names.
TEST_F(BattleRunnerTest, TwoProcessesWithOneSeedAndInputsWriteTheSameLogAndSave) {
    const char* child = std::getenv("MERIVAND_BATTLE_LOG");
    if (child) {
        setup.seed = static_cast<uint32_t>(std::atoi(std::getenv("MERIVAND_BATTLE_SEED")));
        fighting();
        autopilot().setEnabled(true);
        touchMove(-40, 0);
        // Long enough for kills, whose drops draw random numbers.
        step(900);
        finish();
        std::ofstream(child, std::ios::binary) << events().text();
        return;
    }
    char self[4096] = {};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    const std::string dir = apptest::freshDirectory("battle-runs");
    auto run = [&](const std::string& name, int seed) {
        const std::string file = dir + "/" + name + ".jsonl";
        const std::string command = "MERIVAND_BATTLE_LOG='" + file +
                                    "' MERIVAND_BATTLE_SEED=" + std::to_string(seed) + " '" + self +
                                    "' --gtest_filter=BattleRunnerTest.TwoProcesses* > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string first = run("first", 7);
    EXPECT_EQ(first, run("second", 7));
    EXPECT_NE(first, run("other", 8));
    EXPECT_NE(first.find("\"kind\": \"kill\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"kind\": \"save\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"name\": \"TA_LevelStart\""), std::string::npos) << first;
    // The first wave is shown as the battle starts: it fights from the first frame the log sees.
    EXPECT_NE(first.find("\"kind\": \"state\", \"from\": -1, \"to\": 1"), std::string::npos) << first;
}

TEST_F(BattleRunnerTest, EveryStepKeepsTheBattlesInvariants) {
    fighting();
    autopilot().setEnabled(true);
    step(120);
    EXPECT_EQ(invariantBroken(), "");
    // A plane whose HP is past its maximum is caught.
    BasePlane* plane = LevelManager::getInstance()->getPlayerPlane();
    ASSERT_NE(plane, nullptr);
    plane->addHp(0, 1000);
    if (plane->getHp() > plane->getMaxHp()) {
        EXPECT_NE(invariantBroken().find("HP"), std::string::npos);
    }
}

} // namespace

TEST_F(BattleRunnerTest, TheLogTakesEveryAnalyticsEventOnceWhileTheKitKeepsOnlyItsLatest) {
    startBattle(0, 1);
    analytics::AnalyticsKit* kit = analytics::AnalyticsKit::getInstance();
    kit->setLimits(1 << 20, 16);
    const size_t from = events().lines().size();
    for (int i = 0; i < 60; ++i) {
        kit->track("probe", json11::Json::object{{"i", i}});
        if (i % 5 == 4) step();
    }
    std::vector<int> logged;
    for (size_t i = from; i < events().lines().size(); ++i) {
        const std::string& line = events().lines()[i];
        const size_t at = line.find("\"name\": \"probe\", \"properties\": {\"i\": ");
        if (at != std::string::npos) logged.push_back(std::atoi(line.c_str() + line.find("\"i\": ", at) + 5));
    }
    std::vector<int> expected(60);
    for (int i = 0; i < 60; ++i)
        expected[static_cast<size_t>(i)] = i;
    EXPECT_EQ(logged, expected);
    EXPECT_LE(kit->getEvents().size(), 16u);
}
