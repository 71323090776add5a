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

void ParticleSystemQuad::setTotalParticles(int totalParticles) {
    if (totalParticles < 0) return;
    if (totalParticles > _allocatedParticles) {
        _quads.resize(static_cast<size_t>(totalParticles), V3F_C4B_T2F_Quad());
        _allocatedParticles = totalParticles;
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
    const float w = _texture ? static_cast<float>(_texture->getPixelsWide()) : rect.size.width;
    const float h = _texture ? static_cast<float>(_texture->getPixelsHigh()) : rect.size.height;
    if (w > 0 && h > 0) {
        const float uL = rect.origin.x / w, vT = rect.origin.y / h;
        const float uR = uL + (rotated ? rect.size.height : rect.size.width) / w;
        const float vB = vT + (rotated ? rect.size.width : rect.size.height) / h;
        if (rotated) {
            _cornerTexCoords[0] = Tex2F(uR, vT);
            _cornerTexCoords[1] = Tex2F(uL, vT);
            _cornerTexCoords[2] = Tex2F(uR, vB);
            _cornerTexCoords[3] = Tex2F(uL, vB);
        } else {
            _cornerTexCoords[0] = Tex2F(uL, vT);
            _cornerTexCoords[1] = Tex2F(uL, vB);
            _cornerTexCoords[2] = Tex2F(uR, vT);
            _cornerTexCoords[3] = Tex2F(uR, vB);
        }
    }
    const float fw = rect.size.width, fh = rect.size.height;
    const float uw = untrimmedSize.width, uh = untrimmedSize.height;
    _cornerFactors[0] = uw > 0 ? (fw / 2 - offset.x) * 2 / uw : 1;
    _cornerFactors[1] = uw > 0 ? (fw / 2 + offset.x) * 2 / uw : 1;
    _cornerFactors[2] = uh > 0 ? (fh / 2 - offset.y) * 2 / uh : 1;
    _cornerFactors[3] = uh > 0 ? (fh / 2 + offset.y) * 2 / uh : 1;
    for (V3F_C4B_T2F_Quad& q : _quads) {
        q.tl.texCoords = _cornerTexCoords[0];
        q.bl.texCoords = _cornerTexCoords[1];
        q.tr.texCoords = _cornerTexCoords[2];
        q.br.texCoords = _cornerTexCoords[3];
    }
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (_particleCount <= 0) return;
    _command.init(_globalZOrder, _texture, getGLProgramState(), _blendFunc, _quads.data(), _particleCount,
                  transform, flags);
    renderer->addCommand(&_command);
}

} // namespace engine
