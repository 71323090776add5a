/*
 * Simulated touches and direct calls drive ControlButton and Control, while a Target node writes
 * down which events reach it and from whom. The fixture puts one button into a running scene, and
 * its tests touch, restyle or cover that button, or build a second one. The two plain Control
 * tests have no fixture, so they reset the director first and empty the autorelease pool last.
 * Events are compared as the integers of their EventType bits, in order of arrival.
 */
#include <functional>
#include <string>
#include <vector>

#include "support/RenderFixture.h"
#include "support/Touches.h"

using namespace engine;
using namespace enginetest;

namespace {

using Events = std::vector<int>;
using E = Control::EventType;
// One registration with this mask makes a handler hear each of the nine events. The same mask with
// a null target and null action later empties a control's lists.
constexpr E kAllEvents = E::TOUCH_DOWN | E::DRAG_INSIDE | E::DRAG_OUTSIDE | E::DRAG_ENTER | E::DRAG_EXIT |
                         E::TOUCH_UP_INSIDE | E::TOUCH_UP_OUTSIDE | E::TOUCH_CANCEL | E::VALUE_CHANGED;

// The object a scene file binds a button to: it writes down every event.
class Target : public Node {
public:
    static Target* create() { return createWithInit<Target>(); }
    void onEvent(Ref* sender, Control::EventType event) {
        senders.push_back(sender);
        events.push_back(static_cast<int>(event));
    }
    // A second handler with its own list tells apart two buttons, or two registrations, that share
    // one target.
    void onOther(Ref*, Control::EventType event) { others.push_back(static_cast<int>(event)); }
    Events events, others;
    // Grows in step with events in onEvent, but the touch table clears only events between rows,
    // so the front entry there is the sender of the first row's first event.
    std::vector<Ref*> senders;
};

class ControlButtonTest : public EngineTest {
protected:
    // The button hangs under a parent of its own so that a test can hide an ancestor without
    // hiding the scene or the target. The final step is needed because runWithScene takes effect
    // on the next frame; without it the touches would meet a scene that is not yet running.
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        parent = Node::create();
        scene->addChild(parent);
        target = Target::create();
        scene->addChild(target);
        button = ControlButton::create("OK", "Arial", 20);
        button->setPreferredSize(Size(200, 80));
        button->setPosition(320, 640); // covers x 220 .. 420, y 600 .. 680
        button->addTargetWithActionForControlEvents(target, Control::handler(&Target::onEvent), kAllEvents);
        parent->addChild(button);
        director->runWithScene(scene);
        steps(1);
    }

    // Plain pointers: the scene tree holds the references, so these nodes last as long as the
    // scene does.
    Scene* scene = nullptr;
    Node* parent = nullptr;
    Target* target = nullptr;
    ControlButton* button = nullptr;
};

} // namespace

TEST_F(ControlButtonTest, TouchesSendTheControlEventsOfWhereTheFingerGoes) {
    // The second inside point is near the lower right corner of the button, so moving from in to
    // in2 is a real drag that never leaves it.
    const Vec2 in(320, 640), in2(400, 610), out(100, 100);
    struct Row {
        const char* name;
        std::function<void(ControlButton*, Node* parent)> setUp;
        std::function<void()> touches;
        Events expected;
    };
    // Expected numbers are event bits. In the "dragged out and back in" row, the down gives 1, the
    // first move out is an exit (16), the second is a drag outside (4), the return is an enter
    // (8), the next move is a drag inside (2) and the release is 32. A touch that begins outside
    // belongs to no button, so sliding in later sends nothing.
    const Row rows[] = {
        {"down and up inside", nullptr, [&] { touchDown(in), touchUp(in2); }, {1, 32}},
        {"up outside", nullptr, [&] { touchDown(in), touchUp(out); }, {1, 64}},
        {"dragged out and released outside",
         nullptr,
         [&] { touchDown(in), touchMove(out), touchUp(out); },
         {1, 16, 64}},
        {"dragged out and back in",
         nullptr,
         [&] { touchDown(in), touchMove(out), touchMove(out), touchMove(in), touchMove(in2), touchUp(in2); },
         {1, 16, 4, 8, 2, 32}},
        {"cancelled", nullptr, [&] { touchDown(in), touchCancel(in); }, {1, 128}},
        {"begun outside", nullptr, [&] { touchDown(out), touchMove(in), touchUp(in); }, {}},
        {"disabled",
         [](ControlButton* b, Node*) { b->setEnabled(false); },
         [&] { touchDown(in), touchUp(in); },
         {}},
        {"under an invisible parent",
         [](ControlButton*, Node* p) { p->setVisible(false); },
         [&] { touchDown(in), touchUp(in); },
         {}},
        {"hidden",
         [](ControlButton* b, Node*) { b->setVisible(false); },
         [&] { touchDown(in), touchUp(in); },
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        target->events.clear();
        // Earlier rows may have disabled or hidden something, so the defaults are restored before
        // the row applies its own change; the reverse order would undo that change.
        button->setEnabled(true);
        button->setVisible(true);
        parent->setVisible(true);
        // A nullptr in the table becomes an empty std::function, which tests false and must not be
        // called.
        if (row.setUp) row.setUp(button, parent);

        row.touches();

        EXPECT_EQ(target->events, row.expected);
        // Each way a touch can end has to drop the pushed flag, or the next row would start from a
        // pressed button.
        EXPECT_FALSE(button->isPushed());
    }
    ASSERT_FALSE(target->senders.empty());
    EXPECT_EQ(target->senders.front(), button);
}

TEST_F(ControlButtonTest, ASwallowingButtonInFrontStopsTheButtonBehind) {
    auto* behind = ControlButton::create("B", "Arial", 20);
    behind->setPreferredSize(Size(200, 80));
    behind->setPosition(320, 640);
    behind->addTargetWithActionForControlEvents(target, Control::handler(&Target::onOther), kAllEvents);
    // Both buttons cover the same rectangle, so only the z order of -1 decides that this one is
    // asked second.
    scene->addChild(behind, -1);

    tap({320, 640});

    EXPECT_EQ(target->events, (Events{1, 32}));
    EXPECT_TRUE(target->others.empty());
    // Once hidden, the front button no longer claims the touch, and the same tap reaches the one
    // behind. The earlier check that others was empty makes {1, 32} the result of this tap alone.
    button->setVisible(false);
    tap({320, 640});
    EXPECT_EQ(target->others, (Events{1, 32}));
}

TEST_F(ControlButtonTest, PressingZoomsToTheRatioAndReleasingZoomsBack) {
    struct Row {
        const char* name;
        bool zoom;
        bool selected;
        float pressedScale;
    };
    // A selected button still becomes highlighted when pressed but does not grow, the same scale
    // as with zoom turned off.
    const Row rows[] = {
        {"enabled", true, false, 1.1f},
        {"selected", true, true, 1.0f},
        {"zoom off", false, false, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        button->setZoomOnTouchDown(row.zoom);
        button->setSelected(row.selected);

        touchDown({320, 640});
        EXPECT_TRUE(button->isHighlighted());
        EXPECT_EQ(button->getState(), Control::State::HIGH_LIGHTED);
        // Four frames of 1/60 s make about 0.067 s, so the zoom has ended and the exact scale can
        // be compared.
        steps(4); // the zoom takes 0.05 s
        EXPECT_FLOAT_EQ(button->getScale(), row.pressedScale);
        touchUp({320, 640});
        steps(4);
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
        // The highlight replaces the selected state only while the finger is down; release must
        // bring SELECTED back, not NORMAL.
        EXPECT_EQ(button->getState(), row.selected ? Control::State::SELECTED : Control::State::NORMAL);
    }
}

TEST_F(ControlButtonTest, EachStateShowsItsOwnTitleColourAndFontOrTheNormalOnes) {
    // The states are filled unevenly on purpose of comparison: DISABLED has a title, font and size
    // but no colour, HIGH_LIGHTED only a colour. Each property therefore has to fall back to
    // NORMAL by itself.
    button->setTitleForState("Go", Control::State::NORMAL);
    button->setTitleForState("Wait", Control::State::DISABLED);
    button->setTitleColorForState(Color3B::RED, Control::State::HIGH_LIGHTED);
    button->setTitleTTFForState("Courier", Control::State::DISABLED);
    button->setTitleTTFSizeForState(30, Control::State::DISABLED);

    EXPECT_EQ(button->getCurrentTitle(), "Go");
    auto* normalLabel = dynamic_cast<Label*>(button->getTitleLabel());
    ASSERT_NE(normalLabel, nullptr);
    EXPECT_EQ(normalLabel->getString(), "Go");
    EXPECT_EQ(button->getTitleTTFForState(Control::State::NORMAL), "Arial");

    button->setEnabled(false);
    auto* disabledLabel = dynamic_cast<Label*>(button->getTitleLabel());
    ASSERT_NE(disabledLabel, nullptr);
    // The disabled state has a label object of its own. Switching state swaps which label is
    // visible and leaves the normal one's text alone.
    EXPECT_NE(disabledLabel, normalLabel);
    EXPECT_EQ(disabledLabel->getString(), "Wait");
    EXPECT_EQ(disabledLabel->getSystemFontName(), "Courier");
    EXPECT_FLOAT_EQ(disabledLabel->getSystemFontSize(), 30);
    EXPECT_TRUE(disabledLabel->isVisible());
    EXPECT_FALSE(normalLabel->isVisible());
    EXPECT_EQ(button->getCurrentTitleColor(), Color3B::WHITE); // no disabled colour: the normal one

    button->setEnabled(true);
    // The finger is left down, because the highlighted values are current only until the release.
    touchDown({320, 640});
    EXPECT_EQ(button->getCurrentTitle(), "Go"); // no highlighted title: the normal one
    EXPECT_EQ(button->getCurrentTitleColor(), Color3B::RED);
    EXPECT_EQ(button->getTitleLabel()->getColor(), Color3B::RED);
}

TEST_F(ControlButtonTest, ABackgroundFrameOfAStateShowsInThatStateOnly) {
    auto* texture = makeTexture(64, 32);
    // The frames are the left and right halves of one texture, so the checks compare frame
    // pointers; the texture would not tell them apart.
    auto* normalFrame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 32, 32));
    auto* disabledFrame = SpriteFrame::createWithTexture(texture, Rect(32, 0, 32, 32));
    button->setBackgroundSpriteFrameForState(normalFrame, Control::State::NORMAL);
    button->setBackgroundSpriteFrameForState(disabledFrame, Control::State::DISABLED);
    button->setBackgroundSpriteFrameForState(nullptr, Control::State::HIGH_LIGHTED); // ignored

    EXPECT_EQ(button->getBackgroundSprite()->getSpriteFrame(), normalFrame);
    EXPECT_EQ(button->getBackgroundSprite()->getPreferredSize(), Size(200, 80));
    EXPECT_EQ(button->getContentSize(), Size(200, 80));
    button->setEnabled(false);
    EXPECT_EQ(button->getBackgroundSprite()->getSpriteFrame(), disabledFrame);
    // The preferred size belongs to the button, so the disabled background is stretched to 200 x
    // 80 too instead of keeping its frame's 32 x 32.
    EXPECT_EQ(button->getBackgroundSprite()->getPreferredSize(), Size(200, 80));
    button->setEnabled(true);
    touchDown({320, 640});
    // With the null frame ignored, the highlighted state has no background of its own and shows
    // the normal one.
    EXPECT_EQ(button->getBackgroundSprite()->getSpriteFrame(), normalFrame);
}

TEST_F(ControlButtonTest, WithoutAPreferredSizeTheBackgroundWrapsTheTitleAndItsMargins) {
    auto* plain = ControlButton::create("Hello", "Arial", 20); // 5 x 10 wide, 24 high
    EXPECT_TRUE(plain->doesAdjustBackgroundImage());
    // The extra 16 and 4 are the default margins in total, which is why both disappear after
    // setMargins(0, 0) and leave the bare 50 x 24 title.
    EXPECT_EQ(plain->getBackgroundSprite()->getPreferredSize(), Size(50 + 16, 24 + 4));
    EXPECT_EQ(plain->getContentSize(), Size(66, 28));

    plain->setMargins(0, 0);
    EXPECT_EQ(plain->getContentSize(), Size(50, 24));
    plain->setPreferredSize(Size(0, 60)); // the zero width falls back to the title's
    EXPECT_EQ(plain->getContentSize(), Size(50, 60));
    plain->setPreferredSize(Size(120, 60));
    // With both dimensions given, the background stops following the title, and the label moves to
    // the middle: half of 120 x 60 is (60, 30).
    EXPECT_FALSE(plain->doesAdjustBackgroundImage());
    EXPECT_EQ(plain->getContentSize(), Size(120, 60));
    EXPECT_EQ(plain->getTitleLabel()->getPosition(), Vec2(60, 30));
    plain->setLabelAnchorPoint(Vec2(0, 0.5f));
    EXPECT_EQ(plain->getTitleLabel()->getAnchorPoint(), Vec2(0, 0.5f));
}

TEST(Control, SendsEachEventOfAMaskToItsTargetsInBitOrder) {
    Director::getInstance()->reset();
    auto* control = Control::create();
    auto* a = Target::create();
    auto* b = Target::create();
    // The mask names TOUCH_UP_INSIDE first, yet the target must get 1 before 32: the order comes
    // from the bit values, not from how the mask was written.
    control->addTargetWithActionForControlEvents(a, Control::handler(&Target::onEvent),
                                                 E::TOUCH_UP_INSIDE | E::TOUCH_DOWN);
    control->addTargetWithActionForControlEvents(b, Control::handler(&Target::onEvent), E::TOUCH_DOWN);
    control->addTargetWithActionForControlEvents(b, Control::handler(&Target::onOther), E::TOUCH_DOWN);

    // VALUE_CHANGED has no listener here, so it must pass without adding an entry anywhere.
    control->sendActionsForControlEvents(E::TOUCH_UP_INSIDE | E::TOUCH_DOWN | E::VALUE_CHANGED);
    EXPECT_EQ(a->events, (Events{1, 32}));
    EXPECT_EQ(b->events, (Events{1}));
    EXPECT_EQ(b->others, (Events{1}));

    // Removal matches target and action together. TOUCH_DOWN starts with three entries; removing
    // b's onEvent leaves a's onEvent and b's onOther, and the null action then takes the latter,
    // leaving one.
    control->removeTargetWithActionForControlEvents(b, Control::handler(&Target::onEvent), E::TOUCH_DOWN);
    EXPECT_EQ(control->getTargetCount(E::TOUCH_DOWN), 2u);
    control->removeTargetWithActionForControlEvents(b, nullptr, E::TOUCH_DOWN); // every action of b
    EXPECT_EQ(control->getTargetCount(E::TOUCH_DOWN), 1u);
    Events viaCallback;
    control->addTargetWithCallbackForControlEvents(
        b,
        [&](Ref* sender, E event) {
            // A wrong sender is recorded as -1, so the single comparison below checks both sender
            // and event.
            viaCallback.push_back(sender == control ? static_cast<int>(event) : -1);
        },
        E::TOUCH_DOWN);
    control->sendActionsForControlEvents(E::TOUCH_DOWN);
    EXPECT_EQ(viaCallback, (Events{1}));
    control->removeTargetWithActionForControlEvents(b, Control::handler(&Target::onOther), E::TOUCH_DOWN);
    EXPECT_EQ(control->getTargetCount(E::TOUCH_DOWN), 2u); // a callback has no action to match
    // A null target matches every target, so this also removes the callback that no action could
    // match.
    control->removeTargetWithActionForControlEvents(nullptr, nullptr, kAllEvents);
    EXPECT_EQ(control->getTargetCount(E::TOUCH_DOWN), 0u);
    EXPECT_EQ(control->getTargetCount(E::TOUCH_UP_INSIDE), 0u);
    // No frame runs in this test to drain the pool, so the objects made by create() are let go
    // here.
    AutoreleasePool::getInstance()->clear();
}

TEST(Control, StateFollowsEnabledAndSelected) {
    Director::getInstance()->reset();
    auto* control = Control::create();
    auto* parent = Node::create();
    parent->addChild(control);
    EXPECT_EQ(control->getState(), Control::State::NORMAL);
    control->setSelected(true);
    EXPECT_EQ(control->getState(), Control::State::SELECTED);
    control->setEnabled(false);
    EXPECT_EQ(control->getState(), Control::State::DISABLED);
    control->setEnabled(true);
    // The state goes to NORMAL even though setSelected(true) was never taken back: enabling does
    // not restore SELECTED.
    EXPECT_EQ(control->getState(), Control::State::NORMAL);
    // Only the ancestors matter here; the control's own visible flag is not touched.
    EXPECT_TRUE(control->hasVisibleParents());
    parent->setVisible(false);
    EXPECT_FALSE(control->hasVisibleParents());
    AutoreleasePool::getInstance()->clear();
}
