/*
 * Keeps one program per key and fills itself with the built-in shaders as soon as the single
 * instance is made. Lookups return the cached pointer without adding a reference, so callers that
 * keep it must retain it. Programs made elsewhere can be added under their own keys or can replace
 * a built-in one.
 */
#include "engine/GLProgramCache.h"

#include "engine/Shaders.h"

namespace engine {

GLProgramCache* GLProgramCache::getInstance() {
    static GLProgramCache* cache = new GLProgramCache(); // lives as long as the process
    return cache;
}

GLProgramCache::GLProgramCache() {
    loadDefaultGLPrograms();
}

void GLProgramCache::loadDefaultGLPrograms() {
    struct Builtin {
        const char* key;
        const char* vertex;
        const char* fragment;
    };
    // The texture-colour _NO_MV and _NO_MVP entries use the same vertex source, so they differ
    // only by key.
    const Builtin builtins[] = {
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, shaders::POSITION_TEXTURE_COLOR_VERT,
         shaders::POSITION_TEXTURE_COLOR_FRAG},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, shaders::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
         shaders::POSITION_TEXTURE_COLOR_FRAG},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MV, shaders::POSITION_TEXTURE_COLOR_NO_MVP_VERT,
         shaders::POSITION_TEXTURE_COLOR_FRAG},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST, shaders::POSITION_TEXTURE_COLOR_VERT,
         shaders::POSITION_TEXTURE_COLOR_ALPHA_TEST_FRAG},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV,
         shaders::POSITION_TEXTURE_COLOR_NO_MVP_VERT, shaders::POSITION_TEXTURE_COLOR_ALPHA_TEST_FRAG},
        {GLProgram::SHADER_NAME_POSITION_COLOR, shaders::POSITION_COLOR_VERT, shaders::POSITION_COLOR_FRAG},
        {GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP, shaders::POSITION_COLOR_NO_MVP_VERT,
         shaders::POSITION_COLOR_FRAG},
        {GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR, shaders::POSITION_LENGTH_TEXTURE_COLOR_VERT,
         shaders::POSITION_LENGTH_TEXTURE_COLOR_FRAG},
        {GLProgram::SHADER_NAME_LABEL_NORMAL, shaders::POSITION_TEXTURE_COLOR_VERT,
         shaders::LABEL_NORMAL_FRAG},
        {GLProgram::SHADER_NAME_LABEL_OUTLINE, shaders::POSITION_TEXTURE_COLOR_VERT,
         shaders::LABEL_OUTLINE_FRAG},
    };
    for (const Builtin& b : builtins) {
        auto* program = new GLProgram();
        program->initWithByteArrays(b.vertex, b.fragment);
        addGLProgram(program, b.key);
        program->release(); // the cache holds it
    }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    auto it = _programs.find(key);
    return it == _programs.end() ? nullptr : it->second;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    // A new key starts as a null slot, so one assignment covers both adding and replacing.
    GLProgram*& slot = _programs[key];
    assignRetained(slot, program);
    program->setName(key);
}

// Covers every entry, not just the built-in ones. Each program gets a new GL name but stays the
// same object, so pointers held elsewhere remain valid.
void GLProgramCache::reloadDefaultGLPrograms() {
    for (auto& entry : _programs)
        entry.second->reset();
}

// Drops the cache's references, added programs included, then builds the built-in ones afresh;
// pointers fetched earlier no longer match what getGLProgram returns.
void GLProgramCache::reset() {
    for (auto& entry : _programs)
        entry.second->release();
    _programs.clear();
    loadDefaultGLPrograms();
}

} // namespace engine
