#include "support/TimelineFixture.h"

namespace timelinetest {

RecordingAction* RecordingAction::create(float duration, std::shared_ptr<std::vector<float>> times) {
    auto* action = new (std::nothrow) RecordingAction();
    if (action) action->_times = std::move(times);
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration));
}

FakeKinds::FakeKinds() : _previous(QORTimelineTargets::getKinds()) {
    QORTimelineTargets::Kinds kinds;
    kinds.setDisplayFrame = [this](engine::Node* node, engine::SpriteFrame* frame) {
        if (!_sprites.count(node)) return false;
        shownFrames[node] = frame;
        return true;
    };
    kinds.setFrameIndex = [this](engine::Node* node, int index) {
        if (!_frameSprites.count(node)) return false;
        frameIndexes[node].push_back(index);
        return true;
    };
    kinds.getParticle = [this](engine::Node* node, QORTimelineTargets::Particle which, engine::Vec2* value) {
        if (!_particleNodes.count(node)) return false;
        *value = particle[{node, which}];
        return true;
    };
    kinds.setParticle = [this](engine::Node* node, QORTimelineTargets::Particle which,
                               const engine::Vec2& value) {
        if (!_particleNodes.count(node)) return false;
        particle[{node, which}] = value;
        return true;
    };
    kinds.setSkeletonFrame = [this](engine::Node* node, const std::string& animation, bool loop,
                                    QORTimelineTargets::SkeletonMode mode) {
        if (!_skeletons.count(node)) return false;
        skeletonCalls[node].push_back({animation, loop, mode});
        return true;
    };
    kinds.sceneAudioEnabled = [this] { return sceneAudio; };
    QORTimelineTargets::setKinds(kinds);
}

FakeKinds::~FakeKinds() {
    QORTimelineTargets::setKinds(_previous);
}

RecordingSound* RecordingSound::install() {
    QorWise::destroyInstance();
    auto* sound = new RecordingSound();
    QorWise::QW = sound; // freed by destroyInstance
    return sound;
}

int RecordingSound::postEvent(const std::string& eventName, bool force, const Completion&) {
    posts.push_back(eventName);
    forced.push_back(force);
    return 0;
}

void TimelineTest::SetUp() {
    director = engine::Director::getInstance();
    director->reset();
    auto* view = engine::GLView::create("test");
    view->setFrameSize(640, 1280);
    view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(view);
    scene = engine::Scene::create();
    director->runWithScene(scene);
    director->step(0); // the scene becomes the running one
}

void TimelineTest::TearDown() {
    QorWise::destroyInstance();
    director->reset();
}

void TimelineTest::steps(int n, float dt) {
    for (int i = 0; i < n; ++i)
        director->step(dt);
}

engine::Node* TimelineTest::addNode() {
    auto* node = engine::Node::create();
    scene->addChild(node);
    return node;
}

} // namespace timelinetest
