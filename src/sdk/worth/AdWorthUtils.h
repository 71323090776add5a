#pragma once
// The ad-worth tables (country, eCPM, worth per shown ad). Until they are built, the calls
// are logged.

class KorvathRelaunch;

namespace ad {

class AdWorthUtils {
public:
    // Created on the first call, never freed.
    static AdWorthUtils* getInstance();

    // Requests the eCPM table for the package and country.
    void readEcpmFromServer();

private:
    friend class ::KorvathRelaunch;
    AdWorthUtils();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthUtils* _instance;
};

} // namespace ad
