// The particle library's node from scene files: the property table, the value types each
// property type carries, the fixed names and a key given in the wrong type.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "numbertext/NumberText.h"
#include "scene/QParticleSystemLoader.h"
#include "support/LoaderFixture.h"

namespace {

using engine::Node;
using QLP::QParticleSystem;
using namespace scenetest;

// Each test describes one node as a string of joined properties, lets read load it, and then
// checks the node's getters and, where it matters, the log text.
class QParticleSystemLoaderTest : public LoaderTest {
protected:
    // A node of another class makes the cast give null. The check here is non-fatal because
    // gtest's ASSERT macros need a function that returns void, so null still reaches the caller,
    // which has to ASSERT on it before using the pointer.
    QParticleSystem* read(const std::string& properties) {
        Node* node = readRoot("QParticleSystem", properties);
        auto* system = dynamic_cast<QParticleSystem*>(node);
        EXPECT_NE(system, nullptr);
        return system;
    }
};

// Gives the JSON object, keyed "vec3", that prop takes as the value of a FloatXYZ property.
std::string vVec3(float x, float y, float z) {
    return R"({ "vec3": { "x": )" + numbertext::fixed(x) + R"(, "y": )" + numbertext::fixed(y) +
           R"(, "z": )" + numbertext::fixed(z) + " } }";
}

} // namespace

TEST_F(QParticleSystemLoaderTest, TheTableHoldsEveryKeyWithItsValueType) {
    // The rows below sample one key for each value type, so this total is what notices a key added
    // or dropped elsewhere in the table.
    EXPECT_EQ(QParticleSystemLoader::propertyCount(), 102u);
    using T = QParticleSystemLoader::ValueType;
    struct Row {
        const char* name;
        T type;
    } rows[] = {{"PositionZ", T::Float},
                {"Rotation3D", T::Vec3},
                {"RandomSeed", T::UInt},
                {"ScalingMode", T::Int},
                {"useMaterialFile", T::Bool},
                {"MaterialFile", T::String},
                {"EmissionModuleBurst", T::Emission},
                {"InitialModuleColor", T::Gradient},
                {"UVModuleCurve", T::Curve},
                {"SizeBySpeedModuleRange", T::Vec2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        T type = T::Float;
        ASSERT_TRUE(QParticleSystemLoader::propertyType(row.name, type));
        EXPECT_EQ(type, row.type);
    }
    T type;
    EXPECT_FALSE(QParticleSystemLoader::propertyType("looping", type)); // names are case-sensitive
}

TEST_F(QParticleSystemLoaderTest, EachPropertyTypeReachesTheSettersOfItsValueType) {
    // Several property types carry the same kind of value: Check and SeparatorCheck a bool,
    // Integer, IntegerLabeled and Animation an int. The keys are spread over them so that each
    // type is seen reaching a setter.
    QParticleSystem* system = read(
        prop("Looping", "Check", vBool(false)) + ", " + prop("Prewarm", "SeparatorCheck", vBool(true)) +
        ", " + prop("LengthInSec", "Float", vFloat(2.5f)) + ", " + prop("PositionZ", "Float", vFloat(7)) +
        ", " + prop("RandomSeed", "Integer", vInt(-1)) + ", " +
        prop("UVModuleTilesX", "IntegerLabeled", vInt(4)) + ", " +
        prop("RendererSortMode", "Animation", vInt(2)) + ", " + prop("tag", "Integer", vInt(3)) + ", " +
        prop("ColorBySpeedModuleRange", "FloatXY", vVec2(1, 3)) + ", " +
        prop("Rotation3D", "FloatXYZ", vVec3(0, 0, 45)) + ", " +
        prop("VelocityModuleXCurve", "MinMaxCurveData",
             R"({ "minmaxcurvedata": { "scalar": 4, "minMaxState": 0 } })") +
        ", " +
        prop(
            "ColorModuleGradient", "MinMaxGradientData",
            R"({ "minmaxgradientdata": { "maxcolor": { "r": 1, "g": 2, "b": 3, "a": 4 }, "minMaxState": 0 } })") +
        ", " +
        prop(
            "EmissionModuleBurst", "EmissionData",
            R"({ "emissiondata": { "bursts": [ { "time": 0, "count": 10 }, { "time": 0.5, "count": 70000 } ] } })") +
        ", " + prop("useMaterialFile", "Check", vBool(true)) + ", " +
        prop("MaterialFile", "MaterialFile", vText("fx/none.material")));
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->GetLoop());
    EXPECT_TRUE(system->GetReadOnlyState().prewarm);
    EXPECT_EQ(system->GetLengthInSec(), 2.5f);
    EXPECT_EQ(system->getPositionZ(), 7);
    // The file gives the seed as a signed integer and the system holds it unsigned, so -1 wraps to
    // 2^32 - 1.
    EXPECT_EQ(system->GetReadOnlyState().randomSeed, 0xFFFFFFFFu);
    EXPECT_EQ(system->getUVModuleTilesX(), 4);
    EXPECT_EQ(system->getRendererSortMode(), 2);
    EXPECT_EQ(system->getTag(), 3); // not a key: the base loader's
    EXPECT_EQ(system->getColorBySpeedModuleRange().y, 3);
    EXPECT_EQ(system->getRotation3D().z, 45);
    EXPECT_EQ(system->GetVelocityModule().x.scalar, 4);
    // Four different channel values show up any swap, and they arrive as the plain numbers
    // written, without scaling.
    EXPECT_EQ(system->GetColorModule().gradient.maxColor, engine::Color4B(1, 2, 3, 4));
    const QLP::ParticleSystemEmissionData& emission = system->GetEmissionModule().GetEmissionDataRef();
    // The number of bursts comes from the length of the list in the file.
    EXPECT_EQ(emission.m_BurstCount, 2);
    EXPECT_EQ(emission.cnt0, 10);
    // 70000 - 65536 = 4464: a count above 65535 wraps instead of being clamped.
    EXPECT_EQ(emission.cnt1, 4464); // the low 16 bits
    EXPECT_TRUE(system->getUseMaterialFile());
    EXPECT_EQ(system->getMaterialFile(), "fx/none.material");
    // A key that no loader takes would be logged with these words, so this covers "tag" and the
    // keys whose values are not compared above.
    EXPECT_EQ(logText().find("Unexpected property"), std::string::npos);
}

TEST_F(QParticleSystemLoaderTest, LoopingTakesBothCheckTypes) {
    // False is the telling value: a system whose "Looping" was not applied still loops, as the
    // wrong-type test below expects.
    for (const char* type : {"Check", "SeparatorCheck"}) {
        SCOPED_TRACE(type);
        QParticleSystem* system = read(prop("Looping", type, vBool(false)));
        ASSERT_NE(system, nullptr);
        EXPECT_FALSE(system->GetLoop());
    }
}

TEST_F(QParticleSystemLoaderTest, ForgedParticleLimitsNeverSizeTheStoreBeyondTheCeiling) {
    // Both bursts are due at time 0 and together ask for 131070 particles, far more than the limit
    // of 50, so in that row the limit decides how many appear.
    const std::string bursts =
        R"({ "emissiondata": { "bursts": [ { "time": 0, "count": 65535 }, { "time": 0, "count": 65535 } ] } })";
    struct Row {
        int limit;
        // The largest int is cut to the ceiling, a negative limit counts as zero instead of
        // turning into a huge unsigned size, and 50 passes through unchanged.
        size_t expected;
    } rows[] = {{2147483647, QLP::kMaxParticleCeiling}, {-5, 0}, {50, 50}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.limit);
        QParticleSystem* system = read(prop("InitialModuleMaxNumParticles", "Integer", vInt(row.limit)) +
                                       ", " + prop("EmissionModuleBurst", "EmissionData", bursts));
        ASSERT_NE(system, nullptr);
        // Checked before Play, so it covers the capacity that loading alone has set up.
        EXPECT_LE(system->getQuadCapacity(), QLP::kMaxParticleCeiling);
        system->Play();
        // One short step from time 0 is enough for the bursts to fire, and the count is read
        // straight after it, before any further step.
        QParticleSystem::Update1(*system, system->GetParticles(), 0.02f);
        EXPECT_EQ(system->GetParticleCount(), row.expected);
    }
}

TEST_F(QParticleSystemLoaderTest, AKeyInAnotherTypeIsNotAppliedAndSaysSo) {
    // Each value would show if it were converted: 9 against a scalar of 1, integer 0 against
    // looping on, true against a length of 5.
    QParticleSystem* system = read(
        prop("VelocityModuleXCurve", "Float", vFloat(9)) + ", " + prop("Looping", "Integer", vInt(0)) + ", " +
        prop("LengthInSec", "Check", vBool(true)) + ", " + prop("RandomSeed", "FloatXY", vVec2(1, 2)));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetVelocityModule().x.scalar, 1);
    EXPECT_TRUE(system->GetLoop());
    EXPECT_EQ(system->GetLengthInSec(), 5);
    EXPECT_EQ(system->GetReadOnlyState().randomSeed, 0u);
    const std::string log = logText();
    EXPECT_NE(log.find("'VelocityModuleXCurve' takes a curve value, not a float one"), std::string::npos);
    // The wording has a fixed "a" before the kind, so "a integer" must be matched as it stands.
    // The kind the key takes comes first, then the one the file gave.
    EXPECT_NE(log.find("'Looping' takes a check value, not a integer one"), std::string::npos);
    // "RandomSeed" is UInt in the table, yet the message uses the same word, "integer", as for a
    // signed value.
    EXPECT_NE(log.find("'RandomSeed' takes a integer value, not a two-float one"), std::string::npos);
}

TEST_F(QParticleSystemLoaderTest, TextureFramesAndBlendHaveTheirOwnNames) {
    QParticleSystem* framed =
        read(prop("displayFrame", "SpriteFrame", vFrame("ui/sheet.plist", "logo_1.png")) + ", " +
             prop("blendFunc", "BlendFunc", vBlend(770, 1)));
    ASSERT_NE(framed, nullptr);
    // Comparing with the texture of the sheet's own frame shows that the system shares that
    // texture.
    EXPECT_EQ(framed->getTexture(), sheetFrame("logo_1.png")->getTexture());
    EXPECT_EQ(framed->getBlendFunc(), (engine::BlendFunc{770, 1}));

    // A "texture" naming a cached frame (or a picture, which the reader makes a frame) arrives as
    // a frame, which only "displayFrame" takes.
    QParticleSystem* missed = read(prop("texture", "Texture", vText("logo_0.png")));
    ASSERT_NE(missed, nullptr);
    EXPECT_EQ(missed->getTexture(), nullptr);
    // A key that nothing takes gets this message, unlike a known key in the wrong type, which is
    // told what kind it takes.
    EXPECT_NE(logText().find("Unexpected property: 'texture'"), std::string::npos);
}
