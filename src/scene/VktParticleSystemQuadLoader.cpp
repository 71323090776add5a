/*
 * Creates an empty particle node and routes its sprite-frame properties to the emitter settings
 * shared through the base loader. Properties other than the two frame names go on to NodeLoader.
 */
#include "scene/VktParticleSystemQuadLoader.h"

using engine::Node;

VktParticleSystemQuadLoader* VktParticleSystemQuadLoader::loader() {
    auto* loader = new (std::nothrow) VktParticleSystemQuadLoader();
    if (loader) loader->autorelease();
    return loader;
}

VktParticleSystemQuadLoader::~VktParticleSystemQuadLoader() = default;

Node* VktParticleSystemQuadLoader::createNode(Node*, QORReader*) {
    return VktParticleSystemQuad::create();
}

// "displayFrame", and a "texture" name that resolves to a sprite frame (frames are tried first).
void VktParticleSystemQuadLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent,
                                                              const char* propertyName,
                                                              engine::SpriteFrame* spriteFrame,
                                                              QORReader* reader) {
    auto* system = particlesOf(node);
    // Both names share one path, so a frame found for "texture" is applied exactly like one for
    // "displayFrame". A node of another type skips this, whatever the name.
    if (system && (isPropertyName(propertyName, "displayFrame") || isPropertyName(propertyName, "texture"))) {
        Settings::applyFrame(system, spriteFrame);
        return;
    }
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
}
