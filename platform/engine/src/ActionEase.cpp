/*
 * Bends the time of an inner action: an easing puts its own progress through a curve and hands the
 * outcome to the inner action's update, which does the actual work on the target. Starting and
 * stopping are passed on in the same way, so the two run as a pair over one duration. Three macros
 * generate the concrete easings, for curves that take a rate, a period or nothing besides the
 * time. An easing is usable only after initWithAction has succeeded, because the other methods use
 * the inner action without checking for null.
 */
#include "engine/ActionEase.h"

namespace engine {

// The easing lasts exactly as long as the action it wraps: round a 2 second move it takes 2
// seconds too, and only the pace within them changes. The duration is read once, here.
bool ActionEase::initWithAction(ActionInterval* action) {
    // A null action is refused before any member of this class is touched. The generated create
    // functions hand the false on to autoreleaseIfInit, so the failure is settled there and not at
    // the first update.
    if (!action) return false;
    // The easing holds its own reference, so the inner action outlives the caller's use of it; the
    // destructor gives that reference back.
    assignRetained(_inner, action);
    return initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() {
    safeRelease(_inner);
}

// Both actions need the target: the easing as the one being run, the inner action because its
// update is what changes the node. The base class goes first, so the easing is set up before the
// inner action starts.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

// Runs in the opposite order to startWithTarget: the inner action is stopped while the easing
// itself has not yet been through the base class's stop.
void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// Without a curve the time goes through unchanged, so the inner action runs at its normal pace.
// The generated classes override this and pass the curve's value instead. That value is not
// clamped on the way: a curve that swings past its ends makes the inner action see times below 0
// or above 1.
void ActionEase::update(float t) {
    _inner->update(t);
}

// The rate is stored as given, with no range check, and even when the action is then refused. It
// is handed to the curve at every update and carried over into clones and reverses.
bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    _rate = rate;
    return ActionEase::initWithAction(action);
}

// Same pattern as the rate above, for the elastic curves: the period goes unchecked to the curve
// and on to copies.
bool EaseElastic::initWithAction(ActionInterval* action, float period) {
    _period = period;
    return ActionEase::initWithAction(action);
}

// Each easing: its curve, and the easing its reverse uses.

#define ENGINE_DEFINE_RATE_EASE(Name, curve, Reverse)                                                        \
    Name* Name::create(ActionInterval* action, float rate) {                                                 \
        auto* ease = new (std::nothrow) Name();                                                              \
        return autoreleaseIfInit(ease, ease && ease->initWithAction(action, rate));                          \
    }                                                                                                        \
    void Name::update(float t) {                                                                             \
        _inner->update(tweenfunc::curve(t, _rate));                                                          \
    }                                                                                                        \
    Name* Name::clone() const {                                                                              \
        ActionInterval* copy = _inner->clone();                                                              \
        return copy ? Name::create(copy, _rate) : nullptr;                                                   \
    }                                                                                                        \
    EaseRateAction* Name::reverse() const {                                                                  \
        ActionInterval* back = _inner->reverse();                                                            \
        return back ? Reverse::create(back, _rate) : nullptr;                                                \
    }

// Each line generates create, update, clone and reverse for one easing. With a curve that gives
// 0.25 at time 0.5, an inner move from 0 to 100 stands at 25 when half the time is over. The third
// name is the class reverse builds: In and Out name each other, since a slow start played
// backwards is a slow end, while InOut names itself. Clone and reverse wrap a new copy or reverse
// of the inner action, so two easings never drive the same one, and return null when the inner
// action has none to give, as TimelineRotateTo has no reverse.
ENGINE_DEFINE_RATE_EASE(EaseIn, easeIn, EaseOut)
ENGINE_DEFINE_RATE_EASE(EaseOut, easeOut, EaseIn)
ENGINE_DEFINE_RATE_EASE(EaseInOut, easeInOut, EaseInOut)

#define ENGINE_DEFINE_ELASTIC_EASE(Name, curve, Reverse)                                                     \
    Name* Name::create(ActionInterval* action, float period) {                                               \
        auto* ease = new (std::nothrow) Name();                                                              \
        return autoreleaseIfInit(ease, ease && ease->initWithAction(action, period));                        \
    }                                                                                                        \
    void Name::update(float t) {                                                                             \
        _inner->update(tweenfunc::curve(t, _period));                                                        \
    }                                                                                                        \
    Name* Name::clone() const {                                                                              \
        ActionInterval* copy = _inner->clone();                                                              \
        return copy ? Name::create(copy, _period) : nullptr;                                                 \
    }                                                                                                        \
    EaseElastic* Name::reverse() const {                                                                     \
        ActionInterval* back = _inner->reverse();                                                            \
        return back ? Reverse::create(back, _period) : nullptr;                                              \
    }

ENGINE_DEFINE_ELASTIC_EASE(EaseElasticIn, elasticEaseIn, EaseElasticOut)
ENGINE_DEFINE_ELASTIC_EASE(EaseElasticOut, elasticEaseOut, EaseElasticIn)
ENGINE_DEFINE_ELASTIC_EASE(EaseElasticInOut, elasticEaseInOut, EaseElasticInOut)

#define ENGINE_DEFINE_EASE(Name, curve, Reverse)                                                             \
    Name* Name::create(ActionInterval* action) {                                                             \
        auto* ease = new (std::nothrow) Name();                                                              \
        return autoreleaseIfInit(ease, ease && ease->initWithAction(action));                                \
    }                                                                                                        \
    void Name::update(float t) {                                                                             \
        _inner->update(tweenfunc::curve(t));                                                                 \
    }                                                                                                        \
    Name* Name::clone() const {                                                                              \
        ActionInterval* copy = _inner->clone();                                                              \
        return copy ? Name::create(copy) : nullptr;                                                          \
    }                                                                                                        \
    ActionEase* Name::reverse() const {                                                                      \
        ActionInterval* back = _inner->reverse();                                                            \
        return back ? Reverse::create(back) : nullptr;                                                       \
    }

ENGINE_DEFINE_EASE(EaseBounceIn, bounceEaseIn, EaseBounceOut)
ENGINE_DEFINE_EASE(EaseBounceOut, bounceEaseOut, EaseBounceIn)
ENGINE_DEFINE_EASE(EaseBounceInOut, bounceEaseInOut, EaseBounceInOut)
ENGINE_DEFINE_EASE(EaseBackIn, backEaseIn, EaseBackOut)
ENGINE_DEFINE_EASE(EaseBackOut, backEaseOut, EaseBackIn)
ENGINE_DEFINE_EASE(EaseBackInOut, backEaseInOut, EaseBackInOut)
ENGINE_DEFINE_EASE(EaseSineIn, sineEaseIn, EaseSineOut)
ENGINE_DEFINE_EASE(EaseSineOut, sineEaseOut, EaseSineIn)
ENGINE_DEFINE_EASE(EaseSineInOut, sineEaseInOut, EaseSineInOut)
ENGINE_DEFINE_EASE(EaseExponentialIn, expoEaseIn, EaseExponentialOut)
ENGINE_DEFINE_EASE(EaseExponentialOut, expoEaseOut, EaseExponentialIn)
ENGINE_DEFINE_EASE(EaseExponentialInOut, expoEaseInOut, EaseExponentialInOut)
ENGINE_DEFINE_EASE(EaseCircleActionIn, circEaseIn, EaseCircleActionOut)
ENGINE_DEFINE_EASE(EaseCircleActionOut, circEaseOut, EaseCircleActionIn)
ENGINE_DEFINE_EASE(EaseCircleActionInOut, circEaseInOut, EaseCircleActionInOut)
ENGINE_DEFINE_EASE(EaseQuadraticActionIn, quadEaseIn, EaseQuadraticActionOut)
ENGINE_DEFINE_EASE(EaseQuadraticActionOut, quadEaseOut, EaseQuadraticActionIn)
ENGINE_DEFINE_EASE(EaseQuadraticActionInOut, quadEaseInOut, EaseQuadraticActionInOut)
ENGINE_DEFINE_EASE(EaseCubicActionIn, cubicEaseIn, EaseCubicActionOut)
ENGINE_DEFINE_EASE(EaseCubicActionOut, cubicEaseOut, EaseCubicActionIn)
ENGINE_DEFINE_EASE(EaseCubicActionInOut, cubicEaseInOut, EaseCubicActionInOut)
ENGINE_DEFINE_EASE(EaseQuarticActionIn, quartEaseIn, EaseQuarticActionOut)
ENGINE_DEFINE_EASE(EaseQuarticActionOut, quartEaseOut, EaseQuarticActionIn)
ENGINE_DEFINE_EASE(EaseQuarticActionInOut, quartEaseInOut, EaseQuarticActionInOut)
ENGINE_DEFINE_EASE(EaseQuinticActionIn, quintEaseIn, EaseQuinticActionOut)
ENGINE_DEFINE_EASE(EaseQuinticActionOut, quintEaseOut, EaseQuinticActionIn)
ENGINE_DEFINE_EASE(EaseQuinticActionInOut, quintEaseInOut, EaseQuinticActionInOut)

} // namespace engine
