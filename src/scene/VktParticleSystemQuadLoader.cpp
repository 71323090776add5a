#include "scene/VktParticleSystemQuadLoader.h"

#include "app/VktParticleSystemQuad.h"
#include "scene/ParticleSettingsLoading.h"

using engine::Node;
using Settings = ParticleSettingsLoading<VktParticleSystemQuad>;

namespace {
VktParticleSystemQuad* particlesOf(Node* node) {
    return dynamic_cast<VktParticleSystemQuad*>(node);
}
} // namespace

VktParticleSystemQuadLoader* VktParticleSystemQuadLoader::loader() {
    auto* loader = new (std::nothrow) VktParticleSystemQuadLoader();
    if (loader) loader->autorelease();
    return loader;
}

VktParticleSystemQuadLoader::~VktParticleSystemQuadLoader() = default;

Node* VktParticleSystemQuadLoader::createNode(Node*, QORReader*) {
    return VktParticleSystemQuad::create();
}

void VktParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent,
                                                                 const char* propertyName, int value,
                                                                 QORReader* reader) {
    auto* system = particlesOf(node);
    if (system && Settings::applyIntegerLabeled(system, propertyName, value)) return;
    NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, value, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypePoint(Node* node, Node* parent, const char* propertyName,
                                                        const engine::Vec2& point, QORReader* reader) {
    auto* system = particlesOf(node);
    if (system && Settings::applyPoint(system, propertyName, point)) return;
    NodeLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeFloat(Node* node, Node* parent, const char* propertyName,
                                                        float value, QORReader* reader) {
    auto* system = particlesOf(node);
    if (system && Settings::applyFloat(system, propertyName, value)) return;
    NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeInteger(Node* node, Node* parent, const char* propertyName,
                                                          int value, QORReader* reader) {
    auto* system = particlesOf(node);
    if (system && Settings::applyInteger(system, propertyName, value)) return;
    NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, value, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeFloatVar(Node* node, Node* parent, const char* propertyName,
                                                           const FloatPair& floatVar, QORReader* reader) {
    auto* system = particlesOf(node);
    if (system && Settings::applyFloatVar(system, propertyName, floatVar)) return;
    NodeLoader::onHandlePropTypeFloatVar(node, parent, propertyName, floatVar, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeColor4FVar(Node* node, Node* parent,
                                                             const char* propertyName,
                                                             const Color4FPair& colors, QORReader* reader) {
    auto* system = particlesOf(node);
    if (system && Settings::applyColor4FVar(system, propertyName, colors)) return;
    NodeLoader::onHandlePropTypeColor4FVar(node, parent, propertyName, colors, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeCheck(Node* node, Node* parent, const char* propertyName,
                                                        bool check, QORReader* reader) {
    auto* system = particlesOf(node);
    if (system && Settings::applyCheck(system, propertyName, check)) return;
    NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent,
                                                            const char* propertyName,
                                                            const engine::BlendFunc& blendFunc,
                                                            QORReader* reader) {
    auto* system = particlesOf(node);
    if (system && Settings::applyBlendFunc(system, propertyName, blendFunc)) return;
    NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeTexture(Node* node, Node* parent, const char* propertyName,
                                                          engine::Texture2D* texture, QORReader* reader) {
    auto* system = particlesOf(node);
    if (system && isPropertyName(propertyName, "texture")) {
        if (texture) system->setTexture(texture);
        return;
    }
    NodeLoader::onHandlePropTypeTexture(node, parent, propertyName, texture, reader);
}

// "displayFrame", and a "texture" name that resolves to a sprite frame (frames are tried first).
void VktParticleSystemQuadLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent,
                                                              const char* propertyName,
                                                              engine::SpriteFrame* spriteFrame,
                                                              QORReader* reader) {
    auto* system = particlesOf(node);
    if (system && (isPropertyName(propertyName, "displayFrame") || isPropertyName(propertyName, "texture"))) {
        Settings::applyFrame(system, spriteFrame);
        return;
    }
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, propertyName, spriteFrame, reader);
}
