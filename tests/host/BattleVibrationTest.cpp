/*
 * Reports two hits to the battle director and reads back through JNI how many vibrations the Java
 * side counted and how long the last one was.
 */
#include <gtest/gtest.h>

#include "battle/LevelManager.h"
#include "engine/JniHelper.h"
#include "host_support/JavaSide.h"

namespace {

constexpr const char* kHelper = "org/merivand/engine/EngineHelper";

TEST(BattleVibration, AHitOnThePlaneVibratesThePhoneForAFifthOfASecond) {
    // The Java side's record outlives a test, so it is cleared first to make the count exactly
    // these two hits.
    hostsupport::JavaSide::get().reset();
    LevelManager::getInstance()->onHpReduce(12);
    LevelManager::getInstance()->onHpReduce(3);
    EXPECT_EQ(engine::JniHelper::callStaticIntMethod(kHelper, "getVibrationCount", "()I"), 2);
    EXPECT_EQ(engine::JniHelper::callStaticFloatMethod(kHelper, "getLastVibration", "()F"), 0.2f);
    hostsupport::JavaSide::get().reset();
}

} // namespace
