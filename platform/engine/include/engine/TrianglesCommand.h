#pragma once
// Indexed triangles in the node's space; the renderer moves them by the model-view transform.

#include "engine/RenderCommand.h"
#include "engine/RenderTypes.h"

namespace engine {

class Texture2D;
class GLProgramState;

class TrianglesCommand : public RenderCommand {
public:
    TrianglesCommand() : RenderCommand(Type::TRIANGLES_COMMAND) {}
    // The texture may be none (untextured geometry such as colour layers and draw nodes).
    void init(float globalOrder, Texture2D* texture, GLProgramState* programState, const BlendFunc& blend,
              const Triangles& triangles, const Mat4& modelView, uint32_t flags) {
        initBase(globalOrder, modelView, flags);
        _texture = texture;
        _programState = programState;
        _blend = blend;
        _triangles = triangles;
    }
    Texture2D* getTexture() const { return _texture; }
    GLProgramState* getGLProgramState() const { return _programState; }
    const BlendFunc& getBlendType() const { return _blend; }
    const Triangles& getTriangles() const { return _triangles; }

private:
    Texture2D* _texture = nullptr;
    GLProgramState* _programState = nullptr;
    BlendFunc _blend;
    Triangles _triangles;
};

} // namespace engine
