#include "scene/ccbi/SceneParticleSystemQuadLoader.h"

#include "base/EngineConfig.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/SpriteFrame.h"

namespace ccbi {
namespace {
engine::ParticleSystemQuad* systemOf(engine::Node* node) {
    return static_cast<engine::ParticleSystemQuad*>(node);
}
} // namespace

SceneParticleSystemQuadLoader* SceneParticleSystemQuadLoader::create() {
    return engine::createWithInit<SceneParticleSystemQuadLoader>();
}

void SceneParticleSystemQuadLoader::onHandlePropTypeTexture(engine::Node* node, engine::Node* parent,
                                                            const std::string& name, engine::Texture2D* value,
                                                            engine::ccb::Reader* reader) {
    ParticleSystemQuadLoader::onHandlePropTypeTexture(node, parent, name, value, reader);
    if (EngineConfig::isSceneParticlePositionTypeSettable())
        systemOf(node)->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
}

void SceneParticleSystemQuadLoader::onHandlePropTypeSpriteFrame(engine::Node* node, engine::Node* parent,
                                                                const std::string& name,
                                                                engine::SpriteFrame* value,
                                                                engine::ccb::Reader* reader) {
    const char* frameProperty = EngineConfig::isSceneParticleUseTexturePlist() ? "displayFrame" : "texture";
    if (name == frameProperty) {
        if (value)
            systemOf(node)->setTextureWithRect(value->getTexture(), value->getRect(), value->isRotated(),
                                               value->getOffset(), value->getOriginalSize());
    } else {
        // Past the engine's own "texture" handling: the name in use is chosen above.
        NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
    }
    if (EngineConfig::isParticlePositionTypeGroupWhenSetTexture())
        systemOf(node)->setPositionType(engine::ParticleSystem::PositionType::GROUPED);
}

} // namespace ccbi
