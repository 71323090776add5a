#pragma once
// A sprite whose picture is picked by number: it shows the cached sprite frame named
// prefix + index + ".png". Timelines animate the index for frame-by-frame animation without an
// animation object, so the sheets must already be in the sprite-frame cache. An index whose
// frame is missing keeps the picture on screen.

#include <string>

#include "engine/Sprite.h"

class NfFrameActionSprite : public engine::Sprite {
public:
    static NfFrameActionSprite* create();

    NfFrameActionSprite() = default;
    ~NfFrameActionSprite() override;
    // A plain sprite: no texture, no frame.
    bool init() override;
    std::string getDescription() const override { return "NfFrameActionSprite"; }

    // Stores the index and shows its frame.
    void setFrameIndex(int index);
    int getFrameIndex() const { return _frameIndex; }
    // Only stored: the picture changes with the next setFrameIndex.
    void setFrameNamePrefix(const std::string& prefix);
    const std::string& getFrameNamePrefix() const { return _frameNamePrefix; }

    // Shows the frame of the current prefix and index when the cache has it.
    void updateFramePrefixAndIndex();

private:
    std::string _frameNamePrefix;
    int _frameIndex = -1;
};
