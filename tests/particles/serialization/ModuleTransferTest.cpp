// The fields each module and the renderer carry: their keys in order, their binary sizes, and
// what the document's checks make of stored values.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "particles/ParticleSystemRenderer.h"
#include "support/Documents.h"
#include "support/Transfers.h"

using namespace QLP;
using namespace documents;
using namespace transfers;

namespace {

// A curve with n keys in its max curve and none in its min curve: 4 + (4 + 16n + 8) + 12 + 2.
MinMaxCurve KeyedCurve(int n) {
    MinMaxCurve curve;
    std::vector<Keyframe> keys;
    for (int i = 0; i < n; ++i)
        keys.emplace_back(float(i), float(i));
    curve.editorCurves.max.Assign(keys.data(), keys.data() + keys.size());
    // Begin and end are the same pointer, so the range is empty. The min curve then takes 12
    // bytes: a 4-byte count of 0 and 8 bytes of wrap rules.
    curve.editorCurves.min.Assign(keys.data(), keys.data());
    return curve;
}

// Bytes a KeyedCurve(n) takes in binary: the scalar, the max curve with its count, keys and wrap
// rules, the empty min curve and the 2-byte state. This comes to 30 + 16n, so 30 without keys and
// 78 with three.
size_t CurveSize(int n) {
    return 4 + (4 + 16 * size_t(n) + 8) + 12 + 2;
}

// A node read from a document holding one object under key.
Node ReadModule(const std::string& key, const std::string& object) {
    // Both strings go in as raw text without escaping, so object has to be complete JSON. The
    // other modules are absent from the document.
    return FromJsonText("{\"" + key + "\":" + object + "}");
}

} // namespace

TEST(ModuleTransfer, ModulesWriteTheirKeysInTheirOrderAfterTheSwitch) {
    Node node = Fresh();
    // name labels a failure, keys holds the expected members in order and text is the module's
    // JSON.
    struct Row {
        std::string name;
        std::vector<std::string> keys;
        std::string text;
    };
    // The texts are written while the list is built, all from one fresh node. The checks after the
    // loop pick rows by position (0 initial, 2 emission, 4 collision, 16 renderer), so inserting
    // or moving a row means changing those indices too.
    const std::vector<Row> rows = {
        {"initial",
         {"enabled", "startLifetime", "startSpeed", "startColor", "startSize", "startRotation",
          "gravityModifier", "inheritVelocity", "maxNumParticles"},
         ToJson(node->GetInitialModule())},
        {"shape",
         {"enabled", "type", "radius", "radiusThickness", "angle", "length", "boxX", "boxY", "boxZ",
          "randomDirection"},
         ToJson(node->GetShapeModule())},
        {"emission",
         {"enabled", "m_Type", "rate", "cnt0", "cnt1", "cnt2", "cnt3", "time0", "time1", "time2", "time3",
          "m_BurstCount"},
         ToJson(node->GetEmissionModule())},
        {"velocity limit",
         {"enabled", "x", "y", "z", "magnitude", "separateAxis", "inWorldSpace", "multiplyDragByParticleSize",
          "multiplyDragByParticleVelocity", "dampen", "drag"},
         ToJson(node->GetClampVelocityModule())},
        {"collision", {"enabled", "TODO: CollisionModule::Transfer"}, ToJson(node->GetCollisionModule())},
        {"size", {"enabled", "curve"}, ToJson(node->GetSizeModule())},
        {"rotation", {"enabled", "curve"}, ToJson(node->GetRotationModule())},
        {"colour", {"enabled", "gradient"}, ToJson(node->GetColorModule())},
        {"texture sheet",
         {"enabled", "frameOverTime", "tilesX", "tilesY", "animationType", "rowIndex", "cycles", "randomRow"},
         ToJson(node->GetUVModule())},
        {"velocity", {"enabled", "x", "y", "z", "inWorldSpace"}, ToJson(node->GetVelocityModule())},
        {"force",
         {"enabled", "x", "y", "z", "inWorldSpace", "randomizePerFrame"},
         ToJson(node->GetForceModule())},
        {"external forces", {"enabled", "multiplier"}, ToJson(node->GetExternalForcesModule())},
        {"size by speed", {"enabled", "curve", "range"}, ToJson(node->GetSizeBySpeedModule())},
        {"rotation by speed", {"enabled", "curve", "range"}, ToJson(node->GetRotationBySpeedModule())},
        {"colour by speed", {"enabled", "gradient", "range"}, ToJson(node->GetColorBySpeedModule())},
        {"sub-emitter", {"enabled", "subEmitterType"}, ToJson(node->GetSubEmitterModule())},
        {"renderer",
         {"m_Scale", "m_RenderMode", "m_MaxParticleSize", "m_CameraVelocityScale", "m_VelocityScale",
          "m_LengthScale", "m_SortingFudge", "m_NormalDirection", "m_SortMode"},
         ToJson(node->GetRenderer())},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Compares the order as well as the names. The renderer's list is the one that has no
        // "enabled" at its start.
        EXPECT_EQ(MemberNames(row.text), row.keys);
    }
    // The second key is this literal text, and it is written with the value true even while the
    // module is off.
    EXPECT_EQ(rows[4].text, "{\"enabled\":false,\"TODO: CollisionModule::Transfer\":true}");
    // Comparing the whole text also pins the number format: floats keep a decimal point, as in
    // 1.0, while the modes are plain integers.
    EXPECT_EQ(rows[16].text, "{\"m_Scale\":1.0,\"m_RenderMode\":0,\"m_MaxParticleSize\":0.5,"
                             "\"m_CameraVelocityScale\":0.0,\"m_VelocityScale\":0.0,\"m_LengthScale\":2.0,"
                             "\"m_SortingFudge\":0.0,\"m_NormalDirection\":1.0,\"m_SortMode\":0}");
    const std::string emission = rows[2].text;
    // A fresh node holds four bursts of 30 at time 0, but m_BurstCount is 0, so none of them is in
    // use. The closing brace in the pattern shows that the count comes last.
    EXPECT_NE(emission.find("\"cnt0\":30,\"cnt1\":30,\"cnt2\":30,\"cnt3\":30,\"time0\":0.0,\"time1\":0.0,"
                            "\"time2\":0.0,\"time3\":0.0,\"m_BurstCount\":0}"),
              std::string::npos)
        << emission;
    EXPECT_NE(rows[0].text.find("\"gravityModifier\":0.0,\"inheritVelocity\":0.0,\"maxNumParticles\":1000}"),
              std::string::npos);
}

TEST(ModuleTransfer, BinaryBlocksTakeTheirExactSizes) {
    Node node = Fresh();
    node->GetEmissionModule().GetEmissionData().rate = KeyedCurve(3);
    ClampVelocityModule& clamp = node->GetClampVelocityModule();
    // These five curves have 1, 0, 2, 0 and 4 keys, so they take 46, 30, 62, 30 and 94 bytes.
    clamp.x = KeyedCurve(1);
    clamp.y = KeyedCurve(0);
    clamp.z = KeyedCurve(2);
    clamp.magnitude = KeyedCurve(0);
    clamp.drag = KeyedCurve(4);
    clamp.dampen = 0.75f;
    // One switch byte, a 4-byte type, seven floats and one flag byte: 1 + 4 + 28 + 1 = 34.
    EXPECT_EQ(ToBinary(node->GetShapeModule()).size(), 34u);
    // Nine fields of 4 bytes each, with no switch byte in front.
    EXPECT_EQ(ToBinary(node->GetRenderer()).size(), 36u);
    // The first byte is the switch, off here. The second is the placeholder, written as 1
    // regardless of the switch.
    EXPECT_EQ(ToBinary(node->GetCollisionModule()), (std::vector<uint8_t>{0, 1}));
    node->GetSizeModule().curve = KeyedCurve(2);
    node->GetSizeBySpeedModule().curve = KeyedCurve(1);
    node->GetRotationBySpeedModule().curve = KeyedCurve(0);
    ForceModule& force = node->GetForceModule();
    force.x = KeyedCurve(1);
    force.y = KeyedCurve(0);
    force.z = KeyedCurve(3);
    EXPECT_EQ(ToBinary(node->GetExternalForcesModule()).size(), 5u);
    EXPECT_EQ(ToBinary(node->GetSubEmitterModule()).size(), 5u);
    EXPECT_EQ(ToBinary(node->GetSizeModule()).size(), 1 + CurveSize(2));
    // The final 8 bytes are the range, stored as two floats: 1 + 46 + 8 = 55.
    EXPECT_EQ(ToBinary(node->GetSizeBySpeedModule()).size(), 1 + CurveSize(1) + 8);
    EXPECT_EQ(ToBinary(node->GetRotationBySpeedModule()).size(), 1 + CurveSize(0) + 8);
    // The last 2 bytes are the flags inWorldSpace and randomizePerFrame, so the total is 1 + 46 +
    // 30 + 78 + 2 = 157.
    EXPECT_EQ(ToBinary(force).size(), 1 + CurveSize(1) + CurveSize(0) + CurveSize(3) + 2);
    // A MinMaxGradient takes 142 bytes whatever its key counts are, so no helper like CurveSize is
    // needed for the colour modules.
    EXPECT_EQ(ToBinary(node->GetColorModule()).size(), 1 + 142u);
    EXPECT_EQ(ToBinary(node->GetColorBySpeedModule()).size(), 1 + 142u + 8);

    const std::vector<uint8_t> emission = ToBinary(node->GetEmissionModule());
    // A switch byte, the 4-byte m_Type, a rate with three keys and the burst data: 1 + 4 + 78 + 25
    // = 108. This is an assert because stepping back 25 bytes from the end needs a block at least
    // that long.
    ASSERT_EQ(emission.size(), 1 + 4 + CurveSize(3) + 25);
    const std::vector<uint8_t> tail(emission.end() - 25, emission.end());
    // The tail is four 2-byte counts, four 4-byte times and one count byte: 8 + 16 + 1 = 25. That
    // makes tail[8] the first byte of time0 and tail[24] the burst count.
    EXPECT_EQ(tail[0], 30); // cnt0, then three more counts, four times and the count byte
    EXPECT_EQ(tail[8], 0);
    EXPECT_EQ(tail[24], 0);

    const std::vector<uint8_t> limit = ToBinary(clamp);
    // The total is 1 + 46 + 30 + 62 + 30 + 4 + 4 + 94 = 271. Checking it first keeps the indexing
    // below within the vector.
    ASSERT_EQ(limit.size(),
              1 + CurveSize(1) + CurveSize(0) + CurveSize(2) + CurveSize(0) + 4 + 4 + CurveSize(4));
    // "dampen" directly after the four flag bytes.
    const size_t flags = 1 + CurveSize(1) + CurveSize(0) + CurveSize(2) + CurveSize(0);
    float dampen;
    // flags is 1 + 46 + 30 + 62 + 30 = 169, which puts dampen at 173. Such an offset need not be
    // aligned for a float, so the bytes are copied out rather than read through a cast pointer.
    std::memcpy(&dampen, &limit[flags + 4], 4);
    EXPECT_EQ(dampen, 0.75f);

    InitialModule& initial = node->GetInitialModule();
    initial.gravityModifier = 0.5f;
    initial.inheritVelocity = -1;
    initial.maxNumParticles = 77;
    const std::vector<uint8_t> bytes = ToBinary(initial);
    float last[2];
    // The block ends with three 4-byte fields, gravityModifier, inheritVelocity and
    // maxNumParticles, so the two floats start 12 bytes from the end.
    std::memcpy(last, &bytes[bytes.size() - 12], 8);
    EXPECT_EQ(last[0], 0.5f);
    EXPECT_EQ(last[1], -1);
    // The integer is stored low byte first, so 77 sits in the first of the last four bytes.
    EXPECT_EQ(bytes[bytes.size() - 4], 77);
}

TEST(ModuleTransfer, TheInitialModuleIsAlwaysWrittenOnButReadAsStored) {
    Node node = Fresh();
    node->GetInitialModule().enabled = false;
    // Writing sets the switch in the module itself and not just in the output, as the next check
    // shows. That is why the test turns it off again before the JSON write.
    EXPECT_EQ(ToBinary(node->GetInitialModule())[0], 1);
    EXPECT_TRUE(node->GetInitialModule().enabled);
    node->GetInitialModule().enabled = false;
    EXPECT_EQ(ToJson(node->GetInitialModule()).substr(0, 15), "{\"enabled\":true");
    EXPECT_TRUE(node->GetInitialModule().enabled);

    // A missing "enabled" reads as false, so even an empty object leaves the initial module off.
    EXPECT_FALSE(ReadModule("InitialModule", "{}")->GetInitialModule().enabled);
    EXPECT_FALSE(ReadModule("InitialModule", "{\"enabled\":false}")->GetInitialModule().enabled);
    std::vector<uint8_t> bytes = ParticleDocument::WriteBinary(*node);
    // The module data starts at byte 20 with the initial module, whose first byte is its switch.
    // Clearing it gives a stream that the writer itself would not produce.
    bytes[20] = 0;
    EXPECT_FALSE(FromBytes(bytes)->GetInitialModule().enabled);
}

TEST(ModuleTransfer, TheChecksPullStoredValuesIntoRange) {
    struct Case {
        const char* name;
        const char* document;
        // Takes one field from the node after reading, converted to float so that integers, flags
        // and floats fit one table. The whole numbers used, up to 100000, are exact in a float.
        std::function<float(QParticleSystem&)> field;
        float expected;
    };
    // The reference return type matters: without it the lambda would deduce a plain ShapeModule
    // and return a copy. The cases capture this helper by reference, so it has to stay in scope
    // while the table is in use.
    auto shape = [](QParticleSystem& n) -> ShapeModule& { return n.GetShapeModule(); };
    auto emission = [](QParticleSystem& n) -> const ParticleSystemEmissionData& {
        return n.GetEmissionModule().GetEmissionDataRef();
    };
    // Narrow fields wrap instead of clamping: a count of 70000 keeps its low 16 bits, 70000 -
    // 65536 = 4464, and a burst count of 300 its low 8, 300 - 256 = 44. Speed ranges need their
    // ends 0.001 apart, and the modules mend them differently. Colour lowers x, so (2, 1) gives x
    // = 0.999. Size does the same with its missing y read as 0, giving x = -0.001. Rotation raises
    // y instead, to 2.001. A row index is limited to the last row, so 5 with three rows becomes 2.
    const std::vector<Case> cases = {
        {"particles -5", R"({"InitialModule":{"maxNumParticles":-5}})",
         [](QParticleSystem& n) { return float(n.GetInitialModule().maxNumParticles); }, 0},
        {"lifetime 0.01", R"({"InitialModule":{"startLifetime":{"scalar":0.01}}})",
         [](QParticleSystem& n) { return n.GetInitialModule().startLifetime.scalar; }, 0.05f},
        {"lifetime 1e6", R"({"InitialModule":{"startLifetime":{"scalar":1e6}}})",
         [](QParticleSystem& n) { return n.GetInitialModule().startLifetime.scalar; }, 100000},
        {"size -2", R"({"InitialModule":{"startSize":{"scalar":-2}}})",
         [](QParticleSystem& n) { return n.GetInitialModule().startSize.scalar; }, 0},
        {"speed -4 kept", R"({"InitialModule":{"startSpeed":{"scalar":-4}}})",
         [](QParticleSystem& n) { return n.GetInitialModule().startSpeed.scalar; }, -4},
        {"shape 14", R"({"ShapeModule":{"type":14}})",
         [&](QParticleSystem& n) { return float(shape(n).type); }, 11},
        {"shape -3", R"({"ShapeModule":{"type":-3}})",
         [&](QParticleSystem& n) { return float(shape(n).type); }, 0},
        {"angle -5", R"({"ShapeModule":{"angle":-5}})", [&](QParticleSystem& n) { return shape(n).angle; },
         0},
        {"box -1", R"({"ShapeModule":{"boxY":-1}})", [&](QParticleSystem& n) { return shape(n).boxY; }, 0},
        {"thickness -1 kept", R"({"ShapeModule":{"radiusThickness":-1}})",
         [&](QParticleSystem& n) { return shape(n).radiusThickness; }, -1},
        {"direction 1 is off", R"({"ShapeModule":{"randomDirection":1}})",
         [&](QParticleSystem& n) { return float(shape(n).randomDirection); }, 0},
        {"arc not carried", R"({"ShapeModule":{"arc":180}})",
         [&](QParticleSystem& n) { return shape(n).arc; }, 360},
        {"rate -3", R"({"EmissionModule":{"rate":{"scalar":-3}}})",
         [&](QParticleSystem& n) { return emission(n).rate.scalar; }, 0},
        {"count 70000", R"({"EmissionModule":{"cnt1":70000}})",
         [&](QParticleSystem& n) { return float(emission(n).cnt1); }, 4464},
        {"bursts 300", R"({"EmissionModule":{"m_BurstCount":300}})",
         [&](QParticleSystem& n) { return float(emission(n).m_BurstCount); }, 44},
        {"dampen missing", R"({"ClampVelocityModule":{}})",
         [](QParticleSystem& n) { return n.GetClampVelocityModule().dampen; }, 0},
        {"dampen 2", R"({"ClampVelocityModule":{"dampen":2}})",
         [](QParticleSystem& n) { return n.GetClampVelocityModule().dampen; }, 1},
        {"dampen -0.5", R"({"ClampVelocityModule":{"dampen":-0.5}})",
         [](QParticleSystem& n) { return n.GetClampVelocityModule().dampen; }, 0},
        {"drag 2e5", R"({"ClampVelocityModule":{"drag":{"scalar":2e5}}})",
         [](QParticleSystem& n) { return n.GetClampVelocityModule().drag.scalar; }, 100000},
        {"magnitude -3", R"({"ClampVelocityModule":{"magnitude":{"scalar":-3}}})",
         [](QParticleSystem& n) { return n.GetClampVelocityModule().magnitude.scalar; }, 0},
        {"separate axis \"true\"", R"({"ClampVelocityModule":{"separateAxis":"true"}})",
         [](QParticleSystem& n) { return float(n.GetClampVelocityModule().separateAxis); }, 0},
        {"tiles 3 row 5", R"({"UVModule":{"tilesY":3,"rowIndex":5}})",
         [](QParticleSystem& n) { return float(n.GetUVModule().rowIndex); }, 2},
        {"row -1", R"({"UVModule":{"tilesY":3,"rowIndex":-1}})",
         [](QParticleSystem& n) { return float(n.GetUVModule().rowIndex); }, 0},
        {"tilesX missing", R"({"UVModule":{}})",
         [](QParticleSystem& n) { return float(n.GetUVModule().tilesX); }, 1},
        {"cycles 2.7", R"({"UVModule":{"cycles":2.7}})",
         [](QParticleSystem& n) { return n.GetUVModule().cycles; }, 2},
        {"cycles 0.5", R"({"UVModule":{"cycles":0.5}})",
         [](QParticleSystem& n) { return n.GetUVModule().cycles; }, 1},
        {"colour range (2, 1) x", R"({"ColorBySpeedModule":{"range":{"x":2,"y":1}}})",
         [](QParticleSystem& n) { return n.GetColorBySpeedModule().range.x; }, 0.999f},
        {"colour range (2, 1) y", R"({"ColorBySpeedModule":{"range":{"x":2,"y":1}}})",
         [](QParticleSystem& n) { return n.GetColorBySpeedModule().range.y; }, 1},
        {"rotation range x 2 alone", R"({"RotationBySpeedModule":{"range":{"x":2}}})",
         [](QParticleSystem& n) { return n.GetRotationBySpeedModule().range.y; }, 2.001f},
        {"size range x 2 alone", R"({"SizeBySpeedModule":{"range":{"x":2}}})",
         [](QParticleSystem& n) { return n.GetSizeBySpeedModule().range.x; }, -0.001f},
        {"multiplier missing", R"({"ExternalForcesModule":{"enabled":true}})",
         [](QParticleSystem& n) { return n.GetExternalForcesModule().multiplier; }, 0},
        {"randomizePerFrame \"true\"", R"({"ForceModule":{"randomizePerFrame":"true"}})",
         [](QParticleSystem& n) { return float(n.GetForceModule().randomizePerFrame); }, 0},
        {"velocity inWorldSpace \"true\"", R"({"VelocityModule":{"inWorldSpace":"true"}})",
         [](QParticleSystem& n) { return float(n.GetVelocityModule().inWorldSpace); }, 0},
        {"sub-emitter 7", R"({"SubEmitterModule":{"subEmitterType":7}})",
         [](QParticleSystem& n) { return float(n.GetSubEmitterModule().subEmitterType); }, 7},
        {"render mode 9", R"({"ParticleSystemRenderer":{"m_RenderMode":9}})",
         [](QParticleSystem& n) { return float(n.GetRenderer().m_RenderMode); }, 9},
        {"sort mode 5", R"({"ParticleSystemRenderer":{"m_SortMode":5}})",
         [](QParticleSystem& n) { return float(n.GetRenderer().m_SortMode); }, 5},
    };
    // Not all stored numbers are limited. Shape types end up within 0 to 11, but sub-emitter type
    // 7, render mode 9 and sort mode 5 come through unchanged, as do a negative start speed and a
    // negative radius thickness. Code that uses those fields can therefore meet such values.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node node = FromJsonText(c.document);
        // The comparison is exact, so expected values have to be written as the float the check
        // produces, such as 0.05f for the shortest lifetime.
        EXPECT_EQ(c.field(*node), c.expected);
    }
}

TEST(ModuleTransfer, AShapeTypeOutOfRangeIsWrittenAsHeldAndCheckedAfterwards) {
    Node node = Fresh();
    node->GetShapeModule().type = 14;
    // The shape block follows 20 leading bytes and the initial module, whose length depends on its
    // curves and so has to be measured. Adding 1 below steps over the shape's switch to the low
    // byte of its type.
    const size_t shapeAt = 20 + ToBinary(node->GetInitialModule()).size();
    const std::vector<uint8_t> bytes = ParticleDocument::WriteBinary(*node);
    EXPECT_EQ(bytes[shapeAt + 1], 14);
    // The stream got 14, but the write then ran the checks on the node itself and left it at 11.
    // Writing therefore can change the node it is given.
    EXPECT_EQ(node->GetShapeModule().type, 11);
    // The type has to be set again because the binary write has already lowered it to 11.
    node->GetShapeModule().type = 14;
    EXPECT_NE(ParticleDocument::WriteJson(*node).find("\"type\":14"), std::string::npos);
    EXPECT_EQ(node->GetShapeModule().type, 11);
}

TEST(ModuleTransfer, OnlyTheBurstsInUseHaveTheirTimesRaised) {
    // All four times are negative, so a time that was raised can be told from one that was left
    // alone.
    const std::string entries = R"("time0":-1,"time1":-2,"time2":-3,"time3":-4,"cnt2":7)";
    Node two = ReadModule("EmissionModule", "{" + entries + R"(,"m_BurstCount":2})");
    // This refers to data inside the node, so two has to stay alive for as long as it is used.
    const ParticleSystemEmissionData& data = two->GetEmissionModule().GetEmissionDataRef();
    // A burst count of 2 puts entries 0 and 1 in use, so their times of -1 and -2 are raised to 0.
    EXPECT_EQ(data.time0, 0);
    EXPECT_EQ(data.time1, 0);
    EXPECT_EQ(data.time2, -3); // carried, not in use
    EXPECT_EQ(data.time3, -4);
    EXPECT_EQ(data.cnt2, 7);
    // A second write and read keeps the unused entries as they were.
    Node again = FromJsonText(ParticleDocument::WriteJson(*two));
    EXPECT_EQ(again->GetEmissionModule().GetEmissionDataRef().time3, -4);

    Node seven = ReadModule("EmissionModule", "{" + entries + R"(,"m_BurstCount":7})");
    const ParticleSystemEmissionData& all = seven->GetEmissionModule().GetEmissionDataRef();
    // The stored count stays 7, while NumBursts limits it to the four entries there are. All four
    // are then in use, so the last time goes from -4 to 0.
    EXPECT_EQ(all.m_BurstCount, 7);
    EXPECT_EQ(all.NumBursts(), 4);
    EXPECT_EQ(all.time3, 0);
}

TEST(ModuleTransfer, TheCollisionPlaceholderIsSkippedWhateverItHolds) {
    // The placeholder is absent, then an array, then false. None of these may affect how "enabled"
    // is read.
    for (const char* object :
         {"{\"enabled\":true}", "{\"enabled\":true,\"TODO: CollisionModule::Transfer\":[1]}",
          "{\"enabled\":true,\"TODO: CollisionModule::Transfer\":false}"}) {
        SCOPED_TRACE(object);
        EXPECT_TRUE(ReadModule("CollisionModule", object)->GetCollisionModule().enabled);
    }
    // In binary the byte after the switch is taken and dropped: the sub-emitter switch after it
    // still reads from its own byte.
    Node node = Fresh();
    // The switch is turned on so that the written block is two bytes of 1, which the asserts below
    // use to confirm the offset.
    node->GetCollisionModule().enabled = true;
    std::vector<uint8_t> bytes = ParticleDocument::WriteBinary(*node);
    // Counting back from the end over the renderer's 36 bytes, the sub-emitter's 5 and the
    // collision block's own 2 avoids adding up the variable-length curves that come earlier.
    const size_t collisionAt = bytes.size() - 36 - 5 - 2; // before the sub-emitter and the renderer
    ASSERT_EQ(bytes[collisionAt], 1);
    ASSERT_EQ(bytes[collisionAt + 1], 1);
    // This value is neither 0 nor 1, the two values a written flag takes, so the read is shown to
    // accept whatever the byte holds.
    bytes[collisionAt + 1] = 0xAB;
    // This is the sub-emitter's switch, which is off in a fresh node, so finding it on after the
    // read shows that the stream stayed aligned.
    bytes[collisionAt + 2] = 1;
    Node read = FromBytes(bytes);
    EXPECT_TRUE(read->GetCollisionModule().enabled);
    EXPECT_TRUE(read->GetSubEmitterModule().enabled);
}

TEST(ModuleTransfer, ModulesWrittenAndReadBackKeepEveryCarriedField) {
    Node node = Fresh();
    InitialModule& initial = node->GetInitialModule();
    // Two keys make this curve longer than a fresh one, so the fields after it are read back from
    // shifted offsets.
    initial.startSpeed = KeyedCurve(2);
    initial.startSpeed.minMaxState = kMMCCurve;
    initial.startColor.maxColor = engine::Color4B(1, 2, 3, 4);
    initial.gravityModifier = -0.75f;
    ShapeModule& shape = node->GetShapeModule();
    // Values that the checks limit are chosen inside their ranges, here 5 out of at most 11 and
    // below a dampen of 0.5 out of at most 1. A write runs the checks on the node, so a value
    // outside would change between the two writes and the comparisons would fail.
    shape.type = 5;
    shape.radiusThickness = 0.25f;
    shape.boxZ = 3;
    shape.randomDirection = true;
    ParticleSystemEmissionData& emission = node->GetEmissionModule().GetEmissionData();
    emission.m_Type = 1;
    emission.cnt3 = 9;
    emission.time2 = 1.25f;
    // Three bursts in use include entry 2, whose time of 1.25 is not negative and so is not
    // raised. Entry 3 is unused but must still carry its count of 9.
    emission.m_BurstCount = 3;
    ClampVelocityModule& clamp = node->GetClampVelocityModule();
    clamp.enabled = true;
    clamp.separateAxis = true;
    clamp.multiplyDragByParticleVelocity = true;
    clamp.dampen = 0.5f;
    clamp.drag.scalar = 4;
    node->GetCollisionModule().enabled = true;
    ParticleSystemRenderer& renderer = node->GetRenderer();
    renderer.m_RenderMode = 3;
    renderer.m_CameraVelocityScale = 0.125f;
    renderer.m_NormalDirection = 0.5f;
    renderer.m_SortMode = 1;

    const std::string text = ParticleDocument::WriteJson(*node);
    const std::vector<uint8_t> bytes = ParticleDocument::WriteBinary(*node);
    // push_back moves each returned node into the vector. A braced initializer list would have to
    // copy them, which requires a copyable Node.
    std::vector<Node> reads;
    reads.push_back(FromJsonText(text));
    reads.push_back(FromBytes(bytes));
    for (const Node& read : reads) {
        // Each read node is written in both forms, so a node read from JSON must also reproduce
        // the binary stream, and the other way round.
        EXPECT_EQ(ParticleDocument::WriteJson(*read), text);
        EXPECT_EQ(ParticleDocument::WriteBinary(*read), bytes);
        // Matching output alone would not reveal a field that is never written, since it would be
        // absent from both sides. These checks look at the values in the node itself.
        EXPECT_EQ(read->GetInitialModule().startSpeed.editorCurves.max.GetKeyCount(), 2);
        EXPECT_TRUE(read->GetClampVelocityModule().multiplyDragByParticleVelocity);
        EXPECT_EQ(read->GetRenderer().m_SortMode, 1);
    }
}

TEST(ModuleTransfer, TheSubEmitterInheritSwitchesAreNeitherWrittenNorRead) {
    Node node = Fresh();
    // A non-zero pattern, so that a read which reset the switches would be noticed.
    node->GetSubEmitterModule().inheritFlags = 0x15;
    EXPECT_EQ(ToJson(node->GetSubEmitterModule()), "{\"enabled\":false,\"subEmitterType\":0}");
    std::string error;
    // Reads into the same node instead of a new one, because the flags set above have to be there
    // to survive. On failure the read returns false, and the assert stops the test before the
    // fields are checked.
    ASSERT_TRUE(ParticleDocument::ReadJson(R"({"SubEmitterModule":{"enabled":true,"subEmitterType":2}})",
                                           *node, error));
    EXPECT_EQ(node->GetSubEmitterModule().inheritFlags, 0x15u);
    EXPECT_EQ(node->GetSubEmitterModule().subEmitterType, 2);
}

TEST(ModuleTransfer, DisabledColourModulesStillWriteTheirGradients) {
    Node node = Fresh();
    // Changes one colour away from its default, so the check below cannot be met by default values
    // while the module is off.
    node->GetColorModule().gradient.maxColor = engine::Color4B(9, 8, 7, 6);
    const std::string colour = ToJson(node->GetColorModule());
    // The match at position 0 shows that the gradient follows the switch directly even though the
    // switch is false.
    EXPECT_EQ(colour.rfind("{\"enabled\":false,\"gradient\":{\"maxGradient\":", 0), 0u);
    EXPECT_NE(colour.find("\"maxColor\":{\"r\":9,\"g\":8,\"b\":7,\"a\":6}"), std::string::npos);
    // The speed range is written after the whole gradient, as the last member.
    EXPECT_EQ(MemberNames(ToJson(node->GetColorBySpeedModule())).back(), "range");
}
