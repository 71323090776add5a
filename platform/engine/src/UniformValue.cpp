/*
 * Reads a tagged value back as a matrix and compares two by type.
 */
#include "engine/UniformValue.h"

#include <cstring>

namespace engine {

Mat4 UniformValue::getMat4() const {
    Mat4 m;
    std::memcpy(m.m, floats, sizeof m.m);
    return m;
}

bool UniformValue::operator==(const UniformValue& o) const {
    if (type != o.type) return false;
    switch (type) {
    case Type::INT:
        return intValue == o.intValue;
    case Type::TEXTURE:
        return textureId == o.textureId && textureUnit == o.textureUnit;
    default:
        // Compares bits over the whole array, so 0.0f and -0.0f count as different.
        return std::memcmp(floats, o.floats, sizeof floats) == 0;
    }
}

} // namespace engine
