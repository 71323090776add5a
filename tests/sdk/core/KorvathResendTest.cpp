/*
 * Checks delayed resends on the engine's scheduler, with time moved by hand through the director's
 * step. The director is reset around the test, so no waiting callback outlives it. A scripted draw
 * forces a clash of keys: the first resend takes aaaaa, the second draws aaaaa again and goes on
 * to bbbbb.
 */
#include "sdk/core/KorvathResend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {

class KorvathResendTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::getInstance()->reset(); }
    void TearDown() override { engine::Director::getInstance()->reset(); }
    static engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
    int target = 0;
};

TEST_F(KorvathResendTest, TwoResendsOfOneActWaitUnderTwoKeysAndEachRunsOnce) {
    // The second resend first draws the characters of the one still waiting.
    std::vector<std::string> draws = {"aaaaa", "aaaaa", "bbbbb"};
    size_t next = 0;
    // The index runs on across both resends: one draw for the first and two for the second use up
    // the three texts.
    auto draw = [&draws, &next] { return draws[next++]; };
    std::vector<std::string> ran;
    KorvathResend::after(&target, 7, 5, draw, [&ran] { ran.push_back("first"); });
    KorvathResend::after(&target, 7, 5, draw, [&ran] { ran.push_back("second"); });
    EXPECT_TRUE(scheduler()->isScheduled("7_aaaaa", &target));
    EXPECT_TRUE(scheduler()->isScheduled("7_bbbbb", &target));

    engine::Director::getInstance()->step(4.5f);
    EXPECT_TRUE(ran.empty());
    engine::Director::getInstance()->step(0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(scheduler()->isScheduled("7_aaaaa", &target));
    engine::Director::getInstance()->step(20.0f);
    EXPECT_EQ(ran.size(), 2u);
}

} // namespace
