#pragma once
// Who hears the show events of a rewarded video.

namespace ad {

class AdAdapter;

class AdVideoShowListener {
public:
    virtual ~AdVideoShowListener() = default;
    virtual void onVideoReadyToShow() {}
    virtual void onVideoAdShown(AdAdapter*) {}
    virtual void onVideoAdRewardGot(AdAdapter*) {}
    virtual void onVideoAdRewardCanceled(AdAdapter*) {}
    virtual void onVideoAdClosed(AdAdapter*) {}
    virtual void onVideoAdClicked(AdAdapter*) {}
};

} // namespace ad
