#pragma once
// The ad log's records. Until they are built, the calls are logged.

class KorvathRelaunch;

namespace ad {

class AdWorthLogSender {
public:
    // Created on the first call, never freed.
    static AdWorthLogSender* getInstance();

    void onAppPause();
    void onAppResume();

private:
    friend class ::KorvathRelaunch;
    AdWorthLogSender();
    // No instance, as in a new process (tests).
    static void forget();
    static AdWorthLogSender* _instance;
};

} // namespace ad
