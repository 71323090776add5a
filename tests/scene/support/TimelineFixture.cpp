/*
 * Gives timeline tests a controlled world: the fixture sets up a director, view and running scene,
 * and time advances only when a test steps it. Small builders assemble keyframes, properties and
 * sequences, and makeDocument ties a manager to a root node. The recorders replace global hooks or
 * are handed to the code under test, and write what they receive into containers the test reads
 * afterwards. Global hooks have to be put back, which the FakeKinds destructor and TearDown do.
 */
#include "support/TimelineFixture.h"

namespace timelinetest {

// The vector is shared, not copied, so clones and reversed actions append their times to the same
// list as the original.
RecordingAction* RecordingAction::create(float duration, std::shared_ptr<std::vector<float>> times) {
    auto* action = new (std::nothrow) RecordingAction();
    if (action) action->_times = std::move(times);
    return engine::autoreleaseIfInit(action, action && action->initWithDuration(duration));
}

// The current kinds are saved before the new ones go in. The lambdas capture this, so the object
// must outlive any timeline step that uses them, and nested instances must be destroyed in reverse
// order for the right kinds to come back.
FakeKinds::FakeKinds() : _previous(QORTimelineTargets::getKinds()) {
    QORTimelineTargets::Kinds kinds;
    kinds.setDisplayFrame = [this](engine::Node* node, engine::SpriteFrame* frame) {
        // A node not registered for this kind answers false and leaves no record; the other node
        // hooks follow the same rule.
        if (!_sprites.count(node)) return false;
        shownFrames[node] = frame;
        return true;
    };
    kinds.setFrameIndex = [this](engine::Node* node, int index) {
        if (!_frameSprites.count(node)) return false;
        frameIndexes[node].push_back(index);
        return true;
    };
    // Reading a pair that was never set adds a default entry to the map, so its size also counts
    // reads.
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
    // Runs first because the assignment below overwrites the instance pointer. TearDown destroys
    // the instance too, so the returned pointer must not be used after that.
    QorWise::destroyInstance();
    auto* sound = new RecordingSound();
    QorWise::QW = sound; // freed by destroyInstance
    return sound;
}

// The completion is ignored, so nothing waiting for a sound to end is called back. Both vectors
// grow together: posts[i] and forced[i] describe the same call.
int RecordingSound::postEvent(const std::string& eventName, bool force, const Completion&) {
    posts.push_back(eventName);
    forced.push_back(force);
    return 0;
}

QORKeyframe* keyframe(float time, const engine::Value& value, int easingType, std::array<float, 4> options) {
    QORKeyframe* k = QORKeyframe::create();
    k->setTime(time);
    k->setValue(value);
    k->setEasingType(easingType);
    k->setEasingOpt(options.data());
    return k;
}

QORKeyframe* objectKeyframe(float time, engine::Ref* object) {
    QORKeyframe* k = QORKeyframe::create();
    k->setTime(time);
    k->setObject(object);
    return k;
}

// Keyframes are stored in the order given, without sorting by time.
QORSequenceProperty* property(const std::string& name, std::initializer_list<QORKeyframe*> keyframes) {
    QORSequenceProperty* p = QORSequenceProperty::create();
    p->setName(name.c_str());
    for (QORKeyframe* k : keyframes)
        p->getKeyframes().pushBack(k);
    return p;
}

// A channel is a property with an empty name.
QORSequenceProperty* channel(std::initializer_list<QORKeyframe*> keyframes) {
    return property("", keyframes);
}

QORSequence* sequence(int sequenceId, const std::string& name, float duration, int chainedSequenceId) {
    QORSequence* s = QORSequence::create();
    s->setSequenceId(sequenceId);
    s->setName(name.c_str());
    s->setDuration(duration);
    s->setChainedSequenceId(chainedSequenceId);
    return s;
}

engine::Value list(std::initializer_list<float> items) {
    engine::ValueVector v;
    for (float f : items)
        v.push_back(engine::Value(f));
    return engine::Value(v);
}

// The value is a two-item list, name then target type: callbackValue("onTap", 1) gives ["onTap",
// 1].
engine::Value callbackValue(const std::string& name, int targetType) {
    return engine::Value(engine::ValueVector{engine::Value(name), engine::Value(targetType)});
}

// The name is followed by three float zeros, making a list of four items.
engine::Value soundValue(const std::string& name) {
    return engine::Value(engine::ValueVector{engine::Value(name), engine::Value(0.0f), engine::Value(0.0f),
                                             engine::Value(0.0f)});
}

// The callback keeps a pointer to this log, so the log must outlive it. An entry is the label and
// the numeric completion type, so type value 0 under the default label reads "callback 0".
QORAnimationManager::CompletionCallback PlayLog::callback(const std::string& label) {
    return [this, label](engine::Node*, AnimationCompleteType type) {
        calls.push_back(label + " " + std::to_string(static_cast<int>(type)));
    };
}

// The three methods differ only in the prefix, which lets a test check delegate calls and
// callbacks in one ordered list. The name must not be null, as it is appended to a string.
void RecordingDelegate::completedAnimationSequenceNamed(const char* name) {
    _log->calls.push_back(std::string("completed ") + name);
}

void RecordingDelegate::completedAnimationAndPlayNextSequenceNamed(const char* name) {
    _log->calls.push_back(std::string("next ") + name);
}

void RecordingDelegate::stopAnimationSequenceNamed(const char* name) {
    _log->calls.push_back(std::string("stopped ") + name);
}

QORCallFuncHandler ResolvingLayer::onResolveQORCCCallFuncSelector(engine::Ref* target, const char* name) {
    // Copied into a string because the handler may run after the caller's name buffer is gone.
    std::string selector = name;
    // A target other than this layer is refused as well, so a lookup made on another node records
    // nothing.
    if (target != this || selector == "unknown") return nullptr;
    return [this, selector](engine::Node* node) { called.emplace_back(selector, node); };
}

// The root needs its manager as user object to count as a document; the container size matches the
// view set in SetUp.
QORAnimationManager* TimelineActionTest::makeDocument(engine::Node* root) {
    QORAnimationManager* manager = QORAnimationManager::create();
    manager->setRootNode(root);
    manager->setRootContainerSize(engine::Size(640, 1280));
    root->setUserObject(manager);
    return manager;
}

void TimelineActionTest::SetUp() {
    director = engine::Director::getInstance();
    // Clears what an earlier test left in the shared director before the new view and scene are
    // attached.
    director->reset();
    auto* view = engine::GLView::create("test");
    view->setFrameSize(640, 1280);
    view->setDesignResolutionSize(640, 1280, engine::ResolutionPolicy::FIXED_WIDTH);
    director->setOpenGLView(view);
    scene = engine::Scene::create();
    director->runWithScene(scene);
    director->step(0); // the scene becomes the running one
}

void TimelineActionTest::TearDown() {
    // Removes a RecordingSound the test may have installed, so the next test does not post into
    // it.
    QorWise::destroyInstance();
    director->reset();
}

// Runs n separate frames instead of one long one, so actions get every intermediate update:
// steps(30) at the default dt covers about half a second. A count of zero or less does nothing.
void TimelineActionTest::steps(int n, float dt) {
    for (int i = 0; i < n; ++i)
        director->step(dt);
}

engine::Node* TimelineActionTest::addNode() {
    auto* node = engine::Node::create();
    scene->addChild(node);
    return node;
}

} // namespace timelinetest
