// A process killed in the background right after the app paused: the in-game total it added
// and the floor map it saved are on disk, though neither was flushed, and the next process
// counts on from the total. The children
// run no Java side (no JVM is ever started in this program).

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/UserDefault.h"
#include "sdk/ads/AdTimeCountUtils.h"
#include "sdk/ads/AdWorthRequestController.h"
#include "sdk/core/KorvathSystem.h"
#include "support/KillTest.h"

namespace {

constexpr int kStart = 1700000000;
double gNow = kStart;

class AdTimeKillTest : public killtest::KillTest {
protected:
    void SetUp() override {
        KillTest::SetUp();
        KorvathSystem::setWallClock([] { return gNow; });
    }
};

TEST_F(AdTimeKillTest, TheTotalAddedAtAPauseAndTheFloorMapSurviveAKillInTheBackground) {
    killedAfter([] {
        ad::AdWorthRequestController* floors = ad::AdWorthRequestController::getInstance();
        floors->_setAdEcpmMapValue("smaato_banner", 0.5f);
        floors->saveAdEcpmMap();
        ad::AdTimeCountUtils* counter = ad::AdTimeCountUtils::getInstance();
        gNow += 42;
        counter->onAppPause();
    });
    engine::UserDefault::getInstance()->reload();
    EXPECT_EQ(ad::AdWorthRequestController::getInstance()->getFloorMap(),
              (std::map<std::string, float>{{"smaato_banner", 0.5f}}));
    ad::AdWorthRequestController::destroyInstance();
    EXPECT_EQ(
        engine::UserDefault::getInstance()->getIntegerForKey(ad::AdTimeCountUtils::kInGameTimeTotalKey, -1),
        42);

    // The next process counts on from the stored total.
    gNow += 1000;
    ad::AdTimeCountUtils* counter = ad::AdTimeCountUtils::getInstance();
    gNow += 8;
    EXPECT_EQ(counter->getInGameTimeTotalNow(), 50);
    ad::AdTimeCountUtils::destroyInstance();
}

} // namespace
