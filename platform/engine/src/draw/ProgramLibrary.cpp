/*
 * Compiles and caches the GL programs that drawing needs, both those that recorded commands name
 * and a few of its own. forRecordedName() finds the engine's program, takes its shader sources and
 * compiles them afresh, recompiling when the sources behind a name change; own() builds the
 * built-in ones on first use. Both go through compile(), which adapts the fragment source with
 * prepareFragmentSource(). Returned pointers belong to the library and may dangle after a
 * recompile or dropUnused(), so they should not be kept. A current GL context is required
 * throughout, including in the destructor.
 */
#include "draw/ProgramLibrary.h"

#include <GLES2/gl2ext.h>

#include <cstdlib>
#include <vector>

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Log.h"
#include "engine/Shaders.h"
#include "numbertext/NumberText.h"

namespace engine {
namespace draw {

namespace {

// Shared by all of own()'s programs. Only the projection is applied, so positions must arrive with
// any other transform already done. The attribute names have to match those that compile() looks
// up.
const char* const kOwnVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 CC_PMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Ignores the vertex colour, so the linker may drop a_color and leave its location at -1.
const char* const kSolidFragment = R"(
uniform vec4 u_color;
void main() {
    gl_FragColor = u_color;
}
)";

// An alpha texture samples as black in red, green and blue, so only .a is read. It scales all four
// channels, which keeps a premultiplied colour premultiplied.
const char* const kGlyphFragment = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord).a;
}
)";

// A GL message on one line.
std::string oneLine(std::string text) {
    // Trailing breaks go first so that they do not turn into trailing spaces: "a\nb\n" becomes "a
    // b".
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// Returns 0 on failure, with the stage and the compiler's message in error when one is given.
GLuint compileStage(GLenum stage, const std::string& source, std::string* error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so message.data() is a valid empty string even when the GL has no
    // log.
    std::vector<char> message(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(message.size()), nullptr, message.data());
    if (error)
        *error = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                 oneLine(message.data());
    glDeleteShader(shader);
    return 0;
}

bool startsWith(const std::string& text, size_t at, const char* word) {
    return text.compare(at, std::char_traits<char>::length(word), word) == 0;
}

} // namespace

// A location of -1, for a uniform the program lacks, is cached too; GL ignores values set at -1.
GLint CompiledProgram::uniform(const std::string& name) {
    auto it = _uniforms.find(name);
    if (it != _uniforms.end()) return it->second;
    const GLint location = glGetUniformLocation(program, name.c_str());
    _uniforms.emplace(name, location);
    return location;
}

ProgramLibrary::~ProgramLibrary() {
    // An entry whose program failed to compile holds null and has nothing to delete.
    for (auto& entry : _recorded)
        if (entry.second.compiled) glDeleteProgram(entry.second.compiled->program);
    for (auto& entry : _own)
        if (entry.second) glDeleteProgram(entry.second->program);
}

std::string ProgramLibrary::prepareFragmentSource(const std::string& source) {
    // Directives that must come before anything else stay first.
    size_t insertAt = 0;
    // insertAt ends up just past the last #version or #extension line, indented or not. For a
    // source that starts with "#version 100" and a line break it is 13; with no such line it stays
    // 0.
    for (size_t at = 0; at < source.size();) {
        size_t end = source.find('\n', at);
        if (end == std::string::npos) end = source.size();
        size_t first = source.find_first_not_of(" \t\r", at);
        if (first != std::string::npos && first < end &&
            (startsWith(source, first, "#version") || startsWith(source, first, "#extension")))
            insertAt = end < source.size() ? end + 1 : end;
        at = end + 1;
    }
    std::string header;
    // The directive was the last line and had no line break; without this one the header would run
    // on into it.
    if (insertAt > 0 && source[insertAt - 1] != '\n') header += "\n";
    const bool derivatives = source.find("fwidth") != std::string::npos ||
                             source.find("dFdx") != std::string::npos ||
                             source.find("dFdy") != std::string::npos;
    // Derivative functions are an extension in OpenGL ES 2 shaders. A source that already names
    // the extension is left to handle it itself.
    if (derivatives && source.find("GL_OES_standard_derivatives") == std::string::npos)
        header += "#extension GL_OES_standard_derivatives : enable\n";
    // Fragment shaders in OpenGL ES have no default float precision, so desktop-style sources
    // would not compile without this. A precision statement in the source itself comes later and
    // takes over.
    header += "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump "
              "float;\n#endif\n";
    std::string out = source;
    out.insert(insertAt, header);
    return out;
}

std::unique_ptr<CompiledProgram> ProgramLibrary::compile(const std::string& vertex,
                                                         const std::string& fragment, std::string* error) {
    GLuint vs = compileStage(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return nullptr;
    GLuint fs = compileStage(GL_FRAGMENT_SHADER, prepareFragmentSource(fragment), error);
    if (!fs) {
        // The vertex shader is not attached to a program yet, so it has to be deleted here.
        glDeleteShader(vs);
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs); // freed with the program
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> message(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program, static_cast<GLsizei>(message.size()), nullptr, message.data());
        if (error) *error = "link: " + oneLine(message.data());
        glDeleteProgram(program);
        return nullptr;
    }
    auto compiled = std::make_unique<CompiledProgram>();
    compiled->program = program;
    // An attribute that the program lacks or does not use gets -1, which callers must check before
    // enabling an array.
    compiled->position = glGetAttribLocation(program, "a_position");
    compiled->color = glGetAttribLocation(program, "a_color");
    compiled->texCoord = glGetAttribLocation(program, "a_texCoord");
    // Sources may spell the name either way; the second spelling is tried only when the first is
    // absent.
    if (compiled->texCoord < 0) compiled->texCoord = glGetAttribLocation(program, "a_texcoord");
    return compiled;
}

CompiledProgram* ProgramLibrary::forRecordedName(const std::string& name) {
    GLProgram* source = nullptr;
    // "#12" stands for the engine program whose GL name is 12. Text after the # that does not read
    // as a whole number finds nothing and is reported as missing.
    if (!name.empty() && name[0] == '#') {
        uint32_t glName = 0;
        if (numbertext::whole(std::string_view(name).substr(1), glName) == numbertext::Read::ok)
            source = GLProgram::findByGLName(glName);
    } else if (!name.empty()) {
        source = GLProgramCache::getInstance()->getGLProgram(name);
    }
    if (!source) {
        // insert() reports whether the name is new, so each missing name is logged once.
        if (_reportedMissing.insert(name).second)
            log("draw: no program named \"%s\"; its commands are drawn in plain vertex colour", name.c_str());
        return nullptr;
    }
    Entry& entry = _recorded[name];
    entry.used = true;
    // The sources are compared because a name, above all a GL number, can come to stand for
    // another program. A failed compile is remembered as well: null is returned without a new
    // attempt until the sources change.
    if (entry.tried && entry.vertex == source->getVertexSource() &&
        entry.fragment == source->getFragmentSource())
        return entry.compiled.get();
    // New, or the name now stands for other sources.
    if (entry.compiled) glDeleteProgram(entry.compiled->program);
    entry.vertex = source->getVertexSource();
    entry.fragment = source->getFragmentSource();
    entry.tried = true;
    std::string error;
    entry.compiled = compile(entry.vertex, entry.fragment, &error);
    if (!entry.compiled)
        log("draw: program \"%s\" does not compile, drawn in plain vertex colour: %s", name.c_str(),
            error.c_str());
    return entry.compiled.get();
}

// The switch changes only the fragment stage. These sources also pass through
// prepareFragmentSource(), which gives the ones above their float precision.
CompiledProgram* ProgramLibrary::own(Own which) {
    auto& slot = _own[static_cast<int>(which)];
    if (slot) return slot.get();
    const char* fragment = shaders::POSITION_COLOR_FRAG;
    switch (which) {
    case Own::VERTEX_COLOUR:
        fragment = shaders::POSITION_COLOR_FRAG;
        break;
    case Own::SOLID:
        fragment = kSolidFragment;
        break;
    case Own::TEXTURED:
        fragment = shaders::POSITION_TEXTURE_COLOR_FRAG;
        break;
    case Own::GLYPH:
        fragment = kGlyphFragment;
        break;
    }
    std::string error;
    slot = compile(kOwnVertex, fragment, &error);
    if (!slot)
        log("draw: the back end's own program %d does not compile: %s", static_cast<int>(which),
            error.c_str());
    return slot.get();
}

// Drops numbered entries not requested since the previous call and clears the mark on the rest. An
// entry used before this call therefore survives it, and goes at the next one if nobody asks for
// it in between. Entries with ordinary names are kept whether used or not.
void ProgramLibrary::dropUnused() {
    for (auto it = _recorded.begin(); it != _recorded.end();) {
        if (!it->second.used && it->first[0] == '#') {
            if (it->second.compiled) glDeleteProgram(it->second.compiled->program);
            // erase() returns the following entry, so the loop must not advance again.
            it = _recorded.erase(it);
            continue;
        }
        it->second.used = false;
        ++it;
    }
}

} // namespace draw
} // namespace engine
