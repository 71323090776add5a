#pragma once
// Frame animations: a list of sprite frames shown one after another, each for delayPerUnit
// seconds, and the cache that keeps them by name.
//
// Engine thread only.

#include <map>
#include <string>

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"
#include "engine/Vector.h"

namespace engine {

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops = 1);

    void addSpriteFrame(SpriteFrame* frame) { _frames.pushBack(frame); }
    const Vector<SpriteFrame*>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    unsigned int getLoops() const { return _loops; }
    void setLoops(unsigned int loops) { _loops = loops; }
    // The time one loop lasts.
    float getDuration() const { return _delayPerUnit * static_cast<float>(_frames.size()); }

private:
    Vector<SpriteFrame*> _frames;
    float _delayPerUnit = 0.0f;
    unsigned int _loops = 1;
};

class AnimationCache {
public:
    static AnimationCache* getInstance();

    // Keeps the animation (retained) under the name, replacing one of that name.
    void addAnimation(Animation* animation, const std::string& name);
    // Null, without a log line, when no animation has the name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    // Forgets every animation (a new process).
    void reset();

private:
    AnimationCache() = default;
    std::map<std::string, Animation*> _animations;
};

} // namespace engine
