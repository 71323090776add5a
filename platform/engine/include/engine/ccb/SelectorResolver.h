#pragma once
// Turns handler names of a scene file into callables of a target (the document root or the
// reader's owner). Mixed into the object that owns the handlers; the reader finds it by a
// run-time type test of the target. An empty function (a null member function for controls)
// means "no such handler".

#include <functional>
#include <string>

#include "engine/Control.h"
#include "engine/Ref.h"

namespace engine {
class Node;
namespace ccb {

using MenuHandler = std::function<void(Ref* sender)>;
// A member function of the target, as the engine's controls register them
// (Control::handler(&Owner::onPress)).
using ControlHandler = Control::Handler;
using CallFuncHandler = std::function<void(Node* node)>;

class SelectorResolver {
public:
    virtual ~SelectorResolver() = default;
    // A menu item's activation ("block" properties).
    virtual MenuHandler onResolveMenuItemSelector(Ref* target, const std::string& selectorName) = 0;
    // A control's events ("ccControl" properties).
    virtual ControlHandler onResolveControlSelector(Ref* target, const std::string& selectorName) = 0;
    // A callback keyframe of a timeline; called with the node that runs the timeline.
    virtual CallFuncHandler onResolveCallFuncSelector(Ref* target, const std::string& selectorName);
};

} // namespace ccb
} // namespace engine
