#include "engine/BuildSwitches.h"

namespace engine {

namespace {
constexpr int kDefaultAudioCacheMinApiLevel = 17;
}

bool BuildSwitches::_spriteFrameFromPicture = false;
bool BuildSwitches::_bitmapFontSizeUnscaled = false;
bool BuildSwitches::_audioUsesOgg = false;
int BuildSwitches::_audioCacheMinApiLevel = kDefaultAudioCacheMinApiLevel;
bool BuildSwitches::_particleSkipHiddenUpdate = false;
bool BuildSwitches::_particleKeepEmissionRate = false;
bool BuildSwitches::_particleVisibilityRestarts = false;
bool BuildSwitches::_particleOpacityFromParent = false;

std::string BuildSwitches::audioFileName(const std::string& name) {
    if (!_audioUsesOgg) return name;
    const size_t dot = name.find_last_of('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ".ogg";
}

void BuildSwitches::reset() {
    _spriteFrameFromPicture = false;
    _bitmapFontSizeUnscaled = false;
    _audioUsesOgg = false;
    _audioCacheMinApiLevel = kDefaultAudioCacheMinApiLevel;
    _particleSkipHiddenUpdate = false;
    _particleKeepEmissionRate = false;
    _particleVisibilityRestarts = false;
    _particleOpacityFromParent = false;
}

} // namespace engine
