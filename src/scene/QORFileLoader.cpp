#include "scene/QORFileLoader.h"

#include <cstring>

#include "scene/QORFile.h"

QORFileLoader* QORFileLoader::loader() {
    auto* loader = new (std::nothrow) QORFileLoader();
    if (loader) loader->autorelease();
    return loader;
}

engine::Node* QORFileLoader::createNode(engine::Node*, QORReader*) {
    return QORFile::create();
}

void QORFileLoader::onHandlePropTypeQORFile(engine::Node* node, engine::Node* parent,
                                            const char* propertyName, engine::Node* qorFileNode,
                                            QORReader* reader) {
    if (std::strcmp(propertyName, "qorFile") == 0) {
        if (auto* host = dynamic_cast<QORFile*>(node)) host->setQORFileNode(qorFileNode);
        return;
    }
    NodeLoader::onHandlePropTypeQORFile(node, parent, propertyName, qorFileNode, reader);
}
