#pragma once
// The engine's particle emitter node over the shared emitter core (ParticleEmitter.h): its
// settings as scene loaders and timelines set them, the frame update, the registry of systems on
// stage with the particle-count factor, and this build's visibility, opacity and emit-first-frame
// behaviour.
//
// Settings and their values after initWithTotalParticles (angles in degrees, "var" the
// half-width of a random spread): duration 0 (-1 forever), life, angle, emission rate, sizes
// (end size -1 keeps the start size), spins, colours (four floats 0..1) and their variances 0;
// position type free, emitter mode gravity, auto-remove off, blend one / one minus source alpha,
// opacity-modifies-RGB off, y flip 1, active.
//
// Frame update (priority 1 while on stage): with BuildSwitches::isParticleSkipHiddenUpdate on a
// hidden system does nothing; otherwise emission (when active with a rate), ageing, removal of
// expired particles (with auto remove, the update in which the last one dies removes the node
// from its parent), movement, then updateParticleQuads and, when visible and not batched,
// postStep.

#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/ParticleEmitter.h"
#include "engine/Value.h"
#include "engine/Vector.h"

namespace engine {

class Texture2D;
class SpriteFrame;

class ParticleSystem : public Node, protected ParticleEmitter {
public:
    using Mode = ParticleEmitter::Mode;
    using PositionType = ParticleEmitter::PositionType;
    using ParticleEmitter::DURATION_INFINITY;
    using ParticleEmitter::START_RADIUS_EQUAL_TO_END_RADIUS;
    using ParticleEmitter::START_SIZE_EQUAL_TO_END_SIZE;
    // Called from onExit of a system loaded from a file, with the file's name.
    using ExitCallback = std::function<void(const std::string& fileName, ParticleSystem* system)>;

    ParticleSystem();
    ~ParticleSystem() override;
    bool init() override; // 150 particles
    // The store for n particles; false (nothing held) when it cannot be allocated.
    virtual bool initWithTotalParticles(int numberOfParticles);
    // A particle property list (the engine's format) read whole; false when it is not one.
    bool initWithFile(const std::string& plistFile);
    // The list's settings and texture; directory is where its picture is looked for.
    bool initWithDictionary(const ValueMap& dictionary, const std::string& directory = "");
    std::string getDescription() const override { return "ParticleSystem"; }

    // --- emission state ------------------------------------------------------------------
    // Reset: active again, elapsed 0, every live particle gone at once. Stop: inactive,
    // elapsed = duration, nothing owed.
    virtual void resetSystem();
    virtual void stopSystem();
    void addParticles(int count);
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

    void setCbOnExit(const ExitCallback& callback) { _onExit = callback; }
    const std::string& getFileName() const { return _fileName; }
    const std::string& getConfigName() const { return _configName; }
    bool isSourcePositionCompatible() const { return _sourcePositionCompatible; }
    void setSourcePositionCompatible(bool on) { _sourcePositionCompatible = on; }

    // Systems on stage, in the order they entered (retained while there).
    static const Vector<ParticleSystem*>& getAllParticleSystems();
    // Scales the count every system emits up to (1 at start).
    static void setTotalParticleCountFactor(float factor) { s_totalParticleCountFactor = factor; }
    static float getTotalParticleCountFactor() { return s_totalParticleCountFactor; }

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
    // The frame's texture; the quad system also takes its rectangle, rotation and trim.
    virtual void setDisplayFrame(SpriteFrame* frame);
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
    virtual bool isBlendAdditive() const { return ParticleEmitter::isBlendAdditive(); }
    void setOpacityModifyRGB(bool modify) override { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

    // The batch node the system draws into (not retained); none for a system of its own.
    virtual Node* getBatchNode() const { return _batchNode; }
    // With a node, atlasIndex[i] = i for every particle.
    virtual void setBatchNode(Node* batchNode);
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
    void update(float dt) override;
    void updateWithNoTime() { update(0); }
    virtual void updateParticleQuads() {}
    virtual void postStep() {}

protected:
    // The start position of new particles by position type.
    Vec2 particleStartPosition() const { return startPositionFor(_positionType, *this); }

    std::string _fileName;
    std::string _plistFile; // full path of the list it was loaded from
    bool _sourcePositionCompatible = true;
    ExitCallback _onExit;

    static float s_totalParticleCountFactor;
};

} // namespace engine
