#pragma once
// The host of a sub-file: a plain node that holds the root read from the file its "subFile"
// property names, until the reader puts that root in the host's place.

#include "engine/Node.h"

namespace engine {
namespace ccb {

class SubFileNode : public Node {
public:
    static SubFileNode* create();
    ~SubFileNode() override;
    std::string getDescription() const override { return "SubFileNode"; }

    Node* getSubFileNode() const { return _subFileNode; }
    void setSubFileNode(Node* node) { assignRetained(_subFileNode, node); }

private:
    Node* _subFileNode = nullptr;
};

} // namespace ccb
} // namespace engine
