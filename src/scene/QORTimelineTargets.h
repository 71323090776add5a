#pragma once
// The node kinds a timeline drives beyond the plain engine node: sprites (sprite frames), the
// frame-animation sprite (frame index), the forked particle node (emitter parameters) and the
// skeletal-animation node (skeleton frames), plus the engine build's switch for scene sounds.
// The timeline actions and the immediate setters reach them only through here.
//
// Every operation tests the node's kind first: for a node of another kind (or none) it changes
// nothing and returns false, so a scene that animates such a property on the wrong node kind
// is ignored instead of corrupting memory.
//
// Sprites are known from the start. The owners of the other kinds plug them in with setKinds
// (keeping the hooks already set); an operation whose hook is not set treats every node as of
// another kind, and the audio switch as on, its value at load.

#include <functional>
#include <string>

#include "engine/Math.h"
#include "scene/ParticlePairs.h"

namespace engine {
class Node;
class SpriteFrame;
} // namespace engine

class QORTimelineTargets {
public:
    // Emitter parameters animated as (value, variance) pairs; gravity and position variance
    // as (x, y).
    using Particle = ParticlePair;

    // How the skeletal-animation node is driven: the "frame" action (clear every track, setup
    // pose, play on track 0, keep updating) or the immediate setter (show the first pose of the
    // animation on track 0 and clear the track again).
    enum class SkeletonMode { Play, Pose };

    struct Kinds {
        std::function<bool(engine::Node*, engine::SpriteFrame*)> setDisplayFrame;
        std::function<bool(engine::Node*, int)> setFrameIndex;
        std::function<bool(engine::Node*, Particle, engine::Vec2*)> getParticle;
        std::function<bool(engine::Node*, Particle, const engine::Vec2&)> setParticle;
        std::function<bool(engine::Node*, const std::string&, bool, SkeletonMode)> setSkeletonFrame;
        std::function<bool()> sceneAudioEnabled;
    };

    static void setKinds(const Kinds& kinds);
    static const Kinds& getKinds();

    static bool setDisplayFrame(engine::Node* node, engine::SpriteFrame* frame);
    static bool setFrameIndex(engine::Node* node, int index);
    static bool getParticle(engine::Node* node, Particle which, engine::Vec2* value);
    static bool setParticle(engine::Node* node, Particle which, const engine::Vec2& value);
    // An empty name or "Null" clears the skeleton's animations (mix duration 0) and advances
    // it by 0 s.
    static bool setSkeletonFrame(engine::Node* node, const std::string& animation, bool loop,
                                 SkeletonMode mode);
    static bool isSceneAudioEnabled();
};
