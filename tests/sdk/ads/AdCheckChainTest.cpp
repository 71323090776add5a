// Page show conditions built from a page's "ctrl" object: the highest level, the launch day and
// the gap since the last interstitial closed, on the test's wall clock.
#include <gtest/gtest.h>

#include <json11.hpp>

#include <string>

#include "engine/Vector.h"
#include "sdk/ads/AdCheckChain.h"
#include "sdk/ads/AdChecker.h"
#include "sdk/ads/AdGlobalData.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/core/KorvathFile.h"
#include "support/AdTest.h"

namespace {

using ad::AdCheckChain;

class AdCheckChainTest : public adtest::AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        KorvathFile::getInstance()->setFirstLaunchSec(sdktest::kStartSecond);
        KorvathFile::getInstance()->setFirstLaunchMin(sdktest::kStartSecond / 60);
        ad::AdGlobalData::getInstance()->setLastInterstitialTime(0);
        ad::AdUtils::shared()->showGap = 5;
    }
    // The chain, held by the test across frames (a frame drains the autorelease pool).
    AdCheckChain* chain(const std::string& ctrl, ad::AdShowType type) {
        std::string error;
        const json11::Json parsed = json11::Json::parse(ctrl, error);
        EXPECT_TRUE(error.empty()) << error;
        AdCheckChain* built = AdCheckChain::create();
        if (type == ad::AdShowType_Interstitial)
            built->initForIntersitialPage(parsed.object_items());
        else if (type == ad::AdShowType_Video)
            built->initForVideoPage(parsed.object_items());
        else
            built->initForBannerPage(parsed.object_items());
        held.pushBack(built);
        return built;
    }
    static void setMaxLevel(int level) { KorvathFile::getInstance()->setMaxLevel(level); }
    // The last interstitial closed now.
    void interstitialClosed() { ad::AdGlobalData::getInstance()->updateLastInstersitialAdShowTime(); }
    engine::Vector<AdCheckChain*> held;
};

class CountingChecker : public ad::AdChecker {
public:
    explicit CountingChecker(bool answer) : _answer(answer) {}
    bool check() override {
        ++asked;
        return _answer;
    }
    int asked = 0;

private:
    bool _answer;
};

TEST_F(AdCheckChainTest, AnEmptyCtrlPassesBannerAndVideoPagesAndGivesInterstitialsTheGlobalGap) {
    interstitialClosed();
    EXPECT_TRUE(chain("{}", ad::AdShowType_Banner)->check());
    EXPECT_TRUE(chain("{}", ad::AdShowType_Video)->check());
    EXPECT_EQ(chain("{}", ad::AdShowType_Banner)->getCheckers().size(), 0u);
    AdCheckChain* interstitial = chain("{}", ad::AdShowType_Interstitial);
    ASSERT_EQ(interstitial->getCheckers().size(), 1u);
    EXPECT_FALSE(interstitial->check());
    advance(5.0);
    EXPECT_TRUE(interstitial->check());
}

TEST_F(AdCheckChainTest, EachConditionPassesAtItsBoundAndFailsBelowIt) {
    struct Row {
        const char* ctrl;
        int maxLevel;
        double daysSinceFirstLaunch;
        bool passes;
    } rows[] = {
        // The highest level only grows, so the rows climb.
        {R"({"level": "5"})", 0, 0, true}, // a text counts as 0
        {R"({"d": 1})", 0, 0, true},
        {R"({"d": 2})", 0, 0.99, false},
        {R"({"d": 2})", 0, 1.0, true},
        {R"({"level": 3, "d": 2})", 2, 1.5, false},
        {R"({"level": 3, "d": 2})", 3, 1.5, true},
        {R"({"level": 3, "d": 2})", 3, 0.5, false},
        {R"({"level": 5})", 4, 0, false},
        {R"({"level": 5})", 5, 0, true},
        {R"({"level": 5.9})", 5, 0, true}, // cut to 5
    };
    for (const Row& row : rows) {
        setMaxLevel(row.maxLevel);
        setNow(sdktest::kStartSecond + row.daysSinceFirstLaunch * 86400);
        for (ad::AdShowType type : {ad::AdShowType_Banner, ad::AdShowType_Video, ad::AdShowType_Interstitial})
            EXPECT_EQ(chain(row.ctrl, type)->check(), row.passes) << row.ctrl << " type " << type;
    }
}

TEST_F(AdCheckChainTest, TheGapRunsFromTheLastCloseInMillisecondsAndAZeroOrNegativeGapAlwaysPasses) {
    interstitialClosed();
    AdCheckChain* thirty = chain(R"({"msg": 30})", ad::AdShowType_Interstitial);
    setNow(now() + 29.999);
    EXPECT_FALSE(thirty->check());
    setNow(now() + 0.001);
    EXPECT_TRUE(thirty->check());
    interstitialClosed();
    EXPECT_TRUE(chain(R"({"msg": 0})", ad::AdShowType_Interstitial)->check());
    EXPECT_TRUE(chain(R"({"msg": -10})", ad::AdShowType_Interstitial)->check());
    EXPECT_TRUE(chain(R"({"msg": 30})", ad::AdShowType_Banner)->check())
        << "only interstitials check the gap";
}

TEST_F(AdCheckChainTest, AClockSetBackFailsAPositiveGapUntilItHasCaughtUp) {
    interstitialClosed();
    AdCheckChain* gap = chain(R"({"msg": 10})", ad::AdShowType_Interstitial);
    setNow(now() - 3600);
    EXPECT_FALSE(gap->check());
    setNow(now() + 3600 + 9.5);
    EXPECT_FALSE(gap->check());
    setNow(now() + 0.5);
    EXPECT_TRUE(gap->check());
}

TEST_F(AdCheckChainTest, TheFirstInterstitialOfAProcessPassesAnyGap) {
    EXPECT_TRUE(chain(R"({"msg": 600})", ad::AdShowType_Interstitial)->check());
}

TEST_F(AdCheckChainTest, TheChainStopsAtTheFirstFailingCheckerInTheOrderAdded) {
    AdCheckChain* built = AdCheckChain::create();
    auto* pass = new CountingChecker(true);
    auto* fail = new CountingChecker(false);
    auto* after = new CountingChecker(true);
    built->addChecker(pass)->addChecker(fail)->addChecker(after);
    for (CountingChecker* checker : {pass, fail, after})
        checker->release(); // the chain holds them now
    EXPECT_FALSE(built->check());
    EXPECT_EQ(pass->asked, 1);
    EXPECT_EQ(fail->asked, 1);
    EXPECT_EQ(after->asked, 0);
    EXPECT_TRUE(AdCheckChain::create()->check());
}

TEST_F(AdCheckChainTest, AFailingLevelCheckInFrontOfTheGapKeepsTheChainShut) {
    setMaxLevel(1);
    AdCheckChain* built = chain(R"({"level": 2, "msg": 0})", ad::AdShowType_Interstitial);
    ASSERT_EQ(built->getCheckers().size(), 2u);
    EXPECT_FALSE(built->check());
    setMaxLevel(2);
    EXPECT_TRUE(built->check());
}

} // namespace
