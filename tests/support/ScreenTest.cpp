/*
 * Builds on the resource root fixture to run screens without shipped content: scene source text is
 * compiled into the test's folder, loaded through the game's node loaders and attached to a
 * running scene. The text builders at the end produce the JSON that putScene() compiles and show()
 * then loads. Sound goes to a recorder in place of the real layer.
 */
#include "support/ScreenTest.h"

#include "SceneTool.h"
#include "numbertext/NumberText.h"
#include "app/GameClassLoaders.h"
#include "ui/WqClassLoader.h"
#include "scene/NodeLoaderLibrary.h"
#include "scene/QORReader.h"

namespace apptest {

// The previous instance is destroyed first, as overwriting the pointer would leak it. The returned
// pointer is valid only until destroyInstance().
RecordingSound* RecordingSound::install() {
    QorWise::destroyInstance();
    auto* sound = new RecordingSound();
    QorWise::QW = sound; // freed by destroyInstance
    return sound;
}

// Both lists grow together, so the same index describes the same call. The completion is never
// called.
int RecordingSound::postEvent(const std::string& eventName, bool force, const Completion&) {
    posts.push_back(eventName);
    forced.push_back(force);
    return 0;
}

void ScreenTest::SetUp() {
    ResourceRootTest::SetUp();
    engine::UserDefault::getInstance()->reload(); // a fresh install in the new writable folder
    QORReader::releaseAllQORFileCache();
    NodeLoaderLibrary::destroyInstance();
    registerNodeLoaderLibrary(gameClassLoaders());
    sound = RecordingSound::install();

    scene = engine::Scene::create();
    auto* director = engine::Director::getInstance();
    director->runWithScene(scene);
    // A step of no time makes the new scene the running one before the test begins.
    director->step(0);
}

// The director and the autorelease pool let go of their nodes before the loaders and the file
// cache are dropped.
void ScreenTest::TearDown() {
    QorWise::destroyInstance();
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
    NodeLoaderLibrary::destroyInstance();
    QORReader::releaseAllQORFileCache();
    ResourceRootTest::TearDown();
}

// The .json path is only a name for the compiler; no such file is written. A failed assertion
// leaves this function but not the calling test.
void ScreenTest::putScene(const std::string& name, const std::string& json) {
    scenec::Diagnostics diag;
    std::string bytes;
    ASSERT_TRUE(scenec::SceneTool::compileText(json, root + name + ".json", {}, &bytes, diag)) << diag.text();
    put(name + ".lumivex", bytes);
}

engine::Node* ScreenTest::show(const std::string& name) {
    engine::Node* node = loadFromCCB(name.c_str(), nullptr);
    EXPECT_NE(node, nullptr) << name;
    if (node) scene->addChild(node);
    return node;
}

// Rounds up to whole frames: 0.04 s takes three steps, and 0 takes none.
void ScreenTest::run(float seconds) {
    const float frame = 1.0f / 60.0f;
    for (float t = 0; t < seconds; t += frame)
        engine::Director::getInstance()->step(frame);
}

// A sequence's id is its position in the list, so the first is 0. Names are inserted unescaped and
// must not contain quotes or backslashes.
std::string sceneSource(const std::string& className,
                        const std::vector<std::pair<std::string, float>>& sequences,
                        const std::vector<std::string>& children) {
    std::string text = R"({ "sequences": [ )";
    for (size_t i = 0; i < sequences.size(); ++i) {
        if (i) text += ", ";
        text += R"({ "sequenceId": )" + std::to_string(i) + R"(, "name": ")" + sequences[i].first +
                R"(", "duration": )" + numbertext::fixed(sequences[i].second) + " }";
    }
    text += R"( ], "root": { "className": ")" + className + R"(", "children": [ )";
    for (size_t i = 0; i < children.size(); ++i) {
        if (i) text += ", ";
        text += children[i];
    }
    return text + " ] } }";
}

std::string memberNode(const std::string& className, const std::string& memberName) {
    return R"({ "className": ")" + className +
           R"(", "memberVarAssignmentType": 1, "memberVarAssignmentName": ")" + memberName + R"(" })";
}

std::string memberSubScene(const std::string& fileName, const std::string& memberName) {
    return R"({ "className": "QORFile", "memberVarAssignmentType": 1, "memberVarAssignmentName": ")" +
           memberName +
           R"(", "properties": [ { "name": "qorFile", "type": "QORFile", "value": { "intvalue": ")" +
           fileName + R"(" } } ] })";
}

} // namespace apptest
