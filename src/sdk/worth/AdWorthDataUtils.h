#pragma once
// The worth totals per ad type. Until they are built, only the creation is logged.

class KorvathRelaunch;

namespace ad {

class AdWorthDataUtils {
public:
    // Created on the first call, never freed.
    static AdWorthDataUtils* getInstance();

private:
    friend class ::KorvathRelaunch;
    AdWorthDataUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthDataUtils* _instance;
};

} // namespace ad
