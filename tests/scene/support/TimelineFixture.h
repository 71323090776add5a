#pragma once
// Shared fixture of the timeline tests: a fresh director stepped by hand at 60 frames a second,
// an action that records the times it is given, stand-ins for the node kinds the timeline
// reaches through QORTimelineTargets, a sound layer that records its posts, and timelines built
// by hand with a delegate and callbacks that record what they are told.

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scene/QORAnimationManager.h"
#include "scene/QORAnimationManagerDelegate.h"
#include "scene/QORKeyframe.h"
#include "scene/QORSelectorResolver.h"
#include "scene/QORSequence.h"
#include "scene/QORSequenceProperty.h"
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

// --- timelines built by hand, as the reader fills them --------------------------------------

QORKeyframe* keyframe(float time, const engine::Value& value, int easingType = QORKeyframe::LINEAR,
                      std::array<float, 4> options = {});
QORKeyframe* objectKeyframe(float time, engine::Ref* object);
QORSequenceProperty* property(const std::string& name, std::initializer_list<QORKeyframe*> keyframes);
QORSequence* sequence(int sequenceId, const std::string& name, float duration, int chainedSequenceId = -1);
QORSequenceProperty* channel(std::initializer_list<QORKeyframe*> keyframes);
engine::Value list(std::initializer_list<float> items);
engine::Value callbackValue(const std::string& name, int targetType);
engine::Value soundValue(const std::string& name);

// What a delegate and completion callbacks were told, in one order.
struct PlayLog {
    std::vector<std::string> calls;
    QORAnimationManager::CompletionCallback callback(const std::string& label = "callback");
};

class RecordingDelegate : public QORAnimationManagerDelegate {
public:
    explicit RecordingDelegate(PlayLog* log) : _log(log) {}
    void completedAnimationSequenceNamed(const char* name) override;
    void completedAnimationAndPlayNextSequenceNamed(const char* name) override;
    void stopAnimationSequenceNamed(const char* name) override;

private:
    PlayLog* _log;
};

// A document root that resolves callback keyframe names: every name but "unknown" resolves to
// a handler that records the name and the node it was called with.
class ResolvingLayer : public engine::Layer, public QORSelectorResolver {
public:
    static ResolvingLayer* create() { return engine::createWithInit<ResolvingLayer>(); }
    QORMenuHandler onResolveQORCCMenuItemSelector(engine::Ref*, const char*) override { return nullptr; }
    QORControlHandler onResolveQORCCControlSelector(engine::Ref*, const char*) override { return nullptr; }
    QORCallFuncHandler onResolveQORCCCallFuncSelector(engine::Ref* target, const char* name) override;

    std::vector<std::pair<std::string, engine::Node*>> called;
};

class TimelineActionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void steps(int n, float dt = kFrame);
    // A node in the running scene, so actions on it are stepped.
    engine::Node* addNode();
    // Makes the node a document root: a manager as its user object, sized like the window.
    QORAnimationManager* makeDocument(engine::Node* root);

    engine::Director* director = nullptr;
    engine::Scene* scene = nullptr;
};

} // namespace timelinetest
