/*
 * Stores uniform values for a program by uniform name, and shares one state per program on
 * request. The setters go through slot(), which fixes the value's type and lets go of a texture
 * that a plain value replaces. create() gives a separate state each time, while the getOrCreate
 * calls return the shared one. Shared states stay until removeUnusedGLProgramStates finds that
 * nobody else holds them.
 */
#include "engine/GLProgramState.h"

#include <cstring>

#include "engine/GLProgramCache.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {
// Shared states by program; both are retained by the map.
std::map<GLProgram*, GLProgramState*>& sharedStates() {
    static auto* states = new std::map<GLProgram*, GLProgramState*>();
    return *states;
}
} // namespace

GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) return nullptr;
    auto* state = new (std::nothrow) GLProgramState();
    if (!state) return nullptr;
    state->setGLProgram(program);
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    if (!program) return nullptr;
    auto& states = sharedStates();
    auto it = states.find(program);
    if (it != states.end()) return it->second;
    GLProgramState* state = create(program);
    state->retain();
    // The map is keyed by address, so it keeps the program alive; otherwise a new program at a
    // reused address would be given the old one's state.
    program->retain();
    states[program] = state;
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

void GLProgramState::removeUnusedGLProgramStates() {
    auto& states = sharedStates();
    for (auto it = states.begin(); it != states.end();) {
        // A count of 1 is the map's own reference. Both references taken in
        // getOrCreateWithGLProgram are given back before the entry goes.
        if (it->second->getReferenceCount() == 1) {
            GLProgram* program = it->first;
            it->second->release();
            program->release();
            it = states.erase(it);
        } else {
            ++it;
        }
    }
}

GLProgramState::~GLProgramState() {
    for (auto& entry : _uniforms)
        if (entry.second.type == UniformValue::Type::TEXTURE) releaseTexture(entry.second.texture);
    safeRelease(_program);
}

void GLProgramState::setGLProgram(GLProgram* program) {
    assignRetained(_program, program);
}

// Resetting the whole value also drops the texture unit, so making that name a texture again takes
// a new unit.
UniformValue& GLProgramState::slot(const std::string& name, UniformValue::Type type) {
    UniformValue& value = _uniforms[name];
    if (value.type == UniformValue::Type::TEXTURE && type != UniformValue::Type::TEXTURE) {
        releaseTexture(value.texture);
        value = UniformValue();
    }
    value.type = type;
    return value;
}

void GLProgramState::setUniformInt(const std::string& name, int v) {
    slot(name, UniformValue::Type::INT).intValue = v;
}

void GLProgramState::setUniformFloat(const std::string& name, float v) {
    slot(name, UniformValue::Type::FLOAT).floats[0] = v;
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& v) {
    UniformValue& u = slot(name, UniformValue::Type::VEC2);
    u.floats[0] = v.x;
    u.floats[1] = v.y;
}

void GLProgramState::setUniformVec3(const std::string& name, const Vec3& v) {
    UniformValue& u = slot(name, UniformValue::Type::VEC3);
    u.floats[0] = v.x;
    u.floats[1] = v.y;
    u.floats[2] = v.z;
}

void GLProgramState::setUniformVec4(const std::string& name, const Vec4& v) {
    UniformValue& u = slot(name, UniformValue::Type::VEC4);
    u.floats[0] = v.x;
    u.floats[1] = v.y;
    u.floats[2] = v.z;
    u.floats[3] = v.w;
}

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& v) {
    // Copies the whole matrix array, so floats must be at least as large as v.m.
    std::memcpy(slot(name, UniformValue::Type::MAT4).floats, v.m, sizeof v.m);
}

void GLProgramState::releaseTexture(Texture2D*& texture) {
    safeRelease(texture);
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    auto it = _uniforms.find(name);
    // Must be read before slot(), which sets the type to TEXTURE. Swapping the texture of a name
    // keeps its unit, while a new name takes the next one.
    const bool hadUnit = it != _uniforms.end() && it->second.type == UniformValue::Type::TEXTURE;
    UniformValue& u = slot(name, UniformValue::Type::TEXTURE);
    if (!hadUnit) u.textureUnit = _nextTextureUnit++;
    assignRetained(u.texture, texture);
    // The id and path are copied at this moment. A null texture keeps the entry and its unit, with
    // id 0 and an empty name.
    u.textureId = texture ? texture->getName() : 0;
    u.textureName = texture ? texture->getPath() : std::string();
}

const UniformValue* GLProgramState::getUniformValue(const std::string& name) const {
    auto it = _uniforms.find(name);
    return it == _uniforms.end() ? nullptr : &it->second;
}

} // namespace engine
