#pragma once
// A shader program. Nothing is compiled: the program keeps its two sources, the uniform names
// they declare ("uniform <type> <name>;") and a GL name that changes when the GL context is
// re-created, so recorded frames say which program a GPU would have used.

#include <cstdint>
#include <set>
#include <string>

#include "engine/Ref.h"

namespace engine {

class GLProgram : public Ref {
public:
    // The engine's built-in programs, by cache key.
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR;
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    // Positions already in world space: only the projection applies.
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MV;
    static const char* const SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST;
    static const char* const SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV;
    static const char* const SHADER_NAME_POSITION_COLOR;
    static const char* const SHADER_NAME_POSITION_COLOR_NO_MVP;
    static const char* const SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR;
    static const char* const SHADER_NAME_LABEL_NORMAL;
    static const char* const SHADER_NAME_LABEL_OUTLINE;

    // Uniforms every program gets from the renderer (matrices, time, the first texture).
    static const char* const UNIFORM_NAME_MVP_MATRIX;
    static const char* const UNIFORM_NAME_SAMPLER0;
    static const char* const UNIFORM_NAME_ALPHA_TEST_VALUE;

    static GLProgram* createWithByteArrays(const std::string& vertexSource,
                                           const std::string& fragmentSource);
    // Sources read through the file layer; none (with a log line) when either file is missing.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);

    bool initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
    bool initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);

    // The cache key once the program is cached, else "" (the recorder then shows "#<GL name>").
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    // Where the fragment source came from ("" for byte arrays).
    const std::string& getFragmentFile() const { return _fragmentFile; }
    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }

    bool hasUniform(const std::string& name) const { return _uniforms.count(name) != 0; }
    const std::set<std::string>& getUniformNames() const { return _uniforms; }

    bool link() { return true; }
    void updateUniforms() {}
    void use() {}
    uint32_t getProgram() const { return _glName; }
    // The live program with that GL name, or none (recorded frames name uncached programs so).
    static GLProgram* findByGLName(uint32_t glName);
    // The GL context was lost: the program gets a new GL name when it is rebuilt.
    void reset();

    GLProgram();
    ~GLProgram() override;

private:
    void collectUniforms(const std::string& source);

    std::string _name;
    std::string _vertexFile, _fragmentFile;
    std::string _vertexSource, _fragmentSource;
    std::set<std::string> _uniforms;
    uint32_t _glName = 0;
};

} // namespace engine
