/*
 * Runs the view that offers up to three skills, from the draw to the moment the battle goes on.
 * Each test writes its offers into the game database, opens the view and calls its button handlers
 * by name, then checks the view's state, timelines, sounds, analytics events, the plane's levels
 * and the stored level. The database, the launch manager and the random engine are shared, so the
 * offers must be in place before the view opens and the seed must be set just before the confirm.
 * A second fixture fills a single card and reads back how its text is split, coloured and placed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numbertext/NumberText.h"
#include "battle/InGameSelectSkillView.h"
#include "battle/InGameView.h"
#include "battle/SkillLaunchManager.h"
#include "battle/SkillLayer.h"
#include "battle/SkillManager.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "support/PlaneTest.h"

namespace {

using battletest::PlaneTest;
using ingameselectskillview::InGameSelectSkillView;

// The sample view and its cards over the sample game database, with a draw of the skills each
// test offers and a plane (main gun 101) to take them.
class InGameSelectSkillViewTest : public PlaneTest {
protected:
    void SetUp() override {
        PlaneTest::SetUp();
        putContentScenes(
            {"v3_inGame_3s1_level", "v3_inGame_3s1_skill", "v3_inGame_3s1_card", "v3_inGame_3s1"});
        // Both tables are emptied so that a draw contains nothing but what the test offers.
        ASSERT_TRUE(sql("DELETE FROM 技能投放表; DELETE FROM 技能获取表;"));
        plane = makePlane();
        ASSERT_NE(plane, nullptr);
        // The launch manager is given the plane before any view opens, since the draw leaves out
        // main gun skills that are not this plane's.
        SkillLaunchManager::getInstance()->onLevelStart(plane);
        LevelManager::getInstance()->setState(BattleState::Select3s1);
    }
    void TearDown() override {
        // The launch manager outlives the test, so it lets go of the plane before the base fixture
        // is torn down.
        SkillLaunchManager::getInstance()->onLevelStart(nullptr);
        PlaneTest::TearDown();
    }

    // The skill offered at the level after the one held (every row of the sample skill table).
    static void offer(int id, int held, float weight = 10) {
        // The first insert copies every level of the skill with the same weight, and the second
        // records the level already held. offer(502, 1) thus makes level 2 the next one offered. A
        // failed assertion here leaves only this helper, and the test itself runs on.
        ASSERT_TRUE(sql("INSERT INTO 技能投放表 SELECT 技能id, 技能等级, " + numbertext::fixed(weight) +
                        ", 技能类型 FROM 技能表 WHERE 技能id = " + std::to_string(id) +
                        "; INSERT INTO 技能获取表 VALUES(" + std::to_string(id) + ", " +
                        std::to_string(held) + ", 0);"));
    }
    InGameSelectSkillView* open() {
        // The result is also kept in the fixture, where a second call replaces it. The cast gives
        // null if the scene did not produce this view, so callers assert on it.
        view = dynamic_cast<InGameSelectSkillView*>(show("v3_inGame_3s1"));
        return view;
    }
    static void tap(InGameSelectSkillView* v, const char* handler) {
        // The handler is resolved by name and called directly, without going through the button. A
        // disabled or hidden button therefore does not stop a tap here, and the view's own state
        // has to reject it.
        QORControlHandler bound = v->onResolveQORCCControlSelector(v, handler);
        ASSERT_TRUE(bound) << handler;
        bound(v, 32);
    }
    size_t posts(const std::string& event) const {
        return static_cast<size_t>(std::count(sound->posts.begin(), sound->posts.end(), event));
    }
    // A node that does not exist counts as not visible.
    static bool visible(WqCoreLayer* layer, const char* name) {
        engine::Node* node = layer->getNode(name);
        return node && node->isVisible();
    }
    static int held(int id) {
        // Stays -1 when the skill has no row, which differs from a row holding level 0.
        int level = -1;
        QXSQLiteManager::getInstance()->getDataInfo(
            "SELECT 技能等级 FROM 技能获取表 WHERE 技能id = " + std::to_string(id),
            [](void* user, int, char** values, char**) {
                *static_cast<int*>(user) = std::stoi(values[0]);
                return 0;
            },
            &level);
        return level;
    }
    // Seeds the shared engine so that its next 1..100 draw is (lucky) or is not at most 30.
    static void nextDoubleDraw(bool lucky) {
        // Tries seeds on a private engine until its first draw falls on the wanted side of 30,
        // then gives the shared engine that same seed. The effect covers only the next draw, so
        // call this right before the confirm that uses it.
        for (uint32_t seed = 1;; ++seed) {
            engine::RandomEngine copy;
            copy.seed(seed);
            if ((copy.randomInt(1, 100) <= 30) == lucky) {
                engine::seedRandom(seed);
                return;
            }
        }
    }
    WqCoreLayer* glow() const { return member(plane, "ccb_3s1Efx"); }

    BasePlane* plane = nullptr;
    InGameSelectSkillView* view = nullptr;
};

TEST_F(InGameSelectSkillViewTest, OnlyItsEightHandlersBind) {
    // Created without its scene, which is enough to resolve names. The match is exact:
    // "onclickskill1" fails on its case alone.
    auto* v = InGameSelectSkillView::create();
    for (const char* name : {"onClickSkill1", "onClickSkill2", "onClickSkill3", "OnRefreshSkill", "OnCancel",
                             "OnSelectingConfirm", "OnDoubleSkill", "OnDoubleCancel"})
        EXPECT_TRUE(v->onResolveQORCCControlSelector(v, name)) << name;
    for (const char* name : {"OnClickCCBButton", "OnClickButton", "onClickSkill4", "onclickskill1"})
        EXPECT_FALSE(v->onResolveQORCCControlSelector(v, name)) << name;
    SkillLayer* card = SkillLayer::create();
    EXPECT_FALSE(card->onResolveQORCCControlSelector(card, "OnClickCCBButton"));
}

TEST_F(InGameSelectSkillViewTest, EnteringDealsTheDrawOnTheCardsAndHoldsTheCancelUntilTheyAreIn) {
    offer(502, 0);
    offer(503, 0);
    offer(504, 0);
    ASSERT_NE(open(), nullptr);
    // Opening the view counts as a launch, which matters for skills that are held back until a
    // later view.
    EXPECT_EQ(SkillLaunchManager::getInstance()->getLaunchTime(), 1);
    ASSERT_EQ(view->getOptions().size(), 3u);
    EXPECT_EQ(view->getState(), InGameSelectSkillView::kChoosing);
    EXPECT_EQ(playing(view), "A_in");
    for (int place = 1; place <= 3; ++place) {
        SkillLayer* card = view->getCard(place);
        ASSERT_NE(card, nullptr);
        // Cards are numbered from 1 and options from 0, so card 1 shows option 0.
        EXPECT_EQ(card->getOption().skillId, view->getOptions()[place - 1].skillId);
        EXPECT_EQ(card->getMaxLevel(), 3);
        EXPECT_EQ(playing(card), "in");
        // Nothing was held, so each card offers level 1 and its level node blinks with wink_1.
        EXPECT_EQ(playing(card->getSkillLevelNode()), "wink_1");
        auto* title = card->getSkillLayerNode()->getLabel("label_title");
        EXPECT_EQ(title->getString(), card->getDisplayInfo().title);
        EXPECT_FALSE(card->getDisplayInfo().title.empty());
    }
    // One event covers the whole view, not one for each card.
    EXPECT_EQ(eventCount("TA_SkillAppear"), 1u);
    auto* cancel = dynamic_cast<engine::Control*>(view->getNode("btn_cancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->isEnabled());
    // Two checks, just before and just after the end of A_in, tie the button's release to the
    // length of that timeline.
    run(view->getAnimationTime("A_in") - 0.05f);
    EXPECT_FALSE(cancel->isEnabled());
    run(0.1f);
    EXPECT_TRUE(cancel->isEnabled());
}

TEST_F(InGameSelectSkillViewTest, OneRefreshAViewAndTheConfirmWaitsForTheNextTap) {
    for (int id : {502, 503, 504, 505, 506})
        offer(id, 0);
    ASSERT_NE(open(), nullptr);
    // Lets the entrance finish before the first tap.
    run(0.6f);
    tap(view, "onClickSkill1");
    EXPECT_EQ(view->getState(), InGameSelectSkillView::kSelected);
    EXPECT_EQ(playing(view), "selecting_A");
    run(0.3f);
    EXPECT_TRUE(visible(view, "btn_selecting_confirm"));

    // A copy is needed because the refresh replaces the view's options.
    const std::vector<SkillOption> before = view->getOptions();
    tap(view, "OnRefreshSkill");
    EXPECT_EQ(posts("levelUP_refresh"), 1u);
    EXPECT_EQ(eventCount("TA_SkillRefresh"), 1u);
    // The refresh drops the selection but not the state, which stays kSelected. Later code cannot
    // take that state to mean that a card is selected.
    EXPECT_EQ(view->getSelected(), nullptr);
    EXPECT_FALSE(visible(view, "btn_selecting_confirm"));
    EXPECT_FALSE(visible(view, "btn_ads_refresh"));
    EXPECT_EQ(playing(view->getCard(1)), "refresh");
    // Drawn from the two the first draw left, then the first option of that draw.
    ASSERT_EQ(view->getOptions().size(), 3u);
    // Five skills were offered and the first draw took three. The two left fill the first places,
    // and the third goes back to the first option of the old draw.
    EXPECT_EQ(view->getOptions()[2].skillId, before[0].skillId);
    const std::vector<SkillOption> after = view->getOptions();

    // The second refresh must change nothing: no new sound and the same first option.
    tap(view, "OnRefreshSkill");
    EXPECT_EQ(posts("levelUP_refresh"), 1u);
    EXPECT_EQ(view->getOptions()[0].skillId, after[0].skillId);
    // Nothing selected: the confirm does nothing, and stays hidden until a card is tapped.
    tap(view, "OnSelectingConfirm");
    EXPECT_EQ(view->getState(), InGameSelectSkillView::kSelected);
    // Waiting shows that the confirm is not merely late. It comes back only with the next tap on a
    // card, and then at once.
    run(0.5f);
    EXPECT_FALSE(visible(view, "btn_selecting_confirm"));
    tap(view, "onClickSkill2");
    EXPECT_TRUE(visible(view, "btn_selecting_confirm"));
    EXPECT_EQ(view->getSelected(), view->getCard(2));
}

TEST_F(InGameSelectSkillViewTest, TheSelectedCardAndTheCancelAfterASelectionAreIgnored) {
    offer(502, 0);
    offer(503, 0);
    ASSERT_NE(open(), nullptr);
    run(0.6f);
    tap(view, "onClickSkill1");
    EXPECT_EQ(posts("levelUP_ability_select"), 1u);
    EXPECT_EQ(playing(view->getCard(1)), "select");
    EXPECT_EQ(playing(view->getCard(2)), "not_select");
    // The total number of sounds is compared, so a repeated tap may not post any sound at all,
    // whatever its name.
    const size_t sounds = sound->posts.size();
    tap(view, "onClickSkill1");
    EXPECT_EQ(sound->posts.size(), sounds);
    // The third card holds nothing in a draw of two.
    tap(view, "onClickSkill3");
    EXPECT_EQ(view->getSelected(), view->getCard(1));
    EXPECT_EQ(sound->posts.size(), sounds);

    // Once a card has been selected the cancel is refused, so the player has to go through the
    // confirm.
    tap(view, "OnCancel");
    EXPECT_EQ(view->getState(), InGameSelectSkillView::kSelected);
    EXPECT_EQ(posts("levelUP_nothing"), 0u);
    // The double handlers count only while a double is on offer, and here they must leave the
    // state alone.
    tap(view, "OnDoubleSkill");
    tap(view, "OnDoubleCancel");
    EXPECT_EQ(view->getState(), InGameSelectSkillView::kSelected);
    // Another card moves the selection.
    tap(view, "onClickSkill2");
    EXPECT_EQ(view->getSelected(), view->getCard(2));
    EXPECT_EQ(posts("levelUP_ability_select"), 2u);
}

TEST_F(InGameSelectSkillViewTest, ACancelFadesTheViewAndHandsTheBattleBackWithoutASkill) {
    offer(502, 0);
    ASSERT_NE(open(), nullptr);
    // Tapped while the entrance is still playing. The button is disabled then, but the direct call
    // reaches the handler, which accepts a cancel while choosing.
    tap(view, "OnCancel");
    EXPECT_EQ(view->getState(), InGameSelectSkillView::kClosing);
    EXPECT_EQ(posts("levelUP_nothing"), 1u);
    EXPECT_EQ(eventCount("TA_3s1Quit"), 1u);
    // A closing view takes no more selections.
    tap(view, "onClickSkill1");
    EXPECT_EQ(view->getSelected(), nullptr);
    // The view leaves its parent when the fade ends. This reference keeps it alive for the checks
    // after that, and the release below gives it back.
    view->retain();
    // The view is still there at 0.45 s and gone at 0.55 s. The battle state changes only when the
    // view leaves, not when the cancel is tapped.
    run(0.45f);
    EXPECT_NE(view->getParent(), nullptr);
    EXPECT_EQ(LevelManager::getInstance()->getState(), BattleState::Select3s1);
    run(0.1f);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(LevelManager::getInstance()->getState(), BattleState::Fighting);
    EXPECT_EQ(view->getDisplayedOpacity(), 0);
    view->release();
    EXPECT_EQ(plane->getSkillLevelNum(), 0);
    // The row written by offer() still reads 0, so the cancel stored nothing.
    EXPECT_EQ(held(502), 0);
    EXPECT_EQ(eventCount("TA_3s1SkillGet"), 0u);
}

TEST_F(InGameSelectSkillViewTest, AnAcceptedDoubleGivesBothLevelsAndStoresTheSecond) {
    offer(502, 1);
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(view->getOptions().size(), 1u);
    EXPECT_EQ(view->getOptions()[0].level, 2);
    // A single option plays C_in, where three play A_in.
    EXPECT_EQ(playing(view), "C_in");
    tap(view, "onClickSkill1");
    // The seed is set after the selection and directly before the confirm, so that the confirm's
    // draw is the one it decides.
    nextDoubleDraw(true);
    tap(view, "OnSelectingConfirm");
    EXPECT_EQ(posts("levelUP_confirm"), 1u);
    ASSERT_EQ(view->getState(), InGameSelectSkillView::kDoubleOffer);
    EXPECT_EQ(playing(view), "double_in");
    EXPECT_EQ(eventCount("TA_3s1SkillDoubleAppear"), 1u);
    ASSERT_NE(view->getDoubleCard(), nullptr);
    // The extra card offers the level after the chosen one: level 1 is held, the card gives 2 and
    // the double gives 3.
    EXPECT_EQ(view->getDoubleCard()->getOption().level, 3);
    EXPECT_EQ(view->getDoubleCard()->getDisplayInfo().info_skill_1,
              SkillManager::getInstance()->getSkillDisplayInfo(502, 3).info_skill_1);
    // During the double offer the ordinary confirm and cancel are ignored. Only the two double
    // handlers lead on from here.
    tap(view, "OnSelectingConfirm");
    tap(view, "OnCancel");
    EXPECT_EQ(view->getState(), InGameSelectSkillView::kDoubleOffer);

    tap(view, "OnDoubleSkill");
    EXPECT_EQ(view->getState(), InGameSelectSkillView::kClosing);
    EXPECT_EQ(posts("levelUP_btn_double"), 1u);
    EXPECT_EQ(playing(view), "double_apply");
    EXPECT_TRUE(view->isDoubleAccepted());
    EXPECT_EQ(plane->getSkillLevelNum(), 2); // levels 2 and 3
    // The plane gains two levels, but the table keeps just the highest. It reads 3, not one row
    // for each level.
    EXPECT_EQ(held(502), 3);
    const auto gets = analytics::AnalyticsKit::getInstance()->getEvents("TA_3s1SkillGet");
    ASSERT_EQ(gets.size(), 1u);
    // The view is already closing, so a late refusal must not take back the double or play its
    // sound.
    tap(view, "OnDoubleCancel");
    EXPECT_EQ(posts("levelUP_btn_back"), 0u);

    // The glow on the plane starts about a second after the choice: not at 0.95 s, but running at
    // 1.05 s. A double uses atk2 where a single attack skill uses atk.
    run(0.95f);
    EXPECT_NE(playing(glow()), "atk2");
    run(0.1f);
    EXPECT_EQ(playing(glow()), "atk2");
    run(0.5f);
    EXPECT_EQ(LevelManager::getInstance()->getState(), BattleState::Fighting);
    // Still 2 after the view has closed, so the levels are given once, at the tap, and not again
    // at the end.
    EXPECT_EQ(plane->getSkillLevelNum(), 2);
}

TEST_F(InGameSelectSkillViewTest, APlainChoiceGivesItsLevelAndARepairShowsAsARepair) {
    struct Case {
        int id;
        bool doubleOffered; // refused by the player
        const char* glowTimeline;
    };
    // 401 and 501 end in the hp glow and 502 in atk. Only the 501 case is offered a double, and it
    // refuses.
    for (const Case& c : {Case{401, false, "hp"}, Case{502, false, "atk"}, Case{501, true, "hp"}}) {
        SCOPED_TRACE(c.id);
        // Each case needs a draw of one skill, so the rows of the case before are cleared.
        ASSERT_TRUE(sql("DELETE FROM 技能投放表; DELETE FROM 技能获取表;"));
        offer(c.id, 0);
        // 501 waits for the fourth view.
        SkillLaunchManager::getInstance()->onLevelStart(plane);
        // onLevelStart begins the count again. Three launches are added by hand and opening the
        // view makes the fourth.
        for (int i = 0; i < 3; ++i)
            SkillLaunchManager::getInstance()->addLaunchTime();
        // The plane is shared by the cases and keeps its levels, so each case is measured from its
        // own starting number.
        const int before = plane->getSkillLevelNum();
        ASSERT_NE(open(), nullptr);
        ASSERT_EQ(view->getOptions().size(), 1u);
        tap(view, "onClickSkill1");
        nextDoubleDraw(c.doubleOffered);
        tap(view, "OnSelectingConfirm");
        if (c.doubleOffered) {
            ASSERT_EQ(view->getState(), InGameSelectSkillView::kDoubleOffer);
            tap(view, "OnDoubleCancel");
            EXPECT_EQ(posts("levelUP_btn_back"), 1u);
            EXPECT_EQ(playing(view), "double_cancel");
        } else {
            EXPECT_EQ(playing(view), "C_out");
            EXPECT_EQ(playing(view->getCard(1)), "get");
            // Card 2 is empty in a draw of one, yet it still plays its way out with the others.
            EXPECT_EQ(playing(view->getCard(2)), "out");
        }
        EXPECT_EQ(view->getState(), InGameSelectSkillView::kClosing);
        EXPECT_FALSE(view->isDoubleAccepted());
        // A refused double still gives the chosen level, and nothing beyond it.
        EXPECT_EQ(plane->getSkillLevelNum(), before + 1);
        EXPECT_EQ(held(c.id), 1);
        view->retain(); // the view frees itself when it leaves
        run(1.05f);
        EXPECT_EQ(playing(glow()), c.glowTimeline);
        run(0.5f);
        EXPECT_EQ(view->getParent(), nullptr);
        view->release();
    }
}

TEST_F(InGameSelectSkillViewTest, AMainGunSkillAtItsTopLevelShowsMax) {
    offer(10101, 2);
    // With this one left out, the draw holds two options although three skills were offered.
    offer(10201, 0); // not on this plane
    offer(502, 2);   // the top level of a plane skill shows its level
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(view->getOptions().size(), 2u);
    SkillLayer* gun = view->getCard(1);
    SkillLayer* plain = view->getCard(2);
    ASSERT_EQ(gun->getOption().skillId, 10101);
    EXPECT_EQ(gun->getOption().level, 3);
    // Level 3 is the top for both cards, but only the main gun switches its face to normal_max,
    // and it does so in place of the level blink.
    EXPECT_EQ(playing(gun->getSkillLayerNode()), "normal_max");
    EXPECT_NE(playing(gun->getSkillLevelNode()), "wink_3");
    EXPECT_EQ(plain->getOption().level, 3);
    EXPECT_NE(playing(plain->getSkillLayerNode()), "normal_max");
    EXPECT_EQ(playing(plain->getSkillLevelNode()), "wink_3");
    // Leaving stops the blink: wink_3 becomes the steady level_3. The gun's card keeps its max
    // face even while it plays "get".
    plain->playOutAnim();
    EXPECT_EQ(playing(plain->getSkillLevelNode()), "level_3");
    gun->playGetAnim();
    EXPECT_EQ(playing(gun), "get");
    EXPECT_EQ(playing(gun->getSkillLayerNode()), "normal_max");
}

TEST_F(InGameSelectSkillViewTest, AnEmptyDrawFillsNoCardAndLetsThePlayerLeave) {
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(view->getOptions().empty());
    // With no options there is no entrance to wait for, so the cancel is released almost at once.
    // Otherwise the player would be stuck in an empty view.
    EXPECT_EQ(playing(view), "");
    EXPECT_EQ(view->getCard(1)->getOption().skillId, 0);
    auto* cancel = dynamic_cast<engine::Control*>(view->getNode("btn_cancel"));
    run(0.02f);
    EXPECT_TRUE(cancel->isEnabled());
    // Card 1 has skill id 0, which marks it as empty, so the tap selects nothing and the state
    // stays kChoosing.
    tap(view, "onClickSkill1");
    EXPECT_EQ(view->getState(), InGameSelectSkillView::kChoosing);
    tap(view, "OnCancel");
    EXPECT_EQ(view->getState(), InGameSelectSkillView::kClosing);
}

TEST_F(InGameSelectSkillViewTest, InABattleTheChoiceGoesToTheBattlesPlaneAndTheBattleRunsOn) {
    putBattleContent();
    putContentScenes({"v3_inGame_3s1"}); // over the battle fixture's plain one
    DataManager::getInstance()->setUnlock3s1Tech(true);
    LevelManager* director = startBattle(2); // stage level 5: the draw drops its trigger
    BasePlane* fighter = director->getPlayerPlane();
    ASSERT_NE(fighter, nullptr);
    // Starting the battle has replaced the plane given in SetUp, so the skill must reach the
    // fighter.
    ASSERT_EQ(SkillLaunchManager::getInstance()->getPlayer(), fighter);
    offer(502, 0);
    director->onBefore3s1View();
    // The percent display first plays "open". Only after that is the callback that opens the view
    // expected to be set, hence the wait for its full length.
    run(director->getInGameView()->getWqCoreLayer("ccb_3s1Percent")->getAnimationTime("open") + 0.05f);
    ASSERT_TRUE(fighter->_selectSkillCallBack);
    fighter->_selectSkillCallBack();
    run(0.05f);
    ASSERT_EQ(director->getState(), BattleState::Select3s1);
    auto* opened = childAt<InGameSelectSkillView>(director->getBattleScene(), 998);
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->getOptions().size(), 1u);
    tap(opened, "onClickSkill1");
    nextDoubleDraw(false);
    tap(opened, "OnSelectingConfirm");
    // The level is given at the confirm, while the view is still closing.
    EXPECT_EQ(fighter->getSkillLevelNum(), 1);
    EXPECT_EQ(held(502), 1);
    run(InGameSelectSkillView::kApplySeconds + 0.05f);
    EXPECT_EQ(director->getState(), BattleState::Fighting);
    EXPECT_EQ(childAt<InGameSelectSkillView>(director->getBattleScene(), 998), nullptr);
    // The scheduler is asked directly, because a state of Fighting alone would not show that the
    // battle scene's updates run again.
    EXPECT_FALSE(director->getBattleScene()->getScheduler()->isTargetPaused(director->getBattleScene()));
}

// --- the level texts of a card --------------------------------------------------------------

class SkillLayerTest : public InGameSelectSkillViewTest {
protected:
    SkillLayer* card() {
        // No skills are offered here, so the card starts empty and each test fills it by hand.
        // Null means that the view did not open, and callers assert on it.
        auto* v = dynamic_cast<InGameSelectSkillView*>(show("v3_inGame_3s1"));
        return v ? v->getCard(1) : nullptr;
    }
    // pieces and colours run in parallel: colours[i] belongs to pieces[i].
    struct Line {
        engine::Vec2 position;
        bool bullet;
        std::vector<std::string> pieces;
        std::vector<engine::Color3B> colours;
    };
    static std::vector<Line> lines(SkillLayer* layer) {
        std::vector<Line> out;
        for (engine::Node* node : layer->getSkillLayerNode()->getNode("node_info2")->getChildren()) {
            Line line{node->getPosition(), false, {}, {}};
            for (engine::Node* child : node->getChildren()) {
                if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
                    // A sprite counts as a bullet only with the right frame, scale and place, so a
                    // misplaced one shows up as a missing bullet.
                    line.bullet = sprite->getSpriteFrameName() == "rarity_point_rare.png" &&
                                  sprite->getScale() == 0.6f && sprite->getPosition() == engine::Vec2(-75, 0);
                } else if (auto* label = dynamic_cast<engine::Label*>(child)) {
                    line.pieces.push_back(label->getString());
                    line.colours.push_back(label->getColor());
                }
            }
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(SkillLayerTest, PiecesAtHashesTakeTheValueColourAndLinesAtQuestionMarksGoDown) {
    put("rarity_point_rare.png", png(16, 16, engine::Color4B(80, 160, 224, 255)));
    // Registers the frame under its name, so that the bullet sprite can be found by it when the
    // text is filled in.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("rarity_point_rare.png", engine::Rect(0, 0, 16, 16)),
        "rarity_point_rare.png");
    SkillLayer* layer = card();
    ASSERT_NE(layer, nullptr);
    const engine::Color3B text(110, 160, 200), value(110, 190, 30), highlight(190, 110, 220);
    // The question mark splits this into two lines, and the hashes split the first into a, b and
    // c. Every second piece takes the value colour, so only b does. Just the first line of a text
    // gets a bullet, and each line sits 20 lower.
    layer->updateInfoLabel("a#b#c?d", "", "", false);
    std::vector<Line> shown = lines(layer);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].position, engine::Vec2(0, 0));
    EXPECT_TRUE(shown[0].bullet);
    EXPECT_EQ(shown[0].pieces, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(shown[0].colours, (std::vector<engine::Color3B>{text, value, text}));
    EXPECT_EQ(shown[1].position, engine::Vec2(0, -20));
    EXPECT_FALSE(shown[1].bullet);
    EXPECT_EQ(shown[1].pieces, std::vector<std::string>{"d"});
    EXPECT_EQ(shown[1].colours, std::vector<engine::Color3B>{text});

    // Left to right from -65, each piece centred on its own width, in the card's font.
    engine::Node* first = layer->getSkillLayerNode()->getNode("node_info2")->getChildren().at(0);
    std::vector<engine::Label*> labels;
    for (engine::Node* child : first->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
    ASSERT_EQ(labels.size(), 3u);
    // x is the left edge of the next piece. A label is placed by its centre, so half its width is
    // added for the check and the full width to move on.
    float x = -65;
    for (engine::Label* label : labels) {
        const float width = label->getContentSize().width;
        EXPECT_FLOAT_EQ(label->getPositionX(), x + width / 2);
        x += width;
        EXPECT_EQ(label->getTTFConfig().fontFilePath, "Exo-semibold.ttf");
        EXPECT_EQ(label->getTTFConfig().fontSize, 15.0f);
    }

    // Each text starts below the lines of the ones before, a blank line keeps its place, and a
    // new fill replaces the old one; highlighted texts change colour, the values do not.
    layer->updateInfoLabel("x?y", " ", "#v#w", true);
    shown = lines(layer);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].position, engine::Vec2(0, 0));
    EXPECT_EQ(shown[1].position, engine::Vec2(0, -20));
    EXPECT_EQ(shown[2].position, engine::Vec2(0, -60));
    EXPECT_TRUE(shown[2].bullet);
    EXPECT_EQ(shown[0].colours, std::vector<engine::Color3B>{highlight});
    EXPECT_EQ(shown[2].pieces, (std::vector<std::string>{"", "v", "w"}));
    EXPECT_EQ(shown[2].colours, (std::vector<engine::Color3B>{highlight, value, highlight}));

    // The box sits under the first text.
    auto* info1 = layer->getSkillLayerNode()->getLabel("label_info1");
    // The first text can wrap to any height, so the box is placed from the label's measured height
    // and not at a fixed distance.
    EXPECT_EQ(layer->getSkillLayerNode()->getNode("node_info2")->getPosition(),
              info1->getPosition() - engine::Vec2(0, info1->getContentSize().height));
}

TEST_F(SkillLayerTest, ACardShowsTheTextsOfItsSkill) {
    SkillLayer* layer = card();
    ASSERT_NE(layer, nullptr);
    SkillOption repair{401, 1, 6, SkillType::Skill, 0};
    const SkillDisplayInfo info = SkillManager::getInstance()->getSkillDisplayInfo(401, 1);
    // Fills the card directly, without the entrance, so the level node shows the steady level_1
    // and not wink_1.
    layer->updateLayer(repair, info, 3);
    WqCoreLayer* face = layer->getSkillLayerNode();
    EXPECT_EQ(face->getLabel("label_title")->getString(), "Nano Repair");
    EXPECT_EQ(face->getSprite("img_icon")->getSpriteFrameName(), "skill_icon_401.png");
    EXPECT_EQ(playing(layer->getSkillLevelNode()), "level_1");
    const std::vector<Line> shown = lines(layer);
    ASSERT_EQ(shown.size(), 4u);
    // The value 20% stands as a piece of its own, which lets it take its own colour. Four lines at
    // 20 apart put the last one at -60.
    EXPECT_EQ(shown[0].pieces, (std::vector<std::string>{"Restores ", "20%", " HP"}));
    EXPECT_EQ(shown[3].position, engine::Vec2(0, -60));
}

} // namespace
