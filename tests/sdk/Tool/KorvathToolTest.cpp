/*
 * Checks the general toolbox of the SDK: log lines, launch-day counts, stopwatches, random draws,
 * stored test values, file names, node scaling, touches and calls to the platform. Most tests
 * steer the clock, the processor ticks or a simulated relaunch through the fixture and then
 * compare exact results. Values that must outlive a launch are first recorded, then read again
 * after relaunch(). The screen tests also set up a director and a view of their own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "host_support/JavaSide.h"
#include "sdk/Tool/KorvathTool.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/core/KorvathPlatform.h"
#include "sdk/core/KorvathSystem.h"
#include "support/SdkTest.h"

using hostsupport::JavaSide;

namespace {

namespace fs = std::filesystem;

class KorvathToolTest : public sdktest::SdkTest {
protected:
    static KorvathTool* tool() { return KorvathTool::getInstance(); }
};

// --- log -----------------------------------------------------------------------------------------

TEST_F(KorvathToolTest, LogLinesAreFramedAndWrittenOnlyInLogMode) {
    engine::LogCapture log;
    KorvathTool::Log("off %d", 1);
    KorvathTool::AdLog("off %d", 2);
    // Both calls are dropped while the mode is off; they are not kept for later, as the list below
    // starts with the first line logged after switching on.
    EXPECT_TRUE(log.lines().empty());

    KorvathTool::SetLogMode(true);
    EXPECT_TRUE(KorvathTool::IsLogMode());
    // The percent sign arrives as an argument and has to come out unchanged, so the finished line
    // must not be used as a format again.
    KorvathTool::Log("level %d of %s", 3, "100%");
    KorvathTool::AdLog("AdUtils[video]::shown %s", "key");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"【GAME】【KorvathTool:62】: level 3 of 100%",
                                                     "【AD】AdUtils[video]::shown key"}));
    // The mode is set by a static call and belongs to no object of this test, so it is switched
    // off again here.
    KorvathTool::SetLogMode(false);
}

// --- time since the first launch -------------------------------------------------------------

struct DayCase {
    const char* name;
    int firstLaunch; // seconds since 1970
    int later;
    int launchDay;
    int utcDay;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the message
// would show the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const DayCase& c) {
    return out << c.name;
}

// 1700000000 is 22:13:20 UTC; the next UTC midnight is 1700006400.
const DayCase kDayCases[] = {
    {"AtTheFirstLaunch", 1700000000, 1700000000, 1, 0},
    {"LastSecondBeforeMidnight", 1700000000, 1700006399, 1, 0},
    {"UtcMidnightComesFirst", 1700000000, 1700006400, 1, 1},
    {"OneMinuteBeforeMidnightStillCountsTheMidnight", 1700006340, 1700006400, 1, 1},
    {"Minute1439OfTheFirstDay", 1700000000, 1700000000 + 1439 * 60, 1, 1},
    // The launch day turns at the minute of the first launch (it began 20 s into a minute).
    {"LastSecondOfMinute1439", 1700000000, 1700000000 + 1440 * 60 - 21, 1, 1},
    {"Minute1440", 1700000000, 1700000000 + 1440 * 60 - 20, 2, 1},
    {"AWeekLater", 1700000000, 1700000000 + 7 * 86400, 8, 7},
};

class LaunchDayTest : public KorvathToolTest, public ::testing::WithParamInterface<DayCase> {};

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Boundaries, LaunchDayTest, ::testing::ValuesIn(kDayCases),
                         [](const ::testing::TestParamInfo<DayCase>& info) { return info.param.name; });

TEST_P(LaunchDayTest, CountsDaysFromTheFirstLaunch) {
    setNow(GetParam().firstLaunch);
    // Called for their effect: the first reading fixes the second and the minute of the first
    // launch. They must run before the clock moves on, and the relaunch then makes the counts rely
    // on what was stored.
    KorvathFile::getInstance()->getFirstLaunchSec();
    KorvathFile::getInstance()->getFirstLaunchMin();
    relaunch();
    setNow(GetParam().later);
    EXPECT_EQ(KorvathTool::getIntervalDayForFirstLaunch(), GetParam().launchDay);
    EXPECT_EQ(KorvathTool::getIntervalDayForFirstLaunchUTC(), GetParam().utcDay);
    EXPECT_EQ(KorvathTool::getIntervalSecForFirstLaunch(), GetParam().later - GetParam().firstLaunch);
}

TEST_F(KorvathToolTest, TheCurrentSecondDropsTheFraction) {
    setNow(1700000000.9);
    EXPECT_EQ(KorvathTool::getCurTimeSec(), 1700000000);
}

// --- stopwatches ---------------------------------------------------------------------------------

TEST_F(KorvathToolTest, StopwatchesCountSecondsFromTheirStartAndZeroWhenStopped) {
    // A name that was never started gives 0, the same as one that has just been started or was
    // reset.
    EXPECT_EQ(tool()->getIntervalTimeForStart("GameTotalTime"), 0);
    tool()->setStartTime("GameTotalTime");
    advance(5);
    EXPECT_EQ(tool()->getIntervalTimeForStart("GameTotalTime"), 5);
    EXPECT_EQ(tool()->getIntervalTimeForStart("LevelTotalTime"), 0);
    tool()->resetStartTime("GameTotalTime");
    advance(5);
    EXPECT_EQ(tool()->getIntervalTimeForStart("GameTotalTime"), 0);
}

TEST_F(KorvathToolTest, MillisecondStopwatchesReadTheProcessorClock) {
    EXPECT_EQ(tool()->getIntervalTimeMsecForStart("shot"), 0);
    setProcessorTicks(2000000); // clock() ticks are microseconds here
    tool()->setStartTimeMsec("shot");
    setProcessorTicks(2750000);
    advance(100); // the wall clock plays no part
    // From 2000000 to 2750000 ticks are 750000 microseconds, or 750 milliseconds; the 100 seconds
    // added to the wall clock must not show.
    EXPECT_EQ(tool()->getIntervalTimeMsecForStart("shot"), 750);
}

// --- random --------------------------------------------------------------------------------------

TEST_F(KorvathToolTest, RandomValuesStayInTheirRangesAndAlphabet) {
    // Both ends belong to the range. The draws are repeated because a single one would seldom land
    // near a bound.
    for (int i = 0; i < 200; ++i) {
        const int a = KorvathTool::randomInt(1, 1000);
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 1000);
        const int b = tool()->randomIntEx(-3, 3);
        EXPECT_GE(b, -3);
        EXPECT_LE(b, 3);
        const float c = KorvathTool::randomFloat(0.5f, 1.5f);
        EXPECT_GE(c, 0.5f);
        EXPECT_LE(c, 1.5f);
    }
    EXPECT_EQ(KorvathTool::randomInt(7, 7), 7);
    const std::string text = tool()->randomString(5);
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << text;
    EXPECT_EQ(tool()->randomString(0), "");
}

TEST_F(KorvathToolTest, FixedSeedsGiveTheSameDrawsInEveryLaunch) {
    const std::string first = tool()->randomString(20);
    const int drawn = KorvathTool::randomInt(0, 1 << 30);
    relaunch();
    // The draws are repeated in the order of the first launch, so the comparison holds even if
    // both calls take from one generator.
    EXPECT_EQ(tool()->randomString(20), first);
    EXPECT_EQ(KorvathTool::randomInt(0, 1 << 30), drawn);
}

TEST_F(KorvathToolTest, TheMinimalStandardGeneratorStepsBy48271) {
    KorvathMinStd generator;
    generator.state = 1;
    EXPECT_EQ(generator.next(), 48271u);
    EXPECT_EQ(generator.next(), 182605794u); // 48271^2 mod (2^31 - 1)
    generator.state = 182605794u;
    // One step from this state gives 1291394886, and the remainder by the 36 values of the range
    // is 6. The product is near 8.8 * 10^12, so it needs 64 bits before the modulus is taken.
    EXPECT_EQ(generator.between(0, 35),
              static_cast<int>(static_cast<uint64_t>(182605794u) * 48271u % 2147483647u % 36));
}

// --- values fixed at the first launch ------------------------------------------------------------

TEST_F(KorvathToolTest, AnABValueDrawnAtTheFirstLaunchIsReadBackInLaterLaunches) {
    // The first launch draws a value and stores it under the key, where the platform's own getter
    // finds it.
    const int drawn = tool()->getABTestForFirstLaunchRandom("abKey", 1, 2);
    EXPECT_TRUE(drawn == 1 || drawn == 2);
    EXPECT_EQ(KorvathPlatform::getIntForKey("abKey", 0), drawn);
    // The last argument is the number of values in the list.
    const int picked = tool()->getABCTestForFirstLaunchRandom("abcKey", {10, 20, 30}, 3);
    EXPECT_TRUE(picked == 10 || picked == 20 || picked == 30) << picked;
    for (int launch = 0; launch < 3; ++launch) {
        // With another seed a fresh draw would probably differ, so equal results show that the
        // value was read and not drawn again.
        KorvathSystem::setLrand48Seed(launch + 100); // other draws would come out
        relaunch();
        EXPECT_EQ(tool()->getABTestForFirstLaunchRandom("abKey", 1, 2), drawn);
        EXPECT_EQ(tool()->getABCTestForFirstLaunchRandom("abcKey", {10, 20, 30}, 3), picked);
    }
}

TEST_F(KorvathToolTest, AnABValueDrawnAsZeroReadsBackLikeAnUnsetKey) {
    EXPECT_EQ(tool()->getABTestForFirstLaunchRandom("zero", 0, 0), 0);
    relaunch();
    // After the first launch nothing is drawn, so the range 5 to 9 has no effect and an unknown
    // key gives 0. Callers must be ready for a value outside their range.
    EXPECT_EQ(tool()->getABTestForFirstLaunchRandom("zero", 5, 9), 0);
    EXPECT_EQ(tool()->getABTestForFirstLaunchRandom("never drawn", 5, 9), 0);
}

// --- files and names -----------------------------------------------------------------------------

TEST_F(KorvathToolTest, PathsAndNamesSplitAtTheLastSeparator) {
    struct Row {
        std::string text;
        bool isPath;
        std::string fileName, noSuffix, suffix;
    };
    // A text without a dot comes back whole as its own suffix, so "README" gives "README" and not
    // "". Just the last dot counts, and removing the suffix keeps the folders in front of the
    // name. Slash and backslash both separate.
    const Row rows[] = {
        {"x/y/z.ccbi", true, "z.ccbi", "x/y/z", "ccbi"},
        {"a/b", true, "b", "a/b", "a/b"},
        {"dir/", true, "", "dir/", "dir/"},
        {"win\\pic.png", true, "pic.png", "win\\pic", "png"},
        {"z.ccbi", false, "z.ccbi", "z", "ccbi"},
        {"archive.tar.gz", false, "archive.tar.gz", "archive.tar", "gz"},
        {"README", false, "README", "README", "README"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(KorvathTool::isPath(row.text), row.isPath) << row.text;
        EXPECT_EQ(KorvathTool::getFileNameForPath(row.text), row.fileName) << row.text;
        EXPECT_EQ(KorvathTool::getFileNameNoSuffix(row.text), row.noSuffix) << row.text;
        EXPECT_EQ(KorvathTool::getSuffix(row.text), row.suffix) << row.text;
    }
}

TEST_F(KorvathToolTest, TheFolderListingNamesItsRegularFilesAndLeavesTheWorkingDirectory) {
    const fs::path folder = fs::path(directory) / "creatives";
    fs::create_directories(folder / "sub");
    for (const char* name : {"a.png", "b.json", ".hidden"})
        std::ofstream(folder / name) << "x";
    std::ofstream(folder / "sub" / "inner.png") << "x";
    // The link points to a regular file but must not be listed, so the check has to look at the
    // entry itself and not at its target.
    fs::create_symlink(folder / "a.png", folder / "link.png");
    const fs::path before = fs::current_path();

    std::vector<std::string> names = KorvathTool::getFilePathVector(folder.string());
    // A directory is read in no fixed order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "a.png", "b.json"}));
    EXPECT_EQ(fs::current_path(), before);
}

TEST_F(KorvathToolTest, AFolderThatCannotBeOpenedListsNothing) {
    const std::string missing = directory + "/missing";
    ::testing::internal::CaptureStderr();
    // The result is the same as for an empty folder; the message on the error stream is what tells
    // the two apart.
    EXPECT_TRUE(KorvathTool::getFilePathVector(missing).empty());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot open " + missing), std::string::npos);
}

// --- screens and platform ------------------------------------------------------------------------

class ScreenToolTest : public KorvathToolTest {
protected:
    void SetUp() override {
        KorvathToolTest::SetUp();
        director = engine::Director::getInstance();
        director->reset();
    }
    void TearDown() override {
        director->reset();
        KorvathToolTest::TearDown();
    }
    void showFrame(float width, float height) {
        auto* view = engine::GLView::create("tool");
        view->setFrameSize(width, height);
        // With the width fixed at 640 and frames 640 wide, the view is not scaled, so the visible
        // height equals the frame height passed in.
        view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
    }
    engine::Director* director = nullptr;
};

TEST_F(ScreenToolTest, ShortScreensShrinkTheNodeByTheMissingHeight) {
    struct Row {
        float visibleHeight;
        float scale;
    };
    // The scale is the visible height divided by 1136, and at most 1: 852 / 1136 = 0.75, while
    // 1280 stays at 1.
    for (const Row& row : {Row{1136.0f, 1.0f}, Row{1280.0f, 1.0f}, Row{1022.4f, 0.9f}, Row{852.0f, 0.75f}}) {
        showFrame(640, row.visibleHeight);
        auto* node = engine::Node::create();
        KorvathTool::smartScaleHeightNoContentSize(node);
        EXPECT_NEAR(node->getScale(), row.scale, 1e-5f) << row.visibleHeight;
    }
}

TEST_F(ScreenToolTest, ASwallowingNodeTakesEveryTouchFromWhatLiesBehindIt) {
    showFrame(640, 1280);
    auto* scene = engine::Scene::create();
    auto* behind = engine::Node::create();
    auto* front = engine::Node::create();
    scene->addChild(behind, 0);
    // The higher order puts this node in front, so its listener is asked before the one behind it.
    scene->addChild(front, 1);
    int behindTouches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&behindTouches](engine::Touch*, engine::Event*) {
        ++behindTouches;
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, behind);
    KorvathTool::swallowTouches(front);
    director->runWithScene(scene);
    // One frame is run before the touches are delivered, so that both nodes belong to a running
    // scene by then.
    director->step(1.0f / 60.0f);

    // The front node has no size: the touch lands far from it.
    engine::TouchInput::deliver(engine::TouchPhase::Began, {engine::TouchPoint{1, engine::Vec2(500, 900)}});
    engine::TouchInput::deliver(engine::TouchPhase::Ended, {engine::TouchPoint{1, engine::Vec2(500, 900)}});
    EXPECT_EQ(behindTouches, 0);

    // Removing the node must end its swallowing. The touch that now arrives also shows that the
    // listener behind works, so the 0 above came from the front node.
    front->removeFromParent();
    engine::TouchInput::deliver(engine::TouchPhase::Began, {engine::TouchPoint{2, engine::Vec2(500, 900)}});
    engine::TouchInput::deliver(engine::TouchPhase::Ended, {engine::TouchPoint{2, engine::Vec2(500, 900)}});
    EXPECT_EQ(behindTouches, 1);
}

TEST_F(KorvathToolTest, TheLanguageCodeIsTheDevicesAsTheEngineReportsIt) {
    EXPECT_EQ(KorvathTool::getCurrentLanguageCode(), "en");
    // The language changes between two calls and the second call follows it, so the code must not
    // be kept from the first.
    JavaSide::get().setDeviceLanguage("zh");
    EXPECT_EQ(KorvathTool::getCurrentLanguageCode(), "zh");
}

// Records the addresses it is asked to open instead of starting a browser. The test passes the
// object to nobody: creating it is enough for the tool's call to arrive here.
class BrowserApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    bool openURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

TEST_F(KorvathToolTest, TheMakersPageOpensInTheBrowserAtItsSetAddress) {
    BrowserApplication application;
    KorvathTool::openKorvathCpiUrl();
    EXPECT_EQ(application.opened, std::vector<std::string>{KorvathTool::kKorvathCpiUrl});
    // The comparison above would also hold for an empty address, so this is checked on its own.
    EXPECT_NE(std::string(KorvathTool::kKorvathCpiUrl), "");
}

} // namespace
