#pragma once
// The switches of the engine build the game runs on: process-wide values that start from the
// library's initial data and that the launch fixes before anything is loaded (three of them on).
// They are not saved and not locked: they are read and written on the engine thread.
//
// Switches whose effect lies inside the engine (picture lookup, frames from pictures,
// bitmap-font sizes, engine audio names and cache level, engine particle systems) are handed on
// to the engine as they are written; the scene readers and the forked particle node read the
// others here.

#include <string>

class EngineConfig {
public:
    EngineConfig() {}
    ~EngineConfig() {}

    // Sound keyframes of scene timelines are played.
    static bool getSceneAudioEnable();
    static void setSceneAudioEnable(bool on);
    // Sprite-frame values of scene files are looked up by frame name alone.
    static bool getIgnoreScenePath();
    static void setIgnoreScenePath(bool on);
    // The ".ccbi" reader turns on cascading opacity on every node it reads.
    static bool getOpacitySceneEnable();
    static void setOpacitySceneEnable(bool on);
    // Showing a particle system restarts it, hiding it stops its emission.
    static bool getParticleVisibleReset();
    static void setParticleVisibleReset(bool on);
    // Particle colours follow the opacity handed down from the parent.
    static bool getParticleOpacity();
    static void setParticleOpacity(bool on);
    // The picture used in place of one that cannot be found (empty: none).
    static std::string getDefaultEmptyPic();
    static void setDefaultEmptyPic(const std::string& name);
    // A new particle count keeps the emission rate instead of recomputing it.
    static bool isSceneParticleUseEmitrate();
    static void setSceneParticleUseEmitrate(bool on);
    // A sprite given a frame name the frame cache lacks loads the picture of that name.
    static bool getAutoAddSingleImage2Cache();
    static void setAutoAddSingleImage2Cache(bool on);
    // Engine audio uses the ".ogg" file of the requested name.
    static bool isAndroidMp3ReplaceOgg();
    static void setAndroidMp3ReplaceOgg(bool on);
    // A missing picture is looked for again as ".webp".
    static bool isPictureReplaceWebp();
    static void setPictureReplaceWebp(bool on);
    // A particle system that is not visible skips its frame update.
    static bool isParticleUpdateOptimize();
    static void setParticleUpdateOptimize(bool on);
    // Lowest Android API level at which engine audio decodes short effects into memory.
    static int minAudioCacheSupportAndroidSystemVersion();
    static void setMinAudioCacheSupportAndroidSystemVersion(int level);
    // The ".ccbi" particle loader takes a sprite frame for the particle texture.
    static bool isSceneParticleUseTexturePlist();
    static void setSceneParticleUseTexturePlist(bool on);
    // The ".ccbi" reader turns on cascading colour on every node it reads.
    static bool getColorSceneEnable();
    static void setColorSceneEnable(bool on);
    // A ".ccbi" sound keyframe posts a notification with the played sound's id.
    static bool pushNotificationWhenSceneSoundPlayed();
    static void setPushNotificationWhenSceneSoundPlayed(bool on);
    // The ".ccbi" particle loader sets the grouped position type after a "texture" property.
    static bool isSceneParticlePositionTypeSettable();
    static void setSceneParticlePositionTypeSettable(bool on);
    // Kept for the build's sake; nothing reads it.
    static bool isAdmobBannerMoveToUpByNumPixels();
    static void setAdmobBannerMoveToUpByNumPixels(bool on);
    // The ".ccbi" particle loader sets the grouped position type after a sprite-frame texture.
    static bool isParticlePositionTypeGroupWhenSetTexture();
    static void setParticlePositionTypeGroupWhenSetTexture(bool on);
    // A bitmap-font label without a size takes the font file's size, not divided by the
    // content scale factor.
    static bool isIgnoreScaleFactor4Label();
    static void setIgnoreScaleFactor4Label(bool on);
    // Put in front of the sound file name of a ".ccbi" sound keyframe.
    static std::string getSceneEfxPrefix();
    static void setSceneEfxPrefix(const std::string& prefix);

    // The launch's first step: particle visibility reset, emission rate for scene-file
    // particles and scene-file opacity, each turned on, in this order.
    static void setupForLaunch();
};
