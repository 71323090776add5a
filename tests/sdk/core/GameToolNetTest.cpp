#include "sdk/core/GameToolNet.h"

#include <gtest/gtest.h>

#include <string>

#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathSystem.h"
#include "support/SdkTest.h"

namespace {

constexpr const char* kNetAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

class GameToolNetTest : public sdktest::SdkTest {
protected:
    static GameToolNet* net() { return GameToolNet::getInstance(); }
};

TEST_F(GameToolNetTest, RandomTextsUseLettersOfBothCasesAndDigits) {
    std::string drawn;
    for (int i = 0; i < 40; ++i) {
        const std::string text = net()->randomString(5);
        ASSERT_EQ(text.size(), 5u);
        drawn += text;
    }
    EXPECT_EQ(drawn.find_first_not_of(kNetAlphabet), std::string::npos) << drawn;
    EXPECT_NE(drawn.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << drawn;
    EXPECT_EQ(net()->randomString(0), "");
}

TEST_F(GameToolNetTest, RandomNumbersStayInTheirRanges) {
    for (int i = 0; i < 200; ++i) {
        const int a = GameToolNet::randomInt(-5, 5);
        EXPECT_GE(a, -5);
        EXPECT_LE(a, 5);
        const int b = net()->randomIntEx(10, 12);
        EXPECT_GE(b, 10);
        EXPECT_LE(b, 12);
    }
    EXPECT_EQ(net()->randomIntEx(3, 3), 3);
}

TEST_F(GameToolNetTest, ItsGeneratorIsItsOwn) {
    // Both objects start from the same fixed seed: each walks its own sequence.
    const int fromNet = net()->randomIntEx(0, 1 << 30);
    const int fromTool = KorvathTool::getInstance()->randomIntEx(0, 1 << 30);
    EXPECT_EQ(fromNet, fromTool);
    EXPECT_EQ(net()->randomIntEx(0, 1 << 30), KorvathTool::getInstance()->randomIntEx(0, 1 << 30));
}

TEST_F(GameToolNetTest, FixedSeedsGiveTheSameTextsInEveryLaunch) {
    const std::string first = net()->randomString(12);
    const int ex = net()->randomIntEx(0, 1000000);
    relaunch();
    EXPECT_EQ(net()->randomString(12), first);
    EXPECT_EQ(net()->randomIntEx(0, 1000000), ex);
}

} // namespace
