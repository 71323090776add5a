/*
 * Extends the engine's timeline playback through overridden hooks: getAction builds the tween
 * between two keyframes, setAnimatedProperty applies a value at once, and the wrap methods put
 * finished actions inside tagged engine Speed actions. updateSpeed uses that tag to find the
 * running wrappers across the node tree. getNodeAniByName goes around the wrappers and reuses
 * getAction to build a detached action for one node. Properties not handled here fall through to
 * the engine's AnimationManager.
 */
#include "scene/ccbi/SceneAnimationManager.h"

#include <optional>

#include "base/EngineConfig.h"
#include "engine/ActionManager.h"
#include "engine/AudioEngine.h"
#include "engine/DelayTime.h"
#include "engine/InstantActions.h"
#include "engine/Integer.h"
#include "engine/Log.h"
#include "engine/MotionActions.h"
#include "engine/NotificationCenter.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Speed.h"
#include "engine/SpriteFrame.h"
#include "engine/ccb/Keyframe.h"
#include "engine/ccb/KeyframeTrack.h"
#include "engine/ccb/SequenceProperty.h"
#include "scene/NfFrameActionSprite.h"
#include "scene/ccbi/SceneFrameIndexTo.h"
#include "scene/ccbi/SceneParticlePairTo.h"

namespace ccbi {
namespace {

using engine::ActionInterval;
using engine::Node;
using engine::Value;
using engine::Vec2;
using engine::ccb::Keyframe;

// A two-float keyframe value, first element first.
Vec2 pairOf(const Value& value) {
    // Missing elements read as 0, so a list holding just 3 gives (3, 0).
    const engine::ValueVector& list = value.asValueVector();
    return Vec2(list.size() > 0 ? list[0].asFloat() : 0.0f, list.size() > 1 ? list[1].asFloat() : 0.0f);
}

} // namespace

SceneAnimationManager* SceneAnimationManager::create() {
    return engine::createWithInit<SceneAnimationManager>();
}

SceneAnimationManager* SceneAnimationManager::fromNode(Node* node) {
    // A node driven by the engine's plain player gives null here, so callers must check the
    // result.
    return dynamic_cast<SceneAnimationManager*>(AnimationManager::fromNode(node));
}

SceneAnimationManager::~SceneAnimationManager() = default;

// --- speed ---------------------------------------------------------------------------------------

engine::Action* SceneAnimationManager::atSpeed(ActionInterval* action) const {
    // The tag is what lets updateSpeed find this wrapper later; an untagged one would keep its
    // first rate to the end.
    engine::Speed* speed = engine::Speed::create(action, getAnimationSpeed());
    if (speed) speed->setTag(kSpeedActionTag);
    return speed;
}

engine::Action* SceneAnimationManager::wrapPropertyAction(ActionInterval* actions, Node*) {
    return atSpeed(actions);
}

engine::Action* SceneAnimationManager::wrapCompletionAction(ActionInterval* timer) {
    // The timer must run at the same rate as the property actions, or the timeline would report
    // its end before or after they finish.
    return atSpeed(timer);
}

void SceneAnimationManager::updateSpeed(float speed) {
    // Stored before the walk, because the walk applies _speed and not its argument. Without a root
    // node the value just waits for timelines started later.
    _speed = speed;
    if (_rootNode) updateSpeed(speed, _rootNode);
}

void SceneAnimationManager::updateSpeed(float speed, Node* node) {
    if (!node) return;
    // With a root node set, the whole walk asks the root's action manager; otherwise each visited
    // node supplies its own.
    Node* managerOwner = _rootNode ? _rootNode : node;
    if (engine::ActionManager* manager = managerOwner->getActionManager()) {
        engine::Vector<engine::Action*> running;
        manager->getActionsByTag(kSpeedActionTag, node, running);
        // The tag alone does not prove the type, so another kind of action carrying the same
        // number is passed over.
        for (engine::Action* action : running)
            if (auto* wrapper = dynamic_cast<engine::Speed*>(action)) wrapper->setSpeed(_speed);
    }
    // A copy holding each child, so a child that leaves the tree meanwhile stays valid.
    const engine::Vector<Node*> children = node->getChildren();
    for (Node* child : children)
        updateSpeed(speed, child);
}

// --- one node's timeline as an action --------------------------------------------------------

ActionInterval* SceneAnimationManager::getNodeAniByName(const std::string& sequenceName, Node* node,
                                                        const Vec2& offset) {
    int sequenceId = getSequenceId(sequenceName);
    auto entry = _nodeSequences.find(node);
    if (!node || entry == _nodeSequences.end()) return nullptr;
    PropertyMap properties; // a copy: building actions must not change what it walks
    auto sequence = entry->second.find(sequenceId);
    if (sequence != entry->second.end()) properties = sequence->second;
    if (properties.empty()) return nullptr;

    engine::Vector<engine::FiniteTimeAction*> tracks;
    for (auto& property : properties) {
        const engine::Vector<Keyframe*>& keyframes = property.second->getKeyframes();
        // A single keyframe gives no segment to move along, so such a property adds nothing to the
        // result, not even its fixed value.
        if (keyframes.size() < 2) continue;
        engine::Vector<engine::FiniteTimeAction*> steps;
        // The spawn below starts all tracks together, so a track whose first keyframe comes later
        // needs this leading delay to stay in step.
        engine::ccb::appendDelayToFirstKeyframe(steps, keyframes);
        engine::ccb::appendSegments(steps, keyframes, [&](Keyframe* from, Keyframe* to) {
            ActionInterval* action = nullptr;
            if (property.first == "position") {
                // The offset is added after the conversion to absolute coordinates: a target of
                // (100, 50) with offset (10, -5) moves to (110, 45). The value of the earlier
                // keyframe is not used, as MoveTo starts from where the node stands.
                Vec2 target = absolutePosition(node, to->getValue());
                float duration = to->getTime() - from->getTime();
                action = engine::MoveTo::create(duration > 0 ? duration : 0.0f,
                                                Vec2(target.x + offset.x, target.y + offset.y));
            } else {
                action = getAction(from, to, property.first, node);
            }
            // The easing belongs to the keyframe a segment leaves, not the one it reaches.
            return action ? getEaseAction(action, from->getEasingType(), from->getEasingOpt()) : nullptr;
        });
        if (steps.empty()) continue;
        if (engine::FiniteTimeAction* track = engine::Sequence::create(steps)) tracks.pushBack(track);
    }
    // The tracks run side by side, so the result lasts as long as the longest of them.
    return tracks.empty() ? nullptr : engine::Spawn::create(tracks);
}

// --- the added properties ----------------------------------------------------------------------

ActionInterval* SceneAnimationManager::getAction(Keyframe* start, Keyframe* end,
                                                 const std::string& propertyName, Node* node) {
    if (!end || !node) return nullptr;
    const std::optional<ParticlePair> particle = particlePairOfProperty(propertyName);
    // Names that are neither a particle pair nor "frameIndex" get the engine's own tween.
    if (!particle && propertyName != "frameIndex")
        return AnimationManager::getAction(start, end, propertyName, node);

    // With keyframes at 0.5 and 1.5 the tween lasts 1 second; without a start keyframe the end's
    // time itself is the duration.
    float duration = end->getTime() - (start ? start->getTime() : 0.0f);
    if (duration < 0) duration = 0; // keyframes out of order jump, as for the engine's own
    // For particle pairs the start keyframe affects the duration alone; its value is not handed to
    // the action.
    if (particle)
        return createParticlePairTo<SceneParticleTargets>(*particle, duration, pairOf(end->getValue()));

    // Without an earlier keyframe (a tween toward a value) the sprite's own index is the start.
    int from = 0;
    // A sprite whose index is still negative takes the end index as its start, so the tween shows
    // the target frame from the beginning.
    if (start)
        from = start->getValue().asByte();
    else if (auto* sprite = dynamic_cast<NfFrameActionSprite*>(node))
        from = sprite->getFrameIndex() >= 0 ? sprite->getFrameIndex() : end->getValue().asByte();
    return SceneFrameIndexTo::create(duration, from, end->getValue().asByte());
}

void SceneAnimationManager::setAnimatedProperty(const std::string& propertyName, Node* node,
                                                const Value& value, engine::Ref* object, float tween) {
    // What follows handles immediate changes. A tween goes to the engine's version whole, and so
    // does a call without a node.
    if (!node || tween > 0)
        return AnimationManager::setAnimatedProperty(propertyName, node, value, object, tween);

    // A known name on the wrong kind of node, or "progressFrame" with an object that is not a
    // sprite frame, is dropped silently and not offered to the engine's version.
    if (propertyName == "progressFrame") {
        auto* timer = dynamic_cast<engine::ProgressTimer*>(node);
        auto* frame = dynamic_cast<engine::SpriteFrame*>(object);
        if (timer && frame) timer->setSpriteFrame(frame);
    } else if (propertyName == "frameIndex") {
        if (auto* sprite = dynamic_cast<NfFrameActionSprite*>(node)) sprite->setFrameIndex(value.asByte());
    } else if (const std::optional<ParticlePair> particle = particlePairOfProperty(propertyName)) {
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(node))
            SceneParticlePairTo::setSetting(system, *particle, pairOf(value));
    } else {
        AnimationManager::setAnimatedProperty(propertyName, node, value, object, tween);
    }
}

// --- sound keyframes ---------------------------------------------------------------------------

engine::FiniteTimeAction* SceneAnimationManager::createSoundAction(const std::string& file, float, float,
                                                                   float) {
    // The switches are read when the keyframe fires, not when the timeline starts.
    return engine::CallFunc::create([file] {
        if (!EngineConfig::getSceneAudioEnable()) return;
        // The file name was captured by value, since the caller's string may be gone when the
        // keyframe fires. The sound plays unlooped at volume 1.0; the three float arguments of the
        // keyframe are ignored.
        int audioId =
            engine::AudioEngine::play2d(EngineConfig::getSceneEfxPrefix() + file, false, 1.0f, nullptr);
        if (EngineConfig::pushNotificationWhenSceneSoundPlayed())
            engine::NotificationCenter::getInstance()->postNotification(kSoundPlayedNotification,
                                                                        engine::Integer::create(audioId));
    });
}

} // namespace ccbi
