#pragma once
// Background music and sound effects through the engine's audio, with the music and effects
// switches and volumes kept in the settings store ("KEY_SOUND" and "KEY_MUSIC": 0 on, 1 off;
// "SOUND_V" and "MUSIC_V": volumes, 1 by default).
//
// Fades step every 0.15 s on the engine's scheduler with this object as target, under
// "WqBGMUSICIN<id>" or "WqBGMUSICOUT<id>": in, from 0 up by 0.03 to the music volume (at most 1);
// out, from the track's volume down by 0.07 to 0, where the track is paused.

#include <functional>
#include <map>
#include <string>

namespace engine {
class UserDefault;
}

class WqCoreAudio {
public:
    WqCoreAudio() = default;
    ~WqCoreAudio();
    WqCoreAudio(const WqCoreAudio&) = delete;
    WqCoreAudio& operator=(const WqCoreAudio&) = delete;

    // Reads the switches and volumes; scene sound keyframes follow the effects switch.
    void initCoreAudio();

    // --- effects --------------------------------------------------------------------------
    bool switchEFSound(); // answers the new state
    // 0 while effects are off; a negative volume plays at the effect volume.
    int playEFSound(const std::string& file, float volume = -1.0f);
    void stopEFSound(int audioID);
    void setEFSoundVolume(float volume);

    // --- music ----------------------------------------------------------------------------
    // Loops the file at the music volume while music is on; the track is recorded either way
    // (id -1 while off).
    void playBGMusic(const std::string& file);
    void stopBGMusic(const std::string& file);
    void stopAllBG();
    bool switchBGMusic(); // answers the new state
    void setBGMusicVolume(float volume);

    void fadeInAudio(int audioID);
    void fadeOutAudio(int audioID);
    void fadeInAllMusic();
    void fadeOutAllMusic();

    void onPause();
    void onResum();

    // The function gets the file name once the engine has tried to load it.
    void preload(const std::string& file, const std::function<void(const std::string&)>& loaded);

    bool isMusicOn() const { return _musicOn; }
    bool isEffectsOn() const { return _effectsOn; }
    float getEffectVolume() const { return _effectVolume; }
    float getMusicVolume() const { return _musicVolume; }
    const std::map<std::string, int>& getTracks() const { return _tracks; }
    int getLastTrack() const { return _lastTrack; }

private:
    engine::UserDefault* store();
    void stopFade(const std::string& key);

    bool _musicOn = true;
    bool _effectsOn = true;
    float _effectVolume = 1;
    float _musicVolume = 1;
    engine::UserDefault* _store = nullptr;
    std::map<std::string, int> _tracks;
    int _lastTrack = -1;
};
