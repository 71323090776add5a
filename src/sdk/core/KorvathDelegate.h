#pragma once
// What the SDK layer tells the game around interstitials and the first banner. The game's
// application object implements it and hands itself to KorvathSdk::init; every body here does
// nothing, so an implementation overrides only what it cares about.

#include <string>

class KorvathDelegate {
public:
    virtual ~KorvathDelegate() {}

    // An in-house interstitial's callback text.
    virtual void korvathInterstitialAdCallback(const std::string& /*text*/) {}
    // An interstitial or rewarded video has opened, or has closed.
    virtual void korvathInterstitialAdOpen() {}
    virtual void korvathInterstitialAdClose() {}
    // The first banner of the run has been shown.
    virtual void bannerFirstShowCallback() {}
};
