/*
 * Moves a pair of emitter values in a straight line from what the node holds at start to the end
 * pair.
 */
#include "scene/QORParticlePairTo.h"

bool QORParticlePairTo::initWithDuration(float duration, const engine::Vec2& pair) {
    _end = pair;
    return ActionInterval::initWithDuration(duration);
}

void QORParticlePairTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    _onParticleNode = QORTimelineTargets::getParticle(target, parameter(), &_start);
    if (!_onParticleNode) _start = engine::Vec2();
    // Start (2, 1) and end (6, 3) give (4, 2), so t = 0.5 writes (4, 2).
    _diff = engine::Vec2(_end.x - _start.x, _end.y - _start.y);
}

void QORParticlePairTo::update(float t) {
    if (!_onParticleNode) return;
    QORTimelineTargets::setParticle(_target, parameter(),
                                    engine::Vec2(_start.x + t * _diff.x, _start.y + t * _diff.y));
}

QORParticlePairTo* QORParticlePairTo::reverse() const {
    return nullptr;
}
