/*
 * Opens interstitial ads through QorAdLayerController in a running scene and watches what becomes
 * of the layer, the list of other ads and the resources a creative loads. The fixture prepares
 * scene files and a window; a test then typically saves a placement, opens an index and moves time
 * on by hand, because the layer comes up about 0.1 s after the call and sliding and closing take
 * further frames. Sprite frames, textures, sounds and controllers outlive a test, so the fixture
 * clears them, and cachedOf can tell what a creative has left behind.
 */
#include "sdk/ads/layer/QorAdLayerController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BattleInput.h"
#include "engine/AudioEngine.h"
#include "engine/ClippingNode.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/FileUtils.h"
#include "engine/KeyInput.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/KorvathAd.h"
#include "sdk/ads/layer/KorvathIconLayer.h"
#include "sdk/ads/layer/KorvathTableViewCell.h"
#include "sdk/ads/layer/KorvathTableViewLayer.h"
#include "sdk/ads/layer/QorInterstitialAdLayer.h"
#include "sdk/startup/KorvathRelaunch.h"
#include "support/CreativeTest.h"

namespace {

namespace fs = std::filesystem;
using creativetest::CreativeTest;

class QorAdLayerTest : public CreativeTest {
protected:
    void SetUp() override {
        CreativeTest::SetUp();
        // Called before and after each test, so that controllers kept from one test do not reach
        // the next.
        KorvathRelaunch::simulateNewProcess();
        KorvathTool::SetLogMode(true);
        director = engine::Director::getInstance();
        creativetest::runWindow();
        // The app's own list and cell views.
        views = directory + "/views/";
        fs::create_directories(views);
        std::ofstream(views + "KorvathTableViewLayer.ccbi", std::ios::binary) << listScene(600);
        std::ofstream(views + "KorvathTableViewCell.ccbi", std::ios::binary) << cellScene(200);
        // true puts the folder at the front, which the test of the app's own views relies on when
        // it erases the first path.
        engine::FileUtils::getInstance()->addSearchPath(views, true);
    }
    void TearDown() override {
        battleharness::BattleInput::reset();
        KorvathRelaunch::simulateNewProcess();
        // Frames, textures and sounds are process-wide; left in place, they would make cachedOf
        // report things a later test has not loaded.
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::AudioEngine::end();
        CreativeTest::TearDown();
    }

    // A placement of three complete creatives, each listed twice.
    KorvathAd& threeCreatives() {
        for (const char* name : {"one", "two", "three"})
            unpacked(name);
        saveList("60", {{"a", "1", "one"},
                        {"a", "1", "one"},
                        {"b", "2", "two"},
                        {"b", "2", "two"},
                        {"c", "3", "three"},
                        {"c", "3", "three"}});
        placement = std::make_unique<KorvathAd>("60");
        return *placement;
    }
    // Opens the ad and runs frames until its layer is up (0.1 s later).
    void open(int index) {
        // The instance before the call is remembered because another ad may be open: the loop then
        // ends when a different layer takes over. After 12 frames without one it returns all the
        // same, so tests check the instance themselves.
        QorInterstitialAdLayer* before = QorInterstitialAdLayer::getInstance();
        QorAdLayerController::getInstance()->openInterstitialAdLayer(KorvathAdType_Interstitial,
                                                                     placement.get(), index, nullptr);
        for (int frame = 0; frame < 12 && QorInterstitialAdLayer::getInstance() == before; ++frame)
            advance(kFrameSeconds);
    }
    static void tap(engine::Node* node) { creativetest::tapNode(node); }
    static KorvathTableViewLayer* listOf(QorInterstitialAdLayer* layer) {
        // Null stands for no layer, no list node, an empty node or a first child of another class.
        if (!layer || !layer->getNodeTableView() || layer->getNodeTableView()->getChildren().empty())
            return nullptr;
        return dynamic_cast<KorvathTableViewLayer*>(layer->getNodeTableView()->getChildren().front());
    }
    static std::vector<int> listed(KorvathTableViewLayer* list) {
        std::vector<int> indexes;
        for (const IconCcbiPathData& icon : list->getIcons())
            indexes.push_back(icon.adIndex);
        return indexes;
    }
    std::string path(const std::string& folder) const { return writable + folder + "/"; }

    engine::Director* director = nullptr;
    std::string views;
    std::unique_ptr<KorvathAd> placement;
};

// What a creative can leave loaded, compared as one value so that a failure prints the five flags
// together.
struct Cached {
    bool frame, sheetPicture, jpg, sound, searchPath;
    bool operator==(const Cached& o) const {
        return frame == o.frame && sheetPicture == o.sheetPicture && jpg == o.jpg && sound == o.sound &&
               searchPath == o.searchPath;
    }
};

std::ostream& operator<<(std::ostream& out, const Cached& c) {
    return out << "{frame " << c.frame << ", sheet picture " << c.sheetPicture << ", jpg " << c.jpg
               << ", sound " << c.sound << ", search path " << c.searchPath << "}";
}

// Probes the caches by the names a creative's files follow: folder one gives the frame one_a and
// the textures a.png and b.jpg under its path. The sound may be held by full path or bare name,
// and the search path counts only at the front of the list.
Cached cachedOf(const std::string& folder, const std::string& folderPath) {
    const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    return Cached{engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(folder + "_a") != nullptr,
                  engine::TextureCache::getInstance()->getTextureForKey(folderPath + "a.png") != nullptr,
                  engine::TextureCache::getInstance()->getTextureForKey(folderPath + "b.jpg") != nullptr,
                  engine::AudioEngine::isPreloaded(folderPath + "c.mp3") ||
                      engine::AudioEngine::isPreloaded("c.mp3"),
                  !paths.empty() && paths.front() == folderPath};
}

TEST_F(QorAdLayerTest, OpeningAnotherAdUnloadsTheOpenOneFirstAndKeepsOtherSearchPaths) {
    threeCreatives();
    // A path that merely contains the creative's folder text is not the creative's.
    const std::string lookalike = writable + "one-extra/";
    fs::create_directories(lookalike);
    engine::FileUtils::getInstance()->addSearchPath(lookalike, true);
    open(1);
    ASSERT_NE(QorInterstitialAdLayer::getInstance(), nullptr);
    EXPECT_EQ(cachedOf("one", path("one")), (Cached{true, true, true, true, true}));

    QorAdLayerController::getInstance()->changeInterstitialAdIndexLayer(3);
    // Checked before time moves on: the old creative has to be unloaded by the call itself, while
    // the new layer is still to come.
    EXPECT_EQ(cachedOf("one", path("one")), (Cached{false, false, false, false, false}));
    const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), lookalike), paths.end());
    advance(0.12);
    EXPECT_EQ(cachedOf("two", path("two")), (Cached{true, true, true, true, true}));
    EXPECT_EQ(QorAdLayerController::getInstance()->getCurAdIndex(), 3);
}

TEST_F(QorAdLayerTest, TheListLeavesOutTheShownAdSlidesInAndOpensATouchedAd) {
    threeCreatives();
    open(0);
    KorvathTableViewLayer* list = listOf(QorInterstitialAdLayer::getInstance());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    // Six slots give the icons 0, 2 and 4; the ad on show, 0, is left out.
    EXPECT_EQ(listed(list), (std::vector<int>{2, 4}));
    engine::TableView* table = list->getTableView();
    ASSERT_NE(table, nullptr);
    // The row starts at -400, the width of its two cells of 200, and reaches 0 within 0.35 s. The
    // checks in between see it under way after 0.15 s, so a jump straight to the end would fail.
    EXPECT_FLOAT_EQ(table->getContentOffset().x, -400);
    advance(0.15);
    EXPECT_LT(table->getContentOffset().x, 0);
    EXPECT_GT(table->getContentOffset().x, -400);
    advance(0.2);
    EXPECT_FLOAT_EQ(table->getContentOffset().x, 0);

    // The first cell opens ad 2 in place of ad 0.
    engine::TableViewCell* first = table->cellAtIndex(0);
    tap(first);
    advance(0.12);
    EXPECT_EQ(QorAdLayerController::getInstance()->getCurAdIndex(), 2);
    EXPECT_EQ(listed(listOf(QorInterstitialAdLayer::getInstance())), (std::vector<int>{0, 4}));

    // The second copy of the first creative leaves nothing out.
    QorAdLayerController::getInstance()->changeInterstitialAdIndexLayer(1);
    advance(0.12);
    // Icons carry the first index of their creative, so a shown index of 1 matches none of 0, 2
    // and 4.
    EXPECT_EQ(listed(listOf(QorInterstitialAdLayer::getInstance())), (std::vector<int>{0, 2, 4}));
}

TEST_F(QorAdLayerTest, ListsOfTwoAndOneCreativeShowOneCellAndNone) {
    unpacked("one");
    unpacked("two");
    saveList("60", {{"a", "1", "one"}, {"a", "1", "one"}, {"b", "2", "two"}, {"b", "2", "two"}});
    placement = std::make_unique<KorvathAd>("60");
    open(0);
    KorvathTableViewLayer* list = listOf(QorInterstitialAdLayer::getInstance());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(listed(list), std::vector<int>{2});

    saveList("61", {{"a", "1", "one"}, {"a", "1", "one"}});
    placement = std::make_unique<KorvathAd>("61");
    open(0);
    list = listOf(QorInterstitialAdLayer::getInstance());
    ASSERT_NE(list, nullptr);
    // The single creative is the one on show, so nothing is left to list: the list exists but
    // stays hidden.
    EXPECT_FALSE(list->isVisible());
}

TEST_F(QorAdLayerTest, TheBackAndMenuKeysStopAtTheOpenInterstitial) {
    threeCreatives();
    std::vector<std::string> heard;
    auto* below = engine::EventListenerKeyboard::create();
    below->onKeyReleased = [&](engine::EventKeyboard::KeyCode key, engine::Event*) {
        heard.push_back(std::to_string(static_cast<int>(key)));
    };
    // Tied to the running scene, this listener hears a key unless something above stops it; 6 is
    // the number that Back has in this engine's KeyCode.
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below,
                                                                           director->getRunningScene());
    EXPECT_FALSE(engine::KeyInput::deliver(engine::KeyCode::Back, false));
    EXPECT_EQ(heard, std::vector<std::string>{"6"});

    open(0);
    QorInterstitialAdLayer* layer = QorInterstitialAdLayer::getInstance();
    ASSERT_NE(layer, nullptr);
    // deliver now returns true, which means the key was used up, and heard stays as it was:
    // neither Back nor Menu got through to the scene.
    EXPECT_TRUE(engine::KeyInput::deliver(engine::KeyCode::Back, false));
    EXPECT_TRUE(engine::KeyInput::deliver(engine::KeyCode::Menu, false));
    EXPECT_EQ(heard, std::vector<std::string>{"6"});
    // Stopping the keys must not close the ad either; half a second is more than the 0.3 s a
    // closing is given in the other tests.
    advance(0.5);
    EXPECT_EQ(QorInterstitialAdLayer::getInstance(), layer);
    EXPECT_NE(layer->getParent(), nullptr);
}

TEST_F(QorAdLayerTest, AnIconIsScaledToItsNodesWidthCentredAndClipped) {
    unpacked("one");
    engine::Node* parent = engine::Node::create();
    parent->setContentSize(engine::Size(200, 200));
    director->getRunningScene()->addChild(parent);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path("one") + "one_adIcon.plist");
    KorvathIconLayer* icon = KorvathIconLayer::Layer(path("one") + "one_adIcon.ccbi");
    ASSERT_NE(icon, nullptr);
    icon->toParentLayer(parent);
    // The parent is 200 wide and the scale comes out as 2, so the icon itself is 100 wide; 100,
    // 100 is the parent's centre.
    EXPECT_FLOAT_EQ(icon->getScale(), 2);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(100, 100));
    EXPECT_EQ(icon->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    auto* clip = dynamic_cast<engine::ClippingNode*>(icon->getParent());
    // The icon hangs under a clipping node rather than directly under its parent; the stencil has
    // the parent's size, and not inverted means that what lies inside it is drawn.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getParent(), parent);
    EXPECT_EQ(clip->getStencil()->getContentSize(), engine::Size(200, 200));
    EXPECT_FALSE(clip->isInverted());
    // A missing scene gives null rather than an empty layer.
    EXPECT_EQ(KorvathIconLayer::Layer(path("one") + "missing_adIcon.ccbi"), nullptr);
}

TEST_F(QorAdLayerTest, DownloadAndCloseTapsReportAndTheCloseTimelineEndsTheLayer) {
    threeCreatives();
    open(2);
    QorInterstitialAdLayer* layer = QorInterstitialAdLayer::getInstance();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(gatewayRequests(105).size(), 1u); // the impression
    javaCalls();
    tap(layer->getBtnDownload());
    ASSERT_TRUE(peertest::settle());
    EXPECT_EQ(gatewayRequests(105).size(), 2u);
    EXPECT_EQ(trackingQueries().size(), 1u);

    tap(layer->getBtnClose());
    // The button goes dead at once, so a second tap cannot start another closing, while the layer
    // stays until the timeline has run.
    EXPECT_FALSE(layer->getBtnClose()->isEnabled());
    EXPECT_NE(layer->getParent(), nullptr);
    advance(0.3);
    EXPECT_EQ(QorInterstitialAdLayer::getInstance(), nullptr);
    // Closing has to give up the controller's resource data and the creative's caches as well as
    // the layer.
    EXPECT_TRUE(QorAdLayerController::getInstance()->getResData().is_null());
    EXPECT_EQ(cachedOf("two", path("two")), (Cached{false, false, false, false, false}));
}

TEST_F(QorAdLayerTest, TheAppsOwnViewsShowTheInterstitialAndTheListOfTheOtherAds) {
    const std::string assets = std::string(MERIVAND_BINARY_DIR) + "/assets/";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The app's assets take the place of the test scenes at the front, so scenes are looked for
    // there first.
    std::vector<std::string> paths = files->getSearchPaths();
    paths.erase(paths.begin()); // the test's own views
    paths.insert(paths.begin(), assets);
    files->setSearchPaths(paths);
    ASSERT_TRUE(files->isFileExist("QorInterstitialAd.ccbi"));

    threeCreatives();
    // The creatives' own scene is replaced too, since each folder carries a copy that would
    // otherwise be loaded.
    for (const char* name : {"one", "two", "three"})
        fs::copy_file(assets + "QorInterstitialAd.ccbi", path(name) + "QorInterstitialAd.ccbi",
                      fs::copy_options::overwrite_existing);
    open(0);
    QorInterstitialAdLayer* layer = QorInterstitialAdLayer::getInstance();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getBtnClose(), nullptr);
    ASSERT_NE(layer->getBtnDownload(), nullptr);
    KorvathTableViewLayer* list = listOf(layer);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(listed(list), (std::vector<int>{2, 4}));
    advance(0.35); // the row slides in
    auto* cell = dynamic_cast<KorvathTableViewCell*>(list->getTableView()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getNodeIconAd(), nullptr);
    ASSERT_EQ(cell->getNodeIconAd()->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<engine::ClippingNode*>(cell->getNodeIconAd()->getChildren().front()), nullptr);

    tap(layer->getBtnClose());
    advance(0.3);
    EXPECT_EQ(QorInterstitialAdLayer::getInstance(), nullptr);
}

} // namespace
