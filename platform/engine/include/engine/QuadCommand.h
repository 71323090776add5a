/*
 * Carries one batch of quads from a node to the renderer; init() refills everything but the text,
 * so one object can serve frame after frame.
 */
#pragma once
// Textured quads in the node's space; the renderer moves them by the model-view transform.

#include <sys/types.h>

#include <memory>
#include <utility>

#include "engine/RecordedText.h"
#include "engine/RenderCommand.h"
#include "engine/RenderTypes.h"

namespace engine {

class Texture2D;
class GLProgramState;

class QuadCommand : public RenderCommand {
public:
    QuadCommand() : RenderCommand(Type::QUAD_COMMAND) {}
    // Keeps bare pointers to the texture, program state and quads, without retaining or copying,
    // so the caller must keep them alive and the quad array unmoved until the renderer has read
    // them.
    void init(float globalOrder, Texture2D* texture, GLProgramState* programState, const BlendFunc& blend,
              const V3F_C4B_T2F_Quad* quads, ssize_t quadCount, const Mat4& modelView, uint32_t flags) {
        initBase(globalOrder, modelView, flags);
        _texture = texture;
        _programState = programState;
        _blend = blend;
        _quads = quads;
        // A negative count such as -1 is stored as 0, an empty batch.
        _quadCount = quadCount < 0 ? 0 : quadCount;
    }
    Texture2D* getTexture() const { return _texture; }
    GLProgramState* getGLProgramState() const { return _programState; }
    const BlendFunc& getBlendType() const { return _blend; }
    const V3F_C4B_T2F_Quad* getQuads() const { return _quads; }
    ssize_t getQuadCount() const { return _quadCount; }
    // A label's characters (see RecordedText); init leaves it as it was.
    void setText(std::shared_ptr<const RecordedText> text) { _text = std::move(text); }
    const std::shared_ptr<const RecordedText>& getText() const { return _text; }

private:
    Texture2D* _texture = nullptr;
    GLProgramState* _programState = nullptr;
    BlendFunc _blend;
    const V3F_C4B_T2F_Quad* _quads = nullptr;
    ssize_t _quadCount = 0;
    // Outlives init(), so a reused command keeps its previous text until setText() replaces it or
    // passes null.
    std::shared_ptr<const RecordedText> _text;
};

} // namespace engine
