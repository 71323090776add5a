#pragma once
// The worth events' counters and time stamps. Until they are built, only the creation is
// logged and the notices change nothing.

class KorvathRelaunch;

namespace ad {

class AdWorthEventDataUtils {
public:
    // Created on the first call, never freed.
    static AdWorthEventDataUtils* getInstance();

    // A purchase of that amount.
    void updatePurchaseIncreaseValue(float) {}
    // A level started now.
    void updatetLastStartLevelTimeStampSeconds() {}

private:
    friend class ::KorvathRelaunch;
    AdWorthEventDataUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthEventDataUtils* _instance;
};

} // namespace ad
