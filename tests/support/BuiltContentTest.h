#pragma once
// Tests over the built sample content (build/assets): a fresh install each, the engine's file
// layer, caches and director as a new process has them, and the Java side at its defaults.

#include <string>

#include "support/AppTest.h"

namespace engine {
class Scene;
}

namespace apptest {

class BuiltContentTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The engine as a new process has it, over the built content, with the same writable
    // directory.
    static void resetEngine();
    // One frame, with the pictures being decoded handed over first.
    static void frame(float dt = 1.0f / 60.0f);
    static void frames(int count);
    // The director's running scene (none before the first frame after a run).
    static engine::Scene* runningScene();
};

} // namespace apptest
