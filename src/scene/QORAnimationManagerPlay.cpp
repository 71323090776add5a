// The playing half of the timeline player: starting, chaining, completing and stopping
// sequences, putting nodes into a sequence's first frame, building the per-property action
// lists and the root's callback and sound channels, immediate property setters and the speed
// walk. The storage the reader fills is in QORAnimationManager.cpp.

#include "scene/QORAnimationManager.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "numbertext/NumberText.h"
#include "engine/AppearanceActions.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/MotionActions.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Speed.h"
#include "engine/SpriteFrame.h"
#include "engine/TransformActions.h"
#include "engine/TweenFunction.h"
#include "engine/ccb/KeyframeTrack.h"
#include "scene/EaseBezierByTimeAction.h"
#include "scene/NodeLoader.h"
#include "scene/QORAnimation.h"
#include "scene/QORAnimationManagerDelegate.h"
#include "scene/QOREaseInstant.h"
#include "scene/QORFrameIndexTo.h"
#include "scene/QORKeyframe.h"
#include "scene/QORParticlePairTo.h"
#include "scene/QORReader.h"
#include "scene/QORRotateTo.h"
#include "scene/QORRotateXTo.h"
#include "scene/QORRotateYTo.h"
#include "scene/QORSelectorResolver.h"
#include "scene/QORSequence.h"
#include "scene/QORSequenceProperty.h"
#include "scene/QORSetSpriteFrame.h"
#include "scene/QORSoundEffect.h"
#include "scene/QORTimelineTargets.h"
#include "scene/RefPtr.h"

using engine::Action;
using engine::ActionInterval;
using engine::FiniteTimeAction;
using engine::Node;
using engine::Ref;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine::Vec2;

namespace {

// On every action a sequence starts on the document root: its timer and its two channels.
constexpr int kRootActionTag = 0x63636269;
// On every per-property speed wrapper, so the speed walk finds them.
constexpr int kPropertyActionTag = 101;
// Listeners must register under exactly this string. The user data passed with it is a pointer to
// a std::string holding the keyframe's name, and it is valid only while the event is being
// dispatched, so a listener that needs it later has to copy it.
const char* const kCallbackChannelEvent = "QORAnimationManager_ActionForCallbackChannel_QorWiseEvent";

// The easings of types 1 to 34; 0 and 35 are the scene library's own.
using EaseMaker = ActionInterval* (*)(ActionInterval* action, const float* options);

// Curves without a parameter still take the options pointer, so that every maker has the EaseMaker
// signature and can sit in one table.
template <class T> ActionInterval* plainEase(ActionInterval* action, const float*) {
    return T::create(action);
}
template <class T> ActionInterval* easeWithOption(ActionInterval* action, const float* options) {
    return T::create(action, options[0]);
}

// A keyframe without its option reads a period of 0, which makes the elastic curves NaN: such a
// keyframe swings with the engine's default period.
template <class T> ActionInterval* elasticEase(ActionInterval* action, const float* options) {
    const float period = options[0] > 0 ? options[0] : engine::tweenfunc::kDefaultElasticPeriod;
    return T::create(action, period);
}

// Built once, on the first call. INSTANT, LINEAR and BEZIER have no entry because getEaseAction
// handles them before it looks here; a type missing from both places is logged there and plays
// without easing.
const std::unordered_map<int, EaseMaker>& engineEasings() {
    using namespace engine;
    static const std::unordered_map<int, EaseMaker> table = {
        {QORKeyframe::EASE_IN, easeWithOption<EaseIn>},
        {QORKeyframe::EASE_OUT, easeWithOption<EaseOut>},
        {QORKeyframe::EASE_INOUT, easeWithOption<EaseInOut>},
        {QORKeyframe::ELASTIC_IN, elasticEase<EaseElasticIn>},
        {QORKeyframe::ELASTIC_OUT, elasticEase<EaseElasticOut>},
        {QORKeyframe::ELASTIC_INOUT, elasticEase<EaseElasticInOut>},
        {QORKeyframe::BOUNCE_IN, plainEase<EaseBounceIn>},
        {QORKeyframe::BOUNCE_OUT, plainEase<EaseBounceOut>},
        {QORKeyframe::BOUNCE_INOUT, plainEase<EaseBounceInOut>},
        {QORKeyframe::BACK_IN, plainEase<EaseBackIn>},
        {QORKeyframe::BACK_OUT, plainEase<EaseBackOut>},
        {QORKeyframe::BACK_INOUT, plainEase<EaseBackInOut>},
        {QORKeyframe::SINE_IN, plainEase<EaseSineIn>},
        {QORKeyframe::SINE_OUT, plainEase<EaseSineOut>},
        {QORKeyframe::SINE_INOUT, plainEase<EaseSineInOut>},
        {QORKeyframe::EXPONENTIAL_IN, plainEase<EaseExponentialIn>},
        {QORKeyframe::EXPONENTIAL_OUT, plainEase<EaseExponentialOut>},
        {QORKeyframe::EXPONENTIAL_INOUT, plainEase<EaseExponentialInOut>},
        {QORKeyframe::CIRCLE_IN, plainEase<EaseCircleActionIn>},
        {QORKeyframe::CIRCLE_OUT, plainEase<EaseCircleActionOut>},
        {QORKeyframe::CIRCLE_INOUT, plainEase<EaseCircleActionInOut>},
        {QORKeyframe::QUAD_IN, plainEase<EaseQuadraticActionIn>},
        {QORKeyframe::QUAD_OUT, plainEase<EaseQuadraticActionOut>},
        {QORKeyframe::QUAD_INOUT, plainEase<EaseQuadraticActionInOut>},
        {QORKeyframe::CUBIC_IN, plainEase<EaseCubicActionIn>},
        {QORKeyframe::CUBIC_OUT, plainEase<EaseCubicActionOut>},
        {QORKeyframe::CUBIC_INOUT, plainEase<EaseCubicActionInOut>},
        {QORKeyframe::QUART_IN, plainEase<EaseQuarticActionIn>},
        {QORKeyframe::QUART_OUT, plainEase<EaseQuarticActionOut>},
        {QORKeyframe::QUART_INOUT, plainEase<EaseQuarticActionInOut>},
        {QORKeyframe::QUINT_IN, plainEase<EaseQuinticActionIn>},
        {QORKeyframe::QUINT_OUT, plainEase<EaseQuinticActionOut>},
        {QORKeyframe::QUINT_INOUT, plainEase<EaseQuinticActionInOut>},
    };
    return table;
}

// Lists may be shorter than their readers expect. A missing entry reads as 0, so a value of {5}
// becomes the pair (5, 0) and an absent flag means 0.
float item(const ValueVector& list, size_t index) {
    return index < list.size() ? list[index].asFloat() : 0.0f;
}

int intItem(const ValueVector& list, size_t index) {
    return index < list.size() ? list[index].asInt() : 0;
}

// Looks only at the first two entries. Base values can carry flags from index 2 on, which callers
// read separately with intItem: {2, 3, 1} gives (2, 3) here and a flag of 1 there.
Vec2 pairOf(const Value& value) {
    const ValueVector& list = value.asValueVector();
    return Vec2(item(list, 0), item(list, 1));
}

// A channel missing from the map counts as 0, so a map with only "r" = 200 gives (200, 0, 0).
engine::Color3B colorOf(const Value& value) {
    const ValueMap& map = value.asValueMap();
    auto byte = [&map](const char* key) {
        auto it = map.find(key);
        return it == map.end() ? static_cast<unsigned char>(0) : it->second.asByte();
    };
    return engine::Color3B(byte("r"), byte("g"), byte("b"));
}

std::string textUnder(const Value& value, const char* key) {
    const ValueMap& map = value.asValueMap();
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}

bool boolUnder(const Value& value, const char* key) {
    const ValueMap& map = value.asValueMap();
    auto it = map.find(key);
    return it != map.end() && it->second.asBool();
}

// A sequence of a delay and an instant action: the easing step leaves such segments as built.
ActionInterval* afterDelay(float delay, FiniteTimeAction* action) {
    // A null action gives a null segment rather than a bare delay. On success the result is an
    // engine Sequence, and that type is how getEaseAction recognises these segments, so wrapping
    // it in another class here would make them subject to easing.
    if (!action) return nullptr;
    return engine::Sequence::create(engine::DelayTime::create(delay), action);
}

// Managers putting their nodes into a first frame right now: an "animation" base value that
// points back at the manager doing it must not start the same reset again.
std::vector<const QORAnimationManager*>& managersResetting() {
    // One list is shared by all managers, so it catches loops through several nested scenes as
    // well: while A resets B and B resets A again, A is still listed and its second reset is
    // ignored.
    static std::vector<const QORAnimationManager*> managers;
    return managers;
}

} // namespace

// --- playing and stopping ---------------------------------------------------------------------

void QORAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration,
                                                                  const CompletionCallback& callback) {
    // Plays a sequence in a fixed order: look it up, stop the old one, put the nodes into the
    // first frame and start their actions, start the root's timer and channels, then record it as
    // running. The lookup comes first so that an unknown id leaves the current sequence playing.
    QORSequence* sequence = getSequence(sequenceId);
    if (!sequence) {
        // A missing autoplay id or an "animation" keyframe of another file's numbering.
        engine::log("QORAnimationManager: no sequence with id %d in %s", sequenceId, _qorFileName.c_str());
        return;
    }
    // Stopping the old sequence calls the completion callback and the delegate, and setting
    // properties reaches nested managers. These references keep the manager and the looked-up
    // sequence valid until the last line, whatever that code releases.
    lumivex::RefPtr<QORAnimationManager> keepAlive(this);
    lumivex::RefPtr<QORSequence> keepSequence(sequence);

    // The stop has to precede the reset, so that the old sequence's stop report goes out before
    // any node is changed. The root actions have to follow the reset, because it calls
    // stopAllActions on the animated nodes and would end a timer already started on a root that is
    // one of them.
    stopRootNodeActionSelf();
    resetAllChildrenAnimtion(sequenceId, tweenDuration, true);

    if (_rootNode) {
        // Kept in a member and not captured by the timer, because rootTimer may hand back an
        // action built for an earlier run with a different callback.
        _timerCompletion = callback;
        // The tween time lengthens the run, since the property lists are led in by it too: a 2 s
        // sequence with a 0.5 s tween completes after 2.5 s.
        if (ActionInterval* timer = rootTimer(sequenceId, sequence->getDuration() + tweenDuration))
            runRootAction(timer);
        if (ActionInterval* channel = actionForCallbackChannel(sequence->getCallbackChannel()))
            runRootAction(channel);
        if (ActionInterval* channel = actionForSoundChannel(sequence->getSoundChannel()))
            runRootAction(channel);
    }

    // Recorded only after the stop above, which clears both members. Without a root node there is
    // no timer, so the sequence then counts as running until it is stopped or another one starts.
    _runningSequence = sequence;
    _completionCallback = callback;
}

// Reuses a kept timer of the same id and exactly the same duration, but only when its reference
// count is 1, which means that this list alone holds it and it is no longer running. Otherwise a
// new timer is built; once kKeptRootTimers are stored, further new ones are used without being
// kept.
ActionInterval* QORAnimationManager::rootTimer(int sequenceId, float duration) {
    for (RootTimer& kept : _rootTimers)
        if (kept.sequenceId == sequenceId && kept.duration == duration &&
            kept.action->getReferenceCount() == 1)
            return kept.action.get();
    // Captures a plain pointer, because a counted one would form a loop: the manager holds the
    // kept timer, and the timer would hold the manager.
    ActionInterval* timer = engine::Sequence::create(engine::DelayTime::create(duration),
                                                     engine::CallFunc::create([this] { timerCompleted(); }));
    if (timer && _rootTimers.size() < kKeptRootTimers)
        _rootTimers.push_back(RootTimer{sequenceId, duration, lumivex::RefPtr<ActionInterval>(timer)});
    return timer;
}

void QORAnimationManager::timerCompleted() {
    // Taken out first: the completion may play the next sequence, which sets its own.
    CompletionCallback completion;
    completion.swap(_timerCompletion);
    sequenceCompleted(completion);
}

void QORAnimationManager::runRootAction(Action* action) {
    action->setTag(kRootActionTag);
    _rootNode->runAction(action);
    // The node is stored next to the action so that the stop goes to the node that ran it, even if
    // _rootNode has changed since. The entry also holds a reference, so rootTimer cannot reuse
    // this timer until stopRootNodeActionSelf has emptied the list.
    _runningRootActions.emplace_back(_rootNode, lumivex::RefPtr<Action>(action));
}

void QORAnimationManager::runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration,
                                                                     const CompletionCallback& callback) {
    // An unknown name is dropped here without a log line, and the sequence now playing goes on
    // undisturbed.
    int sequenceId = getSequenceId(name);
    if (sequenceId == -1) return;
    runAnimationsForSequenceIdTweenDuration(sequenceId, tweenDuration, callback);
}

void QORAnimationManager::runAnimationsForSequenceNamed(const char* name) {
    runAnimationsForSequenceNamedTweenDuration(name, 0, nullptr);
}

void QORAnimationManager::runAnimations(const char* name) {
    runAnimationsForSequenceNamedTweenDuration(name, 0, nullptr);
}

void QORAnimationManager::runAnimations(const char* name, float tweenDuration) {
    runAnimationsForSequenceNamedTweenDuration(name, tweenDuration, nullptr);
}

void QORAnimationManager::runAnimations(int sequenceId, float tweenDuration) {
    runAnimationsForSequenceIdTweenDuration(sequenceId, tweenDuration, nullptr);
}

void QORAnimationManager::sequenceCompleted(const CompletionCallback& callback) {
    // The callback or the delegate may drop the last reference to this manager.
    lumivex::RefPtr<QORAnimationManager> keepAlive(this);
    // The name and the chained id are read before the running sequence is cleared, and the name is
    // copied because the calls below may start other sequences.
    std::string name = _runningSequence ? _runningSequence->getName() : std::string();
    int nextSequenceId = _runningSequence ? _runningSequence->getChainedSequenceId() : -1;
    // Cleared before anyone is told. If the callback or the delegate starts another sequence,
    // stopRootNodeActionSelf then finds nothing running and does not report this finished sequence
    // as stopped too.
    _runningSequence = nullptr;
    _completionCallback = nullptr;
    _lastCompletedSequenceName = name;

    // An id of -1 means that nothing follows; this is also the case when no sequence was running.
    if (nextSequenceId == -1) {
        if (callback) callback(_rootNode, AnimationCompleteType::Ended);
        if (_delegate) _delegate->completedAnimationSequenceNamed(name.c_str());
        return;
    }
    if (callback) callback(_rootNode, AnimationCompleteType::Chained);
    if (_delegate) {
        _delegate->completedAnimationAndPlayNextSequenceNamed(name.c_str());
        // The delegate is tested again because its first call may have removed it from the
        // manager.
        if (_delegate) _delegate->completedAnimationSequenceNamed(name.c_str());
    }
    // The same callback goes along to the next sequence. With A chained to B, and B to nothing, it
    // is called with Chained when A ends and with Ended when B ends. The chained start goes
    // through the normal stop, so it replaces whatever sequence the reports above may have
    // started.
    runAnimationsForSequenceIdTweenDuration(nextSequenceId, 0, callback);
}

void QORAnimationManager::stopRootNodeActionSelf() {
    lumivex::RefPtr<QORAnimationManager> keepAlive(this);
    // Everything is taken out first: the stop report may start another sequence, which must
    // find this one already stopped and must keep its own root actions.
    RootActionList stopped;
    // After both swaps the local list holds the running entries and the member holds the empty
    // spare buffer. The two buffers change places from one stop to the next, so starting root
    // actions need not allocate each time.
    stopped.swap(_spareRootActions);
    stopped.swap(_runningRootActions);
    QORSequence* running = _runningSequence;
    CompletionCallback callback;
    callback.swap(_completionCallback);
    _runningSequence = nullptr;

    // After a sequence has ended by itself nothing is running any more. The leftover root actions
    // are still stopped and released below, but no stop is reported.
    if (running) {
        std::string name = running->getName();
        if (callback) callback(_rootNode, AnimationCompleteType::Stopped);
        if (_delegate) _delegate->stopAnimationSequenceNamed(name.c_str());
    }
    for (auto& entry : stopped)
        entry.first->stopAction(entry.second.get());
    stopped.clear();
    // A sequence started from the stop report may itself have been stopped and left a spare
    // buffer; the larger of the two is kept.
    if (stopped.capacity() > _spareRootActions.capacity()) stopped.swap(_spareRootActions);
}

// Shows a sequence's first frame without playing it: no property lists, timer or channels are
// started, and no sequence is recorded as running. Nested scenes are posed this way by the
// "animation" case of setAnimatedProperty.
void QORAnimationManager::refreshStatusOnFirstFream(int sequenceId, float tweenDuration) {
    stopRootNodeActionSelf();
    resetAllChildrenAnimtion(sequenceId, tweenDuration, false);
}

// Puts each node that has an entry in _nodeSequences into the state of the sequence's start.
// Properties animated by the sequence take their first keyframe and, with run set, start their
// action list; the others return to their base value or base object, which undoes what an earlier
// sequence left behind.
void QORAnimationManager::resetAllChildrenAnimtion(int sequenceId, float tweenDuration, bool run) {
    auto& resetting = managersResetting();
    if (std::find(resetting.begin(), resetting.end(), this) != resetting.end()) {
        engine::log("QORAnimationManager: %s resets itself from one of its own base values; ignored",
                    _qorFileName.c_str());
        return;
    }
    lumivex::RefPtr<QORAnimationManager> keepAlive(this);
    resetting.push_back(this);

    // Copies throughout: setting a property can run a nested scene's manager and look up base
    // values, which may add entries to the maps walked here (never remove them, so the entries
    // themselves stay where they are). The copies go into lists kept between resets.
    std::vector<lumivex::RefPtr<Node>>& nodes = _resetNodes;
    nodes.clear();
    for (const auto& entry : _nodeSequences)
        nodes.emplace_back(entry.first);

    for (const lumivex::RefPtr<Node>& nodeRef : nodes) {
        Node* node = nodeRef.get();
        // Ends every action on the node, including those started by other code. It has to come
        // before the loop below, which starts the new ones.
        node->stopAllActions();

        std::vector<lumivex::RefPtr<QORSequenceProperty>>& properties = _resetProperties;
        properties.clear();
        // A node without a timeline for this sequence keeps an empty property list, so all its
        // base values are applied. The same happens for an id that no node knows.
        auto byNode = _nodeSequences.find(node);
        if (byNode != _nodeSequences.end()) {
            auto bySequence = byNode->second.find(sequenceId);
            if (bySequence != byNode->second.end())
                for (const auto& entry : bySequence->second)
                    properties.push_back(entry.second);
        }
        for (const auto& property : properties) {
            // The first frame is set before the list starts, since the list describes only the
            // changes from there. With a tween, the way to the first frame is an action of its own
            // that runs during the list's lead-in.
            setFirstFrame(node, property.get(), tweenDuration);
            if (run) runAction(node, property.get(), tweenDuration);
        }
        // Animated properties are left out of the base pass; otherwise the base value would
        // overwrite the first keyframe just set.
        auto animated = [&properties](const std::string& name) {
            for (const auto& property : properties)
                if (property->getName() == name) return true;
            return false;
        };

        if (const ValueMap* baseValues = getBaseValues(node)) {
            // Holds pointers into the base value map, not copies of the values, so the entries
            // must not move or vanish during the loop below. The lists are members, and the check
            // at the top keeps a second reset of this manager from refilling them while they are
            // being walked.
            _resetValues.clear();
            for (const auto& entry : *baseValues)
                if (!animated(entry.first)) _resetValues.emplace_back(&entry.first, &entry.second);
            for (const auto& entry : _resetValues)
                setAnimatedProperty(*entry.first, node, *entry.second, nullptr, tweenDuration);
        }
        // Base values that are objects, such as a sprite frame, come with an empty Value, as the
        // ones above come with a null object.
        if (const ObjectMap* objects = getObjects(node)) {
            _resetObjects.clear();
            for (const auto& entry : *objects)
                if (!animated(entry.first)) _resetObjects.emplace_back(&entry.first, entry.second);
            for (const auto& entry : _resetObjects)
                setAnimatedProperty(*entry.first, node, Value(), entry.second.get(), tweenDuration);
        }
    }
    nodes.clear();
    // Any new early exit after the push_back must also remove the entry, or all later resets of
    // this manager would be ignored.
    resetting.erase(std::find(resetting.begin(), resetting.end(), this));
}

// Stores the speed for wrappers built or reused later, then changes the ones already running. The
// walk covers the whole tree below the root, so the wrappers of nested scenes in it are changed as
// well, while their managers keep their own stored speed.
void QORAnimationManager::updateSpeed(float speed) {
    _animationSpeed = speed;
    if (!_rootNode) return;
    std::function<void(Node*)> walk = [&](Node* node) {
        for (Action* action : node->getActionsByTag(kPropertyActionTag))
            if (auto* wrapper = dynamic_cast<engine::Speed*>(action)) wrapper->setSpeed(speed);
        // The child list is copied so that the walk does not depend on the node's own container.
        engine::Vector<Node*> children = node->getChildren();
        for (Node* child : children)
            walk(child);
    };
    walk(_rootNode);
}

// --- one property -----------------------------------------------------------------------------

void QORAnimationManager::setFirstFrame(Node* node, QORSequenceProperty* property, float tweenDuration) {
    const std::string& name = property->getName();
    const auto& keyframes = property->getKeyframes();
    if (keyframes.empty()) {
        Value baseValue = getBaseValue(node, name);
        setAnimatedProperty(name, node, baseValue, getObject(node, name), tweenDuration);
        return;
    }
    // The first keyframe's value is shown at once, even if its time is later than 0; the action
    // list only waits until that time.
    QORKeyframe* first = keyframes.at(0);
    setAnimatedProperty(name, node, first->getValue(), first->getObject(), tweenDuration);
}

void QORAnimationManager::runAction(Node* node, QORSequenceProperty* property, float tweenDuration) {
    const auto& keyframes = property->getKeyframes();
    const size_t count = keyframes.size();
    if (count == 0) return;
    const std::string& name = property->getName();
    // These two act only at keyframes; their first keyframe is an action of its own.
    const bool instantAtKeyframes = name == "animation" || name == "frame";
    if (count == 1 && !instantAtKeyframes) return; // its value was set with the first frame

    // Position end points are computed from the parent's container size while the list is built,
    // so position lists are built anew for each run and never kept.
    const bool keep = name != "position";
    if (keep) {
        const auto kept = _keptPropertyActions.find(property);
        // A kept list is restarted only for the same node and the same tween, and only when the
        // map holds the sole reference. A count above 1 means that something else still uses the
        // action, so a fresh one is built and takes its place in the map.
        if (kept != _keptPropertyActions.end() && kept->second.node == node &&
            kept->second.tweenDuration == tweenDuration && kept->second.action->getReferenceCount() == 1) {
            kept->second.action->setSpeed(_animationSpeed); // a speed change may have reached it
            node->runAction(kept->second.action.get());
            return;
        }
    }

    engine::Vector<FiniteTimeAction*> actions;
    engine::ccb::appendDelayToFirstKeyframe(actions, keyframes, tweenDuration);
    if (instantAtKeyframes) {
        QORKeyframe* first = keyframes.at(0);
        // Passing the first keyframe as both ends gives a duration of 0, so the action fires as
        // soon as the lead-in delay is over.
        if (ActionInterval* action = getAction(first, first, name, node)) actions.pushBack(action);
    }
    // Easing belongs to the keyframe that a segment leaves, not to the one it reaches. A segment
    // that cannot be built is passed on as null.
    engine::ccb::appendSegments(actions, keyframes, [&](QORKeyframe* from, QORKeyframe* to) {
        ActionInterval* action = getAction(from, to, name, node);
        return action ? getEaseAction(action, from->getEasingType(), from->getEasingOpt()) : nullptr;
    });
    if (actions.empty()) return;

    auto* list = engine::Sequence::create(actions);
    auto* wrapper = list ? engine::Speed::create(list, _animationSpeed) : nullptr;
    if (!wrapper) return;
    wrapper->setTag(kPropertyActionTag);
    if (keep) _keptPropertyActions[property] = {node, tweenDuration, property, wrapper};
    node->runAction(wrapper);
}

// Builds the change from one keyframe to the next for one property. Only the end value is used,
// except for "frameIndex", since the other actions start from the node's current state. An unknown
// property is logged and gives null.
ActionInterval* QORAnimationManager::getAction(QORKeyframe* start, QORKeyframe* end,
                                               const std::string& propName, Node* node) {
    if (!end || !node) return nullptr;
    // Keyframes at 1.25 s and 2 s give 0.75 s. Without a start keyframe, as in a tweened set, the
    // end time is the whole duration.
    const float duration = end->getTime() - (start ? start->getTime() : 0.0f);
    const Value& value = end->getValue();

    if (propName == "rotation") return QORRotateTo::create(duration, value.asFloat());
    if (propName == "rotationX") return QORRotateXTo::create(duration, value.asFloat());
    if (propName == "rotationY") return QORRotateYTo::create(duration, value.asFloat());
    if (propName == "opacity") return engine::FadeTo::create(duration, value.asByte());
    if (propName == "color") return engine::TintTo::create(duration, colorOf(value));
    // Nothing lies between shown and hidden, so the segment waits for its full duration and
    // switches at the end keyframe. Sprite frames, skeleton animations and nested sequences work
    // the same way.
    if (propName == "visible") {
        FiniteTimeAction* change = value.asBool() ? static_cast<FiniteTimeAction*>(engine::Show::create())
                                                  : static_cast<FiniteTimeAction*>(engine::Hide::create());
        return afterDelay(duration, change);
    }
    if (propName == "displayFrame")
        return afterDelay(duration,
                          QORSetSpriteFrame::create(dynamic_cast<engine::SpriteFrame*>(end->getObject())));
    if (propName == "position")
        return engine::MoveTo::create(duration, absolutePosition(node, propName, value));
    if (propName == "scale") {
        Vec2 scale = pairOf(value);
        // The flag is the third entry of the base value, not of the keyframe. If it is 1, the pair
        // is multiplied by the resolution scale: (0.5, 1) at a scale of 2 becomes (1, 2).
        if (intItem(getBaseValue(node, propName).asValueVector(), 2) == 1) {
            const float resolution = QORReader::getResolutionScale();
            scale = Vec2(scale.x * resolution, scale.y * resolution);
        }
        return engine::ScaleTo::create(duration, scale.x, scale.y);
    }
    if (propName == "skew") {
        Vec2 skew = pairOf(value);
        return engine::SkewTo::create(duration, skew.x, skew.y);
    }
    if (propName == "frame") {
        // Both settings are copied into the callback, which runs later and then needs nothing from
        // the keyframe.
        std::string animation = textUnder(value, "animation");
        bool loop = boolUnder(value, "loop");
        return afterDelay(duration, engine::CallFuncN::create([animation, loop](Node* target) {
                              QORTimelineTargets::setSkeletonFrame(target, animation, loop,
                                                                   QORTimelineTargets::SkeletonMode::Play);
                          }));
    }
    if (propName == "animation") return afterDelay(duration, QORAnimation::create(value.asInt()));
    if (propName == "frameIndex") {
        // A tweened immediate set has no start keyframe: it holds the end index.
        int to = value.asByte();
        int from = start ? start->getValue().asByte() : to;
        return QORFrameIndexTo::create(duration, from, to);
    }
    if (auto particle = particlePairOfProperty(propName))
        return createParticlePairTo<QORParticleTargets>(*particle, duration, pairOf(value));

    engine::log("QORReader: Failed to create animation for property: %s", propName.c_str());
    return nullptr;
}

ActionInterval* QORAnimationManager::getEaseAction(ActionInterval* action, int easingType,
                                                   const float* easingOpt) {
    if (!action) return nullptr;
    // Tested before any easing type, so delayed instant actions are returned unchanged even for
    // INSTANT or an unknown type.
    if (dynamic_cast<engine::Sequence*>(action)) return action;
    static const float kNoOptions[QORKeyframe::kEasingOptCount] = {0, 0, 0, 0};
    // With the zeros in place, the makers and the Bezier case can read options without testing for
    // null.
    const float* options = easingOpt ? easingOpt : kNoOptions;

    if (easingType == QORKeyframe::INSTANT) return QOREaseInstant::create(action);
    if (easingType == QORKeyframe::LINEAR) return action;
    if (easingType == QORKeyframe::BEZIER) {
        EaseBezierByTimeAction* ease = EaseBezierByTimeAction::create(action);
        if (ease) ease->setBezierParamer(options[0], options[1], options[2], options[3]);
        return ease;
    }
    auto maker = engineEasings().find(easingType);
    if (maker != engineEasings().end()) return maker->second(action, options);
    engine::log("QORReader: Unknown easing type %d", easingType);
    return action;
}

// The coordinates come from the given value, but how to read them comes from the node's base
// value. For a value of (10, 20) and a base of {0, 0, 1, 0, 2}, the loader gets (10, 20) with 1, 0
// and 2; entries missing from the base count as 0.
Vec2 QORAnimationManager::absolutePosition(Node* node, const std::string& propName, const Value& value) {
    const ValueVector& base = getBaseValue(node, propName).asValueVector();
    return NodeLoader::getAbsolutePosition(1.0f, 1.0f, pairOf(value), intItem(base, 2), intItem(base, 3),
                                           intItem(base, 4), getContainerSize(node->getParent()));
}

void QORAnimationManager::setAnimatedProperty(const std::string& propName, Node* node, const Value& value,
                                              Ref* object, float tweenDuration, bool /*unused*/) {
    if (!node) return;
    // With a tween, the value becomes a temporary keyframe at tweenDuration, and the action that
    // getAction makes of it runs on the node. It has no speed wrapper, so updateSpeed does not
    // affect it. Without a tween, the value is set directly below.
    if (tweenDuration > 0) {
        lumivex::RefPtr<QORKeyframe> keyframe(QORKeyframe::create());
        keyframe->setObject(object);
        keyframe->setValue(value);
        keyframe->setTime(tweenDuration);
        keyframe->setEasingType(QORKeyframe::LINEAR);
        if (ActionInterval* action = getAction(nullptr, keyframe.get(), propName, node))
            node->runAction(action);
        return;
    }

    if (propName == "position") {
        node->setPosition(absolutePosition(node, propName, value));
    } else if (propName == "scale") {
        Vec2 scale = pairOf(value);
        QORReader::setRelativeScale(node, scale.x, scale.y,
                                    intItem(getBaseValue(node, propName).asValueVector(), 2), propName);
    } else if (propName == "skew") {
        Vec2 skew = pairOf(value);
        node->setSkewX(skew.x);
        node->setSkewY(skew.y);
    } else if (propName == "rotation") {
        node->setRotation(value.asFloat());
    } else if (propName == "rotationX") {
        node->setRotationSkewX(value.asFloat());
    } else if (propName == "rotationY") {
        node->setRotationSkewY(value.asFloat());
    } else if (propName == "opacity") {
        node->setOpacity(value.asByte());
    } else if (propName == "color") {
        node->setColor(colorOf(value));
    } else if (propName == "visible") {
        node->setVisible(value.asBool());
    } else if (propName == "displayFrame") {
        // Takes its value from object; the Value argument is not used for this property.
        QORTimelineTargets::setDisplayFrame(node, dynamic_cast<engine::SpriteFrame*>(object));
    } else if (propName == "frameIndex") {
        QORTimelineTargets::setFrameIndex(node, value.asByte());
    } else if (propName == "animation") {
        QORAnimationManager* manager = fromNode(node);
        if (!manager) return;
        int sequenceId = value.asInt();
        // Both -1 and -2 are replaced by the nested manager's own autoplay sequence. If that is -1
        // as well, the reset looks for a sequence with that id and, finding none, applies the base
        // values.
        if (sequenceId == -1 || sequenceId == -2) sequenceId = manager->getAutoPlaySequenceId();
        // The nested scene is only posed here. Playing it is left to the QORAnimation action that
        // getAction builds for an "animation" keyframe.
        manager->refreshStatusOnFirstFream(sequenceId, 0);
    } else if (propName == "frame") {
        // Poses the skeleton without looping; the action built for a "frame" keyframe is what
        // plays it, with the loop flag from the value.
        QORTimelineTargets::setSkeletonFrame(node, textUnder(value, "animation"), false,
                                             QORTimelineTargets::SkeletonMode::Pose);
    } else {
        if (auto particle = particlePairOfProperty(propName))
            QORTimelineTargets::setParticle(node, *particle, pairOf(value));
        else
            engine::log("unsupported property name is %s", propName.c_str());
    }
}

// --- the root's channels ----------------------------------------------------------------------

ActionInterval* QORAnimationManager::actionForCallbackChannel(QORSequenceProperty* channel) {
    if (!channel) return nullptr;
    engine::Vector<FiniteTimeAction*> actions;
    engine::ccb::appendChannelSteps(
        actions, channel->getKeyframes(), engine::ccb::ChannelClock::FromPrevious,
        [this](QORKeyframe* keyframe) -> FiniteTimeAction* {
            // The first entry is the handler or event name and the second says who receives it: 1
            // the root, 2 the owner, 3 an event. Any other number, or a missing one, adds no call.
            const ValueVector& value = keyframe->getValue().asValueVector();
            const std::string name = value.empty() ? std::string() : value[0].asString();
            const int targetType = intItem(value, 1);
            if (targetType == 1 || targetType == 2) {
                Ref* target = targetType == 1 ? static_cast<Ref*>(_rootNode) : _owner;
                if (!target || name.empty()) return nullptr;
                auto* resolver = dynamic_cast<QORSelectorResolver*>(target);
                if (!resolver) return nullptr;
                // Handlers are looked up while the channel is built, at the start of the sequence,
                // not when the keyframe is reached. A target that cannot resolve names, or does
                // not know this one, gets no call.
                QORCallFuncHandler handler = resolver->onResolveQORCCCallFuncSelector(target, name.c_str());
                if (!handler) return nullptr;
                if (targetType == 1) {
                    // The root runs its own channel: holding it for the action's whole life would
                    // keep it alive after it left the tree, so it is held only while its handler
                    // runs (the handler may remove it).
                    return engine::CallFuncN::create([target, handler](Node* node) {
                        lumivex::RefPtr<Ref> keep(target);
                        handler(node);
                    });
                }
                // The owner is not part of the tree that runs the action and may be released
                // before the keyframe fires: the action keeps it alive until it has fired. It
                // lets go then, since the owner usually holds the tree that holds the action.
                auto owner = std::make_shared<lumivex::RefPtr<Ref>>(target);
                return engine::CallFuncN::create([owner, handler](Node* node) {
                    // The pointer is shared, so moving the reference out empties it for every copy
                    // of this callback. It can therefore call the handler only once, which is why
                    // this channel has to be built anew for each run and must not be kept like the
                    // property lists.
                    lumivex::RefPtr<Ref> keep = std::move(*owner);
                    if (keep) handler(node);
                });
            }
            if (targetType == 3) {
                return engine::CallFunc::create([name] {
                    std::string data = name; // lives while the event is delivered
                    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                        kCallbackChannelEvent, &data);
                });
            }
            return nullptr;
        });
    return actions.empty() ? nullptr : engine::Sequence::create(actions);
}

ActionInterval* QORAnimationManager::actionForSoundChannel(QORSequenceProperty* channel) {
    if (!channel) return nullptr;
    engine::Vector<FiniteTimeAction*> actions;
    engine::ccb::appendChannelSteps(
        actions, channel->getKeyframes(), engine::ccb::ChannelClock::FromPrevious,
        [](QORKeyframe* keyframe) -> FiniteTimeAction* {
            const ValueVector& value = keyframe->getValue().asValueVector();
            const std::string soundFile = value.empty() ? std::string() : value[0].asString();
            // The entries after the file name are read as text and turned into numbers, and
            // missing ones are 0: with "0.5" as the only entry after the name, the sound gets 0.5,
            // 0 and 0.
            auto param = [&value](size_t index) {
                return index < value.size() ? numbertext::leadingFloating<float>(value[index].asString())
                                            : 0.0f;
            };
            return QORSoundEffect::actionWithSoundFile(soundFile, param(1), param(2), param(3));
        });
    return actions.empty() ? nullptr : engine::Sequence::create(actions);
}

// --- building without playing -----------------------------------------------------------------

ActionInterval* QORAnimationManager::getNodeAniByName(const char* sequenceName, Node* node,
                                                      const Vec2& offset) {
    // Builds a node's animation and returns it for the caller to run; nothing is started, and the
    // first frame is not set. The property lists play side by side, without the speed wrapper that
    // runAction adds.
    auto byNode = _nodeSequences.find(node);
    if (byNode == _nodeSequences.end()) return nullptr;
    engine::Vector<FiniteTimeAction*> lists;
    auto bySequence = byNode->second.find(getSequenceId(sequenceName));
    if (bySequence != byNode->second.end()) {
        for (const auto& entry : bySequence->second) {
            const std::string& name = entry.first;
            const auto& keyframes = entry.second->getKeyframes();
            // A single keyframe has no segment to play, and this applies to "animation" and
            // "frame" here too, unlike in runAction.
            if (keyframes.size() < 2) continue;
            engine::Vector<FiniteTimeAction*> actions;
            engine::ccb::appendDelayToFirstKeyframe(actions, keyframes);
            engine::ccb::appendSegments(actions, keyframes, [&](QORKeyframe* from, QORKeyframe* to) {
                ActionInterval* action;
                if (name == "position") {
                    const ValueVector& base = getBaseValue(node, name).asValueVector();
                    // Position gets its own branch because of the offset, which is added to every
                    // end point: a keyframe that resolves to (100, 50) with an offset of (10, 0)
                    // moves to (110, 50). The first move starts wherever the node is when the
                    // action runs.
                    Vec2 point = QORReader::getAbsolutePosition(
                        pairOf(to->getValue()), static_cast<QORReader::PositionType>(intItem(base, 2)),
                        getContainerSize(node->getParent()));
                    action = engine::MoveTo::create(to->getTime() - from->getTime(),
                                                    Vec2(point.x + offset.x, point.y + offset.y));
                } else {
                    action = getAction(from, to, name, node);
                }
                return action ? getEaseAction(action, from->getEasingType(), from->getEasingOpt()) : nullptr;
            });
            if (!actions.empty()) lists.pushBack(engine::Sequence::create(actions));
        }
    }
    return engine::Spawn::create(lists);
}

// --- kept, but nothing in the game invokes them -------------------------------------------------

void QORAnimationManager::setCallFunc(engine::CallFunc* callFunc, const std::string& callbackNamed) {
    // Erased first because emplace does not replace an existing entry. A null callFunc therefore
    // just removes the name.
    _keyframeCallFuncs.erase(callbackNamed);
    if (callFunc) _keyframeCallFuncs.emplace(callbackNamed, callFunc);
}

// Only records the pair; sequenceCompleted reports through its callback argument and the delegate
// and does not read these members.
void QORAnimationManager::setAnimationCompletedCallback(Ref* target, SEL_CallFunc callbackFunc) {
    _animationCompleteCallbackTarget = target;
    _animationCompleteCallbackFunc = callbackFunc;
}
