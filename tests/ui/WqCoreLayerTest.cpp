#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ScreenTest.h"
#include "ui/WqClassLoader.h"
#include "ui/WqCoreLayer.h"
#include "engine/engine.h"
#include "scene/QORAnimationManager.h"

namespace {

using apptest::memberNode;
using apptest::sceneSource;

// A screen base that keeps the names of the timelines it was asked to play.
class PlayLogLayer : public WqCoreLayer {
public:
    static PlayLogLayer* create() { return engine::createWithInit<PlayLogLayer>(); }
    float playAnimation(const std::string& name) override {
        played.push_back(name);
        return WqCoreLayer::playAnimation(name);
    }
    std::vector<std::string> played;
};

class WqCoreLayerTest : public apptest::ScreenTest {
protected:
    // A screen file with a press timeline, as widgets have it.
    void putButtonScene(const std::string& name = "Button") {
        putScene(name, sceneSource("WqCoreLayer", {{"down", 0.1f}, {"up", 0.1f}, {"show", 0.5f}},
                                   {memberNode("CCNode", "panel")}));
    }
    WqCoreLayer* showButton() {
        putButtonScene();
        return dynamic_cast<WqCoreLayer*>(show("Button"));
    }
};

// --- the press machine ----------------------------------------------------------------------------

struct PressCase {
    const char* name;
    std::vector<int> events;
    std::vector<std::string> played;
    int clicks;
    int finalState;
};

class PressMachineTest : public WqCoreLayerTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressMachineTest, PlaysTheTimelinesAndClicksAsTheTouchesSay) {
    const PressCase& c = GetParam();
    PlayLogLayer* layer = PlayLogLayer::create();
    layer->setTag(42);
    scene->addChild(layer);
    std::vector<int> clickTags;
    layer->clickCallback = [&](WqCoreLayer* from, int tag) {
        EXPECT_EQ(from, layer);
        clickTags.push_back(tag);
    };
    QORControlHandler handler = layer->onResolveQORCCControlSelector(layer, "OnClickCCBButton");
    ASSERT_TRUE(handler);

    for (int event : c.events)
        handler(layer, event);
    EXPECT_EQ(layer->played, c.played);
    EXPECT_EQ(layer->getPressState(), c.finalState);
    run(0.2f);
    EXPECT_EQ(clickTags, std::vector<int>(c.clicks, 42));
}

INSTANTIATE_TEST_SUITE_P(
    Touches, PressMachineTest,
    ::testing::Values(
        PressCase{"DownThenUpInside", {1, 32}, {"down", "up"}, 1, 32},
        PressCase{"SecondFullPressGivesNoClick", {1, 32, 1, 32}, {"down", "up", "down", "up"}, 1, 32},
        PressCase{"DragOutsidePlaysUpAtOnce", {1, 4}, {"down", "up"}, 0, 128},
        PressCase{"UpInsideAfterDragOutsideDoesNothing", {1, 4, 32}, {"down", "up"}, 0, 128},
        PressCase{"TwoDownsInARowRelease", {1, 1}, {"down", "up"}, 0, 128},
        PressCase{"DragsInsideEnterAndExitChangeNothing", {1, 2, 8, 16, 32}, {"down", "up"}, 1, 32},
        PressCase{"UpOutsideReleases", {1, 64}, {"down", "up"}, 0, 128},
        PressCase{"CancelReleases", {1, 128}, {"down", "up"}, 0, 128},
        PressCase{"ValueChangedReleases", {1, 256}, {"down", "up"}, 0, 128},
        PressCase{"ASecondReleasePlaysNothing", {1, 4, 128, 64}, {"down", "up"}, 0, 128},
        PressCase{"UpInsideWithoutAPressDoesNothing", {32}, {}, 0, 0},
        PressCase{"UpInsideTwiceReleasesTheSecondTime", {1, 32, 32}, {"down", "up", "up"}, 1, 128},
        PressCase{"PressAgainAfterADragOut", {1, 4, 1, 32}, {"down", "up", "down", "up"}, 1, 32}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(WqCoreLayerTest, TheClickComesFiftyMillisecondsAfterTheRelease) {
    PlayLogLayer* layer = PlayLogLayer::create();
    layer->setTag(7);
    scene->addChild(layer);
    int clicks = 0;
    layer->clickCallback = [&](WqCoreLayer*, int tag) {
        EXPECT_EQ(tag, 7);
        ++clicks;
    };
    layer->OnClickCCBButton(layer, 1);
    layer->OnClickCCBButton(layer, 32);
    EXPECT_FALSE(layer->getIsClickable());
    engine::Director::getInstance()->step(0.04f);
    EXPECT_EQ(clicks, 0);
    engine::Director::getInstance()->step(0.02f);
    EXPECT_EQ(clicks, 1);
    run(1.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WqCoreLayerTest, AClickWithoutACallbackIsHarmless) {
    PlayLogLayer* layer = PlayLogLayer::create();
    scene->addChild(layer);
    layer->OnClickCCBButton(layer, 1);
    layer->OnClickCCBButton(layer, 32);
    run(0.1f);
    EXPECT_FALSE(layer->getIsClickable());
}

TEST_F(WqCoreLayerTest, AClickCallbackMayCloseTheScreen) {
    PlayLogLayer* layer = PlayLogLayer::create();
    scene->addChild(layer);
    int clicks = 0;
    layer->clickCallback = [&](WqCoreLayer* from, int) {
        from->removeFromParent();
        ++clicks;
    };
    layer->OnClickCCBButton(layer, 1);
    layer->OnClickCCBButton(layer, 32);
    run(0.1f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(WqCoreLayerTest, APressOnAScreenFilePlaysItsOwnTimeline) {
    WqCoreLayer* layer = showButton();
    ASSERT_NE(layer, nullptr);
    QORAnimationManager* manager = layer->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    layer->OnClickCCBButton(layer, 1);
    ASSERT_NE(manager->getRunningSequenceName(), nullptr);
    EXPECT_STREQ(manager->getRunningSequenceName(), "down");
    layer->OnClickCCBButton(layer, 32);
    EXPECT_STREQ(manager->getRunningSequenceName(), "up");
}

TEST_F(WqCoreLayerTest, AControlOfTheFileDrivesThePressMachine) {
    putScene("Widget", R"({ "sequences": [
          { "sequenceId": 0, "name": "down", "duration": 0.1 }, { "sequenceId": 1, "name": "up", "duration": 0.1 } ],
        "root": { "className": "WqCoreLayer", "properties": [
          { "name": "tag", "type": "Integer", "value": { "intvalue": 5 } } ], "children": [
          { "className": "CCControlButton", "memberVarAssignmentType": 1, "memberVarAssignmentName": "cover",
            "properties": [ { "name": "ccControl", "type": "BlockControl", "value": { "block_control": {
              "selectorName": "OnClickCCBButton", "selectorTarget": 1, "controlEvents": 101 } } } ] } ] } })");
    auto* layer = dynamic_cast<WqCoreLayer*>(show("Widget"));
    ASSERT_NE(layer, nullptr);
    auto* cover = dynamic_cast<engine::Control*>(layer->getNode("cover"));
    ASSERT_NE(cover, nullptr);
    std::vector<int> tags;
    layer->clickCallback = [&](WqCoreLayer*, int tag) { tags.push_back(tag); };

    cover->sendActionsForControlEvents(engine::Control::EventType::TOUCH_DOWN);
    EXPECT_STREQ(layer->getAnimationManager()->getRunningSequenceName(), "down");
    cover->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_STREQ(layer->getAnimationManager()->getRunningSequenceName(), "up");
    run(0.1f);
    EXPECT_EQ(tags, std::vector<int>{5});
}

// --- handlers --------------------------------------------------------------------------------------

TEST_F(WqCoreLayerTest, OnlyItsOwnTwoHandlerNamesResolveExactly) {
    WqCoreLayer* layer = WqCoreLayer::create();
    WqCoreLayer* other = WqCoreLayer::create();
    EXPECT_TRUE(layer->onResolveQORCCControlSelector(layer, "OnClickCCBButton"));
    EXPECT_TRUE(layer->onResolveQORCCControlSelector(layer, "OnClickButton"));
    EXPECT_FALSE(layer->onResolveQORCCControlSelector(layer, "onClickButton"));
    EXPECT_FALSE(layer->onResolveQORCCControlSelector(layer, "OnClickCCBButton "));
    EXPECT_FALSE(layer->onResolveQORCCControlSelector(other, "OnClickButton"));
    EXPECT_FALSE(layer->onResolveQORCCMenuItemSelector(layer, "OnClickButton"));
    EXPECT_FALSE(layer->onResolveQORCCCallFuncSelector(layer, "OnClickButton"));
}

TEST_F(WqCoreLayerTest, OnClickButtonForwardsEveryEventToBothCallbacksInOrder) {
    WqCoreLayer* layer = WqCoreLayer::create();
    engine::Node* sender = engine::Node::create();
    std::vector<std::string> calls;
    layer->layerEventCallback = [&](WqCoreLayer* from, engine::Ref* s, int event) {
        EXPECT_EQ(from, layer);
        EXPECT_EQ(s, sender);
        calls.push_back("layer:" + std::to_string(event));
    };
    layer->eventCallback = [&](engine::Ref* s, int event) {
        EXPECT_EQ(s, sender);
        calls.push_back("event:" + std::to_string(event));
    };
    QORControlHandler handler = layer->onResolveQORCCControlSelector(layer, "OnClickButton");
    handler(sender, 1);
    handler(sender, 32);
    EXPECT_EQ(calls, (std::vector<std::string>{"layer:1", "event:1", "layer:32", "event:32"}));

    layer->layerEventCallback = nullptr;
    handler(sender, 64);
    EXPECT_EQ(calls.back(), "event:64");
    layer->eventCallback = nullptr;
    handler(sender, 64); // nothing set: nothing happens
    EXPECT_EQ(calls.size(), 5u);
}

// --- members and properties --------------------------------------------------------------------------

TEST_F(WqCoreLayerTest, TheFirstNodeOfferedUnderANameStaysAndEveryOfferIsTaken) {
    WqCoreLayer* layer = WqCoreLayer::create();
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    EXPECT_TRUE(layer->onAssignQORMemberVariable(layer, "panel", first));
    EXPECT_TRUE(layer->onAssignQORMemberVariable(layer, "panel", second));
    EXPECT_EQ(layer->getNode("panel"), first);
}

TEST_F(WqCoreLayerTest, AMemberTakenOutOfTheTreeStaysValidUntilTheLayerGoes) {
    struct Watched : engine::Node {
        static Watched* create() { return engine::createWithInit<Watched>(); }
        ~Watched() override { *gone = true; }
        bool* gone = nullptr;
    };
    bool gone = false;
    auto* layer = WqCoreLayer::create();
    layer->retain();
    auto* member = Watched::create();
    member->gone = &gone;
    layer->addChild(member);
    ASSERT_TRUE(layer->onAssignQORMemberVariable(layer, "panel", member));
    run(0.1f); // the frame's autorelease pool is drained
    member->removeFromParent();
    EXPECT_FALSE(gone);
    EXPECT_EQ(layer->getNode("panel"), member);
    layer->release();
    EXPECT_TRUE(gone);
}

TEST_F(WqCoreLayerTest, OffersForAnotherTargetTheLayerItselfOrNoNameAreRefused) {
    WqCoreLayer* layer = WqCoreLayer::create();
    WqCoreLayer* other = WqCoreLayer::create();
    engine::Node* node = engine::Node::create();
    EXPECT_FALSE(layer->onAssignQORMemberVariable(other, "panel", node));
    EXPECT_FALSE(layer->onAssignQORMemberVariable(layer, "self", layer));
    EXPECT_FALSE(layer->onAssignQORMemberVariable(layer, "", node));
    EXPECT_EQ(layer->getNode("panel"), nullptr);
    EXPECT_EQ(layer->getNode("self"), nullptr);
}

TEST_F(WqCoreLayerTest, ACustomPropertyIsStoredButTheOfferAnswersFalse) {
    WqCoreLayer* layer = WqCoreLayer::create();
    EXPECT_FALSE(layer->onAssignQORCustomProperty(layer, "speed", engine::Value(3.0f)));
    EXPECT_FALSE(layer->onAssignQORCustomProperty(layer, "speed", engine::Value(9.0f)));
    EXPECT_FALSE(layer->onAssignQORCustomProperty(WqCoreLayer::create(), "other", engine::Value(1)));
    EXPECT_FLOAT_EQ(layer->getWqProperty("speed").asFloat(), 3.0f);
    EXPECT_TRUE(layer->getWqProperty("other").isNull());

    layer->setWqProperty("speed", engine::Value(5.0f));
    layer->setWqProperty("fresh", engine::Value("text"));
    EXPECT_FLOAT_EQ(layer->getWqProperty("speed").asFloat(), 5.0f);
    EXPECT_EQ(layer->getWqProperty("fresh").asString(), "text");
}

TEST_F(WqCoreLayerTest, TypedGettersAnswerOnlyForMembersOfTheirKind) {
    WqCoreLayer* layer = WqCoreLayer::create();
    engine::Label* label = engine::Label::createWithSystemFont("old", "Helvetica", 20);
    engine::Sprite* sprite = engine::Sprite::create();
    WqCoreLayer* widget = WqCoreLayer::create();
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create();
    layer->onAssignQORMemberVariable(layer, "label", label);
    layer->onAssignQORMemberVariable(layer, "sprite", sprite);
    layer->onAssignQORMemberVariable(layer, "widget", widget);
    layer->onAssignQORMemberVariable(layer, "panel", panel);

    EXPECT_EQ(layer->getLabel("label"), label);
    EXPECT_EQ(layer->getSprite("label"), nullptr);
    EXPECT_EQ(layer->getSprite("sprite"), sprite);
    EXPECT_EQ(layer->getWqCoreLayer("widget"), widget);
    EXPECT_EQ(layer->getWqCoreLayer("sprite"), nullptr);
    EXPECT_EQ(layer->getScale9Sprite("panel"), panel);
    EXPECT_EQ(layer->getParticleSystemQuad("panel"), nullptr);
    EXPECT_EQ(layer->getNode("missing"), nullptr);
    EXPECT_EQ(layer->getLabel("missing"), nullptr);
}

TEST_F(WqCoreLayerTest, SettersChangeMembersOfTheirKindAndIgnoreTheRest) {
    WqCoreLayer* layer = WqCoreLayer::create();
    engine::Label* label = engine::Label::createWithSystemFont("old", "Helvetica", 20);
    engine::Node* plain = engine::Node::create();
    layer->onAssignQORMemberVariable(layer, "label", label);
    layer->onAssignQORMemberVariable(layer, "plain", plain);

    layer->setWqLableStr("label", "new");
    layer->setWqLableStr("plain", "ignored");
    layer->setWqLableStr("missing", "ignored");
    EXPECT_EQ(label->getString(), "new");
    layer->setWqNodeVisible("plain", false);
    layer->setWqNodeVisible("label", false);
    layer->setWqNodeVisible("missing", false);
    EXPECT_FALSE(plain->isVisible());
    EXPECT_FALSE(label->isVisible());
    layer->setWqSpriteFrame("label", "any.png"); // not a sprite: ignored
    layer->setWqSpriteFrame("missing", "any.png");
}

TEST_F(WqCoreLayerTest, AScreenFileBindsItsMembersAndTimelineIntoTheRoot) {
    WqCoreLayer* layer = showButton();
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->getNode("panel"), nullptr);
    ASSERT_NE(layer->getAnimationManager(), nullptr);
    EXPECT_EQ(layer->getAnimationManager(), layer->getUserObject());
    EXPECT_FLOAT_EQ(layer->getAnimationTime("show"), 0.5f);
    EXPECT_FLOAT_EQ(layer->getAnimationTime("missing"), 0.0f);
}

TEST_F(WqCoreLayerTest, ReadingTheSameFileTwiceGivesTwoIndependentTrees) {
    putButtonScene();
    auto* first = dynamic_cast<WqCoreLayer*>(loadFromCCB("Button", nullptr));
    auto* second = dynamic_cast<WqCoreLayer*>(WqCoreLayer::loadCCB("Button.lumivex"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->getNode("panel"), second->getNode("panel"));
    EXPECT_NE(first->getAnimationManager(), second->getAnimationManager());
}

TEST_F(WqCoreLayerTest, AMissingFileGivesNone) {
    engine::LogCapture logs;
    EXPECT_EQ(loadFromCCB("NoSuchScreen", nullptr), nullptr);
    EXPECT_EQ(WqCoreLayer::loadCCB("NoSuchScreen"), nullptr);
    EXPECT_EQ(loadFromCCB(nullptr, nullptr), nullptr);
}

// --- timelines --------------------------------------------------------------------------------------

TEST_F(WqCoreLayerTest, PlayingAnUnknownTimelineOrWithoutOneGivesZero) {
    WqCoreLayer* bare = WqCoreLayer::create();
    EXPECT_FLOAT_EQ(bare->playAnimation("show"), 0.0f);
    int calls = 0;
    bare->playAniCallBack("show", [&] { ++calls; });
    WqCoreLayer* layer = showButton();
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->playAnimation("missing"), 0.0f);
    EXPECT_EQ(layer->getAnimationManager()->getRunningSequenceName(), nullptr);
    EXPECT_FLOAT_EQ(layer->playAnimation("show"), 0.5f);
    run(1.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(WqCoreLayerTest, TwoCallbacksUnderOneNameRunOnlyTheFirstOnce) {
    WqCoreLayer* layer = showButton();
    ASSERT_NE(layer, nullptr);
    int first = 0, second = 0;
    layer->playAniCallBack("show", [&] { ++first; });
    run(0.2f);
    layer->playAniCallBack("show", [&] { ++second; });
    run(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // Once it has run, the name takes a new callback.
    int third = 0;
    layer->playAniCallBack("show", [&] { ++third; });
    run(1.0f);
    EXPECT_EQ(third, 1);
    EXPECT_EQ(first, 1);
}

TEST_F(WqCoreLayerTest, ACallbackForATimelineThatDoesNotExistWaitsForever) {
    WqCoreLayer* layer = showButton();
    ASSERT_NE(layer, nullptr);
    int waiting = 0, later = 0;
    layer->playAniCallBack("missing", [&] { ++waiting; });
    run(1.0f);
    layer->playAniCallBack("missing", [&] { ++later; });
    layer->completedAnimationSequenceNamed("missing");
    EXPECT_EQ(waiting, 1);
    EXPECT_EQ(later, 0);
}

TEST_F(WqCoreLayerTest, CompletionsReachTheLayerOnlyWhileItIsInTheRunningScene) {
    putButtonScene();
    auto* layer = dynamic_cast<WqCoreLayer*>(loadFromCCB("Button", nullptr));
    ASSERT_NE(layer, nullptr);
    QORAnimationManager* manager = layer->getAnimationManager();
    EXPECT_EQ(manager->getDelegate(), nullptr);
    scene->addChild(layer);
    EXPECT_EQ(manager->getDelegate(), layer);

    int calls = 0;
    layer->retain();
    layer->removeFromParent();
    EXPECT_EQ(manager->getDelegate(), nullptr);
    layer->playAniCallBack("show", [&] { ++calls; });
    run(1.0f);
    EXPECT_EQ(calls, 0);
    layer->release();
}

TEST_F(WqCoreLayerTest, ACallbackMayCloseItsOwnScreen) {
    WqCoreLayer* layer = showButton();
    ASSERT_NE(layer, nullptr);
    int calls = 0;
    layer->playAniCallBack("show", [&] {
        ++calls;
        layer->removeFromParent();
    });
    run(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(WqCoreLayerTest, AReplacedUserObjectIsNoLongerTheTimeline) {
    WqCoreLayer* layer = showButton();
    ASSERT_NE(layer, nullptr);
    layer->setUserObject(nullptr);
    EXPECT_EQ(layer->getAnimationManager(), nullptr);
    EXPECT_FLOAT_EQ(layer->playAnimation("show"), 0.0f);
}

TEST(WqCoreLayerHelpers, AtCenterIsHalfTheContentSize) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(100, 40));
    EXPECT_EQ(atCenter(node), engine::Vec2(50, 20));
    cacheAllBombEfxs();
}

} // namespace
