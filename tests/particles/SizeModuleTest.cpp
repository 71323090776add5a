// Size over lifetime and by speed: factors never below 0, the stored size untouched, the
// single forms, and both modules on the drawn quad.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "support/Curves.h"
#include "support/ParticleNodeTest.h"
#include "support/Particles.h"
#include "particles/SizeBySpeedModule.h"
#include "particles/SizeModule.h"

using engine::Vec3;
using namespace QLP;
using particletest::MakeParticles;
using particletest::OneCurve;

namespace {

// Both size modules multiply sizes in a buffer that the caller fills from the stored sizes, and
// the store itself is never written. This helper makes that copy and runs the lifetime module over
// it. Other tests call the forms for one particle, which change a size passed by reference, and
// compare them with the loop forms. The last test lets a node run both modules and measures the
// quad it draws.
std::vector<float> Drawn(const SizeModule& module, const ParticleSystemParticles& ps) {
    std::vector<float> sizes(ps.size.begin(), ps.size.end());
    module.Update(ps, sizes.data(), 0, particletest::Count(ps));
    return sizes;
}

} // namespace

TEST(SizeModule, ANegativeFactorDrawsSizeZeroAndTheStoredSizeStays) {
    SizeModule module;
    // At age 0.25 the factor is -0.5, which counts as 0; at age 0.75 it is 0.5, and 4 · 0.5 = 2.
    module.curve = OneCurve({{0, -1}, {1, 1}}); // negative for the first half of the life
    ParticleSystemParticles ps = MakeParticles({{Vec3(), 0.25f, 1, 4}, {Vec3(), 0.75f, 1, 4}});
    std::vector<float> sizes = Drawn(module, ps);
    EXPECT_EQ(sizes[0], 0);
    EXPECT_NEAR(sizes[1], 2, 1e-5f);
    EXPECT_EQ(ps.size[0], 4);
    // Later in its life the same particle shows its size again.
    ps.lifetime[0] = 0.25f;
    // The lifetime counts down, so 0.25 left of 1 is age 0.75. The size can come back only because
    // the zero went to the buffer and not to the store.
    EXPECT_NEAR(Drawn(module, ps)[0], 2, 1e-5f);
}

TEST(SizeModule, ConstantsAndNaNFactors) {
    struct Row {
        const char* name;
        // NaN has to end as 0: it fails ordinary comparisons, so a limit written the wrong way
        // round would let it through to the vertices.
        float scalar, expected;
    } rows[] = {{"constant 3", 3, 12}, {"negative constant", -2, 0}, {"NaN", std::nanf(""), 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SizeModule module;
        module.curve.scalar = row.scalar;
        ParticleSystemParticles ps = MakeParticles({{Vec3(), 0.3f, 1, 4}, {Vec3(), 0.9f, 99, 4}});
        for (float size : Drawn(module, ps))
            EXPECT_EQ(size, row.expected);
    }
}

TEST(SizeModule, TheSingleFormReadsAParticleWithoutLifetimeAtAgeZero) {
    SizeModule module;
    module.curve = OneCurve({{0, 2}, {1, 4}});
    ParticleSystemParticle p;
    // Age is a share of the start lifetime, and here that would be 0 / 0. Taken as age 0, the
    // curve gives 2, and 1.5 · 2 = 3.
    p.startLifetime = p.lifetime = 0;
    float size = 1.5f;
    module.UpdateSingle(p, false, size);
    EXPECT_NEAR(size, 3, 1e-5f);
    // The loop form gives such a particle age 0 too.
    ParticleSystemParticles ps = MakeParticles({{Vec3(), 0, 1, 1.5f}});
    ps.startLifetime[0] = ps.lifetime[0] = 0;
    EXPECT_NEAR(Drawn(module, ps)[0], 3, 1e-5f);
}

TEST(SizeBySpeedModule, TheSpeedRangeMapsToTheCurveAndEqualBoundsStep) {
    struct Row {
        const char* name;
        // In the middle row speed 2 lies halfway between 1 and 3 and reads the factor 2. Render
        // scale 2 doubles the bounds to 2 and 6, so it takes speed 4 to reach the same point.
        // Equal bounds switch from the first factor to the last with nothing between.
        float rangeX, rangeY, renderScale, speed, expected;
    } rows[] = {
        {"below", 1, 3, 1, 0, 1},           {"above", 1, 3, 1, 9, 3},
        {"middle", 1, 3, 1, 2, 2},          {"render scale 2", 1, 3, 2, 4, 2},
        {"equal, above", 2, 2, 1, 2.5f, 3}, {"equal, below", 2, 2, 1, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ParticleSystemReadOnlyState settings;
        settings.renderScale = row.renderScale;
        SizeBySpeedModule module;
        module.range = engine::Vec2(row.rangeX, row.rangeY);
        module.curve = OneCurve({{0, 1}, {1, 3}});
        ParticleSystemParticles ps = MakeParticles({{Vec3(0, row.speed, 0)}});
        float size = 1;
        module.Update(settings, ps, &size, 0, 1);
        EXPECT_NEAR(size, row.expected, 1e-5f);
        ParticleSystemParticle p;
        ps.CopyToRecord(0, p);
        float single = 1;
        module.UpdateSingle(settings, p, false, single);
        // The comparison is exact, so the single form has to give the same float as the loop form
        // for the same particle.
        EXPECT_EQ(single, size);
    }
}

namespace {
class SizeModules : public particletest::ParticleNodeTest {};
} // namespace

TEST_F(SizeModules, TheDrawnSizeIsTheStartSizeTimesBothFactors) {
    QParticleSystem* node = quietNode();
    node->setTexture(particletest::makeTexture(4, 4));
    scene->addChild(node);
    node->GetSizeModule().enabled = true;
    node->GetSizeModule().curve.scalar = 3;
    node->GetSizeBySpeedModule().enabled = true;
    node->GetSizeBySpeedModule().curve.scalar = 0.5f;
    addParticle(node, Vec3(0, 0, 0));
    // Set after the particle is added, so the start size is known to be 2 whatever the node would
    // have given it.
    node->GetParticles().size[0] = 2;
    // The quads are filled while a frame runs, so their vertices can be read only after it.
    frame();
    const engine::V3F_C4B_T2F_Quad& quad = node->getQuads()[0];
    EXPECT_NEAR(quad.tr.vertices.x - quad.tl.vertices.x, 3, 1e-5f); // 2 · 3 · 0.5
    // The node must scale a copy too; if the store were changed, the factors would pile up from
    // frame to frame.
    EXPECT_EQ(node->GetParticles().size[0], 2);
}
