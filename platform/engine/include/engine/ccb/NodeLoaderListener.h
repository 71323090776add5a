#pragma once
// Told when a node of a scene file is complete (after its children).

namespace engine {
class Node;
namespace ccb {

class NodeLoader;

class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

} // namespace ccb
} // namespace engine
