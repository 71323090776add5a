// Where new particles start and which way they go, per emitter shape, and the shapes' boxes.
#include <cmath>

#include <gtest/gtest.h>

#include "support/ExpectVec.h"
#include "particles/ShapeModule.h"

using engine::AABB;
using engine::Mat4;
using engine::Vec3;
using namespace QLP;
using particletest::ExpectVec;

namespace {

// How many draws took a generator from `from` to `to` (-1 when more than 20).
int DrawsBetween(Rand from, const Rand& to) {
    for (int n = 0; n <= 20; ++n) {
        // The state is compared before each draw, so an untouched generator gives 0. The start is
        // passed by value, and stepping it on leaves the caller's copy alone.
        if (from.x == to.x && from.y == to.y && from.z == to.z && from.w == to.w) return n;
        from.Get();
    }
    return -1;
}

// A fixed seed makes every run draw the same numbers, so shapes can be compared draw by draw.
struct Fixture {
    ParticleSystemReadOnlyState settings;
    ParticleSystemState state{nullptr};
    ShapeModule shape;
    ParticleSystemParticles ps;

    Fixture() {
        settings.randomSeed = 21;
        shape.ResetSeed(settings);
    }
    // n particles as the initial module leaves them (at the emitter, moving along its Z axis
    // at the given speed), then placed.
    void Start(size_t n, const Mat4& matrix = Mat4::IDENTITY, float speed = 1) {
        // New particles go behind those already there, and only they are placed, so Start can be
        // called more than once.
        const size_t first = ps.array_size();
        ps.array_resize(first + n);
        // The matrix is stored by columns; elements 8 to 10 are its third column, the emitter's Z
        // axis in world space.
        const Vec3 z(matrix.m[8], matrix.m[9], matrix.m[10]);
        for (size_t i = first; i < first + n; ++i) {
            ps.position[i] = matrix.getTranslation();
            ps.velocity[i] = z * speed;
        }
        shape.Start(settings, state, ps, matrix, static_cast<unsigned>(first), 0);
    }
};

} // namespace

TEST(ShapeModule, DrawsPerShape) {
    struct Row {
        int type;
        // A random direction costs two more draws per particle for each shape that places
        // particles. Types without placement, and the unknown type 15, draw nothing either way.
        // The counts matter because each extra draw shifts the numbers of all later particles.
        int draws, drawsWithRandomDirection;
    } rows[] = {
        {kShapeSphere, 3, 5},
        {kShapeSphereShell, 2, 4},
        {kShapeHemiSphere, 3, 5},
        {kShapeHemiSphereShell, 2, 4},
        {kShapeCone, 2, 4},
        {kShapeBox, 3, 5},
        {kShapeNone, 0, 0},
        {kShapeConeShell, 1, 3},
        {kShapeConeVolume, 3, 5},
        {kShapeConeVolumeShell, 2, 4},
        {kShapeCircle, 2, 4},
        {kShapeNoPlacement, 0, 0},
        {15, 0, 0},
    };
    for (const Row& row : rows) {
        for (bool randomDirection : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << row.type << (randomDirection ? " random" : ""));
            Fixture f;
            f.shape.type = row.type;
            f.shape.randomDirection = randomDirection;
            // A copy of the generator from before the start, to be stepped forward until it meets
            // the state afterwards.
            const Rand before = f.shape.GetRandom();
            f.Start(3);
            const int perParticle = randomDirection ? row.drawsWithRandomDirection : row.draws;
            EXPECT_EQ(DrawsBetween(before, f.shape.GetRandom()), 3 * perParticle);
        }
    }
}

TEST(ShapeModule, BurstSpreadDrawsOnceMoreAndSpacesTheParticlesEvenly) {
    Fixture f;
    f.shape.type = kShapeCircle;
    f.shape.burstSpread = true;
    f.shape.spreadSpaceThickness = 0;
    f.shape.arc = 180;
    f.shape.radiusThickness = 0; // on the rim
    const Rand before = f.shape.GetRandom();
    f.Start(4);
    // One draw for the whole burst gives the common offset, and then each of the four particles
    // takes the circle's usual two.
    EXPECT_EQ(DrawsBetween(before, f.shape.GetRandom()), 1 + 4 * 2);
    Rand first = before;
    const float u0 = Random01(first);
    for (size_t k = 0; k < 4; ++k) {
        // The arc of 180 degrees is cut into four steps of 45, all shifted by the same offset.
        // With u0 = 0.5 the particles stand at 22.5, 67.5, 112.5 and 157.5 degrees.
        const float theta = (u0 + static_cast<float>(k)) * 3.1415927f / 4;
        ExpectVec(f.ps.position[k], Vec3(std::cos(theta), std::sin(theta), 0), 1e-5f);
        ExpectVec(f.ps.velocity[k], Vec3(std::cos(theta), std::sin(theta), 0), 1e-5f);
    }
}

TEST(ShapeModule, SpheresSurfacesAndHalves) {
    struct Row {
        const char* name;
        int type;
        // The shells are given thickness 1, which would fill the body, to show that they stay on
        // the surface regardless.
        float thickness;
        bool onSurface, upperHalf;
    } rows[] = {
        {"sphere of thickness 0", kShapeSphere, 0, true, false},
        {"sphere shell", kShapeSphereShell, 1, true, false},
        {"hemisphere", kShapeHemiSphere, 1, false, true},
        {"hemisphere shell", kShapeHemiSphereShell, 1, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fixture f;
        f.shape.type = row.type;
        f.shape.radius = 2;
        f.shape.radiusThickness = row.thickness;
        f.Start(50, Mat4::IDENTITY, 3);
        for (size_t i = 0; i < 50; ++i) {
            const float r = f.ps.position[i].length();
            if (row.onSurface) {
                EXPECT_NEAR(r, 2, 1e-5f);
            }
            EXPECT_LE(r, 2 + 1e-5f);
            if (row.upperHalf) {
                EXPECT_GE(f.ps.position[i].z, 0);
            }
            // Outward at the speed the particle had.
            ExpectVec(f.ps.velocity[i], f.ps.position[i] * (3 / r), 1e-4f);
        }
    }
}

TEST(ShapeModule, DegenerateShapes) {
    {
        SCOPED_TRACE("a box of size 0 keeps the origin and +Z");
        Fixture f;
        f.shape.type = kShapeBox;
        // A point has no side to face, so the direction falls back to the emitter's +Z while the
        // speed of 2 is kept.
        f.shape.boxX = f.shape.boxY = f.shape.boxZ = 0;
        f.Start(5, Mat4::translation(1, 2, 3), 2);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(f.ps.position[i], Vec3(1, 2, 3));
            ExpectVec(f.ps.velocity[i], Vec3(0, 0, 2));
        }
    }
    {
        SCOPED_TRACE("a cone of angle 0 points along +Z");
        Fixture f;
        f.shape.angle = 0;
        f.Start(5);
        for (size_t i = 0; i < 5; ++i)
            ExpectVec(f.ps.velocity[i], Vec3(0, 0, 1));
    }
    {
        SCOPED_TRACE("a sphere particle at the centre does not move");
        Fixture f;
        f.shape.type = kShapeSphere;
        // At radius 0 every position is the centre, from which no outward direction can be formed,
        // and the velocity becomes 0 instead of NaN.
        f.shape.radius = 0;
        f.Start(3);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(f.ps.velocity[i], Vec3(0, 0, 0));
    }
    {
        SCOPED_TRACE("no placement leaves the initial values");
        for (int type : {kShapeNone, kShapeNoPlacement}) {
            Fixture f;
            f.shape.type = type;
            f.Start(2, Mat4::translation(4, 0, 0) * Mat4::rotationY(0.5f));
            ExpectVec(f.ps.position[0], Vec3(4, 0, 0));
            // A turn by 0.5 about Y takes the Z axis to (sin 0.5, 0, cos 0.5), the value the
            // fixture wrote before the module ran.
            ExpectVec(f.ps.velocity[0], Vec3(std::sin(0.5f), 0, std::cos(0.5f)));
        }
    }
}

TEST(ShapeModule, ConeDirectionsStayInsideTheCone) {
    for (bool randomDirection : {false, true}) {
        Fixture f;
        f.shape.angle = 30;
        f.shape.randomDirection = randomDirection;
        f.Start(100);
        for (size_t i = 0; i < 100; ++i) {
            EXPECT_LE(f.ps.velocity[i].length(), 1 + 1e-5f);
            // For a unit vector z is the cosine of its angle to the axis, so at most 30 degrees
            // means at least about 0.866. The velocity is normalized first because its length may
            // be below 1.
            EXPECT_GE(f.ps.velocity[i].getNormalized().z, std::cos(30 * 3.1415927f / 180) - 1e-5f);
            EXPECT_EQ(f.ps.position[i].z, 0.0f);
            EXPECT_LE(std::hypot(f.ps.position[i].x, f.ps.position[i].y), 1 + 1e-5f);
        }
    }
}

TEST(ShapeModule, PositionsFollowTheEmitterScaleAndMatrix) {
    Fixture f;
    f.shape.type = kShapeBox;
    f.shape.boxX = 2;
    f.shape.boxY = f.shape.boxZ = 0;
    f.state.emitterScale = Vec3(3, 1, 1);
    // The rightmost matrix acts first: a quarter turn takes local x to world y, and then the move
    // by 10 is added unturned.
    f.Start(20, Mat4::translation(10, 0, 0) * Mat4::rotationZ(1.5707964f));
    for (size_t i = 0; i < 20; ++i) {
        // Local x within ±1, scaled to ±3, turned onto world y.
        EXPECT_NEAR(f.ps.position[i].x, 10, 1e-5f);
        EXPECT_LE(std::fabs(f.ps.position[i].y), 3 + 1e-5f);
    }
}

TEST(ShapeModule, ProceduralBoxes) {
    struct Row {
        const char* name;
        int type;
        bool randomDirection;
        // The reach is the scaled shape plus the higher speed, 2. The sphere gives 1 · 2 + 2 = 4
        // each way. The box has half sides of 1 and moves only along +Z, so only its top grows, to
        // 3; with a random direction all six sides grow to 3.
        Vec3 min, max;
    } rows[] = {
        // radius 1, speeds (1, 2), scale 2
        {"sphere", kShapeSphere, false, Vec3(-4, -4, -4), Vec3(4, 4, 4)},
        {"box", kShapeBox, false, Vec3(-1, -1, -1), Vec3(1, 1, 3)},
        {"circle: the disc, moving in its plane", kShapeCircle, false, Vec3(-4, -4, 0), Vec3(4, 4, 0)},
        {"no placement: every direction from the box passed in", kShapeNoPlacement, false, Vec3(-2, -2, -2),
         Vec3(2, 2, 2)},
        {"random direction on a box", kShapeBox, true, Vec3(-3, -3, -3), Vec3(3, 3, 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ShapeModule shape;
        shape.type = row.type;
        shape.radius = 1;
        shape.randomDirection = row.randomDirection;
        // A single point, so that the shape without placement shows the reach of the speed alone,
        // 2 each way.
        AABB box(Vec3(0, 0, 0), Vec3(0, 0, 0));
        shape.CalculateProceduralBounds(box, Vec3(2, 2, 2), {1, 2});
        ExpectVec(box._min, row.min);
        ExpectVec(box._max, row.max);
    }
}

TEST(ShapeModule, ConeVolumeBox) {
    ShapeModule shape;
    shape.type = kShapeConeVolume;
    shape.angle = 30;
    shape.radius = 1;
    shape.length = 2;
    AABB box;
    // Speeds of 0 leave just the volume itself.
    shape.CalculateProceduralBounds(box, Vec3(1, 1, 1), {0, 0});
    // The far end is wider than the base by length · sin(angle): 1 + 2 · 0.5 = 2. Its height is 2
    // · cos 30°, about 1.73.
    const float e = 1 + 2 * std::sin(30 * 3.1415927f / 180);
    ExpectVec(box._min, Vec3(-e, -e, 0));
    ExpectVec(box._max, Vec3(e, e, 2 * std::cos(30 * 3.1415927f / 180)));
}

TEST(ShapeModule, ConsistencyKeepsShapesInRange) {
    ShapeModule shape;
    EXPECT_TRUE(shape.enabled);
    EXPECT_EQ(shape.type, kShapeCone);
    shape.type = 15;
    shape.angle = 120;
    shape.radius = 0;
    shape.length = -1;
    shape.boxY = -2;
    shape.radiusThickness = 3;
    // Each field is limited on its own: the type to at most 11, the angle to 90, the radius to at
    // least 0.01, and the length and box side to at least 0. The thickness of 3 passes through
    // unchanged.
    shape.CheckConsistency();
    EXPECT_EQ(shape.type, 11);
    EXPECT_EQ(shape.angle, 90.0f);
    EXPECT_EQ(shape.radius, 0.01f);
    EXPECT_EQ(shape.length, 0.0f);
    EXPECT_EQ(shape.boxY, 0.0f);
    EXPECT_EQ(shape.radiusThickness, 3.0f);
}
