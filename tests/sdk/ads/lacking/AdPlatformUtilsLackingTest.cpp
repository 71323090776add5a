// The outward bridge over a Java side whose ad class lacks most methods (tests/java-lacking): a
// missing method is logged by its lookup and gives nothing, false or an empty text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "host_support/JavaSide.h"
#include "sdk/ads/AdPlatformUtils.h"
#include "support/SdkTest.h"

using hostsupport::JavaSide;
using P = ad::AdPlatformUtils;

namespace {

// Before the JVM starts: the lacking classes shadow the host's own.
const bool kLackingFirst = (JavaSide::putFirstOnClassPath(MERIVAND_BINARY_DIR "/host/lacking-classes"), true);

// One row of the table below. The name becomes the suffix of the test's name, so it must be unique
// and hold only letters, digits and underscores. The call gives its answer as text, so that flags,
// strings and operations without a result are compared in one way.
struct Missing {
    const char* name;
    std::function<std::string()> call;
    std::string failure;
    std::string lookup;
};

// GoogleTest prints the row of a failed test through this; without it the raw bytes of the struct
// would be shown.
std::ostream& operator<<(std::ostream& out, const Missing& m) {
    return out << m.name;
}

const Missing kMissing[] = {
    {"IsReadyAnswersFalse", [] { return std::string(P::isReady("k") ? "true" : "false"); }, "false",
     "com/facebook/appevents/a/AdUtils.isReady(Ljava/lang/String;)Z"},
    {"NativeAdContentIsEmpty", [] { return P::getNativeAdContent("k"); }, "",
     "com/facebook/appevents/a/AdUtils.getNativeAdContent(Ljava/lang/String;)Ljava/lang/String;"},
    {"CacheDirIsEmpty", [] { return P::getFacebookAdCacheDir(); }, "",
     "com/facebook/appevents/a/AdUtils.getFacebookAdCacheDir()Ljava/lang/String;"},
    {"ShowDoesNothing",
     [] {
         // There is no result to compare, so the empty text only fills the slot; the lookup line
         // in the log is the real check.
         P::show("k");
         return std::string();
     },
     "", "com/facebook/appevents/a/AdUtils.show(Ljava/lang/String;)V"},
    {"BidWinDoesNothing",
     [] {
         P::bidNotifyWin("k", 1.0f);
         return std::string();
     },
     "", "com/facebook/appevents/a/AdUtils.bidNotifyWin(Ljava/lang/String;F)V"},
};

class LackingAdSideTest : public sdktest::SdkTest, public ::testing::WithParamInterface<Missing> {};

TEST_P(LackingAdSideTest, AnswersItsDefaultWithTheLookupLine) {
    ASSERT_TRUE(kLackingFirst);
    javaCalls();
    engine::LogCapture log;
    EXPECT_EQ(GetParam().call(), GetParam().failure);
    // Exactly one line is wanted, so a second lookup of the method within one call fails the test
    // as well.
    EXPECT_EQ(log.count("JniHelper: no static method " + GetParam().lookup), 1u);
    EXPECT_TRUE(javaCalls().empty());
}

INSTANTIATE_TEST_SUITE_P(Operations, LackingAdSideTest, ::testing::ValuesIn(kMissing),
                         [](const ::testing::TestParamInfo<Missing>& info) { return info.param.name; });

class LackingAdSideStateTest : public sdktest::SdkTest {};

// This method does exist on the Java side, which shows that the rows above fail for the missing
// method and not because the bridge never reaches Java.
TEST_F(LackingAdSideStateTest, TheMethodsItHasStillWork) {
    P::preload("k");
    EXPECT_EQ(javaCalls(), std::vector<std::string>{"AdUtils.preload(\"k\")"});
}

} // namespace
