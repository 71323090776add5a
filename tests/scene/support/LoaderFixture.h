#pragma once
// Node-loader tests: one node of a class read from a small scene file, with a sheet of frames
// ("ui/sheet.plist", 2 x 2 frames side by side: logo_0.png, logo_1.png, fx_boom_3.png,
// fx_boom_4.png) already in the sprite-frame cache, a loose picture "ui/pic.png" (4 x 8) and a
// sub-scene "Inner.lumivex" whose root is a plain node tagged 42. Property sources are written
// with the small helpers below.

#include <functional>
#include <string>
#include <utility>

#include "ReaderFixture.h"

namespace scenetest {

// Value sources, one per alternative used by the loaders.
std::string vInt(int v);
std::string vFloat(float v);
std::string vBool(bool v);
std::string vText(const std::string& text); // an index into the string table, written as text
std::string vVec2(float x, float y);
std::string vSize(float w, float h);
std::string vFrame(const std::string& sheet, const std::string& frameName);
std::string vColor3(int r, int g, int b);
std::string vColor4FVar(const engine::Color4F& color, const engine::Color4F& variance);
std::string vFlip(bool x, bool y);
std::string vBlend(int src, int dst);
std::string vBlockControl(const std::string& selector, int target, int events);
std::string vBlock(const std::string& selector, int target);
// A frame of the test sheet (or any cached frame), from the sprite-frame cache.
engine::SpriteFrame* sheetFrame(const std::string& name);
// One property: { "name": ..., "type": ..., "value": ... }.
std::string prop(const std::string& name, const std::string& type, const std::string& value);

class LoaderTest : public SceneReaderTest {
protected:
    void SetUp() override;

    // The root of a file whose root is of the class, with the properties (comma-separated
    // property sources).
    engine::Node* readRoot(const std::string& className, const std::string& properties,
                           engine::Ref* owner = nullptr);
    static engine::SpriteFrame* frame(const std::string& name) { return sheetFrame(name); }
    std::string logText() const;

private:
    int _reads = 0;
};

// One row of a loader's table: a node of the class with these properties, and what must hold.
struct LoaderRow {
    LoaderRow(std::string rowName, std::string nodeClass, std::string props,
              std::function<void(engine::Node*)> test, std::string log = "")
        : name(std::move(rowName)), className(std::move(nodeClass)), properties(std::move(props)),
          check(std::move(test)), expectedLog(std::move(log)) {}

    std::string name;
    std::string className;
    std::string properties;
    std::function<void(engine::Node*)> check;
    // Text the engine log must hold after the read ("" for: no "Unexpected property" line).
    std::string expectedLog;
};

class LoaderTable : public LoaderTest, public ::testing::WithParamInterface<LoaderRow> {};

std::string loaderRowName(const ::testing::TestParamInfo<LoaderRow>& info);

} // namespace scenetest
