#pragma once
// The drawable form of VktParticleSystem, and the only one the game creates (scene loaders make
// it empty with create() and set it up through setters). Every live particle becomes one
// textured, coloured, rotated quad; the quads are kept in a vertex buffer and handed to the
// renderer as one quad command per frame (none while no particle lives).
//
// Unlike the engine's own quads it takes sprite frames rotated or trimmed in their sheet: the
// quad keeps the untrimmed size and places the trimmed picture at its offset. Each vertex colour
// is the particle's colour tinted by the node's displayed colour and opacity, so cascading colour
// and opacity reach the particles.
//
// Texture coordinates of a rectangle (in points, which are pixels in this engine) of a w x h
// texture:
//   uL = x / w, vT = y / h; uR = uL + width / w, vB = vT + height / h (width and height swapped
//   when rotated); corners top-left, bottom-left, top-right, bottom-right are
//   (uL, vT) (uL, vB) (uR, vT) (uR, vB), rotated (uR, vT) (uL, vT) (uR, vB) (uL, vB).
// Corner factors of a fw x fh rectangle at offset (ox, oy) in an untrimmed uw x uh picture:
//   left (fw/2 - ox) 2/uw, right (fw/2 + ox) 2/uw, bottom (fh/2 - oy) 2/uh, top (fh/2 + oy) 2/uh.
//
// The engine here has no shareable vertex array objects, so the buffers are always set up
// without one (setupVBO).

#include <cstdint>
#include <string>
#include <vector>

#include "base/VktParticleSystem.h"
#include "engine/QuadCommand.h"
#include "engine/RenderTypes.h"

namespace engine {
class EventListenerCustom;
class Renderer;
class SpriteFrame;
} // namespace engine

class VktParticleSystemQuad : public VktParticleSystem {
public:
    static VktParticleSystemQuad* create(); // empty, 150 particles
    static VktParticleSystemQuad* create(const std::string& plistFile);
    static VktParticleSystemQuad* create(const engine::ValueMap& dictionary);
    static VktParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

    VktParticleSystemQuad() = default;
    ~VktParticleSystemQuad() override;
    std::string getDescription() const override { return "VktParticleSystemQuad"; }

    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;
    void updateParticleQuads() override;
    // Uploads the whole quad array into the vertex buffer.
    void postStep() override;
    void setBatchNode(engine::Node* batchNode) override;
    // Past the capacity the store, quads and indices grow; then the emission rate becomes total
    // particles / life unless EngineConfig::isSceneParticleUseEmitrate, and the system restarts.
    void setTotalParticles(int totalParticles) override;
    // The whole texture.
    void setTexture(engine::Texture2D* texture) override;
    // A rectangle of the texture; the texture itself is replaced only when its id differs.
    void setTextureWithRect(engine::Texture2D* texture, const engine::Rect& rect, bool rotated,
                            const engine::Vec2& offset, const engine::Size& untrimmedSize) override;
    bool initWithTotalParticles(int numberOfParticles) override;

    void setDisplayFrame(engine::SpriteFrame* frame);
    // The whole texture's coordinates again.
    void updateTexCoords();
    // The GL context was re-created: new buffers.
    void listenRendererRecreated();

    // What the GPU is given (tests, tools).
    const engine::V3F_C4B_T2F_Quad* getQuads() const { return _quads; }
    const uint16_t* getIndices() const { return _indices; }
    // Top-left, bottom-left, top-right, bottom-right.
    const engine::Tex2F* getCornerTexCoords() const { return _frame.cornerTexCoords; }
    // Left, right, bottom, top.
    const float* getCornerFactors() const { return _frame.cornerFactors; }
    unsigned int getVertexBufferName() const { return _buffersVBO[0]; }
    unsigned int getIndexBufferName() const { return _buffersVBO[1]; }
    const std::vector<engine::V3F_C4B_T2F_Quad>& getUploadedQuads() const { return _vertexBuffer; }

protected:
    bool allocMemory();
    void freeMemory();
    void initIndices();
    void setupVBO();
    void deleteBuffers();
    void initTexCoordsWithRect(const engine::Rect& rect, bool rotated, const engine::Vec2& offset,
                               const engine::Size& untrimmedSize);

    engine::V3F_C4B_T2F_Quad* _quads = nullptr; // one per particle of the capacity
    uint16_t* _indices = nullptr;               // six per particle
    unsigned int _VAOname = 0;
    unsigned int _buffersVBO[2] = {0, 0}; // vertex buffer, index buffer
    // The vertex buffer's contents as the GPU would hold them.
    std::vector<engine::V3F_C4B_T2F_Quad> _vertexBuffer;
    engine::QuadCommand _quadCommand;
    engine::ParticleEmitter::QuadFrame _frame;
    engine::EventListenerCustom* _recreatedListener = nullptr;
};
