#pragma once
// Install attribution. Until it is built, its calls are logged and no install source is known
// (empty texts and a price of 0).

#include <string>

class KorvathRelaunch;

namespace adsource {

class AdSourceUtils {
public:
    // Created on the first call, never freed.
    static AdSourceUtils* getInstance();

    // Asks for the referrers and starts the attribution calls.
    void requestAllSource();

    // The current best install source.
    std::string getCurrentChannel() const { return ""; }
    std::string getCurrentSubChannelFrom() const { return ""; }
    std::string getCurrentSubChannelCreative() const { return ""; }
    std::string getCurrentCountry() const { return ""; }
    float getCurrentPrice() const { return 0; }

private:
    friend class ::KorvathRelaunch;
    AdSourceUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdSourceUtils* _instance;
};

} // namespace adsource
