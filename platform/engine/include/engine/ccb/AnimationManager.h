#pragma once
// The timeline player of one document root (a file's root or a sub-file's root): it holds the
// file's sequences, every node's animated properties, base values and objects, and plays a
// sequence by name or id.
//
// Playing a sequence: stop what the player started before; put every animated node at the
// sequence's first frame (nodes the sequence does not animate go back to their base values);
// start one action list per animated property on its node; and start on the root node a timer
// for the sequence's length plus the actions of its callback and sound channels. When the
// timer ends the player records the sequence as completed, tells its delegate and its
// completion callback, and starts the chained sequence, if any.
//
// Extension: the per-property action lists and the completion timer pass through
// wrapPropertyAction / wrapCompletionAction before they run (a derived player can wrap them,
// say in a speed action); getAction, setAnimatedProperty and createSoundAction can be
// overridden for more properties and another sound body; getNodeSequences and the base-value
// accessors expose the tables.

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/Action.h"
#include "engine/ActionInterval.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Value.h"
#include "engine/Vector.h"
#include "engine/ccb/RefHolder.h"
#include "engine/ccb/TimelineSequence.h"

namespace engine {
namespace ccb {

class AnimationManagerDelegate;

class AnimationManager : public Ref {
public:
    // Tag of every action the player starts on the root node (timer and channels).
    static constexpr int kRootActionTag = 0x63636274;

    using PropertyMap = std::map<std::string, RefHolder<SequenceProperty>>;
    using SequenceMap = std::map<int, PropertyMap>; // sequence id -> animated properties
    using NodeSequenceMap = std::map<Node*, SequenceMap>;

    static AnimationManager* create();
    AnimationManager();
    ~AnimationManager() override;
    virtual bool init();

    // --- sequences ------------------------------------------------------------------------
    const Vector<TimelineSequence*>& getSequences() const { return _sequences; }
    void addSequence(TimelineSequence* sequence) { _sequences.pushBack(sequence); }
    TimelineSequence* getSequence(int sequenceId) const; // first with that id, or none
    int getSequenceId(const std::string& name) const;    // -1 when none has that name
    float getSequenceDuration(const std::string& name) const;
    int getAutoPlaySequenceId() const { return _autoPlaySequenceId; }
    void setAutoPlaySequenceId(int id) { _autoPlaySequenceId = id; }
    std::string getRunningSequenceName() const; // "" when idle
    const std::string& getLastCompletedSequenceName() const { return _lastCompletedSequenceName; }

    // --- the tree -------------------------------------------------------------------------
    Node* getRootNode() const { return _rootNode; } // not retained
    void setRootNode(Node* root) { _rootNode = root; }
    Ref* getOwner() const { return _owner; } // not retained
    void setOwner(Ref* owner) { _owner = owner; }
    const Size& getRootContainerSize() const { return _rootContainerSize; }
    void setRootContainerSize(const Size& size) { _rootContainerSize = size; }
    // The size that positions and sizes of a node's children refer to: the node's content
    // size, or the root container size for no node.
    Size getContainerSize(Node* node) const;
    // The player stored as a node's user object, or none.
    static AnimationManager* fromNode(Node* node);

    // --- per-node tables, filled by the reader and the loaders ------------------------------
    NodeSequenceMap& getNodeSequences() { return _nodeSequences; }
    void addNode(Node* node, const SequenceMap& sequences);
    void setBaseValue(const Value& value, Node* node, const std::string& propertyName);
    const Value& getBaseValue(Node* node, const std::string& propertyName) const; // Value::Null if none
    void setObject(Ref* object, Node* node, const std::string& propertyName);
    Ref* getObject(Node* node, const std::string& propertyName) const;
    // A sub-file root taking its host's place takes over the host's tables.
    void moveAnimationsFromNode(Node* from, Node* to);

    // --- listeners ------------------------------------------------------------------------
    AnimationManagerDelegate* getDelegate() const { return _delegate; }
    // Not retained (an owner that is the delegate usually holds the player): clear it before
    // the delegate goes.
    void setDelegate(AnimationManagerDelegate* delegate);
    // Called with the sequence's name after each completed sequence (after the delegate).
    void setAnimationCompletedCallback(const std::function<void(const std::string&)>& callback) {
        _completedCallback = callback;
    }

    // --- playing --------------------------------------------------------------------------
    void runAnimationsForSequenceNamed(const std::string& name);
    void runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween);
    // An id no sequence has stops the root's timeline actions and resets the nodes, and
    // starts nothing else (the running-sequence record keeps its value).
    virtual void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tween);
    // Stops the running sequence's timer and channels (no completion is reported).
    void stopRunningSequence();

    // --- building blocks ----------------------------------------------------------------------
    // The action of one keyframe segment (start may be none: from the node's current value);
    // none, with a log line, for a property without an action.
    virtual ActionInterval* getAction(Keyframe* start, Keyframe* end, const std::string& propertyName,
                                      Node* node);
    virtual ActionInterval* getEaseAction(ActionInterval* action, int easingType, float easingOption);
    // Sets a property at once (tween 0) or tweens to it over the tween.
    virtual void setAnimatedProperty(const std::string& propertyName, Node* node, const Value& value,
                                     Ref* object, float tween);
    virtual FiniteTimeAction* actionForCallbackChannel(SequenceProperty* channel);
    virtual FiniteTimeAction* actionForSoundChannel(SequenceProperty* channel);
    // The action a sound keyframe plays: the sound player when one is set, else the file once
    // through the engine's audio engine at the keyframe's gain.
    virtual FiniteTimeAction* createSoundAction(const std::string& file, float pitch, float pan, float gain);
    // The action list of a property with two or more keyframes, just before it runs on node.
    virtual Action* wrapPropertyAction(ActionInterval* actions, Node* node);
    // The completion timer, just before it runs on the root node.
    virtual Action* wrapCompletionAction(ActionInterval* timer);
    // A position keyframe value [x, y] made absolute with the node's base position type and
    // the container of its parent.
    Vec2 absolutePosition(Node* node, const Value& value) const;

    // Where sound keyframes go instead of the audio engine: file, pitch, pan, gain.
    // Process-wide; none (the default) means the audio engine.
    using SoundPlayer = std::function<void(const std::string&, float, float, float)>;
    static void setSoundPlayer(const SoundPlayer& player);
    static const SoundPlayer& getSoundPlayer();

protected:
    virtual void sequenceCompleted();
    void stopRootActions(); // the timer and channels of the running sequence
    void holdNode(Node* node);
    void setFirstFrame(Node* node, SequenceProperty* property, float tween);
    void runAction(Node* node, SequenceProperty* property, float tween);
    void resetNodes(int sequenceId, float tween);

    Ref* _owner = nullptr;
    Vector<TimelineSequence*> _sequences;
    NodeSequenceMap _nodeSequences;
    std::map<Node*, std::map<std::string, Value>> _baseValues;
    std::map<Node*, std::map<std::string, RefHolder<Ref>>> _objects;
    std::set<Node*> _heldNodes; // retained: the animated nodes but the root
    int _autoPlaySequenceId = -1;
    Node* _rootNode = nullptr;
    Size _rootContainerSize;
    AnimationManagerDelegate* _delegate = nullptr;
    TimelineSequence* _runningSequence = nullptr; // retained
    Vector<Action*> _rootActions;                 // what the running sequence started on the root
    std::string _lastCompletedSequenceName;
    std::function<void(const std::string&)> _completedCallback;
};

} // namespace ccb
} // namespace engine
