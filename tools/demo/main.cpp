// A headless run of the engine's core loop: one scene, one timer, a fixed clock.
#include <cstdlib>
#include <string>

#include "engine/engine.h"

int main(int argc, char** argv) {
    float seconds = 2.0f;
    // The bound i + 1 keeps argv[i + 1] a real argument, so a trailing --seconds without a value
    // is ignored; if repeated, the last one wins.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--seconds") seconds = static_cast<float>(std::atof(argv[i + 1]));
    auto* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::create("Merivand4"));
    director->getOpenGLView()->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
    auto* scene = engine::Scene::create();
    int ticks = 0;
    // The lambda holds ticks by reference, so ticks must stay alive for as long as the director
    // steps the scene.
    scene->schedule([&](float) { ++ticks; }, 0.5f, "demo::tick");
    director->runWithScene(scene);
    const float dt = 1.0f / 60.0f;
    for (float t = 0; t < seconds; t += dt)
        director->step(dt);
    engine::log("demo: %d ticks in %.1f s of frames", ticks, seconds);
    return ticks > 0 ? 0 : 1;
}
