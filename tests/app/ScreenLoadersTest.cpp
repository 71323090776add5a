/*
 * Checks that the names written in scene files lead to the right classes, from the table of
 * loaders through to nodes built from a file. A table of expected names and type tests is held
 * against gameClassLoaders() and then used to build one small scene per class through the shared
 * NodeLoaderLibrary. Further tests fix the library's rules: names match exactly, the first loader
 * registered for a name stays, and the engine's own names remain. The last group loads the built
 * sample widgets and checks that their labels, controls and timelines are bound.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ScreenTest.h"
#include "app/GameClassLoaders.h"
#include "ui/WqClassLoader.h"
#include "app/GameLoadingView.h"
#include "ui/PrivacyPolicy.h"
#include "ui/QXButton.h"
#include "ui/WqCoreLayer.h"
#include "battle/GameDeadView.h"
#include "battle/GamePauseView.h"
#include "battle/GameQuitView.h"
#include "battle/GameReviveView.h"
#include "battle/GameStageWinView.h"
#include "battle/GameWinView.h"
#include "battle/InGameSelectSkillView.h"
#include "battle/InGameStartView.h"
#include "battle/InGameView.h"
#include "battle/SkillLayer.h"
#include "battle/inGameSelectTechView.h"
#include "screens/DebugView.h"
#include "screens/DesignLayer.h"
#include "screens/DownBarView.h"
#include "screens/EnergyCellView.h"
#include "screens/EquipInfoView.h"
#include "screens/EquipInventoryView.h"
#include "screens/EquipLayer.h"
#include "screens/EquipLevelDownView.h"
#include "screens/EquipMergeView.h"
#include "screens/EquippedView.h"
#include "screens/GemCellView.h"
#include "screens/GiftEnergyView.h"
#include "screens/GoldCellView.h"
#include "screens/GoodsLayer.h"
#include "screens/GoodsPurchaseView.h"
#include "screens/GoodsResView.h"
#include "screens/HangarView.h"
#include "screens/LootView.h"
#include "screens/MergeAllSuccessView.h"
#include "screens/MergeSuccessView.h"
#include "screens/RarityInfoLayer.h"
#include "screens/ResNotEnoughView.h"
#include "screens/ResRecoupedView.h"
#include "screens/RewardView.h"
#include "screens/ShopCoinPanelView.h"
#include "screens/ShopCoinView.h"
#include "screens/ShopDailyView.h"
#include "screens/ShopHugeLootPanelView.h"
#include "screens/ShopLootOpenView.h"
#include "screens/ShopLootPanelView.h"
#include "screens/ShopLootView.h"
#include "screens/ShopRewardView.h"
#include "screens/TalentCellLayer.h"
#include "screens/TalentInfoLayer.h"
#include "screens/TalentView.h"
#include "screens/TopBarView.h"
#include "screens/UnLockView.h"
#include "screens/UsrLevelUpView.h"
#include "screens/UsrLvlCellView.h"
#include "engine/engine.h"
#include "scene/NodeLoaderLibrary.h"

namespace {

// Each scene-file class name, in registration order, and a test of the object its loader makes.
struct Registration {
    // The name as a scene file writes it, which need not equal the C++ name: InGameSelectSkillView
    // lives in a namespace that the file name leaves out.
    const char* className;
    // Points to an instance of isA, so that rows for different classes can sit in one table.
    bool (*made)(engine::Node* node);
};

// Also true for classes derived from T, and false for a null node. The row for WqCoreLayer
// therefore accepts any screen built on it, while the other rows are more telling.
template <class T> bool isA(engine::Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

// The order is part of the check, since rows are compared with the game's loaders by index. A
// loader added to or moved in gameClassLoaders() needs the same change here, and the count of 54
// in the first test has to follow.
const std::vector<Registration> kRegistrations = {
    {"WqCoreLayer", isA<WqCoreLayer>},
    {"TopBarView", isA<TopBarView>},
    {"DownBarView", isA<DownBarView>},
    {"HangarView", isA<HangarView>},
    {"GamePauseView", isA<GamePauseView>},
    {"GameWinView", isA<GameWinView>},
    {"GameDeadView", isA<GameDeadView>},
    {"GameReviveView", isA<GameReviveView>},
    {"InGameSelectSkillView", isA<ingameselectskillview::InGameSelectSkillView>},
    {"SkillLayer", isA<SkillLayer>},
    {"DebugView", isA<DebugView>},
    {"GameQuitView", isA<GameQuitView>},
    {"QXButton", isA<QXButton>},
    {"inGameSelectTechView", isA<inGameSelectTechView>},
    {"PrivacyPolicy", isA<PrivacyPolicy>},
    {"GameLoadingView", isA<GameLoadingView>},
    {"GiftEnergyView", isA<GiftEnergyView>},
    {"EnergyCellView", isA<EnergyCellView>},
    {"GoldCellView", isA<GoldCellView>},
    {"GemCellView", isA<GemCellView>},
    {"UsrLvlCellView", isA<UsrLvlCellView>},
    {"EquipLayer", isA<EquipLayer>},
    {"EquipInventoryView", isA<EquipInventoryView>},
    {"EquippedView", isA<EquippedView>},
    {"DesignLayer", isA<DesignLayer>},
    {"EquipInfoView", isA<EquipInfoView>},
    {"RarityInfoLayer", isA<RarityInfoLayer>},
    {"EquipMergeView", isA<EquipMergeView>},
    {"MergeSuccessView", isA<MergeSuccessView>},
    {"ResRecoupedView", isA<ResRecoupedView>},
    {"LootView", isA<LootView>},
    {"MergeAllSuccessView", isA<MergeAllSuccessView>},
    {"UnLockView", isA<UnLockView>},
    {"InGameStartView", isA<InGameStartView>},
    {"UsrLevelUpView", isA<UsrLevelUpView>},
    {"RewardView", isA<RewardView>},
    {"EquipLevelDownView", isA<EquipLevelDownView>},
    {"GoodsPurchaseView", isA<GoodsPurchaseView>},
    {"ShopDailyView", isA<ShopDailyView>},
    {"GoodsResView", isA<GoodsResView>},
    {"GoodsLayer", isA<GoodsLayer>},
    {"ShopCoinPanelView", isA<ShopCoinPanelView>},
    {"ShopCoinView", isA<ShopCoinView>},
    {"ShopRewardView", isA<ShopRewardView>},
    {"ShopLootView", isA<ShopLootView>},
    {"ShopLootPanelView", isA<ShopLootPanelView>},
    {"ShopHugeLootPanelView", isA<ShopHugeLootPanelView>},
    {"ShopLootOpenView", isA<ShopLootOpenView>},
    {"ResNotEnoughView", isA<ResNotEnoughView>},
    {"TalentView", isA<TalentView>},
    {"TalentCellLayer", isA<TalentCellLayer>},
    {"TalentInfoLayer", isA<TalentInfoLayer>},
    {"InGameView", isA<InGameView>},
    {"GameStageWinView", isA<GameStageWinView>},
};

} // namespace

namespace {

// Adds the building of single-node scenes to the screen fixture, so a class can be tested without
// a real layout file.
class ScreenLoadersTest : public apptest::ScreenTest {
protected:
    // A file whose root is of the class.
    engine::Node* readRoot(const std::string& className) {
        // The class name is part of the file name, so scenes for different classes do not
        // overwrite each other within a test.
        const std::string name = "Root_" + className;
        // The raw strings are cut right at the quotes around the value: "QXButton" gives a root
        // object whose className is "QXButton".
        putScene(name, R"({ "root": { "className": ")" + className + R"(" } })");
        return loadFromCCB(name.c_str(), nullptr);
    }
};

TEST_F(ScreenLoadersTest, FiftyFourClassNamesInRegistrationOrder) {
    const std::vector<WqClassLoader> loaders = gameClassLoaders();
    // Both sizes are asserted before the loop, which indexes the two lists with the same counter.
    ASSERT_EQ(loaders.size(), 54u);
    ASSERT_EQ(kRegistrations.size(), 54u);
    for (size_t i = 0; i < loaders.size(); ++i) {
        // STREQ compares the characters, not the addresses of the two names. The label counts from
        // 1, so "#1" is WqCoreLayer.
        EXPECT_STREQ(loaders[i].className, kRegistrations[i].className) << "#" << i + 1;
        EXPECT_NE(loaders[i].nodeLoader, nullptr) << loaders[i].className;
    }
}

TEST_F(ScreenLoadersTest, EveryRegisteredNameBuildsItsOwnClass) {
    for (const Registration& r : kRegistrations) {
        SCOPED_TRACE(r.className);
        // Looking the loader up first separates a name that is not registered from a loader that
        // builds the wrong object.
        ASSERT_NE(NodeLoaderLibrary::getInstance()->getNodeLoader(r.className), nullptr);
        engine::Node* node = readRoot(r.className);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(r.made(node));
    }
}

TEST_F(ScreenLoadersTest, EveryScreenButTheLoadingScreenIsAScreenBase) {
    for (const Registration& r : kRegistrations) {
        if (std::string(r.className) == "GameLoadingView") continue; // its own base for now
        SCOPED_TRACE(r.className);
        // A failed load would count as a failure here too, since isA is false for null.
        EXPECT_TRUE(isA<WqCoreLayer>(readRoot(r.className)));
    }
}

TEST_F(ScreenLoadersTest, ClassNamesMatchExactly) {
    engine::LogCapture logs;
    // Differs from the registered name in the case of its first letter alone, which is enough to
    // find nothing.
    EXPECT_EQ(NodeLoaderLibrary::getInstance()->getNodeLoader("InGameSelectTechView"), nullptr);
    EXPECT_NE(NodeLoaderLibrary::getInstance()->getNodeLoader("inGameSelectTechView"), nullptr);
    // The name with its namespace is not registered either; scene files must use the short one.
    EXPECT_EQ(NodeLoaderLibrary::getInstance()->getNodeLoader("ingameselectskillview::InGameSelectSkillView"),
              nullptr);
}

TEST_F(ScreenLoadersTest, ADuplicateNameKeepsTheFirstLoader) {
    // Two loaders of different classes under one name make it visible which of them is kept.
    registerNodeLoaderLibrary({{"Twice", WqCoreLayerLoader::loader()}, {"Twice", QXButtonLoader::loader()}});
    engine::Node* node = readRoot("Twice");
    EXPECT_TRUE(isA<WqCoreLayer>(node));
    // The check above is not enough by itself, because a QXButton is also a WqCoreLayer; this one
    // rules the second loader out.
    EXPECT_FALSE(isA<QXButton>(node));
}

TEST_F(ScreenLoadersTest, RegisteringTheGameAgainChangesNoLoader) {
    // The pointer is compared, so even an equal but newly made loader would be noticed.
    NodeLoader* before = NodeLoaderLibrary::getInstance()->getNodeLoader("TopBarView");
    registerNodeLoaderLibrary(gameClassLoaders());
    EXPECT_EQ(NodeLoaderLibrary::getInstance()->getNodeLoader("TopBarView"), before);
}

TEST_F(ScreenLoadersTest, AnEarlierLoaderOfAGameNameStays) {
    // The library has to start empty here, or a TopBarView loader registered earlier would already
    // hold the name and the plain one would be ignored.
    NodeLoaderLibrary::destroyInstance();
    registerNodeLoaderLibrary({{"TopBarView", WqCoreLayerLoader::loader()}});
    registerNodeLoaderLibrary(gameClassLoaders());
    engine::Node* node = readRoot("TopBarView");
    EXPECT_TRUE(isA<WqCoreLayer>(node));
    EXPECT_FALSE(isA<TopBarView>(node));
    // A name that is already taken blocks itself alone; the rest of the game's list is still
    // registered.
    EXPECT_TRUE(isA<DownBarView>(readRoot("DownBarView")));
}

TEST_F(ScreenLoadersTest, TheRegistryKeepsTheEngineDefaults) {
    EXPECT_NE(NodeLoaderLibrary::getInstance()->getNodeLoader("CCNode"), nullptr);
    EXPECT_NE(NodeLoaderLibrary::getInstance()->getNodeLoader("CCLayer"), nullptr);
    EXPECT_NE(NodeLoaderLibrary::getInstance()->getNodeLoader("QORFile"), nullptr);
}

TEST_F(ScreenLoadersTest, APlainScreenBaseFileHasWorkingHandlers) {
    putScene("Plain", R"({ "root": { "className": "WqCoreLayer" } })");
    auto* layer = dynamic_cast<WqCoreLayer*>(loadFromCCB("Plain", nullptr));
    ASSERT_NE(layer, nullptr);
    // The result is tested as a value and called further down, so a null selector would fail here
    // first.
    EXPECT_TRUE(layer->onResolveQORCCControlSelector(layer, "OnClickCCBButton"));
    int events = 0;
    layer->eventCallback = [&](engine::Ref*, int) { ++events; };
    // Calls the resolved handler directly, without a touch or a control, to show that it ends in
    // the layer's eventCallback.
    layer->onResolveQORCCControlSelector(layer, "OnClickButton")(layer, 32);
    EXPECT_EQ(events, 1);
}

TEST_F(ScreenLoadersTest, TheNamedCallbacksOfNewScreensDoNothing) {
    auto* info = dynamic_cast<EquipInfoView*>(readRoot("EquipInfoView"));
    ASSERT_NE(info, nullptr);
    // The callbacks must be set from the moment the screen is built, so that a press before
    // anything has bound them does no harm. Calling one of them below shows that the default
    // simply returns.
    ASSERT_TRUE(info->_onEquip && info->_onUnEquip && info->_onClose && info->_onBuy);
    info->_onEquip();
    auto* unlock = dynamic_cast<UnLockView*>(readRoot("UnLockView"));
    ASSERT_NE(unlock, nullptr);
    ASSERT_TRUE(unlock->_onClick);
    auto* game = dynamic_cast<InGameView*>(readRoot("InGameView"));
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->_onPause);
    auto* panel = dynamic_cast<ShopLootPanelView*>(readRoot("ShopLootPanelView"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->_onAdOpen && panel->_onOpen);
}

} // namespace

namespace {

// The sample widgets of the game's content, as compiled by the build.
class SampleWidgetsTest : public apptest::ScreenTest {
protected:
    // The root is changed after the base set-up, so it is the last value set when a widget is
    // loaded. The closing slash is part of the path because file names are joined straight onto
    // it.
    void SetUp() override {
        ScreenTest::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(MERIVAND_BINARY_DIR) +
                                                                     "/assets/");
    }
};

TEST_F(SampleWidgetsTest, TheBattleButtonBindsItsLabelHintAndControls) {
    auto* button = dynamic_cast<QXButton*>(loadFromCCB("qx_btn_battle", nullptr));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getWqCoreLayer("ccb_hint"), nullptr);
    // The hint is a layer of its own inside the button. A length above zero shows that the
    // timeline exists there.
    EXPECT_GT(button->getWqCoreLayer("ccb_hint")->getAnimationTime("battle_hint_3"), 0.0f);
    EXPECT_GT(button->getAnimationTime("onClick"), 0.0f);
    ASSERT_NE(button->getLabel("label_energy"), nullptr);
    EXPECT_EQ(button->getLabel("label_energy")->getString(), "x10");
    for (const char* name : {"btn_start", "btn_noEnergy", "btn_noWeapon"}) {
        auto* control = dynamic_cast<engine::Control*>(button->getNode(name));
        ASSERT_NE(control, nullptr) << name;
        // Exactly one target means that the scene's handler was connected, and not connected
        // twice.
        EXPECT_EQ(control->getTargetCount(engine::Control::EventType::TOUCH_UP_INSIDE), 1u) << name;
    }
}

TEST_F(SampleWidgetsTest, TheBattleButtonsNoEnergyControlOpensThePurchasePopup) {
    auto* button = dynamic_cast<QXButton*>(loadFromCCB("qx_btn_battle", nullptr));
    ASSERT_NE(button, nullptr);
    // The button has to be in the scene before the count is taken, so that the one extra child
    // afterwards is the popup.
    scene->addChild(button);
    auto* control = dynamic_cast<engine::Control*>(button->getNode("btn_noEnergy"));
    ASSERT_NE(control, nullptr);
    const ssize_t before = scene->getChildrenCount();
    // Sends the event straight to the control's targets, so the test needs neither a touch
    // position nor a visible button.
    control->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(scene->getChildrenCount(), before + 1);
    // The whole list is compared, so a second sound or a different one fails as well.
    EXPECT_EQ(sound->posts, std::vector<std::string>{"btn_battle_disable"});
}

TEST_F(SampleWidgetsTest, ThePrivacyWidgetHasItsSwitchTimelines) {
    // The cast proves that the file's root is built as PrivacyPolicy; the lengths then show that
    // both switch timelines came with it.
    auto* panel = dynamic_cast<PrivacyPolicy*>(loadFromCCB("qx_privacy", nullptr));
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->getAnimationTime("on"), 0.0f);
    EXPECT_GT(panel->getAnimationTime("off"), 0.0f);
}

} // namespace
