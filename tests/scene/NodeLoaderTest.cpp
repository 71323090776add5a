// The loader base: what each property type does to a plain node, custom properties, base values
// of animated properties, sprite frames and textures, handler resolution, particle records and
// the layer loader.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "scene/QORAnimationManager.h"
#include "scene/SceneAssets.h"
#include "base/EngineConfig.h"
#include "support/ReaderFixture.h"

namespace {

using engine::Node;
using engine::Value;
using scenetest::Fallbacks;
using scenetest::FileBuilder;
using scenetest::RecordingLayer;
using PropertyType = QORReader::PropertyType;

class NodeLoaderTest : public scenetest::SceneReaderTest {
protected:
    // The root of a file whose root (of the class) has the given properties.
    Node* readRoot(const std::string& className, const std::string& properties,
                   const std::string& more = "") {
        const std::string timeline =
            more.empty() ? "" : R"("sequences": [ { "sequenceId": 0, "name": "Show", "duration": 1 } ], )";
        putScene("Props.lumivex", "{ " + timeline + R"("root": { "className": ")" + className +
                                      R"(", "properties": [ )" + properties + " ]" + more + " } }");
        return read("Props");
    }
};

// --- base handlers -----------------------------------------------------------------------------

struct HandlerRow {
    const char* name;
    const char* property;
    std::function<void(Node*)> check;
};

class BaseHandlers : public NodeLoaderTest, public ::testing::WithParamInterface<HandlerRow> {};

TEST_P(BaseHandlers, ApplyTheirNamesToThePlainNode) {
    Node* node = readRoot("CCNode", GetParam().property);
    ASSERT_NE(node, nullptr);
    GetParam().check(node);
    EXPECT_FALSE(logs.contains("Unexpected property"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BaseHandlers,
    ::testing::Values(
        HandlerRow{"AnchorPoint",
                   R"({ "name": "anchorPoint", "type": "Point", "value": { "vec2": { "x": 0.5, "y": 1 } } })",
                   [](Node* n) { EXPECT_EQ(n->getAnchorPoint(), engine::Vec2(0.5f, 1)); }},
        HandlerRow{"Scale",
                   R"({ "name": "scale", "type": "ScaleLock", "value": { "vec2": { "x": 1, "y": 1.5 } } })",
                   [](Node* n) {
                       EXPECT_FLOAT_EQ(n->getScaleX(), 1);
                       EXPECT_FLOAT_EQ(n->getScaleY(), 1.5f);
                   }},
        HandlerRow{"Skew",
                   R"({ "name": "skew", "type": "FloatXY", "value": { "vec2": { "x": 2, "y": -2 } } })",
                   [](Node* n) {
                       EXPECT_FLOAT_EQ(n->getSkewX(), 2);
                       EXPECT_FLOAT_EQ(n->getSkewY(), -2);
                   }},
        HandlerRow{"Rotation", R"({ "name": "rotation", "type": "Degrees", "value": { "floatvalue": 30 } })",
                   [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 30); }},
        HandlerRow{"RotationX",
                   R"({ "name": "rotationX", "type": "Degrees", "value": { "floatvalue": 12 } })",
                   [](Node* n) {
                       EXPECT_FLOAT_EQ(n->getRotationSkewX(), 12);
                       EXPECT_FLOAT_EQ(n->getRotationSkewY(), 0);
                   }},
        HandlerRow{"RotationY", R"({ "name": "rotationY", "type": "Degrees", "value": { "floatvalue": 8 } })",
                   [](Node* n) { EXPECT_FLOAT_EQ(n->getRotationSkewY(), 8); }},
        HandlerRow{
            "Color",
            R"({ "name": "color", "type": "Color3", "value": { "color3": { "r": 256, "g": -1, "b": 17 } } })",
            [](Node* n) { EXPECT_EQ(n->getColor(), engine::Color3B(0, 255, 17)); }},
        HandlerRow{"Visible", R"({ "name": "visible", "type": "Check", "value": { "boolvalue": false } })",
                   [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        HandlerRow{
            "IgnoreAnchor",
            R"({ "name": "ignoreAnchorPointForPosition", "type": "Check", "value": { "boolvalue": true } })",
            [](Node* n) { EXPECT_TRUE(n->isIgnoreAnchorPointForPosition()); }},
        HandlerRow{"CascadeColor",
                   R"({ "name": "cascadeColorEnabled", "type": "Check", "value": { "boolvalue": true } })",
                   [](Node* n) { EXPECT_TRUE(n->isCascadeColorEnabled()); }},
        HandlerRow{"TagAsInteger", R"({ "name": "tag", "type": "Integer", "value": { "intvalue": 7 } })",
                   [](Node* n) { EXPECT_EQ(n->getTag(), 7); }},
        HandlerRow{"TagAsAnimation", R"({ "name": "tag", "type": "Animation", "value": { "intvalue": 7 } })",
                   [](Node* n) { EXPECT_EQ(n->getTag(), 7); }}),
    [](const ::testing::TestParamInfo<HandlerRow>& info) { return std::string(info.param.name); });

TEST_F(NodeLoaderTest, ScalarPropertiesOfOtherNamesBecomeCustomProperties) {
    auto* screen = dynamic_cast<RecordingLayer*>(readRoot("RecordingLayer", R"(
        { "name": "level", "type": "Integer", "value": { "intvalue": -3 } },
        { "name": "combo", "type": "Animation", "value": { "intvalue": 4 } },
        { "name": "isHero", "type": "Check", "value": { "boolvalue": true } },
        { "name": "title", "type": "String", "value": { "intvalue": "Merivand" } },
        { "name": "damage", "type": "Float", "value": { "floatvalue": 0.5 } },
        { "name": "damage", "type": "Float", "value": { "floatvalue": 0.75 } })"));
    ASSERT_NE(screen, nullptr);
    auto& props = screen->customProperties;
    EXPECT_EQ(props["level"].getType(), Value::Type::INTEGER);
    EXPECT_EQ(props["level"].asInt(), -3);
    EXPECT_EQ(props["combo"].asInt(), 4);
    EXPECT_EQ(props["isHero"].getType(), Value::Type::BOOLEAN);
    EXPECT_EQ(props["title"].asString(), "Merivand");
    EXPECT_FLOAT_EQ(props["damage"].asFloat(), 0.75f); // the later property of a name wins
    EXPECT_EQ(screen->log.count("custom:damage"), 1u);
}

TEST_F(NodeLoaderTest, UnknownNamesAreLoggedAndTheReadGoesOn) {
    Node* node = readRoot("CCNode", R"(
        { "name": "spin", "type": "Degrees", "value": { "floatvalue": 3 } },
        { "name": "label", "type": "Text", "value": { "intvalue": "hi" } },
        { "name": "tag", "type": "Integer", "value": { "intvalue": 2 } })");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(logs.contains("Unexpected property: 'spin'!"));
    EXPECT_TRUE(logs.contains("Unexpected property: 'label'!"));
    EXPECT_EQ(node->getTag(), 2);
}

TEST_F(NodeLoaderTest, APropertyTypeOutsideTheTableIsLogged) {
    FileBuilder b;
    auto* root = b.node(nullptr, "CCNode");
    b.property(root, "mystery", static_cast<PropertyType>(40));
    b.property(root, "tag", PropertyType::Integer)->mutable_value()->set_intvalue(5);
    Node* node = readData(b.bytes());
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(logs.contains("Unexpected property type: '40'!"));
    EXPECT_EQ(node->getTag(), 5);
}

TEST_F(NodeLoaderTest, AValueOfAnotherKindReadsAsTheExpectedKindsDefault) {
    FileBuilder b;
    auto* root = b.node(nullptr, "CCNode");
    auto* position = b.property(root, "position", PropertyType::Position);
    position->mutable_value()->set_floatvalue(5);
    b.property(root, "rotation", PropertyType::Degrees)->mutable_value()->mutable_vec2()->set_x(9);
    Node* node = readData(b.bytes());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(node->getRotation(), 0);
}

// --- layers --------------------------------------------------------------------------------------

TEST_F(NodeLoaderTest, LayerSwitches) {
    Node* node = readRoot("CCLayer", R"(
        { "name": "isTouchEnabled", "type": "Check", "value": { "boolvalue": true } },
        { "name": "isAccelerometerEnabled", "type": "Check", "value": { "boolvalue": true } },
        { "name": "isKeyboardEnabled", "type": "Check", "value": { "boolvalue": true } },
        { "name": "isMouseEnabled", "type": "Check", "value": { "boolvalue": true } },
        { "name": "visible", "type": "Check", "value": { "boolvalue": false } })");
    auto* layer = dynamic_cast<engine::Layer*>(node);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(layer->isAccelerometerEnabled());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_TRUE(logs.lines().empty());
}

// --- base values ---------------------------------------------------------------------------------

TEST_F(NodeLoaderTest, AnimatedPropertiesRecordTheirBaseValues) {
    Node* node = readRoot("CCNode", R"(
        { "name": "position", "type": "Position", "value": { "position": { "x": 10, "y": 20, "referenceCorner": 1, "xUnit": 2, "yUnit": 0 } } },
        { "name": "scale", "type": "ScaleLock", "value": { "vec2": { "x": 2, "y": 3 } } },
        { "name": "opacity", "type": "Byte", "value": { "intvalue": 300 } },
        { "name": "color", "type": "Color3", "value": { "color3": { "r": 1, "g": 2, "b": 3 } } },
        { "name": "rotation", "type": "Degrees", "value": { "floatvalue": 45 } },
        { "name": "visible", "type": "Check", "value": { "boolvalue": true } },
        { "name": "tag", "type": "Integer", "value": { "intvalue": 1 } })",
                          R"(, "animatedProperties": [ { "sequenceId": 0, "properties": [
            { "type": "Position", "name": "position", "keyframes": [ { "time": 0, "value": { "vec2": {} } } ] },
            { "type": "ScaleLock", "name": "scale", "keyframes": [] },
            { "type": "Byte", "name": "opacity", "keyframes": [] },
            { "type": "Color3", "name": "color", "keyframes": [] },
            { "type": "Degrees", "name": "rotation", "keyframes": [] },
            { "type": "Check", "name": "visible", "keyframes": [] } ] } ])");
    ASSERT_NE(node, nullptr);
    QORAnimationManager* manager = QORAnimationManager::fromNode(node);
    ASSERT_NE(manager, nullptr);
    const engine::ValueMap* base = manager->getBaseValues(node);
    ASSERT_NE(base, nullptr);

    const auto& position = base->at("position").asValueVector();
    ASSERT_EQ(position.size(), 5u);
    EXPECT_EQ(position[0], Value(10.0f));
    EXPECT_EQ(position[1], Value(20.0f));
    EXPECT_EQ(position[2], Value(1));
    EXPECT_EQ(position[3], Value(2));
    EXPECT_EQ(position[4], Value(0));
    EXPECT_EQ(base->at("scale"), Value(engine::ValueVector{Value(2.0f), Value(3.0f), Value(0)}));
    EXPECT_EQ(base->at("opacity"), Value(static_cast<unsigned char>(44)));
    EXPECT_EQ(base->at("color").asValueMap().at("b"), Value(static_cast<unsigned char>(3)));
    EXPECT_EQ(base->at("rotation"), Value(45.0f));
    EXPECT_EQ(base->at("visible"), Value(true));
    EXPECT_EQ(base->count("tag"), 0u); // not animated
}

// --- sprite frames and textures ----------------------------------------------------------------

TEST_F(NodeLoaderTest, ASpriteFrameComesFromItsSheetWhichIsLoadedOnce) {
    putSheet("ui/sheet.plist", {"logo_0.png", "logo_1.png"});
    int sheetReads = 0;
    engine::FileUtils::getInstance()->setReadHook([&](const std::string& path, engine::Data&) {
        sheetReads += path.size() >= 11 && path.compare(path.size() - 11, 11, "sheet.plist") == 0;
    });
    Node* node = readRoot("Probe", R"(
        { "name": "displayFrame", "type": "SpriteFrame", "value": { "spriteframe": { "spriteSheet": "ui/sheet.plist", "spriteFrameName": "logo_0.png" } } },
        { "name": "other", "type": "SpriteFrame", "value": { "spriteframe": { "spriteSheet": "ui/sheet.plist", "spriteFrameName": "logo_1.png" } } })");
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(probe->frames.size(), 2u);
    auto* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(probe->frames[0], frames->getSpriteFrameByName("logo_0.png"));
    EXPECT_EQ(probe->frames[1], frames->getSpriteFrameByName("logo_1.png"));
    EXPECT_NE(probe->frames[0], nullptr);
    EXPECT_EQ(sheetReads, 1);
}

TEST_F(NodeLoaderTest, AFrameMissingFromItsSheetFallsBackToTheStandInPicture) {
    putSheet("ui/sheet.plist", {"logo_0.png"});
    Node* node = readRoot("Probe", R"(
        { "name": "displayFrame", "type": "SpriteFrame", "value": { "spriteframe": { "spriteSheet": "ui/sheet.plist", "spriteFrameName": "gone.png" } } })");
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(probe->frames.size(), 1u);
    EXPECT_EQ(probe->frames[0], nullptr);

    putPng("empty.png", 4, 3);
    EngineConfig::setDefaultEmptyPic("empty.png");
    probe->frames.clear();
    ASSERT_NE(read("Props"), nullptr);
    ASSERT_EQ(probe->frames.size(), 1u);
    ASSERT_NE(probe->frames[0], nullptr);
    EXPECT_EQ(probe->frames[0]->getRect(), engine::Rect(0, 0, 4, 3));
}

TEST_F(NodeLoaderTest, AFrameWithoutSheetIsLookedUpByNameThenAsAPicture) {
    putPng("solo.png", 3, 5);
    Node* node = readRoot("Probe", R"(
        { "name": "a", "type": "SpriteFrame", "value": { "spriteframe": { "spriteSheet": "", "spriteFrameName": "solo.png" } } },
        { "name": "b", "type": "SpriteFrame", "value": { "spriteframe": { "spriteSheet": "", "spriteFrameName": "" } } })");
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(probe->frames.size(), 2u);
    ASSERT_NE(probe->frames[0], nullptr);
    EXPECT_EQ(probe->frames[0]->getRect(), engine::Rect(0, 0, 3, 5));
    EXPECT_EQ(probe->frames[1], nullptr); // an empty name gives no frame
}

TEST_F(NodeLoaderTest, IgnoringSheetPathsFindsCachedFramesWithoutTheSheet) {
    putSheet("real.plist", {"hero.png"});
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("real.plist");
    SceneAssets::setIgnoreScenePath(true);
    Node* node = readRoot("Probe", R"(
        { "name": "displayFrame", "type": "SpriteFrame", "value": { "spriteframe": { "spriteSheet": "nowhere.plist", "spriteFrameName": "hero.png" } } })");
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(probe->frames.size(), 1u);
    EXPECT_EQ(probe->frames[0], engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("hero.png"));
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("nowhere.plist"));
}

TEST_F(NodeLoaderTest, ATextureNamingACachedFrameGoesToTheSpriteFrameHandler) {
    putSheet("real.plist", {"hero.png"});
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("real.plist");
    Node* node = readRoot("Probe", R"(
        { "name": "texture", "type": "Texture", "value": { "intvalue": "hero.png" } },
        { "name": "texture", "type": "Texture", "value": { "intvalue": "missing.png" } })");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(probe->log.calls, (std::vector<std::string>{"spriteFrame:texture", "texture:texture"}));
    EXPECT_EQ(probe->frames.at(0), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("hero.png"));
    EXPECT_EQ(probe->textures.at(0), nullptr);
}

// A scene file names its pictures, sheets, fonts and sub-scenes below its root: a name that climbs
// out of it (or is absolute) fails that property, even when the file it names exists.
TEST_F(NodeLoaderTest, FileNamesThatLeaveTheSceneRootFailTheirProperty) {
    putPng("outside.png", 2, 2); // <root>/outside.png
    putPng("ui/inside.png", 2, 2);
    Node* node = readRoot("Probe", R"(
        { "name": "texture", "type": "Texture", "value": { "intvalue": "ui/../../outside.png" } },
        { "name": "texture", "type": "Texture", "value": { "intvalue": "ui/inside.png" } },
        { "name": "displayFrame", "type": "SpriteFrame", "value": { "spriteframe": { "spriteSheet": "../sheet.plist", "spriteFrameName": "hero.png" } } })");
    ASSERT_NE(node, nullptr);
    // The escaping texture reaches its handler empty; the one inside is read (as a picture frame).
    EXPECT_EQ(probe->log.calls, (std::vector<std::string>{"texture:texture", "spriteFrame:texture",
                                                          "spriteFrame:displayFrame"}));
    EXPECT_EQ(probe->textures.at(0), nullptr);
    EXPECT_NE(probe->frames.at(0), nullptr);
    EXPECT_EQ(probe->frames.at(1), nullptr);
    EXPECT_TRUE(logs.contains("file name 'ui/../../outside.png'"));
    EXPECT_TRUE(logs.contains("(sheet '../sheet.plist') leaves the scene root"));
}

TEST_F(NodeLoaderTest, AnAnimatedSpriteFrameIsRecordedAsTheBaseObject) {
    putSheet("ui/sheet.plist", {"logo_0.png"});
    Node* node = readRoot("Probe", R"(
        { "name": "displayFrame", "type": "SpriteFrame", "value": { "spriteframe": { "spriteSheet": "ui/sheet.plist", "spriteFrameName": "logo_0.png" } } })",
                          R"(, "animatedProperties": [ { "sequenceId": 0, "properties": [
            { "type": "SpriteFrame", "name": "displayFrame", "keyframes": [] } ] } ])");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(QORAnimationManager::fromNode(node)->getObject(node, "displayFrame"), probe->frames.at(0));
}

// --- handlers by name ----------------------------------------------------------------------------

TEST_F(NodeLoaderTest, BlocksResolveOnTheirTargetThenOnTheFallback) {
    putScene(
        "Blocks.lumivex",
        R"({ "root": { "className": "RecordingLayer", "children": [ { "className": "Probe", "properties": [
        { "name": "rootTap", "type": "Block", "value": { "block": { "selectorName": "onTap", "selectorTarget": 1 } } },
        { "name": "fallbackTap", "type": "Block", "value": { "block": { "selectorName": "onOther", "selectorTarget": 1 } } },
        { "name": "unnamed", "type": "Block", "value": { "block": { "selectorName": "", "selectorTarget": 1 } } },
        { "name": "nowhere", "type": "Block", "value": { "block": { "selectorName": "onTap", "selectorTarget": 0 } } },
        { "name": "ownerPress", "type": "BlockControl", "value": { "block_control": { "selectorName": "onPress", "selectorTarget": 2, "controlEvents": 32 } } },
        { "name": "unknownPress", "type": "BlockControl", "value": { "block_control": { "selectorName": "onMissing", "selectorTarget": 2, "controlEvents": 1 } } }
      ] } ] } })");
    Fallbacks fallbacks;
    fallbacks.resolvableName = "onOther";
    RecordingLayer* owner = RecordingLayer::create();
    auto* screen = dynamic_cast<RecordingLayer*>(read("Blocks", owner, &fallbacks));
    ASSERT_NE(screen, nullptr);

    // Every block reaches its handler, resolved or not; a control block only when resolved.
    EXPECT_EQ(probe->log.calls,
              (std::vector<std::string>{"block:rootTap", "block:fallbackTap", "block:unnamed",
                                        "block:nowhere", "blockControl:ownerPress"}));
    ASSERT_EQ(probe->blocks.size(), 4u);
    ASSERT_TRUE(probe->blocks[0].selMenuHandler);
    EXPECT_EQ(probe->blocks[0].target, screen);
    probe->blocks[0].selMenuHandler(nullptr);
    EXPECT_EQ(screen->log.count("tapped"), 1u);
    ASSERT_TRUE(probe->blocks[1].selMenuHandler);
    EXPECT_EQ(probe->blocks[1].target, screen); // the fall-back resolves against the same target
    probe->blocks[1].selMenuHandler(nullptr);
    EXPECT_EQ(fallbacks.log.count("fallback tapped"), 1u);
    EXPECT_FALSE(probe->blocks[2].selMenuHandler);
    EXPECT_FALSE(probe->blocks[3].selMenuHandler);

    ASSERT_EQ(probe->controlBlocks.size(), 1u);
    EXPECT_EQ(probe->controlBlocks[0].target, owner);
    EXPECT_EQ(probe->controlBlocks[0].controlEvents, 32);
    probe->controlBlocks[0].selControlHandler(nullptr, 32);
    EXPECT_EQ(owner->log.count("pressed 32"), 1u);
    // Empty names and missing targets are not even asked.
    EXPECT_EQ(screen->log.count("menu:"), 0u);
    EXPECT_EQ(fallbacks.log.count("control:onMissing"), 1u);
}

// --- particle records ----------------------------------------------------------------------------

TEST_F(NodeLoaderTest, ParticleRecordsAreCopiedFieldByFieldWithTheirLowBits) {
    Node* node = readRoot("Probe", R"(
        { "name": "startSize", "type": "MinMaxCurveData", "value": { "minmaxcurvedata": {
            "scalar": 2.5, "minMaxState": 3,
            "maxcurve": { "keyframes": [ { "time": 0, "value": 1, "inSlope": 2, "outSlope": 3 } ], "preInfinity": 2, "postInfinity": 4 } } } },
        { "name": "startColor", "type": "MinMaxGradientData", "value": { "minmaxgradientdata": {
            "maxgradient": { "colorKeys": [ { "time": 70000, "color": { "r": 256, "g": 255, "b": -1 } } ],
                             "alphaKeys": [ { "time": 65535, "alpha": 300 } ] },
            "maxcolor": { "r": 255, "g": 200, "b": 100, "a": 511 }, "minMaxState": 2 } } },
        { "name": "emission", "type": "EmissionData", "value": { "emissiondata": { "bursts": [
            { "time": 0.5, "count": 70000 }, { "time": 1, "count": 30 } ] } } })");
    ASSERT_NE(node, nullptr);

    ASSERT_EQ(probe->curves.size(), 1u);
    const QLP::MinMaxCurveData& curve = probe->curves[0];
    EXPECT_FLOAT_EQ(curve.scalar, 2.5f);
    EXPECT_EQ(curve.mode, 3);
    ASSERT_EQ(curve.maxCurve.keys.size(), 1u);
    EXPECT_FLOAT_EQ(curve.maxCurve.keys[0].outSlope, 3);
    EXPECT_EQ(curve.maxCurve.keys[0].reserved, 0);
    EXPECT_EQ(curve.maxCurve.preInfinity, 2);
    EXPECT_EQ(curve.maxCurve.postInfinity, 4);
    EXPECT_TRUE(curve.minCurve.keys.empty()); // absent: an empty curve with modes 0
    EXPECT_EQ(curve.minCurve.preInfinity, 0);

    ASSERT_EQ(probe->gradients.size(), 1u);
    const QLP::MinMaxGradientData& gradient = probe->gradients[0];
    ASSERT_EQ(gradient.maxGradient.colorKeys.size(), 1u);
    EXPECT_EQ(gradient.maxGradient.colorKeys[0].time, 4464);
    EXPECT_EQ(gradient.maxGradient.colorKeys[0].r, 0);
    EXPECT_EQ(gradient.maxGradient.colorKeys[0].b, 255);
    EXPECT_EQ(gradient.maxGradient.alphaKeys.at(0).time, 65535);
    EXPECT_EQ(gradient.maxGradient.alphaKeys.at(0).alpha, 300);
    EXPECT_EQ(gradient.maxColor, engine::Color4B(255, 200, 100, 255));
    EXPECT_EQ(gradient.minColor, engine::Color4B(0, 0, 0, 0)); // absent colour
    EXPECT_EQ(gradient.mode, 2);

    ASSERT_EQ(probe->emissions.size(), 1u);
    ASSERT_EQ(probe->emissions[0].bursts.size(), 2u);
    EXPECT_EQ(probe->emissions[0].bursts[0].count, 4464);
    EXPECT_FLOAT_EQ(probe->emissions[0].bursts[0].time, 0.5f);
    EXPECT_EQ(probe->emissions[0].bursts[1].count, 30);
}

// --- units ---------------------------------------------------------------------------------------

TEST(NodeLoaderUnits, ScaledUnitsUseTheResolutionScaleAndTheMainScale) {
    const engine::Size container(200, 100);
    QORReader::setResolutionScale(2);
    EXPECT_EQ(NodeLoader::getAbsolutePosition(3, 5, {10, 20}, 0, 0, 1, container), engine::Vec2(20, 120));
    EXPECT_EQ(NodeLoader::getAbsolutePosition(3, 5, {50, 50}, 0, 2, 2, container), engine::Vec2(100, 50));
    EXPECT_EQ(NodeLoader::getAbsoluteSize(3, 5, {10, 10}, 1, 3, container), engine::Size(60, 80));
    EXPECT_EQ(NodeLoader::getAbsoluteSize(3, 5, {10, 10}, 4, 0, container), engine::Size(140, 20));
    QORReader::setResolutionScale(1);
    EXPECT_EQ(NodeLoader::getAbsolutePosition(1, 1, {10, 20}, 1, 0, 0, engine::Size(0, 100)),
              engine::Vec2(10, 80));
    EXPECT_EQ(NodeLoader::getAbsoluteSize(1, 1, {10, 10}, 3, 0, engine::Size(300, 0)), engine::Size(290, 10));
}

} // namespace
