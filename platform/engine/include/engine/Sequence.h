#pragma once
// Runs actions one after another. Each child owns an exact slice of the sequence's time: child
// i starts at the sum of the durations before it, so instant children fire at exactly their
// place and an interval child ends exactly when the next one starts. A child is started
// (startWithTarget) when the time reaches it, so it reads its start value then; a child the
// time has passed is finished with update(1) and stopped, also when one step jumps over it.
//
// Eased times are passed on: below 0 to the first child, above 1 to the last. When an easing
// turns the time back, the children it turns back over are reset with update(0) and start
// again when the time reaches them once more; the child it turns back into continues with the
// start values it read before.

#include <initializer_list>
#include <vector>

#include "engine/ActionInterval.h"
#include "engine/Vector.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null entries are skipped, so the list may end with a nullptr.
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    template <typename... More> static Sequence* create(FiniteTimeAction* first, More... more) {
        return create({first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
        return create({one, two});
    }

    bool init(const Vector<FiniteTimeAction*>& actions);
    const Vector<FiniteTimeAction*>& getActions() const { return _actions; }

    std::string getDescription() const override { return "Sequence"; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override; // the children's reverses in reverse order

protected:
    enum class ChildState { Idle, Started, Finished };

    void startChild(size_t index);
    void finishChild(size_t index);

    Vector<FiniteTimeAction*> _actions;
    std::vector<double> _starts; // start time of each child, seconds
    std::vector<ChildState> _states;
    size_t _current = 0; // the child the time was in at the last update
};

} // namespace engine
