/*
 * Calls the Android bridge's native methods as the Java side would, by class, name and signature
 * through JniHelper, and reads the outcome from the Director, a recording application, the input
 * handlers or the log. Creating a surface launches the application, and frames, pause and resume
 * have an effect only after that. The touch tests skip the launch and install a view of their own,
 * so that they can choose the frame size and policy. Director, handlers and Java side are shared
 * by the whole process, so the fixture puts them back between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AndroidBridge.h"
#include "engine/JniHelper.h"
#include "engine/KeyInput.h"
#include "engine/TouchInput.h"
#include "engine/engine.h"
#include "host_support/JavaSide.h"

using namespace engine;

namespace {

// JNI writes class names with slashes in place of dots.
constexpr const char* kBridge = "org/merivand/engine/EngineBridge";

// Logs the life-cycle calls it gets, in order. The tests never hand it to the bridge: constructing
// one is enough for the bridge to find it, so a test that needs "no application" must not have one
// alive.
class RecordingApp : public Application {
public:
    std::vector<std::string> calls;
    void initGLContextAttrs() override { calls.push_back("attrs"); }
    bool applicationDidFinishLaunching() override {
        GLView* view = Director::getInstance()->getOpenGLView();
        // The sizes are cast to int because std::to_string would print a float as 720.000000.
        // Reading the view here also requires that the bridge has set it before it launches the
        // application.
        calls.push_back("launch " + view->getViewName() + " " +
                        std::to_string(int(view->getFrameSize().width)) + "x" +
                        std::to_string(int(view->getFrameSize().height)));
        return true;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
};

// Holds its own copy of the touches, because the handler gets them by reference and the checks run
// after the calls have returned.
struct Delivered {
    TouchPhase phase;
    std::vector<TouchPoint> touches;
};

class AndroidBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostsupport::JavaSide::get().reset();
        director = Director::getInstance();
        director->reset();
        // A test starts without a view and gets one through surfaceCreated or useView.
        director->setOpenGLView(nullptr); // no surface yet
    }
    void TearDown() override {
        // The handlers capture locals of the test body by reference, and those are gone by now.
        // Clearing them keeps a later touch or key from calling into a dead stack frame.
        TouchInput::setHandler(nullptr);
        KeyInput::setHandler(nullptr);
        director->reset();
        director->setOpenGLView(nullptr);
    }

    static void surfaceCreated(int width, int height) {
        // The assertion covers just the call from the Java side. A surface that the bridge
        // ignores, such as one of width 0, passes it too, so tests check the effect separately.
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeInit", "(II)V", width, height));
    }
    static void call(const char* method) {
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, method, "()V"));
    }

    // Sets a view directly, without nativeInit and so without a launch. The design size is fixed
    // at 640x1280; the expected touch positions are worked out from it.
    void useView(float frameWidth, float frameHeight, ResolutionPolicy policy) {
        GLView* view = GLView::create("test");
        view->setFrameSize(frameWidth, frameHeight);
        view->setDesignResolutionSize(640, 1280, policy);
        director->setOpenGLView(view);
    }

    Director* director = nullptr;
};

// Returns a new JNI local reference that belongs to the caller; the tests wrap it in a
// JniLocalRef. The values are copied into the Java array, so the vector may be a temporary.
jintArray ints(JNIEnv* env, const std::vector<jint>& v) {
    jintArray a = env->NewIntArray(static_cast<jsize>(v.size()));
    env->SetIntArrayRegion(a, 0, static_cast<jsize>(v.size()), v.data());
    return a;
}
jfloatArray floats(JNIEnv* env, const std::vector<jfloat>& v) {
    jfloatArray a = env->NewFloatArray(static_cast<jsize>(v.size()));
    env->SetFloatArrayRegion(a, 0, static_cast<jsize>(v.size()), v.data());
    return a;
}

} // namespace

TEST_F(AndroidBridgeTest, SurfaceCreationLaunchesTheApplicationOnceOnAViewOfThatSize) {
    RecordingApp app;
    surfaceCreated(720, 1440);
    // The GL attributes must be asked for before the launch, and at launch the view must already
    // have the size of the surface.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch Android surface 720x1440"}));

    // The surface comes back with another size: the view follows, nothing launches again.
    surfaceCreated(1080, 2160);
    EXPECT_EQ(app.calls.size(), 2u);
    EXPECT_EQ(director->getOpenGLView()->getFrameSize(), Size(1080, 2160));
}

TEST_F(AndroidBridgeTest, ASurfaceWithoutApplicationOrSizeIsIgnoredWithALogLine) {
    {
        // The inner block ends this capture before the second one starts, so the count of one line
        // below belongs to the zero-width surface alone.
        LogCapture log;
        surfaceCreated(640, 1280);
        EXPECT_EQ(director->getOpenGLView(), nullptr);
        EXPECT_TRUE(log.contains("without an application"));
    }
    RecordingApp app;
    LogCapture log;
    surfaceCreated(0, 1280);
    EXPECT_TRUE(app.calls.empty());
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AndroidBridgeTest, FramesAdvanceTheDirectorClockByTheGivenStepOnceLaunched) {
    RecordingApp app;
    // The call returns normally, yet the frame is dropped: an application object alone is not
    // enough, it must have been launched by a surface.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeRender", "(F)V", 0.25f));
    EXPECT_EQ(director->getTotalFrames(), 0u); // no surface, no frames

    surfaceCreated(640, 1280);
    director->runWithScene(Scene::create());
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeRender", "(F)V", 0.25f));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeRender", "(F)V", 0.25f));
    EXPECT_EQ(director->getTotalFrames(), 2u);
    // Two steps of 0.25 add up to 0.5 without rounding, since both values are exact in binary.
    EXPECT_DOUBLE_EQ(director->getTotalTime(), 0.5);
    EXPECT_FLOAT_EQ(director->getDeltaTime(), 0.25f);
}

TEST_F(AndroidBridgeTest, AnExceptionInAFrameIsLoggedAndStopsAtTheEntry) {
    RecordingApp app;
    surfaceCreated(640, 1280);
    director->runWithScene(Scene::create());
    int target = 0;
    int runs = 0;
    // The address of target serves as the key of this update, which is why the same address
    // removes it further down.
    director->getScheduler()->scheduleUpdate(
        [&runs](float) {
            ++runs;
            Vector<Node*> none;
            none.at(3); // throws std::out_of_range
        },
        &target, 0, false);
    LogCapture log;
    // The Java side sees a normal return: nothing unwinds through the JVM's frames.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeRender", "(F)V", 0.25f));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeRender", "(F)V", 0.25f));
    // The callback refers to the local counter, so it has to leave the scheduler before this
    // function ends.
    director->getScheduler()->unscheduleUpdate(&target);
    // Two runs show that the exception in the first frame neither stopped the frames that follow
    // nor removed the update that threw.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(log.contains("engine: nativeRender stopped by")) << log.lines().front();
}

TEST_F(AndroidBridgeTest, TouchesArriveThroughTheInputHookInDesignSpace) {
    useView(1280, 2560, ResolutionPolicy::FIXED_WIDTH); // two pixels a point
    std::vector<Delivered> record;
    TouchInput::setHandler([&](TouchPhase phase, const std::vector<TouchPoint>& touches) {
        record.push_back({phase, touches});
    });
    JNIEnv* env = JniHelper::getEnv();
    // The three arrays run in parallel: touch 3 is at (0, 0) and touch 4 at (1280, 1280), in
    // window pixels.
    JniLocalRef<jintArray> ids(env, ints(env, {3, 4}));
    JniLocalRef<jfloatArray> xs(env, floats(env, {0, 1280}));
    JniLocalRef<jfloatArray> ys(env, floats(env, {0, 1280}));

    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeTouchesBegin", "(IFF)V", 3, 640.0f, 2560.0f));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeTouchesMove", "([I[F[F)V", ids.get(),
                                                xs.get(), ys.get()));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeTouchesEnd", "(IFF)V", 3, 100.0f, 200.0f));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeTouchesCancel", "([I[F[F)V", ids.get(),
                                                xs.get(), ys.get()));

    ASSERT_EQ(record.size(), 4u);
    EXPECT_EQ(record[0].phase, TouchPhase::Began);
    ASSERT_EQ(record[0].touches.size(), 1u);
    EXPECT_EQ(record[0].touches[0].id, 3);
    // Window y grows downwards and design y upwards. The pixel (640, 2560) is (320, 1280) in
    // points from the top left, and 1280 - 1280 gives y = 0.
    EXPECT_EQ(record[0].touches[0].location, Vec2(320, 0));
    EXPECT_EQ(record[1].phase, TouchPhase::Moved);
    ASSERT_EQ(record[1].touches.size(), 2u);
    EXPECT_EQ(record[1].touches[0].location, Vec2(0, 1280));
    EXPECT_EQ(record[1].touches[1].id, 4);
    EXPECT_EQ(record[1].touches[1].location, Vec2(640, 640));
    EXPECT_EQ(record[2].phase, TouchPhase::Ended);
    // Pixel (100, 200) is (50, 100) in points from the top, and 1280 - 100 gives 1180.
    EXPECT_EQ(record[2].touches[0].location, Vec2(50, 1180));
    EXPECT_EQ(record[3].phase, TouchPhase::Cancelled);
    EXPECT_EQ(record[3].touches.size(), 2u);
}

TEST_F(AndroidBridgeTest, TouchArraysOfDifferentLengthsAreIgnoredAndTouchesWithoutHandlerDropped) {
    useView(640, 1280, ResolutionPolicy::FIXED_WIDTH);
    JNIEnv* env = JniHelper::getEnv();
    JniLocalRef<jintArray> ids(env, ints(env, {1, 2}));
    JniLocalRef<jfloatArray> one(env, floats(env, {5}));
    // Without a handler nothing happens.
    TouchInput::setHandler(nullptr);
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeTouchesBegin", "(IFF)V", 1, 5.0f, 5.0f));

    int calls = 0;
    TouchInput::setHandler([&](TouchPhase, const std::vector<TouchPoint>&) { ++calls; });
    LogCapture log;
    // Two ids come with one x and one y here, and with null arrays in the next call. Neither may
    // reach the handler, and both calls together leave a single log line.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeTouchesMove", "([I[F[F)V", ids.get(),
                                                one.get(), one.get()));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kBridge, "nativeTouchesMove", "([I[F[F)V", ids.get(), nullptr,
                                                nullptr));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AndroidBridgeTest, PauseAndResumeReachTheApplicationOnlyOnceLaunched) {
    RecordingApp app;
    // The application exists at this point, but no surface has launched it, so neither call may be
    // passed on.
    call("nativeOnPause");
    call("nativeOnResume");
    EXPECT_TRUE(app.calls.empty());

    surfaceCreated(640, 1280);
    // Drops the two launch entries so that the comparison below sees just pause and resume.
    app.calls.clear();
    call("nativeOnPause");
    call("nativeOnResume");
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(AndroidBridgeTest, TheBackKeyGoesToTheKeyHandlerWhichSaysWhetherItWasUsed) {
    auto key = [](int code, bool pressed) {
        return JniHelper::callStaticBooleanMethod(kBridge, "nativeKeyEvent", "(IZ)Z", code, pressed);
    };
    EXPECT_EQ(key(AndroidBridge::kKeyCodeBack, true), false); // no handler

    std::vector<std::pair<KeyCode, bool>> seen;
    KeyInput::setHandler([&](KeyCode k, bool pressed) {
        seen.emplace_back(k, pressed);
        return k == KeyCode::Back;
    });
    EXPECT_EQ(key(AndroidBridge::kKeyCodeBack, true), true);
    EXPECT_EQ(key(AndroidBridge::kKeyCodeBack, false), true);
    // Menu does reach the handler, as the list below shows; the false is the handler's own answer.
    // For code 29 the false comes without the handler being asked.
    EXPECT_EQ(key(AndroidBridge::kKeyCodeMenu, true), false);
    EXPECT_EQ(key(29, true), false); // a letter key is not the engine's
    EXPECT_EQ(seen, (std::vector<std::pair<KeyCode, bool>>{
                        {KeyCode::Back, true}, {KeyCode::Back, false}, {KeyCode::Menu, true}}));
}

TEST_F(AndroidBridgeTest, ThePackageNameIsAskedOfTheJavaSide) {
    EXPECT_EQ(getPackageName(), "org.merivand.game");
    hostsupport::JavaSide::get().setPackageName("com.example.pilot");
    // The second call must see the new name, so the first answer may not be kept for later calls.
    EXPECT_EQ(getPackageName(), "com.example.pilot");
}

TEST_F(AndroidBridgeTest, ThePathsGoToTheFileLayer) {
    FileUtils* files = FileUtils::getInstance();
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(
        kBridge, "nativeSetPaths", "(Ljava/lang/String;Ljava/lang/String;)V", "/data/assets", "/data/files"));
    // The paths arrive without a closing slash and are stored with one, so a file name can be
    // appended directly.
    EXPECT_EQ(files->getDefaultResourceRootPath(), "/data/assets/");
    EXPECT_EQ(files->getWritablePath(), "/data/files/");
    // The fixture does not reset FileUtils, so the test has to undo its paths itself.
    files->reset();
}

// SHOW_ALL takes the smaller scale: min(1000 / 640, 1000 / 1280) = 0.78125, so the picture is 500
// pixels wide with bars of 250 on each side. NO_BORDER takes the larger, 1.5625, so the picture is
// 2000 pixels high and 500 are cut off at the top. That is 320 points, so the window's top edge
// lies at 1280 - 320 = 960. EXACT_FIT scales each axis on its own, here by 0.5 and 0.25.
TEST_F(AndroidBridgeTest, WindowPixelsMapToTheDesignSpaceOfEachPolicy) {
    struct Row {
        const char* name;
        Size frame;
        ResolutionPolicy policy;
        Vec2 pixels;
        Vec2 design;
    } rows[] = {
        {"fixed width, top left", {1280, 2560}, ResolutionPolicy::FIXED_WIDTH, {0, 0}, {0, 1280}},
        {"fixed width, taller screen", {640, 1440}, ResolutionPolicy::FIXED_WIDTH, {320, 1440}, {320, 0}},
        {"show all, left bar edge", {1000, 1000}, ResolutionPolicy::SHOW_ALL, {250, 0}, {0, 1280}},
        {"show all, bottom right", {1000, 1000}, ResolutionPolicy::SHOW_ALL, {750, 1000}, {640, 0}},
        {"no border, cropped top", {1000, 1000}, ResolutionPolicy::NO_BORDER, {0, 0}, {0, 960}},
        {"exact fit", {320, 320}, ResolutionPolicy::EXACT_FIT, {160, 80}, {320, 960}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        useView(r.frame.width, r.frame.height, r.policy);
        Vec2 design = TouchInput::windowToDesign(r.pixels);
        EXPECT_FLOAT_EQ(design.x, r.design.x);
        EXPECT_FLOAT_EQ(design.y, r.design.y);
        // Mapping back must give the pixels the row started from, so the two functions have to use
        // the same scale and offset.
        Vec2 back = TouchInput::designToWindow(design);
        EXPECT_FLOAT_EQ(back.x, r.pixels.x);
        EXPECT_FLOAT_EQ(back.y, r.pixels.y);
    }
}
