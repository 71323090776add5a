// The built host as the player runs it: the launcher starts a JVM that loads the engine's
// library through the host's loader class.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "host_support/JavaSide.h"
#include "support/HostProcess.h"
#include "support/TempDir.h"

namespace {

using hosttest::HostOutput;
using hosttest::runHost;

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class HostRunTest : public ::testing::Test {
protected:
    std::vector<std::string> withDirs(std::vector<std::string> args) {
        args.insert(args.begin(), {"--writable", writable.path()});
        return args;
    }
    std::string script(const std::string& text) {
        std::string path = scripts.file("script-" + std::to_string(++scriptCount) + ".txt");
        writeFile(path, text);
        return path;
    }

    hosttest::TempDir writable;
    hosttest::TempDir scripts;
    int scriptCount = 0;
};

} // namespace

TEST_F(HostRunTest, PlaysAScriptHeadlessAndExitsZero) {
    HostOutput run =
        runHost(withDirs({"--seed", "7", "--script",
                          script("wait 0.5\ntouch down 10 10\ntouch move 20 20\ntouch up 20 20\n"
                                 "background\nwait 1\nforeground\nback\ndump tree\nwait 0.5\n")}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.has("host: engine loaded from ")) << run.output;
    EXPECT_TRUE(run.has("Scene name=")) << run.output;
    // The second of background is not drawn.
    EXPECT_TRUE(run.has("host: run ended (script ended) after 2.000 s of game time, 60 frames drawn"))
        << run.output;
}

TEST_F(HostRunTest, RunsForTheGameTimeAskedOnTheGivenStep) {
    HostOutput run = runHost(withDirs({"--seconds", "0.5", "--dt", "0.05"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.has("run ended (time up) after 0.500 s of game time, 10 frames drawn")) << run.output;

    run = runHost(withDirs({"--seconds", "1", "--script", script("wait 5\ndump tree\n")}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.has("time limit reached during line 1")) << run.output;
    EXPECT_FALSE(run.has("Scene name=")) << run.output;
}

TEST_F(HostRunTest, DumpSettingsPrintsTheEnginesStore) {
    // The store as a previous run left it, written by the engine's own code.
    engine::FileUtils::getInstance()->configureWritablePath(writable.path());
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->reload();
    store->setStringForKey("qx_oldPhone", "true");
    store->setStringForKey("pilot", "Ren\xC3\xA9");
    store->flush();
    store->reload();
    engine::FileUtils::getInstance()->reset();

    HostOutput run = runHost(withDirs({"--script", script("dump settings\nquit\nwait 100\n")}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The application adds its own keys; the ones written before are printed as they are.
    EXPECT_TRUE(run.has("\n  \"pilot\": \"Ren\xC3\xA9\",\n")) << run.output;
    EXPECT_TRUE(run.has("\n  \"qx_oldPhone\": \"true\"")) << run.output;
    EXPECT_TRUE(run.has("host: quit at line 2")) << run.output;
}

TEST_F(HostRunTest, TheWritableDirectoryIsKeptBetweenRunsAndFreshEmptiesIt) {
    hosttest::TempDir outside;
    writeFile(outside.file("precious"), "keep");
    writeFile(writable.file("progress"), "1");
    std::filesystem::create_directory(writable.file("db"));
    writeFile(writable.file("db/level.db"), "x");
    std::filesystem::create_symlink(outside.path(), writable.file("link"));

    HostOutput run = runHost(withDirs({"--seconds", "0.1"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(writable.file("progress")));

    run = runHost(withDirs({"--fresh", "--seconds", "0.1"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_directory(writable.path()));
    // Only what the application wrote in this run is there.
    EXPECT_FALSE(std::filesystem::exists(writable.file("progress")));
    EXPECT_FALSE(std::filesystem::exists(writable.file("db")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(writable.file("link"))));
    // A link is removed, never followed.
    EXPECT_TRUE(std::filesystem::exists(outside.file("precious")));
}

TEST_F(HostRunTest, NativeMethodsAreBoundToTheLibraryTheLoaderClassLoaded) {
    // Java asks the library, which asks Java back for the package name.
    HostOutput run =
        runHost(withDirs({"--package", "com.example.bound", "--script", script("dump package\n")}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.has("host: engine loaded from ")) << run.output;
    EXPECT_TRUE(run.has("libmerivand.so")) << run.output;
    EXPECT_TRUE(run.has("\ncom.example.bound\n")) << run.output;
}

TEST_F(HostRunTest, ARunThatCannotGoAsAskedExitsNonZero) {
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    } rows[] = {
        {"unknown option", {"--fly"}, 2, "unknown option --fly"},
        {"option without value", {"--seed"}, 2, "--seed needs a value"},
        {"bad number", {"--dt", "fast"}, 2, "is not a number"},
        {"bad package", {"--package", "a;b"}, 2, "package name"},
        {"missing script", {"--script", scripts.file("none.txt")}, 2, "cannot read the script"},
        {"bad script line", {"--script", script("wait 1\nfly away\n")}, 2, ":2: unknown command 'fly'"},
        {"missing assets", {"--assets", scripts.file("no-assets")}, 2, "no asset directory"},
        {"missing library", {"--library", scripts.file("libnone.so")}, 1, "cannot load the engine"},
        {"tap on nothing", {"--script", script("tap start\n")}, 1, "no visible node named \"start\""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        HostOutput run = runHost(withDirs(r.args));
        EXPECT_EQ(run.exitCode, r.exitCode) << run.output;
        EXPECT_TRUE(run.has(r.says)) << run.output;
    }
}
