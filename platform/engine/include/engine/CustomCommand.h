#pragma once
// A callback the renderer runs when the frame is rendered, in command order. What it hands the
// GPU it reports through Renderer::recordDraw (or the raw statistics counters).

#include <functional>

#include "engine/RenderCommand.h"

namespace engine {

class CustomCommand : public RenderCommand {
public:
    CustomCommand() : RenderCommand(Type::CUSTOM_COMMAND) {}
    void init(float globalOrder, const Mat4& modelView, uint32_t flags) {
        initBase(globalOrder, modelView, flags);
    }
    void init(float globalOrder) { initBase(globalOrder, Mat4::IDENTITY, 0); }

    std::function<void()> func;
};

} // namespace engine
