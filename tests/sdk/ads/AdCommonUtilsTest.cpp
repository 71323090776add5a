// The ad layer's two general helpers: the millisecond clock and a touch's hit test on a node.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Touch.h"
#include "sdk/ads/AdCommonUtils.h"
#include "sdk/core/KorvathSystem.h"

namespace {

TEST(AdCommonUtils, MillisecondsAreWholeSecondsTimesAThousandPlusTheMicrosecondsCutToMilliseconds) {
    KorvathSystem::setWallClock([] { return 1700000000.123999; });
    EXPECT_EQ(ad::AdCommonUtils::millisecondNow(), 1700000000123LL);
    KorvathSystem::setWallClock([] { return 4102444800.5; }); // past the 32-bit seconds
    EXPECT_EQ(ad::AdCommonUtils::millisecondNow(), 4102444800500LL);
    KorvathSystem::reset();
}

TEST(AdCommonUtils, ATouchHitsANodeInsideItsOwnRectangleWhereverTheNodeSits) {
    engine::Node* parent = engine::Node::create();
    engine::Node* node = engine::Node::create();
    parent->addChild(node);
    parent->setPosition(100, 200);
    node->setContentSize(engine::Size(50, 20));
    node->setPosition(10, 10);
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {
        {110, 210, true},  {160, 230, true},  {135, 220, true},
        {109, 220, false}, {161, 220, false}, {135, 231, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        engine::Touch* touch = engine::Touch::create(0, engine::Vec2(c.x, c.y));
        EXPECT_EQ(ad::AdCommonUtils::isTouchInNode(touch, node), c.inside);
    }
    EXPECT_FALSE(ad::AdCommonUtils::isTouchInNode(nullptr, node));
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace
