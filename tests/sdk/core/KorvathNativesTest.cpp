#include "sdk/core/KorvathNatives.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "host_support/JavaSide.h"
#include "sdk/ads/KorvathAdController.h"
#include "sdk/core/KorvathDelegate.h"
#include "sdk/core/KorvathFile.h"
#include "sdk/startup/KorvathSdk.h"
#include "sdk/startup/KorvathSdkLoad.h"
#include "sdk/stats/KorvathRetained.h"
#include "support/GatewayTest.h"

namespace {

using peertest::PeerReply;
using peertest::PeerRequest;

// Calls into "common/platform" as the Java side does, from a Java thread of its own.
void onJavaThread(const std::function<void(JNIEnv*, jclass)>& body) {
    std::thread thread([&body] {
        JavaVM* vm = hostsupport::JavaSide::get().vm();
        JNIEnv* env = nullptr;
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return;
        jclass platform = env->FindClass("common/platform");
        if (platform) body(env, platform);
        if (env->ExceptionCheck()) env->ExceptionClear();
        env->DeleteLocalRef(platform);
        vm->DetachCurrentThread();
    });
    thread.join();
}

void sendMessage(const std::string& name, const std::string& data) {
    onJavaThread([&](JNIEnv* env, jclass platform) {
        jmethodID method = env->GetStaticMethodID(platform, "nativeSendMessage2Cpp",
                                                  "(Ljava/lang/String;Ljava/lang/String;)V");
        jstring a = env->NewStringUTF(name.c_str());
        jstring b = env->NewStringUTF(data.c_str());
        env->CallStaticVoidMethod(platform, method, a, b);
        env->DeleteLocalRef(a);
        env->DeleteLocalRef(b);
    });
}

void callWithText(const char* name, const std::string& text) {
    onJavaThread([&](JNIEnv* env, jclass platform) {
        jmethodID method = env->GetStaticMethodID(platform, name, "(Ljava/lang/String;)V");
        jstring a = env->NewStringUTF(text.c_str());
        env->CallStaticVoidMethod(platform, method, a);
        env->DeleteLocalRef(a);
    });
}

bool hasDeviceId() {
    bool answer = false;
    onJavaThread([&](JNIEnv* env, jclass platform) {
        answer = env->CallStaticBooleanMethod(
            platform, env->GetStaticMethodID(platform, "nativeIsKorvathHasDeviceId", "()Z"));
    });
    return answer;
}

bool hasInterstitial(const std::string& position) {
    bool answer = false;
    onJavaThread([&](JNIEnv* env, jclass platform) {
        jstring a = env->NewStringUTF(position.c_str());
        answer = env->CallStaticBooleanMethod(
            platform,
            env->GetStaticMethodID(platform, "nativeIsHasKorvathInterstitialAd", "(Ljava/lang/String;)Z"), a);
        env->DeleteLocalRef(a);
    });
    return answer;
}

class RecordingDelegate : public KorvathDelegate {
public:
    void korvathInterstitialAdCallback(const std::string& text) override {
        texts.push_back(text);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> texts;
    std::vector<std::thread::id> threads;
};

class KorvathNativesTest : public gatewaytest::GatewayTest {
protected:
    void SetUp() override {
        GatewayTest::SetUp();
        peer->setHandler([](const PeerRequest&) { return PeerReply{200, "{}"}; });
        director->setOpenGLView(nullptr);
    }
    void TearDown() override {
        director->setOpenGLView(nullptr);
        GatewayTest::TearDown();
    }
    void start() { KorvathSdk::getInstance()->init(&delegate, 1, 1); }
    // Runs what the entry points handed to the engine thread.
    void frame() { director->step(0.0f); }

    RecordingDelegate delegate;
};

TEST_F(KorvathNativesTest, AMessageBeforeTheGLViewIsDroppedAfterItReachesTheListenerOnTheEngineThread) {
    start();
    std::vector<std::thread::id> listenedOn;
    director->getEventDispatcher()->addCustomEventListener(
        "NetworkOnChange",
        [&listenedOn](engine::EventCustom*) { listenedOn.push_back(std::this_thread::get_id()); });
    sendMessage("NetworkOnChange", "1");
    frame();
    EXPECT_EQ(KorvathRetained::getInstance()->getLastNetworkState(), -1);
    EXPECT_TRUE(listenedOn.empty());

    director->setOpenGLView(engine::GLView::create("Merivand4"));
    frame(); // the engine thread publishes its view
    sendMessage("NetworkOnChange", "1");
    EXPECT_TRUE(listenedOn.empty()); // nothing ran on the Java thread
    frame();
    EXPECT_EQ(KorvathRetained::getInstance()->getLastNetworkState(), 1);
    EXPECT_EQ(listenedOn, std::vector<std::thread::id>{std::this_thread::get_id()});

    sendMessage("NetworkOnChange", "0");
    frame();
    EXPECT_EQ(KorvathRetained::getInstance()->getLastNetworkState(), 0);
    sendMessage("NoListenerHasThisName", "x");
    frame();
    EXPECT_EQ(listenedOn.size(), 2u);
}

TEST_F(KorvathNativesTest, ADeviceIdIsKnownAsSoonAsItsDeliveryReturns) {
    start();
    EXPECT_FALSE(hasDeviceId());
    callWithText("nativeKorvathRequesInterstitialAdMapCallback", "");
    frame();
    EXPECT_FALSE(hasDeviceId());
    EXPECT_EQ(KorvathFile::getInstance()->getDeviceId(), "");

    callWithText("nativeKorvathRequesInterstitialAdMapCallback", "device-42");
    EXPECT_TRUE(hasDeviceId()); // before the engine thread has run anything
    frame();
    EXPECT_EQ(KorvathFile::getInstance()->getDeviceId(), "device-42");
    callWithText("nativeKorvathRequesInterstitialAdMapCallback", "");
    frame();
    EXPECT_TRUE(hasDeviceId());
    EXPECT_EQ(KorvathFile::getInstance()->getDeviceId(), "device-42");
}

TEST_F(KorvathNativesTest, TheLibrarysLoadPublishesWhetherADeviceIdIsStoredBeforeTheStart) {
    const std::pair<const char*, bool> stores[] = {{"device-42", true}, {"", false}};
    for (const auto& [stored, known] : stores) {
        KorvathFile::getInstance()->setDeviceId(stored);
        relaunch(); // the next process: nothing published yet
        EXPECT_FALSE(hasDeviceId()) << stored;
        KorvathSdkLoad::onLibraryLoad();
        EXPECT_EQ(hasDeviceId(), known) << stored;
        EXPECT_EQ(KorvathSdk::getInstance()->getInitCount(), 0);
    }
}

TEST_F(KorvathNativesTest, WorkForTheSdkBeforeItIsConnectedIsLoggedAndDropped) {
    KorvathNatives::setDeviceIdReceiver(nullptr);
    KorvathNatives::setInterstitialAdCallbackReceiver(nullptr);
    start();
    callWithText("nativeKorvathRequesInterstitialAdMapCallback", "device-42");
    callWithText("nativeKorvathInterstitialAdCallback", "closed:7");
    frame();
    EXPECT_TRUE(log->contains("KorvathNatives: a device id before the SDK is connected is dropped"));
    EXPECT_TRUE(
        log->contains("KorvathNatives: an interstitial callback before the SDK is connected is dropped"));
    EXPECT_TRUE(delegate.texts.empty());
    EXPECT_TRUE(hasDeviceId()); // the answer to the Java side stands

    KorvathSdkLoad::connect();
    callWithText("nativeKorvathInterstitialAdCallback", "closed:8");
    frame();
    EXPECT_EQ(delegate.texts, std::vector<std::string>{"closed:8"});
}

TEST_F(KorvathNativesTest, TheJavaSideAnswersARequestedDeviceIdLater) {
    hostsupport::JavaSide::get().setStaticString("common/platform", "deviceIdAnswer", "device-from-java");
    start();
    KorvathSdk::getInstance()->requestDeviceId();
    ASSERT_TRUE(
        peertest::pumpUntil([] { return KorvathFile::getInstance()->getDeviceId() == "device-from-java"; }));
    EXPECT_TRUE(hasDeviceId());

    // With an id stored, the next launch asks for none and answers at once.
    ASSERT_TRUE(peertest::settle());
    director->reset();
    relaunch();
    pointGatewaysAt(peer->base());
    start();
    EXPECT_TRUE(hasDeviceId());
    javaCalls();
    KorvathSdk::getInstance()->requestDeviceId();
    const std::vector<std::string> calls = javaCalls();
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "platform.requestDeviceId()"), calls.end());
}

TEST_F(KorvathNativesTest, AnInterstitialAnswerFallsBackToPositionZero) {
    EXPECT_FALSE(hasInterstitial("3"));
    // Position "0"'s saved list names a creative on the disk; position "3"'s list is empty.
    std::filesystem::create_directories(writable + "creative");
    std::ofstream(writable + "creative/QorInterstitialAd.ccbi") << "scene";
    KorvathFile::getInstance()->setAdDataArrayString("p0", R"([["com.example.a","7","creative"]])");
    KorvathAdController::getInstance()->addAdInit("0", "p0");
    EXPECT_TRUE(hasInterstitial("3"));
    KorvathAdController::getInstance()->addAdInit("3", "p3");
    EXPECT_FALSE(hasInterstitial("3"));
    EXPECT_TRUE(hasInterstitial("4"));
    EXPECT_FALSE(KorvathAdController::getInstance()->isHasAd("3"));
    EXPECT_TRUE(KorvathAdController::getInstance()->isHasAd("4"));
}

TEST_F(KorvathNativesTest, AnInterstitialCallbackReachesTheDelegateOnTheEngineThreadOnceItIsThere) {
    callWithText("nativeKorvathInterstitialAdCallback", "early");
    frame();
    EXPECT_TRUE(log->contains("an interstitial callback before the start is ignored"));
    start();
    callWithText("nativeKorvathInterstitialAdCallback", "closed:7");
    EXPECT_TRUE(delegate.texts.empty());
    frame();
    EXPECT_EQ(delegate.texts, std::vector<std::string>{"closed:7"});
    EXPECT_EQ(delegate.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

} // namespace
