#pragma once
// Tests of the screens: a resource root of their own with scene files compiled from source
// text, a fresh settings store, a fresh shared loader registry holding the game's screen
// loaders, a running scene, and a sound layer that records what is posted.

#include <memory>
#include <string>
#include <vector>

#include "support/ResourceRootTest.h"
#include "ui/WqCoreLayer.h"
#include "engine/engine.h"
#include "sound/QorWise.h"

namespace apptest {

// A sound layer that only records what is posted; installed as the layer's instance while the
// test runs.
class RecordingSound : public QorWise {
public:
    static RecordingSound* install();
    int postEvent(const std::string& eventName, bool force, const Completion& completion) override;

    std::vector<std::string> posts;
    std::vector<bool> forced;
};

class ScreenTest : public ResourceRootTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Compiles source text into <root>/<name>.lumivex (sub-scenes first).
    void putScene(const std::string& name, const std::string& json);
    // Reads a scene file through the shared registry and adds its root to the running scene.
    engine::Node* show(const std::string& name);
    // Director steps of 1/60 s covering the given seconds.
    void run(float seconds);

    engine::Scene* scene = nullptr;
    RecordingSound* sound = nullptr;
};

// A scene source whose root has the class name, the given sequences (name, seconds) and the
// given children (source text of nodes).
std::string sceneSource(const std::string& className,
                        const std::vector<std::pair<std::string, float>>& sequences,
                        const std::vector<std::string>& children = {});
// A child node bound to the document root under a member name.
std::string memberNode(const std::string& className, const std::string& memberName);
// A child that hosts another scene file, bound to the document root under a member name.
std::string memberSubScene(const std::string& fileName, const std::string& memberName);

} // namespace apptest
