/*
 * Starts, renders and stops the sound engine through free functions in front of one process-wide
 * HmqWwise object. initialize() fills the shared settings with defaults, asks the current provider
 * for the Java VM and the activity, gives both to the file I/O and runs InitializeWwise, which
 * builds the engine layer by layer and ends by loading "Init.bnk". When a layer, the language or
 * that bank fails, TerminateWwise takes down what had come up. After a start, update() renders the
 * audio and terminate() ends the layers in reverse order.
 */
#include "sound/HmqWwise.h"

#include <algorithm>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"

namespace hmq {
namespace wwise {

soundengine::MemorySettings m_memSettings;
soundengine::StreamManagerSettings m_stmSettings;
soundengine::DeviceSettings m_deviceSettings;
soundengine::InitSettings m_initSettings;
soundengine::PlatformInitSettings m_platformInitSettings;
soundengine::MusicSettings m_musicInit;
char m_strError[1024];

namespace {
// The Java side as the app offers it: the VM the library was loaded into and the object the
// activity class hands out. A missing VM, class or method means no Java side (nothing
// logged); a null object is passed on as a missing activity.
JavaSide javaSideFromJni() {
    JavaVM* vm = engine::JniHelper::getJavaVM();
    JNIEnv* env = engine::JniHelper::getEnv();
    if (!vm || !env) return JavaSide{};
    engine::JniLocalRef<jclass> activityClass = engine::JniHelper::findClass(kActivityClass);
    if (!activityClass) return JavaSide{};
    jmethodID method = env->GetStaticMethodID(activityClass.get(), kActivityMethod, kActivityMethodSignature);
    if (!method) {
        // GetStaticMethodID leaves a NoSuchMethodError pending when it finds nothing, and JNI
        // permits almost no further calls until that is cleared.
        env->ExceptionClear();
        return JavaSide{};
    }
    engine::JniLocalRef<jobject> activity(env, env->CallStaticObjectMethod(activityClass.get(), method));
    // The VM is kept here while the activity is null, so initialize() logs the missing activity;
    // the empty results above end it without a log.
    if (engine::JniHelper::catchException(env, kActivityMethod)) return JavaSide{vm, nullptr};
    // The sound engine keeps the activity past this call.
    jobject global = activity ? env->NewGlobalRef(activity.get()) : nullptr;
    // Banks are read from the same asset root as every other resource.
    soundengine::setAssetRoot(engine::FileUtils::getInstance()->getDefaultResourceRootPath());
    return JavaSide{vm, global};
}

JavaSideProvider& provider() {
    static JavaSideProvider current = javaSideFromJni;
    return current;
}
} // namespace

void setJavaSideProvider(JavaSideProvider javaSide) {
    provider() = javaSide ? std::move(javaSide) : javaSideFromJni;
}

// Each call starts again from the defaults, so a change made to the shared settings beforehand is
// lost. With no Java side the result is 0, not -1, and QorWise::initWwise treats only -1 as a
// failed start.
int initialize(void* /*assetManager*/, const char* resourceDir) {
    HmqWwise* wwise = HmqWwise::GetInstance();
    wwise->GetDefaultSettings(m_memSettings, m_stmSettings, m_deviceSettings, m_initSettings,
                              m_platformInitSettings, m_musicInit);
    JavaSide java = provider()();
    if (!java.javaVM) return kInitNoJavaSide;
    m_platformInitSettings.javaVM = java.javaVM;
    if (!java.activity) {
        // The activity is what the Android file I/O reads the banks through: without it there is
        // nothing to start.
        engine::log("【Wwise】no activity object from the Java side: the sound engine is not started");
        return kInitNoJavaSide;
    }
    m_platformInitSettings.activity = java.activity;
    wwise->lowLevelIO()->initAndroidIO(java.javaVM, java.activity);
    if (!wwise->InitializeWwise(m_memSettings, m_stmSettings, m_deviceSettings, m_initSettings,
                                m_platformInitSettings, m_musicInit, resourceDir ? resourceDir : "",
                                m_strError, sizeof m_strError)) {
        // A sound engine that cannot start must not take the game down with it.
        engine::log("【Wwise】the sound engine did not start; the game goes on without sound");
        return kInitFailed;
    }
    return kInitStarted;
}

soundengine::Result update() {
    return soundengine::renderAudio(true);
}

int terminate() {
    return HmqWwise::GetInstance()->TerminateWwise();
}

} // namespace wwise
} // namespace hmq

using soundengine::Result;

namespace {
int failedStep(const char* step, Result result) {
    engine::log("【Wwise】start-up failed at %s: %s", step, soundengine::resultName(result));
    return 0;
}
} // namespace

HmqWwise* HmqWwise::GetInstance() {
    static HmqWwise instance;
    // The same number as kMainGameObject in QorWise.cpp: the object that plays the layer's events
    // is also the one that hears them, so both must change together.
    instance.m_listenerId = 1;
    return &instance;
}

HmqWwise::HmqWwise() : m_lowLevelIO(new soundengine::FilePackageIO()) {}

HmqWwise::~HmqWwise() = default;

void HmqWwise::GetDefaultSettings(soundengine::MemorySettings& memSettings,
                                  soundengine::StreamManagerSettings& stmSettings,
                                  soundengine::DeviceSettings& deviceSettings,
                                  soundengine::InitSettings& initSettings,
                                  soundengine::PlatformInitSettings& platformInitSettings,
                                  soundengine::MusicSettings& musicInit) {
    soundengine::memory::getDefaultSettings(memSettings);
    soundengine::streaming::getDefaultSettings(stmSettings);
    soundengine::streaming::getDefaultDeviceSettings(deviceSettings);
    soundengine::getDefaultInitSettings(initSettings);
    soundengine::getDefaultPlatformInitSettings(platformInitSettings);
    soundengine::music::getDefaultSettings(musicInit);
}

bool HmqWwise::InitializeWwise(soundengine::MemorySettings& memSettings,
                               soundengine::StreamManagerSettings& stmSettings,
                               soundengine::DeviceSettings& deviceSettings,
                               soundengine::InitSettings& initSettings,
                               soundengine::PlatformInitSettings& platformInitSettings,
                               soundengine::MusicSettings& musicInit, const char* resourceDir, char* error,
                               unsigned int errorLength) {
    if (innerInit(memSettings, stmSettings, deviceSettings, initSettings, platformInitSettings, musicInit,
                  error, errorLength)) {
        // A base path that did not take shows as "Init.bnk" not loading below.
        m_lowLevelIO->setBasePath(resourceDir);
        Result language = soundengine::streaming::setCurrentLanguage("English(US)");
        if (language == Result::Success) {
            soundengine::BankId bankId = 0;
            // "Init.bnk" holds the project's general settings and must be loaded before any other
            // bank, so a start without it counts as failed.
            Result init = soundengine::loadBank("Init.bnk", bankId);
            if (init == Result::Success) return true;
            failedStep("Init.bnk", init);
        } else {
            failedStep("the language", language);
        }
    }
    TerminateWwise();
    return false;
}

// The order is fixed by what each layer stands on: the memory manager serves them all, the I/O
// device belongs to the stream manager, and the music engine and spatial audio extend the sound
// engine. It returns at the first failure and leaves the lower layers running for InitializeWwise
// to clear. A failing I/O device, for example, leaves memory and streaming up.
int HmqWwise::innerInit(soundengine::MemorySettings& memSettings,
                        soundengine::StreamManagerSettings& stmSettings,
                        soundengine::DeviceSettings& deviceSettings, soundengine::InitSettings& initSettings,
                        soundengine::PlatformInitSettings& platformInitSettings,
                        soundengine::MusicSettings& musicInit, char* error, unsigned int errorLength) {
    Result r = soundengine::memory::init(memSettings);
    if (r != Result::Success) return failedStep("the memory manager", r);

    if (!soundengine::streaming::create(stmSettings)) {
        static const char kMessage[] = "AK::StreamMgr::Create() failed";
        if (error && errorLength > 0) {
            // One byte is kept for the terminator. With the 1024-byte buffer n is min(1023, 31) =
            // 31 and the 30-character message fits; with an 8-byte buffer n is 7 and the text is
            // cut to "AK::Str".
            size_t n = std::min<size_t>(errorLength - 1, 31);
            size_t copied = std::min(n, std::strlen(kMessage));
            std::memcpy(error, kMessage, copied);
            error[copied] = '\0';
        }
        return failedStep("the stream manager", Result::Fail);
    }

    deviceSettings.useStreamCache = true;
    r = m_lowLevelIO->init(deviceSettings, false);
    if (r != Result::Success) return failedStep("the I/O device", r);

    r = soundengine::init(initSettings, platformInitSettings);
    if (r != Result::Success) return failedStep("the sound engine", r);

    r = soundengine::music::init(musicInit);
    if (r != Result::Success) return failedStep("the music engine", r);

    soundengine::SpatialAudioSettings spatial;
    spatial.maxPropagationDepth = 8;
    spatial.diffractionFlags = 0xB;
    spatial.diffractionShadowAttenuation = 1.0f;
    spatial.diffractionShadowDegrees = 30.0f;
    spatial.movementThreshold = 1.0f;
    spatial.primaryRays = 100;
    spatial.maxReflectionOrder = 1;
    spatial.maxPathLength = 10000.0f;
    spatial.enableDiffractionOnReflectors = true;
    spatial.enableDirectPathDiffraction = true;
    spatial.enableTransmission = true;
    r = soundengine::spatial::init(spatial);
    if (r != Result::Success) return failedStep("spatial audio", r);

    r = soundengine::registerGameObject(m_listenerId, "Listener (Default)");
    if (r != Result::Success) return failedStep("the listener", r);
    soundengine::GameObjectId listeners[1] = {m_listenerId};
    // Game objects without listeners of their own are heard by the default ones, so without this
    // the sounds posted by QorWise would reach no listener.
    r = soundengine::setDefaultListeners(listeners, 1);
    if (r != Result::Success) return failedStep("the default listener", r);

    m_outputDeviceId = soundengine::getOutputId(GetDefaultAudioDeviceSharesetId(), GetDefaultAudioDeviceId());
    return 1;
}

// Takes the layers down in the reverse of the start order. It also runs after a partial start, and
// again from ~QorWise after a failed one, so the sound engine, streaming and memory are each
// checked first. After a failure at the stream manager, for example, the checks leave only the
// memory manager to end.
int HmqWwise::TerminateWwise() {
    soundengine::music::term();
    if (soundengine::isInitialized()) soundengine::term();
    if (soundengine::streaming::get()) {
        // The streaming device has to go before the stream manager it belongs to, and the file
        // packages are unloaded while the I/O still works. Memory goes last, as the layers above
        // allocate from it.
        m_lowLevelIO->unloadAllFilePackages();
        if (m_lowLevelIO->hasStreamingDevice()) m_lowLevelIO->destroyStreamingDevice();
        m_lowLevelIO->term();
        soundengine::streaming::destroy();
    }
    if (soundengine::memory::isInitialized()) soundengine::memory::term();
    return 0;
}

soundengine::Result HmqWwise::UpdateWwise() {
    return soundengine::renderAudio(true);
}

uint32_t HmqWwise::GetDefaultAudioDeviceSharesetId() {
    // 0 stands for not yet looked up, so the name is turned into its id once and then reused.
    if (m_defaultSharesetId == 0) m_defaultSharesetId = soundengine::idFromName("System");
    return m_defaultSharesetId;
}

std::vector<const char*> HmqWwise::GetSupportedAudioDeviceSharesets() const {
    static std::vector<const char*> sharesets;
    if (sharesets.empty()) sharesets.push_back("System");
    return sharesets;
}
