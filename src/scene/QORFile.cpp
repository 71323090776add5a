#include "scene/QORFile.h"

QORFile* QORFile::create() {
    return engine::createWithInit<QORFile>();
}

QORFile::~QORFile() {
    engine::safeRelease(_qorFileNode);
}

void QORFile::setQORFileNode(engine::Node* node) {
    engine::assignRetained(_qorFileNode, node);
}
