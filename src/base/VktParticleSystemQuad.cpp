/*
 * Turns the live particles of a system into textured quads and hands them to the renderer as one
 * command. Choosing a texture, a rectangle or a sprite frame ends in _frame; updateParticleQuads
 * combines that frame with the particles into _quads, postStep copies _quads into _vertexBuffer,
 * and draw queues them. _quads and _indices are sized by _allocatedParticles, so a change of
 * capacity has to be followed by initIndices and setupVBO. Joining a batch node releases arrays
 * and buffers, and a null _quads makes the update and drawing steps return early.
 */
#include "base/VktParticleSystemQuad.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "base/EngineConfig.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace {

// Buffer names as the GL hands them out: never 0, never reused in a process.
unsigned int nextBufferName() {
    static unsigned int next = 0;
    return ++next;
}

// Shared tail of the create functions: runs the given initialiser and returns an autoreleased
// object, so a caller that wants to keep it must retain it. A null system, which nothrow new
// yields when memory runs out, skips the initialiser; deleting null does nothing, so both kinds of
// failure end in nullptr.
template <typename T> VktParticleSystemQuad* finish(VktParticleSystemQuad* system, T&& init) {
    if (system && init(system)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

} // namespace

VktParticleSystemQuad* VktParticleSystemQuad::create() {
    return finish(new (std::nothrow) VktParticleSystemQuad(),
                  [](VktParticleSystemQuad* s) { return s->init(); });
}

VktParticleSystemQuad* VktParticleSystemQuad::create(const std::string& plistFile) {
    return finish(new (std::nothrow) VktParticleSystemQuad(),
                  [&plistFile](VktParticleSystemQuad* s) { return s->initWithFile(plistFile); });
}

VktParticleSystemQuad* VktParticleSystemQuad::create(const engine::ValueMap& dictionary) {
    return finish(new (std::nothrow) VktParticleSystemQuad(),
                  [&dictionary](VktParticleSystemQuad* s) { return s->initWithDictionary(dictionary, ""); });
}

VktParticleSystemQuad* VktParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    return finish(new (std::nothrow) VktParticleSystemQuad(), [numberOfParticles](VktParticleSystemQuad* s) {
        return s->initWithTotalParticles(numberOfParticles);
    });
}

VktParticleSystemQuad::~VktParticleSystemQuad() {
    if (!_batchNode) {
        freeMemory();
        deleteBuffers();
    }
}

bool VktParticleSystemQuad::initWithTotalParticles(int numberOfParticles) {
    // The arrays below are sized from the base's _allocatedParticles, so the base has to be set up
    // first.
    if (!VktParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    if (!allocMemory()) return false; // the creating call frees the object
    initIndices();
    setupVBO();
    setGLProgramState(engine::GLProgramState::getOrCreateWithGLProgramName(
        engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    // A second init on the same object keeps the listener it has. Without this check one
    // re-creation event would rebuild the buffers once per registered listener.
    if (!_recreatedListener) {
        _recreatedListener =
            engine::EventListenerCustom::create(engine::Renderer::EVENT_RENDERER_RECREATED,
                                                [this](engine::EventCustom*) { listenRendererRecreated(); });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            _recreatedListener, this);
    }
    return true;
}

bool VktParticleSystemQuad::allocMemory() {
    // Freeing first keeps repeated calls from leaking the old arrays. Their contents are not
    // carried over.
    freeMemory();
    // A negative capacity counts as 0, since cast to size_t it would ask for an enormous block.
    const size_t capacity = _allocatedParticles > 0 ? static_cast<size_t>(_allocatedParticles) : 0;
    // At least one entry, so an empty system still holds arrays.
    _quads = static_cast<engine::V3F_C4B_T2F_Quad*>(std::calloc(capacity ? capacity : 1, sizeof(*_quads)));
    _indices = static_cast<uint16_t*>(std::calloc((capacity ? capacity : 1) * 6, sizeof(*_indices)));
    // All or nothing: if one allocation fails the other is given back, so after this method both
    // pointers are set or both are null.
    if (!_quads || !_indices) {
        freeMemory();
        return false;
    }
    return true;
}

// Nulling the pointers makes a second call harmless, and it is what draw, postStep and
// updateParticleQuads test for.
void VktParticleSystemQuad::freeMemory() {
    std::free(_quads);
    std::free(_indices);
    _quads = nullptr;
    _indices = nullptr;
}

// Writes two triangles per particle over its four vertices, sharing the edge between corners 1 and
// 2. Particle 2 starts at vertex 8 and fills entries 12 to 17 with 8, 9, 10 and 11, 10, 9, so both
// triangles run the same way round the quad.
void VktParticleSystemQuad::initIndices() {
    if (!_indices) return;
    for (int i = 0; i < _allocatedParticles; ++i) {
        const size_t at = static_cast<size_t>(i) * 6;
        // 16-bit indices, as the GPU takes them; past 16384 particles they wrap, as on the phone.
        const auto corner = static_cast<uint16_t>(i * 4);
        _indices[at + 0] = corner;
        _indices[at + 1] = static_cast<uint16_t>(corner + 1);
        _indices[at + 2] = static_cast<uint16_t>(corner + 2);
        _indices[at + 3] = static_cast<uint16_t>(corner + 3);
        _indices[at + 4] = static_cast<uint16_t>(corner + 2);
        _indices[at + 5] = static_cast<uint16_t>(corner + 1);
    }
}

void VktParticleSystemQuad::setupVBO() {
    // Both names are replaced on every call, so a name read earlier through the getters is stale
    // afterwards.
    deleteBuffers();
    _buffersVBO[0] = nextBufferName();
    _buffersVBO[1] = nextBufferName();
    // Vertex buffer: capacity quads from the quads, dynamic; index buffer: six indices each, static.
    const size_t capacity = _allocatedParticles > 0 ? static_cast<size_t>(_allocatedParticles) : 0;
    _vertexBuffer.assign(capacity, engine::V3F_C4B_T2F_Quad());
    // With capacity 0 the vector's data() may be null, so the copy is skipped.
    if (_quads && capacity) std::memcpy(_vertexBuffer.data(), _quads, capacity * sizeof(*_quads));
}

void VktParticleSystemQuad::deleteBuffers() {
    _buffersVBO[0] = _buffersVBO[1] = 0;
    _VAOname = 0;
    _vertexBuffer.clear();
}

// Copies by capacity and not by _particleCount, so slots past the live particles are copied too;
// draw limits itself to the live count. A buffer name of 0 means setupVBO has not run since the
// last deleteBuffers.
void VktParticleSystemQuad::postStep() {
    if (!_quads || _buffersVBO[0] == 0) return;
    const size_t capacity = _allocatedParticles > 0 ? static_cast<size_t>(_allocatedParticles) : 0;
    _vertexBuffer.resize(capacity);
    if (capacity) std::memcpy(_vertexBuffer.data(), _quads, capacity * sizeof(*_quads));
}

// The quads live in ordinary memory and outlast the context, so setupVBO can refill the new buffer
// from them at once.
void VktParticleSystemQuad::listenRendererRecreated() {
    // The old names died with the old context.
    _buffersVBO[0] = _buffersVBO[1] = 0;
    setupVBO();
}

void VktParticleSystemQuad::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    if (_particleCount == 0 || !_quads) return;
    // The renderer gets the address of the command and works through its queue later, so the
    // command has to be a member and _quads must stay in place until then.
    _quadCommand.init(_globalZOrder, _texture, getGLProgramState(), _blendFunc, _quads, _particleCount,
                      transform, flags);
    renderer->addCommand(&_quadCommand);
}

void VktParticleSystemQuad::setTexture(engine::Texture2D* texture) {
    // A null texture yields an empty rectangle. For a whole 64 x 32 texture the rectangle and the
    // untrimmed size agree and the offset is 0, so the left corner factor is 32 * 2 / 64 = 1, as
    // are the other three.
    const engine::Size size = texture ? texture->getContentSize() : engine::Size::ZERO;
    setTextureWithRect(texture, engine::Rect(engine::Vec2::ZERO, size), false, engine::Vec2::ZERO, size);
}

void VktParticleSystemQuad::setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect,
                                               bool rotated, const engine::Vec2& offset,
                                               const engine::Size& untrimmedSize) {
    // The base method is named explicitly because a plain setTexture would come straight back here
    // and recurse. It has to run before the coordinates are computed, which read _texture. They
    // are recomputed even when the texture stays, as the rectangle may be another part of the same
    // sheet.
    if (!_texture || !texture || texture->getName() != _texture->getName())
        VktParticleSystem::setTexture(texture);
    initTexCoordsWithRect(rect, rotated, offset, untrimmedSize);
}

// A null frame keeps the current picture. A 40 x 20 cut of a 64 x 32 picture at offset (4, 0) gets
// left (20 - 4) * 2 / 64 = 0.5 and right (20 + 4) * 2 / 64 = 0.75.
void VktParticleSystemQuad::setDisplayFrame(engine::SpriteFrame* frame) {
    if (!frame) return;
    setTextureWithRect(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                       frame->getOriginalSize());
}

// Any rectangle, rotation or trim set before is dropped in favour of the full texture.
void VktParticleSystemQuad::updateTexCoords() {
    if (!_texture) return;
    const engine::Size size = _texture->getContentSize();
    initTexCoordsWithRect(engine::Rect(engine::Vec2::ZERO, size), false, engine::Vec2::ZERO, size);
}

void VktParticleSystemQuad::initTexCoordsWithRect(const engine::Rect& rect, bool rotated,
                                                  const engine::Vec2& offset,
                                                  const engine::Size& untrimmedSize) {
    // Only the frame changes here; quads already built keep their old coordinates until the next
    // updateParticleQuads.
    _frame = quadFrameFor(_texture, rect, rotated, offset, untrimmedSize);
}

void VktParticleSystemQuad::updateParticleQuads() {
    if (_particleCount <= 0 || !_quads) return;
    const engine::Vec2 current = particleStartPosition();
    const engine::Vec2 pos = _batchNode ? getPosition() : engine::Vec2::ZERO;
    // Only free particles go through the node's inverse transform.
    const engine::Mat4 worldToNode =
        _positionType == PositionType::FREE ? getWorldToNodeTransform() : engine::Mat4::IDENTITY;
    buildQuads(_quads, _frame, current, pos, worldToNode, getDisplayedColor(), getDisplayedOpacity());
}

void VktParticleSystemQuad::setTotalParticles(int totalParticles) {
    // Only growth reallocates. With a capacity of 150, asking for 100 just lowers the total, and a
    // later rise to 150 costs no allocation; asking for 200 grows everything.
    if (totalParticles > _allocatedParticles) {
        if (!growParticles(totalParticles)) return;
        const size_t n = static_cast<size_t>(totalParticles);
        // On failure realloc returns null and leaves the old block valid, so the member is
        // overwritten only on success.
        auto* quads = static_cast<engine::V3F_C4B_T2F_Quad*>(std::realloc(_quads, n * sizeof(*_quads)));
        if (quads) _quads = quads;
        auto* indices = static_cast<uint16_t*>(std::realloc(_indices, n * 6 * sizeof(*_indices)));
        if (indices) _indices = indices;
        // A failed reallocation leaves the other one grown and the capacity as it was.
        if (!quads || !indices) return;
        // The bytes realloc adds are uninitialised. The old quads are cleared as well, which costs
        // nothing since the system restarts below.
        std::memset(static_cast<void*>(_quads), 0, n * sizeof(*_quads));
        std::memset(_indices, 0, n * 6 * sizeof(*_indices));
        // Has to precede initIndices and setupVBO, which both take their size from
        // _allocatedParticles.
        _allocatedParticles = _totalParticles = totalParticles;
        if (_batchNode)
            for (int i = 0; i < totalParticles; ++i)
                _particleData.atlasIndex[i] = static_cast<unsigned int>(i);
        initIndices();
        setupVBO();
        updateTexCoords();
    } else {
        _totalParticles = totalParticles;
    }
    // Scene files give the rate they want; the engine's usual rule spreads the count over a life.
    if (!EngineConfig::isSceneParticleUseEmitrate())
        _emissionRate = static_cast<float>(_totalParticles) / _life;
    // When the rate was derived above, 60 particles with a life of 3 give 20 per second.
    resetSystem();
}

void VktParticleSystemQuad::setBatchNode(engine::Node* batchNode) {
    if (batchNode == _batchNode) return;
    // Remembered before the base call so that the kind of change can still be told afterwards:
    // leaving a batch node, joining one, or moving between two, where neither branch below runs.
    engine::Node* previous = _batchNode;
    VktParticleSystem::setBatchNode(batchNode);
    if (!batchNode) {
        // Back on its own: quads and buffers of its own again (the texture stays the system's).
        allocMemory();
        // The fresh arrays are zeroed, so the indices must be written again; the quads stay blank
        // until the next updateParticleQuads.
        initIndices();
        setupVBO();
    } else if (!previous) {
        // Drawn by the batch node from now on: the own quads and buffers go.
        freeMemory();
        deleteBuffers();
    }
}
