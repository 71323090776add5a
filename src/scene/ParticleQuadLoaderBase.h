/*
 * Routes the properties a reader delivers to a particle system's settings, or on to the general
 * node loader when the settings do not claim them. The handlers before the texture one share one
 * shape: cast the node, offer name and value to the matching apply function of
 * ParticleSettingsLoading, and call the base handler if the cast or the offer fails. A claimed
 * property therefore never reaches NodeLoader. The class adds no fields, so handlers do not depend
 * on the order in which properties arrive.
 */
#pragma once
// The handlers the loaders of the engine's quad particle system and of the game's fork have in
// common: each emitter setting the file names goes to the system, any other name (and any node
// that is not a System) to the plain node loader. The loaders add how they make the node and how
// they take a sprite frame.

#include "scene/NodeLoader.h"
#include "scene/ParticleSettingsLoading.h"

template <class System> class ParticleQuadLoaderBase : public NodeLoader {
protected:
    using Settings = ParticleSettingsLoading<System>;

    // Gives null for a null node as well as for one of another class; either way the property goes
    // to the base handler.
    static System* particlesOf(engine::Node* node) { return dynamic_cast<System*>(node); }

    void onHandlePropTypeIntegerLabeled(engine::Node* node, engine::Node* parent, const char* propertyName,
                                        int value, QORReader* reader) override {
        auto* system = particlesOf(node);
        // The null test must come first, because the apply functions use the system without
        // checking it. For "emitterMode" the call returns true and handling ends here; for an
        // unknown name it returns false and the base handler runs.
        if (system && Settings::applyIntegerLabeled(system, propertyName, value)) return;
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propertyName, value, reader);
    }

    void onHandlePropTypePoint(engine::Node* node, engine::Node* parent, const char* propertyName,
                               const engine::Vec2& point, QORReader* reader) override {
        auto* system = particlesOf(node);
        if (system && Settings::applyPoint(system, propertyName, point)) return;
        NodeLoader::onHandlePropTypePoint(node, parent, propertyName, point, reader);
    }

    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const char* propertyName,
                               float value, QORReader* reader) override {
        auto* system = particlesOf(node);
        // Covers single floats such as duration; a value that comes with a variance arrives
        // through onHandlePropTypeFloatVar.
        if (system && Settings::applyFloat(system, propertyName, value)) return;
        NodeLoader::onHandlePropTypeFloat(node, parent, propertyName, value, reader);
    }

    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 int value, QORReader* reader) override {
        auto* system = particlesOf(node);
        // This is true even when the particle count is turned down, so a rejected "totalParticles"
        // does not reach NodeLoader either.
        if (system && Settings::applyInteger(system, propertyName, value)) return;
        NodeLoader::onHandlePropTypeInteger(node, parent, propertyName, value, reader);
    }

    void onHandlePropTypeFloatVar(engine::Node* node, engine::Node* parent, const char* propertyName,
                                  const FloatPair& floatVar, QORReader* reader) override {
        auto* system = particlesOf(node);
        if (system && Settings::applyFloatVar(system, propertyName, floatVar)) return;
        NodeLoader::onHandlePropTypeFloatVar(node, parent, propertyName, floatVar, reader);
    }

    void onHandlePropTypeColor4FVar(engine::Node* node, engine::Node* parent, const char* propertyName,
                                    const Color4FPair& colors, QORReader* reader) override {
        auto* system = particlesOf(node);
        if (system && Settings::applyColor4FVar(system, propertyName, colors)) return;
        NodeLoader::onHandlePropTypeColor4FVar(node, parent, propertyName, colors, reader);
    }

    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const char* propertyName, bool check,
                               QORReader* reader) override {
        auto* system = particlesOf(node);
        if (system && Settings::applyCheck(system, propertyName, check)) return;
        NodeLoader::onHandlePropTypeCheck(node, parent, propertyName, check, reader);
    }

    void onHandlePropTypeBlendFunc(engine::Node* node, engine::Node* parent, const char* propertyName,
                                   const engine::BlendFunc& blendFunc, QORReader* reader) override {
        auto* system = particlesOf(node);
        if (system && Settings::applyBlendFunc(system, propertyName, blendFunc)) return;
        NodeLoader::onHandlePropTypeBlendFunc(node, parent, propertyName, blendFunc, reader);
    }

    // A "texture" name that is no sprite frame: the whole texture.
    void onHandlePropTypeTexture(engine::Node* node, engine::Node* parent, const char* propertyName,
                                 engine::Texture2D* texture, QORReader* reader) override {
        auto* system = particlesOf(node);
        // The whole-texture case is handled here directly; Settings::applyFrame serves the case
        // where the same name resolves to a sprite frame.
        if (system && isPropertyName(propertyName, "texture")) {
            // A null texture leaves the current one in place, yet the name still counts as
            // handled.
            if (texture) system->setTexture(texture);
            return;
        }
        NodeLoader::onHandlePropTypeTexture(node, parent, propertyName, texture, reader);
    }
};
