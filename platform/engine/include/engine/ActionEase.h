/*
 * Declares easing wrappers in three families: curves with a rate, curves with a period and curves
 * without parameters. They share ActionEase, which holds the inner action. The step() inherited
 * from ActionInterval turns elapsed time into t and calls the virtual update(t), which each
 * concrete class overrides with its own curve. Macros stamp out the concrete classes and are
 * undefined at the end, so they do not leak into files that include this one.
 */
#pragma once
// Easing: a wrapper that runs one inner interval action over the same duration, handing it an
// eased time f(t) instead of t. The curves f are the functions of TweenFunction.h (where each
// formula is written out); the wrappers only choose one. Reversing an "in" easing gives the
// matching "out" easing over the inner action's reverse (and the other way round); in-out
// easings keep their curve.

#include "engine/ActionInterval.h"
#include "engine/TweenFunction.h"

namespace engine {

// The wrapper is the action that gets added to the manager, so it has to pass start and stop on to
// the inner action, which has a target and an elapsed time of its own.
class ActionEase : public ActionInterval {
public:
    // The result feeds autoreleaseIfInit(): on false the new wrapper is deleted, so the destructor
    // must also cope with an object whose _inner was never set.
    bool initWithAction(ActionInterval* action);
    ~ActionEase() override;

    ActionInterval* getInnerAction() const { return _inner; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override; // the inner action at t, not eased

protected:
    // Null until an initialiser has set it, so a wrapper must be initialised before it is started.
    ActionInterval* _inner = nullptr;
};

// --- curves with a rate: easeIn, easeOut, easeInOut -----------------------------------------

class EaseRateAction : public ActionEase {
public:
    // Hides the one-argument initWithAction() of ActionEase, so a rate easing cannot be
    // initialised without a rate by accident.
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return _rate; }
    // Stores the rate as given, with no range check.
    void setRate(float rate) { _rate = rate; }

protected:
    float _rate = 2;
};

// Declares one class per curve; create(), update(), clone() and reverse() still need a definition
// for each name. #Name turns the class name into the description, so EaseIn describes itself as
// "EaseIn". clone() returns the same class, but reverse() returns the family's base, because the
// reverse of an "in" curve is its sibling "out" class.
#define ENGINE_DECLARE_RATE_EASE(Name)                                                                       \
    class Name : public EaseRateAction {                                                                     \
    public:                                                                                                  \
        static Name* create(ActionInterval* action, float rate);                                             \
        std::string getDescription() const override { return #Name; }                                        \
        void update(float t) override;                                                                       \
        Name* clone() const override;                                                                        \
        EaseRateAction* reverse() const override;                                                            \
    };

// These lines take no semicolon, since the macro body already ends the class with one.
ENGINE_DECLARE_RATE_EASE(EaseIn)
ENGINE_DECLARE_RATE_EASE(EaseOut)
ENGINE_DECLARE_RATE_EASE(EaseInOut)

// --- elastic curves with a period ------------------------------------------------------------

class EaseElastic : public ActionEase {
public:
    // Hides the one-argument form as well; the default period comes from create(), not from here.
    bool initWithAction(ActionInterval* action, float period);
    float getPeriod() const { return _period; }
    void setPeriod(float period) { _period = period; }

protected:
    // The same constant as the default argument of create(), so an easing made without a period
    // and one whose period was never set agree.
    float _period = tweenfunc::kDefaultElasticPeriod;
};

// Same shape as the rate macro, except that the period may be left out and reverse() returns
// EaseElastic, which keeps getPeriod() and setPeriod() within reach on the reversed action.
#define ENGINE_DECLARE_ELASTIC_EASE(Name)                                                                    \
    class Name : public EaseElastic {                                                                        \
    public:                                                                                                  \
        static Name* create(ActionInterval* action, float period = tweenfunc::kDefaultElasticPeriod);        \
        std::string getDescription() const override { return #Name; }                                        \
        void update(float t) override;                                                                       \
        Name* clone() const override;                                                                        \
        EaseElastic* reverse() const override;                                                               \
    };

// A new curve in this family needs a line here and its four definitions, and its "in" and "out"
// forms should be added together because each one's reverse() creates the other.
ENGINE_DECLARE_ELASTIC_EASE(EaseElasticIn)
ENGINE_DECLARE_ELASTIC_EASE(EaseElasticOut)
ENGINE_DECLARE_ELASTIC_EASE(EaseElasticInOut)

// --- curves without parameters ---------------------------------------------------------------

#define ENGINE_DECLARE_EASE(Name)                                                                            \
    class Name : public ActionEase {                                                                         \
    public:                                                                                                  \
        static Name* create(ActionInterval* action);                                                         \
        std::string getDescription() const override { return #Name; }                                        \
        void update(float t) override;                                                                       \
        Name* clone() const override;                                                                        \
        ActionEase* reverse() const override;                                                                \
    };

ENGINE_DECLARE_EASE(EaseBounceIn)
ENGINE_DECLARE_EASE(EaseBounceOut)
ENGINE_DECLARE_EASE(EaseBounceInOut)
ENGINE_DECLARE_EASE(EaseBackIn)
ENGINE_DECLARE_EASE(EaseBackOut)
ENGINE_DECLARE_EASE(EaseBackInOut)
ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)
ENGINE_DECLARE_EASE(EaseExponentialIn)
ENGINE_DECLARE_EASE(EaseExponentialOut)
ENGINE_DECLARE_EASE(EaseExponentialInOut)
ENGINE_DECLARE_EASE(EaseCircleActionIn)
ENGINE_DECLARE_EASE(EaseCircleActionOut)
ENGINE_DECLARE_EASE(EaseCircleActionInOut)
ENGINE_DECLARE_EASE(EaseQuadraticActionIn)
ENGINE_DECLARE_EASE(EaseQuadraticActionOut)
ENGINE_DECLARE_EASE(EaseQuadraticActionInOut)
ENGINE_DECLARE_EASE(EaseCubicActionIn)
ENGINE_DECLARE_EASE(EaseCubicActionOut)
ENGINE_DECLARE_EASE(EaseCubicActionInOut)
ENGINE_DECLARE_EASE(EaseQuarticActionIn)
ENGINE_DECLARE_EASE(EaseQuarticActionOut)
ENGINE_DECLARE_EASE(EaseQuarticActionInOut)
ENGINE_DECLARE_EASE(EaseQuinticActionIn)
ENGINE_DECLARE_EASE(EaseQuinticActionOut)
ENGINE_DECLARE_EASE(EaseQuinticActionInOut)

#undef ENGINE_DECLARE_RATE_EASE
#undef ENGINE_DECLARE_ELASTIC_EASE
#undef ENGINE_DECLARE_EASE

} // namespace engine
