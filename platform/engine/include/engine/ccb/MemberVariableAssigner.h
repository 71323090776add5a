#pragma once
// Receives the named nodes of a scene file (member bindings) and the custom properties of a
// node. A target that binds a name returns true; the reader's fall-back assigner is asked
// when it does not.

#include <string>

#include "engine/Ref.h"
#include "engine/Value.h"

namespace engine {
class Node;
namespace ccb {

class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;
    virtual bool onAssignMemberVariable(Ref* target, const std::string& memberName, Node* node) = 0;
    // Offered to a node that is itself an assigner, once per custom property.
    virtual bool onAssignCustomProperty(Ref* target, const std::string& name, const Value& value);
};

} // namespace ccb
} // namespace engine
