/*
 * Loads a button from an in-memory scene with an energy label, a hint sub-scene and a timeline
 * that carries a callback keyframe. Clicks are made by resolving a handler by name and calling it;
 * the results are read from the running timeline, the popups added to the scene and the sounds
 * posted. Further tests use a bare button without those children, since the button must work when
 * they are absent, and check which names resolve.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ScreenTest.h"
#include "ui/QXButton.h"
#include "ui/WqClassLoader.h"
#include "engine/engine.h"
#include "scene/NodeLoader.h"
#include "scene/NodeLoaderLibrary.h"
#include "scene/QORAnimationManager.h"
#include "scene/QORReader.h"

namespace {

using apptest::memberNode;
using apptest::memberSubScene;
using apptest::sceneSource;

// Plain labels under the class name "TestLabel".
class TestLabelLoader : public NodeLoader {
public:
    static TestLabelLoader* loader() {
        auto* loader = new TestLabelLoader();
        loader->autorelease();
        return loader;
    }

protected:
    engine::Node* createNode(engine::Node*, QORReader*) override { return engine::Label::create(); }
};

// Must equal the tag written in the outGame_buyEnergy scene below, as the tag is the only way
// popups() recognises a popup.
constexpr int kPopupTag = 77;

class QXButtonTest : public apptest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Registered before any scene is shown, since the label in the button's scene is created
        // through this class name.
        NodeLoaderLibrary::getInstance()->registerNodeLoader("TestLabel", TestLabelLoader::loader());
        putScene("Hint", sceneSource("WqCoreLayer", {{"none", 0.5f}, {"battle_hint_3", 0.5f}}));
        putScene("outGame_buyEnergy",
                 R"({ "root": { "className": "WqCoreLayer", "properties": [
                      { "name": "tag", "type": "Integer", "value": { "intvalue": 77 } } ] } })");
        // The callback keyframe sits at 0.1 s of a 0.3 s timeline, so the tests' run of 0.5 s
        // passes both the keyframe and the end. The member names label_energy and ccb_hint are the
        // ones by which the tests look up the children.
        putScene("Button", R"({ "sequences": [
              { "sequenceId": 0, "name": "onClick", "duration": 0.3,
                "callbackKeyframes": [ { "time": 0.1, "name": "cf1", "targetType": 1 } ] } ],
            "root": { "className": "QXButton", "children": [ )" +
                               memberNode("TestLabel", "label_energy") + ", " +
                               memberSubScene("Hint.lumivex", "ccb_hint") + " ] } }");
    }

    QXButton* showButton() { return dynamic_cast<QXButton*>(show("Button")); }

    // Counts direct children of the scene only: the popup is expected beside the shown screen, not
    // inside the button.
    int popups() const {
        int n = 0;
        for (engine::Node* child : scene->getChildren())
            if (child->getTag() == kPopupTag) ++n;
        return n;
    }

    // Returns null when the layer or its animation manager is absent. EXPECT_STREQ accepts null
    // and reports a mismatch, so a missing hint fails the test without a crash.
    static const char* runningOf(WqCoreLayer* layer) {
        return layer && layer->getAnimationManager() ? layer->getAnimationManager()->getRunningSequenceName()
                                                     : nullptr;
    }
};

TEST_F(QXButtonTest, TheEnergyLabelShowsTheCostOfALevel) {
    QXButton* button = showButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getLabel("label_energy"), nullptr);
    EXPECT_EQ(button->getLabel("label_energy")->getString(), "x10");
}

// The label is optional in a scene: its absence must neither stop the loading nor make the lookup
// return anything but null.
TEST_F(QXButtonTest, AButtonWithoutTheEnergyLabelLoads) {
    putScene("Bare", sceneSource("QXButton", {{"onClick", 0.2f}}));
    auto* button = dynamic_cast<QXButton*>(show("Bare"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNode("label_energy"), nullptr);
}

TEST_F(QXButtonTest, EachDisabledClickAddsAPurchasePopupAndPostsTheSound) {
    QXButton* button = showButton();
    ASSERT_NE(button, nullptr);
    QORControlHandler disabled = button->onResolveQORCCControlSelector(button, "onClickDisable");
    ASSERT_TRUE(disabled);
    disabled(button, 32);
    EXPECT_EQ(popups(), 1);
    EXPECT_STREQ(runningOf(button->getWqCoreLayer("ccb_hint")), "none");
    // A second click while the first popup is still there is not swallowed: the popups go from 1
    // to 2, and the sound is posted again.
    disabled(button, 32);
    EXPECT_EQ(popups(), 2);
    EXPECT_EQ(sound->posts, (std::vector<std::string>{"btn_battle_disable", "btn_battle_disable"}));
    // Runs parallel to the posts above, with one flag for each sound in the same order.
    EXPECT_EQ(sound->forced, (std::vector<bool>{true, true}));
}

TEST_F(QXButtonTest, TheWeaponHintPlaysAndSoundsWithoutAPopup) {
    QXButton* button = showButton();
    ASSERT_NE(button, nullptr);
    button->onResolveQORCCControlSelector(button, "onClickWeaponDisable")(button, 32);
    EXPECT_STREQ(runningOf(button->getWqCoreLayer("ccb_hint")), "battle_hint_3");
    EXPECT_EQ(popups(), 0);
    EXPECT_EQ(sound->posts, std::vector<std::string>{"btn_battle_disable"});
}

TEST_F(QXButtonTest, DisabledClicksWithoutAHintOrAPopupFileStillSound) {
    // No children and no timelines, so there is no ccb_hint for either handler to play.
    putScene("Bare", sceneSource("QXButton", {}));
    auto* button = dynamic_cast<QXButton*>(show("Bare"));
    ASSERT_NE(button, nullptr);
    put("outGame_buyEnergy.lumivex", ""); // unreadable
    // Without this, a copy of the popup scene read earlier could be served from the cache and the
    // unreadable file would never be opened.
    QORReader::releaseAllQORFileCache();
    engine::LogCapture logs;
    button->onClickDisable(button, 32);
    button->onClickWeaponDisable(button, 32);
    // One sound for each of the two clicks: the post depends neither on the hint nor on the popup.
    EXPECT_EQ(sound->posts.size(), 2u);
    EXPECT_EQ(popups(), 0);
}

TEST_F(QXButtonTest, AClickPlaysOnClickAndDropsTheButtonsTimers) {
    QXButton* button = showButton();
    ASSERT_NE(button, nullptr);
    int fired = 0;
    // Due after 0.1 s, well inside the 0.5 s run below. A timer that survived the click would
    // therefore fire and be counted.
    button->scheduleOnce([&](float) { ++fired; }, 0.1f, "pending");
    button->onResolveQORCCControlSelector(button, "onClick")(button, 32);
    EXPECT_STREQ(runningOf(button), "onClick");
    EXPECT_FALSE(button->isScheduled("pending"));
    run(0.5f);
    EXPECT_EQ(fired, 0);
}

TEST_F(QXButtonTest, ItsTimelineCallsTheCf1Hook) {
    QXButton* button = showButton();
    ASSERT_NE(button, nullptr);
    std::vector<engine::Node*> calls;
    // Collects the argument as well as the number of calls, because the hook must be handed the
    // button itself, and once per playing.
    button->callFuncCallback = [&](engine::Node* node) { calls.push_back(node); };
    button->playAnimation("onClick");
    run(0.5f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], button);
}

// There is nothing to expect here but survival: the hook is left unset, then reached once through
// the keyframe and once directly, and neither way may throw or crash.
TEST_F(QXButtonTest, ACf1KeyframeWithoutAHookDoesNothing) {
    QXButton* button = showButton();
    ASSERT_NE(button, nullptr);
    button->playAnimation("onClick");
    run(0.5f);
    button->_bind_callFunc_cf1(button);
}

TEST_F(QXButtonTest, OnlyItsThreeHandlersAndCf1Resolve) {
    QXButton* button = QXButton::create();
    QXButton* other = QXButton::create();
    EXPECT_TRUE(button->onResolveQORCCControlSelector(button, "onClick"));
    EXPECT_TRUE(button->onResolveQORCCControlSelector(button, "onClickDisable"));
    EXPECT_TRUE(button->onResolveQORCCControlSelector(button, "onClickWeaponDisable"));
    EXPECT_FALSE(button->onResolveQORCCControlSelector(button, "OnClickCCBButton"));
    EXPECT_FALSE(button->onResolveQORCCControlSelector(button, "OnClickButton"));
    // Another button as the target is refused even for a known name; the same holds for cf1 below.
    EXPECT_FALSE(button->onResolveQORCCControlSelector(other, "onClick"));
    EXPECT_TRUE(button->onResolveQORCCCallFuncSelector(button, "cf1"));
    EXPECT_FALSE(button->onResolveQORCCCallFuncSelector(button, "cf2"));
    EXPECT_FALSE(button->onResolveQORCCCallFuncSelector(other, "cf1"));
}

} // namespace
