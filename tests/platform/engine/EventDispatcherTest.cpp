/*
 * Checks how events travel from dispatchCustomEvent to listeners: in which order, to whom, and
 * what happens when the set of listeners changes during a delivery. Most tests register listeners
 * that append a name to one shared record, dispatch, and compare the record with the expected
 * sequence. Delivery is synchronous, so the record can be read as soon as the dispatch returns.
 * Where lifetime matters, the autorelease pool is cleared before the dispatch or count that
 * depends on it, so that the references left are known.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;
using enginetest::CountedNode;
using enginetest::EngineTest;

namespace {

// Gives the tests access to the director's dispatcher and a record of who was called, in order.
class EventDispatcherTest : public EngineTest {
protected:
    EventDispatcher* dispatcher() const { return director->getEventDispatcher(); }

    // A custom listener that appends its name to the shared record.
    EventListenerCustom* recorder(const std::string& event, const std::string& name) {
        // The name is captured by value because the parameter is a reference that ends with this
        // call. The fixture is captured by pointer, so such a listener must not fire after the
        // test object is gone.
        return EventListenerCustom::create(event, [this, name](EventCustom*) { calls.push_back(name); });
    }

    // Holds one entry per delivery, so it shows order, repeats and omissions together. Tests that
    // dispatch several times either clear it in between or count on.
    std::vector<std::string> calls;
};

} // namespace

TEST_F(EventDispatcherTest, TheDirectorHasOneDispatcher) {
    ASSERT_NE(dispatcher(), nullptr);
    EXPECT_EQ(dispatcher(), Director::getInstance()->getEventDispatcher());
}

// The user data is passed as a bare pointer, so the listener must get the very address that was
// dispatched. The listener for the other name would add an entry and break the size checks.
TEST_F(EventDispatcherTest, CustomEventReachesTheListenersOfItsNameWithTheUserData) {
    int payload = 7;
    std::vector<std::pair<std::string, void*>> seen;
    dispatcher()->addCustomEventListener(
        "ping", [&](EventCustom* e) { seen.emplace_back(e->getEventName(), e->getUserData()); });
    dispatcher()->addCustomEventListener("other", [&](EventCustom*) { seen.emplace_back("wrong", nullptr); });

    dispatcher()->dispatchCustomEvent("ping", &payload);

    ASSERT_EQ(seen.size(), 1u); // delivered before dispatchCustomEvent returned
    EXPECT_EQ(seen[0].first, "ping");
    EXPECT_EQ(seen[0].second, &payload);
    // Without a second argument the listener must see null, not the pointer of the previous
    // dispatch.
    dispatcher()->dispatchCustomEvent("ping");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].second, nullptr);
}

// Fixed priorities run in ascending order, with the scene-graph listeners in the place of zero.
// Among nodes the higher local z comes first: front (2), back (1), behind (0). Equal priorities
// keep the order in which they were added, as the two at -1 show.
TEST_F(EventDispatcherTest, DeliversBelowZeroThenFrontMostNodeThenAboveZero) {
    auto* scene = Scene::create();
    auto* back = Node::create();
    auto* front = Node::create();
    auto* behindParent = Node::create();
    scene->addChild(back, 1);
    scene->addChild(front, 2);
    scene->addChild(behindParent, 0);
    director->runWithScene(scene);
    // The step makes the scene and its children run before the dispatch, since listeners of nodes
    // that are not running are passed over.
    steps(1);

    // The listeners are added in a mixed order, so the expected sequence can only come from
    // sorting and not from the order of registration.
    dispatcher()->addEventListenerWithFixedPriority(recorder("e", "fixed 5"), 5);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("e", "back"), back);
    dispatcher()->addEventListenerWithFixedPriority(recorder("e", "fixed -1 first"), -1);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("e", "front"), front);
    dispatcher()->addEventListenerWithFixedPriority(recorder("e", "fixed 1"), 1);
    dispatcher()->addEventListenerWithFixedPriority(recorder("e", "fixed -1 second"), -1);
    dispatcher()->addEventListenerWithFixedPriority(recorder("e", "fixed -3"), -3);
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("e", "behind"), behindParent);

    dispatcher()->dispatchCustomEvent("e");

    EXPECT_EQ(calls, (std::vector<std::string>{"fixed -3", "fixed -1 first", "fixed -1 second", "front",
                                               "back", "behind", "fixed 1", "fixed 5"}));
}

// The first listener removes the second while the event is on its way to both. The second must be
// skipped in that same delivery and in the next.
TEST_F(EventDispatcherTest, AListenerRemovedDuringADeliveryIsNotCalledByIt) {
    EventListenerCustom* second = recorder("e", "second");
    second->retain(); // kept past its removal, as the removing code would
    EventListenerCustom* first = EventListenerCustom::create("e", [&](EventCustom*) {
        calls.push_back("first");
        dispatcher()->removeEventListener(second);
    });
    dispatcher()->addEventListenerWithFixedPriority(first, 1);
    dispatcher()->addEventListenerWithFixedPriority(second, 2);
    AutoreleasePool::getInstance()->clear(); // only the dispatcher holds them now

    dispatcher()->dispatchCustomEvent("e");
    dispatcher()->dispatchCustomEvent("e");

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
    // The listener left is the first one. The retain above is what keeps the removed one alive so
    // that its state can still be asked.
    EXPECT_EQ(dispatcher()->getListenerCount("e"), 1u);
    EXPECT_FALSE(second->isRegistered());
    second->release();
}

TEST_F(EventDispatcherTest, AListenerMayRemoveItselfAndAddOthersDuringADelivery) {
    // The variable is declared before the listener is created so that the lambda can name it. It
    // is captured by reference and holds the listener by the time the event arrives.
    EventListenerCustom* once = nullptr;
    once = EventListenerCustom::create("e", [&](EventCustom*) {
        calls.push_back("once");
        dispatcher()->removeEventListener(once);
        dispatcher()->addEventListenerWithFixedPriority(recorder("e", "late"), 1);
    });
    dispatcher()->addEventListenerWithFixedPriority(once, 1);
    // From here the test holds no reference of its own. The callback goes on using its captures
    // after it has removed itself, so the dispatcher must keep the listener alive until the
    // callback returns.
    AutoreleasePool::getInstance()->clear();

    dispatcher()->dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"once"})); // the one added waits for the next delivery
    calls.clear();
    dispatcher()->dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

// Follows one listener through four states of its node: not in the scene, added, removed and
// destroyed. Only the second may hear the event, and the last must take the listener away.
TEST_F(EventDispatcherTest, SceneGraphListenersFollowTheirNodesLife) {
    auto* scene = Scene::create();
    director->runWithScene(scene);
    steps(1);
    auto* node = CountedNode::create();
    // This extra reference keeps the node alive through removeFromParent, so leaving the scene and
    // being destroyed can be checked separately.
    node->retain();
    dispatcher()->addEventListenerWithSceneGraphPriority(recorder("e", "node"), node);

    dispatcher()->dispatchCustomEvent("e");
    EXPECT_TRUE(calls.empty()) << "a node that is not running hears nothing";

    scene->addChild(node);
    dispatcher()->dispatchCustomEvent("e");
    EXPECT_EQ(calls.size(), 1u);

    node->removeFromParent();
    dispatcher()->dispatchCustomEvent("e");
    EXPECT_EQ(calls.size(), 1u);

    // The count is compared relative to this value, so other counted nodes do not matter. The node
    // has two references left, from retain() and from create(), and dies when the pool drops the
    // second.
    const int alive = CountedNode::alive;
    node->release();
    AutoreleasePool::getInstance()->clear(); // the create() reference
    EXPECT_EQ(CountedNode::alive, alive - 1);
    EXPECT_FALSE(dispatcher()->hasEventListener("e"));
}

TEST_F(EventDispatcherTest, StoppingPropagationEndsTheDelivery) {
    dispatcher()->addEventListenerWithFixedPriority(EventListenerCustom::create("e",
                                                                                [&](EventCustom* e) {
                                                                                    // The stopper has priority 1 and the other listener
                                                                                    // 2, so a missing stop would show up as a second
                                                                                    // entry.
                                                                                    calls.push_back(
                                                                                        "stopper");
                                                                                    e->stopPropagation();
                                                                                }),
                                                    1);
    dispatcher()->addEventListenerWithFixedPriority(recorder("e", "after"), 2);

    dispatcher()->dispatchCustomEvent("e");

    EXPECT_EQ(calls, (std::vector<std::string>{"stopper"}));
}

// Priority zero is the place of scene-graph listeners, so a fixed listener may not take it. Each
// refused call logs one line, two in all, and leaves the listener as it was: after the second
// registration its priority is still 3, not 4.
TEST_F(EventDispatcherTest, RefusesPriorityZeroAndASecondRegistration) {
    LogCapture log;
    EventListenerCustom* listener = recorder("e", "x");
    dispatcher()->addEventListenerWithFixedPriority(listener, 0);
    EXPECT_FALSE(listener->isRegistered());
    dispatcher()->addEventListenerWithFixedPriority(listener, 3);
    dispatcher()->addEventListenerWithFixedPriority(listener, 4);
    EXPECT_EQ(dispatcher()->getListenerCount("e"), 1u);
    EXPECT_EQ(listener->getFixedPriority(), 3);
    EXPECT_EQ(log.count("EventDispatcher:"), 2u);
    EXPECT_EQ(EventListenerCustom::create("e", nullptr), nullptr);
}

TEST_F(EventDispatcherTest, DisabledListenersAndDispatcherDeliverNothing) {
    EventListenerCustom* listener = recorder("e", "x");
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    listener->setEnabled(false);
    dispatcher()->dispatchCustomEvent("e");
    // The listener is switched on again before the dispatcher is switched off, so each dispatch is
    // blocked by one switch only. The final count of 1 also shows that blocked events are dropped
    // and not kept for later.
    listener->setEnabled(true);
    dispatcher()->setEnabled(false);
    dispatcher()->dispatchCustomEvent("e");
    EXPECT_TRUE(calls.empty());
    dispatcher()->setEnabled(true);
    dispatcher()->dispatchCustomEvent("e");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventDispatcherTest, RemovingByNameLeavesOtherNames) {
    dispatcher()->addCustomEventListener("a", [&](EventCustom*) { calls.push_back("a"); });
    dispatcher()->addCustomEventListener("a", [&](EventCustom*) { calls.push_back("a2"); });
    dispatcher()->addCustomEventListener("b", [&](EventCustom*) { calls.push_back("b"); });

    // Both listeners of the name must go, not just the first one found.
    dispatcher()->removeCustomEventListeners("a");
    dispatcher()->dispatchCustomEvent("a");
    dispatcher()->dispatchCustomEvent("b");

    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(EventDispatcherTest, DirectorResetForgetsEveryListener) {
    dispatcher()->addCustomEventListener("a", [&](EventCustom*) { calls.push_back("a"); });
    // The dispatcher is fetched again after the reset, so the check holds for whichever dispatcher
    // the director then returns.
    director->reset();
    dispatcher()->dispatchCustomEvent("a");
    EXPECT_TRUE(calls.empty());
}
