// The zoom-on-press scene buttons QORNodeButton and EXControlButton: what touches send, the zoom
// while pressed, and the tap rule that tells the two apart.

#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scene/EXControlButton.h"
#include "scene/QORNodeButton.h"

namespace {

using engine::Control;
using engine::TouchPhase;
using engine::Vec2;
using Events = std::vector<int>;
using E = Control::EventType;

// Sixtieth-of-a-second frames make steps(4) last about 0.067 s, longer than the 0.05 s in which a
// zoom finishes, so four steps are enough to settle the scale.
constexpr float kFrame = 1.0f / 60.0f;
// Event types are bit flags, joined here into one mask and recorded as plain ints. The tests below
// compare against those numbers, in the order of declaration: touch down 1, drag inside 2, outside
// 4, enter 8, exit 16, up inside 32, up outside 64, cancel 128.
constexpr E kAllEvents = E::TOUCH_DOWN | E::DRAG_INSIDE | E::DRAG_OUTSIDE | E::DRAG_ENTER | E::DRAG_EXIT |
                         E::TOUCH_UP_INSIDE | E::TOUCH_UP_OUTSIDE | E::TOUCH_CANCEL;
// The running zoom is looked up by this tag. The literal is larger than the greatest int, so it is
// written as unsigned and cast, which gives a negative tag.
constexpr int kZoomTag = static_cast<int>(0xCCCB0001u);

// Sends a single touch through the engine's own input entry. The same leading 1 goes with all
// phases, so a down, move and up read as one finger.
void touch(TouchPhase phase, const Vec2& at) {
    engine::TouchInput::deliver(phase, {engine::TouchPoint{1, at}});
}
void down(const Vec2& at) {
    touch(TouchPhase::Began, at);
}
void move(const Vec2& at) {
    touch(TouchPhase::Moved, at);
}
void up(const Vec2& at) {
    touch(TouchPhase::Ended, at);
}
void cancel(const Vec2& at) {
    touch(TouchPhase::Cancelled, at);
}

// A button of 200 x 80 centred at (100, 100) (x 0 .. 200, y 60 .. 140), two levels below the
// running scene, whose every event is written down.
template <class Button> class SceneButtonTest : public ::testing::Test {
protected:
    // Builds a fresh view and scene for each test. The director is reset first so that nothing
    // from an earlier test still listens for touches, and the button is fully set up before the
    // scene runs.
    void SetUp() override {
        director = engine::Director::getInstance();
        director->reset();
        auto* view = engine::GLView::create("buttons");
        view->setFrameSize(640, 1280);
        // Frame and design resolution are equal, so touch points and node positions share one
        // scale and the tests can use the same numbers for both.
        view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);

        auto* scene = engine::Scene::create();
        grandparent = engine::Node::create();
        parent = engine::Node::create();
        scene->addChild(grandparent);
        grandparent->addChild(parent);
        button = Button::create();
        // A fatal failure here ends SetUp, and gtest then skips the test body, so the tests may
        // use the button without a null check.
        ASSERT_NE(button, nullptr);
        button->setPreferredSize(engine::Size(200, 80));
        button->setPosition(100, 100);
        // The callback stores into this fixture. TearDown resets the director while the fixture
        // still exists, so no event can reach a destroyed vector.
        button->addTargetWithCallbackForControlEvents(
            scene, [this](engine::Ref*, E event) { events.push_back(static_cast<int>(event)); }, kAllEvents);
        parent->addChild(button);
        director->runWithScene(scene);
        // One frame makes the scene current before a test delivers its first touch.
        steps(1);
    }
    void TearDown() override { director->reset(); }

    void steps(int n) {
        for (int i = 0; i < n; ++i)
            director->step(kFrame);
    }
    // Picks the expected column where the two button classes differ, which is the tap rule on
    // release.
    static constexpr bool isNodeButton() { return std::is_same<Button, QORNodeButton>::value; }

    engine::Director* director = nullptr;
    engine::Node* grandparent = nullptr;
    engine::Node* parent = nullptr;
    Button* button = nullptr;
    Events events;
};

using Buttons = ::testing::Types<QORNodeButton, EXControlButton>;
// Runs each TYPED_TEST below once per button class. The fixture is then a dependent base class,
// which is why its members need this-> in the test bodies.
TYPED_TEST_SUITE(SceneButtonTest, Buttons);

// Uses a new button that is in no scene, because the one from SetUp already has a size, a position
// and a callback.
TYPED_TEST(SceneButtonTest, StartsAsAWholeNodeButton) {
    TypeParam* fresh = TypeParam::create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getPreferredSize(), engine::Size::ZERO);
    EXPECT_EQ(fresh->getContentSize(), engine::Size::ZERO);
    EXPECT_TRUE(fresh->getZoomOnTouchDown());
    EXPECT_FLOAT_EQ(fresh->getScaleRatio(), 1.1f);
    EXPECT_EQ(fresh->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(fresh->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(fresh->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(fresh->getOpacity(), 255);
    EXPECT_TRUE(fresh->isOpacityModifyRGB());
    EXPECT_TRUE(fresh->isEnabled());
    EXPECT_FALSE(fresh->isPushed());
    EXPECT_EQ(fresh->getState(), Control::State::NORMAL);
    EXPECT_EQ(fresh->getNumberOfRunningActions(), 0);
}

TYPED_TEST(SceneButtonTest, APreferredSizeIsTheContentSize) {
    this->button->setPreferredSize(engine::Size(120, 44));
    EXPECT_EQ(this->button->getContentSize(), engine::Size(120, 44));
    EXPECT_EQ(this->button->getPreferredSize(), engine::Size(120, 44));
}

TYPED_TEST(SceneButtonTest, PressingZoomsToTheRatioWithinTheZoomTimeAndReleasingZoomsBack) {
    down({100, 100});
    EXPECT_TRUE(this->button->isPushed());
    EXPECT_EQ(this->button->getState(), Control::State::HIGH_LIGHTED);
    ASSERT_NE(this->button->getActionByTag(kZoomTag), nullptr);
    // A single step of 0.05 s must complete the zoom, so a longer zoom time would fail here and on
    // the way back.
    this->director->step(0.05f);
    EXPECT_FLOAT_EQ(this->button->getScale(), 1.1f);

    up({100, 100});
    EXPECT_FALSE(this->button->isPushed());
    EXPECT_EQ(this->button->getState(), Control::State::NORMAL);
    ASSERT_NE(this->button->getActionByTag(kZoomTag), nullptr);
    this->director->step(0.05f);
    EXPECT_FLOAT_EQ(this->button->getScale(), 1.0f);
}

// Releases at 0.02 s, while the zoom in is still running. Had the zoom back been added beside it,
// two actions would be changing the scale and the count would be 2.
TYPED_TEST(SceneButtonTest, EveryHighlightChangeReplacesTheRunningZoom) {
    down({100, 100});
    this->director->step(0.02f);
    up({100, 100});

    EXPECT_EQ(this->button->getNumberOfRunningActions(), 1);
    this->steps(4);
    EXPECT_FLOAT_EQ(this->button->getScale(), 1.0f);
}

TYPED_TEST(SceneButtonTest, ARatioAppliesOnlyToEnabledUnselectedButtonsWithZoomOn) {
    struct Row {
        const char* name;
        bool zoom;
        bool selected;
        float ratio;
        float pressedScale;
    };
    // A selected button still starts a zoom action, but towards 1.0, while switching zoom off
    // starts none. That is why the action check below follows the zoom column and not the pressed
    // scale.
    const Row rows[] = {
        {"another ratio", true, false, 1.3f, 1.3f},
        {"selected", true, true, 1.1f, 1.0f},
        {"zoom off", false, false, 1.1f, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        this->events.clear();
        this->button->setZoomOnTouchDown(row.zoom);
        this->button->setSelected(row.selected);
        this->button->setScaleRatio(row.ratio);

        down({100, 100});
        EXPECT_TRUE(this->button->isHighlighted());
        EXPECT_EQ(this->button->getActionByTag(kZoomTag) != nullptr, row.zoom);
        this->steps(4);
        EXPECT_FLOAT_EQ(this->button->getScale(), row.pressedScale);
        // One unit from the press is well within the tap limit, so both classes send the up-inside
        // event 32.
        up({101, 100});
        this->steps(4);
        EXPECT_FLOAT_EQ(this->button->getScale(), 1.0f);
        EXPECT_EQ(this->events, (Events{1, 32})); // the same events either way
    }
}

TYPED_TEST(SceneButtonTest, TouchesSendTheEventsOfWhereTheFingerGoes) {
    struct Row {
        const char* name;
        // Optional change to the button or its ancestors before the touches. A null function
        // leaves the defaults that the loop restores.
        std::function<void(TypeParam* button, engine::Node* parent, engine::Node* grandparent)> setUp;
        std::function<void()> touches;
        Events nodeButton; // QORNodeButton
        Events exButton;   // EXControlButton
    };
    const Row rows[] = {
        {"up inside after a short move",
         nullptr,
         [] {
             // The finger travels sqrt(50), about 7.07, which QORNodeButton still accepts as a
             // tap.
             down({100, 100}), up({105, 105});
         },
         {1, 32},
         {1, 32}},
        {"up inside at a distance of ten",
         nullptr,
         [] {
             // Exactly 10 is already too far for QORNodeButton, though the point is inside the
             // button. EXControlButton asks only whether the release is inside.
             down({100, 100}), up({110, 100});
         },
         {1},
         {1, 32}},
        {"up inside after a drag inside",
         nullptr,
         [] {
             // At x 180 the finger is still inside, as the button reaches x 200, but 80 from the
             // press. QORNodeButton reports the drag and then no release event.
             down({100, 100}), move({180, 100}), up({180, 100});
         },
         {1, 2},
         {1, 2, 32}},
        {"up outside",
         nullptr,
         [] {
             // The tap limit does not silence a release outside: both classes send 64.
             down({100, 100}), up({500, 500});
         },
         {1, 64},
         {1, 64}},
        {"dragged out and back",
         nullptr,
         [] {
             // Crossing the edge sends exit 16 or enter 8 in place of a plain drag, and the next
             // move sends 4 or 2. The tap rule compares press and release, not the path between
             // them: 100 to 103 is a distance of 3, so QORNodeButton sends 32 despite the long
             // detour.
             down({100, 100}), move({500, 500}), move({500, 510}), move({104, 100}), move({103, 100}),
                 up({103, 100});
         },
         {1, 16, 4, 8, 2, 32},
         {1, 16, 4, 8, 2, 32}},
        {"cancelled",
         nullptr,
         [] {
             down({100, 100}), cancel({100, 100});
         },
         {1, 128},
         {1, 128}},
        {"begun outside",
         nullptr,
         [] {
             // A touch refused at its start is not picked up later, even when it moves onto the
             // button and ends there.
             down({500, 500}), move({100, 100}), up({100, 100});
         },
         {},
         {}},
        {"disabled",
         [](TypeParam* b, engine::Node*, engine::Node*) { b->setEnabled(false); },
         [] {
             down({100, 100}), up({100, 100});
         },
         {},
         {}},
        {"hidden",
         [](TypeParam* b, engine::Node*, engine::Node*) { b->setVisible(false); },
         [] {
             down({100, 100}), up({100, 100});
         },
         {},
         {}},
        {"under a hidden grandparent",
         [](TypeParam*, engine::Node*, engine::Node* g) { g->setVisible(false); },
         [] {
             // The hidden node is two levels up, so a check of the button and its direct parent
             // alone would wrongly accept this touch.
             down({100, 100}), up({100, 100});
         },
         {},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        this->events.clear();
        // All rows share one button, so whatever an earlier row disabled or hid is restored before
        // the next one applies its own change.
        this->button->setEnabled(true);
        this->button->setVisible(true);
        this->grandparent->setVisible(true);
        if (row.setUp) row.setUp(this->button, this->parent, this->grandparent);

        row.touches();
        this->steps(4);

        // The whole list is compared, so a missing, extra or reordered event fails the row.
        EXPECT_EQ(this->events, this->isNodeButton() ? row.nodeButton : row.exButton);
        EXPECT_FALSE(this->button->isPushed());
        EXPECT_FALSE(this->button->isHighlighted());
        EXPECT_FLOAT_EQ(this->button->getScale(), 1.0f);
    }
}

TYPED_TEST(SceneButtonTest, ARefusedTouchNeitherZoomsNorSends) {
    this->button->setEnabled(false);
    down({100, 100});
    EXPECT_EQ(this->button->getActionByTag(kZoomTag), nullptr);
    this->steps(4);
    EXPECT_FLOAT_EQ(this->button->getScale(), 1.0f);
    EXPECT_TRUE(this->events.empty());
}

using QORNodeButtonTest = SceneButtonTest<QORNodeButton>;

// The location is stored before the button decides whether to take the touch. A caller therefore
// cannot read it as proof that the button was pressed.
TEST_F(QORNodeButtonTest, TheTouchDownLocationIsKeptAlsoForARefusedTouch) {
    down({100, 100});
    up({100, 100});
    EXPECT_EQ(button->getTouchDownLocation(), Vec2(100, 100));

    down({500, 500}); // outside: refused
    EXPECT_EQ(button->getTouchDownLocation(), Vec2(500, 500));
}

} // namespace
