#pragma once
// Turns handler names of a scene file into callables of a target. A node loader asks the target
// of a block or control block (the document root or the file's owner) first, then the reader's
// fall-back resolver; the timeline player asks the target of a callback keyframe.
//
// A handler is empty when the name is not the target's: callers test it before binding.

#include <functional>
#include <string>

namespace engine {
class Ref;
class Node;
} // namespace engine

// A menu item's activation, with the sender.
using QORMenuHandler = std::function<void(engine::Ref* sender)>;
// A callback keyframe, with the node that runs the timeline.
using QORCallFuncHandler = std::function<void(engine::Node* node)>;
// An engine control's event, with the sender and the control event (a bit of the control's
// event mask).
using QORControlHandler = std::function<void(engine::Ref* sender, int controlEvent)>;

class QORSelectorResolver {
public:
    virtual ~QORSelectorResolver() = default;
    virtual QORMenuHandler onResolveQORCCMenuItemSelector(engine::Ref* target, const char* selectorName) = 0;
    virtual QORCallFuncHandler onResolveQORCCCallFuncSelector(engine::Ref* /*target*/,
                                                              const char* /*selectorName*/) {
        return nullptr;
    }
    virtual QORControlHandler onResolveQORCCControlSelector(engine::Ref* target,
                                                            const char* selectorName) = 0;
};
