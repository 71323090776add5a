#pragma once
// Loads "QORFile" hosts: the sub-scene that the loader base read for "qorFile" is kept in the
// host until the reader puts it in the host's place.

#include "scene/NodeLoader.h"

class QORFileLoader : public NodeLoader {
public:
    static QORFileLoader* loader();

protected:
    engine::Node* createNode(engine::Node* parent, QORReader* reader) override;
    void onHandlePropTypeQORFile(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 engine::Node* qorFileNode, QORReader* reader) override;
};
