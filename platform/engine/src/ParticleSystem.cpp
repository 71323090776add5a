#include "engine/ParticleSystem.h"

#include "engine/BuildSwitches.h"
#include "engine/Texture2D.h"

namespace engine {

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    safeRelease(_texture);
}

bool ParticleSystem::init() {
    return initWithTotalParticles(150);
}

bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (numberOfParticles < 0) return false;
    _totalParticles = numberOfParticles;
    _allocatedParticles = numberOfParticles;
    _particleCount = 0;
    _isActive = true;
    _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    _positionType = PositionType::FREE;
    _emitterMode = Mode::GRAVITY;
    _isAutoRemoveOnFinish = false;
    _transformSystemDirty = false;
    return true;
}

void ParticleSystem::resetSystem() {
    _isActive = true;
    _elapsed = 0;
    _particleCount = 0; // the live particles expire at once
}

void ParticleSystem::stopSystem() {
    _isActive = false;
    _elapsed = _duration;
    _emitCounter = 0;
}

void ParticleSystem::setVisible(bool visible) {
    if (BuildSwitches::isParticleVisibilityRestarts() && visible != isVisible()) {
        if (visible)
            resetSystem();
        else
            stopSystem();
    }
    Node::setVisible(visible);
}

void ParticleSystem::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    if (!BuildSwitches::isParticleOpacityFromParent()) return;
    if (!_opacitySaved) {
        _savedStartColor = _startColor;
        _savedStartColorVar = _startColorVar;
        _savedEndColor = _endColor;
        _savedEndColorVar = _endColorVar;
        _savedBlendFunc = _blendFunc;
        _opacitySaved = true;
    }
    _blendFunc = parentOpacity > 99 ? _savedBlendFunc : BlendFunc::ADDITIVE;
    const float factor = parentOpacity / 255.0f;
    auto scaled = [factor](const Color4F& c) {
        return Color4F(c.r * factor, c.g * factor, c.b * factor, c.a);
    };
    _startColor = scaled(_savedStartColor);
    _startColorVar = scaled(_savedStartColorVar);
    _endColor = scaled(_savedEndColor);
    _endColorVar = scaled(_savedEndColorVar);
}

void ParticleSystem::update(float) {
    // The whole step (emission, ageing, movement, quads) belongs behind this test.
    if (BuildSwitches::isParticleSkipHiddenUpdate() && !isVisible()) return;
}

void ParticleSystem::setEmitFirstFrameEnabled(bool enabled) {
    _emitFirstFrame = enabled;
    if (enabled) _emitCounter = _emissionRate;
}

void ParticleSystem::setTotalParticles(int totalParticles) {
    _totalParticles = totalParticles;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture != _texture) assignRetained(_texture, texture);
    updateBlendFunc();
}

void ParticleSystem::setBlendFunc(const BlendFunc& blend) {
    if (blend == _blendFunc) return;
    _blendFunc = blend;
    updateBlendFunc();
}

void ParticleSystem::updateBlendFunc() {
    if (!_texture) return;
    _opacityModifyRGB = false;
    if (_blendFunc == BlendFunc::ALPHA_PREMULTIPLIED) {
        if (_texture->hasPremultipliedAlpha())
            _opacityModifyRGB = true;
        else
            _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
}

void ParticleSystem::setBlendAdditive(bool additive) {
    if (additive) {
        _blendFunc = BlendFunc::ADDITIVE;
    } else if (!_texture || _texture->hasPremultipliedAlpha()) {
        _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    } else {
        _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
}

bool ParticleSystem::isBlendAdditive() const {
    return _blendFunc == BlendFunc::ADDITIVE;
}

void ParticleSystem::setScale(float scale) {
    _transformSystemDirty = true;
    Node::setScale(scale);
}

void ParticleSystem::setScale(float scaleX, float scaleY) {
    _transformSystemDirty = true;
    Node::setScale(scaleX, scaleY);
}

void ParticleSystem::setScaleX(float scaleX) {
    _transformSystemDirty = true;
    Node::setScaleX(scaleX);
}

void ParticleSystem::setScaleY(float scaleY) {
    _transformSystemDirty = true;
    Node::setScaleY(scaleY);
}

void ParticleSystem::setRotation(float degrees) {
    _transformSystemDirty = true;
    Node::setRotation(degrees);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

} // namespace engine
