/*
 * Runs a particle emitter as a scene node, from loading through its frame updates to its exit. The
 * emission and movement arithmetic belongs to the ParticleEmitter base, while the methods here
 * supply the start position, the node's transform and visibility, and the texture reference.
 * onEnter and onExit pair the frame schedule with an entry in a shared registry, whose reference
 * keeps a system alive on stage. The particle-count factor is shared as well.
 */
#include "base/VktParticleSystem.h"

#include <new>

#include "base/EngineConfig.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace {

// Read at each emission, so a change also reaches systems that are already running.
float gTotalParticleCountFactor = 1.0f;

// Never freed, like the other process-wide singletons.
engine::Vector<VktParticleSystem*>& registry() {
    static auto* systems = new engine::Vector<VktParticleSystem*>();
    return *systems;
}

} // namespace

VktParticleSystem* VktParticleSystem::createWithTotalParticles(int numberOfParticles) {
    auto* system = new (std::nothrow) VktParticleSystem();
    if (system && system->initWithTotalParticles(numberOfParticles)) {
        system->autorelease();
        return system;
    }
    // Also reached with null when the allocation failed; deleting null does nothing.
    delete system;
    return nullptr;
}

VktParticleSystem* VktParticleSystem::create(const std::string& plistFile) {
    auto* system = new (std::nothrow) VktParticleSystem();
    if (system && system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

const engine::Vector<VktParticleSystem*>& VktParticleSystem::getAllVktParticleSystems() {
    return registry();
}

void VktParticleSystem::setTotalParticleCountFactor(float factor) {
    gTotalParticleCountFactor = factor;
}

float VktParticleSystem::getTotalParticleCountFactor() {
    return gTotalParticleCountFactor;
}

VktParticleSystem::VktParticleSystem() = default;

VktParticleSystem::~VktParticleSystem() {
    _particleData.release();
    engine::safeRelease(_texture);
}

bool VktParticleSystem::init() {
    return initWithTotalParticles(150);
}

bool VktParticleSystem::initWithTotalParticles(int numberOfParticles) {
    _totalParticles = numberOfParticles;
    _particleCount = 0;
    // On failure the caller frees the object; releasing it here as well would free it twice.
    if (!allocateParticles(numberOfParticles)) return false;
    _isActive = true;
    _blendFunc = engine::BlendFunc::ALPHA_PREMULTIPLIED;
    _positionType = PositionType::FREE;
    _emitterMode = Mode::GRAVITY;
    _isAutoRemoveOnFinish = false;
    _transformSystemDirty = false;
    return true;
}

bool VktParticleSystem::initWithFile(const std::string& plistFile) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Kept as given, not as the resolved path, because onExit passes this name to the callback.
    _fileName = plistFile;
    _plistFile = files->fullPathForFilename(plistFile);
    const engine::ValueMap dictionary = files->getValueMapFromFile(_plistFile);
    if (dictionary.empty()) return false;
    // The directory keeps its slash: "fx/fire.plist" gives "fx/", and a name without a slash gives
    // an empty directory.
    const size_t slash = plistFile.rfind('/');
    return initWithDictionary(dictionary, slash == std::string::npos ? "" : plistFile.substr(0, slash + 1));
}

bool VktParticleSystem::initWithDictionary(const engine::ValueMap& dictionary, const std::string& directory) {
    const int count =
        engine::checkedParticleCount(valueFor(dictionary, "maxParticles").asInt(), "a property list");
    // A negative count ends the load before any allocation. The defaults are set here, ahead of
    // readPropertyList, so that they cannot overwrite what the list provides.
    if (count < 0 || !initWithTotalParticles(count)) return false;
    engine::Vec2 source;
    if (!readPropertyList(dictionary, source)) return false;
    // In compatible mode the list's source position moves the node itself; otherwise it is stored
    // as the emitter's source position and the node stays where it is.
    if (_sourcePositionCompatible)
        setPosition(source);
    else
        _sourcePosition = source;
    // With a batch node set, the texture and vertical-flip steps below are skipped and the load
    // counts as done.
    if (_batchNode) return true;

    _opacityModifyRGB = false;
    engine::SpriteFrame* frame = nullptr;
    engine::Texture2D* texture = nullptr;
    if (!readPropertyListTexture(dictionary, directory, _plistFile, frame, texture)) return false;
    // A sprite frame takes precedence over a plain texture. With neither, the load still succeeds
    // and no texture is set.
    if (frame)
        setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                           frame->getOriginalSize());
    else if (texture)
        setTexture(texture);
    const engine::Value& flipped = valueFor(dictionary, "yCoordFlipped");
    // A list without the entry gets 1, while an entry of -1 stays -1.
    _yCoordFlipped = flipped.isNull() ? 1 : flipped.asInt();
    return true;
}

void VktParticleSystem::resetSystem() {
    resetEmitter();
}

void VktParticleSystem::stopSystem() {
    stopEmitter();
}

void VktParticleSystem::addParticles(int count) {
    engine::ParticleEmitter::addParticles(count, particleStartPosition());
}

void VktParticleSystem::setBlendAdditive(bool additive) {
    engine::ParticleEmitter::setBlendAdditive(additive);
}

void VktParticleSystem::setBatchNode(engine::Node* batchNode) {
    // Setting the same node again keeps the current atlas indices, and so does clearing it with
    // null; only a new node renumbers them from 0.
    if (batchNode == _batchNode) return;
    _batchNode = batchNode;
    if (batchNode)
        for (int i = 0; i < _allocatedParticles; ++i)
            _particleData.atlasIndex[i] = static_cast<unsigned int>(i);
}

void VktParticleSystem::setTotalParticles(int totalParticles) {
    _totalParticles = totalParticles;
}

void VktParticleSystem::setTexture(engine::Texture2D* texture) {
    engine::assignRetained(_texture, texture);
    // The blend depends on whether the texture is premultiplied, so it is worked out again after
    // the swap.
    updateBlendFunc();
}

void VktParticleSystem::setTextureWithRect(engine::Texture2D* texture, const engine::Rect&, bool,
                                           const engine::Vec2&, const engine::Size&) {
    setTexture(texture);
}

void VktParticleSystem::setBlendFunc(const engine::BlendFunc& blend) {
    // Compares with the stored pair, which updateBlendFunc may have adjusted. Asking for (one, one
    // minus source alpha) with a texture that is not premultiplied stores (source alpha, one minus
    // source alpha), so the same request made again passes this test and ends at the same result.
    if (blend == _blendFunc) return;
    _blendFunc = blend;
    updateBlendFunc();
}

void VktParticleSystem::updateBlendFunc() {
    engine::ParticleEmitter::updateBlendFunc();
}

void VktParticleSystem::setScaleX(float scaleX) {
    // Stays set until an update runs to its end, so updateParticleQuads can still see that the
    // transform changed.
    _transformSystemDirty = true;
    engine::Node::setScaleX(scaleX);
}

void VktParticleSystem::setScaleY(float scaleY) {
    _transformSystemDirty = true;
    engine::Node::setScaleY(scaleY);
}

void VktParticleSystem::setScale(float scale) {
    _transformSystemDirty = true;
    engine::Node::setScale(scale);
}

void VktParticleSystem::setScale(float scaleX, float scaleY) {
    _transformSystemDirty = true;
    engine::Node::setScale(scaleX, scaleY);
}

void VktParticleSystem::setRotation(float degrees) {
    _transformSystemDirty = true;
    engine::Node::setRotation(degrees);
}

void VktParticleSystem::setVisible(bool visible) {
    // Unlike the engine's own systems this does not wait for a switch: bullet trails rely on it.
    if (visible != isVisible()) {
        // Repeating the current value neither restarts nor stops the system. The node's own flag
        // changes last because the test above needs the old one.
        if (visible)
            resetSystem();
        else
            stopSystem();
    }
    engine::Node::setVisible(visible);
}

void VktParticleSystem::onEnter() {
    engine::Node::onEnter();
    scheduleUpdateWithPriority(1);
    registry().pushBack(this);
}

void VktParticleSystem::onExit() {
    // Runs first, while the system is still scheduled and registered. A system made from a
    // particle count has no file name and gets no callback.
    if (_onExitCallback && !_fileName.empty()) _onExitCallback(_fileName, this);
    unscheduleUpdate();
    engine::Node::onExit();
    registry().eraseObject(this); // may release the last reference: nothing after this
}

void VktParticleSystem::update(float dt) {
    // A system skipped here is frozen: its particles do not age or expire, so one with auto remove
    // on stays in its parent until it is shown again.
    if (EngineConfig::isParticleUpdateOptimize() && !isVisible()) return;
    if (_isActive && _emissionRate != 0) {
        // A true result ends the emission only; particles already alive go on ageing and moving
        // below.
        if (emit(dt, gTotalParticleCountFactor, particleStartPosition())) stopSystem();
    }
    age(dt);
    if (removeExpired()) {
        // Leaving the parent can run onExit, which gives up the registry's reference, so no member
        // may be touched after the removal.
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
        return; // the node may be gone
    }
    move(dt);
    updateParticleQuads();
    _transformSystemDirty = false;
    if (isVisible() && !_batchNode) postStep();
}

void VktParticleSystem::updateDisplayedOpacity(uint8_t parentOpacity) {
    engine::Node::updateDisplayedOpacity(parentOpacity);
    // The node's displayed opacity is updated either way; the setting decides only whether the
    // particle colours follow the parent.
    if (EngineConfig::getParticleOpacity()) applyParentOpacity(parentOpacity);
}
