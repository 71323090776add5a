#pragma once
// The particle actions of both readers' timelines: one emitter pair (value and variance, or x
// and y), driven from the pair the node has at start to the end pair given at creation. Eased
// times outside 0..1 overshoot; nothing is clamped. A node of another kind is left alone (its
// start pair is not read and nothing is written).
//
// A reader gives its particle node through a Targets type: the prefix of its action classes'
// names, and read/write of a pair that return false on a node of another kind. Its statics
// are reachable through the actions' classes as well.

#include <new>
#include <string>
#include <utility>

#include "engine/ActionInterval.h"
#include "engine/Math.h"
#include "scene/ParticlePairs.h"

template <class Targets> class ParticlePairToBase : public engine::ActionInterval, public Targets {
public:
    using Setting = ParticlePair;

    bool initWithDuration(float duration, const engine::Vec2& end) {
        _end = end;
        return ActionInterval::initWithDuration(duration);
    }

    const engine::Vec2& getStartPair() const { return _start; }
    const engine::Vec2& getEndPair() const { return _end; }

    void startWithTarget(engine::Node* target) override {
        ActionInterval::startWithTarget(target);
        _driven = Targets::read(target, setting(), &_start) ? target : nullptr;
        if (!_driven) _start = engine::Vec2();
        _delta = engine::Vec2(_end.x - _start.x, _end.y - _start.y);
    }

    void update(float t) override {
        if (!_driven || _target != _driven) return;
        Targets::write(_driven, setting(), engine::Vec2(_start.x + t * _delta.x, _start.y + t * _delta.y));
    }

    ParticlePairToBase* clone() const override = 0;
    ParticlePairToBase* reverse() const override { return nullptr; } // none

protected:
    virtual Setting setting() const = 0;

    engine::Vec2 _start;
    engine::Vec2 _end;
    engine::Vec2 _delta;
    engine::Node* _driven = nullptr; // the target, while it is of the reader's particle kind
};

// The action of one pair; each reader names the fourteen with aliases.
template <class Targets, ParticlePair Which> class ParticlePairTo : public ParticlePairToBase<Targets> {
public:
    static ParticlePairTo* create(float duration, const engine::Vec2& end) {
        auto* action = new (std::nothrow) ParticlePairTo();
        return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration, end));
    }

    std::string getDescription() const override {
        return std::string(Targets::kActionPrefix) + particlePairRow(Which).action;
    }
    ParticlePairTo* clone() const override { return create(this->_duration, this->_end); }

protected:
    ParticlePair setting() const override { return Which; }
};

namespace particlepairs_detail {

template <class Targets, ParticlePair Which>
engine::ActionInterval* create(float duration, const engine::Vec2& end) {
    return ParticlePairTo<Targets, Which>::create(duration, end);
}

template <class Targets, std::size_t... I>
engine::ActionInterval* createOf(ParticlePair which, float duration, const engine::Vec2& end,
                                 std::index_sequence<I...>) {
    using Create = engine::ActionInterval* (*)(float, const engine::Vec2&);
    static constexpr Create creators[] = {&create<Targets, static_cast<ParticlePair>(I)>...};
    return creators[static_cast<std::size_t>(which)](duration, end);
}

} // namespace particlepairs_detail

// The reader's action for a pair chosen at run time.
template <class Targets>
engine::ActionInterval* createParticlePairTo(ParticlePair which, float duration, const engine::Vec2& end) {
    return particlepairs_detail::createOf<Targets>(which, duration, end,
                                                   std::make_index_sequence<kParticlePairCount>());
}
