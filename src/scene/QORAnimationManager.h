#pragma once
// The timeline player of one document root (a scene file's root or a sub-scene's root). The
// reader fills it while it builds the tree: the file's sequences and autoplay id, every
// animated node's properties per sequence, the base values and objects of animated properties,
// the root node and the owner. After the read it is the root's user object.

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ActionInterval.h"
#include "engine/InstantActions.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Speed.h"
#include "engine/Value.h"
#include "engine/Vector.h"
#include "scene/QORSequence.h"
#include "scene/QORSequenceProperty.h"
#include "scene/RefPtr.h"

class QORAnimationManagerDelegate;
class QORKeyframe;

// Second argument of a completion callback.
enum class AnimationCompleteType : int {
    Chained = 0, // reached its end, a chained sequence follows
    Ended = 1,   // reached its end, nothing follows
    Stopped = 2, // stopped before its end
};

class QORAnimationManager : public engine::Ref, public engine::NodeDestroyObserver {
public:
    // The root may go first (a failed read, or the manager still in the autorelease pool).
    void onNodeDestroyed(engine::Node* node) override {
        if (node == _rootNode) _rootNode = nullptr;
    }

    // Property name -> the property's keyframes in one sequence.
    using PropertyMap = std::unordered_map<std::string, lumivex::RefPtr<QORSequenceProperty>>;
    // Sequence id -> the properties that sequence animates on one node.
    using SequencePropertyMaps = std::unordered_map<int, PropertyMap>;
    using NodeSequenceMap = std::unordered_map<engine::Node*, SequencePropertyMaps>;
    using ObjectMap = std::unordered_map<std::string, lumivex::RefPtr<engine::Ref>>;
    using CompletionCallback = std::function<void(engine::Node*, AnimationCompleteType)>;

    static QORAnimationManager* create();
    QORAnimationManager();
    ~QORAnimationManager() override;
    virtual bool init();

    virtual float getAnimationSpeed() const { return _animationSpeed; }
    virtual void setAnimationSpeed(float speed) { _animationSpeed = speed; }

    // The manager of a document root: the node's user object when it is one.
    static QORAnimationManager* fromNode(engine::Node* node);

    // --- what the reader fills ----------------------------------------------------------
    // Target of owner callbacks; not retained.
    engine::Ref* getOwner() const { return _owner; }
    void setOwner(engine::Ref* owner) { _owner = owner; }

    engine::Vector<QORSequence*>& getSequences() { return _sequences; }
    const engine::Vector<QORSequence*>& getSequences() const { return _sequences; }
    void setSequences(const engine::Vector<QORSequence*>& sequences) { _sequences = sequences; }
    // The first sequence with the id, or none.
    QORSequence* getSequence(int sequenceId) const;
    // The id of the first sequence with exactly that name; -1 when none.
    int getSequenceId(const char* name) const;
    // Seconds; 0 when no sequence has the name.
    float getSequenceDuration(const char* name) const;

    // -1: nothing plays after the read.
    int getAutoPlaySequenceId() const { return _autoPlaySequenceId; }
    void setAutoPlaySequenceId(int sequenceId) { _autoPlaySequenceId = sequenceId; }

    // The document root; not retained.
    engine::Node* getRootNode() const { return _rootNode; }
    void setRootNode(engine::Node* node);

    const engine::Size& getRootContainerSize() const { return _rootContainerSize; }
    void setRootContainerSize(const engine::Size& size) { _rootContainerSize = size; }
    // The size that positions and sizes of the node's children refer to: the node's content
    // size, or the root container size for the document root (no parent).
    engine::Size getContainerSize(engine::Node* node) const;

    void setBaseValue(const engine::Value& value, engine::Node* node, const std::string& propName);
    // A name not stored yet is entered with an empty value.
    const engine::Value& getBaseValue(engine::Node* node, const std::string& propName);
    // Retains the object and releases one stored before under the name.
    void setObject(engine::Ref* object, engine::Node* node, const std::string& propName);
    engine::Ref* getObject(engine::Node* node, const std::string& propName) const;
    // Every base value and object stored for a node (none when the node has no entry).
    const engine::ValueMap* getBaseValues(engine::Node* node) const;
    const ObjectMap* getObjects(engine::Node* node) const;

    // Copies the node's sequence -> properties table in (replacing an earlier one).
    void addNode(engine::Node* node, const SequencePropertyMaps& sequences);
    const NodeSequenceMap& getNodeSequences() const { return _nodeSequences; }
    // Base values, objects and sequences of "from" replace those of "to" (when "from" has any)
    // and leave "from"; used when a sub-scene root takes the place of its host.
    void moveAnimationsFromNode(engine::Node* from, engine::Node* to);

    void setQORFileName(const std::string& fileName) { _qorFileName = fileName; }
    const std::string& getQORFileName() const { return _qorFileName; }
    void setDocumentControllerName(const std::string& name) { _documentControllerName = name; }
    const std::string& getDocumentControllerName() const { return _documentControllerName; }

    void addDocumentCallbackName(const std::string& name);
    void addDocumentCallbackNode(engine::Node* node);
    void addDocumentCallbackControlEvents(int controlEvents);
    void addDocumentOutletName(const std::string& name);
    void addDocumentOutletNode(engine::Node* node);
    const engine::ValueVector& getDocumentCallbackNames() const { return _documentCallbackNames; }
    const engine::Vector<engine::Node*>& getDocumentCallbackNodes() const { return _documentCallbackNodes; }
    const engine::ValueVector& getDocumentCallbackControlEvents() const {
        return _documentCallbackControlEvents;
    }
    const engine::ValueVector& getDocumentOutletNames() const { return _documentOutletNames; }
    const engine::Vector<engine::Node*>& getDocumentOutletNodes() const { return _documentOutletNodes; }
    const engine::ValueVector& getKeyframeCallbacks() const { return _keyframeCallbacks; }

    void debug() {}

    // --- playing ----------------------------------------------------------------------------
    // Retained while set when the delegate is an engine object.
    QORAnimationManagerDelegate* getDelegate() const { return _delegate; }
    void setDelegate(QORAnimationManagerDelegate* delegate);

    // Stops what this manager started, puts every animated node into the sequence's first frame
    // (nodes it does not animate back to their base values), starts one action list per
    // animated property and, on the root, the completion timer and the callback and sound
    // channels. The tween delays all of it. An id that no sequence has only logs.
    void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration,
                                                 const CompletionCallback& callback);
    // By name: a name that no sequence has does nothing at all.
    void runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration,
                                                    const CompletionCallback& callback);
    void runAnimationsForSequenceNamed(const char* name);
    void runAnimations(const char* name);
    void runAnimations(const char* name, float tweenDuration);
    void runAnimations(int sequenceId, float tweenDuration);
    // The end of the running sequence (run by its timer): reports and plays the chained one.
    void sequenceCompleted(const CompletionCallback& callback);
    // Stops the running sequence, reporting it as stopped, and the actions it started on the
    // root. Property lists keep running until the next sequence starts.
    void stopRootNodeActionSelf();
    // Stops the running sequence and shows the first frame of another without playing it.
    void refreshStatusOnFirstFream(int sequenceId, float tweenDuration);
    void resetAllChildrenAnimtion(int sequenceId, float tweenDuration, bool run);
    // The speed of every running property list of the root and its descendants, and of lists
    // started later.
    void updateSpeed(float speed);

    // Name of the running sequence; none when idle.
    const char* getRunningSequenceName() const;
    const std::string& getLastCompletedSequenceName() const { return _lastCompletedSequenceName; }

    // --- building without playing -------------------------------------------------------------
    // The action of one segment of a property (none for a property no action animates).
    engine::ActionInterval* getAction(QORKeyframe* start, QORKeyframe* end, const std::string& propName,
                                      engine::Node* node);
    // The segment eased by the keyframe easing type with its options (null options read as 0).
    engine::ActionInterval* getEaseAction(engine::ActionInterval* action, int easingType,
                                          const float* easingOpt);
    // Sets a property at once, or with a tween above 0 over that many seconds.
    void setAnimatedProperty(const std::string& propName, engine::Node* node, const engine::Value& value,
                             engine::Ref* object, float tweenDuration, bool unused = false);
    engine::ActionInterval* actionForCallbackChannel(QORSequenceProperty* channel);
    engine::ActionInterval* actionForSoundChannel(QORSequenceProperty* channel);
    void setFirstFrame(engine::Node* node, QORSequenceProperty* property, float tweenDuration);
    void runAction(engine::Node* node, QORSequenceProperty* property, float tweenDuration);
    // The node's property lists of a sequence as one spawn, positions offset; not started.
    engine::ActionInterval* getNodeAniByName(const char* sequenceName, engine::Node* node,
                                             const engine::Vec2& offset);

    // --- kept, but nothing in the game invokes them ------------------------------------------
    using SEL_CallFunc = void (engine::Ref::*)();
    void setCallFunc(engine::CallFunc* callFunc, const std::string& callbackNamed);
    void setAnimationCompletedCallback(engine::Ref* target, SEL_CallFunc callbackFunc);

private:
    engine::Ref* _owner = nullptr;
    float _animationSpeed = 1.0f;
    engine::Vector<QORSequence*> _sequences;
    NodeSequenceMap _nodeSequences;
    std::unordered_map<engine::Node*, engine::ValueMap> _baseValues;
    std::unordered_map<engine::Node*, ObjectMap> _objects;
    int _autoPlaySequenceId = 0;
    engine::Node* _rootNode = nullptr;
    engine::Size _rootContainerSize;
    QORAnimationManagerDelegate* _delegate = nullptr;
    QORSequence* _runningSequence = nullptr; // held by _sequences
    CompletionCallback _completionCallback;
    engine::ValueVector _documentOutletNames;
    engine::Vector<engine::Node*> _documentOutletNodes;
    engine::ValueVector _documentCallbackNames;
    engine::Vector<engine::Node*> _documentCallbackNodes;
    engine::ValueVector _documentCallbackControlEvents;
    engine::ValueVector _keyframeCallbacks;
    std::string _documentControllerName;
    std::string _lastCompletedSequenceName;
    std::string _qorFileName;

    // The tagged actions the running sequence started on the root, to stop them again, in the
    // order they were started; the spare list's storage is taken by the next stop.
    using RootActionList = std::vector<std::pair<engine::Node*, lumivex::RefPtr<engine::Action>>>;
    RootActionList _runningRootActions;
    RootActionList _spareRootActions;
    // Completion timers of earlier plays, kept for the next play of the same sequence: a timer
    // that nothing else holds has finished or was stopped and may run again. Bullets and
    // enemies play their short timelines many times a second.
    struct RootTimer {
        int sequenceId = -1;
        float duration = 0;
        lumivex::RefPtr<engine::ActionInterval> action;
    };
    static constexpr size_t kKeptRootTimers = 8;
    std::vector<RootTimer> _rootTimers;
    // The completion callback of the play whose timer runs (only one runs at a time).
    CompletionCallback _timerCompletion;
    // Scratch of resetAllChildrenAnimtion, which never runs twice at once on one manager.
    std::vector<lumivex::RefPtr<engine::Node>> _resetNodes;
    std::vector<lumivex::RefPtr<QORSequenceProperty>> _resetProperties;
    std::vector<std::pair<const std::string*, const engine::Value*>> _resetValues;
    std::vector<std::pair<const std::string*, lumivex::RefPtr<engine::Ref>>> _resetObjects;

    // The actions a property's keyframes were built into on a node, kept for its next play:
    // an action that nothing else holds has finished or was stopped and may run again. Hit
    // flashes play on every hit. A position's actions are made anew each play (they depend on
    // the parent's size at the time).
    struct KeptPropertyAction {
        engine::Node* node = nullptr;
        float tweenDuration = 0;
        lumivex::RefPtr<QORSequenceProperty> property;
        lumivex::RefPtr<engine::Speed> action;
    };
    std::unordered_map<const QORSequenceProperty*, KeptPropertyAction> _keptPropertyActions;

    engine::ActionInterval* rootTimer(int sequenceId, float duration);
    void timerCompleted();
    std::unordered_map<std::string, lumivex::RefPtr<engine::CallFunc>> _keyframeCallFuncs;
    lumivex::RefPtr<engine::Ref> _animationCompleteCallbackTarget;
    SEL_CallFunc _animationCompleteCallbackFunc = nullptr;

    void runRootAction(engine::Action* action);
    engine::Vec2 absolutePosition(engine::Node* node, const std::string& propName,
                                  const engine::Value& value);
};
