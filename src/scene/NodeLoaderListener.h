#pragma once
// Told once per node built from a scene file, after its children: a node that implements it
// hears about itself, other nodes go to the reader's fall-back listener.

namespace engine {
class Node;
} // namespace engine

class NodeLoader;

class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    virtual void onNodeLoaded(engine::Node* node, NodeLoader* nodeLoader) = 0;
};
