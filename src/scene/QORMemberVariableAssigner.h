#pragma once
// Receives the named nodes and the custom properties of a scene file. The reader offers a
// node's member binding to its target (the document root or the file's owner) and each custom
// property to the node itself, and falls back to its own assigner when the target refuses.

#include <string>

namespace engine {
class Ref;
class Node;
class Value;
} // namespace engine

class QORMemberVariableAssigner {
public:
    virtual ~QORMemberVariableAssigner() = default;
    // True when the target took the node under that member name.
    virtual bool onAssignQORMemberVariable(engine::Ref* target, const char* memberVariableName,
                                           engine::Node* node) = 0;
    // Always offered after onAssignQORMemberVariable, whatever it answered.
    virtual void onAssignQORMemberVariableWithClass(engine::Ref* /*target*/,
                                                    const char* /*memberVariableName*/,
                                                    engine::Node* /*node*/, std::string /*className*/) {}
    // True when the target took the property.
    virtual bool onAssignQORCustomProperty(engine::Ref* /*target*/, const char* /*memberVariableName*/,
                                           const engine::Value& /*value*/) {
        return false;
    }
};
