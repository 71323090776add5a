#include "scene/QORNodeButtonLoader.h"

#include "scene/LoaderNames.h"
#include "scene/QORNodeButton.h"

QORNodeButtonLoader* QORNodeButtonLoader::loader() {
    auto* loader = new (std::nothrow) QORNodeButtonLoader();
    if (loader) loader->autorelease();
    return loader;
}

QORNodeButtonLoader::~QORNodeButtonLoader() = default;

engine::Node* QORNodeButtonLoader::createNode(engine::Node*, QORReader*) {
    return QORNodeButton::create();
}

void QORNodeButtonLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, bool check, QORReader* reader) {
    auto* button = dynamic_cast<QORNodeButton*>(node);
    if (button && isPropertyName(propertyName, "zoomOnTouchDown")) {
        button->setZoomOnTouchDown(check);
        return;
    }
    ControlLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
}

void QORNodeButtonLoader::onHandlePropTypeSize(engine::Node* node, engine::Node* parent,
                                               const char* propertyName, const engine::Size& size,
                                               QORReader* reader) {
    auto* button = dynamic_cast<QORNodeButton*>(node);
    if (button && isPropertyName(propertyName, "preferedSize")) {
        button->setPreferredSize(size);
        return;
    }
    ControlLoader::onHandlePropTypeSize(node, parent, propertyName, size, reader);
}

void QORNodeButtonLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                                const char* propertyName, float value, QORReader* reader) {
    auto* button = dynamic_cast<QORNodeButton*>(node);
    if (button && isPropertyName(propertyName, "scaleRatio")) {
        button->setScaleRatio(value);
        return;
    }
    ControlLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}
