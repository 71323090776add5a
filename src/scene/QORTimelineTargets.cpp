#include "scene/QORTimelineTargets.h"

#include "engine/Sprite.h"

namespace {

QORTimelineTargets::Kinds defaultKinds() {
    QORTimelineTargets::Kinds kinds;
    kinds.setDisplayFrame = [](engine::Node* node, engine::SpriteFrame* frame) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!sprite) return false;
        sprite->setSpriteFrame(frame);
        return true;
    };
    return kinds;
}

QORTimelineTargets::Kinds& kindsSlot() {
    static QORTimelineTargets::Kinds kinds = defaultKinds();
    return kinds;
}

} // namespace

void QORTimelineTargets::setKinds(const Kinds& kinds) {
    kindsSlot() = kinds;
}

const QORTimelineTargets::Kinds& QORTimelineTargets::getKinds() {
    return kindsSlot();
}

bool QORTimelineTargets::setDisplayFrame(engine::Node* node, engine::SpriteFrame* frame) {
    const Kinds& k = kindsSlot();
    return node && k.setDisplayFrame && k.setDisplayFrame(node, frame);
}

bool QORTimelineTargets::setFrameIndex(engine::Node* node, int index) {
    const Kinds& k = kindsSlot();
    return node && k.setFrameIndex && k.setFrameIndex(node, index);
}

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
