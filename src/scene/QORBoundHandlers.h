#pragma once
// The handler name the scene reader bound to each control and menu item, so that the desktop
// host and the battle's test runner can press a button by what it does ("onClickBtn") rather
// than by where it sits. Reading the names changes nothing of a control's behaviour; a node's
// name is forgotten when the node is freed.
//
// Engine thread only.

#include <string>
#include <unordered_map>

#include "engine/Node.h"

class QORBoundHandlers : public engine::NodeDestroyObserver {
public:
    static void record(engine::Node* node, const std::string& handler);
    // "" when the reader bound nothing to it.
    // Valid until the next node is recorded or destroyed.
    static const std::string& nameOf(const engine::Node* node);

    void onNodeDestroyed(engine::Node* node) override;

private:
    static QORBoundHandlers& instance();
    // Looked up only, never walked: the order of the pointers decides nothing.
    std::unordered_map<const engine::Node*, std::string> _names;
};
