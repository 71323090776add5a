// The timeline player's playing: first frames, per-property action lists, channels, the
// completion timer and chaining.
#include <functional>
#include <set>
#include <unordered_map>

#include "engine/ActionEase.h"
#include "engine/ActionManager.h"
#include "engine/AppearanceActions.h"
#include "engine/AudioEngine.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/MotionActions.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TransformActions.h"
#include "engine/ccb/AnimationManager.h"
#include "engine/ccb/AnimationManagerDelegate.h"
#include "engine/ccb/EaseInstant.h"
#include "engine/ccb/Format.h"
#include "engine/ccb/Keyframe.h"
#include "engine/ccb/KeyframeTrack.h"
#include "engine/ccb/Reader.h"
#include "engine/ccb/SelectorResolver.h"
#include "engine/ccb/SetSpriteFrame.h"
#include "engine/ccb/TimelineRotateTo.h"

namespace engine {
namespace ccb {
namespace {

using SegmentBuilder =
    std::function<ActionInterval*(const AnimationManager&, Keyframe* end, float duration, Node* node)>;
using ImmediateSetter =
    std::function<void(const AnimationManager&, Node* node, const Value& value, Ref* object)>;

// Missing items count as 0, so [2] gives (2, 0) and a value that is no list gives (0, 0).
Vec2 pairOf(const Value& value) {
    const ValueVector& list = value.asValueVector();
    return Vec2(list.size() > 0 ? list[0].asFloat() : 0.0f, list.size() > 1 ? list[1].asFloat() : 0.0f);
}

// A missing channel is 0, so a value that is no map gives black.
Color3B colorOf(const Value& value) {
    const ValueMap& map = value.asValueMap();
    auto channel = [&map](const char* key) {
        auto it = map.find(key);
        return it == map.end() ? static_cast<uint8_t>(0) : it->second.asByte();
    };
    return Color3B(channel("r"), channel("g"), channel("b"));
}

// The scale a "scale" keyframe reaches: its pair, times the resolution scale when the node's
// own property asks for it.
Vec2 scaleOf(const AnimationManager& player, Node* node, const Value& value) {
    Vec2 scale = pairOf(value);
    // The scale type is read from the base value, because the keyframe is used only as a pair.
    // With a base of [1, 1, MultiplyResolution], a keyframe of [2, 3] and a resolution scale of
    // 1.5, the result is (3, 4.5).
    const ValueVector& base = player.getBaseValue(node, "scale").asValueVector();
    if (base.size() > 2 && base[2].asInt() == static_cast<int>(ScaleType::MultiplyResolution))
        scale = Vec2(scale.x * Reader::getResolutionScale(), scale.y * Reader::getResolutionScale());
    return scale;
}

// Maps a property name to the code that builds the action for one segment. A builder gets only the
// end keyframe, so the movement starts from whatever state the node is in; setFirstFrame therefore
// has to place the node beforehand. The names match those in immediateSetters, and a new property
// needs an entry in both tables to work with and without a tween.
const std::unordered_map<std::string, SegmentBuilder>& segmentBuilders() {
    static const std::unordered_map<std::string, SegmentBuilder> builders = {
        {"rotation",
         [](const AnimationManager&, Keyframe* end, float d, Node*) -> ActionInterval* {
             return TimelineRotateTo::create(d, end->getValue().asFloat());
         }},
        {"rotationX",
         [](const AnimationManager&, Keyframe* end, float d, Node*) -> ActionInterval* {
             return TimelineRotateTo::create(d, end->getValue().asFloat(), TimelineRotateTo::Axis::SkewX);
         }},
        {"rotationY",
         [](const AnimationManager&, Keyframe* end, float d, Node*) -> ActionInterval* {
             return TimelineRotateTo::create(d, end->getValue().asFloat(), TimelineRotateTo::Axis::SkewY);
         }},
        {"opacity",
         [](const AnimationManager&, Keyframe* end, float d, Node*) -> ActionInterval* {
             return FadeTo::create(d, end->getValue().asByte());
         }},
        {"color",
         [](const AnimationManager&, Keyframe* end, float d, Node*) -> ActionInterval* {
             return TintTo::create(d, colorOf(end->getValue()));
         }},
        {"visible",
         [](const AnimationManager&, Keyframe* end, float d, Node*) -> ActionInterval* {
             // Visibility has no values in between: the node waits out the segment and flips at
             // its end. With true at 0 s and false at 2 s, it is hidden at 2 s.
             FiniteTimeAction* flip = end->getValue().asBool()
                                          ? static_cast<FiniteTimeAction*>(Show::create())
                                          : static_cast<FiniteTimeAction*>(Hide::create());
             return engine::Sequence::createWithTwoActions(DelayTime::create(d), flip);
         }},
        {"displayFrame",
         [](const AnimationManager&, Keyframe* end, float d, Node*) -> ActionInterval* {
             return engine::Sequence::createWithTwoActions(
                 DelayTime::create(d), SetSpriteFrame::create(dynamic_cast<SpriteFrame*>(end->getObject())));
         }},
        {"position",
         [](const AnimationManager& player, Keyframe* end, float d, Node* node) -> ActionInterval* {
             // The target is worked out when the action is built, so a container resized during
             // the movement does not shift it.
             return MoveTo::create(d, player.absolutePosition(node, end->getValue()));
         }},
        {"scale",
         [](const AnimationManager& player, Keyframe* end, float d, Node* node) -> ActionInterval* {
             Vec2 scale = scaleOf(player, node, end->getValue());
             return ScaleTo::create(d, scale.x, scale.y);
         }},
        {"skew",
         [](const AnimationManager&, Keyframe* end, float d, Node*) -> ActionInterval* {
             Vec2 skew = pairOf(end->getValue());
             return SkewTo::create(d, skew.x, skew.y);
         }},
    };
    return builders;
}

// The counterpart of segmentBuilders for a tween of 0: writes the value to the node at once,
// without an action. Only displayFrame uses the object; the others read the value.
const std::unordered_map<std::string, ImmediateSetter>& immediateSetters() {
    static const std::unordered_map<std::string, ImmediateSetter> setters = {
        {"displayFrame",
         [](const AnimationManager&, Node* node, const Value&, Ref* object) {
             auto* sprite = dynamic_cast<Sprite*>(node);
             auto* frame = dynamic_cast<SpriteFrame*>(object);
             // A node that is no sprite, or an object that is no frame, leaves the picture as it
             // was.
             if (sprite && frame) sprite->setSpriteFrame(frame);
         }},
        {"position", [](const AnimationManager& player, Node* node, const Value& value,
                        Ref*) { node->setPosition(player.absolutePosition(node, value)); }},
        {"scale",
         [](const AnimationManager& player, Node* node, const Value& value, Ref*) {
             Vec2 scale = scaleOf(player, node, value);
             node->setScaleX(scale.x);
             node->setScaleY(scale.y);
         }},
        {"skew",
         [](const AnimationManager&, Node* node, const Value& value, Ref*) {
             Vec2 skew = pairOf(value);
             node->setSkewX(skew.x);
             node->setSkewY(skew.y);
         }},
        {"rotation", [](const AnimationManager&, Node* node, const Value& value,
                        Ref*) { node->setRotation(value.asFloat()); }},
        {"rotationX", [](const AnimationManager&, Node* node, const Value& value,
                         Ref*) { node->setRotationSkewX(value.asFloat()); }},
        {"rotationY", [](const AnimationManager&, Node* node, const Value& value,
                         Ref*) { node->setRotationSkewY(value.asFloat()); }},
        {"opacity", [](const AnimationManager&, Node* node, const Value& value,
                       Ref*) { node->setOpacity(value.asByte()); }},
        {"color", [](const AnimationManager&, Node* node, const Value& value,
                     Ref*) { node->setColor(colorOf(value)); }},
        {"visible", [](const AnimationManager&, Node* node, const Value& value,
                       Ref*) { node->setVisible(value.asBool()); }},
    };
    return setters;
}

using EaseMaker = ActionInterval* (*)(ActionInterval*);

// Wraps the create method of each easing class in a function of one common type, so that they all
// fit into the table below.
template <class Ease> ActionInterval* makeEase(ActionInterval* action) {
    return Ease::create(action);
}

// Easings 8 to 34, in the order of their numbers.
constexpr EaseMaker kPlainEasings[] = {
    makeEase<EaseBounceIn>,
    makeEase<EaseBounceOut>,
    makeEase<EaseBounceInOut>,
    makeEase<EaseBackIn>,
    makeEase<EaseBackOut>,
    makeEase<EaseBackInOut>,
    makeEase<EaseSineIn>,
    makeEase<EaseSineOut>,
    makeEase<EaseSineInOut>,
    makeEase<EaseExponentialIn>,
    makeEase<EaseExponentialOut>,
    makeEase<EaseExponentialInOut>,
    makeEase<EaseCircleActionIn>,
    makeEase<EaseCircleActionOut>,
    makeEase<EaseCircleActionInOut>,
    makeEase<EaseQuadraticActionIn>,
    makeEase<EaseQuadraticActionOut>,
    makeEase<EaseQuadraticActionInOut>,
    makeEase<EaseCubicActionIn>,
    makeEase<EaseCubicActionOut>,
    makeEase<EaseCubicActionInOut>,
    makeEase<EaseQuarticActionIn>,
    makeEase<EaseQuarticActionOut>,
    makeEase<EaseQuarticActionInOut>,
    makeEase<EaseQuinticActionIn>,
    makeEase<EaseQuinticActionOut>,
    makeEase<EaseQuinticActionInOut>,
};
// Subtracted from an easing number to get its place in the table: 8 gives 0 and 10 gives 2,
// EaseBounceInOut. The table order has to follow the enum for this to hold.
constexpr int kFirstPlainEasing = static_cast<int>(EasingType::BounceIn);

} // namespace

void AnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
    runAnimationsForSequenceNamedTweenDuration(name, 0);
}

void AnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween) {
    int id = getSequenceId(name);
    // An unknown name changes nothing and what runs goes on, whereas an unknown id, below, still
    // stops the root actions and resets the nodes.
    if (id == -1) {
        engine::log("ccb: no sequence named '%s'", name.c_str());
        return;
    }
    runAnimationsForSequenceIdTweenDuration(id, tween);
}

// Starts a sequence in a fixed order: stop the old timer and channels, reset and start the nodes,
// then start the new timer and channels on the root, and finally record the sequence as running.
// The tween is the time in seconds the nodes take to reach their first frame.
void AnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tween) {
    if (!_rootNode) {
        engine::log("ccb: sequence %d has no root node to play on", sequenceId);
        return;
    }
    if (tween < 0) tween = 0;
    stopRootActions();
    // Has to come before anything is started on the root: it stops all actions of each node in the
    // table, and the root can be one of them, which would end the new timer too.
    resetNodes(sequenceId, tween);

    TimelineSequence* sequence = getSequence(sequenceId);
    if (!sequence) {
        // Stopped and reset as asked; the record of what ran last stays as it was.
        engine::log("ccb: no sequence with id %d", sequenceId);
        return;
    }
    // The player lives as long as the root it is the user object of, and the root as long as
    // it has actions; the destructor stops these in any case.
    ActionInterval* timer =
        engine::Sequence::createWithTwoActions(DelayTime::create(sequence->getDuration() + tween),
                                               CallFunc::create([this] { sequenceCompleted(); }));
    // The timer lasts the sequence plus the tween, so a 2 s sequence with a tween of 0.5 completes
    // after 2.5 s. The tag is set before wrapping, so an action wrapped around the timer does not
    // get it from here.
    timer->setTag(kRootActionTag);
    // The action that comes back is the one listed and run. If it is null no timer starts, and
    // then neither the completion callbacks nor the chained sequence follow from it.
    if (Action* run = wrapCompletionAction(timer)) {
        _rootActions.pushBack(run);
        _rootNode->runAction(run);
    }
    // The channels get no tween, so their clock starts now and not when the tween ends. They join
    // _rootActions so that stopRootActions ends them together with the timer.
    for (FiniteTimeAction* channel : {actionForCallbackChannel(sequence->getCallbackChannel()),
                                      actionForSoundChannel(sequence->getSoundChannel())}) {
        if (!channel) continue;
        channel->setTag(kRootActionTag);
        _rootActions.pushBack(channel);
        _rootNode->runAction(channel);
    }
    // sequenceCompleted returns at once while no sequence is recorded, so the timer's end has an
    // effect only after this line.
    assignRetained(_runningSequence, sequence);
}

void AnimationManager::stopRootActions() {
    Vector<Action*> actions;
    // The member list is emptied before the first removal, so the loop runs over a list of its
    // own. Without an action manager the list is still cleared.
    actions.swap(_rootActions);
    if (ActionManager* manager = Director::getInstance()->getActionManager())
        for (Action* action : actions)
            manager->removeAction(action);
}

// Stops the timer and the channels and drops the record, but leaves the property actions on the
// nodes running; those end in resetNodes or by themselves.
void AnimationManager::stopRunningSequence() {
    stopRootActions();
    safeRelease(_runningSequence);
}

// Runs when the timer ends. The name and the chained id are copied first, because dropping the
// record may free the sequence. The delegate is told before the completed callback, and the
// chained sequence comes last.
void AnimationManager::sequenceCompleted() {
    if (!_runningSequence) return;
    retain(); // the delegate may let go of the tree
    std::string name = _runningSequence->getName();
    int chained = _runningSequence->getChainedSequenceId();
    // Dropped before the callbacks, so that a sequence one of them starts can be told apart from
    // the one that has just ended.
    safeRelease(_runningSequence);
    // Only forgets the actions and takes none off the root, so channel steps later than the timer
    // still run.
    _rootActions.clear();
    _lastCompletedSequenceName = name;
    if (_delegate) _delegate->completedAnimationSequenceNamed(name);
    if (_completedCallback) _completedCallback(name);
    // A sequence started by a callback takes precedence over the chained one. A sequence chained
    // to its own id repeats without a pause, since the tween is 0.
    if (chained != -1 && !_runningSequence) runAnimationsForSequenceIdTweenDuration(chained, 0);
    // Balances the retain above and may delete this object, so no member may be touched after it.
    release();
}

// Puts each node in _nodeSequences into the starting state of the sequence. Animated properties
// get their first frame and their actions, the others go back to their base value or object. If
// the sequence animates only opacity, a base position is restored as well. With an id no node
// knows, all stored properties go back to base. Nodes that have base values but no sequence entry
// are not visited.
void AnimationManager::resetNodes(int sequenceId, float tween) {
    for (auto& entry : _nodeSequences) {
        Node* node = entry.first;
        // Also ends actions that other code started on the node, so nothing competes with the new
        // ones.
        node->stopAllActions();
        std::set<std::string> animated;
        auto sequence = entry.second.find(sequenceId);
        if (sequence != entry.second.end()) {
            PropertyMap properties = sequence->second; // held while actions are built
            for (auto& property : properties) {
                animated.insert(property.first);
                setFirstFrame(node, property.second, tween);
                runAction(node, property.second, tween);
            }
        }
        auto base = _baseValues.find(node);
        if (base != _baseValues.end()) {
            // The loop runs over a copy, so it stays valid if setting a property changes the
            // table.
            std::map<std::string, Value> values = base->second;
            for (const auto& value : values)
                if (!animated.count(value.first))
                    setAnimatedProperty(value.first, node, value.second, nullptr, tween);
        }
        auto objects = _objects.find(node);
        if (objects != _objects.end()) {
            std::map<std::string, RefHolder<Ref>> held = objects->second;
            // Objects come after the base values, so for a property stored in both tables the
            // object is applied last.
            for (const auto& object : held)
                if (!animated.count(object.first))
                    setAnimatedProperty(object.first, node, Value::Null, object.second, tween);
        }
    }
}

// Without keyframes the property falls back to its base value and object. A single keyframe is
// applied here and needs nothing more, as runAction adds actions only from two keyframes on.
void AnimationManager::setFirstFrame(Node* node, SequenceProperty* property, float tween) {
    const Vector<Keyframe*>& keyframes = property->getKeyframes();
    const std::string& name = property->getName();
    if (keyframes.empty()) {
        setAnimatedProperty(name, node, getBaseValue(node, name), getObject(node, name), tween);
        return;
    }
    Keyframe* first = keyframes.at(0);
    setAnimatedProperty(name, node, first->getValue(), first->getObject(), tween);
}

void AnimationManager::runAction(Node* node, SequenceProperty* property, float tween) {
    const Vector<Keyframe*>& keyframes = property->getKeyframes();
    if (keyframes.size() < 2) return;
    Vector<FiniteTimeAction*> actions;
    appendDelayToFirstKeyframe(actions, keyframes, tween);
    // Each segment is built from a pair of keyframes and eased by the settings of the one it
    // leaves, so the easing of a keyframe shapes the way to the next.
    const int segments = appendSegments(actions, keyframes, [&](Keyframe* from, Keyframe* to) {
        ActionInterval* segment = getAction(from, to, property->getName(), node);
        return segment ? getEaseAction(segment, from->getEasingType(), from->getEasingOpt()) : nullptr;
    });
    // Without a segment, for example when the property has no builder, there is nothing worth
    // running but the lead-in delay.
    if (segments == 0) return;
    if (Action* run = wrapPropertyAction(engine::Sequence::create(actions), node)) node->runAction(run);
}

// The duration is the distance between the two keyframes: from 1.5 s to 2 s gives 0.5 s. A null
// start counts as time 0, which setAnimatedProperty uses to get a movement as long as its tween.
// Returns null for a missing end or node and for an unknown property.
ActionInterval* AnimationManager::getAction(Keyframe* start, Keyframe* end, const std::string& propertyName,
                                            Node* node) {
    if (!end || !node) return nullptr;
    float duration = end->getTime() - (start ? start->getTime() : 0.0f);
    if (duration < 0) duration = 0; // keyframes out of order jump
    auto builder = segmentBuilders().find(propertyName);
    if (builder == segmentBuilders().end()) {
        engine::log("ccb: no animation for property '%s'", propertyName.c_str());
        return nullptr;
    }
    return builder->second(*this, end, duration, node);
}

ActionInterval* AnimationManager::getEaseAction(ActionInterval* action, int easingType, float easingOption) {
    // Segments for visible and displayFrame are sequences of a delay and a change. They stay
    // uneased, so the change comes at the time of the keyframe and not where a curve would put it.
    if (!action || dynamic_cast<engine::Sequence*>(action)) return action;
    // The rate easings take the option as it is. The elastic ones wait for the second switch,
    // because their period has to be checked first.
    switch (static_cast<EasingType>(easingType)) {
    case EasingType::Instant:
        return EaseInstant::create(action);
    case EasingType::Linear:
        return action;
    case EasingType::RateIn:
        return EaseIn::create(action, easingOption);
    case EasingType::RateOut:
        return EaseOut::create(action, easingOption);
    case EasingType::RateInOut:
        return EaseInOut::create(action, easingOption);
    default:
        break;
    }
    // A period of 0 or less has no curve; the engine's default stands in.
    float period = easingOption > 0 ? easingOption : tweenfunc::kDefaultElasticPeriod;
    switch (static_cast<EasingType>(easingType)) {
    case EasingType::ElasticIn:
        return EaseElasticIn::create(action, period);
    case EasingType::ElasticOut:
        return EaseElasticOut::create(action, period);
    case EasingType::ElasticInOut:
        return EaseElasticInOut::create(action, period);
    default:
        break;
    }
    int plain = easingType - kFirstPlainEasing;
    // Both ends are checked, since the number comes from the keyframe and is used as an index: 34
    // gives 26, the last entry, and 35 is refused. A refused number is logged and the action runs
    // without a curve, so the segment keeps its length.
    if (plain >= 0 && plain < static_cast<int>(sizeof kPlainEasings / sizeof kPlainEasings[0]))
        return kPlainEasings[plain](action);
    engine::log("ccb: unknown easing type %d", easingType);
    return action;
}

void AnimationManager::setAnimatedProperty(const std::string& propertyName, Node* node, const Value& value,
                                           Ref* object, float tween) {
    if (!node) return;
    // With a tween, a keyframe at that time and no start keyframe give an action from the present
    // state to the value. For visible and displayFrame this means that the change comes at the end
    // of the tween.
    if (tween > 0) {
        Keyframe* keyframe = Keyframe::create();
        keyframe->setObject(object);
        keyframe->setValue(value);
        keyframe->setTime(tween);
        keyframe->setEasingType(static_cast<int>(EasingType::Linear));
        if (ActionInterval* action = getAction(nullptr, keyframe, propertyName, node))
            node->runAction(action);
        return;
    }
    // Without a tween the property is written directly, so the node has the value before this
    // method returns and the segments that follow start from it.
    auto setter = immediateSetters().find(propertyName);
    if (setter == immediateSetters().end()) {
        engine::log("ccb: cannot set property '%s' from a timeline", propertyName.c_str());
        return;
    }
    setter->second(*this, node, value, object);
}

// Turns the callback keyframes into one timed sequence for the root. Each value is a list of the
// selector and the target type, for example ["onDone", type]. Targets and handlers are looked up
// now and not when the step is due, so a change of owner affects only sequences started later.
FiniteTimeAction* AnimationManager::actionForCallbackChannel(SequenceProperty* channel) {
    if (!channel) return nullptr;
    Vector<FiniteTimeAction*> actions;
    const int calls =
        appendChannelSteps(actions, channel->getKeyframes(), ChannelClock::FromLatest,
                           [this](Keyframe* keyframe) -> FiniteTimeAction* {
                               const ValueVector& value = keyframe->getValue().asValueVector();
                               std::string selector = value.size() > 0 ? value[0].asString() : std::string();
                               int targetType = value.size() > 1 ? value[1].asInt() : 0;
                               Ref* target = targetType == static_cast<int>(TargetType::DocumentRoot)
                                                 ? static_cast<Ref*>(_rootNode)
                                             : targetType == static_cast<int>(TargetType::Owner) ? _owner
                                                                                                 : nullptr;
                               auto* resolver = dynamic_cast<SelectorResolver*>(target);
                               // An unknown target type leaves the target null, the cast of null
                               // is null too, and the keyframe makes no call. An empty selector is
                               // passed over in the same way, without a log line.
                               if (!resolver || selector.empty()) return nullptr;
                               CallFuncHandler handler =
                                   resolver->onResolveCallFuncSelector(target, selector);
                               if (!handler) {
                                   engine::log("ccb: no callback '%s' on its target", selector.c_str());
                                   return nullptr;
                               }
                               return CallFuncN::create(handler);
                           });
    // Null instead of an empty sequence tells the caller that there is nothing to start.
    return calls > 0 ? engine::Sequence::create(actions) : nullptr;
}

FiniteTimeAction* AnimationManager::actionForSoundChannel(SequenceProperty* channel) {
    if (!channel) return nullptr;
    Vector<FiniteTimeAction*> actions;
    const int sounds =
        appendChannelSteps(actions, channel->getKeyframes(), ChannelClock::FromLatest,
                           [this](Keyframe* keyframe) -> FiniteTimeAction* {
                               const ValueVector& value = keyframe->getValue().asValueVector();
                               // A sound needs all four items, in the order file, pitch, pan,
                               // gain. A shorter list makes no sound.
                               if (value.size() < 4) return nullptr;
                               return createSoundAction(value[0].asString(), value[1].asFloat(),
                                                        value[2].asFloat(), value[3].asFloat());
                           });
    return sounds > 0 ? engine::Sequence::create(actions) : nullptr;
}

FiniteTimeAction* AnimationManager::createSoundAction(const std::string& file, float pitch, float pan,
                                                      float gain) {
    // The settings are captured by value, because the action fires after this call has returned.
    // The sound player is looked up only then, so setSoundPlayer also affects sequences that are
    // already running.
    return CallFunc::create([file, pitch, pan, gain] {
        if (const SoundPlayer& player = getSoundPlayer())
            player(file, pitch, pan, gain);
        else
            AudioEngine::play2d(file, false, gain); // the engine's effects have no pitch or pan
    });
}

// Gives runAction the chance to run something else in place of the finished property action. Here
// it passes through unchanged; a null result would start nothing on the node.
Action* AnimationManager::wrapPropertyAction(ActionInterval* actions, Node*) {
    return actions;
}

// The same kind of step for the completion timer. Whatever is returned has to let the timer reach
// its end, because the call at its end is what leads to sequenceCompleted.
Action* AnimationManager::wrapCompletionAction(ActionInterval* timer) {
    return timer;
}

} // namespace ccb
} // namespace engine
