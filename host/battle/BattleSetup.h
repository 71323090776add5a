#pragma once
// What a headless battle needs before `LevelManager::startGame`, as the test runner and the
// level benchmark set it: the random seed, a GL view of the window's size on the game's design
// resolution, the game database, the user group and the switches a run chooses. The resource
// root and the writable folder are the caller's (the built content, a folder of its own).
//
// Engine thread only.

#include <cstdint>

namespace battleharness {

struct BattleSetup {
    uint32_t seed = 1;
    float dt = 1.0f / 60.0f;
    float width = 640, height = 1280; // the window; the design width stays 640
    int userGroup = 2;
    bool tutorialSeen = true; // the three-choice tutorial's flag
    bool safe = false;        // the plane takes no damage
    bool screens = true;      // the game's screen switcher is there: a battle's end shows the map

    // Applies all of it, with the screens' loaders registered and an empty scene running.
    void apply() const;
};

} // namespace battleharness
