#pragma once
// What the render recorder keeps of one frame: the commands in the order a GPU would get them,
// with their geometry moved to world space, their material and the draw call that drew them.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/RecordedText.h"
#include "engine/RenderTypes.h"
#include "engine/Texture2D.h"
#include "engine/UniformValue.h"

namespace engine {

// One draw that a custom command's callback reported.
struct RecordedDraw {
    PrimitiveType primitive = PrimitiveType::TRIANGLES;
    std::vector<V3F_C4B_T2F> vertices; // world space
    uint32_t textureId = 0;
    std::string textureName;
    Texture2D::TexParams texParams; // how the texture was sampled
    std::string programName;
    std::map<std::string, UniformValue> uniforms;
    BlendFunc blend;
    // Indexed draws straight from a vertex buffer: the bytes between vertices, how many floats
    // of each position were read (2 or 3) and the 32-bit index list. Stride 0: not indexed.
    size_t stride = 0;
    int positionSize = 3;
    std::vector<uint32_t> indices32;
};

struct RecordedCommand {
    enum class Type {
        QUADS,            // quads
        TRIANGLES,        // vertices + indices
        LINES,            // vertices, two per segment, lineWidth
        CUSTOM,           // draws reported by the callback
        CLIP_BEGIN,       // a clipping node starts its stencil (alphaThreshold, inverted)
        CLIP_STENCIL_END, // the stencil is done; its content follows
        CLIP_END,         // the clipping node's content is done
    };

    Type type = Type::QUADS;
    float globalZ = 0;
    uint32_t flags = 0;
    Mat4 modelView;

    // Material. textureId 0 means no texture; textureName is the texture's cache key (its path).
    uint32_t textureId = 0;
    std::string textureName;
    Texture2D::TexParams texParams; // how the texture was sampled
    std::string programName;
    std::map<std::string, UniformValue> uniforms;
    BlendFunc blend;

    // Geometry in world space (the model-view transform applied).
    std::vector<V3F_C4B_T2F_Quad> quads;
    std::vector<V3F_C4B_T2F> vertices;
    std::vector<uint16_t> indices;
    float lineWidth = 0;

    std::vector<RecordedDraw> draws;

    // A label's characters, only while the renderer records text (Renderer::setRecordingText).
    std::shared_ptr<const RecordedText> text;

    // Clipping: how many clipping nodes enclose the command, and whether it draws into the
    // innermost one's stencil rather than its content.
    int clipDepth = 0;
    bool stencil = false;
    float alphaThreshold = 1;
    bool inverted = false;

    // Index of the frame's draw call that drew this command; -1 when it drew nothing.
    int drawCall = -1;

    // Vertices handed to the GPU: 4 per quad, the triangle and line vertices, those of the draws.
    size_t vertexCount() const;
};

struct FrameStats {
    size_t drawCalls = 0;
    size_t vertices = 0;
    size_t commands = 0;
};

} // namespace engine
