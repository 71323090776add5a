#pragma once
// Whether the last trip to the background was the user's own or the SDK's (a store page, an ad
// network): only after the user's own may a resume interstitial show.

#include "engine/Ref.h"

class KorvathRelaunch;

namespace ad {

class AdConditionGameResume : public engine::Ref {
public:
    // Created on the first call with the user's pause assumed, never freed.
    static AdConditionGameResume* shared();

    // The coming trip to the background is the SDK's: no resume interstitial on return.
    void resumeBySdk();
    // Back in the foreground: the next trip counts as the user's again.
    void onResume();

    bool isUserPause() const { return _isUserPause; }
    void setOnPauseState(bool paused) { _onPauseState = paused; }
    bool getOnPauseState() const { return _onPauseState; }

private:
    friend class ::KorvathRelaunch;
    AdConditionGameResume() = default;

    bool _isUserPause = true;
    bool _onPauseState = false;
};

} // namespace ad
