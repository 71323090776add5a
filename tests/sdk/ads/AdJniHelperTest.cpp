// The inward bridge: each native reached through the JVM finds its adapter or bidder by key and
// makes its one call; the load-error flag is any nonzero value, a price float passes unchanged,
// and a key nobody registered is logged and ignored.
#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <vector>

#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "host_support/JavaSide.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/ads/AdAdapter.h"
#include "sdk/ads/AdAdapterFactory.h"
#include "sdk/ads/AdBidder.h"
#include "sdk/ads/AdBidderFactory.h"
#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/ads/AdJniHelper.h"
#include "support/AdTest.h"

// Declared here so that a test can call this native directly with a flag byte of its own choosing.
// Through the JVM the tests pass a C++ bool, which can only arrive as 0 or 1. The name and the
// parameter list must agree with the definition: C linkage puts no parameter types into the
// symbol, so a mismatch would still link.
extern "C" JNIEXPORT void JNICALL
Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoadError(JNIEnv*, jclass, jstring, jboolean, jstring);

namespace {

using engine::JniHelper;
using Strings = std::vector<std::string>;

constexpr const char* kHelper = AdJniHelper::kClassName;
// JNI descriptor of a method that takes one String and returns void, the shape shared by the
// natives that report() calls with just a key.
constexpr const char* kKey = "(Ljava/lang/String;)V";

// A video adapter that hears every load outcome.
class AdJniHelperTest : public adtest::AdTest {
protected:
    void SetUp() override {
        adtest::AdTest::SetUp();
        KorvathTool::SetLogMode(true);
        // Every report about an adapter in these tests finds this one by the key "v", so a changed
        // state shows that the lookup worked.
        adapter = ad::AdAdapterFactory::getInstance()->getOrCreateAdapter(ad::AdType_Video_Admob, "v", "v",
                                                                          "admob");
        adapter->preload(&listener);
        // With the timeout checker stopped, the state changes a test sees come from the reports it
        // makes and not from a request that ran out of time.
        adapter->unscheduleRequestTimeoutChecker();
        // Empties the recorder, so a later take() holds only what the test itself caused.
        listener.take();
    }
    static void report(const char* method, const std::string& key) {
        // ASSERT_TRUE needs a function that returns void, and a failure leaves only report(), not
        // the calling test. The test then carries on to its own expectations.
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kHelper, method, kKey, key)) << method;
    }
    ad::AdAdapter* adapter = nullptr;
    adtest::RecordingListener listener;
};

// The rows are one sequence on a single adapter, not independent cases: each report starts from
// the state the row before it left. nativeOnAdShow appears twice because the reward report ends in
// State_Closed, and the adapter must be showing again before nativeOnAdClosed can prove anything.
TEST_F(AdJniHelperTest, EachAdapterReportReachesItsOperation) {
    struct Row {
        const char* method;
        int state;
    } rows[] = {
        {"nativeOnAdStartLoading", ad::AdAdapter::State_Loading},
        {"nativeOnAdLoaded", ad::AdAdapter::State_LoadSuccessed},
        {"nativeOnChangeLoadedState2Failed", ad::AdAdapter::State_LoadFailed},
        {"onSdkAdContinue", ad::AdAdapter::State_LoadFailed},
        {"nativeOnAdShow", ad::AdAdapter::State_Showing},
        {"nativeOnAdClicked", ad::AdAdapter::State_Showing},
        {"nativeOnVideoAdRewardGot", ad::AdAdapter::State_Closed},
        {"nativeOnAdShow", ad::AdAdapter::State_Showing},
        {"nativeOnAdClosed", ad::AdAdapter::State_Closed},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.method);
        report(r.method, "v");
        EXPECT_EQ(adapter->getState(), r.state);
    }
    // Over the whole sequence the listener hears one event, from nativeOnAdLoaded. The two reports
    // that turn the loaded state into a failure add no event of their own, and neither do the
    // show, click, reward and close.
    EXPECT_EQ(listener.take(), Strings{"onLoadSuccess v"});
}

TEST_F(AdJniHelperTest, ALoadErrorCarriesItsFlagAsAnyNonzeroValueAndItsMessage) {
    engine::LogCapture log;
    // The message mixes Chinese and ASCII text, so the log line below also shows that the string
    // survives the way into Java and back out.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kHelper, "nativeOnAdLoadError",
                                                "(Ljava/lang/String;ZLjava/lang/String;)V", std::string("v"),
                                                false, std::string("无填充 no fill")));
    EXPECT_EQ(adapter->getState(), ad::AdAdapter::State_LoadFailed);
    EXPECT_TRUE(log.contains("广告加载失败：v, 无填充 no fill"));
    JNIEnv* env = hostsupport::JavaSide::get().env();
    // The wrappers must outlive the direct call below, which is given the raw references from
    // get().
    engine::JniLocalRef<jstring> key(env, JniHelper::toJString(env, "v"));
    engine::JniLocalRef<jstring> message(env, JniHelper::toJString(env, "two"));
    // A flag byte of 2 is as true as 1.
    adapter->sdkCallbackOnAdStartLoading();
    // The adapter was put back into loading just before this call, so the LoadFailed checked next
    // is the work of this report and not left over from the first one.
    Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoadError(env, nullptr, key.get(), 2, message.get());
    EXPECT_EQ(adapter->getState(), ad::AdAdapter::State_LoadFailed);
    EXPECT_TRUE(log.contains("广告加载失败：v, two"));
}

TEST_F(AdJniHelperTest, ThePauseByAnAdTouchesNoAdapter) {
    ad::AdConditionGameResume* resume = ad::AdConditionGameResume::shared();
    // The flag has to start as true, otherwise the EXPECT_FALSE after the call would pass without
    // the native having done anything.
    ASSERT_TRUE(resume->isUserPause());
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kHelper, "nativeOnPauseGameByAd", "()V"));
    EXPECT_FALSE(resume->isUserPause());
    // Inited is still the state after preload() because the queued network reports only at a
    // frame's end and this test advances no frame.
    EXPECT_EQ(adapter->getState(), ad::AdAdapter::State_Inited);
}

TEST_F(AdJniHelperTest, TheBidderReportsReachTheBidderOfTheKeyWithThePriceUnchanged) {
    ad::AdBidder* bidder =
        ad::AdBidderFactory::getInstance()->getOrCreateAdapter(ad::AdShowType_Video, "facebook", "b");
    bidder->requestPrice(nullptr);
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kHelper, "nativeCallbackOnFacebookGotEncryptCPM",
                                                "(Ljava/lang/String;Ljava/lang/String;)V", std::string("b"),
                                                std::string("enc+cpm/=")));
    EXPECT_EQ(bidder->getEncryptCPM(), "enc+cpm/=");
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kHelper, "nativeCallbackOnPriceReady",
                                                "(Ljava/lang/String;F)V", std::string("b"), 0.1f));
    // An exact comparison on purpose: 0.1 has no exact binary form, so a detour through rounded
    // text could give a neighbouring float that an approximate check would accept.
    EXPECT_EQ(bidder->getPrice(), 0.1f);
    EXPECT_EQ(bidder->getState(), ad::AdBidderState_PRICE_READY);
    // The loss closes the first round, so that the second request has something to answer and the
    // error report is tested on an open request.
    bidder->notifyLoss(0.2f);
    bidder->requestPrice(nullptr);
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kHelper, "nativeCallbackOnPriceError",
                                                "(Ljava/lang/String;Ljava/lang/String;)V", std::string("b"),
                                                std::string("no bid")));
    EXPECT_EQ(bidder->getState(), ad::AdBidderState_REQUEST_PRICE_ERROR);
}

TEST_F(AdJniHelperTest, AKeyNobodyRegisteredIsLoggedAndIgnored) {
    engine::LogCapture log;
    // report() asserts that the call itself succeeds, so an unknown key must neither throw into
    // Java nor stop the native from returning.
    report("nativeOnAdLoaded", "stranger");
    // The key "v" does exist, but as an adapter. Using it here shows that bidders are looked up
    // separately and that the price cannot land on the wrong kind of object.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kHelper, "nativeCallbackOnPriceReady",
                                                "(Ljava/lang/String;F)V", std::string("v"), 2.0f));
    EXPECT_TRUE(log.contains("AdJniHelper::nativeOnAdLoaded: no adapter for key stranger, ignored"));
    EXPECT_TRUE(log.contains("AdJniHelper::nativeCallbackOnPriceReady: no bidder for key v, ignored"))
        << "an adapter's key names no bidder";
    EXPECT_EQ(adapter->getState(), ad::AdAdapter::State_Inited);
}

} // namespace
