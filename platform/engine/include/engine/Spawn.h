#pragma once
// Runs actions side by side. The spawn lasts as long as its longest child; all children start
// together, and a shorter child is finished with update(1) and stopped when its own time is
// over. Eased times beyond 0..1 are passed on to the longest children.

#include <initializer_list>
#include <vector>

#include "engine/ActionInterval.h"
#include "engine/Vector.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    // Null entries are skipped, so the list may end with a nullptr.
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    template <typename... More> static Spawn* create(FiniteTimeAction* first, More... more) {
        return create({first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
        return create({one, two});
    }

    bool init(const Vector<FiniteTimeAction*>& actions);
    const Vector<FiniteTimeAction*>& getActions() const { return _actions; }

    std::string getDescription() const override { return "Spawn"; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

protected:
    Vector<FiniteTimeAction*> _actions;
    std::vector<bool> _running;
};

} // namespace engine
