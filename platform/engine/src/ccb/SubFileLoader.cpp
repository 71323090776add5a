/*
 * Creates the nodes that host another scene file's content and hands them the loaded node when the
 * reader delivers it.
 */
#include "engine/ccb/SubFileLoader.h"

#include "engine/ccb/SubFileNode.h"

namespace engine {
namespace ccb {

SubFileLoader* SubFileLoader::create() {
    return createWithInit<SubFileLoader>();
}

Node* SubFileLoader::createNode(Node*, Reader*) {
    return SubFileNode::create();
}

void SubFileLoader::onHandlePropTypeSubFile(Node* node, Node* parent, const std::string& name, Node* value,
                                            Reader* reader) {
    if (name == "subFile") {
        // A node of another type is ignored, and NodeLoader is not asked.
        if (auto* host = dynamic_cast<SubFileNode*>(node)) host->setSubFileNode(value);
        return;
    }
    NodeLoader::onHandlePropTypeSubFile(node, parent, name, value, reader);
}

} // namespace ccb
} // namespace engine
