#pragma once
// Tests of one menu screen over the built sample content: a 640 x 1280 screen, a copy of the
// sample game database with the player tables, the analytics events and the new-item list
// emptied, a sound layer that records its posts and an empty running scene.

#include <string>

#include "engine/TouchInput.h"
#include "support/BuiltContentTest.h"
#include "support/ScreenTest.h"

class WqCoreLayer;

namespace screenstest {

// The sequence a layer is playing; empty when none.
std::string playing(WqCoreLayer* layer);
// The sequence playing, or else the last one played to its end.
std::string shows(WqCoreLayer* layer);
// The text of a label member; "<none>" without one.
std::string text(WqCoreLayer* layer, const char* label);
// How many analytics events of the name were tracked.
size_t events(const char* name);
// One finger (id 1) through the engine's touch input, at a point of the design space.
void touch(engine::TouchPhase phase, const engine::Vec2& at);

class MenuScreenTest : public apptest::BuiltContentTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of the given step covering the seconds.
    static void run(float seconds, float step = 1.0f / 60.0f);
    // How often the sound layer was asked for the event.
    size_t posted(const std::string& event) const;

    engine::Scene* scene = nullptr;
    apptest::RecordingSound* sound = nullptr;
};

} // namespace screenstest
