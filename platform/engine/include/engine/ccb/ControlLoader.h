#pragma once
// The base of control loaders: "enabled", "selected" (Check) and "ccControl" (BlockControl:
// the resolved target and handler are registered on the control for the file's events).

#include "engine/ccb/NodeLoader.h"

namespace engine {
namespace ccb {

class ControlLoader : public NodeLoader {
protected:
    Node* createNode(Node* parent, Reader* reader) override = 0;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               Reader* reader) override;
    void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                      BlockControlData* value, Reader* reader) override;
};

} // namespace ccb
} // namespace engine
