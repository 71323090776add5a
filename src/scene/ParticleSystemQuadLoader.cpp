/*
 * Makes an empty quad particle node and takes a sprite frame as its picture, while the inherited
 * handlers apply the other settings.
 */
#include "scene/ParticleSystemQuadLoader.h"

using engine::Node;

ParticleSystemQuadLoader* ParticleSystemQuadLoader::loader() {
    // A failed allocation gives null instead of throwing, hence the test before autorelease. The
    // caller must retain the loader to keep it.
    auto* loader = new (std::nothrow) ParticleSystemQuadLoader();
    if (loader) loader->autorelease();
    return loader;
}

ParticleSystemQuadLoader::~ParticleSystemQuadLoader() = default;

Node* ParticleSystemQuadLoader::createNode(Node*, QORReader*) {
    return engine::ParticleSystemQuad::create();
}

// A texture name that resolves to a sprite frame arrives here (frames are tried first).
void ParticleSystemQuadLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const char* propertyName,
                                                           engine::SpriteFrame* spriteFrame,
                                                           QORReader* reader) {
    auto* system = particlesOf(node);
    if (system && isPropertyName(propertyName, "texture")) {
        // A null frame changes nothing but still counts as handled.
        Settings::applyFrame(system, spriteFrame);
        return;
    }
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
}
