/*
 * Keeps a set of process-wide switches in file-local variables and gives static access to them.
 * Getters return the value held here and never ask the engine. Setters store the value, and those
 * whose effect lies in the engine also pass it to BuildSwitches or TextureCache, so such a switch
 * exists in two copies that must change together through its setter. The initial values are not
 * passed on by this code; the engine side hears of a switch only when its setter runs.
 * setupForLaunch uses the same setters, which keeps both copies equal.
 */
#include "base/EngineConfig.h"

#include "engine/BuildSwitches.h"
#include "engine/TextureCache.h"

namespace {
// The library's initial data.
bool gSceneAudioEnable = true;
bool gIgnoreScenePath = false;
bool gOpacitySceneEnable = false;
bool gParticleVisibleReset = false;
bool gParticleOpacity = false;
std::string gDefaultEmptyPic;
bool gSceneParticleUseEmitrate = false;
bool gAutoAddSingleImage2Cache = false;
bool gAndroidMp3ReplaceOgg = false;
bool gPictureReplaceWebp = false;
bool gParticleUpdateOptimize = false;
// An Android API level, not a version name: 17 is Android 4.2.
int gMinAudioCacheSupportAndroidSystemVersion = 17;
bool gSceneParticleUseTexturePlist = false;
bool gColorSceneEnable = false;
bool gPushNotificationWhenSceneSoundPlayed = false;
bool gSceneParticlePositionTypeSettable = true;
bool gAdmobBannerMoveToUpByNumPixels = false;
bool gParticlePositionTypeGroupWhenSetTexture = true;
bool gIgnoreScaleFactor4Label = false;
std::string gSceneEfxPrefix;
} // namespace

bool EngineConfig::getSceneAudioEnable() {
    return gSceneAudioEnable;
}
void EngineConfig::setSceneAudioEnable(bool on) {
    gSceneAudioEnable = on;
}

bool EngineConfig::getIgnoreScenePath() {
    return gIgnoreScenePath;
}
// Only stored: a reader sees the change the next time it calls the getter, so a value it has
// already read is unaffected.
void EngineConfig::setIgnoreScenePath(bool on) {
    gIgnoreScenePath = on;
}

bool EngineConfig::getOpacitySceneEnable() {
    return gOpacitySceneEnable;
}
void EngineConfig::setOpacitySceneEnable(bool on) {
    gOpacitySceneEnable = on;
}

bool EngineConfig::getParticleVisibleReset() {
    return gParticleVisibleReset;
}
// Writes both copies; assigning the variable alone would leave the engine on the old behaviour
// while the getter reports the new one.
void EngineConfig::setParticleVisibleReset(bool on) {
    gParticleVisibleReset = on;
    engine::BuildSwitches::setParticleVisibilityRestarts(on);
}

bool EngineConfig::getParticleOpacity() {
    return gParticleOpacity;
}
void EngineConfig::setParticleOpacity(bool on) {
    gParticleOpacity = on;
    engine::BuildSwitches::setParticleOpacityFromParent(on);
}

// Returns a copy, so the caller's string stays as it is when the setter runs later.
std::string EngineConfig::getDefaultEmptyPic() {
    return gDefaultEmptyPic;
}
// Goes through the TextureCache instance, not the static BuildSwitches, so getInstance must be
// able to give a cache by the time this is called.
void EngineConfig::setDefaultEmptyPic(const std::string& name) {
    gDefaultEmptyPic = name;
    engine::TextureCache::getInstance()->setDefaultEmptyPic(gDefaultEmptyPic);
}

bool EngineConfig::isSceneParticleUseEmitrate() {
    return gSceneParticleUseEmitrate;
}
// The engine knows this switch as keeping the emission rate; the value goes over unchanged, true
// for true.
void EngineConfig::setSceneParticleUseEmitrate(bool on) {
    gSceneParticleUseEmitrate = on;
    engine::BuildSwitches::setParticleKeepEmissionRate(on);
}

bool EngineConfig::getAutoAddSingleImage2Cache() {
    return gAutoAddSingleImage2Cache;
}
void EngineConfig::setAutoAddSingleImage2Cache(bool on) {
    gAutoAddSingleImage2Cache = on;
    engine::BuildSwitches::setSpriteFrameFromPicture(on);
}

bool EngineConfig::isAndroidMp3ReplaceOgg() {
    return gAndroidMp3ReplaceOgg;
}
// Whatever the word order of the name suggests, true selects the ".ogg" files, as the engine-side
// setter shows.
void EngineConfig::setAndroidMp3ReplaceOgg(bool on) {
    gAndroidMp3ReplaceOgg = on;
    engine::BuildSwitches::setAudioUsesOgg(on);
}

bool EngineConfig::isPictureReplaceWebp() {
    return gPictureReplaceWebp;
}
void EngineConfig::setPictureReplaceWebp(bool on) {
    gPictureReplaceWebp = on;
    engine::TextureCache::getInstance()->setPictureReplaceWebp(on);
}

bool EngineConfig::isParticleUpdateOptimize() {
    return gParticleUpdateOptimize;
}
void EngineConfig::setParticleUpdateOptimize(bool on) {
    gParticleUpdateOptimize = on;
    engine::BuildSwitches::setParticleSkipHiddenUpdate(on);
}

int EngineConfig::minAudioCacheSupportAndroidSystemVersion() {
    return gMinAudioCacheSupportAndroidSystemVersion;
}
// The level is neither clamped nor checked here: whatever is given is stored and passed on.
void EngineConfig::setMinAudioCacheSupportAndroidSystemVersion(int level) {
    gMinAudioCacheSupportAndroidSystemVersion = level;
    engine::BuildSwitches::setAudioCacheMinApiLevel(level);
}

bool EngineConfig::isSceneParticleUseTexturePlist() {
    return gSceneParticleUseTexturePlist;
}
void EngineConfig::setSceneParticleUseTexturePlist(bool on) {
    gSceneParticleUseTexturePlist = on;
}

bool EngineConfig::getColorSceneEnable() {
    return gColorSceneEnable;
}
void EngineConfig::setColorSceneEnable(bool on) {
    gColorSceneEnable = on;
}

bool EngineConfig::pushNotificationWhenSceneSoundPlayed() {
    return gPushNotificationWhenSceneSoundPlayed;
}
void EngineConfig::setPushNotificationWhenSceneSoundPlayed(bool on) {
    gPushNotificationWhenSceneSoundPlayed = on;
}

bool EngineConfig::isSceneParticlePositionTypeSettable() {
    return gSceneParticlePositionTypeSettable;
}
void EngineConfig::setSceneParticlePositionTypeSettable(bool on) {
    gSceneParticlePositionTypeSettable = on;
}

bool EngineConfig::isAdmobBannerMoveToUpByNumPixels() {
    return gAdmobBannerMoveToUpByNumPixels;
}
void EngineConfig::setAdmobBannerMoveToUpByNumPixels(bool on) {
    gAdmobBannerMoveToUpByNumPixels = on;
}

bool EngineConfig::isParticlePositionTypeGroupWhenSetTexture() {
    return gParticlePositionTypeGroupWhenSetTexture;
}
void EngineConfig::setParticlePositionTypeGroupWhenSetTexture(bool on) {
    gParticlePositionTypeGroupWhenSetTexture = on;
}

bool EngineConfig::isIgnoreScaleFactor4Label() {
    return gIgnoreScaleFactor4Label;
}
// With true, a font file size of 32 stays 32 at a content scale factor of 2; with false it becomes
// 16.
void EngineConfig::setIgnoreScaleFactor4Label(bool on) {
    gIgnoreScaleFactor4Label = on;
    engine::BuildSwitches::setBitmapFontSizeUnscaled(on);
}

std::string EngineConfig::getSceneEfxPrefix() {
    return gSceneEfxPrefix;
}
void EngineConfig::setSceneEfxPrefix(const std::string& prefix) {
    gSceneEfxPrefix = prefix;
}

// All three start as false, so whatever reads them before this call gets false. Two of them reach
// the engine from here; the opacity one is only stored for the scene readers.
void EngineConfig::setupForLaunch() {
    setParticleVisibleReset(true);
    setSceneParticleUseEmitrate(true);
    setOpacitySceneEnable(true);
}
