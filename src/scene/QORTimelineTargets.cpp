/*
 * Forwards timeline operations to a replaceable set of hooks, kept in one process-wide slot that
 * is filled with defaults on first use. A public call fetches the slot, checks the node and the
 * hook, then lets the hook do the work; the default hooks test the node's kind with dynamic_cast.
 * setKinds swaps the whole set, so later calls use the new hooks at once.
 */
#include "scene/QORTimelineTargets.h"

#include "engine/Sprite.h"

#include "engine/SkeletonAnimation.h"

#include "base/EngineConfig.h"
#include "base/VktParticleSystem.h"
#include "scene/NfFrameActionSprite.h"

namespace {

bool showSkeletonFrame(engine::Node* node, const std::string& animation, bool loop,
                       QORTimelineTargets::SkeletonMode mode) {
    auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(node);
    if (!skeleton) return false;
    // The name is tested before the mode, so Play with "Null" also ends up here and starts
    // nothing.
    if (animation.empty() || animation == "Null") {
        skeleton->setEmptyAnimations(0);
        skeleton->update(0);
    } else if (mode == QORTimelineTargets::SkeletonMode::Play) {
        skeleton->clearTracks();
        skeleton->setToSetupPose();
        skeleton->setAnimation(0, animation, loop);
        skeleton->scheduleUpdate();
    } else {
        // The first pose of the animation, with nothing left playing.
        skeleton->clearTrack(0);
        skeleton->setAnimation(0, animation, false);
        // The zero-length update applies the pose while the animation is still on the track;
        // clearing first would leave nothing to apply. The loop argument has no effect in this
        // mode.
        skeleton->update(0);
        skeleton->clearTrack(0);
    }
    return true;
}

QORTimelineTargets::Kinds defaultKinds() {
    QORTimelineTargets::Kinds kinds;
    kinds.setDisplayFrame = [](engine::Node* node, engine::SpriteFrame* frame) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!sprite) return false;
        sprite->setSpriteFrame(frame);
        return true;
    };
    kinds.setFrameIndex = [](engine::Node* node, int index) {
        auto* sprite = dynamic_cast<NfFrameActionSprite*>(node);
        if (!sprite) return false;
        sprite->setFrameIndex(index);
        return true;
    };
    kinds.setSkeletonFrame = showSkeletonFrame;
    kinds.sceneAudioEnabled = [] { return EngineConfig::getSceneAudioEnable(); };
    kinds.getParticle = [](engine::Node* node, QORTimelineTargets::Particle which, engine::Vec2* value) {
        auto* particles = dynamic_cast<VktParticleSystem*>(node);
        if (!particles || !value) return false;
        *value = getParticlePair(*particles, which);
        return true;
    };
    kinds.setParticle = [](engine::Node* node, QORTimelineTargets::Particle which,
                           const engine::Vec2& value) {
        auto* particles = dynamic_cast<VktParticleSystem*>(node);
        if (!particles) return false;
        setParticlePair(*particles, which, value);
        return true;
    };
    return kinds;
}

// A function-local static is built on the first call, so setKinds also works when called from
// another file's static initializer.
QORTimelineTargets::Kinds& kindsSlot() {
    static QORTimelineTargets::Kinds kinds = defaultKinds();
    return kinds;
}

} // namespace

// Replaces all the hooks together. To change one, copy getKinds(), alter the copy and pass it
// back; a hook left empty in kinds turns its operation off.
void QORTimelineTargets::setKinds(const Kinds& kinds) {
    kindsSlot() = kinds;
}

const QORTimelineTargets::Kinds& QORTimelineTargets::getKinds() {
    return kindsSlot();
}

bool QORTimelineTargets::setDisplayFrame(engine::Node* node, engine::SpriteFrame* frame) {
    const Kinds& k = kindsSlot();
    // The && chain stops at the first false, so an empty std::function is not called, which would
    // throw std::bad_function_call.
    return node && k.setDisplayFrame && k.setDisplayFrame(node, frame);
}

bool QORTimelineTargets::setFrameIndex(engine::Node* node, int index) {
    const Kinds& k = kindsSlot();
    return node && k.setFrameIndex && k.setFrameIndex(node, index);
}

// With the default hook, value is left untouched when the result is false, so a caller may preset
// it.
bool QORTimelineTargets::getParticle(engine::Node* node, Particle which, engine::Vec2* value) {
    const Kinds& k = kindsSlot();
    return node && value && k.getParticle && k.getParticle(node, which, value);
}

bool QORTimelineTargets::setParticle(engine::Node* node, Particle which, const engine::Vec2& value) {
    const Kinds& k = kindsSlot();
    return node && k.setParticle && k.setParticle(node, which, value);
}

bool QORTimelineTargets::setSkeletonFrame(engine::Node* node, const std::string& animation, bool loop,
                                          SkeletonMode mode) {
    const Kinds& k = kindsSlot();
    return node && k.setSkeletonFrame && k.setSkeletonFrame(node, animation, loop, mode);
}

bool QORTimelineTargets::isSceneAudioEnabled() {
    const Kinds& k = kindsSlot();
    return !k.sceneAudioEnabled || k.sceneAudioEnabled();
}
