#pragma once
// The game's own classic particle emitter node, a fork of the engine's emitter over the same
// emitter core (engine/ParticleEmitter.h) and the same property-list format, kept apart from the
// engine's class (code tells the two apart by type). Its differences:
// - showing a system restarts it and hiding it stops its emission, always; setVisibleOnly only
//   changes the visibility;
// - an exit callback receives the file name the system was loaded from;
// - emit-at-first-frame: the next update pays one second of emission at once;
// - with EngineConfig::getParticleOpacity the opacity handed down from the parent scales the
//   colour ranges (additive blending at 99 and below);
// - with EngineConfig::isParticleUpdateOptimize a hidden system skips its whole update;
// - a registry of the systems on stage and a process-wide particle-count factor.
//
// Frame update, every frame at priority 1 while on stage: emission (when active with a rate),
// ageing, removal of expired particles (with auto remove on, the update in which the last one
// dies removes the node from its parent and ends there), movement by mode, colour, size and
// spin, then updateParticleQuads and, when visible and not batched, postStep.
//
// Only the quad form (VktParticleSystemQuad) is ever created.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/ParticleData.h"
#include "engine/ParticleEmitter.h"
#include "engine/Value.h"
#include "engine/Vector.h"

namespace engine {
class Texture2D;
}

// The particle store of the fork: one array per attribute.
using VktParticleData = engine::ParticleData;

class VktParticleSystem : public engine::Node, protected engine::ParticleEmitter {
public:
    using Mode = engine::ParticleEmitter::Mode;
    using PositionType = engine::ParticleEmitter::PositionType;
    using engine::ParticleEmitter::DURATION_INFINITY;
    using engine::ParticleEmitter::START_RADIUS_EQUAL_TO_END_RADIUS;
    using engine::ParticleEmitter::START_SIZE_EQUAL_TO_END_SIZE;
    using ExitCallback = std::function<void(const std::string& fileName, VktParticleSystem* system)>;

    static VktParticleSystem* createWithTotalParticles(int numberOfParticles);
    static VktParticleSystem* create(const std::string& plistFile);

    // The systems on stage, in the order they entered (retained while there).
    static const engine::Vector<VktParticleSystem*>& getAllVktParticleSystems();
    // Scales the count every system emits up to (1 at load).
    static void setTotalParticleCountFactor(float factor);
    static float getTotalParticleCountFactor();

    VktParticleSystem();
    ~VktParticleSystem() override;
    bool init() override; // 150 particles
    std::string getDescription() const override { return "VktParticleSystem"; }

    // --- operations added after the node's -----------------------------------------------
    virtual void updateParticleQuads() {}
    virtual void postStep() {}
    virtual void updateWithNoTime() { update(0); }
    virtual bool isAutoRemoveOnFinish() const { return _isAutoRemoveOnFinish; }
    virtual void setAutoRemoveOnFinish(bool autoRemove) { _isAutoRemoveOnFinish = autoRemove; }

    virtual const engine::Vec2& getGravity() const { return _modeA.gravity; }
    virtual void setGravity(const engine::Vec2& gravity) { _modeA.gravity = gravity; }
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

    virtual bool isActive() const { return _isActive; }
    // (source alpha, one) when on; off: premultiplied alpha without a texture or with a
    // premultiplied one, else (source alpha, one minus source alpha).
    virtual bool isBlendAdditive() const { return engine::ParticleEmitter::isBlendAdditive(); }
    virtual void setBlendAdditive(bool additive);
    // The batch node the system draws into (not retained); with one, atlasIndex[i] = i.
    virtual engine::Node* getBatchNode() const { return _batchNode; }
    virtual void setBatchNode(engine::Node* batchNode);
    virtual int getTotalParticles() const { return _totalParticles; }
    virtual void setTotalParticles(int totalParticles);
    virtual engine::Texture2D* getTexture() const { return _texture; }
    // Retains the new texture, releases the old one, then updateBlendFunc.
    virtual void setTexture(engine::Texture2D* texture);
    // The base takes the texture alone; the quad form also the rectangle and its trim.
    virtual void setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                                    const engine::Vec2& offset, const engine::Size& untrimmedSize);
    // Stores the pair; updateBlendFunc unless it is unchanged.
    virtual void setBlendFunc(const engine::BlendFunc& blend);
    virtual const engine::BlendFunc& getBlendFunc() const { return _blendFunc; }
    virtual void start() { resetSystem(); }
    virtual void stop() { stopSystem(); }
    // The store for n particles; false when it cannot be allocated (the creating call frees).
    virtual bool initWithTotalParticles(int numberOfParticles);
    // Only the node's visibility, never a restart or stop.
    virtual void setVisibleOnly(bool visible) { engine::Node::setVisible(visible); }
    virtual bool isPaused() const { return _paused; }
    virtual void pauseEmissions() { _paused = true; }
    virtual void resumeEmissions() { _paused = false; }
    // With a texture: opacity-modifies-RGB off, then for the blend (one, one minus source alpha)
    // a premultiplied texture turns it on and any other changes the blend to (source alpha, one
    // minus source alpha).
    virtual void updateBlendFunc();

    // --- node operations -----------------------------------------------------------------
    // Scale and rotation changes mark the transform dirty.
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    // A change of visibility restarts (shown) or stops (hidden) the system first.
    void setVisible(bool visible) override;
    void setRotation(float degrees) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void setOpacityModifyRGB(bool modify) override { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

    // --- loading -------------------------------------------------------------------------
    // A particle property list read whole; its directory is where its picture is looked for.
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const engine::ValueMap& dictionary, const std::string& directory);

    // --- emission state ------------------------------------------------------------------
    // Active, elapsed 0; the live particles expire at the next update.
    void resetSystem();
    // Inactive, elapsed = duration, nothing owed.
    void stopSystem();
    void addParticles(int count);
    bool isFull() const { return _particleCount == _totalParticles; }
    int getParticleCount() const { return _particleCount; }
    float getElapsed() const { return _elapsed; }
    // Turned on, the emit counter becomes the emission rate: the next update emits
    // trunc((rate + dt) x rate) particles at once, at most the free capacity.
    void setEmitFirstFrameEnabled(bool enabled) { setEmitFirstFrame(enabled); }
    bool isEmitFirstFrameEnabled() const { return _emitFirstFrame; }
    float getEmitCounter() const { return _emitCounter; }
    void setCbOnExit(const ExitCallback& callback) { _onExitCallback = callback; }

    // --- settings --------------------------------------------------------------------------
    Mode getEmitterMode() const { return _emitterMode; }
    void setEmitterMode(Mode mode) { _emitterMode = mode; }
    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType type) { _positionType = type; }
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    const engine::Vec2& getSourcePosition() const { return _sourcePosition; }
    void setSourcePosition(const engine::Vec2& position) { _sourcePosition = position; }
    const engine::Vec2& getPosVar() const { return _posVar; }
    void setPosVar(const engine::Vec2& posVar) { _posVar = posVar; }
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
    const engine::Color4F& getStartColor() const { return _startColor; }
    void setStartColor(const engine::Color4F& color) { _startColor = color; }
    const engine::Color4F& getStartColorVar() const { return _startColorVar; }
    void setStartColorVar(const engine::Color4F& color) { _startColorVar = color; }
    const engine::Color4F& getEndColor() const { return _endColor; }
    void setEndColor(const engine::Color4F& color) { _endColor = color; }
    const engine::Color4F& getEndColorVar() const { return _endColorVar; }
    void setEndColorVar(const engine::Color4F& color) { _endColorVar = color; }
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
    int getAllocatedParticles() const { return _allocatedParticles; }
    int getYCoordFlipped() const { return _yCoordFlipped; }
    void setYCoordFlipped(int flipped) { _yCoordFlipped = flipped; }
    int getAtlasIndex() const { return _atlasIndex; }
    void setAtlasIndex(int index) { _atlasIndex = index; }
    bool isTransformSystemDirty() const { return _transformSystemDirty; }
    const std::string& getConfigName() const { return _configName; }
    const std::string& getFileName() const { return _fileName; }
    const std::string& getPlistFile() const { return _plistFile; }
    bool isSourcePositionCompatible() const { return _sourcePositionCompatible; }
    void setSourcePositionCompatible(bool on) { _sourcePositionCompatible = on; }

protected:
    engine::Vec2 particleStartPosition() const { return startPositionFor(_positionType, *this); }

    std::string _plistFile; // full path of the list it was loaded from
    std::string _fileName;  // the name given to initWithFile
    bool _sourcePositionCompatible = true;
    ExitCallback _onExitCallback;
};
