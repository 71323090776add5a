// The built host as the player runs it: the launcher starts a JVM that loads the engine's
// library through the host's loader class.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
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
using hosttest::runHostWithoutOverride;

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class HostRunTest : public ::testing::Test {
protected:
    std::vector<std::string> withDirs(std::vector<std::string> args) {
        // The fixture's folder goes in front, so a --writable that a test appends afterwards comes
        // later on the command line and takes effect instead.
        args.insert(args.begin(), {"--writable", writable.path()});
        return args;
    }
    std::string script(const std::string& text) {
        // The counter gives each script its own name. A table of rows writes all its scripts
        // before the first run, and a shared name would leave only the last one.
        std::string path = scripts.file("script-" + std::to_string(++scriptCount) + ".txt");
        writeFile(path, text);
        return path;
    }

    hosttest::TempDir writable;
    // Scripts live apart from the writable folder, so --fresh does not delete a script about to be
    // played and the writable folder holds no test files by accident.
    hosttest::TempDir scripts;
    int scriptCount = 0;
};

} // namespace

// At the default step of 1/60 s, the two waits of 0.5 s draw 30 frames each. The second in the
// background counts as game time but draws nothing, which gives 2.000 s and 60 frames. The other
// commands take no time.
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
    // 0.5 s in steps of 0.05 s makes 10 frames.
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
    // The store is one object for the whole test process, so it is loaded again after the path has
    // moved to this test's folder and before keys are set.
    store->reload();
    store->setStringForKey("qx_oldPhone", "true");
    store->setStringForKey("pilot", "Ren\xC3\xA9");
    // The host is another process and sees only what is in the file, so the keys must be written
    // out before it starts.
    store->flush();
    store->reload();
    // The file utilities are shared with the other tests of this process, so the path set above is
    // not left behind.
    engine::FileUtils::getInstance()->reset();

    // No time limit is given: quit has to end the run, or it would go on into the wait of 100 s.
    HostOutput run = runHost(withDirs({"--script", script("dump settings\nquit\nwait 100\n")}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The application adds its own keys; the ones written before are printed as they are.
    EXPECT_TRUE(run.has("\n  \"pilot\": \"Ren\xC3\xA9\",\n")) << run.output;
    // The expected text stops at the closing quote, so it holds whether this key is the last one
    // or another follows after a comma.
    EXPECT_TRUE(run.has("\n  \"qx_oldPhone\": \"true\"")) << run.output;
    EXPECT_TRUE(run.has("host: quit at line 2")) << run.output;
}

TEST_F(HostRunTest, AMessageOfTheJavaSideBecomesACustomEventWithItsData) {
    // Each until line holds the script until the event has come back in the log, so the second
    // message is not sent before the first has arrived.
    HostOutput run = runHost(withDirs(
        {"--script",
         script("wait 0.5\nmessage NetworkOnChange 0\nuntil log KorvathRetained: NetworkOnChange 0 5\n"
                "message NetworkOnChange 1 2\nuntil log KorvathRetained: NetworkOnChange 1 5\nquit\n")}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Everything after the name is one piece of data: "1 2" arrives whole, not as two arguments.
    EXPECT_TRUE(run.has("host: message NetworkOnChange \"1 2\"")) << run.output;
}

TEST_F(HostRunTest, DumpsTheEventLogAsTheRelayGotItAndTheKitsTypedCalls) {
    // The writable folder is new for each test, so this is a first launch and the numbering of the
    // records starts at 1.
    HostOutput run =
        runHost(withDirs({"--script", script("wait 0.5\ndump eventlog\ndump analytics\nquit\n")}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // A first launch registers the install as the log's first record.
    EXPECT_TRUE(run.has("event log records\nANA_kRegistUser {\"first_ver\": 1, ")) << run.output;
    EXPECT_TRUE(run.has("\"id\": 1, \"idx\": 1, ")) << run.output;
    EXPECT_TRUE(run.has("\nTA_RegistUsr (first) {}\n")) << run.output;
    // The value is a time that differs from run to run, so the text stops before it. The check
    // below covers the type each property is sent with.
    EXPECT_TRUE(run.has("\nuser_setOnce {\"ta_firstGameTime\": ")) << run.output;
    EXPECT_TRUE(run.has(
        "{\"ta_firstGameTime\": \"date-time\", \"ta_firstUsrGroup\": \"int\", \"ta_firstVer\": \"int\"}"))
        << run.output;
}

TEST_F(HostRunTest, GatewayAddressesGoIntoTheWritableFolderForTheSdk) {
    hosttest::TempDir settings;
    const std::string addresses = "{\"statistics\": \"http://127.0.0.1:9\"}";
    writeFile(settings.file("gateways.json"), addresses);
    // The file is copied byte for byte, under the fixed name read back below, whatever the source
    // is called.
    HostOutput run = runHost(withDirs({"--gateways", settings.file("gateways.json"), "--seconds", "0.1"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream copied(writable.file("KorvathGateways.json"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), addresses);

    run = runHost(withDirs({"--gateways", settings.file("missing.json"), "--seconds", "0.1"}));
    // A source that cannot be read is refused like any bad option, with exit code 2. The copy from
    // the first run is still in the folder at this point.
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("cannot copy the gateway addresses"), std::string::npos) << run.output;
}

TEST_F(HostRunTest, TheWritableDirectoryIsKeptBetweenRunsAndFreshEmptiesIt) {
    // This folder stands for files that do not belong to the game. The link made below leads to it
    // from inside the writable folder.
    hosttest::TempDir outside;
    writeFile(outside.file("precious"), "keep");
    writeFile(writable.file("progress"), "1");
    std::filesystem::create_directory(writable.file("db"));
    // A file within a subfolder makes sure that emptying goes all the way down, not just over the
    // top level.
    writeFile(writable.file("db/level.db"), "x");
    std::filesystem::create_symlink(outside.path(), writable.file("link"));

    HostOutput run = runHost(withDirs({"--seconds", "0.1"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(writable.file("progress")));

    run = runHost(withDirs({"--fresh", "--seconds", "0.1"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The folder itself must survive; only its content goes.
    EXPECT_TRUE(std::filesystem::is_directory(writable.path()));
    // Only what the application wrote in this run is there.
    EXPECT_FALSE(std::filesystem::exists(writable.file("progress")));
    EXPECT_FALSE(std::filesystem::exists(writable.file("db")));
    // symlink_status looks at the link itself. A plain exists would follow it and report on the
    // target, so a link left dangling would pass as removed.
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

// Exit code 2 is for a request refused up front: a bad option, an unreadable script or a line that
// does not parse. Exit code 1 is for a run that started and then could not carry out a line.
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
        {"version code zero", {"--app-version", "0"}, 2, "--app-version takes a version code from 1"},
        {"missing script", {"--script", scripts.file("none.txt")}, 2, "cannot read the script"},
        {"bad script line", {"--script", script("wait 1\nfly away\n")}, 2, ":2: unknown command 'fly'"},
        {"message without a name", {"--script", script("message\n")}, 2, ":1: expected: message NAME DATA"},
        {"tap on nothing",
         {"--script", script("tap start\n")},
         1,
         "line 1 could not be carried out: no visible node named \"start\" in the running scene"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        HostOutput run = runHost(withDirs(r.args));
        // The code and the text are both checked, since several rows share code 2 and only the
        // text tells the causes apart.
        EXPECT_EQ(run.exitCode, r.exitCode) << run.output;
        EXPECT_TRUE(run.has(r.says)) << run.output;
    }
}

TEST_F(HostRunTest, ABadOptionIsOneLineWithItsCauseAndAPointerToTheHelp) {
    // The last case is well formed but still refused: --shot-every may not stand alone.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--fly"}, {"--seed"}, {"--dt", "fast"}, {"--shot-every", "3"}}) {
        SCOPED_TRACE(args[0]);
        HostOutput run = runHost(withDirs(args));
        EXPECT_EQ(run.exitCode, 2) << run.output;
        // Output equal to its own last line plus a newline means nothing else was printed, neither
        // engine log nor help text.
        EXPECT_EQ(run.output, run.lastLine() + "\n") << "one line";
        EXPECT_EQ(run.lastLine().rfind("merivand-host: ", 0), 0u) << run.output;
        EXPECT_NE(run.lastLine().find(" (see --help)"), std::string::npos) << run.output;
        EXPECT_FALSE(run.has("usage:")) << run.output;
    }
}

TEST_F(HostRunTest, AGatewayFileThatIsNoObjectOfKnownServicesIsRefusedAndNothingIsCopied) {
    hosttest::TempDir settings;
    const std::string good = "{\"statistics\": \"http://127.0.0.1:9\"}";
    writeFile(settings.file("good.json"), good);
    // The good file has to be in place first, or the comparison at the end of each row would have
    // nothing to compare with. That is why this is an assertion that stops the test.
    ASSERT_EQ(runHost(withDirs({"--gateways", settings.file("good.json"), "--seconds", "0.1"})).exitCode, 0);
    const struct {
        const char* name;
        // The rows go from broken JSON, through JSON of the wrong shape, to objects with no usable
        // entry. "statistic" is one letter short of the known name, and 100000 open brackets must
        // be refused without exhausting the parser's stack.
        std::string text;
        const char* says;
    } rows[] = {
        {"not JSON", "statistics = http://127.0.0.1:9", "it is not JSON"},
        {"cut short", "{\"statistics\": \"http://127.0.0.1:9\"", "it is not JSON"},
        {"text after the object", good + " {}", "it is not JSON"},
        {"an array", "[\"http://127.0.0.1:9\"]", "it is not a JSON object"},
        {"a string", "\"http://127.0.0.1:9\"", "it is not a JSON object"},
        {"empty object", "{}", "it names no known service"},
        {"unknown service", "{\"statistic\": \"http://127.0.0.1:9\"}", "it names no known service"},
        {"no web address", "{\"statistics\": \"ftp://127.0.0.1:9\"}", "it names no known service"},
        {"address not a string", "{\"statistics\": 9}", "it names no known service"},
        {"deep nesting", std::string(100000, '['), "it is not JSON"},
        {"not UTF-8", "{\"statistics\": \"http://\xff\"}", "it is not UTF-8 text"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Every row overwrites the same file, so the name in the expected message stays the same
        // and only the reason changes.
        writeFile(settings.file("bad.json"), r.text);
        HostOutput run = runHost(withDirs({"--gateways", settings.file("bad.json"), "--seconds", "0.1"}));
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_EQ(run.output, run.lastLine() + "\n") << "one line";
        EXPECT_TRUE(run.has("--gateways " + settings.file("bad.json") + ": " + r.says)) << run.output;
        // The addresses a later run reads are still the good ones.
        std::ifstream copied(writable.file("KorvathGateways.json"));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), good);
    }
}

// The version facts the Java side reports decide whether the launch migrates the game database.
TEST_F(HostRunTest, TheVersionOptionsMakeTheLaunchMigrateAsAfterAnUpdate) {
    // With no version options the first version equals the current one, and the log line says just
    // that. The runs below look for its opposite, that the two differ.
    HostOutput run = runHost(withDirs({"--fresh", "--seconds", "0.1"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.has("首次版本号等于当前版本号")) << run.output;

    // First version 3 against current version 4 looks like an update, even though --fresh has
    // emptied the folder.
    run = runHost(withDirs({"--fresh", "--first-version", "3", "--app-version", "4", "--seconds", "0.1"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.has("首次版本号不为当前版本号")) << run.output;

    // An install first run at version 4, updated to 5.
    run = runHost(withDirs({"--app-version", "5", "--seconds", "0.1"}));
    // This run has neither --fresh nor --first-version, so the first version has to come from what
    // the run before left in the folder.
    EXPECT_TRUE(run.has("首次版本号不为当前版本号")) << run.output;
}

TEST_F(HostRunTest, AGameThatCannotStartOrSaveExitsOneAndItsLastLineSaysWhy) {
    hosttest::TempDir dirs;
    std::filesystem::create_directory(dirs.file("empty"));
    std::filesystem::create_directory(dirs.file("no-loading-screen"));
    writeFile(dirs.file("no-loading-screen/readme.txt"), "no scenes here");
    writeFile(dirs.file("file"), "not a folder");
    std::filesystem::create_directory(dirs.file("read-only"));
    // Read and execute without write: the folder can be opened and listed, but no file can be made
    // in it. The row needs an ordinary user, because root is not held back by these bits.
    std::filesystem::permissions(dirs.file("read-only"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // This file is never made; the path only has to appear in the message.
    const std::string library = dirs.file("libnone.so");
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::string why;
        // A null pointer skips the check. Only the missing loading screen has an earlier line of
        // the engine to look for, because there the host's own message refers back to the log.
        const char* before; // said earlier in the log, when the engine says it
    } rows[] = {
        {"missing assets",
         {"--assets", dirs.file("none")},
         "the game could not start: no assets: " + dirs.file("none") + " does not exist",
         nullptr},
        {"empty assets",
         {"--assets", dirs.file("empty")},
         "the game could not start: no assets: the folder " + dirs.file("empty") + " is empty",
         nullptr},
        {"no loading screen",
         {"--assets", dirs.file("no-loading-screen")},
         "the game could not start: it shows no loading screen (the engine's log above says why)",
         "QORReader: cannot read scene file outGame_begin.lumivex: file not found"},
        {"missing library",
         {"--library", library},
         "the game could not start: the engine library " + library + " does not exist",
         nullptr},
        {"writable folder is a file",
         {"--writable", dirs.file("file")},
         "the game could not save at all: the writable folder " + dirs.file("file") + " is not a folder",
         nullptr},
        {"read-only writable folder",
         {"--writable", dirs.file("read-only")},
         "the game could not save at all: the writable folder " + dirs.file("read-only") +
             " cannot be written: permission denied",
         nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> args = withDirs({"--seconds", "1"});
        // The row's options go behind the fixture's, so the --writable of the last two rows
        // replaces the usable folder.
        args.insert(args.end(), r.args.begin(), r.args.end());
        HostOutput run = runHostWithoutOverride(args);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.lastLine().find("merivand-host: " + r.why), std::string::npos) << run.output;
        if (r.before) {
            // The engine's line must begin before the last line does, so the cause is read first
            // and the verdict ends the log.
            EXPECT_LT(run.at(r.before), run.output.size() - run.lastLine().size()) << run.output;
        }
        // The time limit of 1 s would end a healthy run with "time up", so its absence shows that
        // the game did not simply play on.
        EXPECT_FALSE(run.has("time up")) << run.output;
    }
    // Nothing was written where nothing may be.
    EXPECT_TRUE(std::filesystem::is_empty(dirs.file("read-only")));
}

TEST_F(HostRunTest, EveryLineOfTheLogCarriesTheGameTimeAndFrame) {
    HostOutput run = runHost(withDirs({"--seconds", "0.2"}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The pattern has to match the whole line: padded seconds with three decimals, the frame
    // number, then any text. It is static, so it is compiled only once.
    static const std::regex stamped(R"(\[ *\d+\.\d{3} s #\d+\] .*)");
    std::istringstream lines(run.output);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_TRUE(std::regex_match(line, stamped)) << line;
    // Without a least number of lines, an empty log would pass the loop above.
    EXPECT_GT(count, 20);
    // The engine's first line, before the host's first, and the last at the last frame.
    EXPECT_EQ(run.output.rfind("[  0.000 s #0] D/main: ", 0), 0u) << run.output;
    EXPECT_TRUE(run.has("[  0.000 s #0] host: engine loaded from ")) << run.output;
    // 0.2 s at 1/60 s a step is 12 frames, and the stamp must agree with the figures in the text.
    EXPECT_EQ(run.lastLine(),
              "[  0.200 s #12] host: run ended (time up) after 0.200 s of game time, 12 frames drawn");
}

TEST_F(HostRunTest, QuietPrintsTheHostsOwnLinesAndErrorsOnly) {
    HostOutput run = runHost(withDirs({"--quiet", "--seconds", "0.2", "--fresh"}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream lines(run.output);
    std::vector<std::string> said;
    for (std::string line; std::getline(lines, line);)
        said.push_back(line);
    // This must stop the test on failure, because the two lines are then taken by index.
    ASSERT_EQ(said.size(), 2u) << run.output;
    // Only the beginning is compared, as the path of the library depends on the build.
    EXPECT_EQ(said[0].rfind("[  0.000 s #0] host: engine loaded from ", 0), 0u) << run.output;
    EXPECT_EQ(said[1],
              "[  0.200 s #12] host: run ended (time up) after 0.200 s of game time, 12 frames drawn");

    hosttest::TempDir assets;
    writeFile(assets.file("readme.txt"), "no scenes here");
    run = runHost(withDirs({"--quiet", "--assets", assets.path()}));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The engine's line naming the missing scene file is dropped by --quiet, even though it is the
    // cause; the host's own error has to remain.
    EXPECT_FALSE(run.has("QORReader")) << run.output;
    EXPECT_TRUE(run.has("merivand-host: the game could not start: it shows no loading screen")) << run.output;
}

TEST_F(HostRunTest, TheHelpNamesTheDefaultWritableFolderAndWhatFreshDoes) {
    HostOutput run = runHost({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // MERIVAND_BINARY_DIR is a string literal set by the build and joined to its neighbours when
    // compiled, so the expected path follows the build folder.
    EXPECT_TRUE(run.has("(default: " MERIVAND_BINARY_DIR "/host/writable)")) << run.output;
    // The spaces are part of the check: moving the help's columns breaks it.
    EXPECT_TRUE(run.has("--fresh            empty the writable folder first")) << run.output;
    EXPECT_TRUE(run.has("--quiet")) << run.output;
}

TEST_F(HostRunTest, TheHelpListsTheStandInAdNetworksCommands) {
    HostOutput run = runHost({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Each text is searched for exactly as written, so a change to a command's syntax in the help
    // has to be made here too.
    for (const char* command :
         {"adnet load KEY ok|error [FLAG] [MSG]|continue|silent [after S]", "adnet failed KEY",
          "adnet mode queued|sync", "adnet throw METHOD...|none", "network on|off", "installed PKG...",
          "message NAME DATA", "analytics|battle|events|adnet"})
        EXPECT_TRUE(run.has(command)) << command << "\n" << run.output;
}

TEST_F(HostRunTest, AStoreThatIsNotAPropertiesFileIsKeptAsideAndTheRunGoesOn) {
    const std::string store = writable.file("platform-store.properties");
    const std::string garbage("\xff\xfe\x00 not properties \x80", 19);
    writeFile(store, garbage);
    // No --fresh here, since it would delete the spoiled store before the host could read it.
    HostOutput run = runHost(withDirs({"--seconds", "0.2"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.has("host: the platform store " + store +
                        " is not a properties file; starting empty, the damaged copy kept as " + store +
                        ".damaged\n"))
        << run.output;
    // The copy is read in binary and compared whole: the player's damaged data must be kept
    // unchanged.
    std::ifstream kept(store + ".damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), garbage);
}

TEST_F(HostRunTest, ADamagedGameDatabaseIsKeptAsideAndTheReturningPlayerGoesOn) {
    // A first start makes the database and the player; then the file is spoiled between runs.
    HostOutput first = runHost(withDirs({"--fresh", "--seconds", "1"}));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string db = writable.file("PlaneDB.db");
    std::ifstream in(db, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be read gives an empty string, and half of that would be an empty
    // file, which SQLite takes for a new database and not for a damaged one.
    ASSERT_GT(whole.size(), 4096u);
    struct Row {
        const char* name;
        // The two rows fail differently. The repeated byte has no SQLite header, so the file is
        // not recognised at all; the first half of a real database keeps its header but lacks
        // pages it refers to.
        std::string bytes;
        const char* why;
    } rows[] = {
        {"garbage", std::string(5000, '\x5a'), "file is not a database"},
        {"truncated", whole.substr(0, whole.size() / 2), "database disk image is malformed"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The original bytes were read before the loop, so the second row is cut from the sound
        // database and not from what the first row left.
        writeFile(db, r.bytes);
        HostOutput run = runHost(withDirs({"--script", script("wait 1\ndump tree\n")}));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.has("GameDBMigration: " + db + " is damaged (" + r.why + "); kept as " + db +
                            ".damaged, the packaged database goes in its place\n"))
            << run.output;
        // Started as the database's first start: the packaged one with the starter item.
        EXPECT_TRUE(run.has("qx_新建表 UsrDailyGoods")) << run.output;
        // The settings store still knows the player: the level map, not a first battle.
        EXPECT_TRUE(run.has("【界面】地图界面")) << run.output;
        EXPECT_FALSE(run.has("startGame")) << run.output;
        std::ifstream kept(db + ".damaged", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()),
                  r.bytes);
        // The next start finds a sound database and keeps it.
        HostOutput next = runHost(withDirs({"--seconds", "0.2"}));
        EXPECT_EQ(next.exitCode, 0) << next.output;
        // The .damaged copy still lies beside the database. It must not be taken for new damage or
        // mentioned again.
        EXPECT_FALSE(next.has("damaged")) << next.output;
    }
}

TEST_F(HostRunTest, ShowsASceneFileAndDumpsAPlayerTableUnderAFixedClock) {
    // With --clock the game's time starts at a given second, so the result of the jump can be
    // stated exactly: 1700000000 + 86400 = 1700086400.
    HostOutput run = runHost(withDirs({"--fresh", "--clock", "1700000000", "--tz", "Asia/Tokyo", "--script",
                                       script("wait 0.5\nshow qx_debug\nwait 0.1\ndump tree\n"
                                              "clock +86400\ndump table UsrDailyGoods\n")}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.has("host: show qx_debug: showing qx_debug")) << run.output;
    EXPECT_TRUE(run.has("member=\"label_title\"")) << run.output;
    // 0.6 s of frames have run: the jump lands a day on.
    EXPECT_TRUE(run.has("host: clock +86400: the clock reads 1700086400")) << run.output;
    EXPECT_TRUE(run.has("table UsrDailyGoods: 6 rows\nid|title|")) << run.output;

    // sqlite_master exists in every SQLite database, so it is refused because it is not a player
    // table, not because it is missing. The request fails while running, hence exit code 1.
    run = runHost(withDirs({"--script", script("dump table sqlite_master\n")}));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(
        run.lastLine().find("line 1 could not be carried out: \"sqlite_master\" is not a player table") !=
        std::string::npos)
        << run.output;
}

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> filesOf(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        // Folders are passed over, so an empty folder does not show up in a comparison.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        // The key is the path relative to the folder, which lets the contents of two different
        // folders be matched by name.
        files[std::filesystem::relative(entry.path(), dir).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST_F(HostRunTest, TheSdkReadsTheGamesClockSoOneSeedAndClockWriteTheSameFiles) {
    // Both runs play this same script file, so the folder is the only thing that differs between
    // them.
    const std::string steps = script("wait 2\nclock +86400\nbackground\nwait 1\nforeground\nwait 1\n");
    hosttest::TempDir other;
    std::vector<std::map<std::string, std::string>> runs;
    for (const std::string& dir : {writable.path(), other.path()}) {
        // The arguments are spelled out because withDirs would always put the fixture's own folder
        // first.
        HostOutput run = runHost(
            {"--writable", dir, "--fresh", "--seed", "7", "--clock", "1700000000", "--script", steps});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        runs.push_back(filesOf(dir));
    }
    // The count is checked before the lookup because operator[] on a map adds an empty entry for a
    // missing name, which would also upset the size comparison at the end.
    ASSERT_EQ(runs[0].count("platform-store.properties"), 1u);
    const std::string& store = runs[0]["platform-store.properties"];
    // The first launch is stamped with the given clock, and the jump before the background
    // reaches the SDK's play time, which banks at most ten hours at a time.
    EXPECT_NE(store.find("KorvathFirstLaunchSec=1700000000\n"), std::string::npos) << store;
    // The jump is 86400 s, but only ten hours of it are banked: 10 * 3600 = 36000.
    EXPECT_NE(store.find("KorvathGameTotalTimeSec=36000\n"), std::string::npos) << store;
    for (const auto& [name, bytes] : runs[0]) {
        ASSERT_EQ(runs[1].count(name), 1u) << name;
        // Equal bytes also mean that no file may hold the real time, an unseeded random value or
        // the path of its own folder.
        EXPECT_EQ(runs[1].at(name), bytes) << name;
    }
    // The loop only shows that the second run has every file of the first. Equal counts rule out
    // extra files in the second.
    EXPECT_EQ(runs[1].size(), runs[0].size());
}

TEST_F(HostRunTest, ClockAndZoneOptionsAreChecked) {
    // The bad zones cover an unknown name of the right form, an offset in place of a name, and
    // paths that lead out of or around a folder of zone files.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--clock", "soon"},
                                                 {"--clock", "-1"},
                                                 {"--tz", "Mars/Olympus"},
                                                 {"--tz", "GMT+2"},
                                                 {"--tz", "../etc/passwd"},
                                                 {"--tz", "/etc/localtime"}}) {
        // The value is traced, not the option, because several cases share the same option name.
        SCOPED_TRACE(args[1]);
        HostOutput run = runHost(withDirs(args));
        EXPECT_EQ(run.exitCode, 2) << run.output;
    }
}
