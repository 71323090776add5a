#pragma once
// The engine's notification centre: observers register for a notification name, optionally
// for one sender only, and a post calls them at once, in the order they registered. An
// observer registered for a sender hears only posts with that object or without one.
// Neither targets nor objects are retained. An observer removed during a post is not called
// by it; one added during a post is first called by the next.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    // One registration per target and name: a second one is refused.
    void addObserver(Ref* target, const Callback& callback, const std::string& name, Ref* sender = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many registrations went.
    int removeAllObservers(Ref* target);
    void postNotification(const std::string& name, Ref* object = nullptr);

    size_t getObserverCount(const std::string& name) const;
    // Forgets every observer (a new process, for tests).
    void reset();

private:
    NotificationCenter() = default;
    struct Observer {
        Ref* target;
        Callback callback;
        std::string name;
        Ref* sender;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> _observers;
};

} // namespace engine
