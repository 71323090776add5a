/*
 * Creates a scroll view and maps the scene file's properties onto it: visible size, container,
 * scale, clipping, bouncing and direction. Each handler acts on the names it knows and passes the
 * rest to its NodeLoader counterpart. Apart from "scale", which is set on whatever node arrives, a
 * property is taken only when the node really is a scroll view.
 */
#include "scene/ScrollViewLoader.h"

#include "engine/ScrollView.h"
#include "scene/LoaderNames.h"

using engine::ScrollView;

ScrollViewLoader* ScrollViewLoader::loader() {
    auto* loader = new (std::nothrow) ScrollViewLoader();
    if (loader) loader->autorelease();
    return loader;
}

ScrollViewLoader::~ScrollViewLoader() = default;

engine::Node* ScrollViewLoader::createNode(engine::Node*, QORReader*) {
    return ScrollView::create();
}

void ScrollViewLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, const engine::Size& size,
                                            QORReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view && isPropertyName(propertyName, "contentSize")) {
        // Returning after this keeps "contentSize" from NodeLoader's handler, so the value is used
        // solely as the view size.
        view->setViewSize(size);
        return;
    }
    NodeLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void ScrollViewLoader::onHandlePropTypeQORFile(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, engine::Node* qorFileNode,
                                               QORReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view && isPropertyName(propertyName, "container")) {
        // A sub-scene that could not be read leaves the view's own empty container.
        if (qorFileNode) view->setContainer(qorFileNode);
        // Runs after the container is chosen, and also when the view keeps its own, so the inset
        // matches whichever container is in place.
        view->updateInset();
        return;
    }
    NodeLoader::onHandlePropTypeQORFile(node, parent, propertyName, qorFileNode, reader);
}

void ScrollViewLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, float value, QORReader* reader) {
    if (isPropertyName(propertyName, "scale")) {
        // Handled without a cast, since setScale belongs to the plain node. One value scales both
        // axes: 0.5 halves width and height.
        node->setScale(value);
        return;
    }
    NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void ScrollViewLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                             const char* propertyName, bool check, QORReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view && isPropertyName(propertyName, "clipsToBounds")) {
        view->setClippingToBounds(check);
    } else if (view && isPropertyName(propertyName, "bounces")) {
        view->setBounceable(check);
    } else {
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
    }
}

void ScrollViewLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                      const char* propertyName, int value,
                                                      QORReader* reader) {
    auto* view = dynamic_cast<ScrollView*>(node);
    if (view && isPropertyName(propertyName, "direction")) {
        // The file's integer is used directly as the enum value, so the numbering of
        // ScrollView::Direction is part of the scene format. Renumbering it would change how
        // existing scenes scroll.
        view->setDirection(static_cast<ScrollView::Direction>(value));
        return;
    }
    NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, value, reader);
}
