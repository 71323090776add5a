/*
 * Calls static Java methods by class name, method name and JNI signature through JniHelper and
 * checks the answers against state set up on the Java side. That state is shaped through the
 * JavaSide singleton: static fields are set directly, while stored keys are written through the
 * same JNI calls that later read them. The singleton outlives a single test, so the fixture resets
 * it around each one. A reset also detaches the store, so a test that wants its saved values back
 * must open the same folder again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/JniHelper.h"
#include "host_support/JavaSide.h"
#include "support/TempDir.h"

using engine::JniHelper;
using hostsupport::JavaSide;

namespace {

constexpr const char* kPlatform = "common/platform";

class PlatformStandInTest : public ::testing::Test {
protected:
    // Resetting before the test drops what earlier tests in the process left behind; the reset in
    // TearDown keeps this test's state from reaching later ones.
    void SetUp() override { JavaSide::get().reset(); }
    void TearDown() override { JavaSide::get().reset(); }

    // Serves only methods that take no argument and return a String. A failed call becomes
    // "<failed>", so it shows up as a readable mismatch instead of an access to an empty optional.
    static std::string text(const char* method) {
        return JniHelper::callStaticStringMethod(kPlatform, method, "()Ljava/lang/String;")
            .value_or("<failed>");
    }
};

} // namespace

TEST_F(PlatformStandInTest, DeviceFactsAreSettableAndResetToTheirDefaults) {
    EXPECT_EQ(text("getCountryCode"), "US");
    EXPECT_EQ(JniHelper::callStaticIntMethod(kPlatform, "getAppVersion", "()I"), 1);
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kPlatform, "isNetworkAvailable", "()Z"), false);

    // Fields are set under their bare names, without the get or is prefix of the method that reads
    // them: countryCode answers getCountryCode.
    JavaSide::get().setStaticString(kPlatform, "countryCode", "DE");
    JavaSide::get().setStaticInt(kPlatform, "appVersion", 27);
    JavaSide::get().setStaticBool(kPlatform, "networkAvailable", true);
    EXPECT_EQ(text("getCountryCode"), "DE");
    EXPECT_EQ(JniHelper::callStaticIntMethod(kPlatform, "getAppVersion", "()I"), 27);
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kPlatform, "isNetworkAvailable", "()Z"), true);

    JavaSide::get().reset();
    EXPECT_EQ(text("getCountryCode"), "US");
}

TEST_F(PlatformStandInTest, ThePackageNameIsTheOneTheEngineReports) {
    JavaSide::get().setPackageName("com.example.shooter");
    EXPECT_EQ(text("getPackageName"), "com.example.shooter");
}

TEST_F(PlatformStandInTest, TheStoreKeepsEveryTypeInItsFileAcrossLaunches) {
    hosttest::TempDir dir;
    JavaSide::get().openPlatformStore(dir.path());
    // The value holds a two-byte and a four-byte UTF-8 character, the latter a surrogate pair in a
    // Java String, plus spaces, = and #, which have meaning in a properties file. The key "pilot
    // name" has a space as well, which would end an unescaped key.
    const std::string name = "Ren\xC3\xA9 \xF0\x9F\x9B\xA9 = #1";
    JniHelper::callStaticVoidMethod(kPlatform, "setIntForKey", "(Ljava/lang/String;I)V", "launches", 3);
    JniHelper::callStaticVoidMethod(kPlatform, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V",
                                    "pilot name", name);
    JniHelper::callStaticVoidMethod(kPlatform, "setBoolForKey", "(Ljava/lang/String;Z)V", "consent", true);
    JniHelper::callStaticVoidMethod(kPlatform, "setLongForKey", "(Ljava/lang/String;I)V", "first", 7);
    // The file is already there after the setters, with no call to flush or close the store.
    EXPECT_TRUE(std::filesystem::exists(dir.file("platform-store.properties")));

    // The next launch reads the file.
    JavaSide::get().reset();
    // With no store opened since the reset, the default 0 comes back, so the 3 read further down
    // must come from the file.
    EXPECT_EQ(
        JniHelper::callStaticIntMethod(kPlatform, "getIntForKey", "(Ljava/lang/String;I)I", "launches", 0),
        0);
    JavaSide::get().openPlatformStore(dir.path());
    EXPECT_EQ(
        JniHelper::callStaticIntMethod(kPlatform, "getIntForKey", "(Ljava/lang/String;I)I", "launches", 0),
        3);
    EXPECT_EQ(JniHelper::callStaticStringMethod(kPlatform, "getStringForKey",
                                                "(Ljava/lang/String;)Ljava/lang/String;", "pilot name"),
              name);
    EXPECT_EQ(
        JniHelper::callStaticBooleanMethod(kPlatform, "getBoolForKey", "(Ljava/lang/String;)Z", "consent"),
        true);
    EXPECT_EQ(
        JniHelper::callStaticIntMethod(kPlatform, "getLongForKey", "(Ljava/lang/String;I)I", "first", 0), 7);
}

TEST_F(PlatformStandInTest, AbsentOrUnreadableValuesGiveTheDefaults) {
    // Each stored text is read both as an int with default 5 and as a boolean. "true" is no
    // number, so it gives 5 and true; "12" gives 12 and false.
    struct Row {
        const char* name;
        const char* stored; // null: absent
        int intResult;
        bool boolResult;
    } rows[] = {
        {"absent", nullptr, 5, false},
        {"not a number", "five", 5, false},
        {"true text", "true", 5, true},
        {"number", "12", 12, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // All rows share the key "k", so without this reset a value would carry over into the next
        // row.
        JavaSide::get().reset();
        if (r.stored)
            JniHelper::callStaticVoidMethod(kPlatform, "setStringForKey",
                                            "(Ljava/lang/String;Ljava/lang/String;)V", "k", r.stored);
        EXPECT_EQ(JniHelper::callStaticIntMethod(kPlatform, "getIntForKey", "(Ljava/lang/String;I)I", "k", 5),
                  r.intResult);
        EXPECT_EQ(
            JniHelper::callStaticBooleanMethod(kPlatform, "getBoolForKey", "(Ljava/lang/String;)Z", "k"),
            r.boolResult);
    }
    EXPECT_EQ(JniHelper::callStaticStringMethod(kPlatform, "getStringForKey",
                                                "(Ljava/lang/String;)Ljava/lang/String;", "missing"),
              "");
}

TEST_F(PlatformStandInTest, LongValuesKeepAllTheirBitsOnTheJavaSide) {
    // The number goes in as text because the setLongForKey signature used above takes an int,
    // which cannot hold it.
    JniHelper::callStaticVoidMethod(kPlatform, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V",
                                    "big",
                                    "4294967303"); // 2^32 + 7
    EXPECT_EQ(JniHelper::callStaticLongMethod(kPlatform, "getLongForKey", "(Ljava/lang/String;)J", "big"),
              int64_t{4294967303});
    // The int overload keeps the low 32 bits: 2^32 + 7 becomes 7, not the default 0.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kPlatform, "getLongForKey", "(Ljava/lang/String;I)I", "big", 0),
              7);
}

TEST_F(PlatformStandInTest, TheActivityIsThereUnlessATestTakesItAway) {
    constexpr const char* kActivity = "org/merivand/game/AppActivity";
    auto activity =
        JniHelper::callStaticObjectMethod(kActivity, "getHmqWwiseInstance", "()Ljava/lang/Object;");
    // Two separate questions: has_value tells whether the call worked, the inner value whether it
    // returned an object. Without an activity the call still succeeds but yields null.
    ASSERT_TRUE(activity.has_value());
    EXPECT_TRUE(*activity);

    JavaSide::get().setActivityPresent(false);
    activity = JniHelper::callStaticObjectMethod(kActivity, "getHmqWwiseInstance", "()Ljava/lang/Object;");
    ASSERT_TRUE(activity.has_value());
    EXPECT_FALSE(*activity);
}

TEST_F(PlatformStandInTest, TheEngineHelperCountsVibrations) {
    constexpr const char* kHelper = "org/merivand/engine/EngineHelper";
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kHelper, "vibrate", "(F)V", 0.2f));
    EXPECT_EQ(JniHelper::callStaticIntMethod(kHelper, "getVibrationCount", "()I"), 1);
    EXPECT_EQ(JniHelper::callStaticFloatMethod(kHelper, "getLastVibration", "()F"), 0.2f);
}
