// The node's scene-file properties: the record converters, every setter and getter, and the
// setters with side effects.
#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

#include "support/ParticleNodeTest.h"

using engine::Vec2;
using namespace QLP;

namespace {

// Feeds plain data records through a particle node's setters, then looks at the result from two
// sides: the module state the setter wrote and the record the getter rebuilds from it. The two
// records need not match, because the conversion keeps a limited number of keys and bursts, folds
// wrap codes and narrows alpha values. CurveRecord and GradientRecord supply input whose values
// reveal which key survived. Nodes come from quietNode in the fixture's base, and the test of the
// quad buffer, whose capacity only grows, asks for one again in each row.
class ParticleProperties : public particletest::ParticleNodeTest {};

// Spaces the keys evenly from time 0 to 1, with value k² + 1 and both slopes equal to k, so a key
// can be told by its contents. Three keys give the times 0, 0.5, 1 and the values 1, 2, 5. The
// first value is 1, which sets a kept first key apart from the neutral key of value 0 that an
// empty record gets. Zero keys leave the list empty.
AnimationCurveData CurveRecord(int keys, int wrap = 0) {
    AnimationCurveData data;
    for (int k = 0; k < keys; ++k) {
        KeyframeData key;
        // With a single key the divisor is 1 instead of 0, so its time is 0 / 1 = 0 and not NaN.
        key.time = static_cast<float>(k) / static_cast<float>(keys > 1 ? keys - 1 : 1);
        key.value = static_cast<float>(k * k) + 1;
        key.inSlope = key.outSlope = static_cast<float>(k);
        data.keys.push_back(key);
    }
    data.preInfinity = data.postInfinity = wrap;
    return data;
}

// Colour key k carries k as its red value, and the times step by 1000 for colours and 500 for
// alphas. Counts above eight are allowed here, since the converter applies the limit. Colour times
// fit their 16 bits up to k = 65.
GradientNEWData GradientRecord(int colors, int alphas) {
    GradientNEWData data;
    for (int k = 0; k < colors; ++k)
        data.colorKeys.push_back(Color3BData{static_cast<uint16_t>(k * 1000), static_cast<uint8_t>(k), 2, 3});
    // The alphas start at 0x1234, which is wider than a byte, so a narrowing on the way into the
    // gradient becomes visible.
    for (int k = 0; k < alphas; ++k)
        data.alphaKeys.push_back(
            AlphaData{static_cast<uint16_t>(k * 500), static_cast<uint16_t>(0x1234 + k)});
    return data;
}

} // namespace

// The mode decides how many keys remain. With two constants, three keys shrink to the first one,
// which reads back with value 1, and an empty record still yields one key. In curve mode the keys
// stay as given: two fit the optimized form, four do not.
TEST_F(ParticleProperties, CurveRecordsKeepTheirKeysAndTwoConstantsKeepOneEach) {
    QParticleSystem* node = quietNode();
    struct Row {
        const char* name;
        int mode, keys;
        size_t keptKeys;
        bool optimized;
    } rows[] = {
        {"two constants from three keys", kMMCTwoConstants, 3, 1, true},
        {"two constants without keys get a neutral key", kMMCTwoConstants, 0, 1, true},
        {"one curve of four keys is too long to optimize", kMMCCurve, 4, 4, false},
        {"one curve of two keys", kMMCCurve, 2, 2, true},
    };
    for (const Row& row : rows) {
        // The rows share the same assertions, so this trace is what tells in a failure message
        // which row was running.
        SCOPED_TRACE(row.name);
        MinMaxCurveData data;
        data.scalar = 2;
        data.mode = row.mode;
        data.maxCurve = CurveRecord(row.keys);
        data.minCurve = CurveRecord(row.keys);
        node->setSizeModuleCurve(data);
        const MinMaxCurve& curve = node->GetSizeModule().curve;
        EXPECT_EQ(curve.editorCurves.max.GetKeyCount(), static_cast<int>(row.keptKeys));
        EXPECT_EQ(curve.editorCurves.min.GetKeyCount(), static_cast<int>(row.keptKeys));
        EXPECT_EQ(curve.isOptimized, row.optimized);
        // Only the unoptimized row has its evaluation mode pinned, to the slow one; the optimized
        // rows leave it open.
        if (!row.optimized) {
            EXPECT_EQ(GetEvalMode(curve), kEMSlow);
        }
        if (row.keys == 0) {
            EXPECT_EQ(curve.editorCurves.max.GetKey(0).value, 0);
        }
        const MinMaxCurveData back = node->getSizeModuleCurve();
        EXPECT_EQ(back.mode, row.mode);
        EXPECT_EQ(back.scalar, 2);
        // An ASSERT, because the check below indexes keys[0]. A wrong count ends the whole test
        // here, and the remaining rows do not run.
        ASSERT_EQ(back.maxCurve.keys.size(), row.keptKeys);
        if (row.keys > 0) {
            EXPECT_EQ(back.maxCurve.keys[0].value, 1);
        }
    }
}

// Codes 2 and 4 survive the round trip, while 0, 7 and -1 come back as 8. A record read from a
// node can therefore differ from the one set, and a test that compares wrap codes directly needs 2
// or 4 as input.
TEST_F(ParticleProperties, WrapCodesReadBackAsTheExternalCodes) {
    QParticleSystem* node = quietNode();
    struct Row {
        int given, readBack;
    } rows[] = {{0, 8}, {2, 2}, {4, 4}, {7, 8}, {-1, 8}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.given);
        MinMaxCurveData data;
        data.mode = kMMCCurve;
        data.maxCurve = CurveRecord(2, row.given);
        node->setRotationModuleRate(data);
        EXPECT_EQ(node->getRotationModuleRate().maxCurve.preInfinity, row.readBack);
        EXPECT_EQ(node->getRotationModuleRate().maxCurve.postInfinity, row.readBack);
    }
}

// No setter runs first, so this pins what a getter hands out for an untouched curve: scalar 1 in
// scalar mode, with two keys on each side. The key counts are asserted before the keys are
// indexed.
TEST_F(ParticleProperties, ANeverSetCurveReadsAsTheDefaultCurve) {
    const MinMaxCurveData data = quietNode()->getForceModuleYCurve();
    EXPECT_EQ(data.scalar, 1);
    EXPECT_EQ(data.mode, kMMCScalar);
    ASSERT_EQ(data.maxCurve.keys.size(), 2u);
    EXPECT_EQ(data.maxCurve.keys[1].time, 1);
    EXPECT_EQ(data.maxCurve.keys[1].value, 1);
    ASSERT_EQ(data.minCurve.keys.size(), 2u);
    EXPECT_EQ(data.minCurve.keys[0].value, 0);
}

// The limit of eight applies to colours and alphas separately: 10 colour keys and 9 alpha keys
// both end as 8. A lone alpha key stays alone, as nothing adds a second one at the other end. The
// getter returns the stored byte and not the 16-bit input, so 0x1234 reads back as 0x34.
TEST_F(ParticleProperties, GradientRecordsKeepAtMostEightKeysOfAKindUnvalidated) {
    QParticleSystem* node = quietNode();
    MinMaxGradientData data;
    data.mode = kMMGRandomBetweenTwoGradients;
    data.maxGradient = GradientRecord(10, 1);
    data.minGradient = GradientRecord(3, 9);
    // The eight channel values all differ, so swapped colours or channels would show in the
    // comparison at the end.
    data.minColor = engine::Color4B(1, 2, 3, 4);
    data.maxColor = engine::Color4B(5, 6, 7, 8);
    node->setColorBySpeedModuleGradient(data);
    const MinMaxGradient& gradient = node->GetColorBySpeedModule().gradient;
    EXPECT_EQ(gradient.maxGradient.m_NumColorKeys, 8);
    EXPECT_EQ(gradient.maxGradient.m_NumAlphaKeys, 1);
    EXPECT_EQ(gradient.minGradient.m_NumAlphaKeys, 8);
    EXPECT_EQ(gradient.maxGradient.m_Keys[0].a, 0x34); // the alpha's low byte
    // Index 7 is the last slot kept, and red 7 shows that it holds the eighth of the ten keys: the
    // surplus is dropped from the end.
    EXPECT_EQ(gradient.maxGradient.m_Keys[7].r, 7);
    const MinMaxGradientData back = node->getColorBySpeedModuleGradient();
    EXPECT_EQ(back.mode, kMMGRandomBetweenTwoGradients);
    EXPECT_EQ(back.maxGradient.colorKeys.size(), 8u);
    EXPECT_EQ(back.maxGradient.alphaKeys.size(), 1u);
    EXPECT_EQ(back.maxGradient.alphaKeys[0].alpha, 0x34);
    EXPECT_EQ(back.minColor, data.minColor);
    EXPECT_EQ(back.maxColor, data.maxColor);
}

// The count and the storage diverge: m_BurstCount says 5, yet four bursts are kept. The last kept
// one has index 3, so its time is 0.5 × 3 = 1.5 and its count 3 + 1 = 4. A loop over the stored
// bursts has to stop at four, whatever the count says, as TransferEmissionToData does.
TEST_F(ParticleProperties, BurstRecordsKeepTheirNumberAndFourBursts) {
    QParticleSystem* node = quietNode();
    EmissionData data;
    for (int i = 0; i < 5; ++i)
        data.bursts.push_back(BurstData{0.5f * static_cast<float>(i), static_cast<uint16_t>(i + 1)});
    node->setEmissionModuleBurstData(data);
    const ParticleSystemEmissionData& emission = node->GetEmissionModule().GetEmissionDataRef();
    EXPECT_EQ(emission.m_BurstCount, 5);
    EXPECT_EQ(emission.cnt3, 4);
    EXPECT_EQ(emission.time3, 1.5f);
    EmissionData back;
    node->TransferEmissionToData(emission, back);
    EXPECT_EQ(back.bursts.size(), 4u);
}

// The capacity is lifetime × rate plus the burst counts, held between zero and the smaller of the
// node's limit and the ceiling. The first row gives 2 × 10.5 + 5 + 7 = 33, and the second cuts
// that to 20. The negative lifetime gives -50 + 12 = -38, which becomes 0. The huge and NaN rows
// matter because converting a NaN or an out-of-range float to an integer is undefined in C++, so
// the bounds must be applied before the conversion.
TEST_F(ParticleProperties, TheBurstSetterPreSizesTheQuadBufferWithinBounds) {
    struct Row {
        const char* name;
        float lifetime, rate;
        int32_t maxParticles;
        int expected;
    } rows[] = {
        {"2 s at 10.5 plus bursts of 5 and 7", 2, 10.5f, 1000, 33},
        {"the particle limit is smaller", 2, 10.5f, 20, 20},
        {"a forged rate", 1e30f, 1e30f, 1000, 1000},
        {"a forged limit", 1e30f, 1e30f, std::numeric_limits<int32_t>::max(), kMaxParticleCeiling},
        {"a negative lifetime", -5, 10, 1000, 0},
        {"NaN", std::nanf(""), 10, 1000, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a node with an empty buffer. As the capacity does not shrink, the 33 of
        // the first row would otherwise hide the 20 expected in the second.
        QParticleSystem* node = quietNode();
        // These three values are written straight into the modules, and before the burst setter
        // runs, because the size is worked out inside that call.
        node->GetInitialModule().startLifetime.scalar = row.lifetime;
        node->GetEmissionModule().GetEmissionData().rate.scalar = row.rate;
        node->GetInitialModule().maxNumParticles = row.maxParticles;
        EmissionData data;
        data.bursts = {BurstData{0, 5}, BurstData{1, 7}};
        node->setEmissionModuleBurstData(data);
        EXPECT_EQ(node->getQuadCapacity(), row.expected < 0 ? 0 : row.expected);
        if (row.expected == 33) {
            // Without bursts the estimate falls to 2 × 10.5 = 21, below the current 33, so this
            // second call tells keeping from shrinking.
            data.bursts.clear();
            node->setEmissionModuleBurstData(data);
            EXPECT_EQ(node->getQuadCapacity(), 33); // never shrinks
        }
    }
}

// Pointers to member functions let one loop cover all properties of a type, so a new property
// needs just a row in the table that matches its setter's parameter. One node serves all the
// tables, and each value is read back right after it is set. Setters without a getter are checked
// at the module fields near the end.
TEST_F(ParticleProperties, EverySetterReachesItsValueAndEveryGetterReadsItBack) {
    QParticleSystem* node = quietNode();
    struct BoolPair {
        void (QParticleSystem::*set)(bool);
        bool (QParticleSystem::*get)() const;
    } bools[] = {
        {&QParticleSystem::setVelocityModuleEnabled, &QParticleSystem::getVelocityModuleEnabled},
        {&QParticleSystem::setVelocityModuleInWorldSpace, &QParticleSystem::getVelocityModuleInWorldSpace},
        {&QParticleSystem::setClampVelocityModuleEnabled, &QParticleSystem::getClampVelocityModuleEnabled},
        {&QParticleSystem::setClampVelocityModuleInWorldSpace,
         &QParticleSystem::getClampVelocityModuleInWorldSpace},
        {&QParticleSystem::setClampVelocityModuleSeparateAxis,
         &QParticleSystem::getClampVelocityModuleSeparateAxis},
        {&QParticleSystem::setClampVelocityModuleMultiplyDragByParticleSize,
         &QParticleSystem::getClampVelocityModuleMultiplyDragByParticleSize},
        {&QParticleSystem::setClampVelocityModuleMultiplyDragByParticleVelocity,
         &QParticleSystem::getClampVelocityModuleMultiplyDragByParticleVelocity},
        {&QParticleSystem::setForceModuleEnabled, &QParticleSystem::getForceModuleEnabled},
        {&QParticleSystem::setForceModuleInWorldSpace, &QParticleSystem::getForceModuleInWorldSpace},
        {&QParticleSystem::setForceModuleRandomizePerFrame,
         &QParticleSystem::getForceModuleRandomizePerFrame},
        {&QParticleSystem::setExternalForcesModuleEnabled, &QParticleSystem::getExternalForcesModuleEnabled},
        {&QParticleSystem::setColorModuleEnabled, &QParticleSystem::getColorModuleEnabled},
        {&QParticleSystem::setColorBySpeedModuleEnabled, &QParticleSystem::getColorBySpeedModuleEnabled},
        {&QParticleSystem::setSizeModuleEnabled, &QParticleSystem::getSizeModuleEnabled},
        {&QParticleSystem::setSizeBySpeedModuleEnabled, &QParticleSystem::getSizeBySpeedModuleEnabled},
        {&QParticleSystem::setRotationModuleEnabled, &QParticleSystem::getRotationModuleEnabled},
        {&QParticleSystem::setRotationBySpeedModuleEnabled,
         &QParticleSystem::getRotationBySpeedModuleEnabled},
        {&QParticleSystem::setUVModuleEnabled, &QParticleSystem::getUVModuleEnabled},
        {&QParticleSystem::setUVModuleRandomRow, &QParticleSystem::getUVModuleRandomRow},
        {&QParticleSystem::setSubEmitterModuleEnabled, &QParticleSystem::getSubEmitterModuleEnabled},
        {&QParticleSystem::setRendererOrthographic, &QParticleSystem::getRendererOrthographic},
    };
    for (const BoolPair& pair : bools) {
        // Trying both values means that a setter which does nothing fails on one of them, whatever
        // the default was.
        for (bool value : {true, false}) {
            (node->*pair.set)(value);
            EXPECT_EQ((node->*pair.get)(), value);
        }
    }
    struct FloatPair {
        void (QParticleSystem::*set)(float);
        float (QParticleSystem::*get)() const;
    } floats[] = {
        {&QParticleSystem::setClampVelocityModuleDampen, &QParticleSystem::getClampVelocityModuleDampen},
        {&QParticleSystem::setExternalForcesModuleMultiplier,
         &QParticleSystem::getExternalForcesModuleMultiplier},
        {&QParticleSystem::setUVModuleCycles, &QParticleSystem::getUVModuleCycles},
        {&QParticleSystem::setRendererScale, &QParticleSystem::getRendererScale},
        {&QParticleSystem::setRendererMaxParticleSize, &QParticleSystem::getRendererMaxParticleSize},
        {&QParticleSystem::setRendererCameraVelocityScale, &QParticleSystem::getRendererCameraVelocityScale},
        {&QParticleSystem::setRendererVelocityScale, &QParticleSystem::getRendererVelocityScale},
        {&QParticleSystem::setRendererLengthScale, &QParticleSystem::getRendererLengthScale},
        {&QParticleSystem::setRendererSortingFudge, &QParticleSystem::getRendererSortingFudge},
        {&QParticleSystem::setRendererNormalDirection, &QParticleSystem::getRendererNormalDirection},
    };
    // -3.25 has an exact binary form, so plain equality holds. Being negative, it would also
    // expose a clamp at zero: these setters store what they are given.
    for (const FloatPair& pair : floats) {
        (node->*pair.set)(-3.25f);
        EXPECT_EQ((node->*pair.get)(), -3.25f);
    }
    struct IntPair {
        void (QParticleSystem::*set)(int32_t);
        int32_t (QParticleSystem::*get)() const;
    } ints[] = {
        {&QParticleSystem::setUVModuleTilesX, &QParticleSystem::getUVModuleTilesX},
        {&QParticleSystem::setUVModuleTilesY, &QParticleSystem::getUVModuleTilesY},
        {&QParticleSystem::setUVModuleAnimationType, &QParticleSystem::getUVModuleAnimationType},
        {&QParticleSystem::setUVModuleRowIndex, &QParticleSystem::getUVModuleRowIndex},
        {&QParticleSystem::setSubEmitterModuleSubEmitterType,
         &QParticleSystem::getSubEmitterModuleSubEmitterType},
        {&QParticleSystem::setRendererRenderMode, &QParticleSystem::getRendererRenderMode},
        {&QParticleSystem::setRendererSortMode, &QParticleSystem::getRendererSortMode},
    };
    // Tile counts, render mode and sort mode accept -7 unchanged, so a reader of these fields
    // cannot assume a positive count or a known enum value.
    for (const IntPair& pair : ints) {
        (node->*pair.set)(-7);
        EXPECT_EQ((node->*pair.get)(), -7);
    }
    struct RangePair {
        void (QParticleSystem::*set)(const Vec2&);
        const Vec2& (QParticleSystem::*get)() const;
    } ranges[] = {
        {&QParticleSystem::setColorBySpeedModuleRange, &QParticleSystem::getColorBySpeedModuleRange},
        {&QParticleSystem::setSizeBySpeedModuleRange, &QParticleSystem::getSizeBySpeedModuleRange},
        {&QParticleSystem::setRotationBySpeedModuleRange, &QParticleSystem::getRotationBySpeedModuleRange},
    };
    // x is larger than y on purpose of the check: a setter that sorted or clamped the range would
    // fail here.
    for (const RangePair& pair : ranges) {
        (node->*pair.set)(Vec2(3, -2));
        EXPECT_EQ((node->*pair.get)().x, 3);
        EXPECT_EQ((node->*pair.get)().y, -2);
    }
    struct CurvePair {
        void (QParticleSystem::*set)(const MinMaxCurveData&);
        MinMaxCurveData (QParticleSystem::*get)() const;
    } curves[] = {
        {&QParticleSystem::setVelocityModuleXCurve, &QParticleSystem::getVelocityModuleXCurve},
        {&QParticleSystem::setVelocityModuleYCurve, &QParticleSystem::getVelocityModuleYCurve},
        {&QParticleSystem::setVelocityModuleZCurve, &QParticleSystem::getVelocityModuleZCurve},
        {&QParticleSystem::setClampVelocityModuleXCurve, &QParticleSystem::getClampVelocityModuleXCurve},
        {&QParticleSystem::setClampVelocityModuleYCurve, &QParticleSystem::getClampVelocityModuleYCurve},
        {&QParticleSystem::setClampVelocityModuleZCurve, &QParticleSystem::getClampVelocityModuleZCurve},
        {&QParticleSystem::setClampVelocityModuleMagnitude,
         &QParticleSystem::getClampVelocityModuleMagnitude},
        {&QParticleSystem::setClampVelocityModuleDrag, &QParticleSystem::getClampVelocityModuleDrag},
        {&QParticleSystem::setForceModuleXCurve, &QParticleSystem::getForceModuleXCurve},
        {&QParticleSystem::setForceModuleYCurve, &QParticleSystem::getForceModuleYCurve},
        {&QParticleSystem::setForceModuleZCurve, &QParticleSystem::getForceModuleZCurve},
        {&QParticleSystem::setSizeModuleCurve, &QParticleSystem::getSizeModuleCurve},
        {&QParticleSystem::setSizeBySpeedModuleCurve, &QParticleSystem::getSizeBySpeedModuleCurve},
        {&QParticleSystem::setRotationModuleRate, &QParticleSystem::getRotationModuleRate},
        {&QParticleSystem::setRotationBySpeedModuleCurve, &QParticleSystem::getRotationBySpeedModuleCurve},
        {&QParticleSystem::setUVModuleCurve, &QParticleSystem::getUVModuleCurve},
    };
    // Curve mode keeps all three keys, where two constants would leave one, and wrap code 2 reads
    // back unchanged, where 0 would return as 8. The minimum curve stays as constructed. The same
    // record is used again below for the start lifetime, whose scalar is then expected to be 6.
    MinMaxCurveData curve;
    curve.scalar = 6;
    curve.mode = kMMCCurve;
    curve.maxCurve = CurveRecord(3, 2);
    for (const CurvePair& pair : curves) {
        (node->*pair.set)(curve);
        const MinMaxCurveData back = (node->*pair.get)();
        EXPECT_EQ(back.scalar, 6);
        EXPECT_EQ(back.maxCurve.keys.size(), 3u);
        EXPECT_EQ(back.maxCurve.preInfinity, 2);
    }

    // Setters without getters, checked at their values.
    node->setLengthInSec(0);
    node->setUseLocalSpace(false);
    node->setRandomSeed(99);
    node->setScalingMode(2);
    EXPECT_EQ(node->GetReadOnlyState().lengthInSec, 0); // stored unclamped
    EXPECT_FALSE(node->GetReadOnlyState().moveWithTransform);
    EXPECT_EQ(node->GetReadOnlyState().randomSeed, 99u);
    EXPECT_EQ(node->GetReadOnlyState().scalingMode, 2);
    node->setInitialModuleLifetime(curve);
    // Stored as given, like the zero length above: the setter applies no lower bound.
    node->setInitialModuleMaxNumParticles(-5);
    node->setShapeModuleType(14);
    node->setShapeModuleBoxZ(4);
    node->setEmissionModuleType(1);
    EXPECT_EQ(node->GetInitialModule().startLifetime.scalar, 6);
    EXPECT_EQ(node->GetInitialModule().maxNumParticles, -5);
    EXPECT_EQ(node->GetShapeModule().type, 14);
    EXPECT_EQ(node->GetShapeModule().boxZ, 4);
    EXPECT_EQ(node->GetEmissionModule().GetEmissionDataRef().m_Type, 1);
    // The render scale is the renderer's scale.
    node->setRendererScale(2.5f);
    // The float table left the renderer's scale at -3.25, so 2.5 can only come from the call just
    // made. It shows that the setter also reaches the node's read-only state.
    EXPECT_EQ(node->GetReadOnlyState().renderScale, 2.5f);
}

// Starting from 0b10101, the size setter turns on bit 1 alone, giving 0b10111, and turns it off
// again. The last four calls then clear bits 0, 2 and 4 and set bit 3, ending at 0b01000. Starting
// with a mix of set and clear bits is what reveals a setter that overwrites its neighbours.
TEST_F(ParticleProperties, InheritSettersChangeTheirOwnBitOnly) {
    QParticleSystem* node = quietNode();
    node->GetSubEmitterModule().inheritFlags = 0b10101;
    node->setSubEmitterModuleInheritSize(true);
    EXPECT_EQ(node->GetSubEmitterModule().inheritFlags, 0b10111u);
    EXPECT_TRUE(node->getSubEmitterModuleInheritSize());
    node->setSubEmitterModuleInheritSize(false);
    EXPECT_EQ(node->GetSubEmitterModule().inheritFlags, 0b10101u);
    node->setSubEmitterModuleInheritDuration(false);
    node->setSubEmitterModuleInheritColor(false);
    node->setSubEmitterModuleInheritLifetime(true);
    node->setSubEmitterModuleInheritRotation(false);
    EXPECT_EQ(node->GetSubEmitterModule().inheritFlags, 0b01000u);
}

// Loading a material resets trimming and texture coordinates only if the material switch is
// already on. The same file is therefore loaded twice, once before the switch and once after it,
// and only the second load gives the full texture: corner 0 at (0, 1) and corner 3 at (1, 0).
TEST_F(ParticleProperties, AMaterialSetBeforeTheSwitchKeepsTheTextureCoordinates) {
    const std::string path = testing::TempDir() + "props.material";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before setMaterialFile reads it.
    std::ofstream(path) << "technique t\npass\nprogram "
                        << engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MV << "\n";
    QParticleSystem* node = quietNode();
    node->setTextureWithRect(particletest::makeTexture(64, 64), engine::Rect(0, 0, 64, 32), false,
                             engine::Vec2(0, 0), engine::Size(64, 32));
    ASSERT_TRUE(node->isTrimmed());
    node->setMaterialFile(path);
    ASSERT_NE(node->getMaterial(), nullptr);
    EXPECT_TRUE(node->isTrimmed());
    // The rectangle covers 32 of the texture's 64 rows, so its lower edge lies at 32 / 64 = 0.5.
    // The first load has left that value alone.
    EXPECT_EQ(node->getCornerTexCoords()[0].v, 0.5f);

    node->setUseMaterialFile(true);
    node->setMaterialFile(path);
    EXPECT_FALSE(node->isTrimmed());
    EXPECT_EQ(node->getTrimFactors()[2], 1);
    EXPECT_EQ(node->getCornerTexCoords()[0].u, 0);
    EXPECT_EQ(node->getCornerTexCoords()[0].v, 1);
    EXPECT_EQ(node->getCornerTexCoords()[3].u, 1);
    EXPECT_EQ(node->getCornerTexCoords()[3].v, 0);
}
