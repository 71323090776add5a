/*
 * Delivers named notifications to registered callbacks, synchronously and in the order of
 * registration. Records are shared between the list and the snapshot a post walks, so the removed
 * flag reaches a post that is already under way. Targets and senders are held as bare pointers, so
 * a target has to be removed before it dies.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* center = new NotificationCenter(); // lives as long as the process
    return center;
}

void NotificationCenter::addObserver(Ref* target, const Callback& callback, const std::string& name,
                                     Ref* sender) {
    if (!callback) return;
    // One target may observe a name once; the sender is not part of the comparison, so a second
    // registration for another sender is refused too.
    for (const auto& o : _observers)
        if (!o->removed && o->target == target && o->name == name) {
            log("NotificationCenter: already observing %s", name.c_str());
            return;
        }
    _observers.push_back(std::make_shared<Observer>(Observer{target, callback, name, sender}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (auto it = _observers.begin(); it != _observers.end(); ++it)
        if ((*it)->target == target && (*it)->name == name) {
            (*it)->removed = true;
            _observers.erase(it);
            return;
        }
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                    [&](const std::shared_ptr<Observer>& o) {
                                        if (o->target != target) return false;
                                        o->removed = true;
                                        ++removed;
                                        return true;
                                    }),
                     _observers.end());
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Callbacks may add or remove observers while this runs. The copy keeps the loop valid: those
    // added meanwhile wait for the next post, and those removed are skipped by their flag.
    const auto snapshot = _observers;
    for (const auto& o : snapshot) {
        if (o->removed || o->name != name) continue;
        // The filter applies only when both sides are given; an observer with a sender still hears
        // a post without an object.
        if (o->sender && object && o->sender != object) continue;
        Callback callback = o->callback; // the observer may remove itself
        callback(object);
    }
}

size_t NotificationCenter::getObserverCount(const std::string& name) const {
    return static_cast<size_t>(
        std::count_if(_observers.begin(), _observers.end(),
                      [&](const std::shared_ptr<Observer>& o) { return o->name == name; }));
}

void NotificationCenter::reset() {
    for (auto& o : _observers)
        o->removed = true;
    _observers.clear();
}

} // namespace engine
