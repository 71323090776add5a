// The stand-in networks deliver at frame boundaries or inside the outward call: the same script
// gives the same states and the same journal either way, and the synchronous mode re-enters the
// native side from inside the call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_support/JavaSide.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterBanner.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/startup/KorvathRelaunch.h"
#include "support/AdTest.h"

namespace {

using Strings = std::vector<std::string>;

// Runs one fixed script over three ads and a bidder and returns everything observable as a flat
// list of strings. Two runs can then be compared with a single equality, and a difference prints
// as the step or journal line where they part.
class AdNetworkDeliveryTest : public adtest::AdTest {
protected:
    // One scripted run: what the ads were in after each step, then the journal.
    Strings run(const std::string& mode) {
        adnet("mode " + mode);
        // The times count in seconds from the show. The video is shown at second 1, so the click
        // falls at 3 and the close at 7, which is where the notes "clicked" (1 + 2) and "closed"
        // (1 + 2 + 4) are taken.
        adnet("show fb_video pause,show,click@2,reward@5,close@6");
        adnet("price fb_bid 3.5 after 1 cpm secret");
        // Fifty seconds is longer than the adapter waits for a load, so this ad first fails by
        // timeout and its success arrives afterwards.
        adnet("load late ok after 50");
        auto* factory = ad::AdAdapterFactory::getInstance();
        ad::AdAdapter* video =
            factory->getOrCreateAdapter(ad::AdType_Video_Facebook, "fb_video", "fb_video", "facebook");
        ad::AdAdapter* late =
            factory->getOrCreateAdapter(ad::AdType_Interstitial_Admob, "late", "late", "admob");
        // The cast gives access to the banner's own operations. It holds only because the type
        // asked for is a banner type, for which the factory must build an AdAdapterBanner.
        auto* banner = static_cast<ad::AdAdapterBanner*>(
            factory->getOrCreateAdapter(ad::AdType_Banner_Admob, "banner", "banner", "admob"));
        ad::AdBidder* bidder = ad::AdBidderFactory::getInstance()->getOrCreateAdapter(
            ad::AdShowType_Interstitial, "facebook", "fb_bid");
        Strings seen;
        // Adds one line with the state of every participant, read at the moment of the call. The
        // step name comes first so that a failed comparison says when it happened.
        auto note = [&](const char* when) {
            seen.push_back(std::string(when) + ": video " + video->getStateString() + ", late " +
                           late->getStateString() + ", banner " + banner->getStateString() + ", bidder " +
                           bidder->getStateString() + ", user pause " +
                           (ad::AdConditionGameResume::shared()->isUserPause() ? "yes" : "no"));
        };
        video->preload(&listener);
        late->preload(&listener);
        banner->preload(&listener);
        bidder->requestPrice(nullptr);
        advance(1.0);
        note("loaded");
        video->showVideo(&listener);
        banner->showBanner(&listener);
        advance(2.0);
        note("clicked");
        banner->pauseBanner();
        advance(4.0);
        note("closed");
        bidder->notifyWin(bidder->getPrice());
        // Brings the clock to 1 + 2 + 4 + 38.5 = 45.5 s: past the load timeout but before the late
        // success at 50. The next 5 s lead to 50.5 and let that success arrive.
        advance(38.5);
        note("timed out");
        advance(5.0);
        note("late");
        seen.push_back("encrypted cpm " + bidder->getEncryptCPM());
        // The journal lines carry their frame times, so the two modes must agree on when each
        // outward call was made as well as on its order.
        for (const std::string& line : journal())
            seen.push_back(line);
        for (const std::string& line : listener.take())
            seen.push_back(line);
        return seen;
    }
    adtest::RecordingListener listener;
};

TEST_F(AdNetworkDeliveryTest, QueuedAndSynchronousDeliveryGiveTheSameStatesAndJournal) {
    const Strings queued = run("queued");
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued[0],
              "loaded: video LoadSuccessed, late Loading, banner Loaded, bidder PRICE_READY, user pause yes");
    // The notes come first in the list in the order they were taken, so index 3 is the fourth one,
    // "timed out".
    EXPECT_EQ(
        queued[3],
        "timed out: video Closed, late LoadFailed, banner ShowPause, bidder AUCTION_WIN, user pause no");
    // The second run uses the same keys, so nothing of the first may remain: the native objects
    // go, the Java side is reset, the clock returns to its start so that journal times match, and
    // calls() empties the journal.
    KorvathRelaunch::simulateNewProcess();
    hostsupport::JavaSide::get().reset();
    setNow(sdktest::kStartSecond);
    calls();
    const Strings sync = run("sync");
    EXPECT_EQ(sync, queued);
}

TEST_F(AdNetworkDeliveryTest, TheSynchronousModeReportsInsideTheCall) {
    ad::AdAdapter* a = ad::AdAdapterFactory::getInstance()->getOrCreateAdapter(ad::AdType_Interstitial_Admob,
                                                                               "k", "k", "admob");
    a->preload();
    EXPECT_EQ(a->getState(), ad::AdAdapter::State_Inited) << "queued: at the frame's end";
    // One frame is enough to deliver the report that loading has started, but not the load itself,
    // hence Loading and not LoadSuccessed.
    advance(kFrameSeconds);
    EXPECT_EQ(a->getState(), ad::AdAdapter::State_Loading);
    adnet("mode sync");
    adnet("show k show,close");
    // No frame is advanced after this line. Both reports arrive while show() is still on the
    // stack, so the adapter has to cope with its state changing under its own call.
    a->show();
    EXPECT_EQ(a->getState(), ad::AdAdapter::State_Closed) << "shown and closed before show returned";
}

} // namespace
