#pragma once
// The five native entry points of the Java class "common/platform". The Java side may call
// them on any thread, so they copy their arguments and hand the work (event dispatch, the ad
// controllers, the delegate) to the engine thread; what they answer at once comes from state
// that the engine thread publishes here, never from engine objects. A non-empty device id is
// published before its hand-off, so the device-id query answers true as soon as the delivery
// returns.
//
// What the entry points hand on belongs to the parts above this folder (the in-house ad
// controllers, the game's delegate): the SDK's start-up connects those receivers when the
// library loads; until then a delivery is logged and dropped.

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>

class KorvathNatives {
public:
    // Binds the entry points to "common/platform" (a Java side in this process's own JVM);
    // false, logged, when the class lacks them.
    static bool registerNatives();

    // --- where the entry points' work goes (engine thread) -------------------------------------
    // The device id the Java side answered with (nativeKorvathRequesInterstitialAdMapCallback).
    using DeviceIdReceiver = std::function<void(const std::string& deviceId)>;
    static void setDeviceIdReceiver(DeviceIdReceiver receiver);
    // The text of an in-house interstitial notice (nativeKorvathInterstitialAdCallback).
    using InterstitialAdCallbackReceiver = std::function<void(const std::string& text)>;
    static void setInterstitialAdCallbackReceiver(InterstitialAdCallbackReceiver receiver);
    // Hand the entry points' work to the receiver; without one it is logged and dropped.
    static void deliverDeviceId(const std::string& deviceId);
    static void deliverInterstitialAdCallback(const std::string& text);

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
    // Everything unpublished (tests of a new process); the receivers stay connected.
    static void reset();

private:
    static DeviceIdReceiver& deviceIdReceiver();
    static InterstitialAdCallbackReceiver& interstitialAdCallbackReceiver();

    static std::atomic<bool> _glViewReady;
    static std::atomic<bool> _deviceIdKnown;
    static std::mutex _mutex;
    static std::map<std::string, bool> _interstitials; // position -> valid data
};
