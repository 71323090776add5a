// The checks that ./test runs over the tree and the sanitized builds: each passes where its
// rule holds and fails, naming the fault, where one is planted. The layer and format checks
// run on scratch trees; the warnings and ThreadSanitizer are the flags this build gives our code,
// over small programs compiled here; the fuzz pass runs a scratch build folder's target, a
// real libFuzzer program with a planted overflow or a stand-in script.

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Root of the source tree, set by the build. The scripts under test, the formatting rules and the
// sanitizer options are read from here, while the trees being checked are scratch ones.
const std::string kSource = MERIVAND_SOURCE_DIR;

// The status stays -1 when the pipe cannot be opened or the shell does not exit normally. A real
// exit code lies between 0 and 255, so -1 cannot be mistaken for one.
struct Result {
    int status = -1;
    std::string output;
};

// Runs the command through the shell that popen starts. The 2>&1 put at its end merges both
// streams, so compiler errors and sanitizer reports, which go to stderr, reach the output that the
// tests search.
Result run(const std::string& command) {
    Result result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    // The pipe is read to its end before pclose: a command still writing to a closed pipe would be
    // stopped by SIGPIPE, and its status would no longer be its own.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    // pclose returns a wait status, not an exit code. On Linux an exit with 1 arrives as 256, and
    // WEXITSTATUS turns it back into 1.
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

// A folder of the test's own, removed afterwards.
class Scratch {
public:
    // mkdtemp overwrites the six X in place, which is why it gets a writable string. On failure
    // the name stays empty, and since a constructor cannot use ASSERT, each test asserts on dir()
    // before using the folder: with an empty name, write would put its files relative to the
    // current folder.
    Scratch() {
        const fs::path base = fs::temp_directory_path() / "merivand-scripts-XXXXXX";
        std::string pattern = base.string();
        _dir = mkdtemp(pattern.data()) ? pattern : "";
    }
    // The error_code form keeps a failed removal from throwing out of the destructor. Pass a
    // Scratch by reference, as the helpers do: a copy would delete the folder at the end of its
    // own life while the original still uses it.
    ~Scratch() {
        std::error_code ec;
        if (!_dir.empty()) fs::remove_all(_dir, ec);
    }
    const std::string& dir() const { return _dir; }
    // Makes the missing parent folders and replaces a file that is already there, which the
    // to_string test relies on when it writes src/planted.cpp twice. The temporary stream closes
    // at the end of its statement, so the text is on disk before the mode changes or a command
    // reads it.
    void write(const std::string& relative, const std::string& text, bool executable = false) const {
        const fs::path path = fs::path(_dir) / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        if (executable) fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
    }
    // A file that does not exist reads as an empty text, not as an error, so a caller has to check
    // for content it expects.
    std::string read(const std::string& relative) const {
        std::ifstream in(fs::path(_dir) / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string _dir;
};

// A tree with the repository's formatting rules and one source file.
void formatTree(const Scratch& tree, const std::string& file, const std::string& text) {
    std::ifstream rules(kSource + "/.clang-format", std::ios::binary);
    std::stringstream copy;
    copy << rules.rdbuf();
    tree.write(".clang-format", copy.str());
    tree.write(file, text);
}

// Builds the command without running it. The single quotes keep the tree's path one shell word
// even when the temporary folder's path holds a space.
std::string checkLayers(const Scratch& tree) {
    return kSource + "/scripts/check-layers '" + tree.dir() + "'";
}

// A tree whose folders include only downwards: app on the screens, the screens on the battle
// (one layer), the widgets on the scene reader, the scene on the ground, platform on itself.
void layeredTree(const Scratch& tree) {
    // These files are the passing ground that each failing case adds one include to. They are read
    // as text and not compiled: screens/Shop.h, for one, is included but never written, so a new
    // edge needs just the file that holds the include line.
    tree.write("src/app/Launch.cpp", "#include \"screens/Menu.h\"\n#include \"base/Clock.h\"\n");
    tree.write("src/screens/Menu.h", "#pragma once\n#include \"battle/Battle.h\"\n#include \"ui/Layer.h\"\n");
    tree.write("src/battle/Battle.h", "#pragma once\n#include \"screens/Shop.h\"\n");
    tree.write("src/ui/Layer.h", "#pragma once\n#include \"scene/Reader.h\"\n#include <vector>\n");
    tree.write("src/scene/Reader.h", "#pragma once\n#include \"sound/Sound.h\"\n#include \"base/Clock.h\"\n");
    tree.write("src/base/Clock.h", "#pragma once\n#include \"engine/Node.h\"\n");
    tree.write("platform/engine/include/engine/Node.h", "#pragma once\n#include \"engine/Ref.h\"\n");
}

// The SDK's folders as their table lets them include: the start-up on every part, the peers
// on the peers they name, the bottom floor (core and Tool) on itself.
void sdkTree(const Scratch& tree) {
    // Both spellings of an include occur: "../Tool/KorvathTool.h" in src/sdk/stats means
    // src/sdk/Tool, just as "sdk/Tool/KorvathTool.h" does in src/sdk/core. Peers may include each
    // other, as ads and stats do here, so a cycle between folders is no failure in itself.
    const std::pair<const char*, const char*> files[] = {
        {"src/sdk/startup/KorvathSdk.cpp",
         "#include \"sdk/ads/AdUtils.h\"\n#include \"sdk/stats/GTUser.h\"\n#include "
         "\"sdk/worth/AdWorthUtils.h\"\n"
         "#include \"sdk/AdSource/AdSourceUtils.h\"\n#include \"sdk/core/KorvathNet.h\"\n"},
        {"src/sdk/ads/AdUtils.cpp",
         "#include \"sdk/ads/layer/AdLayer.h\"\n#include \"sdk/stats/GTUser.h\"\n"
         "#include \"sdk/worth/AdWorthUtils.h\"\n#include \"sdk/core/KorvathNet.h\"\n"},
        {"src/sdk/ads/layer/AdLayer.cpp", "#include \"sdk/ads/AdUtils.h\"\n#include \"scene/Reader.h\"\n"},
        {"src/sdk/stats/GTUser.cpp",
         "#include \"sdk/ads/AdUtils.h\"\n#include \"sdk/worth/AdWorthUtils.h\"\n"
         "#include \"sdk/AdSource/AdSourceUtils.h\"\n#include \"../Tool/KorvathTool.h\"\n"},
        {"src/sdk/worth/AdWorthUtils.cpp",
         "#include \"sdk/ads/AdType.h\"\n#include \"sdk/stats/GTUser.h\"\n#include "
         "\"sdk/AdSource/AdSourceUtils.h\"\n"},
        {"src/sdk/AdSource/AdSourceUtils.cpp",
         "#include \"sdk/worth/AdWorthUtils.h\"\n#include \"sdk/stats/GTUser.h\"\n"},
        {"src/sdk/core/KorvathNet.cpp", "#include \"sdk/Tool/KorvathTool.h\"\n#include \"base/Clock.h\"\n"},
        {"src/sdk/Tool/KorvathTool.cpp", "#include \"sdk/core/KorvathFile.h\"\n"},
    };
    for (const auto& [file, text] : files)
        tree.write(file, text);
}

std::string checkFormat(const Scratch& tree) {
    return kSource + "/scripts/check-format '" + tree.dir() + "'";
}

std::string fuzzPassCommand(const Scratch& build) {
    // The variables stand in front of the command, so they hold for this one run and leave the
    // test process's environment alone. The first one makes the script take fuzz/json11 from the
    // scratch folder.
    return "MERIVAND_FUZZ_BUILD='" + build.dir() + "' MERIVAND_FUZZ_RUNS=2000 " + kSource +
           "/scripts/fuzz --pass json11";
}

// A scratch fuzz build whose json11 target is the given shell script.
std::string fuzzPass(const Scratch& build, const std::string& target) {
    build.write("fuzz/json11", "#!/bin/sh\n" + target, true);
    return fuzzPassCommand(build);
}

// Compiles the scratch folder's source into a program there, with this build's compiler.
Result compile(const Scratch& dir, const std::string& source, const std::string& flags,
               const std::string& extra = "") {
    // extra comes after the planted source, so it can name further sources to build into the same
    // program as well as options. The result is named planted whatever the flags make of it, an
    // object or a program.
    dir.write("planted.cpp", source);
    return run(std::string(MERIVAND_CXX) + " -std=c++17 -g " + flags + " '" + dir.dir() + "/planted.cpp' " +
               extra + " -o '" + dir.dir() + "/planted' -pthread");
}

Result compileWithOurWarnings(const Scratch& dir, const std::string& source) {
    // With -c the compiler stops before linking, since the warning samples have no main. What it
    // writes to planted is an object file and is not run.
    return compile(dir, source, std::string("-c ") + MERIVAND_WARNING_FLAGS);
}

// Built as the ThreadSanitizer build builds a test program: its flags, and the options and
// suppressions every sanitized program starts with.
Result compileWithThreadSanitizer(const Scratch& dir, const std::string& source) {
    const std::string options = kSource + "/tests/sanitizers/SanitizerOptions.cpp";
    // The options file is compiled in as a second source. In the macro, the single quotes are for
    // the shell and the double quotes inside them reach the compiler, so MERIVAND_SANITIZER_DIR
    // becomes a C string literal.
    return compile(dir, source, MERIVAND_TSAN_FLAGS,
                   "'" + options + "' '-DMERIVAND_SANITIZER_DIR=\"" + kSource + "/tests/sanitizers\"'");
}

// Two threads that count into one integer, with or without a lock.
std::string counting(bool locked) {
    // The two programs differ in the lock alone, so a different outcome is due to it. The lock is
    // taken for each increment: two threads of 100000 rounds give 200000 and exit code 0, while a
    // lost update makes the program return 3.
    const std::string lock = locked ? "std::lock_guard<std::mutex> hold(guard); " : "";
    return "#include <mutex>\n#include <thread>\n"
           "int counter = 0;\nstd::mutex guard;\n"
           "void count() { for (int i = 0; i < 100000; ++i) { " +
           lock +
           "++counter; } }\n"
           "int main() { std::thread a(count), b(count); a.join(); b.join(); return counter == 200000 ? 0 : "
           "3; }\n";
}

} // namespace

TEST(CheckLayers, ATreeThatIncludesOnlyDownwardsPasses) {
    Scratch tree;
    ASSERT_FALSE(tree.dir().empty());
    layeredTree(tree);
    // Both trees fit in one folder because no path occurs in both; the SDK files lie under
    // src/sdk, where layeredTree writes nothing.
    sdkTree(tree);
    const Result result = run(checkLayers(tree));
    EXPECT_EQ(result.status, 0) << result.output;
    // The message is required besides the zero status, so a script that ended early without
    // checking would not count as a pass.
    EXPECT_NE(result.output.find("layers: ok"), std::string::npos) << result.output;
}

TEST(CheckLayers, AnUpwardIncludeFailsTheCheckAndIsNamed) {
    struct Case {
        const char* file;
        const char* include;
        const char* message;
    };
    // The cases cover the order of the layers, the borders to tests/ and platform/, and the SDK's
    // own table. Relative includes must be resolved first: "../app/Launch.h" in src/particles
    // means src/app. The last case uses a folder that sdkTree does not have, src/sdk/extra, and it
    // fails even for including core, so a new SDK folder has no rights until the table grants
    // them.
    const Case cases[] = {
        {"src/scene/Timeline.cpp", "app/EngineConfig.h", "src/scene includes a folder above it"},
        {"src/base/Migration.cpp", "screens/EquipManager.h", "src/base includes a folder above it"},
        {"src/ui/Button.h", "battle/Plane.h", "src/ui includes a folder above it"},
        {"src/sound/Bank.cpp", "particles/Emitter.h", "src/sound includes a folder above it"},
        {"src/particles/Emitter.cpp", "../app/Launch.h", "src/particles includes a folder above it"},
        {"src/scene/Reader.cpp", "../../tests/support/Fixture.h", "src/ includes tests/ or tools/"},
        {"platform/engine/src/Node.cpp", "base/Clock.h", "platform/ includes the system"},
        {"src/sdk/core/KorvathPlatform.cpp", "sdk/stats/KorvathRetained.h",
         "src/sdk/core includes an SDK folder that it may not"},
        {"src/sdk/Tool/KorvathTool.h", "../ads/AdUtils.h",
         "src/sdk/Tool includes an SDK folder that it may not"},
        {"src/sdk/stats/GTUser.h", "sdk/startup/KorvathSdk.h",
         "src/sdk/stats includes an SDK folder that it may not"},
        {"src/sdk/AdSource/UnityEventManager.cpp", "sdk/ads/AdUtils.h",
         "src/sdk/AdSource includes an SDK folder that it may not"},
        {"src/sdk/worth/AdWorthLogSender.cpp", "sdk/ads/layer/AdLayer.h",
         "src/sdk/worth includes an SDK folder that it may not"},
        {"src/sdk/ads/layer/IconLayer.cpp", "../../startup/KorvathSdk.h",
         "src/sdk/ads/layer includes an SDK folder that it may not"},
        {"src/sdk/extra/Helper.cpp", "sdk/core/KorvathFile.h",
         "src/sdk/extra includes an SDK folder that it may not"},
    };
    // Each case gets a fresh tree. A file left from an earlier case would keep the status at 1 and
    // hide a rule that no longer works.
    for (const Case& c : cases) {
        Scratch tree;
        ASSERT_FALSE(tree.dir().empty());
        layeredTree(tree);
        sdkTree(tree);
        tree.write(c.file, std::string("#include \"") + c.include + "\"\n");
        const Result result = run(checkLayers(tree));
        // The status must be exactly 1, not merely non-zero: a shell returns 127 for a script it
        // cannot find and 126 for one it cannot execute, and neither is a found violation.
        EXPECT_EQ(result.status, 1) << c.file << "\n" << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.file << "\n" << result.output;
        EXPECT_NE(result.output.find(c.file), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(c.include), std::string::npos) << result.output;
    }
}

// A tree whose number text goes through numbertext, with the names of the C library's readers
// and printf's floating conversions only where they do nothing: comments, texts without a
// conversion, names that merely contain them, and tools/, whose programs never set a locale.
void numberTextTree(const Scratch& tree) {
    // Some lines are traps for a simple text search. In "100%% done" the second percent sign, a
    // space and the d look like a conversion unless %% is read as a pair. The '\'' literal must
    // not open a text that swallows the lines after it. imbue is accepted with the classic locale,
    // while the failing cases below give it a named one.
    tree.write("src/base/Numbers.cpp",
               "#include \"numbertext/NumberText.h\"\n"
               "// strtod and atoi would follow the locale; \"%f\" too.\n"
               "/* so would sscanf(text, \"%lf\") */\n"
               "float half() { return numbertext::leadingFloating<float>(\"0.5\"); }\n"
               "int mystrtod(int v) { return v; }\n"
               "const char* kLine = \"%d of %s, 100%% done\";\n"
               "const char kApostrophe = '\\'';\n"
               "void classic(std::ostream& out) { out.imbue(std::locale::classic()); }\n");
    tree.write("platform/engine/src/Log.cpp", "std::string text = numbertext::fixed(2.5, 2);\n");
    tree.write("tools/sheetpack/main.cpp", "double v = std::strtod(argv[1], nullptr);\n");
    // This strtod must pass although platform/ is otherwise held to the rule, as the failing case
    // in platform/sound/src/Bank.cpp shows: the check leaves the rapidjson folder out.
    tree.write("platform/json11/rapidjson/reader.h", "double d = strtod(p, &end);\n");
}

// Without a build folder the second argument is left out altogether rather than passed as an empty
// word. With one, the script also searches the objects in it.
std::string checkNumberText(const Scratch& tree, const std::string& build = "") {
    return kSource + "/scripts/check-number-text '" + tree.dir() + "'" +
           (build.empty() ? "" : " '" + build + "'");
}

TEST(CheckNumberText, ATreeThatWritesNumbersThroughNumbertextPasses) {
    Scratch tree;
    ASSERT_FALSE(tree.dir().empty());
    numberTextTree(tree);
    const Result result = run(checkNumberText(tree));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("number text: ok"), std::string::npos) << result.output;
}

TEST(CheckNumberText, EachLocaleDependentConversionFailsTheCheckAndIsNamed) {
    struct Case {
        const char* file;
        const char* line;
        const char* named;
    };
    // The third column is the part of the message that tells the kinds apart: a reader or a locale
    // call is reported by name, a conversion as "formats a number". Two patterns are less plain:
    // "%.*g" takes its precision from an argument, and "%'d" prints an integer but groups its
    // digits as the locale says.
    const Case cases[] = {
        {"src/app/Launch.cpp", "float f = std::atof(text);", "atof reads number text"},
        {"src/battle/Drop.cpp", "long v = strtol(text, &end, 10);", "strtol reads number text"},
        {"platform/sound/src/Bank.cpp", "double d = std::strtod(w.c_str(), &end);",
         "strtod reads number text"},
        {"host/battle/Run.cpp", "int s = std::stoi(argument);", "stoi reads number text"},
        {"src/base/Row.cpp", "sscanf(line, \"end %lu\", &count);", "sscanf reads number text"},
        {"src/sdk/core/Downloads.cpp", "log(\"DOWNLOAD_PROGRESS%.2f\", percent);", "formats a number"},
        {"src/battle/Plane.h", "engine::log(\"hp: %f\", hp);", "formats a number"},
        {"platform/engine/src/Value.cpp", "snprintf(b, n, \"%.*g\", 17, d);", "formats a number"},
        {"src/screens/Goods.cpp", "format(\"%'d coins\", n);", "formats a number"},
        {"src/app/Main.cpp", "setlocale(LC_ALL, \"\");", "setlocale changes a locale"},
        {"platform/engine/src/Io.cpp", "std::locale::global(std::locale(\"\"));",
         "locale::global changes a locale"},
        {"src/base/Text.cpp", "out.imbue(std::locale(\"de_DE.UTF-8\"));", "imbue changes a locale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Scratch tree;
        ASSERT_FALSE(tree.dir().empty());
        numberTextTree(tree);
        tree.write(c.file, std::string("\n") + c.line + "\n");
        const Result result = run(checkNumberText(tree));
        EXPECT_EQ(result.status, 1) << result.output;
        EXPECT_NE(result.output.find(std::string(c.file) + ":2: "), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(c.named), std::string::npos) << result.output;
    }
}

// std::to_string of a floating value formats it with "%f", which the source text cannot tell
// from an integer call: the objects the build made of the system's folders show it.
TEST(CheckNumberText, AnObjectThatFormatsAFloatingValueWithToStringFails) {
    // The source tree and the build folder are separate, and the tree passes on its own, so a
    // failure here can come from the planted object alone.
    Scratch tree, build;
    ASSERT_FALSE(tree.dir().empty());
    ASSERT_FALSE(build.dir().empty());
    numberTextTree(tree);
    const struct {
        const char* source;
        int status;
    } cases[] = {{"std::string text(int v) { return std::to_string(v); }", 0},
                 {"std::string text(float v) { return std::to_string(v); }", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        build.write("src/planted.cpp", std::string("#include <string>\n") + c.source + "\n");
        // The object keeps its source's path and full name, src/planted.cpp.o, and the expected
        // message repeats it.
        const Result compiled = run(std::string(MERIVAND_CXX) + " -std=c++17 -O2 -c '" + build.dir() +
                                    "/src/planted.cpp' -o '" + build.dir() + "/src/planted.cpp.o'");
        // Stopping here matters in the second round: after a failed compile the integer version's
        // object would still be there, and the check would judge that one instead.
        ASSERT_EQ(compiled.status, 0) << compiled.output;
        const Result result = run(checkNumberText(tree, build.dir()));
        EXPECT_EQ(result.status, c.status) << result.output;
        // One comparison serves both rounds: the message must appear exactly when the expected
        // status is 1, so the integer version also proves that it is absent.
        EXPECT_EQ(result.output.find("src/planted.cpp.o: holds \"%f\"") != std::string::npos, c.status == 1)
            << result.output;
    }
}

TEST(CheckFormat, ATreeAsClangFormatWritesItPasses) {
    Scratch tree;
    ASSERT_FALSE(tree.dir().empty());
    formatTree(tree, "src/base/Tidy.cpp", "int tidy(int a) {\n    return a + 1;\n}\n");
    const Result result = run(checkFormat(tree));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("format: ok"), std::string::npos) << result.output;
}

TEST(CheckFormat, AFileThatIsNotFormattedFailsTheCheckAndIsNamed) {
    Scratch tree;
    ASSERT_FALSE(tree.dir().empty());
    // A tidy file stands next to the untidy one, so the test can show that the check names the
    // offender and not every file it visits.
    formatTree(tree, "tests/base/Tidy.cpp", "int tidy(int a) {\n    return a + 1;\n}\n");
    tree.write("platform/engine/src/Untidy.cpp", "int  untidy( int a ){return a+1;}\n");
    const Result result = run(checkFormat(tree));
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("platform/engine/src/Untidy.cpp"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("tests/base/Tidy.cpp"), std::string::npos) << result.output;
}

TEST(Warnings, CodeWithoutWarningsCompiles) {
    Scratch dir;
    ASSERT_FALSE(dir.dir().empty());
    // The pattern here is a literal. The sample two tests below differs mainly in taking it as a
    // parameter, so together they show that the flags object to the unknown pattern and not to
    // snprintf.
    const Result result = compileWithOurWarnings(
        dir,
        "#include <cstdio>\nint key(char* out, int n) { return std::snprintf(out, 16, \"plane%d\", n); }\n");
    EXPECT_EQ(result.status, 0) << result.output;
}

TEST(Warnings, AWarningFailsTheBuild) {
    Scratch dir;
    ASSERT_FALSE(dir.dir().empty());
    // An unused variable is a warning by default, so a non-zero status shows that the flags turn
    // warnings into errors. Finding the variable's name in the output rules out a compile that
    // failed for another cause.
    const Result result = compileWithOurWarnings(dir, "int unused() { int left = 1; return 0; }\n");
    EXPECT_NE(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("left"), std::string::npos) << result.output;
}

TEST(Warnings, APrintfPatternKnownOnlyAtRunTimeFailsTheBuild) {
    Scratch dir;
    ASSERT_FALSE(dir.dir().empty());
    const Result result = compileWithOurWarnings(
        dir,
        "#include <cstdio>\n"
        "int key(char* out, const char* pattern, int n) { return std::snprintf(out, 16, pattern, n); }\n");
    EXPECT_NE(result.status, 0) << result.output;
    // This is GCC's wording of the warning; Clang phrases it differently, so the text depends on
    // the compiler that the build uses.
    EXPECT_NE(result.output.find("format not a string literal"), std::string::npos) << result.output;
}

TEST(ThreadSanitizer, ThreadsThatShareALockPass) {
    Scratch dir;
    ASSERT_FALSE(dir.dir().empty());
    ASSERT_EQ(compileWithThreadSanitizer(dir, counting(true)).status, 0);
    const Result result = run("'" + dir.dir() + "/planted'");
    // Zero says two things at once: the count came to 200000, and the sanitizer did not change the
    // exit code.
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output.find("ThreadSanitizer"), std::string::npos) << result.output;
}

TEST(ThreadSanitizer, ARaceInOurCodeFailsTheProgram) {
    Scratch dir;
    ASSERT_FALSE(dir.dir().empty());
    const Result built = compileWithThreadSanitizer(dir, counting(false));
    ASSERT_EQ(built.status, 0) << built.output;
    // Building and running are separate steps with separate checks, so a compile error cannot pass
    // for the non-zero status expected of the racing program.
    const Result result = run("'" + dir.dir() + "/planted'");
    EXPECT_NE(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("ThreadSanitizer: data race"), std::string::npos) << result.output;
    // The report can name the source file because compile passes -g. It ties the race to the
    // planted code rather than to the options file linked in beside it.
    EXPECT_NE(result.output.find("planted.cpp"), std::string::npos) << result.output;
}

TEST(FuzzPass, AnOverflowTheSeedsReachFailsThePassAndKeepsTheInput) {
    // The target copies its input and reads one byte past the copy: for "{}" the block has two
    // bytes and copy[2] is read. volatile keeps the compiler from dropping that unused read.
    // Inputs that do not start with a brace return at once, so the pass fails through seeds that
    // are JSON objects.
    Scratch build;
    ASSERT_FALSE(build.dir().empty());
    // Every JSON object overruns its copy by one byte.
    build.write("planted.cpp", "#include <cstddef>\n#include <cstdint>\n#include <cstring>\n"
                               "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {\n"
                               "    if (size == 0 || data[0] != '{') return 0;\n"
                               "    char* copy = new char[size];\n"
                               "    std::memcpy(copy, data, size);\n"
                               "    volatile char last = copy[size];\n"
                               "    (void)last;\n"
                               "    delete[] copy;\n"
                               "    return 0;\n"
                               "}\n");
    // The compiler does not create the folder of its -o path, and writing planted.cpp made the
    // scratch root alone.
    fs::create_directories(fs::path(build.dir()) / "fuzz");
    // clang++ is named here instead of the build's own compiler because -fsanitize=fuzzer, which
    // links libFuzzer and its main, is a Clang option.
    const Result built = run("clang++ -g -fsanitize=fuzzer,address '" + build.dir() + "/planted.cpp' -o '" +
                             build.dir() + "/fuzz/json11'");
    ASSERT_EQ(built.status, 0) << built.output;
    const Result result = run(fuzzPassCommand(build));
    EXPECT_NE(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("heap-buffer-overflow"), std::string::npos) << result.output;
    // libFuzzer saves a failing input as crash- followed by a hash of its content, so just the
    // start of the name can be compared; rfind with position 0 matches there and nowhere else. If
    // the pass left no such folder, directory_iterator throws and gtest reports that as a failure
    // too.
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(fs::path(build.dir()) / "fuzz-runs/json11/pass"))
        kept = kept || entry.path().filename().string().rfind("crash-", 0) == 0;
    EXPECT_TRUE(kept) << "no crash- input in fuzz-runs/json11/pass";
}

TEST(FuzzPass, TheTargetGetsTheSeedsAFixedSeedAndAFixedBudget) {
    Scratch build;
    ASSERT_FALSE(build.dir().empty());
    const Result result = run(fuzzPass(build, "echo \"$@\" > \"" + build.dir() + "/args\"\nexit 0\n"));
    ASSERT_EQ(result.status, 0) << result.output;
    const std::string args = build.read("args");
    // The space after the 1 belongs to the check: it keeps -seed=10 or -seed=123 from matching.
    EXPECT_NE(args.find("-seed=1 "), std::string::npos) << args;
    EXPECT_NE(args.find("-runs="), std::string::npos) << args;
    // The sample content's JSON, copied into the pass's seed folder.
    const fs::path seeds = fs::path(build.dir()) / "fuzz-runs/json11/pass/seeds";
    // An assertion, because the two checks after it mean little when the script made no seed
    // folder.
    ASSERT_TRUE(fs::is_directory(seeds));
    EXPECT_NE(args.find(seeds.string()), std::string::npos) << args;
    EXPECT_TRUE(fs::exists(seeds / "content_scenes_loading.json"));
}
