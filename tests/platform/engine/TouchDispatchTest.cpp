/*
 * Sends touches through the host hook to the director's event dispatcher and checks which
 * listeners hear them, in which order and with which data. Most tests register listeners made by
 * recorder, which append a line for each phase to one shared list, so the order of the lines is
 * the order of delivery across all listeners. A listener that claims a touch when it begins hears
 * the rest of that touch, and one that also swallows keeps it from the listeners behind it.
 */
#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/Touches.h"

using namespace engine;
using namespace enginetest;

namespace {

class TouchDispatchTest : public RunningSceneTest {
protected:
    EventDispatcher* dispatcher() const { return director->getEventDispatcher(); }

    // The z order decides who is in front. The size does not matter to recorder, which claims
    // touches wherever they lie unless it is given a rule of its own.
    Node* addNode(Node* parent, int z) {
        Node* node = Node::create();
        node->setContentSize(Size(100, 100));
        parent->addChild(node, z);
        return node;
    }

    // A listener that writes "<name> <phase>" lines and claims when `claims` says so.
    EventListenerTouchOneByOne* recorder(const std::string& name, bool swallow = false,
                                         std::function<bool(Touch*)> claims = nullptr) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name and the rule are copied because the listener outlives this call. The line is
        // written before the rule is asked, so a refused touch still shows its "began".
        l->onTouchBegan = [this, name, claims](Touch* t, Event*) {
            calls.push_back(name + " began");
            return claims ? claims(t) : true;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { calls.push_back(name + " cancelled"); };
        return l;
    }

    // One list for all listeners of a test; tests that loop over rows clear it before each row.
    std::vector<std::string> calls;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(TouchDispatchTest, TheHostHookDeliversTouchesWithStartPreviousLocationAndDelta) {
    std::vector<std::string> seen;
    auto* l = EventListenerTouchOneByOne::create();
    Touch* began = nullptr;
    l->onTouchBegan = [&](Touch* t, Event*) {
        // Kept to compare object identity in the later phases.
        began = t;
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) {
        EXPECT_EQ(t, began); // the same finger is the same object for its whole life
        EXPECT_EQ(t->getStartLocation(), Vec2(10, 20));
        EXPECT_EQ(t->getPreviousLocation(), Vec2(10, 20));
        EXPECT_EQ(t->getLocation(), Vec2(15, 32));
        // The delta is measured from the previous location: (15, 32) minus (10, 20) is (5, 12).
        EXPECT_EQ(t->getDelta(), Vec2(5, 12));
        seen.push_back("moved");
    };
    l->onTouchEnded = [&](Touch* t, Event* e) {
        EXPECT_EQ(static_cast<EventTouch*>(e)->getEventCode(), EventTouch::EventCode::ENDED);
        EXPECT_EQ(t->getID(), 4);
        // The previous location moves on with each event, so at the end it is the place of the
        // last move and no longer the start.
        EXPECT_EQ(t->getPreviousLocation(), Vec2(15, 32));
        EXPECT_EQ(t->getLocation(), Vec2(16, 30));
        seen.push_back("ended");
    };
    dispatcher()->addEventListenerWithFixedPriority(l, -1);

    touchDown({10, 20}, 4);
    ASSERT_NE(began, nullptr);
    EXPECT_EQ(began->getID(), 4);
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 1u);
    touchMove({15, 32}, 4);
    touchUp({16, 30}, 4);

    EXPECT_EQ(seen, (Lines{"moved", "ended"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

TEST_F(TouchDispatchTest, AFrontListenerThatSwallowsStopsTheOneBehind) {
    struct Row {
        const char* name;
        bool frontSwallows;
        bool frontClaims;
        Lines expected;
    };
    // The third row has swallowing on but refuses the touch: swallowing counts only for a claimed
    // touch, so the back listener gets it and the front one hears no end.
    const Row rows[] = {
        {"front swallows", true, true, {"front began", "front ended"}},
        {"front lets the touch through",
         false,
         true,
         {"front began", "back began", "front ended", "back ended"}},
        {"front refuses the touch", true, false, {"front began", "back began", "back ended"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        // The nodes of earlier rows stay in the scene, so their listeners have to go or they would
        // add lines to this row.
        dispatcher()->removeEventListenersForType(EventListener::Type::TOUCH_ONE_BY_ONE);
        Node* back = addNode(scene, 1);
        // The higher z puts this node in front. Its listener is registered second and must still
        // be asked first.
        Node* front = addNode(scene, 2);
        const bool claims = row.frontClaims;
        dispatcher()->addEventListenerWithSceneGraphPriority(recorder("back"), back);
        dispatcher()->addEventListenerWithSceneGraphPriority(
            recorder("front", row.frontSwallows, [claims](Touch*) { return claims; }), front);

        tap({50, 50});

        EXPECT_EQ(calls, row.expected);
    }
}

TEST_F(TouchDispatchTest, HiddenPausedAndDetachedNodesGetNoTouch) {
    struct Row {
        const char* name;
        std::function<void(Node* node, Node* parent)> change;
    };
    // The last row holds the node with a retain while it is removed and then balances that with an
    // autorelease, so the row tests a detached node and not a destroyed one.
    const Row rows[] = {
        {"node hidden", [](Node* n, Node*) { n->setVisible(false); }},
        {"parent hidden", [](Node*, Node* p) { p->setVisible(false); }},
        {"node paused", [](Node* n, Node*) { n->pause(); }},
        {"node removed from the scene",
         [](Node* n, Node*) { n->retain(), n->removeFromParent(), n->autorelease(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calls.clear();
        dispatcher()->removeEventListenersForType(EventListener::Type::TOUCH_ONE_BY_ONE);
        Node* back = addNode(scene, 1);
        Node* parent = addNode(scene, 2);
        Node* front = addNode(parent, 0);
        dispatcher()->addEventListenerWithSceneGraphPriority(recorder("back", true), back);
        // Both listeners swallow, so a front listener that wrongly heard the touch would also
        // silence the back one, and both errors would show in the lines.
        dispatcher()->addEventListenerWithSceneGraphPriority(recorder("front", true), front);
        row.change(front, parent);

        tap({50, 50});

        EXPECT_EQ(calls, (Lines{"back began", "back ended"}));
    }
}

TEST_F(TouchDispatchTest, FixedPriorityTouchListenersGoBeforeAndAfterTheSceneGraph) {
    Node* node = addNode(scene, 0);
    // Registered in another order than the expected one: negative priorities come first, then the
    // scene graph, then positive ones. None of the three swallows, so each is reached.
    dispatcher()->addEventListenerWithFixedPriority(recorder("fixed 1"), 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("node"), node);
    dispatcher()->addEventListenerWithFixedPriority(recorder("fixed -1"), -1);

    touchDown({50, 50});

    EXPECT_EQ(calls, (Lines{"fixed -1 began", "node began", "fixed 1 began"}));
}

TEST_F(TouchDispatchTest, SwallowingIsDecidedWhenTheTouchBegins) {
    auto* front = recorder("front", false);
    dispatcher()->addEventListenerWithFixedPriority(front, -2);
    dispatcher()->addEventListenerWithFixedPriority(recorder("back"), -1);
    touchDown({1, 1});
    front->setSwallowTouches(true); // too late for this finger

    touchMove({2, 2});
    touchUp({3, 3});
    // Finger 2 begins after the change, so the front listener swallows it and the back one gets no
    // second "began".
    touchDown({1, 1}, 2); // a new finger meets the new setting

    EXPECT_EQ(calls, (Lines{"front began", "back began", "front moved", "back moved", "front ended",
                            "back ended", "front began"}));
}

TEST_F(TouchDispatchTest, OnlyTheClaimOfAFingerSeesItsMovesAndEnd) {
    // Claims finger 1 only; finger 2 is offered to the listener and refused.
    dispatcher()->addEventListenerWithFixedPriority(
        recorder("first", false, [](Touch* t) { return t->getID() == 1; }), -1);
    touchDown({1, 1}, 1);
    touchDown({1, 1}, 2);
    // Both fingers wrote a "began" line, which says nothing about who claimed them, so the list
    // starts afresh here.
    calls.clear();

    // Both fingers move in one delivery, and only the claimed one may produce a line.
    TouchInput::deliver(TouchPhase::Moved, {{1, {2, 2}}, {2, {2, 2}}});
    touchUp({2, 2}, 2);
    touchCancel({2, 2}, 1);

    EXPECT_EQ(calls, (Lines{"first moved", "first cancelled"}));
}

TEST_F(TouchDispatchTest, ABeginForAFingerStillDownCancelsTheOldTouchFirst) {
    dispatcher()->addEventListenerWithFixedPriority(recorder("l"), -1);
    touchDown({1, 1});

    // The same finger begins again without an end. The listener must first hear a cancel for the
    // old touch, so that each "began" it gets is closed, and one active touch remains, not two.
    touchDown({5, 5}); // the end of the first touch was lost
    touchMove({6, 6});
    touchMove({6, 6}, 9); // nobody's finger

    EXPECT_EQ(calls, (Lines{"l began", "l cancelled", "l began", "l moved"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 1u);
}

TEST_F(TouchDispatchTest, AListenerRemovedDuringATouchHearsNoMoreOfIt) {
    EventListenerTouchOneByOne* second = recorder("second");
    auto* first = recorder("first");
    // Replaces the recording handler. The removal happens in the middle of delivering this move,
    // before the second listener's turn, so that listener must miss this very move and not just
    // later ones. Only one move is sent, so the pointer is used while its listener is still
    // registered.
    first->onTouchMoved = [&](Touch*, Event*) {
        calls.push_back("first moved");
        dispatcher()->removeEventListener(second);
    };
    dispatcher()->addEventListenerWithFixedPriority(first, -2);
    dispatcher()->addEventListenerWithFixedPriority(second, -1);
    touchDown({1, 1});

    touchMove({2, 2});
    touchUp({3, 3});

    EXPECT_EQ(calls, (Lines{"first began", "second began", "first moved", "first ended"}));
}

TEST_F(TouchDispatchTest, ResettingTheDirectorReconnectsTheHostHookAndForgetsFingers) {
    touchDown({1, 1});
    // Takes the hook away so that finding a handler below proves that the reset installed one.
    TouchInput::setHandler(nullptr);
    director->reset();
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
    ASSERT_TRUE(TouchInput::hasHandler());
    // The dispatcher is asked for again through the director after the reset instead of being kept
    // from before.
    dispatcher()->addEventListenerWithFixedPriority(recorder("l"), -1);

    touchDown({1, 1});

    // The same finger was down before the reset. A remembered touch would be cancelled first, so
    // the single "began" shows that it was forgotten.
    EXPECT_EQ(calls, (Lines{"l began"}));
}
