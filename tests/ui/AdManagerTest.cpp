#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/AdManager.h"
#include "sdk/ads/AdUtils.h"

namespace {

struct Moment {
    const char* name;
    void (AdManager::*show)(const std::function<void()>&);
    const char* page;
};

class AdManagerMomentTest : public ::testing::TestWithParam<Moment> {};

TEST_P(AdManagerMomentTest, ShowsOnItsPageAndGoesOnWithTheCallback) {
    const Moment& m = GetParam();
    const size_t before = ad::AdUtils::shared()->interstitial->getShownPages().size();
    int calls = 0;
    (AdManager::getInstance()->*m.show)([&] { ++calls; });
    const auto& pages = ad::AdUtils::shared()->interstitial->getShownPages();
    ASSERT_EQ(pages.size(), before + 1);
    EXPECT_EQ(pages.back(), m.page);
    EXPECT_EQ(calls, 1); // no ad is ready, so the game goes on at once
}

INSTANTIATE_TEST_SUITE_P(
    Pages, AdManagerMomentTest,
    ::testing::Values(Moment{"Refresh", &AdManager::showInter_3s1Refresh, "inter_3s1_refresh"},
                      Moment{"Double", &AdManager::showInter_3s1Double, "inter_3s1_double"},
                      Moment{"Lose", &AdManager::showInter_lose, "inter_lose"},
                      Moment{"Win", &AdManager::showInter_win, "inter_win"},
                      Moment{"WinCoin", &AdManager::showInter_winCoin, "inter_win_coin"}),
    [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

TEST(AdManager, TheMomentsWithoutAnAdShowNothingAndNeverCallBack) {
    const size_t before = ad::AdUtils::shared()->interstitial->getShownPages().size();
    int calls = 0;
    auto callback = [&] { ++calls; };
    AdManager* ads = AdManager::getInstance();
    ads->showInter_returnGame(callback);
    ads->showInter_returnMap(callback);
    ads->showInter_winNextLevel(callback);
    ads->showVideo_revive();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ad::AdUtils::shared()->interstitial->getShownPages().size(), before);
}

TEST(AdManager, IsOneInstance) {
    EXPECT_EQ(AdManager::getInstance(), AdManager::getInstance());
}

} // namespace
