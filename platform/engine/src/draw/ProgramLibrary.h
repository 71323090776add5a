#pragma once
// GL programs compiled from the engine's program sources: those a recorded frame names (the
// built-in ones and the game's own, cached or not) and the back end's few of its own. A
// program that does not compile is logged once, with its name and the compiler's message, and
// its commands are drawn in plain vertex colour.

#include <GLES2/gl2.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace engine {
namespace draw {

struct CompiledProgram {
    GLuint program = 0;
    GLint position = -1, color = -1, texCoord = -1; // attribute locations (-1: unused)
    // A uniform's location, asked of the GL once.
    GLint uniform(const std::string& name);

private:
    std::unordered_map<std::string, GLint> _uniforms;
};

class ProgramLibrary {
public:
    enum class Own {
        VERTEX_COLOUR, // the fall-back: vertex colour only
        SOLID,         // one colour (u_color), for textures without pixels
        TEXTURED,      // vertex colour times the texture
        GLYPH,         // vertex colour times the texture's alpha (FreeType's coverage)
    };

    ProgramLibrary() = default;
    ~ProgramLibrary();
    ProgramLibrary(const ProgramLibrary&) = delete;
    ProgramLibrary& operator=(const ProgramLibrary&) = delete;

    // The program a frame records under that name ("#<GL name>" for an uncached one); none
    // when the engine has no such program or it does not compile.
    CompiledProgram* forRecordedName(const std::string& name);
    CompiledProgram* own(Own which);

    // Forgets the programs of names no longer alive (after the GL context was re-created,
    // uncached programs come back under new names).
    void dropUnused();

    // The sources as handed to the GL: a default float precision (and the derivatives
    // extension where a fragment shader calls for it) after any leading #version / #extension.
    static std::string prepareFragmentSource(const std::string& source);
    // Null with the GL's messages (one line) when either stage or the link fails.
    static std::unique_ptr<CompiledProgram> compile(const std::string& vertex, const std::string& fragment,
                                                    std::string* error);

private:
    struct Entry {
        std::string vertex, fragment;
        std::unique_ptr<CompiledProgram> compiled; // none: it failed
        bool tried = false;
        bool used = true;
    };
    std::unordered_map<std::string, Entry> _recorded;
    std::unordered_map<int, std::unique_ptr<CompiledProgram>> _own;
    std::set<std::string> _reportedMissing;
};

} // namespace draw
} // namespace engine
