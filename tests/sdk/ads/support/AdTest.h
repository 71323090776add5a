#pragma once
// Ad tests on a fresh install with the stand-in ad networks of the Java side: scripts set with
// the host's adnet commands, time run as frames of the director and the networks together
// (SdkTest::advance), and the networks' journal of every outward call with its time. The
// settings store and the analytics kit live in the test's own folder, as the event log's tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/AdBannerShowListener.h"
#include "sdk/ads/AdIntersitialShowListener.h"
#include "sdk/ads/AdPreloadListener.h"
#include "sdk/ads/AdVideoShowListener.h"
#include "sdk/stats/support/EventLogTest.h"

namespace adtest {

// Hears every listener operation and writes it down as "onLoadSuccess k".
class RecordingListener : public ad::AdPreloadListener,
                          public ad::AdIntersitialShowListener,
                          public ad::AdVideoShowListener,
                          public ad::AdBannerShowListener {
public:
    std::vector<std::string> heard;

    void onLoadSuccess(ad::AdAdapter* a) override { note("onLoadSuccess", a); }
    void onLoadDelay(ad::AdAdapter* a) override { note("onLoadDelay", a); }
    void onLoadTimeout(ad::AdAdapter* a) override { note("onLoadTimeout", a); }
    void onLoadFail(ad::AdAdapter* a) override { note("onLoadFail", a); }
    void onAdBidderPreloadFinish() override { heard.push_back("onAdBidderPreloadFinish"); }
    void onIntersitialAdShown(ad::AdAdapter* a) override { note("onIntersitialAdShown", a); }
    void onIntersitialAdShowFailed(const std::string& why) override {
        heard.push_back("onIntersitialAdShowFailed " + why);
    }
    void onIntersitialAdClosed(ad::AdAdapter* a) override { note("onIntersitialAdClosed", a); }
    void onIntersitialAdClicked(ad::AdAdapter* a) override { note("onIntersitialAdClicked", a); }
    void onVideoAdShown(ad::AdAdapter* a) override { note("onVideoAdShown", a); }
    void onVideoAdRewardGot(ad::AdAdapter* a) override { note("onVideoAdRewardGot", a); }
    void onVideoAdRewardCanceled(ad::AdAdapter* a) override { note("onVideoAdRewardCanceled", a); }
    void onVideoAdClosed(ad::AdAdapter* a) override { note("onVideoAdClosed", a); }
    void onVideoAdClicked(ad::AdAdapter* a) override { note("onVideoAdClicked", a); }
    void onBannerAdShown(ad::AdAdapter* a) override { note("onBannerAdShown", a); }
    void onBannerAdShowFailed(const std::string& why) override {
        heard.push_back("onBannerAdShowFailed " + why);
    }
    void onBannerAdClicked(ad::AdAdapter* a) override { note("onBannerAdClicked", a); }

    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(heard);
        return out;
    }

private:
    void note(const char* what, ad::AdAdapter* adapter);
};

class AdTest : public eventlogtest::EventLogTest {
protected:
    void SetUp() override;

    // One adnet (or network, or ad) command, words split at spaces; fails the test when refused.
    void adnet(const std::string& command);
    // The networks' journal since the last look: the calls of AdUtils, each after its time.
    static std::vector<std::string> journal();
    // The same without the times.
    static std::vector<std::string> calls();
};

} // namespace adtest
