#pragma once
// Whether the last trip to the background was the user's own or the SDK's (a store page, an ad
// network), and whether an in-house interstitial is open: only after the user's own trip, with
// no in-house interstitial open, may a resume interstitial show.

#include <atomic>

#include "engine/Ref.h"

class KorvathRelaunch;

namespace ad {

class AdConditionGameResume : public engine::Ref {
public:
    // Created on the first call with the user's pause assumed, never freed.
    static AdConditionGameResume* shared();

    // The coming trip to the background is the SDK's: no resume interstitial on return. An ad
    // network's pause notice may call it on a Java thread, hence the atomic flag.
    void resumeBySdk();
    // Back in the foreground: the next trip counts as the user's again.
    void onResume();
    // The user's own trip and no in-house interstitial open (logged).
    bool isResumeCanShow();

    bool isUserPause() const { return _isUserPause.load(); }
    void setOnPauseState(bool paused) { _onPauseState = paused; }
    bool getOnPauseState() const { return _onPauseState; }

    // Set by the in-house interstitial while its layer is open; cleared by the full-screen
    // controllers whenever one of their ads closes.
    bool isNativeAdShowing = false;

private:
    friend class ::KorvathRelaunch;
    AdConditionGameResume() = default;
    // As a new process finds it (tests).
    static void forget();
    static AdConditionGameResume* _instance;

    std::atomic<bool> _isUserPause{true};
    bool _onPauseState = false;
};

} // namespace ad
