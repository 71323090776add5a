/*
 * Writes node properties as JSON text and turns them into a live node whose state can be checked.
 * Each value helper gives one value object, prop wraps it with a name and a type, and readRoot
 * places the joined properties in a one-node scene that the reader fixture compiles and reads.
 * SetUp lays out the window, frames, picture and sub-scene that such properties can refer to. The
 * table test takes every row along this path, then runs the row's own check and looks at the log.
 */
#include "LoaderFixture.h"

#include <sstream>

namespace scenetest {

namespace {
// Stream formatting gives the short form with up to six significant digits: 0.5 becomes 0.5, where
// std::to_string would write 0.500000.
std::string number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
// Nothing is escaped, so the text must not contain quotes or backslashes.
std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}
} // namespace

std::string vInt(int v) {
    return R"({ "intvalue": )" + std::to_string(v) + " }";
}
std::string vFloat(float v) {
    return R"({ "floatvalue": )" + number(v) + " }";
}
std::string vBool(bool v) {
    return std::string(R"({ "boolvalue": )") + (v ? "true" : "false") + " }";
}
// Uses the same key as vInt but with a quoted string: vText("a") gives { "intvalue": "a" }.
std::string vText(const std::string& text) {
    return R"({ "intvalue": )" + quoted(text) + " }";
}
std::string vVec2(float x, float y) {
    return R"({ "vec2": { "x": )" + number(x) + R"(, "y": )" + number(y) + " } }";
}
std::string vSize(float w, float h) {
    return R"({ "size": { "width": )" + number(w) + R"(, "height": )" + number(h) + " } }";
}
std::string vFrame(const std::string& sheet, const std::string& frameName) {
    return R"({ "spriteframe": { "spriteSheet": )" + quoted(sheet) + R"(, "spriteFrameName": )" +
           quoted(frameName) + " } }";
}
std::string vColor3(int r, int g, int b) {
    return R"({ "color3": { "r": )" + std::to_string(r) + R"(, "g": )" + std::to_string(g) + R"(, "b": )" +
           std::to_string(b) + " } }";
}
// The first color fills r to a, the second fills the Var keys.
std::string vColor4FVar(const engine::Color4F& c, const engine::Color4F& v) {
    return R"({ "color4fvar": { "r": )" + number(c.r) + R"(, "g": )" + number(c.g) + R"(, "b": )" +
           number(c.b) + R"(, "a": )" + number(c.a) + R"(, "rVar": )" + number(v.r) + R"(, "gVar": )" +
           number(v.g) + R"(, "bVar": )" + number(v.b) + R"(, "aVar": )" + number(v.a) + " } }";
}
std::string vFlip(bool x, bool y) {
    return std::string(R"({ "flip": { "flipX": )") + (x ? "true" : "false") + R"(, "flipY": )" +
           (y ? "true" : "false") + " } }";
}
std::string vBlend(int src, int dst) {
    return R"({ "mode": { "src": )" + std::to_string(src) + R"(, "dst": )" + std::to_string(dst) + " } }";
}
std::string vBlockControl(const std::string& selector, int target, int events) {
    return R"({ "block_control": { "selectorName": )" + quoted(selector) + R"(, "selectorTarget": )" +
           std::to_string(target) + R"(, "controlEvents": )" + std::to_string(events) + " } }";
}
std::string vBlock(const std::string& selector, int target) {
    return R"({ "block": { "selectorName": )" + quoted(selector) + R"(, "selectorTarget": )" +
           std::to_string(target) + " } }";
}
std::string prop(const std::string& name, const std::string& type, const std::string& value) {
    return R"({ "name": )" + quoted(name) + R"(, "type": )" + quoted(type) + R"(, "value": )" + value + " }";
}

void LoaderTest::SetUp() {
    // The base SetUp resets the Director, the file utilities and the caches, so it has to run
    // before the window and the files below are set up.
    SceneReaderTest::SetUp();
    // A window, so that nodes sized to it by default differ from nodes the loaders resize.
    auto* view = engine::GLView::create("loaders");
    view->setFrameSize(640, 1280);
    // Design and frame size are equal, so the fixed-width policy scales by 1 and the window
    // measures 640 x 1280.
    view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
    engine::Director::getInstance()->setOpenGLView(view);
    // The sheet has to be on disk before the next line loads its frames by path.
    putSheet("ui/sheet.plist", {"logo_0.png", "logo_1.png", "fx_boom_3.png", "fx_boom_4.png"});
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist");
    putPng("ui/pic.png", 4, 8);
    putScene("Inner.lumivex", R"({ "root": { "className": "CCNode", "properties": [ )" +
                                  prop("tag", "Integer", vInt(42)) + " ] } }");
}

engine::Node* LoaderTest::readRoot(const std::string& className, const std::string& properties,
                                   engine::Ref* owner) {
    // A new name per read: the reader keeps the bytes of every file it has read.
    const std::string name = "Props" + std::to_string(++_reads);
    // The first read writes "Props1.lumivex", the second "Props2.lumivex". The name is passed to
    // read without its extension.
    putScene(name + ".lumivex", R"({ "root": { "className": )" + quoted(className) + R"(, "properties": [ )" +
                                    properties + " ] } }");
    return read(name, owner);
}

engine::SpriteFrame* sheetFrame(const std::string& name) {
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

std::string LoaderTest::logText() const {
    std::string text;
    for (const std::string& line : logs.lines())
        text += line + "\n";
    return text;
}

// The row name becomes part of the test's name, so it must be unique within its table and hold
// only letters, digits and underscores.
std::string loaderRowName(const ::testing::TestParamInfo<LoaderRow>& info) {
    return info.param.name;
}

// Each loader's test file instantiates the table with its rows.
TEST_P(LoaderTable, TurnsTheFilePropertiesIntoTheNodeState) {
    const LoaderRow& row = GetParam();
    engine::Node* node = readRoot(row.className, row.properties);
    // Stops here on a failed read, because the row's check is handed the node and may dereference
    // it.
    ASSERT_NE(node, nullptr);
    row.check(node);
    // A row with an expected text is checked for that text alone; the search for "Unexpected
    // property" applies only to rows without one.
    if (row.expectedLog.empty())
        EXPECT_FALSE(logs.contains("Unexpected property")) << logText();
    else
        EXPECT_TRUE(logs.contains(row.expectedLog)) << logText();
}

} // namespace scenetest
