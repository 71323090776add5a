/*
 * Places newly added particles on a shape and aims them. Start draws a local position and
 * direction for each one, and the store functions scale and turn them into the particle's existing
 * position and velocity. The speed is whatever length the velocity had on entry, so it has to be
 * set before Start runs. Every draw comes from the module's one generator, so the number and order
 * of draws decide the result for a given seed. The bounds calculation covers the same shapes case
 * by case without drawing, and a change to a shape in one usually needs a change in the other.
 */
#include "particles/ShapeModule.h"

#include <algorithm>
#include <cmath>

namespace QLP {

namespace {

using engine::AABB;
using engine::Mat4;
using engine::Vec3;

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kEpsilon = 1.1920929e-07f;

float Azimuth(Rand& random) {
    return (1 - Random01(random)) * kTwoPi;
}

// z from the first draw, the azimuth from the second.
Vec3 RandomUnitVector(Rand& random) {
    // A height drawn evenly between -1 and 1, joined with an even azimuth, covers the sphere
    // evenly; drawing two even angles instead would crowd the poles.
    const float z = 1 - 2 * Random01(random);
    const float phi = Azimuth(random);
    const float r = std::sqrt(1 - z * z);
    return Vec3(r * std::cos(phi), r * std::sin(phi), z);
}

// A vector too short to have a usable direction gives zero instead of a division by almost
// nothing. A particle stored with such a direction ends up with zero velocity.
Vec3 Normalized(const Vec3& v) {
    const float len = v.length();
    return len > kEpsilon ? v / len : Vec3(0, 0, 0);
}

void Normalized2(float& c, float& s) {
    const float len = std::sqrt(c * c + s * s);
    if (len > kEpsilon) {
        c /= len;
        s /= len;
    } else {
        c = s = 0;
    }
}

Vec3 Scaled(const Vec3& a, const Vec3& b) {
    return Vec3(a.x * b.x, a.y * b.y, a.z * b.z);
}

Vec3 Min(const Vec3& a, const Vec3& b) {
    return Vec3(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
}

Vec3 Max(const Vec3& a, const Vec3& b) {
    return Vec3(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
}

// Steps 2 to 5 of the store step, for the cones that pick their own direction.
void StoreWithoutRandomDirection(const Mat4& matrix, const Vec3& scale, ParticleSystemParticles& ps, size_t i,
                                 const Vec3& position, const Vec3& direction) {
    const Vec3 d = Normalized(direction);
    const Vec3 p = Scaled(position, scale);
    // The old velocity supplies only its length here, and must be read before it is overwritten
    // below. The scale affects the position alone, so a stretched emitter does not change the
    // speed or the local direction.
    const Vec3 velocity = matrix.transformVector(d * ps.velocity[i].length());
    // Added to the position already stored, so the particle needs its starting point beforehand,
    // and storing it twice would shift it twice.
    ps.position[i] = ps.position[i] + matrix.transformVector(p);
    ps.velocity[i] = velocity;
}

} // namespace

void EmitterStoreData(const Mat4& matrix, const Vec3& scale, ParticleSystemParticles& ps, size_t index,
                      Vec3 position, Vec3 direction, Rand& random, bool randomDirection) {
    // The two extra draws happen only with the flag on, so switching it also changes the draws
    // that all later particles receive.
    if (randomDirection) direction = RandomUnitVector(random);
    StoreWithoutRandomDirection(matrix, scale, ps, index, position, direction);
}

void ShapeModule::Start(const ParticleSystemReadOnlyState&, const ParticleSystemState& state,
                        ParticleSystemParticles& ps, const Mat4& matrix, unsigned fromIndex, float) {
    const Vec3 scale = state.emitterScale;
    // Degrees to radians: the default 25 gives about 0.436, with a sine of 0.423 and a cosine of
    // 0.906.
    const float a = angle / 360.0f * 2.0f * kPi;
    const float sinA = std::sin(a), cosA = std::cos(a);
    // The new particles run to the end of the store, so they must have been added before this
    // call.
    const size_t end = ps.array_size();
    Rand& random = m_Random;

    auto sphere = [&](float& f, Vec3& v) {
        const float inner = 1 - radiusThickness;
        const float u1 = Random01(random);
        // The cube root makes up for volume growing with the cube of the radius, so points fill
        // the shell evenly. With a thickness of 0.5, inner is 0.5 and the factor runs from 1 (u1 =
        // 0) down to the cube root of 0.125, which is 0.5. With a thickness of 0 it is 1 for every
        // draw.
        f = std::pow(1.0f * (1 - u1) + inner * inner * inner * u1, 0.33333334f);
        v = RandomUnitVector(random);
    };
    // f · (cos, sin) of a drawn azimuth; p on the base disc and d through the cone. The cone
    // volume shell takes the azimuth's cosine and sine as they come.
    auto cone = [&](float f, Vec3& p, Vec3& d, bool normalize = true) {
        const float phi = Azimuth(random);
        float c = std::cos(phi);
        float s = std::sin(phi);
        if (normalize) Normalized2(c, s);
        c *= f;
        s *= f;
        p = Vec3(radius * c, radius * s, 0);
        // f shrinks the sideways part but not z, so the lean grows with the distance from the
        // axis. At 25 degrees, f = 1 leans by the full 25, f = 0.5 by about 13, and a point near
        // the centre goes almost straight up.
        d = Vec3(sinA * c, sinA * s, cosA);
    };
    auto coneDirection = [&](Vec3& d) {
        const float phi = Azimuth(random);
        // The square root spreads the sideways part evenly over a disc; without it directions
        // would bunch around the axis.
        const float q = std::sqrt(1 - Random01(random));
        d = Vec3(sinA * std::cos(phi) * q, sinA * std::sin(phi) * q, cosA);
    };
    auto coneFactor = [&]() {
        const float u1 = Random01(random);
        // Runs linearly from the rim to the inner edge: a thickness of 0.25 and u1 = 0.4 give 0.6
        // + 0.75 * 0.4 = 0.9. The floor of 0.001 stands in for the inner edge when the thickness
        // is 1.
        return (1 - u1) + std::max(1 - radiusThickness, 0.001f) * u1;
    };

    switch (type) {
    case kShapeSphere:
    case kShapeHemiSphere:
        for (size_t i = fromIndex; i < end; ++i) {
            float f;
            Vec3 v;
            sphere(f, v);
            Vec3 p = v * radius * f;
            // Folds the lower half upwards instead of drawing again, so a hemisphere uses as many
            // draws as a sphere. As p is also passed as the direction, particles leave outwards
            // from the centre.
            if (type == kShapeHemiSphere) p.z = std::fabs(p.z);
            EmitterStoreData(matrix, scale, ps, i, p, p, random, randomDirection);
        }
        break;
    case kShapeSphereShell:
    case kShapeHemiSphereShell:
        for (size_t i = fromIndex; i < end; ++i) {
            Vec3 p = RandomUnitVector(random) * radius;
            if (type == kShapeHemiSphereShell) p.z = std::fabs(p.z);
            EmitterStoreData(matrix, scale, ps, i, p, p, random, randomDirection);
        }
        break;
    case kShapeCone:
    case kShapeConeShell:
        for (size_t i = fromIndex; i < end; ++i) {
            Vec3 p, d;
            cone(type == kShapeCone ? coneFactor() : 1.0f, p, d);
            // Random here means anywhere within the cone, regardless of where the particle sits on
            // the base. That is why the store function that never replaces the direction is used
            // below.
            if (randomDirection) coneDirection(d);
            StoreWithoutRandomDirection(matrix, scale, ps, i, p, d);
        }
        break;
    case kShapeBox:
        for (size_t i = fromIndex; i < end; ++i) {
            const float u1 = Random01(random), u2 = Random01(random), u3 = Random01(random);
            // Maps each draw to a span centred on the origin: boxX = 4 and u1 = 0.25 give 2 * 0.5
            // = 1.
            const Vec3 p(boxX / 2 * (1 - 2 * u1), boxY / 2 * (1 - 2 * u2), boxZ / 2 * (1 - 2 * u3));
            EmitterStoreData(matrix, scale, ps, i, p, Vec3(0, 0, 1), random, randomDirection);
        }
        break;
    case kShapeConeVolume:
    case kShapeConeVolumeShell:
        for (size_t i = fromIndex; i < end; ++i) {
            Vec3 p, d;
            if (type == kShapeConeVolume)
                cone(coneFactor(), p, d);
            else
                cone(1.0f, p, d, false);
            // Moves the point from the base along its own slanted direction, by up to length. A
            // point on the rim therefore travels out by as much as length times the sine of the
            // angle, which the bounds add to the radius.
            p = p + Normalized(d) * length * Random01(random);
            EmitterStoreData(matrix, scale, ps, i, p, d, random, randomDirection);
        }
        break;
    case kShapeCircle: {
        const float alpha = arc * 0.017453292f;
        const float n = static_cast<float>(end - fromIndex);
        // One offset for the whole call, so a spread burst keeps its even spacing while the ring
        // as a whole starts at a varying angle.
        const float offset = burstSpread ? (1 - spreadSpaceThickness) * Random01(random) : 0.0f;
        const float innerRoot = std::sqrt(1 - radiusThickness);
        for (size_t i = fromIndex; i < end; ++i) {
            const float u = Random01(random);
            // A spread burst gives each particle its own equal slice of the arc. Four particles
            // over 360 degrees with a thickness of 0 and an offset of 0.5 land at 45, 135, 225 and
            // 315 degrees; with a thickness of 1 each falls at random within its slice. n is 0
            // when nothing is new, but then the loop is not entered.
            const float theta =
                burstSpread
                    ? (offset + u * spreadSpaceThickness + static_cast<float>(i - fromIndex)) * alpha / n
                    : alpha * u;
            const float u2 = Random01(random);
            // A thickness of 1 leaves radius times the root of u2, which is even over the disc's
            // area; a thickness of 0 puts every particle on the rim.
            const float rho = radius * std::sqrt(u2 + innerRoot * (1 - u2));
            const Vec3 d(std::cos(theta), std::sin(theta), 0);
            EmitterStoreData(matrix, scale, ps, i, d * rho, d, random, randomDirection);
        }
        break;
    }
    default: // no placement: the emitter's origin and Z axis stay
        break;
    }
}

// Works in three steps: the box of the shape at rest, its scaling, then its widening by the
// directions particles can take.
void ShapeModule::CalculateProceduralBounds(AABB& box, const Vec3& scale,
                                            std::pair<float, float> speedRange) const {
    const float r = radius;
    const float a = angle / 360.0f * 2.0f * kPi;
    const float s = std::sin(a);
    switch (type) {
    case kShapeSphere:
    case kShapeSphereShell:
        box.set(Vec3(-r, -r, -r), Vec3(r, r, r));
        break;
    case kShapeHemiSphere:
    case kShapeHemiSphereShell:
        box.set(Vec3(-r, -r, 0), Vec3(r, r, r));
        break;
    case kShapeCone:
    case kShapeConeShell:
        box.set(Vec3(-r, -r, 0), Vec3(r, r, 0));
        break;
    case kShapeBox:
        box.set(Vec3(-boxX, -boxY, -boxZ) / 2, Vec3(boxX, boxY, boxZ) / 2);
        break;
    case kShapeConeVolume:
    case kShapeConeVolumeShell: {
        const float e = r + length * s;
        box.set(Vec3(-e, -e, 0), Vec3(e, e, length * std::cos(a)));
        break;
    }
    case kShapeCircle:
        box.set(Vec3(-r, -r, 0), Vec3(r, r, 0));
        break; // the disc
    // The box stays as the caller passed it and is still scaled and widened below, so it must hold
    // valid corners on entry.
    default:
        break;
    }
    box.set(Scaled(box._min, scale), Scaled(box._max, scale));

    Vec3 dmin(-1, -1, -1), dmax(1, 1, 1);
    // A random direction can point anywhere, so the full -1 to 1 range stays and the sign of the
    // speed stops mattering. The two flat cones are left out because Start keeps their random
    // directions inside the cone.
    if (randomDirection && type != kShapeCone && type != kShapeConeShell) {
        speedRange = {std::fabs(speedRange.first), std::fabs(speedRange.second)};
    } else {
        switch (type) {
        case kShapeHemiSphere:
        case kShapeHemiSphereShell:
            dmin = Vec3(-1, -1, 0);
            break;
        case kShapeCone:
        case kShapeConeShell:
        case kShapeConeVolume:
        case kShapeConeVolumeShell:
            dmin = Vec3(-s, -s, 0);
            dmax = Vec3(s, s, 1);
            break;
        case kShapeBox:
            dmin = Vec3(0, 0, 0);
            dmax = Vec3(0, 0, 1);
            break;
        case kShapeCircle: // moving in the disc's plane
            dmin = Vec3(-1, -1, 0);
            dmax = Vec3(1, 1, 0);
            break;
        default:
            break; // every direction, as without a shape
        }
    }
    const float vmax = speedRange.second;
    // The speeds go onto the corners with no time factor, so they act as distances: a sphere of
    // radius 1 with 5 as the upper value grows from 1 to 6 on each side. Taking the minimum and
    // maximum with the old corners keeps the box from shrinking when that value is negative.
    box._min = Min(box._min, box._min + dmin * vmax);
    box._max = Max(box._max, box._max + dmax * vmax);
    const float vmin = speedRange.first;
    const Vec3 c = dmin * vmin, d = dmax * vmin;
    const bool cAboveD = c.x > d.x && c.y > d.y && c.z > d.z;
    const bool cBelowD = c.x < d.x && c.y < d.y && c.z < d.z;
    box._min = Min(box._min, cAboveD ? d : c);
    box._max = Max(box._max, cBelowD ? d : c);
}

void ShapeModule::CheckConsistency() {
    // Holds the type within the enum: anything above becomes 11, which places nothing, and a
    // negative value becomes the sphere.
    type = std::min(std::max(type, 0), 11);
    angle = angle > 0 ? std::min(angle, 90.0f) : 0.0f; // not a number: 0
    // Written as a negated comparison so that a value that is not a number also ends at the lower
    // limit, here and for the lengths below.
    if (!(radius > 0.01f)) radius = 0.01f;
    for (float* v : {&length, &boxX, &boxY, &boxZ})
        if (!(*v > 0)) *v = 0;
}

void ShapeModule::ResetSeed(const ParticleSystemReadOnlyState& roState) {
    // A seed of 0 counts as unset and takes one from the global source; any other seed makes the
    // placement repeat from run to run.
    m_Random.SetSeed(roState.randomSeed != 0 ? roState.randomSeed : GetGlobalRandomSeed());
}

void ShapeModule::AwakeFromLoad(QParticleSystem*, const ParticleSystemReadOnlyState& roState) {
    ResetSeed(roState);
}

} // namespace QLP
