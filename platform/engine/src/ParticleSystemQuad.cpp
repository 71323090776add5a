/*
 * Keeps one textured quad per particle and hands the live ones to the renderer as a single quad
 * command. The base class runs the particles. Setting a texture or frame goes through
 * initTexCoordsWithRect(), which stores the frame and stamps its corners on the quads;
 * updateParticleQuads() then fills in the quads from the particles, and draw() submits the result
 * without rebuilding it. The quad buffer has to hold at least as many entries as there can be
 * particles, so it is resized together with them.
 */
#include "engine/ParticleSystemQuad.h"

#include "engine/BuildSwitches.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create() {
    return createWithInit<ParticleSystemQuad>();
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* system = new (std::nothrow) ParticleSystemQuad();
    if (system && system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

// A failed init deletes the half-built system and returns null; on success the autorelease pool
// holds the creation reference, so a caller that keeps the system must retain it.
ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    auto* system = new (std::nothrow) ParticleSystemQuad();
    if (system && system->initWithTotalParticles(numberOfParticles)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleSystemQuad::initWithTotalParticles(int numberOfParticles) {
    if (!ParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    _quads.assign(static_cast<size_t>(numberOfParticles), V3F_C4B_T2F_Quad());
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    return true;
}

// Buffers grow but do not shrink: with 100 allocated, a call with 50 only lowers the limit, while
// 150 reallocates. A negative count, or a failed growth, returns before the count, the rate or the
// running particles change.
void ParticleSystemQuad::setTotalParticles(int totalParticles) {
    if (totalParticles < 0) return;
    if (totalParticles > _allocatedParticles) {
        if (!growParticles(totalParticles)) return;
        // assign() blanks the whole buffer, texture coordinates included, so they are written
        // again below for the full texture.
        _quads.assign(static_cast<size_t>(totalParticles), V3F_C4B_T2F_Quad());
        _allocatedParticles = totalParticles;
        if (_texture)
            initTexCoordsWithRect(Rect(Vec2::ZERO, _texture->getContentSize()), false, Vec2::ZERO,
                                  _texture->getContentSize());
    }
    _totalParticles = totalParticles;
    // The usual rate spreads the new count over one particle life; this build can keep the rate
    // a scene file gave. A system without a life keeps its rate either way.
    if (!BuildSwitches::isParticleKeepEmissionRate() && _life > 0) _emissionRate = _totalParticles / _life;
    resetSystem();
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    const Size size = texture ? texture->getContentSize() : Size::ZERO;
    setTextureWithRect(texture, Rect(Vec2::ZERO, size), false, Vec2::ZERO, size);
}

void ParticleSystemQuad::setTextureWithRect(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& untrimmedSize) {
    // The base setter is skipped when both textures share a GL name, but the coordinates are still
    // redone, since two frames of one atlas differ only in their rectangle. The setter has to run
    // first because the coordinates are computed from _texture.
    if (!_texture || !texture || texture->getName() != _texture->getName())
        ParticleSystem::setTexture(texture);
    initTexCoordsWithRect(rect, rotated, offset, untrimmedSize);
}

void ParticleSystemQuad::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                       frame->getOriginalSize());
}

void ParticleSystemQuad::initTexCoordsWithRect(const Rect& rect, bool rotated, const Vec2& offset,
                                               const Size& untrimmedSize) {
    // The frame is kept because updateParticleQuads() passes it to buildQuads() later. The loop
    // covers the whole buffer, not just the live particles, so a quad that comes into use later
    // already has its coordinates. Corners are ordered top left, bottom left, top right, bottom
    // right.
    _frame = quadFrameFor(_texture, rect, rotated, offset, untrimmedSize);
    for (V3F_C4B_T2F_Quad& q : _quads) {
        q.tl.texCoords = _frame.cornerTexCoords[0];
        q.bl.texCoords = _frame.cornerTexCoords[1];
        q.tr.texCoords = _frame.cornerTexCoords[2];
        q.br.texCoords = _frame.cornerTexCoords[3];
    }
}

void ParticleSystemQuad::updateParticleQuads() {
    if (_particleCount <= 0) return;
    // No batch node draws particles in this engine, so the quads are always this node's own.
    buildQuads(_quads.data(), _frame, particleStartPosition(), Vec2::ZERO, getWorldToNodeTransform(),
               getDisplayedColor(), getDisplayedOpacity());
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (_particleCount <= 0) return;
    // Only the first _particleCount quads are submitted. The command is given a pointer into
    // _quads, and Renderer::addCommand() copies the vertices out during the call, so later updates
    // do not alter what was recorded.
    _command.init(_globalZOrder, _texture, getGLProgramState(), _blendFunc, _quads.data(), _particleCount,
                  transform, flags);
    renderer->addCommand(&_command);
}

} // namespace engine
