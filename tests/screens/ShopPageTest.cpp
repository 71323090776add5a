// The shop page over the built sample content and a copy of the sample game database: the
// daily offers' claims and purchases, their popups, the midnight refresh and the coin packs.
// The clock runs in a zone eight hours east of UTC, so local midnight is not UTC's.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <ctime>
#include <string>
#include <vector>

#include "analytics/AnalyticsKit.h"
#include "app/GameClassLoaders.h"
#include "app/TZController.h"
#include "base/DataManager.h"
#include "base/EconomyStep.h"
#include "base/QXSQLiteManager.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/engine.h"
#include "scene/QORAnimationManager.h"
#include "screens/ClippingNodeManager.h"
#include "screens/DownBarView.h"
#include "battle/DropManager.h"
#include "screens/EquipLayer.h"
#include "screens/LootView.h"
#include "screens/ShopLootOpenView.h"
#include "screens/ShopLootPanelView.h"
#include "screens/ShopLootView.h"
#include "ui/ScreenRoutes.h"
#include "screens/EquipInfoView.h"
#include "screens/GoodsLayer.h"
#include "screens/GoodsPurchaseView.h"
#include "screens/GoodsResView.h"
#include "screens/ResNotEnoughView.h"
#include "screens/RewardView.h"
#include "screens/ShopCoinPanelView.h"
#include "screens/ShopCoinView.h"
#include "screens/ShopDailyView.h"
#include "screens/ShopManager.h"
#include "screens/ShopHugeLootPanelView.h"
#include "screens/ShopRewardView.h"
#include "screens/ShopScrollView.h"
#include "screens/ShopView.h"
#include "engine/Random.h"
#include "sdk/ads/AdUtils.h"
#include "support/BuiltContentTest.h"
#include "support/MenuScreenTest.h"
#include "support/LocalZone.h"
#include "support/VideoNetwork.h"
#include "support/ModelTest.h"
#include "support/ScreenTest.h"
#include "support/TouchPress.h"
#include "ui/WqClassLoader.h"

namespace {

// Fixes the day's random offers, so each test starts from the same six.
constexpr uint32_t kSeed = 20240601;

using apptest::press;

using screenstest::kLocalHalfPastMidnight;
// Half past midnight less 1800 seconds is the midnight that began the local day; adding 86400
// gives the one that ends it.
constexpr time_t kLocalMidnightNext = kLocalHalfPastMidnight - 1800 + 86400;

DataManager* data() {
    return DataManager::getInstance();
}
ShopManager* shop() {
    return ShopManager::getInstance();
}
// Counts the recorded events of one name, which lets tests tell a single report from a doubled
// one.
size_t events(const char* name) {
    return analytics::AnalyticsKit::getInstance()->getEvents(name).size();
}
bool sql(const std::string& script) {
    return QXSQLiteManager::getInstance()->updateData(script) == 0;
}
// One line per row with columns split by "|". A null column prints as NULL, which keeps it apart
// from an empty string and avoids building a std::string from a null pointer.
std::string rows(const std::string& query) {
    std::string out;
    QXSQLiteManager::getInstance()->getDataInfo(
        query,
        [](void* user, int columns, char** values, char**) {
            // The callback captures nothing so that it can convert to a plain function pointer;
            // the output string travels through the user argument instead.
            auto* text = static_cast<std::string*>(user);
            for (int c = 0; c < columns; ++c)
                *text += std::string(c ? "|" : "") + (values[c] ? values[c] : "NULL");
            *text += "\n";
            // Zero tells SQLite to go on to the next row; any other value would stop the query.
            return 0;
        },
        &out);
    return out;
}
// The order is free, videos, purchases: "0|2|0" means the free claim is used and two videos are
// left.
std::string counters(int pos) {
    return rows("SELECT free_num,ad_num,buy_num FROM UsrDailyGoods WHERE pos == " + std::to_string(pos));
}
std::string playing(WqCoreLayer* layer) {
    if (!layer || !layer->getAnimationManager()) return "<none>";
    const char* name = layer->getAnimationManager()->getRunningSequenceName();
    return name ? name : layer->getAnimationManager()->getLastCompletedSequenceName();
}
std::string text(WqCoreLayer* layer, const char* name) {
    engine::Label* label = layer ? layer->getLabel(name) : nullptr;
    return label ? label->getString() : "<none>";
}
// Reads the node's own flag only; a hidden parent does not count here. onScreen, further down,
// walks up the parents too.
bool shown(WqCoreLayer* layer, const char* name) {
    engine::Node* node = layer ? layer->getNode(name) : nullptr;
    return node && node->isVisible();
}

// Drives the real page the way a player does and then checks three places: the tables, the held
// balances and the timelines the page plays. Tests call openPage first, since cell and pack read
// through page.
class ShopPageTest : public screenstest::MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        setNow(kLocalHalfPastMidnight);
        dbPath = directory + "/PlaneDB.db";
        // Seeded before init draws the day's offers; after it, the seed would no longer affect
        // them.
        engine::seedRandom(kSeed);
        // A static member outlives each test, so a badge left by an earlier test must be cleared
        // here.
        DownBarView::equipNoticeState = DownBarView::kNoticeNone;
        apptest::VideoNetwork::start();
        // One ad stands for every video page: none is ready until a test says so.
        ASSERT_EQ(apptest::VideoNetwork::command(std::string("ad ") + GoodsLayer::kVideoPage + " none"), "");
        // Both balances start at zero, so the amounts expected later are exactly what the test
        // itself granted or set.
        data()->setGemNum(0);
        data()->setCoinNum(0);
        shop()->init();
    }
    void TearDown() override {
        // The video network started in SetUp is stopped before the base fixture takes down what it
        // set up first.
        apptest::VideoNetwork::stop();
        MenuScreenTest::TearDown();
    }
    // The page's video loads (the next ask for one starts its load).
    static void readyVideo(const char* page) {
        ASSERT_EQ(apptest::VideoNetwork::command(std::string("ad ") + page + " ready"), "");
        // The answer is ignored on purpose: this call only starts the load. The second call, after
        // 1.5 seconds of the network's own time, checks that the video has arrived.
        ad::AdUtils::shared()->video->hasVideo(page);
        apptest::VideoNetwork::advance(1.5);
        ASSERT_TRUE(ad::AdUtils::shared()->video->hasVideo(page));
    }

    // A tap through the engine's touch input at the node's place on the screen.
    static void tapOn(engine::Node* node) {
        // An ASSERT in a helper leaves only the helper and the test goes on, so a failure here can
        // bring further failures after it.
        ASSERT_NE(node, nullptr);
        // A node's position is given in its parent's coordinates, so the parent does the
        // conversion to the world.
        const engine::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
        screenstest::touch(engine::TouchPhase::Began, at);
        // A frame between the two phases lets the engine handle the press before the release
        // arrives.
        frame();
        screenstest::touch(engine::TouchPhase::Ended, at);
        frame();
    }
    void openPage() {
        page = ShopView::create();
        page->setNormalView();
        scene->addChild(page);
        frame();
        // Checked here because cell and pack go through these pointers without testing them.
        ASSERT_NE(page->scrollview, nullptr);
        ASSERT_NE(page->scrollview->getDailyView(), nullptr);
        ASSERT_NE(page->scrollview->getCoinView(), nullptr);
    }
    GoodsLayer* cell(int pos) const { return page->scrollview->getDailyView()->getGoodsLayer(pos); }
    ShopCoinPanelView* pack(int id) const { return page->scrollview->getCoinView()->getPanel(id); }
    // The page scrolled to put the node mid-screen, as the player's drag brings it there.
    void bringIntoView(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        // Adding the gap between mid-screen and the node's centre moves the content by exactly
        // that much. With the middle at 480 and the node at 100, the offset grows by 380 and the
        // node lands on 480.
        const engine::Vec2 offset = page->scrollview->getContentOffset();
        const float middle = engine::Director::getInstance()->getVisibleSize().height / 2;
        page->scrollview->setContentOffset(
            engine::Vec2(offset.x, offset.y + middle - apptest::centreOf(node).y));
        frame();
    }
    // The day's offer at the position rewritten, held again and redrawn.
    void setOffer(int pos, const std::string& assignments) {
        // Works only while the table is complete and the clock is still on the refresh day;
        // otherwise the init that follows would draw a new day over the edited row.
        ASSERT_TRUE(sql("UPDATE UsrDailyGoods SET " + assignments + " WHERE pos == " + std::to_string(pos)));
        shop()->init();
        // The page may not be open yet. If it is, its cells still hold what they were given before
        // init and have to be handed the new offers.
        if (page) page->scrollview->updateView();
    }
    // Plays frames without moving the game's clock, which advance does. Tests for timers need
    // both: advance sets the time, then a run of a little over a second lets the once-a-second
    // update notice it.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f)
            frame(0.05f);
    }
    // Takes the last match among the scene's direct children, so of two popups of one kind the
    // later one is returned. Popups nested deeper are not found.
    template <class T> T* top() const {
        T* found = nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) found = t;
        return found;
    }
    template <class T> int count() const {
        int n = 0;
        // The comparison adds 0 or 1 per child, so this counts direct children only, like top().
        for (engine::Node* child : scene->getChildren())
            n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
    // Runs the change in a child process killed after the step's point of that name, then
    // opens the game as the next launch would (the journal replayed).
    void killAfter(const char* point, const std::function<void()>& change) {
        // An SQLite connection must not be carried across fork, so it is closed first; parent and
        // child then each open their own.
        QXSQLiteManager::getInstance()->closeDB();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The step hook is a lambda without captures, and it can read a static local where it
            // could not read an ordinary one.
            static std::string stopAt;
            stopAt = point;
            EconomyStep::setStepHook([](const std::string& p) {
                // SIGKILL cannot be caught, so no destructor, exit handler or buffered write runs
                // after the chosen point, just as in a sudden death of the game.
                if (p == stopAt) raise(SIGKILL);
            });
            QXSQLiteManager::getInstance()->initDB(dbPath);
            // Runs on the child's copy of memory. The popup or page the change presses stays
            // unpressed in the parent, and only what reached the disk is shared.
            change();
            // Reached only if the point was never passed. The child then ends normally, and the
            // signal check in the parent fails instead of letting the test pass without a kill.
            // _exit also skips the exit handlers inherited from the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Memory is dropped before the database opens, and the journal is replayed last, so the
        // later checks see stored values and not those the parent still held.
        restart();
        ASSERT_EQ(QXSQLiteManager::getInstance()->initDB(dbPath), 0);
        EconomyStep::replayJournal();
    }
    // The timeline the shop tips played last; "<none>" before any.
    static std::string tip(const ShopTips& tips) {
        // Tips have no layer until one has been shown, so the null check stands for "nothing shown
        // yet".
        return tips.getLayer() ? playing(tips.getLayer()) : "<none>";
    }
    int posts(const std::string& event) const {
        int n = 0;
        for (const std::string& p : sound->posts)
            n += p == event;
        return n;
    }

    // Null until a test opens the page; setOffer relies on this. It is not cleared when the page
    // is removed, so a test that removes the page must open another before using cell or pack
    // again.
    ShopView* page = nullptr;
    std::string dbPath;

private:
    screenstest::LocalZone _zone;
};

// The bands cover 10 to 30, 40 to 60 and 70 to 80. Values between or outside them, such as 35 or
// 90, get no band, yet the label still states the percentage.
TEST(GoodsCell, DiscountBandsAndTheirLabel) {
    const struct {
        float discount;
        const char* band;
        const char* label;
    } cases[] = {
        {0, "none", "0% OFF"},    {10, "10_30", "10% OFF"}, {30, "10_30", "30% OFF"},
        {35, "none", "35% OFF"},  {40, "40_60", "40% OFF"}, {60, "40_60", "60% OFF"},
        {70, "70_80", "70% OFF"}, {80, "70_80", "80% OFF"}, {90, "none", "90% OFF"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(GoodsLayer::discountTimeline(c.discount), c.band) << c.discount;
        EXPECT_EQ(GoodsLayer::discountText(c.discount), c.label) << c.discount;
    }
}

TEST_F(ShopPageTest, TheRefreshTimerCountsToLocalMidnight) {
    // Seconds are cut off, not rounded: 59 seconds before midnight reads 0h 0min, and 86399
    // seconds reads 23h 59min.
    const struct {
        time_t before;
        const char* text;
    } cases[] = {
        {90 * 60, "Refresh Timer: 1h 30min"},
        {60, "Refresh Timer: 0h 1min"},
        {59, "Refresh Timer: 0h 0min"},
        {86400, "Refresh Timer: 0h 0min"}, // at midnight itself: 24 h, shown modulo a day
        {86400 - 1, "Refresh Timer: 23h 59min"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShopScrollView::refreshText(kLocalMidnightNext - c.before), c.text) << c.before;

    // The clock is set before the page opens, so this checks the text the page draws at first and
    // not a later update.
    setNow(kLocalMidnightNext - 90 * 60);
    openPage();
    EXPECT_EQ(text(page->scrollview->getDailyView(), "label_refreshTime"), "Refresh Timer: 1h 30min");
}

// The gem offer passes through three states, free, video and done, and its counters go from 1|2|0
// to 0|0|0. Each claim adds 30 gems at once, so the balance reads 30, 60 and 90, and the reward
// popups only display it.
TEST_F(ShopPageTest, TheGemOfferGivesThirtyFreeThenTwoVideosFiveMinutesApartThenIsDone) {
    openPage();
    GoodsLayer* gems = cell(1);
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(playing(gems->getWqCoreLayer("ccb_buy")), "free");
    EXPECT_TRUE(shown(gems, "img_hint"));
    EXPECT_EQ(gems->getSprite("img_bg")->getSpriteFrameName(), "shop_bg_1_green.png");

    press(gems, "onClick");
    EXPECT_EQ(data()->getGemNum(), 30) << "credited with the claim, not at the fly";
    EXPECT_EQ(counters(1), "0|2|0\n");
    EXPECT_EQ(events("TA_RES_GET_GEM"), 1u);
    ShopRewardView* reward = top<ShopRewardView>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(playing(gems->getWqCoreLayer("ccb_buy")), "ad");
    EXPECT_EQ(text(gems->getWqCoreLayer("ccb_buy"), "label_adFree"), "Free (2)");
    press(reward, "onClick");
    ASSERT_NE(top<RewardView>(), nullptr);
    EXPECT_EQ(data()->getGemNum(), 30) << "the fly only shows";

    // The free claim is used up, so this press asks for a video; with none loaded it must change
    // neither the gems nor the counters.
    press(gems, "onClick");
    EXPECT_EQ(tip(gems->getTips()), "NotAd") << "no video ready";
    readyVideo(GoodsLayer::kVideoPage);
    press(gems, "onClick");
    EXPECT_EQ(data()->getGemNum(), 60);
    EXPECT_EQ(counters(1), "0|1|0\n");
    // The start of the wait is stored as a time, and the remaining seconds are worked out from the
    // clock.
    EXPECT_EQ(data()->getGemAdStartTime(), static_cast<int>(kLocalHalfPastMidnight));
    press(top<ShopRewardView>(), "onClick");
    advance(1);
    // Just over a second of frames lets the label's update run once: 300 less 1 is 299 seconds, or
    // 4min 59.
    run(1.1f);
    EXPECT_TRUE(shown(gems, "label_time"));
    EXPECT_EQ(text(gems, "label_time"), "Free timer: 4min 59") << "a second after the video";

    // With the second already passed this makes 299, one short of the wait; the 2 added further
    // down bring it to 301. The refusal shows the same tip as a missing video, so the unchanged
    // balance is checked as well.
    advance(298);
    press(gems, "onClick");
    EXPECT_EQ(tip(gems->getTips()), "NotAd") << "inside the 300 s";
    EXPECT_EQ(data()->getGemNum(), 60);
    advance(2);
    press(gems, "onClick");
    EXPECT_EQ(data()->getGemNum(), 90);
    EXPECT_EQ(counters(1), "0|0|0\n");
    press(top<ShopRewardView>(), "onClick");
    EXPECT_EQ(playing(gems->getWqCoreLayer("ccb_buy")), "done");
    EXPECT_FALSE(shown(gems, "img_hint"));
    run(1.1f);
    EXPECT_FALSE(shown(gems, "label_time")) << "no video claims left";

    press(gems, "onClick");
    EXPECT_EQ(tip(gems->getTips()), "NotReady");
    EXPECT_EQ(data()->getGemNum(), 90);
    EXPECT_EQ(events("TA_RES_GET_GEM"), 3u);
}

TEST_F(ShopPageTest, ADesignOfferWithoutDiscountShowsNoBandAndItsPopupShowsPriceCurrencyAndAmount) {
    openPage();
    // Fixing price, amount and design frees the test from what the seed drew. Design 3 is the one
    // shown with the rocket icon.
    setOffer(2, "discount = 0, num = 5, price = 2100, design_id = 3");
    GoodsLayer* designs = cell(2);
    WqCoreLayer* band = designs->getWqCoreLayer("ccb_discount");
    EXPECT_EQ(playing(band), "none");
    EXPECT_EQ(text(band, "label_discount"), "0% OFF");
    EXPECT_EQ(playing(designs->getWqCoreLayer("ccb_buy")), "coin");
    EXPECT_EQ(text(designs->getWqCoreLayer("ccb_buy"), "label_price"), "x2100");

    press(designs, "onClick");
    GoodsPurchaseView* popup = top<GoodsPurchaseView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "label_goodsPrice"), "x2100");
    EXPECT_TRUE(shown(popup, "img_coin"));
    EXPECT_FALSE(shown(popup, "img_gem"));
    // The price turns red when the balance does not cover it; here 0 coins stand against 2100.
    EXPECT_EQ(popup->getLabel("label_goodsPrice")->getColor(), engine::Color3B(255, 0, 0)) << "no coins";
    auto* res = dynamic_cast<GoodsResView*>(popup->getNode("ccb_goodsRes"));
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(playing(res), "design");
    EXPECT_EQ(text(res, "label_num"), "x 5");
    EXPECT_EQ(res->getSprite("img_weaponType")->getSpriteFrameName(), "equip_icon_mini_rocket_light.png");

    // Closing changes nothing and sounds once, however often it is pressed.
    apptest::pressTwice(popup, "onClose");
    EXPECT_EQ(posts("equip_equipment_btn"), 1);
    EXPECT_EQ(top<GoodsPurchaseView>(), nullptr);
    // The one purchase is still there, so closing the popup does not use up the offer.
    EXPECT_EQ(counters(2), "0|0|1\n");
}

TEST_F(ShopPageTest, ADesignPurchaseAtExactlyThePriceSpendsTheCoinsAndAddsTheDesignsAtOnce) {
    openPage();
    setOffer(2, "num = 5, price = 2100, design_id = 3");
    // Exactly the price: a check that asked for more than 2100 would refuse this purchase.
    data()->setCoinNum(2100);
    data()->setDesignNum(WeaponType::Missile, 4);
    press(cell(2), "onClick");
    GoodsPurchaseView* popup = top<GoodsPurchaseView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->getLabel("label_goodsPrice")->getColor(), engine::Color3B(255, 0, 0));
    // The popup goes with the purchase: nothing is left for a second press (a second tap
    // there would meet the reward popup in its place).
    ASSERT_TRUE(press(popup, "onPurchase"));
    EXPECT_EQ(data()->getCoinNum(), 0);
    // 4 held plus 5 bought. The same 9 is expected again after the reward popup, which shows that
    // the fly does not add the designs a second time.
    EXPECT_EQ(data()->getDesignNum(WeaponType::Missile), 9);
    EXPECT_EQ(counters(2), "0|0|0\n");
    EXPECT_EQ(top<GoodsPurchaseView>(), nullptr);
    EXPECT_EQ(count<ShopRewardView>(), 1) << "one purchase";
    EXPECT_EQ(events("TA_OnPurchaseDesign"), 1u);
    EXPECT_EQ(events("TA_RES_CONSUME_COIN"), 1u);
    EXPECT_EQ(playing(cell(2)->getWqCoreLayer("ccb_buy")), "done");
    press(top<ShopRewardView>(), "onClick");
    EXPECT_NE(top<RewardView>(), nullptr);
    EXPECT_EQ(data()->getDesignNum(WeaponType::Missile), 9);

    press(cell(2), "onClick");
    EXPECT_EQ(tip(cell(2)->getTips()), "NotReady") << "sold out";
}

// The balance is read again at the press, not remembered from the opening. One coin short must
// leave coins and offer untouched and replace the purchase popup with the other one.
TEST_F(ShopPageTest, TooFewCoinsAtThePressOpenTheNotEnoughPopupAndTakeNothing) {
    openPage();
    setOffer(2, "price = 2100");
    data()->setCoinNum(5000);
    press(cell(2), "onClick");
    GoodsPurchaseView* popup = top<GoodsPurchaseView>();
    ASSERT_NE(popup, nullptr);
    data()->setCoinNum(2099); // spent elsewhere while the popup was open
    press(popup, "onPurchase");
    EXPECT_EQ(data()->getCoinNum(), 2099);
    EXPECT_EQ(counters(2), "0|0|1\n");
    EXPECT_EQ(top<GoodsPurchaseView>(), nullptr);
    ResNotEnoughView* notEnough = top<ResNotEnoughView>();
    ASSERT_NE(notEnough, nullptr);
    // The popup names the full price, not the single coin that is missing.
    EXPECT_EQ(text(notEnough, "label_resNum"), "2100");
    apptest::pressTwice(notEnough, "onClose");
    EXPECT_EQ(posts("equip_equipment_btn"), 1);
    EXPECT_EQ(top<ResNotEnoughView>(), nullptr);
}

TEST_F(ShopPageTest, AnItemPurchaseSpendsTheGemsAndAddsTheItemAtLevelOneInItsRarity) {
    openPage();
    setOffer(3, "equip_id = 101, rarity_id = 3, price = 675");
    // One gem short. Unlike the coin purchase above, a refusal here leaves the popup open with a
    // tip, so the same popup can complete the purchase once there are enough gems.
    data()->setGemNum(674);
    press(cell(3), "onClick");
    EquipInfoView* info = top<EquipInfoView>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(info, "label_price"), "x675");
    EXPECT_EQ(info->getLabel("label_price")->getColor(), engine::Color3B(255, 0, 0));
    press(info, "onBuy");
    EXPECT_EQ(tip(cell(3)->getTips()), "NotGems");
    EXPECT_EQ(top<EquipInfoView>(), info) << "the popup stays";
    EXPECT_EQ(data()->getGemNum(), 674);

    data()->setGemNum(675);
    // Taken just before the purchase, so the comparison proves that one row was appended and the
    // earlier items stayed as they were.
    const std::string before = rows("SELECT equipId,level,rarity FROM UsrEquipData ORDER BY id");
    press(info, "onBuy");
    EXPECT_EQ(data()->getGemNum(), 0);
    EXPECT_EQ(rows("SELECT equipId,level,rarity FROM UsrEquipData ORDER BY id"), before + "101|1|3\n");
    EXPECT_EQ(counters(3), "0|0|0\n");
    // Buying an item raises the new-equipment badge, which SetUp had cleared.
    EXPECT_EQ(DownBarView::equipNoticeState, DownBarView::kNoticeNew);
    EXPECT_EQ(top<EquipInfoView>(), nullptr);
    ASSERT_NE(top<ShopRewardView>(), nullptr);
    EXPECT_EQ(events("TA_OnPurchaseEquip"), 1u);
    EXPECT_EQ(events("TA_RES_CONSUME_GEM"), 1u);
}

TEST_F(ShopPageTest, AtLocalMidnightTheOpenShopMakesTheNewDayWithinASecondAndRedraws) {
    // Still on the day SetUp made, as the refresh came half an hour after that day's midnight.
    // Opening the page therefore draws nothing new.
    setNow(kLocalMidnightNext - 1);
    openPage();
    // Uses the free claim so that the day change is visible: the counters go from 0|2|0 back to
    // 1|2|0.
    press(cell(1), "onClick"); // the free gems of the old day
    // Compared before midnight only. The refresh can replace the held offers, so this pointer must
    // not be used after it.
    Goods* oldGems = shop()->getUsrDailyGoodsByPos(1);
    EXPECT_EQ(cell(1)->getGoods(), oldGems);
    advance(1);
    run(1.05f);
    EXPECT_EQ(data()->getShopDailyRefreshTime(), static_cast<int>(kLocalMidnightNext));
    for (int pos = 1; pos <= 6; ++pos) {
        // A cell that was not redrawn would still point at the old day's offer; comparing the
        // pointers catches that even where the contents happen to match.
        EXPECT_EQ(cell(pos)->getGoods(), shop()->getUsrDailyGoodsByPos(pos)) << pos;
        EXPECT_NE(cell(pos)->getGoods(), nullptr) << pos;
    }
    EXPECT_EQ(counters(1), "1|2|0\n");
    EXPECT_EQ(playing(cell(1)->getWqCoreLayer("ccb_buy")), "free");
}

// The popup was opened for an offer of the day before. Its buy button must notice that the day has
// changed, or it would charge for the old offer and mark a row of the new day as sold.
TEST_F(ShopPageTest, ABuyPopupOpenAcrossMidnightRefusesAndWritesNothingToTheNewDay) {
    setNow(kLocalMidnightNext - 1);
    openPage();
    // Ample balances, so the refusal cannot be put down to a lack of coins or gems.
    data()->setCoinNum(100000);
    data()->setGemNum(100000);
    // One popup a night: the design offer's, then the item's across the next midnight.
    const struct {
        int pos;
        const char* buy;
    } popups[] = {{2, "onPurchase"}, {3, "onBuy"}};
    for (const auto& c : popups) {
        SCOPED_TRACE(c.buy);
        press(cell(c.pos), "onClick");
        // The newest child of the scene is the popup the press has just opened; the next check
        // confirms its kind before it is used.
        auto* popup = dynamic_cast<WqCoreLayer*>(scene->getChildren().back());
        ASSERT_TRUE(dynamic_cast<GoodsPurchaseView*>(popup) || dynamic_cast<EquipInfoView*>(popup));
        advance(1);
        run(1.05f);
        // Taken after the day has changed but before the press, so the comparison isolates what
        // the press itself writes.
        const std::string newDay = rows("SELECT * FROM UsrDailyGoods ORDER BY id");
        const std::string items = rows("SELECT * FROM UsrEquipData");

        press(popup, c.buy);
        EXPECT_EQ(tip(cell(c.pos)->getTips()), "NotReady");
        EXPECT_EQ(rows("SELECT * FROM UsrDailyGoods ORDER BY id"), newDay);
        EXPECT_EQ(rows("SELECT * FROM UsrEquipData"), items);
        EXPECT_EQ(data()->getCoinNum(), 100000);
        EXPECT_EQ(data()->getGemNum(), 100000);
        popup->removeFromParent();
        // One second before the following midnight, so the second popup crosses a day change of
        // its own.
        setNow(kLocalMidnightNext + 86400 - 1);
    }
}

TEST_F(ShopPageTest, ACellWithoutAnOfferReadsSoldOut) {
    openPage();
    cell(4)->setGoodsData(nullptr);
    EXPECT_EQ(playing(cell(4)->getWqCoreLayer("ccb_buy")), "done");
    press(cell(4), "onClick");
    EXPECT_EQ(tip(cell(4)->getTips()), "NotReady");
}

TEST_F(ShopPageTest, TheFreeCoinPackOnceADayThenItsPriceInGems) {
    openPage();
    ShopCoinPanelView* small = pack(1);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(playing(small), "free");
    EXPECT_EQ(text(small, "label_title"), "2400");
    EXPECT_EQ(playing(pack(2)), "default");
    bringIntoView(small);
    press(small, "onClick");
    EXPECT_EQ(data()->getCoinNum(), 2400) << "credited with the claim";
    // The free pack of the day is used here, and from now on the panel has to charge gems.
    EXPECT_EQ(data()->getShopCoinFreeNum(), 0);
    EXPECT_EQ(playing(small), "default");
    EXPECT_EQ(text(small, "label_price"), "x30");
    EXPECT_NE(top<RewardView>(), nullptr);
    EXPECT_EQ(events("TA_RES_GET_COIN"), 1u);

    // Now it costs 30 gems; 29 are refused inside the popup, exactly 30 buy it.
    data()->setGemNum(29);
    press(small, "onClick");
    GoodsPurchaseView* popup = top<GoodsPurchaseView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLabel("label_goodsPrice")->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_TRUE(shown(popup, "img_gem"));
    EXPECT_EQ(playing(dynamic_cast<WqCoreLayer*>(popup->getNode("ccb_goodsRes"))), "coin");
    press(popup, "onPurchase");
    EXPECT_EQ(tip(small->getTips()), "NotGems");
    // The tip is attached to the popup and not to the panel behind it, where the popup would cover
    // it.
    EXPECT_EQ(small->getTips().getLayer()->getParent(), popup);
    EXPECT_EQ(data()->getCoinNum(), 2400);
    // The popup was left open by the refusal and reads the balance again at the next press.
    data()->setGemNum(30);
    press(popup, "onPurchase");
    EXPECT_EQ(data()->getGemNum(), 0);
    EXPECT_EQ(data()->getCoinNum(), 4800) << "credited with the purchase";
    EXPECT_EQ(top<GoodsPurchaseView>(), nullptr);
    ShopRewardView* reward = top<ShopRewardView>();
    ASSERT_NE(reward, nullptr);
    press(reward, "onClick");
    // 2400 free plus 2400 bought; closing the reward popup adds nothing more.
    EXPECT_EQ(data()->getCoinNum(), 4800);
    EXPECT_EQ(events("TA_RES_GET_COIN"), 2u);
    EXPECT_EQ(events("TA_RES_CONSUME_GEM"), 1u);
}

TEST_F(ShopPageTest, AMissingPackRowShowsTheBuiltInSmallBundleFreeOnceADay) {
    // Deleted before the page opens, so the second panel is built from the fallback pack. That
    // pack behaves like the first one, free claim included.
    ASSERT_TRUE(sql("DELETE FROM CoinShop WHERE id == 2"));
    openPage();
    ShopCoinPanelView* missing = pack(2);
    EXPECT_EQ(missing->getSprite("img_icon")->getSpriteFrameName(), "shop_CoinPack_1.png");
    EXPECT_EQ(text(missing, "label_title"), "2400");
    EXPECT_EQ(text(missing, "label_price"), "x30");
    EXPECT_EQ(playing(missing), "free");
    bringIntoView(missing);
    press(missing, "onClick");
    EXPECT_EQ(data()->getCoinNum(), 2400);
    // Only the pressed panel was sure to redraw; this makes the first panel read the shared daily
    // counter as well.
    page->scrollview->updateView();
    EXPECT_EQ(playing(pack(1)), "default") << "one free pack a day, whichever panel";
}

TEST_F(ShopPageTest, NotEnoughCoinsLeadsToTheShopWithTheCoinPacksInView) {
    TZController controller;
    ResNotEnoughView* notEnough = ResNotEnoughView::Layer();
    ASSERT_NE(notEnough, nullptr);
    scene->addChild(notEnough);
    apptest::pressTwice(notEnough, "onGoToCoinPack");
    EXPECT_EQ(posts("equip_equipment_btn"), 1);
    // The frame lets the change of scene take effect before the running scene is read.
    frame();
    engine::Scene* running = runningScene();
    ASSERT_NE(running, scene);
    ShopView* shopPage = nullptr;
    // In the new scene the shop page belongs to the bottom bar, so it is reached through the bar
    // and not as a child of the scene.
    for (engine::Node* child : running->getChildren())
        if (auto* bar = dynamic_cast<DownBarView*>(child)) shopPage = bar->getShopView();
    ASSERT_NE(shopPage, nullptr);
    EXPECT_TRUE(shopPage->isVisible());
    EXPECT_EQ(shopPage->scrollview->getContentOffset(), engine::Vec2::ZERO);
}

// The coins, the designs and the offer's counter have to agree after a kill at any of the three
// points. The result is the same each time: 3000 less 2100 leaves 900, with 5 designs and no
// purchase left. A replay that applied a finished purchase again would take the price or add the
// designs twice.
TEST_F(ShopPageTest, AKillAfterAnyWriteOfAPurchaseLeavesItWholeOrAbsent) {
    openPage();
    setOffer(2, "num = 5, price = 2100, design_id = 3");
    const char* points[] = {"committed", "flushed", "cleared"};
    for (const char* point : points) {
        SCOPED_TRACE(std::string("killed after ") + point);
        data()->setCoinNum(3000);
        data()->setDesignNum(WeaponType::Missile, 0);
        // The previous round left the offer sold out. The row is restored, held again and redrawn,
        // or the press would not open a popup.
        ASSERT_TRUE(sql("UPDATE UsrDailyGoods SET buy_num = 1 WHERE pos == 2"));
        shop()->init();
        page->scrollview->updateView();
        press(cell(2), "onClick");
        GoodsPurchaseView* popup = top<GoodsPurchaseView>();
        ASSERT_NE(popup, nullptr);
        killAfter(point, [popup] { press(popup, "onPurchase"); });
        EXPECT_EQ(data()->getCoinNum(), 900);
        EXPECT_EQ(data()->getDesignNum(WeaponType::Missile), 5);
        EXPECT_EQ(counters(2), "0|0|0\n");
        // The parent's popup was never pressed, because that happened in the child, so it has to
        // be closed before the next round.
        popup->closePopup();
    }
}

TEST_F(ShopPageTest, ThePendingShopTutorialPointsAtTheCrateAndItsClickTakesThePointerAway) {
    // Set before the page is created, so the page scrolls to the tutorial position when it first
    // shows.
    data()->setUsrTech_Shop(true);
    // The pointer nodes are added to the page's parent. A node of its own stands in for that
    // parent, which makes them easy to find and count.
    engine::Node* bar = engine::Node::create();
    scene->addChild(bar);
    page = ShopView::create();
    page->setNormalView();
    bar->addChild(page);
    frame();
    EXPECT_EQ(page->scrollview->getContentOffset(), engine::Vec2(0, ShopView::kTutorialOffset));
    // Called twice on purpose: the second call must find the pointer in place and not add another.
    page->addTech();
    page->addTech();
    auto* mask = dynamic_cast<ClippingNodeManager*>(bar->getChildByName("cnm"));
    ASSERT_NE(mask, nullptr);
    engine::Node* tech = page->scrollview->getPage()->getNode("node_tech");
    const engine::Vec2 at = tech->getParent()->convertToWorldSpace(tech->getPosition());
    // The hole is 160 by 90 and centred on the marker, hence the 80 and 45 taken off its position.
    EXPECT_EQ(mask->getHoleRect(), engine::Rect(at.x - 80, at.y - 45, 160, 90));
    ASSERT_NE(bar->getChildByName("ccb_mut"), nullptr);
    EXPECT_EQ(bar->getChildByName("ccb_mut")->getPosition(), at);
    int masks = 0;
    for (engine::Node* child : bar->getChildren())
        masks += child->getName() == "cnm";
    EXPECT_EQ(masks, 1) << "one pointer however often the page is shown";

    data()->setBlueKeyNum(1); // the tutorial's crate opens with a key
    press(page->scrollview->getLootView()->getBluePanel(), "onOpenLoot");
    // Opening the crate must take away both the mask and the pointer; a mask left behind would
    // stay over the page.
    EXPECT_EQ(bar->getChildByName("cnm"), nullptr);
    EXPECT_EQ(bar->getChildByName("ccb_mut"), nullptr);
    EXPECT_EQ(events("TA_Tech_ShopLootClick"), 1u);
}

// --- the crates ------------------------------------------------------------------------------

class ShopCratesTest : public ShopPageTest {
protected:
    void SetUp() override {
        ShopPageTest::SetUp();
        ScreenRoutes::Table routes;
        // The function keeps this fixture's address, so TearDown clears the routes before the
        // fixture is destroyed.
        routes.runUnLockEquipView = [this] { ++equipUnlocks; };
        ScreenRoutes::set(routes);
    }
    void TearDown() override {
        ScreenRoutes::clear();
        ShopPageTest::TearDown();
    }
    ShopLootView* loot() const { return page->scrollview->getLootView(); }
    // The page with its crates in view.
    void openCrates() {
        openPage();
        ASSERT_NE(loot(), nullptr);
        bringIntoView(loot());
    }
    static std::string items() {
        // Leaves out the row with id 1 that the save already has, so a list of new items starts
        // out empty.
        return rows("SELECT equipId,level,rarity FROM UsrEquipData WHERE id > 1 ORDER BY id");
    }
    // stoi stops at the newline that rows() adds, so the text converts as it is.
    static int itemCount() { return std::stoi(rows("SELECT count(*) FROM UsrEquipData WHERE id > 1")); }

    int equipUnlocks = 0;
};

TEST_F(ShopCratesTest, ExactlyTheBluePriceOpensTheCrateAndOneGemLessTakesNothing) {
    openCrates();
    ASSERT_NE(loot(), nullptr);
    EXPECT_EQ(text(loot()->getPurplePanel(), "label_epicNum"), "10") << "a fresh save";
    EXPECT_EQ(playing(loot()->getBluePanel()->getWqCoreLayer("ccb_buy")), "gem");
    EXPECT_EQ(text(loot()->getBluePanel()->getWqCoreLayer("ccb_buy"), "label_price"), "x80");

    data()->setGemNum(79);
    press(loot()->getBluePanel(), "onOpenLoot");
    EXPECT_EQ(tip(loot()->getTips()), "NotGems");
    EXPECT_EQ(data()->getGemNum(), 79);
    EXPECT_EQ(items(), "");
    // The counter starts at 1 and names the crate about to be opened. A refused press must not
    // move it, as the first blue crate has a fixed item.
    EXPECT_EQ(data()->getBlueOpenNum(), 1);

    data()->setGemNum(80);
    press(loot()->getBluePanel(), "onOpenLoot");
    EXPECT_EQ(data()->getGemNum(), 0);
    EXPECT_EQ(items(), "102|1|2\n") << "the first blue crate";
    EXPECT_EQ(data()->getBlueOpenNum(), 2);
    ShopLootOpenView* popup = top<ShopLootOpenView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(playing(popup->getWqCoreLayer("ccb_loot")), "initial_blue");
    EXPECT_EQ(playing(popup->getWqCoreLayer("ccb_light")), "rarity_2");
    // The sound follows the item's rarity, not the colour of the crate: rarity 2 plays the green
    // sound for a blue crate.
    EXPECT_EQ(posts("shop_box_green"), 1);
    EXPECT_EQ(popup->getLabel("label_rarityName")->getColor(), getRarityColor(2));
    EXPECT_EQ(DownBarView::equipNoticeState, DownBarView::kNoticeNew);
    EXPECT_EQ(events("TA_OnLootOpen"), 1u);
    EXPECT_EQ(events("TA_OnLootGetEquips"), 1u);
    press(popup, "onClick");
    EXPECT_EQ(top<ShopLootOpenView>(), nullptr);
}

TEST_F(ShopCratesTest, KeysOpenBeforeGemsAndTheFirstPurpleKeyGives402Rare) {
    data()->setBlueKeyNum(1);
    data()->setPurpleKeyNum(2);
    // Enough gems for either way of paying, so an unchanged balance proves that the keys were used
    // first.
    data()->setGemNum(1000);
    openCrates();
    EXPECT_EQ(playing(loot()->getPurplePanel()->getWqCoreLayer("ccb_buy")), "key_p");
    // Keys held, then keys needed; after the opening it reads 1/1.
    EXPECT_EQ(text(loot()->getPurplePanel()->getWqCoreLayer("ccb_buy"), "label_keyNum"), "2/1");
    int removedTech = 0;
    // The page uses this hook to take the tutorial pointer away; here it only counts that opening
    // a crate fires it once.
    loot()->_onRemoveTech = [&removedTech] { ++removedTech; };
    press(loot()->getBluePanel(), "onOpenLoot");
    EXPECT_EQ(data()->getBlueKeyNum(), 0);
    EXPECT_EQ(removedTech, 1);
    press(top<ShopLootOpenView>(), "onClick");
    press(loot()->getPurplePanel(), "onOpenLoot");
    EXPECT_EQ(data()->getPurpleKeyNum(), 1);
    EXPECT_EQ(data()->getPurpleKeyOpenNum(), 1);
    EXPECT_EQ(data()->getGemNum(), 1000);
    EXPECT_EQ(items(), "102|1|2\n402|1|3\n");
    EXPECT_EQ(text(loot()->getPurplePanel()->getWqCoreLayer("ccb_buy"), "label_keyNum"), "1/1");
}

TEST_F(ShopCratesTest, InTheTutorialASecondCrateIsOfferedOnlyWithMoreThanItsPriceLeft) {
    data()->setUsrTech_Shop(true);
    const struct {
        // The crate costs 80 gems. From 160 exactly 80 remain and no second crate is offered; from
        // 161 there are 81, more than the price, so it is.
        int gems;
        bool offered;
    } cases[] = {{160, false}, {161, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gems);
        data()->setGemNum(c.gems);
        openCrates();
        press(loot()->getBluePanel(), "onOpenLoot");
        ShopLootOpenView* popup = top<ShopLootOpenView>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(playing(popup) == "first_open", c.offered);
        if (c.offered) {
            // The second crate's popup takes this one's place: nothing is left for a second press.
            ASSERT_TRUE(press(popup, "onOpen"));
            // 161 less two crates at 80 leaves 1, so one press paid for one further crate.
            EXPECT_EQ(data()->getGemNum(), 1) << "one second crate";
            EXPECT_EQ(itemCount(), 2);
            ShopLootOpenView* second = top<ShopLootOpenView>();
            ASSERT_NE(second, popup);
            EXPECT_NE(playing(second), "first_open") << "1 gem left";
            // From here on both cases continue with the popup that is open now.
            popup = second;
        }
        // The shop step ends when the last popup is closed, not when the crate is opened.
        EXPECT_TRUE(data()->getUsrTech_Shop());
        press(popup, "onClick");
        EXPECT_FALSE(data()->getUsrTech_Shop());
        EXPECT_TRUE(data()->getUsrTech_Equip());
        // The change to the equipment step comes a moment after the click, so it is counted only
        // after a quarter of a second of frames.
        EXPECT_EQ(equipUnlocks, 0);
        run(0.25f);
        EXPECT_EQ(equipUnlocks, 1);
        equipUnlocks = 0;
        data()->setUsrTech_Shop(true);
        ASSERT_TRUE(sql("DELETE FROM UsrEquipData WHERE id > 1"));
        // The next round opens a new page, and this one must not stay in the scene beside it.
        page->removeFromParent();
    }
}

TEST_F(ShopCratesTest, TheHugeCrateGrantsAllTenAtThePaymentAndShowsThemOneByOne) {
    // Exactly the price of the huge crate; one gem less is tried at the end of the test.
    data()->setGemNum(2680);
    openCrates();
    press(loot()->getHugePanel(), "onOpenLoot");
    EXPECT_EQ(data()->getGemNum(), 0);
    EXPECT_EQ(itemCount(), 10) << "all ten with the payment";
    // Each of the ten items moves the counter by one, from 1 to 11.
    EXPECT_EQ(data()->getHugeOpenNum(), 11);
    ASSERT_EQ(loot()->getHugeList().size(), 10u);
    // Index 9 is the tenth item, drawn while the counter stood at 10.
    EXPECT_EQ(loot()->getHugeList()[9].rarity, 4) << "the item drawn at the counter's 10";
    for (int i = 1; i <= 10; ++i) {
        ShopLootOpenView* popup = top<ShopLootOpenView>();
        ASSERT_NE(popup, nullptr) << i;
        // The next popup replaces the one just closed, so there is one at a time and the tenth
        // press leaves none.
        EXPECT_EQ(count<ShopLootOpenView>(), 1) << i;
        EXPECT_EQ(playing(popup->getWqCoreLayer("ccb_loot")), "initial_purple");
        press(popup, "onClick");
    }
    EXPECT_EQ(top<ShopLootOpenView>(), nullptr);
    ShopRewardView* result = top<ShopRewardView>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(playing(result), "equip_10");
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(playing(result->getEquipCell(i)), "equip") << i;
    // The ten items are reported in one event, not one each.
    EXPECT_EQ(events("TA_OnLootGetEquips"), 1u);
    EXPECT_EQ(events("TA_RES_CONSUME_GEM"), 1u);

    // Too few gems for another: nothing taken.
    press(result, "onClick");
    data()->setGemNum(2679);
    press(loot()->getHugePanel(), "onOpenLoot");
    EXPECT_EQ(tip(loot()->getTips()), "NotGems");
    EXPECT_EQ(itemCount(), 10);
}

// The items belong to the payment and the popups only show them, so removing the page after the
// first of ten must lose none of the others.
TEST_F(ShopCratesTest, LeavingThePageAfterTheFirstHugePopupKeepsAllTenItems) {
    data()->setGemNum(2680);
    openCrates();
    press(loot()->getHugePanel(), "onOpenLoot");
    press(top<ShopLootOpenView>(), "onClick");
    page->removeFromParent();
    scene->removeAllChildren();
    frame();
    EXPECT_EQ(itemCount(), 10);
    EXPECT_EQ(data()->getGemNum(), 0);
}

TEST_F(ShopCratesTest, ABlueVideoStartsItsTwentyTwoHourCooldownAndAClosedVideoGrantsNothing) {
    openCrates();
    ShopLootPanelView* blue = loot()->getBluePanel();
    EXPECT_EQ(playing(blue), "normal_ad");
    press(loot()->getBluePanel(), "onAdOpenLoot");
    EXPECT_EQ(tip(loot()->getTips()), "NotAd") << "no video ready";

    readyVideo(ShopLootView::kBlueVideoPage);
    // Makes the next video close without a reward. Neither the item nor the start of the cooldown
    // may be written then.
    ASSERT_EQ(apptest::VideoNetwork::command("ad next close"), "");
    press(loot()->getBluePanel(), "onAdOpenLoot");
    apptest::VideoNetwork::advance(2.0);
    EXPECT_EQ(items(), "");
    EXPECT_EQ(data()->getBlueLootStartTime(), 0) << "the cooldown as it was";

    // The first video has been used, so another one is loaded before the rewarded case.
    readyVideo(ShopLootView::kBlueVideoPage);
    ASSERT_EQ(apptest::VideoNetwork::command("ad next reward-close"), "");
    press(loot()->getBluePanel(), "onAdOpenLoot");
    apptest::VideoNetwork::advance(2.5);
    EXPECT_EQ(items(), "102|1|2\n");
    // The network's time and the game's clock are separate: the seconds advanced for the videos do
    // not show in the stored start.
    EXPECT_EQ(data()->getBlueLootStartTime(), static_cast<int>(kLocalHalfPastMidnight));
    EXPECT_EQ(playing(blue), "normal");
    // 79200 seconds less 60 is 79140, which reads as 21h 59min.
    advance(60);
    run(1.1f);
    EXPECT_TRUE(shown(blue, "label_time"));
    EXPECT_EQ(text(blue, "label_time"), "Free timer: 21h 59min");
    EXPECT_FALSE(apptest::canPress(blue, "onAdOpenLoot")) << "no video inside the cooldown";
    // Together with the 60 seconds already passed this is one second beyond the full cooldown.
    advance(ShopLootView::kBlueAdSeconds - 60 + 1);
    run(1.1f);
    loot()->updateView();
    EXPECT_EQ(playing(blue), "normal_ad");
    EXPECT_FALSE(shown(blue, "label_time"));
    EXPECT_TRUE(apptest::canPress(blue, "onAdOpenLoot"));
}

TEST(ShopCrateTimers, LabelsAndBoxSounds) {
    EXPECT_EQ(ShopLootView::blueTimeText(79200 - 60), "Free timer: 21h 59min");
    // Four days less 61 seconds is 3 days, 23 hours, 58 minutes and 59 seconds; the seconds are
    // dropped.
    EXPECT_EQ(ShopLootView::purpleTimeText(345600 - 61), "Free timer: 3d 23h 58min");
    const char* sounds[] = {"shop_box_purple", "shop_box_gray",   "shop_box_green",
                            "shop_box_blue",   "shop_box_purple", "shop_box_purple"};
    // The index is the rarity. Only 1, 2 and 3 have sounds of their own; 0, 4 and 5 share the
    // purple one.
    for (int rarity = 0; rarity <= 5; ++rarity)
        EXPECT_STREQ(ShopLootOpenView::boxSound(rarity), sounds[rarity]) << rarity;
}

TEST_F(ShopCratesTest, ALevelCrateShowsItsKindAndALevelWithoutOneShowsNothing) {
    // The levels' crates come from this table, so it is loaded before a view is asked for its
    // level.
    DropManager::getInstance()->loadLootJson("LootGain_v3g2.json");
    const struct {
        int level;
        const char* box;
        const char* name;
    } cases[] = {{8, "initial_green", "GREAT CRATE"},
                 {16, "initial_blue", "RARE CRATE"},
                 {48, "initial_purple", "EPIC CRATE"}};
    for (const auto& c : cases) {
        LootView* view = LootView::Layer();
        ASSERT_NE(view, nullptr);
        scene->addChild(view);
        view->setLevel(c.level);
        EXPECT_EQ(playing(view->getWqCoreLayer("ccb_loot")), c.box) << c.level;
        EXPECT_EQ(text(view, "label_lootName"), c.name) << c.level;
        EXPECT_EQ(DownBarView::equipNoticeState, DownBarView::kNoticeNew);
        // Cleared each round, so the badge seen next comes from the next level, and the level
        // without a crate can be shown to leave it alone.
        DownBarView::equipNoticeState = DownBarView::kNoticeNone;
        view->removeFromParent();
    }
    LootView* none = LootView::Layer();
    scene->addChild(none);
    none->setLevel(7);
    EXPECT_EQ(text(none, "label_lootName"), "");
    EXPECT_EQ(DownBarView::equipNoticeState, DownBarView::kNoticeNone);
    int continued = 0;
    none->_onContinue = [&continued] { ++continued; };
    // The first press removes the view, so the second one must neither continue again nor play the
    // sound twice.
    apptest::pressTwice(none, "onContinue");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(posts("equip_equipment_btn"), 1);
    EXPECT_EQ(top<LootView>(), nullptr);
}

TEST_F(ShopCratesTest, AKillAfterAnyWriteOfAHugeCrateLeavesTheGemsAndAllTenItemsTogether) {
    openCrates();
    for (const char* point : {"committed", "flushed", "cleared"}) {
        SCOPED_TRACE(std::string("killed after ") + point);
        data()->setGemNum(3000);
        // Sets the counter back to 1, so each round makes the same ten steps to 11.
        data()->setHugeOpenNum(1);
        ASSERT_TRUE(sql("DELETE FROM UsrEquipData WHERE id > 1"));
        ShopLootView* crates = loot();
        killAfter(point, [crates] { press(crates->getHugePanel(), "onOpenLoot"); });
        // 3000 less one payment of 2680. A payment applied again by the replay could not leave
        // 320.
        EXPECT_EQ(data()->getGemNum(), 320);
        EXPECT_EQ(data()->getHugeOpenNum(), 11);
        EXPECT_EQ(itemCount(), 10);
    }
}

} // namespace

// --- what the player can touch ------------------------------------------------------------

namespace {

// Shown on the screen: the node and every parent visible.
bool onScreen(const engine::Node* node) {
    // Goes up to the root, because a visible node under a hidden parent is not drawn. A null node
    // returns true, so the checks for hidden buttons below also fail if a button is missing.
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

} // namespace

TEST_F(ShopPageTest, AnEquipmentOfferOpensWithItsBuyButtonAndNothingThatLevelsOrEquipsIt) {
    openPage();
    setOffer(3, "equip_id = 401, rarity_id = 2, price = 120");
    data()->setGemNum(500);
    data()->setCoinNum(100000);
    // Coins and designs are plentiful, so if a level button did work on the offered item,
    // something would be spent and the test would see it.
    for (int type = 1; type <= 5; ++type)
        data()->setDesignNum(static_cast<WeaponType>(type), 500); // enough for a level step of any kind
    // A real touch and not a direct call of the handler, so the button must lie where the player
    // sees it and accept the tap.
    tapOn(cell(3)->getNode("btn_click"));
    EquipInfoView* info = top<EquipInfoView>();
    ASSERT_NE(info, nullptr);
    // Gives the popup's opening timeline time to show and hide its members before they are
    // checked.
    run(0.3f);
    EXPECT_TRUE(onScreen(info->getNode("btn_buy")));
    EXPECT_TRUE(onScreen(info->getNode("label_price")));
    for (const char* member : {"btn_levelUp", "btn_unLevelUp", "btn_maxLevel", "btn_unMaxLevel", "btn_equip",
                               "btn_unEquip", "btn_equipLevelDown", "node_coinLabel"})
        EXPECT_FALSE(onScreen(info->getNode(member))) << member;

    // Shown anyway (a popup whose "shop" hides nothing), the level buttons pay nothing for an
    // item that is not the player's.
    engine::Node* group = info->getNode("btn_levelUp")->getParent()->getParent();
    group->setVisible(true);
    info->getNode("btn_levelUp")->setVisible(true);
    info->getNode("btn_maxLevel")->setVisible(true);
    tapOn(info->getNode("btn_levelUp"));
    tapOn(info->getNode("btn_maxLevel"));
    EXPECT_EQ(data()->getCoinNum(), 100000);
    for (int type = 1; type <= 5; ++type)
        EXPECT_EQ(data()->getDesignNum(static_cast<WeaponType>(type)), 500) << type;
    EXPECT_EQ(events("TA_OnMaxLevelUpEquip"), 0u);
    EXPECT_EQ(events("TA_OnLevelUpEquip"), 0u);
    // The popup changed by hand is closed, and the purchase is made in a fresh one that shows what
    // a player would see.
    tapOn(info->getNode("btn_close"));
    ASSERT_EQ(top<EquipInfoView>(), nullptr);

    tapOn(cell(3)->getNode("btn_click"));
    info = top<EquipInfoView>();
    ASSERT_NE(info, nullptr);
    run(0.3f);
    tapOn(info->getNode("btn_buy"));
    // 500 less the price of 120, while the coins stay as they were.
    EXPECT_EQ(data()->getGemNum(), 380);
    EXPECT_EQ(data()->getCoinNum(), 100000);
    EXPECT_NE(rows("SELECT equipId,level,rarity FROM UsrEquipData ORDER BY id").find("401|1|2\n"),
              std::string::npos);
}

TEST_F(ShopCratesTest, TheHugeCratesItemsShowTheHangarBadgeFromThePaymentOn) {
    data()->setGemNum(2680);
    openPage();
    // Moves the page without the scroll animation, so one frame is enough before the crate is
    // tapped.
    page->scrollview->setContentOffset(engine::Vec2::ZERO, false); // the crates in view
    frame();
    tapOn(loot()->getHugePanel()->getNode("btn_open"));
    ASSERT_EQ(itemCount(), 10) << "paid and granted";
    EXPECT_EQ(DownBarView::equipNoticeState, DownBarView::kNoticeNew)
        << "before any of the ten popups is closed";
}
