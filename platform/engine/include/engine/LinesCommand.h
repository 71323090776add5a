/*
 * Carries one batch of segments to the renderer: init() loads every value in one call, so one
 * object can be refilled and reused, and the getters hand the values back.
 */
#pragma once
// Line segments (two vertices each) of a given width in the node's space.

#include "engine/RenderCommand.h"
#include "engine/RenderTypes.h"

namespace engine {

class GLProgramState;

class LinesCommand : public RenderCommand {
public:
    LinesCommand() : RenderCommand(Type::LINES_COMMAND) {}
    void init(float globalOrder, GLProgramState* programState, const BlendFunc& blend,
              const V3F_C4B_T2F* verts, int vertCount, float lineWidth, const Mat4& modelView,
              uint32_t flags) {
        initBase(globalOrder, modelView, flags);
        _programState = programState;
        _blend = blend;
        // Only the pointer is kept, so the vertex array must stay alive and in place until the
        // command has been read.
        _verts = verts;
        // A negative count becomes 0; an odd count passes through unchanged.
        _vertCount = vertCount < 0 ? 0 : vertCount;
        _lineWidth = lineWidth;
    }
    GLProgramState* getGLProgramState() const { return _programState; }
    const BlendFunc& getBlendType() const { return _blend; }
    const V3F_C4B_T2F* getVerts() const { return _verts; }
    int getVertCount() const { return _vertCount; }
    float getLineWidth() const { return _lineWidth; }

private:
    GLProgramState* _programState = nullptr;
    BlendFunc _blend;
    const V3F_C4B_T2F* _verts = nullptr;
    int _vertCount = 0;
    float _lineWidth = 1;
};

} // namespace engine
