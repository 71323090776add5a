#pragma once
// Vertex layouts handed to the GPU: position (3 floats), colour (4 bytes), texture coordinates
// (2 floats). A quad's four vertices are stored top-left, bottom-left, top-right, bottom-right.

#include <cstdint>

#include "engine/Math.h"

namespace engine {

struct Tex2F {
    float u = 0, v = 0;
    constexpr Tex2F() = default;
    constexpr Tex2F(float u_, float v_) : u(u_), v(v_) {}
    bool operator==(const Tex2F& o) const { return u == o.u && v == o.v; }
    bool operator!=(const Tex2F& o) const { return !(*this == o); }
};

struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl, bl, tr, br;
};

// Indexed triangles that a node owns; the recorder copies them when the command is added.
struct Triangles {
    const V3F_C4B_T2F* verts = nullptr;
    const uint16_t* indices = nullptr;
    int vertCount = 0;
    int indexCount = 0;
};

// How a custom command's callback draws what it hands the GPU.
enum class PrimitiveType { TRIANGLES, TRIANGLE_STRIP, TRIANGLE_FAN, LINES, LINE_STRIP, POINTS };

} // namespace engine
