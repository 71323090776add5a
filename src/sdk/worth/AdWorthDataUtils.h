#pragma once
// The worth totals per ad type. Until they are built, only the creation is logged, the totals
// read 0 and nothing is added to them.

#include <string>

class KorvathRelaunch;

namespace ad {

class AdWorthDataUtils {
public:
    // Created on the first call, never freed.
    static AdWorthDataUtils* getInstance();

    int getUserTotalAdShow() const { return 0; }
    float getUserTotalAdWorth() const { return 0; }
    // One shown ad of the key, worth its eCPM.
    void addUserTotalAdWorthForAdType(const std::string&, float) {}

private:
    friend class ::KorvathRelaunch;
    AdWorthDataUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthDataUtils* _instance;
};

} // namespace ad
