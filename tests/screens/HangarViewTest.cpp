// The hangar over the built sample content ("outGame_hangar"): the upgrade button's states and
// the upgrade itself, the stat count-ups, the star flight of a completed tier, and the plane
// bar's touches and looks. A copy of the sample game database, a 640 x 1280 screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "base/DataManager.h"
#include "base/QXSQLiteManager.h"
#include "battle/SkillManager.h"
#include "engine/engine.h"
#include "screens/HangarView.h"
#include "screens/PlaneScrollView.h"
#include "support/MenuScreenTest.h"
#include "support/TouchPress.h"
#include "ui/QXButton.h"
#include "ui/WqClassLoader.h"

namespace {

using namespace screenstest;

// The singleton behind the view's numbers. Tests write coins, levels and the equipped plane here
// before open(), because the view takes its first look from these values as it enters.
DataManager* data() {
    return DataManager::getInstance();
}

// Runs a script against the test's copy of the database and turns the zero success code into true.
// Callers wrap it in ASSERT_TRUE, so a script that fails ends the test before the view can read
// unprepared rows.
bool sql(const std::string& script) {
    return QXSQLiteManager::getInstance()->updateData(script) == 0;
}

// Fixture for the hangar tests. A test first prepares the player's state and, where the numbers
// matter, the upgrade tables, then calls open() and plays on the returned view. The helpers
// status(), stars(), button() and cell() go straight through the pointers that open() fills, so
// they can be used only after it has succeeded.
class HangarViewTest : public screenstest::MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("outgame_upgrade.plist");
    }

    // Loads the built screen, puts it on the scene and runs one frame so that it has entered
    // before the bar is fetched. It returns null when the file gives no HangarView, which is why
    // callers write ASSERT_TRUE(open()). The checks inside are EXPECTs because gtest's ASSERT
    // macros need a function that returns void.
    HangarView* open() {
        hangar = dynamic_cast<HangarView*>(loadFromCCB("outGame_hangar", nullptr));
        EXPECT_NE(hangar, nullptr);
        if (!hangar) return nullptr;
        scene->addChild(hangar);
        frame();
        bar = hangar->getPlaneScrollView();
        EXPECT_NE(bar, nullptr);
        return hangar;
    }
    // The cast gives null when the named node is missing or is no QXButton.
    QXButton* button(const char* name) const { return dynamic_cast<QXButton*>(hangar->getNode(name)); }
    WqCoreLayer* status() const { return hangar->getWqCoreLayer("ccb_status"); }
    WqCoreLayer* stars() const { return hangar->getWqCoreLayer("ccb_stars"); }
    WqCoreLayer* cell(int i) const { return bar->getCells().at(static_cast<size_t>(i)); }
    // A tap on the upgrade button as the player makes it: the press, then the click at the
    // button's lowest point.
    void pressUpgrade() {
        // The press starts the button's timeline and the click comes out of it partway, so nothing
        // is bought yet when this call returns. The 0.2 s that follow take the timeline past that
        // point, and tests can read coins and level right after pressUpgrade().
        apptest::press(button("btn_upgrade"), "onClick");
        run(0.2f);
    }
    // Where the cell of a plane is on the screen.
    engine::Vec2 cellOnScreen(int i) const {
        // A cell's position is relative to its parent, hence the conversion through the parent.
        // The result holds for the bar's present scroll offset, so it has to be asked for again
        // after a drag.
        return cell(i)->getParent()->convertToWorldSpace(cell(i)->getPosition());
    }

    // Filled by open() and kept alive by the scene it was added to. After removeFromParent() the
    // pointer must not be used, so the test that leaves mid-flight sets it to null.
    HangarView* hangar = nullptr;
    PlaneScrollView* bar = nullptr;
};

// The rule is static and needs no fixture. A negative cost stands for no further level and wins
// over any number of coins. Otherwise the coins have to reach the cost: 150 against 200 is too
// little, 200 against 200 is enough, and a cost of 0 is met by an empty purse.
TEST(HangarRules, TheUpgradeButtonFollowsTheCostAndTheCoins) {
    const struct {
        const char* name;
        int cost, coins, state;
    } cases[] = {
        {"highest level", -1, 0, HangarView::kUpgradeMax},
        {"highest level, rich", -1, 1000000, HangarView::kUpgradeMax},
        {"short by 50", 200, 150, HangarView::kUpgradeNoMoney},
        {"exactly enough", 200, 200, HangarView::kUpgradeAffordable},
        {"free", 0, 0, HangarView::kUpgradeAffordable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HangarView::upgradeState(c.cost, c.coins), c.state) << c.name;
}

// Below a rise of 100 there is one tick per point with a step of 1. From 100 on there are 100
// ticks and the step is the rise over 100, rounded down, plus one: 250 gives 2 + 1 = 3 and 100
// gives 1 + 1 = 2. Steps of 3 over 100 ticks could add 300, so the running count has to stop at
// its target. A rise of 0 gives no ticks.
TEST(HangarRules, ACountUpTakesAHundredTicksFromARiseOfAHundred) {
    const struct {
        int rise, ticks, step;
    } cases[] = {{250, 100, 3}, {100, 100, 2}, {99, 99, 1}, {40, 40, 1}, {1, 1, 1}, {0, 0, 1}};
    for (const auto& c : cases) {
        const HangarView::CountUp count = HangarView::countUpSteps(c.rise);
        EXPECT_EQ(count.ticks, c.ticks) << c.rise;
        EXPECT_EQ(count.step, c.step) << c.rise;
    }
}

// Integer division: 9 gives 0, 10 and 19 give 1, 20 gives 2. A tier is therefore completed on
// reaching a multiple of ten.
TEST(HangarRules, TheStarTierIsTheLevelOverTen) {
    const struct { int level, tier; } cases[] = {{1, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {30, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(HangarView::tierOf(c.level), c.tier) << c.level;
}

// Checks the sample data that other tests lean on: a star flight needs progress 1 at levels 10, 20
// and so on, and the missing-row test needs level 77 to lie outside the tables. Tables count from
// 1 and planes from 0, so plane 3 reads table 4.
TEST_F(HangarViewTest, SampleTablesCompleteATierEveryTenLevelsAndEndBelowFifty) {
    SkillManager* skills = SkillManager::getInstance();
    for (int table = 1; table <= 5; ++table) {
        int last = 0;
        for (int level = 1; level < 60; ++level) {
            const UpgradeInfo info = skills->getUpgradeInfoFromDB(table, level);
            // A row that does not exist comes back with a different level number, which ends the
            // walk. The loop's bound of 60 lies above the allowed end, so a table that ran on
            // would leave last at 59 and fail the check below 50.
            if (info.level != level) break;
            last = level;
            EXPECT_EQ(info.progress >= 1, level % 10 == 0) << table << " level " << level;
            if (info.upgradeCoin < 0) break;
        }
        EXPECT_GT(last, 1) << table;
        EXPECT_LT(last, 50) << table;
        // The walk may also have stopped at a gap, so the last row found must itself carry the
        // negative cost that marks the highest level.
        EXPECT_LT(skills->getUpgradeInfoFromDB(table, last).upgradeCoin, 0) << table;
    }
}

TEST_F(HangarViewTest, EnteringShowsTheEquippedPlaneAndItsBar) {
    // Plane 3 rather than plane 0, so that a view which ignored the saved choice and showed the
    // first plane would fail.
    data()->setEquipPlane(3);
    data()->setPlaneLevel(3, 12);
    ASSERT_TRUE(open());
    EXPECT_EQ(hangar->getEquipPlane(), 3);
    EXPECT_EQ(hangar->getCurrentPlane(), 3);
    EXPECT_EQ(playing(hangar), "unlocked");
    EXPECT_EQ(playing(button("btn_equip")), "equiped");
    EXPECT_EQ(text(hangar, "label_bgPlaneIdx"), "03");
    // The panel's timelines count from 1 and tiers from 0: level 12 is tier 1 and shows
    // "initial_lv2".
    EXPECT_EQ(shows(stars()), "initial_lv2");
    ASSERT_NE(hangar->getPlaneLayer(), nullptr);
    EXPECT_EQ(hangar->getPlaneLayer()->getParent(), hangar->getNode("node_plane"));
    EXPECT_EQ(playing(hangar->getPlaneLayer()), "initial_1");
    // Plane 3 at level 12 reads table 4. The expected texts come from the row itself, so the test
    // holds whatever numbers the sample contains.
    const UpgradeInfo info = SkillManager::getInstance()->getUpgradeInfoFromDB(4, 12);
    EXPECT_EQ(text(status(), "label_attack"), std::to_string(info.showAtk));
    EXPECT_EQ(text(status(), "label_hp"), std::to_string(info.hp));
    EXPECT_EQ(text(status(), "label_fireRate"), info.fireRate);
    EXPECT_FLOAT_EQ(status()->getNode("node_progress")->getScaleX(), info.progress);

    ASSERT_EQ(bar->getCells().size(), 5u);
    // The width follows from the cells: the last centre is at 172 * 4 + 126 = 814, and another 126
    // to the right makes 940. With 640 in view, 300 are left to scroll.
    EXPECT_EQ(bar->getContainer()->getContentSize(), engine::Size(940, 250));
    EXPECT_EQ(bar->getViewSize(), engine::Size(640, 250));
    EXPECT_EQ(bar->getDirection(), engine::ScrollView::Direction::HORIZONTAL);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cell(i)->getPosition(), engine::Vec2(172.0f * i + 126, 125)) << i;
        EXPECT_EQ(text(cell(i), "label_plane"), PlaneScrollView::ship_cell_name[i]) << i;
        // Picture names count from 1 while cells count from 0, so cell 0 shows "miniJet1.png".
        EXPECT_EQ(cell(i)->getSprite("img_plane")->getSpriteFrameName(),
                  "miniJet" + std::to_string(i + 1) + ".png");
        EXPECT_EQ(playing(cell(i)), i == 3 ? "jet_select_active_equipped" : "jet_select_inactive") << i;
    }
    // Wrapped in a string so that the characters are compared; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(std::string(PlaneScrollView::ship_cell_name[1]), "P-61  Black Widow");
    // The star sprites rest; a level-12 plane still has a star to fly.
    engine::Node* action = hangar->getNode("ccb_actionStar");
    EXPECT_EQ(action->getPosition(), HangarView::kActionStarRest);
    EXPECT_FLOAT_EQ(action->getScale(), 0.5f);
    EXPECT_TRUE(action->isVisible());
    // The default star is hidden through its opacity, not its visible flag, so that it can fade in
    // at the end of a flight.
    EXPECT_EQ(hangar->getNode("ccb_defaultStar")->getOpacity(), 0);
}

// Level 30 has no next level in the sample, and the coins are plentiful, so a lack of money cannot
// be what stops the upgrade. The sound is counted after each tap to show that the refusal answers
// repeatedly, not just the first time.
TEST_F(HangarViewTest, APlaneAtItsHighestLevelPlaysMaxOnEveryTapAndKeepsTheCoins) {
    data()->setCoinNum(100000);
    data()->setPlaneLevel(0, 30);
    ASSERT_TRUE(open());
    EXPECT_EQ(playing(button("btn_upgrade")), "max");
    for (int tap = 1; tap <= 3; ++tap) {
        pressUpgrade();
        EXPECT_EQ(posted("hangar_btn_upgrade_max"), static_cast<size_t>(tap));
        EXPECT_EQ(shows(button("btn_upgrade")), "max");
    }
    EXPECT_EQ(data()->getCoinNum(), 100000);
    EXPECT_EQ(data()->getPlaneLevel(0), 30);
    EXPECT_EQ(posted("hangar_btn_upgrade_click"), 0u);
    EXPECT_EQ(events("TA_UpgradePlane"), 0u);
}

// Level 77 has no row in the sample tables. The view treats that like the highest level, so there
// is no cost to take and the stored level stays as it is, even with 100000 coins.
TEST_F(HangarViewTest, AMissingLevelRowOffersNoUpgrade) {
    data()->setCoinNum(100000);
    data()->setPlaneLevel(1, 77);
    data()->setEquipPlane(1);
    ASSERT_TRUE(open());
    EXPECT_EQ(playing(button("btn_upgrade")), "max");
    pressUpgrade();
    EXPECT_EQ(data()->getCoinNum(), 100000);
    EXPECT_EQ(data()->getPlaneLevel(1), 77);
}

TEST_F(HangarViewTest, ShortCoinsShowWhatIsMissingInRedAndSpendNothing) {
    // Table 1 belongs to plane 0, the one shown here. Fixing its cost at 200 makes the label's
    // text predictable: 150 - 200 = -50.
    ASSERT_TRUE(sql("UPDATE 武器升级_1 SET 升级金币消耗 = 200 WHERE 等级 = 1"));
    data()->setCoinNum(150);
    ASSERT_TRUE(open());
    QXButton* upgrade = button("btn_upgrade");
    EXPECT_EQ(playing(upgrade), "noMoney");
    EXPECT_EQ(text(upgrade, "label_upgradeCoin"), "-50");
    EXPECT_EQ(upgrade->getNode("label_upgradeCoin")->getColor(), engine::Color3B(255, 0, 0));

    pressUpgrade();
    EXPECT_EQ(posted("hangar_btn_upgrade_nomoney"), 1u);
    EXPECT_EQ(data()->getCoinNum(), 150);
    EXPECT_EQ(data()->getPlaneLevel(0), 1);

    // Enough coins: the cost is spent once, the level rises by one and is saved at once.
    data()->setCoinNum(500);
    // The button that refused at 150 coins accepts at 500, so the click is decided by the coins
    // held at that moment. 500 - 200 leaves 300.
    pressUpgrade();
    EXPECT_EQ(posted("hangar_btn_upgrade_click"), 1u);
    EXPECT_EQ(data()->getCoinNum(), 300);
    EXPECT_EQ(data()->getPlaneLevel(0), 2);
    // Read from the stored settings rather than from DataManager, to prove that the level was
    // written. A missing key would give 0.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("qx_plane_P12_level", 0), 2);
    const auto spent = analytics::AnalyticsKit::getInstance()->getEvents("TA_RES_CONSUME_COIN");
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_NE(spent[0].properties.dump().find("飞机升级"), std::string::npos);
    const auto upgraded = analytics::AnalyticsKit::getInstance()->getEvents("TA_UpgradePlane");
    ASSERT_EQ(upgraded.size(), 1u);
    EXPECT_EQ(upgraded[0].properties["ta_planeId"].int_value(), 0);
    EXPECT_EQ(upgraded[0].properties["ta_planeLv"].int_value(), 2);
    // The next level's cost, white, on the button.
    const UpgradeInfo next = SkillManager::getInstance()->getUpgradeInfoFromDB(1, 2);
    // The cost of level 2 comes from the sample, so either look can be right with the remaining
    // 300 coins; a cost of exactly 300 still counts as affordable.
    EXPECT_EQ(playing(upgrade), next.upgradeCoin <= 300 ? "default" : "noMoney");
}

TEST_F(HangarViewTest, AnUpgradeCountsTheStatsUpUnderTheirKeys) {
    // The two rows set a rise of 350 - 100 = 250 for attack and 240 - 200 = 40 for hit points, one
    // on each side of the hundred-tick rule. The fire rate is the text 'fast', for which the rise
    // is shown as "+0".
    ASSERT_TRUE(sql("UPDATE 武器升级_1 SET 显示攻击力 = 100, 生命值 = 200, 升级金币消耗 = 10 WHERE 等级 = 1;"
                    "UPDATE 武器升级_1 SET 显示攻击力 = 350, 生命值 = 240, 射速 = 'fast' WHERE 等级 = 2;"));
    data()->setCoinNum(10);
    ASSERT_TRUE(open());
    pressUpgrade();
    EXPECT_EQ(text(status(), "label_addAttack"), "+250");
    EXPECT_EQ(text(status(), "label_addHp"), "+40");
    EXPECT_EQ(text(status(), "label_addFireRate"), "+0");
    EXPECT_EQ(playing(status()), "upgrade");
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // A scheduled callback is found by key and target together. The key carries the old and the
    // new level, and the target is the label that is counted, so both have to match here.
    EXPECT_TRUE(scheduler->isScheduled("labelInfoUpgradeDmg: 1-2", status()->getNode("label_attack")));
    EXPECT_TRUE(scheduler->isScheduled("labelInfoUpgradeHp: 1-2", status()->getNode("label_hp")));

    // Sampled at every tick of 0.02 s from the click on.
    std::vector<int> attack{100}, hp{200};
    // Recording changes alone leaves out the wait before the count starts and the time after it
    // ends. The 250 ticks of 0.02 s make 5 s, enough for the delay and for 84 ticks, which take
    // 1.68 s.
    for (int i = 0; i < 250; ++i) {
        frame(HangarView::kCountInterval);
        const int a = std::stoi(text(status(), "label_attack"));
        const int h = std::stoi(text(status(), "label_hp"));
        if (a != attack.back()) attack.push_back(a);
        if (h != hp.back()) hp.push_back(h);
    }
    EXPECT_EQ(attack.back(), 350);
    // 250 = 83 * 3 + 1, so 83 full steps and one capped step of 1 make 84 changes; the extra entry
    // is the starting 100.
    EXPECT_EQ(attack.size(), 1u + 84u) << "steps of 3, the last one capped";
    // The bound leaves out the last step, which is 1 and not 3.
    for (size_t i = 1; i + 1 < attack.size(); ++i)
        EXPECT_EQ(attack[i] - attack[i - 1], 3) << i;
    EXPECT_EQ(hp.back(), 240);
    // A rise of 40 goes up by 1 at a time: 40 changes and the starting 200.
    EXPECT_EQ(hp.size(), 1u + 40u);
    EXPECT_EQ(text(status(), "label_fireRate"), "fast");
    EXPECT_EQ(hangar->getShownAttack(), 350);
    EXPECT_EQ(hangar->getShownHp(), 240);
}

// Brackets the two delays, measured from the click: attack starts between 1.15 and 1.25 s, hit
// points between 1.25 and 1.35 s. Frames of 0.01 s keep the measurement finer than these windows.
TEST_F(HangarViewTest, TheCountUpsWaitTheirDelays) {
    ASSERT_TRUE(sql("UPDATE 武器升级_1 SET 显示攻击力 = 100, 生命值 = 200, 升级金币消耗 = 10 WHERE 等级 = 1;"
                    "UPDATE 武器升级_1 SET 显示攻击力 = 110, 生命值 = 210 WHERE 等级 = 2;"));
    data()->setCoinNum(10);
    ASSERT_TRUE(open());
    QXButton* upgrade = button("btn_upgrade");
    ASSERT_TRUE(apptest::press(upgrade, "onClick"));
    // The click comes at the press's lowest point.
    while (data()->getPlaneLevel(0) == 1 && playing(upgrade) == "onClick")
        frame(0.01f);
    // The loop above also ends when the press's timeline is over, so a click that failed to come
    // is reported here.
    ASSERT_EQ(data()->getPlaneLevel(0), 2);
    run(1.15f, 0.01f);
    EXPECT_EQ(text(status(), "label_attack"), "100");
    EXPECT_EQ(text(status(), "label_hp"), "200");
    run(0.1f, 0.01f);
    EXPECT_NE(text(status(), "label_attack"), "100");
    EXPECT_EQ(text(status(), "label_hp"), "200");
    run(0.1f, 0.01f);
    EXPECT_NE(text(status(), "label_hp"), "200");
}

TEST_F(HangarViewTest, ShowingAnotherPlaneEndsARunningCountUp) {
    ASSERT_TRUE(sql("UPDATE 武器升级_1 SET 升级金币消耗 = 10 WHERE 等级 = 1"));
    data()->setCoinNum(10);
    ASSERT_TRUE(open());
    pressUpgrade();
    // Together with the 0.2 s of the press this is past the attack delay, so the count-up is
    // running when the plane changes.
    run(1.3f);
    hangar->changePlane(2);
    const std::string shown = text(status(), "label_attack");
    // A count-up still scheduled would write the first plane's numbers over the new ones during
    // these 2 s. Plane 2 is read from table 3, at its starting level 1.
    run(2.0f);
    EXPECT_EQ(text(status(), "label_attack"), shown);
    EXPECT_EQ(shown, std::to_string(SkillManager::getInstance()->getUpgradeInfoFromDB(3, 1).showAtk));
}

TEST_F(HangarViewTest, CompletingATierFliesAStarIntoItsPlace) {
    data()->setCoinNum(100000);
    // One level short of a tier: the step from 9 to 10 is the one that sends the star.
    data()->setPlaneLevel(0, 9);
    ASSERT_TRUE(open());
    EXPECT_EQ(shows(stars()), "initial_lv1");
    ASSERT_GE(SkillManager::getInstance()->getUpgradeInfoFromDB(1, 10).progress, 1.0f);
    engine::Node* star = hangar->getNode("ccb_actionStar");
    engine::Node* place = stars()->getNode("star2");
    // The star and its place have different parents, so the place goes to world space and from
    // there into the space of the star's parent, where the star's own position can be compared
    // with it.
    const engine::Vec2 target =
        star->getParent()->convertToNodeSpace(place->getParent()->convertToWorldSpace(place->getPosition()));

    ASSERT_TRUE(apptest::press(button("btn_upgrade"), "onClick"));
    // Stepped by hand instead of through pressUpgrade(), so that the checks below see the moment
    // of the upgrade, before the star has travelled.
    while (data()->getPlaneLevel(0) == 9)
        frame(0.01f);
    EXPECT_EQ(data()->getPlaneLevel(0), 10);
    EXPECT_EQ(playing(hangar->getPlaneLayer()), "levelup_1");
    EXPECT_EQ(playing(status()), "levelup");
    EXPECT_FLOAT_EQ(status()->getNode("node_progress")->getScaleX(), 1.0f);
    EXPECT_EQ(shows(stars()), "initial_lv1") << "the panel waits for the star";

    // The star lands after 0.6 + 0.53 s, at full size, with its sound and the camera's shake.
    while (posted("hangar_cell_starsefx") == 0 && star->getNumberOfRunningActions() > 0)
        frame(0.01f);
    // The loop above also stops when the star has no actions left, so a flight that ended without
    // landing fails here.
    ASSERT_EQ(posted("hangar_cell_starsefx"), 1u);
    EXPECT_NEAR(star->getPositionX(), target.x, 0.5f);
    EXPECT_NEAR(star->getPositionY(), target.y, 0.5f);
    EXPECT_NEAR(star->getScale(), 1.0f, 0.01f);
    EXPECT_EQ(playing(hangar->getWqCoreLayer("ccb_actionStar")), "active");
    EXPECT_EQ(shows(stars()), "initial_lv2");
    engine::Node* camera = hangar->getNode("camera");
    EXPECT_GT(camera->getNumberOfRunningActions(), 0);

    // Then the default star fades in where the flying one rests, and both go back.
    run(0.7f);
    EXPECT_EQ(star->getPosition(), HangarView::kActionStarRest);
    EXPECT_FLOAT_EQ(star->getScale(), 0.5f);
    EXPECT_TRUE(star->isVisible());
    EXPECT_EQ(hangar->getNode("ccb_defaultStar")->getPosition(), HangarView::kDefaultStarRest);
    EXPECT_EQ(hangar->getNode("ccb_defaultStar")->getOpacity(), 0);
    // The shake has to leave the camera where it was, at the middle of the 640 x 1280 screen.
    EXPECT_EQ(camera->getPosition(), engine::Vec2(320, 640));
}

TEST_F(HangarViewTest, AnUpgradeWithinATierPlaysTheLoopAndFliesNoStar) {
    data()->setCoinNum(100000);
    data()->setPlaneLevel(0, 11);
    ASSERT_TRUE(open());
    pressUpgrade();
    EXPECT_EQ(data()->getPlaneLevel(0), 12);
    EXPECT_EQ(playing(hangar->getPlaneLayer()), "normalloop_1_1");
    // Longer than the 0.6 + 0.53 s a flight takes, so a star sent by mistake would have landed and
    // been heard.
    run(1.5f);
    EXPECT_EQ(posted("hangar_cell_starsefx"), 0u);
    EXPECT_EQ(hangar->getNode("ccb_actionStar")->getPosition(), HangarView::kActionStarRest);
}

// The copied rows 21 to 30 become levels 31 to 40, and the insert runs before the update, so level
// 40 keeps the negative cost that level 30 had. The update then gives levels 30 and 39 a price,
// which makes 40 the new end of the table and lets the step from 39 be bought.
TEST_F(HangarViewTest, TheLastTierHidesTheFlyingStar) {
    // A table whose fifth tier is reached: the star lands on "star5" and is put away.
    ASSERT_TRUE(
        sql("INSERT INTO 武器升级_1 SELECT 等级 + 10, 进度, 显示攻击力, 生命值, 射速, 升级金币消耗, 攻击力 "
            "FROM 武器升级_1 WHERE 等级 > 20;"
            "UPDATE 武器升级_1 SET 升级金币消耗 = 10 WHERE 等级 = 30 OR 等级 = 39;"));
    data()->setCoinNum(100000);
    data()->setPlaneLevel(0, 39);
    ASSERT_TRUE(open());
    EXPECT_TRUE(hangar->getNode("ccb_actionStar")->isVisible());
    pressUpgrade();
    ASSERT_EQ(data()->getPlaneLevel(0), 40);
    run(1.3f);
    EXPECT_EQ(shows(stars()), "initial_lv5");
    EXPECT_FALSE(hangar->getNode("ccb_actionStar")->isVisible());
    // Showing the plane again sets up its stars afresh, which must not bring the flying one back.
    hangar->changePlane(0);
    EXPECT_FALSE(hangar->getNode("ccb_actionStar")->isVisible()) << "no place left for a star";
}

TEST_F(HangarViewTest, ShowingAnotherPlaneMidFlightLandsNoStarOnIt) {
    data()->setCoinNum(100000);
    data()->setPlaneLevel(0, 9);
    ASSERT_TRUE(open());
    pressUpgrade();
    ASSERT_EQ(data()->getPlaneLevel(0), 10);
    // The press has used at most 0.2 s of the flight, so the star is still on its way. Plane 1 is
    // at its starting level, and its panel must stay at the first star.
    hangar->changePlane(1);
    run(1.5f);
    EXPECT_EQ(posted("hangar_cell_starsefx"), 0u);
    EXPECT_EQ(shows(stars()), "initial_lv1");
    EXPECT_EQ(hangar->getNode("ccb_actionStar")->getPosition(), HangarView::kActionStarRest);
}

TEST_F(HangarViewTest, LeavingMidFlightEndsTheFlight) {
    data()->setCoinNum(100000);
    data()->setPlaneLevel(0, 9);
    ASSERT_TRUE(open());
    pressUpgrade();
    ASSERT_EQ(data()->getPlaneLevel(0), 10);
    // The view goes away with actions still pending. The 2 s afterwards outlast the flight, so a
    // landing callback that survived the view would post its sound.
    hangar->removeFromParent();
    hangar = nullptr;
    run(2.0f);
    EXPECT_EQ(posted("hangar_cell_starsefx"), 0u);
}

TEST_F(HangarViewTest, ATapOnACellShowsItsPlaneAndDragsPickNothing) {
    ASSERT_TRUE(open());
    const engine::Vec2 second = cellOnScreen(2);
    EXPECT_EQ(bar->indexFromPoint(second), 2);
    // The cells are centred at 125 in a bar 250 high, so 200 higher lies outside it; -1 means no
    // cell.
    EXPECT_EQ(bar->indexFromPoint(engine::Vec2(second.x, second.y + 200)), -1);

    // A drag that starts on a cell moves the bar and picks nothing.
    touch(engine::TouchPhase::Began, second);
    touch(engine::TouchPhase::Moved, second + engine::Vec2(-30, 0));
    touch(engine::TouchPhase::Moved, second + engine::Vec2(-60, 0));
    touch(engine::TouchPhase::Ended, second + engine::Vec2(-60, 0));
    frame();
    EXPECT_EQ(hangar->getCurrentPlane(), 0);
    // Lets the bar come to rest. The drag has moved the cells, so their places are asked for again
    // below.
    run(0.3f);

    // A tap that begins on one cell and ends on the next (a short slide) picks nothing.
    const engine::Vec2 a = cellOnScreen(2), b = cellOnScreen(3);
    // Cell centres are 172 apart, so 80 inwards from both leaves a slide of just 12. It is too
    // short to count on as a drag, yet it crosses from one cell to the other, and a pick needs
    // both ends on the same cell.
    touch(engine::TouchPhase::Began, engine::Vec2(a.x + 80, a.y));
    touch(engine::TouchPhase::Ended, engine::Vec2(b.x - 80, b.y));
    frame();
    EXPECT_EQ(hangar->getCurrentPlane(), 0);
    EXPECT_EQ(posted("hangar_select"), 1u) << "only the plane shown on entering";

    // A tap on plane 2: it shows, its cell lights, the equipped one keeps its badge.
    const engine::Vec2 at = cellOnScreen(2);
    touch(engine::TouchPhase::Began, at);
    touch(engine::TouchPhase::Ended, at);
    frame();
    EXPECT_EQ(hangar->getCurrentPlane(), 2);
    EXPECT_EQ(posted("hangar_select"), 2u);
    EXPECT_EQ(playing(cell(2)), "jet_select_active");
    EXPECT_EQ(playing(cell(0)), "jet_select_inactive_equipped");
    EXPECT_EQ(bar->getSelectedCell(), cell(2));
    EXPECT_EQ(playing(button("btn_equip")), "default");
    EXPECT_EQ(text(hangar, "label_bgPlaneIdx"), "02");

    // Back on the equipped plane: its cell looks picked and equipped; plane 2's goes out.
    const engine::Vec2 first = cellOnScreen(0);
    touch(engine::TouchPhase::Began, first);
    touch(engine::TouchPhase::Ended, first);
    frame();
    EXPECT_EQ(hangar->getCurrentPlane(), 0);
    EXPECT_EQ(playing(cell(0)), "jet_select_active_equipped");
    EXPECT_EQ(playing(cell(2)), "jet_select_inactive");
    EXPECT_EQ(playing(button("btn_equip")), "equiped");
}

TEST_F(HangarViewTest, TheEquipButtonSavesTheShownPlane) {
    ASSERT_TRUE(open());
    hangar->changePlane(2);
    run(0.5f);
    apptest::press(button("btn_equip"), "onClick");
    run(0.2f);
    // The default of -1 tells a plane that was not saved from plane 0.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("qx_a10", -1), 2);
    EXPECT_EQ(hangar->getEquipPlane(), 2);
    EXPECT_EQ(bar->getEquippedIndex(), 2);
    EXPECT_EQ(posted("hangar_btn_equip"), 1u);
    EXPECT_EQ(playing(cell(2)), "jet_select_active_equipped");
    EXPECT_EQ(playing(cell(0)), "jet_select_inactive");
    // Entering alone saves nothing: the press played on entering gives way to the button's look.
    EXPECT_EQ(posted("hangar_btn_equip"), 1u);
}

TEST_F(HangarViewTest, TheUnlockButtonOnlyLogs) {
    // The capture starts before the view opens and counts the exact message, index included.
    // Unlocking leaves the equipped plane alone.
    engine::LogCapture logs;
    ASSERT_TRUE(open());
    hangar->unlockPlane(4);
    EXPECT_EQ(logs.count("【升级界面】解锁飞机：4"), 1u);
    EXPECT_EQ(data()->getEquipPlane(), 0);
}

} // namespace
