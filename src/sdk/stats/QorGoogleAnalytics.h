#pragma once
// The SDK's analytics event log. Until it is built, its calls are logged.

class KorvathRelaunch;

namespace qorAnalytics {

class QorGoogleAnalytics {
public:
    // Created on the first call, never freed.
    static QorGoogleAnalytics* getInstance();

    void onAppPause();
    void onAppResume();

private:
    friend class ::KorvathRelaunch;
    QorGoogleAnalytics();
    // No instance, as in a new process (tests).
    static void forget();
    static QorGoogleAnalytics* _instance;
};

} // namespace qorAnalytics
