#pragma once
// Scroll views: "direction" (IntegerLabeled: -1 none, 0 horizontal, 1 vertical, 2 both),
// "contentSize" (Size: the visible area, not the content), "clipsToBounds" and "bounces"
// (Check), "container" (SubFile: the sub-file's root becomes the scrolled content), "scale"
// (Float).

#include "engine/ccb/NodeLoader.h"

namespace engine {
namespace ccb {

class ScrollViewLoader : public NodeLoader {
public:
    static ScrollViewLoader* create();

protected:
    Node* createNode(Node* parent, Reader* reader) override;
    void onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                        Reader* reader) override;
    void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                              Reader* reader) override;
    void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                               Reader* reader) override;
    void onHandlePropTypeSubFile(Node* node, Node* parent, const std::string& name, Node* value,
                                 Reader* reader) override;
    void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                               Reader* reader) override;
};

} // namespace ccb
} // namespace engine
