#pragma once
// Process-wide switches of the engine build, fixed at launch.

class EngineConfig {
public:
    // Sound keyframes of scene timelines are played only while this is on.
    static bool getSceneAudioEnable() { return _sceneAudioEnable; }
    static void setSceneAudioEnable(bool enable) { _sceneAudioEnable = enable; }

private:
    static inline bool _sceneAudioEnable = true;
};
