#pragma once
// Who hears how an adapter's load ended: the pool preloaders, the bidders and the auction.

namespace ad {

class AdAdapter;

class AdPreloadListener {
public:
    virtual ~AdPreloadListener() = default;
    virtual void onLoadSuccess(AdAdapter*) {}
    virtual void onLoadDelay(AdAdapter*) {}
    virtual void onLoadTimeout(AdAdapter*) {}
    virtual void onLoadFail(AdAdapter*) {}
    // A winning bidder's load ended (loaded, failed or timed out).
    virtual void onAdBidderPreloadFinish() {}
};

} // namespace ad
