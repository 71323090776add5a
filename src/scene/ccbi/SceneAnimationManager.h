#pragma once
// The game's timeline player for ".ccbi" scene files, over the engine's player.
//
// - Speed: every keyframed action list and the completion timer of a timeline run inside an
//   engine speed action (tag kSpeedActionTag) at the player's speed. The callback and sound
//   channels, and tweens toward a first value, run at normal rate, so their keyframes keep
//   their times. setAnimationSpeed only changes timelines started later; updateSpeed also
//   re-rates the running ones on the whole tree.
// - The name of the scene file the tree came from (set by the reader).
// - getNodeAniByName: one node's part of a timeline as a detached action, moved by an offset.
// - Animated properties "frameIndex" (the frame-action sprite) and the engine particle
//   system's emitter settings "posVar", "gravity", "speed", "life", "startSize", "endSize",
//   "startSpin", "endSpin", "angle", "tangentialAccel", "radialAccel", "startRadius",
//   "endRadius", "rotatePerSecond"; "progressFrame" (a progress timer's picture) is set at
//   once but has no keyframed action.
// - Sound keyframes play the prefixed file once through the engine's audio, when the build's
//   switch lets scene sounds play, and may announce the play id (kSoundPlayedNotification).

#include <string>

#include "engine/ccb/AnimationManager.h"

namespace ccbi {

class SceneAnimationManager : public engine::ccb::AnimationManager {
public:
    static constexpr int kSpeedActionTag = 101;
    // Posted with the played sound's id (an engine::Integer) when the build asks for it.
    static constexpr const char* kSoundPlayedNotification = "SceneSoundPlayed";

    static SceneAnimationManager* create();
    // The player stored as a node's user object when it is one of these, or none.
    static SceneAnimationManager* fromNode(engine::Node* node);

    SceneAnimationManager() = default;
    ~SceneAnimationManager() override;

    // The rate given to every speed wrapper created from now on (1 at first).
    virtual float getAnimationSpeed() const { return _speed; }
    virtual void setAnimationSpeed(float speed) { _speed = speed; }
    // Stores the speed and re-rates the running timelines of the whole tree.
    void updateSpeed(float speed);
    // Re-rates the running timelines of node and its subtree to the stored speed (the
    // argument is not used: the walk always applies what the player holds).
    void updateSpeed(float speed, engine::Node* node);

    std::string getSceneFileName() const { return _sceneFileName; }
    void setSceneFileName(const std::string& name) { _sceneFileName = name; }

    // A new action (not run, not re-rated, untagged) replaying node's part of the named
    // timeline: a spawn of one sequence per property with two or more keyframes; positions
    // are made absolute as the player does and moved by offset. None when the node takes no
    // part in that timeline or no property has two keyframes.
    engine::ActionInterval* getNodeAniByName(const std::string& sequenceName, engine::Node* node,
                                             const engine::Vec2& offset);

    engine::ActionInterval* getAction(engine::ccb::Keyframe* start, engine::ccb::Keyframe* end,
                                      const std::string& propertyName, engine::Node* node) override;
    void setAnimatedProperty(const std::string& propertyName, engine::Node* node, const engine::Value& value,
                             engine::Ref* object, float tween) override;
    engine::FiniteTimeAction* createSoundAction(const std::string& file, float pitch, float pan,
                                                float gain) override;
    engine::Action* wrapPropertyAction(engine::ActionInterval* actions, engine::Node* node) override;
    engine::Action* wrapCompletionAction(engine::ActionInterval* timer) override;

private:
    engine::Action* atSpeed(engine::ActionInterval* action) const;

    float _speed = 1.0f;
    std::string _sceneFileName;
};

} // namespace ccbi
