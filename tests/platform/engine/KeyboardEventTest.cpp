// The phone's back and menu keys as keyboard events: the front-most layer hears them first, and
// one that stops the event keeps it from the layers below and tells the key's sender it was used.
#include <string>
#include <vector>

#include "engine/EventKeyboard.h"
#include "engine/KeyInput.h"
#include "support/EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Writes each key it hears into a list shared by all layers of a test, so the list shows the order
// in which they were reached. Presses always pass on; only a release can be stopped.
class KeyLayer : public Layer {
public:
    // The list is not owned and must outlive the layer; here it belongs to the test fixture.
    static KeyLayer* create(std::string name, std::vector<std::string>* heard, bool stops) {
        KeyLayer* layer = createWithInit<KeyLayer>();
        layer->_name = std::move(name);
        layer->_heard = heard;
        layer->_stops = stops;
        return layer;
    }
    void onKeyPressed(EventKeyboard::KeyCode key, Event*) override { note("down", key); }
    void onKeyReleased(EventKeyboard::KeyCode key, Event* event) override {
        note("up", key);
        if (_stops) event->stopPropagation();
    }

private:
    // A release of the back key in the front layer is noted as "front up 6".
    void note(const char* how, EventKeyboard::KeyCode key) {
        _heard->push_back(_name + " " + how + " " + std::to_string(static_cast<int>(key)));
    }
    std::string _name;
    std::vector<std::string>* _heard = nullptr;
    bool _stops = false;
};

class KeyboardEventTest : public EngineTest {
protected:
    // Builds a new scene on each call, after which back and front point to the newest layers.
    void start(bool frontStops) {
        auto* scene = Scene::create();
        back = KeyLayer::create("back", &heard, false);
        front = KeyLayer::create("front", &heard, frontStops);
        scene->addChild(back, 1);
        // The higher order puts this layer in front, so it is asked first.
        scene->addChild(front, 2);
        back->setKeyboardEnabled(true);
        front->setKeyboardEnabled(true);
        director->runWithScene(scene);
        // One frame lets the scene start running before a key is delivered.
        steps(1);
    }
    std::vector<std::string> heard;
    KeyLayer* back = nullptr;
    KeyLayer* front = nullptr;
};

} // namespace

TEST_F(KeyboardEventTest, TheFrontLayerHearsAKeyFirstAndAStopKeepsItFromTheLayersBelow) {
    struct Case {
        const char* name;
        bool frontStops;
        KeyCode key;
        bool pressed;
        std::vector<std::string> heard;
        bool used;
    };
    // In the last case the front layer is set to stop keys, yet the press reaches both layers and
    // counts as unused, because stopping applies to releases alone.
    const Case cases[] = {
        {"BackReleasedPassesOn", false, KeyCode::Back, false, {"front up 6", "back up 6"}, false},
        {"BackReleasedStopped", true, KeyCode::Back, false, {"front up 6"}, true},
        {"MenuReleasedStopped", true, KeyCode::Menu, false, {"front up 18"}, true},
        {"BackPressedIsNotStopped", true, KeyCode::Back, true, {"front down 6", "back down 6"}, false},
    };
    for (const Case& c : cases) {
        // The list outlives each scene, so the notes of the previous case have to go first.
        heard.clear();
        start(c.frontStops);
        // Delivery is immediate: the notes are compared without another frame in between.
        EXPECT_EQ(KeyInput::deliver(c.key, c.pressed), c.used) << c.name;
        EXPECT_EQ(heard, c.heard) << c.name;
    }
}

TEST_F(KeyboardEventTest, ALayerWithKeysOffOrOffTheSceneHearsNothing) {
    start(false);
    front->setKeyboardEnabled(false);
    EXPECT_FALSE(front->isKeyboardEnabled());
    // The layer is not touched again after this, since the scene may have held the last reference
    // to it.
    back->removeFromParent();
    KeyInput::deliver(KeyCode::Back, false);
    EXPECT_TRUE(heard.empty());
    // Switching keys on again works within the running scene. The removed layer stays silent, so a
    // single note is expected.
    front->setKeyboardEnabled(true);
    KeyInput::deliver(KeyCode::Menu, false);
    EXPECT_EQ(heard, std::vector<std::string>{"front up 18"});
}
