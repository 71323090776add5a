/*
 * Calls the ad manager's interstitial moments and judges them by two traces: the lines in the
 * captured log and how often the callback ran. A table drives the moments that have a page, while
 * a separate test covers those that must stay silent. Log mode is switched on first and off
 * afterwards, because it is set through static calls and would otherwise carry over into later
 * tests.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "sdk/Tool/KorvathTool.h"
#include "ui/AdManager.h"

namespace {

struct Moment {
    const char* name;
    // A pointer to member lets one test body call each moment; it fits only methods that take the
    // callback by const reference.
    void (AdManager::*show)(const std::function<void()>&);
    const char* page;
};

// The interstitial controller names the page it was asked for in its ad log.
class AdManagerMomentTest : public ::testing::TestWithParam<Moment> {
protected:
    void SetUp() override { KorvathTool::SetLogMode(true); }
    void TearDown() override { KorvathTool::SetLogMode(false); }
};

TEST_P(AdManagerMomentTest, ShowsOnItsPageAndGoesOnWithTheCallback) {
    const Moment& m = GetParam();
    // Has to exist before the call, since the counts below are of lines logged while it listens.
    engine::LogCapture log;
    int calls = 0;
    (AdManager::getInstance()->*m.show)([&] { ++calls; });
    EXPECT_EQ(log.count("AdUtils[interstitial]::show"), 1u);
    // Without an ad configuration the page is not there, so the game goes on at once.
    EXPECT_TRUE(log.contains(std::string("AdUtils[interstitial]::AdPage:") + m.page + "条件不满足"));
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, AdManagerMomentTest,
    ::testing::Values(Moment{"Refresh", &AdManager::showInter_3s1Refresh, "inter_3s1_refresh"},
                      Moment{"Double", &AdManager::showInter_3s1Double, "inter_3s1_double"},
                      Moment{"Lose", &AdManager::showInter_lose, "inter_lose"},
                      Moment{"Win", &AdManager::showInter_win, "inter_win"},
                      Moment{"WinCoin", &AdManager::showInter_winCoin, "inter_win_coin"}),
    [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

// Log mode is on here too, so that a count of zero means no request was made rather than that
// logging was off.
TEST(AdManager, TheMomentsWithoutAnAdShowNothingAndNeverCallBack) {
    KorvathTool::SetLogMode(true);
    engine::LogCapture log;
    int calls = 0;
    auto callback = [&] { ++calls; };
    AdManager* ads = AdManager::getInstance();
    ads->showInter_returnGame(callback);
    ads->showInter_returnMap(callback);
    ads->showInter_winNextLevel(callback);
    ads->showVideo_revive();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.count("AdUtils[interstitial]::show"), 0u);
    KorvathTool::SetLogMode(false);
}

TEST(AdManager, IsOneInstance) {
    EXPECT_EQ(AdManager::getInstance(), AdManager::getInstance());
}

} // namespace
