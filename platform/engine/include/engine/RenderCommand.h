#pragma once
// A render command: what a node hands the renderer in draw(). The renderer copies what it needs
// when the command is added, so a node may reuse one command object every frame.

#include <cstdint>

#include "engine/Math.h"

namespace engine {

class RenderCommand {
public:
    enum class Type { QUAD_COMMAND, TRIANGLES_COMMAND, LINES_COMMAND, CUSTOM_COMMAND };

    virtual ~RenderCommand() = default;
    Type getType() const { return _type; }
    float getGlobalOrder() const { return _globalOrder; }
    const Mat4& getModelView() const { return _modelView; }
    uint32_t getFlags() const { return _flags; }

protected:
    explicit RenderCommand(Type type) : _type(type) {}
    void initBase(float globalOrder, const Mat4& modelView, uint32_t flags) {
        _globalOrder = globalOrder;
        _modelView = modelView;
        _flags = flags;
    }

private:
    Type _type;
    float _globalOrder = 0;
    Mat4 _modelView;
    uint32_t _flags = 0;
};

} // namespace engine
