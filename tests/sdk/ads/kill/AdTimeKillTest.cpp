// A process killed in the background right after the app paused: the in-game total it added
// is on disk, though it was never flushed, and the next process counts on from it. The children
// run no Java side (no JVM is ever started in this program).

#include <gtest/gtest.h>

#include "engine/UserDefault.h"
#include "sdk/ads/AdTimeCountUtils.h"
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

TEST_F(AdTimeKillTest, TheTotalAddedAtAPauseSurvivesAKillInTheBackground) {
    killedAfter([] {
        ad::AdTimeCountUtils* counter = ad::AdTimeCountUtils::getInstance();
        gNow += 42;
        counter->onAppPause();
    });
    engine::UserDefault::getInstance()->reload();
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
