#include "scene/ccbi/VktParticleSystemQuadLoader.h"

#include "base/VktParticleSystemQuad.h"
#include "engine/Log.h"
#include "scene/ParticleSettingsLoading.h"

namespace ccbi {
namespace {

using Settings = ParticleSettingsLoading<VktParticleSystem>;

VktParticleSystem* systemOf(engine::Node* node) {
    return static_cast<VktParticleSystemQuad*>(node);
}

} // namespace

VktParticleSystemQuadLoader* VktParticleSystemQuadLoader::create() {
    return engine::createWithInit<VktParticleSystemQuadLoader>();
}

engine::Node* VktParticleSystemQuadLoader::createNode(engine::Node*, engine::ccb::Reader*) {
    return VktParticleSystemQuad::create();
}

void VktParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent,
                                                                 const std::string& name, int value,
                                                                 engine::ccb::Reader* reader) {
    if (!Settings::applyIntegerLabeled(systemOf(node), name.c_str(), value))
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypePoint(engine::Node* node, engine::Node* parent,
                                                        const std::string& name, const engine::Vec2& value,
                                                        engine::ccb::Reader* reader) {
    if (!Settings::applyPoint(systemOf(node), name.c_str(), value))
        NodeLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeFloat(engine::Node* node, engine::Node* parent,
                                                        const std::string& name, float value,
                                                        engine::ccb::Reader* reader) {
    if (!Settings::applyFloat(systemOf(node), name.c_str(), value))
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                                          const std::string& name, int value,
                                                          engine::ccb::Reader* reader) {
    if (name != "totalParticles")
        return NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    if (value < 0 || value > kMaxParticles) {
        engine::log("ccbi: %d particles is outside 0 to %d", value, kMaxParticles);
        return;
    }
    Settings::applyInteger(systemOf(node), name.c_str(), value);
}

void VktParticleSystemQuadLoader::onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent,
                                                           const std::string& name, const engine::Vec2& value,
                                                           engine::ccb::Reader* reader) {
    if (!Settings::applyFloatVar(systemOf(node), name.c_str(), {value.x, value.y}))
        NodeLoader::onHandlePropTypeFloatVar(node, parent, name, value, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeColor4FVar(
    engine::Node* node, engine::Node* parent, const std::string& name,
    const std::pair<engine::Color4F, engine::Color4F>& value, engine::ccb::Reader* reader) {
    if (!Settings::applyColor4FVar(systemOf(node), name.c_str(), {value.first, value.second}))
        NodeLoader::onHandlePropTypeColor4FVar(node, parent, name, value, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                                        const std::string& name, bool value,
                                                        engine::ccb::Reader* reader) {
    if (!Settings::applyCheck(systemOf(node), name.c_str(), value))
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent,
                                                            const std::string& name,
                                                            const engine::BlendFunc& value,
                                                            engine::ccb::Reader* reader) {
    if (!Settings::applyBlendFunc(systemOf(node), name.c_str(), value))
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, value, reader);
}

void VktParticleSystemQuadLoader::onHandlePropTypeTexture(engine::Node* node, engine::Node* parent,
                                                          const std::string& name, engine::Texture2D* value,
                                                          engine::ccb::Reader* reader) {
    if (name != "texture") return NodeLoader::onHandlePropTypeTexture(node, parent, name, value, reader);
    if (value) systemOf(node)->setTexture(value);
}

void VktParticleSystemQuadLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                              const std::string& name,
                                                              engine::SpriteFrame* value,
                                                              engine::ccb::Reader* reader) {
    if (name != "displayFrame")
        return NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
    Settings::applyFrame(systemOf(node), value);
}

} // namespace ccbi
