// The host's own checks and what it says about them, on the Java side in this process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/HostProbe.h"
#include "engine/JniHelper.h"
#include "host_support/JavaSide.h"
#include "support/TempDir.h"

using engine::JniHelper;
using hostsupport::JavaSide;

namespace {

// JNI wants the class name with slashes. The three helpers and the tests below all call static
// methods of this one class.
constexpr const char* kChecks = "org/merivand/host/HostChecks";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so a missing file shows up as a failed comparison, not an exception.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // Java side can read the file at once. Earlier content is cut off.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string check(const char* method, const std::string& path) {
    // A call that yields no string becomes "<failed>". It must stay distinct from the empty
    // string, which the folder checks return when a folder will do.
    return JniHelper::callStaticStringMethod(kChecks, method, "(Ljava/lang/String;)Ljava/lang/String;", path)
        .value_or("<failed>");
}

std::string prepareWritable(const std::string& path, bool fresh) {
    // The signature must match the arguments in type and order: a String, then Z for the bool.
    return JniHelper::callStaticStringMethod(kChecks, "prepareWritable",
                                             "(Ljava/lang/String;Z)Ljava/lang/String;", path, fresh)
        .value_or("<failed>");
}

std::string openStoreAndPut(const std::string& file) {
    // Puts after=1 into the store kept in the given file. The answer holds the host's messages, if
    // it has any, followed by a line with the store's content.
    return JniHelper::callStaticStringMethod(
               kChecks, "openStoreAndPut",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/"
               "String;",
               file, std::string("after"), std::string("1"))
        .value_or("<failed>");
}

class HostMessagesTest : public ::testing::Test {
protected:
    // The Java side is shared by the whole process, so it is reset on both sides of a test:
    // nothing comes in from an earlier one and nothing is left for the next.
    void SetUp() override { JavaSide::get().reset(); }
    void TearDown() override { JavaSide::get().reset(); }

    hosttest::TempDir dir;
};

} // namespace

TEST_F(HostMessagesTest, AStoreThatIsNotAPropertiesFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string file = dir.file("platform-store.properties");
    struct Row {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"not UTF-8", std::string("\xff\xfe\x00 garbage \x80\x81", 14)},
        {"a broken escape", "key=\\uZZZZ\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The second row also finds the .damaged copy of the first, so it checks that an older
        // copy is replaced.
        writeFile(file, r.bytes);
        const std::string said = openStoreAndPut(file);
        EXPECT_NE(said.find("host: the platform store " + file +
                            " is not a properties file; starting empty, the damaged copy kept as " + file +
                            ".damaged\n"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("store {after=1}"), std::string::npos) << said;
        EXPECT_EQ(readFile(file + ".damaged"), r.bytes);
        // The whole file is compared, so the store may not add a comment or date line of its own,
        // as java.util.Properties does when it saves.
        EXPECT_EQ(readFile(file), "after=1\n");
    }
}

TEST_F(HostMessagesTest, ASoundStoreIsReadAsItIsAndSaysNothing) {
    const std::string file = dir.file("platform-store.properties");
    writeFile(file, "launches=3\n");
    const std::string said = openStoreAndPut(file);
    // Equality, not a search: any message in front of the store line would fail here.
    EXPECT_EQ(said, "store {after=1, launches=3}\n");
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
}

TEST_F(HostMessagesTest, AStoreThatCannotBeWrittenSaysWhy) {
    // The folder "gone" is never made, so the file has no parent to be written into.
    const std::string file = dir.file("gone/platform-store.properties");
    const std::string said = openStoreAndPut(file);
    EXPECT_NE(said.find("host: the platform store " + file + " cannot be written: no such file or folder"),
              std::string::npos)
        << said;
}

TEST_F(HostMessagesTest, TheFoldersOfARunSayInPlainWordsWhyTheyWillNotDo) {
    writeFile(dir.file("file"), "x");
    std::filesystem::create_directory(dir.file("empty"));
    std::filesystem::create_directory(dir.file("full"));
    writeFile(dir.file("full/a.png"), "x");
    // An empty string means the folder will do. A missing folder is refused as assets but accepted
    // as the writable folder, because there it is made.
    struct Row {
        const char* name;
        std::string path;
        std::string assets;   // why not, as the assets
        std::string writable; // why not, as the writable folder
    } rows[] = {
        {"missing", dir.file("none"), dir.file("none") + " does not exist", ""},
        {"a file", dir.file("file"), dir.file("file") + " is not a folder",
         dir.file("file") + " is not a folder"},
        {"under a file", dir.file("file/sub"), dir.file("file/sub") + " does not exist",
         dir.file("file/sub") + " cannot be made: a part of the path is not a folder"},
        {"empty", dir.file("empty"), "the folder " + dir.file("empty") + " is empty", ""},
        {"with files", dir.file("full"), "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The assets check has to come first: prepareWritable makes the missing folder, and the
        // first row would then be told that it is empty.
        EXPECT_EQ(check("checkAssets", r.path), r.assets);
        EXPECT_EQ(prepareWritable(r.path, false), r.writable);
    }
    // Only the probe's own file came and went.
    EXPECT_EQ(readFile(dir.file("full/a.png")), "x");
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("empty")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("none")));
}

TEST_F(HostMessagesTest, TheHostAndTheEngineStampTheirLinesAlike) {
    struct Row {
        const char* name;
        int64_t millis, frame;
        // Seconds are padded to seven characters and grow beyond that when needed: 12350 ms gives
        // " 12.350", 123456789 ms gives "123456.789".
        const char* stamp;
    } rows[] = {
        {"start", 0, 0, "[  0.000 s #0] "},
        {"the example", 12350, 741, "[ 12.350 s #741] "},
        {"long run", 123456789, 7407407, "[123456.789 s #7407407] "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(
            JniHelper::callStaticStringMethod(kChecks, "stamp", "(JJ)Ljava/lang/String;", r.millis, r.frame),
            r.stamp);
        // Both sides are held to the same literal, so a change of the stamp has to be made in Java
        // and in C++ together.
        EXPECT_EQ(engine::HostProbe::logStamp(r.millis, r.frame), r.stamp);
    }
}

TEST_F(HostMessagesTest, ALongWaitSaysItIsStillRunningAndHowFar) {
    // Said after every frame but the last, the way ten seconds of wall time apart would say it.
    const std::string said =
        JniHelper::callStaticStringMethod(kChecks, "runScript", "(Ljava/lang/String;FD)Ljava/lang/String;",
                                          std::string("wait 0\nwait 1.5\n"), 0.5f, 0.0)
            .value_or("<failed>");
    // With a step of 0.5 s, "wait 0" takes no frame and "wait 1.5" takes three. Frames 1 and 2
    // each report; frame 3 completes the wait and ends the script, so it says nothing.
    EXPECT_EQ(said,
              "[  0.500 s #1] host: still running (line 2: wait 1.5): 0.500 of 1.500 s of game time done\n"
              "[  1.000 s #2] host: still running (line 2: wait 1.5): 1.000 of 1.500 s of game time done\n"
              "outcome SCRIPT_ENDED\n");
}
