/*
 * Joins a particle emitter to a scene node: a property list or plain count configures it, then
 * each update emits, ages, expires and moves particles and rewrites their quads, in that order.
 * Between onEnter and onExit the system is scheduled for updates and listed in a process-wide
 * registry. Scale and rotation setters raise _transformSystemDirty, which stays up until an update
 * has written the quads.
 */
#include "engine/ParticleSystem.h"

#include "engine/BuildSwitches.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace engine {

float ParticleSystem::s_totalParticleCountFactor = 1.0f;

namespace {

// Never freed, like the engine's other process-wide state.
Vector<ParticleSystem*>& registry() {
    static auto* systems = new Vector<ParticleSystem*>();
    return *systems;
}

} // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    // Balances the reference that setTexture takes through assignRetained.
    safeRelease(_texture);
}

bool ParticleSystem::init() {
    return initWithTotalParticles(150);
}

bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    _totalParticles = numberOfParticles;
    _particleCount = 0;
    // Storage comes first: if it fails, the emitter is not activated and none of the defaults
    // below are applied.
    if (!allocateParticles(numberOfParticles)) return false;
    _isActive = true;
    _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    _positionType = PositionType::FREE;
    _emitterMode = Mode::GRAVITY;
    _isAutoRemoveOnFinish = false;
    _transformSystemDirty = false;
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    _fileName = plistFile;
    _plistFile = FileUtils::getInstance()->fullPathForFilename(plistFile);
    const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(_plistFile);
    if (dictionary.empty()) return false;
    // The directory keeps its trailing slash: "fx/fire.plist" has its last slash at index 2 and
    // yields "fx/", while "fire.plist" yields an empty directory.
    const size_t slash = plistFile.rfind('/');
    return initWithDictionary(dictionary, slash == std::string::npos ? "" : plistFile.substr(0, slash + 1));
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& directory) {
    const int count = checkedParticleCount(valueFor(dictionary, "maxParticles").asInt(), "a property list");
    // A negative count means rejection, while zero passes on. This call must precede
    // readPropertyList, because it resets the blend function, position type and emitter mode to
    // defaults.
    if (count < 0 || !initWithTotalParticles(count)) return false;
    Vec2 source;
    if (!readPropertyList(dictionary, source)) return false;
    if (_sourcePositionCompatible)
        setPosition(source);
    else
        _sourcePosition = source;
    // A batched system is finished here, so its own texture and yCoordFlipped entries are not
    // read.
    if (_batchNode) return true;
    _opacityModifyRGB = false;
    SpriteFrame* frame = nullptr;
    Texture2D* texture = nullptr;
    if (!readPropertyListTexture(dictionary, directory, _plistFile, frame, texture)) return false;
    // A sprite frame wins when both are returned; with neither, the current texture stays.
    if (frame)
        setDisplayFrame(frame);
    else if (texture)
        setTexture(texture);
    const Value& flipped = valueFor(dictionary, "yCoordFlipped");
    // A missing entry counts as 1, whereas an explicit 0 is kept.
    _yCoordFlipped = flipped.isNull() ? 1 : flipped.asInt();
    return true;
}

void ParticleSystem::setDisplayFrame(SpriteFrame* frame) {
    if (frame) setTexture(frame->getTexture());
}

void ParticleSystem::resetSystem() {
    resetEmitter();
    // This build's engine drops the expired particles at once rather than at the next update.
    _particleCount = 0;
}

void ParticleSystem::stopSystem() {
    stopEmitter();
}

void ParticleSystem::addParticles(int count) {
    ParticleEmitter::addParticles(count, particleStartPosition());
}

void ParticleSystem::setVisible(bool visible) {
    // The comparison needs the old visibility, so it has to run before Node::setVisible. Repeating
    // the current value neither restarts nor stops emission.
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
    if (BuildSwitches::isParticleOpacityFromParent()) applyParentOpacity(parentOpacity);
}

void ParticleSystem::update(float dt) {
    // The elapsed time is dropped, not saved up, so a hidden system resumes where it froze.
    if (BuildSwitches::isParticleSkipHiddenUpdate() && !isVisible()) return;
    if (_isActive && _emissionRate != 0) {
        // A true result from emit ends emission only; the particles already alive are still aged
        // and moved below.
        if (emit(dt, s_totalParticleCountFactor, particleStartPosition())) stopSystem();
    }
    age(dt);
    if (removeExpired()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
        return; // the node may be gone
    }
    move(dt);
    updateParticleQuads();
    // Lowered after the quads are written, so updateParticleQuads still sees a change made since
    // the last completed update.
    _transformSystemDirty = false;
    if (isVisible() && !_batchNode) postStep();
}

void ParticleSystem::setEmitFirstFrameEnabled(bool enabled) {
    setEmitFirstFrame(enabled);
}

void ParticleSystem::setTotalParticles(int totalParticles) {
    _totalParticles = totalParticles;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    // Setting the same texture again leaves the reference alone, but the blend function is
    // refreshed either way.
    if (texture != _texture) assignRetained(_texture, texture);
    updateBlendFunc();
}

void ParticleSystem::setBlendFunc(const BlendFunc& blend) {
    if (blend == _blendFunc) return;
    _blendFunc = blend;
    updateBlendFunc();
}

void ParticleSystem::updateBlendFunc() {
    ParticleEmitter::updateBlendFunc();
}

void ParticleSystem::setBlendAdditive(bool additive) {
    ParticleEmitter::setBlendAdditive(additive);
}

// Gives every allocated slot, not just the live ones, an atlas index equal to its position: three
// slots get 0, 1 and 2. Passing null detaches the batch and leaves the indices as they were.
void ParticleSystem::setBatchNode(Node* batchNode) {
    if (batchNode == _batchNode) return;
    _batchNode = batchNode;
    if (batchNode)
        for (int i = 0; i < _allocatedParticles; ++i)
            _particleData.atlasIndex[i] = static_cast<unsigned int>(i);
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

// Returns the live list, not a snapshot: it grows and shrinks as systems enter and exit, so a loop
// that may add or remove nodes should work on a copy.
const Vector<ParticleSystem*>& ParticleSystem::getAllParticleSystems() {
    return registry();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(1);
    registry().pushBack(this);
}

void ParticleSystem::onExit() {
    // The callback runs while the system is still registered and scheduled. It receives the name
    // as given to initWithFile, not the resolved path, and is skipped when that name is empty.
    if (_onExit && !_fileName.empty()) _onExit(_fileName, this);
    unscheduleUpdate();
    Node::onExit();
    registry().eraseObject(this); // may release the last reference: nothing after this
}

} // namespace engine
