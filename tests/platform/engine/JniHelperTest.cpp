/*
 * Calls a Java fixture class from native code through JniHelper and checks results, text
 * conversion, failure handling and thread attachment, together with the Android-style log
 * function. Each call yields an optional value, so a failed call can be told from one that
 * returned zero, false or null. The fixture class keeps static state, which is reset before each
 * test that uses it. Failures are observed through captured log lines, followed by an ordinary
 * call that proves the VM still works.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/AndroidLog.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "host_support/JavaSide.h"

using engine::JniHelper;
using engine::LogCapture;

namespace {

// Written with slashes, the form in which JNI looks classes up.
constexpr const char* kFixture = "org/merivand/testing/JniFixture";

class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Java side has to be fetched before the first call, as the reset on the next line
        // already goes through JniHelper.
        hostsupport::JavaSide::get();
        JniHelper::callStaticVoidMethod(kFixture, "reset", "()V");
    }
};

} // namespace

TEST_F(JniHelperTest, CallsStaticMethodsOfEveryReturnKind) {
    // The same Java String parameter accepts a literal here and a std::string in the next call.
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kFixture, "touch", "(Ljava/lang/String;)V", "first"));
    EXPECT_TRUE(
        JniHelper::callStaticVoidMethod(kFixture, "touch", "(Ljava/lang/String;)V", std::string("second")));
    // Read through the test's own Java access and not through JniHelper, so the check does not
    // rely on the code being tested.
    EXPECT_EQ(hostsupport::JavaSide::get().getStaticInt(kFixture, "voidCalls"), 2);
    EXPECT_EQ(hostsupport::JavaSide::get().getStaticString(kFixture, "lastText"), "second");

    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kFixture, "isPositive", "(I)Z", 3), true);
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(kFixture, "isPositive", "(I)Z", -3), false);
    EXPECT_EQ(JniHelper::callStaticIntMethod(kFixture, "add", "(II)I", 40, 2), 42);
    // The result, 3298534883328, does not fit into 32 bits, so a value cut to an int on either way
    // would show.
    EXPECT_EQ(JniHelper::callStaticLongMethod(kFixture, "shift", "(JI)J", int64_t{3}, 40), int64_t{3} << 40);
    // 2.5 and the 6.0 below are exact in binary, so plain equality is enough.
    EXPECT_EQ(JniHelper::callStaticFloatMethod(kFixture, "half", "(F)F", 5.0f), 2.5f);
    EXPECT_EQ(JniHelper::callStaticDoubleMethod(kFixture, "scale", "(DD)D", 1.5, 4.0), 6.0);
    EXPECT_EQ(JniHelper::callStaticStringMethod(kFixture, "greet", "(Ljava/lang/String;Z)Ljava/lang/String;",
                                                "pilot", true),
              "HELLO PILOT");

    auto list = JniHelper::callStaticObjectMethod(
        kFixture, "makeList", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Object;", "a", "b");
    // The first check says the call succeeded, the second that the object it returned is not null.
    ASSERT_TRUE(list.has_value());
    ASSERT_TRUE(*list);
    // The object goes back to Java as an argument.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kFixture, "sizeOf", "(Ljava/lang/Object;)I", list->get()), 2);
}

TEST_F(JniHelperTest, NullResultsAreSuccessesWithEmptyValues) {
    // In a text result null and an empty string look the same; the object call below keeps them
    // apart, as a present but empty reference.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kFixture, "nothing", "()Ljava/lang/String;"), std::string());
    auto none = JniHelper::callStaticObjectMethod(kFixture, "nothing", "()Ljava/lang/String;");
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(*none);
}

TEST_F(JniHelperTest, FailuresGiveTheFailureResultWithOneLogLineAndLeaveTheVMUsable) {
    struct Row {
        const char* name;
        const char* className;
        const char* method;
        const char* signature;
        const char* logged;
    } rows[] = {
        {"missing class", "org/merivand/testing/NoSuchClass", "add", "(II)I",
         "class org/merivand/testing/NoSuchClass not found"},
        {"missing method", kFixture, "subtract", "(II)I",
         "no static method org/merivand/testing/JniFixture.subtract(II)I"},
        {"wrong signature", kFixture, "add", "(JJ)J",
         "no static method org/merivand/testing/JniFixture.add(JJ)J"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // A new capture for each row, so the count below covers just that row's failing call.
        LogCapture log;
        // A working add would give 3, so -1 can come only from the missing result.
        EXPECT_EQ(JniHelper::callStaticIntMethod(r.className, r.method, r.signature, 1, 2).value_or(-1), -1);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(r.logged), std::string::npos) << log.lines()[0];
        // A failed lookup raises a Java exception, and JNI permits few calls while one is pending.
        // That this add works shows it was cleared.
        EXPECT_EQ(JniHelper::callStaticIntMethod(kFixture, "add", "(II)I", 1, 2), 3);
    }
}

TEST_F(JniHelperTest, AJavaExceptionIsDescribedInOneLineClearedAndReportedAsFailure) {
    LogCapture log;
    // The message contains a line break on purpose: the log line expected below has a space in its
    // place, so one failure stays one line.
    auto result =
        JniHelper::callStaticIntMethod(kFixture, "fail", "(Ljava/lang/String;)I", "engine\nfailure");
    EXPECT_FALSE(result.has_value());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "JniHelper: org/merivand/testing/JniFixture.fail(Ljava/lang/String;)I threw "
                              "java.lang.IllegalStateException: engine failure");

    JNIEnv* env = JniHelper::getEnv();
    // Asks the VM directly, since a helper call might clear the exception itself.
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(JniHelper::callStaticIntMethod(kFixture, "add", "(II)I", 2, 2), 4);
}

TEST_F(JniHelperTest, TextWithCharactersOutsideTheBasicPlaneSurvivesBothWays) {
    // The literal is split because a hex escape takes every hex digit that follows, and "b" is
    // one.
    const std::string text = "a\xF0\x9F\x98\x80"
                             "b\xE5\x88\x86"; // a, U+1F600, b, U+5206
    // Four characters but five UTF-16 units, since U+1F600 needs a surrogate pair. JNI's own
    // modified UTF-8 writes such a character as two three-byte sequences, so standard UTF-8 cannot
    // simply be handed over.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kFixture, "codePointCount", "(Ljava/lang/String;)I", text), 4);
    EXPECT_EQ(JniHelper::callStaticIntMethod(kFixture, "lengthInUnits", "(Ljava/lang/String;)I", text), 5);
    EXPECT_EQ(JniHelper::callStaticStringMethod(kFixture, "greet", "(Ljava/lang/String;Z)Ljava/lang/String;",
                                                text, false),
              "hello " + text);
    // Tests the way from Java alone, so that two errors that cancel out in a round trip would
    // still be noticed.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kFixture, "fromCodePoint", "(I)Ljava/lang/String;", 0x1F600),
              "\xF0\x9F\x98\x80");
}

TEST_F(JniHelperTest, EmbeddedZeroAndBrokenTextsConvertWithoutLoss) {
    // The explicit length keeps all three bytes; without it the text would end at the zero.
    const std::string withZero("a\0b", 3);
    EXPECT_EQ(JniHelper::callStaticIntMethod(kFixture, "lengthInUnits", "(Ljava/lang/String;)I", withZero),
              3);
    EXPECT_EQ(JniHelper::callStaticStringMethod(kFixture, "greet", "(Ljava/lang/String;Z)Ljava/lang/String;",
                                                withZero, false),
              "hello " + withZero);
    // Half a surrogate pair has no UTF-8 form and arrives as U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kFixture, "loneSurrogate", "()Ljava/lang/String;"),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(JniTextConversion, DecodesUtf8AndReplacesWhatIsNotUtf8) {
    // Broken input gives one U+FFFD for each rejected byte, not one for each sequence: the cut "E5
    // 88" yields two and the encoded surrogate "ED A0 80" three. Decoding resumes right after, so
    // the z behind a stray continuation byte is kept.
    struct Row {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    } rows[] = {
        {"ascii", "plane", u"plane"},
        {"two bytes", "\xC3\xA9", u"\u00E9"},
        {"three bytes", "\xE5\x88\x86", u"\u5206"},
        {"four bytes", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"last code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"cut short", "a\xE5\x88", u"a\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"past the last code point", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(JniHelper::utf8ToUtf16(r.utf8), r.utf16);
    }
    EXPECT_EQ(JniHelper::utf16ToUtf8(u"\xD83D\xDE00 \u5206"), "\xF0\x9F\x98\x80 \xE5\x88\x86");
    // The same two halves in the wrong order do not form a pair, so each is replaced separately.
    EXPECT_EQ(JniHelper::utf16ToUtf8(u"\xDE00\xD83D"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(JniHelperTest, OtherThreadsAttachThemselvesAndDetachWhenTheyEnd) {
    std::optional<int32_t> sum;
    std::optional<int32_t> namedWhileRunning;
    // The worker does nothing to attach itself; its first call has to do that.
    std::thread worker([&] {
        sum = JniHelper::callStaticIntMethod(kFixture, "add", "(II)I", 20, 22);
        // Counted while the worker is still attached, so it finds its own thread.
        namedWhileRunning = JniHelper::callStaticIntMethod(kFixture, "threadsNamed", "(Ljava/lang/String;)I",
                                                           "engine worker");
    });
    // The join makes both results readable here. The thread must also have detached by then, or
    // the count below would still be 1.
    worker.join();
    EXPECT_EQ(sum, 42);
    EXPECT_EQ(namedWhileRunning, 1);
    EXPECT_EQ(
        JniHelper::callStaticIntMethod(kFixture, "threadsNamed", "(Ljava/lang/String;)I", "engine worker"),
        0);
}

TEST_F(JniHelperTest, RegisteringNativesOfAMissingClassFailsWithALogLine) {
    LogCapture log;
    // The method list is empty, so the missing class is the only thing that can fail.
    EXPECT_FALSE(JniHelper::registerNatives("org/merivand/testing/Absent", {}));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(AndroidLog, WritesPriorityTagAndTextAsOneEngineLine) {
    LogCapture log;
    // The trailing line break of the format does not reach the captured line.
    engine::androidLogPrint(engine::ANDROID_LOG_DEBUG, "main", "entry %s %d\n", "loaded", 3);
    engine::androidLogPrint(engine::ANDROID_LOG_ERROR, "sound", "failed");
    // An unknown priority is written as a question mark, and a null tag as empty text.
    engine::androidLogPrint(99, nullptr, "odd");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"D/main: entry loaded 3", "E/sound: failed", "?/: odd"}));
}
