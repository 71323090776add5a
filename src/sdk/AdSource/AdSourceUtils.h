#pragma once
// Install attribution. Until it is built, its calls are logged.

class KorvathRelaunch;

namespace adsource {

class AdSourceUtils {
public:
    // Created on the first call, never freed.
    static AdSourceUtils* getInstance();

    // Asks for the referrers and starts the attribution calls.
    void requestAllSource();

private:
    friend class ::KorvathRelaunch;
    AdSourceUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdSourceUtils* _instance;
};

} // namespace adsource
