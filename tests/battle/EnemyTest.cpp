// The enemy base: collide parts, hit reactions, collide point, death bookkeeping and the elite
// HP bar.
#include <gtest/gtest.h>

#include <functional>

#include "battle/BaseEnemy.h"
#include "battle/EnemyHpView.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "support/DropTest.h"

using engine::Vec2;

namespace {

class EnemyTest : public battletest::DropTest {
protected:
    // An enemy of the kind loaded from the scene, in the wave at the position.
    BaseEnemy* enemy(const std::string& sceneName, int kind = BaseEnemy::kNormal, const Vec2& at = Vec2()) {
        // Creation order matters to the tests: the scene is loaded and initialised first, then the
        // kind and position are set, and the wave becomes the parent. Collide and drop positions
        // later add the wave's own position.
        BaseEnemy* e = BaseEnemy::create();
        e->initEnemyObject(3, sceneName);
        e->initEnemy();
        e->setEnemyType(kind);
        e->setDefaultPos(at);
        wave->addChild(e);
        return e;
    }
    static std::string ccbPlaying(BaseEnemy* e) {
        return playing(dynamic_cast<WqCoreLayer*>(e->getCcbNode()));
    }
};

// Parts are looked up as collide_1, collide_2 and so on until a number is missing. With 1, 2 and 4
// present the result is two parts, and collide_4 is never reached. With 2 and 3 the search ends at
// once and the list is empty.
TEST_F(EnemyTest, TheCollidePartsStopAtTheFirstMissingNumber) {
    using apptest::memberNode;
    putScene("parts_124",
             apptest::sceneSource("WqCoreLayer", {},
                                  {memberNode("CCNode", "collide_1"), memberNode("CCNode", "collide_2"),
                                   memberNode("CCNode", "collide_4")}));
    putScene("parts_23",
             apptest::sceneSource("WqCoreLayer", {},
                                  {memberNode("CCNode", "collide_2"), memberNode("CCNode", "collide_3")}));
    EXPECT_EQ(enemy("parts_124")->getCollideParts().size(), 2u);
    BaseEnemy* none = enemy("parts_23");
    EXPECT_TRUE(none->getCollideParts().empty());
    EXPECT_TRUE(none->getCollideObject().empty());
    // The collide type does not depend on the parts found: an enemy without parts is still
    // Compound, and its list of collide objects is simply empty.
    EXPECT_EQ(none->getCollideType(), CollideType::Compound);
    ASSERT_NE(none->getEfxHit(), nullptr);
    EXPECT_EQ(none->getEfxHit()->getParent(), none->getCcbNode());
    EXPECT_EQ(none->getEfxCritical()->getParent(), none->getCcbNode());
    EXPECT_EQ(none->getHpLabel(), nullptr) << "the HP label is a debug switch, off by default";
}

TEST_F(EnemyTest, EachCollidePartBecomesANewRectangleAtItsBattlePosition) {
    // enemy_5: a 100 x 50 body at (0, 0) and two 30 x 30 wings at (-40, -20) and (40, -20), turned 15.
    BaseEnemy* e = enemy("enemy_5", BaseEnemy::kNormal, Vec2(50, 100));
    const engine::Vector<QX_Object*> parts = e->getCollideObject();
    ASSERT_EQ(parts.size(), 3u);
    struct Row {
        Vec2 centre;
        float rotation, width, height;
    } rows[] = {{{50, 100}, 0, 100, 50}, {{10, 80}, 15, 30, 30}, {{90, 80}, -15, 30, 30}};
    // Each centre is the enemy's position plus the part's offset: the left wing is (50 - 40, 100 -
    // 20) = (10, 80). The size and rotation come from the part itself, and the two wings turn
    // opposite ways.
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        QX_Object* part = parts.at(i);
        EXPECT_NEAR(part->getLogicPos().x, rows[i].centre.x, 1e-3);
        EXPECT_NEAR(part->getLogicPos().y, rows[i].centre.y, 1e-3);
        EXPECT_EQ(part->getObjRotation(), rows[i].rotation);
        EXPECT_EQ(part->getCollideType(), CollideType::Rect);
        EXPECT_EQ(part->getCollideWidth(), rows[i].width);
        EXPECT_EQ(part->getCollideHeight(), rows[i].height);
    }
    EXPECT_NE(e->getCollideObject().at(0), parts.at(0)) << "new objects on every call";
}

TEST_F(EnemyTest, TheDebugDrawingShowsTheEnemysPointsThenEachPartWhileItCanCollide) {
    BaseEnemy* e = enemy("enemy_3", BaseEnemy::kNormal, Vec2(0, 100));
    auto* draw = engine::DrawNode::create();
    e->drawCollideInfo(draw);
    // Two dots for the enemy and two for each of its two parts (two triangles a dot), and the
    // parts' four sides.
    EXPECT_EQ(draw->getTriangleVertices().size(), 6u * 6);
    EXPECT_EQ(draw->getLineVertices().size(), 2u * 8);
    draw->clear();
    // A destroyed enemy can no longer collide, so the second drawing adds nothing, not even the
    // enemy's own two dots. The node is cleared first so that old vertices cannot hide this.
    e->destroy();
    e->drawCollideInfo(draw);
    EXPECT_TRUE(draw->getTriangleVertices().empty());
}

TEST_F(EnemyTest, TheCollidePointAddsTheParentAndTurnsAboutTheLogicalPosition) {
    BaseEnemy* e = enemy("enemy_1", BaseEnemy::kNormal, Vec2(10, 20));
    wave->setPosition(Vec2(100, 50));
    e->setCollideOffset(Vec2(5, 0));
    // x is 10 + 100 + 5 and y is 20 + 50: the logical position, the wave's position and the
    // collide offset.
    EXPECT_EQ(e->getCollidePos(), Vec2(115, 70));
    e->setObjRotation(90);
    const Vec2 turned = e->getCollidePos(); // (105, 50) from (10, 20), a quarter turn
    EXPECT_NEAR(turned.x, 10 - 50, 1e-3);
    EXPECT_NEAR(turned.y, 20 + 105, 1e-3);
    // The drop position adds only the wave's position to the enemy's. Neither the offset of 5 nor
    // the quarter turn moves it.
    EXPECT_EQ(e->getDropPos(), Vec2(110, 70));
}

TEST_F(EnemyTest, AHitShowsTheLabelAndFlashesExceptOnABossAndAlwaysPostsTheHitSound) {
    // The switch goes on before the enemies are built, so that the label checked below exists.
    PlaneConfig::setShowEnemyHpLabel(true);
    for (int kind : {BaseEnemy::kNormal, BaseEnemy::kBoss}) {
        SCOPED_TRACE(kind);
        sound->posts.clear();
        BaseEnemy* e = enemy("enemy_3", kind);
        ASSERT_NE(e->getHpLabel(), nullptr);
        EXPECT_EQ(e->getHpLabel()->getString(), "300.00");
        EXPECT_EQ(e->getHpLabel()->getScale(), 2);
        e->setHp(212.5f);
        // The new HP is set by hand because the base reduceHp leaves it alone. The label shows the
        // HP as it stands, 212.50, and does not take the 87.5 off again, which would give 125.
        e->reduceHp(87.5f);
        EXPECT_EQ(e->getHp(), 212.5f) << "the kind subtracts, not the base";
        EXPECT_EQ(e->getHpLabel()->getString(), "212.50");
        EXPECT_EQ(ccbPlaying(e), kind == BaseEnemy::kBoss ? "" : "hit");
        EXPECT_EQ(posted("enemy_hit"), 1u);
    }
}

TEST_F(EnemyTest, TheHitEffectPlaysByBulletTypeAndTheBulletsHitSoundAlways) {
    // Types 1 to 4 each have a timeline. Types 7 and 0 play none, yet the sound named after the
    // bullet plus "_hit" is still posted once.
    struct Row {
        int type;
        const char* timeline;
    } rows[] = {{1, "Efx_Hit_Prism"},
                {2, "Efx_Hit_Lightning"},
                {3, "Efx_Hit_Missile"},
                {4, "Efx_Hit_Laser"},
                {7, ""},
                {0, ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        sound->posts.clear();
        BaseEnemy* e = enemy("enemy_1");
        e->playEfxHit(r.type, "bullet_1");
        EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(e->getEfxHit())), r.timeline);
        EXPECT_EQ(posted("bullet_1_hit"), 1u);
    }
    BaseEnemy* e = enemy("enemy_1");
    e->playEfxCritical();
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(e->getEfxCritical())), "normal");
}

TEST_F(EnemyTest, TheHitAndCriticalFlashesAreUnseenUntilPlayedAndGoneOnceTheyEnd) {
    BaseEnemy* e = enemy("enemy_1");
    // The effect nodes are fetched once, and each play function triggers the one in its row, so
    // both flashes go through the same checks.
    struct Row {
        const char* name;
        engine::Node* effect;
        std::function<void()> play;
    } rows[] = {{"hit", e->getEfxHit(), [e] { e->playEfxHit(1, "bullet_1"); }},
                {"critical", e->getEfxCritical(), [e] { e->playEfxCritical(); }}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.effect, nullptr);
        ASSERT_EQ(r.effect->getChildrenCount(), 1u);
        const engine::Node* flash = r.effect->getChildren().front();
        EXPECT_EQ(flash->getOpacity(), 0) << "at rest it would cover the hull";
        r.play();
        engine::Director::getInstance()->step(0.05f);
        EXPECT_GT(flash->getOpacity(), 0);
        // Thirty more frames are half a second, enough for the timeline to finish. No timeline may
        // be playing then and the opacity must be back at 0.
        for (int i = 0; i < 30; ++i)
            engine::Director::getInstance()->step(1.0f / 60.0f);
        EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(r.effect)), "");
        EXPECT_EQ(flash->getOpacity(), 0);
    }
}

TEST_F(EnemyTest, ADeathSetsTheFlagCountsTwiceAndPostsTheEnemysName) {
    BaseEnemy* e = enemy("enemy_3");
    e->destroy();
    EXPECT_TRUE(e->isDestroyed());
    // Both counters are static, so they belong to no single enemy. One death adds one to each, and
    // expecting exactly 1 relies on the test starting from zero.
    EXPECT_EQ(BaseEnemy::destroyEnemy, 1);
    EXPECT_EQ(BaseEnemy::destroyWaveEnemy, 1);
    EXPECT_EQ(posted("enemy_3"), 1u);
    EXPECT_FALSE(e->getCollideState());
}

TEST_F(EnemyTest, BossesAndBonusShipsDropTheirCoinsOthersAskTheDropTables) {
    // boss_24 gives 40 silver coins; a normal enemy_5 gives its 3 coins through the kill drop.
    putScene("boss_24", apptest::sceneSource("WqCoreLayer", {}));
    BaseEnemy* boss = enemy("boss_24", BaseEnemy::kBoss, Vec2(0, 100));
    boss->dropItem();
    EXPECT_EQ(items("inGame_bonus_coin2").size(), 40u);
    // The boss drops its coins directly and leaves the kill count at 0. Only the normal enemy's
    // drop goes through the count, which then reads 1.
    EXPECT_EQ(DropManager::getInstance()->getKillCount(), 0) << "not a kill of the wave";
    BaseEnemy* normal = enemy("enemy_5", BaseEnemy::kNormal, Vec2(0, 100));
    normal->dropItem();
    EXPECT_EQ(DropManager::getInstance()->getKillCount(), 1);
    EXPECT_EQ(items("inGame_bonus_coin").size(), 3u);
    normal->dropBonusCoins(4);
    EXPECT_EQ(items("inGame_bonus_bonuscoin").size(), 4u);
}

TEST_F(EnemyTest, TheHpBarShowsTheShareLeftAndTheYellowBarFollows) {
    EnemyHpView* view = EnemyHpView::create(200, "inGame_HP_elite");
    ASSERT_NE(view, nullptr);
    wave->addChild(view);
    EXPECT_EQ(playing(view->getBar()), "default");
    engine::Node* red = view->getBar()->getNode("hp_red");
    engine::Node* yellow = view->getBar()->getNode("hp_yellow");
    engine::Node* marker = view->getBar()->getNode("hp_exp");
    ASSERT_TRUE(red && yellow && marker);
    const float width = red->getContentSize().width;

    // The argument is the HP left, not the damage: 50 of 200 gives a red scale of 0.25. The marker
    // moves to the end of the red part, a quarter of the bar's width from its start.
    view->reduceHp(50);
    EXPECT_EQ(playing(view->getBar()), "hit");
    EXPECT_EQ(red->getScaleX(), 0.25f);
    EXPECT_NEAR(marker->getPositionX(), red->getPositionX() + 0.25f * width, 1e-3);
    run(1.1f);
    EXPECT_NEAR(yellow->getScaleX(), 0.25f, 1e-4);

    // HP below zero is held at 0, so the red bar never gets a negative scale and the marker
    // returns to the bar's start.
    view->reduceHp(-5);
    EXPECT_EQ(view->getHp(), 0);
    EXPECT_EQ(red->getScaleX(), 0);
    EXPECT_NEAR(marker->getPositionX(), red->getPositionX(), 1e-3);
    run(0.5f);
    view->reduceHp(-5); // a new hit restarts the follow rather than stacking another
    EXPECT_EQ(yellow->getNumberOfRunningActions(), 1);
    run(1.1f);
    EXPECT_NEAR(yellow->getScaleX(), 0, 1e-4);
    view->destroy();
    EXPECT_EQ(playing(view->getBar()), "die");
    EXPECT_EQ(view->getParent(), wave) << "it stays";
}

TEST_F(EnemyTest, AnHpBarOfNoMaxHpShowsEmptyAndAMissingSceneShowsNothing) {
    EnemyHpView* zero = EnemyHpView::create(0, "inGame_HP_elite");
    ASSERT_NE(zero, nullptr);
    // A maximum of 0 gives no usable share for 10 HP, so the bar must show 0 rather than the
    // result of a division by zero.
    zero->reduceHp(10);
    EXPECT_EQ(zero->getBar()->getNode("hp_red")->getScaleX(), 0);
    // The capture starts before the view is created, so the message naming the missing scene lands
    // in it. The view itself still exists, and reduceHp and destroy must tolerate having no bar.
    engine::LogCapture log;
    EnemyHpView* missing = EnemyHpView::create(100, "no_such_bar");
    ASSERT_NE(missing, nullptr);
    missing->reduceHp(10);
    missing->destroy();
    EXPECT_TRUE(log.contains("no_such_bar"));
}

} // namespace
