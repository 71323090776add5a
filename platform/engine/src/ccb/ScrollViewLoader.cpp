/*
 * Creates scroll views and turns the reader's properties into calls on them. Names that a handler
 * does not know go on to NodeLoader. Some general names take another meaning here, such as the
 * content size, which sets the size of the view, so they must be caught before the base loader
 * gets them.
 */
#include "engine/ccb/ScrollViewLoader.h"

#include "engine/Log.h"
#include "engine/ScrollView.h"

namespace engine {
namespace ccb {
namespace {
// The cast is unchecked and holds only for nodes that createNode made.
ScrollView* view(Node* node) {
    return static_cast<ScrollView*>(node);
}
} // namespace

ScrollViewLoader* ScrollViewLoader::create() {
    return createWithInit<ScrollViewLoader>();
}

Node* ScrollViewLoader::createNode(Node*, Reader*) {
    return ScrollView::create();
}

void ScrollViewLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name,
                                                      int value, Reader* reader) {
    if (name != "direction")
        return NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
    // The range is tested before the cast to the enum: 2 passes, while 3 is logged and leaves the
    // direction unchanged.
    if (value < -1 || value > 2) {
        engine::log("ccb: scroll direction %d is none of -1 to 2", value);
        return;
    }
    view(node)->setDirection(static_cast<ScrollView::Direction>(value));
}

void ScrollViewLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name,
                                            const Size& value, Reader* reader) {
    if (name == "contentSize")
        view(node)->setViewSize(value);
    else
        NodeLoader::onHandlePropTypeSize(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                             Reader* reader) {
    if (name == "clipsToBounds")
        view(node)->setClippingToBounds(value);
    else if (name == "bounces")
        view(node)->setBounceable(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ScrollViewLoader::onHandlePropTypeSubFile(Node* node, Node* parent, const std::string& name, Node* value,
                                               Reader* reader) {
    if (name != "container") return NodeLoader::onHandlePropTypeSubFile(node, parent, name, value, reader);
    // Without a loaded node the view keeps the container it has.
    if (!value) return;
    view(node)->setContainer(value);
    // Comes after setContainer so that the inset is worked out with the new container in place.
    view(node)->updateInset();
}

void ScrollViewLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                             Reader* reader) {
    // Applied to the view node itself, not to its container.
    if (name == "scale")
        node->setScale(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

} // namespace ccb
} // namespace engine
