#pragma once
// Value types of the sound engine: ids, results, settings records, positions and callbacks.

#include <cstdint>

namespace soundengine {

using UniqueId = uint32_t;       // an event, bank, switch, state, parameter or shareset id
using PlayingId = uint32_t;      // one playing instance of an event; 0 is never a valid one
using BankId = uint32_t;         // the id of a bank's name (without its extension)
using GameObjectId = uint64_t;   // chosen by the game
using OutputDeviceId = uint64_t; // an output: shareset and device

// Game object 0 names no object: registering it fails and posting on it is rejected.
constexpr GameObjectId kInvalidGameObject = 0;
constexpr PlayingId kInvalidPlayingId = 0;

enum class Result : int {
    Success = 1,
    Fail = 2,
    NotInitialized = 3,
    InvalidId = 4,
    FileNotFound = 5,
    InvalidFile = 6,
    BankAlreadyLoaded = 7,
    IdNotFound = 8,
    InvalidParameter = 9,
};

inline const char* resultName(Result r) {
    switch (r) {
    case Result::Success:
        return "Success";
    case Result::Fail:
        return "Fail";
    case Result::NotInitialized:
        return "NotInitialized";
    case Result::InvalidId:
        return "InvalidId";
    case Result::FileNotFound:
        return "FileNotFound";
    case Result::InvalidFile:
        return "InvalidFile";
    case Result::BankAlreadyLoaded:
        return "BankAlreadyLoaded";
    case Result::IdNotFound:
        return "IdNotFound";
    case Result::InvalidParameter:
        return "InvalidParameter";
    }
    return "?";
}

// Game-parameter interpolation curves; the game uses the linear one.
constexpr int kCurveLinear = 4;

struct Vector3 {
    float x = 0, y = 0, z = 0;
};

// Orientation (front, then top) and position of a game object.
struct Transform {
    Vector3 front{0, 0, 1};
    Vector3 top{0, 1, 0};
    Vector3 position{};
    void set(const Vector3& frontVector, const Vector3& topVector, const Vector3& at) {
        front = frontVector;
        top = topVector;
        position = at;
    }
};

// --- settings records (filled with defaults by the getDefault... calls) ------------------

struct MemorySettings {
    uint32_t memoryArenaSize = 0;
    uint32_t maxAllocationSize = 0;
};

struct StreamManagerSettings {
    uint32_t maxPendingRequests = 0;
};

struct DeviceSettings {
    uint32_t ioMemorySize = 0;
    uint32_t granularity = 0;
    uint32_t schedulerFlags = 0;
    uint32_t maxConcurrentIO = 0;
    bool useStreamCache = false; // keeps streamed data for reuse
    float targetAutoStreamBufferLength = 0;
};

struct InitSettings {
    uint32_t maxPlayingInstances = 0;
    uint32_t commandQueueSize = 0;
    uint32_t bufferFrames = 0;
};

// The Android side: the Java VM and the activity object the file I/O reads assets through.
struct PlatformInitSettings {
    void* javaVM = nullptr;
    void* activity = nullptr;
    uint32_t sampleRate = 0;
    uint32_t bufferRefillsInVoice = 0;
};

struct MusicSettings {
    float streamingLookAheadRatio = 0;
};

// The 3-D propagation module's settings, in the order the game fills them.
struct SpatialAudioSettings {
    uint32_t maxPropagationDepth = 0;
    uint32_t diffractionFlags = 0;
    float diffractionShadowAttenuation = 0;
    float diffractionShadowDegrees = 0;
    float movementThreshold = 0;
    uint32_t primaryRays = 0;
    uint32_t maxReflectionOrder = 0;
    float maxPathLength = 0;
    bool enableDiffractionOnReflectors = false;
    bool enableDirectPathDiffraction = false;
    bool enableTransmission = false;
};

// --- callbacks ----------------------------------------------------------------------------

// Callback kinds a post may ask for (bit flags).
constexpr uint32_t kCallbackEndOfEvent = 0x1;

struct EventCallbackInfo {
    void* cookie = nullptr;
    GameObjectId gameObject = kInvalidGameObject;
    PlayingId playingId = kInvalidPlayingId;
    UniqueId eventId = 0;
};

// Called on a thread of the sound engine, never on the caller's.
using EventCallback = void (*)(uint32_t callbackType, EventCallbackInfo* info);
using BankCallback = void (*)(BankId bankId, Result result, void* cookie);

} // namespace soundengine
