#pragma once
// One named uniform value of a program state, as it would be uploaded.

#include <cstdint>
#include <string>

#include "engine/Math.h"

namespace engine {

class Texture2D;

struct UniformValue {
    enum class Type { INT, FLOAT, VEC2, VEC3, VEC4, MAT4, TEXTURE };

    Type type = Type::FLOAT;
    int intValue = 0;
    float floats[16] = {}; // float: [0]; vec2..vec4: [0..3]; mat4: column-major
    // Texture uniforms: the texture (kept alive by the program state), its id and name as
    // recorded, and the texture unit it is bound to.
    Texture2D* texture = nullptr;
    uint32_t textureId = 0;
    std::string textureName;
    int textureUnit = 0;

    float getFloat() const { return floats[0]; }
    Vec2 getVec2() const { return {floats[0], floats[1]}; }
    Vec3 getVec3() const { return {floats[0], floats[1], floats[2]}; }
    Vec4 getVec4() const { return {floats[0], floats[1], floats[2], floats[3]}; }
    Mat4 getMat4() const;

    bool operator==(const UniformValue& o) const;
    bool operator!=(const UniformValue& o) const { return !(*this == o); }
};

} // namespace engine
