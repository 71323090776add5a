#pragma once
// Switches of this engine build that change how some engine classes behave. The application
// fixes them at launch; each class reads its switch at the moment it acts, so a change takes
// effect at the next read. Plain values: they are read and written on the engine thread.
// Defaults are the engine's usual behaviour (all off; the audio cache level 17).
//
// The texture cache keeps its own lookup switches (TextureCache::setPictureReplaceWebp,
// TextureCache::setDefaultEmptyPic).

#include <string>

namespace engine {

class BuildSwitches {
public:
    // Sprite: a frame name that the sprite-frame cache lacks loads the picture of that name,
    // which then becomes a frame in the cache.
    static void setSpriteFrameFromPicture(bool on) { _spriteFrameFromPicture = on; }
    static bool isSpriteFrameFromPicture() { return _spriteFrameFromPicture; }

    // Bitmap-font label without a size: the font file's size, not divided by the content
    // scale factor.
    static void setBitmapFontSizeUnscaled(bool on) { _bitmapFontSizeUnscaled = on; }
    static bool isBitmapFontSizeUnscaled() { return _bitmapFontSizeUnscaled; }

    // Engine audio: play, preload and uncache use the name with its extension changed to ".ogg".
    static void setAudioUsesOgg(bool on) { _audioUsesOgg = on; }
    static bool isAudioUsesOgg() { return _audioUsesOgg; }
    // The name engine audio uses for a request: as given, or its ".ogg" form when switched on.
    static std::string audioFileName(const std::string& name);

    // Engine audio: the lowest API level at which short effects are decoded into memory.
    static void setAudioCacheMinApiLevel(int level) { _audioCacheMinApiLevel = level; }
    static int getAudioCacheMinApiLevel() { return _audioCacheMinApiLevel; }

    // Particle systems: a hidden system skips its whole frame update.
    static void setParticleSkipHiddenUpdate(bool on) { _particleSkipHiddenUpdate = on; }
    static bool isParticleSkipHiddenUpdate() { return _particleSkipHiddenUpdate; }
    // Particle systems: a new particle count keeps the emission rate.
    static void setParticleKeepEmissionRate(bool on) { _particleKeepEmissionRate = on; }
    static bool isParticleKeepEmissionRate() { return _particleKeepEmissionRate; }
    // Particle systems: showing restarts, hiding stops the emission.
    static void setParticleVisibilityRestarts(bool on) { _particleVisibilityRestarts = on; }
    static bool isParticleVisibilityRestarts() { return _particleVisibilityRestarts; }
    // Particle systems: colours scaled by the opacity handed down from the parent.
    static void setParticleOpacityFromParent(bool on) { _particleOpacityFromParent = on; }
    static bool isParticleOpacityFromParent() { return _particleOpacityFromParent; }

    // Back to the defaults (tests).
    static void reset();

private:
    static bool _spriteFrameFromPicture;
    static bool _bitmapFontSizeUnscaled;
    static bool _audioUsesOgg;
    static int _audioCacheMinApiLevel;
    static bool _particleSkipHiddenUpdate;
    static bool _particleKeepEmissionRate;
    static bool _particleVisibilityRestarts;
    static bool _particleOpacityFromParent;
};

} // namespace engine
