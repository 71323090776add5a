#pragma once
// The node that hosts another scene file. While its file is read it holds the sub-scene's
// root, which then takes the host's place in the tree.

#include "engine/Node.h"

class QORFile : public engine::Node {
public:
    static QORFile* create();
    QORFile() = default;
    ~QORFile() override;

    std::string getDescription() const override { return "QORFile"; }

    engine::Node* getQORFileNode() const { return _qorFileNode; }
    // Releases the old root and retains the new one.
    void setQORFileNode(engine::Node* node);

private:
    engine::Node* _qorFileNode = nullptr;
};
