#pragma once
// Menus: the layer properties; a menu from a file has content size (0, 0) unless the file
// sets "contentSize".

#include "engine/ccb/LayerLoader.h"

namespace engine {
namespace ccb {

class MenuLoader : public LayerLoader {
public:
    static MenuLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
};

} // namespace ccb
} // namespace engine
