#pragma once
// The device's advertising id, which the Java side writes into the engine's settings store
// ("adsource_idfa_real") some time after launch. A request is answered at once when the id is
// there; otherwise it waits while the store is polled once a second, at most 30 times in the
// life of the process (the count is never reset, so a later wait gives up at its first empty
// poll). A callback is called once: it is dropped once it has been answered.

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"

class KorvathRelaunch;

class IDFATool : public engine::Ref {
public:
    using Callback = std::function<void(const std::string&)>;
    static constexpr const char* kStoreKey = "adsource_idfa_real";
    static constexpr const char* kPollKey = "IDFATool_check";

    // Created on the first call, never freed.
    static IDFATool* getInstance();

    // The stored id; empty while there is none.
    std::string getIDFAForUnity();
    // Calls back with the id now, or at the poll that finds it.
    void getIdfa(const Callback& callback);
    // One poll (run by the scheduler every second while a request waits).
    void check(float elapsed);

    int getPollCount() const { return _pollCount; }
    size_t getPendingCount() const { return _pending.size(); }

private:
    friend class KorvathRelaunch;
    IDFATool() = default;

    std::vector<Callback> _pending;
    int _pollCount = 0;
};
