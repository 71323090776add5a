#pragma once
// The five native entry points of the Java class "common/platform". The Java side may call
// them on any thread, so they copy their arguments and hand the work (event dispatch, the ad
// controllers, the delegate) to the engine thread; what they answer at once comes from state
// that the engine thread publishes here, never from engine objects. A non-empty device id is
// published before its hand-off, so the device-id query answers true as soon as the delivery
// returns.

#include <atomic>
#include <map>
#include <mutex>
#include <string>

class KorvathNatives {
public:
    // Binds the entry points to "common/platform" (a Java side in this process's own JVM);
    // false, logged, when the class lacks them.
    static bool registerNatives();

    // --- what the engine thread publishes ------------------------------------------------------
    // Whether the engine has its GL view: messages before it are dropped.
    static void publishGLView(bool ready) { _glViewReady = ready; }
    static bool isGLViewReady() { return _glViewReady; }
    static void publishDeviceId(bool known) { _deviceIdKnown = known; }
    static bool isDeviceIdKnown() { return _deviceIdKnown; }
    // Whether the in-house interstitial of a position has valid creative data; a position
    // without one answers for position "0".
    static void publishInterstitial(const std::string& position, bool ready);
    static bool isInterstitialReady(const std::string& position);
    // Everything unpublished (tests of a new process).
    static void reset();

private:
    static std::atomic<bool> _glViewReady;
    static std::atomic<bool> _deviceIdKnown;
    static std::mutex _mutex;
    static std::map<std::string, bool> _interstitials; // position -> valid data
};
