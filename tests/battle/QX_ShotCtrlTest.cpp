#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <json11.hpp>

#include "battle/BulletManager.h"
#include "battle/QX_BaseShot.h"
#include "battle/QX_ShotCtrl.h"
#include "battle/QX_ShotManager.h"
#include "engine/Log.h"
#include "support/BattleTest.h"

namespace {

using battletest::BattleTest;

// A pattern that only counts what its gun asks of it.
class CountingShot : public QX_BaseShot {
public:
    static CountingShot* create() { return engine::createWithInit<CountingShot>(); }
    void Shot() override {
        // The pattern never ends by itself: _shooting stays true until FinishedShot. A start of
        // the next pattern therefore shows that the gun goes by its own clock, not by the end of
        // the pattern before.
        ++starts;
        _shooting = true;
    }
    void UpdateShot(float) override { ++updates; }
    void FinishedShot() override {
        ++finishes;
        _shooting = false;
    }
    int starts = 0, updates = 0, finishes = 0;
};

class ShotCtrlTest : public BattleTest {
protected:
    void TearDown() override {
        QX_ShotManager::getInstance()->RemoveAllShot();
        held.clear();
        BulletManager::getInstance()->removeAllBullets();
        BattleTest::TearDown();
    }
    QX_ShotCtrl* gun() {
        QX_ShotCtrl* gun = QX_ShotCtrl::create();
        held.pushBack(gun);
        return gun;
    }
    // pause is the time in seconds the gun waits after starting this pattern before it turns to
    // the next.
    CountingShot* add(QX_ShotCtrl* gun, float pause) {
        CountingShot* shot = CountingShot::create();
        gun->addShot(shot, pause);
        return shot;
    }
    static void update(QX_ShotCtrl* gun, int n = 1) {
        for (int i = 0; i < n; ++i)
            gun->UpdateShot(LevelManager::kStep);
    }
    // Reads from the source tree, not from the files a test has put. A file that cannot be opened
    // gives an empty string, so it shows up later as a failed load or search.
    static std::string contentFile(const std::string& relative) {
        std::ifstream in(std::filesystem::path(MERIVAND_SOURCE_DIR) / "content" / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    engine::Vector<engine::Node*> held;
};

// With no delay and pauses of 0 a pattern takes three updates: start, pause and turn to the next.
// So a starts on update 1, b on update 4 and a again on update 7.
TEST_F(ShotCtrlTest, PatternsStartInTurnOneStateAnUpdate) {
    QX_ShotCtrl* ctrl = gun();
    CountingShot* a = add(ctrl, 0);
    CountingShot* b = add(ctrl, 0);
    ctrl->Shot();
    EXPECT_EQ(ctrl->getState(), QX_ShotCtrl::StartShot); // no start delay
    update(ctrl);
    EXPECT_EQ(a->starts, 1); // on the first update
    update(ctrl, 2);         // the pause of 0 and the turn to the next
    EXPECT_EQ(b->starts, 0);
    update(ctrl);
    EXPECT_EQ(b->starts, 1); // three updates later
    update(ctrl, 3);
    EXPECT_EQ(a->starts, 2); // and round again
}

TEST_F(ShotCtrlTest, AStartDelayAndAPauseAreWaitedOut) {
    // A (pause 1 s) and B after a start delay of 2 s.
    QX_ShotCtrl* ctrl = gun();
    // The empty list gives the gun its delay alone; the counting patterns are added by hand, since
    // a file can only name pattern types the loader knows.
    put("gun.json", R"({ "shotDelayTime": 2, "shotList": [] })");
    ctrl->LoadData("gun.json");
    CountingShot* a = add(ctrl, 1);
    CountingShot* b = add(ctrl, 0);
    ctrl->Shot();
    int updates = 0;
    while (a->starts == 0 && updates < 1000) {
        update(ctrl);
        ++updates;
    }
    // At 0.015 s a step, 2 s take 133.3 steps, so the delay is over on the 134th.
    EXPECT_EQ(updates, 136); // 134 to run down 2 s, one more to state 1, one to start
    updates = 0;
    while (b->starts == 0 && updates < 1000) {
        update(ctrl);
        ++updates;
    }
    // 1 s is 66.7 steps, hence 67; the count begins with the update after the one that started a.
    EXPECT_EQ(updates, 70); // 67 to gather 1 s, then states 3, 1 and the start
}

TEST_F(ShotCtrlTest, ARunningGunIsNotRestartedAndAGunWithAMissingPatternDoesNotStart) {
    QX_ShotCtrl* ctrl = gun();
    CountingShot* a = add(ctrl, 0);
    add(ctrl, 0);
    ctrl->Shot();
    // Four updates bring b to its start, so the index is 1. A restart from the first pattern would
    // show as index 0 after the second Shot().
    update(ctrl, 4);
    engine::LogCapture log;
    ctrl->Shot();
    EXPECT_TRUE(log.contains("已经shot了"));
    EXPECT_EQ(ctrl->getShotIndex(), 1);
    EXPECT_EQ(a->starts, 1);

    QX_ShotCtrl* broken = gun();
    add(broken, 0);
    // One missing pattern beside a good one is enough to refuse the whole gun: Shot() logs and
    // leaves it idle.
    broken->addShot(nullptr, 0);
    broken->Shot();
    EXPECT_TRUE(log.contains("还有shotObj未初始化"));
    EXPECT_FALSE(broken->isShooting());
    QX_ShotCtrl* empty = gun();
    empty->Shot();
    EXPECT_FALSE(empty->isShooting());
}

TEST_F(ShotCtrlTest, AGunStopsAfterAThousandStarts) {
    QX_ShotCtrl* ctrl = gun();
    CountingShot* a = add(ctrl, 0);
    ctrl->Shot();
    int updates = 0;
    while (ctrl->isShooting() && updates < 10000) {
        update(ctrl);
        ++updates;
    }
    EXPECT_EQ(a->starts, 1000);
    // The index counts starts and does not wrap at the size of the list: with a single pattern it
    // still climbs from 0 to 999.
    EXPECT_EQ(ctrl->getShotIndex(), 999);
    EXPECT_EQ(updates, 3 * 1000 + 1); // three a start, the last turn to state 4 and the stop
    ctrl->Shot();                     // a stopped gun can run again
    EXPECT_TRUE(ctrl->isShooting());
}

TEST_F(ShotCtrlTest, TheGunFileNamesItsPatternsAndLeavesOutUnknownTypes) {
    putContentScenes({"enemy_gun_1"});
    put("p_line.json",
        R"({ "Base": { "shotPerNum": 1, "shotPerIntervalTime": 0, "bulletTexture": "enemy_bullet_1",
        "bulletSpeed": 100, "diffSpeed": 0, "accelSpeed": 0, "diffAccelSpeed": 0, "accelTurn": 0,
        "usePauseAndResume": false, "pauseTime": 0, "resumeTime": 0, "useTimeAutoRelease": false,
        "autoReleaseTime": 10, "lockOn": false, "aiming": false, "gunRotate": { "beforeShot": { "gunRotate": false,
        "gunRotateType": "FIX", "drawLine": false, "gunRotateTime": 0, "beginAngle": 0, "endAngle": 0 },
        "onShot": { "gunRotate": false, "drawLine": false } } }, "Linear": { "angle": 180 } })");
    // The entries name the pattern file without its extension. The middle one has a type the
    // loader does not know; it is logged and left out and the others close up, so two of three
    // remain.
    put("gun.json", R"({ "shotDelayTime": 0.5, "shotList": [
        { "shotObjPath": "p_line", "shotObjType": "LINEAR", "shotIntervalTime": 0.25 },
        { "shotObjPath": "p_line", "shotObjType": "LASER", "shotIntervalTime": 1 },
        { "shotObjPath": "p_line", "shotObjType": "HOMING", "shotIntervalTime": 0 } ] })");
    auto* root = dynamic_cast<WqCoreLayer*>(show("enemy_gun_1"));
    QX_ShotCtrl* ctrl = gun();
    ctrl->setGunRoot(root);
    ctrl->setGun(root->getNode("gun"));
    ctrl->setGunPoint(root->getNode("gunPoint"));
    engine::LogCapture log;
    ctrl->LoadData("gun.json");
    EXPECT_TRUE(log.contains("LASER"));
    EXPECT_FLOAT_EQ(ctrl->getShotDelayTime(), 0.5f);
    ASSERT_EQ(ctrl->getShotList().size(), 2u);
    EXPECT_FLOAT_EQ(ctrl->getShotList()[0].interval, 0.25f);
    for (const QX_ShotCtrl::ShotEntry& entry : ctrl->getShotList()) {
        EXPECT_EQ(entry.shot->getGunRoot(), root);
        EXPECT_EQ(entry.shot->getGun(), root->getNode("gun"));
        EXPECT_EQ(entry.shot->getGunPoint(), root->getNode("gunPoint"));
        EXPECT_EQ(entry.shot->getBulletTexture(), "enemy_bullet_1");
    }

    QX_ShotCtrl* broken = gun();
    put("broken.json", "{ \"shotList\": [ ");
    broken->LoadData("broken.json");
    EXPECT_TRUE(broken->getShotList().empty());
}

TEST_F(ShotCtrlTest, TheRegistryHoldsEachGunOnceAndStepsItsPatterns) {
    QX_ShotManager* registry = QX_ShotManager::getInstance();
    QX_ShotCtrl* ctrl = gun();
    CountingShot* a = add(ctrl, 0);
    CountingShot* b = add(ctrl, 0);
    ctrl->Shot();
    engine::LogCapture log;
    registry->AddShot(ctrl);
    // The second call must find the gun and only log: held twice, it would be stepped twice in one
    // update.
    registry->AddShot(ctrl);
    EXPECT_TRUE(log.contains("已经存在该bullet,不要重复添加"));
    EXPECT_EQ(registry->getShots().size(), 1u);

    registry->UpdateShots(LevelManager::kStep);
    EXPECT_EQ(a->starts, 1);
    EXPECT_EQ(a->updates, 1); // after its gun, in the same step
    EXPECT_EQ(b->updates, 1); // running or not

    // Removing a gun finishes all its patterns, also b, which was never started.
    registry->RemoveShot(ctrl);
    EXPECT_EQ(a->finishes, 1);
    EXPECT_EQ(b->finishes, 1);
    EXPECT_TRUE(registry->getShots().empty());
    registry->RemoveShot(ctrl);
    EXPECT_TRUE(log.contains("不存在该Shot"));

    registry->AddShot(ctrl);
    registry->RemoveAllShot(); // the patterns are left as they are
    EXPECT_TRUE(registry->getShots().empty());
    EXPECT_EQ(a->finishes, 1);
}

TEST_F(ShotCtrlTest, AnEntryWithoutAPatternIsDroppedByTheStep) {
    QX_ShotCtrl* ctrl = gun();
    CountingShot* a = add(ctrl, 0);
    ctrl->addShot(nullptr, 0);
    // The registry takes a gun with a hole in its list; Shot() would refuse that gun until a step
    // has removed the hole.
    QX_ShotManager::getInstance()->AddShot(ctrl);
    QX_ShotManager::getInstance()->UpdateShots(LevelManager::kStep);
    EXPECT_EQ(ctrl->getShotList().size(), 1u);
    EXPECT_EQ(a->updates, 1);
    ctrl->Shot(); // whole again
    EXPECT_TRUE(ctrl->isShooting());
}

// The sample gun files: every entry loads, its bullet has a scene and its volley a sound.
TEST_F(ShotCtrlTest, TheSampleGunsLoadWholeAndFire) {
    const std::filesystem::path assets = std::filesystem::path(MERIVAND_SOURCE_DIR) / "content" / "assets";
    // All files are put before any gun is loaded, because a gun file refers to pattern files that
    // the folder listing may give after it.
    for (const auto& file : std::filesystem::directory_iterator(assets)) {
        const std::string name = file.path().filename().string();
        if (name.rfind("shot_", 0) == 0 || name.rfind("gun_", 0) == 0 || name.rfind("paint_shot_", 0) == 0)
            put(name, contentFile("assets/" + name));
    }
    const std::string bank = contentFile("sound/Battle.soundbank");
    putContentScenes({"enemy_gun_1", "enemy_bullet_1"});
    for (int n = 1; n <= 8; ++n)
        putContentScenes({"bullet_boss_" + std::to_string(n)});
    int guns = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets)) {
        const std::string name = file.path().filename().string();
        if (name.rfind("gun_", 0) != 0) continue;
        ++guns;
        std::string error;
        const json11::Json json = json11::Json::parse(contentFile("assets/" + name), error);
        auto* root = dynamic_cast<WqCoreLayer*>(show("enemy_gun_1"));
        root->setPosition(320, 1000);
        QX_ShotCtrl* ctrl = gun();
        ctrl->setGunRoot(root);
        ctrl->setGun(root->getNode("gun"));
        ctrl->setGunPoint(root->getNode("gunPoint"));
        engine::LogCapture log;
        ctrl->LoadData(name);
        EXPECT_TRUE(log.lines().empty()) << name << ": " << (log.lines().empty() ? "" : log.lines().front());
        ASSERT_EQ(ctrl->getShotList().size(), json["shotList"].array_items().size()) << name;
        for (const QX_ShotCtrl::ShotEntry& entry : ctrl->getShotList()) {
            const std::string& bullet = entry.shot->getBulletTexture();
            EXPECT_TRUE(std::filesystem::exists(assets.parent_path() / "scenes" / (bullet + ".json")))
                << bullet;
            const std::string event = bullet.rfind("bullet_boss_", 0) == 0 ? "enemy_boss_cannon1" : bullet;
            // The space after the name keeps a longer event from matching: "enemy_bullet_1" must
            // not be found in "enemy_bullet_10".
            EXPECT_NE(bank.find("event " + event + " "), std::string::npos) << event;
        }
        ctrl->Shot();
        QX_ShotManager::getInstance()->AddShot(ctrl);
        // 600 steps are 9 s of battle time. Each round moves the gun and its patterns first, then
        // the bullets' data, then their display, then the engine.
        for (int i = 0; i < 600; ++i) {
            QX_ShotManager::getInstance()->UpdateShots(LevelManager::kStep);
            BulletManager::getInstance()->updateBulletsData(LevelManager::kStep);
            BulletManager::getInstance()->updateBulletsUI(LevelManager::kStep);
            engine::Director::getInstance()->step(1.0f / 60);
        }
        // The index does not wrap, so a value above the size of the list means a second round:
        // with two patterns, index 3 is the second pattern again.
        EXPECT_GT(ctrl->getShotIndex(), static_cast<int>(ctrl->getShotList().size()))
            << name << " went round";
        EXPECT_FALSE(BulletManager::getInstance()->getEnemyBulletList().empty()) << name;
        QX_ShotManager::getInstance()->RemoveShot(ctrl);
        BulletManager::getInstance()->removeAllBullets();
    }
    // Without this a folder with no gun files would pass with nothing checked.
    EXPECT_GE(guns, 3);
}

} // namespace
