// The bridge over a Java side that lacks most of its methods (tests/java-lacking): every
// operation answers its failure result and calls nothing, with the lookup's log line, and the
// error report as well for the operations whose signature is assembled.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "host_support/JavaSide.h"
#include "sdk/ads/AdConditionGameResume.h"
#include "sdk/core/KorvathPlatform.h"
#include "support/SdkTest.h"

using hostsupport::JavaSide;
using P = KorvathPlatform;

namespace {

// Before the JVM starts: the lacking classes shadow the host's own.
const bool kLackingFirst = (JavaSide::putFirstOnClassPath(MERIVAND_BINARY_DIR "/host/lacking-classes"), true);

// One operation and what it must answer when its Java method cannot be found. The result is turned
// into text so that numbers, flags and strings fit one table.
struct MissingCase {
    const char* name;
    std::function<std::string()> call;
    std::string failure;
    std::string lookup; // class.method + signature, as the lookup line names it
    size_t lines;       // 1: the lookup's own; 2: and the error report
};

// GoogleTest prints a failing parameter through this operator, so the case's name appears in place
// of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const MissingCase& c) {
    return out << c.name;
}

// Spells a flag as a word, so that it can be compared with the table's failure text.
std::string yes(bool value) {
    return value ? "true" : "false";
}

class LackingJavaSideTest : public sdktest::SdkTest, public ::testing::WithParamInterface<MissingCase> {};

const MissingCase kMissingCases[] = {
    {"GetIntForKeyIgnoresTheDefault", [] { return std::to_string(P::getIntForKey("k", 5)); }, "0",
     "common/platform.getIntForKey(Ljava/lang/String;I)I", 2},
    {"GetStringForKey", [] { return P::getStringForKey("k"); }, "",
     "common/platform.getStringForKey(Ljava/lang/String;)Ljava/lang/String;", 1},
    {"GetAppVersionUnderAnotherSignature", [] { return std::to_string(P::getAppVersion()); }, "0",
     "common/platform.getAppVersion()I", 2},
    {"GetBoolForKeyUnderAnotherSignature", [] { return yes(P::getBoolForKey("k")); }, "false",
     "common/platform.getBoolForKey(Ljava/lang/String;)Z", 2},
    {"GetLongForKeyWithADefault", [] { return std::to_string(P::getLongForKey("k", 3)); }, "0",
     "common/platform.getLongForKey(Ljava/lang/String;I)I", 1},
    {"GetLongForKey", [] { return std::to_string(P::getLongForKey("k")); }, "0",
     "common/platform.getLongForKey(Ljava/lang/String;)J", 1},
    {"IsInstalledApp", [] { return yes(P::isInstalledApp("com.example")); }, "false",
     "common/platform.isInstalledApp(Ljava/lang/String;)Z", 1},
    {"IsNetworkAvailable", [] { return yes(P::isNetworkAvailable()); }, "false",
     "common/platform.isNetworkAvailable()Z", 2},
    {"PackageName", [] { return P::getPackageName(); }, "",
     "common/platform.getPackageName()Ljava/lang/String;", 1},
    {"DeviceCountryCode", [] { return P::getDeviceCountryCode(); }, "",
     "common/platform.getDeviceCountryCode()Ljava/lang/String;", 2},
    {"SetBoolForKey",
     [] {
         // A void operation has nothing to answer, so the lambda returns an empty text to match
         // the empty failure. Such a row rests on the log lines and the empty call record.
         P::setBoolForKey("k", true);
         return std::string();
     },
     "", "common/platform.setBoolForKey(Ljava/lang/String;Z)V", 2},
    {"SetLogMode",
     [] {
         P::setLogMode(true);
         return std::string();
     },
     "", "common/platform.setLogMode(Z)V", 2},
    {"SendMail",
     [] {
         P::sendMail("a", "b", "c");
         return std::string();
     },
     "", "common/platform.sendMail(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", 1},
    {"AdWorthEventAllIn1",
     [] {
         P::UserAdWorthEventAllIn1(1, 0.5f);
         return std::string();
     },
     "", "common/platform.EventUserAdWorthEventAllIn1(IF)V", 2},
    {"FirebaseOnAdShowEvent",
     [] {
         P::sendFirebaseOnAdShowEvent("a", "b", "c", 1.0f);
         return std::string();
     },
     "",
     "com/qor/google/QorFirebaseAnalytics.sendOnAdShowEvent(Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
     "String;F)V",
     2},
};

// The case name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Operations, LackingJavaSideTest, ::testing::ValuesIn(kMissingCases),
                         [](const ::testing::TestParamInfo<MissingCase>& info) { return info.param.name; });

TEST_P(LackingJavaSideTest, AnswersItsFailureResultWithTheLookupLines) {
    ASSERT_TRUE(kLackingFirst);
    // Drops the calls made during set-up, so the final check for an empty record covers the
    // operation alone. The log capture starts after it for the same reason.
    javaCalls();
    engine::LogCapture log;
    EXPECT_EQ(GetParam().call(), GetParam().failure);
    // The count of lookup lines and the count of all lines must both equal the expected number. So
    // no other line may appear, and where two are expected, both carry the lookup text.
    EXPECT_EQ(log.count("JniHelper: no static method " + GetParam().lookup), GetParam().lines);
    EXPECT_EQ(log.lines().size(), GetParam().lines);
    EXPECT_TRUE(javaCalls().empty());
}

// A fixture without a parameter, for tests that do not run over the table.
class LackingJavaSideStateTest : public sdktest::SdkTest {};

TEST_F(LackingJavaSideStateTest, WhatTheJavaSideHasStillWorks) {
    EXPECT_EQ(P::getCountryCode(), "NL");
    // Writing an int still works here although getIntForKey is among the missing methods, so each
    // method is looked up on its own.
    P::setIntForKey("k", 9);
    EXPECT_EQ(javaCalls(),
              (std::vector<std::string>{"platform.getCountryCode()", "platform.setIntForKey(\"k\", 9)"}));
}

TEST_F(LackingJavaSideStateTest, AMissingStorePageStillMarksTheTripToTheBackground) {
    ad::AdConditionGameResume* resume = ad::AdConditionGameResume::shared();
    // Fatal, because the flag has to start out true for the false below to show that the call
    // changed it.
    ASSERT_TRUE(resume->isUserPause());
    engine::LogCapture log;
    // The flag changes although the lookup fails, so the mark does not depend on the store page
    // having opened.
    P::showMarketForKorvath("com.example.target");
    EXPECT_FALSE(resume->isUserPause());
    EXPECT_EQ(
        log.count("JniHelper: no static method common/platform.showMarketForKorvath(Ljava/lang/String;)V"),
        1u);
}

} // namespace
