#pragma once
// The classic point emitter that particle nodes are built on: its settings, the particle store
// and the steps of a frame update, with nothing of a node. A node owns one (as a base), decides
// where particles start and where quads are drawn, and runs the steps in this order:
//
//   emit (when active with a rate) -> age -> removeExpired -> move -> buildQuads
//
// Random numbers: each addParticles takes one seed from the C library's 48-bit generator
// (lrand48, so srand48 fixes a run) and draws from it with randomMinus1To1; every attribute is
// drawn for all new particles before the next attribute.
//
// Settings ("var" is the half-width of a random spread, value + var * r with r in [-1, 1)):
// angles in degrees, sizes in points (end size -1 keeps the start size, end radius -1 keeps the
// start radius), colours four floats 0..1, duration in seconds (-1 forever), emission rate in
// particles per second.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/ParticleData.h"
#include "engine/RenderTypes.h"
#include "engine/Value.h"

namespace engine {

class Texture2D;
class SpriteFrame;
class Node;

// Particle counts that content asks for (scene files, property lists; a download can replace
// them) are kept to 0..kMaxParticleCount: a larger count is capped, a negative one refused.
// Both are logged once, naming the source. Returns the count to use, or -1 when refused.
constexpr int kMaxParticleCount = 10000;
int checkedParticleCount(int requested, const char* source);

class ParticleEmitter {
public:
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    static constexpr int DURATION_INFINITY = -1;
    static constexpr int START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr int START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    struct GravityMode {
        Vec2 gravity;
        float speed = 0, speedVar = 0;
        float tangentialAccel = 0, tangentialAccelVar = 0;
        float radialAccel = 0, radialAccelVar = 0;
        bool rotationIsDir = false;
    };
    struct RadiusMode {
        float startRadius = 0, startRadiusVar = 0;
        float endRadius = 0, endRadiusVar = 0;
        float rotatePerSecond = 0, rotatePerSecondVar = 0;
    };

    // Where a sprite-frame picture sits in its texture, for the quads.
    struct QuadFrame {
        Tex2F cornerTexCoords[4];              // top-left, bottom-left, top-right, bottom-right
        float cornerFactors[4] = {1, 1, 1, 1}; // left, right, bottom, top
    };

    ParticleEmitter() = default;
    ~ParticleEmitter();
    ParticleEmitter(const ParticleEmitter&) = delete;
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    // One draw of the per-call generator: seed = seed * 134775813 + 1, then a float in [-1, 1)
    // made of the seed's low 15 bits.
    static float randomMinus1To1(uint32_t& seed);

    // The store allocated for n particles (capacity n); with a batch node, atlasIndex[i] = i.
    bool allocateParticles(int n);
    // A new zeroed store for n particles in place of the old one, which stays when the new one
    // cannot be had. The capacity is the caller's to raise.
    bool growParticles(int n);

    // Emission of one frame: the emit counter grows by dt while the count is below the cap
    // (total particles x countFactor, never above the capacity), the particles it has paid for
    // are added, elapsed grows. True when the duration has run out (the owner stops the system).
    bool emit(float dt, float countFactor, const Vec2& startPosition);
    // Particles from the current settings; nothing when paused or count <= 0. At most the free
    // capacity is added.
    void addParticles(int count, const Vec2& startPosition);
    void age(float dt);
    // Takes out the particles whose time is up, moving the last live one into each gap. With a
    // batch node the freed slot is handed to disableSlot (when given). True when the count
    // reached 0 with auto remove on: the owner removes itself and ends its update there.
    bool removeExpired(void (*disableSlot)(void* context, unsigned int slot) = nullptr,
                       void* context = nullptr);
    // Movement by mode, then colour, size and spin.
    void move(float dt);

    // Restart: active, elapsed 0, every live particle expires at the next update.
    void resetEmitter();
    // Stop: inactive, elapsed = duration, nothing owed.
    void stopEmitter();
    void setEmitFirstFrame(bool enabled);

    // Blend rules over the texture (see the nodes' setBlendFunc, setBlendAdditive).
    void updateBlendFunc();
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return _blendFunc == BlendFunc::ADDITIVE; }

    // Opacity handed down from the parent (0..255): the colour ranges and blend function are
    // saved the first time; above 99 the saved blend function, at 99 or below additive; the
    // colour ranges are the saved ones with every channel but alpha scaled by p / 255.
    void applyParentOpacity(uint8_t parentOpacity);

    // Texture coordinates and corner factors of a rectangle (in points) of a texture; without a
    // texture the rectangle's own size stands for the texture's.
    static QuadFrame quadFrameFor(const Texture2D* texture, const Rect& rect, bool rotated,
                                  const Vec2& offset, const Size& untrimmedSize);

    // One quad per live particle. currentPosition is where the emitter is now (as the position
    // type sees it), pos the base offset (the node's position when drawing into a batch node),
    // worldToNode the node's transform (used by the free type). Colours are tinted by the
    // displayed colour and opacity.
    void buildQuads(V3F_C4B_T2F_Quad* quads, const QuadFrame& frame, const Vec2& currentPosition,
                    const Vec2& pos, const Mat4& worldToNode, const Color3B& displayedColor,
                    uint8_t displayedOpacity) const;

    // The settings of a particle property list (the engine's format) from "configName" to
    // "particleLifespanVariance"; the emission rate becomes total particles / life. The source
    // position is handed back for the owner to place. False for an unknown "emitterType".
    bool readPropertyList(const ValueMap& dictionary, Vec2& sourcePosition);
    // The texture of a property list: "textureFileName" placed by the list's directory, taken
    // from the sprite-frame cache or the texture cache, else "textureImageData" (base 64 of a
    // gzip or zlib stream of a picture), cached under plistPath + the texture name. False when
    // the embedded picture does not decode or is larger than kMaxEmbeddedSide a side (checked
    // before decoding); neither found nor embedded is not a failure.
    static constexpr int kMaxEmbeddedSide = 2048;
    static bool readPropertyListTexture(const ValueMap& dictionary, const std::string& directory,
                                        const std::string& plistPath, SpriteFrame*& frame,
                                        Texture2D*& texture);
    // The value under key, or none.
    static const Value& valueFor(const ValueMap& dictionary, const std::string& key);

    // Where new particles start, by position type: free the node's origin in world space,
    // relative the node's position, grouped (0, 0).
    static Vec2 startPositionFor(PositionType type, const Node& node);

    // --- settings and state (the owning node's accessors read and write these) ----------------
    GravityMode _modeA;
    RadiusMode _modeB;
    ParticleData _particleData;
    float _elapsed = 0;
    float _emitCounter = 0;
    bool _emitFirstFrame = false;
    bool _isActive = true;
    bool _paused = false;
    bool _isAutoRemoveOnFinish = false;
    bool _transformSystemDirty = false;
    int _particleCount = 0;
    int _allocatedParticles = 0;
    int _totalParticles = 0;
    float _duration = 0;
    Vec2 _sourcePosition, _posVar;
    float _life = 0, _lifeVar = 0;
    float _angle = 0, _angleVar = 0;
    Mode _emitterMode = Mode::GRAVITY;
    float _startSize = 0, _startSizeVar = 0, _endSize = 0, _endSizeVar = 0;
    Color4F _startColor{0, 0, 0, 0}, _startColorVar{0, 0, 0, 0}, _endColor{0, 0, 0, 0},
        _endColorVar{0, 0, 0, 0};
    float _startSpin = 0, _startSpinVar = 0, _endSpin = 0, _endSpinVar = 0;
    float _emissionRate = 0;
    Texture2D* _texture = nullptr; // retained by the owner
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _opacityModifyRGB = false;
    int _yCoordFlipped = 1;
    PositionType _positionType = PositionType::FREE;
    Node* _batchNode = nullptr; // not retained
    int _atlasIndex = 0;
    std::string _configName;

    // Taken once by applyParentOpacity.
    Color4F _savedStartColor{0, 0, 0, 0}, _savedStartColorVar{0, 0, 0, 0}, _savedEndColor{0, 0, 0, 0},
        _savedEndColorVar{0, 0, 0, 0};
    BlendFunc _savedBlendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _opacitySaved = false;

private:
    // buildQuads' passes: quad centres, cosines and sines (four floats a particle), colours.
    mutable std::vector<float> _quadScratch;
    mutable std::vector<uint32_t> _quadColors;
};

} // namespace engine
