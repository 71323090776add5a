#pragma once
// Shared fixture of the timeline tests: a fresh director stepped by hand at 60 frames a second,
// an action that records the times it is given, stand-ins for the node kinds the timeline
// reaches through QORTimelineTargets, and a sound layer that records its posts.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scene/QORTimelineTargets.h"
#include "sound/QorWise.h"

namespace timelinetest {

constexpr float kFrame = 1.0f / 60.0f;

// An interval action that changes nothing and keeps every t it was updated with.
class RecordingAction : public engine::ActionInterval {
public:
    static RecordingAction* create(float duration, std::shared_ptr<std::vector<float>> times);
    void update(float t) override { _times->push_back(t); }
    RecordingAction* clone() const override { return create(_duration, _times); }
    RecordingAction* reverse() const override { return create(_duration, _times); }

private:
    std::shared_ptr<std::vector<float>> _times;
};

// The node kinds beyond the plain node, as plain nodes registered by kind: what the timeline
// does to them is recorded here.
class FakeKinds {
public:
    FakeKinds();  // installs itself
    ~FakeKinds(); // restores the previous kinds

    void makeSprite(engine::Node* node) { _sprites.insert(node); }
    void makeFrameSprite(engine::Node* node) { _frameSprites.insert(node); }
    void makeParticleNode(engine::Node* node) { _particleNodes.insert(node); }
    void makeSkeleton(engine::Node* node) { _skeletons.insert(node); }

    std::map<const engine::Node*, engine::SpriteFrame*> shownFrames;
    std::map<const engine::Node*, std::vector<int>> frameIndexes;
    std::map<std::pair<const engine::Node*, QORTimelineTargets::Particle>, engine::Vec2> particle;
    engine::Vec2& pair(const engine::Node* node, QORTimelineTargets::Particle which) {
        return particle[std::make_pair(node, which)];
    }
    struct SkeletonCall {
        std::string animation;
        bool loop;
        QORTimelineTargets::SkeletonMode mode;
    };
    std::map<const engine::Node*, std::vector<SkeletonCall>> skeletonCalls;
    bool sceneAudio = true;

private:
    QORTimelineTargets::Kinds _previous;
    std::set<const engine::Node*> _sprites, _frameSprites, _particleNodes, _skeletons;
};

// A sound layer that only records what is posted. Installed as the layer's instance while it
// lives.
class RecordingSound : public QorWise {
public:
    static RecordingSound* install();
    int postEvent(const std::string& eventName, bool force, const Completion& completion) override;

    std::vector<std::string> posts;
    std::vector<bool> forced;
};

class TimelineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void steps(int n, float dt = kFrame);
    // A running scene with one node in it, so actions on it are stepped.
    engine::Node* addNode();

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
};

} // namespace timelinetest
