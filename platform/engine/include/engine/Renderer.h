#pragma once
// The render recorder: visiting the running scene records what a GPU would be given.
// (The command list itself is filled in by the render layer.)

#include <cstdint>

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() {}
    virtual void endFrame() {}
};

} // namespace engine
