#pragma once
// The engine's particle emitter node: its emitter settings (gravity or radius mode), texture and
// blend function, as scene loaders and timelines set them. The frame update only keeps the
// node scheduled; emission and movement build on these fields.
//
// Settings and their values after initWithTotalParticles (angles in degrees, "var" the
// half-width of a random spread): duration 0 (-1 forever), life, angle, emission rate, sizes
// (end size -1 keeps the start size), spins, colours (four floats 0..1) and their variances 0;
// position type free, emitter mode gravity, auto-remove off, blend one / one minus source alpha,
// opacity-modifies-RGB off, y flip 1, active.

#include <string>

#include "engine/Node.h"

namespace engine {

class Texture2D;

class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY = 0, RADIUS = 1 };
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    static constexpr int DURATION_INFINITY = -1;
    static constexpr int START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr int START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    ParticleSystem();
    ~ParticleSystem() override;
    bool init() override; // 150 particles
    virtual bool initWithTotalParticles(int numberOfParticles);
    std::string getDescription() const override { return "ParticleSystem"; }

    // --- emission state ------------------------------------------------------------------
    // Reset: active again, elapsed 0, live particles expire. Stop: inactive, elapsed = duration.
    virtual void resetSystem();
    virtual void stopSystem();
    bool isActive() const { return _isActive; }
    bool isFull() const { return _particleCount == _totalParticles; }
    int getParticleCount() const { return _particleCount; }
    float getElapsed() const { return _elapsed; }
    void start() { resetSystem(); }
    void stop() { stopSystem(); }
    virtual void pauseEmissions() { _paused = true; }
    virtual void resumeEmissions() { _paused = false; }
    virtual bool isPaused() const { return _paused; }
    // With BuildSwitches::setParticleVisibilityRestarts on, a change of visibility restarts
    // (shown) or stops (hidden) the system before the node's own change.
    void setVisible(bool visible) override;
    // Only the node's visibility, never a restart or stop.
    virtual void setVisibleOnly(bool visible) { Node::setVisible(visible); }
    // With BuildSwitches::setParticleOpacityFromParent on: the colour ranges and blend function
    // are saved the first time; then the blend is additive at a parent opacity up to 99 (the
    // saved one above), and the colour ranges are the saved ones with every channel but alpha
    // scaled by parent opacity / 255.
    void updateDisplayedOpacity(uint8_t parentOpacity) override;

    // The option, and when turned on the emit counter becomes the emission rate.
    void setEmitFirstFrameEnabled(bool enabled);
    bool isEmitFirstFrameEnabled() const { return _emitFirstFrame; }
    float getEmitCounter() const { return _emitCounter; }

    virtual bool isAutoRemoveOnFinish() const { return _isAutoRemoveOnFinish; }
    virtual void setAutoRemoveOnFinish(bool autoRemove) { _isAutoRemoveOnFinish = autoRemove; }

    // --- common settings -------------------------------------------------------------------
    Mode getEmitterMode() const { return _emitterMode; }
    void setEmitterMode(Mode mode) { _emitterMode = mode; }
    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType type) { _positionType = type; }
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    const Vec2& getSourcePosition() const { return _sourcePosition; }
    void setSourcePosition(const Vec2& position) { _sourcePosition = position; }
    const Vec2& getPosVar() const { return _posVar; }
    void setPosVar(const Vec2& posVar) { _posVar = posVar; }
    float getLife() const { return _life; }
    void setLife(float life) { _life = life; }
    float getLifeVar() const { return _lifeVar; }
    void setLifeVar(float lifeVar) { _lifeVar = lifeVar; }
    float getAngle() const { return _angle; }
    void setAngle(float angle) { _angle = angle; }
    float getAngleVar() const { return _angleVar; }
    void setAngleVar(float angleVar) { _angleVar = angleVar; }
    float getStartSize() const { return _startSize; }
    void setStartSize(float size) { _startSize = size; }
    float getStartSizeVar() const { return _startSizeVar; }
    void setStartSizeVar(float sizeVar) { _startSizeVar = sizeVar; }
    float getEndSize() const { return _endSize; }
    void setEndSize(float size) { _endSize = size; }
    float getEndSizeVar() const { return _endSizeVar; }
    void setEndSizeVar(float sizeVar) { _endSizeVar = sizeVar; }
    const Color4F& getStartColor() const { return _startColor; }
    void setStartColor(const Color4F& color) { _startColor = color; }
    const Color4F& getStartColorVar() const { return _startColorVar; }
    void setStartColorVar(const Color4F& color) { _startColorVar = color; }
    const Color4F& getEndColor() const { return _endColor; }
    void setEndColor(const Color4F& color) { _endColor = color; }
    const Color4F& getEndColorVar() const { return _endColorVar; }
    void setEndColorVar(const Color4F& color) { _endColorVar = color; }
    float getStartSpin() const { return _startSpin; }
    void setStartSpin(float spin) { _startSpin = spin; }
    float getStartSpinVar() const { return _startSpinVar; }
    void setStartSpinVar(float spinVar) { _startSpinVar = spinVar; }
    float getEndSpin() const { return _endSpin; }
    void setEndSpin(float spin) { _endSpin = spin; }
    float getEndSpinVar() const { return _endSpinVar; }
    void setEndSpinVar(float spinVar) { _endSpinVar = spinVar; }
    float getEmissionRate() const { return _emissionRate; }
    void setEmissionRate(float rate) { _emissionRate = rate; }
    int getTotalParticles() const { return _totalParticles; }
    // The count in use; the quad system grows its buffers when it passes the capacity.
    virtual void setTotalParticles(int totalParticles);
    int getAllocatedParticles() const { return _allocatedParticles; }
    int getYCoordFlipped() const { return _yCoordFlipped; }
    void setYCoordFlipped(int flipped) { _yCoordFlipped = flipped; }

    // --- gravity mode ------------------------------------------------------------------------
    virtual const Vec2& getGravity() const { return _modeA.gravity; }
    virtual void setGravity(const Vec2& gravity) { _modeA.gravity = gravity; }
    virtual float getSpeed() const { return _modeA.speed; }
    virtual void setSpeed(float speed) { _modeA.speed = speed; }
    virtual float getSpeedVar() const { return _modeA.speedVar; }
    virtual void setSpeedVar(float speedVar) { _modeA.speedVar = speedVar; }
    virtual float getTangentialAccel() const { return _modeA.tangentialAccel; }
    virtual void setTangentialAccel(float accel) { _modeA.tangentialAccel = accel; }
    virtual float getTangentialAccelVar() const { return _modeA.tangentialAccelVar; }
    virtual void setTangentialAccelVar(float accelVar) { _modeA.tangentialAccelVar = accelVar; }
    virtual float getRadialAccel() const { return _modeA.radialAccel; }
    virtual void setRadialAccel(float accel) { _modeA.radialAccel = accel; }
    virtual float getRadialAccelVar() const { return _modeA.radialAccelVar; }
    virtual void setRadialAccelVar(float accelVar) { _modeA.radialAccelVar = accelVar; }
    virtual bool getRotationIsDir() const { return _modeA.rotationIsDir; }
    virtual void setRotationIsDir(bool rotationIsDir) { _modeA.rotationIsDir = rotationIsDir; }

    // --- radius mode -------------------------------------------------------------------------
    virtual float getStartRadius() const { return _modeB.startRadius; }
    virtual void setStartRadius(float radius) { _modeB.startRadius = radius; }
    virtual float getStartRadiusVar() const { return _modeB.startRadiusVar; }
    virtual void setStartRadiusVar(float radiusVar) { _modeB.startRadiusVar = radiusVar; }
    virtual float getEndRadius() const { return _modeB.endRadius; }
    virtual void setEndRadius(float radius) { _modeB.endRadius = radius; }
    virtual float getEndRadiusVar() const { return _modeB.endRadiusVar; }
    virtual void setEndRadiusVar(float radiusVar) { _modeB.endRadiusVar = radiusVar; }
    virtual float getRotatePerSecond() const { return _modeB.rotatePerSecond; }
    virtual void setRotatePerSecond(float degrees) { _modeB.rotatePerSecond = degrees; }
    virtual float getRotatePerSecondVar() const { return _modeB.rotatePerSecondVar; }
    virtual void setRotatePerSecondVar(float degrees) { _modeB.rotatePerSecondVar = degrees; }

    // --- texture and blending --------------------------------------------------------------
    Texture2D* getTexture() const { return _texture; }
    // Retains the new texture, releases the old, then updateBlendFunc.
    virtual void setTexture(Texture2D* texture);
    // Stores the pair; updateBlendFunc unless it is unchanged.
    virtual void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    // With a texture: opacity-modifies-RGB off, then for the blend (one, one minus source alpha)
    // a premultiplied texture turns it on, any other texture changes the blend to (source alpha,
    // one minus source alpha).
    virtual void updateBlendFunc();
    // (source alpha, one) when on; else premultiplied (no texture or a premultiplied one) or
    // non-premultiplied alpha blending.
    virtual void setBlendAdditive(bool additive);
    virtual bool isBlendAdditive() const;
    void setOpacityModifyRGB(bool modify) override { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

    // The batch node the system draws into (not retained); none for a system of its own.
    virtual Node* getBatchNode() const { return _batchNode; }
    virtual void setBatchNode(Node* batchNode) { _batchNode = batchNode; }
    int getAtlasIndex() const { return _atlasIndex; }
    void setAtlasIndex(int index) { _atlasIndex = index; }

    // Scale and rotation changes mark the transform dirty (the simulation's relative positions).
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setRotation(float degrees) override;
    bool isTransformSystemDirty() const { return _transformSystemDirty; }

    // Scheduled at priority 1 while on stage.
    void onEnter() override;
    void onExit() override;
    // With BuildSwitches::setParticleSkipHiddenUpdate on, a hidden system skips its update.
    void update(float dt) override;
    virtual void updateParticleQuads() {}
    virtual void postStep() {}

protected:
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

    GravityMode _modeA;
    RadiusMode _modeB;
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
    Texture2D* _texture = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _opacityModifyRGB = false;
    int _yCoordFlipped = 1;
    PositionType _positionType = PositionType::FREE;
    Node* _batchNode = nullptr;
    int _atlasIndex = 0;
    // What the opacity from the parent scales (valid once saved).
    bool _opacitySaved = false;
    Color4F _savedStartColor, _savedStartColorVar, _savedEndColor, _savedEndColorVar;
    BlendFunc _savedBlendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
