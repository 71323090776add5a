#pragma once
// Builds sub-file hosts ("SubFile" class): the "subFile" property reads the named file and
// the host keeps its root.

#include "engine/ccb/NodeLoader.h"

namespace engine {
namespace ccb {

class SubFileLoader : public NodeLoader {
public:
    static SubFileLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
    void onHandlePropTypeSubFile(Node* node, Node* parent, const std::string& name, Node* value,
                                 Reader* reader) override;
};

} // namespace ccb
} // namespace engine
