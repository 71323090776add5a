/*
 * Simulates particles held in parallel arrays and turns the live ones into textured quads. They
 * fill slots 0 to _particleCount - 1: addParticles appends behind them and removeExpired closes
 * gaps from the tail, so each pass is a plain loop over that range. emit converts elapsed time
 * into births, age and move advance the particles, and buildQuads reads the result. Colours, sizes
 * and life are drawn at birth, so changing those settings affects new particles, while gravity is
 * read at each move.
 */
#include "engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/Base64.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/ZipUtils.h"

namespace engine {

namespace {

// Below this length a particle counts as sitting on the emitter: no radial direction.
constexpr float kMinRadialLength = 2e-37f;

Color4F scaledRGB(const Color4F& c, float scale) {
    return Color4F(c.r * scale, c.g * scale, c.b * scale, c.a);
}

// The passes of the frame update: one loop each over plain arrays, no branch on a setting
// inside, written so that the compiler vectorises them (restrict parameters, selects instead
// of branches). Each computes exactly what the one-particle-at-a-time form did.

// a when c, else b, by bits: a select the compiler cannot turn back into a branch around the
// division it feeds (which would keep the loop from vectorising).
inline float pick(bool c, float a, float b) {
    uint32_t ua, ub;
    std::memcpy(&ua, &a, sizeof ua);
    std::memcpy(&ub, &b, sizeof ub);
    // The mask is all ones for true and zero for false, so exactly one of the two bit patterns
    // survives. memcpy reads the bits of a float without breaking the aliasing rules.
    const uint32_t mask = 0u - static_cast<uint32_t>(c);
    const uint32_t bits = (ua & mask) | (ub & ~mask);
    float out;
    std::memcpy(&out, &bits, sizeof out);
    return out;
}

// Advances particles under gravity, radial and tangential acceleration. Positions count from the
// origin of the particle coordinates, so the radial direction is the normalised position. At (3,
// 4) the length is 5 and the direction (0.6, 0.8): a radial acceleration of 10 adds (6, 8), a
// tangential one of 10 adds (-8, 6), which is the direction turned a quarter counterclockwise.
void moveGravity(int n, float dt, float flip, float gx, float gy, float* __restrict posx,
                 float* __restrict posy, float* __restrict dirX, float* __restrict dirY,
                 const float* __restrict radial, const float* __restrict tangential) {
    for (int i = 0; i < n; ++i) {
        const float x = posx[i], y = posy[i];
        const float length = std::sqrt(x * x + y * y);
        // On the emitter there is no radial direction: 0 / 1 gives the zero the branch did.
        const bool away = length >= kMinRadialLength;
        const float divisor = pick(away, length, 1.0f);
        const float rx = pick(away, x, 0.0f) / divisor;
        const float ry = pick(away, y, 0.0f) / divisor;
        const float ra = radial[i], ta = tangential[i];
        dirX[i] += dt * (rx * ra - ry * ta + gx);
        dirY[i] += dt * (ry * ra + rx * ta + gy);
        // The velocity is updated first and the new value moves the particle. flip changes the
        // step taken on both axes but not the stored velocity, so the accelerations keep their
        // sense.
        posx[i] += dirX[i] * dt * flip;
        posy[i] += dirY[i] * dt * flip;
    }
}

void addScaled(int n, float dt, float* __restrict value, const float* __restrict delta) {
    for (int i = 0; i < n; ++i)
        value[i] += delta[i] * dt;
}

void addScaledNonNegative(int n, float dt, float* __restrict value, const float* __restrict delta) {
    // Sizes shrink to zero and stay there; a negative size would turn the quad inside out.
    for (int i = 0; i < n; ++i)
        value[i] = std::max(0.0f, value[i] + delta[i] * dt);
}

// Where each quad's centre goes, by position type (see buildQuads).
void placeFree(int n, const float m[16], Vec2 currentInNode, Vec2 pos, const float* __restrict px,
               const float* __restrict py, const float* __restrict sx, const float* __restrict sy,
               float* __restrict outX, float* __restrict outY) {
    const float z = 0;
    for (int i = 0; i < n; ++i) {
        // Mat4::transformPoint of (sx, sy, 0), term by term.
        const float startX = m[0] * sx[i] + m[4] * sy[i] + m[8] * z + m[12];
        const float startY = m[1] * sx[i] + m[5] * sy[i] + m[9] * z + m[13];
        // The bracket is how far the emitter has moved since the birth, in node coordinates;
        // taking it off leaves the particle where it was in the world. An offset of 5 from an
        // emitter that has since gone from 0 to 100 becomes 5 - 100 = -95, which is still 5 in the
        // world.
        outX[i] = px[i] - (currentInNode.x - startX) + pos.x;
        outY[i] = py[i] - (currentInNode.y - startY) + pos.y;
    }
}

// The same correction as in placeFree without a matrix: both positions are already in the space of
// the emitter's parent, so particles follow the parent but not the emitter.
void placeRelative(int n, Vec2 current, Vec2 pos, const float* __restrict px, const float* __restrict py,
                   const float* __restrict sx, const float* __restrict sy, float* __restrict outX,
                   float* __restrict outY) {
    for (int i = 0; i < n; ++i) {
        outX[i] = px[i] - (current.x - sx[i]) + pos.x;
        outY[i] = py[i] - (current.y - sy[i]) + pos.y;
    }
}

// No birth position is used, so all particles move along with the emitter.
void placeGrouped(int n, Vec2 pos, const float* __restrict px, const float* __restrict py,
                  float* __restrict outX, float* __restrict outY) {
    for (int i = 0; i < n; ++i) {
        outX[i] = px[i] + pos.x;
        outY[i] = py[i] + pos.y;
    }
}

// A colour channel times the tint, as a byte; float noise just outside 0..255 is clamped
// (NaN gives 0). Selects, not branches, so the colour pass vectorises.
inline uint32_t channelByte(float value) {
    value = value > 0 ? value : 0; // NaN too
    value = value >= 255 ? 255 : value;
    // Truncates, so 127.5 becomes 127. The clamp has to come first, because converting a float
    // outside the integer's range is undefined; the step through a signed integer suits the vector
    // instructions.
    return static_cast<uint32_t>(static_cast<int32_t>(value));
}

// The vertex colour of every quad, as the four bytes of a Color4B (red lowest); with
// opacityModifyRGB the colour is premultiplied by its alpha first. One loop a setting.
template <bool OpacityModifyRGB>
void tintColors(int n, float dr, float dg, float db, float dop, const float* __restrict r,
                const float* __restrict g, const float* __restrict b, const float* __restrict a,
                uint32_t* __restrict out) {
    // With red 0.5, a white tint and an opacity of 128, the byte is 0.5 * 255 * 128 / 255 = 64;
    // premultiplied by an alpha of 0.5 it is 32. The opacity scales the colour channels as well as
    // alpha in both variants.
    for (int i = 0; i < n; ++i) {
        const float alpha = a[i];
        float red = r[i], green = g[i], blue = b[i];
        if (OpacityModifyRGB) {
            red *= alpha;
            green *= alpha;
            blue *= alpha;
        }
        out[i] = channelByte(red * 255 * dr / 255 * dop / 255) |
                 channelByte(green * 255 * dg / 255 * dop / 255) << 8 |
                 channelByte(blue * 255 * db / 255 * dop / 255) << 16 |
                 channelByte(alpha * 255 * dop / 255) << 24;
    }
}

} // namespace

ParticleEmitter::~ParticleEmitter() = default;

// Advances the seed and builds a float straight from its low 15 bits, without a division. The bits
// form a number from 2 up to but not including 4, so the result lies in [-1, 1): bits of 0 give
// -1, 0x4000 gives 3 - 3 = 0, and 0x7FFF falls just short of 1. The seed is passed by reference so
// that successive draws differ.
float ParticleEmitter::randomMinus1To1(uint32_t& seed) {
    seed = seed * 134775813u + 1u;
    const uint32_t bits = ((seed & 0x7FFFu) << 8) | 0x40000000u; // 2.0 plus 15 bits of mantissa
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value - 3.0f;
}

// Replaces the store with a zeroed one of n entries. On failure the counts go to zero as well, so
// that no loop runs over arrays that are gone.
bool ParticleEmitter::allocateParticles(int n) {
    if (!_particleData.init(n)) {
        _allocatedParticles = 0;
        _particleCount = 0;
        return false;
    }
    _allocatedParticles = n;
    // Entries that remain counted are zeroed, so their time to live is 0 and the next
    // removeExpired drops them.
    _particleCount = std::min(_particleCount, n);
    if (_batchNode)
        for (int i = 0; i < n; ++i)
            _particleData.atlasIndex[i] = static_cast<unsigned int>(i);
    return true;
}

bool ParticleEmitter::growParticles(int n) {
    // Allocating into a second store first means a failure leaves the present one untouched. After
    // the swap the arrays are fresh and zeroed; the counts are not changed here.
    ParticleData fresh;
    if (!fresh.init(n)) return false;
    _particleData.swap(fresh);
    if (_batchNode)
        for (int i = 0; i < n; ++i)
            _particleData.atlasIndex[i] = static_cast<unsigned int>(i);
    return true;
}

// Pays out births for the time passed and keeps the fraction for the next call. At 100 particles a
// second one costs 0.01 s, so a counter of 0.035 s gives 3 births and leaves 0.005 s. The result
// is true once the running time exceeds a finite duration; the emitter is not stopped here.
bool ParticleEmitter::emit(float dt, float countFactor, const Vec2& startPosition) {
    const float rate = 1.0f / _emissionRate;
    // The factor may ask for more than the store holds; the store bounds it.
    const float wanted = static_cast<float>(_totalParticles) * countFactor;
    // The comparison is made in float before the cast, so a huge factor cannot overflow the int.
    // With 500 particles and a factor of 0.5 the cap is 250; a factor of zero or less, or NaN,
    // gives 0.
    const int cap = wanted >= static_cast<float>(_allocatedParticles) ? _allocatedParticles
                    : wanted > 0                                      ? static_cast<int>(wanted)
                                                                      : 0;
    // Time is banked only while there is room; otherwise a full emitter would save it up and
    // release a burst as soon as particles expire.
    if (_particleCount < cap) {
        _emitCounter += dt;
        if (_emitCounter < 0) _emitCounter = 0;
    }
    const int room = cap - _particleCount;
    const float owed = _emitCounter / rate;
    int n = 0;
    // Comparing with the room before the cast keeps a large debt, such as after a long frame,
    // within the int range.
    if (room > 0 && owed >= 1) n = owed < static_cast<float>(room) ? static_cast<int>(owed) : room;
    addParticles(n, startPosition);
    _emitCounter -= static_cast<float>(n) * rate;
    _elapsed += dt;
    if (_elapsed < 0) _elapsed = 0;
    return _duration != DURATION_INFINITY && _duration < _elapsed;
}

// Appends particles behind the live ones and draws their properties, one property per loop. All
// draws come from one seed, so the order of the loops decides which random number each property
// gets. Life has to be drawn before the deltas, which are divided by it.
void ParticleEmitter::addParticles(int count, const Vec2& startPosition) {
    if (_paused || count <= 0) return;
    // Fewer particles than asked for may be added; the store is not enlarged here.
    count = std::min(count, _allocatedParticles - _particleCount);
    if (count <= 0) return;
    uint32_t seed = static_cast<uint32_t>(lrand48());
    auto r = [&seed] { return randomMinus1To1(seed); };
    ParticleData& p = _particleData;
    const int start = _particleCount;
    const int end = start + count;

    for (int i = start; i < end; ++i)
        p.timeToLive[i] = std::max(0.0f, _life + _lifeVar * r());

    for (int i = start; i < end; ++i)
        p.posx[i] = _sourcePosition.x + _posVar.x * r();
    for (int i = start; i < end; ++i)
        p.posy[i] = _sourcePosition.y + _posVar.y * r();

    // Start colours, then the end colours (kept in the deltas until the difference is taken).
    auto drawChannel = [&](float* out, float value, float var) {
        for (int i = start; i < end; ++i)
            out[i] = clampf(value + var * r(), 0, 1);
    };
    drawChannel(p.colorR, _startColor.r, _startColorVar.r);
    drawChannel(p.colorG, _startColor.g, _startColorVar.g);
    drawChannel(p.colorB, _startColor.b, _startColorVar.b);
    drawChannel(p.colorA, _startColor.a, _startColorVar.a);
    drawChannel(p.deltaColorR, _endColor.r, _endColorVar.r);
    drawChannel(p.deltaColorG, _endColor.g, _endColorVar.g);
    drawChannel(p.deltaColorB, _endColor.b, _endColorVar.b);
    drawChannel(p.deltaColorA, _endColor.a, _endColorVar.a);
    for (int i = start; i < end; ++i) {
        const float ttl = p.timeToLive[i];
        // Turns the end colour into a change per second: from 1 to 0 over a life of 2 s gives
        // -0.5. The start colour must still be unchanged at this point.
        p.deltaColorR[i] = (p.deltaColorR[i] - p.colorR[i]) / ttl;
        p.deltaColorG[i] = (p.deltaColorG[i] - p.colorG[i]) / ttl;
        p.deltaColorB[i] = (p.deltaColorB[i] - p.colorB[i]) / ttl;
        p.deltaColorA[i] = (p.deltaColorA[i] - p.colorA[i]) / ttl;
    }

    for (int i = start; i < end; ++i)
        p.size[i] = std::max(0.0f, _startSize + _startSizeVar * r());
    // This marker value means that the size stays constant, so no end size is drawn and no random
    // number is used.
    if (_endSize == START_SIZE_EQUAL_TO_END_SIZE) {
        for (int i = start; i < end; ++i)
            p.deltaSize[i] = 0;
    } else {
        for (int i = start; i < end; ++i) {
            const float endSize = std::max(0.0f, _endSize + _endSizeVar * r());
            // A particle growing from 10 to 30 in 4 s gets 5 a second.
            p.deltaSize[i] = (endSize - p.size[i]) / p.timeToLive[i];
        }
    }

    for (int i = start; i < end; ++i)
        p.rotation[i] = _startSpin + _startSpinVar * r();
    for (int i = start; i < end; ++i) {
        const float endSpin = _endSpin + _endSpinVar * r();
        p.deltaRotation[i] = (endSpin - p.rotation[i]) / p.timeToLive[i];
    }

    for (int i = start; i < end; ++i) {
        // Remembers where the emitter was at birth; placeFree and placeRelative subtract its later
        // movement. The value has to come from the space that startPositionFor chooses for the
        // position type.
        p.startPosX[i] = startPosition.x;
        p.startPosY[i] = startPosition.y;
    }

    if (_emitterMode == Mode::RADIUS) {
        for (int i = start; i < end; ++i)
            p.modeB.radius[i] = _modeB.startRadius + _modeB.startRadiusVar * r();
        for (int i = start; i < end; ++i)
            p.modeB.angle[i] = degreesToRadians(_angle + _angleVar * r());
        for (int i = start; i < end; ++i)
            p.modeB.degreesPerSecond[i] =
                degreesToRadians(_modeB.rotatePerSecond + _modeB.rotatePerSecondVar * r());
        if (_modeB.endRadius == START_RADIUS_EQUAL_TO_END_RADIUS) {
            for (int i = start; i < end; ++i)
                p.modeB.deltaRadius[i] = 0;
        } else {
            for (int i = start; i < end; ++i) {
                const float endRadius = _modeB.endRadius + _modeB.endRadiusVar * r();
                // The same change per second as for the size, taken from the radius just drawn.
                p.modeB.deltaRadius[i] = (endRadius - p.modeB.radius[i]) / p.timeToLive[i];
            }
        }
    } else {
        for (int i = start; i < end; ++i)
            p.modeA.radialAccel[i] = _modeA.radialAccel + _modeA.radialAccelVar * r();
        for (int i = start; i < end; ++i)
            p.modeA.tangentialAccel[i] = _modeA.tangentialAccel + _modeA.tangentialAccelVar * r();
        for (int i = start; i < end; ++i) {
            // The velocity is the speed along the emission angle: 90 degrees and a speed of 100
            // give about (0, 100).
            const float a = degreesToRadians(_angle + _angleVar * r());
            const float s = _modeA.speed + _modeA.speedVar * r();
            const float dirX = std::cos(a) * s;
            const float dirY = std::sin(a) * s;
            p.modeA.dirX[i] = dirX;
            p.modeA.dirY[i] = dirY;
            // Replaces the spin drawn above. The sign is turned because buildQuads negates the
            // rotation again: a direction of (0, 100) is stored as -90 and drawn at +90, so the
            // quad's x axis points along the velocity.
            if (_modeA.rotationIsDir) p.rotation[i] = -radiansToDegrees(std::atan2(dirY, dirX));
        }
    }
    // Raised last, so start keeps marking the first new slot through all the loops.
    _particleCount = end;
}

// Only counts lives down. Particles that reach zero stay in place until removeExpired takes them
// out, since removal changes the order of the slots.
void ParticleEmitter::age(float dt) {
    float* ttl = _particleData.timeToLive;
    for (int i = 0; i < _particleCount; ++i)
        ttl[i] -= dt;
}

// Closes each gap with the last live particle, so the order of the particles is not kept. With
// lives 0, 2, 0, 0, slot 0 is expired: the two dead ones at the end are dropped, the one with 2
// moves into slot 0, and one particle is left. True means that the emitter is empty and set to
// remove itself.
bool ParticleEmitter::removeExpired(void (*disableSlot)(void*, unsigned int), void* context) {
    ParticleData& p = _particleData;
    for (int i = 0; i < _particleCount; ++i) {
        if (p.timeToLive[i] > 0) continue;
        // Expired particles at the end go first, but never past this one: a live particle
        // before the tail must not be dropped with it.
        int last = _particleCount - 1;
        while (last > i && p.timeToLive[last] <= 0) {
            --_particleCount;
            --last;
        }
        if (last > i) {
            // The particle brought in is known to be live after the loop above, so slot i need not
            // be looked at again.
            p.copyParticle(i, last);
            if (_batchNode) {
                const unsigned int slot = p.atlasIndex[i];
                if (disableSlot) disableSlot(context, static_cast<unsigned int>(_atlasIndex) + slot);
                p.atlasIndex[last] = slot;
            }
        } else if (_batchNode && disableSlot) {
            disableSlot(context, static_cast<unsigned int>(_atlasIndex) + p.atlasIndex[i]);
        }
        --_particleCount;
        if (_particleCount == 0 && _isAutoRemoveOnFinish) return true;
    }
    return false;
}

void ParticleEmitter::move(float dt) {
    ParticleData& p = _particleData;
    const int n = _particleCount;
    // Carries the direction of y into both modes: gravity mode applies it to the whole step,
    // radius mode to y alone.
    const float flip = static_cast<float>(_yCoordFlipped);
    if (_emitterMode == Mode::GRAVITY) {
        moveGravity(n, dt, flip, _modeA.gravity.x, _modeA.gravity.y, p.posx, p.posy, p.modeA.dirX,
                    p.modeA.dirY, p.modeA.radialAccel, p.modeA.tangentialAccel);
    } else {
        // The angle is in radians by now, because addParticles converted both it and its rate.
        addScaled(n, dt, p.modeB.angle, p.modeB.degreesPerSecond);
        addScaled(n, dt, p.modeB.radius, p.modeB.deltaRadius);
        for (int i = 0; i < n; ++i) {
            // The minus signs put a particle with angle 0 and radius 10 at (-10, 0), on the far
            // side of the centre.
            p.posx[i] = -std::cos(p.modeB.angle[i]) * p.modeB.radius[i];
            p.posy[i] = -std::sin(p.modeB.angle[i]) * p.modeB.radius[i] * flip;
        }
    }
    // Colours are not clamped here; rounding may carry them slightly past 0 or 1, which
    // channelByte absorbs later.
    addScaled(n, dt, p.colorR, p.deltaColorR);
    addScaled(n, dt, p.colorG, p.deltaColorG);
    addScaled(n, dt, p.colorB, p.deltaColorB);
    addScaled(n, dt, p.colorA, p.deltaColorA);
    addScaledNonNegative(n, dt, p.size, p.deltaSize);
    addScaled(n, dt, p.rotation, p.deltaRotation);
}

void ParticleEmitter::resetEmitter() {
    _isActive = true;
    _elapsed = 0;
    // The particles are not dropped at once: a life of 0 marks them for the next removeExpired,
    // which also deals with their batch slots.
    for (int i = 0; i < _particleCount; ++i)
        _particleData.timeToLive[i] = 0;
}

// Ends the births but leaves live particles to finish. Clearing the counter keeps time saved
// before the stop from producing particles after a restart.
void ParticleEmitter::stopEmitter() {
    _isActive = false;
    _elapsed = _duration;
    _emitCounter = 0;
}

void ParticleEmitter::setEmitFirstFrame(bool enabled) {
    _emitFirstFrame = enabled;
    // A rate in particles per second stored as seconds owed: the next update pays it at once.
    if (enabled) _emitCounter = _emissionRate;
}

// Settles how vertex colours and blend function fit the texture. The premultiplied function needs
// colours multiplied by alpha, which buildQuads does when the flag is set; if the texture itself
// is not premultiplied, the function is exchanged instead. Without a texture nothing can be
// decided and both stay as they are.
void ParticleEmitter::updateBlendFunc() {
    if (!_texture) return;
    _opacityModifyRGB = false;
    if (_blendFunc == BlendFunc::ALPHA_PREMULTIPLIED) {
        if (_texture->hasPremultipliedAlpha())
            _opacityModifyRGB = true;
        else
            _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
}

void ParticleEmitter::setBlendAdditive(bool additive) {
    if (additive)
        _blendFunc = BlendFunc::ADDITIVE;
    else if (!_texture || _texture->hasPremultipliedAlpha())
        _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    else
        _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void ParticleEmitter::applyParentOpacity(uint8_t parentOpacity) {
    // The originals are saved once, so repeated calls start from them and do not fade further:
    // applying 128 twice still gives about half brightness. Later direct changes to these colours
    // are overwritten by the next call.
    if (!_opacitySaved) {
        _savedStartColor = _startColor;
        _savedStartColorVar = _startColorVar;
        _savedEndColor = _endColor;
        _savedEndColorVar = _endColorVar;
        _savedBlendFunc = _blendFunc;
        _opacitySaved = true;
    }
    // At 99 or below the blend turns additive; above that the saved function comes back. Only red,
    // green and blue are scaled, so alpha keeps its value.
    _blendFunc = parentOpacity > 99 ? _savedBlendFunc : BlendFunc::ADDITIVE;
    const float scale = static_cast<float>(parentOpacity) / 255.0f;
    _startColor = scaledRGB(_savedStartColor, scale);
    _startColorVar = scaledRGB(_savedStartColorVar, scale);
    _endColor = scaledRGB(_savedEndColor, scale);
    _endColorVar = scaledRGB(_savedEndColorVar, scale);
}

// Bounds a count before anything is allocated from it. A negative request gives -1, which callers
// must test for; 0 passes unchanged, and a large one is cut to kMaxParticleCount.
int checkedParticleCount(int requested, const char* source) {
    if (requested < 0) {
        log("particles: %s asks for %d particles; refused", source, requested);
        return -1;
    }
    if (requested > kMaxParticleCount) {
        log("particles: %s asks for %d particles; capped at %d", source, requested, kMaxParticleCount);
        return kMaxParticleCount;
    }
    return requested;
}

ParticleEmitter::QuadFrame ParticleEmitter::quadFrameFor(const Texture2D* texture, const Rect& rect,
                                                         bool rotated, const Vec2& offset,
                                                         const Size& untrimmedSize) {
    QuadFrame frame;
    // Frame rectangles are in points; texture coordinates are taken in pixels.
    const float scale = Director::getInstance()->getContentScaleFactor();
    // With a content scale of 2, a rectangle at (10, 20) of 30 x 40 points becomes (20, 40) of 60
    // x 80 pixels. In a 200 x 200 texture that spans u from 0.1 to 0.4 and v from 0.2 to 0.6.
    const Rect pixels(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale,
                      rect.size.height * scale);
    const float w = texture ? static_cast<float>(texture->getPixelsWide()) : rect.size.width;
    const float h = texture ? static_cast<float>(texture->getPixelsHigh()) : rect.size.height;
    // A texture without an extent would divide by zero; the default coordinates remain in that
    // case.
    if (w > 0 && h > 0) {
        const float uL = pixels.origin.x / w;
        const float vT = pixels.origin.y / h;
        // A rotated frame lies on its side in the texture, so its width runs along v and its
        // height along u.
        const float uR = uL + (rotated ? pixels.size.height : pixels.size.width) / w;
        const float vB = vT + (rotated ? pixels.size.width : pixels.size.height) / h;
        // The corners are in the order top left, bottom left, top right, bottom right, which
        // buildQuads relies on. For a rotated frame the picture's top left corner sits at the top
        // right of its area.
        Tex2F* c = frame.cornerTexCoords;
        if (rotated) {
            c[0] = Tex2F(uR, vT);
            c[1] = Tex2F(uL, vT);
            c[2] = Tex2F(uR, vB);
            c[3] = Tex2F(uL, vB);
        } else {
            c[0] = Tex2F(uL, vT);
            c[1] = Tex2F(uL, vB);
            c[2] = Tex2F(uR, vT);
            c[3] = Tex2F(uR, vB);
        }
    }
    // An empty untrimmed size (no picture at all) keeps the square quad.
    const float fw = rect.size.width, fh = rect.size.height;
    const float uw = untrimmedSize.width, uh = untrimmedSize.height;
    if (uw > 0) {
        // Factors of half the particle size that put a trimmed picture where it sat in the full
        // one. For 60 of 100 units with an offset of 10, left is (30 - 10) * 2 / 100 = 0.4 and
        // right 0.8: at a size of 100 the quad runs from -20 to 40. An untrimmed frame gives 1 on
        // each side.
        frame.cornerFactors[0] = (fw / 2 - offset.x) * 2 / uw;
        frame.cornerFactors[1] = (fw / 2 + offset.x) * 2 / uw;
    }
    if (uh > 0) {
        frame.cornerFactors[2] = (fh / 2 - offset.y) * 2 / uh;
        frame.cornerFactors[3] = (fh / 2 + offset.y) * 2 / uh;
    }
    return frame;
}

// Writes one quad for each live particle, in slot order, so quads must have room for
// _particleCount entries. Centres, rotations and colours are computed into scratch arrays in
// separate loops, and the last loop combines them. The particles are not changed, so it can be
// repeated without advancing them.
void ParticleEmitter::buildQuads(V3F_C4B_T2F_Quad* quads, const QuadFrame& frame, const Vec2& currentPosition,
                                 const Vec2& pos, const Mat4& worldToNode, const Color3B& displayedColor,
                                 uint8_t displayedOpacity) const {
    const ParticleData& p = _particleData;
    const int n = _particleCount;
    if (n <= 0) return;
    const size_t count = static_cast<size_t>(n);
    // One buffer holds four runs of count floats: centre x, centre y, cosine and sine. It only
    // grows, so steady frames do not allocate; since it is shared between calls, two threads must
    // not build quads from the same emitter at once.
    if (_quadScratch.size() < 4 * count) _quadScratch.resize(4 * count);
    if (_quadColors.size() < count) _quadColors.resize(count);
    float* centreX = _quadScratch.data();
    float* centreY = centreX + count;
    float* cosines = centreY + count;
    float* sines = cosines + count;
    uint32_t* colors = _quadColors.data();

    switch (_positionType) {
    case PositionType::FREE:
        // currentPosition is in world coordinates for this type, like the birth positions, so both
        // are brought into node space before they are compared.
        placeFree(n, worldToNode.m, worldToNode.transformPoint(currentPosition), pos, p.posx, p.posy,
                  p.startPosX, p.startPosY, centreX, centreY);
        break;
    case PositionType::RELATIVE:
        placeRelative(n, currentPosition, pos, p.posx, p.posy, p.startPosX, p.startPosY, centreX, centreY);
        break;
    case PositionType::GROUPED:
        placeGrouped(n, pos, p.posx, p.posy, centreX, centreY);
        break;
    }
    for (int i = 0; i < n; ++i) {
        // Rotation is stored in degrees, clockwise when positive, while the formula below turns
        // counterclockwise.
        const float theta = -degreesToRadians(p.rotation[i]);
        cosines[i] = std::cos(theta);
        sines[i] = std::sin(theta);
    }
    const float dr = displayedColor.r, dg = displayedColor.g, db = displayedColor.b;
    const float dop = displayedOpacity;
    if (_opacityModifyRGB)
        tintColors<true>(n, dr, dg, db, dop, p.colorR, p.colorG, p.colorB, p.colorA, colors);
    else
        tintColors<false>(n, dr, dg, db, dop, p.colorR, p.colorG, p.colorB, p.colorA, colors);

    const float left = frame.cornerFactors[0], right = frame.cornerFactors[1];
    const float bottom = frame.cornerFactors[2], top = frame.cornerFactors[3];
    const Tex2F* tex = frame.cornerTexCoords;
    const float* size = p.size;
    for (int i = 0; i < n; ++i) {
        V3F_C4B_T2F_Quad& q = quads[i];
        const float half = size[i] / 2;
        const float c = cosines[i], s = sines[i];
        const float x0 = centreX[i], y0 = centreY[i];
        auto place = [&](V3F_C4B_T2F& vertex, float x, float y) {
            // Rotates the corner about the particle's centre and then shifts it there, so spin
            // does not move the particle.
            vertex.vertices.x = x * c - y * s + x0;
            vertex.vertices.y = x * s + y * c + y0;
        };
        place(q.tl, -half * left, half * top);
        place(q.bl, -half * left, -half * bottom);
        place(q.tr, half * right, half * top);
        place(q.br, half * right, -half * bottom);
        const uint32_t packed = colors[i];
        // Taking the bytes out by shifts gives the same colour on any byte order.
        const Color4B color(static_cast<uint8_t>(packed), static_cast<uint8_t>(packed >> 8),
                            static_cast<uint8_t>(packed >> 16), static_cast<uint8_t>(packed >> 24));
        q.tl.colors = q.bl.colors = q.tr.colors = q.br.colors = color;
        q.tl.texCoords = tex[0];
        q.bl.texCoords = tex[1];
        q.tr.texCoords = tex[2];
        q.br.texCoords = tex[3];
    }
}

// A missing key yields the shared null value instead of inserting an entry. The reference points
// into the dictionary, so it must not outlive it.
const Value& ParticleEmitter::valueFor(const ValueMap& dictionary, const std::string& key) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? Value::Null : it->second;
}

// Copies the emitter's settings from a parsed property list. _totalParticles has to be set
// beforehand, because the emission rate is derived from it. The source position goes to the caller
// instead of being stored. When the type is unknown the result is false, but the settings read up
// to that point have already been replaced.
bool ParticleEmitter::readPropertyList(const ValueMap& dictionary, Vec2& sourcePosition) {
    auto number = [&dictionary](const char* key) { return valueFor(dictionary, key).asFloat(); };
    auto integer = [&dictionary](const char* key) { return valueFor(dictionary, key).asInt(); };
    auto color = [&number](const char* prefix) {
        const std::string p(prefix);
        return Color4F(number((p + "Red").c_str()), number((p + "Green").c_str()),
                       number((p + "Blue").c_str()), number((p + "Alpha").c_str()));
    };

    _configName = valueFor(dictionary, "configName").asString();
    const bool named = !_configName.empty();
    _angle = number("angle");
    _angleVar = number("angleVariance");
    _duration = number("duration");
    // Lists with a configuration name store the source factor as a real.
    _blendFunc.src = static_cast<uint32_t>(named ? static_cast<int>(number("blendFuncSource"))
                                                 : integer("blendFuncSource"));
    _blendFunc.dst = static_cast<uint32_t>(integer("blendFuncDestination"));

    _startColor = color("startColor");
    _startColorVar = color("startColorVariance");
    _endColor = color("finishColor");
    _endColorVar = color("finishColorVariance");

    _startSize = number("startParticleSize");
    _startSizeVar = number("startParticleSizeVariance");
    _endSize = number("finishParticleSize");
    _endSizeVar = number("finishParticleSizeVariance");

    sourcePosition = Vec2(number("sourcePositionx"), number("sourcePositiony"));
    _posVar = Vec2(number("sourcePositionVariancex"), number("sourcePositionVariancey"));

    _startSpin = number("rotationStart");
    _startSpinVar = number("rotationStartVariance");
    _endSpin = number("rotationEnd");
    _endSpinVar = number("rotationEndVariance");

    const int emitterType = integer("emitterType");
    if (emitterType == static_cast<int>(Mode::GRAVITY)) {
        _emitterMode = Mode::GRAVITY;
        _modeA.gravity = Vec2(number("gravityx"), number("gravityy"));
        _modeA.speed = number("speed");
        _modeA.speedVar = number("speedVariance");
        _modeA.radialAccel = number("radialAcceleration");
        _modeA.radialAccelVar = number("radialAccelVariance");
        _modeA.tangentialAccel = number("tangentialAcceleration");
        _modeA.tangentialAccelVar = number("tangentialAccelVariance");
        _modeA.rotationIsDir = valueFor(dictionary, "rotationIsDir").asBool();
    } else if (emitterType == static_cast<int>(Mode::RADIUS)) {
        _emitterMode = Mode::RADIUS;
        // Named lists keep their radii and turn rate as whole numbers.
        auto wholeOrReal = [&](const char* key) {
            return named ? static_cast<float>(integer(key)) : number(key);
        };
        // The list's maximum radius is where particles start and its minimum where they end.
        _modeB.startRadius = wholeOrReal("maxRadius");
        _modeB.startRadiusVar = number("maxRadiusVariance");
        _modeB.endRadius = wholeOrReal("minRadius");
        _modeB.endRadiusVar = number("minRadiusVariance");
        _modeB.rotatePerSecond = wholeOrReal("rotatePerSecond");
        _modeB.rotatePerSecondVar = number("rotatePerSecondVariance");
    } else {
        log("particles: unknown emitterType %d", emitterType);
        return false;
    }

    _life = number("particleLifespan");
    _lifeVar = number("particleLifespanVariance");
    // This rate keeps the emitter about full: 200 particles living 4 s each need 50 births a
    // second.
    _emissionRate = static_cast<float>(_totalParticles) / _life;
    return true;
}

// Finds the picture in three steps: a sprite frame and a file under the listed name, then image
// data embedded in the list. True with both results null means that the list names no usable
// picture and embeds none; false means that embedded data was there but could not be used.
bool ParticleEmitter::readPropertyListTexture(const ValueMap& dictionary, const std::string& directory,
                                              const std::string& plistPath, SpriteFrame*& frame,
                                              Texture2D*& texture) {
    frame = nullptr;
    texture = nullptr;
    std::string name = valueFor(dictionary, "textureFileName").asString();
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        // The picture is looked for next to the list, whatever folder it was exported from.
        if (!directory.empty() && name.substr(0, slash + 1) != directory)
            name = directory + name.substr(slash + 1);
    } else if (!directory.empty() && !name.empty()) {
        name = directory + name;
    }

    if (!name.empty()) {
        frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        FileUtils* files = FileUtils::getInstance();
        const bool notify = files->isPopupNotify();
        // A file that is not found is no error here, as the embedded data may still supply the
        // picture. The former setting is put back right after the call.
        files->setPopupNotify(false);
        texture = TextureCache::getInstance()->addImage(name);
        files->setPopupNotify(notify);
    }
    if (frame || texture) return true;

    const std::string text = valueFor(dictionary, "textureImageData").asString();
    if (text.empty()) return true;
    std::vector<uint8_t> compressed;
    if (!Base64::decode(text, compressed) || compressed.empty()) {
        log("particles: textureImageData of %s is not base 64", plistPath.c_str());
        return false;
    }
    std::vector<uint8_t> picture;
    if (!ZipUtils::inflateMemory(compressed.data(), compressed.size(), picture)) {
        log("particles: textureImageData of %s does not inflate", plistPath.c_str());
        return false;
    }
    int width = 0, height = 0;
    // The size is checked before decoding, since a small compressed picture can claim dimensions
    // that need a huge buffer. If the size cannot be read, the decision is left to
    // initWithImageData.
    if (Image::readSize(picture.data(), picture.size(), width, height) &&
        (width > kMaxEmbeddedSide || height > kMaxEmbeddedSide)) {
        log("particles: textureImageData of %s claims %d x %d pixels, more than %d a side", plistPath.c_str(),
            width, height, kMaxEmbeddedSide);
        return false;
    }
    Image* image = new (std::nothrow) Image();
    if (!image) return false;
    const bool decoded = image->initWithImageData(picture.data(), picture.size());
    // The list's path is part of the cache key, so embedded pictures with the same name in
    // different lists stay apart.
    if (decoded) texture = TextureCache::getInstance()->addImage(image, plistPath + name);
    // Gives up the reference held since new, whether or not the decoding worked.
    image->release();
    if (!decoded || !texture) {
        log("particles: textureImageData of %s is not a picture", plistPath.c_str());
        texture = nullptr;
        return false;
    }
    return true;
}

// Gives the emitter's position in the space the matching placement pass expects: world coordinates
// for placeFree, the parent's for placeRelative. Grouped particles do not use it and get zero.
Vec2 ParticleEmitter::startPositionFor(PositionType type, const Node& node) {
    switch (type) {
    case PositionType::FREE:
        return node.convertToWorldSpace(Vec2::ZERO);
    case PositionType::RELATIVE:
        return node.getPosition();
    case PositionType::GROUPED:
        break;
    }
    return Vec2::ZERO;
}

} // namespace engine
