/*
 * Runs the node's life on the stage, its two ways of drawing, and its texture, material and quad
 * memory. Entering the stage or an editor load wakes the effect; leaving the stage or destruction
 * takes the node out of the manager. A draw either queues a callback that renders through the
 * material's first pass, or has the renderer fill the quad buffer and queues that buffer. Setting
 * a texture or a frame ends in setTextureWithRect, which works out the corner coordinates and trim
 * factors.
 */
#include "particles/QParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "particles/ParticleSystemManager.h"
#include "particles/ParticleSystemRenderer.h"
#include "particles/Transform.h"

namespace QLP {

using engine::BlendFunc;
using engine::Mat4;
using engine::Rect;
using engine::Size;
using engine::Tex2F;
using engine::Texture2D;
using engine::V3F_C4B_T2F_Quad;
using engine::Vec2;

// The quads come from realloc, so they must go back through free; delete[] on them is undefined.
void QParticleSystem::FreeDeleter::operator()(void* p) const {
    std::free(p);
}

QParticleSystem* QParticleSystem::create() {
    return engine::createWithInit<QParticleSystem>();
}

QParticleSystem::QParticleSystem()
    : m_ReadOnlyState(new ParticleSystemReadOnlyState()), m_State(new ParticleSystemState(this)) {
    m_SizeModule.reset(new SizeModule());
    m_RotationModule.reset(new RotationModule());
    m_ColorModule.reset(new ColorModule());
    m_UVModule.reset(new UVModule());
    m_VelocityModule.reset(new VelocityModule());
    m_ForceModule.reset(new ForceModule());
    m_ExternalForcesModule.reset(new ExternalForcesModule());
    m_ClampVelocityModule.reset(new ClampVelocityModule());
    m_SizeBySpeedModule.reset(new SizeBySpeedModule());
    m_RotationBySpeedModule.reset(new RotationBySpeedModule());
    m_ColorBySpeedModule.reset(new ColorBySpeedModule());
    m_CollisionModule.reset(new CollisionModule());
    m_SubModule.reset(new SubModule());
    m_SubEmitterModule.reset(new SubEmitterModule());
    m_Renderer.reset(new ParticleSystemRenderer());
}

QParticleSystem::~QParticleSystem() {
    // A node released without ever leaving the stage (played, never added) must not stay
    // behind in the manager.
    RemoveFromManager();
    releaseTexture();
    engine::safeRelease(m_Material);
}

bool QParticleSystem::init() {
    if (!Node::init()) return false;
    m_Renderer->Reset();
    return true;
}

// --- engine notifications ---------------------------------------------------------------------

void QParticleSystem::onEditorNodeLoaded() {
    AwakeFromLoad();
}

void QParticleSystem::onEnter() {
    Node::onEnter();
    // Runs on every entry to the stage, besides the call after an editor load, so AwakeFromLoad
    // has to bear being called repeatedly.
    AwakeFromLoad();
}

void QParticleSystem::onExit() {
    // The node leaves the manager before the base class takes it off the stage, so it is no longer
    // stepped once it has left.
    RemoveFromManager();
    Node::onExit();
}

void QParticleSystem::setVisible(bool visible) {
    // Only a real change on a node with playOnAwake set restarts the effect; otherwise just the
    // flag is stored and the particles stay as they are.
    if (visible == isVisible() || !m_ReadOnlyState->playOnAwake) {
        Node::setVisible(visible);
        return;
    }
    Node::setVisible(visible);
    if (!visible) {
        StopAndClearTree();
    } else {
        AwakeFromLoadTree();
        PlayTree();
    }
}

void QParticleSystem::update(float dt) {
    // Moves no particle: the manager steps them, and stepping here as well would advance the
    // effect twice a frame.
    Node::update(dt);
}

void QParticleSystem::draw(engine::Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // Kept because onDraw runs after draw() has returned, when the renderer executes the queued
    // command.
    m_ModelViewTransform = transform;
    if (m_UseMaterialFile) {
        m_CustomCommand.init(getGlobalZOrder(), transform, flags);
        m_CustomCommand.func = [this] { onDraw(); };
        renderer->addCommand(&m_CustomCommand);
        return;
    }
    if (!m_Texture) return;
    const size_t n = m_Particles.array_size();
    if (n == 0) return;
    allocMemory(static_cast<int>(n));
    if (!m_Quads) {
        engine::log("QParticleSystem: no room for %zu quads; the frame draws nothing", n);
        return;
    }
    m_Renderer->Render(*this, m_Quads.get(), transform);
    // The count is read after Render and cut to the capacity, so the command cannot reach past the
    // buffer. Render has received the transform, so the command carries the identity in its place.
    m_QuadCommand.init(getGlobalZOrder(), m_Texture, getGLProgramState(), m_BlendFunc, m_Quads.get(),
                       static_cast<ssize_t>(m_Particles.array_size() < static_cast<size_t>(m_QuadCapacity)
                                                ? m_Particles.array_size()
                                                : static_cast<size_t>(m_QuadCapacity)),
                       Mat4::IDENTITY, flags);
    renderer->addCommand(&m_QuadCommand);
}

void QParticleSystem::onDraw() {
    if (!m_Material || !m_Material->getTechnique()) return;
    engine::Pass* pass = m_Material->getTechnique()->getPassByIndex(0);
    if (!pass) return;
    pass->bindProgram(m_ModelViewTransform);
    pass->getGLProgramState()->apply(m_ModelViewTransform);
    pass->getStateBlock().bind(engine::Director::getInstance()->getRenderer(), pass->getGLProgramState());
    m_Renderer->Render(*this, nullptr, m_ModelViewTransform);
}

// --- texture, frame and blend --------------------------------------------------------------------

void QParticleSystem::setBlendFunc(const BlendFunc& blendFunc) {
    if (m_BlendFunc.src == blendFunc.src && m_BlendFunc.dst == blendFunc.dst) return;
    m_BlendFunc = blendFunc;
    updateBlendFunc();
}

void QParticleSystem::updateBlendFunc() {
    if (!m_Texture) return;
    m_OpacityModifyRGB = false;
    if (m_BlendFunc == BlendFunc::ALPHA_PREMULTIPLIED) {
        if (m_Texture->hasPremultipliedAlpha()) {
            m_OpacityModifyRGB = true;
        } else {
            // Premultiplied blending would add a straight-alpha texture's colour at full strength,
            // so the function is swapped. The swap stays: a later premultiplied texture does not
            // bring the earlier function back.
            m_BlendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
        }
    }
}

void QParticleSystem::setTexture(Texture2D* texture) {
    if (!texture) {
        releaseTexture();
        return;
    }
    const Size size = texture->getContentSize();
    setTextureWithRect(texture, Rect(0, 0, size.width, size.height), false, Vec2(0, 0), size);
}

void QParticleSystem::setDisplayFrame(engine::SpriteFrame* frame) {
    if (!frame) {
        releaseTexture();
        return;
    }
    setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                       frame->getOriginalSize());
}

void QParticleSystem::setTextureWithRect(Texture2D* texture, const Rect& rect, bool rotated,
                                         const Vec2& offset, const Size& untrimmedSize) {
    // Textures are compared by name, so a second object with the same name leaves the held one in
    // place. A null texture also leaves the current one.
    if (!m_Texture || (texture && texture->getName() != m_Texture->getName())) setTextureInternal(texture);
    if (m_UseMaterialFile) return;
    // Only an unrotated square image that fills its rect from the origin counts as untrimmed; a
    // whole 64x32 image takes the trimmed route because it is not square.
    const bool untrimmed = !rotated && rect.origin.x == 0 && rect.origin.y == 0 && offset.x == 0 &&
                           offset.y == 0 && std::fabs(untrimmedSize.width - untrimmedSize.height) < 1e-6f &&
                           std::fabs(rect.size.width - untrimmedSize.width) < 1e-6f &&
                           std::fabs(rect.size.height - untrimmedSize.height) < 1e-6f;
    m_Trimmed = !untrimmed;
    initTexCoordsWithRect(rect, rotated, offset, untrimmedSize);
}

void QParticleSystem::setTextureInternal(Texture2D* texture) {
    if (texture == m_Texture) return;
    if (texture) {
        // Retained before the old texture is released, in case that release would drop the last
        // hold on the new one.
        texture->retain();
        releaseTexture();
        m_Texture = texture;
        if (!getGLProgramState()) {
            setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgramName(
                engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MV));
        }
    } else {
        releaseTexture();
    }
    updateBlendFunc();
}

void QParticleSystem::releaseTexture() {
    engine::safeRelease(m_Texture);
}

void QParticleSystem::initTexCoordsWithRect(const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& untrimmedSize) {
    const float w = m_Texture ? static_cast<float>(m_Texture->getPixelsWide()) : rect.size.width;
    const float h = m_Texture ? static_cast<float>(m_Texture->getPixelsHigh()) : rect.size.height;
    const float left = rect.origin.x / w;
    const float top = rect.origin.y / h;
    // A rotated frame lies on its side in the texture, so width and height swap here, and the
    // corners below turn to match.
    const float right = left + (rotated ? rect.size.height : rect.size.width) / w;
    const float bottom = top + (rotated ? rect.size.width : rect.size.height) / h;
    if (!rotated) {
        m_CornerTexCoords[0] = Tex2F(left, bottom);
        m_CornerTexCoords[1] = Tex2F(right, bottom);
        m_CornerTexCoords[2] = Tex2F(left, top);
        m_CornerTexCoords[3] = Tex2F(right, top);
    } else {
        m_CornerTexCoords[0] = Tex2F(left, top);
        m_CornerTexCoords[1] = Tex2F(left, bottom);
        m_CornerTexCoords[2] = Tex2F(right, top);
        m_CornerTexCoords[3] = Tex2F(right, bottom);
    }
    const double rw = rect.size.width, rh = rect.size.height;
    const double uw = untrimmedSize.width, uh = untrimmedSize.height;
    const double ox = offset.x, oy = offset.y;
    // Distances from the image centre to each edge, in halves of the untrimmed width. A 60x80 rect
    // in a 100x100 image with offset (10, 0) gives left (30 - 10)·2/100 = 0.4, right 0.8, bottom
    // and top 0.8.
    m_TrimFactors[0] = static_cast<float>((rw / 2 - ox) * 2 / uw);
    m_TrimFactors[1] = static_cast<float>((rw / 2 + ox) * 2 / uw);
    m_TrimFactors[2] = static_cast<float>((rh / 2 - oy) * 2 / uh * uh / uw);
    m_TrimFactors[3] = static_cast<float>((rh / 2 + oy) * 2 / uh * uh / uw);
}

void QParticleSystem::setMaterialFile(const std::string& file) {
    m_MaterialFile = file;
    engine::Material* material = engine::Material::createWithFilename(file);
    engine::assignRetained(m_Material, material);
    // The quad settings change only if m_UseMaterialFile is already on, so
    // setUseMaterialFile(true) has to come before this call.
    if (!material || !m_UseMaterialFile) return;
    // A material draws the whole texture on every quad.
    m_Trimmed = false;
    std::fill(m_TrimFactors, m_TrimFactors + 4, 1.0f);
    m_CornerTexCoords[0] = Tex2F(0, 1);
    m_CornerTexCoords[1] = Tex2F(1, 1);
    m_CornerTexCoords[2] = Tex2F(0, 0);
    m_CornerTexCoords[3] = Tex2F(1, 0);
}

void QParticleSystem::allocMemory(int n) {
    if (m_QuadCapacity >= n) return;
    const size_t bytes = static_cast<size_t>(n) * sizeof(V3F_C4B_T2F_Quad);
    void* grown = n > 0 ? std::realloc(m_Quads.get(), bytes) : nullptr;
    // A failed realloc leaves the old block alive and still owned by m_Quads, so the reset is what
    // frees it.
    if (!grown) {
        m_Quads.reset();
        m_QuadCapacity = 0;
        return;
    }
    // realloc has already dealt with the old block, so the old pointer is let go, not freed; a
    // plain reset would free it a second time.
    m_Quads.release();
    m_Quads.reset(static_cast<V3F_C4B_T2F_Quad*>(grown));
    m_QuadCapacity = n;
    // Growth clears the whole buffer, earlier quads included.
    std::memset(grown, 0, bytes);
}

// --- particles and modules ---------------------------------------------------------------------

ParticleSystemParticles& QParticleSystem::GetParticles(int) {
    // The index is ignored: both overloads answer the main store.
    return m_Particles;
}

const ParticleSystemParticles& QParticleSystem::GetParticles(int) const {
    return m_Particles;
}

void QParticleSystem::GetNumTiles(int& tilesX, int& tilesY) const {
    tilesX = tilesY = 1;
    if (m_UVModule->enabled) m_UVModule->GetNumTiles(tilesX, tilesY);
}

void QParticleSystem::SetUsesRotationalSpeed() {
    // Both stores are switched, because staged particles move into the main one and the optional
    // arrays have to match.
    for (ParticleSystemParticles* ps : {&m_Particles, &m_ParticlesStaging})
        if (!ps->usesRotationalSpeed) ps->SetUsesRotationalSpeed();
}

void QParticleSystem::SetUsesEmitAccumulator(int count) {
    m_Particles.SetUsesEmitAccumulator(count);
    m_ParticlesStaging.SetUsesEmitAccumulator(count);
}

} // namespace QLP
