#pragma once
// The worth events' counters and time stamps. Until they are built, only the creation is
// logged.

class KorvathRelaunch;

namespace ad {

class AdWorthEventDataUtils {
public:
    // Created on the first call, never freed.
    static AdWorthEventDataUtils* getInstance();

private:
    friend class ::KorvathRelaunch;
    AdWorthEventDataUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthEventDataUtils* _instance;
};

} // namespace ad
