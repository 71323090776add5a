// Loaders of the engine's quad particle system and of the game's forked one: the same emitter
// settings under the same names, and the textures each takes.

#include <vector>

#include <gtest/gtest.h>

#include "base/VktParticleSystemQuad.h"
#include "engine/engine.h"
#include "support/LoaderFixture.h"

namespace {

using engine::Node;
using namespace scenetest;

// The cast goes by dynamic type, so a loader that built some other class is caught here, and the
// message gives that node's own description, or "none" for a null node. The expectation is not
// fatal: the result is returned either way, null after a failed cast.
template <class System> System* systemOf(Node* node) {
    auto* system = dynamic_cast<System*>(node);
    EXPECT_NE(system, nullptr) << "the node is a " << (node ? node->getDescription() : "none");
    return system;
}

// The sheet is 8 x 2 with four frames of 2 x 2: logo_1.png spans u 0.25 .. 0.5.
template <class System> void expectFrameOfTheSheet(Node* node) {
    System* system = systemOf<System>(node);
    ASSERT_NE(system->getTexture(), nullptr);
    // Sharing the sheet's texture is not enough, since a system that showed the whole sheet would
    // share it too; the corners tell the two apart.
    EXPECT_EQ(system->getTexture(), sheetFrame("logo_1.png")->getTexture());
    const engine::Tex2F* corners = system->getCornerTexCoords(); // top-left first
    // The frame starts 2 pixels into a sheet 8 wide, 2 / 8 = 0.25, and ends at 4 / 8 = 0.5. Corner
    // 2 lies on the right-hand edge.
    EXPECT_FLOAT_EQ(corners[0].u, 0.25f);
    EXPECT_FLOAT_EQ(corners[2].u, 0.5f);
}

// For a picture that is no cached frame: u has to run from 0 at the left edge to 1 at the right,
// where a frame of the sheet would give a narrower span.
template <class System> void expectWholeTexture(Node* node) {
    System* system = systemOf<System>(node);
    ASSERT_NE(system->getTexture(), nullptr);
    const engine::Tex2F* corners = system->getCornerTexCoords();
    EXPECT_FLOAT_EQ(corners[0].u, 0);
    EXPECT_FLOAT_EQ(corners[2].u, 1);
}

// The rows both particle loaders share.
template <class System> std::vector<LoaderRow> emitterRows(const std::string& className) {
    using Getter = float (System::*)() const;
    // name is the property as the scene file spells it and rowName its capitalised form, which
    // starts the test's name. The two getters are member pointers of exactly the type Getter, so
    // System has to offer each as a const method without arguments that returns float.
    struct Pair {
        const char* name;
        const char* rowName;
        Getter value;
        Getter variance;
    };
    const Pair pairs[] = {
        {"life", "Life", &System::getLife, &System::getLifeVar},
        {"startSize", "StartSize", &System::getStartSize, &System::getStartSizeVar},
        {"endSize", "EndSize", &System::getEndSize, &System::getEndSizeVar},
        {"startSpin", "StartSpin", &System::getStartSpin, &System::getStartSpinVar},
        {"endSpin", "EndSpin", &System::getEndSpin, &System::getEndSpinVar},
        {"angle", "Angle", &System::getAngle, &System::getAngleVar},
        {"speed", "Speed", &System::getSpeed, &System::getSpeedVar},
        {"tangentialAccel", "TangentialAccel", &System::getTangentialAccel, &System::getTangentialAccelVar},
        {"radialAccel", "RadialAccel", &System::getRadialAccel, &System::getRadialAccelVar},
        {"startRadius", "StartRadius", &System::getStartRadius, &System::getStartRadiusVar},
        {"endRadius", "EndRadius", &System::getEndRadius, &System::getEndRadiusVar},
        {"rotatePerSecond", "RotatePerSecond", &System::getRotatePerSecond, &System::getRotatePerSecondVar},
    };
    std::vector<LoaderRow> rows;
    // One row for each pair, all fed the same vector: x = 2 is the value, y = 0.5 the variance. As
    // the numbers differ, a loader that swapped them would fail. The check runs after this
    // function has returned, so the lambda holds its own copy of pair and not a reference into the
    // local array.
    for (const Pair& pair : pairs)
        rows.push_back(LoaderRow{pair.rowName + std::string("AndItsVariance"), className,
                                 prop(pair.name, "FloatVar", vVec2(2, 0.5f)), [pair](Node* n) {
                                     System* system = systemOf<System>(n);
                                     EXPECT_FLOAT_EQ((system->*pair.value)(), 2);
                                     EXPECT_FLOAT_EQ((system->*pair.variance)(), 0.5f);
                                 }});

    // Four different colours, so a setter that mixed up start and end, or a colour and its
    // variance, shows up in the comparison. The row below captures them by value because it
    // outlives these locals.
    const engine::Color4F start(1, 0.5f, 0.25f, 1), startVar(0.1f, 0.2f, 0.3f, 0.4f);
    const engine::Color4F end(0, 0, 1, 0.5f), endVar(0, 0.1f, 0, 0.2f);
    const std::vector<LoaderRow> more = {
        {"ModeAndPositionType", className,
         prop("emitterMode", "IntegerLabeled", vInt(1)) + ", " +
             prop("positionType", "IntegerLabeled", vInt(2)),
         [](Node* n) {
             // The file stores plain integers, and the loader has to turn them into the system's
             // enumerators: 1 becomes RADIUS and 2 becomes GROUPED.
             EXPECT_EQ(systemOf<System>(n)->getEmitterMode(), System::Mode::RADIUS);
             EXPECT_EQ(systemOf<System>(n)->getPositionType(), System::PositionType::GROUPED);
         }},
        {"PositionVarianceAndGravity", className,
         prop("posVar", "Point", vVec2(3, 4)) + ", " + prop("gravity", "Point", vVec2(5, -6)),
         [](Node* n) {
             EXPECT_EQ(systemOf<System>(n)->getPosVar(), engine::Vec2(3, 4));
             EXPECT_EQ(systemOf<System>(n)->getGravity(), engine::Vec2(5, -6));
         }},
        // The count first: the fork derives a rate from a new count unless the build's switch says not.
        {"CountRateAndDuration", className,
         prop("totalParticles", "Integer", vInt(40)) + ", " + prop("emissionRate", "Float", vFloat(30)) +
             ", " + prop("duration", "Float", vFloat(2.5f)),
         [](Node* n) {
             // The explicit 30 is written after the 40 and so stands even where a new count
             // derives a rate; in the other order the derived rate could replace it.
             EXPECT_FLOAT_EQ(systemOf<System>(n)->getEmissionRate(), 30);
             EXPECT_FLOAT_EQ(systemOf<System>(n)->getDuration(), 2.5f);
             EXPECT_EQ(systemOf<System>(n)->getTotalParticles(), 40);
         }},
        // Counts come from files a download can replace: kept to what a pool may hold.
        {"AHugeCountIsCapped", className, prop("totalParticles", "Integer", vInt(50000)),
         [](Node* n) { EXPECT_EQ(systemOf<System>(n)->getTotalParticles(), 10000); },
         "asks for 50000 particles; capped at 10000"},
        {"ANegativeCountIsRefused", className, prop("totalParticles", "Integer", vInt(-5)),
         [](Node* n) { EXPECT_GE(systemOf<System>(n)->getTotalParticles(), 0); },
         "asks for -5 particles; refused"},
        {"ColoursAndTheirVariances", className,
         prop("startColor", "Color4FVar", vColor4FVar(start, startVar)) + ", " +
             prop("endColor", "Color4FVar", vColor4FVar(end, endVar)),
         [=](Node* n) {
             System* system = systemOf<System>(n);
             EXPECT_EQ(system->getStartColor(), start);
             EXPECT_EQ(system->getStartColorVar(), startVar);
             EXPECT_EQ(system->getEndColor(), end);
             EXPECT_EQ(system->getEndColorVar(), endVar);
         }},
        {"EmitFirstFrameAndBlendFunc", className,
         prop("emitFirstFrameEnabled", "Check", vBool(true)) + ", " +
             prop("blendFunc", "BlendFunc", vBlend(770, 1)),
         [](Node* n) {
             EXPECT_TRUE(systemOf<System>(n)->isEmitFirstFrameEnabled());
             EXPECT_EQ(systemOf<System>(n)->getBlendFunc(), (engine::BlendFunc{770, 1}));
         }},
        {"TextureNamingACachedFrameTakesItsRectangle", className,
         prop("texture", "Texture", vText("logo_1.png")), expectFrameOfTheSheet<System>},
        {"TextureNamingAPictureTakesTheWholeTexture", className,
         prop("texture", "Texture", vText("ui/pic.png")), expectWholeTexture<System>},
        {"AMissingTextureLeavesTheSystemWithout", className, prop("texture", "Texture", vText("ui/none.png")),
         [](Node* n) { EXPECT_EQ(systemOf<System>(n)->getTexture(), nullptr); }},
        {"OtherPairsAreUnexpected", className, prop("wobble", "FloatVar", vVec2(1, 1)),
         [](Node* n) { systemOf<System>(n); }, "Unexpected property: 'wobble'!"},
    };
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// The engine's loader takes a sprite frame under "texture", while "displayFrame" is a name it
// reports as unexpected and leaves unapplied; the fork's rows below expect the second name to
// work.
std::vector<LoaderRow> engineRows() {
    std::vector<LoaderRow> rows = emitterRows<engine::ParticleSystemQuad>("CCParticleSystemQuad");
    rows.push_back({"TextureAsASpriteFrameTakesItsRectangle", "CCParticleSystemQuad",
                    prop("texture", "SpriteFrame", vFrame("ui/sheet.plist", "logo_1.png")),
                    expectFrameOfTheSheet<engine::ParticleSystemQuad>});
    rows.push_back(
        {"TheEngineSystemHasNoDisplayFrame", "CCParticleSystemQuad",
         prop("displayFrame", "SpriteFrame", vFrame("ui/sheet.plist", "logo_1.png")),
         [](Node* n) { EXPECT_EQ(systemOf<engine::ParticleSystemQuad>(n)->getTexture(), nullptr); },
         "Unexpected property: 'displayFrame'!"});
    return rows;
}

std::vector<LoaderRow> forkRows() {
    std::vector<LoaderRow> rows = emitterRows<VktParticleSystemQuad>("VktParticleSystem");
    rows.push_back({"DisplayFrameTakesItsRectangle", "VktParticleSystem",
                    prop("displayFrame", "SpriteFrame", vFrame("ui/sheet.plist", "logo_1.png")),
                    expectFrameOfTheSheet<VktParticleSystemQuad>});
    // The new system starts without a texture, so one that is still null shows that the unresolved
    // frame was not applied.
    rows.push_back({"AFrameThatDoesNotResolveChangesNothing", "VktParticleSystem",
                    prop("displayFrame", "SpriteFrame", vFrame("ui/sheet.plist", "gone.png")),
                    [](Node* n) { EXPECT_EQ(systemOf<VktParticleSystemQuad>(n)->getTexture(), nullptr); }});
    return rows;
}

// Both suites run the same table body, and loaderRowName turns rows into test names, so a row name
// may occur once per suite. The prefix keeps the shared rows of the two loaders apart.
INSTANTIATE_TEST_SUITE_P(ParticleSystemQuad, LoaderTable, ::testing::ValuesIn(engineRows()), loaderRowName);
INSTANTIATE_TEST_SUITE_P(VktParticleSystemQuad, LoaderTable, ::testing::ValuesIn(forkRows()), loaderRowName);

class ParticleLoaderTest : public LoaderTest {};

// A Float or an Integer under an unknown name is kept as a custom property, unlike the FloatVar
// 'wobble' above, which is reported as unexpected.
TEST_F(ParticleLoaderTest, FloatsOfOtherNamesBecomeCustomProperties) {
    for (const char* className : {"CCParticleSystemQuad", "VktParticleSystem"}) {
        SCOPED_TRACE(className);
        ASSERT_NE(
            readRoot(className, prop("damage", "Float", vFloat(3)) + ", " + prop("hits", "Integer", vInt(2))),
            nullptr);
        // The values are kept by the loader and not by the node, so they are looked up after the
        // read, through the library.
        const NodeLoader::CustomProperties& custom = library->getNodeLoader(className)->getCustomProperties();
        ASSERT_EQ(custom.count("damage"), 1u);
        EXPECT_FLOAT_EQ(custom.at("damage").asFloat(), 3);
        ASSERT_EQ(custom.count("hits"), 1u);
        EXPECT_EQ(custom.at("hits").asInt(), 2);
    }
}

} // namespace
