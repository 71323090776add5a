/*
 * Holds shader programs as data: the vertex and fragment source text, a number used as GL name,
 * and the uniform names found by scanning that text. Both create calls end in initWithByteArrays,
 * the file variant first loading its sources through FileUtils. A program enters the live set when
 * constructed and leaves it when destroyed, and findByGLName searches that set. Names come from a
 * shared counter, not from a GL call.
 */
#include "engine/GLProgram.h"

#include <cctype>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MV = "ShaderPositionTextureColor_noMV";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST = "ShaderPositionTextureColorAlphaTest";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV =
    "ShaderPositionTextureColorAlphaTest_NoMV";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
const char* const GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR = "ShaderPositionLengthTextureColor";
const char* const GLProgram::SHADER_NAME_LABEL_NORMAL = "ShaderLabelNormal";
const char* const GLProgram::SHADER_NAME_LABEL_OUTLINE = "ShaderLabelOutline";

const char* const GLProgram::UNIFORM_NAME_MVP_MATRIX = "CC_MVPMatrix";
const char* const GLProgram::UNIFORM_NAME_SAMPLER0 = "CC_Texture0";
const char* const GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE = "CC_alpha_value";

namespace {
// Starts at 1 because GL reserves 0 for "no program". The increment is unguarded, so this too
// relies on the engine thread.
uint32_t gNextGLName = 1;

// Programs are made and freed on the engine thread only.
std::set<GLProgram*>& livePrograms() {
    static auto* programs = new std::set<GLProgram*>(); // outlives every program
    return *programs;
}
} // namespace

GLProgram::GLProgram() : _glName(gNextGLName++) {
    livePrograms().insert(this);
}

GLProgram::~GLProgram() {
    livePrograms().erase(this);
}

// Compares current names, so a number replaced by reset() no longer finds its program.
GLProgram* GLProgram::findByGLName(uint32_t glName) {
    for (GLProgram* program : livePrograms())
        if (program->_glName == glName) return program;
    return nullptr;
}

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource,
                                           const std::string& fragmentSource) {
    // The result is autoreleased, so a caller that keeps it must retain it. A failed program was
    // never handed out and is deleted directly.
    auto* program = new (std::nothrow) GLProgram();
    if (program && program->initWithByteArrays(vertexSource, fragmentSource)) {
        program->autorelease();
        return program;
    }
    delete program;
    return nullptr;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    auto* program = new (std::nothrow) GLProgram();
    if (program && program->initWithFilenames(vertexFile, fragmentFile)) {
        program->autorelease();
        return program;
    }
    delete program;
    return nullptr;
}

bool GLProgram::initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
    _vertexSource = vertexSource;
    _fragmentSource = fragmentSource;
    // Cleared first so that a second init does not keep names from the old sources. A uniform
    // declared in both stages ends up as one entry.
    _uniforms.clear();
    collectUniforms(_vertexSource);
    collectUniforms(_fragmentSource);
    return true;
}

bool GLProgram::initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    // Both paths are resolved before anything is stored, so a missing file leaves the fields as
    // they were. The log names the vertex file when both are missing.
    const std::string vertexPath = files->fullPathForFilename(vertexFile);
    const std::string fragmentPath = files->fullPathForFilename(fragmentFile);
    if (vertexPath.empty() || fragmentPath.empty()) {
        log("GLProgram: shader file not found: %s",
            vertexPath.empty() ? vertexFile.c_str() : fragmentFile.c_str());
        return false;
    }
    _vertexFile = vertexFile;
    _fragmentFile = fragmentFile;
    return initWithByteArrays(files->getStringFromFile(vertexPath), files->getStringFromFile(fragmentPath));
}

// Takes the next free number and keeps the sources and uniform names.
void GLProgram::reset() {
    _glName = gNextGLName++;
}

void GLProgram::collectUniforms(const std::string& source) {
    // Token scan for "uniform [precision] <type> <name>[array];" declarations.
    size_t pos = 0;
    while ((pos = source.find("uniform", pos)) != std::string::npos) {
        // Skips the word inside a longer identifier such as "my_uniform"; the whitespace test
        // after it skips "uniforms". The casts are needed because isalnum is undefined for
        // negative char values.
        const bool wordStart = pos == 0 || !(std::isalnum(static_cast<unsigned char>(source[pos - 1])) ||
                                             source[pos - 1] == '_');
        pos += 7;
        if (!wordStart || pos >= source.size() || !std::isspace(static_cast<unsigned char>(source[pos])))
            continue;
        const size_t end = source.find(';', pos);
        if (end == std::string::npos) break;
        std::string declaration = source.substr(pos, end - pos);
        const size_t bracket = declaration.find('[');
        // "uniform mediump vec4 u_color[4];" is cut to " mediump vec4 u_color" here. Walking back
        // from the last character over letters, digits and underscores then yields "u_color", so
        // precision and type need no parsing.
        if (bracket != std::string::npos) declaration.resize(bracket);
        size_t last = declaration.find_last_not_of(" \t\r\n");
        if (last == std::string::npos) continue;
        size_t first = last;
        while (first > 0 && (std::isalnum(static_cast<unsigned char>(declaration[first - 1])) ||
                             declaration[first - 1] == '_'))
            --first;
        _uniforms.insert(declaration.substr(first, last - first + 1));
        pos = end;
    }
}

} // namespace engine
