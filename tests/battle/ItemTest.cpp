// Pickups: the drop slide, the fall, the flight to the plane, the bounce and reuse; the item
// layers.
#include <gtest/gtest.h>

#include "battle/Item.h"
#include "battle/ItemManager.h"
#include "support/DropTest.h"

using engine::Vec2;

namespace {

// Adds helpers that bring a pickup into a known state, so that each test can measure movement in
// whole battle steps of 0.015 s.
class ItemTest : public battletest::DropTest {
protected:
    // A pickup added to the layers and dropped from one point to another.
    static Item* drop(ItemType type, const std::string& sceneName, float speed, const Vec2& from,
                      const Vec2& to) {
        // The type's number doubles as the object id here. Tests that care about the id, such as
        // the skill's 20101, create their item directly.
        Item* item = Item::createWithData(static_cast<int>(type), type, sceneName, speed);
        ItemManager::getInstance()->addItem(item);
        item->setInfo(from, to);
        return item;
    }
    // A still pickup at the point (its zero-length slide done).
    static Item* still(ItemType type, const std::string& sceneName, float speed, const Vec2& at) {
        // Equal start and end points leave no slide to run, so after one step the tests measure
        // only the fall, the flight or the bounce.
        Item* item = drop(type, sceneName, speed, at, at);
        engine::Director::getInstance()->step(LevelManager::kStep);
        return item;
    }
    static QX_Object* plane(const Vec2& at) {
        // A bare collision object plays the plane's part, since a flight needs only a target with
        // a collide position and a destroyed flag.
        return QX_Object::create(at, 0, 1, 1, CollideType::Circle, 80, 0, 0, Vec2());
    }
};

TEST_F(ItemTest, ANewPickupTakesItsShapeFromItsSceneAndTheTypeChoosesTheScene) {
    Item* coin = Item::createWithData(1, ItemType::Coin, "inGame_bonus_coin", 500);
    ASSERT_NE(coin, nullptr);
    // Without a point the pickup starts at (0, 1000). The overload used in the loop below takes
    // the point instead and picks the scene from the type.
    EXPECT_EQ(coin->getLogicPos(), Vec2(0, 1000));
    EXPECT_EQ(coin->getCollideType(), CollideType::Rect);
    EXPECT_EQ(coin->getCollideWidth(), 40);
    EXPECT_EQ(coin->getSpeed(), 500);
    EXPECT_TRUE(coin->getIconName().empty());
    Item* skill = Item::createWithData(20101, ItemType::Skill, "inGame_lv8_ATK", 300);
    EXPECT_EQ(skill->getObjId(), 20101);
    // The icon name is built from the object id, and a coin has none.
    EXPECT_EQ(skill->getIconName(), "Icon_skill_20101.png");

    // Super shares the coin's scene, so a scene name does not identify the type.
    const std::pair<ItemType, const char*> rows[] = {{ItemType::Coin, "inGame_bonus_coin"},
                                                     {ItemType::HpSmall, "inGame_bonus_hp"},
                                                     {ItemType::HpLarge, "inGame_bonus_hp2"},
                                                     {ItemType::BonusCoin, "inGame_bonus_bonuscoin"},
                                                     {ItemType::Super, "inGame_bonus_coin"}};
    for (const auto& [type, sceneName] : rows) {
        Item* item = Item::createWithData(1, type, Vec2(5, 6), 100);
        EXPECT_EQ(item->getObjName(), sceneName);
        EXPECT_EQ(item->getLogicPos(), Vec2(5, 6));
    }
}

TEST_F(ItemTest, PickupsGoIntoTheirLayerAtTheirKindsDepth) {
    // All rows use the coin's scene on purpose: layer and depth can then come only from the type.
    struct Row {
        ItemType type;
        const char* layer;
        int z;
    } rows[] = {{ItemType::Coin, "itemLayer", 1},       {ItemType::Silver, "itemLayer", 2},
                {ItemType::HpSmall, "itemLayer", 4},    {ItemType::HpLarge, "itemLayer", 4},
                {ItemType::BonusCoin, "itemLayer", 5},  {ItemType::Super, "itemLayer", 3},
                {ItemType::Skill, "itemBonusLayer", 3}, {ItemType::Trigger3s1, "itemBonusLayer", 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        Item* item = Item::createWithData(1, r.type, "inGame_bonus_coin", 100);
        ItemManager::getInstance()->addItem(item);
        ASSERT_NE(item->getParent(), nullptr);
        EXPECT_EQ(item->getParent()->getName(), r.layer);
        EXPECT_EQ(item->getLocalZOrder(), r.z);
        // Added but not yet dropped, a pickup waits here. With the layer at (320, 640) that is y
        // 2040 in the scene, above the visible 1280.
        EXPECT_EQ(item->getPosition(), Vec2(0, 1400));
    }
    engine::Node* layer = scene->getChildByName("itemLayer");
    engine::Node* bonus = scene->getChildByName("itemBonusLayer");
    ASSERT_TRUE(layer && bonus);
    EXPECT_EQ(layer->getLocalZOrder(), 600);
    EXPECT_EQ(bonus->getLocalZOrder(), 999);
    EXPECT_EQ(layer->getPosition(), Vec2(320, 640));
    // Nothing is destroyed in the loop, so all eight rows are still listed. The skill counts among
    // the coins although it sits in the bonus layer.
    EXPECT_EQ(ItemManager::getInstance()->getItemList().size(), 8u);
    EXPECT_EQ(ItemManager::getInstance()->getItemCoinList().size(), 7u) << "without the trigger";
}

TEST_F(ItemTest, ADropSlidesToItsLandingPointThenFallsWithTheBattle) {
    Item* coin = drop(ItemType::Coin, "inGame_bonus_coin", 400, Vec2(0, 100), Vec2(0, 300));
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(coin->getCcbNode())), "normal");
    stepItems(10);
    // After 10 of about 33 steps an even slide would be near 160. The circular ease-out is already
    // near 243.
    EXPECT_GT(coin->getLogicPos().y, 200) << "a circular ease-out: fast at first";
    stepItems(23); // just short of 0.5 s: 200 at 400 a second
    EXPECT_NEAR(coin->getLogicPos().y, 300, 0.5f);
    const float landed = coin->getLogicPos().y;
    stepItems(10);
    // From here the fall is even: 10 steps of 6 each, so 60 below the landing point.
    EXPECT_NEAR(coin->getLogicPos().y, landed - 10 * 0.015f * 400, 0.5f);
    EXPECT_EQ(coin->getPosition(), coin->getLogicPos());
}

TEST_F(ItemTest, ACaughtCoinFliesToThePlaneAtSevenHundredFiftyASecond) {
    Item* coin = still(ItemType::Coin, "inGame_bonus_coin", 100, Vec2(0, 300));
    QX_Object* target = plane(Vec2(0, -100));
    coin->flyToObject(target);
    int steps = 0;
    // One flight step covers 11.25, so the loop ends once the plane is within one step. The limit
    // of 100 keeps a coin that never arrives from hanging the test.
    while (coin->getLogicPos().distance(target->getCollidePos()) > 750 * 0.015f && steps < 100) {
        stepItems(1);
        ++steps;
    }
    // 400 units at 750 a second take about 0.53 s. The coin's own speed of 100 plays no part in
    // the flight.
    EXPECT_NEAR(steps * 0.015f, 0.53f, 0.02f);
    EXPECT_FLOAT_EQ(coin->getObjRotation(), 180) << "it faces the plane";
    target->setDestroyed(true); // a gone target: it falls again
    const float y = coin->getLogicPos().y;
    stepItems(1);
    // Without a target the coin's own speed counts again: 100 * 0.015 = 1.5 down in a step.
    EXPECT_NEAR(coin->getLogicPos().y, y - 0.015f * 100, 1e-3);
}

TEST_F(ItemTest, ACaughtSkillItemSpeedsUpByFiftyEachStep) {
    Item* skill = still(ItemType::Skill, "inGame_lv8_ATK", 300, Vec2(0, 0));
    skill->flyToObject(plane(Vec2(0, 500)));
    stepItems(1);
    // A skill flies at 2.5 times its speed: 300 gives 750 a second, or 11.25 a step. The speed
    // grows after the move, so the next step uses 350 and covers 13.125.
    EXPECT_NEAR(skill->getLogicPos().y, 11.25f, 1e-3);
    EXPECT_EQ(skill->getSpeed(), 350);
    stepItems(1);
    EXPECT_NEAR(skill->getLogicPos().y, 11.25f + 13.125f, 1e-3);
}

TEST_F(ItemTest, AHealTheFullPlaneCannotTakeIsPushedAsideAndBouncesOnlyOnce) {
    Item* heal = still(ItemType::HpSmall, "inGame_bonus_hp", 150, Vec2(100, 0));
    // Drops the sounds posted so far, so the counts below cover only the bounces.
    sound->posts.clear();
    // False pushes the pickup 200 to the right, from x 100 to 300. True pushes it 200 to the left,
    // which the last bounce uses to come back to 100.
    heal->popOut(false);
    EXPECT_TRUE(heal->isBouncing());
    stepItems(10);
    heal->popOut(true); // ignored while bouncing
    EXPECT_EQ(posted("health_touch"), 1u);
    stepItems(24); // 0.51 s
    EXPECT_NEAR(heal->getLogicPos().x, 300, 0.5f);
    EXPECT_LT(heal->getLogicPos().y, 0) << "it keeps falling meanwhile";
    EXPECT_FALSE(heal->isBouncing());
    heal->popOut(true);
    EXPECT_EQ(posted("health_touch"), 2u);
    stepItems(35);
    EXPECT_NEAR(heal->getLogicPos().x, 100, 0.5f);
}

TEST_F(ItemTest, APickupBelowTheScreenIsDestroyedAndReusedByTheNextDrop) {
    // At 2000 a second the coin falls 30 a step, so three steps take it 90 further down and past
    // the lower limit.
    Item* coin = still(ItemType::Coin, "inGame_bonus_coin", 2000, Vec2(0, -700));
    stepItems(3);
    EXPECT_TRUE(coin->isDestroyed());
    EXPECT_FALSE(coin->isVisible());
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(coin->getCcbNode())), "default");
    EXPECT_TRUE(ItemManager::getInstance()->getItemList().empty());
    // A destroyed pickup leaves the active list but is kept for reuse, found by its scene name. A
    // scene without a spare one gives null.
    EXPECT_EQ(ItemManager::getInstance()->getItem("inGame_bonus_coin"), coin);
    EXPECT_EQ(ItemManager::getInstance()->getItem("inGame_bonus_hp"), nullptr);

    // The drop tables take it again: shown, not destroyed, sliding.
    ItemInfo info;
    DropManager::getInstance()->dropSingleItem(info, Vec2(0, 0), Vec2(0, 50));
    // Still one item in all: a drop that created a new coin would make it two.
    EXPECT_EQ(ItemManager::getInstance()->getAllItems().size(), 1u);
    EXPECT_FALSE(coin->isDestroyed());
    EXPECT_TRUE(coin->isVisible());
    EXPECT_EQ(coin->getLandPos(), Vec2(0, 50));
}

TEST_F(ItemTest, ADoubledDropShowsItOnItsSceneAndAPlainOneDoesNot) {
    ItemInfo info;
    info.isDouble = true;
    DropManager::getInstance()->dropSingleItem(info, Vec2(0, 0), Vec2(0, 50));
    ASSERT_EQ(items("inGame_bonus_coin").size(), 1u);
    Item* coin = items("inGame_bonus_coin")[0];
    EXPECT_TRUE(coin->isDouble());
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(coin->getCcbNode())), "double");
    // Frees the coin so that the plain drop takes the same object. The mark of the doubled drop
    // must not survive that reuse.
    coin->destroy();
    info.isDouble = false;
    DropManager::getInstance()->dropSingleItem(info, Vec2(0, 0), Vec2(0, 50));
    EXPECT_FALSE(coin->isDouble());
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(coin->getCcbNode())), "normal");
}

TEST_F(ItemTest, EveryPickupFliesToTheObjectAndTheCoinStepsSkipTheTrigger) {
    Item* coin = still(ItemType::Coin, "inGame_bonus_coin", 100, Vec2(0, 300));
    Item* trigger = still(ItemType::Trigger3s1, "inGame_3s1_gift", 100, Vec2(0, 200));
    QX_Object* target = plane(Vec2(0, -300));
    ItemManager::getInstance()->doAllItemFlyToObject(target);
    EXPECT_TRUE(coin->isFlying());
    // The trigger does get the target. It stands still below only because the coin steps walk the
    // coin list, which leaves it out.
    EXPECT_EQ(trigger->getTarget(), target);
    const float triggerY = trigger->getLogicPos().y;
    for (int i = 0; i < 5; ++i) {
        ItemManager::getInstance()->updateCoinData(LevelManager::kStep);
        ItemManager::getInstance()->updateCoinUI(LevelManager::kStep);
    }
    // Five flight steps of 11.25 make 56.25, so the coin is at 243.75.
    EXPECT_NEAR(coin->getLogicPos().y, 300 - 5 * 750 * 0.015f, 1e-2);
    EXPECT_EQ(trigger->getLogicPos().y, triggerY);
}

} // namespace
