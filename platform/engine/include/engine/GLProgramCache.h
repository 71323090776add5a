#pragma once
// Shader programs by name: the built-in ones (created on first use) and those added by callers.

#include <map>
#include <string>

#include "engine/GLProgram.h"

namespace engine {

class GLProgramCache {
public:
    static GLProgramCache* getInstance();

    // The program cached under the key, or none.
    GLProgram* getGLProgram(const std::string& key) const;
    // Caches (retains) the program under the key, replacing any other; the program takes the key
    // as its name.
    void addGLProgram(GLProgram* program, const std::string& key);
    // The GL context was re-created: every cached program is rebuilt (new GL names).
    void reloadDefaultGLPrograms();

    // Back to the built-in programs only (tests).
    void reset();

private:
    GLProgramCache();
    void loadDefaultGLPrograms();
    std::map<std::string, GLProgram*> _programs;
};

} // namespace engine
