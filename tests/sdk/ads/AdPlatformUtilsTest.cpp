// The outward bridge over a real JVM: each operation reaches its Java method (found by name and
// descriptor, so the journal line proves both) with its arguments as given.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/JniHelper.h"
#include "sdk/ads/AdPlatformUtils.h"
#include "support/AdTest.h"

namespace {

using P = ad::AdPlatformUtils;

// One outward operation and what Java should see of it. The name becomes part of the test's name,
// so it must be unique and made of letters, digits and underscores. The method and descriptor
// serve the lookup, call performs the operation, and journal is the exact line expected, class
// name included.
struct Outward {
    const char* name;
    const char* method;
    const char* descriptor;
    std::function<void()> call;
    const char* journal;
};

// GoogleTest finds this by the argument's type and prints the row's name in its messages; without
// it a failure would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Outward& o) {
    return out << o.name;
}

// A descriptor lists the parameters in brackets and then the result: (ILjava/lang/String;)V takes
// an int and a String and returns void. Some rows share a Java method on purpose: showVideo and
// showBanner both end in show, while Java's showBanner is reached through visibleShowBanner. The
// price 1.2345678 has enough digits for any rounding on the way to appear in the journal.
const Outward kOutward[] = {
    {"init", "init", "(Ljava/lang/String;Ljava/lang/String;I)V", [] { P::init("ad_1", "key_1", 301); },
     "AdUtils.init(\"ad_1\", \"key_1\", 301)"},
    {"initPlatformAdpters", "initPlatformAdpters", "(ILjava/lang/String;)V",
     [] { P::initPlatformAdpters(1, "app-id"); }, "AdUtils.initPlatformAdpters(1, \"app-id\")"},
    {"initPlatformAdptersWithExtra", "initPlatformAdpters", "(ILjava/lang/String;Ljava/lang/String;)V",
     [] { P::initPlatformAdpters(0, "app-id", "x"); }, "AdUtils.initPlatformAdpters(0, \"app-id\", \"x\")"},
    {"preload", "preload", "(Ljava/lang/String;)V", [] { P::preload("k"); }, "AdUtils.preload(\"k\")"},
    {"show", "show", "(Ljava/lang/String;)V", [] { P::show("k"); }, "AdUtils.show(\"k\")"},
    {"showVideoIsShow", "show", "(Ljava/lang/String;)V", [] { P::showVideo("k"); }, "AdUtils.show(\"k\")"},
    {"firstBannerDisplayIsShow", "show", "(Ljava/lang/String;)V", [] { P::showBanner("k"); },
     "AdUtils.show(\"k\")"},
    {"visibleShowBanner", "showBanner", "(Ljava/lang/String;)V", [] { P::visibleShowBanner("k"); },
     "AdUtils.showBanner(\"k\")"},
    {"visibleHideBanner", "hideBanner", "(Ljava/lang/String;)V", [] { P::visibleHideBanner("k"); },
     "AdUtils.hideBanner(\"k\")"},
    {"bidQueryPrice", "bidQueryPrice", "(Ljava/lang/String;)V", [] { P::bidQueryPrice("b"); },
     "AdUtils.bidQueryPrice(\"b\")"},
    {"bidNotifyWinKeepsTheFloat", "bidNotifyWin", "(Ljava/lang/String;F)V",
     [] { P::bidNotifyWin("b", 1.2345678f); }, "AdUtils.bidNotifyWin(\"b\", 1.2345678)"},
    {"bidNotifyLoss", "bidNotifyLoss", "(Ljava/lang/String;F)V", [] { P::bidNotifyLoss("b", 0.75f); },
     "AdUtils.bidNotifyLoss(\"b\", 0.75)"},
    {"destructCallback", "destructCallback", "(Ljava/lang/String;)V", [] { P::destructCallback("b"); },
     "AdUtils.destructCallback(\"b\")"},
    {"nativeAdShow", "nativeAdShow", "(Ljava/lang/String;)V", [] { P::nativeAdShow("k"); },
     "AdUtils.nativeAdShow(\"k\")"},
    {"nativeAdClicked", "nativeAdClicked", "(Ljava/lang/String;)V", [] { P::nativeAdClicked("k"); },
     "AdUtils.nativeAdClicked(\"k\")"},
    {"nativeAdClosed", "nativeAdClosed", "(Ljava/lang/String;)V", [] { P::nativeAdClosed("k"); },
     "AdUtils.nativeAdClosed(\"k\")"},
    {"nativeAdChoiceClicked", "nativeAdChoiceClicked", "(Ljava/lang/String;)V",
     [] { P::nativeAdChoiceClicked("k"); }, "AdUtils.nativeAdChoiceClicked(\"k\")"},
    {"isReady", "isReady", "(Ljava/lang/String;)Z", [] { P::isReady("k"); }, "AdUtils.isReady(\"k\")"},
    {"getNativeAdContent", "getNativeAdContent", "(Ljava/lang/String;)Ljava/lang/String;",
     [] { P::getNativeAdContent("k"); }, "AdUtils.getNativeAdContent(\"k\")"},
    {"getFacebookAdCacheDir", "getFacebookAdCacheDir", "()Ljava/lang/String;",
     [] { P::getFacebookAdCacheDir(); }, "AdUtils.getFacebookAdCacheDir()"},
    {"showWithAlpha", "showWithAlpha", "(Ljava/lang/String;F)V", [] { P::showWithAlpha("k", 0.5f); },
     "AdUtils.showWithAlpha(\"k\", 0.5)"},
    {"preInit_vungleKeepsTheOrder", "preInit_vungle", "(Ljava/lang/String;Ljava/lang/String;)V",
     [] { P::preInit_vungle("first", "second"); }, "AdUtils.preInit_vungle(\"first\", \"second\")"},
    {"setNativeMediaViewFrameOnTheNativeViewHelper", "setNativeMediaViewFrame", "(IIII)V",
     [] { P::setNativeMediaViewFrame(1, 2, 3, 4); }, "NativeViewHelper.setNativeMediaViewFrame(1, 2, 3, 4)"},
};

// Every row of the table goes through both tests below, so a new operation needs only a new row.
class AdPlatformUtilsTest : public adtest::AdTest, public ::testing::WithParamInterface<Outward> {};

TEST_P(AdPlatformUtilsTest, ReachesItsJavaMethodWithItsArguments) {
    GetParam().call();
    // Comparing with a list of one line also proves that the operation made no second call to
    // Java.
    EXPECT_EQ(calls(), std::vector<std::string>{GetParam().journal});
}

// Looks the method up without calling it, so a wrong name or signature is reported here as such
// and not as an absent journal line.
TEST_P(AdPlatformUtilsTest, TheJavaSideDeclaresItsMethodUnderItsDescriptor) {
    // The class is read from the journal text before the first dot: "AdUtils.show(...)" gives
    // "AdUtils". Anything else is taken to be the native view helper, so a row for a third class
    // would need a change here.
    const std::string owner =
        std::string(GetParam().journal).substr(0, std::string(GetParam().journal).find('.'));
    const char* className = owner == "AdUtils" ? P::kClassName : P::kNativeViewClassName;
    engine::JniMethodInfo info;
    ASSERT_TRUE(
        engine::JniHelper::getStaticMethodInfo(info, className, GetParam().method, GetParam().descriptor));
    // Takes over the class reference that the lookup handed out, so that it is released when the
    // test ends.
    engine::JniLocalRef<jclass> cls(info.env, info.classID);
}

// The third argument names each instance after its row, where the default would be a bare index.
INSTANTIATE_TEST_SUITE_P(Operations, AdPlatformUtilsTest, ::testing::ValuesIn(kOutward),
                         [](const auto& info) { return std::string(info.param.name); });

// For tests that tell their own story and need no row of the table.
class AdPlatformQueriesTest : public adtest::AdTest {};

TEST_F(AdPlatformQueriesTest, TheJournalKeepsTheFrameTimeOfEachCall) {
    P::preload("k");
    advance(1.5);
    P::show("k");
    // journal() puts the frame time in front of each line, where calls() gives the bare call. The
    // clock starts at zero, so advancing by 1.5 gives [1.500].
    const std::vector<std::string> expected = {"[0.000] AdUtils.preload(\"k\")",
                                               "[1.500] AdUtils.show(\"k\")"};
    EXPECT_EQ(journal(), expected);
}

TEST_F(AdPlatformQueriesTest, IsReadyAnswersWhatTheNetworkHoldsAndTheTextsComeBack) {
    // Asked before any preload, so that the true further down is known to come from the load.
    EXPECT_FALSE(P::isReady("k"));
    EXPECT_EQ(P::getNativeAdContent("k"), "");
    P::preload("k"); // no adapter hears the reports; the network loads all the same
    advance(1.0);
    EXPECT_TRUE(P::isReady("k"));
    EXPECT_EQ(P::getNativeAdContent("k"), "{\"title\":\"k\"}");
    EXPECT_EQ(P::getFacebookAdCacheDir(), "facebook-ad-cache");
}

TEST_F(AdPlatformQueriesTest, AThrowingJavaMethodIsLoggedAndGivesTheDefault) {
    // Both methods throw until told otherwise. The second query also shows that the first
    // exception was cleared, since JNI allows hardly any call while one is pending.
    adnet("throw isReady getNativeAdContent");
    P::preload("k");
    advance(1.0);
    EXPECT_FALSE(P::isReady("k"));
    EXPECT_EQ(P::getNativeAdContent("k"), "");
    adnet("throw none");
    // The ad is ready without another preload or frame, so the false above was the bridge's
    // default after a throw and not the network's answer.
    EXPECT_TRUE(P::isReady("k"));
}

} // namespace
