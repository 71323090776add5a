/*
 * Builds ParticleSystemQuad nodes and applies the properties stored for them in a scene file. Each
 * handler serves one property type: it compares the property name with those it knows, calls the
 * matching setter, and passes other names on to NodeLoader. Numbers that select an enum value or
 * size the particle pool are range-checked first, and a refused one is logged and leaves the node
 * as it was. The loader keeps no state of its own here; everything goes straight into the node.
 */
#include "engine/ccb/ParticleSystemQuadLoader.h"

#include <cstring>

#include "engine/Log.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/SpriteFrame.h"

namespace engine {
namespace ccb {
namespace {

// One row ties a property name to two ParticleSystem setters, so a new value-and-variance property
// needs only a new table row and no new branch.
struct VarSetter {
    const char* name;
    void (ParticleSystem::*value)(float);
    void (ParticleSystem::*variance)(float);
};

// The value-and-variance pairs, by property name.
const VarSetter kVarSetters[] = {
    {"life", &ParticleSystem::setLife, &ParticleSystem::setLifeVar},
    {"startSize", &ParticleSystem::setStartSize, &ParticleSystem::setStartSizeVar},
    {"endSize", &ParticleSystem::setEndSize, &ParticleSystem::setEndSizeVar},
    {"startSpin", &ParticleSystem::setStartSpin, &ParticleSystem::setStartSpinVar},
    {"endSpin", &ParticleSystem::setEndSpin, &ParticleSystem::setEndSpinVar},
    {"angle", &ParticleSystem::setAngle, &ParticleSystem::setAngleVar},
    {"speed", &ParticleSystem::setSpeed, &ParticleSystem::setSpeedVar},
    {"tangentialAccel", &ParticleSystem::setTangentialAccel, &ParticleSystem::setTangentialAccelVar},
    {"radialAccel", &ParticleSystem::setRadialAccel, &ParticleSystem::setRadialAccelVar},
    {"startRadius", &ParticleSystem::setStartRadius, &ParticleSystem::setStartRadiusVar},
    {"endRadius", &ParticleSystem::setEndRadius, &ParticleSystem::setEndRadiusVar},
    {"rotatePerSecond", &ParticleSystem::setRotatePerSecond, &ParticleSystem::setRotatePerSecondVar},
};

// The cast is unchecked. It holds because the handlers are meant for nodes that came from
// createNode() below, so do not pass a node of another class.
ParticleSystemQuad* particles(Node* node) {
    return static_cast<ParticleSystemQuad*>(node);
}

} // namespace

ParticleSystemQuadLoader* ParticleSystemQuadLoader::create() {
    return createWithInit<ParticleSystemQuadLoader>();
}

// Parent and reader are not needed to make the node; its settings arrive later through the
// handlers.
Node* ParticleSystemQuadLoader::createNode(Node*, Reader*) {
    return ParticleSystemQuad::create();
}

// The stored integers become enum values by a plain cast, so the accepted ranges must follow the
// enums in ParticleSystem if those change.
void ParticleSystemQuadLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent,
                                                              const std::string& name, int value,
                                                              Reader* reader) {
    if (name == "emitterMode") {
        // Checked before the cast, since a value such as 2 would otherwise reach the particle
        // system as a mode matching neither accepted one. A refused value ends here and is not
        // offered to NodeLoader.
        if (value == 0 || value == 1)
            particles(node)->setEmitterMode(static_cast<ParticleSystem::Mode>(value));
        else
            engine::log("ccb: emitter mode %d is neither 0 nor 1", value);
    } else if (name == "positionType") {
        if (value >= 0 && value <= 2)
            particles(node)->setPositionType(static_cast<ParticleSystem::PositionType>(value));
        else
            engine::log("ccb: particle position type %d is none of 0, 1, 2", value);
    } else {
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
    }
}

// Both names take the point as it comes, with no conversion against the parent's size.
void ParticleSystemQuadLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& name,
                                                     const Vec2& value, Reader* reader) {
    if (name == "posVar")
        particles(node)->setPosVar(value);
    else if (name == "gravity")
        particles(node)->setGravity(value);
    else
        NodeLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name,
                                                     float value, Reader* reader) {
    if (name == "emissionRate")
        particles(node)->setEmissionRate(value);
    else if (name == "duration")
        particles(node)->setDuration(value);
    else
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ParticleSystemQuadLoader::onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name,
                                                       int value, Reader* reader) {
    if (name != "totalParticles")
        return NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    // A forged count must not ask for a huge particle pool.
    constexpr int kMaxParticles = 10000;
    // Both ends are allowed: 0 and 10000 pass, while -1 and 10001 are logged and the node keeps
    // the count it had.
    if (value < 0 || value > kMaxParticles) {
        engine::log("ccb: %d particles is outside 0 to %d", value, kMaxParticles);
        return;
    }
    particles(node)->setTotalParticles(value);
}

// The pair travels in a Vec2: x is the value and y its variance. For "life" with (2, 0.5) the loop
// stops at the first row and calls setLife(2) and setLifeVar(0.5).
void ParticleSystemQuadLoader::onHandlePropTypeFloatVar(Node* node, Node* parent, const std::string& name,
                                                        const Vec2& value, Reader* reader) {
    for (const VarSetter& setter : kVarSetters) {
        // This compares text, not pointers, because name is a std::string.
        if (name == setter.name) {
            (particles(node)->*setter.value)(value.x);
            (particles(node)->*setter.variance)(value.y);
            // Returning here keeps a handled name from also reaching NodeLoader after the loop.
            return;
        }
    }
    NodeLoader::onHandlePropTypeFloatVar(node, parent, name, value, reader);
}

// Same idea as the float pairs, but with a std::pair: first is the colour and second its variance.
void ParticleSystemQuadLoader::onHandlePropTypeColor4FVar(Node* node, Node* parent, const std::string& name,
                                                          const std::pair<Color4F, Color4F>& value,
                                                          Reader* reader) {
    if (name == "startColor") {
        particles(node)->setStartColor(value.first);
        particles(node)->setStartColorVar(value.second);
    } else if (name == "endColor") {
        particles(node)->setEndColor(value.first);
        particles(node)->setEndColorVar(value.second);
    } else {
        NodeLoader::onHandlePropTypeColor4FVar(node, parent, name, value, reader);
    }
}

void ParticleSystemQuadLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name,
                                                     bool value, Reader* reader) {
    if (name != "emitFirstFrameEnabled")
        return NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    particles(node)->setEmitFirstFrameEnabled(value);
}

void ParticleSystemQuadLoader::onHandlePropTypeBlendFunc(Node* node, Node* parent, const std::string& name,
                                                         const BlendFunc& value, Reader* reader) {
    if (name != "blendFunc") return NodeLoader::onHandlePropTypeBlendFunc(node, parent, name, value, reader);
    particles(node)->setBlendFunc(value);
}

void ParticleSystemQuadLoader::onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name,
                                                       Texture2D* value, Reader* reader) {
    if (name != "texture") return NodeLoader::onHandlePropTypeTexture(node, parent, name, value, reader);
    // A null texture still counts as handled; the node just keeps the texture it has.
    if (value) particles(node)->setTexture(value);
}

// Answers to the same name as the texture handler, so "texture" may be stored either as a whole
// texture or as a sprite frame.
void ParticleSystemQuadLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                                           SpriteFrame* value, Reader* reader) {
    if (name != "texture") return NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
    // A frame may be a rotated or trimmed part of a larger sheet, so its rectangle, rotation,
    // offset and original size go along with the texture. Passing the texture alone would lose
    // which part of it to draw.
    if (value)
        particles(node)->setTextureWithRect(value->getTexture(), value->getRect(), value->isRotated(),
                                            value->getOffset(), value->getOriginalSize());
}

} // namespace ccb
} // namespace engine
