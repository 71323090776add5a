// The outward bridge over a real JVM: each operation reaches its Java method (found by name and
// descriptor, so the journal line proves both) with its arguments as given.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/ads/AdPlatformUtils.h"
#include "support/AdTest.h"

namespace {

using P = ad::AdPlatformUtils;

struct Outward {
    const char* name;
    std::function<void()> call;
    const char* journal;
};

std::ostream& operator<<(std::ostream& out, const Outward& o) {
    return out << o.name;
}

const Outward kOutward[] = {
    {"init", [] { P::init("ad_1", "key_1", 301); }, "AdUtils.init(\"ad_1\", \"key_1\", 301)"},
    {"initPlatformAdpters", [] { P::initPlatformAdpters(1, "app-id"); },
     "AdUtils.initPlatformAdpters(1, \"app-id\")"},
    {"initPlatformAdptersWithExtra", [] { P::initPlatformAdpters(0, "app-id", "x"); },
     "AdUtils.initPlatformAdpters(0, \"app-id\", \"x\")"},
    {"preload", [] { P::preload("k"); }, "AdUtils.preload(\"k\")"},
    {"show", [] { P::show("k"); }, "AdUtils.show(\"k\")"},
    {"showVideoIsShow", [] { P::showVideo("k"); }, "AdUtils.show(\"k\")"},
    {"firstBannerDisplayIsShow", [] { P::showBanner("k"); }, "AdUtils.show(\"k\")"},
    {"visibleShowBanner", [] { P::visibleShowBanner("k"); }, "AdUtils.showBanner(\"k\")"},
    {"visibleHideBanner", [] { P::visibleHideBanner("k"); }, "AdUtils.hideBanner(\"k\")"},
    {"bidQueryPrice", [] { P::bidQueryPrice("b"); }, "AdUtils.bidQueryPrice(\"b\")"},
    {"bidNotifyWinKeepsTheFloat", [] { P::bidNotifyWin("b", 1.2345678f); },
     "AdUtils.bidNotifyWin(\"b\", 1.2345678)"},
    {"bidNotifyLoss", [] { P::bidNotifyLoss("b", 0.75f); }, "AdUtils.bidNotifyLoss(\"b\", 0.75)"},
    {"destructCallback", [] { P::destructCallback("b"); }, "AdUtils.destructCallback(\"b\")"},
    {"nativeAdShow", [] { P::nativeAdShow("k"); }, "AdUtils.nativeAdShow(\"k\")"},
    {"nativeAdClicked", [] { P::nativeAdClicked("k"); }, "AdUtils.nativeAdClicked(\"k\")"},
    {"nativeAdClosed", [] { P::nativeAdClosed("k"); }, "AdUtils.nativeAdClosed(\"k\")"},
    {"nativeAdChoiceClicked", [] { P::nativeAdChoiceClicked("k"); }, "AdUtils.nativeAdChoiceClicked(\"k\")"},
    {"isReady", [] { P::isReady("k"); }, "AdUtils.isReady(\"k\")"},
    {"getNativeAdContent", [] { P::getNativeAdContent("k"); }, "AdUtils.getNativeAdContent(\"k\")"},
    {"getFacebookAdCacheDir", [] { P::getFacebookAdCacheDir(); }, "AdUtils.getFacebookAdCacheDir()"},
    {"showWithAlpha", [] { P::showWithAlpha("k", 0.5f); }, "AdUtils.showWithAlpha(\"k\", 0.5)"},
    {"preInit_vungleKeepsTheOrder", [] { P::preInit_vungle("first", "second"); },
     "AdUtils.preInit_vungle(\"first\", \"second\")"},
    {"setNativeMediaViewFrameOnTheNativeViewHelper", [] { P::setNativeMediaViewFrame(1, 2, 3, 4); },
     "NativeViewHelper.setNativeMediaViewFrame(1, 2, 3, 4)"},
};

class AdPlatformUtilsTest : public adtest::AdTest, public ::testing::WithParamInterface<Outward> {};

TEST_P(AdPlatformUtilsTest, ReachesItsJavaMethodWithItsArguments) {
    GetParam().call();
    EXPECT_EQ(calls(), std::vector<std::string>{GetParam().journal});
}

INSTANTIATE_TEST_SUITE_P(Operations, AdPlatformUtilsTest, ::testing::ValuesIn(kOutward),
                         [](const auto& info) { return std::string(info.param.name); });

class AdPlatformQueriesTest : public adtest::AdTest {};

TEST_F(AdPlatformQueriesTest, TheJournalKeepsTheFrameTimeOfEachCall) {
    P::preload("k");
    advance(1.5);
    P::show("k");
    const std::vector<std::string> expected = {"[0.000] AdUtils.preload(\"k\")",
                                               "[1.500] AdUtils.show(\"k\")"};
    EXPECT_EQ(journal(), expected);
}

TEST_F(AdPlatformQueriesTest, IsReadyAnswersWhatTheNetworkHoldsAndTheTextsComeBack) {
    EXPECT_FALSE(P::isReady("k"));
    EXPECT_EQ(P::getNativeAdContent("k"), "");
    P::preload("k"); // no adapter hears the reports; the network loads all the same
    advance(1.0);
    EXPECT_TRUE(P::isReady("k"));
    EXPECT_EQ(P::getNativeAdContent("k"), "{\"title\":\"k\"}");
    EXPECT_EQ(P::getFacebookAdCacheDir(), "facebook-ad-cache");
}

TEST_F(AdPlatformQueriesTest, AThrowingJavaMethodIsLoggedAndGivesTheDefault) {
    adnet("throw isReady getNativeAdContent");
    P::preload("k");
    advance(1.0);
    EXPECT_FALSE(P::isReady("k"));
    EXPECT_EQ(P::getNativeAdContent("k"), "");
    adnet("throw none");
    EXPECT_TRUE(P::isReady("k"));
}

} // namespace
