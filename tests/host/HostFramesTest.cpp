// Frames a person can see, through the built host: PNG shots from a script and of every Nth
// frame, and the window (under a virtual display where one can be had).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "support/HostProcess.h"
#include "support/TempDir.h"

namespace {

using hosttest::HostOutput;
using hosttest::runHost;
using hosttest::runHostUnder;

// A decoded picture, four bytes (RGBA) to a pixel. The pixels mean something only when read is
// true, so tests assert it before they look at any.
struct Picture {
    engine::Image::Pixels pixels;
    bool read = false;
    engine::Color4B at(int x, int y) const {
        // Rows follow one another from the top: in a picture 640 wide, (125, 980) starts at byte
        // (980 * 640 + 125) * 4 = 2509300. Neither x nor y is checked against the size, so the
        // caller must stay inside the picture.
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(pixels.width) + static_cast<size_t>(x)) * 4;
        return engine::Color4B(pixels.rgba[i], pixels.rgba[i + 1], pixels.rgba[i + 2], pixels.rgba[i + 3]);
    }
};

Picture readPng(const std::string& path) {
    Picture picture;
    const engine::Data bytes = engine::FileUtils::getInstance()->getDataFromFile(path);
    // A missing or empty file stops at the first operand and is never decoded; it leaves read
    // false, just as undecodable bytes do.
    picture.read = !bytes.empty() && engine::Image::decode(bytes.data(), bytes.size(), picture.pixels, false);
    return picture;
}

::testing::AssertionResult isColour(const engine::Color4B& c, uint32_t rgb) {
    // The shift binds tighter than the mask, so each channel is moved down and then cut to eight
    // bits: 0x1c2a48 gives 28, 42 and 72.
    const int want[3] = {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
    const int got[3] = {c.r, c.g, c.b};
    // Each channel may be off by 2, so a red of 28 accepts 26 to 30. Alpha is not compared.
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - want[i]) > 2)
            return ::testing::AssertionFailure()
                   << "(" << got[0] << ", " << got[1] << ", " << got[2] << ") is not " << std::hex << rgb;
    return ::testing::AssertionSuccess();
}

// The host's own data goes to writable, while scripts, shots and other test files go to dir, so
// neither gets in the other's way.
class HostFramesTest : public ::testing::Test {
protected:
    // Returns the path of a newly written script. The counter gives each call its own file, which
    // the table of refusals needs: it builds several scripts before the first of them is run.
    std::string script(const std::string& text) {
        const std::string path = dir.file("script-" + std::to_string(++scripts) + ".txt");
        std::ofstream(path) << text;
        return path;
    }
    hosttest::TempDir writable;
    hosttest::TempDir dir;
    int scripts = 0;
};

// The loading screen's pictures (content/sheets/Game_begin.sheet), in window pixels of the
// 640 x 1280 surface: the bar's frame (420 x 36) and fill (400 x 24) centred at design
// (320, 300), that is window row 980; the percentage label at design (320, 250).
constexpr uint32_t kBackground = 0x1c2a48, kBarFrame = 0x303a58, kBarFill = 0xf0b030;

} // namespace

TEST_F(HostFramesTest, ShotsOfTheLoadingScreenAndTheBattleShowWhatEachDraws) {
    const std::string loading = dir.file("loading.png"), battle = dir.file("battle.png");
    HostOutput run = runHost({"--fresh", "--writable", writable.path(), "--seed", "11", "--script",
                              script("wait 0.05\nshot " + loading + "\nwait 1.5\nshot " + battle + "\n")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.has("host: shot " + loading)) << run.output;

    const Picture first = readPng(loading);
    ASSERT_TRUE(first.read) << loading;
    ASSERT_EQ(first.pixels.width, 640);
    ASSERT_EQ(first.pixels.height, 1280);
    EXPECT_TRUE(isColour(first.at(50, 600), kBackground)) << "background";
    // The frame covers columns 110 to 530 and rows 962 to 998, the fill at its full width 120 to
    // 520 and 968 to 992. So x = 114 and (526, 966) lie in the margin that the fill never covers,
    // and x = 125 lies just inside the fill's left end, where little progress is enough to colour
    // it.
    EXPECT_TRUE(isColour(first.at(114, 980), kBarFrame)) << "the bar's frame, left of its fill";
    EXPECT_TRUE(isColour(first.at(526, 966), kBarFrame)) << "the bar's frame, right";
    EXPECT_TRUE(isColour(first.at(125, 980), kBarFill)) << "the bar's fill, where it starts";
    // The label's glyphs: light pixels in its box, none of the background's colour elsewhere.
    int light = 0;
    // Design y 250 is window row 1280 - 250 = 1030, so this box of 140 x 40 pixels is centred on
    // the label.
    for (int y = 1010; y < 1050; ++y)
        for (int x = 250; x < 390; ++x) {
            const engine::Color4B c = first.at(x, y);
            if (c.r > 180 && c.g > 180 && c.b > 180) ++light;
        }
    EXPECT_GT(light, 50) << "the percentage label";

    // The battle replaced the loading screen: its frame has no bar.
    const Picture second = readPng(battle);
    ASSERT_TRUE(second.read) << battle;
    ASSERT_EQ(second.pixels.width, 640);
    EXPECT_FALSE(isColour(second.at(125, 980), kBarFill));
    EXPECT_FALSE(isColour(second.at(114, 980), kBarFrame));
    EXPECT_FALSE(isColour(second.at(50, 600), kBackground));
}

// A battle of the first-time path with its start pressed and the plane left where it flew in:
// at design (320, 310), window (320, 970) of the 640 x 1280 surface, where one design point is
// one pixel. The plane is "ingame_plane_0.png" of the battle sheet, the ground the stage's
// first background under the scrolling mask ("img_ingame_bg_mask.png", black at 0x40).
TEST_F(HostFramesTest, ABattleShowsThePlaneAndTheGroundInTheColoursOfTheirPictures) {
    const std::string battle = dir.file("battle.png");
    HostOutput run =
        runHost({"--fresh", "--writable", writable.path(), "--seed", "7", "--clock", "1700000000", "--script",
                 script("wait 0.2\npress onClickBtn\nwait 3\nshot " + battle + "\ndump battle\n")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Everything below depends on this position: -330 from the screen's centre at 640 is design y
    // 310, hence window row 970. A plane elsewhere would make the pixel comparison meaningless, so
    // the test stops here.
    ASSERT_TRUE(run.has("\"plane\": {\"at\": [0, -330]")) << run.output;
    const Picture frame = readPng(battle);
    ASSERT_TRUE(frame.read) << battle;
    ASSERT_EQ(frame.pixels.width, 640);
    ASSERT_EQ(frame.pixels.height, 1280);

    // Where the plane's picture is opaque the frame holds its pixels, one for one (the column
    // its bullets leave by left out); where it is clear, the ground shows, never black.
    const Picture plane =
        readPng(std::string(MERIVAND_BINARY_DIR) + "/sheet-pictures/ingame/ingame_plane_0.png");
    ASSERT_TRUE(plane.read);
    // The offsets 272 and 922 used below come from this size: half of 96 taken from the centre
    // (320, 970) gives the picture's top left corner.
    ASSERT_EQ(plane.pixels.width, 96);
    int opaque = 0, unlike = 0, clear = 0, black = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const engine::Color4B want = plane.at(x, y);
            if (want.a == 0) {
                const engine::Color4B got = frame.at(272 + x, 922 + y);
                ++clear;
                if (got.r < 5 && got.g < 5 && got.b < 5) ++black;
            }
            // Half-transparent edge pixels are skipped because the ground blends into them. The
            // bullets' column is x 39 to 57 of the picture.
            if (want.a != 255 || std::abs(x - 48) < 10) continue;
            ++opaque;
            const engine::Color4B got = frame.at(272 + x, 922 + y);
            if (std::abs(got.r - want.r) > 3 || std::abs(got.g - want.g) > 3 || std::abs(got.b - want.b) > 3)
                ++unlike;
        }
    // These lower bounds keep the ratio checks from passing on an empty count: with no opaque
    // pixel at all, 0 <= 0 would hold.
    EXPECT_GT(opaque, 1000);
    // One pixel in fifty may differ, rounded down: 2000 opaque pixels allow 40. That leaves room
    // for something small drawn over the plane.
    EXPECT_LE(unlike, opaque / 50) << unlike << " of the plane's " << opaque << " opaque pixels differ";
    EXPECT_GT(clear, 2000);
    EXPECT_LE(black, clear / 50) << black << " of the " << clear << " pixels round the plane are black";

    // The ground shows through the mask: its own commonest colour, darkened by the mask's
    // alpha, is the commonest of the frame between the top bar and the bottom edge.
    const Picture ground = readPng(std::string(MERIVAND_BINARY_DIR) + "/assets/Map_inside_0_1.png");
    ASSERT_TRUE(ground.read);
    // Counts the colours of every fourth pixel both ways, from row top up to but not including
    // bottom, ignoring alpha. On a tie the lowest RGB value wins, as the map is ordered and
    // max_element keeps the first maximum. The range must hold at least one pixel, because the
    // iterator found is dereferenced.
    auto commonest = [](const Picture& p, int top, int bottom) {
        std::map<uint32_t, int> counts;
        for (int y = top; y < bottom; y += 4)
            for (int x = 0; x < p.pixels.width; x += 4) {
                const engine::Color4B c = p.at(x, y);
                ++counts[uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b];
            }
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    };
    const uint32_t tile = commonest(ground, 0, ground.pixels.height);
    // Black at alpha 0x40 leaves 191/255 of a channel, and adding 127 rounds to the nearest: 200
    // becomes (200 * 191 + 127) / 255 = 150.
    auto masked = [](uint32_t channel) { return (channel * (255 - 0x40) + 127) / 255; };
    const uint32_t underMask =
        masked(tile >> 16 & 0xFF) << 16 | masked(tile >> 8 & 0xFF) << 8 | masked(tile & 0xFF);
    const uint32_t shown = commonest(frame, 160, 1270);
    EXPECT_TRUE(
        isColour(engine::Color4B(uint8_t(shown >> 16), uint8_t(shown >> 8), uint8_t(shown), 255), underMask))
        << "the ground";
}

TEST_F(HostFramesTest, ShotsOfEveryNthFrameAreNumberedByFrame) {
    const std::string shots = dir.file("shots");
    // Game time advances a sixtieth of a second a frame, so 0.2 s is 12 frames, and every fourth
    // gives 4, 8 and 12. Frame 1 gets no shot.
    HostOutput run =
        runHost({"--writable", writable.path(), "--seconds", "0.2", "--shots", shots, "--shot-every", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order. The zero-padded numbers make the alphabetical
    // order the order of the frames.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"frame-000004.png", "frame-000008.png", "frame-000012.png"}));
    const Picture last = readPng(shots + "/frame-000012.png");
    ASSERT_TRUE(last.read);
    EXPECT_EQ(last.pixels.width, 640);
    EXPECT_EQ(last.pixels.height, 1280);
}

TEST_F(HostFramesTest, ShotsAndTheWindowRefuseWhatTheyCannotDo) {
    const std::string aFile = dir.file("a-file");
    std::ofstream(aFile) << "not a folder";
    // One refusal: how the host is started, the exit code and a text its output must hold. In
    // these rows 2 goes with options, scripts or a display found wanting before the run, and 1
    // with something that failed while it was being carried out.
    struct Row {
        const char* name;
        // Words put in front of the host's command line, none for a plain start. The rows that use
        // it run the host through env, to point EGL at a vendor file that does not exist or to
        // take the display variables away.
        std::vector<std::string> prefix;
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    } rows[] = {
        {"every Nth without shots", {}, {"--shot-every", "3"}, 2, "--shot-every needs --shots DIR"},
        {"every 0th", {}, {"--shots", dir.file("s"), "--shot-every", "0"}, 2, "--shot-every takes 1 to"},
        {"a shot without a file",
         {},
         {"--script", script("wait 0.1\nshot\n")},
         2,
         ":2: shot needs a file name"},
        {"a shot that cannot be written",
         {},
         {"--script", script("wait 0.1\nshot " + dir.file("no/such/dir/a.png") + "\n")},
         1,
         "merivand-host: line 2 could not be carried out: cannot write the shot " +
             dir.file("no/such/dir/a.png") + ": there is no folder " + dir.file("no/such/dir")},
        {"a shot before any frame",
         {},
         {"--script", script("shot " + dir.file("a.png") + "\n")},
         1,
         "merivand-host: line 1 could not be carried out: cannot write the shot " + dir.file("a.png") +
             ": no frame has been drawn yet"},
        {"shots into a file",
         {},
         {"--shots", aFile, "--seconds", "0.1"},
         1,
         "merivand-host: the shots folder " + aFile + " cannot be made: a file of that name is in the way"},
        {"no OpenGL ES context",
         {"env", "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json"},
         {"--shots", dir.file("s"), "--seconds", "0.1"},
         1,
         "merivand-host: frames cannot be drawn: no OpenGL ES 2 context: EGL offers no display"},
        {"a window without a display",
         {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"},
         {"--window"},
         2,
         "merivand-host: --window needs a display"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = {"--writable", writable.path()};
        args.insert(args.end(), row.args.begin(), row.args.end());
        HostOutput run = runHostUnder(row.prefix, args);
        EXPECT_EQ(run.exitCode, row.exitCode) << run.output;
        EXPECT_TRUE(run.has(row.says)) << run.output;
        // A run that could not go as asked says why in its last line.
        if (row.exitCode == 1) {
            // Rows with exit code 2 are held only to the text being somewhere in the output.
            EXPECT_NE(run.lastLine().find(row.says), std::string::npos) << run.output;
        }
    }
    // Without a display the window says so in one line, and nothing else runs.
    HostOutput run = runHostUnder({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"},
                                  {"--writable", writable.path(), "--window"});
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

TEST_F(HostFramesTest, AShotsFolderThatCannotBeWrittenStopsTheRunAtTheFirstFrameAndSaysWhy) {
    const std::string shots = dir.file("read-only");
    std::filesystem::create_directory(shots);
    std::filesystem::permissions(shots,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The folder lacks the owner's write permission, but permission bits do not hold back a
    // process with root's override; the host must run without that for the write to be refused.
    HostOutput run = hosttest::runHostWithoutOverride(
        {"--writable", writable.path(), "--quiet", "--shots", shots, "--seconds", "1"});
    // Given back before any check, so the folder does not stay read-only whatever the checks find.
    std::filesystem::permissions(shots, std::filesystem::perms::owner_all);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.lastLine().find("merivand-host: frame 1 could not be written as " + shots +
                                  "/frame-000001.png: permission denied"),
              std::string::npos)
        << run.output;
    // One frame of a sixtieth of a second prints as 0.017 s. It counts as drawn although its file
    // could not be written: drawing comes before writing.
    EXPECT_TRUE(run.has("run ended (failed) after 0.017 s of game time, 1 frames drawn")) << run.output;
}

TEST_F(HostFramesTest, TheWindowShowsTheFramesUnderAVirtualDisplay) {
    // The shell's lookup returns non-zero when the program is not on the path, and the test is
    // then skipped rather than failed.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (Debian's xvfb): the window is not tried";
    const std::string shot = dir.file("window.png");
    // With -a, xvfb-run looks for a free display number, so a display already in use does not stop
    // the test.
    HostOutput run = runHostUnder({"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"},
                                  {"--writable", writable.path(), "--seed", "3", "--window", "--script",
                                   script("wait 0.3\nshot " + shot + "\nwait 0.1\n")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.has("host: frames shown in a window; the game clock keeps to real time")) << run.output;
    // The two waits add up to 0.4 s, which at sixty frames a second is 24 frames. The count is
    // exact because it follows game time, even though the window keeps that to real time.
    EXPECT_TRUE(run.has("host: run ended (script ended) after 0.400 s of game time, 24 frames drawn"))
        << run.output;
    EXPECT_TRUE(readPng(shot).read);
}
