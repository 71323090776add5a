#pragma once
// Brings the sound engine up on Android, renders it once per frame and shuts it down. Only
// this code configures the sound engine itself; the rest of the game talks to it through
// QorWise.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "soundengine/FilePackageIO.h"
#include "soundengine/SoundEngine.h"

namespace hmq {
namespace wwise {

// Process-wide settings, filled with the defaults again at every initialisation.
extern soundengine::MemorySettings m_memSettings;
extern soundengine::StreamManagerSettings m_stmSettings;
extern soundengine::DeviceSettings m_deviceSettings;
extern soundengine::InitSettings m_initSettings;
extern soundengine::PlatformInitSettings m_platformInitSettings; // receives the Java VM and the activity
extern soundengine::MusicSettings m_musicInit;
extern char m_strError[1024];

// Results of initialize().
constexpr int kInitStarted = 1;
constexpr int kInitNoJavaSide = 0; // nothing was started
constexpr int kInitFailed = -1;    // the sound engine did not start and is down again

// The Java side's part of the start-up: the Java VM and the object the sound engine's Android
// I/O uses as the activity (the app's activity class answers it from its static method
// kActivityMethod, signature kActivityMethodSignature). A null member means no Java side.
struct JavaSide {
    void* javaVM = nullptr;
    void* activity = nullptr;
};
using JavaSideProvider = std::function<JavaSide()>;
// The JNI name of the app's activity class.
constexpr const char* kActivityClass = "org/merivand/game/AppActivity";
constexpr const char* kActivityMethod = "getHmqWwiseInstance";
constexpr const char* kActivityMethodSignature = "()Ljava/lang/Object;";
// An empty provider restores the default one, which asks the activity class over JNI.
void setJavaSideProvider(JavaSideProvider provider);

// The full start-up; the asset manager is not read.
int initialize(void* assetManager, const char* resourceDir);
soundengine::Result update();
int terminate();

} // namespace wwise
} // namespace hmq

class HmqWwise {
public:
    static HmqWwise* GetInstance();

    void GetDefaultSettings(soundengine::MemorySettings& memSettings,
                            soundengine::StreamManagerSettings& stmSettings,
                            soundengine::DeviceSettings& deviceSettings,
                            soundengine::InitSettings& initSettings,
                            soundengine::PlatformInitSettings& platformInitSettings,
                            soundengine::MusicSettings& musicInit);
    bool InitializeWwise(soundengine::MemorySettings& memSettings,
                         soundengine::StreamManagerSettings& stmSettings,
                         soundengine::DeviceSettings& deviceSettings, soundengine::InitSettings& initSettings,
                         soundengine::PlatformInitSettings& platformInitSettings,
                         soundengine::MusicSettings& musicInit, const char* resourceDir, char* error,
                         unsigned int errorLength);
    int innerInit(soundengine::MemorySettings& memSettings, soundengine::StreamManagerSettings& stmSettings,
                  soundengine::DeviceSettings& deviceSettings, soundengine::InitSettings& initSettings,
                  soundengine::PlatformInitSettings& platformInitSettings,
                  soundengine::MusicSettings& musicInit, char* error, unsigned int errorLength);
    int TerminateWwise();
    soundengine::Result UpdateWwise();

    uint32_t GetDefaultAudioDeviceSharesetId();
    uint32_t GetDefaultAudioDeviceId() const { return 0; }
    uint32_t GetSpatialAudioSharesetId() const { return 0; }
    bool GetCommunicationEnabled() const { return false; }
    std::vector<const char*> GetSupportedAudioDeviceSharesets() const;

    soundengine::FilePackageIO* lowLevelIO() const { return m_lowLevelIO.get(); }
    uint64_t outputDeviceId() const { return m_outputDeviceId; }
    uint64_t listenerId() const { return m_listenerId; }

    HmqWwise(const HmqWwise&) = delete;
    HmqWwise& operator=(const HmqWwise&) = delete;

private:
    HmqWwise();
    ~HmqWwise();

    std::unique_ptr<soundengine::FilePackageIO> m_lowLevelIO;
    uint64_t m_outputDeviceId = 0;
    uint64_t m_listenerId = 1;
    uint32_t m_defaultSharesetId = 0;
};
