#pragma once
// A program together with the values of its named uniforms. A node draws with its program
// state; the recorder copies the program's name and every uniform value into the command.

#include <map>
#include <string>

#include "engine/GLProgram.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/UniformValue.h"

namespace engine {

class Texture2D;

class GLProgramState : public Ref {
public:
    static GLProgramState* create(GLProgram* program);
    // One shared state per program (the built-in programs' states are shared by every node
    // that uses them, as the engine does).
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
    // Drops the shared states nobody else holds (tests, and after a scene change).
    static void removeUnusedGLProgramStates();

    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return _program; }
    void setGLProgram(GLProgram* program);

    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, const Vec4& value);
    void setUniformMat4(const std::string& name, const Mat4& value);
    // Binds the texture (retained) to the next free texture unit, or to the unit the name
    // already has.
    void setUniformTexture(const std::string& name, Texture2D* texture);

    const UniformValue* getUniformValue(const std::string& name) const;
    const std::map<std::string, UniformValue>& getUniforms() const { return _uniforms; }

    // Kept for callers that apply the state before drawing; nothing to do without a GPU.
    void apply(const Mat4&) {}

private:
    GLProgramState() = default;
    UniformValue& slot(const std::string& name, UniformValue::Type type);
    static void releaseTexture(Texture2D*& texture);

    GLProgram* _program = nullptr;
    std::map<std::string, UniformValue> _uniforms;
    int _nextTextureUnit = 1; // unit 0 is the node's own texture
};

} // namespace engine
