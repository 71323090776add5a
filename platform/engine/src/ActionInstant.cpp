/*
 * Does all its work in one step, as update(1), and is done until started again.
 */
#include "engine/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    update(1);
    _done = true;
}

void ActionInstant::update(float) {}

} // namespace engine
